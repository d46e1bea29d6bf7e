// The General tab of the series page: legend, cursor, depth, value formats, axes and sorting.
#include "chart/editors/dialogs/FormatEditor.h"
#include "chart/editors/forms/EditorBindings.h"
#include "chart/editors/forms/EditorControls.h"
#include "chart/editors/forms/EditorRoutines.h"
#include "chart/editors/pages/SeriesPage.h"
#include "chart/engine/axes/ChartAxis.h"
#include "chart/engine/panel/AxisPanel.h"
#include "chart/engine/panel/ChartLists.h"
#include "chart/engine/series/ChartSeries.h"
#include "chart/foundation/FieldLists.h"
#include "platform/classes/PropAccess.h"
#include "platform/rtl/NumberText.h"
#include "platform/rtl/ValueGuard.h"
#include "platform/ui/Button.h"
#include "platform/ui/CheckBox.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/Edit.h"
#include "platform/ui/GroupBox.h"
#include "platform/ui/Label.h"
#include "platform/ui/PageControl.h"
#include "platform/ui/UpDown.h"

namespace {

// The first three entries of each axis combo name the standard choices; custom axes follow.
constexpr int StandardAxisChoices = 3;

// Places a captioned group box at the given bounds on the parent; each group box of the General
// tab is made here.
TGroupBox* MakeGroup(TWinControl* parent, int left, int top, int width, int height,
                     const std::string& caption) {
    TGroupBox* group = MakeControl<TGroupBox>(parent, left, top, width, height);
    group->SetCaption(caption);
    return group;
}

// The value list the series keeps for the chart's depth axis, else for its depth-top axis.
TChartValueList* DepthValueList(TChartSeries& series) {
    // Without a parent chart there are no depth axes to ask, so the result is null and callers
    // hide or skip the Z DateTime box.
    TCustomAxisPanel* chart = series.ParentChart();
    if (!chart) return nullptr;
    TChartValueList* list = series.ValueListOfAxis(chart->DepthAxis());
    return list ? list : series.ValueListOfAxis(chart->DepthTopAxis());
}

}  // namespace

