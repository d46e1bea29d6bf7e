/*
 * Edits an area series through controls on two tabs. The constructor builds the controls, binds
 * each to a getter and setter of the series that Series() returns (possibly null), and wires the
 * brush buttons, running DoCreate only after that wiring. On show, DoShow loads the bindings under
 * a load guard and then runs LoadSeries. LoadSeries links the pen and colour buttons, sets the
 * enabling and, once the form has a parent, inserts the point and gradient pages into the series
 * page. Notification clears the pointer of a sub-page that is removed, so the next LoadSeries
 * inserts a fresh one.
 */
#include "chart/editors/series/AreaSeriesEditor.h"

#include <algorithm>
#include <cmath>

#include "chart/editors/dialogs/BrushDialog.h"
#include "chart/editors/dialogs/GradientEditor.h"
#include "chart/editors/dialogs/PenDialog.h"
#include "chart/editors/forms/EditorBindings.h"
#include "chart/editors/forms/EditorControls.h"
#include "chart/editors/pages/SeriesPage.h"
#include "chart/editors/series/SeriesEditorControls.h"
#include "chart/engine/standard/AreaSeries.h"
#include "chart/foundation/ChartPen.h"
#include "chart/foundation/ComboFlat.h"
#include "chart/foundation/TeeButtons.h"
#include "chart/foundation/TeeGradient.h"
#include "platform/rtl/RtlMath.h"
#include "platform/ui/Button.h"
#include "platform/ui/CheckBox.h"
#include "platform/ui/Edit.h"
#include "platform/ui/GroupBox.h"
#include "platform/ui/Label.h"
#include "platform/ui/PageControl.h"
#include "platform/ui/Panel.h"
#include "platform/ui/RadioGroup.h"
#include "platform/ui/UpDown.h"

TAreaSeriesEditor::TAreaSeriesEditor(TComponent* owner) : TEditorForm(owner) {
    SetBorderStyle(bsDialog);
    SetBounds(0, 0, 330, 210);
    BuildControls();
    BindProperties();
    // Pattern edits the area's brush and Top edits the series' own brush; with no series, either
    // button does nothing.
    BPattern->OnClick = [this](TObject*) {
        if (Series()) ShowBrushDialog(BPattern, Series()->AreaChartBrush());
    };
    Button1->OnClick = [this](TObject*) {
        if (Series()) ShowBrushDialog(Button1, Series()->Brush());
    };
    // The sample shows the area's own colour while it has one.
    BAreaColor->ColorQuery = [this] {
        // Without a series, the button keeps the colour it stores.
        if (!Series()) return BAreaColor->StoredColor();
        // clDefault means the area has no colour of its own, so the series colour is shown
        // instead.
        return Series()->AreaColor() == clDefault ? Series()->SeriesColor() : Series()->AreaColor();
    };
    DoCreate();
    SetAlign(alClient);
}

