/*
 * Builds the surface nearest tool's editor: three rows of controls, one per highlight colour in
 * cell, row and column order, each a colour button with "Default" and "None" check boxes. The
 * tables below are indexed by that same row number, so each lambda reaches its colour through
 * member pointers rather than by name. On show, the series list is filled with surface series, and
 * LoadColors links each button to its property and ticks the boxes that match the colour now set.
 * The ticking is done under the load guard, so the boxes' own handlers write nothing back.
 */
#include "chart/tools/overlay/SurfaceNearestEditor.h"

#include "chart/editors/dialogs/BrushDialog.h"
#include "chart/editors/forms/EditorControls.h"
#include "chart/engine/grid3d/SurfaceSeries.h"
#include "chart/foundation/ComboFlat.h"
#include "chart/foundation/TeeButtons.h"
#include "chart/tools/overlay/SurfaceNearestTool.h"
#include "platform/ui/CheckBox.h"
#include "platform/ui/Label.h"

namespace {

// Every table keeps the order of ColorButtons, DefaultBoxes and NoneBoxes: 0 cell, 1 row, 2
// column; ColorProperty names the published property each button is linked to.
constexpr const char* ColorProperty[] = {"CellColor", "RowColor", "ColumnColor"};
constexpr const char* ColorCaption[] = {"&Cell...", "&Row...", "&Column..."};

using TColorGet = TColor (TSurfaceNearestTool::*)() const;
using TColorSet = void (TSurfaceNearestTool::*)(TColor);
constexpr TColorGet ColorGet[] = {&TSurfaceNearestTool::CellColor, &TSurfaceNearestTool::RowColor,
                                  &TSurfaceNearestTool::ColumnColor};
constexpr TColorSet ColorSet[] = {&TSurfaceNearestTool::SetCellColor,
                                  &TSurfaceNearestTool::SetRowColor,
                                  &TSurfaceNearestTool::SetColumnColor};

}  // namespace

TSurfaceNearest::TSurfaceNearest(TComponent* owner) : TSeriesToolEditor(owner) {
    SetBounds(0, 0, 320, 150);
    Label1->SetCaption("Surface");
    // Rows sit 30 pixels apart from 44, so i = 2 gives top 104; the check boxes sit 4 pixels
    // lower.
    for (int i = 0; i < 3; ++i) {
        const int top = 44 + 30 * i;
        ColorButtons[size_t(i)] = MakeControl<TButtonColor>(this, 8, top, 90, 25);
        ColorButtons[size_t(i)]->SetCaption(ColorCaption[i]);
        // A click on the button unticks "Default"; the guard makes that box's handler skip, so it
        // does not write clDefault back into the tool.
        ColorButtons[size_t(i)]->OnClick = [this, i](TObject*) {
            auto loading = LoadGuard();
            DefaultBoxes[size_t(i)]->SetChecked(false);
        };
        DefaultBoxes[size_t(i)] = MakeCheckBox(this, 110, top + 4, 80, "Default");
        DefaultBoxes[size_t(i)]->OnClick = [this, i](TObject*) {
            // Only a tick writes a colour: unticking leaves the tool's colour as it is, and
            // nothing happens while loading or when Tool() is no surface nearest tool.
            if (TSurfaceNearestTool* tool = NearestTool();
                tool && !Loading() && DefaultBoxes[size_t(i)]->Checked())
                (tool->*ColorSet[i])(clDefault);
        };
        NoneBoxes[size_t(i)] = MakeCheckBox(this, 200, top + 4, 80, "None");
        NoneBoxes[size_t(i)]->OnClick = [this, i](TObject*) {
            if (TSurfaceNearestTool* tool = NearestTool();
                tool && !Loading() && NoneBoxes[size_t(i)]->Checked())
                (tool->*ColorSet[i])(clNone);
        };
    }
}

TSurfaceNearest::~TSurfaceNearest() = default;

TSurfaceNearestTool* TSurfaceNearest::NearestTool() const {
    return dynamic_cast<TSurfaceNearestTool*>(Tool());
}

// Without a surface nearest tool the controls keep what they showed.
void TSurfaceNearest::LoadColors() {
    TSurfaceNearestTool* tool = NearestTool();
    if (!tool) return;
    auto loading = LoadGuard();
    for (int i = 0; i < 3; ++i) {
        const TColor color = (tool->*ColorGet[i])();
        ColorButtons[size_t(i)]->LinkToProperty(tool, ColorProperty[i]);
        // A colour that is neither clDefault nor clNone leaves both boxes unticked.
        DefaultBoxes[size_t(i)]->SetChecked(color == clDefault);
        NoneBoxes[size_t(i)]->SetChecked(color == clNone);
    }
}

void TSurfaceNearest::DoShow() {
    TSeriesToolEditor::DoShow();
    FillSeriesComboOfClass(*CBSeries, &TSurfaceSeries::StaticClass(), true);
    LoadColors();
}
