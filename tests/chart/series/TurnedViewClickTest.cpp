// A real click on what a series draws in a 3-D view turned nearly edge-on finds the point drawn
// there, the series with its sample values in a shown window.
#include <gtest/gtest.h>

#include <QColor>
#include <QImage>
#include <QTest>
#include <QWidget>
#include <QWindow>
#include <functional>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "chart/engine/axes/ChartAxis.h"
#include "chart/engine/grid3d/ContourSeries.h"
#include "chart/engine/grid3d/Custom3DPaletteSeries.h"
#include "chart/engine/grid3d/GridSeriesRegistration.h"
#include "chart/engine/grid3d/IsoSurfaceSeries.h"
#include "chart/engine/grid3d/Point3DSeries.h"
#include "chart/engine/grid3d/SurfaceSeries.h"
#include "chart/engine/grid3d/Vector3DSeries.h"
#include "chart/engine/legend/ChartLegend.h"
#include "chart/engine/panel/Chart.h"
#include "chart/engine/series/SampleRandom.h"
#include "chart/engine/series/SeriesCreation.h"
#include "chart/engine/series/SeriesPointer.h"
#include "chart/engine/standard/CustomBarSeries.h"
#include "chart/engine/standard/PieSeries.h"
#include "chart/engine/standard/StandardSeries.h"
#include "chart/foundation/ChartBrush.h"
#include "chart/foundation/ChartPen.h"
#include "chart/foundation/TeeShadow.h"
#include "chart/foundation/View3DOptions.h"
#include "chart/series/map/MapSeries.h"
#include "chart/series/map/TeePolygon.h"
#include "chart/series/polar/CustomPolarSeries.h"
#include "chart/series/polar/PolarGridSeries.h"
#include "chart/series/stats/CustomBoxSeries.h"
#include "chart/series/variant/BezierSeries.h"
#include "chart/series/xy/ArrowSeries.h"
#include "chart/series/xy/ChartShape.h"
#include "chart/series/xy/CustomErrorSeries.h"
#include "platform/classes/ClassRegistry.h"
#include "platform/graphics/ToolkitColor.h"
#include "platform/ui/Form.h"
#include "tests/chart/series/SeriesLibraryStartup.h"
#include "tests/chart/series/ShownChartPixels.h"
#include "tests/platform/ui/UserInput.h"

namespace {

struct TView {
    int Rotation, Elevation;
    bool Orthogonal;
};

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
    // The chart in 3-D seen from the view, the series in its one colour.
    void ShowIn(TView v) {
        Chart->SetView3D(true);
        Chart->View3DOptions()->SetOrthogonal(v.Orthogonal);
        Chart->View3DOptions()->SetRotation(v.Rotation);
        Chart->View3DOptions()->SetElevation(v.Elevation);
        Series->SetColorEachPoint(false);
    }
    QImage Picture() { return ShownChartPicture(*Chart); }
};

// The grid series on the gallery's 3-D page, registered for one test and taken out after it.
struct TGridSeriesStartup {
    TGridSeriesStartup() { GridSeriesUnitStartup(); }
    ~TGridSeriesStartup() { GridSeriesUnitShutdown(); }
    TGridSeriesStartup(const TGridSeriesStartup&) = delete;
    TGridSeriesStartup& operator=(const TGridSeriesStartup&) = delete;
};