void TAreaSeriesEditor::BuildControls() {
    PageControl1 = MakeControl<TPageControl>(this, 0, 0, 330, 210);
    PageControl1->SetAlign(alClient);
    TabOptions = MakeTabSheet(PageControl1, PageControl1, "Options");
    TabStack = MakeTabSheet(PageControl1, PageControl1, "Stack");

    GBArea = MakeControl<TGroupBox>(TabOptions, 4, 4, 200, 110);
    GBArea->SetCaption("Area:");
    CBStairs = MakeCheckBox(GBArea, 8, 18, 80, "&Stairs");
    CBInvStairs = MakeCheckBox(GBArea, 8, 40, 80, "Inverted");
    BAreaLinesPen = MakeControl<TButtonPen>(GBArea, 96, 14, 95, 25);
    BAreaLinesPen->SetCaption("Area &Lines...");
    BAreaLinePen = MakeControl<TButtonPen>(GBArea, 96, 44, 95, 25);
    BAreaLinePen->SetCaption("&Border...");
    BPattern = MakePushButton(GBArea, 8, 76, 85, "&Pattern...");
    Button1 = MakePushButton(GBArea, 96, 76, 95, "&Top...");
    LTransp = MakeLabel(TabOptions, 8, 124, "Tra&nsparency:");
    TUpDownEdit transp = MakeUpDownEdit(TabOptions, 90, 120, 45, 0, 100);
    ETransp = transp.Edit;
    UDTransp = transp.UpDown;
    ETransp->SetText("0");
    CBDark3D = MakeCheckBox(TabOptions, 150, 122, 90, "&Dark 3D");
    GBColor = MakeControl<TGroupBox>(TabOptions, 212, 4, 105, 80);
    GBColor->SetCaption("Color:");
    CBColorEach = MakeCheckBox(GBColor, 8, 18, 90, "Color &Each");
    BAreaColor = MakeControl<TButtonColor>(GBColor, 8, 44, 90, 25);
    BAreaColor->SetCaption("&Color...");
    LNulls = MakeLabel(TabOptions, 8, 154, "Treat n&ulls:");
    CBNulls = MakeFlatCombo(TabOptions, 90, 150, 110, {"Dont Paint", "Skip", "Ignore"});

    RGMultiArea = MakeControl<TRadioGroup>(TabStack, 4, 4, 130, 90);
    RGMultiArea->SetCaption("&Multiple Areas:");
    // EnableGroup reads any item index above int(maNone) as stacked, so the item order follows the
    // multi-area values.
    for (const char* item : {"None", "Stacked", "Stacked 100%"}) RGMultiArea->Items()->Add(item);
    CBUseOrigin = MakeCheckBox(TabStack, 150, 8, 100, "&Use Origin");
    LOrigin = MakeLabel(TabStack, 150, 36, "&Origin:");
    // The origin edit spans -30000..30000; the bound getter brings any origin outside that span
    // into it.
    TUpDownEdit origin = MakeUpDownEdit(TabStack, 200, 32, 70, -30000, 30000);
    EOrigin = origin.Edit;
    UDOrigin = origin.UpDown;
    EOrigin->SetText("0");
    LGroup = MakeLabel(TabStack, 150, 68, "Stack &Group:");
    TUpDownEdit group = MakeUpDownEdit(TabStack, 230, 64, 45, 0, 100);
    EGroup = group.Edit;
    UDGroup = group.UpDown;
}

// Each binding pairs a control with a getter and setter of the series. The trailing lambdas update
// the controls that depend on the one changed.
void TAreaSeriesEditor::BindProperties() {
    using A = TAreaSeries;
    auto series = [this] { return Series(); };
    BindRadioGroup(*this, RGMultiArea, series, &A::MultiArea, &A::SetMultiArea,
                   [this] { EnableGroup(); });
    BindCheckBox(*this, CBColorEach, series, &A::ColorEachPoint, &A::SetColorEachPoint,
                 [this] { BAreaColor->SetEnabled(!CBColorEach->Checked()); });
    // Inverted stairs need stairs.
    BindCheckBox(*this, CBStairs, series, &A::Stairs, &A::SetStairs,
                 [this] { CBInvStairs->SetEnabled(CBStairs->Checked()); });
    BindCheckBox(*this, CBInvStairs, series, &A::InvertedStairs, &A::SetInvertedStairs);
    BindCheckBox(*this, CBUseOrigin, series, &A::UseYOrigin, &A::SetUseYOrigin,
                 [this] { EnableOrigin(); });
    // The edits write only once the editor shows: building it gives them their first texts.
    const TNumberEditRule shown{.Typed = TTypedNumber::Clamped, .OnlyWhileShowing = true};
    // An origin past the range shows as the end it lies beyond (brought there as a double: a
    // whole number of -3e9 does not fit the edit's integer).
    BindUpDownEdit(
        *this, {EOrigin, UDOrigin}, series,
        [this](const A& area) {
            // A NaN origin leaves the up-down where it is, and LoadSeries then blanks the text.
            // Any other origin is clamped as a double and rounded: 45000.6 gives 30000, and -12.4
            // gives -12.
            const double origin = area.YOrigin();
            if (std::isnan(origin)) return UDOrigin->Position();
            return int(Round(std::clamp(origin, double(UDOrigin->Min()), double(UDOrigin->Max()))));
        },
        &A::SetYOrigin, shown);
    BindUpDownEdit(*this, {EGroup, UDGroup}, series, &A::StackGroup, &A::SetStackGroup, shown);
    BindUpDownEdit(*this, {ETransp, UDTransp}, series, &A::Transparency, &A::SetTransparency,
                   shown);
    BindComboBox(*this, CBNulls, series, &A::TreatNulls, &A::SetTreatNulls);
    BindCheckBox(*this, CBDark3D, series, &A::Dark3D, &A::SetDark3D);
}

