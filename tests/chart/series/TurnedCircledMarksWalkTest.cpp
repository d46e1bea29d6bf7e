// The marks of every circled series turned at every angle: each text whole inside the panel, and
// a pie's texts clear of each other, at every size, flat, in 3-D, tilted and with its slices
// exploded or turned about the centre.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "chart/engine/panel/Chart.h"
#include "chart/engine/series/SeriesMarks.h"
#include "chart/engine/standard/PieSeries.h"
#include "chart/foundation/PointRoutines.h"
#include "chart/foundation/TeeFont.h"
#include "chart/foundation/View3DOptions.h"
#include "chart/series/polar/PolarSeries.h"
#include "chart/series/polar/RadarSeries.h"
#include "chart/series/polar/WindRoseSeries.h"
#include "chart/series/variant/DonutSeries.h"
#include "tests/chart/engine/BareRecordedChart.h"
#include "tests/chart/series/SeriesLibraryStartup.h"

namespace {

const TColor CircledMarkText = clFuchsia;
const double Values[] = {30, 5, 20, 8, 25, 12};

struct TCircledKind {
    const char* Name;
    bool Pie;  // a pie's marks stand apart by the anti-overlap
    std::function<TCircledSeries*(TComponent&)> Make;
};

TCircledSeries* Slices(TPieSeries* p) {
    for (int i = 0; i < 6; ++i) p->AddValue(Values[i], "a long slice label " + std::to_string(i));
    return p;
}

TCircledSeries* Around(TCustomPolarSeries* s) {
    for (int i = 0; i < 6; ++i)
        s->AddXYPoint(60.0 * i, Values[i], "a long point label " + std::to_string(i));
    return s;
}

const TCircledKind CircledKinds[] = {
    {"pie", true, [](TComponent& o) { return Slices(new TPieSeries(&o)); }},
    {"pie exploded", true,
     [](TComponent& o) {
         auto* p = new TPieSeries(&o);
         p->SetExplodeBiggest(30);
         return Slices(p);
     }},
    {"pie turned 75", true,
     [](TComponent& o) {
         auto* p = new TPieSeries(&o);
         p->SetRotationAngle(75);
         return Slices(p);
     }},
    {"donut", true, [](TComponent& o) { return Slices(new TDonutSeries(&o)); }},
    {"polar", false, [](TComponent& o) { return Around(new TPolarSeries(&o)); }},
    {"radar", false,
     [](TComponent& o) {
         auto* r = new TRadarSeries(&o);
         for (int i = 0; i < 6; ++i)
             r->AddValue(Values[i], "a long spoke label " + std::to_string(i));
         return r;
     }},
    {"wind rose", false, [](TComponent& o) { return Around(new TWindRoseSeries(&o)); }},
};

struct TCircledView {
    const char* Name;
    bool View3D;
    int Rotation, Elevation;
};
const TCircledView CircledViews[] = {
    {"flat", false, 0, 0}, {"3-D", true, 345, 345}, {"tilted", true, 360, 300}};

using TCircledMarksCheck = std::function<void(const TBareRecordedChart&, const TCircledKind&,
                                              const std::vector<TRecordedText>&)>;

void ExpectInsideThePanelAndPiesApart(const TBareRecordedChart& bare, const TCircledKind& kind,
                                      const std::vector<TRecordedText>& texts);

// The walk over the set-ups `walked` takes, in the views given, each drawing checked.
void WalkTurnedCircledMarks(const std::function<bool(const TCircledKind&, int angle)>& walked,
                            const TCircledMarksCheck& check = ExpectInsideThePanelAndPiesApart,
                            const std::vector<TCircledView>& views = {std::begin(CircledViews),
                                                                      std::end(CircledViews)}) {
    TSeriesLibraryStartup library;
    const struct { int Width, Height; } sizes[] = {{420, 320}, {300, 220}, {800, 600}};
    for (const TCircledKind& kind : CircledKinds)
        for (const TCircledView& v : views)
            for (const auto& size : sizes)
                for (const int angle : {0, 45, 90, 135, 180, 225, 270, 315}) {
                    if (!walked(kind, angle)) continue;
                    SCOPED_TRACE(std::string(kind.Name) + ", " + v.Name + ", " +
                                 std::to_string(size.Width) + " x " + std::to_string(size.Height) +
                                 ", turned " + std::to_string(angle));
                    TComponent form{nullptr};
                    const TBareRecordedChart bare =
                        NewBareRecordedChart(form, size.Width, size.Height);
                    bare.Chart->SetView3D(v.View3D);
                    if (v.View3D) {
                        bare.Chart->View3DOptions()->SetRotation(v.Rotation);
                        bare.Chart->View3DOptions()->SetElevation(v.Elevation);
                    }
                    TCircledSeries* s = kind.Make(form);
                    bare.Chart->AddSeries(s);
                    s->Marks()->SetVisible(true);
                    s->Marks()->SetStyle(smsLabel);
                    s->Marks()->Font()->SetColor(CircledMarkText);
                    s->Marks()->SetAngle(angle);
                    const std::vector<TRecordedText> texts = DrawnTextsIn(bare, CircledMarkText);
                    ASSERT_EQ(texts.size(), 6u);
                    check(bare, kind, texts);
                }
}

// Every text inside the panel; a pie's texts also apart when piesApart.
void ExpectInsideThePanel(const TBareRecordedChart& bare, const TCircledKind& kind,
                          const std::vector<TRecordedText>& texts, bool piesApart) {
    const TRect panel{0, 0, bare.Chart->Width(), bare.Chart->Height()};
    for (size_t i = 0; i < texts.size(); ++i) {
        EXPECT_TRUE(RectInside(texts[i].Box, panel))
            << texts[i].Text << " " << RectText(texts[i].Box);
        if (!kind.Pie || !piesApart) continue;
        for (size_t j = i + 1; j < texts.size(); ++j)
            EXPECT_FALSE(RecordedTextsOverlap(texts[i], texts[j]))
                << texts[i].Text << " " << RectText(texts[i].Box) << " over " << texts[j].Text
                << " " << RectText(texts[j].Box);
    }
}

void ExpectInsideThePanelAndPiesApart(const TBareRecordedChart& bare, const TCircledKind& kind,
                                      const std::vector<TRecordedText>& texts) {
    ExpectInsideThePanel(bare, kind, texts, true);
}

// A click at the middle of each turned mark's text, where no other mark lies, takes that mark
// (the drag marks tool looks for it the same way).
void ExpectEachMarkTakenWhereDrawn(const TBareRecordedChart& bare, const TCircledKind&,
                                   const std::vector<TRecordedText>& texts) {
    TChartSeries* s = bare.Chart->GetSeries(0);
    for (size_t i = 0; i < texts.size(); ++i) {
        const TRecordedText& t = texts[i];
        const TPoint middle{(t.Box.Left + t.Box.Right) / 2, (t.Box.Top + t.Box.Bottom) / 2};
        // Clear of every other text's box with its frame and margins (a mark drawn later covers
        // an earlier one there, and takes the click).
        bool alone = true;
        for (size_t j = 0; j < texts.size(); ++j) {
            const TRect& o = texts[j].Box;
            alone =
                alone && (j == i ||
                          !PointInRect({o.Left - 8, o.Top - 8, o.Right + 8, o.Bottom + 8}, middle));
        }
        if (!alone) continue;
        const int index = std::stoi(t.Text.substr(t.Text.rfind(' ') + 1));
        const TChartPartHit hit = bare.Chart->PartAtPoint(middle.X, middle.Y);
        EXPECT_TRUE(hit.Series == s && hit.Part == ckSeriesMark && hit.PointIndex == index)
            << t.Text << " " << RectText(t.Box) << " took part " << int(hit.Part) << " point "
            << hit.PointIndex;
        EXPECT_EQ(s->Marks()->MarkAtPoint(middle.X, middle.Y), index)
            << "the drag marks tool misses " << t.Text;
    }
}

bool SlicesTurnedMarksSlantedBack(const TCircledKind& kind, int angle) {
    return std::string(kind.Name) == "pie turned 75" && (angle == 135 || angle == 315);
}

}  // namespace

