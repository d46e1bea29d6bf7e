// A real click on what a series draws in a 3-D view turned nearly edge-on finds the point drawn
// there, the series with its sample values in a shown window.
#include <gtest/gtest.h>

#include <QImage>
#include <QTest>
#include <QWidget>
#include <QWindow>
#include <functional>
#include <string>

#include "chart/engine/axes/ChartAxis.h"
#include "chart/engine/grid3d/Custom3DPaletteSeries.h"
#include "chart/engine/grid3d/GridSeriesRegistration.h"
#include "chart/engine/grid3d/Vector3DSeries.h"
#include "chart/engine/legend/ChartLegend.h"
#include "chart/engine/panel/Chart.h"
#include "chart/engine/series/SampleRandom.h"
#include "chart/engine/series/SeriesCreation.h"
#include "chart/engine/standard/StandardSeries.h"
#include "chart/foundation/View3DOptions.h"
#include "platform/classes/ClassRegistry.h"
#include "platform/ui/Form.h"
#include "tests/chart/series/SeriesLibraryStartup.h"
#include "tests/platform/ui/UserInput.h"

namespace {

struct TTurnedChart {
    TForm Form{nullptr};
    TChart* Chart;
    TChartSeries* Series;
    int Clicked = -1;
    TTurnedChart(TClass cls) {
        Form.SetBounds(100, 50, 420, 320);
        Chart = new TChart(&Form);
        Chart->SetParent(&Form);
        Chart->SetBounds(0, 0, 400, 300);
        Chart->Legend()->SetVisible(false);
        Chart->SetAxisVisible(false);
        Series = CreateChartSeries(&Form, Chart, cls);
        SetRandomSeed(20261213);
        Series->FillSampleValues();
        Series->Marks()->SetVisible(false);
        Chart->OnClickSeries = [this](TCustomChart&, TChartSeries* series, int index, TMouseButton,
                                      TShiftState, int, int) {
            if (series == Series) Clicked = index;
        };
        Form.Show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(Form.Widget()->windowHandle()));
    }
    QImage Picture() {
        Chart->Repaint();
        return Chart->Widget()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    }
};

bool IsUniform(const QImage& image, QPoint p, QRgb c, int r) {
    for (int dy = -r; dy <= r; ++dy)
        for (int dx = -r; dx <= r; ++dx) {
            const QPoint q = p + QPoint(dx, dy);
            if (!image.rect().contains(q) || image.pixel(q) != c) return false;
        }
    return true;
}

// The grid series on the gallery's 3-D page, registered for one test and taken out after it.
struct TGridSeriesStartup {
    TGridSeriesStartup() { GridSeriesUnitStartup(); }
    ~TGridSeriesStartup() { GridSeriesUnitShutdown(); }
    TGridSeriesStartup(const TGridSeriesStartup&) = delete;
    TGridSeriesStartup& operator=(const TGridSeriesStartup&) = delete;
};

struct TView {
    int Rotation, Elevation;
    bool Orthogonal;
};

// Real clicks on pixels drawn by a series of the class (with its sample values) in the view, and
// how many of them found no point: the series' own pixels are those that follow its colour.
struct TClicks {
    int Made = 0, Missed = 0;
};
TClicks ClicksOnDrawnPixels(TClass cls, TView v, std::function<void(TChartSeries&)> prepare = {}) {
    TTurnedChart c(cls);
    c.Chart->SetView3D(true);
    c.Chart->View3DOptions()->SetOrthogonal(v.Orthogonal);
    c.Chart->View3DOptions()->SetRotation(v.Rotation);
    c.Chart->View3DOptions()->SetElevation(v.Elevation);
    c.Series->SetColorEachPoint(false);
    // The grid series colour their cells from a range or a palette; drawn in the series' colour,
    // their pixels show which are theirs.
    if (auto* grid = dynamic_cast<TCustom3DPaletteSeries*>(c.Series)) {
        grid->SetUseColorRange(false);
        grid->SetUsePalette(false);
    }
    if (prepare) prepare(*c.Series);
    c.Series->SetSeriesColor(TColor(0x2040E0));
    const QImage one = c.Picture();
    c.Series->SetSeriesColor(TColor(0x20E040));
    const QImage other = c.Picture();
    TClicks clicks;
    for (int y = 2; y < one.height() - 2; y += 2)
        for (int x = 2; x < one.width() - 2; x += 2) {
            const QPoint p(x, y);
            // Inside a patch of the series' colour, every 8th such pixel along the diagonals.
            if ((x + y) % 16 || one.pixel(p) == other.pixel(p) ||
                !IsUniform(one, p, one.pixel(p), 1))
                continue;
            ++clicks.Made;
            c.Clicked = -1;
            TUserInput().Click(c.Chart, p);
            clicks.Missed += c.Clicked == -1;
        }
    return clicks;
}

