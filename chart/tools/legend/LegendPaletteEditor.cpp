/*
 * Builds the legend palette tool's editor in code: five pages of controls, each bound to a getter
 * and setter of the tool that Palette finds. Showing the editor fills the series list, links the
 * two pen buttons to the tool's own pens and loads the bindings. The panel and axis pages are made
 * only when their tab is first chosen, and they edit the tool's small chart, so they are freed
 * with the tool. Changes that move other values (the orientation, the units) show the new values
 * under a load guard.
 */
#include "chart/tools/legend/LegendPaletteEditor.h"

#include <algorithm>
#include <utility>

#include "chart/editors/dialogs/PenDialog.h"
#include "chart/editors/forms/EditorBindings.h"
#include "chart/editors/forms/EditorRoutines.h"
#include "chart/editors/pages/AxisPage.h"
#include "chart/editors/pages/PanelPage.h"
#include "chart/engine/axes/ChartAxis.h"
#include "chart/engine/grid3d/Custom3DPaletteSeries.h"
#include "chart/foundation/ComboFlat.h"
#include "chart/foundation/EditorHooks.h"
#include "chart/foundation/TeeButtons.h"
#include "chart/tools/legend/LegendPaletteTool.h"
#include "chart/tools/legend/PaletteChart.h"
#include "platform/classes/ClassRegistry.h"
#include "platform/ui/CheckBox.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/Edit.h"
#include "platform/ui/PageControl.h"
#include "platform/ui/RadioGroup.h"
#include "platform/ui/ScrollBox.h"
#include "platform/ui/UpDown.h"

TLegendPaletteEditor::TLegendPaletteEditor(TComponent* owner) : TSeriesToolEditor(owner) {
    // Controls first: the bindings take the controls that BuildControls has just made.
    BuildControls();
    BindProperties();
    // Choosing a tab is what makes the panel and axis pages.
    PageControl1->OnChange = [this](TObject*) { PageChanged(); };
}

TLegendPaletteEditor::~TLegendPaletteEditor() = default;

TLegendPaletteTool* TLegendPaletteEditor::Palette() const {
    // Null without a tool, or with a tool of another class.
    return dynamic_cast<TLegendPaletteTool*>(Tool());
}

void TLegendPaletteEditor::BuildControls() {
    SetBounds(0, 0, 360, 220);
    PageControl1 = MakeControl<TPageControl>(this);
    PageControl1->SetAlign(alClient);
    TabOptions = MakeTabSheet(this, PageControl1, "Options");
    TabPosition = MakeTabSheet(this, PageControl1, "Position");
    TabSize = MakeTabSheet(this, PageControl1, "Size");
    TabPanel = MakeTabSheet(this, PageControl1, "Panel");
    TabAxes = MakeTabSheet(this, PageControl1, "Axes");
    // The Panel and Axes sheets each get a box that fills the sheet; the pages made later go into
    // these boxes.
    for (auto [box, sheet] : {std::pair{&ScrollPanel, TabPanel}, std::pair{&ScrollAxes, TabAxes}}) {
        *box = MakeControl<TScrollBox>(sheet);
        (*box)->SetAlign(alClient);
    }

    ButtonPen1 = MakeControl<TButtonPen>(TabOptions, 8, 8, 80, 25);
    ButtonPen1->SetCaption("&Pen...");
    RGAxis = MakeControl<TRadioGroup>(TabOptions, 8, 40, 110, 80);
    RGAxis->SetCaption("Axis:");
    // The items are in the order of TLegendPaletteAxis (laDefault, laOther, laBoth), the values
    // that the bound getter and setter take.
    for (const char* item : {"&Default", "Oth&er", "Bo&th"}) RGAxis->Items()->Add(item);
    CBTransp = MakeCheckBox(TabOptions, 130, 8, 110, "&Transparent");
    CBSmooth = MakeCheckBox(TabOptions, 130, 32, 110, "Sm&ooth");
    CBVertical = MakeCheckBox(TabOptions, 130, 56, 110, "&Vertical");
    CBInverted = MakeCheckBox(TabOptions, 130, 80, 110, "&Inverted");
    BBorder = MakeControl<TButtonPen>(TabOptions, 130, 106, 80, 25);
    BBorder->SetCaption("&Border...");

    MakeLabel(TabPosition, 8, 12, "L&eft:");
    // The place may go below zero, which puts the bar left of or above the host chart; the size
    // edits below start at 0.
    TUpDownEdit left = MakeUpDownEdit(TabPosition, 60, 8, 60, -32000, 32000, 5);
    ECustLeft = left.Edit;
    UDLeft = left.UpDown;
    MakeLabel(TabPosition, 8, 42, "T&op:");
    TUpDownEdit top = MakeUpDownEdit(TabPosition, 60, 38, 60, -32000, 32000, 5);
    ECustTop = top.Edit;
    UDTop = top.UpDown;
    MakeLabel(TabPosition, 8, 72, "&Units:");
    CBUnits = MakeComboBox(TabPosition, 60, 68, 100, {"Percent", "Pixels"});

    MakeLabel(TabSize, 8, 12, "&Width:");
    TUpDownEdit width = MakeUpDownEdit(TabSize, 60, 8, 60, 0, 32000);
    ECustWidth = width.Edit;
    UDWidth = width.UpDown;
    MakeLabel(TabSize, 8, 42, "&Height:");
    TUpDownEdit height = MakeUpDownEdit(TabSize, 60, 38, 60, 0, 32000);
    ECustHeight = height.Edit;
    UDHeight = height.UpDown;
}

