#include "tests/app/HostileTyping.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QWidget>
#include <algorithm>
#include <climits>
#include <cmath>
#include <exception>

#include "platform/rtl/NumberText.h"
#include "platform/ui/Edit.h"
#include "platform/ui/Form.h"
#include "platform/ui/Label.h"
#include "platform/ui/RecordingDialogService.h"
#include "platform/ui/UpDown.h"
#include "tests/platform/ui/UserInput.h"

const char* const PastHigh = "<past high>";
const char* const PastLow = "<past low>";

std::vector<std::vector<THostileRound>> HostileRounds() {
    std::vector<std::vector<THostileRound>> rounds(3);
    // Each round ends on a text whose first characters are a number: what it leaves must not be
    // that number.
    for (const char* text : {"abc", "", "-", "-1e400", "NaN", "INF", "1e-400",
                             "99999999999999999999", "1.5", PastHigh, PastLow, "1e400"})
        rounds[0].push_back({text, TLeaving::Tab});
    for (const char* text : {PastHigh, "1e400", "1.5"})
        rounds[1].push_back({text, TLeaving::Enter});
    for (const char* text : {PastLow, "abc", "-1e400"})
        rounds[2].push_back({text, TLeaving::Click});
    return rounds;
}

namespace {

void ForShownControls(TWinControl* root, const std::function<void(TControl*)>& see) {
    for (int i = 0; i < root->ControlCount(); ++i) {
        TControl* child = root->Controls(i);
        if (!child->Showing()) continue;
        see(child);
        if (auto* win = dynamic_cast<TWinControl*>(child)) ForShownControls(win, see);
    }
}

// The class of the form that owns the edit, and the edit's name or its place among its owners'
// components, from the form down.
std::string KeyOf(const TEdit* edit) {
    std::string path;
    const TComponent* c = edit;
    for (; c->Owner() && !dynamic_cast<const TForm*>(c); c = c->Owner()) {
        const TComponent* owner = c->Owner();
        std::string step = c->Name();
        if (step.empty()) {
            int index = 0;
            while (index < owner->ComponentCount() && owner->Components(index) != c) ++index;
            step = "#" + std::to_string(index);
        }
        path = "." + step + path;
    }
    return c->ClassName() + path;
}

bool IsFiniteNumber(const std::string& text) {
    double value = 0;
    return TryStrToFloat(text, value) && std::isfinite(value);
}

// True when a click near the edit's left end reaches it (it is not scrolled away or covered).
bool Reachable(TEdit* edit) {
    QWidget* w = edit->Widget();
    QWidget* top = w->window();
    const QPoint at = w->mapTo(top, QPoint(std::min(8, w->width() / 2), w->height() / 2));
    QWidget* hit = top->childAt(at);
    return hit && (hit == w || w->isAncestorOf(hit));
}

std::vector<TNumberEdit> NumberEdits(TWinControl& root, const std::string& scope) {
    std::map<const TControl*, std::string> labels;
    std::map<const TControl*, TUpDown*> upDowns;
    std::vector<TEdit*> edits;
    ForShownControls(&root, [&](TControl* c) {
        if (auto* label = dynamic_cast<TLabel*>(c); label && label->FocusControl())
            labels[label->FocusControl()] = label->Caption();
        if (auto* upDown = dynamic_cast<TUpDown*>(c); upDown && upDown->Associate())
            upDowns[upDown->Associate()] = upDown;
        if (auto* edit = dynamic_cast<TEdit*>(c)) edits.push_back(edit);
    });
    std::vector<TNumberEdit> out;
    for (TEdit* edit : edits) {
        if (!edit->Enabled() || edit->ReadOnly() || !Reachable(edit)) continue;
        TUpDown* upDown = upDowns.count(edit) ? upDowns[edit] : nullptr;
        if (upDown && !(upDown->Showing() && upDown->Enabled())) upDown = nullptr;
        if (!upDown && !IsFiniteNumber(edit->Text())) continue;
        const std::string key = scope + KeyOf(edit);
        out.push_back({edit, upDown, key, key + " '" + labels[edit] + "'"});
    }
    return out;
}

int Low(const TUpDown& u) { return std::min(u.Min(), u.Max()); }
int High(const TUpDown& u) { return std::max(u.Min(), u.Max()); }

std::string TextFor(const std::string& text, const TNumberEdit& e) {
    if (text == PastHigh)
        return e.UpDown
                   ? (High(*e.UpDown) == INT_MAX ? "99999999999"
                                                 : std::to_string(int64_t(High(*e.UpDown)) + 1))
                   : "1e308";
    if (text == PastLow)
        return e.UpDown ? (Low(*e.UpDown) == INT_MIN ? "-99999999999"
                                                     : std::to_string(int64_t(Low(*e.UpDown)) - 1))
                        : "-1e308";
    return text;
}

// True when text stands for a number the edit takes: a whole one for an up-down's edit.
bool IsNumberFor(const std::string& text, const TNumberEdit& e) {
    return e.UpDown ? TypedWholeNumber(text).has_value() : IsFiniteNumber(text);
}

const char* LeavingName(TLeaving leaving) {
    switch (leaving) {
        case TLeaving::Tab:
            return "Tab";
        case TLeaving::Enter:
            return "Enter";
        case TLeaving::Click:
            return "a click elsewhere";
    }
    return "";
}

// Types the round's text into e, leaves it as the round says and tells what went wrong.
void TypeAndLeave(const TNumberEdit& e, const THostileRound& round,
                  const std::vector<TNumberEdit>& others, TRecordingDialogService& dialogs,
                  std::vector<std::string>& faults) {
    const std::string text = TextFor(round.Text, e);
    const std::string where =
        e.Name + " typed \"" + text + "\", left by " + LeavingName(round.Leaving) + ": ";
    const std::string before = e.Edit->Text();
    const size_t messages = dialogs.Messages.size();
    // An edit that a click does not focus (the form moved the focus on at once) takes no keys.
    if (!TUserInput::FocusIn(e.Edit)) {
        TUserInput().Click(e.Edit, QPoint(std::min(8, e.Edit->Width() / 2), e.Edit->Height() / 2));
        if (!TUserInput::FocusIn(e.Edit)) return;
    }
    try {
        TUserInput::Type(e.Edit, text);
        switch (round.Leaving) {
            case TLeaving::Tab:
                TUserInput::Tab(e.Edit);
                break;
            case TLeaving::Enter:
                TUserInput::Enter(e.Edit);
                break;
            case TLeaving::Click: {
                TControl* other = nullptr;
                for (const TNumberEdit& o : others)
                    if (o.Edit != e.Edit && o.Edit->Showing() && o.Edit->Enabled()) {
                        other = o.Edit;
                        break;
                    }
                if (other)
                    TUserInput().Click(
                        other, QPoint(std::min(8, other->Width() / 2), other->Height() / 2));
                else
                    TUserInput::Tab(e.Edit);
                break;
            }
        }
        QApplication::processEvents();
    } catch (const std::exception& ex) {
        faults.push_back(where + "raised " + ex.what());
    }
    bool refused = false;
    for (size_t m = messages; m < dialogs.Messages.size(); ++m) {
        const std::string& told = dialogs.Messages[m].Text;
        const auto& named = NamedRefusals();
        if (std::find(named.begin(), named.end(), told) != named.end())
            refused = true;
        else
            faults.push_back(where + "told \"" + told + "\"");
    }
    if (!e.Edit->Showing() || !e.Edit->Enabled()) return;
    const std::string shown = e.Edit->Text();
    if (e.UpDown) {
        const auto value = TypedWholeNumber(shown);
        if (!value || *value < Low(*e.UpDown) || *value > High(*e.UpDown))
            faults.push_back(where + "shows \"" + shown + "\", not a whole number in " +
                             std::to_string(Low(*e.UpDown)) + ".." +
                             std::to_string(High(*e.UpDown)));
    } else if (!IsFiniteNumber(shown)) {
        faults.push_back(where + "shows \"" + shown + "\", not a finite number");
    }
    if (!IsNumberFor(text, e) && shown != before && !refused)
        faults.push_back(where + "shows \"" + shown + "\" where it showed \"" + before + "\"");
}

}  // namespace

