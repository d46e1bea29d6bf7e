#pragma once
// While a copy or the chart's writer reads a series, the tools of its chart hear of it, before
// and after: a tool that lends the series other values or colours for a while (an animation's
// step, a highlighted cell) puts the series' own in meanwhile, so that nothing keeps the lent ones.

class TChartSeries;
class TCustomAxisPanel;

class TSeriesCopyRead {
public:
    explicit TSeriesCopyRead(const TChartSeries* source);
    ~TSeriesCopyRead();
    TSeriesCopyRead(const TSeriesCopyRead&) = delete;
    TSeriesCopyRead& operator=(const TSeriesCopyRead&) = delete;

private:
    void Tell(bool reading) const;
    const TChartSeries* FSource;
    TCustomAxisPanel* FChart;
};
