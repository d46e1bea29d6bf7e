#pragma once
// A polyline in one pen and nothing else, for series of very many points: values go straight
// through the axes to pixels, points that fall on the pixel of the previous one are skipped, and
// with AutoRepaint off a new point is drawn at once onto the chart's picture as one segment
// instead of a repaint.
#include <functional>
#include <string>
#include <vector>

#include "chart/engine/standard/CustomLineSeries.h"
#include "platform/graphics/Geometry.h"

class TCanvas3D;

class TFastLineSeries : public TCustomLineSeries {
    KV_DECLARE_CLASS(TFastLineSeries, TCustomLineSeries)
public:
    explicit TFastLineSeries(TComponent* owner);
    ~TFastLineSeries() override;

    static std::string EditorClassName() { return "TFastLineSeriesEditor"; }

    // When false, an added point is drawn at once (one segment from the previous point).
    bool AutoRepaint = true;
    bool DrawAllPoints() const { return FDrawAllPoints; }
    void SetDrawAllPoints(bool value) { ChangeField(FDrawAllPoints, value); }
    // Only kept: drawing follows TreatNulls.
    bool IgnoreNulls() const { return FIgnoreNulls; }
    void SetIgnoreNulls(bool value) { ChangeField(FIgnoreNulls, value); }
    bool InvertedStairs() const { return FInvertedStairs; }
    void SetInvertedStairs(bool value) { ChangeField(FInvertedStairs, value); }
    bool Stairs() const { return FStairs; }
    void SetStairs(bool value) { ChangeField(FStairs, value); }
    // The line pen's colour and SeriesColor are kept equal.
    void SetPen(const TChartPen* value) override;
    void SetSeriesColor(TColor value) override;
    // Selects the held platform pen for added points instead of the line pen (not stored).
    bool FastPen = false;

    // The pixel of the previous drawn point.
    int PrevX = 0;
    int PrevY = 0;

    void DoBeforeDrawValues() override;
    void DrawAllValues() override;
    void DrawValue(int valueIndex) override;
    void HorizontalMarginsNeeded(int& left, int& right) override;
    void VerticalMarginsNeeded(int& top, int& bottom) override;
    int ValueIndexAt(int x, int y) override;
    void DrawMark(int valueIndex, const std::string& text, TSeriesMarkPosition& position) override;
    void DrawLegendShape(int valueIndex, const TRect& rect) override;
    void PrepareLegendCanvas(int valueIndex, TColor& backColor, TBrushStyle& style) override;
    void ListGalleryVariants(const std::function<void(const std::string&)>& addVariant) override;
    void ApplyGalleryVariant(TChartSeries* series, int index) override;

    void Assign(const TPersistent* source) override;
    static void Publish(TPublisher<TFastLineSeries>& p);

protected:
    void NotifyValueAdded(int valueIndex) override;

private:
    // The pixel of a point through the series' two axes, with no position hook in between.
    void PointPixel(int index, int& x, int& y) const;
    // One point after the pen stands at (PrevX, PrevY): the pixel-skip rule, the null rules,
    // stairs; the drawing loop's body.
    void DrawPointOn(TCanvas3D& canvas, int valueIndex, bool view3D, bool mayHaveNulls);
    void MovePen(TCanvas3D& canvas, bool view3D, int x, int y);
    void LineTo(TCanvas3D& canvas, bool view3D, int x, int y);
    // Whether the walk may gather its segments into polylines: a flat, solid, one-pixel pen
    // that copies, on a canvas that draws a polyline exactly as its segments one by one.
    bool MayDrawRuns(const TCanvas3D& canvas, bool view3D) const;
    // The walk from point `from` to LastInView gathered into runs, for a series without nulls
    // and stairs.
    void GatherPlainWalk(TCanvas3D& canvas, int from);
    // Draws the gathered run as one polyline and leaves the pen at its last point.
    void FlushRun(TCanvas3D& canvas);

    // While the walk draws runs, its segments are gathered here (at most RunLength points, the
    // storage kept from one drawing to the next) instead of being drawn one call each.
    static constexpr size_t RunLength = 4096;
    bool FDrawingRuns = false;
    std::vector<TPoint> FRun;
    // In a 3-D view the series sharing a depth row draw point by point in turn: between two
    // points of this series the others move the canvas's pen and select theirs.
    bool FDrawsAlone = true;
    // Whether this drawing has placed the line's start yet (PrevX, PrevY).
    bool FLineStarted = false;

    bool FDrawAllPoints = true;
    bool FIgnoreNulls = true;
    bool FInvertedStairs = false;
    bool FStairs = false;
};
