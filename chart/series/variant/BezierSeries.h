#pragma once
// A series whose points are joined by Bezier curves instead of straight lines: consecutive
// points serve as start, control and end points of quadratic or cubic curves, each drawn as
// NumBezierPoints straight pieces (in the platform style of a flat chart, by the device's own
// cubic curves), and a pointer at every point. It has no options form of its own: the custom
// series' form edits it.
#include "chart/engine/standard/CustomSeries.h"
#include "chart/series/kernels/BezierCurves.h"

const TEnumInfo& BezierStyleNames();

// The most straight pieces a curve is drawn with, whatever NumBezierPoints says.
inline constexpr int BezierPiecesDrawn = 4096;

class TBezierSeries : public TCustomSeries {
    KV_DECLARE_CLASS(TBezierSeries, TCustomSeries)
public:
    explicit TBezierSeries(TComponent* owner);
    ~TBezierSeries() override;

    TBezierStyle BezierStyle() const { return FBezierStyle; }
    void SetBezierStyle(TBezierStyle value) { ChangeField(FBezierStyle, value); }
    int NumBezierPoints() const { return FNumBezierPoints; }
    // Raises ChartException below 2 and keeps the old value.
    void SetNumBezierPoints(int value);

    // The curves drawn for the present count and view.
    std::vector<TBezierCurve> Curves() const;

    void DrawAllValues() override;
    // A pointer, then the curves as drawn: a click on a curve finds the curve's first point.
    int ValueIndexAt(int x, int y) override;
    // Its curves run through all its points at once.
    bool DrawsValueByValue() const override { return false; }
    void SetSeriesColor(TColor value) override;
    // Above the plot the room of the marks' boxes, not of their callout only.
    void VerticalMarginsNeeded(int& top, int& bottom) override;
    void PrepareForGallery(bool enabled) override;

    void Assign(const TPersistent* source) override;
    static void Publish(TPublisher<TBezierSeries>& p);

private:
    // The screen points of all the points, in index order.
    std::vector<TPoint> ScreenPoints() const;
    void DrawCurve(const TBezierCurve& curve, std::span<const TPoint> points);

    TBezierStyle FBezierStyle = bsWindows;
    int FNumBezierPoints = 32;
};
