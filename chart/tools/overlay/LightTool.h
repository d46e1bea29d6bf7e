/*
 * The tool owns one TLightFilter, and its Left, Top, Factor and Style are read from and written to
 * that filter. Each setter repaints only when the value really changes. After every draw,
 * ApplyLight copies the drawn rectangle into FBitmap, filters it and paints it back.
 */
#pragma once
// Lights the finished chart picture after every paint from a point, which may follow the mouse.
#include <memory>
#include <string>

#include "chart/engine/panel/ChartTools.h"
#include "chart/tools/overlay/LightFilter.h"

class TBitmap;

class TLightTool : public TTeeCustomTool {
    KV_DECLARE_CLASS(TLightTool, TTeeCustomTool)
public:
    explicit TLightTool(TComponent* owner);
    ~TLightTool() override;

    // Writing through this pointer changes the light without a repaint, unlike the tool's own
    // setters.
    TLightFilter* Filter() const { return FFilter.get(); }
    int Factor() const { return FFilter->Factor(); }
    void SetFactor(int value);
    bool FollowMouse() const { return FFollowMouse; }
    // This only takes effect on the next mouse move.
    void SetFollowMouse(bool value) { FFollowMouse = value; }
    int Left() const { return FFilter->Left(); }
    void SetLeft(int value);
    TLightStyle Style() const { return FFilter->Style(); }
    void SetStyle(TLightStyle value);
    int Top() const { return FFilter->Top(); }
    void SetTop(int value);

    // Attaching the tool to a chart repaints it, so the light shows at once.
    void SetParentChart(TCustomAxisPanel* value) override;
    void ChartDrawEvent(TChartToolEvent event) override;
    void ChartMouseEvent(TChartMouseEvent kind, TMouseButton button, TShiftState shift, int x,
                         int y) override;

    static std::string KindName() { return "2D Lighting"; }
    static std::string KindDescription() {
        return "Displays a 2 dimensional \"light\" effect over the chart Canvas.";
    }
    static std::string EditorClassName() { return "TLightToolEditor"; }

    void Assign(const TPersistent* source) override;
    static void Publish(TPublisher<TLightTool>& p);

private:
    void ApplyLight();

    std::unique_ptr<TLightFilter> FFilter;
    bool FFollowMouse = false;
    // The bitmap is kept from the last pass until the next after-draw event resets it.
    std::unique_ptr<TBitmap> FBitmap;
};
