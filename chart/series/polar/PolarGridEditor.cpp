/*
 * Edits a polar grid series with the polar series editor. The close-circle box gives way to a
 * Centered box bound to the series, and a Palette tab hosts an embedded 3-D grid editor for the
 * series' palette.
 */
#include "chart/series/polar/PolarGridEditor.h"

#include "chart/editors/forms/EditorBindings.h"
#include "chart/editors/forms/EditorControls.h"
#include "chart/editors/forms/EditorRoutines.h"
#include "chart/editors/series/Grid3DSeriesEditor.h"
#include "chart/foundation/EditorHooks.h"
#include "chart/series/polar/PolarGridSeries.h"
#include "platform/ui/CheckBox.h"
#include "platform/ui/PageControl.h"
#include "platform/ui/Panel.h"

TPolarGridEditor::TPolarGridEditor(TComponent* owner) : TPolarSeriesEditor(owner) {
    CBClose->Hide();
    // Takes the hidden close-circle box's place on the options tab.
    CBCentered = MakeCheckBox(TabOptions, CBClose->Left(), CBClose->Top(), 110, "&Centered");
    TabPalette = MakeTabSheet(this, PageControl1, "Palette");
    BindCheckBox(
        *this, CBCentered, [this] { return Grid(); }, &TPolarGridSeries::Centered,
        &TPolarGridSeries::SetCentered);
}

TPolarGridEditor::~TPolarGridEditor() {
    if (FPaletteEditor) TObject::Free(FPaletteEditor);
}

TPolarGridSeries* TPolarGridEditor::Grid() const { return EditedAs<TPolarGridSeries>(); }

void TPolarGridEditor::DoShow() {
    // Built on the first show, and only when the edited series is a polar grid; later shows reuse
    // it.
    if (TPolarGridSeries* grid = Grid(); grid && !FPaletteEditor) {
        // Created with no owner, so the destructor frees it.
        FPaletteEditor = new TGrid3DSeriesEditor(nullptr);
        FPaletteEditor->PanelRight->Hide();
        EmbedTaggedEditorForm(*FPaletteEditor, *TabPalette, grid->PaletteSeries());
        FPaletteEditor->LoadSeries(grid->PaletteSeries());
        ApplyFormHook(FPaletteEditor);
    }
    TPolarSeriesEditor::DoShow();
}
