// Drawing the walls: which ones go behind the series and which over them, and each wall as a
// flat rectangle (2-D), a plane or a slab (3-D), with its shadow, gradient and picture.
//
// A see-through wall (Transparency) captures what lies under it first and mixes it back over
// the wall when the wall is done, on every path out.
#include <array>
#include <optional>
#include <span>
#include <vector>

#include "chart/engine/axes/ChartAxis.h"
#include "chart/engine/panel/AxisPanel.h"
#include "chart/engine/panel/ChartWalls.h"
#include "chart/foundation/BackImage.h"
#include "chart/foundation/Canvas3D.h"
#include "chart/foundation/ChartPen.h"
#include "chart/foundation/PointRoutines.h"
#include "chart/foundation/TeeBlend.h"
#include "chart/foundation/TeeGradient.h"
#include "chart/foundation/TeeShadow.h"
#include "platform/graphics/Bitmap.h"
#include "platform/graphics/Brush.h"
#include "platform/graphics/Picture.h"
#include "platform/graphics/Region.h"

namespace {
// The filters on what shows through a wall, kept to its face: the captured rectangle around a
// turned face also holds pixels beside it, which the wall does not cover and must not tint.
void FilterWithinFace(TFilterItems& filters, TTeeBlend& blend, std::span<const TPoint> face) {
    TBitmap& captured = *blend.Bitmap();
    if (face.empty()) {
        filters.ApplyAll(captured);
        return;
    }
    TBitmap filtered;
    filtered.Assign(&captured);
    filters.ApplyAll(filtered);
    TRegion clip = TRegion::FromPolygon(face);
    clip.Offset(-blend.CapturedRect().Left, -blend.CapturedRect().Top);
    const TRect whole{0, 0, std::min(captured.Width(), filtered.Width()),
                      std::min(captured.Height(), filtered.Height())};
    TCanvas& canvas = *captured.Canvas();
    canvas.SelectClipRgn(&clip);
    canvas.CopyRect(whole, *filtered.Canvas(), whole);
    canvas.SelectClipRgn(nullptr);
}

// The blend of one wall: begun over the rectangle when the wall is see-through, ended (with the
// picture's filters on what shows through its face, when the picture has filters but no
// graphic) when the scope closes. Without a face the whole rectangle is the face.
class TWallBlend {
public:
    TWallBlend(TCanvas3D& canvas, TCustomChartWall& wall, const TRect& rect,
               std::span<const TPoint> face = {})
        : FCanvas(canvas), FWall(wall), FFace(face) {
        if (wall.Transparency() > 0) FBlend = canvas.BeginBlending(rect, wall.Transparency());
    }
    ~TWallBlend() {
        if (!FBlend) return;
        TBackImage* picture = FWall.PictureIfAny();
        if (picture && picture->HasFilters() && !picture->Graphic() && FBlend->Valid())
            FilterWithinFace(*picture->Filters(), *FBlend, FFace);
        FCanvas.EndBlending(FBlend);
    }
    // Over the bounds of the outline, filtered within it.
    TWallBlend(TCanvas3D& canvas, TCustomChartWall& wall, std::span<const TPoint> outline)
        : TWallBlend(canvas, wall, OuterBoundsOfPoints(outline, int(outline.size())), outline) {}
    TWallBlend(const TWallBlend&) = delete;
    TWallBlend& operator=(const TWallBlend&) = delete;

private:
    TCanvas3D& FCanvas;
    TCustomChartWall& FWall;
    std::span<const TPoint> FFace;
    TTeeBlend* FBlend = nullptr;
};

// The outline on screen of a slab (a wall Size thick): its eight corners, wrapped. A see-through
// slab shows what lies under each of its sides, not only under the face the series stand on, so
// its blend and its filters take the whole slab.
std::vector<TPoint> SlabOutline(TCanvas3D& canvas, int left, int right, int top, int bottom, int z0,
                                int z1) {
    std::vector<TPoint> corners;
    corners.reserve(8);
    for (const int x : {left, right})
        for (const int y : {top, bottom})
            for (const int z : {z0, z1}) corners.push_back(canvas.ProjectPoint(x, y, z));
    ConvexHull(corners);
    return corners;
}

// The outline a wall's blend takes: its face, or the whole slab when it is thick.
std::vector<TPoint> WallOutline(TCanvas3D& canvas, const TCustomChartWall& wall,
                                std::span<const TPoint> face, const TRect& slab, int z0, int z1) {
    if (wall.Size() <= 0) return {face.begin(), face.end()};
    return SlabOutline(canvas, slab.Left, slab.Right, slab.Top, slab.Bottom, z0, z1);
}

bool HasGraphic(const TCustomChartWall& wall) {
    const TBackImage* picture = wall.PictureIfAny();
    return picture && picture->Graphic();
}

bool ShowsGradient(const TCustomChartWall& wall) {
    const TTeeGradient* gradient = wall.GradientIfAny();
    return gradient && gradient->Visible() && !wall.Transparent();
}
}  // namespace

