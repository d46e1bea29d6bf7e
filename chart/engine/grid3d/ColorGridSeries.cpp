#include "chart/engine/grid3d/ColorGridSeries.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>

#include "chart/engine/axes/ChartAxis.h"
#include "chart/engine/panel/AxisPanel.h"
#include "chart/engine/series/Callout.h"
#include "chart/engine/series/SeriesMarks.h"
#include "chart/engine/series/TurnedMarkBox.h"
#include "chart/foundation/Canvas3D.h"
#include "chart/foundation/ChartPen.h"
#include "chart/foundation/LibraryTexts.h"
#include "platform/classes/Publisher.h"
#include "platform/graphics/Bitmap.h"
#include "platform/graphics/GraphicsLimits.h"
#include "platform/rtl/RtlMath.h"

namespace {
const TEnumInfo& Canvas3DPlaneNames() {
    static const TEnumInfo names{"cpX", "cpY", "cpZ"};
    return names;
}

// The least move that keeps a box drawn from start to end between lo and hi (from lo when it is
// longer).
int MoveKeptBetween(int start, int end, int lo, int hi) {
    return std::max(lo - start, std::min(0, hi - end));
}

// The point of a plane under a screen point. The plane's rectangle `rect` shows on screen as
// the quadrilateral `quad` (its corners left-top, right-top, right-bottom, left-bottom); a view,
// turned or not, maps a plane onto the screen as a projective map, which those four corners fix.
// False when the plane is seen edge-on.
bool ColorGridPlanePoint(const std::array<TPoint, 4>& quad, const TRect& rect, int& x, int& y) {
    // The map of the unit square onto the quadrilateral: screen = (a s + b t + c, d s + e t + f)
    // / (g s + h t + 1).
    const double x0 = quad[0].X, y0 = quad[0].Y, x1 = quad[1].X, y1 = quad[1].Y;
    const double x2 = quad[2].X, y2 = quad[2].Y, x3 = quad[3].X, y3 = quad[3].Y;
    const double sx = x0 - x1 + x2 - x3, sy = y0 - y1 + y2 - y3;
    double g = 0, h = 0;
    if (sx != 0 || sy != 0) {
        const double dx1 = x1 - x2, dx2 = x3 - x2, dy1 = y1 - y2, dy2 = y3 - y2;
        const double den = dx1 * dy2 - dx2 * dy1;
        if (den == 0) return false;
        g = (sx * dy2 - dx2 * sy) / den;
        h = (dx1 * sy - sx * dy1) / den;
    }
    const double a = x1 - x0 + g * x1, b = x3 - x0 + h * x3, c = x0;
    const double d = y1 - y0 + g * y1, e = y3 - y0 + h * y3, f = y0;
    // Back from the screen: the adjugate of the map's matrix.
    const double A = e - f * h, B = c * h - b, C = b * f - c * e;
    const double D = f * g - d, E = a - c * g, F = c * d - a * f;
    const double G = d * h - e * g, H = b * g - a * h, I = a * e - b * d;
    const double w = G * x + H * y + I;
    if (w == 0 || !std::isfinite(w)) return false;
    const double s = (A * x + B * y + C) / w, t = (D * x + E * y + F) / w;
    const double u = rect.Left + s * (rect.Right - rect.Left);
    const double v = rect.Top + t * (rect.Bottom - rect.Top);
    // Far outside the plane's rectangle is no cell either.
    if (!(std::fabs(u) < 1e6 && std::fabs(v) < 1e6)) return false;
    x = RoundToInt(u);
    y = RoundToInt(v);
    return true;
}

}  // namespace

TColorGridSeries::TColorGridSeries(TComponent* owner)
    : TCustom3DGridSeries(owner),
      FBitmap(std::make_unique<TBitmap>()),
      FFrame(std::make_unique<TChartHiddenPen>(StyleChangedEvent())) {
    FBitmap->SetPixelFormat(pf24bit);
    Marks()->Callout()->SetLength(0);
    Marks()->Callout()->DefaultLength = 0;
}
TColorGridSeries::~TColorGridSeries() = default;

