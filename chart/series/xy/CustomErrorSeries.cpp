#include "chart/series/xy/CustomErrorSeries.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "chart/engine/axes/ChartAxis.h"
#include "chart/engine/panel/AxisPanel.h"
#include "chart/engine/series/SampleRandom.h"
#include "chart/engine/series/SeriesMarks.h"
#include "chart/foundation/Canvas3D.h"
#include "chart/foundation/LibraryTexts.h"
#include "chart/foundation/ProjectedHitTest.h"
#include "platform/classes/Publisher.h"
#include "platform/rtl/RtlMath.h"

const TEnumInfo& ErrorSeriesStyleNames() {
    static const TEnumInfo names{"essLeft", "essRight",  "essLeftRight",
                                 "essTop",  "essBottom", "essTopBottom"};
    return names;
}
const TEnumInfo& ErrorWidthUnitsNames() {
    static const TEnumInfo names{"ewuPercent", "ewuPixels"};
    return names;
}

TCustomErrorSeries::TCustomErrorSeries(TComponent* owner)
    : TBarSeries(owner), FErrorPen(CreateLinkedPen()) {
    FErrorValues = new TChartValueList(this, TxtExtStdError);
    Marks()->Hide();
}
TCustomErrorSeries::~TCustomErrorSeries() = default;

void TCustomErrorSeries::SetErrorPen(const TChartPen* value) {
    FErrorPen->Assign(value);
    if (!FDrawsBars) SetSeriesColor(FErrorPen->Color());
}

// The whiskers of a series without bars are its colour.
void TCustomErrorSeries::SetSeriesColor(TColor value) {
    TBarSeries::SetSeriesColor(value);
    if (!FDrawsBars) FErrorPen->SetColor(value);
}

int TCustomErrorSeries::AddErrorPoint(double x, double y, double error, const std::string& label,
                                      TColor color) {
    FErrorValues->TempValue = error;
    return AddXYPoint(x, y, label, color);
}

int TCustomErrorSeries::StrokeWidth(int barWidth) const {
    if (FErrorWidth == 0) return barWidth;
    return FErrorWidthUnits == ewuPixels ? FErrorWidth : RoundToInt(FErrorWidth * barWidth * 0.01);
}

bool TCustomErrorSeries::IsHorizontalStyle() const {
    return FErrorStyle == essLeft || FErrorStyle == essRight || FErrorStyle == essLeftRight;
}

void TCustomErrorSeries::SelectErrorPen(int valueIndex) {
    TCanvas3D& canvas = *FParentChart->Canvas3D();
    if (valueIndex == -1 || FDrawsBars)
        canvas.UsePen(FErrorPen.get());
    else
        canvas.UsePenWithColor(FErrorPen.get(), ValueColor(valueIndex));
    canvas.SetBackgroundMode(TRANSPARENT);
}

bool TCustomErrorSeries::PointsDown(int valueIndex) const {
    return FDrawsBars && YValues()[valueIndex] < YOrigin();
}

// An error is an amount, whichever sign it was stored with: the whiskers reach as far either
// way, and the axis reaches their ends.
double TCustomErrorSeries::ErrorAmount(int valueIndex) const {
    return std::fabs((*FErrorValues)[valueIndex]);
}

double TCustomErrorSeries::WhiskerEnd(int valueIndex) const {
    const double y = YValues()[valueIndex], e = ErrorAmount(valueIndex);
    return PointsDown(valueIndex) ? y - e : y + e;
}

int TCustomErrorSeries::WhiskerLines(const TWhisker& w, std::array<TWhiskerLine, 4>& lines) const {
    const int x = w.X, y = w.Y, half = w.Stroke / 2;
    int n = 0;
    auto horizontal = [&](int to) {
        lines[size_t(n++)] = {x, y, to, y};
        lines[size_t(n++)] = {to, y - half, to, y + half};
    };
    auto vertical = [&](int to) {
        lines[size_t(n++)] = {x, y, x, to};
        lines[size_t(n++)] = {x - half, to, x + half, to};
    };
    switch (FErrorStyle) {
        case essLeft:
            horizontal(x - w.Back);
            break;
        case essRight:
            horizontal(x + w.Length);
            break;
        case essLeftRight:
            horizontal(x - w.Back);
            horizontal(x + w.Length);
            break;
        case essTop:
            vertical(y - w.Length);
            break;
        case essBottom:
            vertical(y + w.Back);
            break;
        case essTopBottom:
            vertical(y - w.Length);
            vertical(y + w.Back);
            break;
    }
    return n;
}

