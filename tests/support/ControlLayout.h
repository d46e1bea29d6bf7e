#pragma once
// The layout check the window tests share: every control shown lies inside its parent's client
// area and over no sibling shown beside it (the pages of a page control share their place), so
// that nothing is cut off by an edge or hidden under another control.
#include <string>
#include <vector>

#include "platform/ui/Control.h"
#include "platform/ui/PageControl.h"
#include "platform/ui/ScrollBox.h"

// Appends a line for each control shown below parent that lies outside its parent or over a
// sibling: its class, text, place and its parent's. onlyShowing passes over what is not on the
// screen (the pages of a page control behind the one in front). What a scroll box holds lies
// inside it while its scroll bars reach it.
inline void CollectMisplacedControls(TWinControl* parent, std::vector<std::string>& misplaced,
                                     const std::string& where = {}, bool onlyShowing = false) {
    auto* scrolled = dynamic_cast<TScrollBox*>(parent);
    const TRect client = scrolled ? scrolled->ScrollRect() : parent->ClientRect();
    auto name = [](const TControl* c) { return c->ClassName() + " '" + c->Text() + "'"; };
    for (int i = 0; i < parent->ControlCount(); ++i) {
        TControl* c = parent->Controls(i);
        if (!c->Visible() || (onlyShowing && !c->Showing())) continue;
        if (c->Left() < client.Left || c->Top() < client.Top ||
            c->Left() + c->Width() > client.Right || c->Top() + c->Height() > client.Bottom)
            misplaced.push_back(where + name(c) + " in " + name(parent) + " at " +
                                std::to_string(c->Left()) + "," + std::to_string(c->Top()) + " " +
                                std::to_string(c->Width()) + "x" + std::to_string(c->Height()) +
                                " of " + std::to_string(client.Width()) + "x" +
                                std::to_string(client.Height()));
        for (int j = 0; j < i && !dynamic_cast<TPageControl*>(parent); ++j) {
            TControl* d = parent->Controls(j);
            if (!d->Visible() || (onlyShowing && !d->Showing())) continue;
            if (c->Left() < d->Left() + d->Width() && d->Left() < c->Left() + c->Width() &&
                c->Top() < d->Top() + d->Height() && d->Top() < c->Top() + c->Height())
                misplaced.push_back(where + name(c) + " over " + name(d) + " in " + name(parent));
        }
        if (auto* win = dynamic_cast<TWinControl*>(c))
            CollectMisplacedControls(win, misplaced, where, onlyShowing);
    }
}