// Real clicks on pixels drawn by a series of the class (with its sample values) in the view, and
// how many of them found no point: the series' own pixels are those that follow its colour.
struct TClicks {
    int Made = 0, Missed = 0;
};
// paint, when given, runs after each colour is set: it makes what the series draws follow it.
TClicks ClicksOnDrawnPixels(TClass cls, TView v,
                            const std::function<void(TChartSeries&)>& paint = {}) {
    TTurnedChart c(cls);
    c.ShowIn(v);
    // The grid series colour their cells from a range or a palette; drawn in the series' colour,
    // their pixels show which are theirs.
    if (auto* grid = dynamic_cast<TCustom3DPaletteSeries*>(c.Series)) {
        grid->SetUseColorRange(false);
        grid->SetUsePalette(false);
    }
    c.Series->SetSeriesColor(TColor(0x2040E0));
    if (paint) paint(*c.Series);
    const QImage one = c.Picture();
    c.Series->SetSeriesColor(TColor(0x20E040));
    if (paint) paint(*c.Series);
    const QImage other = c.Picture();
    TClicks clicks;
    for (int y = 2; y < one.height() - 2; y += 2)
        for (int x = 2; x < one.width() - 2; x += 2) {
            const QPoint p(x, y);
            // Inside a patch of the series' colour, every 8th such pixel along the diagonals.
            if ((x + y) % 16 || one.pixel(p) == other.pixel(p) ||
                !IsUniformAround(one, p, one.pixel(p), 1))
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
// series. (The contour and the iso-surface, the point 3-D and the arrow series are walked
// below, drawn so that they show patches of their colour to aim at.)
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

// The contour draws thin lines in its levels' colours, the iso-surface bands in its palette's:
// wide lines, and bands in the series' colour, give them patches of their colour to aim at.
void ContourDrawnAs(TChartSeries& s, int penWidth, bool atLevels, bool smoothed, bool pointers) {
    auto& contour = dynamic_cast<TContourSeries&>(s);
    contour.Pen()->SetWidth(penWidth);
    contour.SetYPositionLevel(atLevels);
    contour.Smoothing()->SetActive(smoothed);
    contour.Pointer()->SetVisible(pointers);
    contour.Pointer()->SetSize(4);
}

void IsoSurfaceDrawnAs(TChartSeries& s, bool flat) {
    auto& iso = dynamic_cast<TIsoSurfaceSeries&>(s);
    TCustom3DPalette palette = iso.Palette();
    for (TPaletteEntry& e : palette) e.Color = iso.SeriesColor();
    iso.SetPaletteStyle(psCustom);
    iso.SetPalette(palette);
    iso.SetUseYPosition(flat);
    iso.SetYPosition((iso.YValues().Minimum() + iso.YValues().Maximum()) / 2);
    // Flat, every bound's line lies on the bands and hides them.
    iso.BandPen()->SetVisible(!flat);
}

// A class drawn in a way its pixels follow its colour.
struct TDrawnAs {
    const char* Name;
    const char* Variant;
    std::function<void(TChartSeries&)> Paint;
    bool Flat = false;  // in 2-D: one view is enough
};

// Every walked pixel of each case takes the click, in 3-D views turned and plain.
void ExpectClicksFoundWhereDrawn(std::span<const TDrawnAs> cases) {
    const TView views[] = {
        {100, 340, false}, {260, 20, false}, {330, 340, false}, {345, 345, true}, {330, 340, true}};
    for (const TDrawnAs& k : cases) {
        const TClass cls = FindClass(k.Name);
        ASSERT_NE(cls, nullptr) << k.Name;
        for (const TView& v : std::span(views, k.Flat ? 1 : std::size(views))) {
            SCOPED_TRACE(std::string(k.Name) + ", " + k.Variant + ", view " +
                         std::to_string(v.Rotation) + "/" + std::to_string(v.Elevation) +
                         (v.Orthogonal ? " orthogonal" : ""));
            const TClicks clicks = ClicksOnDrawnPixels(cls, v, k.Paint);
            EXPECT_GT(clicks.Made, 0);
            EXPECT_EQ(clicks.Missed, 0) << "of " << clicks.Made;
        }
    }
}

// The contour's lines and pointers, the iso-surface's bands, at their heights or flat at one,
// in 3-D views turned and plain, and in 2-D.
TEST(TurnedViewClick, ContourLinesAndIsoSurfaceBandsTakeTheClickWhereTheyAreDrawn) {
    TSeriesLibraryStartup library;
    RegisterStandardSeriesTypes();
    TGridSeriesStartup grid;
    auto in2D = [](std::function<void(TChartSeries&)> paint) {
        return [paint](TChartSeries& s) {
            paint(s);
            s.ParentChart()->SetView3D(false);
        };
    };
    using namespace std::placeholders;
    const std::function<void(TChartSeries&)> wideLines =
        std::bind(ContourDrawnAs, _1, 5, false, false, false);
    const std::function<void(TChartSeries&)> pointers =
        std::bind(ContourDrawnAs, _1, 1, false, false, true);
    const std::function<void(TChartSeries&)> bands = std::bind(IsoSurfaceDrawnAs, _1, false);
    const TDrawnAs cases[] = {
        {"TContourSeries", "wide lines at one height", wideLines},
        {"TContourSeries", "wide lines at their levels",
         std::bind(ContourDrawnAs, _1, 5, true, false, false)},
        {"TContourSeries", "wide smoothed lines",
         std::bind(ContourDrawnAs, _1, 5, false, true, false)},
        {"TContourSeries", "pointers", pointers},
        {"TContourSeries", "wide lines in 2-D", in2D(wideLines), true},
        {"TContourSeries", "pointers in 2-D", in2D(pointers), true},
        {"TIsoSurfaceSeries", "bands at their heights", bands},
        {"TIsoSurfaceSeries", "bands flat", std::bind(IsoSurfaceDrawnAs, _1, true)},
        {"TIsoSurfaceSeries", "bands in 2-D", in2D(bands), true},
    };
    ExpectClicksFoundWhereDrawn(cases);
}

// A filled side wall of the surfaces, from their edges down to the lowest value, takes the click
// where it shows, turned or plain; so do the iso-surface's walls, banded like its cells.
TEST(TurnedViewClick, SolidSideWallsTakeTheClickWhereTheyAreDrawn) {
    TSeriesLibraryStartup library;
    RegisterStandardSeriesTypes();
    TGridSeriesStartup grid;
    auto solidSides = [](std::function<void(TChartSeries&)> paint) {
        return [paint](TChartSeries& s) {
            if (paint) paint(s);
            TChartBrush* sides = dynamic_cast<TSurfaceSeries&>(s).SideBrush();
            sides->SetStyle(bsSolid);
            sides->SetColor(s.SeriesColor());
        };
    };
    using namespace std::placeholders;
    const TDrawnAs cases[] = {
        {"TSurfaceSeries", "solid sides", solidSides({})},
        {"TWaterFallSeries", "solid sides", solidSides({})},
        {"TIsoSurfaceSeries", "solid sides, bands at their heights",
         solidSides(std::bind(IsoSurfaceDrawnAs, _1, false))},
        {"TIsoSurfaceSeries", "solid sides, bands flat",
         solidSides(std::bind(IsoSurfaceDrawnAs, _1, true))},
    };
    ExpectClicksFoundWhereDrawn(cases);
}

// The vector series' sample with lines wide enough to aim at, its heads too, and fewer of them.
void WideVectors(TChartSeries& series) {
    auto& vectors = dynamic_cast<TVector3DSeries&>(series);
    // Once: the walk prepares the series again for its second colour.
    if (vectors.Count() != 12) vectors.FillSampleValues(12);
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
    const TDrawnAs cases[] = {{"TVolumePipeSeries", "sample", {}},
                              {"TTagCloudSeries", "sample", {}},
                              {"TVector3DSeries", "wide lines, both heads", WideVectors}};
    ExpectClicksFoundWhereDrawn(cases);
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
        c.ShowIn(v);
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
                        !IsUniformAround(marked, p, marked.pixel(p), 1))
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

// The arrow series fills its arrow's outline at its middle depth; the point 3-D series draws each
// point's pointer at the point's own depth (the bubble series a flat circle at its front). Drawn
// wide enough to aim at, every pixel they draw takes the click.
TEST(TurnedViewClick, AnArrowAndAPointAtItsOwnDepthTakeTheClickWhereTheyAreDrawn) {
    TSeriesLibraryStartup library;
    struct TPoint3DStartup {
        TPoint3DStartup() { Point3DSeriesUnitStartup(); }
        ~TPoint3DStartup() { Point3DSeriesUnitShutdown(); }
    } point3D;
    // Large pointers in a deep chart, each as deep as a sixth of it, and no line over them (it
    // takes no click). The depth axis is held to the Z values: its automatic range widens by the
    // pointers' margins, which would squeeze the points together in depth.
    const auto deepPointers = [](TChartSeries& s) {
        auto& points = dynamic_cast<TPoint3DSeries&>(s);
        points.Pointer()->SetHorizSize(16);
        points.Pointer()->SetVertSize(16);
        points.SetDepthSize(20);
        points.LinePen()->SetVisible(false);
        points.ParentChart()->SetChart3DPercent(100);
        TChartAxis& depth = *points.ParentChart()->DepthAxis();
        depth.SetAutomatic(false);
        depth.SetMinimum(0);
        depth.SetMaximum(120);
    };
    const auto wideArrows = [](TChartSeries& s) {
        auto& arrows = dynamic_cast<TArrowSeries&>(s);
        arrows.SetArrowWidth(20);
        arrows.SetArrowHeight(20);
        arrows.SetArrowPercent(100);
    };
    const TDrawnAs cases[] = {
        {"TArrowSeries", "wide arrows", wideArrows},
        {"TPoint3DSeries", "deep pointers", deepPointers},
        {"TBubble3DSeries", "deep pointers", deepPointers},
    };
    ExpectClicksFoundWhereDrawn(cases);
}

// The circled series draw their lines and sectors at the front depth and their pointers as boxes
// from the front to the back depth: their lines, sectors and pointers take the click where they
// show in a view turned nearly edge-on.
TEST(TurnedViewClick, TheCircledSeriesTakeTheClickWhereTheyAreDrawnInATurnedView) {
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
            EXPECT_GT(clicks.Made, 0);
            EXPECT_EQ(clicks.Missed, 0) << "of " << clicks.Made;
        }
    }
    // Filled, a polar or radar series paints the sectors between its points.
    const auto filled = [](TChartSeries& s) {
        s.Brush()->SetStyle(bsSolid);
        static_cast<TCustomPolarSeries&>(s).Pointer()->SetVisible(false);
    };
    for (const char* name : {"TPolarSeries", "TRadarSeries"})
        for (const TView& v : {TView{100, 340, false}, TView{260, 20, false}}) {
            SCOPED_TRACE(std::string(name) + " filled, view " + std::to_string(v.Rotation) + "/" +
                         std::to_string(v.Elevation));
            const TClicks clicks = ClicksOnDrawnPixels(FindClass(name), v, filled);
            EXPECT_GT(clicks.Made, 0);
            EXPECT_EQ(clicks.Missed, 0) << "of " << clicks.Made;
        }
}

