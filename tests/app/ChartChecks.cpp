/*
 * Turns a chart into forms a test can compare. ChartValues dumps published values through
 * PublishedValues, with ChartExtraValues adding what the property table misses. ChartStreamText
 * gives the text stream, and ChangedStreamLines compares two such texts as multisets of lines.
 * ChartPixels paints onto a 24-bit bitmap, by default under BoundedPaint, whose watchdog thread
 * takes its limit from PaintBoundSeconds. ClickChart drives a press, move and release through
 * TUserInput.
 */
#include "tests/app/ChartChecks.h"

#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <mutex>
#include <set>
#include <sstream>
#include <thread>

#include "chart/engine/panel/Chart.h"
#include "chart/engine/series/ChartSeries.h"
#include "chart/engine/series/DataSourcesList.h"
#include "chart/export/ChartStream.h"
#include "chart/series/gauge/NumericGauge.h"
#include "chart/series/gauge/NumericMarker.h"
#include "chart/series/polar/ClockSeries.h"
#include "platform/graphics/Bitmap.h"
#include "platform/rtl/DateTime.h"
#include "platform/rtl/Streams.h"
#include "tests/platform/ui/UserInput.h"

namespace {

// "%.17g" gives 17 significant digits, which is enough for every double to read back as the same
// value. Two dumps therefore differ only where the values do, and 40 characters holds the longest
// result.
std::string PointValueText(double value) {
    char text[40];
    std::snprintf(text, sizeof text, "%.17g", value);
    return text;
}

// What the property table does not reach: a series' points and sources, a numeric gauge's
// markers (stored as its own data, not as children).
void ChartExtraValues(const TComponent& component, const std::string& path, TPublishedDump& out) {
    if (auto* series = dynamic_cast<const TChartSeries*>(&component)) {
        auto& s = const_cast<TChartSeries&>(*series);
        for (TChartValueList* list : s.ValueLists()) {
            std::string values;
            // Each value is written after a space, so the values 1 and 2.5 give " 1 2.5". An empty
            // list gives "", and its entry is still written.
            for (int i = 0; i < list->Count(); ++i) values += " " + PointValueText((*list)[i]);
            out.emplace_back(path + ".Points." + list->Name(), values);
        }
        std::string labels, colors, sources;
        for (int i = 0; i < series->Count(); ++i) {
            // Quotes keep an empty label visible and keep labels with spaces apart: two empty
            // labels give ` "" ""`, not two spaces.
            labels += " \"" + series->PointLabel(i) + "\"";
            colors += " " + std::to_string(series->StoredPointColor(i));
        }
        for (TComponent* source : series->DataSources())
            sources += " " + (source ? source->Name() : std::string("(none)"));
        out.emplace_back(path + ".Points.Labels", labels);
        out.emplace_back(path + ".Points.Colors", colors);
        out.emplace_back(path + ".DataSources", sources);
    }
    if (auto* gauge = dynamic_cast<const TNumericGauge*>(&component)) {
        const TNumericMarkers& markers = gauge->Markers();
        // The count is dumped first, so a marker lost in a save shows even though the markers are
        // not children.
        out.emplace_back(path + ".Markers.Count", std::to_string(markers.Count()));
        for (int i = 0; i < markers.Count(); ++i) {
            const TPublishedDump marker =
                PublishedValues(*markers.Marker(i), path + ".Markers[" + std::to_string(i) + "]");
            out.insert(out.end(), marker.begin(), marker.end());
        }
    }
}

}  // namespace

TPublishedDump ChartValues(TCustomChart& chart) {
    return PublishedValues(chart, "Chart", ChartExtraValues);
}

std::string ChartStreamText(TCustomChart& chart) {
    TMemoryStream s;
    WriteChartStream(chart, s, true, true);
    return std::string(s.Memory(), size_t(s.Size()));
}

// Order is ignored and copies are counted. A line present twice in before and once in after is
// reported once, from before.
std::vector<TStreamLineChange> ChangedStreamLines(const std::string& before,
                                                  const std::string& after) {
    auto lines = [](const std::string& text) {
        std::multiset<std::string> all;
        std::istringstream in(text);
        for (std::string line; std::getline(in, line);) all.insert(line);
        return all;
    };
    const std::multiset<std::string> a = lines(before), b = lines(after);
    std::vector<TStreamLineChange> changes;
    auto collect = [&](const std::multiset<std::string>& from,
                       const std::multiset<std::string>& other) {
        // upper_bound jumps past every copy of the current line, so each distinct line is checked
        // once whatever its count.
        for (auto it = from.begin(); it != from.end(); it = from.upper_bound(*it))
            if (from.count(*it) != other.count(*it)) {
                const std::string& line = *it;
                const size_t start = line.find_first_not_of(' ');
                const size_t equals = line.find(" = ");
                // For "    Hand.HorizSize = 12", start is 4 and equals is 18, which gives
                // "Hand.HorizSize". A line without " = " gets an empty property.
                std::string property = start == std::string::npos || equals == std::string::npos
                                           ? std::string()
                                           : line.substr(start, equals - start);
                changes.push_back({property, line});
            }
    };
    // Lines before has in excess come first, then those after has in excess.
    collect(a, b);
    collect(b, a);
    return changes;
}

