/*
 * Builds the circled page as three tabs of controls and binds most of them to the series. Click
 * handlers cover what a binding cannot: the Auto boxes, the background colour and gradient, and
 * Transparent. Bindings and handlers read the series through Series() each time they run, so the
 * page follows whichever series Tag holds. DoShow loads everything under a load guard and embeds
 * the shadow editor on the first show. It then hides the controls of settings the series' class
 * does not publish.
 */
#include "chart/editors/series/CircledSeriesEditor.h"

#include <initializer_list>

#include "chart/editors/dialogs/GradientEditor.h"
#include "chart/editors/dialogs/ShadowEditor.h"
#include "chart/editors/forms/EditorBindings.h"
#include "chart/editors/forms/EditorControls.h"
#include "chart/editors/pages/SeriesPage.h"
#include "chart/engine/panel/AxisPanel.h"
#include "chart/engine/standard/CircledSeries.h"
#include "chart/foundation/EditorHooks.h"
#include "chart/foundation/TeeButtons.h"
#include "chart/foundation/TeeGradient.h"
#include "platform/classes/PropAccess.h"
#include "platform/ui/Button.h"
#include "platform/ui/CheckBox.h"
#include "platform/ui/Edit.h"
#include "platform/ui/Label.h"
#include "platform/ui/PageControl.h"
#include "platform/ui/UpDown.h"

TCircledSeriesEditor::TCircledSeriesEditor(TComponent* owner) : TEditorForm(owner) {
    SetBounds(0, 0, 300, 170);
    BuildControls();
    BindProperties();
    // Checking Auto puts the radius back to 0, which the edit's change then stores.
    CBAutoXR->OnClick = [this](TObject*) {
        // Unchecking Auto changes nothing: the radius stays 0 until a non-zero value is typed or
        // stepped, which the edit's writer then stores while unchecking the box.
        if (CBAutoXR->Checked()) UDX->SetPosition(0);
    };
    CBAutoYR->OnClick = [this](TObject*) {
        if (CBAutoYR->Checked()) UDY->SetPosition(0);
    };
    BBack->OnClick = [this](TObject*) { BackgroundChosen(); };
    // A visible gradient fills the circle as well as a colour does.
    BGradient->OnClick = [this](TObject*) {
        // A click that leaves the gradient hidden keeps Transparent as it was.
        if (Series() && Series()->Gradient()->Visible()) BackgroundChosen();
    };
    CBTransp->OnClick = [this](TObject*) { TransparentClicked(); };
    DoCreate();
}

void TCircledSeriesEditor::BuildControls() {
    PageControl1 = MakeControl<TPageControl>(this);
    PageControl1->SetAlign(alClient);
    TabOptions = MakeTabSheet(this, PageControl1, "Options");
    TabRadius = MakeTabSheet(this, PageControl1, "Radius");
    TabShadow = MakeTabSheet(this, PageControl1, "Shadow");

    CBCircled = MakeCheckBox(TabOptions, 8, 8, 110, "&Circled");
    CB3D = MakeCheckBox(TabOptions, 8, 32, 110, "&3 Dimensions");
    LRotation = MakeLabel(TabOptions, 8, 64, "&Rotation:");
    TUpDownEdit rotation = MakeUpDownEdit(TabOptions, 70, 60, 45, 0, 360, 5);
    Edit1 = rotation.Edit;
    UDRot = rotation.UpDown;
    // With wrap, stepping up past 360 goes back to 0, and stepping below 0 goes to 360.
    UDRot->SetWrap(true);
    BBack = MakeControl<TButtonColor>(TabOptions, 150, 6, 100, 25);
    BBack->SetCaption("C&olor...");
    CBTransp = MakeCheckBox(TabOptions, 150, 36, 110, "&Transparent");
    BGradient = MakeControl<TButtonGradient>(TabOptions, 150, 60, 100, 25);
    BGradient->SetCaption("&Gradient...");

    MakeLabel(TabRadius, 8, 12, "&Horizontal:");
    TUpDownEdit horizontal = MakeUpDownEdit(TabRadius, 80, 8, 50, 0, 2000, 5);
    Edit2 = horizontal.Edit;
    UDX = horizontal.UpDown;
    CBAutoXR = MakeCheckBox(TabRadius, 160, 10, 80, "&Auto");
    CBAutoXR->SetChecked(true);
    MakeLabel(TabRadius, 8, 44, "&Vertical:");
    TUpDownEdit vertical = MakeUpDownEdit(TabRadius, 80, 40, 50, 0, 2000, 5);
    Edit3 = vertical.Edit;
    UDY = vertical.UpDown;
    CBAutoYR = MakeCheckBox(TabRadius, 160, 42, 80, "A&uto");
    CBAutoYR->SetChecked(true);
}

