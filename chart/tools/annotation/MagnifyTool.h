#pragma once
// A rectangle whose box shows the chart under it enlarged, like a magnifying glass: round or
// square, following the mouse if asked, zoomed in and out by the wheel over it.
#include <string>

#include "chart/tools/annotation/RectangleTool.h"

class TMagnifyTool : public TRectangleTool {
    KV_DECLARE_CLASS(TMagnifyTool, TRectangleTool)
public:
    explicit TMagnifyTool(TComponent* owner);

    bool Circled() const { return FCircled; }
    void SetCircled(bool value);
    bool FollowMouse() const { return FFollowMouse; }
    void SetFollowMouse(bool value) { FFollowMouse = value; }
    double Percent() const { return FPercent; }
    void SetPercent(double value);
    bool Smooth() const { return FSmooth; }
    void SetSmooth(bool value);
    // Percent's step a wheel notch; 0: the wheel does not zoom.
    int WheelZoom() const { return FWheelZoom; }
    void SetWheelZoom(int value) { FWheelZoom = value; }

    void SetParentChart(TCustomAxisPanel* value) override;
    void ChartDrawEvent(TChartToolEvent event) override;
    void ChartMouseEvent(TChartMouseEvent kind, TMouseButton button, TShiftState shift, int x,
                         int y) override;
    void ChartWheelEvent(int kind, int delta, int x, int y) override;
    // The glass, not the box, is drawn: it hides nothing from the mouse.
    bool HidesWhatLiesUnder(int /*x*/, int /*y*/) override { return false; }
    // Nor does it take a press from what it shows: a point seen in it is taken there.
    bool TakesPressAt(TMouseButton /*button*/, int /*x*/, int /*y*/) override { return false; }
    // Yet where nothing it shows takes the press, the press drags or resizes the glass: a tool
    // acting on the chart's background (turning it, drawing a line, selecting) leaves it to the
    // glass, wherever it is listed, as does a glass drawn under this one.
    bool ActsOnPressAt(TMouseButton button, int x, int y) override;

    static std::string KindName() { return "Magnify"; }
    static std::string KindDescription() { return "Magnifies a portion of chart"; }
    static std::string EditorClassName() { return "TMagnifyToolEditor"; }

    void Assign(const TPersistent* source) override;
    static void Publish(TPublisher<TMagnifyTool>& p);

protected:
    // What the glass shows keeps its presses: a tool, wherever it is listed, that takes a press
    // there or answers it as a click has it alone, and the glass is not dragged from there. Nor
    // is it from where it does not show (a round glass's corners), nor from under a glass drawn
    // over it.
    bool PressLeftToOthersAt(TMouseButton button, int x, int y) override;

private:
    void DrawGlass();
    // Whether another tool takes the press or answers it as a click (wherever listed), or one
    // drawn over the glass acts on it. Tools listed before the glass that act on a press they
    // find (a point dragged) have had it first: the glass never hears it.
    bool PressTakenByAnotherAt(TMouseButton button, int x, int y);

    bool FCircled = false;
    bool FFollowMouse = false;
    double FPercent = 50;
    bool FSmooth = false;
    int FWheelZoom = 5;
};