void TColorGridSeries::SetFrame(const TChartHiddenPen* value) { FFrame->Assign(value); }

// --- Cells.

double TColorGridSeries::UpperEdge(double v) const {
    if (IrregularGrid()) return FCenteredPoints ? v - 0.5 : v;
    return FCenteredPoints ? v + 0.5 : v + 1;
}

void TColorGridSeries::FindCells(const TChartValueList& list, TAxisCells& cells) const {
    // NaN has no place on the grid (nor an order to sort by).
    cells.Values.clear();
    for (int i = 0; i < list.Count(); ++i)
        if (!std::isnan(list[i])) cells.Values.push_back(list[i]);
    std::sort(cells.Values.begin(), cells.Values.end());
    cells.Values.erase(std::unique(cells.Values.begin(), cells.Values.end()), cells.Values.end());
    cells.Regular = true;
    cells.Spacing = 1;
    const size_t n = cells.Values.size();
    if (n < 2) return;
    const double last = cells.Values[n - 1] - cells.Values[n - 2];
    for (size_t i = 1; i + 1 < n && cells.Regular; ++i)
        cells.Regular = std::abs(cells.Values[i] - cells.Values[i - 1] - last) <= 1e-12;
    cells.Spacing = last < 1e-12 ? 1 : last;
}

double TColorGridSeries::MaxEdge(TChartValueList& list, TAxisCells& cells) {
    if (!IrregularGrid()) return UpperEdge(list.Maximum());
    FindCells(list, cells);
    return UpperEdge(cells.Regular ? list.Maximum() + cells.Spacing : list.Maximum());
}

double TColorGridSeries::PositionValue(TChartValueList& list, const TAxisCells& cells, int p) {
    if (!IrregularGrid()) return RoundToInt(list.Minimum()) + p - 1;
    const int n = int(cells.Values.size());
    if (n == 0) return 0;
    if (p <= n) return cells.Values[size_t(p - 1)];
    const double step = n > 1 ? cells.Values[size_t(n - 1)] - cells.Values[size_t(n - 2)] : 1;
    return cells.Values[size_t(n - 1)] + (p - n) * step;
}

int TColorGridSeries::PositionAt(TChartValueList& list, const TAxisCells& cells, double v) {
    if (!IrregularGrid() || cells.Regular) {
        // A grid of equal cells: the cell follows from the distance to the first one.
        const double first = IrregularGrid() ? list.Minimum() : RoundToInt(list.Minimum());
        const double d = (v - first) / (IrregularGrid() ? cells.Spacing : 1);
        return d < 0 ? 0 : int(d) + 1;
    }
    // Bands between successive values; nothing beyond the last one.
    const auto above = std::upper_bound(cells.Values.begin(), cells.Values.end(), v);
    if (above == cells.Values.begin() || above == cells.Values.end()) return 0;
    return int(above - cells.Values.begin());
}

// --- Extremes: X across and Z up, as cell edges.

double TColorGridSeries::GetMinXValue() { return LowerEdge(XValues().Minimum()); }
double TColorGridSeries::GetMaxXValue() { return MaxEdge(XValues(), FXCells); }
double TColorGridSeries::GetMinZValue() { return LowerEdge(ZValues().Minimum()); }
double TColorGridSeries::GetMaxZValue() { return MaxEdge(ZValues(), FZCells); }
double TColorGridSeries::GetMinYValue() { return GetMinZValue(); }
double TColorGridSeries::GetMaxYValue() { return GetMaxZValue(); }

// --- Room for the marks.

