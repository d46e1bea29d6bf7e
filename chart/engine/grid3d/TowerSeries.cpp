/*
 * Draws each value of a 3-D grid series as a tower between a base level and its Y value, in one of
 * eight shapes, and finds which tower lies under a point. TowerBox turns a value's X, Z and Y into
 * the screen box that drawing, blending bounds and hit testing all share, and DrawTower picks the
 * shape to fill it. DrawAllValues walks the grid from the back so nearer towers cover farther
 * ones, while ValueIndexAt walks close to the reverse order so the front tower answers first. The
 * X and Z extremes widen by half a unit so the outer towers fit, and the gallery, copy and stream
 * code carry the tower settings alongside the base class's.
 */
#include "chart/engine/grid3d/TowerSeries.h"

#include <algorithm>
#include <array>

#include "chart/engine/axes/ChartAxis.h"
#include "chart/engine/panel/AxisPanel.h"
#include "chart/engine/series/BlendScope.h"
#include "chart/engine/series/Callout.h"
#include "chart/engine/series/SeriesMarks.h"
#include "chart/engine/standard/CylinderSidesScope.h"
#include "chart/foundation/Canvas3D.h"
#include "chart/foundation/ChartBrush.h"
#include "chart/foundation/ChartPen.h"
#include "chart/foundation/HitTests.h"
#include "chart/foundation/LibraryTexts.h"
#include "chart/foundation/ProjectedHitTest.h"
#include "platform/classes/Publisher.h"

// Listed in TTowerStyle's order, as the stream's enumeration for TowerStyle reads them.
const TEnumInfo& TowerStyleNames() {
    static const TEnumInfo names{"tsCube",  "tsRectangle", "tsCover",   "tsCylinder",
                                 "tsArrow", "tsCone",      "tsPyramid", "tsSlantCube"};
    return names;
}

TTowerSeries::TTowerSeries(TComponent* owner) : TCustom3DGridSeries(owner) {}
TTowerSeries::~TTowerSeries() = default;

// --- Geometry.

TTowerSeries::TTowerBox TTowerSeries::TowerBox(int valueIndex) {
    // Percent of a one-unit cell, halved for each side: 100 gives 0.5 on either side of X, so
    // neighbours one unit apart touch; 50 gives 0.25.
    const double halfWidth = FPercentWidth * 0.005, halfDepth = FPercentDepth * 0.005;
    const double x = XValues()[valueIndex], z = ZValues()[valueIndex];
    const TChartAxis& depth = *FParentChart->DepthAxis();
    // Top is the value's pixel and Bottom the base's: Origin while UseOrigin is on, else the
    // series' lowest Y, so the smallest value makes a tower of no height.
    TTowerBox box{XValueToPixel(x - halfWidth),
                  XValueToPixel(x + halfWidth),
                  PointYPixel(valueIndex),
                  YValueToPixel(FUseOrigin ? FOrigin : YValues().Minimum()),
                  depth.PixelOfValue(z - halfDepth),
                  depth.PixelOfValue(z + halfDepth)};
    // A tower below its base hangs down from it.
    if (box.Bottom < box.Top) {
        // Keeps Top above Bottom for every drawer; with Origin 0 and a value of -5 the value's
        // pixel lies below the base's, so the two swap and ValueAtBottom records it.
        std::swap(box.Top, box.Bottom);
        box.ValueAtBottom = true;
    }
    return box;
}

