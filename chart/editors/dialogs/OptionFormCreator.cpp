/*
 * Builds a filter's option controls row by row on one parent. Each control shows the filter's
 * published property of a given name, read through runtime property access, and writes it back
 * when the user changes it. Start resets the item records and the row position. Each Add call
 * appends a TFormItem, places its control at FTop, and moves FTop down by the control's height
 * plus a gap. WriteBack does nothing while FBuilding is set or no filter is attached; otherwise it
 * sets the property, then runs the item's handler and then OnChange.
 */
#include "chart/editors/dialogs/OptionFormCreator.h"

#include <algorithm>
#include <cctype>

#include "chart/editors/forms/EditorBindings.h"
#include "chart/editors/forms/EditorControls.h"
#include "chart/foundation/ComboFlat.h"
#include "chart/foundation/TeeButtons.h"
#include "platform/classes/PropAccess.h"
#include "platform/rtl/NumberText.h"
#include "platform/rtl/StrUtils.h"
#include "platform/ui/CheckBox.h"
#include "platform/ui/Edit.h"
#include "platform/ui/Label.h"
#include "platform/ui/ScrollBar.h"
#include "platform/ui/UpDown.h"

namespace {

// Counts any character that toupper leaves unchanged, so digits and punctuation also count as
// upper case here. The cast to unsigned char keeps negative char values valid for toupper.
bool IsUpper(char c) { return std::toupper(static_cast<unsigned char>(c)) == c; }

// The room left to a control as wide as the panel less Margin.
int WidthLess(const TWinControl* parent, int margin) { return parent->Width() - margin; }

// The property as an integer; a real one (the rotation angle) is rounded.
int ReadInteger(const TObject* filter, const std::string& name) {
    return int(GetPropValue(filter, name, false).AsInteger());
}

}  // namespace

std::string PrettyEnumName(const std::string& Name) {
    // Skips the lower-case prefix; for "gmGrayScale", start stops at index 2, the 'G'.
    size_t start = 0;
    while (start < Name.size() && !IsUpper(Name[start])) ++start;
    std::string result;
    // The last character never gets a space before it, so "Eye2" stays one word.
    for (size_t i = start; i < Name.size(); ++i) {
        // For "gmGrayScale", the 'S' at index 6 is after the start and is not the last character,
        // so a space goes before it, giving "Gray Scale".
        if (i > start && i + 1 < Name.size() && IsUpper(Name[i])) result += ' ';
        result += Name[i];
    }
    // A name with no upper-case character leaves start at the end and result empty, so the name is
    // returned unchanged.
    return result.empty() ? Name : result;
}

TOptionFormCreator::TOptionFormCreator(TWinControl* Parent) : FParent(Parent) {}
TOptionFormCreator::~TOptionFormCreator() = default;

void TOptionFormCreator::Start(TObject* Filter) {
    // Clearing FItems destroys the records that the old controls' handlers reference, so those
    // controls must be gone before they can fire again.
    FItems.clear();
    FTop = 8;
    FFilter = Filter;
}

TOptionFormCreator::TFormItem& TOptionFormCreator::AddItem(const std::string& PropertyName,
                                                           std::function<void()> ChangeHandler) {
    // push_back on a deque keeps references to earlier elements valid, which the handlers that
    // capture &item depend on.
    FItems.push_back({PropertyName, std::move(ChangeHandler)});
    return FItems.back();
}

void TOptionFormCreator::Changed(const TFormItem& Item) {
    if (Item.ChangeHandler) Item.ChangeHandler();
    if (OnChange) OnChange();
}

template <class V>
void TOptionFormCreator::WriteBack(const TFormItem& Item, const V& Value) {
    // Skipped while building, so that giving a control its initial value, which can fire its
    // OnClick or OnChange, does not write that value straight back.
    if (FBuilding || !FFilter) return;
    SetPropValue(FFilter, Item.PropertyName, Variant(Value));
    Changed(Item);
}

void TOptionFormCreator::AddBooleanEditor(const std::string& PropertyName,
                                          const std::string& Caption,
                                          std::function<void()> ChangeHandler) {
    TFormItem& item = AddItem(PropertyName, std::move(ChangeHandler));
    TCheckBox* box = MakeControl<TCheckBox>(FParent, 4, FTop, 75, 16);
    box->SetCaption(Caption);
    // Any nonzero integer counts as checked.
    box->SetChecked(GetPropValue(FFilter, PropertyName).AsInteger() != 0);
    box->OnClick = [this, &item, box](TObject*) { WriteBack(item, box->Checked()); };
    FTop += box->Height() + 2;
}

