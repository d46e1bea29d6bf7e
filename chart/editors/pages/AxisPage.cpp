#include "chart/editors/pages/AxisPage.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <numbers>

#include "chart/editors/dialogs/AxisIncrementDialog.h"
#include "chart/editors/dialogs/FontEditor.h"
#include "chart/editors/dialogs/PenDialog.h"
#include "chart/editors/dialogs/ShapeEditor.h"
#include "chart/editors/forms/EditorBindings.h"
#include "chart/editors/forms/EditorControls.h"
#include "chart/editors/forms/EditorRoutines.h"
#include "chart/editors/forms/OwnedForm.h"
#include "chart/editors/pages/AxisEditorTexts.h"
#include "chart/engine/axes/AxisGridPen.h"
#include "chart/engine/axes/AxisTitle.h"
#include "chart/engine/axes/ChartAxis.h"
#include "chart/engine/panel/Chart.h"
#include "chart/foundation/EditorHooks.h"
#include "platform/rtl/FloatFormat.h"
#include "platform/rtl/NumberText.h"
#include "platform/rtl/StringList.h"
#include "platform/rtl/ValueGuard.h"
#include "platform/ui/Button.h"
#include "platform/ui/CheckBox.h"
#include "platform/ui/Edit.h"
#include "platform/ui/FocusOnShow.h"
#include "platform/ui/Label.h"
#include "platform/ui/ListBox.h"
#include "platform/ui/PageControl.h"
#include "platform/ui/UpDown.h"

// --- The limit dialog.

TAxisMaxMin::TAxisMaxMin(TComponent* owner) : TForm(owner) {
    SetCaption("Axis Maximum and Minimum");
    SetBorderStyle(bsDialog);
    SetPosition(poScreenCenter);
    SetBounds(0, 0, 260, 150);
    LabelMaximum = MakeLabel(this, 8, 12, "&Date:");
    EMaximum = MakeControl<TEdit>(this, 70, 8, 170, 23);
    EMaximum->SetHint("Enter Date");
    LabelMinimum = MakeLabel(this, 8, 44, "&Time:");
    EMinimum = MakeControl<TEdit>(this, 70, 40, 170, 23);
    EMinimum->SetHint("Enter Time");
    BOk = MakePushButton(this, 80, 80, 75, "OK");
    BOk->SetDefault(true);
    BCancel = MakePushButton(this, 165, 80, 75, "Cancel");
    BCancel->SetCancel(true);
    BCancel->SetModalResult(mrCancel);
    BOk->OnClick = [this](TObject*) { BOkClick(); };
    DoCreate();
}

TAxisMaxMin::~TAxisMaxMin() = default;

void TAxisMaxMin::Prepare(bool isDateTime, double value) {
    FIsDateTime = isDateTime;
    FValue = value;
    // What the user types first replaces the limit shown (its date on a date-time axis).
    auto showReplaceable = [this](const std::string& text) {
        EMaximum->SetText(text);
        FocusToReplaceText(*EMaximum);
    };
    if (isDateTime) {
        showReplaceable(LimitDateText(value));
        EMinimum->SetText(LimitTimeText(value));
        return;
    }
    EMaximum->SetHint("");
    EMinimum->SetHint("");
    LabelMaximum->SetCaption("Value:");
    showReplaceable(FloatToStr(value));
    LabelMinimum->Hide();
    EMinimum->Hide();
}

void TAxisMaxMin::BOkClick() {
    try {
        FValue = ParseAxisLimit(FIsDateTime, EMaximum->Text(), EMinimum->Text());
    } catch (const EConvertError& e) {
        ShowIncorrectValue(e.Message());
        return;
    }
    SetModalResult(mrOk);
}

// --- The axis page: the axis list beside the tabs, and the Scales tab.

