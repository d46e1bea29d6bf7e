#pragma once
// Clickable arrows at the ends of an axis, on the axis line: a click on one scrolls the axis
// range by a percentage of it, towards the arrow's end or, inverted, away from it.
#include <functional>
#include <string>

#include "chart/engine/panel/ChartTools.h"
#include "platform/classes/PropInfo.h"

enum TAxisArrowToolPosition { aaStart, aaEnd, aaBoth };
const TEnumInfo& AxisArrowToolPositionNames();

class TAxisArrowTool;
using TAxisArrowClickEvent = std::function<void(TAxisArrowTool* sender, bool atStart)>;

class TAxisArrowTool : public TTeeCustomToolAxis {
    KV_DECLARE_CLASS(TAxisArrowTool, TTeeCustomToolAxis)
public:
    // What ArrowAtPoint finds.
    enum TArrow { arNone = -1, arStart = 0, arEnd = 1 };

    explicit TAxisArrowTool(TComponent* owner);
    ~TAxisArrowTool() override;

    int HeadWidth() const { return FHeadWidth; }
    void SetHeadWidth(int value);
    int Length() const { return FLength; }
    // Held at the largest pixel coordinate: added to the axis's ends it must not wrap round.
    void SetLength(int value);
    TAxisArrowToolPosition Position() const { return FPosition; }
    void SetPosition(TAxisArrowToolPosition value) { ChangeField(FPosition, value); }
    bool ScrollInverted() const { return FScrollInverted; }
    void SetScrollInverted(bool value) { FScrollInverted = value; }
    int ScrollPercent() const { return FScrollPercent; }
    void SetScrollPercent(int value) { FScrollPercent = value; }
    int SizePercent() const { return FSizePercent; }
    void SetSizePercent(int value);

    // The arrow under a point: within 3 pixels of the axis line across it, strictly inside an
    // arrow's length along it; in 3-D, that band projected where the arrows are drawn.
    TArrow ArrowAtPoint(int x, int y) const;
    // The arrow under a point where it shows: not where a tool painted over it hides it or takes
    // the press.
    TArrow ArrowTakenAt(TMouseButton button, int x, int y);
    // A press on an arrow that shows scrolls the axis: it is the arrow's.
    bool TakesPressAt(TMouseButton button, int x, int y) override;
    // Scrolls the axis by percent of the range it shows (and the opposite axis by as much of its
    // own when a series spans both), unless the chart's OnAllowScroll refuses; then OnScroll.
    void ScrollAxisBy(double percent);

    void ChartDrawEvent(TChartToolEvent event) override;
    void ChartMouseEvent(TChartMouseEvent kind, TMouseButton button, TShiftState shift, int x,
                         int y) override;

    TAxisArrowClickEvent OnClick;

    static std::string KindName() { return "Axis Arrows"; }
    static std::string KindDescription() {
        return "Displays clickable arrows at axis start and ending points, to scroll axis.";
    }
    static std::string EditorClassName() { return "TAxisArrowToolEditor"; }

    // From a tool of its class: the base part, then every setting it publishes.
    void Assign(const TPersistent* source) override;
    static void Publish(TPublisher<TAxisArrowTool>& p);

private:
    // The depth the arrows are drawn at: the back of a 3-D view for an axis on the other side.
    int ArrowDepth() const;

    int FHeadWidth = 8;
    int FLength = 16;
    TAxisArrowToolPosition FPosition = aaBoth;
    bool FScrollInverted = false;
    int FScrollPercent = 10;
    int FSizePercent = 50;
};
