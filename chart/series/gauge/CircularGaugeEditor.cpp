/*
 * The dial gauge's editor extends the linear gauge editor. Its constructor adds the dial's
 * controls to the Options sheet and then binds them to the edited series. Each binding reaches the
 * series through Dial(), which is null when the edited series is not a TCircularGauge. Hand
 * distance and offset are bound through the dial's hand instead. Three buttons open the pointer
 * editor on the hand, the centre or the end point, and DoShow hides the inherited buttons the dial
 * does not use.
 */
#include "chart/series/gauge/CircularGaugeEditor.h"

#include "chart/editors/dialogs/PointerEditor.h"
#include "chart/editors/forms/EditorBindings.h"
#include "chart/editors/forms/EditorControls.h"
#include "chart/series/gauge/CircularGauge.h"
#include "chart/series/gauge/GaugeHand.h"
#include "platform/rtl/RtlMath.h"
#include "platform/ui/Button.h"
#include "platform/ui/CheckBox.h"
#include "platform/ui/Edit.h"
#include "platform/ui/PageControl.h"
#include "platform/ui/UpDown.h"

TCircularGaugeEditor::TCircularGaugeEditor(TComponent* owner) : TLinearGaugeEditor(owner) {
    // BuildControls must run first: the bindings take the edit, up-down, check box and button
    // pointers it fills in, which are still unset before it runs.
    BuildControls();
    BindProperties();
}

TCircularGaugeEditor::~TCircularGaugeEditor() = default;

TCircularGauge* TCircularGaugeEditor::Dial() const {
    return dynamic_cast<TCircularGauge*>(Gauge());
}

void TCircularGaugeEditor::BuildControls() {
    TWinControl* page = TabOptions;
    // Each row puts its caption 4 pixels below the row's top, beside an up-down edit limited to
    // max. The edit and up-down pointers go back to the caller through the references.
    auto upDown = [page](int top, const char* caption, int max, TEdit*& edit, TUpDown*& ud) {
        MakeLabel(page, 8, top + 4, caption);
        TUpDownEdit e = MakeUpDownEdit(page, 100, top, 55, 0, max);
        edit = e.Edit;
        ud = e.UpDown;
    };
    // Below the value and palette (the digital font is a numeric gauge's only), and left of the
    // buttons' column, so that every setting shows in the Options sheet.
    upDown(68, "&Total Angle:", 360, ETotalAngle, UDTotalAngle);
    // Hand distance and offset accept up to 10000, while the two angles stop at 360.
    upDown(94, "&Hand distance:", 10000, EHandDistance, UDHandDistance);
    upDown(120, "Hand &Offset:", 10000, EHandOffset, UDHandOffset);
    upDown(146, "Rotation:", 360, ERotation, UDRotation);
    BDialHand = MakePushButton(page, 230, 104, 110, "&Hand...");
    BCenter = MakePushButton(page, 230, 136, 110, "&Center...");
    BEndPoint = MakePushButton(page, 230, 168, 110, "&End Point...");
    CBLabelsInside = MakeCheckBox(page, 8, 174, 108, "Labels &Inside");
    CBRotateLabels = MakeCheckBox(page, 118, 174, 108, "&Rotate Labels");
    CBCircled = MakeCheckBox(page, 164, 148, 62, "Circled");
}

void TCircularGaugeEditor::BindProperties() {
    using G = TCircularGauge;
    auto dial = [this] { return Dial(); };
    // Returns null rather than dereferencing a missing dial, so the hand bindings never touch a
    // series of another class.
    auto hand = [this]() -> TGaugeHand* { return Dial() ? Dial()->Hand() : nullptr; };
    const TNumberEditRule whileShowing{.Typed = TTypedNumber::InRange, .OnlyWhileShowing = true};
    // The gauge keeps its angles as doubles, but the up-down edits hold integers. A TotalAngle of
    // 299.6 shows as 300, and a typed value is stored as whole degrees.
    BindUpDownEdit(
        *this, {ETotalAngle, UDTotalAngle}, dial,
        [](const G& g) { return RoundToInt(g.TotalAngle()); },
        [](G& g, int v) { g.SetTotalAngle(v); }, whileShowing);
    BindUpDownEdit(*this, {EHandDistance, UDHandDistance}, hand, &TGaugeHand::Distance,
                   &TGaugeHand::SetDistance, whileShowing);
    BindUpDownEdit(*this, {EHandOffset, UDHandOffset}, hand, &TGaugeHand::Offset,
                   &TGaugeHand::SetOffset, whileShowing);
    BindUpDownEdit(
        *this, {ERotation, UDRotation}, dial,
        [](const G& g) { return RoundToInt(g.RotationAngle()); },
        [](G& g, int v) { g.SetRotationAngle(v); }, whileShowing);
    BindCheckBox(*this, CBLabelsInside, dial, &G::LabelsInside, &G::SetLabelsInside);
    BindCheckBox(*this, CBRotateLabels, dial, &G::RotateLabels, &G::SetRotateLabels);
    BindCheckBox(*this, CBCircled, dial, &G::Circled, &G::SetCircled);
    // Every button checks Dial() first, so a click while editing a series of another class does
    // nothing.
    BDialHand->OnClick = [this](TObject*) {
        if (Dial()) ShowPointerEditor(this, Dial()->Hand());
    };
    BCenter->OnClick = [this](TObject*) {
        if (Dial()) ShowPointerEditor(this, Dial()->Center());
    };
    BEndPoint->OnClick = [this](TObject*) {
        if (Dial()) ShowPointerEditor(this, Dial()->EndPoint());
    };
}

void TCircularGaugeEditor::DoShow() {
    // The buttons are hidden after the inherited DoShow has run, so the dial editor has the last
    // word on them.
    TLinearGaugeEditor::DoShow();
    // The dial has its own hand button and neither a value area nor a maximum indicator.
    BHand->SetVisible(false);
    BValueArea->SetVisible(false);
    BMaxIndicator->SetVisible(false);
}
