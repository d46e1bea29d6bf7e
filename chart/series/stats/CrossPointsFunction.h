#pragma once
// Two functions on the shape of series: the points where the polylines of two sources cross or
// touch (TCrossPointsFunction, each place once, whatever the order of the sources' points), and
// the convex outline of one source's points as drawn on the screen, closed (TPerimeterFunction).
#include <array>
#include <string>

#include "chart/engine/functions/TeeFunction.h"

class TCrossPointsFunction : public TTeeFunction {
    KV_DECLARE_CLASS(TCrossPointsFunction, TTeeFunction)
public:
    using TTeeFunction::TTeeFunction;
    void ComputeFromSources(TChartSeries* source) override;
    bool ComputesAlongAxes() const override { return true; }
    // Along a logarithmic axis: a line through zero or below runs down to the axis' low end,
    // which the drawing lays out (with the room of the marks), so each drawing after a change
    // computes again in its layout.
    bool ComputesOnScreen() const override;
    // The room at a logarithmic axis' low end moves with the layout (marks, offsets, the chart's
    // size), and the line through zero with it: a drawing whose layout moved it computes again.
    bool LayoutMoved() const override;
    std::string EditorClassName() const override { return {}; }

private:
    // The low ends the lines were last laid down to, along each source's horizontal then
    // vertical axis (0 along a direction not read in logarithms).
    double FFloors[4] = {};
};

class TPerimeterFunction : public TTeeFunction {
    KV_DECLARE_CLASS(TPerimeterFunction, TTeeFunction)
public:
    explicit TPerimeterFunction(TComponent* owner);
    // Not before a drawing has laid the source's chart out: every point would fall on one pixel.
    bool CanComputeFrom(const TChartSeries& source) const override;
    bool ComputesOnScreen() const override { return true; }
    // An outline on axes other than its source's is read back through both: a layout that moves
    // either computes it again.
    bool LayoutMoved() const override;
    void ComputeFromSources(TChartSeries* source) override;
    // The outline's points go round the hull, not along the positions: its series keeps them
    // unordered from the start, and saves alike before and after its first outline.
    void ParentActiveChanged() override;

    // Whether the outline lies on its source's axes (and is the same in every layout), then where
    // the axes it is read back through drew their working ranges.
    using TReading = std::array<double, 25>;

private:
    // How the last outline was read off the screen; none before the first.
    TReading FReading{};
    bool FRead = false;
};
