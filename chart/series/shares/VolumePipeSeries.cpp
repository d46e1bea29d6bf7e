/*
 * Draws a series as one pipe cut into segments and answers its marks and hit tests from the
 * segments last drawn. DrawAllValues builds the outline from PipeRect and FConePercent, passes the
 * values and their null flags to PipeSegments, keeps the outline and segments in FOutline and
 * FSegments, and draws each segment. In 3-D a segment is a cone whose front and back depths
 * NextCone moves inward one segment at a time, so the pipe thins along its length. DrawAllValues
 * and ValueIndexAt both walk the segments in order from FrontDepth and BackDepth, which keeps
 * their cones the same. The gradient is a subclass that starts out visible.
 */
#include "chart/series/shares/VolumePipeSeries.h"

#include <algorithm>
#include <memory>

#include "chart/engine/axes/ChartAxis.h"
#include "chart/engine/panel/AxisPanel.h"
#include "chart/engine/series/SampleRandom.h"
#include "chart/engine/series/SeriesMarkPositions.h"
#include "chart/engine/series/SeriesMarks.h"
#include "chart/foundation/Canvas3D.h"
#include "chart/foundation/GradientColorsScope.h"
#include "chart/foundation/LibraryTexts.h"
#include "chart/foundation/PointRoutines.h"
#include "chart/foundation/ProjectedHitTest.h"
#include "platform/classes/NestedDefaults.h"
#include "platform/classes/Publisher.h"
#include "platform/rtl/RtlMath.h"

TVolumePipeGradient::TVolumePipeGradient(TNotifyEvent onChange) : TTeeGradient(onChange) {
    SetVisible(true);
}

void TVolumePipeGradient::Publish(TPublisher<TVolumePipeGradient>& p) {
    p.Inherited("Visible").Default(true);
}

TVolumePipeSeries::TVolumePipeSeries(TComponent* owner)
    : TChartSeries(owner),
      FGradient(std::make_unique<TVolumePipeGradient>(StyleChangedEvent())),
      FLinesPen(CreateLinkedPen()) {
    // White is also given to Publish as the gradient's nested default, so only another mid colour
    // is stored.
    FGradient->SetMidColor(clWhite);
    SetColorEachPoint(true);
}
TVolumePipeSeries::~TVolumePipeSeries() = default;

// Copied into the gradient the series owns; Gradient() keeps returning the same object.
void TVolumePipeSeries::SetGradient(const TTeeGradient* value) { FGradient->Assign(value); }

const TPipeSegment* TVolumePipeSeries::SegmentOf(int valueIndex) const {
    // A linear search; nullptr when no segment has the index, as before the first drawing.
    for (const TPipeSegment& s : FSegments)
        if (s.Index == valueIndex) return &s;
    return nullptr;
}

TRect TVolumePipeSeries::PipeRect() {
    TRect r = FParentChart->ChartRect();
    // With marks hidden or no point in view (FirstInView below 0), the pipe takes the whole chart
    // rectangle.
    if (!Marks()->Visible() || FirstInView < 0) return r;
    TCanvas3D& canvas = *FParentChart->Canvas3D();
    canvas.UseFont(Marks()->Font());
    // Each mark's text as the mark measures it: a markup mark broken by its tags is as deep as
    // the lines it shows, not one line.
    int tallest = 0;
    // Only the points in view are measured: marks 14, 28 and 14 pixels deep move the top down by
    // 28.
    for (int i = FirstInView; i <= LastInView; ++i)
        tallest = std::max(tallest, Marks()->TextExtent(canvas, ValueMarkText(i)).cy);
    r.Top += tallest;
    return r;
}

