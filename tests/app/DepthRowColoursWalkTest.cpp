// In a 3-D chart the series given one depth row are drawn point by point in turn, each point of
// every series of the row before the next point. For every registered series class that draws
// along the axes (the gallery's and those registered for streams only, found as the end-to-end
// check finds them, never by a list of names), two series of the class with the same fixed sample
// points, one red and one blue, are drawn in rows of their own, then sharing one row, then each
// alone in that row. Sharing the row, each series' colour still shows, and no colour shows
// where its series alone does not draw it: no series draws in the other's pen.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <iostream>
#include <string>
#include <vector>

#include "chart/engine/axes/ChartAxis.h"
#include "chart/engine/legend/ChartLegend.h"
#include "chart/engine/panel/Chart.h"
#include "chart/engine/series/ChartSeries.h"
#include "chart/engine/series/SampleRandom.h"
#include "chart/engine/series/SeriesCreation.h"
#include "chart/engine/series/SeriesMarks.h"
#include "chart/foundation/View3DOptions.h"
#include "platform/graphics/Bitmap.h"
#include "platform/graphics/Canvas.h"
#include "platform/graphics/Colors.h"
#include "platform/ui/Form.h"
#include "tests/app/GallerySamples.h"
#include "tests/app/HintPausesKept.h"
#include "tests/app/ProgramUnits.h"