// For solid styles the union of the front rectangle projected at the near and at the far depth.
TRect TTowerSeries::TowerBounds(TCanvas3D& canvas, const TTowerBox& box) const {
    const TRect front{box.Left, box.Top, box.Right, box.Bottom};
    if (FTowerStyle != tsCover) {
        const TRect n = canvas.ProjectedRectBounds(front, box.Near);
        const TRect f = canvas.ProjectedRectBounds(front, box.Far);
        return TRect{std::min(n.Left, f.Left), std::min(n.Top, f.Top), std::max(n.Right, f.Right),
                     std::max(n.Bottom, f.Bottom)};
    }
    // A cover is only its top face, so its bounds are those of that face's four projected corners.
    const std::array<TPoint, 4> top{canvas.ProjectPoint(box.Left, box.Top, box.Near),
                                    canvas.ProjectPoint(box.Right, box.Top, box.Near),
                                    canvas.ProjectPoint(box.Right, box.Top, box.Far),
                                    canvas.ProjectPoint(box.Left, box.Top, box.Far)};
    TRect r{top[0].X, top[0].Y, top[0].X, top[0].Y};
    for (const TPoint& p : top) {
        r.Left = std::min(r.Left, p.X);
        r.Top = std::min(r.Top, p.Y);
        // The + 1 makes Right and Bottom lie one past the last corner pixel, so that pixel is
        // inside.
        r.Right = std::max(r.Right, p.X + 1);
        r.Bottom = std::max(r.Bottom, p.Y + 1);
    }
    return r;
}

// --- Drawing.

void TTowerSeries::DrawAllValues() {
    if (Count() == 0 || !FParentChart) return;
    TCanvas3D& canvas = *FParentChart->Canvas3D();
    canvas.UsePen(Pen());
    // The series colour is only a start; each tower below may recolour the brush.
    canvas.UseBrushColored(Brush(), SeriesColor());
    // Far towers first: rows (X) in the order the values are drawn, columns (Z) from the back.
    const bool rowsUp = DrawsValuesForward(), columnsUp = DepthDrawnReversed(*this);
    const int rows = NumXValues(), columns = NumZValues();
    for (int r = 0; r < rows; ++r) {
        // GridIndex takes rows and columns from 1: rows - r runs from rows down to 1.
        const int row = rowsUp ? r + 1 : rows - r;
        for (int c = 0; c < columns; ++c) {
            const int i = GridIndex(row, columnsUp ? c + 1 : columns - c);
            // A grid cell may hold no value, giving an index outside the list.
            if (i < 0 || i >= Count()) continue;
            const TColor color = ValueColor(i);
            // clNone marks a value that is not drawn.
            if (color == clNone) continue;
            // A clear brush is left clear; any other style takes the value's colour.
            if (Brush()->Style() != bsClear) canvas.UseBrushColored(Brush(), color);
            const TTowerBox box = TowerBox(i);
            // The bounds are projected only when there is transparency; the scope lasts the rest
            // of the iteration, so it covers DrawTower.
            const TBlendScope blend(canvas, FTransparency > 0 ? TowerBounds(canvas, box) : TRect{},
                                    FTransparency);
            DrawTower(canvas, box);
        }
    }
}

void TTowerSeries::DrawTower(TCanvas3D& canvas, const TTowerBox& b) {
    // The flat styles (rectangle, arrow) are drawn at this depth, half way through the tower.
    const int middle = (b.Near + b.Far) / 2;
    // The pointed styles point from the base at the value, whichever way that is on the screen.
    const int tip = b.ValueAtBottom ? b.Bottom : b.Top, foot = b.ValueAtBottom ? b.Top : b.Bottom;
    switch (FTowerStyle) {
        case tsCube:
            canvas.DrawCuboid(b.Left, b.Right, b.Top, b.Bottom, b.Near, b.Far, FDark3D);
            break;
        case tsRectangle:
            canvas.DrawRectangleAtZ(TRect{b.Left, b.Top, b.Right, b.Bottom}, middle);
            break;
        case tsCover:
            canvas.FillPlaneAtY(b.Left, b.Top, b.Right, b.Near, b.Far);
            break;
        case tsCylinder:
            canvas.DrawCylinder(true, b.Left, b.Top, b.Right, b.Bottom, b.Near, b.Far, FDark3D);
            break;
        case tsArrow: {
            // The head as wide as the tower and half as long, the shaft half as wide.
            const int width = b.Right - b.Left, x = (b.Left + b.Right) / 2;
            // A tower 20 pixels wide gets a head 20 wide and a shaft 10 wide, running from foot to
            // tip.
            canvas.DrawArrow(true, TPoint{x, foot}, TPoint{x, tip}, width, width / 2, middle, 50);
            break;
        }
        case tsCone:
            canvas.DrawCone(true, b.Left, tip, b.Right, foot, b.Near, b.Far, FDark3D, 0);
            break;
        case tsPyramid:
            canvas.DrawPyramid(true, b.Left, tip, b.Right, foot, b.Near, b.Far, FDark3D);
            break;
        case tsSlantCube: {
            // While the scope lives the cylinder is drawn with four sides; it ends at the break.
            const TCylinderSidesScope fourSides(canvas, 4);
            canvas.DrawCylinder(true, b.Left, b.Top, b.Right, b.Bottom, b.Near, b.Far, FDark3D);
            break;
        }
    }
}