void TVolumePipeSeries::DrawAllValues() {
    TChartSeries::DrawAllValues();
    TCanvas3D& canvas = *FParentChart->Canvas3D();
    canvas.Brush()->SetStyle(bsClear);
    // Rebuilt at every drawing from the values as they are then.
    FOutline = PipeOutline(PipeRect(), FConePercent);
    const size_t n = static_cast<size_t>(Count());
    std::vector<double> values(n);
    // A bool array rather than std::vector<bool>, whose packed bits cannot be viewed as a span of
    // bool.
    auto nulls = std::make_unique<bool[]>(n);
    for (size_t i = 0; i < n; ++i) {
        values[i] = YValues()[int(i)];
        nulls[i] = IsNullValue(int(i));
    }
    FSegments = PipeSegments(FOutline, values, std::span<const bool>(nulls.get(), n));
    // Depths that DrawSegment moves inward through NextCone, segment after segment.
    int z0 = FrontDepth, z1 = BackDepth;
    for (const TPipeSegment& s : FSegments) DrawSegment(s, z0, z1);
    if (Pen()->Visible()) {
        canvas.Brush()->SetStyle(bsClear);
        canvas.UsePen(Pen());
        // In 3-D this outline is left out.
        if (!FParentChart->View3D()) {
            const TPoint outline[4] = {FOutline.P0, FOutline.P1, FOutline.P2, FOutline.P3};
            canvas.DrawPolygon(outline, 3);
        }
    }
}

void TVolumePipeSeries::DrawSegment(const TPipeSegment& s, int& z0, int& z1) {
    TCanvas3D& canvas = *FParentChart->Canvas3D();
    if (FLinesPen->Visible())
        canvas.UsePen(FLinesPen.get());
    else
        canvas.Pen()->SetStyle(psClear);
    const TColor color = ValueColor(s.Index);
    const bool view3D = FParentChart->View3D();
    // The brush is set only for the 3-D cone and the plain 2-D polygon; the gradient paints its
    // own colours.
    if (view3D || !FGradient->Visible()) {
        canvas.UseBrushColors(Brush(), color, Brush()->Color());
    }
    if (view3D) {
        // Only a 3-D drawing moves z0 and z1 on.
        const TSegmentCone c = NextCone(s, z0, z1);
        canvas.DrawCone(false, c.Box.Left, c.Box.Top, c.Box.Right, c.Box.Bottom, c.Z0, c.Z1, true,
                        c.Percent);
    } else if (FGradient->Visible()) {
        const TGradientColorsScope keep(*FGradient);
        // Start and end both take the point's colour, so each segment shades between its own
        // colour and the mid colour; keep holds the gradient's colours for this scope.
        FGradient->SetStartColor(color);
        FGradient->SetEndColor(color);
        FGradient->DrawPolygon(canvas, s.Quad, 3, false, 0);
    } else {
        canvas.DrawPolygon(s.Quad, 3);
    }
}

TVolumePipeSeries::TSegmentCone TVolumePipeSeries::NextCone(const TPipeSegment& s, int& z0,
                                                            int& z1) const {
    // The segment's heights at its left and right ends, as the cone box below takes Quad[2] and
    // Quad[3] as the left end's top and bottom. Left 100 and right 80 give a cone of 80 percent; a
    // zero left height gives 0.
    const int left = s.Quad[3].Y - s.Quad[2].Y, right = s.Quad[0].Y - s.Quad[1].Y;
    const TSegmentCone cone{TRect{s.Left, s.Quad[2].Y, s.Right, s.Quad[3].Y}, z0, z1,
                            left == 0 ? 0 : RoundToInt(right * 100.0 / left)};
    // The segment's share of the outline length: with a depth of 40 and a quarter of the length,
    // each side moves in by RoundToInt(40 * 0.25 / 2) = 5.
    const double r = double(s.Right - s.Left) / FOutline.Length();
    const int step = RoundToInt((BackDepth - FrontDepth) * r / 2);
    z0 += step;
    z1 -= step;
    return cone;
}

