// A see-through mark look draws no box, frame or shadow: only its text shows. Marks moved off each
// other, or kept inside their room, must be measured by what shows, so a thick frame pen and a long
// shadow set on such a look change nothing drawn. The same chart is drawn with the frame and shadow
// set and with them hidden (the box kept as large by its margins) and the pictures must match:
// bars upright and lying, a pie, flat, 3-D and turned, each axis inverted, marks turned, on two
// lines, with callout arrows, and neighbours with their own looks.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "chart/engine/axes/ChartAxis.h"
#include "chart/engine/panel/Chart.h"
#include "chart/engine/series/Callout.h"
#include "chart/engine/series/SeriesCreation.h"
#include "chart/engine/series/SeriesMarks.h"
#include "chart/engine/series/ShapeMargins.h"
#include "chart/engine/standard/BarSeries.h"
#include "chart/engine/standard/HorizBarSeries.h"
#include "chart/engine/standard/PieSeries.h"
#include "chart/foundation/ChartPen.h"
#include "chart/foundation/TeeShadow.h"
#include "platform/graphics/Bitmap.h"
#include "tests/chart/series/ChartSeenIn.h"
#include "tests/chart/series/SeriesLibraryStartup.h"

namespace {

struct TView {
    const char* Name;
    bool View3D;
    int Rotation, Elevation;
    bool Orthogonal;
};
const TView Views[] = {
    {"flat", false, 0, 0, true}, {"3-D", true, 345, 345, true}, {"turned", true, 330, 340, false}};

const int FramePen = 8;
// A pen of width w grows the box by w - 1, a hidden one by 1, and the text sits (w - 1) / 2 lower
// in a framed box: margins this much wider on each side give the frameless box the same room.
const int PenRoom = (FramePen - 1) / 2;

struct TCase {
    const char* Name;
    TClass Type;
    int Angle;
    bool TwoLines;
    bool Arrows;
    bool OwnLooks;  // the even points have looks of their own, their shadows cast the other way
};

// Sets a see-through look up with a thick frame and a long shadow (or with neither).
void SetSeeThroughLook(TTeeCustomShape& look, bool framed, int shadow) {
    look.SetTransparent(true);
    look.Pen()->SetVisible(framed);
    look.Pen()->SetWidth(FramePen);
    look.Shadow()->SetVisible(framed);
    look.Shadow()->SetSmooth(false);
    look.Shadow()->SetHorizSize(shadow);
    look.Shadow()->SetVertSize(shadow);
}

std::vector<TColor> Picture(const TCase& tc, const TView& v, bool invertH, bool invertV, int shadow,
                            bool framed) {
    TComponent form{nullptr};
    TChart& chart = *NewChartSeenIn(form, v);
    chart.SetBounds(0, 0, 520, 400);
    chart.BottomAxis()->SetInverted(invertH);
    chart.LeftAxis()->SetInverted(invertV);
    const bool pie = tc.Type == &TPieSeries::StaticClass();
    TChartSeries& s = *CreateChartSeries(&form, &chart, tc.Type);
    // Near values side by side: neighbouring marks, wider than their bars, come close.
    const double values[] = {30, 32, 31, 33, 30, 32, 31, 29};
    for (int i = 0; i < 8; ++i)
        s.AddValue(pie ? 10 + i % 2 : values[i],
                   (tc.TwoLines ? "mark\r" : "mark ") + std::to_string(i));
    TSeriesMarks& marks = *s.Marks();
    marks.SetVisible(true);
    marks.SetStyle(smsLabel);
    marks.SetAngle(tc.Angle);
    marks.Arrow()->SetVisible(tc.Arrows);
    if (tc.Arrows) marks.Callout()->SetLength(16);
    SetSeeThroughLook(marks, framed, shadow);
    if (tc.OwnLooks)
        for (int i = 0; i < 8; i += 2) SetSeeThroughLook(marks.Item(i), framed, -shadow);
    TMargins& margins = *marks.Margins();
    margins.SetUnits(maPixels);
    const int room = framed ? 0 : PenRoom;
    margins.SetLeft(2 + room);
    margins.SetRight(2 + room);
    margins.SetTop(1 + room);
    margins.SetBottom(1 + room);
    TBitmap target(chart.Width(), chart.Height());
    target.SetPixelFormat(pf24bit);
    chart.Draw(target.Canvas(), TRect{0, 0, chart.Width(), chart.Height()});
    std::vector<TColor> picture;
    picture.reserve(size_t(chart.Width() * chart.Height()));
    for (int y = 0; y < chart.Height(); ++y)
        for (int x = 0; x < chart.Width(); ++x) picture.push_back(target.Canvas()->Pixel(x, y));
    return picture;
}

TEST(SeeThroughMarksRoom, SeeThroughMarksAreMovedAndKeptInByTheirTextAloneNotAnUndrawnFrame) {
    TSeriesLibraryStartup library;
    const TClass bars = &TBarSeries::StaticClass(), lying = &THorizBarSeries::StaticClass(),
                 pie = &TPieSeries::StaticClass();
    const TCase cases[] = {
        {"bars", bars, 0, false, false, false},
        {"bars, marks turned 90", bars, 90, false, false, false},
        {"bars, two lines, arrows", bars, 0, true, true, false},
        {"bars, own looks", bars, 0, false, false, true},
        {"lying bars", lying, 0, false, false, false},
        {"pie", pie, 0, false, true, false},
        {"pie, marks slanted", pie, 45, true, false, true},
    };
    for (const TCase& tc : cases)
        for (const int shadow : {14, -14})
            for (const TView& v : Views)
                for (const bool invertH : {false, true})
                    for (const bool invertV : {false, true}) {
                        const std::string name = std::string(tc.Name) + " shadow " +
                                                 std::to_string(shadow) + " " + v.Name +
                                                 (invertH ? " H inverted" : "") +
                                                 (invertV ? " V inverted" : "");
                        SCOPED_TRACE(name);
                        const auto framed = Picture(tc, v, invertH, invertV, shadow, true);
                        const auto bare = Picture(tc, v, invertH, invertV, shadow, false);
                        size_t differ = 0;
                        for (size_t i = 0; i < framed.size(); ++i) differ += framed[i] != bare[i];
                        EXPECT_EQ(differ, 0u);
                    }
}

}  // namespace
