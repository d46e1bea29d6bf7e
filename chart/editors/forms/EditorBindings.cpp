#include "chart/editors/forms/EditorBindings.h"

#include <memory>
#include <string>

#include "chart/editors/forms/EditorForm.h"
#include "chart/editors/series/SeriesEditorControls.h"
#include "chart/foundation/TeeButtons.h"
#include "platform/rtl/NumberText.h"
#include "platform/rtl/ValueGuard.h"
#include "platform/ui/CheckBox.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/Edit.h"
#include "platform/ui/RadioGroup.h"
#include "platform/ui/TrackBar.h"
#include "platform/ui/UpDown.h"

std::optional<int> TypedUpDownNumber(const TUpDown& upDown) {
    int value = 0;
    if (!upDown.Associate() || !TryStrToInt(upDown.Associate()->Text(), value)) return std::nullopt;
    return WithinUpDownRange(upDown, value);
}

namespace editor_binding {

namespace {

// The number rule reads from the edit's text, or none when the text writes nothing.
std::optional<int> TypedNumber(const TUpDownEdit& edit, TTypedNumber typed) {
    int value = 0;
    // A typed number is brought into the up-down's range: the range is what the property can
    // take from this box, however many digits are typed.
    switch (typed) {
        case TTypedNumber::Any:
        case TTypedNumber::InRange:
            return TypedUpDownNumber(*edit.UpDown);
        case TTypedNumber::Positive:
            if (TryStrToInt(edit.Edit->Text(), value) && value > 0)
                return WithinUpDownRange(*edit.UpDown, value);
            return std::nullopt;
        case TTypedNumber::Clamped:
            return UpDownPosition(*edit.UpDown);
    }
    return std::nullopt;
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
    // Set while the edit is given the stored number back: that is no typing to write.
    auto reshowing = std::make_shared<bool>(false);
    edit.Edit->OnChange = [&form, edit, set, rule, reshowing](TObject*) {
        if (*reshowing || form.Loading() || (rule.OnlyWhileShowing && !form.Showing())) return;
        if (const auto value = TypedNumber(edit, rule.Typed)) set(*value);
    };
    // Left, or with Enter pressed, the edit shows what is stored, as the form opened anew would:
    // a number typed past the range (or one the object refused or changed) would otherwise stay
    // on show beside a different stored one. While the user types, the text is left alone, so
    // that the digits on the way to a number in range are never cut short.
    const auto showStored = [&form, upDown = edit.UpDown, get, reshowing] {
        if (form.ComponentState().Contains(csDestroying) || !upDown->Associate()) return;
        const auto value = get();
        if (!value || upDown->Associate()->Text() == std::to_string(*value)) return;
        TValueGuard<bool> quiet(*reshowing, true);
        upDown->SetPosition(*value);
    };
    edit.Edit->OnExit = [showStored](TObject*) { showStored(); };
    EnterKeyFinishesEdit(edit.Edit);
    form.AddBinding([upDown = edit.UpDown, get] {
        if (const auto value = get()) upDown->SetPosition(*value);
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