// Creates the General tab's controls, then wires their handlers. Most handlers gate every write on
// CanWrite; the two format buttons check only that a series is set.
void TFormTeeSeries::BuildGeneralTab() {
    TGroupBox* general = MakeGroup(TabGeneral, 6, 4, 190, 100, "General:");
    CBShowInLegend = MakeCheckBox(general, 8, 18, 170, "&Show In Legend");
    LabelCursor = MakeLabel(general, 8, 44, "&Cursor:");
    CBCursor = MakeComboBox(general, 70, 40, 110, {});
    LabelDepth = MakeLabel(general, 8, 72, "&Depth:");
    // The up-down allows only 0..1200, so the automatic depth (-1) is set through the Auto box
    // rather than by typing.
    TUpDownEdit depth = MakeUpDownEdit(general, 70, 68, 40, 0, 1200);
    EDepth = depth.Edit;
    UDDepth = depth.UpDown;
    CBDepth = MakeCheckBox(general, 132, 70, 50, "Auto");

    TGroupBox* formats = MakeGroup(TabGeneral, 202, 4, 200, 100, "Formats:");
    LabelFormat = MakeLabel(formats, 8, 26, "&Values:");
    CBFormat = MakeComboBox(formats, 70, 22, 90, {}, true);
    Button1 = MakePushButton(formats, 164, 22, 28, "...");
    LabelPercentFormat = MakeLabel(formats, 8, 60, "&Percents:");
    EPercentFormat = MakeControl<TEdit>(formats, 70, 56, 90, 23);
    Button2 = MakePushButton(formats, 164, 56, 28, "...");

    GroupHorizAxis = MakeGroup(TabGeneral, 6, 110, 190, 70, "Horizontal Axis:");
    // The item order matches THorizAxis values 0..2, because OnChange casts the index and
    // RefreshAxisChoices selects int(HorizAxis()).
    CBHorizAxis = MakeComboBox(GroupHorizAxis, 8, 18, 120, {"Top", "Bottom", "Top and Bottom"});
    CBXDateTime = MakeCheckBox(GroupHorizAxis, 8, 46, 120, "Dat&eTime");
    GroupVertAxis = MakeGroup(TabGeneral, 202, 110, 200, 70, "Vertical Axis:");
    CBVertAxis = MakeComboBox(GroupVertAxis, 8, 18, 120, {"Left", "Right", "Left and Right"});
    CBYDateTime = MakeCheckBox(GroupVertAxis, 8, 46, 120, "D&ateTime");

    LabelSort = MakeLabel(TabGeneral, 14, 194, "S&ort:");
    // The item order is the one the orders table in CBSortChange and the switch in LoadGeneralTab
    // both rely on.
    CBSort = MakeComboBox(TabGeneral, 76, 190, 110, {"Ascending", "Descending", "None"});
    CBZDateTime = MakeCheckBox(TabGeneral, 210, 192, 120, "&Z DateTime");
    // Hidden until LoadGeneralTab finds a depth value list for the series.
    CBZDateTime->SetVisible(false);
    CBShowInEditor = MakeCheckBox(TabGeneral, 14, 222, 180, "Show in this editor");
    CBShowInEditor->SetVisible(false);

    CBShowInLegend->OnClick = [this](TObject*) {
        if (CanWrite()) FSeries->SetShowInLegend(CBShowInLegend->Checked());
    };
    CBCursor->OnChange = [this](TObject*) {
        if (CanWrite()) FSeries->SetCursor(NameToCursor(crDefault, CBCursor->Text()));
    };
    CBDepth->OnClick = [this](TObject*) {
        // Checked writes -1 (automatic), unchecked writes the up-down's position. FQuiet skips
        // this when EDepth's handler unchecks the box, so the depth the user typed is not written
        // a second time.
        if (CanWrite() && !FQuiet) FSeries->SetDepth(CBDepth->Checked() ? -1 : UDDepth->Position());
    };
    EDepth->OnChange = [this](TObject*) {
        // Brought into 0..1200: a typed -1 is no way to ask for the automatic depth.
        const auto depth = TypedUpDownNumber(*UDDepth);
        // No number while the text is not one (for example an empty edit mid-typing), and nothing
        // is written then.
        if (!CanWrite() || !depth) return;
        FSeries->SetDepth(*depth);
        // Typing a depth turns Auto off; the guard keeps CBDepth's OnClick from writing the depth
        // again.
        TValueGuard<bool> quiet(FQuiet, true);
        CBDepth->SetChecked(false);
    };
    CBFormat->OnChange = [this](TObject*) {
        // Stored formats use invariant separators; LoadGeneralTab converts them back with
        // ToLocalSeparators for display.
        if (CanWrite()) FSeries->SetValueFormat(ToInvariantSeparators(CBFormat->Text()));
    };
    EPercentFormat->OnChange = [this](TObject*) {
        if (CanWrite()) FSeries->SetPercentFormat(ToInvariantSeparators(EPercentFormat->Text()));
    };
    Button1->OnClick = [this](TObject*) {
        // Writes only when EditFormatIn returns true, reading the new text back from the combo the
        // dialog edited.
        if (FSeries && TFormatEditor::EditFormatIn(this, CBFormat, false))
            FSeries->SetValueFormat(ToInvariantSeparators(CBFormat->Text()));
    };
    Button2->OnClick = [this](TObject*) {
        if (FSeries && TFormatEditor::EditFormatIn(this, EPercentFormat, false))
            FSeries->SetPercentFormat(ToInvariantSeparators(EPercentFormat->Text()));
    };
    CBHorizAxis->OnChange = [this](TObject*) {
        const int index = CBHorizAxis->ItemIndex();
        // ItemIndex is -1 when no item is selected, and nothing is written then.
        if (!CanWrite() || index < 0) return;
        // Entries 0..2 map straight onto the enum; from 3 on, the item's object is the TChartAxis
        // that FillAxisCombo stored with it.
        if (index < StandardAxisChoices)
            FSeries->SetHorizAxis(THorizAxis(index));
        else
            FSeries->SetCustomHorizAxis(
                static_cast<TChartAxis*>(CBHorizAxis->Items()->Objects(index)));
    };
    CBVertAxis->OnChange = [this](TObject*) {
        const int index = CBVertAxis->ItemIndex();
        if (!CanWrite() || index < 0) return;
        if (index < StandardAxisChoices)
            FSeries->SetVertAxis(TVertAxis(index));
        else
            FSeries->SetCustomVertAxis(
                static_cast<TChartAxis*>(CBVertAxis->Items()->Objects(index)));
    };
    CBXDateTime->OnClick = [this](TObject*) {
        if (CanWrite()) FSeries->XValues().SetDateTime(CBXDateTime->Checked());
    };
    CBYDateTime->OnClick = [this](TObject*) {
        if (CanWrite()) FSeries->YValues().SetDateTime(CBYDateTime->Checked());
    };
    CBZDateTime->OnClick = [this](TObject*) {
        if (!CanWrite()) return;
        // If the depth list has gone, the box hides itself instead of writing.
        if (TChartValueList* list = DepthValueList(*FSeries))
            list->SetDateTime(CBZDateTime->Checked());
        else
            CBZDateTime->SetVisible(false);
    };
    CBSort->OnChange = [this](TObject*) { CBSortChange(); };
    CBShowInEditor->OnClick = [this](TObject*) {
        if (CanWrite()) FSeries->SetShowInEditor(CBShowInEditor->Checked());
    };
}

