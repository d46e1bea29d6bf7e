#include "chart/tools/financial/FibonacciTool.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

#include "chart/engine/axes/ChartAxis.h"
#include "chart/engine/panel/AxisPanel.h"
#include "chart/engine/series/ChartSeries.h"
#include "chart/foundation/Canvas3D.h"
#include "chart/foundation/ChartPen.h"
#include "chart/foundation/PointRoutines.h"
#include "chart/foundation/TeeFont.h"
#include "chart/tools/SeriesToolArea.h"
#include "platform/classes/Publisher.h"
#include "platform/rtl/FloatFormat.h"
#include "platform/rtl/RtlMath.h"

const TEnumInfo& FibonacciStyleNames() {
    static const TEnumInfo names{"fsArc", "fsFan"};
    return names;
}

namespace {

TFibonacciTool* ToolOfCollection(TCollection* collection) {
    auto* levels = dynamic_cast<TFibonacciLevels*>(collection);
    return levels ? levels->Tool() : nullptr;
}

}  // namespace

TFibonacciTrendPen::TFibonacciTrendPen(TNotifyEvent onChange) : TChartPen(std::move(onChange)) {
    TNotifyEvent quiet = std::move(OnChange);
    SetColor(TColor(255));
    OnChange = std::move(quiet);
}

void TFibonacciTrendPen::Publish(TPublisher<TFibonacciTrendPen>& p) {
    p.Inherited("Color").Default(TColor(255));
}

TFibonacciItem::TFibonacciItem(TCollection* collection) : TCollectionItem(collection) {
    // The tool makes the pen, so that a change of it repaints the tool's chart.
    if (TFibonacciTool* tool = ToolOfCollection(collection))
        FPen = tool->CreateLinkedPen();
    else
        FPen = std::make_unique<TChartPen>();
}

TFibonacciItem::~TFibonacciItem() = default;

void TFibonacciItem::SetPen(const TChartPen* value) { FPen->Assign(value); }

void TFibonacciItem::Assign(const TPersistent* source) {
    auto* other = dynamic_cast<const TFibonacciItem*>(source);
    if (!other) {
        TCollectionItem::Assign(source);
        return;
    }
    FPen->Assign(other->FPen.get());
    FValue = other->FValue;
}

void TFibonacciItem::Publish(TPublisher<TFibonacciItem>& p) {
    p.Object("Pen", &TFibonacciItem::Pen, &TFibonacciItem::SetPen);
    p.Float("Value", &TFibonacciItem::Value, &TFibonacciItem::SetValue);
}

TFibonacciLevels::TFibonacciLevels(TFibonacciTool* tool)
    : TOwnedCollection(tool, &TFibonacciItem::StaticClass()), FTool(tool) {}

TFibonacciTool::TFibonacciTool(TComponent* owner)
    : TTeeCustomToolSeries(owner),
      FLevels(std::make_unique<TFibonacciLevels>(this)),
      FLabelsFont(std::make_unique<TTeeFont>(StyleChangedEvent())),
      FTrendPen(std::make_unique<TFibonacciTrendPen>(StyleChangedEvent())) {
    ResetLevels();
}

TFibonacciTool::~TFibonacciTool() = default;

void TFibonacciTool::Publish(TPublisher<TFibonacciTool>& p) {
    using T = TFibonacciTool;
    p.Enumeration("DrawStyle", FibonacciStyleNames(), &T::DrawStyle, &T::SetDrawStyle)
        .Default(fsArc);
    p.Float("EndX", &T::EndX, &T::SetEndX).Default(0.0);
    p.Float("EndY", &T::EndY, &T::SetEndY).Default(0.0);
    p.Integer("LabelsAngle", &T::LabelsAngle, &T::SetLabelsAngle).Default(90);
    p.Object("LabelsFont", &T::LabelsFont, &T::SetLabelsFont);
    p.Object("Levels", &T::Levels, &T::SetLevels);
    p.Boolean("ShowLabels", &T::ShowLabels, &T::SetShowLabels).Default(true);
    p.Float("StartX", &T::StartX, &T::SetStartX).Default(0.0);
    p.Float("StartY", &T::StartY, &T::SetStartY).Default(0.0);
    p.Object("TrendPen", &T::TrendPen, &T::SetTrendPen);
}

