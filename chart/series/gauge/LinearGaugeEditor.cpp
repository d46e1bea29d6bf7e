/*
 * The linear gauge's editor form: it adds value area, max indicator and hand buttons to the
 * options tab, an Axis page with Ticks, Labels and Title sub-pages, and Green Line and Red Line
 * pages, then ties each control to the edited gauge. Every getter resolves the gauge afresh
 * through ScaledGauge, so bindings follow whatever gauge is edited and yield null when it is not a
 * TCustomGaugeMinMax. DoShow fills the controls inside the LoadGuard scope. The edit handlers skip
 * writing while Loading() is set or the form is not showing. The axis editor form is built once,
 * on the first load that finds an axis, and freed by the destructor.
 */
#include "chart/series/gauge/LinearGaugeEditor.h"

#include <cmath>

#include "chart/editors/dialogs/FontEditor.h"
#include "chart/editors/dialogs/PenDialog.h"
#include "chart/editors/dialogs/PointerEditor.h"
#include "chart/editors/dialogs/ShapeEditor.h"
#include "chart/editors/forms/EditorBindings.h"
#include "chart/editors/forms/EditorControls.h"
#include "chart/editors/pages/AxisPage.h"
#include "chart/engine/axes/AxisDrawParts.h"
#include "chart/engine/axes/ChartAxis.h"
#include "chart/foundation/TeeShape.h"
#include "chart/series/gauge/GaugeMinMax.h"
#include "chart/series/gauge/GaugeSeriesPointer.h"
#include "platform/classes/PropAccess.h"
#include "platform/rtl/FloatFormat.h"
#include "platform/rtl/NumberText.h"
#include "platform/rtl/RtlMath.h"
#include "platform/ui/Button.h"
#include "platform/ui/CheckBox.h"
#include "platform/ui/Edit.h"
#include "platform/ui/PageControl.h"
#include "platform/ui/UpDown.h"

namespace {

// A published sub-object of the gauge that only some scaled gauges have; none otherwise.
template <class T>
T* GaugePart(TObject* gauge, const char* name) {
    if (!gauge) return nullptr;
    // The name is checked against the class's published properties before it is read, so a gauge
    // without that property yields null; a property of another type also yields null through the
    // dynamic_cast.
    for (const TPropInfo& prop : gauge->ClassType().Properties())
        if (prop.Name == name) return dynamic_cast<T*>(GetObjectProp(gauge, name));
    return nullptr;
}

}  // namespace

// Order matters: the controls must exist, and Green and Red must be assigned, before
// BindProperties and ConnectHandlers reach them.
TLinearGaugeEditor::TLinearGaugeEditor(TComponent* owner) : TNumericGaugeEditor(owner) {
    BuildOptionsButtons();
    BuildAxisPage();
    Green = BuildRangePage("Green Line");
    Red = BuildRangePage("Red Line");
    BindProperties();
    ConnectHandlers();
}

TLinearGaugeEditor::~TLinearGaugeEditor() {
    // The axis form is created with no owner in LoadControls, so nothing else frees it.
    if (FAxisEditor) TObject::Free(FAxisEditor);
}

// Null for gauges without a scale, which every handler below checks before touching the gauge.
TCustomGaugeMinMax* TLinearGaugeEditor::ScaledGauge() const {
    return dynamic_cast<TCustomGaugeMinMax*>(Gauge());
}

// --- Building.

void TLinearGaugeEditor::BuildOptionsButtons() {
    BValueArea = MakePushButton(TabOptions, 230, 8, 110, "&Value area...");
    BMaxIndicator = MakePushButton(TabOptions, 230, 40, 110, "&Max. Indicator...");
    BHand = MakePushButton(TabOptions, 230, 72, 110, "&Hand...");
}

