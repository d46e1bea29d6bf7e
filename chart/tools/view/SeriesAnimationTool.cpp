#include "chart/tools/view/SeriesAnimationTool.h"

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <utility>
#include <vector>

#include "chart/engine/panel/AxisPanel.h"
#include "chart/engine/series/ChartSeries.h"
#include "chart/engine/series/ChartValueList.h"
#include "chart/engine/series/ValueListWatcher.h"
#include "chart/tools/ChainedHook.h"
#include "platform/classes/PropAccess.h"
#include "platform/classes/Publisher.h"
#include "platform/ui/Application.h"
#include "platform/ui/Timer.h"

namespace {

// Milliseconds on the application's clock: the manual one while a test installed it.
int64_t AnimationNow() {
    if (const TManualClock* clock = TManualClock::Installed()) return clock->Now();
    return std::chrono::duration_cast<std::chrono::milliseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

}  // namespace

const TEnumInfo& SeriesAnimationLoopNames() {
    static const TEnumInfo names{"salNo", "salOneWay", "salCircular"};
    return names;
}

// The run in progress: its series (none once it was freed or left) with the values it had, and
// whether the tool itself was freed meanwhile, which Execute learns when the messages return.
// The real values follow the points the user edits while the run lets the messages through
// (the data grid, a handler): each point keeps its own value when it is deleted, inserted before
// or moved, and a value typed becomes the point's real one.
struct TSeriesAnimationTool::TRun final : TValueListWatcher {
    TRun(TChartSeries* series, std::vector<double> real) : Series(series), Real(std::move(real)) {}
    TChartSeries* Series;
    std::vector<double> Real;
    bool ToolGone = false;
    std::vector<double> Shown = {};  // the step's values, while a copy reads the real ones

