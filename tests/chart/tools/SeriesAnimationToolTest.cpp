// The series animation tool: the values at every step of a run (groups, start values, the
// circular loop's way back), Stop from a step handler putting the real values back and firing
// OnStop once, the refused step counts, and the editor's run button.
#include <gtest/gtest.h>

#include <QTimer>
#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "chart/engine/functions/BasicFunctions.h"
#include "chart/engine/series/ChartSeries.h"
#include "chart/engine/series/SeriesCreation.h"
#include "chart/engine/standard/LineSeries.h"
#include "chart/engine/standard/PointSeries.h"
#include "chart/export/ChartDataExport.h"
#include "chart/foundation/ComboFlat.h"
#include "chart/tools/view/SeriesAnimToolEditor.h"
#include "chart/tools/view/SeriesAnimationTool.h"
#include "platform/ui/Button.h"
#include "platform/ui/CheckBox.h"
#include "platform/ui/Edit.h"
#include "platform/ui/ScrollBar.h"
#include "tests/chart/editors/EditorSteps.h"
#include "tests/chart/tools/ToolBench.h"
#include "tests/chart/tools/ToolRoundTrip.h"
#include "tests/chart/tools/ToolsPageDriver.h"

namespace {

std::vector<double> AnimYValues(TChartSeries& s) {
    std::vector<double> v;
    for (int i = 0; i < s.Count(); ++i) v.push_back(s.MandatoryValue(i));
    return v;
}

struct SeriesAnimationTest : testing::Test {
    TToolBench bench;
    TPointSeries* series =
        bench.AddSeries({{0, 10}, {1, 20}, {2, 30}, {3, 40}, {4, 50}, {5, 60}, {6, 70}});
    TSeriesAnimationTool* tool = bench.AddTool<TSeriesAnimationTool>();
    std::vector<std::vector<double>> seen;  // the values at each step
    std::vector<int> steps;
    SeriesAnimationTest() {
        tool->SetSeries(series);
        tool->OnStep = [this](TSeriesAnimationTool*, int step) {
            steps.push_back(step);
            seen.push_back(AnimYValues(*series));
        };
    }
};

TEST_F(SeriesAnimationTest, GrowsEachGroupFromTheStartValue) {
    tool->SetSteps(4);
    tool->SetDrawEvery(3);
    int started = 0, stopped = 0;
    tool->OnStart = [&](TObject*) { ++started; };
    tool->OnStop = [&](TObject*) { ++stopped; };
    const int64_t before = bench.Chart().Invalidations;
    tool->Execute();
    // Groups 0-2, 3-5 and 6, each in Steps + 1 steps from the minimum, 10.
    ASSERT_EQ(steps.size(), 15u);
    EXPECT_EQ(steps, (std::vector<int>{0, 1, 2, 3, 4, 0, 1, 2, 3, 4, 0, 1, 2, 3, 4}));
    EXPECT_EQ(seen[0], (std::vector<double>{10, 10, 10, 10, 10, 10, 10}));
    // Step 2 of the first group: half of each value plus half of 10.
    EXPECT_EQ(seen[2], (std::vector<double>{10, 15, 20, 10, 10, 10, 10}));
    EXPECT_EQ(seen[4], (std::vector<double>{10, 20, 30, 10, 10, 10, 10}));
    EXPECT_EQ(seen[7], (std::vector<double>{10, 20, 30, 25, 30, 35, 10}));
    EXPECT_EQ(seen[14], (std::vector<double>{10, 20, 30, 40, 50, 60, 70}));
    // A redraw at the start, one per step and one at the end.
    EXPECT_EQ(bench.Chart().Invalidations - before, 1 + 15 + 1);
    EXPECT_EQ(started, 1);
    EXPECT_EQ(stopped, 1);
    EXPECT_FALSE(tool->Running());

    // From a value of its own, every point at once.
    steps.clear();
    seen.clear();
    tool->SetStartAtMin(false);
    tool->SetStartValue(100);
    tool->SetDrawEvery(0);
    tool->SetSteps(100);
    tool->Execute();
    ASSERT_EQ(steps.size(), 101u);
    EXPECT_EQ(seen.front(), std::vector<double>(7, 100));
    EXPECT_EQ(seen.back(), (std::vector<double>{10, 20, 30, 40, 50, 60, 70}));
}

TEST_F(SeriesAnimationTest, CircularLoopGoesBackToZeroUntilStopped) {
    tool->SetSteps(2);
    tool->SetLoop(salCircular);
    int stopped = 0;
    tool->OnStop = [&](TObject*) { ++stopped; };
    tool->OnStep = [&](TSeriesAnimationTool* t, int step) {
        steps.push_back(step);
        seen.push_back(AnimYValues(*series));
        // Executing again during a run does nothing.
        t->Execute();
        if (seen.size() == 8) t->Stop();
    };
    tool->Execute();
    ASSERT_EQ(seen.size(), 8u);
    // Forward: 10 → real; back: real → 0; forward again from 10.
    EXPECT_EQ(seen[2], (std::vector<double>{10, 20, 30, 40, 50, 60, 70}));
    EXPECT_EQ(seen[3], (std::vector<double>{10, 20, 30, 40, 50, 60, 70}));
    EXPECT_EQ(seen[4], (std::vector<double>{5, 10, 15, 20, 25, 30, 35}));
    EXPECT_EQ(seen[5], std::vector<double>(7, 0));
    EXPECT_EQ(seen[6], std::vector<double>(7, 10));
    // Stopped halfway: the real values at once, OnStop once.
    EXPECT_EQ(AnimYValues(*series), (std::vector<double>{10, 20, 30, 40, 50, 60, 70}));
    EXPECT_EQ(stopped, 1);
    EXPECT_FALSE(tool->Running());
    tool->Stop();
    EXPECT_EQ(stopped, 1);
}

TEST_F(SeriesAnimationTest, StepsBelowOneAreRefused) {
    for (int bad : {0, -5}) {
        EXPECT_THROW(tool->SetSteps(bad), ChartException);
        EXPECT_EQ(tool->Steps(), 100);
    }
    tool->SetSteps(1);
    tool->Execute();
    EXPECT_EQ(steps, (std::vector<int>{0, 1}));
    // Nothing to animate without a series.
    steps.clear();
    tool->SetSeries(nullptr);
    tool->Execute();
    EXPECT_TRUE(steps.empty());
}

TEST_F(SeriesAnimationTest, AFreedSeriesEndsTheRun) {
    tool->SetSteps(10);
    tool->SetLoop(salOneWay);  // left alone, it would never end
    int stopped = 0;
    tool->OnStop = [&](TObject*) { ++stopped; };
    tool->OnStep = [&](TSeriesAnimationTool*, int step) {
        steps.push_back(step);
        if (step == 3) TObject::Free(series);
    };
    tool->Execute();
    EXPECT_EQ(steps, (std::vector<int>{0, 1, 2, 3}));
    EXPECT_FALSE(tool->Running());
    EXPECT_EQ(stopped, 1);
    EXPECT_EQ(tool->Series(), nullptr);
    bench.Render();
    // Another series runs as before.
    TPointSeries* other = bench.AddSeries({{0, 4}, {1, 8}});
    tool->SetSeries(other);
    tool->SetLoop(salNo);
    steps.clear();
    tool->OnStep = [&](TSeriesAnimationTool*, int step) { steps.push_back(step); };
    tool->Execute();
    EXPECT_EQ(steps.size(), 11u);
    EXPECT_EQ(AnimYValues(*other), (std::vector<double>{4, 8}));
}

// The series cleared and filled anew during a run (a data source refreshed, the user's own
// edit), from a step handler or while the run processes the messages, once or in a loop:
// afterwards it holds the new values, not those it had before the run, and the run is over. The
// run went on scaling the new points from the old values and at its end wrote the old values
// over them. The series' own clear handler is called and kept.
TEST_F(SeriesAnimationTest, ASeriesFilledAnewDuringTheRunKeepsItsNewValues) {
    const struct {
        const char* Name;
        bool Posted;
        TSeriesAnimationLoop Loop;
    } cases[] = {{"from the step handler", false, salNo},
                 {"while the messages are processed", true, salNo},
                 {"in a circular loop", true, salCircular}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        series->Clear();
        for (const double v : {10.0, 20.0, 30.0, 40.0}) series->AddXYPoint(series->Count(), v);
        int cleared = 0, stopped = 0, refills = 0;
        series->OnClearValues = [&](TChartSeries&) { ++cleared; };
        tool->OnStop = [&](TObject*) { ++stopped; };
        const auto refill = [&] {
            ++refills;
            series->Clear();
            for (const double v : {7.0, 8.0, 9.0}) series->AddXYPoint(series->Count(), v);
        };
        tool->SetSteps(10);
        tool->SetLoop(c.Loop);
        tool->OnStep = [&](TSeriesAnimationTool* t, int step) {
            if (step == 3 && refills == 0) {
                if (c.Posted)
                    QTimer::singleShot(0, refill);
                else
                    refill();
            }
            if (step == 10 && c.Loop != salNo) t->Stop();  // the refill never came
        };
        tool->Execute();
        EXPECT_EQ(refills, 1);
        EXPECT_FALSE(tool->Running());
        EXPECT_EQ(stopped, 1);
        EXPECT_FALSE(series->Updating());
        EXPECT_EQ(AnimYValues(*series), (std::vector<double>{7, 8, 9}));
        EXPECT_EQ(cleared, 1);
        series->Clear();
        EXPECT_EQ(cleared, 2) << "the series' own handler stays";
        series->OnClearValues = nullptr;
    }
}

TEST_F(SeriesAnimationTest, AnotherSeriesChosenDuringTheRunEndsItOnTheFirst) {
    TPointSeries* other = bench.AddSeries({{0, 1}, {1, 2}});
    tool->OnStep = [&](TSeriesAnimationTool* t, int step) {
        steps.push_back(step);
        if (step == 2) t->SetSeries(other);
    };
    tool->Execute();
    EXPECT_EQ(steps, (std::vector<int>{0, 1, 2}));
    EXPECT_FALSE(tool->Running());
    EXPECT_EQ(AnimYValues(*series), (std::vector<double>{10, 20, 30, 40, 50, 60, 70}));
    EXPECT_FALSE(series->Updating());
    EXPECT_EQ(AnimYValues(*other), (std::vector<double>{1, 2}));
}

// The animated series changed to another type or cloned during the run (the editor's gallery and
// series list, reached while the run processes the messages): the series that stays and the copy
// hold the real values, not those of the step the copy was made at (10, 13, 16, ... at step 3 of
// 10; 10, 15, 20, ... at step 5).
TEST_F(SeriesAnimationTest, ASeriesCopiedDuringTheRunHoldsItsRealValues) {
    const std::vector<double> real{10, 20, 30, 40, 50, 60, 70};
    TChartSeries* changed = series;
    TChartSeries* clone = nullptr;
    tool->SetSteps(10);
    tool->OnStep = [&](TSeriesAnimationTool*, int step) {
        if (step == 3) clone = CloneSeries(changed);
        if (step == 5) ChangeSeriesClass(changed, &TLineSeries::StaticClass());
    };
    tool->Execute();
    EXPECT_FALSE(tool->Running());
    ASSERT_NE(clone, nullptr);
    EXPECT_EQ(AnimYValues(*clone), real) << "clone";
    ASSERT_EQ(changed->ClassName(), "TLineSeries");
    EXPECT_EQ(AnimYValues(*changed), real) << "changed";
    EXPECT_FALSE(changed->Updating());
}

TEST(SeriesAnimationEditing, TheToolDeletedOnTheToolsPageDuringARunEndsIt) {
    TToolBench bench;
    TPointSeries* series = bench.AddSeries({{0, 1}, {1, 2}, {2, 3}});
    TToolsPageDriver page{bench};
    auto* tool = dynamic_cast<TSeriesAnimationTool*>(
        page.AddFromGallery(&TSeriesAnimationTool::StaticClass()));
    ASSERT_NE(tool, nullptr);
    tool->SetLoop(salCircular);
    auto* editor = page.Editor<TSeriesAnimToolEditor>();
    ASSERT_NE(editor, nullptr);
    Choose(editor->CBSeries, editor->CBSeries->Items()->IndexOfObject(series));
    ASSERT_EQ(tool->Series(), series);
    ASSERT_TRUE(editor->BExecute->Enabled());
    // The run processes the messages between its steps: the page's Delete button is pressed
    // meanwhile, which frees the tool and its editor, the one whose button started the run.
    std::vector<int> steps;
    bool deleted = false;
    tool->OnStep = [&](TSeriesAnimationTool* t, int step) {
        steps.push_back(step);
        if (steps.size() == 5) QTimer::singleShot(0, [&] { deleted = page.Delete(tool); });
        if (steps.size() > 500) t->Stop();  // the press never came: no endless loop
    };
    TToolsPageDriver::Click(editor->BExecute);
    EXPECT_TRUE(deleted);
    EXPECT_EQ(steps.size(), 5u);
    EXPECT_EQ(page.Page->ToolEditor(), nullptr);
    EXPECT_EQ(AnimYValues(*series), (std::vector<double>{1, 2, 3}));
    EXPECT_FALSE(series->Updating());
    bench.Render();
}

TEST(SeriesAnimationEditing, FromTheGalleryRunAndStoppedFromItsButton) {
    TToolBench bench;
    TPointSeries* series = bench.AddSeries({{0, 1}, {1, 2}, {2, 3}});
    TToolsPageDriver page{bench};
    auto* tool = dynamic_cast<TSeriesAnimationTool*>(
        page.AddFromGallery(&TSeriesAnimationTool::StaticClass()));
    ASSERT_NE(tool, nullptr);
    auto* editor = page.Editor<TSeriesAnimToolEditor>();
    ASSERT_NE(editor, nullptr);
    tool->SetSeries(series);
    editor->Show();
    EXPECT_EQ(editor->BExecute->Caption(), "&Execute !");
    EXPECT_FALSE(editor->EStartValue->Enabled());
    RunSteps({
        {"steps", [&] { editor->SBSteps->SetPosition(20); }, [&] { return tool->Steps() == 20; }},
        {"own start value", [&] { TToolsPageDriver::Click(editor->CBStartMin); },
         [&] { return !tool->StartAtMin() && editor->EStartValue->Enabled(); }},
        {"start value", [&] { editor->EStartValue->SetText("2.5"); },
         [&] { return tool->StartValue() == 2.5; }},
        {"text that is no number keeps it", [&] { editor->EStartValue->SetText("x"); },
         [&] { return tool->StartValue() == 2.5; }},
        {"circular", [&] { Choose(editor->CBLoop, 2); },
         [&] { return tool->Loop() == salCircular; }},
    });
    // The button runs the loop; pressed again during the run, it stops it.
    std::vector<std::string> captions;
    bool closable = true;
    tool->OnStep = [&](TSeriesAnimationTool*, int step) {
        if (step != 3) return;
        captions.push_back(editor->BExecute->Caption());
        closable = editor->CloseQuery();
        editor->ExecuteClick();
    };
    editor->ExecuteClick();
    EXPECT_EQ(captions, (std::vector<std::string>{"Stop"}));
    EXPECT_FALSE(closable);
    EXPECT_FALSE(tool->Running());
    EXPECT_EQ(editor->BExecute->Caption(), "&Execute !");
    EXPECT_TRUE(editor->CloseQuery());
    tool->OnStep = nullptr;
    ExpectToolRoundTrips(bench, *tool);
}

}  // namespace