// Its own namespace: the files of the folder are compiled together, and the other walks name
// their helpers alike.
namespace depth_row_walk {

// Classes whose two series in one row rightly show a picture neither shows alone, by class
// name, and why.
struct TCovered {
    const char* Class;
    const char* Reason;
};
const std::vector<TCovered> Covered = {
    {"TDarvasSeries",
     "its boxes are see-through: where the two series' boxes overlap the row shows "
     "them blended"},
};

const char* CoveredReason(const std::string& className) {
    for (const TCovered& c : Covered)
        if (className == c.Class) return c.Reason;
    return nullptr;
}

constexpr int Width = 400;
constexpr int Height = 250;
const TColor Colors[2] = {clRed, clBlue};

// The chart's pixels, drawn onto a bitmap.
struct TPicture {
    std::vector<TColor> Pixels;
    int Count(TColor color) const {
        return int(std::count(Pixels.begin(), Pixels.end(), ColorToRGB(color)));
    }
};

TPicture Draw(TChart& chart) {
    TBitmap target(Width, Height);
    target.SetPixelFormat(pf24bit);
    chart.Draw(target.Canvas(), TRect{0, 0, Width, Height});
    TPicture out;
    out.Pixels.reserve(size_t(Width) * Height);
    for (int y = 0; y < Height; ++y)
        for (int x = 0; x < Width; ++x) out.Pixels.push_back(target.Canvas()->Pixel(x, y));
    return out;
}

// The pixels of shared that show neither what the one series alone nor what the other alone
// shows there: drawn in a pen or a place that neither series draws by itself.
int Strays(const TPicture& shared, const TPicture& first, const TPicture& second) {
    int out = 0;
    for (size_t i = 0; i < shared.Pixels.size(); ++i)
        out += shared.Pixels[i] != first.Pixels[i] && shared.Pixels[i] != second.Pixels[i];
    return out;
}

struct TClassResult {
    std::string Name;
    bool AlongAxes = true;
    int Own[2] = {}, Shared[2] = {}, Strays = 0;
    // The shared row drew the picture of the rows of their own.
    bool Unchanged = false;
};

// The two series of the class drawn in rows of their own, sharing a row, and each alone in it
// (the other inactive, the axes kept where the shared drawing put them).
TClassResult WalkClass(TClass cls) {
    TClassResult r;
    r.Name = cls->ClassName();
    TForm window(nullptr);
    auto* chart = new TChart(&window);
    chart->SetBounds(0, 0, Width, Height);
    chart->SetView3D(true);
    chart->View3DOptions()->SetOrthogonal(true);
    chart->Legend()->SetVisible(false);
    TChartSeries* series[2] = {};
    for (int k = 0; k < 2; ++k) {
        series[k] = CreateChartSeries(&window, chart, cls);
        series[k]->SetColorEachPoint(false);
        SetRandomSeed(uint32_t(7 + k));
        series[k]->FillSampleValues(6);
        series[k]->SetSeriesColor(Colors[k]);
        // Marks are drawn after the row in either case, their smoothed text blended into what
        // lies under it.
        series[k]->Marks()->SetVisible(false);
    }
    r.AlongAxes = series[0]->UsesAxes();
    if (!r.AlongAxes) return r;
    const TPicture own = Draw(*chart);
    for (TChartSeries* s : series) s->SetDepthIndex(0);
    r.Unchanged = own.Pixels == Draw(*chart).Pixels;
    // The axes kept where the row of both put them, for the row of both and for each alone.
    TChartAxis* const axes[] = {chart->LeftAxis(), chart->BottomAxis(), chart->RightAxis(),
                                chart->TopAxis(), chart->DepthAxis()};
    for (TChartAxis* axis : axes) axis->SetLimits(axis->WorkingMinimum(), axis->WorkingMaximum());
    const TPicture shared = Draw(*chart);
    TPicture alone[2];
    for (int k = 0; k < 2; ++k) {
        series[1 - k]->SetActive(false);
        alone[k] = Draw(*chart);
        series[1 - k]->SetActive(true);
        r.Own[k] = own.Count(Colors[k]);
        r.Shared[k] = shared.Count(Colors[k]);
    }
    r.Strays = Strays(shared, alone[0], alone[1]);
    return r;
}

std::vector<TClass> SeriesClasses() {
    std::vector<TClass> out;
    for (const TGalleryKey& key : GalleryKeys())
        if (key.Series && !key.Function && key.Variant == 0 &&
            std::find(out.begin(), out.end(), key.Series) == out.end())
            out.push_back(key.Series);
    for (TClass cls : StreamOnlyClasses({}))
        if (cls->InheritsFrom(TChartSeries::StaticClass())) out.push_back(cls);
    return out;
}

class DepthRowColoursWalk : public ::testing::Test {
protected:
    static void SetUpTestSuite() { RegisterProgramUnitsOnce(); }

private:
    THintPausesKept FHintPauses;
};

TEST_F(DepthRowColoursWalk, SeriesSharingARowKeepTheirOwnColours) {
    // KV_WALK_ONLY names the classes to walk alone, by a part of their names.
    const char* only = std::getenv("KV_WALK_ONLY");
    int walked = 0, offAxes = 0, unchanged = 0, notByColour = 0, covered = 0, failed = 0;
    for (TClass cls : SeriesClasses()) {
        if (only && std::string(cls->ClassName()).find(only) == std::string::npos) continue;
        SCOPED_TRACE(cls->ClassName());
        TClassResult r;
        try {
            r = WalkClass(cls);
        } catch (const std::exception& e) {
            ADD_FAILURE() << cls->ClassName() << ": the drawing raised: " << e.what();
            ++failed;
            continue;
        }
        if (!r.AlongAxes) {
            ++offAxes;
            continue;
        }
        ++walked;
        std::cout << r.Name << ": own rows " << r.Own[0] << "/" << r.Own[1] << ", shared row "
                  << r.Shared[0] << "/" << r.Shared[1] << ", strays " << r.Strays;
        if (r.Unchanged) {
            std::cout << " (the shared row draws as the rows of their own)\n";
            ++unchanged;
            continue;
        }
        if (const char* reason = CoveredReason(r.Name)) {
            std::cout << " (covered: " << reason << ")\n";
            ++covered;
            continue;
        }
        // A class that shows neither colour in rows of its own draws in colours of its own: the
        // strays alone judge it.
        const bool byColour = r.Own[0] > 0 && r.Own[1] > 0;
        std::cout << (byColour ? "\n" : " (not drawn in its series colour)\n");
        notByColour += !byColour;
        bool ok = true;
        for (int k = 0; k < 2 && byColour; ++k) {
            EXPECT_GT(r.Shared[k], 0) << r.Name << ": series " << k << " shows no colour";
            ok = ok && r.Shared[k] > 0;
        }
        // A few pixels where the lines of the two cross may differ.
        EXPECT_LE(r.Strays, 8) << r.Name << ": pixels drawn as neither series draws alone";
        ok = ok && r.Strays <= 8;
        failed += !ok;
    }
    std::cout << "Walked " << walked << " classes along axes (" << offAxes << " off the axes, "
              << unchanged << " drawn alike in a shared row, " << notByColour
              << " not drawn in their series colour, " << covered << " rightly covered, " << failed
              << " failing)\n";
    EXPECT_TRUE(walked > 0 || only);
}

}  // namespace depth_row_walk
