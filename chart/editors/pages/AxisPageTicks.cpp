// The axis page's Ticks, Grid and Position tabs.
#include <cmath>

#include "chart/editors/dialogs/PenDialog.h"
#include "chart/editors/forms/EditorBindings.h"
#include "chart/editors/forms/EditorControls.h"
#include "chart/editors/pages/AxisPage.h"
#include "chart/engine/axes/AxisGridPen.h"
#include "chart/engine/axes/ChartAxis.h"
#include "chart/engine/panel/ChartLists.h"
#include "platform/rtl/NumberText.h"
#include "platform/rtl/ValueGuard.h"
#include "platform/ui/CheckBox.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/Edit.h"
#include "platform/ui/Label.h"
#include "platform/ui/PageControl.h"
#include "platform/ui/UpDown.h"

namespace {

// Every pen button is 80 by 25, with the caption given.
TButtonPen* MakePenButton(TWinControl* parent, int left, int top, const char* caption) {
    auto* button = MakeControl<TButtonPen>(parent, left, top, 80, 25);
    button->SetCaption(caption);
    return button;
}

// A percentage shown in a whole-number up-down.
int Rounded(double value) { return int(std::lround(value)); }

}  // namespace

// Builds the Ticks and Grid tabs and binds their controls. Each BindAxis pairs a reading member
// with its setter, either on the axis or on the part that Grid() returns.
void TFormTeeAxis::BuildTicksAndGrid() {
    using A = TChartAxis;  // the members of the numbers bound below
    using G = TAxisGridPen;
    TWinControl* ticks = TabTicks;
    BAxisPen = MakePenButton(ticks, 8, 8, "&Axis...");
    BTickPen = MakePenButton(ticks, 8, 40, "T&icks...");
    BTickInner = MakePenButton(ticks, 8, 72, "I&nner...");
    BTickMinor = MakePenButton(ticks, 8, 104, "&Minor...");
    // Puts a label at left 100 and its up-down edit at left 150 in the same row. The label sits 4
    // lower so its text lines up with the edit.
    auto length = [&](int top, const char* caption, int min, int max, TEdit*& edit,
                      TUpDown*& upDown) {
        MakeLabel(ticks, 100, top + 4, caption);
        TUpDownEdit e = MakeUpDownEdit(ticks, 150, top, 50, min, max);
        edit = e.Edit;
        upDown = e.UpDown;
    };
    // The tick and minor tick lengths take -1000 to 1000; the inner length takes only 0 to 1000.
    length(40, "Len:", -1000, 1000, SEAxisTickLength, UDAxisTickLength);
    length(72, "Len:", 0, 1000, SEInnerTicksLength, UDInnerTicksLength);
    length(104, "Len:", -1000, 1000, SEAxisMinorTickLen, UDAxisMinorTickLen);
    length(136, "&Count:", 0, 1000, Edit3, UDMinorC);
    CBTickOnLabels = MakeCheckBox(ticks, 8, 170, 150, "At Labels Onl&y");

    TWinControl* grid = TabGrid;
    BAxisGrid = MakePenButton(grid, 8, 8, "&Grid...");
    BMinorGrid = MakePenButton(grid, 8, 40, "&Minor...");
    MakeLabel(grid, 100, 44, "&Count:");
    TUpDownEdit count = MakeUpDownEdit(grid, 150, 40, 50, 0, 1000);
    SEMinorCount = count.Edit;
    UDMinorCount = count.UpDown;
    MakeLabel(grid, 100, 12, "&Z:");
    TUpDownEdit z = MakeUpDownEdit(grid, 150, 8, 50, 0, 100);
    Edit2 = z.Edit;
    UDGridZ = z.UpDown;
    CBGridCentered = MakeCheckBox(grid, 8, 76, 120, "C&entered");
    MakeLabel(grid, 8, 106, "Draw &every:");
    // Draw every starts at 1, so the up-down never offers 0.
    TUpDownEdit every = MakeUpDownEdit(grid, 90, 102, 50, 1, 5000);
    EMarksEvery = every.Edit;
    UDEvery = every.UpDown;

    BindAxis(SEAxisTickLength, UDAxisTickLength, &A::TickLength, &A::SetTickLength);
    BindAxis(SEInnerTicksLength, UDInnerTicksLength, &A::TickInnerLength, &A::SetTickInnerLength);
    BindAxis(SEAxisMinorTickLen, UDAxisMinorTickLen, &A::MinorTickLength, &A::SetMinorTickLength);
    // The minor count shows on both tabs: each edit writes the one property.
    BindAxis(Edit3, UDMinorC, &A::MinorTickCount, &A::SetMinorTickCount);
    BindAxis(SEMinorCount, UDMinorCount, &A::MinorTickCount, &A::SetMinorTickCount);
    CBTickOnLabels->OnClick = [this](TObject*) {
        if (!Loading()) FAxis->SetTickOnLabelsOnly(CBTickOnLabels->Checked());
    };
    // The part form: the axis's Grid() is called first, then the grid pen's ZPosition and
    // SetZPosition.
    BindAxis(Edit2, UDGridZ, &A::Grid, &G::ZPosition, &G::SetZPosition);
    BindAxis(EMarksEvery, UDEvery, &A::Grid, &G::DrawEvery, &G::SetDrawEvery);
    CBGridCentered->OnClick = [this](TObject*) {
        if (!Loading()) FAxis->SetGridCentered(CBGridCentered->Checked());
    };
}