// The cells of a polar grid are painted at the series' middle depth: in a 3-D view, turned or the
// chart's own orthogonal one, a click on a cell as it shows finds that cell.
TEST(TurnedViewClick, PolarGridCellsTakeTheClickWhereTheyAreDrawnInATurnedView) {
    TSeriesLibraryStartup library;
    RegisterStandardSeriesTypes();
    TGridSeriesStartup grid;
    const TClass cls = FindClass("TPolarGridSeries");
    ASSERT_NE(cls, nullptr);
    // Drawn in the series' own colour, the cells show which pixels are theirs.
    const auto oneColour = [](TChartSeries& s) {
        TPolarGridSeries& polarGrid = static_cast<TPolarGridSeries&>(s);
        polarGrid.PaletteSeries()->SetUseColorRange(false);
        polarGrid.PaletteSeries()->SetUsePalette(false);
        polarGrid.Pen()->SetVisible(false);
    };
    for (const TView& v : {TView{100, 340, false}, TView{260, 20, false}, TView{345, 345, true}}) {
        SCOPED_TRACE("view " + std::to_string(v.Rotation) + "/" + std::to_string(v.Elevation));
        const TClicks clicks = ClicksOnDrawnPixels(cls, v, oneColour);
        EXPECT_GT(clicks.Made, 0);
        EXPECT_EQ(clicks.Missed, 0) << "of " << clicks.Made;
    }
}

