#include "chart/engine/grid3d/Vector3DSeries.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "chart/engine/axes/ChartAxis.h"
#include "chart/engine/grid3d/PaletteSeriesPublish.h"
#include "chart/engine/panel/AxisPanel.h"
#include "chart/foundation/Canvas3D.h"
#include "chart/foundation/ChartPen.h"
#include "chart/foundation/HitTests.h"
#include "platform/classes/NestedDefaults.h"
#include "platform/classes/Publisher.h"
#include "platform/rtl/RtlMath.h"

TVector3DSeries::TVector3DSeries(TComponent* owner)
    : TCustom3DPaletteSeries(owner),
      FStartArrow(std::make_unique<TChartHiddenPen>(StyleChangedEvent())),
      FEndArrow(std::make_unique<TChartPen>(StyleChangedEvent())),
      FEndX(new TChartValueList(this, "EndX")),
      FEndY(new TChartValueList(this, "EndY")),
      FEndZ(new TChartValueList(this, "EndZ")) {
    FStartArrow->SetColor(clDefault);
    FEndArrow->SetColor(clDefault);
}
TVector3DSeries::~TVector3DSeries() = default;

void TVector3DSeries::SetEndArrow(const TChartPen* value) { FEndArrow->Assign(value); }
void TVector3DSeries::SetStartArrow(const TChartHiddenPen* value) { FStartArrow->Assign(value); }

int TVector3DSeries::AddVector(double x0, double y0, double z0, double x1, double y1, double z1,
                               const std::string& label, TColor color) {
    // The pending ends go in at the index the X list chooses.
    FEndX->TempValue = x1;
    FEndY->TempValue = y1;
    FEndZ->TempValue = z1;
    return AddXYZPoint(x0, y0, z0, label, color);
}

// --- Drawing.

namespace {

// How far beyond one pixel from its middle a line drawn with pen shows: half its width, its round
// ends too.
int StrokeTolerance(const TChartPen& pen) { return std::max(0, (pen.Width() - 1) / 2); }

}  // namespace

TVector3DSeries::TVectorShape TVector3DSeries::ShapeOf(int valueIndex) {
    TVectorShape v;
    v.Start = {PointXPixel(valueIndex), PointYPixel(valueIndex), PointZPixel(valueIndex)};
    // Each vector ends at the depth of its own EndZ, as far back as its end value says.
    v.End = {XValueToPixel((*FEndX)[valueIndex]), YValueToPixel((*FEndY)[valueIndex]),
             FParentChart->DepthAxis()->PixelOfValue((*FEndZ)[valueIndex])};
    // The heads follow the vector as seen on the screen: its angle from the horizontal,
    // counter-clockwise (the screen's Y grows downwards). An angle measured from the vertical
    // would turn every head a quarter round, across the vector instead of along it.
    TCanvas3D& canvas = *FParentChart->Canvas3D();
    const TPoint from = canvas.ProjectPoint3D(v.Start), to = canvas.ProjectPoint3D(v.End);
    const double angle = std::atan2(double(from.Y - to.Y), double(to.X - from.X));
    v.Sin = std::sin(angle);
    v.Cos = std::cos(angle);
    return v;
}

void TVector3DSeries::DrawValue(int valueIndex) {
    const TColor color = ValueColor(valueIndex);
    // A null vector is not drawn.
    if (color == clNone) return;
    TCanvas3D& canvas = *FParentChart->Canvas3D();
    canvas.SetBackgroundMode(TRANSPARENT);
    canvas.UsePenWithColor(Pen(), color);
    const TVectorShape v = ShapeOf(valueIndex);
    canvas.MovePenToPoint3D(v.Start);
    canvas.DrawLineToPoint3D(v.End);
    if (FStartArrow->Visible()) DrawArrowHead(*FStartArrow, color, v.Start, v);
    if (FEndArrow->Visible()) DrawArrowHead(*FEndArrow, color, v.End, v);
}

int TVector3DSeries::ValueIndexAt(int x, int y) {
    if (!FParentChart) return -1;
    TCanvas3D& canvas = *FParentChart->Canvas3D();
    const TPoint mouse{x, y};
    // A vector is a line on the screen, as wide as its pen, with its heads: it answers where it
    // is drawn, the one drawn last (on top) first; a turned view draws them backwards.
    const bool forward = DrawsValuesForward();
    for (int k = 0; k < Count(); ++k) {
        const int i = forward ? Count() - 1 - k : k;
        if (ValueColor(i) == clNone) continue;
        const TVectorShape v = ShapeOf(i);
        const TPoint from = canvas.ProjectPoint3D(v.Start), to = canvas.ProjectPoint3D(v.End);
        if (mouse == from ||
            (Pen()->Visible() && IsPointNearLinePoints(mouse, from, to, StrokeTolerance(*Pen()))))
            return i;
        if ((FStartArrow->Visible() && ArrowHeadContains(*FStartArrow, v.Start, v, mouse)) ||
            (FEndArrow->Visible() && ArrowHeadContains(*FEndArrow, v.End, v, mouse)))
            return i;
    }
    return -1;
}

