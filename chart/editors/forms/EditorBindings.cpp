#include "chart/editors/forms/EditorBindings.h"

#include <cmath>
#include <limits>
#include <memory>
#include <string>

#include "chart/editors/forms/EditorForm.h"
#include "chart/editors/series/SeriesEditorControls.h"
#include "chart/foundation/TeeButtons.h"
#include "platform/rtl/FloatFormat.h"
#include "platform/rtl/NumberText.h"
#include "platform/rtl/ValueGuard.h"
#include "platform/ui/CheckBox.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/Edit.h"
#include "platform/ui/RadioGroup.h"
#include "platform/ui/TrackBar.h"
#include "platform/ui/UpDown.h"

std::optional<int> TypedUpDownNumber(const TUpDown& upDown) {
    if (!upDown.Associate()) return std::nullopt;
    const auto value = TypedWholeNumber(upDown.Associate()->Text());
    if (!value) return std::nullopt;
    return WithinUpDownRange(upDown, *value);
}

namespace editor_binding {

namespace {

// The number rule reads from the edit's text, or none when the text writes nothing.
std::optional<int> TypedNumber(const TUpDownEdit& edit, TTypedNumber typed) {
    // A typed number is brought into the up-down's range: the range is what the property can
    // take from this box, however many digits are typed.
    switch (typed) {
        case TTypedNumber::Any:
        case TTypedNumber::InRange:
            return TypedUpDownNumber(*edit.UpDown);
        case TTypedNumber::Positive:
            if (const auto typedValue = TypedWholeNumber(edit.Edit->Text());
                typedValue && *typedValue > 0)
                return WithinUpDownRange(*edit.UpDown, *typedValue);
            return std::nullopt;
        case TTypedNumber::Clamped:
            return UpDownPosition(*edit.UpDown);
        case TTypedNumber::EmptyIsZero:
            if (edit.Edit->Text().empty()) return WithinUpDownRange(*edit.UpDown, 0);
            return TypedUpDownNumber(*edit.UpDown);
    }
    return std::nullopt;
}

// True while c or one of its owners is being freed: an edit left then has nothing to show.
bool Going(const TComponent* c) {
    for (; c; c = c->Owner())
        if (c->ComponentState().Contains(csDestroying)) return true;
    return false;
}

}  // namespace

void CheckBox(TEditorForm& form, TCheckBox* box, std::function<std::optional<bool>()> get,
              std::function<void(bool)> set, std::function<void()> after) {
    box->OnClick = [&form, box, set, after](TObject*) {
        if (!form.Loading()) set(box->Checked());
        if (after) after();
    };
    form.AddBinding([box, get] {
        if (const auto value = get()) box->SetChecked(*value);
    });
}

void ComboBox(TEditorForm& form, TComboBox* combo, std::function<std::optional<int>()> get,
              std::function<void(int)> set, std::function<void()> after) {
    combo->OnChange = [&form, combo, set, after](TObject*) {
        if (!form.Loading() && combo->ItemIndex() >= 0) set(combo->ItemIndex());
        if (after) after();
    };
    // Setting the index fires no change of its own: the load runs after itself.
    form.AddBinding([combo, get, after] {
        const auto value = get();
        if (!value) return;
        const int before = combo->ItemIndex();
        combo->SetItemIndex(*value);
        if (after && combo->ItemIndex() != before) after();
    });
}

void RadioGroup(TEditorForm& form, TRadioGroup* group, std::function<std::optional<int>()> get,
                std::function<void(int)> set, std::function<void()> after) {
    group->OnClick = [&form, group, set, after](TObject*) {
        if (!form.Loading() && group->ItemIndex() >= 0) set(group->ItemIndex());
        if (after) after();
    };
    form.AddBinding([group, get] {
        if (const auto value = get()) group->SetItemIndex(*value);
    });
}

void UpDownEdit(TEditorForm& form, const TUpDownEdit& edit, std::function<std::optional<int>()> get,
                std::function<void(int)> set, TNumberEditRule rule) {
    WireUpDownEdit(edit, get, std::move(set), rule.Typed, [&form, rule] {
        return form.Loading() || (rule.OnlyWhileShowing && !form.Showing());
    });
    form.AddBinding([upDown = edit.UpDown, get] {
        if (const auto value = get()) upDown->ShowHeldValue(*value);
    });
}

void TrackBar(TEditorForm& form, TTrackBar* bar, std::function<std::optional<int>()> get,
              std::function<void(int)> set) {
    bar->OnChange = [&form, bar, set](TObject*) {
        if (!form.Loading()) set(bar->Position());
    };
    form.AddBinding([bar, get] {
        if (const auto value = get()) bar->SetPosition(*value);
    });
}

void ColorButton(TEditorForm& form, TButtonColor* button,
                 std::function<std::optional<TColor>()> get, std::function<void(TColor)> set) {
    button->ColorQuery = [button, get] { return get().value_or(button->StoredColor()); };
    button->OnClick = [&form, button, set](TObject*) {
        if (!form.Loading()) set(button->StoredColor());
    };
    form.AddBinding([button] { button->Invalidate(); });
}

}  // namespace editor_binding