// A box drawn solid from the front to the back depth (a point series' pointer, a Gantt bar, a bar)
// turned nearly edge-on spans many of its own pixels in one pixel across; every pixel drawn takes
// the click, as in the plain view. So do the cells, bands and areas of the grid, histogram and map
// series. (The point 3-D, contour, iso-surface and arrow series draw no patch of their colour wide
// enough to aim at in these views, and are not walked here.)
TEST(TurnedViewClick, ABoxSeenNearlyEdgeOnTakesTheClickEverywhereItIsDrawn) {
    TSeriesLibraryStartup library;
    RegisterStandardSeriesTypes();  // the engine's own classes too (again adds nothing)
    TGridSeriesStartup grid;
    const TView views[] = {
        {345, 345, true}, {330, 340, false}, {100, 340, false}, {260, 20, false}, {330, 340, true}};
    for (const char* name :
         {"TPointSeries", "TGanttSeries", "TBarSeries", "THorizBarSeries", "TBarJoinSeries",
          "TErrorBarSeries", "TSurfaceSeries", "TColorGridSeries", "TWaterFallSeries",
          "THistogramSeries", "TMapSeries", "TChartShape", "THighLowLineSeries", "TPyramidSeries",
          "TTowerSeries"}) {
        const TClass cls = FindClass(name);
        ASSERT_NE(cls, nullptr) << name;
        for (const TView& v : views) {
            SCOPED_TRACE(std::string(name) + ", view " + std::to_string(v.Rotation) + "/" +
                         std::to_string(v.Elevation) + (v.Orthogonal ? " orthogonal" : ""));
            const TClicks clicks = ClicksOnDrawnPixels(cls, v);
            EXPECT_GT(clicks.Made, 0);
            EXPECT_EQ(clicks.Missed, 0) << "of " << clicks.Made;
        }
    }
}

// The vector series' sample with lines wide enough to aim at, its heads too, and fewer of them.
void WideVectors(TChartSeries& series) {
    auto& vectors = dynamic_cast<TVector3DSeries&>(series);
    vectors.FillSampleValues(12);
    vectors.Pen()->SetWidth(3);
    vectors.StartArrow()->SetVisible(true);
    vectors.StartArrow()->SetWidth(3);
    vectors.EndArrow()->SetWidth(3);
}

struct TTurnedSample {
    const char* Name;
    std::function<void(TChartSeries&)> Prepare;
    // Words are held by their boxes: one written later over another takes the click on its box,
    // also where only the earlier word's letters show.
    bool HeldByBoxes = false;
};
const TTurnedSample DrawnAsSolidsAndTexts[] = {
    {"TVolumePipeSeries", {}}, {"TTagCloudSeries", {}, true}, {"TVector3DSeries", WideVectors}};

// Each class of the list in views turned nearly edge-on, and one orthogonal.
void ForEachTurnedSample(const std::function<void(TClass, const TTurnedSample&, TView)>& body) {
    for (const TTurnedSample& sample : DrawnAsSolidsAndTexts) {
        const TClass cls = FindClass(sample.Name);
        ASSERT_NE(cls, nullptr) << sample.Name;
        for (const TView& v :
             {TView{100, 340, false}, TView{260, 20, false}, TView{330, 340, true}}) {
            SCOPED_TRACE(std::string(sample.Name) + ", view " + std::to_string(v.Rotation) + "/" +
                         std::to_string(v.Elevation) + (v.Orthogonal ? " orthogonal" : ""));
            body(cls, sample, v);
        }
    }
}