void TChartWalls::PrepareWallBrush(TCustomChartWall& wall) {
    TCanvas3D& canvas = *FChart->Canvas3D();
    canvas.UsePen(wall.Pen());
    if (wall.Transparent())
        canvas.Brush()->SetStyle(bsClear);
    else
        FChart->ApplyBrush(wall.Color(), wall.Brush(), FChart->GetBackColor());
}

void TChartWalls::DrawBeforeSeries() {
    if (!ChartNeedsAxes()) return;
    const bool walls3D = FChart->View3D() && FChart->View3DWalls();
    if (walls3D && FRight->Visible() && !RightWallFacesViewer()) DrawRightWall();
    if (FChart->View3DWalls() && FBack->Visible() && !FChart->IsSeenFromBehindAt(FChart->Width3D()))
        DrawBackWall();
    if (!walls3D) return;
    if (FLeft->Visible() && !LeftWallFacesViewer()) DrawLeftWall();
    if (FBottom->Visible()) DrawBottomWall();
    if (FChart->IsSeenFromBehindAt(0))
        for (TChartAxis* axis : {FChart->TopAxis(), FChart->BottomAxis()})
            if (FChart->IsAxisShown(axis)) axis->Draw(true);
}

namespace {
// The axis' own setting comes back also when drawing fails.
struct TFlagRestore {
    bool& Field;
    bool Value;
    ~TFlagRestore() { Field = Value; }
};
}  // namespace

void TChartWalls::RedrawAxis(TChartAxis* axis, bool hideBackGrid) {
    if (!FChart->IsAxisShown(axis)) return;
    const TFlagRestore restore{axis->HideBackGrid, axis->HideBackGrid};
    axis->HideBackGrid = hideBackGrid;
    axis->Draw(false);
}

void TChartWalls::RedrawGrid(TChartAxis* axis) {
    if (!FChart->IsAxisShown(axis)) return;
    // Only the lines along the back plane: the side grid would cross the series.
    const TFlagRestore restore{axis->HideSideGrid, axis->HideSideGrid};
    axis->HideSideGrid = true;
    axis->RedrawGrid();
}

void TChartWalls::DrawAfterSeries() {
    if (!FChart->View3D() || !ChartNeedsAxes()) return;
    if (RightWallFacesViewer()) {
        if (FRight->DrawnAfterSeries()) DrawRightWall();
        RedrawAxis(FChart->RightAxis(), true);
    }
    if (LeftWallFacesViewer()) {
        if (FLeft->DrawnAfterSeries()) DrawLeftWall();
        RedrawAxis(FChart->LeftAxis(), true);
    }
    if (FChart->IsSeenFromBehindAt(FChart->Width3D())) {
        // The back plane seen from behind lies in front of the series: its grid comes back.
        RedrawGrid(FChart->TopAxis());
        RedrawGrid(FChart->BottomAxis());
        if (FBack->DrawnAfterSeries()) DrawBackWall();
    }
}

