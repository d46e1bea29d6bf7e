/*
 * Draws an analogue clock on a polar face. The constructor sets up a circled, legend-less face
 * with one point, and starts a one-second timer whose Tick repaints the series. DrawAllValues
 * splits GetTime into hand angles and draws the hour and minute arrows, the second line and, if
 * shown, a pointer at the second hand's tip. AttachedToChart and DetachedFromChart share one saved
 * axis visibility among all clocks on a chart. Publish hides the inherited point, axis and mark
 * settings.
 */
#include "chart/series/polar/ClockSeries.h"

#include "chart/engine/panel/AxisPanel.h"
#include "chart/foundation/Canvas3D.h"
#include "chart/foundation/ChartBrush.h"
#include "chart/foundation/ChartPen.h"
#include "chart/series/kernels/PolarLabels.h"
#include "platform/classes/NestedDefaults.h"
#include "platform/classes/Publisher.h"
#include "platform/rtl/DateTimeFormat.h"
#include "platform/rtl/FormatSettings.h"
#include "platform/ui/Timer.h"

const TEnumInfo& ClockSeriesStyleNames() {
    static const TEnumInfo names{"cssDecimal", "cssRoman"};
    return names;
}

// The deleter FTimer uses, so the timer is released through TObject::Free rather than delete.
void TClockSeries::TFreeTimer::operator()(TTimer* timer) const { TObject::Free(timer); }

// The timer has no owner component; FTimer is its only owner.
TClockSeries::TClockSeries(TComponent* owner)
    : TCustom2DPolarSeries(owner),
      FPenHours(std::make_unique<TChartPen>(StyleChangedEvent())),
      FPenMinutes(std::make_unique<TChartPen>(StyleChangedEvent())),
      FPenSeconds(std::make_unique<TChartPen>(StyleChangedEvent())),
      FTimer(new TTimer(nullptr)) {
    Pointer()->SetVisible(false);
    Brush()->SetStyle(bsSolid);
    SetCircleLabels(true);
    SetRotationAngle(90);
    SetCircled(true);
    SetShowInLegend(false);
    // DrawAllValues ignores point values; this gives the series its single point, matching
    // DefaultSampleCount of 1.
    AddXYPoint(0, 0);
    FTimer->SetInterval(1000);
    // OnTimer captures this, so the timer must not outlive the series.
    FTimer->OnTimer = [this](TObject*) { Tick(); };
    FTimer->SetEnabled(true);
}

// Freed first in the destructor body, before the pens that Tick's repaint would use are destroyed.
TClockSeries::~TClockSeries() { FTimer.reset(); }

void TClockSeries::SetPenHours(const TChartPen* value) { FPenHours->Assign(value); }
void TClockSeries::SetPenMinutes(const TChartPen* value) { FPenMinutes->Assign(value); }
void TClockSeries::SetPenSeconds(const TChartPen* value) { FPenSeconds->Assign(value); }

TDateTime TClockSeries::GetTime() {
    TDateTime time = Now();
    if (OnGetTime) OnGetTime(*this, time);
    return time;
}

// The timer is off while Repaint runs, so no tick is handled while this repaint is under way.
void TClockSeries::Tick() {
    FTimer->SetEnabled(false);
    Repaint();
    FTimer->SetEnabled(true);
}

void TClockSeries::SetParentChart(TCustomAxisPanel* value) {
    TCustom2DPolarSeries::SetParentChart(value);
    // The hours are 30 degrees apart; a chart read from a stream keeps the increment it holds.
    if (!ComponentState().Contains(csLoading)) SetAngleIncrement(30);
}

// Walks the chart's series in list order and returns the first clock that is not this one;
// FParentChart must be set, which DetachedFromChart checks before calling.
const TClockSeries* TClockSeries::OtherClockOnChart() const {
    for (const TChartSeries* series : FParentChart->SeriesList())
        if (const auto* clock = dynamic_cast<const TClockSeries*>(series); clock && clock != this)
            return clock;
    return nullptr;
}

// The clocks of a chart hide its axes together: the first keeps what it found, the others take
// that over (they find the axes hidden by a clock, not by the user), and only the last to go
// gives it back.
void TClockSeries::AttachedToChart() {
    TCustom2DPolarSeries::AttachedToChart();
    const TClockSeries* other = OtherClockOnChart();
    // Example: axes visible, clock A attaches and saves true, then clock B attaches and finds them
    // hidden, so it copies A's true. When A leaves, B remains and the axes stay hidden; when B
    // leaves, none remains and true is restored.
    FSavedAxisVisible = other ? other->FSavedAxisVisible : FParentChart->AxisVisible();
    FParentChart->SetAxisVisible(false);
}

void TClockSeries::DetachedFromChart() {
    // Not restored while the chart is being destroyed, nor while another clock stays; the test
    // runs before the base class detaches.
    if (FParentChart && !FParentChart->ComponentState().Contains(csDestroying) &&
        !OtherClockOnChart())
        FParentChart->SetAxisVisible(FSavedAxisVisible);
    TCustom2DPolarSeries::DetachedFromChart();
}