namespace {

// A point deleted, a point put before the first or a value typed while a run goes on (the data
// grid reached while the run processes the messages): afterwards the series holds what the user
// left, each point with its own value, and so do the chart saved and the series cloned later in
// the run. The run wrote back the values it had kept by their places: a deleted point's value
// moved onto its neighbour and the last value was lost, a point put in front took the first's
// value, a typed value was overwritten.
// The data exported during a run (the export dialog reached while the run lets the messages
// through), as text and as XML: the animated series lists its own values, and a series its values
// feed (an average of them) lists what those values make, not what the step shown makes.
TEST_F(SeriesAnimationTest, DataExportedDuringTheRunListsTheRealValues) {
    BasicFunctionsUnitStartup();
    auto* average = bench.Chart().AddSeriesOfClass(&TLineSeries::StaticClass());
    average->SetFunction(new TAverageTeeFunction(average->Owner()));
    average->SetDataSource(series);
    ASSERT_GT(average->Count(), 0);
    ASSERT_EQ(average->MandatoryValue(0), 40);
    const auto exported = [&](TChartSeries* s) {
        TSeriesDataText text(&bench.Chart(), s);
        TSeriesDataXML xml(&bench.Chart(), s);
        return std::vector<std::string>{text.AsText(), xml.AsText()};
    };
    const std::vector<std::string> own = exported(series);
    const std::vector<std::string> averaged = exported(average);
    std::vector<std::string> ownDuring, averagedDuring;
    tool->SetSteps(10);
    tool->OnStep = [&](TSeriesAnimationTool*, int step) {
        if (step != 3) return;
        ownDuring = exported(series);
        averagedDuring = exported(average);
    };
    tool->Execute();
    EXPECT_EQ(ownDuring, own);
    EXPECT_EQ(averagedDuring, averaged);
}

TEST_F(SeriesAnimationTest, PointsEditedDuringTheRunKeepTheirOwnValues) {
    const struct {
        const char* Name;
        std::function<void()> Edit;
        std::vector<double> Want;
    } cases[] = {
        {"the first point deleted", [&] { series->Delete(0); }, {20, 30, 40, 50, 60, 70}},
        {"a point put before the first",
         [&] { series->AddXYPoint(-1, 5); },
         {5, 10, 20, 30, 40, 50, 60, 70}},
        {"a value typed", [&] { series->SetYValueAt(2, 99); }, {10, 20, 99, 40, 50, 60, 70}},
        {"the last two points deleted", [&] { series->DeleteRange(5, 2); }, {10, 20, 30, 40, 50}},
    };
    for (const int drawEvery : {0, 3}) {
        for (const auto& c : cases) {
            SCOPED_TRACE(testing::Message() << c.Name << ", DrawEvery " << drawEvery);
            series->Clear();
            for (int i = 0; i < 7; ++i) series->AddXYPoint(i, 10 * (i + 1));
            tool->SetSteps(10);
            tool->SetDrawEvery(drawEvery);
            bool edited = false;
            TComponent owner(nullptr);
            TChart* saved = nullptr;
            TChartSeries* clone = nullptr;
            tool->OnStep = [&](TSeriesAnimationTool*, int step) {
                if (step == 3 && !edited)
                    QTimer::singleShot(0, [&] {
                        edited = true;
                        c.Edit();
                    });
                if (step == 6 && edited && !clone) {
                    saved = ReadBackChart(bench, false, owner);
                    clone = CloneSeries(series);
                }
            };
            tool->Execute();
            EXPECT_TRUE(edited);
            EXPECT_FALSE(tool->Running());
            EXPECT_EQ(AnimYValues(*series), c.Want);
            ASSERT_NE(clone, nullptr);
            EXPECT_EQ(AnimYValues(*clone), c.Want) << "clone";
            ASSERT_EQ(saved->SeriesCount(), 1);
            EXPECT_EQ(AnimYValues(*saved->GetSeries(0)), c.Want) << "saved";
            TObject::Free(clone);
        }
    }
}

}  // namespace