bool THostileTyping::Excused(const TNumberEdit& e) {
    for (const THostileExcuse& x : HostileExcuses())
        if (e.Key.starts_with(x.Form + ".") &&
            (x.Label == "*" || e.Name.ends_with("'" + x.Label + "'"))) {
            FExcused.insert(e.Name + ": " + x.Reason);
            return true;
        }
    return false;
}

std::vector<std::string> THostileTyping::Walk(const THostileOpen& open, const std::string& scope,
                                              bool reopens) {
    TRecordingDialogService dialogs;
    std::vector<std::string> faults;
    const std::vector<std::vector<THostileRound>> rounds = HostileRounds();
    std::set<std::string> mine;               // the edits this walk types into
    std::map<std::string, std::string> left;  // what each showed once the last open left it
    size_t told = 0;                          // the messages already among the faults
    const auto tell = [&] {
        for (; told < dialogs.Messages.size(); ++told)
            faults.push_back("the form told \"" + dialogs.Messages[told].Text + "\"");
    };
    // Each round types its texts in one showing of the form; the next showing (the last one
    // types nothing) must show what the round left.
    for (size_t r = 0; r <= rounds.size(); ++r) {
        // An edit is known by its form's class and its place there: the first edit of a key that
        // a showing meets is the one walked (a font editor on every page that shows a font is
        // walked on the first).
        std::map<std::string, const TEdit*> met;
        std::map<std::string, std::string> now;
        const auto shown = [&](TWinControl& root) {
            const std::vector<TNumberEdit> edits = NumberEdits(root, scope);
            for (const TNumberEdit& e : edits) {
                if (Excused(e)) continue;
                if (r == 0 && !FWalked.count(e.Key)) {
                    FWalked.insert(e.Key);
                    mine.insert(e.Key);
                }
                if (!mine.count(e.Key) || !met.emplace(e.Key, e.Edit).second) continue;
                if (reopens && left.count(e.Key) && e.Edit->Text() != left[e.Key])
                    faults.push_back(e.Name + " left showing \"" + left[e.Key] + "\" after \"" +
                                     TextFor(rounds[r - 1].back().Text, e) + "\" (" +
                                     LeavingName(rounds[r - 1].back().Leaving) + "), shows \"" +
                                     e.Edit->Text() + "\" opened again");
                for (size_t t = 0; r < rounds.size() && t < rounds[r].size(); ++t) {
                    if (!e.Edit->Showing() || !e.Edit->Enabled()) break;
                    tell();
                    TypeAndLeave(e, rounds[r][t], edits, dialogs, faults);
                    told = dialogs.Messages.size();
                }
            }
            for (const TNumberEdit& e : edits)
                if (auto it = met.find(e.Key); it != met.end() && it->second == e.Edit)
                    now[e.Key] = e.Edit->Text();
        };
        try {
            open(shown);
        } catch (const std::exception& ex) {
            faults.push_back(std::string("opening the form raised ") + ex.what());
        }
        tell();
        if (r == 0) ++FForms;
        if (mine.empty()) break;
        left = now;
    }
    return faults;
}
