/*
 * Builds the editor of the polar-style series in code and ties each control to a getter and setter
 * of the edited series through bindings. The constructor builds the pages, embeds the font editor,
 * binds the controls and wires the handlers, in that order. On each show, LoadSeries refills the
 * controls under a load guard and adjusts which controls are visible, and LoadingDone follows. The
 * circled-series page and the optional "Point" page are embedded only on the first load.
 */
#include "chart/series/polar/PolarSeriesEditor.h"

#include <initializer_list>
#include <optional>
#include <tuple>

#include "chart/editors/dialogs/BrushDialog.h"
#include "chart/editors/dialogs/FontEditor.h"
#include "chart/editors/dialogs/PenDialog.h"
#include "chart/editors/dialogs/PointerEditor.h"
#include "chart/editors/forms/EditorBindings.h"
#include "chart/editors/forms/EditorControls.h"
#include "chart/editors/series/CircledSeriesEditor.h"
#include "chart/foundation/ChartPen.h"
#include "chart/foundation/TeeButtons.h"
#include "chart/series/polar/CustomPolarSeries.h"
#include "chart/series/polar/PolarSeries.h"
#include "platform/classes/PropAccess.h"
#include "platform/rtl/FloatFormat.h"
#include "platform/rtl/NumberText.h"
#include "platform/ui/Button.h"
#include "platform/ui/CheckBox.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/Edit.h"
#include "platform/ui/Label.h"
#include "platform/ui/PageControl.h"
#include "platform/ui/UpDown.h"

// The pages must exist before their controls are built, and the controls must exist before the
// bindings and handlers refer to them; DoCreate comes last, once the form is complete.
TPolarSeriesEditor::TPolarSeriesEditor(TComponent* owner) : TEditorForm(owner, true) {
    SetBounds(0, 0, 360, 200);
    PageControl1 = MakeControl<TPageControl>(this);
    PageControl1->SetAlign(alClient);
    TabOptions = MakeTabSheet(this, PageControl1, "Options");
    TabLabels = MakeTabSheet(this, PageControl1, "Labels");
    TabFont = MakeTabSheet(this, PageControl1, "Font");
    BuildOptionsPage();
    BuildLabelsPage();
    FFontEditor = EmbedFontEditor(TabFont);
    BindProperties();
    ConnectHandlers();
    DoCreate();
}

TPolarSeriesEditor::~TPolarSeriesEditor() {
    if (FFontEditor) TObject::Free(FFontEditor);
}

TCustomPolarSeries* TPolarSeriesEditor::Series() const { return EditedAs<TCustomPolarSeries>(); }

// --- Building.

void TPolarSeriesEditor::BuildOptionsPage() {
    BPen = MakeControl<TButtonPen>(TabOptions, 8, 8, 90, 25);
    BPen->SetCaption("&Pen...");
    BBrush = MakePushButton(TabOptions, 8, 38, 90, "Pattern...");
    BColor = MakeControl<TButtonColor>(TabOptions, 8, 68, 90, 25);
    BColor->SetCaption("Color...");
    LAngleInc = MakeLabel(TabOptions, 110, 12, "Angle &Increment:");
    EAngleInc = MakeControl<TEdit>(TabOptions, 220, 8, 60, 21);
    LRadiusInc = MakeLabel(TabOptions, 110, 40, "Radius Increment:");
    ERadiusInc = MakeControl<TEdit>(TabOptions, 220, 36, 60, 21);
    LTransp = MakeLabel(TabOptions, 110, 68, "&Transparency:");
    TUpDownEdit transparency = MakeUpDownEdit(TabOptions, 220, 64, 45, 0, 100, 5);
    ETransp = transparency.Edit;
    UDTransp = transparency.UpDown;
    LNulls = MakeLabel(TabOptions, 110, 96, "Treat &nulls:");
    CBNulls = MakeComboBox(TabOptions, 220, 92, 100, {"Dont Paint", "Skip", "Ignore"});
    BCircle = MakeControl<TButtonPen>(TabOptions, 8, 98, 90, 25);
    BCircle->SetCaption("&Circle...");
    CBClose = MakeCheckBox(TabOptions, 8, 130, 110, "C&lose Circle");
    CBColorEach = MakeCheckBox(TabOptions, 130, 130, 110, "Color Each");
}

void TPolarSeriesEditor::BuildLabelsPage() {
    CBLabels = MakeCheckBox(TabLabels, 8, 8, 100, "&Visible");
    CBRotated = MakeCheckBox(TabLabels, 24, 32, 100, "R&otated");
    CBClockWise = MakeCheckBox(TabLabels, 24, 56, 100, "ClockWise");
    CBInside = MakeCheckBox(TabLabels, 24, 80, 100, "I&nside");
    LMargin = MakeLabel(TabLabels, 150, 12, "&Margin %:");
    TUpDownEdit margin = MakeUpDownEdit(TabLabels, 220, 8, 50, -200, 200);
    EMargin = margin.Edit;
    UDMargin = margin.UpDown;
}