    TChartValueList& Values() const { return Series->MandatoryValueList(); }
    // A series on its way out (its lists emptied after the run let go of it) is followed no more.
    bool Holds(int index) const { return Series && index >= 0 && index < int(Real.size()); }
    void ValueInserted(int index) override {
        if (Series && index >= 0 && index <= int(Real.size()))
            Real.insert(Real.begin() + index, Values()[index]);
    }
    void ValuesDeleted(int index, int quantity) override {
        if (!Holds(index)) return;
        const auto first = Real.begin() + index;
        Real.erase(first, first + std::min(quantity, int(Real.size()) - index));
    }
    void ValueSet(int index) override {
        if (Holds(index)) Real[size_t(index)] = Values()[index];
    }
    void ValuesExchanged(int indexA, int indexB) override {
        if (Holds(indexA) && Holds(indexB)) std::swap(Real[size_t(indexA)], Real[size_t(indexB)]);
    }
    void ValuesRotated() override {
        if (Series && !Real.empty()) std::rotate(Real.begin(), Real.begin() + 1, Real.end());
    }
    void ValuesRewritten() override {
        if (!Series) return;
        const TChartValueList& values = Values();
        Real.assign(values.Data(), values.Data() + values.Count());
    }
};

TSeriesAnimationTool::TSeriesAnimationTool(TComponent* owner) : TTeeCustomToolSeries(owner) {}

TSeriesAnimationTool::~TSeriesAnimationTool() {
    *FSelf = nullptr;
    if (!FRun) return;
    // Freed during a run: the series gets its values back; Execute touches nothing more.
    TRun& run = *FRun;
    FRun = nullptr;
    run.ToolGone = true;
    FStopped = true;
    LeaveSeries(run);
}

void TSeriesAnimationTool::Assign(const TPersistent* source) {
    TTeeCustomToolSeries::Assign(source);
    if (dynamic_cast<const TSeriesAnimationTool*>(source)) AssignPublished(this, source);
}

void TSeriesAnimationTool::Publish(TPublisher<TSeriesAnimationTool>& p) {
    using T = TSeriesAnimationTool;
    p.Integer("Delay", &T::Delay, &T::SetDelay).Default(0);
    p.Integer("DrawEvery", &T::DrawEvery, &T::SetDrawEvery).Default(0);
    p.Enumeration("Loop", SeriesAnimationLoopNames(), &T::Loop, &T::SetLoop).Default(salNo);
    p.Boolean("StartAtMin", &T::StartAtMin, &T::SetStartAtMin).Default(true);
    p.Float("StartValue", &T::StartValue, &T::SetStartValue).Default(0.0);
    p.Integer("Steps", &T::Steps, &T::SetSteps).Default(100);
}

void TSeriesAnimationTool::SetSteps(int value) {
    // The step is 1 / Steps: no step count below one makes a run.
    if (value < 1) throw ChartException(SAnimationSteps);
    FSteps = value;
}

void TSeriesAnimationTool::SetSeries(TChartSeries* value) {
    if (FRun && FRun->Series && value != FRun->Series) {
        LeaveSeries(*FRun);
        Stop();
    }
    TTeeCustomToolSeries::SetSeries(value);
}

void TSeriesAnimationTool::Notification(TComponent* component, TOperation operation) {
    if (operation == opRemove && FRun && component && component == FRun->Series) {
        // Freed during the run: nothing more is written into it.
        FRun->Series = nullptr;
        Stop();
    }
    TTeeCustomToolSeries::Notification(component, operation);
}

void TSeriesAnimationTool::SeriesCopyRead(const TChartSeries& series, bool reading) {
    if (!FRun || FRun->Series != &series) return;
    TChartValueList& values = FRun->Series->MandatoryValueList();
    if (reading) {
        FRun->Shown.assign(values.Data(), values.Data() + values.Count());
        PutBack(values, FRun->Real);
    } else {
        PutBack(values, FRun->Shown);
        FRun->Shown.clear();
    }
}

void TSeriesAnimationTool::LeaveSeries(TRun& run) {
    TChartSeries* series = run.Series;
    if (!series) return;
    UnhookClear(*series);
    series->MandatoryValueList().RemoveWatcher(&run);
    run.Series = nullptr;
    PutBack(series->MandatoryValueList(), run.Real);
    series->EndUpdate();
}

void TSeriesAnimationTool::HookClear(TChartSeries& series) {
    // A link carried to another series (a series replaced by one of another type takes its
    // handlers along), or left behind by a freed tool, does nothing.
    ChainHook(series.OnClearValues, this, [self = FSelf](TChartSeries& sender) {
        TSeriesAnimationTool* tool = *self;
        if (tool && tool->FRun && &sender == tool->FRun->Series) tool->RunSeriesCleared(sender);
    });
}

void TSeriesAnimationTool::UnhookClear(TChartSeries& series) {
    UnchainHook(series.OnClearValues, this);
}

void TSeriesAnimationTool::RunSeriesCleared(TChartSeries&) {
    // The points written from here on are the series' own, and the run's real values follow
    // them as they come: the run ends with them.
    Stop();
}

void TSeriesAnimationTool::Stop() {
    if (FStopped) return;
    FStopped = true;
    if (OnStop) OnStop(this);
}

bool TSeriesAnimationTool::Refresh(TRun& run) {
    if (run.Series && run.Series->ParentChart()) run.Series->ParentChart()->Invalidate();
    if (FDelay <= 0) {
        TApplication::ProcessMessages();
        return !run.ToolGone;
    }
    const int64_t until = AnimationNow() + FDelay;
    do {
        TApplication::ProcessMessages();
        if (run.ToolGone) return false;
    } while (AnimationNow() < until && !FStopped);
    return true;
}

void TSeriesAnimationTool::PutBack(TChartValueList& values, const std::vector<double>& real) {
    const int n = std::min(values.Count(), int(real.size()));
    for (int j = 0; j < n; ++j) values.LendValue(j, real[size_t(j)]);
}

void TSeriesAnimationTool::Execute() {
    TChartSeries* series = Series();
    if (!series || Running()) return;
    // The real values, kept aside for the run.
    TChartValueList& values = series->MandatoryValueList();
    TRun run{series, std::vector<double>(values.Data(), values.Data() + values.Count())};
    series->BeginUpdate();
    HookClear(*series);
    values.AddWatcher(&run);
    FStopped = false;
    FRun = &run;
    struct TEnd {
        TSeriesAnimationTool& Tool;
        TRun& Run;
        ~TEnd() {
            if (Run.ToolGone) return;
            Tool.Stop();
            if (Run.ToolGone) return;  // freed by OnStop: its destructor ended the update
            Tool.FRun = nullptr;
            if (!Run.Series) return;
            Tool.UnhookClear(*Run.Series);
            Run.Values().RemoveWatcher(&Run);
            Run.Series->EndUpdate();
        }
    } end{*this, run};
    if (OnStart) OnStart(this);
    if (run.ToolGone) return;
    bool forward = true;
    do {
        if (!RunOnce(run, forward)) return;
        forward = !forward;
    } while (FLoop != salNo && !FStopped);
}

bool TSeriesAnimationTool::RunOnce(TRun& run, bool forward) {
    // The series may go at every redraw; its values are reached through the run each time.
    const auto values = [&run]() -> TChartValueList* {
        return run.Series ? &run.Series->MandatoryValueList() : nullptr;
    };
    if (!values()) return true;
    const std::vector<double>& real = run.Real;
    // Points deleted or inserted meanwhile change the count: it is read again at every step.
    const auto count = [&] {
        const TChartValueList* list = values();
        return list ? std::min(list->Count(), int(real.size())) : 0;
    };
    const double start = FStartAtMin ? values()->Minimum() : FStartValue;
    for (int j = 0, n = count(); j < n; ++j) values()->LendValue(j, start);
    if (!Refresh(run)) return false;
    // The steps and the groups are taken once for the pass: Steps changed meanwhile (the editor
    // reached while the run lets the messages through) counts from the next pass on, so that no
    // point is walked past its value by a step size and a count that do not belong together.
    const int steps = FSteps;
    const int every = FDrawEvery;
    const double d = 1.0 / steps;
    const bool down = !forward && FLoop == salCircular;
    // Without DrawEvery the one group is every point there is at each step.
    for (int first = 0; first < count() && !FStopped; first += std::max(every, 1)) {
        for (int e = 0; e <= steps; ++e) {
            double f = e * d;
            double g = start - start * f;
            if (down) {
                g = 0;
                f = d * (steps - e);
            }
            TChartValueList* list = values();
            if (!list) return true;
            const int end = every > 0 ? std::min(first + every, count()) : count();
            for (int j = first; j < end; ++j) list->LendValue(j, f * real[size_t(j)] + g);
            if (OnStep) OnStep(this, e);
            if (run.ToolGone || !Refresh(run)) return false;
            if (FStopped) {
                if (TChartValueList* again = values()) PutBack(*again, real);
                return Refresh(run);
            }
        }
        if (every <= 0) break;
    }
    if (TChartValueList* list = values()) PutBack(*list, real);
    return Refresh(run);
}
