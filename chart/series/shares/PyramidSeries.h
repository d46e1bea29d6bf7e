#pragma once
// One pyramid stacked from the series' values: as high as the sum of their sizes, each value a
// slice (a truncated pyramid) as high as its size, whose width and depth shrink linearly with
// the cumulative size, so that the top slice ends in the apex. A value below zero stands as its
// size does above zero, as the axis from 0 to the sum of the sizes shows it. Several pyramid series
// stand side by side, each at its own place in the chart's series list.
#include <vector>

#include "chart/engine/series/ChartSeries.h"
#include "chart/series/kernels/PyramidSlices.h"

class TPyramidSeries : public TChartSeries {
    KV_DECLARE_CLASS(TPyramidSeries, TChartSeries)
public:
    explicit TPyramidSeries(TComponent* owner);
    ~TPyramidSeries() override;
    static std::string EditorClassName() { return "TPyramidSeriesEditor"; }

    int SizePercent() const { return FSizePercent; }
    void SetSizePercent(int value) { ChangeField(FSizePercent, value); }

    // The slice of point i: the rectangle from its bottom to its top, the base's width across,
    // and its shape; false when the values sum to 0 (nothing is drawn or hit then).
    bool SliceOf(int valueIndex, TRect& rect, TPyramidSlice& slice);
    // The series' place in its chart's series list.
    int IndexInChart() const;

    void DrawValue(int valueIndex) override;
    void DrawMark(int valueIndex, const std::string& text, TSeriesMarkPosition& position) override;
    int PointXPixel(int index) const override;
    int PointYPixel(int index) const override;
    double GetMinXValue() override { return IndexInChart(); }
    double GetMaxXValue() override { return IndexInChart(); }
    double GetMinYValue() override { return 0; }
    double GetMaxYValue() override;
    void HorizontalMarginsNeeded(int& left, int& right) override;
    bool DrawsValuesForward() const override;
    int ValueIndexAt(int x, int y) override;
    void DoBeforeDrawValues() override;
    void DoAfterDrawValues() override;

    void Assign(const TPersistent* source) override;
    static void Publish(TPublisher<TPyramidSeries>& p);

private:
    // The height of point i's slice: its value's size (nothing for a value that is no number).
    double SliceSize(int valueIndex) const;
    // The sum of the sizes below point i: from the running sums while a drawing or a hit search
    // holds them, otherwise added up.
    double SumBelow(int valueIndex) const;
    // The running sums of the sizes as they are now, for one drawing or hit search, so that
    // every slice, mark and hit test costs the same however many points lie below it.
    void HoldSumsBelow();
    void ReleaseSumsBelow() { FHoldsSums = false; }

    int FSizePercent = 50;
    bool FHoldsSums = false;
    std::vector<double> FSumsBelow;  // its storage kept from one drawing to the next
};
