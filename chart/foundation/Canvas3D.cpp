/*
 * Implements the concrete part of TCanvas3D. Every helper here works through the subclass's
 * ProjectPoint, so these helpers work unchanged on any surface. Lines at a depth move the pen to
 * one projected point and draw to another, while polygons and polylines first project their points
 * into the shared FProjected buffer. The bounds helpers are layered: corners give outer bounds,
 * which give fill bounds, then box bounds, then outlined bounds. SuspendRotation and
 * ResumeRotation must be called in pairs, since FFlatModeDepth counts the nesting.
 * DrawPictureOnPlane paints a picture as one projected quad per pixel, and PictureOnPlaneOutline
 * traces the same cell edges.
 */
#include "chart/foundation/Canvas3D.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "chart/foundation/PointRoutines.h"
#include "platform/graphics/Bitmap.h"
#include "platform/graphics/RasterCopy.h"
#include "platform/rtl/RtlMath.h"

TCanvas3D::TCanvas3D() = default;
TCanvas3D::~TCanvas3D() = default;

// Do-nothing defaults, so a surface overrides only the hooks it uses.
void TCanvas3D::BeginNamedPart(const std::string&) {}
void TCanvas3D::EndNamedPart() {}
void TCanvas3D::EnterFlatMode() {}
void TCanvas3D::LeaveFlatMode() {}

void TCanvas3D::CopySettingsFrom(TCanvas3D& Source) {
    SetMonochrome(Source.GetMonochrome());
    // This copies a pointer, so both surfaces then share one view-options object.
    FViewOptions = Source.FViewOptions;
}

void TCanvas3D::SuspendRotation() {
    // Only the step from 0 to 1 enters flat mode; nested calls just count.
    if (FFlatModeDepth == 0) EnterFlatMode();
    ++FFlatModeDepth;
}

void TCanvas3D::ResumeRotation() {
    --FFlatModeDepth;
    // Only the step from 1 back to 0 leaves flat mode, so an inner pair keeps the outer flat mode
    // in force.
    if (FFlatModeDepth == 0) LeaveFlatMode();
}

void TCanvas3D::DrawHorizontalLineAtZ(int Left, int Right, int Y, int Z) {
    MovePenTo3D(Left, Y, Z);
    DrawLineTo3D(Right, Y, Z);
}

void TCanvas3D::DrawVerticalLineAtZ(int X, int Top, int Bottom, int Z) {
    MovePenTo3D(X, Top, Z);
    DrawLineTo3D(X, Bottom, Z);
}

void TCanvas3D::DrawDepthLine(int X, int Y, int Z0, int Z1) {
    MovePenTo3D(X, Y, Z0);
    DrawLineTo3D(X, Y, Z1);
}

void TCanvas3D::DrawLineAtZ(int X0, int Y0, int X1, int Y1, int Z) {
    MovePenTo3D(X0, Y0, Z);
    DrawLineTo3D(X1, Y1, Z);
}

void TCanvas3D::MovePenTo3D(int X, int Y, int Z) { MovePenToPoint(ProjectPoint(X, Y, Z)); }
void TCanvas3D::DrawLineTo3D(int X, int Y, int Z) { DrawLineToPoint(ProjectPoint(X, Y, Z)); }

void TCanvas3D::DrawPolygonAtZ(std::span<const TPoint> Points, int LastIndex, int Z) {
    // LastIndex is the index of the last point, not a count: LastIndex 3 projects four points, and
    // Points must hold at least that many.
    FProjected.resize(LastIndex + 1);
    for (int i = 0; i <= LastIndex; ++i) FProjected[i] = ProjectPointAtZ(Points[i], Z);
    DrawPolygon(FProjected, LastIndex);
}

void TCanvas3D::DrawPolylineAtZ(std::span<const TPoint> Points, int LastIndex, int Z) {
    FProjected.resize(LastIndex + 1);
    for (int i = 0; i <= LastIndex; ++i) FProjected[i] = ProjectPointAtZ(Points[i], Z);
    DrawPolyline(FProjected, LastIndex);
}

TPointArray TCanvas3D::ProjectPointArray(std::span<const TPoint> Points, int LastIndex, int Z) {
    TPointArray result(LastIndex + 1);
    for (int i = 0; i <= LastIndex; ++i) result[i] = ProjectPointAtZ(Points[i], Z);
    return result;
}

