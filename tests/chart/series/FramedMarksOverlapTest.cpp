// Marks with a thick frame and a long shadow that meet and are moved off each other: the whole mark
// as drawn (frame and shadow, not only its text) stays inside the room that keeps it, and the
// moved marks' frames and shadows lie clear of each other where the room holds them apart. Bars
// side by side and stacked, upright and lying, and a pie with slanted marks, flat, 3-D and turned,
// each axis inverted.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "chart/engine/axes/ChartAxis.h"
#include "chart/engine/series/SeriesCreation.h"
#include "chart/engine/series/SeriesMarks.h"
#include "chart/engine/standard/BarSeries.h"
#include "chart/engine/standard/CustomBarSeries.h"
#include "chart/engine/standard/HorizBarSeries.h"
#include "chart/engine/standard/PieSeries.h"
#include "chart/foundation/TeeFont.h"
#include "chart/foundation/TeeShadow.h"
#include "tests/chart/engine/BareRecordedChart.h"
#include "tests/chart/series/ChartSeenIn.h"
#include "tests/chart/series/SeriesLibraryStartup.h"

namespace {

const TColor ShadowColour = RGB(1, 2, 3);
const int FramePen = 4;

// The frame colour of series k's marks, told apart from every other colour drawn.
TColor FrameColour(int k) { return RGB(3, 2, 1 + k); }

struct TView {
    const char* Name;
    bool View3D;
    int Rotation, Elevation;
    bool Orthogonal;
};
const TView Views[] = {
    {"flat", false, 0, 0, true}, {"3-D", true, 345, 345, true}, {"turned", true, 330, 340, false}};

// A mark as drawn: the bounds of its shadow and its frame's pen, and whose it is.
struct TDrawnMark {
    TRect Box;
    int Series;
};

TRect Union(const TRect& a, const TRect& b) {
    if (a.Left >= a.Right) return b;
    return TRect{std::min(a.Left, b.Left), std::min(a.Top, b.Top), std::max(a.Right, b.Right),
                 std::max(a.Bottom, b.Bottom)};
}

// Each mark's shadow is drawn just before its frame: the shadows since the last frame belong to
// the next one.
std::vector<TDrawnMark> DrawnMarks(const TBareRecordedChart& bare, int series) {
    std::vector<TDrawnMark> marks;
    TRect pending{};
    for (const TCanvas3DCall& c : bare.Recorded->Calls()) {
        if (c.Op != "Rectangle" && c.Op != "FillRectangle" && c.Op != "Polygon" &&
            c.Op != "RoundRect")
            continue;
        int owner = -1;
        for (int k = 0; k < series; ++k)
            if (c.PenColor == FrameColour(k)) owner = k;
        const bool shadowed = c.BrushColor == ShadowColour;
        if (owner < 0 && !shadowed) continue;
        const size_t points = c.Op == "RoundRect" ? 4 : c.Args.size();
        TRect r{c.Args[0], c.Args[1], c.Args[0], c.Args[1]};
        for (size_t k = 0; k + 1 < points; k += 2)
            r = TRect{std::min(r.Left, c.Args[k]), std::min(r.Top, c.Args[k + 1]),
                      std::max(r.Right, c.Args[k]), std::max(r.Bottom, c.Args[k + 1])};
        if (owner < 0) {
            pending = Union(pending, r);
            continue;
        }
        // The frame's pen reaches half its width beyond the points it joins.
        const int reach = FramePen / 2;
        r = TRect{r.Left - reach, r.Top - reach, r.Right + reach, r.Bottom + reach};
        marks.push_back({Union(pending, r), owner});
        pending = TRect{};
    }
    return marks;
}

struct TCase {
    const char* Name;
    TClass Type;
    int Series;
    TMultiBar Multi;
    int Angle;
    int Shadow;
    bool Moved;        // the series moves its marks off each other (lying bars do not)
    int Transparency;  // the marks' boxes seen through
    int PieTurn = 0;   // where the pie's first slice starts
};

// Draws the case in the view and checks every mark whole inside `room` (the plot as drawn for
// bars, the panel for the pie) and, of one series, clear of each other.
void ExpectFramedMarksInsideAndApart(const TCase& tc, const TView& v, bool invertH, bool invertV) {
    TComponent form{nullptr};
    const TBareRecordedChart bare = NewBareRecordedChart(form, 520, 400);
    TChart& chart = *bare.Chart;
    SeeChartIn(chart, v);
    chart.BottomAxis()->SetInverted(invertH);
    chart.LeftAxis()->SetInverted(invertV);
    const bool pie = tc.Type == &TPieSeries::StaticClass();
    for (int k = 0; k < tc.Series; ++k) {
        TChartSeries* s = CreateChartSeries(&form, bare.Chart, tc.Type);
        // Near values side by side: neighbouring marks, wider than their bars, meet.
        const double values[] = {30, 32, 31, 33, 30, 32, 31, 29};
        for (int i = 0; i < (pie ? 8 : 7); ++i)
            s->AddValue(pie ? 10 + i % 2 : values[(i + k) % 8], "mark " + std::to_string(i));
        if (auto* bars = dynamic_cast<TCustomBarSeries*>(s)) bars->SetMultiBar(tc.Multi);
        if (auto* slices = dynamic_cast<TPieSeries*>(s)) slices->SetRotationAngle(tc.PieTurn);
        TSeriesMarks& marks = *s->Marks();
        marks.SetVisible(true);
        marks.SetStyle(smsLabel);
        marks.SetAngle(tc.Angle);
        marks.Pen()->SetVisible(true);
        marks.Pen()->SetColor(FrameColour(k));
        marks.Pen()->SetWidth(FramePen);
        marks.Shadow()->SetVisible(true);
        marks.Shadow()->SetSmooth(false);
        marks.Shadow()->SetColor(ShadowColour);
        marks.Shadow()->SetHorizSize(tc.Shadow);
        marks.Shadow()->SetVertSize(tc.Shadow);
        marks.SetTransparency(tc.Transparency);
    }
    TBitmap target(chart.Width(), chart.Height());
    target.SetPixelFormat(pf24bit);
    chart.Draw(target.Canvas(), TRect{0, 0, chart.Width(), chart.Height()});
    const std::vector<TDrawnMark> marks = DrawnMarks(bare, tc.Series);
    ASSERT_EQ(marks.size(), size_t(tc.Series * (pie ? 8 : 7)));
    const TRect room = pie ? TRect{0, 0, chart.Width(), chart.Height()} : DrawnPlot(chart);
    // The slanted boxes' corners are rounded to pixels.
    const int slack = tc.Angle % 90 != 0 ? 1 : 0;
    for (size_t i = 0; i < marks.size(); ++i) {
        const TRect& a = marks[i].Box;
        EXPECT_TRUE(a.Left >= room.Left - slack && a.Top >= room.Top - slack &&
                    a.Right <= room.Right + slack && a.Bottom <= room.Bottom + slack)
            << "mark " << i << " " << RectText(a) << " past " << RectText(room);
        for (size_t j = i + 1; j < marks.size() && tc.Moved; ++j) {
            if (marks[j].Series != marks[i].Series) continue;
            const TRect& b = marks[j].Box;
            EXPECT_FALSE(a.Left < b.Right - slack && b.Left < a.Right - slack &&
                         a.Top < b.Bottom - slack && b.Top < a.Bottom - slack)
                << "mark " << i << " " << RectText(a) << " over mark " << j << " " << RectText(b);
        }
    }
}

TEST(FramedMarksOverlap, FramedAndShadowedMarksThatMeetStayWholeInsideTheirRoomAndApart) {
    TSeriesLibraryStartup library;
    const TClass bars = &TBarSeries::StaticClass(), lying = &THorizBarSeries::StaticClass();
    const TCase cases[] = {
        {"bars", bars, 1, mbSide, 0, 0, true, 0},
        {"bars side by side", bars, 2, mbSide, 0, 0, true, 0},
        {"bars stacked", bars, 2, mbStacked, 0, 0, true, 0},
        {"bars turned 90", bars, 1, mbSide, 90, 0, true, 0},
        {"bars seen through", bars, 1, mbSide, 0, 0, true, 50},
        {"lying bars", lying, 1, mbSide, 0, 0, false, 0},
        {"lying bars stacked", lying, 2, mbStacked, 0, 0, false, 0},
        {"pie, slanted marks", &TPieSeries::StaticClass(), 1, mbSide, 45, 0, true, 0},
        {"pie", &TPieSeries::StaticClass(), 1, mbSide, 0, 0, true, 50},
        {"pie turned 75, marks slanted back", &TPieSeries::StaticClass(), 1, mbSide, 135, 0, true,
         0, 75},
    };
    for (const TCase& tc : cases)
        for (const int shadow : {14, -14})
            for (const TView& v : Views)
                for (const bool invertH : {false, true})
                    for (const bool invertV : {false, true}) {
                        SCOPED_TRACE(std::string(tc.Name) + " shadow " + std::to_string(shadow) +
                                     " " + v.Name + (invertH ? " H inverted" : "") +
                                     (invertV ? " V inverted" : ""));
                        TCase c = tc;
                        c.Shadow = shadow;
                        ExpectFramedMarksInsideAndApart(c, v, invertH, invertV);
                    }
}

}  // namespace