void TLegendPaletteEditor::BindProperties() {
    using T = TLegendPaletteTool;
    // Each binding asks for the tool anew, so it follows whatever tool the editor holds at that
    // moment.
    const auto tool = [this] { return Palette(); };
    BindRadioGroup(*this, RGAxis, tool, &T::Axis, &T::SetAxis);
    BindCheckBox(*this, CBTransp, tool, &T::Transparent, &T::SetTransparent);
    BindCheckBox(*this, CBSmooth, tool, &T::Smooth, &T::SetSmooth);
    // The orientation swaps the size: the size page shows the new one.
    BindCheckBox(*this, CBVertical, tool, &T::Vertical, &T::SetVertical, [this] {
        // Only a change made by the user: while the bindings load, the sizes are loaded anyway.
        if (TLegendPaletteTool* t = Palette(); t && !Loading()) {
            // Under the guard the shown sizes are not taken back as edits. Example: 100 by 200,
            // switched to horizontal, shows width 200 and height 100.
            auto loading = LoadGuard();
            UDWidth->ShowHeldValue(t->Width());
            UDHeight->ShowHeldValue(t->Height());
        }
    });
    BindCheckBox(*this, CBInverted, tool, &T::Inverted, &T::SetInverted);
    const TNumberEditRule whileShowing{TTypedNumber::Any, true};
    BindUpDownEdit(*this, {ECustLeft, UDLeft}, tool, &T::Left, &T::SetLeft, whileShowing);
    BindUpDownEdit(*this, {ECustTop, UDTop}, tool, &T::Top, &T::SetTop, whileShowing);
    BindUpDownEdit(*this, {ECustWidth, UDWidth}, tool, &T::Width, &T::SetWidth, whileShowing);
    BindUpDownEdit(*this, {ECustHeight, UDHeight}, tool, &T::Height, &T::SetHeight, whileShowing);
    // A change to percent may bring Left and Top back; UnitsChanged shows them.
    BindComboBox(*this, CBUnits, tool, &T::PositionUnits, &T::SetPositionUnits,
                 [this] { UnitsChanged(); });
}

void TLegendPaletteEditor::UnitsChanged() {
    TLegendPaletteTool* tool = Palette();
    // Only when the user switches to percent and a tool is present.
    if (!tool || Loading() || tool->PositionUnits() != muPercent) return;
    // A percent beyond the chart is brought back to its edge.
    tool->SetLeft(std::min(tool->Left(), 100));
    tool->SetTop(std::min(tool->Top(), 100));
    // Example: Left at 250 pixels, switched to percent, becomes 100. The guard keeps the shown
    // values from coming back as edits.
    auto loading = LoadGuard();
    UDLeft->ShowHeldValue(tool->Left());
    UDTop->ShowHeldValue(tool->Top());
}

void TLegendPaletteEditor::PageChanged() {
    TLegendPaletteTool* tool = Palette();
    if (!tool) return;
    TTabSheet* page = PageControl1->ActivePage();
    // Each page is made once, on its tab's first visit, for the tool's small chart; the page stays
    // until EditedFreed.
    if (page == TabPanel && !FPanelPage) {
        FPanelPage = new TFormTeePanel(this, tool->PaletteChart());
        ApplyFormHook(FPanelPage);
        // The page keeps its own size inside the scroll box.
        EmbedScrolledEditorForm(*FPanelPage, *ScrollPanel);
        FPanelPage->Show();
    } else if (page == TabAxes && !FAxisPage) {
        // The axis page starts on the small chart's left axis.
        FAxisPage = new TFormTeeAxis(this, tool->PaletteChart()->LeftAxis());
        ApplyFormHook(FAxisPage);
        EmbedScrolledEditorForm(*FAxisPage, *ScrollAxes);
        FAxisPage->Show();
    }
}

// The panel and axis pages edited the freed tool's own small chart: they go with it.
void TLegendPaletteEditor::EditedFreed() {
    TObject::Free(FPanelPage);
    // Nulled so that the next visit to each tab makes a new page.
    FPanelPage = nullptr;
    TObject::Free(FAxisPage);
    FAxisPage = nullptr;
}

void TLegendPaletteEditor::DoShow() {
    TSeriesToolEditor::DoShow();
    TLegendPaletteTool* tool = Palette();
    if (!tool) return;
    // Filling the list, linking the pens and loading the bindings all happen under the guard, so
    // none of it is taken as an edit.
    auto loading = LoadGuard();
    // The palette series of the chart, then the series coloured through a palette of their own.
    FillSeriesComboOfClass(*CBSeries, &TCustom3DPaletteSeries::StaticClass(), true);
    // Only when a class of that name is registered.
    if (TClass polarGrid = GetClass("TPolarGridSeries"))
        FillSeriesComboOfClass(*CBSeries, polarGrid, false);
    // The buttons edit the tool's own pens, not copies of them.
    ButtonPen1->LinkPen(tool->Pen());
    BBorder->LinkPen(tool->Border());
    LoadBindings();
}