// Only two corners are projected, so under a turned view the result need not enclose the other
// two; ProjectedRectBounds covers all four.
TRect TCanvas3D::ProjectRect(const TRect& Rect, int Z) {
    const TPoint topLeft = ProjectPoint(Rect.Left, Rect.Top, Z);
    const TPoint bottomRight = ProjectPoint(Rect.Right, Rect.Bottom, Z);
    return TRect{topLeft.X, topLeft.Y, bottomRight.X, bottomRight.Y};
}

std::array<TPoint, 4> TCanvas3D::ProjectRectCorners(const TRect& Rect, int Z) {
    return {ProjectPoint(Rect.Left, Rect.Top, Z), ProjectPoint(Rect.Right, Rect.Top, Z),
            ProjectPoint(Rect.Right, Rect.Bottom, Z), ProjectPoint(Rect.Left, Rect.Bottom, Z)};
}

TRect TCanvas3D::ProjectedRectBounds(const TRect& Rect, int Z) {
    const std::array<TPoint, 4> corners = ProjectRectCorners(Rect, Z);
    return OuterBoundsOfPoints(corners, 4);
}

TRect TCanvas3D::ProjectedFillBounds(const TRect& Rect, int Z) {
    const TRect r = ProjectedRectBounds(Rect, Z);
    // Only Left and Top grow, because the outer bounds already end one past the largest
    // coordinate. For example, corners spanning x 10 to 20 give Left 9 and Right 21.
    return TRect{r.Left - 1, r.Top - 1, r.Right, r.Bottom};
}

TRect TCanvas3D::ProjectedBoxFillBounds(const TRect& Rect, int Z0, int Z1) {
    // The union of the front-face and back-face fill bounds.
    const TRect a = ProjectedFillBounds(Rect, Z0), b = ProjectedFillBounds(Rect, Z1);
    return TRect{std::min(a.Left, b.Left), std::min(a.Top, b.Top), std::max(a.Right, b.Right),
                 std::max(a.Bottom, b.Bottom)};
}

TRect TCanvas3D::OutlinedFillBounds(const TRect& Rect, int Z0, int Z1, bool Is3D) {
    // A clear pen strokes nothing, so it adds no margin.
    const int w = Pen()->Style() == psClear ? 0 : Pen()->Width();
    const TRect r = NormalizedRect(Rect);
    // The rect grows by the full pen width on every side. For example, a 3-pixel pen on 10..20
    // gives 7..23.
    const TRect grown{r.Left - w, r.Top - w, r.Right + w, r.Bottom + w};
    if (!Is3D) return grown;
    // min and max let Z0 and Z1 come in either order, and the range also grows by w toward and
    // away from the viewer.
    return ProjectedBoxFillBounds(grown, std::min(Z0, Z1) - w, std::max(Z0, Z1) + w);
}