TFormTeeAxis::TFormTeeAxis(TComponent* owner, TChartAxis* axis)
    : TChartPageForm(owner), FAxis(axis) {
    // The page edits the chart the axis belongs to, and hears when one of its axes goes.
    if (auto* chart = axis ? dynamic_cast<TCustomAxisPanel*>(axis->Host()) : nullptr) {
        SetEdited(chart);
        chart->Listeners().Add(this);
    }
    // The size of the chart editor's Axis tab, which the pages nested in the tabs are laid out
    // for: a smaller host keeps it whole in a box that scrolls.
    SetBounds(0, 0, 406, 257);
    MakeLabel(this, 8, 4, "A&xes:");
    LBAxes = MakeControl<TListBox>(this, 8, 22, 90, 140);
    CBShow = MakeCheckBox(this, 8, 166, 90, "Visible");
    CBAxisBeh = MakeCheckBox(this, 8, 186, 90, "&Behind");
    BAdd = MakePushButton(this, 8, 208, 42, "+");
    BDelete = MakePushButton(this, 56, 208, 42, "-");
    PageAxis = MakeControl<TPageControl>(this, 104, 0, 298, 253);
    PageAxis->SetAnchors({akLeft, akTop, akRight, akBottom});
    TabScales = AddSheet(PageAxis, "Scales");
    TabTitle = AddSheet(PageAxis, "Title");
    TabLabels = AddSheet(PageAxis, "Labels");
    TabTicks = AddSheet(PageAxis, "Ticks");
    TabGrid = AddSheet(PageAxis, "Grid");
    TabPosition = AddSheet(PageAxis, "Position");
    BuildScales();
    BuildTitle();
    BuildLabels();
    BuildTicksAndGrid();
    BuildPosition();
    ConnectScales();
    ConnectLabels();
    PageAxis->SetActivePage(TabScales);

    // Each tab is read when it comes to the front.
    PageAxis->OnChange = [this](TObject*) { Reload(); };
    LBAxes->OnClick = [this](TObject*) { LBAxesClick(); };
    CBShow->OnClick = [this](TObject*) {
        if (!Loading() && Chart()) Chart()->SetAxisVisible(CBShow->Checked());
    };
    CBAxisBeh->OnClick = [this](TObject*) {
        if (!Loading() && Chart()) Chart()->SetAxisBehind(CBAxisBeh->Checked());
    };
    BAdd->OnClick = [this](TObject*) {
        TCustomAxisPanel* chart = Chart();
        if (!chart) return;
        FAxis = new TChartAxis(chart->CustomAxes());
        Reload();
    };
    BDelete->OnClick = [this](TObject*) {
        TCustomAxisPanel* chart = Chart();
        if (!chart || LBAxes->ItemIndex() <= 5) return;
        // The chart binds the axis's series to their standard axes as it goes, and tells the
        // page, which shows the axis listed before it.
        TObject::Free(AxisOfListIndex(*chart, LBAxes->ItemIndex()));
    };
    DoCreate();
}

TTabSheet* TFormTeeAxis::AddSheet(TPageControl* pages, const char* caption) {
    auto* sheet = new TTabSheet(this);
    sheet->SetPageControl(pages);
    sheet->SetCaption(caption);
    return sheet;
}

void TFormTeeAxis::BindNumber(TEdit* edit, TUpDown* upDown, std::function<double()> read,
                              std::function<void(int)> write) {
    // The axis goes with its chart: a chart being destroyed (a dialog of the page ended by it
    // gives the focus back to an edit here) has no axis to read.
    const auto axisGone = [this] {
        const TCustomAxisPanel* chart = Chart();
        return !FAxis || !chart || chart->ComponentState().Contains(csDestroying);
    };
    WireUpDownEdit(
        {edit, upDown},
        [axisGone, read = std::move(read)]() -> std::optional<int> {
            if (axisGone()) return std::nullopt;
            const double value = read();
            if (!std::isfinite(value)) return std::nullopt;
            return int(std::clamp<double>(std::round(value), INT_MIN, INT_MAX));
        },
        std::move(write), TTypedNumber::Any,
        [this, axisGone] { return Loading() || FQuiet || axisGone(); });
}