// In 3-D a map draws its polygons back to front, so the nearest shows on top: where two polygons
// overlap, a click on the one that shows finds it, not the one hidden behind it.
TEST(TurnedViewClick, AMapPolygonTakesTheClickWhereItShowsOverAnother) {
    TSeriesLibraryStartup library;
    RegisterStandardSeriesTypes();
    TGridSeriesStartup grid;
    const TClass cls = FindClass("TMapSeries");
    ASSERT_NE(cls, nullptr);
    for (const TView& v : {TView{345, 345, true}, TView{100, 340, false}}) {
        SCOPED_TRACE("view " + std::to_string(v.Rotation) + "/" + std::to_string(v.Elevation));
        TTurnedChart c(cls);
        c.ShowIn(v);
        auto& map = static_cast<TMapSeries&>(*c.Series);
        map.Clear();
        map.SetUseColorRange(false);
        map.SetUsePalette(false);
        // The same square twice: the one of the smaller value, drawn last, in front.
        const struct {
            double Z;
            TColor Color;
        } squares[] = {{0.1, TColor(0x2040E0)}, {0.9, TColor(0xE04020)}};
        for (const auto& sq : squares) {
            TTeePolygon* p = map.Shapes()->AddPolygon();
            p->AddXY(0, 0);
            p->AddXY(10, 0);
            p->AddXY(10, 10);
            p->AddXY(0, 10);
            p->SetZ(sq.Z);
            p->SetColor(sq.Color);
        }
        const QImage picture = c.Picture();
        const QRgb front = ToolkitColor(squares[0].Color).rgb();
        int made = 0, wrong = 0;
        for (int y = 4; y < picture.height() - 4; y += 8)
            for (int x = 4; x < picture.width() - 4; x += 8) {
                const QPoint p(x, y);
                if (!IsUniformAround(picture, p, front, 1)) continue;
                ++made;
                c.Clicked = -1;
                TUserInput().Click(c.Chart, p);
                wrong += c.Clicked != 0;
            }
        EXPECT_GT(made, 0);
        EXPECT_EQ(wrong, 0) << "of " << made;
    }
}