// A pipe's segments drawn as cones, the words of a tag cloud written unturned from their
// projected corners and vectors with their heads take the click on every pixel they draw.
TEST(TurnedViewClick, ConesWordsAndVectorsTakeTheClickEverywhereTheyAreDrawn) {
    TSeriesLibraryStartup library;
    RegisterStandardSeriesTypes();
    TGridSeriesStartup grid;
    ForEachTurnedSample([](TClass cls, const TTurnedSample& sample, TView v) {
        const TClicks clicks = ClicksOnDrawnPixels(cls, v, sample.Prepare);
        EXPECT_GT(clicks.Made, 0);
        EXPECT_EQ(clicks.Missed, 0) << "of " << clicks.Made;
    });
}

// Seen turned, the pipe's segments, the words and the vectors overlap on the screen: a click
// finds the point whose pixels show there, the one drawn on top. Each point in turn is drawn in
// another colour; the pixels that change are its own.
TEST(TurnedViewClick, AClickFindsThePointThatShowsWherePointsOverlap) {
    TSeriesLibraryStartup library;
    RegisterStandardSeriesTypes();
    TGridSeriesStartup grid;
    ForEachTurnedSample([](TClass cls, const TTurnedSample& sample, TView v) {
        TTurnedChart c(cls);
        c.Chart->SetView3D(true);
        c.Chart->View3DOptions()->SetOrthogonal(v.Orthogonal);
        c.Chart->View3DOptions()->SetRotation(v.Rotation);
        c.Chart->View3DOptions()->SetElevation(v.Elevation);
        c.Series->SetColorEachPoint(false);
        if (auto* palette = dynamic_cast<TCustom3DPaletteSeries*>(c.Series))
            palette->SetUseColorRange(false);
        if (sample.Prepare) sample.Prepare(*c.Series);
        c.Series->SetSeriesColor(TColor(0x2040E0));
        const QImage all = c.Picture();
        int made = 0, wrong = 0;
        for (int i = 0; i < c.Series->Count(); ++i) {
            c.Series->SetPointColor(i, TColor(0x20E040));
            const QImage marked = c.Picture();
            c.Series->SetPointColor(i, clDefault);
            for (int y = 2; y < all.height() - 2; y += 2)
                for (int x = 2; x < all.width() - 2; x += 2) {
                    const QPoint p(x, y);
                    if ((x + y) % 8 || all.pixel(p) == marked.pixel(p) ||
                        !IsUniform(marked, p, marked.pixel(p), 1))
                        continue;
                    ++made;
                    c.Clicked = -1;
                    TUserInput().Click(c.Chart, p);
                    if (c.Clicked != i && !(sample.HeldByBoxes && c.Clicked > i)) {
                        ++wrong;
                        ADD_FAILURE() << "point " << i << " shows at (" << x << ", " << y
                                      << "), the click found " << c.Clicked;
                    }
                }
        }
        EXPECT_GT(made, 0);
        EXPECT_EQ(wrong, 0) << "of " << made;
    });
}

// Left to mend: these classes still take the click back to one depth, and in a turned view miss
// many of the pixels they draw (a reproducer; enabled once they test where their parts show).
TEST(TurnedViewClick, DISABLED_TheOtherSeriesTakeTheClickWhereTheyAreDrawnInATurnedView) {
    TSeriesLibraryStartup library;
    RegisterStandardSeriesTypes();
    TGridSeriesStartup grid;
    for (const char* name :
         {"TPolarSeries", "TRadarSeries", "TPolarBarSeries", "TWindRoseSeries", "TSmithSeries"}) {
        const TClass cls = FindClass(name);
        ASSERT_NE(cls, nullptr) << name;
        for (const TView& v : {TView{100, 340, false}, TView{260, 20, false}}) {
            SCOPED_TRACE(std::string(name) + ", view " + std::to_string(v.Rotation) + "/" +
                         std::to_string(v.Elevation));
            const TClicks clicks = ClicksOnDrawnPixels(cls, v);
            EXPECT_EQ(clicks.Missed, 0) << "of " << clicks.Made;
        }
    }
}

}  // namespace