int TColorGridSeries::EdgeMarksRoom(TRoomSide side) {
    // Centred on the axis' end, the mark would need half its box; it stands half a cell inside.
    const int whole = MarksRoomAcross(side);
    if (whole == 0 || IrregularGrid()) return whole;
    const bool horizontal = side == rsLeft || side == rsRight;
    const TChartAxis* axis = horizontal ? ResolvedHorizAxis() : ResolvedVertAxis();
    const int length = axis ? std::abs(axis->EndPos() - axis->StartPos()) : 0;
    if (length <= 0) return whole;
    // The cell is measured before the room is taken from the axis: it shrinks with the room
    // kept at both ends, which is at most this room each.
    const int cell = std::abs(horizontal ? XSizeToPixels(1) : YSizeToPixels(1));
    const int64_t kept = std::max(0, length - 2 * whole);
    return MarksRoomAcross(side, -int(int64_t(cell) * kept / length / 2));
}

void TColorGridSeries::HorizontalMarginsNeeded(int& left, int& right) {
    TCustom3DGridSeries::HorizontalMarginsNeeded(left, right);
    // On the upright plane across the horizontal axis the map's X runs into the depth.
    if (DrawsOnPlane() && FDrawPlane3D == cpX) return;
    left = std::max(left, EdgeMarksRoom(rsLeft));
    right = std::max(right, EdgeMarksRoom(rsRight));
}

void TColorGridSeries::VerticalMarginsNeeded(int& top, int& bottom) {
    TCustom3DGridSeries::VerticalMarginsNeeded(top, bottom);
    // On the lying plane across the vertical axis the map's Z runs into the depth.
    if (DrawsOnPlane() && FDrawPlane3D == cpY) return;
    top = std::max(top, EdgeMarksRoom(rsTop));
    bottom = std::max(bottom, EdgeMarksRoom(rsBottom));
}

// --- Pixels and marks.

int TColorGridSeries::PointXPixel(int index) const {
    const int x = TCustom3DGridSeries::PointXPixel(index);
    return FCenteredPoints ? x : x + XSizeToPixels(0.5);
}

int TColorGridSeries::PointYPixel(int index) const {
    const int y = YValueToPixel(ZValues()[index]);
    return FCenteredPoints ? y : y - YSizeToPixels(0.5);
}

TPoint TColorGridSeries::CellMiddle(int index) {
    // The next grid position's lower edge is the cell's upper one, as the cells are drawn.
    auto middle = [this](TChartValueList& list, const TAxisCells& cells, double v, bool across) {
        double next = v + 1;
        if (IrregularGrid()) {
            const auto at = std::lower_bound(cells.Values.begin(), cells.Values.end(), v);
            next = PositionValue(list, cells, int(at - cells.Values.begin()) + 2);
        }
        const int a = across ? XValueToPixel(LowerEdge(v)) : YValueToPixel(LowerEdge(v));
        const int b = across ? XValueToPixel(LowerEdge(next)) : YValueToPixel(LowerEdge(next));
        return int((int64_t(a) + b) / 2);
    };
    return TPoint{middle(XValues(), FXCells, XValues()[index], true),
                  middle(ZValues(), FZCells, ZValues()[index], false)};
}