void TChartWalls::DrawBackWall() {
    TCanvas3D& canvas = *FChart->Canvas3D();
    TChartBackWall& wall = *FBack;
    PrepareWallBrush(wall);
    const TRect& chart = FChart->ChartRect();
    int top = 0, bottom = 0;
    VerticalExtent(wall, top, bottom);
    TRect r{chart.Left, top, chart.Right, bottom};
    const int depth = FChart->Width3D();
    const TTeeShadow* shadow = wall.Shadow();
    const bool showsShadow =
        shadow && shadow->Visible() && (shadow->HorizSize() != 0 || shadow->VertSize() != 0);
    if (!FChart->View3D()) {
        // The rectangle's right and bottom edges lie on the chart's, not inside them.
        ++r.Right;
        if (wall.EndPosition() == 100) ++r.Bottom;
        TWallBlend blend(canvas, wall, r);
        if (showsShadow) shadow->DrawRectShadow(canvas, r);
        if (ShowsGradient(wall)) {
            wall.Gradient()->DrawInRect(canvas, r);
            canvas.Brush()->SetStyle(bsClear);
        }
        canvas.DrawRectangle(r.Left, r.Top, r.Right, r.Bottom);
        DrawBackWallPicture(r, depth);
    } else if (FChart->View3DWalls()) {
        const int thickness = depth < 0 ? -wall.Size() : wall.Size();
        if (wall.Size() > 0) r.Left -= SizeOfAxis(FChart->LeftAxis());
        const auto corners = canvas.ProjectRectCorners(r, depth);
        std::vector<TPoint> slab;
        std::optional<TWallBlend> blend;
        if (wall.Size() < 1) {
            blend.emplace(canvas, wall, canvas.ProjectedRectBounds(r, depth), corners);
        } else {
            slab = SlabOutline(canvas, r.Left, r.Right, r.Top, r.Bottom, depth, depth + thickness);
            blend.emplace(canvas, wall, slab);
        }
        if (showsShadow) {
            if (canvas.OrthoProjection())
                shadow->DrawRectShadow(canvas, canvas.ProjectRect(r, depth));
            else
                shadow->DrawPolygonShadow(canvas, corners, 3);
        }
        if (ShowsGradient(wall)) {
            if (canvas.OrthoProjection())
                wall.Gradient()->DrawInRect(canvas, canvas.ProjectRect(r, depth));
            else
                wall.Gradient()->DrawQuad(canvas, corners);
            canvas.Brush()->SetStyle(bsClear);
        }
        canvas.UsePen(wall.Pen());
        if (wall.Size() < 1)
            canvas.DrawRectangleAtZ(r, depth);
        else
            canvas.DrawCuboidFromRect(r, depth, depth + thickness, wall.DarkSides());
        DrawBackWallPicture(r, depth);
    }
}

void TChartWalls::DrawBackWallPicture(const TRect& r, int depth) {
    TChartBackWall& wall = *FBack;
    if (HasGraphic(wall)) {
        DrawPictureInRect(*wall.Picture(), *FChart, r, depth);
    } else if (FChart->BackImageAssigned() && FChart->BackImageInside()) {
        TRect inside = r;
        if (wall.Pen()->Visible()) {
            ++inside.Left;
            ++inside.Top;
        }
        FChart->PaintBackImage(inside, depth);
    }
}

std::array<TPoint, 4> TChartWalls::SideFace(int x, int top, int bottom) const {
    TCanvas3D& canvas = *FChart->Canvas3D();
    const int depth = FChart->Width3D();
    return {canvas.ProjectPoint(x, top, 0), canvas.ProjectPoint(x, top, depth),
            canvas.ProjectPoint(x, bottom, depth), canvas.ProjectPoint(x, bottom, 0)};
}

void TChartWalls::DrawPictureOnSide(TCustomChartWall& wall, int x, int top, int bottom) {
    if (!HasGraphic(wall)) return;
    FChart->Canvas3D()->DrawPictureOnPlane(TRect{0, top, FChart->Width3D(), bottom},
                                           wall.Picture()->FilteredGraphic(), cpX, x);
}

void TChartWalls::BeginSideWallFill(TCustomChartWall& wall, int x, int top, int bottom) {
    if (!ShowsGradient(wall)) return;
    TCanvas3D& canvas = *FChart->Canvas3D();
    wall.Gradient()->DrawQuad(canvas, SideFace(x, top, bottom));
    canvas.Brush()->SetStyle(bsClear);
}