void TTowerSeries::DrawMark(int valueIndex, const std::string& text,
                            TSeriesMarkPosition& position) {
    // The mark is moved by its callout before the base class places and draws it.
    Marks()->OffsetByCallout(position);
    TCustom3DGridSeries::DrawMark(valueIndex, text, position);
}

void TTowerSeries::HorizontalMarginsNeeded(int& left, int& right) {
    TCustom3DGridSeries::HorizontalMarginsNeeded(left, right);
    // Adds room so marks at the outer towers are not cut off at the sides.
    KeepMarksRoomAcross(left, right);
}

void TTowerSeries::VerticalMarginsNeeded(int& top, int& bottom) {
    TCustom3DGridSeries::VerticalMarginsNeeded(top, bottom);
    // The marks stand on their callout above the towers' tops.
    const TMarksCallout* callout = Marks()->CalloutIfAny();
    // The callout's length plus its distance, or 0 with no callout, is the room kept above the
    // tallest tower.
    KeepMarksRoomAbove(top, bottom, callout ? callout->Length() + callout->Distance() : 0);
}

// --- Clicks.

int TTowerSeries::ValueIndexAt(int x, int y) {
    if (Count() == 0 || !FParentChart) return -1;
    TCanvas3D& canvas = *FParentChart->Canvas3D();
    // Near the reverse of the drawing order, so that a tower in front is found first.
    const bool depthReversed = DepthDrawnReversed(*this);
    // Columns always run opposite to DrawAllValues; rows follow the drawing order only when the
    // depth is drawn reversed, else they always run from the last row down.
    const bool rowsUp = depthReversed && DrawsValuesForward(), columnsUp = !depthReversed;
    const int rows = NumXValues(), columns = NumZValues();
    const TPoint p{x, y};
    for (int r = 0; r < rows; ++r) {
        const int row = rowsUp ? r + 1 : rows - r;
        for (int c = 0; c < columns; ++c) {
            const int i = GridIndex(row, columnsUp ? c + 1 : columns - c);
            // A null tower (an infinite or undefined value makes one) is not drawn.
            if (i < 0 || i >= Count() || IsNullValue(i)) continue;
            // The same box the tower was drawn in, so a hit matches what is shown.
            const TTowerBox b = TowerBox(i);
            const std::array<TPoint, 4> top{canvas.ProjectPoint(b.Left, b.Top, b.Near),
                                            canvas.ProjectPoint(b.Right, b.Top, b.Near),
                                            canvas.ProjectPoint(b.Right, b.Top, b.Far),
                                            canvas.ProjectPoint(b.Left, b.Top, b.Far)};
            // The top face is tested first, so a click on a tower's cap finds it even where a side
            // of another tower overlaps.
            if (PointInPolygon(p, top, 3)) return i;
            // A cover has no sides to hit.
            if (FTowerStyle == tsCover) continue;
            // Its sides too: in a view turned nearly edge-on they show more than the front does.
            if (TProjectedHitTest(canvas, true, p)
                    .Cuboid(TRect{b.Left, b.Top, b.Right, b.Bottom}, b.Near, b.Far))
                return i;
        }
    }
    // No tower holds the point.
    return -1;
}

// --- Extremes: each tower spans half a unit on either side of its X and Z.