void TColorGridSeries::DrawMark(int valueIndex, const std::string& text,
                                TSeriesMarkPosition& position) {
    // Over the middle of the cell as drawn, on the map's plane in 3-D, and tied there at the
    // marks' depth: tied to its point, a 3-D view moved it by the projection of the point's
    // depth, which the cells are not drawn at.
    // The mark of a cell not drawn is not drawn either: a cell beyond the axes' ends, or one
    // whose middle the chart cuts off (the far cells of a map on an upright plane), had its mark
    // written over nothing, some past the chart's own box.
    if (!IrregularGrid()) {
        const TCellRange cells = VisibleCells();
        const int row = RoundToInt(XValues()[valueIndex] - RoundToInt(XValues().Minimum())) + 1;
        const int column = RoundToInt(ZValues()[valueIndex] - RoundToInt(ZValues().Minimum())) + 1;
        if (row < cells.FirstRow || row > cells.LastRow || column < cells.FirstColumn ||
            column > cells.LastColumn)
            return;
    }
    TPoint middle = CellMiddle(valueIndex);
    TCanvas3D& canvas = *FParentChart->Canvas3D();
    if (FParentChart->View3D()) middle = OnPlane(canvas, middle.X, middle.Y);
    if (!FParentChart->SeriesClipShows(*this, middle)) return;
    // On the upright or the lying plane the map reaches behind the chart's depth, and the chart
    // cuts it along a slanted line: cells of any row or column show by the chart's edge, not
    // only the edge cells, so no room kept at the axes' ends holds their marks (room moves the
    // cells, not the edge that cuts them). The mark is moved back inside the chart's box as
    // drawn; its cell's middle, which shows, stays under it.
    if (DrawsOnPlane() && FDrawPlane3D != cpZ) {
        // The box the clip above is cut to, as shown at its front and its back.
        const TRect r = FParentChart->SeriesClipRect();
        const TRect front = canvas.ProjectedRectBounds(r, 0);
        const TRect back = canvas.ProjectedRectBounds(r, FParentChart->Width3D());
        // The box as drawn, turned about its middle, with its frame and its shadow (the point's
        // own look where it has one): the shadow stands on one side only. A middle outside
        // the box (a chart that does not clip its series draws the cells there) stays where it
        // is, over its own cell.
        const TRect drawn = DrawnMarkBounds(position.Width, position.Height, Marks()->Angle(),
                                            Marks()->ItemFormat(valueIndex));
        const int lo = std::min(front.Left, back.Left), hi = std::max(front.Right, back.Right);
        const int top = std::min(front.Top, back.Top);
        const int bottom = std::max(front.Bottom, back.Bottom);
        const int left = middle.X - position.Width / 2, above = middle.Y - position.Height / 2;
        if (middle.X >= lo && middle.X <= hi)
            middle.X += MoveKeptBetween(left + drawn.Left, left + drawn.Right, lo, hi);
        if (middle.Y >= top && middle.Y <= bottom)
            middle.Y += MoveKeptBetween(above + drawn.Top, above + drawn.Bottom, top, bottom);
    }
    if (FParentChart->View3D()) canvas.UnprojectPoint(middle.X, middle.Y, PointZPixel(valueIndex));
    position.LeftTop = {middle.X - position.Width / 2, middle.Y - position.Height / 2};
    position.AnchorAtBox();
    TCustom3DGridSeries::DrawMark(valueIndex, text, position);
}

// --- Clicks.

int TColorGridSeries::ValueIndexAt(int x, int y) {
    if (Count() == 0 || !FParentChart) return -1;
    // In 3-D the mouse is taken on the plane the cells are painted on: at their depth, or on
    // the upright plane across the horizontal or the vertical axis.
    if (FParentChart->View3D()) {
        TCanvas3D& canvas = *FParentChart->Canvas3D();
        const TRect& r = FParentChart->ChartRect();
        const std::array<TPoint, 4> quad{
            OnPlane(canvas, r.Left, r.Top), OnPlane(canvas, r.Right, r.Top),
            OnPlane(canvas, r.Right, r.Bottom), OnPlane(canvas, r.Left, r.Bottom)};
        if (!ColorGridPlanePoint(quad, r, x, y)) return -1;
    }
    const double shift = FCenteredPoints ? 0.5 : 0;
    const double vx = PixelToXValue(x) + shift, vz = PixelToYValue(y) + shift;
    if (IrregularGrid()) {
        FindCells(XValues(), FXCells);
        FindCells(ZValues(), FZCells);
    }
    const int row = PositionAt(XValues(), FXCells, vx);
    const int column = PositionAt(ZValues(), FZCells, vz);
    if (row < 1 || row > NumXValues() || column < 1 || column > NumZValues()) return -1;
    const int i = GridIndex(row, column);
    // A null cell (an infinite or undefined value makes one) is a hole.
    return i >= 0 && i < Count() && !IsNullValue(i) ? i : -1;
}

// --- Pictures.