void TLinearGaugeEditor::BuildAxisPage() {
    TabAxis = MakeTabSheet(this, PageControl1, "Axis");
    PageAxis = MakeControl<TPageControl>(TabAxis);
    PageAxis->SetAlign(alClient);
    TabTicks = MakeTabSheet(this, PageAxis, "Ticks");
    TabLabels = MakeTabSheet(this, PageAxis, "Labels");
    TabTitle = MakeTabSheet(this, PageAxis, "Title");

    MakeLabel(TabTicks, 8, 12, "M&aximum:");
    EMaximum = MakeControl<TEdit>(TabTicks, 70, 8, 70, 21);
    MakeLabel(TabTicks, 8, 40, "M&inimum:");
    EMinimum = MakeControl<TEdit>(TabTicks, 70, 36, 70, 21);
    BTicks = MakePushButton(TabTicks, 160, 8, 90, "&Ticks...");
    TUpDownEdit tickSize = MakeUpDownEdit(TabTicks, 260, 10, 45, 1, 1000);
    ETickSize = tickSize.Edit;
    UDTickSize = tickSize.UpDown;
    // The minor tick distance may be negative, unlike the sizes and the count.
    TUpDownEdit distance = MakeUpDownEdit(TabTicks, 70, 68, 45, -1000, 1000);
    EMinorDistance = distance.Edit;
    UDMinorDistance = distance.UpDown;
    BMinorTicks = MakePushButton(TabTicks, 160, 40, 90, "&Minor Ticks...");
    TUpDownEdit minorCount = MakeUpDownEdit(TabTicks, 260, 42, 45, 0, 100);
    EMinorCount = minorCount.Edit;
    UDMinorCount = minorCount.UpDown;
    TUpDownEdit minorSize = MakeUpDownEdit(TabTicks, 260, 74, 45, 1, 1000);
    EMinorSize = minorSize.Edit;
    UDMinorSize = minorSize.UpDown;
    BAxisPen = MakeControl<TButtonPen>(TabTicks, 160, 104, 90, 25);
    BAxisPen->SetCaption("&Axis...");

    MakeLabel(TabLabels, 8, 12, "&Format:");
    EFormat = MakeControl<TEdit>(TabLabels, 70, 8, 100, 21);
    BLabelsFont = MakePushButton(TabLabels, 8, 40, 90, "&Font...");
    CBLabels = MakeCheckBox(TabLabels, 8, 72, 90, "&Visible");
}

TLinearGaugeEditor::TRangeControls TLinearGaugeEditor::BuildRangePage(const char* caption) {
    TRangeControls c;
    c.Tab = MakeTabSheet(this, PageControl1, caption);
    MakeLabel(c.Tab, 8, 12, "St&art value:");
    // Range start and end are whole numbers between -32000 and 32000 here, whatever the gauge
    // holds.
    TUpDownEdit start = MakeUpDownEdit(c.Tab, 90, 8, 60, -32000, 32000);
    c.EStart = start.Edit;
    c.UDStart = start.UpDown;
    MakeLabel(c.Tab, 8, 40, "&End value:");
    TUpDownEdit end = MakeUpDownEdit(c.Tab, 90, 36, 60, -32000, 32000);
    c.EEnd = end.Edit;
    c.UDEnd = end.UpDown;
    c.BStyle = MakePushButton(c.Tab, 8, 70, 90, "&Style...");
    c.CBVisible = MakeCheckBox(c.Tab, 110, 74, 90, "&Visible");
    return c;
}