double TTowerSeries::GetMaxXValue() { return XValues().Maximum() + 0.5; }
// X values 1 to 5 give an axis from 0.5 to 5.5, fitting full-width towers at both ends.
double TTowerSeries::GetMinXValue() { return XValues().Minimum() - 0.5; }
double TTowerSeries::GetMaxZValue() { return ZValues().Maximum() + 0.5; }
double TTowerSeries::GetMinZValue() { return ZValues().Minimum() - 0.5; }

// --- Gallery.

void TTowerSeries::ListGalleryVariants(const std::function<void(const std::string&)>& addVariant) {
    // The base's variants come first; the ten added here are indices 2 to 11 in
    // ApplyGalleryVariant, in this order.
    TCustom3DGridSeries::ListGalleryVariants(addVariant);
    for (const std::string* t :
         {&TxtNoBorder, &TxtExtSingleColor, &TxtMarks, &TxtHollow, &TxtRectangle, &TxtExtCover,
          &TxtCircle, &TxtArrow, &TxtExtCone, &TxtPyramid})
        addVariant(*t);
}

void TTowerSeries::ApplyGalleryVariant(TChartSeries* series, int index) {
    auto* s = dynamic_cast<TTowerSeries*>(series);
    // Other series and indices outside this series' variants go to the base class.
    if (!s || index < 2 || index > 11) {
        TCustom3DGridSeries::ApplyGalleryVariant(series, index);
        return;
    }
    // Indices 6 to 11 pick these styles in order: index 10 gives styles[4], tsCone.
    static const TTowerStyle styles[] = {tsRectangle, tsCover, tsCylinder,
                                         tsArrow,     tsCone,  tsPyramid};
    switch (index) {
        case 2:
            s->Pen()->SetVisible(false);
            break;
        case 3:
            s->SetUsePalette(false);
            break;
        case 4:
            s->Marks()->SetVisible(true);
            break;
        case 5:
            s->Brush()->SetStyle(bsClear);
            break;
        default:
            s->SetTowerStyle(styles[index - 6]);
    }
}

void TTowerSeries::PrepareForGallery(bool enabled) {
    TCustom3DGridSeries::PrepareForGallery(enabled);
    // The flag is set only around FillGridValues, so the gallery gets a 5 by 5 sample grid and the
    // caller's setting comes back.
    const bool wanted = SampleValuesWanted;
    SampleValuesWanted = true;
    FillGridValues(5, 5);
    SampleValuesWanted = wanted;
}

// --- Copies and the stream.

void TTowerSeries::Assign(const TPersistent* source) {
    // Tower settings come only from another tower series; the base class's Assign runs for any
    // source.
    if (auto* other = dynamic_cast<const TTowerSeries*>(source)) {
        FDark3D = other->FDark3D;
        FOrigin = other->FOrigin;
        FPercentDepth = other->FPercentDepth;
        FPercentWidth = other->FPercentWidth;
        FTowerStyle = other->FTowerStyle;
        FTransparency = other->FTransparency;
        FUseOrigin = other->FUseOrigin;
    }
    TCustom3DGridSeries::Assign(source);
}

// Each default matches the field's initial value in the header.
void TTowerSeries::Publish(TPublisher<TTowerSeries>& p) {
    using S = TTowerSeries;
    p.Object("Brush", &S::Brush, &S::SetBrush);
    p.Boolean("Dark3D", &S::Dark3D, &S::SetDark3D).Default(true);
    p.Float("Origin", &S::Origin, &S::SetOrigin).Default(0.0);
    p.Object("Pen", &S::Pen, &S::SetPen);
    p.Integer("PercentDepth", &S::PercentDepth, &S::SetPercentDepth).Default(100);
    p.Integer("PercentWidth", &S::PercentWidth, &S::SetPercentWidth).Default(100);
    p.Enumeration("TowerStyle", TowerStyleNames(), &S::TowerStyle, &S::SetTowerStyle)
        .Default(tsCube);
    p.Integer("Transparency", &S::Transparency, &S::SetTransparency).Default(0);
    p.Boolean("UseOrigin", &S::UseOrigin, &S::SetUseOrigin).Default(false);
}