void TFormTeeAxis::BuildScales() {
    TWinControl* tab = TabScales;
    CBAutomatic = MakeCheckBox(tab, 8, 8, 95, "&Automatic");
    CBVisible = MakeCheckBox(tab, 8, 28, 95, "&Visible");
    CBInverted = MakeCheckBox(tab, 8, 48, 95, "&Inverted");
    CBLogarithmic = MakeCheckBox(tab, 8, 68, 95, "&Logarithmic");
    MakeLabel(tab, 8, 94, "L&og Base:");
    ELogBase = MakeControl<TEdit>(tab, 64, 90, 40, 23);
    ELogBase->SetText("10");
    LogE = MakeCheckBox(tab, 108, 92, 32, "&e");
    // Minimum above Maximum, in the right-hand column.
    auto limit = [&](int top, const char* caption, const char* placeholder, TCheckBox*& automatic,
                     TCheckBox*& round, TLabel*& value, TButton*& change, TEdit*& offset,
                     TUpDown*& offsetUpDown) {
        MakeLabel(tab, 148, top, caption);
        automatic = MakeCheckBox(tab, 148, top + 16, 52, "A&uto");
        round = MakeCheckBox(tab, 202, top + 16, 58, "Round");
        change = MakePushButton(tab, 148, top + 38, 64, "&Change...");
        // The value on a line of its own under its button, the column's whole width: a date
        // and time (or a long number) does not fit beside the button.
        value = MakeLabel(tab, 148, top + 66, placeholder);
        MakeLabel(tab, 148, top + 88, "&Offset:");
        TUpDownEdit off = MakeUpDownEdit(tab, 196, top + 84, 50, -10000, 10000);
        offset = off.Edit;
        offsetUpDown = off.UpDown;
    };
    limit(2, "Minimum:", "(min)", CBAutoMin, CBMinRound, LAxisMin, BAxisMin, EMinOff, UDMinOff);
    limit(110, "Maximum:", "(max)", CBAutoMax, CBMaxRound, LAxisMax, BAxisMax, EMaxOff, UDMaxOff);
    MakeLabel(tab, 8, 122, "Desired Increment:");
    LAxisIncre = MakeLabel(tab, 8, 138, "(increment)");
    BIncre = MakePushButton(tab, 8, 154, 70, "&Change...");
    CBShowAll = MakeCheckBox(tab, 8, 184, 130, "Show &all labels");
}

void TFormTeeAxis::ConnectScales() {
    using A = TChartAxis;  // the members of the numbers bound below
    CBAutomatic->OnClick = [this](TObject*) { CBAutomaticClick(); };
    CBAutoMin->OnClick = [this](TObject*) { CBAutoMinMaxClick(true); };
    CBAutoMax->OnClick = [this](TObject*) { CBAutoMinMaxClick(false); };
    CBMinRound->OnClick = [this](TObject*) {
        if (!Loading()) FAxis->SetMinimumRound(CBMinRound->Checked());
    };
    CBMaxRound->OnClick = [this](TObject*) {
        if (!Loading()) FAxis->SetMaximumRound(CBMaxRound->Checked());
    };
    BAxisMin->OnClick = [this](TObject*) { ChangeLimit(true); };
    BAxisMax->OnClick = [this](TObject*) { ChangeLimit(false); };
    BindAxis(EMinOff, UDMinOff, &A::MinimumOffset, &A::SetMinimumOffset);
    BindAxis(EMaxOff, UDMaxOff, &A::MaximumOffset, &A::SetMaximumOffset);
    CBVisible->OnClick = [this](TObject*) {
        if (!Loading()) FAxis->SetVisible(CBVisible->Checked());
    };
    CBInverted->OnClick = [this](TObject*) {
        if (!Loading()) FAxis->SetInverted(CBInverted->Checked());
    };
    BIncre->OnClick = [this](TObject*) {
        if (TAxisIncrement::EditAxisIncrement(this, *FAxis)) Reload();
    };
    CBShowAll->OnClick = [this](TObject*) {
        if (!Loading() && !FQuiet) FAxis->SetLabelsSeparation(CBShowAll->Checked() ? 0 : 10);
    };
    CBLogarithmic->OnClick = [this](TObject*) { CBLogarithmicClick(); };
    // The rule of typed numbers: what is no number (past the double's range too) keeps the
    // base, and the edit left shows it.
    WireFloatEdit(
        ELogBase,
        [this]() -> std::optional<double> {
            if (FAxis) return FAxis->LogarithmicBase();
            return std::nullopt;
        },
        [this](double value) { LogBaseTyped(value); }, [this] { return Loading() || FQuiet; });
    LogE->OnClick = [this](TObject*) {
        if (Loading() || FQuiet || !LogE->Checked()) return;
        // The base becomes e itself, not the 15 digits its text shows.
        {
            TValueGuard<bool> quiet(FQuiet, true);
            ELogBase->SetText(FloatToStr(std::numbers::e));
        }
        FAxis->SetLogarithmicBase(std::numbers::e);
        LogE->SetEnabled(false);
    };
}