void TLinearGaugeEditor::BindProperties() {
    using G = TCustomGaugeMinMax;
    auto gauge = [this] { return ScaledGauge(); };
    // Each lambda asks for the gauge again on every call, so a binding never holds a pointer to a
    // gauge that is no longer edited.
    auto ticks = [this]() -> TGaugeSeriesPointer* {
        return ScaledGauge() ? ScaledGauge()->Ticks() : nullptr;
    };
    auto minorTicks = [this]() -> TGaugeSeriesPointer* {
        return ScaledGauge() ? ScaledGauge()->MinorTicks() : nullptr;
    };
    auto axis = [this]() -> TChartAxis* {
        return ScaledGauge() ? ScaledGauge()->ScaleAxis() : nullptr;
    };
    // Sizes accept only positive typed numbers, and only while the form shows.
    const TNumberEditRule whileShowing{.Typed = TTypedNumber::Positive, .OnlyWhileShowing = true};
    BindUpDownEdit(*this, {ETickSize, UDTickSize}, ticks, &TSeriesPointer::VertSize,
                   &TSeriesPointer::SetVertSize, whileShowing);
    BindUpDownEdit(*this, {EMinorDistance, UDMinorDistance}, gauge, &G::MinorTickDistance,
                   &G::SetMinorTickDistance, {.OnlyWhileShowing = true});
    BindUpDownEdit(*this, {EMinorCount, UDMinorCount}, axis, &TChartAxis::MinorTickCount,
                   &TChartAxis::SetMinorTickCount, {.OnlyWhileShowing = true});
    // The displayed size is the pointer's larger dimension; a typed value is written through
    // SetSize.
    BindUpDownEdit(*this, {EMinorSize, UDMinorSize}, minorTicks, &TSeriesPointer::LargestSize,
                   &TSeriesPointer::SetSize, whileShowing);
    BindCheckBox(*this, CBLabels, axis, &TChartAxis::Labels, &TChartAxis::SetLabels);
}

void TLinearGaugeEditor::ConnectRange(const TRangeControls& controls,
                                      TGaugePointerRange* (TCustomGaugeMinMax::*range)() const) {
    // Capturing the member pointer lets the green and red pages share this code, each reading its
    // own range from the gauge.
    auto current = [this, range]() -> TGaugePointerRange* {
        return ScaledGauge() ? (ScaledGauge()->*range)() : nullptr;
    };
    // The gauge's value is rounded for display: a start of 12.6 shows as 13, and typing a number
    // writes it back as a whole value.
    BindUpDownEdit(
        *this, {controls.EStart, controls.UDStart}, current,
        [](const TGaugePointerRange& r) { return RoundToInt(r.StartValue()); },
        [](TGaugePointerRange& r, int v) { r.SetStartValue(v); },
        {.Typed = TTypedNumber::InRange, .OnlyWhileShowing = true});
    BindUpDownEdit(
        *this, {controls.EEnd, controls.UDEnd}, current,
        [](const TGaugePointerRange& r) { return RoundToInt(r.EndValue()); },
        [](TGaugePointerRange& r, int v) { r.SetEndValue(v); },
        {.Typed = TTypedNumber::InRange, .OnlyWhileShowing = true});
    BindCheckBox(*this, controls.CBVisible, current, &TSeriesPointer::Visible,
                 &TSeriesPointer::SetVisible);
    // With no scaled gauge, or no range, the click does nothing.
    controls.BStyle->OnClick = [this, current](TObject*) {
        if (TGaugePointerRange* r = current()) ShowPointerEditor(this, r);
    };
}