void TFormTeeAxis::LoadTicks() {
    UDAxisTickLength->ShowHeldValue(FAxis->TickLength());
    UDInnerTicksLength->ShowHeldValue(FAxis->TickInnerLength());
    UDAxisMinorTickLen->ShowHeldValue(FAxis->MinorTickLength());
    // The minor count is read here and again in LoadGrid, so whichever tab comes to the front
    // shows the current value of the one shared property.
    UDMinorC->ShowHeldValue(FAxis->MinorTickCount());
    CBTickOnLabels->SetChecked(FAxis->TickOnLabelsOnly());
}

void TFormTeeAxis::LoadGrid() {
    CBGridCentered->SetChecked(FAxis->GridCentered());
    // The grid's Z is rounded to the nearest whole number for the up-down.
    UDGridZ->ShowHeldValue(Rounded(FAxis->Grid()->ZPosition()));
    UDEvery->ShowHeldValue(FAxis->Grid()->DrawEvery());
    UDMinorCount->ShowHeldValue(FAxis->MinorTickCount());
}

// Builds the Position tab. Position and Z use the shared BindAxis rule. Start and end have their
// own handlers, because a value that crosses the other end must not be stored.
void TFormTeeAxis::BuildPosition() {
    using A = TChartAxis;  // the members of the numbers bound below
    TWinControl* tab = TabPosition;
    auto row = [&](int top, const char* caption, int min, int max, TEdit*& edit, TUpDown*& upDown) {
        MakeLabel(tab, 8, top + 4, caption);
        TUpDownEdit e = MakeUpDownEdit(tab, 90, top, 50, min, max);
        edit = e.Edit;
        upDown = e.UpDown;
    };
    row(8, "&Position %:", -1000, 1000, EPos, UDPos);
    // Start and end are limited to 0 to 100 by their up-downs. Their values are compared with each
    // other only in StartChanged, EndChanged and LeaveStartOrEnd.
    row(40, "St&art %:", 0, 100, EStart, UDStart);
    row(72, "&End %:", 0, 100, EEnd, UDEnd);
    row(104, "&Z %:", 0, 100, Edit1, UDZ);
    MakeLabel(tab, 8, 140, "&Units:");
    CBPosUnits = MakeComboBox(tab, 90, 136, 80, {"Percent", "Pixels"});
    CBOtherSide = MakeCheckBox(tab, 168, 8, 95, "&Other side");
    CBHorizAxis = MakeCheckBox(tab, 168, 30, 95, "&Horizontal");

    BindAxis(EPos, UDPos, &A::PositionPercent, &A::SetPositionPercent);
    EStart->OnChange = [this](TObject*) { StartChanged(); };
    EEnd->OnChange = [this](TObject*) { EndChanged(); };
    // Both edits record the stored start and end on entry, which LeaveStartOrEnd restores from.
    EStart->OnEnter = [this](TObject*) {
        FPositionsOnEnter = {FAxis->StartPosition(), FAxis->EndPosition()};
    };
    EEnd->OnEnter = EStart->OnEnter;
    EStart->OnExit = [this](TObject*) { LeaveStartOrEnd(UDStart, true); };
    EEnd->OnExit = [this](TObject*) { LeaveStartOrEnd(UDEnd, false); };
    EnterKeyFinishesEdit(EStart);
    EnterKeyFinishesEdit(EEnd);
    BindAxis(Edit1, UDZ, &A::ZPosition, &A::SetZPosition);
    CBPosUnits->OnChange = [this](TObject*) {
        if (!Loading() && CBPosUnits->ItemIndex() >= 0)
            FAxis->SetPositionUnits(TTeeUnits(CBPosUnits->ItemIndex()));
    };
    // Only a custom axis takes this change; LoadPosition also disables the box for any other axis.
    CBOtherSide->OnClick = [this](TObject*) {
        if (!Loading() && FAxis->IsCustom()) FAxis->SetOtherSide(CBOtherSide->Checked());
    };
    CBHorizAxis->OnClick = [this](TObject*) {
        if (Loading() || !FAxis->IsCustom()) return;
        FAxis->SetHorizontal(CBHorizAxis->Checked());
        // The listener is called after the axis has changed, with the axis shown.
        if (OnHorizontalChange) OnHorizontalChange(FAxis);
    };
}