void TColorGridSeries::LoadBitmap(TGraphic* picture) {
    if (!picture) return;
    // One point per pixel: a picture of more pixels than a series may take as points is refused
    // before anything changes.
    CheckPictureSize(picture->Width(), picture->Height(), MaxPicturePoints);
    FBitmap->Assign(picture);
    FBitmap->SetPixelFormat(pf24bit);
    const int width = FBitmap->Width(), height = FBitmap->Height();
    const TSeriesUpdate update(*this);
    Clear();
    SetCenteredPoints(true);
    SetNumXValues(width);
    SetNumZValues(height);
    for (int i = 0; i < width; ++i) {
        for (int j = 0; j < height; ++j) {
            const uint8_t* bgr = FBitmap->ScanLine(j) + 3 * i;
            const TColor color = RGB(bgr[2], bgr[1], bgr[0]);
            AddXYZPoint(i + 1, double(color), j + 1, {}, color);
        }
    }
}

// --- Gallery.

void TColorGridSeries::ListGalleryVariants(
    const std::function<void(const std::string&)>& addVariant) {
    TCustom3DGridSeries::ListGalleryVariants(addVariant);
    for (const std::string* t : {&TxtExtNoGrid, &TxtBottomAxis, &TxtLeftAxis}) addVariant(*t);
}

void TColorGridSeries::ApplyGalleryVariant(TChartSeries* series, int index) {
    auto* s = dynamic_cast<TColorGridSeries*>(series);
    if (!s || index < 2 || index > 4) {
        TCustom3DGridSeries::ApplyGalleryVariant(series, index);
        return;
    }
    if (index == 2) s->Pen()->SetVisible(false);
    if (index == 3) s->SetDrawPlane3D(cpY);
    if (index == 4) s->SetDrawPlane3D(cpX);
}

void TColorGridSeries::PrepareForGallery(bool enabled) {
    TCustom3DGridSeries::PrepareForGallery(enabled);
    const bool wanted = SampleValuesWanted;
    SampleValuesWanted = true;
    FillGridValues(8, 4);
    SampleValuesWanted = wanted;
}

void TColorGridSeries::Apply3DFromGallery(bool enabled) {
    TCustom3DGridSeries::Apply3DFromGallery(enabled);
    if (!FParentChart) return;
    FParentChart->SetView3D(enabled);
    FParentChart->SetClipPoints(true);
}

// --- Copies and the stream.

void TColorGridSeries::Assign(const TPersistent* source) {
    if (auto* other = dynamic_cast<const TColorGridSeries*>(source)) {
        FCenteredPoints = other->FCenteredPoints;
        FSmoothBitmap = other->FSmoothBitmap;
        FFrame->Assign(other->FFrame.get());
        FDrawPlane3D = other->FDrawPlane3D;
        FDrawPosition = other->FDrawPosition;
        FTransparency = other->FTransparency;
        FXGridEvery = other->FXGridEvery;
        FZGridEvery = other->FZGridEvery;
    }
    TCustom3DGridSeries::Assign(source);
}

void TColorGridSeries::Publish(TPublisher<TColorGridSeries>& p) {
    using S = TColorGridSeries;
    p.Object("Brush", &S::Brush, &S::SetBrush);
    p.Boolean("CenteredPoints", &S::CenteredPoints, &S::SetCenteredPoints).Default(false);
    p.Enumeration("DrawPlane3D", Canvas3DPlaneNames(), &S::DrawPlane3D, &S::SetDrawPlane3D)
        .Default(cpZ);
    p.Integer("DrawPosition", &S::DrawPosition, &S::SetDrawPosition).Default(0);
    p.Object("Frame", &S::Frame, &S::SetFrame);
    p.Object("Pen", &S::Pen, &S::SetPen);
    p.Boolean("SmoothBitmap", &S::SmoothBitmap, &S::SetSmoothBitmap).Default(false);
    p.Integer("Transparency", &S::Transparency, &S::SetTransparency).Default(0);
    p.Integer("XGridEvery", &S::XGridEvery, &S::SetXGridEvery).Default(1);
    p.Integer("ZGridEvery", &S::ZGridEvery, &S::SetZGridEvery).Default(1);
}