void TCustomErrorSeries::DrawWhisker(const TWhisker& w, bool is3D) {
    TCanvas3D& canvas = *FParentChart->Canvas3D();
    std::array<TWhiskerLine, 4> lines;
    const int n = WhiskerLines(w, lines);
    for (int k = 0; k < n; ++k) {
        const TWhiskerLine& l = lines[size_t(k)];
        if (is3D)
            canvas.DrawLineAtZ(l.X0, l.Y0, l.X1, l.Y1, MidDepth);
        else
            canvas.DrawLine(l.X0, l.Y0, l.X1, l.Y1);
    }
}

TCustomErrorSeries::TWhisker TCustomErrorSeries::WhiskerOf(int valueIndex, const TRect& bar) const {
    TWhisker w;
    w.X = (bar.Left + bar.Right) / 2;
    w.Y = MultiBar() == mbStacked100 ? YValueToPixel(100) : YValueToPixel(YValues()[valueIndex]);
    w.Stroke = StrokeWidth(bar.Right - bar.Left);
    const TChartAxis& axis = IsHorizontalStyle() ? *ResolvedHorizAxis() : *ResolvedVertAxis();
    // Sideways whiskers measure the error along X, from the point's X.
    const double v = IsHorizontalStyle() ? XValues()[valueIndex] : YValues()[valueIndex],
                 e = ErrorAmount(valueIndex);
    // On a logarithmic axis each length is the distance from the value to the value plus or
    // less the error. On a linear one that is the error's own size, which is taken as such:
    // measured from zero (|v + e| less |v|) a negative value's whisker came out shortened or
    // turned round.
    w.Length = w.Back = axis.ValueSizeInPixels(e);
    if (axis.Logarithmic()) {
        const int at = axis.ValueSizeInPixels(std::fabs(v));
        w.Length = axis.ValueSizeInPixels(std::fabs(v + e)) - at;
        // Sideways whiskers end at X less the error, as the axis' range and the click take
        // them; upright ones keep the lower whisker as long as the upper. No end at or below 0
        // shows: that whisker keeps the other one's length.
        w.Back = IsHorizontalStyle() && v - e > 0 ? at - axis.ValueSizeInPixels(v - e) : w.Length;
    }
    // A bar below its origin carries its whiskers away from the origin: the top one downwards
    // to the value less the error.
    if (PointsDown(valueIndex) && !IsHorizontalStyle()) {
        const int length = w.Length;
        w.Length = -w.Back;
        w.Back = -length;
    }
    // The top whisker reaches the higher values (the right one the higher ones along X), which
    // an inverted axis shows at its other end.
    if (axis.Inverted()) {
        w.Length = -w.Length;
        w.Back = -w.Back;
    }
    return w;
}

void TCustomErrorSeries::DrawBar(int valueIndex, int barStart, int barEnd) {
    if (FDrawsBars) TBarSeries::DrawBar(valueIndex, barStart, barEnd);
    if (!FErrorPen->Visible() || (*FErrorValues)[valueIndex] == 0) return;
    const TWhisker w = WhiskerOf(valueIndex, BarBounds);
    SelectErrorPen(valueIndex);
    DrawWhisker(w, FParentChart->View3D());
}

// The pen's room lies at the end of the axis the whiskers reach towards, which an inverted axis
// shows at its other side.
void TCustomErrorSeries::HorizontalMarginsNeeded(int& left, int& right) {
    TBarSeries::HorizontalMarginsNeeded(left, right);
    const int w = FErrorPen->Width();
    const TValueEndMargins ends = HorizontalValueEnds(left, right);
    if (FErrorStyle == essLeft || FErrorStyle == essLeftRight)
        ends.AtLowest = std::max(ends.AtLowest, w);
    if (FErrorStyle == essRight || FErrorStyle == essLeftRight)
        ends.AtHighest = std::max(ends.AtHighest, w);
}

