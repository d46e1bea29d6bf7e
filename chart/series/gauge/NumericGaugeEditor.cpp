/*
 * Editor form for any gauge, reached through the edited object as a TCustomGauge. The constructor
 * builds the controls, binds the frame and digital-font controls to the gauge, and connects the
 * value, palette and frame-button handlers. The pages for the frame's rings, shadow, face and
 * markers need a gauge, so DoShow embeds them on the first showing, when the face editor is still
 * unset. Each load runs under a load guard, so setting the controls does not write back into the
 * gauge. EditedFreed detaches the embedded editors from the freed gauge's parts.
 */
#include "chart/series/gauge/NumericGaugeEditor.h"

#include <algorithm>
#include <optional>
#include <span>
#include <vector>

#include "chart/editors/dialogs/BrushDialog.h"
#include "chart/editors/dialogs/GradientEditor.h"
#include "chart/editors/dialogs/ShadowEditor.h"
#include "chart/editors/dialogs/ShapeEditor.h"
#include "chart/editors/forms/EditorBindings.h"
#include "chart/editors/forms/EditorControls.h"
#include "chart/editors/forms/EditorRoutines.h"
#include "chart/engine/panel/ColorPalettes.h"
#include "chart/foundation/TeeGradient.h"
#include "chart/foundation/TeeShape.h"
#include "chart/series/gauge/CustomGauge.h"
#include "chart/series/gauge/FramedBorder.h"
#include "chart/series/gauge/GaugePalettes.h"
#include "chart/series/gauge/MarkersEditor.h"
#include "chart/series/gauge/NumericGauge.h"
#include "platform/rtl/FloatFormat.h"
#include "platform/ui/Button.h"
#include "platform/ui/CheckBox.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/Edit.h"
#include "platform/ui/Label.h"
#include "platform/ui/ListBox.h"
#include "platform/ui/PageControl.h"
#include "platform/ui/RadioGroup.h"
#include "platform/ui/SpeedButton.h"
#include "platform/ui/UpDown.h"

namespace {

// The palette combo's item for the palette the gauge holds, so that the form opened again shows
// the choice made: "Current" for none (the chart's colours), the gauge's LCD and LED palettes, a
// library palette; no item for a palette given otherwise.
int GaugePaletteItem(const std::vector<TColor>& palette) {
    // Element-wise comparison, so a palette of a different length never matches.
    auto holds = [&palette](std::span<const TColor> colors) {
        return std::ranges::equal(palette, colors);
    };
    // An empty palette means none was applied, which maps to "Current".
    if (palette.empty()) return 0;
    if (holds(GaugeLCDPalette)) return 1;
    if (holds(GaugeLEDPalette)) return 2;
    // The first match wins: a palette equal to LCD or LED never reaches this loop, and the library
    // palettes are tried in order 1 to ColorPaletteCount.
    for (int k = 1; k <= ColorPaletteCount; ++k)
        if (holds(PaletteColors(k))) return 3 + k;
    // -1 matches no item of the combo.
    return -1;
}

}  // namespace

TNumericGaugeEditor::TNumericGaugeEditor(TComponent* owner) : TEditorForm(owner, true) {
    SetBounds(0, 0, 430, 280);
    PageControl1 = MakeControl<TPageControl>(this);
    PageControl1->SetAlign(alClient);
    TabOptions = MakeTabSheet(this, PageControl1, "Options");
    TabMarkers = MakeTabSheet(this, PageControl1, "Markers");
    TabFrame = MakeTabSheet(this, PageControl1, "Frame");
    TabBack = MakeTabSheet(this, PageControl1, "Back");
    // The markers belong to the numeric read-out, which shows the page itself.
    TabMarkers->SetTabVisible(false);
    // Building comes before binding and wiring, because those steps use the control pointers that
    // building sets.
    BuildOptionsPage();
    BuildFramePage();
    BindProperties();
    ConnectHandlers();
    DoCreate();
}

// The ring editors are created without an owner, so the form frees them itself; they stay null
// when the form was never shown with a gauge.
TNumericGaugeEditor::~TNumericGaugeEditor() {
    for (TBrushDialog* editor : FRingEditors)
        if (editor) TObject::Free(editor);
    if (FShadowEditor) TObject::Free(FShadowEditor);
}

// Null when no gauge is being edited, so every caller checks it first.
TCustomGauge* TNumericGaugeEditor::Gauge() const { return EditedAs<TCustomGauge>(); }

// --- Building.

