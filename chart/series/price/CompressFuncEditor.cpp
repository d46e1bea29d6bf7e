#include "chart/series/price/CompressFuncEditor.h"

#include <algorithm>

#include "chart/editors/forms/EditorControls.h"
#include "chart/series/price/CompressFunction.h"
#include "chart/series/price/FunctionEditorControls.h"
#include "platform/rtl/RtlMath.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/Edit.h"
#include "platform/ui/FocusOnShow.h"
#include "platform/ui/RadioGroup.h"
#include "platform/ui/UpDown.h"

namespace {

// The clock periods follow the six calendar ones in the enumeration.
constexpr int FirstTimePeriod = ocSecond;

}  // namespace

TCompressFuncEditor::TCompressFuncEditor(TComponent* owner) : TBaseFunctionEditor(owner) {
    RGPeriod = MakeControl<TRadioGroup>(this, 8, 4, 140, 96);
    for (const char* item : {"&Date period:", "&Time period:", "&Number of points:"})
        RGPeriod->Items()->Add(item);
    CBDatePeriod =
        MakeComboBox(this, 156, 14, 130,
                     {"Daily (none)", "Weekly", "Monthly", "Bi-Monthly", "Quarterly", "Yearly"});
    CBTimePeriod = MakeComboBox(this, 156, 42, 130,
                                {"Second", "TenSecond", "Minute", "TwoMinutes", "FiveMinutes",
                                 "TenMinutes", "FifteenMinutes", "TwentyMinutes", "HalfHour",
                                 "Hour", "TwoHours", "ThreeHour", "SixHour", "TwelveHour"});
    const TUpDownEdit count = MakeUpDownEdit(this, 156, 70, 60, 0, 32767);
    ENum = count.Edit;
    UpDown1 = count.UpDown;
    UpDown1->SetPosition(1);

    RGPeriod->OnClick = [this](TObject*) { PeriodChosen(); };
    CBDatePeriod->OnChange = [this](TObject*) { Choose(pcDate); };
    CBDatePeriod->OnClick = CBDatePeriod->OnChange;
    CBTimePeriod->OnChange = [this](TObject*) { Choose(pcTime); };
    CBTimePeriod->OnClick = CBTimePeriod->OnChange;
    ENum->OnClick = [this](TObject*) { Choose(pcPoints); };
    // A count typed in the edit, however the edit was reached (a click or the keyboard), or set
    // with the arrows, is the count's own choice; a count the form sets itself is not.
    ENum->OnChange = [this](TObject*) {
        if (Loading()) return;
        if (ENum->Focused())
            Choose(pcPoints);
        else
            EnableApply();
    };
    UpDown1->OnClick = [this](TObject*) { Choose(pcPoints); };
}

void TCompressFuncEditor::Choose(TPeriodChoice choice) {
    if (Loading()) return;
    RGPeriod->SetItemIndex(choice);
    EnableApply();
}

// A calendar or clock choice groups by dates, not by a count.
void TCompressFuncEditor::PeriodChosen() {
    if (Loading()) return;
    switch (RGPeriod->ItemIndex()) {
        case pcDate:
            ClearCount();
            if (CBDatePeriod->CanFocus()) CBDatePeriod->SetFocus();
            break;
        case pcTime:
            ClearCount();
            if (CBTimePeriod->CanFocus()) CBTimePeriod->SetFocus();
            break;
        case pcPoints:
            if (ENum->CanFocus()) FocusToReplaceText(*ENum);
            break;
        default:
            break;
    }
    EnableApply();
}

// The form's own change of the count, which is no choice of the count.
void TCompressFuncEditor::ClearCount() {
    auto loading = LoadGuard();
    UpDown1->SetPosition(0);
}

void TCompressFuncEditor::LoadFunction() {
    auto loading = LoadGuard();
    CBDatePeriod->SetItemIndex(0);
    CBTimePeriod->SetItemIndex(0);
    auto* f = dynamic_cast<TCompressFunction*>(EditedFunction());
    if (!f) return;
    // The count shows the stored one, 0 too: a date or time period is kept only with a count
    // of 0, and a count left at its initial 1 would be written back by Apply. It is shown
    // rounded, as the function counts with it; Apply left untouched keeps the stored number.
    UpDown1->ShowHeldValue(RoundToInt(f->Period()));
    if (f->Period() != 0) {
        RGPeriod->SetItemIndex(pcPoints);
    } else if (f->Compress() >= FirstTimePeriod) {
        CBTimePeriod->SetItemIndex(f->Compress() - FirstTimePeriod);
        RGPeriod->SetItemIndex(pcTime);
    } else {
        CBDatePeriod->SetItemIndex(f->Compress());
        RGPeriod->SetItemIndex(pcDate);
    }
}

void TCompressFuncEditor::ApplyFunction() {
    auto* f = dynamic_cast<TCompressFunction*>(EditedFunction());
    if (!f) return;
    if (RGPeriod->ItemIndex() == pcDate)
        f->SetCompress(TCompressionPeriod(std::max(0, CBDatePeriod->ItemIndex())));
    else
        f->SetCompress(
            TCompressionPeriod(FirstTimePeriod + std::max(0, CBTimePeriod->ItemIndex())));
    // A count other than 0 groups by count and ignores the period: only the count's own
    // choice writes one, and its edit then shows the count taken.
    f->SetPeriod(RGPeriod->ItemIndex() == pcPoints ? EditedPosition(*UpDown1, f->Period()) : 0);
}
