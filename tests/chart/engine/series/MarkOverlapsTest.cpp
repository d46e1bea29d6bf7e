// The overlap sums of mark boxes: the same as comparing a new box with every placed one, on
// boxes that pile up, touch, nest, repeat, lie far out and have no inside; and the marks of a bar
// series and of a pie lifted by the sums exactly where the pairwise lift puts them.
#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "chart/engine/panel/Chart.h"
#include "chart/engine/series/MarkOverlaps.h"
#include "chart/engine/series/SeriesMarks.h"
#include "chart/engine/standard/BarSeries.h"
#include "chart/engine/standard/PieSeries.h"
#include "chart/foundation/ChartPen.h"
#include "chart/foundation/TeeShadow.h"
#include "platform/graphics/Bitmap.h"
#include "platform/rtl/FormatSettings.h"
#include "tests/chart/engine/ChartStubs.h"

namespace {

// The lift of box off every placed box it meets, one by one, each measured from where box
// stood first: each box's own way, up off every one and down off every one.
TMarkOverlaps::TMoves PairwiseMoves(const TRect& box, const std::vector<TRect>& placed) {
    TMarkOverlaps::TMoves sum;
    for (const TRect& other : placed) {
        const bool meet = std::max(box.Left, other.Left) < std::min(box.Right, other.Right) &&
                          std::max(box.Top, other.Top) < std::min(box.Bottom, other.Bottom);
        if (!meet) continue;
        sum.Own += box.Top < other.Top ? box.Bottom - other.Top : box.Top - other.Bottom;
        sum.Up += box.Bottom - other.Top;
        sum.Down += box.Top - other.Bottom;
    }
    return sum;
}

// Boxes lifted one after another as the marks are: each moved by its sum, then placed. The sums
// up and down off every box, which a mark takes where its own way leaves the chart, are checked
// on the same boxes.
void ExpectLiftedAsPairwise(const std::vector<TRect>& boxes) {
    TMarkOverlaps overlaps;
    std::vector<TRect> placed;
    for (size_t i = 0; i < boxes.size(); ++i) {
        const TMarkOverlaps::TMoves moves = overlaps.Moves(boxes[i]);
        const TMarkOverlaps::TMoves pairwise = PairwiseMoves(boxes[i], placed);
        ASSERT_EQ(moves.Own, pairwise.Own) << "box " << i;
        ASSERT_EQ(moves.Up, pairwise.Up) << "box " << i;
        ASSERT_EQ(moves.Down, pairwise.Down) << "box " << i;
        ASSERT_EQ(overlaps.Overlap(boxes[i]), pairwise.Own) << "box " << i;
        const int64_t sum = moves.Own;
        TRect moved = boxes[i];
        moved.Top -= int(sum);
        moved.Bottom -= int(sum);
        overlaps.Add(moved);
        placed.push_back(moved);
    }
    overlaps.Clear();
    EXPECT_EQ(overlaps.Overlap(TRect{0, 0, 10, 10}), 0);
}

TEST(MarkOverlaps, LiftsAsThePairwiseComparisonOnCraftedBoxes) {
    // Enough boxes for the large blocks and their levels to take part.
    constexpr int many = 2500;
    auto repeated = [](int count, auto box) {
        std::vector<TRect> boxes;
        for (int i = 0; i < count; ++i) boxes.push_back(box(i));
        return boxes;
    };
    const struct {
        const char* Name;
        std::vector<TRect> Boxes;
    } cases[] = {
        {"one box again and again", repeated(many,
                                             [](int) {
                                                 return TRect{0, 0, 30, 12};
                                             })},
        // Marks of equal bars pile up at one place; a slightly lower mark meets the whole pile.
        {"piles met from below", repeated(many,
                                          [](int i) {
                                              const int y = i % 100 < 50 ? 0 : 3;
                                              return TRect{0, y, 30, y + 12};
                                          })},
        {"edges that only touch",
         repeated(many,
                  [](int i) {
                      return TRect{(i % 7) * 10, (i % 5) * 6, (i % 7) * 10 + 10, (i % 5) * 6 + 6};
                  })},
        {"nested boxes", repeated(many,
                                  [](int i) {
                                      const int d = i % 20;
                                      return TRect{d, d, 60 - d, 60 - d};
                                  })},
        {"a row of bars left to right",
         repeated(many,
                  [](int i) {
                      const int y = 200 - (i * 37) % 90;
                      return TRect{i / 8, y, i / 8 + 25 + i % 9, y + 13};
                  })},
        {"wide boxes over narrow ones",
         repeated(many,
                  [](int i) {
                      return i % 3 == 0 ? TRect{-500, i % 11, 500, i % 11 + 4}
                                        : TRect{i % 40, 0, i % 40 + 2, 15};
                  })},
        {"far out",
         repeated(many,
                  [](int i) {
                      const int x = (i % 2 ? 1 : -1) * 2'000'000'000 + (i % 13);
                      return TRect{x - 8, 1'000'000 + i % 17, x + 8, 1'000'000 + i % 17 + 9};
                  })},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        ExpectLiftedAsPairwise(c.Boxes);
    }
}

TEST(MarkOverlaps, LiftsAsThePairwiseComparisonOnRandomBoxes) {
    // Small coordinates make many boxes touch, repeat, nest or have no inside.
    for (const int spread : {6, 40, 400}) {
        SCOPED_TRACE(spread);
        std::mt19937 random{uint32_t(spread)};
        std::vector<TRect> boxes;
        for (int i = 0; i < 3000; ++i) {
            const int x = int(random() % uint32_t(spread)) - spread / 2;
            const int y = int(random() % uint32_t(spread)) - spread / 2;
            const int w = int(random() % 40), h = int(random() % 15);
            boxes.push_back(TRect{x, y, x + w, y + h});
        }
        ExpectLiftedAsPairwise(boxes);
    }
}

// Each series' marks placed without the lift, then lifted pairwise here, against the marks the
// series placed with the lift.
TEST(MarkOverlaps, MarksOfBarsAndSlicesLiftAsComparedPairwise) {
    RegisterTestChartClasses();
    const TFormatSettingsGuard pinned{TFormatSettings{}};
    for (const bool pie : {false, true}) {
        SCOPED_TRACE(pie ? "pie" : "bar");
        TComponent form(nullptr);
        auto* chart = new TChart(&form);
        chart->SetBounds(0, 0, 400, 300);
        chart->SetView3D(false);
        TChartSeries* series = pie ? static_cast<TChartSeries*>(new TPieSeries(&form))
                                   : static_cast<TChartSeries*>(new TBarSeries(&form));
        chart->AddSeries(series);
        TSeriesMarks& marks = *series->Marks();
        marks.SetVisible(true);
        marks.Shadow()->SetVisible(true);
        marks.Shadow()->SetHorizSize(2);
        marks.Shadow()->SetVertSize(-1);
        std::mt19937 random(7);
        for (int i = 0; i < 1500; ++i) series->AddY(double(1 + random() % 100000));
        auto lift = [&](bool on) {
            if (auto* bar = dynamic_cast<TBarSeries*>(series)) bar->SetAutoMarkPosition(on);
            if (auto* slices = dynamic_cast<TPieSeries*>(series)) slices->SetAutoMarkPosition(on);
        };
        auto placedBoxes = [&] {
            TBitmap target(400, 300);
            chart->Draw(target.Canvas(), TRect{0, 0, 400, 300});
            std::vector<TSeriesMarkPosition> out;
            for (int i = 0; i < series->Count(); ++i) {
                const TSeriesMarkPosition* p = marks.Positions().Position(i);
                out.push_back(p ? *p : TSeriesMarkPosition{});
            }
            return out;
        };
        lift(false);
        const std::vector<TSeriesMarkPosition> unlifted = placedBoxes();
        lift(true);
        const std::vector<TSeriesMarkPosition> lifted = placedBoxes();
        ASSERT_EQ(unlifted.size(), lifted.size());
        // The box as the lift measures it, as drawn: grown by the frame's half pen (rounded up)
        // round every side and by the shadow (2 right, 1 up).
        const int pen = marks.Pen()->Visible() ? (marks.Pen()->Width() + 1) / 2 : 0;
        auto measured = [&](const TSeriesMarkPosition& p) {
            return TRect{p.LeftTop.X - pen, p.LeftTop.Y - pen - 1, p.LeftTop.X + p.Width + pen + 2,
                         p.LeftTop.Y + p.Height + pen};
        };
        // A move that would carry a box out of the bars' plot or the pie's panel goes the other
        // way where that fits, else as far as the room lets it.
        const TRect room = pie ? TRect{0, 0, 400, 300} : chart->ChartRect();
        std::vector<TRect> placed;
        auto expectedLift = [&](const TSeriesMarkPosition& p) {
            const TMarkOverlaps::TMoves moves = PairwiseMoves(measured(p), placed);
            // The whole box as drawn, frame and shadow, stays in the room.
            const TRect drawn = measured(p);
            auto fits = [&](int64_t up) {
                return drawn.Top - up >= room.Top && drawn.Bottom - up <= room.Bottom;
            };
            if (fits(moves.Own)) return int(moves.Own);
            const int64_t back = moves.Own > 0 ? moves.Down : moves.Up;
            if (back != 0 && fits(back)) return int(back);
            return moves.Own > 0 ? std::clamp(drawn.Top - room.Top, 0, int(moves.Own))
                                 : std::clamp(drawn.Bottom - room.Bottom, int(moves.Own), 0);
        };
        int moved = 0, heldIn = 0;
        for (size_t i = 0; i < lifted.size(); ++i) {
            TSeriesMarkPosition expected = unlifted[i];
            if (expected.Width == 0) continue;
            const int by = expectedLift(expected);
            heldIn += by != PairwiseMoves(measured(expected), placed).Own;
            expected.MoveBoxBy(-by);
            ASSERT_EQ(lifted[i].LeftTop.Y, expected.LeftTop.Y) << "mark " << i;
            ASSERT_EQ(lifted[i].ArrowTo.Y, expected.ArrowTo.Y) << "mark " << i;
            moved += lifted[i].LeftTop.Y != unlifted[i].LeftTop.Y;
            placed.push_back(measured(lifted[i]));
        }
        EXPECT_GT(moved, 10);  // the case does lift marks
        EXPECT_GT(heldIn, 0);  // and holds some in where their own way leaves the room
    }
}

}  // namespace