void TCanvas3D::DrawPictureOnPlane(const TRect& Rect, TGraphic* Graphic, TCanvas3DPlane Plane,
                                   int Position) {
    // The pen is cleared even when there is no graphic and is not restored, so the caller's pen
    // stays clear afterwards.
    Pen()->SetStyle(psClear);
    if (!Graphic) return;
    // Reads go through a 24-bit copy unless the graphic already is one: the caller's picture
    // (often the chart's stored back image) keeps its own pixel format.
    auto* bitmap = dynamic_cast<TBitmap*>(Graphic);
    std::unique_ptr<TBitmap> copy;
    // The temporary copy is owned by copy and lives until the method returns.
    if (!bitmap || bitmap->PixelFormat() != pf24bit) {
        copy = std::make_unique<TBitmap>();
        if (bitmap) {
            copy->Assign(bitmap);
        } else if (!Graphic->Empty()) {
            DrawRasterCopy(*copy, Graphic);
        }
        copy->SetPixelFormat(pf24bit);
        bitmap = copy.get();
    }
    const int w = bitmap->Width();
    const int h = bitmap->Height();
    if (w == 0 || h == 0) return;
    // Cell edges come from rounded running positions, so the cells tile Rect exactly. For example,
    // width 10 over 3 pixels gives edges 3, 7 and 10, so the cells are 3, 4 and 3 wide.
    const double sx = double(Rect.Right - Rect.Left) / w;
    const double sy = double(Rect.Bottom - Rect.Top) / h;
    auto project = [&](int u, int v) { return ProjectOnPlane(u, v, Plane, Position); };
    // The brush colour is changed for every cell and put back at the end.
    const TColor savedColor = Brush()->Color();
    // A transparent picture leaves the pixels of its transparent colour undrawn.
    const bool keyed = bitmap->Transparent();
    const TColor key = keyed ? bitmap->TransparentColor() : clNone;
    std::array<TPoint, 4> quad;
    int y0 = Rect.Top;
    for (int r = 0; r < h; ++r) {
        const int y1 = RoundToInt((r + 1) * sy) + Rect.Top;
        const uint8_t* row = bitmap->ScanLine(r);
        int x0 = Rect.Left;
        for (int c = 0; c < w; ++c) {
            const int x1 = RoundToInt((c + 1) * sx) + Rect.Left;
            // A 24-bit scan line holds three bytes per pixel in blue, green, red order, so byte 2
            // is red.
            const uint8_t* bgr = row + 3 * c;
            const TColor colour = RGB(bgr[2], bgr[1], bgr[0]);
            if (!keyed || colour != key) {
                Brush()->SetColor(colour);
                quad = {project(x0, y0), project(x1, y0), project(x1, y1), project(x0, y1)};
                // LastIndex 3 draws the quad's four corners.
                DrawPolygon(quad, 3);
            }
            // Each cell's right edge becomes the next cell's left edge, so neighbouring cells
            // share seams with no gaps or overlaps.
            x0 = x1;
        }
        y0 = y1;
    }
    Brush()->SetColor(savedColor);
}

TPoint TCanvas3D::ProjectOnPlane(int U, int V, TCanvas3DPlane Plane, int Position) {
    // For cpX, U is the depth and V is Y, at X = Position; for cpY, U is X and V is the depth, at
    // Y = Position; for cpZ, U and V are X and Y at depth Position.
    switch (Plane) {
        case cpX:
            return ProjectPoint(Position, V, U);
        case cpY:
            return ProjectPoint(U, Position, V);
        case cpZ:
            break;
    }
    return ProjectPoint(U, V, Position);
}

TPointArray TCanvas3D::PictureOnPlaneOutline(const TRect& Rect, int Columns, int Rows,
                                             TCanvas3DPlane Plane, int Position) {
    TPointArray outline;
    // A grid with no columns or rows has no outline.
    if (Columns <= 0 || Rows <= 0) return outline;
    // The cells' edges, as the picture is drawn: the seams inside are shared by the cells on
    // both sides, so the cells fill the pixels this outline does and no others.
    const double sx = double(Rect.Right - Rect.Left) / Columns;
    const double sy = double(Rect.Bottom - Rect.Top) / Rows;
    // These use the same rounding as DrawPictureOnPlane, so the outline meets the drawn cells
    // exactly.
    const auto column = [&](int c) { return RoundToInt(c * sx) + Rect.Left; };
    const auto row = [&](int r) { return RoundToInt(r * sy) + Rect.Top; };
    // Each side adds its points except its last one, which is the next side's first. For example,
    // 2 columns by 1 row gives 6 points, with each corner listed once.
    outline.reserve(2 * (size_t(Columns) + size_t(Rows)));
    // The outline goes clockwise in flat terms: the top edge left to right, the right edge
    // downward, the bottom edge right to left, then the left edge upward.
    for (int c = 0; c < Columns; ++c)
        outline.push_back(ProjectOnPlane(column(c), row(0), Plane, Position));
    for (int r = 0; r < Rows; ++r)
        outline.push_back(ProjectOnPlane(column(Columns), row(r), Plane, Position));
    for (int c = Columns; c > 0; --c)
        outline.push_back(ProjectOnPlane(column(c), row(Rows), Plane, Position));
    for (int r = Rows; r > 0; --r)
        outline.push_back(ProjectOnPlane(column(0), row(r), Plane, Position));
    return outline;
}

// Values outside the range are clamped: 100 becomes 64 and 0 becomes 3.
void TCanvas3D::SetCylinderSides(int value) { FCylinderSides = std::clamp(value, 3, 64); }