void TNumericGaugeEditor::BuildOptionsPage() {
    LValue = MakeLabel(TabOptions, 8, 12, "&Value:");
    EValue = MakeControl<TEdit>(TabOptions, 70, 8, 90, 21);
    LValue->SetFocusControl(EValue);
    SBPlus = MakeControl<TSpeedButton>(TabOptions, 164, 8, 22, 21);
    SBPlus->SetCaption("+");
    SBMinus = MakeControl<TSpeedButton>(TabOptions, 188, 8, 22, 21);
    SBMinus->SetCaption("-");
    LPalette = MakeLabel(TabOptions, 8, 42, "&Palette:");
    // The three gauge entries take items 0 to 2, and AddNamesTo appends the library palette names
    // after them.
    CBPalette = MakeComboBox(TabOptions, 70, 38, 140, {"Current", "LCD", "LED"});
    TColorPalettes::AddNamesTo(*CBPalette->Items(), false);
    LPalette->SetFocusControl(CBPalette);
    RGDigitalFont = MakeControl<TRadioGroup>(TabOptions, 8, 70, 200, 45);
    RGDigitalFont->SetCaption("Digital &font:");
    RGDigitalFont->SetColumns(3);
    for (const char* item : {"&Bar", "&Dot", "&Custom"}) RGDigitalFont->Items()->Add(item);
    // Hidden until EmbedMarkersEditor finds a numeric gauge.
    RGDigitalFont->SetVisible(false);
}

void TNumericGaugeEditor::BuildFramePage() {
    PageFrame = MakeControl<TPageControl>(TabFrame);
    PageFrame->SetAlign(alClient);
    TabFrameGeneral = MakeTabSheet(this, PageFrame, "General");
    TabOuter = MakeTabSheet(this, PageFrame, "Outer");
    TabMiddle = MakeTabSheet(this, PageFrame, "Middle");
    TabInner = MakeTabSheet(this, PageFrame, "Inner");
    TabFrameShadow = MakeTabSheet(this, PageFrame, "Shadow");
    CBFrameVisible = MakeCheckBox(TabFrameGeneral, 8, 8, 120, "&Visible");
    MakeLabel(TabFrameGeneral, 8, 40, "&Width:");
    // The frame width is limited to 0 to 100 by the up-down.
    TUpDownEdit width = MakeUpDownEdit(TabFrameGeneral, 70, 36, 45, 0, 100);
    EFrameWidth = width.Edit;
    UDFrameWidth = width.UpDown;
    BFramePattern = MakePushButton(TabFrameGeneral, 8, 70, 90, "&Pattern...");
    BFrameGradient = MakePushButton(TabFrameGeneral, 8, 102, 90, "&Gradient...");
}

void TNumericGaugeEditor::BindProperties() {
    // Null for a gauge that is not a numeric gauge.
    auto numeric = [this] { return dynamic_cast<TNumericGauge*>(Gauge()); };
    BindRadioGroup(*this, RGDigitalFont, numeric, &TNumericGauge::DigitalFont,
                   &TNumericGauge::SetDigitalFont);
    using F = TFramedBorder;
    // No frame while no gauge is edited.
    auto frame = [this]() -> TFramedBorder* { return Gauge() ? Gauge()->Frame() : nullptr; };
    BindCheckBox(*this, CBFrameVisible, frame, &F::Visible, &F::SetVisible);
    BindUpDownEdit(*this, {EFrameWidth, UDFrameWidth}, frame, &F::Width, &F::SetWidth,
                   {.OnlyWhileShowing = true});
}

void TNumericGaugeEditor::ConnectHandlers() {
    // The value stepped by the buttons is put on show quietly and is what a text that is no
    // number typed afterwards leaves in place.
    WireFloatEdit(
        EValue,
        [this]() -> std::optional<double> {
            // Without a gauge the edit gets no value.
            if (const TCustomGauge* gauge = Gauge()) return gauge->Value();
            return std::nullopt;
        },
        [this](double value) {
            if (Gauge()) Gauge()->SetValue(value);
        },
        [this] { return Loading(); });
    SBPlus->OnClick = [this](TObject*) { StepValue(1); };
    SBMinus->OnClick = [this](TObject*) { StepValue(-1); };
    CBPalette->OnChange = [this](TObject*) {
        if (!Loading()) ApplyPaletteChoice(CBPalette->ItemIndex());
    };
    BFramePattern->OnClick = [this](TObject*) {
        if (Gauge()) ShowBrushDialog(this, Gauge()->Frame()->Brush());
    };
    BFrameGradient->OnClick = [this](TObject*) {
        if (Gauge()) ShowGradientEditor(this, Gauge()->Frame()->Brush()->Gradient());
    };
}

// Example: a value of 5 becomes 6 after "+". The text is then read back from the gauge rather than
// computed here.
void TNumericGaugeEditor::StepValue(double delta) {
    if (!Gauge()) return;
    Gauge()->SetValue(Gauge()->Value() + delta);
    // The guard keeps the edit's text change from writing the value to the gauge again.
    auto loading = LoadGuard();
    EValue->SetText(FloatToStr(Gauge()->Value()));
    Gauge()->Repaint();
}

