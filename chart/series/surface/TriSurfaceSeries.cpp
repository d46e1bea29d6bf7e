/*
 * Draws a surface through scattered points by triangulating them in the X-Z plane.
 * DoBeforeDrawValues triangulates before each drawing into FMesh, which holds the triangles and
 * hull edges, unless ReuseTriangulation keeps an earlier mesh. DrawAllValues fills the triangles
 * either in index order or, after SortTriangles, back to front; the sorted order is kept in
 * FPainted. ValueIndexAt reads FPainted to find the topmost triangle, and Clear resets both the
 * mesh and the order. The axis ranges and the triangulation only consider points whose X, Y and Z
 * are all finite.
 */
#include "chart/series/surface/TriSurfaceSeries.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "chart/engine/axes/ChartAxis.h"
#include "chart/engine/grid3d/PaletteSeriesPublish.h"
#include "chart/engine/panel/AxisPanel.h"
#include "chart/engine/series/BlendScope.h"
#include "chart/engine/series/SampleRandom.h"
#include "chart/engine/series/SeriesMarks.h"
#include "chart/foundation/Canvas3D.h"
#include "chart/foundation/ChartBrush.h"
#include "chart/foundation/ChartPen.h"
#include "chart/foundation/HitTests.h"
#include "chart/foundation/LibraryTexts.h"
#include "chart/foundation/View3DOptions.h"
#include "platform/classes/Publisher.h"

TTriSurfaceBorderPen::TTriSurfaceBorderPen(TNotifyEvent onChange)
    : TChartHiddenPen(std::move(onChange)) {
    // OnChange is moved aside while the default white is set, so setting up the pen fires no
    // style-change event; the handler is put back afterwards.
    TNotifyEvent quiet = std::move(OnChange);
    SetColor(clWhite);
    OnChange = std::move(quiet);
}

void TTriSurfaceBorderPen::Publish(TPublisher<TTriSurfaceBorderPen>& p) {
    // The default matches the white that the constructor sets.
    p.Inherited("Color").Default(clWhite);
}

TCustomTriSurfaceSeries::TCustomTriSurfaceSeries(TComponent* owner)
    : TCustom3DPaletteSeries(owner),
      FBorder(std::make_unique<TTriSurfaceBorderPen>(StyleChangedEvent())) {}

TCustomTriSurfaceSeries::~TCustomTriSurfaceSeries() = default;

// The value is copied into the pen this series owns; FBorder keeps the same object.
void TCustomTriSurfaceSeries::SetBorder(const TChartHiddenPen* value) { FBorder->Assign(value); }

// Dropping the mesh and painted order here means ReuseTriangulation can never draw triangles of
// points that are gone.
void TCustomTriSurfaceSeries::Clear() {
    TCustom3DPaletteSeries::Clear();
    FTriangulated = false;
    FMesh = {};
    FPainted.clear();
}

// --- Triangles.

int TCustomTriSurfaceSeries::Triangulate() {
    // Everything is reset first, so an early return or the exception below leaves no stale mesh.
    FPainted.clear();
    FTriangulated = false;
    FMesh = {};
    if (Count() < 3) return 0;
    const auto n = size_t(Count());
    std::vector<double> x(n), z(n);
    int usable = 0;
    for (int i = 0; i < Count(); ++i) {
        // A point without a finite height cannot be drawn: its place is left empty too.
        const bool finite = IsUsable(i);
        // An unusable point gets a NaN X but keeps its slot, so x and z hold one entry per point
        // and the mesh's corner indices still address the series' own lists.
        x[size_t(i)] = finite ? XValues()[i] : std::numeric_limits<double>::quiet_NaN();
        z[size_t(i)] = ZValues()[i];
        usable += finite;
    }
    FMesh = TriangulatePoints(x, z, FlipOptimisation);
    FTriangulated = !FMesh.Triangles.empty();
    // Three usable points on one line give no triangle and raise. Two usable points among NaN ones
    // give usable = 2 and return 0 without an error.
    if (!FTriangulated && usable >= 3) {
        // Said once: inactive, the series is not triangulated again until switched back on.
        SetActive(false);
        throw ETriSurfaceException(TxtExtSimilarXYZPointsCannotCalculateTriangles);
    }
    return TriangleCount();
}