double PaintBoundSeconds() {
    // A run under valgrind (tests/app/CMakeLists.txt) sets its own bound: it runs some fifty
    // times slower.
    if (const char* bound = std::getenv("KV_PAINT_BOUND_SECONDS")) return std::atof(bound);
#if defined(__SANITIZE_ADDRESS__)
    return 20;  // the sanitizers' build runs several times slower
#else
    return 2;
#endif
}

std::string BoundedPaint(const std::string& what, const std::function<void()>& paint) {
    std::mutex m;
    std::condition_variable done;
    bool finished = false;
    // The watchdog waits with a predicate, so a notify sent before the wait starts, or a spurious
    // wake, cannot end it early.
    std::thread watchdog([&] {
        std::unique_lock lock(m);
        const auto bound = std::chrono::duration<double>(PaintBoundSeconds());
        if (!done.wait_for(lock, bound, [&] { return finished; })) {
            std::fprintf(stderr, "\nFAILED: painting %s took more than %g s: stopped\n",
                         what.c_str(), PaintBoundSeconds());
            std::fflush(stderr);
            // _Exit ends the process without unwinding, because a paint stuck in a loop cannot be
            // stopped from another thread. The death test expects the code 3.
            std::_Exit(3);
        }
    });
    std::string raised;
    try {
        paint();
    } catch (const std::exception& e) {
        raised = e.what();
        if (raised.empty()) raised = "(an exception without message)";
    } catch (...) {
        raised = "(an exception of unknown type)";
    }
    {
        std::lock_guard lock(m);
        // finished is set under the lock the watchdog's predicate reads, so the wait cannot miss
        // it.
        finished = true;
    }
    done.notify_one();
    // The watchdog is joined before returning because its lambda refers to m, done and finished on
    // this frame.
    watchdog.join();
    return raised;
}

std::vector<uint8_t> ChartPixels(TCustomChart& chart, const std::string& what, bool bounded) {
    // A clock shows the time of its paint: pinned, so that two paints a second apart, and paints
    // at any hour, draw the same hands.
    for (TChartSeries* series : chart.SeriesList())
        if (auto* clock = dynamic_cast<TClockSeries*>(series))
            clock->OnGetTime = [](TClockSeries&, TDateTime& time) {
                time = EncodeTime(10, 8, 30, 0);
            };
    TBitmap target(ChartCheckWidth, ChartCheckHeight);
    target.SetPixelFormat(pf24bit);
    auto paint = [&] {
        chart.Draw(target.Canvas(), TRect{0, 0, ChartCheckWidth, ChartCheckHeight});
    };
    std::string raised;
    if (bounded) {
        raised = BoundedPaint(what, paint);
    } else {
        try {
            paint();
        } catch (const std::exception& e) {
            raised = e.what();
        }
    }
    // EXPECT rather than ASSERT, so the pixels are still returned and a test can compare them
    // after a paint that raised.
    EXPECT_EQ(raised, "") << "painting " << what << " raised";
    std::vector<uint8_t> pixels;
    // Three bytes per pixel in pf24bit. Only width*3 bytes of each row are taken, so the result is
    // always 400*250*3 = 300000 bytes.
    pixels.reserve(size_t(ChartCheckWidth) * ChartCheckHeight * 3);
    for (int y = 0; y < ChartCheckHeight; ++y) {
        const uint8_t* row = target.ScanLine(y);
        pixels.insert(pixels.end(), row, row + ChartCheckWidth * 3);
    }
    return pixels;
}

void ClickChart(TCustomChart& chart) {
    const QPoint at(ChartCheckWidth / 2, ChartCheckHeight / 2);
    // The chart's window is shown and made active first, so the events below reach the chart.
    TUserInput::Activate(&chart);
    TUserInput mouse;
    // The pointer arrives 5 px up-left of the centre (200,125), presses there, and releases 3 px
    // down-right, so the chart sees a small drag.
    mouse.Move(&chart, at - QPoint(5, 5));
    mouse.Press(&chart, at);
    mouse.Move(&chart, at + QPoint(3, 3));
    mouse.Release(&chart, at + QPoint(3, 3));
}