void TFormTeeAxis::HandleTeeEvent(TTeeEvent* event) {
    auto* freeing = dynamic_cast<TChartAxisFreeing*>(event);
    if (!freeing || ComponentState().Contains(csDestroying)) return;
    if (freeing->Axis == FAxis) {
        // A dialog on the axis ends without writing to it.
        EndModalDialogs();
        const int index = LBAxes->Items()->Count() > 0 ? LBAxes->ItemIndex() : 0;
        ShowListedAxis(std::max(index - 1, 0));
    } else if (Showing()) {
        Reload();  // the list names the axes left
    }
}

void TFormTeeAxis::ShowListedAxis(int index) {
    // The axis has left the chart's list already.
    TCustomAxisPanel* chart = Chart();
    TChartAxis* next = chart ? AxisOfListIndex(*chart, index) : nullptr;
    if (!next) return;
    // The title and labels font editors point at it before the axis goes: shown again, they
    // would first load what they pointed at.
    if (FTitleShape) FTitleShape->LoadShape(next->Title());
    if (FLabelsFont) FLabelsFont->LoadFont(next->LabelsFont());
    FAxis = next;
    if (Showing()) Reload();
}

void TFormTeeAxis::EditedFreed() {
    FAxis = nullptr;
    TChartPageForm::EditedFreed();
}

void TFormTeeAxis::LoadControls() {
    if (!FAxis) return;
    TCustomAxisPanel* chart = Chart();
    if (chart) {
        TStringList names;
        AddAxisNames(*chart, names, true);
        LBAxes->Items()->Assign(names);
        LBAxes->SetItemIndex(ListIndexOfAxis(*chart, FAxis));
        CBShow->SetChecked(chart->AxisVisible());
        CBAxisBeh->SetChecked(chart->AxisBehind());
    }
    BAxisGrid->LinkPen(FAxis->Grid());
    BTickMinor->LinkPen(FAxis->MinorTicks());
    BTickInner->LinkPen(FAxis->TicksInner());
    BTickPen->LinkPen(FAxis->Ticks());
    BAxisPen->LinkPen(FAxis->Axis());
    BMinorGrid->LinkPen(FAxis->MinorGrid());
    const TTabSheet* active = PageAxis->ActivePage();
    if (active == TabLabels)
        LoadLabels();
    else if (active == TabTitle)
        LoadTitle();
    else if (active == TabTicks)
        LoadTicks();
    else if (active == TabGrid)
        LoadGrid();
    else if (active == TabPosition)
        LoadPosition();
    else
        LoadScales();
    BDelete->SetEnabled(LBAxes->ItemIndex() > 5);
    CBVisible->SetChecked(FAxis->Visible());
    CBLabelAlign->SetChecked(FAxis->LabelsAlign() == alDefault);
    CBLabelAlign->SetEnabled(!FAxis->Horizontal() && !FAxis->IsDepthAxis);
}

void TFormTeeAxis::LoadScales() {
    const bool dateTime = FAxis->IsDateTimeAxis();
    LAxisIncre->SetCaption(IncrementText(dateTime, FAxis->ExactDateTime(),
                                         FAxis->AxisValuesFormat(), FAxis->Increment()));
    LAxisMin->SetCaption(LimitLabelText(dateTime, FAxis->AxisValuesFormat(), FAxis->Minimum()));
    LAxisMax->SetCaption(LimitLabelText(dateTime, FAxis->AxisValuesFormat(), FAxis->Maximum()));
    CBAutomatic->SetChecked(FAxis->Automatic());
    CBAutoMin->SetChecked(FAxis->AutomaticMinimum());
    CBAutoMax->SetChecked(FAxis->AutomaticMaximum());
    UDMinOff->ShowHeldValue(FAxis->MinimumOffset());
    UDMaxOff->ShowHeldValue(FAxis->MaximumOffset());
    CBMaxRound->SetChecked(FAxis->MaximumRound());
    CBMaxRound->SetEnabled(FAxis->AutomaticMaximum());
    CBMinRound->SetChecked(FAxis->MinimumRound());
    CBMinRound->SetEnabled(FAxis->AutomaticMinimum());
    CBLogarithmic->SetChecked(FAxis->Logarithmic());
    CBLogarithmic->SetEnabled(!FAxis->IsDepthAxis);
    LogE->SetChecked(FAxis->LogarithmicBase() == std::numbers::e);
    ELogBase->SetText(FloatToStr(FAxis->LogarithmicBase()));
    EnableLogBase();
    CBInverted->SetChecked(FAxis->Inverted());
    CBShowAll->SetChecked(FAxis->LabelsSeparation() == 0);
}

