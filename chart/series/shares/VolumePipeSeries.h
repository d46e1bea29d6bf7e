#pragma once
// One horizontal pipe filling the chart rectangle and narrowing from left to right, cut into one
// segment per point so that each segment's area is the point's share of the total; cone frusta
// lying on their side in a 3-D chart. It ignores the axes and hides the vertical one.
#include <algorithm>
#include <memory>
#include <vector>

#include "chart/engine/series/ChartSeries.h"
#include "chart/foundation/TeeGradient.h"
#include "chart/series/kernels/PipeSegments.h"

// The pipe's shading: shown from the start, so that a pipe whose gradient was turned off says so
// in its stream.
class TVolumePipeGradient : public TTeeGradient {
    KV_DECLARE_CLASS(TVolumePipeGradient, TTeeGradient)
public:
    explicit TVolumePipeGradient(TNotifyEvent onChange = nullptr);
    static void Publish(TPublisher<TVolumePipeGradient>& p);
};

class TVolumePipeSeries : public TChartSeries {
    KV_DECLARE_CLASS(TVolumePipeSeries, TChartSeries)
public:
    explicit TVolumePipeSeries(TComponent* owner);
    ~TVolumePipeSeries() override;
    static std::string EditorClassName() { return "TVolumePipeSeriesEditor"; }

    // How much lower the right end is than the left, in percent; drawn as 100 above 100.
    int ConePercent() const { return FConePercent; }
    // Above 100 the right end would open again: the setter sets it back to 100, so the value
    // saved and shown is the one drawn.
    void SetConePercent(int value) { ChangeField(FConePercent, std::min(value, 100)); }
    TVolumePipeGradient* Gradient() const { return FGradient.get(); }
    void SetGradient(const TTeeGradient* value);
    TChartPen* LinesPen() const { return FLinesPen.get(); }
    void SetLinesPen(const TChartPen* value) { FLinesPen->Assign(value); }

    // The pipe and its segments as last drawn.
    const TPipeOutline& Outline() const { return FOutline; }
    const std::vector<TPipeSegment>& Segments() const { return FSegments; }
    // The segment drawn for point i; none for a null point.
    const TPipeSegment* SegmentOf(int valueIndex) const;

    void DrawAllValues() override;
    // Its pipe is shaped by all its segments at once.
    bool DrawsValueByValue() const override { return false; }
    void DrawValue(int /*valueIndex*/) override {}
    bool UsesAxes() const override { return false; }
    bool IsValueInChartRect(int /*valueIndex*/) const override { return true; }
    void PrepareForChartDraw() override;
    void DrawMark(int valueIndex, const std::string& text, TSeriesMarkPosition& position) override;
    int ValueIndexAt(int x, int y) override;
    int DefaultSampleCount() const override { return 5; }
    void AddRandomValues(int numValues, bool onlyMandatory) override;

    void Assign(const TPersistent* source) override;
    static void Publish(TPublisher<TVolumePipeSeries>& p);

private:
    // The chart rectangle less the marks' height above.
    TRect PipeRect();
    void DrawSegment(const TPipeSegment& segment, int& z0, int& z1);
    // The cone a segment is drawn as in 3-D, lying in Box from depth Z0 to Z1, its right end
    // Percent of its left.
    struct TSegmentCone {
        TRect Box;
        int Z0, Z1, Percent;
    };
    // The cone of segment s starting at depths z0 .. z1, which it moves in to where the next
    // segment starts: the depth narrows to nothing at the pipe's right end.
    TSegmentCone NextCone(const TPipeSegment& s, int& z0, int& z1) const;

    int FConePercent = 30;
    std::unique_ptr<TVolumePipeGradient> FGradient;
    std::unique_ptr<TChartPen> FLinesPen;
    TPipeOutline FOutline;
    std::vector<TPipeSegment> FSegments;
};