// Every drawing while the series is active hides its vertical axis, whichever it is and however
// the series came to be active, for that drawing only: the axis' saved Visible stays the user's.
void TVolumePipeSeries::PrepareForChartDraw() {
    TChartSeries::PrepareForChartDraw();
    // Only while active, with a chart and a resolved vertical axis.
    if (Active() && FParentChart && ResolvedVertAxis())
        FParentChart->HideAxisWhileDrawing(ResolvedVertAxis());
}

void TVolumePipeSeries::DrawMark(int valueIndex, const std::string& text,
                                 TSeriesMarkPosition& position) {
    // Written at the chart's top above the segment's middle, and tied there: tied to its point,
    // a 3-D view moved it by the point's projection, off the chart.
    if (const TPipeSegment* s = SegmentOf(valueIndex)) {
        // A segment from 100 to 200 with a mark 40 wide puts the mark's left at 130.
        position.LeftTop = {(s->Left + s->Right) / 2 - position.Width / 2,
                            FParentChart->ChartRect().Top};
        position.AnchorAtBox();
    }
    TChartSeries::DrawMark(valueIndex, text, position);
}

int TVolumePipeSeries::ValueIndexAt(int x, int y) {
    const int hit = TChartSeries::ValueIndexAt(x, y);
    // The base class's answer stands unless it is -1.
    if (hit != -1 || !FParentChart) return hit;
    const bool view3D = FParentChart->View3D();
    TProjectedHitTest shown(*FParentChart->Canvas3D(), view3D, TPoint{x, y});
    int found = -1;
    // Started where DrawAllValues starts them, so each cone matches the one drawn.
    int z0 = FrontDepth, z1 = BackDepth;
    // In 3-D each segment is held against the cone it is drawn as, where it shows; of those
    // that overlap on the screen the one drawn last (on top) takes the click.
    for (const TPipeSegment& s : FSegments) {
        // Taken before the view test, so the depths move on just as in drawing even for segments
        // out of view.
        const TSegmentCone c = NextCone(s, z0, z1);
        if (s.Index < FirstInView || s.Index > LastInView) continue;
        if (view3D ? shown.Cone(false, c.Box, c.Z0, c.Z1, c.Percent)
                   : PointInPolygon(TPoint{x, y}, std::span<const TPoint>(s.Quad)))
            found = s.Index;
    }
    return found;
}

void TVolumePipeSeries::AddRandomValues(int numValues, bool /*onlyMandatory*/) {
    // The labels repeat every five points: point 7 gets the one at index 2.
    const std::string* labels[5] = {&TxtCars, &TxtPhones, &TxtTables, &TxtMonitors, &TxtLamps};
    for (int k = 0; k < numValues; ++k) AddValue(1 + RandomBelow(1000), *labels[k % 5]);
}

void TVolumePipeSeries::Assign(const TPersistent* source) {
    // Only another volume pipe gives its cone percent, gradient and lines pen; the base class
    // copies the rest from any source.
    if (auto* other = dynamic_cast<const TVolumePipeSeries*>(source)) {
        FConePercent = other->FConePercent;
        FGradient->Assign(other->FGradient.get());
        FLinesPen->Assign(other->FLinesPen.get());
    }
    TChartSeries::Assign(source);
}

void TVolumePipeSeries::Publish(TPublisher<TVolumePipeSeries>& p) {
    using S = TVolumePipeSeries;
    p.Object("Brush", &S::Brush, &S::SetBrush);
    p.Inherited("ColorEachPoint").Default(true);
    // The default of 30 matches the field's starting value.
    p.Integer("ConePercent", &S::ConePercent, &S::SetConePercent).Default(30);
    p.Object("Gradient", &S::Gradient, &S::SetGradient);
    p.Object("LinesPen", &S::LinesPen, &S::SetLinesPen);
    p.Object("Pen", &S::Pen, &S::SetPen);
    // The values the constructor starts its sub-objects at, as their defaults here.
    NestedDefault(p, "Gradient", "MidColor", clWhite);
}
