// Turned marks where the plot keeps their room in other set-ups than one series at the chart's
// own size: long texts on two lines, several series stacked, bars, a logarithmic axis, a small
// panel, a zoomed or deep view in perspective, and the chart drawn into a box of another size.
// Each mark's text as drawn lies inside the plot as drawn, flat, in 3-D and turned, each axis
// inverted or not.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "chart/engine/ChartEngineStartup.h"
#include "chart/engine/axes/ChartAxis.h"
#include "chart/engine/grid3d/ColorGridSeries.h"
#include "chart/engine/grid3d/ContourSeries.h"
#include "chart/engine/grid3d/SurfaceSeries.h"
#include "chart/engine/grid3d/TowerSeries.h"
#include "chart/engine/series/Callout.h"
#include "chart/engine/series/SampleRandom.h"
#include "chart/engine/series/SeriesCreation.h"
#include "chart/engine/series/SeriesMarks.h"
#include "chart/engine/standard/AreaSeries.h"
#include "chart/engine/standard/BarSeries.h"
#include "chart/engine/standard/CustomBarSeries.h"
#include "chart/engine/standard/FastLineSeries.h"
#include "chart/engine/standard/HorizBarSeries.h"
#include "chart/engine/standard/LineSeries.h"
#include "chart/engine/standard/PieSeries.h"
#include "chart/engine/standard/PointSeries.h"
#include "chart/foundation/TeeFont.h"
#include "chart/foundation/View3DOptions.h"
#include "chart/series/price/CandleSeries.h"
#include "chart/series/stats/HistogramSeries.h"
#include "chart/series/variant/Bar3DSeries.h"
#include "chart/series/variant/BarJoinSeries.h"
#include "chart/series/xy/BubbleSeries.h"
#include "chart/series/xy/GanttSeries.h"
#include "platform/classes/ClassRegistry.h"
#include "tests/chart/engine/BareRecordedChart.h"
#include "tests/chart/series/ChartSeenIn.h"
#include "tests/chart/series/SeriesLibraryStartup.h"

