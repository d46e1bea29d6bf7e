#pragma once
// Any number of complete charts inside one chart. Each entry of Charts owns an inner chart with
// its own series, axes and settings, placed by a rectangle in the outer chart's pixels. After
// the outer chart has drawn, every inner chart draws onto its canvas, later entries over earlier
// ones; a mouse event inside inner charts goes to the earliest entry under it first. The inner
// charts are stored inside the tool's stream as complete component streams ("InnerChart").
#include <optional>
#include <string>

#include "chart/engine/panel/ChartTools.h"
#include "platform/classes/Collection.h"
#include "platform/graphics/Geometry.h"

class TChart;
class TInnerChart;
class TStream;
class TSubChartTool;

class TSubChart : public TCollectionItem {
    KV_DECLARE_CLASS(TSubChart, TCollectionItem)
public:
    // Made with its inner chart (at 50, 50, 150 x 100), except while the tool is being read:
    // then the stream brings it.
    explicit TSubChart(TCollection* collection);
    ~TSubChart() override;

    TSubChartTool* Tool() const { return FTool; }
    // The tool is told when the inner chart is freed (its entry goes with it).
    void SetTool(TSubChartTool* tool);
    // The inner chart, made when missing.
    TInnerChart* Chart();
    // The inner chart when there is one.
    TInnerChart* ChartIfAny() const { return FChart; }
    // Copies the chart into the inner chart.
    void SetChart(const TChart* value);
    // The item takes the chart over, freeing any other it held.
    void AdoptChart(TInnerChart* chart);

    int Left() const;
    void SetLeft(int value);
    int Top() const;
    void SetTop(int value);
    int Width() const;
    void SetWidth(int value);
    int Height() const;
    void SetHeight(int value);

    std::string DisplayName() const override;
    // From another item: a copy of its chart, series and all.
    void Assign(const TPersistent* source) override;
    static void Publish(TPublisher<TSubChart>& p);

protected:
    // "InnerChart": the inner chart as a component stream, always written.
    void DefineProperties(TFiler& filer) override;

private:
    friend class TSubChartTool;
    void ReadInnerChart(TStream& stream);
    void WriteInnerChart(TStream& stream);
    // Links the tool to the inner chart's free notification, or unlinks it.
    void WatchChart(bool on);

    TSubChartTool* FTool = nullptr;
    TInnerChart* FChart = nullptr;  // owned
};

class TChartCollection : public TOwnedCollection {
    KV_DECLARE_CLASS(TChartCollection, TOwnedCollection)
public:
    explicit TChartCollection(TSubChartTool* tool);
    TSubChart* Item(int index) const { return static_cast<TSubChart*>(Items(index)); }
    TSubChartTool* Tool() const { return FTool; }
    // A new entry with its inner chart.
    TSubChart* AddChart();

private:
    TSubChartTool* FTool;
};

class TSubChartTool : public TTeeCustomTool {
    KV_DECLARE_CLASS(TSubChartTool, TTeeCustomTool)
public:
    explicit TSubChartTool(TComponent* owner);
    ~TSubChartTool() override;

    TChartCollection* Charts() const { return FCharts.get(); }
    void SetCharts(const TChartCollection* value);

    void SetParentChart(TCustomAxisPanel* value) override;
    void ChartDrawEvent(TChartToolEvent event) override;
    void ChartMouseEvent(TChartMouseEvent kind, TMouseButton button, TShiftState shift, int x,
                         int y) override;
    // The inner chart that took the press loses it as a window of its own would: its zoom
    // rectangle goes unapplied, its tools end their drags.
    void ChartMouseHoldLost(TMouseButton button, int x, int y) override;
    // The wheel turned with its delta goes to the earliest inner chart under the point, which
    // handles it as its own window would (its wheel scroll, its tools, the steps up and down).
    // A turn it took is taken from the outer chart, which then does not scroll too.
    void ChartWheelEvent(int kind, int delta, int x, int y) override;
    // A press a tool of an inner chart drawn there takes, or answers as its click, is taken by
    // this tool, which hands it on: a tool under the inner chart (listed before this one) leaves
    // it alone, as the tools painted over the chart ask of each other.
    bool TakesPressAt(TMouseButton button, int x, int y) override;
    // An inner chart drawn at (x, y) hides the tools listed before this one where it paints: over
    // its whole place when its background is filled, else where it draws a box of its own (a
    // tool's filled box, a title or its legend placed by hand).
    bool HidesWhatLiesUnder(int x, int y) override;

    static std::string KindName() { return "SubChart"; }
    static std::string KindDescription() { return "Multiple Charts inside a single Chart"; }
    static std::string EditorClassName() { return "TSubChartEditor"; }

    void Assign(const TPersistent* source) override;
    static void Publish(TPublisher<TSubChartTool>& p);

    // The entries holding chart, which is being freed on its own, let go of it and go: for one
    // told of the freeing before this tool, so that it finds the collection as it will stay.
    // Returns the index of the first entry that went, -1 when none held the chart.
    int DropFreedChart(const TComponent* chart);

protected:
    // An inner chart freed on its own (by code, by its owner) takes its entry along: the entry
    // would otherwise be drawn and handed the mouse through the freed chart.
    void Notification(TComponent* component, TOperation operation) override;

private:
    // The mouse moved to at (none: it left the outer chart): every inner chart drawn under its
    // last place and not under this one hears the mouse leave it.
    void LeaveChartsOffThePointer(std::optional<TPoint> at);
    // Whether the outer chart has a drag of its own under way for a move with these keys and
    // buttons: a button is held (no inner chart took the press), or its zoom or pan goes on.
    bool OuterChartDrags(TShiftState shift) const;
    // The cursor an inner chart took for the mouse event it took (a tool's, over its box or
    // handle) shows in the outer chart, whose window the pointer is in: the inner chart has none.
    // An event no inner chart took leaves the cursor to the outer chart.
    void ShowCursorOf(const TInnerChart& chart);
    // The earliest entry's inner chart drawn under the point, or null.
    TInnerChart* ChartAt(int x, int y) const;
    // The entry whose inner chart is the one at index, or -1 when it left the collection.
    int IndexOfChart(const TInnerChart* chart) const;

    std::unique_ptr<TChartCollection> FCharts;
    // The inner chart that took the press being held: the moves and the release are its alone.
    // Only compared with the collection's charts, so an entry freed meanwhile is never touched.
    const TInnerChart* FMouseChart = nullptr;
    // Where the mouse was last moved with no press held; none once it left the outer chart.
    std::optional<TPoint> FLastMove;
};
