/*
 * The paging page of the chart editor. It binds controls to the chart's page settings and to the
 * legend's current-page flag. It keeps the "No pages" box and the "Page X of Y" label in step with
 * the points per page, and offers a page-number tool only when PageNumToolClass is set.
 * LoadControls reads the chart into the controls. Each handler writes back, but does nothing while
 * Loading() holds or once the chart has gone.
 */
#include "chart/editors/pages/PagingPage.h"

#include <memory>

#include "chart/editors/forms/EditorBindings.h"
#include "chart/editors/forms/EditorControls.h"
#include "chart/editors/forms/EditorRoutines.h"
#include "chart/editors/grid/PageNavigator.h"
#include "chart/engine/legend/ChartLegend.h"
#include "chart/engine/panel/Chart.h"
#include "chart/engine/panel/ChartLists.h"
#include "chart/engine/panel/ChartPage.h"
#include "chart/engine/panel/ChartTools.h"
#include "chart/foundation/ComponentNames.h"
#include "chart/foundation/EditorHooks.h"
#include "platform/classes/ClassRegistry.h"
#include "platform/rtl/Format.h"
#include "platform/rtl/NumberText.h"
#include "platform/ui/Button.h"
#include "platform/ui/CheckBox.h"
#include "platform/ui/Edit.h"
#include "platform/ui/Form.h"
#include "platform/ui/Label.h"
#include "platform/ui/UpDown.h"

// Null to start with. LoadPageNum reads it on each load, so a class assigned later shows the
// page-number controls from the next load on.
TClass PageNumToolClass = nullptr;

TFormTeePage::TFormTeePage(TComponent* owner, TCustomChart* chart) : TChartPageForm(owner) {
    SetCaption("Paging");
    SetBounds(0, 0, 400, 220);
    SetEdited(chart);
    BuildControls();
    BindProperties();
    // An emptied edit is no paging.
    WireUpDownEdit(
        {SEPointsPerPage, UDPointsPerPage},
        [this]() -> std::optional<int> {
            // With no chart, there is no value for the edit to show.
            if (!Chart()) return std::nullopt;
            return Chart()->Pages()->MaxPointsPerPage();
        },
        [this](int v) { PointsPerPageChanged(v); }, TTypedNumber::EmptyIsZero,
        [this] { return Loading() || !Chart(); });
    // Only a check acts. Zeroing the up-down makes the edit's handler call PointsPerPageChanged,
    // and RefreshNoPages then disables the box. The user cannot uncheck it: it stays checked and
    // disabled until paging is set again in the edit.
    CBNoPages->OnClick = [this](TObject*) {
        if (Loading() || !CBNoPages->Checked()) return;
        UDPointsPerPage->SetPosition(0);  // the edit's handler writes it
    };
    CBPageNum->OnClick = [this](TObject*) { PageNumClicked(); };
    BEditTool->OnClick = [this](TObject*) { EditToolClicked(); };
    // A navigator button changes the chart's current page, so the label is read again.
    ChartPageNavigator1->OnButtonClicked = [this](TTeeNavigateBtn) { RefreshLabel(); };
    ChartPageNavigator1->SetChart(chart);
    DoCreate();
}

TFormTeePage::~TFormTeePage() = default;

TCustomChart* TFormTeePage::Chart() const { return EditedAs<TCustomChart>(); }

void TFormTeePage::BuildControls() {
    MakeLabel(this, 8, 12, "P&oints per Page:");
    // Points per page run from 0 to 32000, and 0 means the chart is not paged.
    TUpDownEdit points = MakeUpDownEdit(this, 110, 8, 55, 0, 32000);
    SEPointsPerPage = points.Edit;
    UDPointsPerPage = points.UpDown;
    CBNoPages = MakeCheckBox(this, 200, 10, 150, "&No pages");
    CBScaleLast = MakeCheckBox(this, 8, 40, 180, "&Scale Last Page");
    CBAutoScale = MakeCheckBox(this, 8, 64, 180, "&Auto scale axis");
    CBPageLegend = MakeCheckBox(this, 8, 88, 180, "&Current page Legend");
    CBPageNum = MakeCheckBox(this, 200, 40, 150, "Show &Page Number");
    BEditTool = MakePushButton(this, 200, 64, 75, "&Edit...");
    // Hidden until LoadPageNum finds PageNumToolClass set.
    CBPageNum->SetVisible(false);
    BEditTool->SetVisible(false);
    ChartPageNavigator1 = MakeControl<TChartPageNavigator>(this, 8, 124, 120, 25);
    LabelPages = MakeLabel(this, 140, 130, "");
}