void TChartWalls::DrawRightWall() {
    if (!FRight->Visible() || !ChartNeedsAxes() || !FChart->View3D() || !FChart->View3DWalls())
        return;
    TCanvas3D& canvas = *FChart->Canvas3D();
    TChartRightWall& wall = *FRight;
    PrepareWallBrush(wall);
    int top = 0, bottom = 0;
    VerticalExtent(wall, top, bottom);
    const int x = FChart->ChartRect().Right;
    const int depth = FChart->Width3D();
    const int back = FBack->Visible() ? FBack->Size() : 0;
    const std::vector<TPoint> outline =
        WallOutline(canvas, wall, SideFace(x, top, bottom), TRect{x, top, x + wall.Size(), bottom},
                    0, depth + back);
    TWallBlend blend(canvas, wall, outline);
    BeginSideWallFill(wall, x, top, bottom);
    if (wall.Size() <= 0)
        canvas.FillPlaneAtX(x, top, bottom, 0, depth + 1);
    else
        canvas.DrawCuboid(x, x + wall.Size(), top, bottom, 0, depth + back, wall.DarkSides());
    DrawPictureOnSide(wall, x, top, bottom);
}

void TChartWalls::DrawLeftWall() {
    if (!FChart->View3D() || !FChart->View3DWalls()) return;
    TCanvas3D& canvas = *FChart->Canvas3D();
    TChartLeftWall& wall = *FLeft;
    PrepareWallBrush(wall);
    int top = 0, bottom = 0;
    VerticalExtent(wall, top, bottom);
    const int x = FChart->ChartRect().Left;
    const int depth = FChart->Width3D();
    const std::vector<TPoint> outline = WallOutline(
        canvas, wall, SideFace(x, top, bottom), TRect{x - wall.Size(), top, x, bottom}, 0, depth);
    TWallBlend blend(canvas, wall, outline);
    BeginSideWallFill(wall, x, top, bottom);
    if (wall.Size() <= 0)
        canvas.FillPlaneAtX(x, top, bottom, 0, depth);
    else
        canvas.DrawCuboid(x - wall.Size(), x, top, bottom, 0, depth, wall.DarkSides());
    DrawPictureOnSide(wall, x, top, bottom);
}

void TChartWalls::DrawBottomWall() {
    TCanvas3D& canvas = *FChart->Canvas3D();
    TChartBottomWall& wall = *FBottom;
    PrepareWallBrush(wall);
    const TRect& chart = FChart->ChartRect();
    const int y = chart.Bottom + (canvas.SupportsFreeRotation() ? 1 : 0);
    int z0 = 0, z1 = 0;
    DepthExtent(z0, z1);
    int left = chart.Left;
    if (FLeft->Visible() && FLeft->AutoHide() && LeftWallFacesViewer())
        left -= SizeOfAxis(FChart->LeftAxis());
    const int right = chart.Right;
    const std::array<TPoint, 4> floor{
        canvas.ProjectPoint(left, y, z0), canvas.ProjectPoint(right, y, z0),
        canvas.ProjectPoint(right, y, z1), canvas.ProjectPoint(left, y, z1)};
    const std::vector<TPoint> outline =
        WallOutline(canvas, wall, floor, TRect{left, y, right, y + wall.Size()}, z0, z1);
    std::optional<TWallBlend> blend;
    if (!wall.Transparent()) {
        blend.emplace(canvas, wall, outline);
        if (ShowsGradient(wall)) {
            wall.Gradient()->DrawQuad(canvas, floor);
            canvas.Brush()->SetStyle(bsClear);
        }
    }
    if (wall.Size() < 1)
        canvas.FillPlaneAtY(left, y, right, z0, z1);
    else
        canvas.DrawCuboid(left, right, y, y + wall.Size(), z0, z1, wall.DarkSides());
    if (HasGraphic(wall))
        canvas.DrawPictureOnPlane(TRect{left, z1, right, z0}, wall.Picture()->FilteredGraphic(),
                                  cpY, y);
}