void TFormTeeSeries::LoadGeneralTab() {
    CBShowInLegend->SetChecked(FSeries->ShowInLegend());
    FillCursorCombo(*CBCursor, FSeries->Cursor());
    // -1 marks automatic depth; the up-down then shows 0 and Auto is checked.
    const bool automatic = FSeries->Depth() == -1;
    CBDepth->SetChecked(automatic);
    UDDepth->ShowHeldValue(automatic ? 0 : FSeries->Depth());

    CBFormat->Items()->Clear();
    AddValueFormatPresets(*CBFormat->Items());
    const std::string format = ToLocalSeparators(FSeries->ValueFormat());
    // A format that is not among the presets is appended, so the combo still lists the series' own
    // format.
    if (CBFormat->Items()->IndexOf(format) < 0) CBFormat->Items()->Add(format);
    CBFormat->SetText(format);
    EPercentFormat->SetText(ToLocalSeparators(FSeries->PercentFormat()));

    // Refills both axis combos with the chart's current custom axes before selecting the series'
    // axes.
    RefreshAxisChoices();
    CBXDateTime->SetChecked(FSeries->XValues().DateTime());
    CBYDateTime->SetChecked(FSeries->YValues().DateTime());
    TChartValueList* depthList = DepthValueList(*FSeries);
    // Shown only for series with a depth value list; its check state is read only when that list
    // exists.
    CBZDateTime->SetVisible(depthList != nullptr);
    if (depthList) CBZDateTime->SetChecked(depthList->DateTime());

    // The combo's order: ascending, descending, none.
    switch (FSeries->MandatoryValueList().Order()) {
        case loAscending:
            CBSort->SetItemIndex(0);
            break;
        case loDescending:
            CBSort->SetItemIndex(1);
            break;
        default:
            CBSort->SetItemIndex(2);
            break;
    }
    // Runs before the value-list test below, so that test wins: a series with three value lists
    // hides sort and depth even when it publishes them.
    ShowPublishedGeneralControls();
    // Series with more than two value lists have no single order, nor a depth of their own.
    if (FSeries->ValueLists().Count() > 2)
        for (TControl* control : std::initializer_list<TControl*>{CBSort, LabelSort, LabelDepth,
                                                                  EDepth, UDDepth, CBDepth})
            control->SetVisible(false);
}