void TLinearGaugeEditor::ConnectHandlers() {
    ConnectRange(Green, &TCustomGaugeMinMax::GreenLine);
    ConnectRange(Red, &TCustomGaugeMinMax::RedLine);
    // A limit typed is written while the form shows, under the rule of typed numbers.
    auto limit = [this](TEdit* edit, double (TCustomGaugeMinMax::*get)() const,
                        void (TCustomGaugeMinMax::*set)(double)) {
        WireFloatEdit(
            edit,
            [this, get]() -> std::optional<double> {
                if (TCustomGaugeMinMax* gauge = ScaledGauge()) return (gauge->*get)();
                return std::nullopt;
            },
            [this, set](double value) {
                if (TCustomGaugeMinMax* gauge = ScaledGauge()) (gauge->*set)(value);
            },
            [this] { return Loading() || !Showing(); });
    };
    limit(EMaximum, &TCustomGaugeMinMax::Maximum, &TCustomGaugeMinMax::SetMaximum);
    limit(EMinimum, &TCustomGaugeMinMax::Minimum, &TCustomGaugeMinMax::SetMinimum);
    EFormat->OnChange = [this](TObject*) {
        // Same rule for the format: only changes made by the user while the form shows reach the
        // gauge.
        if (!Loading() && Showing() && ScaledGauge())
            ScaledGauge()->SetValueFormat(EFormat->Text());
    };
    BValueArea->OnClick = [this](TObject*) {
        // Found by published name on any gauge, so the button works for any gauge that publishes
        // this property, not only the linear one.
        if (auto* area = GaugePart<TTeeCustomShape>(Gauge(), "ValueArea"))
            ShowShapeEditor(this, area, true);
    };
    BMaxIndicator->OnClick = [this](TObject*) {
        if (auto* indicator = GaugePart<TSeriesPointer>(Gauge(), "MaxValueIndicator"))
            ShowPointerEditor(this, indicator);
    };
    BHand->OnClick = [this](TObject*) {
        if (ScaledGauge()) ShowPointerEditor(this, ScaledGauge()->Hand());
    };
    BTicks->OnClick = [this](TObject*) {
        if (ScaledGauge()) ShowPointerEditor(this, ScaledGauge()->Ticks());
    };
    BMinorTicks->OnClick = [this](TObject*) {
        if (ScaledGauge()) ShowPointerEditor(this, ScaledGauge()->MinorTicks());
    };
    BLabelsFont->OnClick = [this](TObject*) {
        // The labels font belongs to the scale axis; a gauge without one makes the button inert.
        if (TChartAxis* axis = ScaledGauge() ? ScaledGauge()->ScaleAxis() : nullptr)
            ShowFontEditor(this, axis->LabelsFont());
    };
}

// --- Loading.

void TLinearGaugeEditor::LoadControls() {
    // Needs a scaled gauge: DoShow returns before calling this when ScaledGauge is null, and the
    // line below dereferences it.
    TCustomGaugeMinMax* gauge = ScaledGauge();
    TChartAxis* axis = gauge->ScaleAxis();
    if (axis) BAxisPen->LinkPen(axis->Axis());
    EMaximum->SetText(FloatToStr(gauge->Maximum()));
    EMinimum->SetText(FloatToStr(gauge->Minimum()));
    EFormat->SetText(gauge->ValueFormat());
    // Only gauges that have them offer the value area and the maximum indicator.
    BValueArea->SetVisible(GaugePart<TTeeCustomShape>(gauge, "ValueArea") != nullptr);
    BMaxIndicator->SetVisible(GaugePart<TSeriesPointer>(gauge, "MaxValueIndicator") != nullptr);
    // Built only once; later loads just reload it, so an axis found later than the first load is
    // still picked up once.
    if (axis && !FAxisEditor) {
        // The axis editor's title page, moved into this form's Title page.
        FAxisEditor = new TFormTeeAxis(nullptr, axis);
        FAxisEditor->PageAxis->SetActivePage(FAxisEditor->TabTitle);
        // Only the title sub-page is moved into this form; the rest of the axis editor stays
        // unshown.
        FAxisEditor->PageTitle->SetParent(TabTitle);
        FAxisEditor->PageTitle->SetAlign(alClient);
    }
    if (FAxisEditor) FAxisEditor->Reload();
    // Each load returns the Axis page to its Ticks sub-page.
    PageAxis->SetActivePage(TabTicks);
}

void TLinearGaugeEditor::DoShow() {
    TNumericGaugeEditor::DoShow();
    // The base class shows first; a gauge without a scale leaves these pages unfilled.
    if (!ScaledGauge()) return;
    auto loading = LoadGuard();
    LoadControls();
}