// A pie's slices in four colours: a click on a pixel of a slice's colour, on its face or on its
// rim, finds that slice, in the plain view and in turned ones; a click on the hole of a donut or
// beside the pie finds none.
TEST(TurnedViewClick, APieSliceTakesTheClickWhereItShowsAndItsHoleTakesNone) {
    TSeriesLibraryStartup library;
    RegisterStandardSeriesTypes();
    const TColor colours[] = {TColor(0x2040E0), TColor(0x20E040), TColor(0xE04020),
                              TColor(0xC020C0)};
    const struct {
        bool View3D;
        TView View;
    } views[] = {{false, {0, 0, true}},
                 {true, {0, 345, true}},
                 {true, {100, 340, false}},
                 {true, {260, 20, false}}};
    for (int donut : {0, 50})
        for (const auto& v : views) {
            SCOPED_TRACE(
                "donut " + std::to_string(donut) + (v.View3D ? ", view " : ", flat") +
                (v.View3D ? std::to_string(v.View.Rotation) + "/" + std::to_string(v.View.Elevation)
                          : std::string()));
            TTurnedChart c(FindClass("TPieSeries"));
            auto& pie = static_cast<TPieSeries&>(*c.Series);
            pie.Clear();
            for (int i = 0; i < 4; ++i) pie.AddValue(10 + 7 * i, {}, colours[i]);
            pie.SetDark3D(false);
            pie.SetDonutPercent(donut);
            pie.Shadow()->SetVisible(false);
            c.Chart->SetView3D(v.View3D);
            c.Chart->View3DOptions()->SetOrthogonal(v.View.Orthogonal);
            c.Chart->View3DOptions()->SetRotation(v.View.Rotation);
            c.Chart->View3DOptions()->SetElevation(v.View.Elevation);
            const QImage picture = c.Picture();
            const QRgb background = picture.pixel(2, 2);
            int onSlices = 0, wrong = 0, onBackground = 0, taken = 0;
            for (int y = 3; y < picture.height() - 3; y += 3)
                for (int x = 3; x < picture.width() - 3; x += 3) {
                    const QPoint p(x, y);
                    const QRgb colour = picture.pixel(p);
                    int slice = -1;
                    for (int i = 0; i < 4; ++i)
                        if (colour == ToolkitColor(colours[i]).rgb()) slice = i;
                    const bool isBackground = colour == background;
                    if ((slice == -1 && !isBackground) || !IsUniformAround(picture, p, colour, 2))
                        continue;
                    c.Clicked = -1;
                    TUserInput().Click(c.Chart, p);
                    if (isBackground) {
                        ++onBackground;
                        taken += c.Clicked != -1;
                    } else {
                        ++onSlices;
                        wrong += c.Clicked != slice;
                    }
                }
            EXPECT_GT(onSlices, 100);
            EXPECT_EQ(wrong, 0) << "of " << onSlices;
            EXPECT_GT(onBackground, 100);
            EXPECT_EQ(taken, 0) << "of " << onBackground;
        }
}

}  // namespace