namespace {

const TColor RoomMarkText = clFuchsia;

struct TRoomCase {
    const char* Name;
    int Width, Height;   // the chart's own size
    int DrawnW, DrawnH;  // the box it is drawn into, 0 for its own size
    int DrawnAt;         // that box's left and top
    int Series;          // how many series of the class
    int Angle;           // the marks' angle
    bool TwoLines;       // each label a long first line and a second one
    std::function<void(TChart&, TChartSeries&)> Apply;
};

void Nothing(TChart&, TChartSeries&) {}

// Left out: a small panel (160 x 110) and the chart drawn half as large (150 x 90). Their marks,
// turned, are longer than the plot is high: no room holds them, and the values keep a twentieth
// of the axis (so that the points stay apart in their proportions) while the marks reach past the
// plot's edge. Zoomed 140, the chart is larger for the same reason: the plot shrinks in the scene
// by the zoom while the marks' text grows by it, and at 300 x 180 the marks turned need more
// than about all of the 144 px the plot shows. Bars with two long lines in the turned view at
// 300 x 180 are left out for the same reason (the rows at 400 x 240 hold them): the view leaves
// the plot 98 px high, and a bar's mark, 99 px long turned, on its 20 px callout and swinging
// back past the bar's end, asks 123 px; the values keep a twentieth of the axis and the marks
// reach past the top where the slant of the plot's top edge leaves them (the bottom axis
// inverted; upright, the slant alone keeps them under it, and those stay in the walk).
const TRoomCase RoomCases[] = {
    {"two long lines turned 90", 300, 180, 0, 0, 0, 1, 90, true, Nothing},
    {"two long lines turned 270", 300, 180, 0, 0, 0, 1, 270, true, Nothing},
    {"two long lines turned 90, larger", 400, 240, 0, 0, 0, 1, 90, true, Nothing},
    {"two long lines turned 270, larger", 400, 240, 0, 0, 0, 1, 270, true, Nothing},
    {"two stacked, turned 90", 300, 180, 0, 0, 0, 2, 90, false,
     [](TChart&, TChartSeries& s) {
         if (auto* c = dynamic_cast<TCustomSeries*>(&s)) c->SetStacked(cssStack);
         if (auto* b = dynamic_cast<TCustomBarSeries*>(&s)) b->SetMultiBar(mbStacked);
     }},
    {"logarithmic values, turned 90", 300, 180, 0, 0, 0, 1, 90, false,
     [](TChart& chart, TChartSeries&) {
         chart.LeftAxis()->SetLogarithmic(true);
         chart.BottomAxis()->SetLogarithmic(true);
     }},
    {"zoomed 140, turned 90", 400, 240, 0, 0, 0, 1, 90, false,
     [](TChart& chart, TChartSeries&) { chart.View3DOptions()->SetZoom(140); }},
    {"zoomed 70, turned 90", 300, 180, 0, 0, 0, 1, 90, false,
     [](TChart& chart, TChartSeries&) { chart.View3DOptions()->SetZoom(70); }},
    {"deep perspective, turned 90", 300, 180, 0, 0, 0, 1, 90, false,
     [](TChart& chart, TChartSeries&) { chart.View3DOptions()->SetPerspective(80); }},
    {"drawn twice as large, turned 90", 300, 180, 600, 360, 0, 1, 90, false, Nothing},
    {"drawn into a page box, turned 90", 300, 180, 450, 270, 40, 1, 90, false, Nothing},
};

struct TRoomView {
    const char* Name;
    bool View3D;
    int Rotation, Elevation;
    bool Orthogonal;
};
const TRoomView RoomViews[] = {
    {"flat", false, 0, 0, true}, {"3-D", true, 345, 345, true}, {"turned", true, 330, 340, false}};

// The chart seen as the view shows it, each axis inverted or not.
void SetUpView(TChart& chart, const TRoomView& v, bool invertH, bool invertV) {
    SeeChartIn(chart, v);
    chart.BottomAxis()->SetInverted(invertH);
    chart.LeftAxis()->SetInverted(invertV);
}

// Counts the texts of the marks outside the plot as drawn, reporting each.
int MarksOutside(const TRoomCase& rc, const TClass type, const TRoomView& v, bool invertH,
                 bool invertV) {
    TComponent form{nullptr};
    const TBareRecordedChart bare = NewBareRecordedChart(form, rc.Width, rc.Height);
    TChart& chart = *bare.Chart;
    SetUpView(chart, v, invertH, invertV);
    size_t expected = 0;
    for (int k = 0; k < rc.Series; ++k) {
        TChartSeries* s = CreateChartSeries(&form, bare.Chart, type);
        const double values[] = {3, 40, 7, 25, 12, 60};
        for (int i = 0; i < 6; ++i) {
            const std::string label = rc.TwoLines
                                          ? "a rather long mark" + std::string(1, LineSeparator) +
                                                "line " + std::to_string(i)
                                          : "mark number " + std::to_string(i);
            const double value = values[(i + k) % 6];
            if (s->YMandatory())
                s->AddXYPoint(i + 1, value, label);
            else
                s->AddXYPoint(value, i + 1, label);
        }
        s->Marks()->SetVisible(true);
        s->Marks()->SetStyle(smsLabel);
        s->Marks()->SetMultiLine(rc.TwoLines);
        s->Marks()->Font()->SetColor(RoomMarkText);
        s->Marks()->SetAngle(rc.Angle);
        rc.Apply(chart, *s);
        expected += rc.TwoLines ? 12 : 6;  // a text per line
    }
    const int w = rc.DrawnW ? rc.DrawnW : rc.Width, h = rc.DrawnH ? rc.DrawnH : rc.Height;
    TBitmap target(rc.DrawnAt + w + 20, rc.DrawnAt + h + 20);
    target.SetPixelFormat(pf24bit);
    chart.Draw(target.Canvas(), TRect{rc.DrawnAt, rc.DrawnAt, rc.DrawnAt + w, rc.DrawnAt + h});
    std::vector<TRecordedText> texts;
    for (const TRecordedText& t : bare.Recorded->Texts())
        if (t.Colour == RoomMarkText) texts.push_back(t);
    EXPECT_EQ(texts.size(), expected);
    const TRect plot = DrawnPlot(chart);
    int outside = 0;
    for (const TRecordedText& t : texts)
        if (!RectInside(t.Box, plot)) {
            ++outside;
            ADD_FAILURE() << t.Text << " " << RectText(t.Box) << " in " << RectText(plot);
        }
    return outside;
}

// Bars with two long lines in the turned view at the chart's small size, where no room holds
// them and the slant leaves them past the top (with the bottom axis upright they pass, checked).
bool NoRoomHolds(const TRoomCase& rc, const TClass type, const TRoomView& v, bool invertH) {
    return std::string(v.Name) == "turned" && type == &TBarSeries::StaticClass() && rc.TwoLines &&
           rc.Width == 300 && invertH;
}

// Bars on logarithmic axes in the turned view: the marks of the last two bars meet as drawn, and
// the anti-overlap lifted one by the other's height past the plot (no room is kept for a lift,
// which would take it from every chart whose marks never meet). A lift that would leave the plot
// now goes the other way or as far as the plot lets it.
bool MarksMeet(const TRoomCase& rc, const TClass type, const TRoomView& v) {
    return std::string(v.Name) == "turned" && type == &TBarSeries::StaticClass() &&
           std::string(rc.Name) == "logarithmic values, turned 90";
}

// Walks every set-up, class, view and inversion whose MarksMeet is `meet`.
void WalkRoomCases(bool meet) {
    TSeriesLibraryStartup library;
    const TClass types[] = {&TLineSeries::StaticClass(),      &THorizLineSeries::StaticClass(),
                            &TAreaSeries::StaticClass(),      &TFastLineSeries::StaticClass(),
                            &THistogramSeries::StaticClass(), &TBarSeries::StaticClass(),
                            &THorizBarSeries::StaticClass()};
    for (const TRoomCase& rc : RoomCases)
        for (const TClass type : types)
            for (const TRoomView& v : RoomViews)
                for (const bool invertH : {false, true})
                    for (const bool invertV : {false, true}) {
                        if (NoRoomHolds(rc, type, v, invertH) || MarksMeet(rc, type, v) != meet)
                            continue;
                        SCOPED_TRACE(std::string(rc.Name) + " " + type->ClassName() + " " + v.Name +
                                     (invertH ? " H inverted" : "") +
                                     (invertV ? " V inverted" : ""));
                        MarksOutside(rc, type, v, invertH, invertV);
                    }
}

// Turned marks of bars were kept off each other by their boxes as they would lie unturned: a
// tall turned label, measured lying, met its neighbours and was lifted up to 17 px past the top.
TEST(TurnedMarksRoom, EveryTurnedMarkStaysInsideThePlotInEverySetUp) { WalkRoomCases(false); }

TEST(TurnedMarksRoom, EveryTurnedMarkStaysInsideThePlotWhereTheAntiOverlapLiftsIt) {
    WalkRoomCases(true);
}

// A bar's mark stands off its bar's end by its callout, drawn in the scene and shown as the bar
// is, and its box keeps its own size on the screen. The room beyond the longest bar and below the
// deepest one holds each end's mark, and no more than a few pixels besides, on the screen at the
// marks' depth: the callout counted as if drawn at screen size left the bars a band of empty
// room where the view shows the value axis short (the bars shrank to a third turned 300/320).
TEST(TurnedMarksRoom, EachValueEndKeepsWhatItsMarkShowsAndLittleMore) {
    TSeriesLibraryStartup library;
    const TRoomView views[] = {{"3-D", true, 345, 345, true},
                               {"turned", true, 330, 340, false},
                               {"turned far", true, 300, 320, false},
                               {"turned the other way", true, 20, 340, false}};
    const TColor back = clAqua;
    const TClass types[] = {&TBarSeries::StaticClass(), &THorizBarSeries::StaticClass()};
    for (const TClass type : types)
        for (const TRoomView& v : views)
            for (const bool invertH : {false, true})
                for (const bool invertV : {false, true}) {
                    SCOPED_TRACE(std::string(type->ClassName()) + " " + v.Name + " " +
                                 std::to_string(v.Rotation) + "/" + std::to_string(v.Elevation) +
                                 (invertH ? " H inverted" : "") + (invertV ? " V inverted" : ""));
                    TComponent form{nullptr};
                    const TBareRecordedChart bare = NewBareRecordedChart(form, 400, 300);
                    TChart& chart = *bare.Chart;
                    SetUpView(chart, v, invertH, invertV);
                    TChartSeries* s = CreateChartSeries(&form, bare.Chart, type);
                    for (const double value : {60.0, -40.0, 90.0}) s->AddValue(value, "mark");
                    s->Marks()->SetVisible(true);
                    s->Marks()->SetStyle(smsLabel);
                    s->Marks()->SetColor(back);
                    s->Marks()->Callout()->SetLength(30);
                    DrawnTextsIn(bare, RoomMarkText);
                    // The value axis' ends at the marks' depth, as lines on the screen.
                    TCanvas3D& canvas = *chart.Canvas3D();
                    const TRect& r = chart.ChartRect();
                    const int z = s->Marks()->ZPosition;
                    const bool lying = !s->YMandatory();
                    const bool inverted = lying ? invertH : invertV;
                    const int high =
                        lying ? (inverted ? r.Left : r.Right) : (inverted ? r.Bottom : r.Top);
                    const int low =
                        lying ? (inverted ? r.Right : r.Left) : (inverted ? r.Top : r.Bottom);
                    // How far inside the end `at` a box lies, at its own middle across the axis.
                    auto inside = [&](const TRect& box, int at) {
                        const TPoint a = lying ? canvas.ProjectPoint(at, r.Top, z)
                                               : canvas.ProjectPoint(r.Left, at, z);
                        const TPoint b = lying ? canvas.ProjectPoint(at, r.Bottom, z)
                                               : canvas.ProjectPoint(r.Right, at, z);
                        const double middle =
                            lying ? (box.Top + box.Bottom) / 2.0 : (box.Left + box.Right) / 2.0;
                        const double t = lying ? (middle - a.Y) / double(b.Y - a.Y)
                                               : (middle - a.X) / double(b.X - a.X);
                        const double edge = lying ? a.X + t * (b.X - a.X) : a.Y + t * (b.Y - a.Y);
                        const bool towardsStart = lying ? at == r.Left : at == r.Top;
                        const int near = lying ? (towardsStart ? box.Left : box.Right)
                                               : (towardsStart ? box.Top : box.Bottom);
                        return towardsStart ? near - edge : edge - near;
                    };
                    double highGap = 1e9, lowGap = 1e9;
                    int frames = 0;
                    for (const TCanvas3DCall& c : bare.Recorded->Calls())
                        if (c.Op == "Rectangle" && c.BrushColor == back) {
                            ++frames;
                            const TRect box{c.Args[0], c.Args[1], c.Args[2], c.Args[3]};
                            highGap = std::min(highGap, inside(box, high));
                            lowGap = std::min(lowGap, inside(box, low));
                        }
                    ASSERT_EQ(frames, 3);
                    EXPECT_GE(highGap, -1) << "the highest bar's mark past its end";
                    EXPECT_GE(lowGap, -1) << "the lowest bar's mark past its end";
                    EXPECT_LE(highGap, 12) << "room left beyond the highest bar's mark";
                    EXPECT_LE(lowGap, 12) << "room left beyond the lowest bar's mark";
                }
}

// Bars' marks slanted (45, 135, 315) or upside down, on one line or two, with the callout as it
// comes or 60 px long, in a small and a large chart, bars upright (plain, 3-D and joined, which
// share the upright bars' anti-overlap) and lying, flat, 3-D and turned, each axis inverted:
// every mark's text inside the plot, in the set-ups `walked` picks.
void WalkSlantedBarMarks(
    const std::function<bool(int angle, bool twoLines, int size, bool invertH)>& walked) {
    TSeriesLibraryStartup library;
    const TClass types[] = {&TBarSeries::StaticClass(), &THorizBarSeries::StaticClass(),
                            &TBar3DSeries::StaticClass(), &TBarJoinSeries::StaticClass()};
    for (const int callout : {-1, 60})
        for (const int angle : {180, 45, 135, 315})
            for (const bool twoLines : {false, true})
                for (const int size : {300, 800}) {
                    const TRoomCase rc{"other",
                                       size,
                                       size * 3 / 5,
                                       0,
                                       0,
                                       0,
                                       1,
                                       angle,
                                       twoLines,
                                       [callout](TChart&, TChartSeries& s) {
                                           if (callout >= 0)
                                               s.Marks()->Callout()->SetLength(callout);
                                       }};
                    for (const TClass type : types)
                        for (const TRoomView& v : RoomViews)
                            for (const bool invertH : {false, true})
                                for (const bool invertV : {false, true}) {
                                    if (!walked(angle, twoLines, size, invertH)) continue;
                                    SCOPED_TRACE(std::to_string(angle) +
                                                 (twoLines ? " two lines " : " ") +
                                                 (callout >= 0 ? "callout 60 " : "") +
                                                 std::to_string(size) + " " + type->ClassName() +
                                                 " " + v.Name + (invertH ? " H inverted" : "") +
                                                 (invertV ? " V inverted" : ""));
                                    MarksOutside(rc, type, v, invertH, invertV);
                                }
                }
}

// At 300 x 180 the marks of neighbouring bars whose texts truly cross (slanted 135 or 315, or 45
// with the bars' order reversed, or on two lines) were moved off each other by up to 60 px with
// no room kept for the move, past the plot's top or bottom.
bool SlantedMarksMeet(int angle, bool twoLines, int size, bool invertH) {
    return size == 300 && (twoLines || invertH || (angle != 45 && angle != 180));
}

// The anti-overlap measured each slanted box by the bounds of its turned corners, a square about
// as high as the text is long: neighbours whose texts lie apart met and were lifted by that
// height, up to 45 px past the panel's top or bottom (45 at 300 x 180, flat too). The slanted
// boxes now meet where their turned boxes do.
TEST(TurnedMarksRoom, SlantedOrUpsideDownMarksOfBarsStayInsideThePlot) {
    WalkSlantedBarMarks([](int angle, bool twoLines, int size, bool invertH) {
        return !SlantedMarksMeet(angle, twoLines, size, invertH);
    });
}

// The set-ups SlantedMarksMeet names: a move that would leave the plot goes the other way where
// that fits, else as near its own way as the plot lets it. Upside down on two lines with the
// 60 px callout, the highest bar's second line stood 7 px past the panel's top, flat and in
// 3-D: that mark, unmoved 8 px inside the plot, meets its neighbour's and was lifted 23 px; it
// now goes 97 px down, clear of it (mirrored with the value axis inverted). Slanted 135 on two
// lines with the 60 px callout in the turned view, the lowest bar's mark stands 6 px past the
// plot's bottom before any move (its bar hanging from the inverted axis): where it meets its
// neighbour it is moved up into the plot, over the neighbour, rather than further down.
TEST(TurnedMarksRoom, SlantedOrUpsideDownMarksOfBarsStayInsideThePlotWhereTheyMeet) {
    WalkSlantedBarMarks(SlantedMarksMeet);
}

// The marks of other kinds of series (points, pie, bubbles, candles, gantt bars, colour grid,
// contour, surface, tower) at every angle, in a small and a large chart, flat, 3-D and turned, each
// axis inverted: each text whole inside the panel, in the set-ups `walked` picks.
void WalkMarksOfOtherKinds(
    const std::function<bool(const TClass, int angle, int size, const TRoomView&)>& walked) {
    TSeriesLibraryStartup library;
    const TClass types[] = {&TPointSeries::StaticClass(),   &TPieSeries::StaticClass(),
                            &TBubbleSeries::StaticClass(),  &TCandleSeries::StaticClass(),
                            &TGanttSeries::StaticClass(),   &TColorGridSeries::StaticClass(),
                            &TSurfaceSeries::StaticClass(), &TTowerSeries::StaticClass(),
                            &TContourSeries::StaticClass(), &TWaterFallSeries::StaticClass()};
    for (const TClass type : types)
        for (const int angle : {0, 90, 180, 270, 45})
            for (const int size : {300, 800})
                for (const TRoomView& v : RoomViews)
                    for (const bool invertH : {false, true})
                        for (const bool invertV : {false, true}) {
                            if (!walked(type, angle, size, v)) continue;
                            SCOPED_TRACE(std::string(type->ClassName()) + " " +
                                         std::to_string(angle) + " " + std::to_string(size) + " " +
                                         v.Name + (invertH ? " H inverted" : "") +
                                         (invertV ? " V inverted" : ""));
                            TComponent form{nullptr};
                            const TBareRecordedChart bare =
                                NewBareRecordedChart(form, size, size * 3 / 5);
                            TChart& chart = *bare.Chart;
                            SetUpView(chart, v, invertH, invertV);
                            SetRandomSeed(7);
                            TChartSeries* s = CreateChartSeries(&form, bare.Chart, type);
                            s->FillSampleValues(6);
                            s->Marks()->SetVisible(true);
                            s->Marks()->Font()->SetColor(RoomMarkText);
                            s->Marks()->SetAngle(angle);
                            const std::vector<TRecordedText> texts =
                                DrawnTextsIn(bare, RoomMarkText);
                            EXPECT_GT(texts.size(), 0u);
                            const TRect panel{0, 0, size, size * 3 / 5};
                            for (const TRecordedText& t : texts)
                                EXPECT_TRUE(RectInside(t.Box, panel))
                                    << t.Text << " " << RectText(t.Box);
                        }
}

// A colour grid in the turned view at 300 x 180 with its marks turned upright or slanted: the
// marks of the top row's cells, centred on them, reached 1 to 3 px past the panel's top. The grid
// kept no room beyond its edge cells for their marks, and the turned view lays the plot's far
// corner at the panel's top.
bool GridMarksStillLeave(const TClass type, int angle, int size, const TRoomView& v) {
    return type == &TColorGridSeries::StaticClass() && size == 300 && angle % 180 != 0 &&
           std::string(v.Name) == "turned";
}

// Surfaces and towers kept no room for their marks: their edge points lie on the plot's edges,
// and at 300 x 180 the marks of the last column reached up to 7 px past the panel's right side
// and those of the highest (or, the vertical axis inverted, lowest) points up to 15 px past its
// top, flat, in 3-D and turned, at every angle (about 230 texts of the walk; a few at 800 x 480).
bool SurfaceOrTowerMarks(const TClass type, int, int, const TRoomView&) {
    return type == &TSurfaceSeries::StaticClass() || type == &TTowerSeries::StaticClass() ||
           type == &TWaterFallSeries::StaticClass();
}

// Turned pie marks were placed by their unturned corner beside a circle that kept room for them
// lying: flat, turned 90, 270 or 45 at 300 x 180, they reached past the panel's top and bottom.
TEST(TurnedMarksRoom, MarksOfOtherKindsStayInsideThePanel) {
    WalkMarksOfOtherKinds([](const TClass type, int angle, int size, const TRoomView& v) {
        return !SurfaceOrTowerMarks(type, angle, size, v);
    });
}

TEST(TurnedMarksRoom, MarksOfOtherKindsStayInsideThePanelOnATurnedColourGrid) {
    WalkMarksOfOtherKinds(GridMarksStillLeave);
}

TEST(TurnedMarksRoom, MarksOfSurfacesAndTowersStayInsideThePanel) {
    WalkMarksOfOtherKinds(SurfaceOrTowerMarks);
}

// A colour grid on `plane`, laid out regularly or not, with its marks level, upright or slanted:
// each text whole inside the panel, flat, 3-D and turned, each axis inverted.
void WalkColourGridMarksOn(const TCanvas3DPlane plane) {
    TSeriesLibraryStartup library;
    for (const bool irregular : {false, true})
        for (const int angle : {0, 90, 45})
            for (const int size : {300, 800})
                for (const TRoomView& v : RoomViews)
                    for (const bool invertH : {false, true})
                        for (const bool invertV : {false, true}) {
                            SCOPED_TRACE("plane " + std::to_string(int(plane)) + " " +
                                         (irregular ? "irregular " : "") + std::to_string(angle) +
                                         " " + std::to_string(size) + " " + v.Name +
                                         (invertH ? " H inverted" : "") +
                                         (invertV ? " V inverted" : ""));
                            TComponent form{nullptr};
                            const TBareRecordedChart bare =
                                NewBareRecordedChart(form, size, size * 3 / 5);
                            SetUpView(*bare.Chart, v, invertH, invertV);
                            SetRandomSeed(7);
                            auto* grid = static_cast<TColorGridSeries*>(CreateChartSeries(
                                &form, bare.Chart, &TColorGridSeries::StaticClass()));
                            grid->FillSampleValues(6);
                            grid->SetDrawPlane3D(plane);
                            grid->SetIrregularGrid(irregular);
                            grid->Marks()->SetVisible(true);
                            grid->Marks()->Font()->SetColor(RoomMarkText);
                            grid->Marks()->SetAngle(angle);
                            const std::vector<TRecordedText> texts =
                                DrawnTextsIn(bare, RoomMarkText);
                            EXPECT_GT(texts.size(), 0u);
                            const TRect panel{0, 0, size, size * 3 / 5};
                            for (const TRecordedText& t : texts)
                                EXPECT_TRUE(RectInside(t.Box, panel))
                                    << t.Text << " " << RectText(t.Box);
                        }
}

TEST(TurnedMarksRoom, MarksOfAColourGridLaidOutRegularlyOrNotStayInsideThePanel) {
    WalkColourGridMarksOn(cpZ);
}

// On the upright plane across the horizontal axis (cpX) or the lying one across the vertical
// axis (cpY), in 3-D at 300 x 180, marks turned upright or slanted (and level too, irregular on
// cpY) reached up to 8 px past the panel's top, every inversion, regular or irregular (about 100
// texts). The map reaches behind the chart's depth and the chart cuts it along a slanted edge:
// cells of inner rows show by that edge too, so no room at the axes' ends held their marks.
TEST(TurnedMarksRoom, MarksOfAColourGridOnAnUprightOrLyingPlaneStayInsideThePanel) {
    WalkColourGridMarksOn(cpX);
    WalkColourGridMarksOn(cpY);
}

}  // namespace