void TFibonacciTool::SetLevels(const TFibonacciLevels* value) {
    FLevels->Assign(value);
    Repaint();
}

void TFibonacciTool::SetLabelsFont(const TTeeFont* value) { FLabelsFont->Assign(value); }

void TFibonacciTool::SetTrendPen(const TChartPen* value) { FTrendPen->Assign(value); }

void TFibonacciTool::ResetLevels() {
    TCollectionUpdate update(*FLevels);
    FLevels->Clear();
    for (double value : FDefaultLevels)
        static_cast<TFibonacciItem*>(FLevels->Add())->SetValue(value);
}

void TFibonacciTool::Assign(const TPersistent* source) {
    if (auto* other = dynamic_cast<const TFibonacciTool*>(source)) {
        FDrawStyle = other->FDrawStyle;
        FEndX = other->FEndX;
        FEndY = other->FEndY;
        FLabelsAngle = other->FLabelsAngle;
        FLabelsFont->Assign(other->FLabelsFont.get());
        FLevels->Assign(other->FLevels.get());
        FShowLabels = other->FShowLabels;
        FStartX = other->FStartX;
        FStartY = other->FStartY;
        FTrendPen->Assign(other->FTrendPen.get());
    }
    TTeeCustomToolSeries::Assign(source);
}

TPoint TFibonacciTool::ValueToPixel(double x, double y) const {
    return TPoint{GetHorizAxis()->PixelOfValue(x), GetVertAxis()->PixelOfValue(y)};
}

void TFibonacciTool::ChartDrawEvent(TChartToolEvent event) {
    if (event != cteAfterDraw || !ParentChart()) return;
    TCanvas3D& canvas = *ParentChart()->Canvas3D();
    const bool clipped = ClipToSeriesToolArea(*this);
    canvas.SetBackgroundMode(TRANSPARENT);
    const TPoint start = ValueToPixel(FStartX, FStartY);
    const TPoint end = ValueToPixel(FEndX, FEndY);
    if (FTrendPen->Visible()) {
        canvas.UsePen(FTrendPen.get());
        DrawLine(end, start);
    }
    if (FLevels->Count() > 0 && start != end) {
        FAnchor = FDrawStyle == fsArc ? end : start;
        for (int i = 0; i < FLevels->Count(); ++i) DrawLevel(*FLevels->Level(i));
    }
    if (clipped) canvas.RemoveClipping();
}

namespace {

// The trend's extent along an axis as the user sees it drawn. On a logarithmic axis the size of
// the values' difference is that of the span from 1 to the difference, not the distance between
// the two ends: the arcs would not be in proportion with the trend line.
double DrawnSpan(const TChartAxis& axis, double from, double to) {
    if (axis.Logarithmic()) return std::abs(axis.PixelOfValue(to) - axis.PixelOfValue(from));
    return axis.ValueSizeInPixels(std::abs(to - from));
}

// Where a value lies along an axis as it is drawn: the pixels follow the logarithm of the value
// on a logarithmic axis, the value itself on another. A line straight on the screen is straight
// in these, so that a fan takes its slope from the trend line as the user sees it.
double FibonacciDrawnCoordinate(const TChartAxis& axis, double value) {
    return axis.Logarithmic() ? std::log(value) : value;
}

double FibonacciValueAtCoordinate(const TChartAxis& axis, double coordinate) {
    return axis.Logarithmic() ? std::exp(coordinate) : coordinate;
}

}  // namespace