// A negative index, as when nothing is selected, changes nothing.
void TNumericGaugeEditor::ApplyPaletteChoice(int index) {
    if (!Gauge() || index < 0) return;
    if (index == 1)
        Gauge()->ApplyPalette(GaugeLCDPalette);
    else if (index == 2)
        Gauge()->ApplyPalette(GaugeLEDPalette);
    else
        // The library's palette k, or (Current) none: the chart's colours.
        Gauge()->ApplyPalette(PaletteColors(index >= 3 ? index - 3 : 0));
    Gauge()->Repaint();
}

// Builds a brush dialog on one ring's brush and embeds it in the sheet. The caller stores the
// dialog in FRingEditors and frees it in the destructor.
TBrushDialog* TNumericGaugeEditor::EmbedRingEditor(TTabSheet* sheet, TFrameBrush* brush) {
    auto* editor = new TBrushDialog(nullptr);
    editor->TheBrush = brush;
    // Embedded, the dialog has no OK and Cancel: each change is kept at once.
    editor->Button2->SetVisible(false);
    editor->Button3->SetVisible(false);
    // The new gradient button takes the place of the hidden Button2.
    TButton* gradient =
        MakePushButton(editor, editor->Button2->Left(), editor->Button2->Top(), 90, "&Gradient...");
    // Captures the ring's brush, so the button edits that ring's gradient and not the frame's.
    gradient->OnClick = [this, brush](TObject*) { ShowGradientEditor(this, brush->Gradient()); };
    EmbedEditorForm(*editor, *sheet);
    return editor;
}

// Called once: FFaceEditor, set here, marks the pages as built for DoShow. The markers page is
// added only for a numeric gauge.
void TNumericGaugeEditor::EmbedSubEditors(TCustomGauge& gauge) {
    TFramedBorder& frame = *gauge.Frame();
    FRingEditors[0] = EmbedRingEditor(TabOuter, frame.OuterBrush());
    FRingEditors[1] = EmbedRingEditor(TabMiddle, frame.MiddleBrush());
    FRingEditors[2] = EmbedRingEditor(TabInner, frame.InnerBrush());
    FShadowEditor = EmbedShadowEditor(TabFrameShadow);
    // The shadow is loaded after the editor is embedded in its sheet.
    FShadowEditor->LoadShadow(frame.Shadow());
    FFaceEditor = TFormTeeShape::CreateForShape(this, gauge.Face(), TabBack);
    if (auto* numeric = dynamic_cast<TNumericGauge*>(&gauge)) EmbedMarkersEditor(*numeric);
}

void TNumericGaugeEditor::EmbedMarkersEditor(TNumericGauge& gauge) {
    TabMarkers->SetTabVisible(true);
    RGDigitalFont->SetVisible(true);
    // Owned by the form, unlike the ring editors.
    FMarkersEditor = new TMarkersEditor(this);
    // The gauge is set before the form is embedded in the Markers page.
    FMarkersEditor->SetGauge(&gauge);
    EmbedEditorForm(*FMarkersEditor, *TabMarkers);
}

void TNumericGaugeEditor::EditedFreed() {
    // The frame's rings, its shadow, the face and the markers went with the gauge: the pages
    // that edit them can no longer be used, and the markers' list no longer names them.
    for (TBrushDialog* editor : FRingEditors)
        if (editor) editor->TheBrush = nullptr;
    // Unset unless the gauge was numeric and the form had been shown.
    if (FMarkersEditor) {
        FMarkersEditor->SetGauge(nullptr);
        FMarkersEditor->LBTools->Clear();
    }
    // The inherited step runs after the form's own parts are cleared.
    TEditorForm::EditedFreed();
}

// --- Loading.

void TNumericGaugeEditor::DoShow() {
    TCustomGauge* gauge = Gauge();
    // The pages of the gauge's parts are made on its first showing.
    if (gauge && !FFaceEditor) EmbedSubEditors(*gauge);
    if (gauge) {
        // The guard lasts to the end of this block, so the palette combo's OnChange skips
        // ApplyPaletteChoice while the controls are filled.
        auto loading = LoadGuard();
        LoadBindings();
        EValue->SetText(FloatToStr(gauge->Value()));
        // An unmatched palette sets -1, so no item is selected.
        CBPalette->SetItemIndex(GaugePaletteItem(gauge->Palette()));
        // Each showing starts on the Options page and on the frame's General tab.
        PageControl1->SetActivePage(TabOptions);
        PageFrame->SetActivePage(TabFrameGeneral);
    }
    // Runs with or without a gauge, after the guard's block has closed.
    LoadingDone();
    TEditorForm::DoShow();
}