namespace {

// Attacks on the extended series' clicks, drawn so that their pixels follow the series' colour.
const auto ColouredBox = [](TChartSeries& s) {
    auto& box = dynamic_cast<TCustomBoxSeries&>(s);
    box.Pointer()->Brush()->SetColor(box.SeriesColor());
    box.Pointer()->Pen()->SetColor(box.SeriesColor());
    box.WhiskerPen()->SetColor(box.SeriesColor());
    box.WhiskerPen()->SetWidth(6);
    box.MedianPen()->SetVisible(false);
};

// A box plot's box is drawn by its pointer at the series' depth, its whiskers as wide as their
// pen: in a 3-D view, turned or not, every pixel of the box and of the whiskers takes the click
// where it shows, not where the flat box or the click taken back to the series' depth would lie.
TEST(TurnedViewClick, ABoxPlotTakesTheClickWhereItIsDrawn) {
    TSeriesLibraryStartup library;
    const TDrawnAs cases[] = {
        {"TBoxSeries", "coloured box, wide whiskers", ColouredBox},
        {"THorizBoxSeries", "coloured box, wide whiskers", ColouredBox},
    };
    ExpectClicksFoundWhereDrawn(cases);
}

}  // namespace

namespace {

// A Bezier curve drawn wide takes the click across its whole width on the screen, in the plain
// view and in views turned nearly edge-on, where the series' depth is stretched: the pen's half
// width is measured where the user sees the line.
TEST(TurnedViewClick, AWideBezierCurveTakesTheClickWhereItIsDrawn) {
    TSeriesLibraryStartup library;
    const auto wideCurve = [](TChartSeries& s) {
        auto& b = dynamic_cast<TBezierSeries&>(s);
        b.LinePen()->SetWidth(6);
        b.Pointer()->SetVisible(false);
    };
    const TDrawnAs cases[] = {{"TBezierSeries", "wide curve", wideCurve}};
    ExpectClicksFoundWhereDrawn(cases);
}

// Wide whiskers of an error series take the click where they show, in the plain and orthogonal
// views and in views turned nearly edge-on: the tolerance is counted in screen pixels, not in the
// stretched ones of the series' middle depth.
TEST(TurnedViewClick, WideErrorWhiskersTakeTheClickWhereTheyAreDrawn) {
    TSeriesLibraryStartup library;
    const auto wideWhiskers = [](TChartSeries& s) {
        auto& e = dynamic_cast<TCustomErrorSeries&>(s);
        e.ErrorPen()->SetWidth(6);
        e.ErrorPen()->SetColor(e.SeriesColor());
    };
    const TDrawnAs cases[] = {{"TErrorSeries", "wide whiskers", wideWhiskers}};
    ExpectClicksFoundWhereDrawn(cases);
}

}  // namespace