bool TCustomTriSurfaceSeries::IsUsable(int index) const {
    return std::isfinite(XValues()[index]) && std::isfinite(YValues()[index]) &&
           std::isfinite(ZValues()[index]);
}

// The first usable point sets both extremes. For usable X values 4, 1 and 7 the range is 1 .. 7; a
// point at X = 100 with a NaN Y is not counted.
TFiniteRange TCustomTriSurfaceSeries::UsableRange(const TChartValueList& list) const {
    TFiniteRange r;
    for (int i = 0; i < Count(); ++i) {
        if (!IsUsable(i)) continue;
        const double v = list[i];
        if (!r.Found || v < r.Minimum) r.Minimum = v;
        if (!r.Found || v > r.Maximum) r.Maximum = v;
        r.Found = true;
    }
    return r;
}

double TCustomTriSurfaceSeries::GetMaxXValue() { return UsableRange(XValues()).Maximum; }
double TCustomTriSurfaceSeries::GetMinXValue() { return UsableRange(XValues()).Minimum; }
double TCustomTriSurfaceSeries::GetMaxYValue() { return UsableRange(YValues()).Maximum; }
double TCustomTriSurfaceSeries::GetMinYValue() { return UsableRange(YValues()).Minimum; }
double TCustomTriSurfaceSeries::GetMaxZValue() { return UsableRange(ZValues()).Maximum; }
double TCustomTriSurfaceSeries::GetMinZValue() { return UsableRange(ZValues()).Minimum; }

void TCustomTriSurfaceSeries::DoBeforeDrawValues() {
    TCustom3DPaletteSeries::DoBeforeDrawValues();
    // With fewer than three points the mesh is dropped without calling Triangulate, so no
    // exception is raised. Otherwise each drawing triangulates again and may throw, unless
    // ReuseTriangulation is on and a mesh exists.
    if (Count() < 3) {
        FMesh = {};
        FTriangulated = false;
    } else if (!(ReuseTriangulation && FTriangulated)) {
        Triangulate();
    }
}

TPointXYZ TCustomTriSurfaceSeries::Corner(int pointIndex) const {
    return TPointXYZ{PointXPixel(pointIndex), PointYPixel(pointIndex), PointZPixel(pointIndex)};
}

TRect TCustomTriSurfaceSeries::ProjectedBounds(int t) const {
    TCanvas3D& canvas = *FParentChart->Canvas3D();
    TRect r{};
    bool first = true;
    for (int k : Triangle(t)) {
        const TPoint p = canvas.ProjectPoint3D(Corner(k));
        // Each corner covers one pixel, so the right and bottom edges are one past it. Corners
        // (10,20), (15,5) and (12,30) give Left 10, Top 5, Right 16, Bottom 31.
        r = first ? TRect{p.X, p.Y, p.X + 1, p.Y + 1}
                  : TRect{std::min(r.Left, p.X), std::min(r.Top, p.Y), std::max(r.Right, p.X + 1),
                          std::max(r.Bottom, p.Y + 1)};
        first = false;
    }
    return r;
}

// Sorting happens only when HideTriangles is on, the canvas cannot rotate freely, and the brush is
// solid; any other case fills in index order.
bool TCustomTriSurfaceSeries::DrawsInIndexOrder() const {
    return !FHideTriangles || FParentChart->Canvas3D()->SupportsFreeRotation() ||
           Brush()->Style() != bsSolid;
}

void TCustomTriSurfaceSeries::SortTriangles() {
    FPainted.resize(size_t(TriangleCount()));
    std::vector<double> key(FPainted.size());
    for (int t = 1; t <= TriangleCount(); ++t) {
        FPainted[size_t(t - 1)] = t;
        const auto& v = Triangle(t);
        // The key is the largest Z among the three corners.
        key[size_t(t - 1)] = std::max({ZValues()[v[0]], ZValues()[v[1]], ZValues()[v[2]]});
    }
    // Descending order is the default. An inverted depth axis makes it ascending, and a
    // perspective view rotated between 91 and 269 degrees flips it again: rotation 180 on a normal
    // axis sorts ascending.
    bool ascending = FParentChart->DepthAxis() && FParentChart->DepthAxis()->Inverted();
    if (FParentChart->View3D() && !FParentChart->View3DOptions()->Orthogonal()) {
        const int rotation = FParentChart->View3DOptions()->Rotation();
        if (rotation > 90 && rotation < 270) ascending = !ascending;
    }
    // Equal keys keep the order of the triangles.
    std::stable_sort(FPainted.begin(), FPainted.end(), [&](int a, int b) {
        const double ka = key[size_t(a - 1)], kb = key[size_t(b - 1)];
        return ascending ? ka < kb : ka > kb;
    });
}