void TFormTeePage::BindProperties() {
    // Each bound getter yields null once the chart has gone, so the bindings then have nothing to
    // read or write.
    auto pages = [this] { return Chart() ? Chart()->Pages() : nullptr; };
    BindCheckBox(*this, CBScaleLast, pages, &TChartPage::ScaleLastPage,
                 &TChartPage::SetScaleLastPage);
    BindCheckBox(*this, CBAutoScale, pages, &TChartPage::AutoScale, &TChartPage::SetAutoScale);
    BindCheckBox(
        *this, CBPageLegend, [this] { return Chart() ? Chart()->Legend() : nullptr; },
        &TChartLegend::CurrentPage, &TChartLegend::SetCurrentPage);
}

void TFormTeePage::LoadControls() {
    if (!Chart()) return;
    UDPointsPerPage->ShowHeldValue(Chart()->Pages()->MaxPointsPerPage());
    RefreshNoPages();
    RefreshLabel();
    ChartPageNavigator1->EnableButtons();
    LoadPageNum();
}

// Only looks for a tool and never makes one. The box is checked only when a tool exists and is
// active, and Edit is enabled only when a tool exists.
void TFormTeePage::LoadPageNum() {
    const bool offered = PageNumToolClass != nullptr;
    CBPageNum->SetVisible(offered);
    BEditTool->SetVisible(offered);
    TTeeCustomTool* tool = offered ? FindPageNumTool(false) : nullptr;
    CBPageNum->SetChecked(tool && tool->Active());
    BEditTool->SetEnabled(tool != nullptr);
}

// The first tool of the class is found by walking the chart's tools. A new one is owned by the
// chart's owner, or by the chart itself when it has none. It gets a name unique among that owner's
// components.
TTeeCustomTool* TFormTeePage::FindPageNumTool(bool create) {
    TCustomChart* chart = Chart();
    if (!chart || !PageNumToolClass) return nullptr;
    for (TTeeCustomTool* tool : chart->Tools())
        if (tool->InheritsFrom(PageNumToolClass)) return tool;
    if (!create) return nullptr;
    TComponent* owner = chart->Owner() ? chart->Owner() : chart;
    auto* tool = CreateAs<TTeeCustomTool>(PageNumToolClass, owner);
    tool->SetName(UniqueComponentName(owner, "ChartTool"));
    chart->Tools().AddTool(tool);
    return tool;
}

// The first click makes the tool. Later clicks only switch it on or off. Edit is enabled because a
// tool now exists.
void TFormTeePage::PageNumClicked() {
    if (Loading()) return;
    TTeeCustomTool* tool = FindPageNumTool(true);
    if (!tool) return;
    tool->SetActive(CBPageNum->Checked());
    BEditTool->SetEnabled(true);
}

// The editor class is found by the name derived from the tool's class. Nothing happens when no
// class of that name is registered or it is not a form. The form gets the tool as its tag object
// and is freed when ShowModal returns.
void TFormTeePage::EditToolClicked() {
    TTeeCustomTool* tool = FindPageNumTool(false);
    if (!tool) return;
    const TClass formClass = GetClass(TCustomChartElement::EditorClassNameOf(&tool->ClassType()));
    if (!formClass || !formClass->InheritsFrom(TForm::StaticClass())) return;
    std::unique_ptr<TForm> form(CreateAs<TForm>(formClass, this));
    CenterEditorForm(*form);
    form->SetTagObject(tool);
    ApplyFormHook(form.get());
    form->ShowModal();
}

// Reached only with a chart and outside loading, as the edit's skip test ensures.
void TFormTeePage::PointsPerPageChanged(int v) {
    Chart()->Pages()->SetMaxPointsPerPage(v);
    RefreshNoPages();
    RefreshLabel();
}

// The box is checked exactly when points per page is 0, and is then disabled.
void TFormTeePage::RefreshNoPages() {
    if (!Chart()) return;
    const bool none = Chart()->Pages()->MaxPointsPerPage() == 0;
    if (CBNoPages->Checked() != none) CBNoPages->SetChecked(none);
    CBNoPages->SetEnabled(!none);
}

// For example, current page 2 of 5 pages reads "Page 2 of 5".
void TFormTeePage::RefreshLabel() {
    if (!Chart()) return;
    LabelPages->SetCaption(
        Format("Page %d of %d", {Chart()->CurrentPage(), Chart()->Pages()->Count()}));
}