void TFibonacciTool::DrawLevel(const TFibonacciItem& level) {
    TCanvas3D& canvas = *ParentChart()->Canvas3D();
    canvas.UsePen(level.Pen());
    if (FDrawStyle == fsArc) {
        const double h = DrawnSpan(*GetHorizAxis(), FStartX, FEndX);
        const double v = DrawnSpan(*GetVertAxis(), FStartY, FEndY);
        const int r = RoundToInt(Hypotenuse(h, v) * level.Value() * 0.01);
        // A rising trend's half circles stand on the far side of the end point from the start:
        // the upper half, or the lower one where an inverted vertical axis puts the start above
        // the end on the screen. Equal angles draw the whole circle: a falling trend gets full
        // circles.
        const bool rising = FEndY > FStartY;
        const bool startAbove = GetVertAxis()->PixelOfValue(FStartY) < FAnchor.Y;
        const double from = rising && !startAbove ? 0 : 180;
        const double to = rising && startAbove ? 360 : 180;
        DrawArc(r, from, to);
        DrawLabel(level, TPoint{FAnchor.X - r, FAnchor.Y});
        return;
    }
    TChartSeries* series = Series();
    const double x = series && series->Count() > 0 ? series->XValues().LastValue() : FEndX;
    const TChartAxis& horizontal = *GetHorizAxis();
    const TChartAxis& vertical = *GetVertAxis();
    const double x0 = FibonacciDrawnCoordinate(horizontal, FStartX);
    const double x1 = FibonacciDrawnCoordinate(horizontal, FEndX);
    const double y0 = FibonacciDrawnCoordinate(vertical, FStartY);
    const double y1 = FibonacciDrawnCoordinate(vertical, FEndY);
    const double to = FibonacciDrawnCoordinate(horizontal, x);
    // A vertical trend has no slope to reduce, and a value at or below zero on a logarithmic
    // axis no place: its fans are not drawn.
    if (x1 == x0 || !std::isfinite(x0 + x1 + y0 + y1 + to)) return;
    const double slope = (100 - level.Value()) * ((y1 - y0) / (x1 - x0)) * 0.01;
    const TPoint p = ValueToPixel(x, FibonacciValueAtCoordinate(vertical, (to - x0) * slope + y0));
    DrawLine(FAnchor, p);
    DrawLabel(level, p);
}

void TFibonacciTool::DrawLabel(const TFibonacciItem& level, TPoint at) {
    if (!FShowLabels) return;
    TCanvas3D& canvas = *ParentChart()->Canvas3D();
    canvas.UseFont(FLabelsFont.get());
    if (ParentChart()->View3D())
        canvas.DrawRotatedTextAtZ(at.X, at.Y, 0, FloatToStr(level.Value()), FLabelsAngle);
    else
        canvas.DrawRotatedText(at.X, at.Y, FloatToStr(level.Value()), FLabelsAngle);
}

// Seen in 3-D, what the tool draws lies on the chart's front plane, projected as the series and
// the axes it is read against are.
void TFibonacciTool::DrawLine(TPoint from, TPoint to) {
    TCanvas3D& canvas = *ParentChart()->Canvas3D();
    if (ParentChart()->View3D())
        canvas.DrawLineBetweenAtZ(from, to, 0);
    else
        canvas.DrawLineBetween(from, to);
}

// The arc round the anchor from one angle counter-clockwise to the other (equal angles: the whole
// circle); in 3-D in short lines through the projection.
void TFibonacciTool::DrawArc(int r, double from, double to) {
    TCanvas3D& canvas = *ParentChart()->Canvas3D();
    if (!ParentChart()->View3D()) {
        canvas.DrawArcByAngles(FAnchor.X - r, FAnchor.Y - r, FAnchor.X + r, FAnchor.Y + r, from,
                               to);
        return;
    }
    const double sweep = to > from ? to - from : to - from + 360;
    const auto at = [&](double degrees) {
        const double t = degrees * std::numbers::pi / 180;
        return TPoint{FAnchor.X + RoundToInt(std::cos(t) * r),
                      FAnchor.Y - RoundToInt(std::sin(t) * r)};
    };
    const int steps = std::max(8, int(sweep / 4));
    TPoint last = at(from);
    for (int i = 1; i <= steps; ++i) {
        const TPoint next = at(from + sweep * i / steps);
        canvas.DrawLineBetweenAtZ(last, next, 0);
        last = next;
    }
}