// The top whisker reaches the higher values, the bottom one the lower ones, each the other way
// for a bar below its origin.
void TCustomErrorSeries::VerticalMarginsNeeded(int& top, int& bottom) {
    TBarSeries::VerticalMarginsNeeded(top, bottom);
    bool up = Count() == 0, down = false;
    for (int i = 0; i < Count(); ++i) (PointsDown(i) ? down : up) = true;
    const bool tops = FErrorStyle == essTop || FErrorStyle == essTopBottom,
               bottoms = FErrorStyle == essBottom || FErrorStyle == essTopBottom;
    const int w = FErrorPen->Width();
    const TValueEndMargins ends = VerticalValueEnds(top, bottom);
    if ((tops && up) || (bottoms && down)) ends.AtHighest = std::max(ends.AtHighest, w);
    if ((bottoms && up) || (tops && down)) ends.AtLowest = std::max(ends.AtLowest, w);
    // The cross strokes of sideways whiskers stand across the rows of the highest and lowest
    // points, half a stroke each way, as upright whiskers' strokes lie across a bar's place.
    if (IsHorizontalStyle() && Count() > 0) {
        CalcBarSize();
        // The widest a bar's place comes out (CalcBarRect): its size, its pen and a pixel.
        const int place = BarSize() + 1 + (Pen()->Visible() ? std::max(1, Pen()->Width()) : 1);
        const int half = StrokeWidth(place) / 2 + (w + 1) / 2;
        ends.AtHighest = std::max(ends.AtHighest, half);
        ends.AtLowest = std::max(ends.AtLowest, half);
    }
}

// Sideways whiskers reach X less or plus the error; the horizontal axis covers their ends where
// it places the bars by their X values.
double TCustomErrorSeries::SidewaysReach(double inherited, bool maximum) {
    const bool reaches = maximum ? FErrorStyle == essRight || FErrorStyle == essLeftRight
                                 : FErrorStyle == essLeft || FErrorStyle == essLeftRight;
    if (!reaches || MultiBar() == mbSideAll || MultiBar() == mbSelfStack) return inherited;
    const bool logarithmic = ResolvedHorizAxis() && ResolvedHorizAxis()->Logarithmic();
    double result = inherited;
    for (int i = 0; i < Count(); ++i) {
        const double end = maximum ? XValues()[i] + ErrorAmount(i) : XValues()[i] - ErrorAmount(i);
        // A logarithmic axis shows no end at or below 0.
        if (!std::isfinite(end) || (logarithmic && end <= 0)) continue;
        result = maximum ? std::max(result, end) : std::min(result, end);
    }
    return result;
}

double TCustomErrorSeries::GetMaxXValue() {
    return SidewaysReach(TBarSeries::GetMaxXValue(), true);
}
double TCustomErrorSeries::GetMinXValue() {
    return SidewaysReach(TBarSeries::GetMinXValue(), false);
}

double TCustomErrorSeries::GetMaxYValue() {
    if (FDrawsBars) {
        double result = TBarSeries::GetMaxYValue();
        for (int i = 0; i < Count(); ++i) result = std::max(result, WhiskerEnd(i));
        return result;
    }
    double result = 0;
    for (int i = 0; i < Count(); ++i) {
        const double v = YValues()[i] + ErrorAmount(i);
        result = i == 0 ? v : std::max(result, v);
    }
    return result;
}

double TCustomErrorSeries::GetMinYValue() {
    if (FDrawsBars) {
        double result = TBarSeries::GetMinYValue();
        for (int i = 0; i < Count(); ++i) result = std::min(result, WhiskerEnd(i));
        return result;
    }
    double result = 0;
    for (int i = 0; i < Count(); ++i) {
        const double v = YValues()[i] - ErrorAmount(i);
        result = i == 0 ? v : std::min(result, v);
    }
    return result;
}

