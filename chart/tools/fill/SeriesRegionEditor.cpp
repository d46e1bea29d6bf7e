/*
 * Builds the region tool's editor with three pages. Options holds the automatic or fixed bounds
 * and the origin. Format holds the border, the color, the pattern, the drawing order and the
 * transparency. Gradient holds an embedded gradient editor that is made on the first show. Each
 * binding finds the tool through RegionTool when it is used, so an edit made with no region tool
 * does nothing.
 */
#include "chart/tools/fill/SeriesRegionEditor.h"

#include "chart/editors/dialogs/BrushDialog.h"
#include "chart/editors/dialogs/GradientEditor.h"
#include "chart/editors/dialogs/PenDialog.h"
#include "chart/editors/forms/EditorBindings.h"
#include "chart/editors/forms/EditorRoutines.h"
#include "chart/foundation/ChartPen.h"
#include "chart/foundation/TeeButtons.h"
#include "chart/foundation/TeeGradient.h"
#include "chart/tools/ToolEditorFields.h"
#include "chart/tools/fill/SeriesRegionTool.h"
#include "platform/rtl/FloatFormat.h"
#include "platform/ui/Button.h"
#include "platform/ui/CheckBox.h"
#include "platform/ui/Edit.h"
#include "platform/ui/GroupBox.h"
#include "platform/ui/PageControl.h"

TSeriesRegionEditor::TSeriesRegionEditor(TComponent* owner) : TSeriesToolEditor(owner) {
    using T = TSeriesRegionTool;
    const auto tool = [this] { return RegionTool(); };
    SetBounds(0, 0, 340, 210);
    PageControl1 = MakeControl<TPageControl>(this);
    PageControl1->SetAlign(alClient);
    TabOptions = MakeTabSheet(this, PageControl1, "Options");
    TabFormat = MakeTabSheet(this, PageControl1, "Format");
    TabGradient = MakeTabSheet(this, PageControl1, "Gradient");

    // Two groups side by side in the tools page's editor place.
    GroupBounds = MakeControl<TGroupBox>(TabOptions, 8, 4, 140, 100);
    // Lower and Upper are greyed out while Automatic is checked.
    GroupBounds->SetCaption("&Bounds:");
    CBAutoBounds = MakeCheckBox(GroupBounds, 8, 18, 120, "&Automatic");
    // EnableBounds runs on each change, so ticking Automatic greys out the bound edits at once.
    BindCheckBox(*this, CBAutoBounds, tool, &T::AutoBounds, &T::SetAutoBounds,
                 [this] { EnableBounds(); });
    MakeLabel(GroupBounds, 8, 46, "&Lower:");
    ELower = MakeControl<TEdit>(GroupBounds, 60, 42, 74, 21);
    MakeLabel(GroupBounds, 8, 72, "&Upper:");
    EUpper = MakeControl<TEdit>(GroupBounds, 60, 68, 74, 21);
    BindNumber(ELower, &T::LowerBound, &T::SetLowerBound);
    BindNumber(EUpper, &T::UpperBound, &T::SetUpperBound);
    GroupOrigin = MakeControl<TGroupBox>(TabOptions, 152, 4, 140, 100);
    GroupOrigin->SetCaption("Origin:");
    CBUseOrigin = MakeCheckBox(GroupOrigin, 8, 18, 120, "&Use origin");
    BindCheckBox(*this, CBUseOrigin, tool, &T::UseOrigin, &T::SetUseOrigin);
    MakeLabel(GroupOrigin, 8, 46, "&Origin:");
    EOrigin = MakeControl<TEdit>(GroupOrigin, 60, 42, 74, 21);
    BindNumber(EOrigin, &T::Origin, &T::SetOrigin);

    ButtonPen1 = MakeControl<TButtonPen>(TabFormat, 8, 8, 90, 25);
    ButtonPen1->SetCaption("&Border...");
    ButtonColor1 = MakeControl<TButtonColor>(TabFormat, 8, 38, 90, 25);
    ButtonColor1->SetCaption("&Color...");
    Button1 = MakePushButton(TabFormat, 8, 68, 90, "&Pattern...");
    Button1->OnClick = [this](TObject*) {
        if (TSeriesRegionTool* region = RegionTool()) ShowBrushDialog(Button1, region->Brush());
    };
    CBBehind = MakeCheckBox(TabFormat, 120, 10, 150, "&Draw Behind");
    BindCheckBox(*this, CBBehind, tool, &T::DrawBehindSeries, &T::SetDrawBehindSeries);
    MakeLabel(TabFormat, 120, 42, "&Transparency:");
    const TUpDownEdit transparency = MakeUpDownEdit(TabFormat, 210, 38, 45, 0, 100);
    ETransp = transparency.Edit;
    UDTransp = transparency.UpDown;
    BindUpDownEdit(*this, transparency, tool, &T::Transparency, &T::SetTransparency);
}

TSeriesRegionEditor::~TSeriesRegionEditor() = default;

TSeriesRegionTool* TSeriesRegionEditor::RegionTool() const {
    return dynamic_cast<TSeriesRegionTool*>(Tool());
}

// Binds an edit to a getter and setter pair. With no region tool, the getter offers no value and
// the setter writes nothing.
void TSeriesRegionEditor::BindNumber(TEdit* edit, double (TSeriesRegionTool::*get)() const,
                                     void (TSeriesRegionTool::*set)(double)) {
    // Text that is no number keeps the value, and so does one past the range of a double
    // ("1e999"), which no bound or origin can be.
    BindFloatEdit(
        *this, edit,
        [this, get]() -> std::optional<double> {
            if (TSeriesRegionTool* region = RegionTool()) return (region->*get)();
            return std::nullopt;
        },
        [this, set](double value) {
            if (TSeriesRegionTool* region = RegionTool()) (region->*set)(value);
        });
}

void TSeriesRegionEditor::EnableBounds() {
    // The tool ignores LowerBound and UpperBound while AutoBounds is on, so the edits take input
    // only when it is off.
    const bool custom = !CBAutoBounds->Checked();
    ELower->SetEnabled(custom);
    EUpper->SetEnabled(custom);
}

void TSeriesRegionEditor::EditedFreed() {
    // Unlinks the embedded gradient editor from the freed tool's gradient. The editor itself stays
    // for the next show.
    if (GradientEditor) GradientEditor->LoadGradient(nullptr);
}

void TSeriesRegionEditor::DoShow() {
    TSeriesToolEditor::DoShow();
    TSeriesRegionTool* region = RegionTool();
    if (!region) return;
    // LoadBindings runs first so that EnableBounds reads the check box's loaded state.
    LoadBindings();
    EnableBounds();
    ButtonPen1->LinkPen(region->Pen());
    // Binds the color button by the name "Color", which the tool publishes as its brush's back
    // color.
    ButtonColor1->LinkToProperty(region, "Color");
    // The gradient editor is made once, on the first show, with the gradient of the tool being
    // edited at that time.
    if (!GradientEditor) {
        GradientEditor = TTeeGradientEditor::CreateEmbedded(this, region->Gradient());
        EmbedEditorForm(*GradientEditor, *TabGradient);
    }
}
