#pragma once
// Fills the region between two series, or between a series and a level, with a brush or a
// gradient, behind the series or over them. The first series reaches the tool through the
// chart's series-tool events; the second one's own drawing events are chained, its earlier
// handlers still called. Any number of band tools may share a second series: each takes off
// only its own link of the chain when it lets go of the series.
#include <memory>
#include <string>
#include <vector>

#include "chart/engine/panel/ChartTools.h"

class TTeeGradient;

class TSeriesBandTool : public TTeeCustomToolSeries {
    KV_DECLARE_CLASS(TSeriesBandTool, TTeeCustomToolSeries)
public:
    explicit TSeriesBandTool(TComponent* owner);
    ~TSeriesBandTool() override;

    bool DrawBehindSeries() const { return FDrawBehindSeries; }
    void SetDrawBehindSeries(bool value);
    TTeeGradient* Gradient() const { return FGradient.get(); }
    void SetGradient(const TTeeGradient* value);
    // The one free notification link with a series serves both references: letting go of it as
    // one keeps the link while it is still the other.
    void SetSeries(TChartSeries* value) override;
    TChartSeries* Series2() const { return FSeries2; }
    virtual void SetSeries2(TChartSeries* value);
    int Transparency() const { return FTransparency; }
    void SetTransparency(int value);
    double BoundValue() const { return FBoundValue; }
    void SetBoundValue(double value);

    // The band's outline in pixels: along the series, back along the second one or the level.
    std::vector<TPoint> BandPoints() const;
    virtual void DrawBand();

    void ChartDrawEvent(TChartToolEvent event) override;
    void SeriesDrawEvent(TChartSeriesToolEvent event) override;

    static std::string KindName() { return "Series Band"; }
    static std::string KindDescription() { return "Fills the region between two Series."; }
    static std::string EditorClassName() { return "TSeriesBandToolEdit"; }

    void Assign(const TPersistent* source) override;
    static void Publish(TPublisher<TSeriesBandTool>& p);

protected:
    void Notification(TComponent* component, TOperation operation) override;

private:
    // The series shown on the tool's chart: the band's own series, and the second one (none
    // when it was taken out of the chart or is hidden: the band then closes at BoundValue).
    bool SeriesShown() const;
    TChartSeries* ShownSeries2() const;
    void SeriesDrawing(bool first, bool before);
    void AttachSeries2();
    void DetachSeries2();

    bool FDrawBehindSeries = true;
    std::unique_ptr<TTeeGradient> FGradient;
    TChartSeries* FSeries2 = nullptr;
    bool FFirstSeen = false;
    bool FSecondSeen = false;
    int FTransparency = 0;
    double FBoundValue = 0;
    // The tool, for its links in the second series' chain; none once it is freed.
    std::shared_ptr<TSeriesBandTool*> FSelf = std::make_shared<TSeriesBandTool*>(this);
};
