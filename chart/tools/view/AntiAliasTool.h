#pragma once
// Smooth drawing for a chart: the tool puts its anti-aliasing canvas in place of the chart's
// drawing surface, and runs its list of image filters over the finished chart picture after
// every paint. The chart owns the canvas once it took it; switching the tool off turns the
// smoothing off and leaves the canvas in place. Several such tools on one chart share the canvas
// the first put there, which smooths while any of them is active with AntiAlias on; once none
// is (the last one switched off, deleted or moved away), the chart draws plain, as its saved
// file without them draws.
#include <memory>
#include <string>

#include "chart/engine/panel/ChartTools.h"

class TAntiAliasCanvas;
class TFiler;
class TFilterItems;

class TAntiAliasTool : public TTeeCustomTool {
    KV_DECLARE_CLASS(TAntiAliasTool, TTeeCustomTool)
public:
    explicit TAntiAliasTool(TComponent* owner);
    ~TAntiAliasTool() override;

    // True while the tool has a canvas and wants it to smooth.
    bool AntiAlias() const;
    void SetAntiAlias(bool value);
    TFilterItems* Filters() const { return FFilters.get(); }
    void SetFilters(const TFilterItems* value);
    // The smoothing canvas the chart draws through, else the tool's own while no chart has
    // taken it; none once the chart replaced the canvas the tool gave it by another kind.
    TAntiAliasCanvas* Canvas() const;

    // Also switches the smoothing on or off.
    void SetActive(bool value) override;
    void SetParentChart(TCustomAxisPanel* value) override;
    // Runs the filters over the chart's buffer after the chart is drawn.
    void ChartDrawEvent(TChartToolEvent event) override;

    static std::string KindName() { return "Anti-Alias"; }
    static std::string KindDescription() {
        return "Improves display of diagonal and curved lines, removing zig-zag.";
    }
    static std::string EditorClassName() { return "TAntiAliasEditor"; }

    void Assign(const TPersistent* source) override;
    static void Publish(TPublisher<TAntiAliasTool>& p);

protected:
    // The filters travel as "FilterItems", each with its class name.
    void DefineProperties(TFiler& filer) override;

private:
    // Puts the tool's canvas in place of the chart's, unless the chart draws through one that
    // another of these tools put there.
    void InstallCanvas();
    // The tool left chart: the canvas it put there answers to another of these tools or to
    // none, and smooths as the tools still there ask.
    void LeftChart(TCustomAxisPanel& chart);

    std::unique_ptr<TFilterItems> FFilters;
    bool FAntiAlias = true;
    // The canvas while no chart has taken it.
    std::unique_ptr<TAntiAliasCanvas> FOwnedCanvas;
};