void TCustomErrorSeries::PrepareLegendCanvas(int /*valueIndex*/, TColor& /*backColor*/,
                                             TBrushStyle& /*style*/) {
    SelectErrorPen(-1);
}

void TCustomErrorSeries::DrawLegendShape(int /*valueIndex*/, const TRect& rect) {
    TWhisker w;
    w.X = (rect.Left + rect.Right) / 2;
    w.Y = (rect.Top + rect.Bottom) / 2;
    w.Length = w.Back = (rect.Bottom - rect.Top) / 2 - 1;
    w.Stroke = rect.Right - rect.Left;
    DrawWhisker(w, false);
}

int TCustomErrorSeries::ValueIndexAt(int x, int y) {
    if (FirstInView < 0 || !FParentChart) return -1;
    if (FDrawsBars)
        for (int i = FirstInView; i <= std::min(LastInView, Count() - 1); ++i)
            if (BarContains(i, TPoint{x, y})) return i;
    // The whiskers exactly as they are drawn: from the middle of the bar, away from the origin,
    // at the middle depth; each compared where it shows, with a few pixels' grace or half the
    // pen's width on the screen.
    TProjectedHitTest shown(*FParentChart->Canvas3D(), FParentChart->View3D(), TPoint{x, y});
    const int tolerance = std::max(3, FErrorPen->Width() / 2);
    std::array<TWhiskerLine, 4> lines;
    for (int i = FirstInView; i <= std::min(LastInView, Count() - 1); ++i) {
        if ((*FErrorValues)[i] == 0) continue;  // no whisker drawn
        TRect bar;
        CalcBarRect(i, bar);
        const TWhisker w = WhiskerOf(i, bar);
        const int n = WhiskerLines(w, lines);
        for (int k = 0; k < n; ++k) {
            const TWhiskerLine& l = lines[size_t(k)];
            if (shown.Line(l.X0, l.Y0, l.X1, l.Y1, MidDepth, tolerance)) return i;
        }
    }
    return -1;
}

void TCustomErrorSeries::AddRandomValues(int numValues, bool /*onlyMandatory*/) {
    const TSampleValueBounds b = SampleValueBounds(numValues);
    double x = b.FirstX;
    for (int i = 0; i < numValues; ++i) {
        const double y = RandomBelow(RoundToInt(b.SpreadY));
        AddErrorPoint(x, y, b.SpreadY / (20 + RandomBelow(4)));
        x += b.StepX;
    }
}

void TCustomErrorSeries::PrepareForGallery(bool enabled) {
    TBarSeries::PrepareForGallery(enabled);
    if (FDrawsBars) FErrorPen->SetWidth(2);
    FErrorPen->SetColor(enabled ? clRed : clWhite);
    SetSeriesColor(enabled ? clBlue : clSilver);
}

void TCustomErrorSeries::Assign(const TPersistent* source) {
    if (auto* other = dynamic_cast<const TCustomErrorSeries*>(source)) {
        SetErrorPen(other->FErrorPen.get());
        FErrorStyle = other->FErrorStyle;
        FErrorWidth = other->FErrorWidth;
        FErrorWidthUnits = other->FErrorWidthUnits;
    }
    TBarSeries::Assign(source);
}

void TCustomErrorSeries::Publish(TPublisher<TCustomErrorSeries>& p) {
    using S = TCustomErrorSeries;
    p.Object("ErrorPen", &S::ErrorPen, &S::SetErrorPen);
    p.Object(
        "ErrorValues", [](const S& s) { return const_cast<TChartValueList*>(s.FErrorValues); },
        [](S& s, const TChartValueList* v) { s.SetErrorValues(v); });
    p.Integer("ErrorWidth", &S::ErrorWidth, &S::SetErrorWidth).Default(100);
    p.Enumeration("ErrorWidthUnits", ErrorWidthUnitsNames(), &S::ErrorWidthUnits,
                  &S::SetErrorWidthUnits)
        .Default(ewuPercent);
}