std::array<TPointXYZ, 2> TVector3DSeries::ArrowHeadEnds(const TPointXYZ& tip,
                                                        const TVectorShape& v) const {
    const double w = FArrowWidth, h = FArrowHeight, s = v.Sin, c = v.Cos;
    return {
        TPointXYZ{tip.X + RoundToInt(-w * c - h * s), tip.Y + RoundToInt(w * s - h * c), tip.Z},
        TPointXYZ{tip.X + RoundToInt(-w * c + h * s), tip.Y + RoundToInt(w * s + h * c), tip.Z}};
}

void TVector3DSeries::DrawArrowHead(const TChartPen& pen, TColor color, const TPointXYZ& tip,
                                    const TVectorShape& v) {
    TCanvas3D& canvas = *FParentChart->Canvas3D();
    canvas.UsePenWithColor(&pen, pen.Color() == clDefault ? color : pen.Color());
    const std::array<TPointXYZ, 2> ends = ArrowHeadEnds(tip, v);
    canvas.MovePenToPoint3D(ends[0]);
    canvas.DrawLineToPoint3D(tip);
    canvas.DrawLineToPoint3D(ends[1]);
}

bool TVector3DSeries::ArrowHeadContains(const TChartPen& pen, const TPointXYZ& tip,
                                        const TVectorShape& v, TPoint click) {
    TCanvas3D& canvas = *FParentChart->Canvas3D();
    const TPoint at = canvas.ProjectPoint3D(tip);
    for (const TPointXYZ& end : ArrowHeadEnds(tip, v))
        if (IsPointNearLinePoints(click, canvas.ProjectPoint3D(end), at, StrokeTolerance(pen)))
            return true;
    return false;
}

// --- Extremes.

double TVector3DSeries::GetMaxXValue() {
    return std::max(TCustom3DPaletteSeries::GetMaxXValue(), FEndX->Maximum());
}
double TVector3DSeries::GetMinXValue() {
    return std::min(TCustom3DPaletteSeries::GetMinXValue(), FEndX->Minimum());
}
double TVector3DSeries::GetMaxYValue() {
    return std::max(TCustom3DPaletteSeries::GetMaxYValue(), FEndY->Maximum());
}
double TVector3DSeries::GetMinYValue() {
    return std::min(TCustom3DPaletteSeries::GetMinYValue(), FEndY->Minimum());
}
double TVector3DSeries::GetMaxZValue() {
    return std::max(TCustom3DPaletteSeries::GetMaxZValue(), FEndZ->Maximum());
}
double TVector3DSeries::GetMinZValue() {
    return std::min(TCustom3DPaletteSeries::GetMinZValue(), FEndZ->Minimum());
}

// --- Samples, copies and the stream.

// Vectors chained along a rising spiral that widens as it turns four times round.
void TVector3DSeries::AddRandomValues(int numValues, bool /*onlyMandatory*/) {
    if (numValues <= 0) return;
    const double step = 8 * std::numbers::pi / numValues;
    auto radius = [&](int i) { return 10.0 + 90.0 * i / numValues; };
    for (int i = 0; i < numValues; ++i) {
        const double a0 = i * step, a1 = a0 + step;
        AddVector(radius(i) * std::cos(a0), i, radius(i) * std::sin(a0),
                  radius(i + 1) * std::cos(a1), i + 1, radius(i + 1) * std::sin(a1));
    }
}

bool TVector3DSeries::CanCopyFrom(const TChartSeries& source) const {
    return Is<TVector3DSeries>(&source);
}

void TVector3DSeries::Assign(const TPersistent* source) {
    if (auto* other = dynamic_cast<const TVector3DSeries*>(source)) {
        FArrowHeight = other->FArrowHeight;
        FArrowWidth = other->FArrowWidth;
        FEndArrow->Assign(other->FEndArrow.get());
        FStartArrow->Assign(other->FStartArrow.get());
    }
    TCustom3DPaletteSeries::Assign(source);
}

void TVector3DSeries::Publish(TPublisher<TVector3DSeries>& p) {
    using S = TVector3DSeries;
    PublishPaletteSettings(p);
    p.Integer("ArrowHeight", &S::ArrowHeight, &S::SetArrowHeight).Default(4);
    p.Integer("ArrowWidth", &S::ArrowWidth, &S::SetArrowWidth).Default(4);
    p.Object("EndArrow", &S::EndArrow, &S::SetEndArrow);
    p.Object(
        "EndXValues", [](const S& s) { return s.FEndX; }, &S::SetEndXValues);
    p.Object(
        "EndYValues", [](const S& s) { return s.FEndY; }, &S::SetEndYValues);
    p.Object(
        "EndZValues", [](const S& s) { return s.FEndZ; }, &S::SetEndZValues);
    p.Object("Pen", &S::Pen, &S::SetPen);
    p.Object("StartArrow", &S::StartArrow, &S::SetStartArrow);
    // The values the constructor starts its sub-objects at, as their defaults here.
    NestedDefault(p, "EndArrow", "Color", clDefault);
    NestedDefault(p, "StartArrow", "Color", clDefault);
}