TAreaSeriesEditor::~TAreaSeriesEditor() { FreeSubPage(FPointPage); }

// A removed sub-page has its pointer cleared, so no freed page is kept and LoadSeries adds the
// page again on the next show.
void TAreaSeriesEditor::Notification(TComponent* component, TOperation operation) {
    if (operation == opRemove && component == FPointPage) FPointPage = nullptr;
    if (operation == opRemove && component == FGradientPage) FGradientPage = nullptr;
    TEditorForm::Notification(component, operation);
}

TAreaSeries* TAreaSeriesEditor::Series() const { return EditedAs<TAreaSeries>(); }

void TAreaSeriesEditor::DoShow() {
    if (TAreaSeries* series = Series()) {
        // The guard covers both loads, so the controls set from the series are read as loading and
        // not as the user's edits.
        auto loading = LoadGuard();
        LoadBindings();
        LoadSeries(*series);
    }
    TForm::DoShow();
}

// Runs after LoadBindings, so the blank origin text set here is not overwritten by the binding's
// position.
void TAreaSeriesEditor::LoadSeries(TAreaSeries& series) {
    CBInvStairs->SetEnabled(series.Stairs());
    // An origin that is no number shows no number: any whole number would be a value it is not.
    if (std::isnan(series.YOrigin())) EOrigin->SetText("");
    BAreaLinesPen->LinkPen(series.AreaLinesPen());
    BAreaLinePen->LinkPen(series.LinePen());
    BAreaColor->LinkToProperty(&series, "SeriesColor");
    BAreaColor->SetEnabled(!series.ColorEachPoint());
    EnableOrigin();
    EnableGroup();
    // Pages are inserted only once the form sits in a parent, and each page only once; the point
    // page edits the series' pointer.
    if (Parent() && !FPointPage) FPointPage = AddPointPage(this, series.Pointer());
    if (Parent() && !FGradientPage) AddGradientPage();
}

void TAreaSeriesEditor::AddGradientPage() {
    auto* editor = static_cast<TTeeGradientEditor*>(TFormTeeSeries::InsertEditorPage(
        this, TTeeGradientEditor::StaticClass(), "Gradient", Series()->Gradient(), 2));
    // Edited in place like every other page: no OK or Cancel.
    editor->Panel1->Hide();
    // Watched, so that Notification clears FGradientPage when the page goes.
    FGradientPage = WatchSubPage(this, editor);
}

// The edit and its up-down both follow the check box, so the origin cannot be stepped while it is
// unused.
void TAreaSeriesEditor::EnableOrigin() {
    EOrigin->SetEnabled(CBUseOrigin->Checked());
    UDOrigin->SetEnabled(CBUseOrigin->Checked());
}

void TAreaSeriesEditor::EnableGroup() {
    // The radio group shows the series' stacking, also before there is a series.
    const bool stacked = RGMultiArea->ItemIndex() > int(maNone);
    // With "None" selected, the group edit and its up-down are disabled.
    EGroup->SetEnabled(stacked);
    UDGroup->SetEnabled(stacked);
}
