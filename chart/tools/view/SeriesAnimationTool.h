#pragma once
// A "growing" animation of one series: the values along its value axis start all at one value
// and move in Steps steps to their real values, the chart drawn again after every step, all
// points at once or DrawEvery points at a time, once or in a loop. The run is synchronous: it
// keeps the application responsive by processing its messages between the steps, and Stop (from
// a handler, or a button while the run goes on) ends it with the real values back in place.
// Freeing the series or the tool during a run (from a handler, or a window while the messages
// are processed) ends it too: the run lets go of what was freed and touches nothing of it.
// Points deleted, inserted or given a value during a run (the data grid reached meanwhile) keep
// their own values: the run follows the edits on the value list it animates.
#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "chart/engine/panel/ChartTools.h"
#include "platform/classes/Events.h"
#include "platform/classes/PropInfo.h"

class TChartSeries;
class TChartValueList;

enum TSeriesAnimationLoop { salNo, salOneWay, salCircular };
const TEnumInfo& SeriesAnimationLoopNames();

inline constexpr const char* SAnimationSteps = "Animation steps must be 1 or more";

class TSeriesAnimationTool;
using TSeriesAnimationStep = std::function<void(TSeriesAnimationTool* sender, int step)>;

class TSeriesAnimationTool : public TTeeCustomToolSeries {
    KV_DECLARE_CLASS(TSeriesAnimationTool, TTeeCustomToolSeries)
public:
    explicit TSeriesAnimationTool(TComponent* owner);
    ~TSeriesAnimationTool() override;

    int Delay() const { return FDelay; }
    void SetDelay(int value) { FDelay = value; }
    int DrawEvery() const { return FDrawEvery; }
    void SetDrawEvery(int value) { FDrawEvery = value; }
    TSeriesAnimationLoop Loop() const { return FLoop; }
    void SetLoop(TSeriesAnimationLoop value) { FLoop = value; }
    bool StartAtMin() const { return FStartAtMin; }
    void SetStartAtMin(bool value) { FStartAtMin = value; }
    double StartValue() const { return FStartValue; }
    void SetStartValue(double value) {
        if (std::isfinite(value)) FStartValue = value;
    }
    int Steps() const { return FSteps; }
    // Below 1 raises ChartException SAnimationSteps and keeps the old value.
    void SetSteps(int value);

    TNotifyEvent OnStart;
    TNotifyEvent OnStop;
    TSeriesAnimationStep OnStep;

    // Runs the animation; nothing without a series or while a run goes on.
    virtual void Execute();
    bool Running() const { return !FStopped; }
    // Ends a run in progress (its values are put back at once) and fires OnStop.
    void Stop();

    static std::string KindName() { return "Series Animation"; }
    static std::string KindDescription() { return "Performs growing animation of Series points."; }
    static std::string EditorClassName() { return "TSeriesAnimToolEditor"; }

    // From a tool of its class: the base part, then every setting it publishes.
    void Assign(const TPersistent* source) override;
    static void Publish(TPublisher<TSeriesAnimationTool>& p);

    // Another series during a run ends the run on the first one first.
    void SetSeries(TChartSeries* value) override;
    // A copy made during a run reads the real values, not the step's.
    void SeriesCopyRead(const TChartSeries& series, bool reading) override;

protected:
    void Notification(TComponent* component, TOperation operation) override;

private:
    struct TRun;
    // One pass over every group; forward from the start value, or (a circular loop's way back)
    // from the real values down to 0. False when the tool was freed meanwhile.
    bool RunOnce(TRun& run, bool forward);
    // The chart invalidated, then the application's messages for Delay milliseconds. False when
    // the tool was freed meanwhile; the run's series is none once it was freed or left.
    bool Refresh(TRun& run);
    static void PutBack(TChartValueList& values, const std::vector<double>& real);
    // The run lets go of its series: the real values back and its update ended.
    void LeaveSeries(TRun& run);
    // The run hears of its series being cleared (filled anew) through the series' own event.
    void HookClear(TChartSeries& series);
    void UnhookClear(TChartSeries& series);
    // The series cleared during the run: its values before are no longer its real ones; the run
    // ends and puts nothing back.
    void RunSeriesCleared(TChartSeries& sender);

    int FDelay = 0;
    int FDrawEvery = 0;
    TSeriesAnimationLoop FLoop = salNo;
    bool FStartAtMin = true;
    double FStartValue = 0;
    int FSteps = 100;
    bool FStopped = true;
    TRun* FRun = nullptr;  // the run in progress, on the stack of Execute
    // What the links on a series' events know the tool by: none once it is freed.
    std::shared_ptr<TSeriesAnimationTool*> FSelf = std::make_shared<TSeriesAnimationTool*>(this);
};