void TPolarSeriesEditor::BindProperties() {
    using S = TCustomPolarSeries;
    auto series = [this] { return Series(); };
    BindUpDownEdit(*this, {ETransp, UDTransp}, series, &S::Transparency, &S::SetTransparency,
                   {.OnlyWhileShowing = true});
    BindComboBox(*this, CBNulls, series, &S::TreatNulls, &S::SetTreatNulls);
    BindCheckBox(*this, CBClose, series, &S::CloseCircle, &S::SetCloseCircle);
    BindCheckBox(*this, CBColorEach, series, &S::ColorEachPoint, &S::SetColorEachPoint);
    // The extra callback runs after the check box changes, so Rotated and ClockWise are enabled or
    // disabled along with Visible.
    BindCheckBox(*this, CBLabels, series, &S::CircleLabels, &S::SetCircleLabels,
                 [this] { EnableLabelControls(); });
    BindCheckBox(*this, CBRotated, series, &S::CircleLabelsRotated, &S::SetCircleLabelsRotated);
    BindCheckBox(*this, CBClockWise, series, &S::ClockWiseLabels, &S::SetClockWiseLabels);
    BindCheckBox(*this, CBInside, series, &S::CircleLabelsInside, &S::SetCircleLabelsInside);
    BindUpDownEdit(*this, {EMargin, UDMargin}, series, &S::LabelsMargin, &S::SetLabelsMargin,
                   {.OnlyWhileShowing = true});
    BindColorButton(*this, BColor, series, &S::SeriesColor, &S::SetSeriesColor);
}

void TPolarSeriesEditor::ConnectHandlers() {
    // The Pattern button does nothing while no series is being edited.
    BBrush->OnClick = [this](TObject*) {
        if (Series()) ShowBrushDialog(this, Series()->Brush());
    };
    // The rule of typed numbers: what is no finite number, or a negative one (an axis takes no
    // negative increment), keeps the increment, and the edit left shows it.
    // Init-captures: clang, the fuzzing build's compiler, takes no structured binding in a
    // capture list.
    using S = TCustomPolarSeries;
    // Both increment edits are wired the same way, one tuple each. The getter yields no value
    // without a series. The last argument accepts only values of zero or more, and the Loading
    // callback reports the form's load state to the edit.
    for (auto [edit, get, set] :
         {std::tuple{EAngleInc, &S::AngleIncrement, &S::SetAngleIncrement},
          std::tuple{ERadiusInc, &S::RadiusIncrement, &S::SetRadiusIncrement}})
        WireFloatEdit(
            edit,
            [this, get = get]() -> std::optional<double> {
                if (Series()) return (Series()->*get)();
                return std::nullopt;
            },
            [this, set = set](double value) {
                if (Series()) (Series()->*set)(value);
            },
            [this] { return Loading(); }, {}, [](double value) { return value >= 0; });
}

// Only Rotated and ClockWise depend on Visible; Inside stays enabled.
void TPolarSeriesEditor::EnableLabelControls() {
    CBRotated->SetEnabled(CBLabels->Checked());
    CBClockWise->SetEnabled(CBLabels->Checked());
}

// Hidden only: a descendant's editor may have hidden a published one for a control of its own.
void TPolarSeriesEditor::HideUnpublishedControls() {
    // A published property leaves its controls as they are, and an unpublished one hides them;
    // nothing here makes a control visible again.
    auto hideUnless = [this](const char* property, std::initializer_list<TControl*> controls) {
        if (GetPropInfo(Series(), property)) return;
        for (TControl* control : controls) control->SetVisible(false);
    };
    hideUnless("Pen", {BPen});
    hideUnless("Brush", {BBrush});
    hideUnless("SeriesColor", {BColor});
    hideUnless("AngleIncrement", {LAngleInc, EAngleInc});
    hideUnless("RadiusIncrement", {LRadiusInc, ERadiusInc});
    hideUnless("Transparency", {LTransp, ETransp, UDTransp});
    hideUnless("TreatNulls", {LNulls, CBNulls});
    hideUnless("CirclePen", {BCircle});
    hideUnless("CloseCircle", {CBClose});
    hideUnless("ColorEachPoint", {CBColorEach});
    hideUnless("CircleLabels", {CBLabels});
    hideUnless("CircleLabelsRotated", {CBRotated});
    hideUnless("ClockWiseLabels", {CBClockWise});
    hideUnless("CircleLabelsInside", {CBInside});
    hideUnless("LabelsMargin", {LMargin, EMargin, UDMargin});
    // The Font tab is hidden when the series has no CircleLabelsFont property.
    if (!GetPropInfo(Series(), "CircleLabelsFont")) TabFont->SetTabVisible(false);
}

// Runs before HideUnpublishedControls in LoadSeries, so a series that withdraws AngleIncrement
// still has these controls hidden.
void TPolarSeriesEditor::ShowAngleIncrementControls() {
    const bool visible = dynamic_cast<TPolarSeries*>(Series()) != nullptr;
    LAngleInc->SetVisible(visible);
    EAngleInc->SetVisible(visible);
}

// --- Loading.

void TPolarSeriesEditor::DoShow() {
    // LoadingDone is called even when no series is set.
    if (Series()) LoadSeries();
    LoadingDone();
    TEditorForm::DoShow();
}

void TPolarSeriesEditor::LoadSeries() {
    // The guard covers every control filled below, including the increment edits, whose texts are
    // set directly because they have no binding.
    auto loading = LoadGuard();
    LoadBindings();
    BPen->LinkPen(Series()->Pen());
    BCircle->LinkPen(Series()->CirclePen());
    EAngleInc->SetText(FloatToStr(Series()->AngleIncrement()));
    ERadiusInc->SetText(FloatToStr(Series()->RadiusIncrement()));
    FFontEditor->LoadFont(Series()->CircleLabelsFont());
    ShowAngleIncrementControls();
    HideUnpublishedControls();
    // FPagesEmbedded keeps repeated shows from adding the circled-series and Point pages again.
    // The Point page is added only when the series publishes Pointer, which the polar grid
    // withdraws.
    if (!FPagesEmbedded) {
        FPagesEmbedded = true;
        EmbedCircledSeriesEditor(this, Series());
        if (GetPropInfo(Series(), "Pointer"))
            EmbedPointerEditor(this, Series()->Pointer(), "Point");
    }
}