namespace {

// The rule of typed numbers over one edit: parse gives the number the text stands for (none while
// it stands for none), reshow puts the stored number on show.
template <class T>
void WireTypedEdit(TEdit* edit, std::function<std::optional<T>()> parse,
                   std::function<std::optional<T>()> get, std::function<void(T)> set,
                   std::function<bool()> quiet, std::function<void(T)> reshow) {
    struct TState {
        bool Reshowing = false;       // the edit is being given the stored number back
        std::optional<T> OnEntering;  // what was stored when the user came into the edit
        bool Written = false;         // a number typed since then was written
        bool Writing = false;         // set is running
    };
    auto state = std::make_shared<TState>();
    edit->OnEnter = [state, get](TObject*) {
        state->OnEntering = get();
        state->Written = false;
    };
    edit->OnChange = [parse, get, set, quiet, state](TObject*) {
        if (state->Reshowing) return;
        if (quiet && quiet()) {
            // The form put the stored number on show itself (a button that steps it, say): a
            // text typed afterwards that is no number leaves that one, not the one stored when
            // the user came in. A reload that the number written on the way sets off is no
            // such new start.
            if (!state->Writing) {
                state->OnEntering = get();
                state->Written = false;
            }
            return;
        }
        if (const auto value = parse()) {
            TValueGuard<bool> writing(state->Writing, true);
            set(*value);
            state->Written = true;
        }
    };
    // Left, or with Enter pressed: text that is no number ("1e400", "1.5" for a whole number,
    // emptied) puts back what was stored when the user came in, so that no number on the way to
    // it (the "1" of "1e400") is kept; then the edit shows what is stored, as the form opened
    // anew would: a number typed past the range (or one the object refused or changed) would
    // otherwise stay on show beside a different stored one. While the user types, the text is
    // left alone, so that the digits on the way to a number in range are never cut short.
    const auto leave = [edit, parse, get, set, quiet, reshow, state] {
        if (editor_binding::Going(edit)) return;
        const auto typed = parse();
        if (state->Written && state->OnEntering && !(quiet && quiet()) && !typed)
            set(*state->OnEntering);
        state->Written = false;
        const auto value = get();
        if (!value) return;
        TValueGuard<bool> reshowing(state->Reshowing, true);
        reshow(*value);
    };
    edit->OnExit = [leave](TObject*) { leave(); };
    EnterKeyFinishesEdit(edit);
}

}  // namespace

void WireUpDownEdit(const TUpDownEdit& edit, std::function<std::optional<int>()> get,
                    std::function<void(int)> set, TTypedNumber typed, std::function<bool()> quiet) {
    WireTypedEdit<int>(
        edit.Edit, [edit, typed] { return editor_binding::TypedNumber(edit, typed); },
        std::move(get), std::move(set), std::move(quiet),
        [upDown = edit.UpDown](int value) {
            if (upDown->Associate() && upDown->Associate()->Text() != std::to_string(value))
                upDown->ShowHeldValue(value);
        });
}

void WireFloatEdit(TEdit* edit, std::function<std::optional<double>()> get,
                   std::function<void(double)> set, std::function<bool()> quiet,
                   std::function<std::string(double)> show, std::function<bool(double)> accepts) {
    if (!show) show = [](double value) { return FloatToStr(value); };
    const auto parse = [edit, accepts]() -> std::optional<double> {
        double value = 0;
        if (!TryStrToFloat(edit->Text(), value) || !std::isfinite(value)) return std::nullopt;
        if (accepts && !accepts(value)) return std::nullopt;
        return value;
    };
    WireTypedEdit<double>(edit, parse, std::move(get), std::move(set), std::move(quiet),
                          [edit, show](double value) {
                              if (edit->Text() != show(value)) edit->SetText(show(value));
                          });
}
