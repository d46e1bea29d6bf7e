#pragma once
// The user's keys and clicks on an editor form in a window: a page brought up by a click on its
// tab, a control reached by its label's access key, what is typed, the keys pressed.
#include <gtest/gtest.h>

#include <QPoint>
#include <QTabBar>
#include <string>

#include "platform/ui/Control.h"
#include "platform/ui/PageControl.h"
#include "tests/platform/ui/UserInput.h"

class TFormKeys {
public:
    // window: the top window the form is shown in, made the active one.
    explicit TFormKeys(TWinControl* window) : FWindow(window) { TUserInput::Activate(window); }
    void Page(TTabSheet* sheet) const {
        TPageControl* pages = sheet->PageControl();
        QTabBar* bar = pages->Widget()->findChild<QTabBar*>(QString(), Qt::FindDirectChildrenOnly);
        ASSERT_NE(bar, nullptr);
        // Hidden tabs take no place in the bar.
        int tab = 0;
        for (int i = 0; i < sheet->PageIndex(); ++i) tab += pages->Pages(i)->TabVisible() ? 1 : 0;
        const QPoint at = bar->mapTo(pages->Widget(), bar->tabRect(tab).center());
        TUserInput().Click(pages, at);
        ASSERT_EQ(pages->ActivePage(), sheet) << sheet->Caption();
    }
    // Alt and the letter until the control has the focus (a letter that two controls in the
    // window share takes the focus from one to the other); false when it never comes.
    bool Reach(char letter, TWinControl* control) const {
        for (int i = 0; i < 3; ++i) {
            TUserInput::Key(FWindow, Qt::Key_A + (letter - 'a'), {}, Qt::AltModifier);
            if (control->Focused()) return true;
        }
        return false;
    }
    // Tab until the control has the focus, as the user reaches one without a key of its own;
    // false when it never comes.
    static bool TabTo(TWinControl* control) { return TUserInput::TabTo(control); }
    // Typed into the control, what it held selected first.
    static void Type(TWinControl* control, const std::string& text) {
        TUserInput::Type(control, text);
    }
    static void Key(TWinControl* control, int key) { TUserInput::Key(control, key); }
    // A click near the left end of the control, on its caption's line.
    static void Click(TControl* control) {
        TUserInput().Click(control, QPoint(6, control->Height() / 2));
    }

private:
    TWinControl* FWindow;
};