void TClockSeries::DoBeforeDrawValues() {
    TCanvas3D& canvas = *FParentChart->Canvas3D();
    // The face, its ring and its labels as projected: a turned view draws them beyond the plot
    // area's upright rectangle, at any depth of the chart.
    const TRect area =
        FParentChart->View3D()
            ? canvas.ProjectedBoxFillBounds(FParentChart->ChartRect(), 0, FParentChart->Width3D())
            : FParentChart->ChartRect();
    // Only the base drawing of face, ring and labels is blended; the hands drawn later in
    // DrawAllValues fall outside it. A transparency of 0 skips blending.
    TTeeBlend* blend = Transparency() > 0 ? canvas.BeginBlending(area, Transparency()) : nullptr;
    TCustom2DPolarSeries::DoBeforeDrawValues();
    if (blend) canvas.EndBlending(blend);
}

TPoint TClockSeries::HandEnd(double angle, double factor) const {
    TPoint p;
    // Example: XRadius 200 and factor 1.3 give 130 pixels across. The hour, minute and second
    // hands (1.3, 1.7, 1.8) reach 65%, 85% and 90% of the radius.
    AngleToPointDegrees(angle, factor * XRadius / 2, factor * YRadius / 2, p.X, p.Y);
    return p;
}

void TClockSeries::DrawHand(const TChartPen* pen, double angle, double factor, int width,
                            int height) {
    TCanvas3D& canvas = *FParentChart->Canvas3D();
    canvas.UsePen(pen);
    // Width and height size the arrow head in pixels; the hand lies at the back depth, behind the
    // points.
    canvas.DrawArrowDefault(true, Centre(), HandEnd(angle, factor), width, height, BackDepth);
}

void TClockSeries::DrawAllValues() {
    int hour = 0, minute = 0, second = 0, millisecond = 0;
    // GetTime lets OnGetTime replace the local time before it is split into parts, which
    // ClockHandAngles turns into degrees.
    DecodeTime(GetTime(), hour, minute, second, millisecond);
    const TClockHands hands = ClockHandAngles(hour, minute, second, millisecond);
    TCanvas3D& canvas = *FParentChart->Canvas3D();
    // One brush, in the series colour, fills both arrows.
    canvas.UseBrushColored(Brush(), SeriesColor());
    if (FPenHours->Visible()) DrawHand(FPenHours.get(), hands.Hours, 1.3, 14, 20);
    if (FPenMinutes->Visible()) DrawHand(FPenMinutes.get(), hands.Minutes, 1.7, 10, 16);
    // The tip is computed even when the second pen is hidden, because the pointer is drawn there.
    const TPoint second_end = HandEnd(hands.Seconds, 1.8);
    if (FPenSeconds->Visible()) {
        canvas.UsePen(FPenSeconds.get());
        canvas.DrawLineAtZ(CircleXCenter, CircleYCenter, second_end.X, second_end.Y, BackDepth);
    }
    if (Pointer()->Visible()) Pointer()->DrawAtPoint(second_end);
}

std::string TClockSeries::AngleLabelText(int /*index*/, double angle) {
    // The angle label becomes a clock numeral, Roman or decimal according to FStyle.
    return ClockLabel(angle, FStyle == cssRoman);
}

std::string TClockSeries::LegendItemText(int /*legendIndex*/, TLegendTextStyle /*style*/) {
    // The clock's single legend item shows the current time in the long time format.
    return FormatDateTime(FormatSettings().LongTimeFormat, GetTime());
}

// Clock fields are copied only from another clock; the base class then copies the polar settings.
void TClockSeries::Assign(const TPersistent* source) {
    if (auto* other = dynamic_cast<const TClockSeries*>(source)) {
        FPenHours->Assign(other->FPenHours.get());
        FPenMinutes->Assign(other->FPenMinutes.get());
        FPenSeconds->Assign(other->FPenSeconds.get());
        FStyle = other->FStyle;
    }
    TCustom2DPolarSeries::Assign(source);
}

void TClockSeries::Publish(TPublisher<TClockSeries>& p) {
    using S = TClockSeries;
    // The clock draws the time, not points: it keeps the face (circle, numerals, hands) and none
    // of the settings of points, values, axes, marks or titles.
    p.Withdraw({"AngleIncrement", "AngleValues", "ClockWiseLabels", "CloseCircle",
                "LabelsMargin",   "Pen",         "Pointer",         "RadiusIncrement",
                "RadiusValues",   "TreatNulls",  "ShowInEditor",    "Title",
                "ColorEachPoint", "ColorSource", "Cursor",          "DataSource",
                "Depth",          "HorizAxis",   "Marks",           "PercentFormat",
                "SeriesColor",    "ValueFormat", "VertAxis",        "XLabelsSource",
                "XValues",        "YValues",     "CustomXRadius",   "CustomYRadius",
                "Shadow"});
    NestedDefault(p, "Brush", "Style", bsSolid);
    p.Inherited("Circled").Default(true);
    p.Inherited("CircleLabels").Default(true);
    p.Object("PenHours", &S::PenHours, &S::SetPenHours);
    p.Object("PenMinutes", &S::PenMinutes, &S::SetPenMinutes);
    p.Object("PenSeconds", &S::PenSeconds, &S::SetPenSeconds);
    p.Inherited("RotationAngle").Default(90);
    p.Inherited("ShowInLegend").Default(false);
    // The default cssRoman matches the initial value of FStyle, so a Roman clock writes no Style.
    p.Enumeration("Style", ClockSeriesStyleNames(), &S::Style, &S::SetStyle).Default(int(cssRoman));
}