namespace {

// A shape drawn as a solid (cube, pyramid, inverted pyramid) shows its top and side faces in
// every 3-D view, turned or orthogonal: a click on any face as drawn finds the shape, not only one
// on its front face.
TEST(TurnedViewClick, ASolidShapeTakesTheClickOnEveryFaceItShows) {
    TSeriesLibraryStartup library;
    const auto solid = [](TChartShapeStyle style) {
        return [style](TChartSeries& s) {
            auto& shape = dynamic_cast<TChartShape&>(s);
            shape.SetStyle(style);
            shape.Pen()->SetColor(shape.SeriesColor());
        };
    };
    const TDrawnAs cases[] = {
        {"TChartShape", "cube", solid(chasCube)},
        {"TChartShape", "pyramid", solid(chasPyramid)},
        {"TChartShape", "inverted pyramid", solid(chasInvertPyramid)},
    };
    ExpectClicksFoundWhereDrawn(cases);
}

// Bars of the styles in their depth's colour, few and wide, so that even a cone seen edge-on
// shows patches to aim at, upright and lying.
std::vector<TDrawnAs> SolidBars(std::initializer_list<std::pair<TBarStyle, const char*>> styles) {
    const auto solid = [](TBarStyle style) {
        return [style](TChartSeries& s) {
            auto& bars = dynamic_cast<TCustomBarSeries&>(s);
            // Once: the walk prepares the series again for its second colour.
            if (bars.Count() != 4) bars.FillSampleValues(4);
            bars.SetBarWidthPercent(90);
            bars.SetBarStyle(style);
            bars.SetConePercent(50);
            bars.SetDark3D(false);  // the sides in the series' colour
        };
    };
    std::vector<TDrawnAs> cases;
    for (const char* name : {"TBarSeries", "THorizBarSeries"})
        for (const auto& [style, variant] : styles) cases.push_back({name, variant, solid(style)});
    return cases;
}

// Bars drawn as pyramids show their sides and top beyond the front triangle, upright and lying,
// turned or orthogonal: a click on any face as drawn finds the bar.
TEST(TurnedViewClick, ABarDrawnAsAPyramidTakesTheClickOnEveryFaceItShows) {
    TSeriesLibraryStartup library;
    RegisterStandardSeriesTypes();
    ExpectClicksFoundWhereDrawn(
        SolidBars({{bsPyramid, "pyramid"}, {bsInvPyramid, "inverted pyramid"}}));
}

// Bars drawn as cones, cylinders or slant cubes show their sides and tops beyond the front face,
// upright and lying, turned or orthogonal: a click on any face as drawn finds the bar.
TEST(TurnedViewClick, ABarDrawnAsAConeOrCylinderTakesTheClickOnEveryFaceItShows) {
    TSeriesLibraryStartup library;
    RegisterStandardSeriesTypes();
    ExpectClicksFoundWhereDrawn(SolidBars({{bsCone, "cone"},
                                           {bsInvCone, "inverted cone"},
                                           {bsCilinder, "cylinder"},
                                           {bsSlantCube, "slant cube"}}));
}

}  // namespace

namespace {

// An arrow drawn with a wide border (the pointer's pen 9 pixels wide) takes the click on every
// pixel of it in 3-D, as it does flat: in every 3-D view, turned or orthogonal, about half the
// pixels drawn (122 of 241 in the view from 100/340, 341 of 666 orthogonal) find nothing, the
// axes upright or inverted. ArrowSeries.cpp:94 tests the filled outline alone in 3-D; the pen's
// width counts only in the flat test beside it.
TEST(TurnedViewClick, AWideArrowBorderTakesTheClickWhereItIsDrawn) {
    TSeriesLibraryStartup library;
    const auto wideBorder = [](bool inverted) {
        return [inverted](TChartSeries& s) {
            auto& arrows = dynamic_cast<TArrowSeries&>(s);
            arrows.Pointer()->Pen()->SetWidth(9);
            arrows.Pointer()->Pen()->SetColor(arrows.SeriesColor());
            arrows.Pointer()->Brush()->SetColor(arrows.SeriesColor());
            s.ParentChart()->LeftAxis()->SetInverted(inverted);
            s.ParentChart()->BottomAxis()->SetInverted(inverted);
        };
    };
    const TDrawnAs cases[] = {
        {"TArrowSeries", "wide border", wideBorder(false)},
        {"TArrowSeries", "wide border, axes inverted", wideBorder(true)},
    };
    ExpectClicksFoundWhereDrawn(cases);
}

}  // namespace