namespace {

// The Steps bar of the editor moved during a run (from 10 to 40): no point grows past its real
// value on the way (a step size and a step count from different settings would take them to four
// times their value), and the run ends with the real values.
TEST(SeriesAnimationEditing, StepsChangedDuringTheRunGrowNoPointPastItsValue) {
    TToolBench bench;
    TPointSeries* series = bench.AddSeries({{0, 10}, {1, 40}, {2, 70}});
    TToolsPageDriver page{bench};
    auto* tool = dynamic_cast<TSeriesAnimationTool*>(
        page.AddFromGallery(&TSeriesAnimationTool::StaticClass()));
    ASSERT_NE(tool, nullptr);
    auto* editor = page.Editor<TSeriesAnimToolEditor>();
    ASSERT_NE(editor, nullptr);
    Choose(editor->CBSeries, editor->CBSeries->Items()->IndexOfObject(series));
    ASSERT_TRUE(editor->BExecute->Enabled());
    editor->SBSteps->SetPosition(10);
    ASSERT_EQ(tool->Steps(), 10);
    double highest = 0;
    tool->OnStep = [&](TSeriesAnimationTool* t, int step) {
        for (const double v : AnimYValues(*series)) highest = std::max(highest, v);
        if (step == 3 && t->Steps() == 10)
            QTimer::singleShot(0, [&] { editor->SBSteps->SetPosition(40); });
        if (step > 1000) t->Stop();  // no endless run
    };
    TToolsPageDriver::Click(editor->BExecute);
    EXPECT_EQ(tool->Steps(), 40);
    EXPECT_LE(highest, 70);
    EXPECT_EQ(AnimYValues(*series), (std::vector<double>{10, 40, 70}));
}

}  // namespace