void TOptionFormCreator::AddColorEditor(const std::string& PropertyName,
                                        const std::string& Caption) {
    TFormItem& item = AddItem(PropertyName, nullptr);
    TButtonColor* button = MakeControl<TButtonColor>(FParent);
    button->SetLeft(4);
    button->SetTop(FTop);
    button->SetCaption(Caption);
    button->LinkToProperty(FFilter, PropertyName);
    // The button has written the colour itself by the time it tells of the click.
    button->OnClick = [this, &item](TObject*) {
        // There is no WriteBack here, because the linked button writes the property itself; only
        // the handlers run, and not while building.
        if (!FBuilding) Changed(item);
    };
    FTop += button->Height() + 6;
}

void TOptionFormCreator::AddChoiceEditor(const std::string& PropertyName) {
    TFormItem& item = AddItem(PropertyName, nullptr);
    TComboFlat* combo = MakeControl<TComboFlat>(FParent, 4, FTop, WidthLess(FParent, 8), 16);
    const TPropInfo* info = GetPropInfo(FFilter, PropertyName);
    if (info && info->EnumInfo) {
        for (int i = 0; i < info->EnumInfo->Count(); ++i)
            combo->AppendItem(PrettyEnumName(info->EnumInfo->Name(i)));
        // The selected item is the position that EnumInfo->Value gives for the stored enum. A
        // change writes the item index back as the property's value.
        combo->SetItemIndex(info->EnumInfo->Value(GetEnumProp(FFilter, PropertyName)));
    }
    combo->OnChange = [this, &item, combo](TObject*) { WriteBack(item, combo->ItemIndex()); };
    FTop += combo->Height() + 6;
}

void TOptionFormCreator::AddIntegerEditor(const std::string& PropertyName,
                                          const std::string& Caption, int Minimum, int Maximum) {
    TFormItem& item = AddItem(PropertyName, nullptr);
    std::string text = Caption.empty() ? PropertyName : Caption;
    // A caption without '&' gets one in front, so its first letter becomes the accelerator that
    // focuses the edit through the label.
    if (text.find('&') == std::string::npos) text = "&" + text;
    TLabel* label = MakeLabel(FParent, 4, FTop + 4, text);
    TEdit* edit = MakeControl<TEdit>(FParent, 44, FTop, WidthLess(FParent, 68), 16);
    label->SetFocusControl(edit);
    // The arrows sit right after the edit, whose width is the parent's width less 68. On a
    // 200-pixel panel the edit spans 44 to 176 and the arrows 176 to 193.
    TUpDown* upDown = MakeControl<TUpDown>(FParent, 44 + edit->Width(), FTop, 17, edit->Height());
    upDown->SetMin(Minimum);
    upDown->SetMax(Maximum);
    upDown->SetAssociate(edit);
    upDown->ShowHeldValue(ReadInteger(FFilter, PropertyName));
    // A typed number is held to the arrows' range (a size typed far beyond it would cost every
    // paint of the picture seconds and gigabytes); an emptied edit or a "-" on the way to a
    // negative number writes nothing, and leaving the edit shows what the filter holds.
    WireUpDownEdit(
        {edit, upDown},
        [this, PropertyName]() -> std::optional<int> {
            // With no filter attached there is no value for the edit to show.
            if (!FFilter) return std::nullopt;
            return ReadInteger(FFilter, PropertyName);
        },
        [this, &item](int value) { WriteBack(item, value); }, TTypedNumber::Any,
        [this] { return FBuilding; });
    FTop += edit->Height() + 6;
}

TScrollBar* TOptionFormCreator::AddScrollBar(const std::string& PropertyName, int Minimum,
                                             int Maximum) {
    TFormItem& item = AddItem(PropertyName, nullptr);
    TScrollBar* bar = MakeControl<TScrollBar>(FParent, 4, FTop, WidthLess(FParent, 8), 16);
    // The bar starts at the property's current value, set before OnChange is attached.
    bar->SetParams(ReadInteger(FFilter, PropertyName), Minimum, Maximum);
    bar->OnChange = [this, &item, bar](TObject*) { WriteBack(item, bar->Position()); };
    FTop += bar->Height() + 6;
    return bar;
}