TCustomAxisPanel* TFormTeeAxis::Chart() const { return EditedAs<TCustomAxisPanel>(); }

void TFormTeeAxis::EnableLogBase() {
    const bool on = CBLogarithmic->Checked() && CBLogarithmic->Enabled();
    ELogBase->SetEnabled(on);
    LogE->SetEnabled(on && !LogE->Checked());
}

void TFormTeeAxis::CBLogarithmicClick() {
    if (Loading()) return;
    try {
        FAxis->SetLogarithmic(CBLogarithmic->Checked());
    } catch (...) {
        // The axis refuses (a date-time axis, negative limits): back to linear, then the
        // refusal goes on to the user.
        FAxis->SetLogarithmic(false);
        {
            TValueGuard<bool> quiet(FQuiet, true);
            CBLogarithmic->SetChecked(false);
        }
        EnableLogBase();
        throw;
    }
    EnableLogBase();
}

void TFormTeeAxis::LogBaseTyped(double value) {
    if (!FAxis) return;
    // 1 and 0 are no bases: ignored while typing.
    if (value != 1 && value != 0) FAxis->SetLogarithmicBase(value);
    const bool isE = FAxis->LogarithmicBase() == std::numbers::e;
    TValueGuard<bool> quiet(FQuiet, true);
    LogE->SetChecked(isE);
    LogE->SetEnabled(!isE);
}

void TFormTeeAxis::LBAxesClick() {
    TCustomAxisPanel* chart = Chart();
    if (!chart) return;
    if (TChartAxis* axis = AxisOfListIndex(*chart, LBAxes->ItemIndex())) {
        FAxis = axis;
        Reload();
    }
}

void TFormTeeAxis::CBAutomaticClick() {
    if (Loading()) return;
    FAxis->SetAutomatic(CBAutomatic->Checked());
    if (FAxis->Automatic()) {
        FAxis->ComputeRange();
    } else {
        FAxis->SetAutomaticMaximum(false);
        FAxis->SetAutomaticMinimum(false);
    }
    Reload();
}

void TFormTeeAxis::CBAutoMinMaxClick(bool minimum) {
    if (Loading()) return;
    if (minimum)
        FAxis->SetAutomaticMinimum(CBAutoMin->Checked());
    else
        FAxis->SetAutomaticMaximum(CBAutoMax->Checked());
    FAxis->ComputeRange();
    Reload();
}

void TFormTeeAxis::ChangeLimit(bool minimum) {
    TChartAxis* axis = FAxis;
    if (!axis) return;
    auto* chart = dynamic_cast<TCustomChart*>(Chart());
    TOwnedForm<TAxisMaxMin> dialog(new TAxisMaxMin(this));
    dialog->SetCaption(std::string(minimum ? "Minimum" : "Maximum") + " " +
                       (chart ? chart->AxisDisplayName(axis) : std::string()));
    dialog->Prepare(axis->IsDateTimeAxis(), minimum ? axis->Minimum() : axis->Maximum());
    ApplyFormHook(dialog.get());
    // The axis (or the chart) freed meanwhile ended the dialog: nothing is written.
    if (dialog->ShowModal() != mrOk || FAxis != axis) return;
    // The axis refuses a limit that crosses the other one (AxisException).
    if (minimum)
        FAxis->SetMinimum(dialog->Value());
    else
        FAxis->SetMaximum(dialog->Value());
    (minimum ? CBAutoMin : CBAutoMax)->SetChecked(false);
    Reload();
}