void TFormTeeAxis::LoadPosition() {
    UDPos->ShowHeldValue(Rounded(FAxis->PositionPercent()));
    UDStart->ShowHeldValue(Rounded(FAxis->StartPosition()));
    UDEnd->ShowHeldValue(Rounded(FAxis->EndPosition()));
    UDZ->ShowHeldValue(Rounded(FAxis->ZPosition()));
    // The axis's Z edit and up-down are disabled for a depth axis.
    Edit1->SetEnabled(!FAxis->IsDepthAxis);
    UDZ->SetEnabled(!FAxis->IsDepthAxis);
    CBPosUnits->SetItemIndex(int(FAxis->PositionUnits()));
    const bool custom = FAxis->IsCustom();
    CBOtherSide->SetChecked(FAxis->OtherSide());
    CBOtherSide->SetEnabled(custom);
    CBHorizAxis->SetChecked(FAxis->Horizontal());
    CBHorizAxis->SetEnabled(custom);
}

// The start must stay below the end, and the end above the start: a value that crosses the
// other is not written. It is left in the edit while the user types (the "8" of an end of 80
// lies below a start of 10), and the edit shows the stored position again when left.
void TFormTeeAxis::StartChanged() {
    // With the end at 80, typing 9 writes 9, while typing 90 writes nothing, since 90 is not below
    // 80.
    const auto value = TypedUpDownNumber(*UDStart);
    if (Loading() || FQuiet || !value || *value >= FAxis->EndPosition()) return;
    FAxis->SetStartPosition(*value);
}

void TFormTeeAxis::EndChanged() {
    const auto value = TypedUpDownNumber(*UDEnd);
    if (Loading() || FQuiet || !value || *value <= FAxis->StartPosition()) return;
    FAxis->SetEndPosition(*value);
}

// With a start of 10 and an end of 20 on entry, typing "2" in start writes 2. Typing "25" writes
// nothing. On leaving, 25 crosses 20, so the start goes back to 10 rather than staying at 2.
void TFormTeeAxis::LeaveStartOrEnd(const TUpDown* upDown, bool start) {
    // Left with a number that crosses the other end, the edit's value goes back to what it was
    // when the user came in (the keys typed before may have written a part of the number).
    const auto typed = TypedUpDownNumber(*upDown);
    const bool crosses =
        typed && (start ? *typed >= FAxis->EndPosition() : *typed <= FAxis->StartPosition());
    // Without a recorded entry, nothing is restored; the edits are only shown again.
    if (crosses && FPositionsOnEnter) {
        if (start)
            FAxis->SetStartPosition(FPositionsOnEnter->first);
        else
            FAxis->SetEndPosition(FPositionsOnEnter->second);
    }
    FPositionsOnEnter.reset();
    // Both edits show the stored positions, so a crossing number left in the edit is replaced by
    // the stored one.
    ShowStartAndEnd();
}

void TFormTeeAxis::ShowStartAndEnd() {
    // FQuiet makes StartChanged and EndChanged return early. The rounded numbers shown here are
    // then not written back over the stored positions, should the edits' change handlers run.
    TValueGuard<bool> quiet(FQuiet, true);
    UDStart->ShowHeldValue(Rounded(FAxis->StartPosition()));
    UDEnd->ShowHeldValue(Rounded(FAxis->EndPosition()));
}