void TCustomTriSurfaceSeries::FillTriangle(int t, bool ownColours) {
    const auto& v = Triangle(t);
    const std::array<TPointXYZ, 3> corners{Corner(v[0]), Corner(v[1]), Corner(v[2])};
    // Without ownColours all three corners take the first corner's colour, so the triangle is one
    // flat colour.
    const TColor first = ValueColor(v[0]);
    const std::array<TColor, 3> colours{first, ownColours ? ValueColor(v[1]) : first,
                                        ownColours ? ValueColor(v[2]) : first};
    TCanvas3D& canvas = *FParentChart->Canvas3D();
    // The blend gets the triangle's projected bounds only when Transparency is above 0, and an
    // empty rectangle otherwise. It stays in force until the function returns, after the fill.
    TBlendScope blend(canvas, FTransparency > 0 ? ProjectedBounds(t) : TRect{}, FTransparency);
    canvas.FillTriangle3D(corners, colours);
}

void TCustomTriSurfaceSeries::DrawSortedTriangle(int t) {
    TCanvas3D& canvas = *FParentChart->Canvas3D();
    const auto& v = Triangle(t);
    std::array<TPoint, 3> points{};
    // The corners are projected to screen points and filled as one polygon in the first corner's
    // colour.
    for (int k = 0; k < 3; ++k) points[size_t(k)] = canvas.ProjectPoint3D(Corner(v[size_t(k)]));
    canvas.Brush()->SetColor(ValueColor(v[0]));
    TBlendScope blend(canvas, FTransparency > 0 ? ProjectedBounds(t) : TRect{}, FTransparency);
    canvas.DrawPolygon(points, 2);
}

void TCustomTriSurfaceSeries::DrawBorder() {
    TCanvas3D& canvas = *FParentChart->Canvas3D();
    canvas.UsePen(FBorder.get());
    // Each hull edge is drawn as its own segment, from Start to End.
    for (const THullEdge& e : Hull()) {
        canvas.MovePenToPoint3D(Corner(e.Start));
        canvas.DrawLineToPoint3D(Corner(e.End));
    }
}

void TCustomTriSurfaceSeries::DrawAllValues() {
    // FPainted is cleared on every drawing, so it holds an order only when the sorted path ran;
    // otherwise ValueIndexAt searches in index order.
    FPainted.clear();
    if (!FParentChart || TriangleCount() == 0) return;
    TCanvas3D& canvas = *FParentChart->Canvas3D();
    // With the pen hidden and the brush clear no triangle is drawn, but the border below can still
    // be.
    if (Pen()->Visible() || Brush()->Style() != bsClear) {
        canvas.UsePen(Pen());
        canvas.UseBrush(Brush());
        if (DrawsInIndexOrder()) {
            // Corners get their own colours only on a canvas that supports free rotation.
            const bool ownColours = canvas.SupportsFreeRotation();
            for (int t = 1; t <= TriangleCount(); ++t) FillTriangle(t, ownColours);
        } else {
            SortTriangles();
            for (int t : FPainted) DrawSortedTriangle(t);
        }
    }
    if (FBorder->Visible()) DrawBorder();
}

void TCustomTriSurfaceSeries::DrawMark(int valueIndex, const std::string& text,
                                       TSeriesMarkPosition& position) {
    // The mark's depth is set from the point's Z pixel before the callout offset and the inherited
    // drawing use it.
    Marks()->ZPosition = PointZPixel(valueIndex);
    Marks()->OffsetByCallout(position);
    TCustom3DPaletteSeries::DrawMark(valueIndex, text, position);
}