void TCircledSeriesEditor::BindProperties() {
    using C = TCircledSeries;
    auto series = [this] { return Series(); };
    BindCheckBox(*this, CBCircled, series, &C::Circled, &C::SetCircled);
    // "3 Dimensions" is the chart's.
    BindCheckBox(
        *this, CB3D, series,
        [](const C& s) { return s.ParentChart() && s.ParentChart()->View3D(); },
        [](C& s, bool on) {
            if (s.ParentChart()) s.ParentChart()->SetView3D(on);
        });
    // The edits write only once the editor shows: building it gives them their first texts.
    const TNumberEditRule shown{.Typed = TTypedNumber::Clamped, .OnlyWhileShowing = true};
    BindUpDownEdit(*this, {Edit1, UDRot}, series, &C::RotationAngle, &C::SetRotationAngle, shown);
    // A custom radius typed (or stepped) checks its Auto box exactly at 0.
    BindUpDownEdit(
        *this, {Edit2, UDX}, series, &C::CustomXRadius,
        [this](C& s, int radius) {
            s.SetCustomXRadius(radius);
            // For example, typing 40 unchecks Auto, and stepping back down to 0 checks it again.
            CBAutoXR->SetChecked(radius == 0);
        },
        shown);
    BindUpDownEdit(
        *this, {Edit3, UDY}, series, &C::CustomYRadius,
        [this](C& s, int radius) {
            s.SetCustomYRadius(radius);
            CBAutoYR->SetChecked(radius == 0);
        },
        shown);
}

TCircledSeriesEditor::~TCircledSeriesEditor() = default;

TCircledSeries* TCircledSeriesEditor::Series() const { return EditedAs<TCircledSeries>(); }

void TCircledSeriesEditor::TransparentClicked() {
    // DoShow sets this box while loading, and that must not write back. Without this check,
    // loading a series with no back colour would also hide its gradient.
    if (Loading() || !Series()) return;
    if (CBTransp->Checked()) {
        Series()->SetCircleBackColor(clDefault);
        // Both are dropped so that nothing fills the circle; the colour button is repainted to
        // show the cleared colour.
        Series()->Gradient()->SetVisible(false);
        BBack->Repaint();
    }
    // A transparent circle is left by choosing a colour or a visible gradient.
    CBTransp->SetEnabled(!CBTransp->Checked());
}

void TCircledSeriesEditor::BackgroundChosen() {
    CBTransp->SetChecked(false);
    CBTransp->SetEnabled(true);
}

void TCircledSeriesEditor::DoShow() {
    // The guard lasts to the end of the method, so nothing loaded below writes back to the series.
    auto loading = LoadGuard();
    if (TCircledSeries* series = Series()) {
        LoadBindings();
        CBAutoXR->SetChecked(series->CustomXRadius() == 0);
        CBAutoYR->SetChecked(series->CustomYRadius() == 0);
        // A circle without a back colour of its own shows as transparent, with the box disabled
        // just as TransparentClicked leaves it.
        CBTransp->SetChecked(!series->HasCircleBackColor());
        CBTransp->SetEnabled(!CBTransp->Checked());
        BBack->LinkToProperty(series, "CircleBackColor");
        BGradient->LinkGradient(series->Gradient());
        // The shadow editor is made once, on the first show with a series; later shows only reload
        // it.
        if (!FShadowEditor) FShadowEditor.reset(EmbedShadowEditor(TabShadow));
        FShadowEditor->LoadShadow(series->Shadow());
        // Hiding comes after loading and only ever hides. A control hidden for one series' class
        // stays hidden on this page for any later series.
        HideUnpublishedControls();
    }
    ApplyFormHook(this);
    TForm::DoShow();
}

// A series class that leaves a circle setting out (the radar its rotation, the clock its radii and
// shadow) is not offered it.
void TCircledSeriesEditor::HideUnpublishedControls() {
    // GetPropInfo gives nothing for a property the series' class does not publish.
    auto published = [this](const char* property) { return GetPropInfo(Series(), property); };
    if (!published("RotationAngle"))
        for (TControl* control : std::initializer_list<TControl*>{LRotation, Edit1, UDRot})
            control->SetVisible(false);
    // The radius tab is hidden only when both radii are unpublished; with either one published,
    // both edits stay.
    if (!published("CustomXRadius") && !published("CustomYRadius")) TabRadius->SetTabVisible(false);
    if (!published("Shadow")) TabShadow->SetTabVisible(false);
}

TCircledSeriesEditor* EmbedCircledSeriesEditor(TForm* form, TCircledSeries* series) {
    // The cast relies on InsertEditorPage creating a form of the class it is given.
    return static_cast<TCircledSeriesEditor*>(TFormTeeSeries::InsertEditorPage(
        form, TCircledSeriesEditor::StaticClass(), "Circled", series, 1));
}
