// The choice boxes of the series editors reached with Tab and moved with the arrow keys, Home and
// End: each move the box shows is the one the saved chart holds.
#include <functional>
#include <string>

#include "chart/editors/series/AreaSeriesEditor.h"
#include "chart/editors/series/BarSeriesEditor.h"
#include "chart/editors/series/FastLineSeriesEditor.h"
#include "chart/editors/series/LineSeriesEditor.h"
#include "chart/editors/series/PieSeriesEditor.h"
#include "chart/engine/standard/AreaSeries.h"
#include "chart/engine/standard/BarSeries.h"
#include "chart/engine/standard/FastLineSeries.h"
#include "chart/engine/standard/LineSeries.h"
#include "chart/engine/standard/PieSeries.h"
#include "chart/foundation/ComboFlat.h"
#include "platform/ui/PageControl.h"
#include "tests/chart/editors/SeriesEditorFixture.h"

namespace {

// Adds nothing to SeriesEditorFixture; it gives these tests a suite name of their own.
struct SeriesEditorCombosByKeys : SeriesEditorFixture {};

// Each case adds a new series of its type, opens that type's editor on it and returns the one
// combo to drive by keys. After each case every series is freed, so the next case starts on an
// empty chart.
TEST_F(SeriesEditorCombosByKeys, EachKeyMoveReachesTheSavedChart) {
    struct Case {
        const char* What;
        std::function<TComboBox*()> Open;
    } cases[] = {
        {"line stacking",
         [&] { return Open<TCustomSeriesEditor>(AddSeries<TLineSeries>())->CBStack; }},
        {"line nulls",
         [&] { return Open<TCustomSeriesEditor>(AddSeries<TLineSeries>())->CBNulls; }},
        {"fast line nulls",
         [&] { return Open<TFastLineSeriesEditor>(AddSeries<TFastLineSeries>())->CBNulls; }},
        {"area nulls", [&] { return Open<TAreaSeriesEditor>(AddSeries<TAreaSeries>())->CBNulls; }},
        {"bar style", [&] { return Open<TBarSeriesEditor>(AddSeries<TBarSeries>())->CBBarStyle; }},
        {"multiple pies",
         [&] { return Open<TPieSeriesEditor>(AddSeries<TPieSeries>())->CBMultiple; }},
        {"pie other slice",
         [&] {
             // The pie's CBOther is returned only after TabGroup is clicked, so that TabTo starts
             // from the tab that holds it.
             auto* editor = Open<TPieSeriesEditor>(AddSeries<TPieSeries>());
             TUserInput::ClickTab(editor->TabGroup);
             return editor->CBOther;
         }},
    };
    for (const Case& c : cases) {
        TComboBox* combo = c.Open();
        // An ASSERT inside the loop returns from the whole test on failure, so the later cases are
        // not run.
        ASSERT_TRUE(TUserInput::TabTo(combo)) << c.What;
        int moves = 0;
        // Keys are tried in this order. For example, from item 0, Down goes to 1, End to the last
        // item and Home back to 0. A key that leaves the index where it was, such as End on the
        // last item, is skipped rather than failed.
        for (int key : {Qt::Key_Down, Qt::Key_End, Qt::Key_Home}) {
            // The chart's bytes are taken before each key, so every index change must show up as a
            // change in the saved chart.
            const std::string before = Bytes();
            const int index = combo->ItemIndex();
            TUserInput::Key(combo, key);
            if (combo->ItemIndex() == index) continue;
            ++moves;
            EXPECT_NE(Bytes(), before) << c.What << ": item " << combo->ItemIndex();
        }
        // At least one of the three keys must have moved the box; otherwise the case checked
        // nothing.
        EXPECT_GE(moves, 1) << c.What;
        while (chart->SeriesCount() > 0) TObject::Free(chart->GetSeries(0));
    }
}

}  // namespace