int TCustomTriSurfaceSeries::ValueIndexAt(int x, int y) {
    if (!FParentChart || TriangleCount() == 0) return -1;
    TCanvas3D& canvas = *FParentChart->Canvas3D();
    auto contains = [&](int t) {
        std::array<TPoint, 3> points{};
        for (int k = 0; k < 3; ++k)
            points[size_t(k)] = canvas.ProjectPoint3D(Corner(Triangle(t)[size_t(k)]));
        return PointInPolygon(TPoint{x, y}, points, 2);
    };
    // Walking the painted order backwards tests the last-painted (front) triangle first, so the
    // visible one wins where triangles overlap. The result is a triangle number, not a point
    // index.
    if (!FPainted.empty()) {
        for (auto it = FPainted.rbegin(); it != FPainted.rend(); ++it)
            if (contains(*it)) return *it;
        return -1;
    }
    for (int t = 1; t <= TriangleCount(); ++t)
        if (contains(t)) return t;
    return -1;
}

// --- Samples and the gallery.

void TCustomTriSurfaceSeries::AddRandomValues(int numValues, bool /*onlyMandatory*/) {
    // At least three points are made so the sample can be triangulated. X and Z fall in 0 .. 0.999
    // in steps of 0.001: x = z = 0.5 gives a height of e^1 · cos(0.25) ≈ 2.634.
    numValues = std::max(numValues, 3);
    for (int i = 0; i < numValues; ++i) {
        const double x = RandomBelow(1000) * 0.001;
        const double z = RandomBelow(1000) * 0.001;
        AddXYZValues(x, std::exp(2 * z) * std::cos(x * z), z);
    }
}

void TCustomTriSurfaceSeries::ListGalleryVariants(
    const std::function<void(const std::string&)>& addVariant) {
    TCustom3DPaletteSeries::ListGalleryVariants(addVariant);
    addVariant(TxtExtWireframe);
    addVariant(TxtExtNoLine);
    addVariant(TxtExtBorder);
}

void TCustomTriSurfaceSeries::ApplyGalleryVariant(TChartSeries* series, int index) {
    auto* s = dynamic_cast<TCustomTriSurfaceSeries*>(series);
    if (!s) return;
    // Index 2 clears the brush, 3 hides the pen, and 4 shows the border; every other index goes to
    // the inherited variants.
    switch (index) {
        case 2:
            s->Brush()->SetStyle(bsClear);
            break;
        case 3:
            s->Pen()->SetVisible(false);
            break;
        case 4:
            s->Border()->SetVisible(true);
            break;
        default:
            TCustom3DPaletteSeries::ApplyGalleryVariant(series, index);
    }
}

void TCustomTriSurfaceSeries::PrepareForGallery(bool enabled) {
    TCustom3DPaletteSeries::PrepareForGallery(enabled);
    // The gallery preview gets DefaultSampleCount sample points, which is 15.
    FillSampleValues(DefaultSampleCount());
}

void TCustomTriSurfaceSeries::Assign(const TPersistent* source) {
    // These settings are copied only from another tri-surface series; the inherited Assign runs
    // for any source.
    if (auto* other = dynamic_cast<const TCustomTriSurfaceSeries*>(source)) {
        FBorder->Assign(other->FBorder.get());
        FFastBrush = other->FFastBrush;
        FlipOptimisation = other->FlipOptimisation;
        FHideTriangles = other->FHideTriangles;
        FTransparency = other->FTransparency;
    }
    TCustom3DPaletteSeries::Assign(source);
}

void TCustomTriSurfaceSeries::Publish(TPublisher<TCustomTriSurfaceSeries>& p) {
    using S = TCustomTriSurfaceSeries;
    p.Object("Border", &S::Border, &S::SetBorder);
    p.Object("Brush", &S::Brush, &S::SetBrush);
    // This platform has no stock device brush, so FastBrush changes nothing drawn; it is still
    // kept and saved, so that a chart read and saved again keeps what its file held.
    p.Boolean("FastBrush", &S::FastBrush, &S::SetFastBrush).Default(false);
    // The default true matches the field's initial value.
    p.Boolean("HideTriangles", &S::HideTriangles, &S::SetHideTriangles).Default(true);
    p.Object("Pen", &S::Pen, &S::SetPen);
    // A value read from a file goes through SetTransparency and is held to 0 .. 100.
    p.Integer("Transparency", &S::Transparency, &S::SetTransparency).Default(0);
    // The triangles' colours come from these: without them a surface reads back coloured
    // otherwise.
    PublishPaletteSettings(p);
}