TEST(TurnedCircledMarks, EveryMarkLiesInsideThePanelAtEveryAngle) {
    WalkTurnedCircledMarks([](const TCircledKind& kind, int angle) {
        return !SlicesTurnedMarksSlantedBack(kind, angle);
    });
}

// A pie turned 75 degrees, its marks slanted at 135 or 315, at 300 x 220 and 420 x 320, flat, in
// 3-D and tilted: two neighbours' slanted texts meet, and the anti-overlap moved the lower one
// down the screen with no room kept for the move: "a long slice label 2" landed at (43, 244)-
// (116, 317) in a 300 x 220 panel, wholly out of sight, only its callout showing. It now goes the
// other way where that fits, else as far as the panel lets it: at 300 x 220 neither way holds it
// clear of "a long slice label 1" (the room kept round the circle counts each mark unmoved, and
// keeping more would shrink every pie whose marks never meet), and it stays in sight over it.
// At 420 x 320 the move down cleared its neighbour with its text inside the panel but its shadow
// 2 px past the bottom; kept whole in sight, frame and shadow, it too stays over its neighbour.
TEST(TurnedCircledMarks, ASlicesSlantedMarkMovedOffItsNeighbourStaysInsideThePanel) {
    WalkTurnedCircledMarks(SlicesTurnedMarksSlantedBack,
                           [](const TBareRecordedChart& bare, const TCircledKind& kind,
                              const std::vector<TRecordedText>& texts) {
                               ExpectInsideThePanel(bare, kind, texts, bare.Chart->Width() > 420);
                           });
}

// Every circled kind's turned marks, flat, in 3-D, tilted and turned round (330/340): a click on
// each text where it shows takes its mark.
TEST(TurnedCircledMarks, EachTurnedMarkIsTakenWhereItIsDrawn) {
    WalkTurnedCircledMarks(
        [](const TCircledKind&, int) { return true; }, ExpectEachMarkTakenWhereDrawn,
        {CircledViews[0], CircledViews[1], CircledViews[2], {"turned round", true, 330, 340}});
}