void TFormTeeSeries::ShowPublishedGeneralControls() {
    // A setting the series' class does not save is not offered: what is typed there would be
    // lost at the next save (the clock keeps none of them).
    const struct {
        // Looked up with GetPropInfo on the series, so the result depends on the series' class.
        const char* property;
        std::initializer_list<TControl*> controls;
    } settings[] = {
        {"ShowInLegend", {CBShowInLegend}},
        {"Cursor", {LabelCursor, CBCursor}},
        {"Depth", {LabelDepth, EDepth, UDDepth, CBDepth}},
        {"ValueFormat", {LabelFormat, CBFormat, Button1}},
        {"PercentFormat", {LabelPercentFormat, EPercentFormat, Button2}},
        {"YValues", {LabelSort, CBSort}},
    };
    for (const auto& setting : settings) {
        // Each listed control is shown or hidden here, so a control hidden for one series
        // reappears for a series whose class publishes the property.
        const bool published = GetPropInfo(FSeries, setting.property) != nullptr;
        for (TControl* control : setting.controls) control->SetVisible(published);
    }
}

void TFormTeeSeries::RefreshAxisChoices() {
    // Without a series, both combos keep their current items and selection.
    if (!FSeries) return;
    FillAxisCombo(*CBHorizAxis, true);
    FillAxisCombo(*CBVertAxis, false);
    // A custom axis is selected by its object; IndexOfObject gives -1 when that axis is not
    // listed.
    if (FSeries->HorizAxis() == aCustomHorizAxis)
        CBHorizAxis->SetItemIndex(CBHorizAxis->Items()->IndexOfObject(FSeries->CustomHorizAxis()));
    else
        CBHorizAxis->SetItemIndex(int(FSeries->HorizAxis()));
    if (FSeries->VertAxis() == aCustomVertAxis)
        CBVertAxis->SetItemIndex(CBVertAxis->Items()->IndexOfObject(FSeries->CustomVertAxis()));
    else
        CBVertAxis->SetItemIndex(int(FSeries->VertAxis()));
}

void TFormTeeSeries::FillAxisCombo(TComboBox& combo, bool horizontal) {
    TStrings& items = *combo.Items();
    while (items.Count() > StandardAxisChoices) items.Delete(items.Count() - 1);
    TCustomAxisPanel* chart = FSeries->ParentChart();
    // With no chart, only the standard choices remain.
    if (!chart) return;
    TChartCustomAxes& axes = *chart->CustomAxes();
    // i counts across all custom axes, not only the matching ones. For example, with axes 0
    // horizontal, 1 vertical and 2 horizontal, the horizontal combo lists "Custom  0" and "Custom
    // 2".
    for (int i = 0; i < axes.Count(); ++i) {
        TChartAxis* axis = axes.GetAxis(i);
        // "Custom " and one more blank before the number.
        if (axis->Horizontal() == horizontal) items.AddObject("Custom  " + IntToStr(i), axis);
    }
}

void TFormTeeSeries::CBSortChange() {
    if (!CanWrite()) return;
    // Indexed by the combo's item order: 0 ascending, 1 descending, 2 none.
    static const TChartListOrder orders[] = {loAscending, loDescending, loNone};
    const int index = CBSort->ItemIndex();
    if (index < 0) return;
    // The other value list's order is cleared first, so only the mandatory list sorts.
    FSeries->NotMandatoryValueList().SetOrder(loNone);
    FSeries->MandatoryValueList().SetOrder(orders[index]);
    // Only ascending or descending reorders the points; choosing None leaves them as they are.
    if (orders[index] != loNone) FSeries->ApplyValueOrder();
}
