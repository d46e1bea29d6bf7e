// The drawn scroll bar laid along a fixed rectangle: its parts in both directions, the thumb's
// length (proportional, fixed, at least the least size, none on a bar shorter than its two
// buttons), the steps of its buttons and track at both ends, the repeat of a held button on the
// manual clock, dragging the thumb; the legend scroll bar on the bench's legend; the thumb
// presets from the program's pictures; the stream and the editor.
#include <gtest/gtest.h>

#include <QTimer>
#include <climits>
#include <memory>
#include <string>
#include <utility>

#include "chart/engine/legend/ChartLegend.h"
#include "chart/engine/panel/ChartPage.h"
#include "chart/engine/series/ChartSeries.h"
#include "chart/foundation/ChartBrush.h"
#include "chart/foundation/PointRoutines.h"
#include "chart/foundation/TeeFilterPicture.h"
#include "chart/tools/legend/LegendScrollBar.h"
#include "chart/tools/legend/ScrollBarThumb.h"
#include "chart/tools/legend/ScrollbarEditor.h"
#include "platform/graphics/Graphic.h"
#include "platform/graphics/GraphicFormats.h"
#include "platform/rtl/Exceptions.h"
#include "platform/ui/Application.h"
#include "platform/ui/Button.h"
#include "platform/ui/CheckBox.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/Edit.h"
#include "platform/ui/Form.h"
#include "platform/ui/Timer.h"
#include "tests/chart/tools/ShownToolChart.h"
#include "tests/chart/tools/ToolBench.h"
#include "tests/chart/tools/ToolEditorLoad.h"
#include "tests/chart/tools/ToolRoundTrip.h"
#include "tests/chart/tools/ToolsPageDriver.h"
#include "tests/platform/ui/UserInput.h"
#include "tests/platform/ui/WindowLeaving.h"
#include "tests/support/ComponentText.h"

namespace {

// A bar along a rectangle of the test's choosing.
class TFixedScrollBar : public TTeeScrollBar {
public:
    using TTeeScrollBar::TTeeScrollBar;
    bool CalcBounds(TRect& rect) override {
        rect = Reference;
        return Max() > 0;
    }
    TRect Reference{50, 100, 250, 150};
};

struct ScrollBarTest : ::testing::Test {
    TToolBench bench;
    TFixedScrollBar* bar = bench.AddTool<TFixedScrollBar>();
    int scrolled = 0;
    ScrollBarTest() {
        bar->SetMax(100);
        bar->SetPageSize(10);
        bar->OnScrolled = [this](TObject*) { ++scrolled; };
    }
    void Lay(bool horizontal) {
        bar->SetHorizontal(horizontal);
        bench.Render();
    }
    void Click(TPoint p) {
        bench.Press(p.X, p.Y);
        bench.Release(p.X, p.Y);
    }
};

TEST_F(ScrollBarTest, ThePartsAlongTheRectangleInBothDirections) {
    const struct {
        bool Horizontal;
        TRect Bar, First, Second, Thumb;
        std::array<TPoint, 3> FirstArrow, SecondArrow;
        int Track;
    } cases[] = {
        {true,
         {50, 150, 250, 168},
         {50, 150, 68, 168},
         {232, 150, 250, 168},
         {68, 151, 85, 167},
         {{{53, 159}, {65, 153}, {65, 165}}},
         {{{247, 159}, {235, 153}, {235, 165}}},
         164},
        {false,
         {231, 100, 250, 150},
         {231, 100, 250, 118},
         {231, 132, 250, 150},
         {232, 118, 250, 123},
         {{{234, 112}, {240, 103}, {246, 112}}},
         {{{234, 138}, {240, 147}, {246, 138}}},
         14},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Horizontal ? "horizontal" : "vertical");
        Lay(c.Horizontal);
        const TScrollBarParts parts = bar->Parts();
        EXPECT_EQ(parts.Bar, c.Bar);
        EXPECT_EQ(parts.FirstButton, c.First);
        EXPECT_EQ(parts.SecondButton, c.Second);
        EXPECT_EQ(bar->TrackLength(), c.Track);
        EXPECT_EQ(bar->ThumbRect(), c.Thumb);
        EXPECT_EQ(bar->FirstArrow(), c.FirstArrow);
        EXPECT_EQ(bar->SecondArrow(), c.SecondArrow);
    }
    // At the far end the thumb starts Round(90 x 164 / 100) past the first button.
    bar->SetPosition(90);
    Lay(true);
    EXPECT_EQ(bar->ThumbStart(), 50 + 148 + 18);
}

TEST_F(ScrollBarTest, ThumbLengths) {
    const struct {
        int Max, PageSize, ThumbSize, MinThumb, Length;
    } cases[] = {
        {100, 10, 0, 4, 16},   // 10 x 164 / 100
        {100, 50, 0, 4, 82},   // half the track
        {1000, 10, 0, 4, 4},   // 1.64 rounds to 2: the least size
        {1000, 10, 0, 9, 9},   // a least size of its own
        {100, 10, 20, 4, 20},  // fixed
    };
    for (const auto& c : cases) {
        bar->SetMax(c.Max);
        bar->SetPageSize(c.PageSize);
        bar->SetThumbSize(c.ThumbSize);
        bar->SetMinThumbSize(c.MinThumb);
        Lay(true);
        EXPECT_EQ(bar->ThumbEnd() - bar->ThumbStart() - 1, c.Length) << c.Max << "/" << c.PageSize;
    }
    // With a fixed thumb the last position puts it at the track's end: 90 x 164 / 91.
    bar->SetMax(100);
    bar->SetPageSize(10);
    bar->SetThumbSize(20);
    bar->SetPosition(90);
    Lay(true);
    EXPECT_EQ(bar->ThumbStart(), 50 + 162 + 18);
    // Nothing to scroll: no bar at all.
    bar->SetMax(0);
    Lay(true);
    EXPECT_FALSE(bar->HasThumb());
}

TEST_F(ScrollBarTest, ABarShorterThanItsButtonsHasNoThumbNorDrag) {
    bar->Reference = TRect{50, 100, 80, 150};
    Lay(true);
    EXPECT_LT(bar->TrackLength(), 0);
    EXPECT_FALSE(bar->HasThumb());
    EXPECT_EQ(bar->PixelsToPosition(70, 60), 0);
}

TEST_F(ScrollBarTest, StepsAtBothEnds) {
    Lay(true);
    // At 0 the first button does nothing, not even the event.
    Click({55, 159});
    EXPECT_EQ(bar->Position(), 0);
    EXPECT_EQ(scrolled, 0);
    Click({240, 159});
    EXPECT_EQ(bar->Position(), 1);
    EXPECT_EQ(scrolled, 1);
    // At Max - PageSize the second button keeps the place but still tells.
    bar->SetPosition(90);
    Lay(true);
    Click({240, 159});
    EXPECT_EQ(bar->Position(), 90);
    EXPECT_EQ(scrolled, 2);
    Click({55, 159});
    EXPECT_EQ(bar->Position(), 89);
    // The track before the thumb: back a quarter of the page (10 div 4); after it, forward.
    bar->SetPosition(50);
    Lay(true);
    Click({bar->ThumbStart() - 3, 159});
    EXPECT_EQ(bar->Position(), 48);
    Lay(true);
    Click({bar->ThumbEnd() + 3, 159});
    EXPECT_EQ(bar->Position(), 50);
    // A page below 4 steps by 0 and still tells.
    bar->SetPageSize(3);
    Lay(true);
    const int before = scrolled;
    Click({bar->ThumbEnd() + 3, 159});
    EXPECT_EQ(bar->Position(), 50);
    EXPECT_EQ(scrolled, before + 1);
}

TEST_F(ScrollBarTest, AHeldButtonRepeatsAfter250ThenEvery50Milliseconds) {
    Lay(true);
    bench.Press(240, 159);
    EXPECT_EQ(bar->Position(), 1);
    const struct {
        int Advance, Position;
    } ticks[] = {{249, 1}, {1, 2}, {49, 2}, {1, 3}, {50, 4}, {100, 6}};
    for (const auto& t : ticks) {
        bench.Clock.Advance(t.Advance);
        EXPECT_EQ(bar->Position(), t.Position) << "at " << bench.Clock.Now();
    }
    bench.Release(240, 159);
    bench.Clock.Advance(500);
    EXPECT_EQ(bar->Position(), 6);
    // Without auto-repeat a press steps once.
    bar->SetAutoRepeat(false);
    bench.Press(240, 159);
    bench.Clock.Advance(500);
    bench.Release(240, 159);
    EXPECT_EQ(bar->Position(), 7);
}

// The user holds a button and slides off it, lying and upright: the repeat ends there, as a
// toolkit's scroll bar does, and sliding back does not start it again. (The repeat pressed on at
// the first press point wherever the mouse had gone.)
TEST_F(ScrollBarTest, AHeldButtonSlidOffStopsRepeating) {
    for (const bool horizontal : {true, false}) {
        SCOPED_TRACE(horizontal ? "lying" : "upright");
        bar->SetPosition(0);
        Lay(horizontal);
        const TRect second = bar->Parts().SecondButton;
        const TPoint on{(second.Left + second.Right) / 2, (second.Top + second.Bottom) / 2};
        const TPoint off{on.X - (horizontal ? 0 : 40), on.Y + (horizontal ? 40 : 0)};
        bench.Press(on.X, on.Y);
        bench.Clock.Advance(260);
        ASSERT_EQ(bar->Position(), 2);
        bench.Move(off.X, off.Y);
        bench.Clock.Advance(500);
        EXPECT_EQ(bar->Position(), 2) << "the button repeated with the mouse off it";
        bench.Move(on.X, on.Y);
        bench.Clock.Advance(500);
        bench.Release(on.X, on.Y);
        EXPECT_EQ(bar->Position(), 2);
    }
}

// A bar switched off while a button is held gets no release: it lets go at once, and the
// held button's repeat stops (it scrolled on without end, the bar hidden).
TEST_F(ScrollBarTest, SwitchedOffWhileAButtonIsHeldTheRepeatStops) {
    Lay(true);
    bench.Press(240, 159);
    bench.Clock.Advance(260);
    ASSERT_EQ(bar->Position(), 2);
    bar->SetActive(false);
    bench.Clock.Advance(500);
    bench.Release(240, 159);
    EXPECT_EQ(bar->Position(), 2);
    // Switched on again, a press steps and repeats as before.
    bar->SetActive(true);
    bench.Press(240, 159);
    bench.Clock.Advance(250);
    bench.Release(240, 159);
    EXPECT_EQ(bar->Position(), 4);
}

// On a chart in an active window the user holds the bar's second button until it repeats, then
// another window takes the input (the window system sends the release there), a popup menu takes
// the mouse, or the chart is hidden (the release goes to the form): the bar steps no more, as a
// held spin edit arrow does, instead of scrolling on to its end: the chart lets go of the buttons
// held on it, and the bar's repeat stops with the release.
TEST(ScrollBarHeld, LeavingTheWindowWhileAButtonIsHeldEndsTheHold) {
    for (const THoldLosing& way : WaysToLoseAHold()) {
        SCOPED_TRACE(way.Name);
        TToolsLibrary library;
        TShownToolChart shown;
        auto* bar = new TFixedScrollBar(&shown.Form);
        bar->SetParentChart(shown.Chart);
        bar->SetMax(100);
        bar->SetPageSize(10);
        bar->SetHorizontal(true);
        shown.Picture();
        const TRect button = bar->Parts().SecondButton;
        const QPoint at((button.Left + button.Right) / 2, (button.Top + button.Bottom) / 2);
        TUserInput input;
        input.Move(shown.Chart, at);
        input.Press(shown.Chart, at);
        ASSERT_EQ(bar->Position(), 1);
        TTimer* timer = bar->RepeatTimer();
        ASSERT_NE(timer, nullptr);
        timer->OnTimer(timer);
        ASSERT_EQ(bar->Position(), 2);
        std::unique_ptr<QObject> kept = way.Lose(*shown.Chart);
        for (int i = 0; i < 3 && timer->Enabled(); ++i) timer->OnTimer(timer);
        EXPECT_EQ(bar->Position(), 2) << "the bar scrolls on, with the mouse released elsewhere";
        kept.reset();
        shown.Chart->SetVisible(true);
        TUserInput::Activate(&shown.Form);
        input.Release(shown.Chart, at);
    }
}

// The user presses the bar's second button and the bar's OnScrolled handler asks the user
// something in a modal window: the release goes to that window, and the chart lets go of the
// press (MouseHoldLost, which ends the bar's repeat). Once the window closes, the press is gone:
// the bar steps no more (the repeat must not start after the handler returns, or the bar scrolls on
// to its end with no button held).
TEST(ScrollBarHeld, AScrollHandlerThatAsksTheUserEndsTheRepeat) {
    for (const bool horizontal : {true, false}) {
        SCOPED_TRACE(horizontal ? "lying" : "upright");
        TToolsLibrary library;
        TShownToolChart shown;
        auto* bar = new TFixedScrollBar(&shown.Form);
        bar->SetParentChart(shown.Chart);
        bar->SetMax(100);
        bar->SetPageSize(10);
        bar->SetHorizontal(horizontal);
        shown.Picture();
        const TRect button = bar->Parts().SecondButton;
        const QPoint at((button.Left + button.Right) / 2, (button.Top + button.Bottom) / 2);
        TUserInput held;
        int asked = 0;
        bar->OnScrolled = [&](TObject*) {
            if (asked++ > 0) return;
            TForm dialog(nullptr);
            dialog.SetBounds(500, 100, 120, 80);
            auto* ok = new TButton(&dialog);
            ok->SetParent(&dialog);
            ok->SetBounds(10, 10, 80, 30);
            ok->SetModalResult(mrOk);
            QTimer::singleShot(0, [&] {
                held.Release(dialog.Widget(), QPoint(60, 60), Qt::LeftButton);
                TUserInput().Click(ok);
            });
            dialog.ShowModal();
        };
        held.Move(shown.Chart, at);
        held.Press(shown.Chart, at);
        ASSERT_EQ(asked, 1);
        ASSERT_EQ(bar->Position(), 1);
        ASSERT_TRUE(TUserInput::Activate(&shown.Form));
        TTimer* timer = bar->RepeatTimer();
        for (int i = 0; i < 3 && timer && timer->Enabled(); ++i) timer->OnTimer(timer);
        EXPECT_EQ(bar->Position(), 1) << "the bar scrolls on with no button held";
        EXPECT_FALSE(timer && timer->Enabled()) << "the bar's repeat runs with no button held";
    }
}

// A handler run while the user holds the bar may free it (a list shown once its last page is
// reached takes the bar away): a press on a button or on the track, the repeat of a held button,
// a drag of the thumb, each with its scroll or position handler. Nothing of the freed bar is read
// afterwards (valgrind's memcheck reports it, so this runs in the memcheck entry of freed things),
// the rest of the press reaches a chart without it, and the chart draws on.
TEST(ScrollBarFreedByItsHandler, NothingOfItIsReadAfterwards) {
    enum class TPressed { Button, Track, Held, Thumb };
    const struct {
        const char* Name;
        TPressed Where;
        bool ByPosition;  // the position handler frees the bar, else the scroll handler
    } ways[] = {
        {"button, scroll handler", TPressed::Button, false},
        {"button, position handler", TPressed::Button, true},
        {"track, scroll handler", TPressed::Track, false},
        {"held button's repeat, scroll handler", TPressed::Held, false},
        {"held button's repeat, position handler", TPressed::Held, true},
        {"thumb, scroll handler", TPressed::Thumb, false},
        {"thumb, position handler", TPressed::Thumb, true},
    };
    for (const auto& way : ways) {
        for (const bool horizontal : {true, false}) {
            SCOPED_TRACE(std::string(way.Name) + (horizontal ? ", lying" : ", upright"));
            TToolsLibrary library;
            TManualClock clock;
            TShownToolChart shown;
            auto* bar = new TFixedScrollBar(&shown.Form);
            bar->SetParentChart(shown.Chart);
            // Long enough each way for a track on both sides of the thumb.
            bar->Reference = TRect{50, 60, 250, 240};
            bar->SetMax(100);
            bar->SetPageSize(10);
            bar->SetHorizontal(horizontal);
            shown.Picture();
            // The repeat's first step frees the bar, not the press.
            int left = way.Where == TPressed::Held ? 2 : 1;
            int heard = 0;
            const auto mayFree = [&](TObject* sender) {
                ++heard;
                if (--left == 0) delete sender;
            };
            if (way.ByPosition)
                bar->OnSetPosition = [&](TObject* sender, int) { mayFree(sender); };
            else
                bar->OnScrolled = mayFree;
            const TScrollBarParts parts = bar->Parts();
            const auto middle = [](const TRect& r) {
                return QPoint((r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2);
            };
            QPoint at = middle(parts.SecondButton);
            if (way.Where == TPressed::Track) {
                // Beyond the thumb, halfway to the second button.
                const TRect thumb = bar->ThumbRect();
                at = horizontal ? QPoint((thumb.Right + parts.SecondButton.Left) / 2, at.y())
                                : QPoint(at.x(), (thumb.Bottom + parts.SecondButton.Top) / 2);
            } else if (way.Where == TPressed::Thumb) {
                at = middle(bar->ThumbRect());
            }
            TUserInput input;
            input.Move(shown.Chart, at);
            input.Press(shown.Chart, at);
            if (way.Where == TPressed::Held) clock.Advance(400);
            if (way.Where == TPressed::Thumb)
                for (int i = 1; i <= 4; ++i)
                    input.Move(shown.Chart,
                               at + (horizontal ? QPoint(8 * i, 0) : QPoint(0, 8 * i)));
            clock.Advance(400);
            input.Release(shown.Chart, at);
            EXPECT_EQ(heard, way.Where == TPressed::Held ? 2 : 1);
            EXPECT_EQ(shown.Chart->Tools().Count(), 0);
            shown.Picture();
        }
    }
}

// The legend's bar on a paged chart turns the page, and the chart's page handler frees the bar
// (a report that drops its page bar once the last page is reached): the press ends there too.
TEST(ScrollBarFreedByItsHandler, APageHandlerFreesTheLegendsBar) {
    TToolsLibrary library;
    TShownToolChart shown;
    shown.Chart->Legend()->SetVisible(true);
    // Below the chart the legend is wide enough for both buttons and the track.
    shown.Chart->Legend()->SetAlignment(laBottom);
    shown.Chart->Pages()->SetMaxPointsPerPage(1);
    auto* bar = new TLegendScrollBar(&shown.Form);
    bar->SetParentChart(shown.Chart);
    shown.Picture();
    ASSERT_EQ(bar->Max(), 2);
    ASSERT_TRUE(bar->Horizontal());
    int turned = 0;
    shown.Chart->OnPageChange = [&](TObject*) {
        ++turned;
        delete bar;
    };
    const TRect button = bar->Parts().SecondButton;
    const QPoint at((button.Left + button.Right) / 2, (button.Top + button.Bottom) / 2);
    TUserInput input;
    input.Move(shown.Chart, at);
    input.Press(shown.Chart, at);
    input.Release(shown.Chart, at);
    EXPECT_EQ(turned, 1);
    EXPECT_EQ(shown.Chart->CurrentPage(), 2);
    EXPECT_EQ(shown.Chart->Tools().Count(), 0);
    shown.Picture();
}

// The held button repeats on the toolkit's own timer (no manual clock): the repeat's step frees
// the bar inside the timer's tick, by the scroll handler, or by the page handler of a paged chart
// on the legend's bar; or the page handler drops the paging (the page count goes to none) and the
// repeat goes on. The press ends, nothing of the freed bar or timer is read, the chart draws on.
TEST(ScrollBarFreedByItsHandler, TheRepeatOnTheToolkitsTimerEndsWhereItsTickFreesTheBar) {
    enum class TWay { ScrollHandlerFrees, PageHandlerFrees, PageHandlerEndsPaging };
    for (const TWay way :
         {TWay::ScrollHandlerFrees, TWay::PageHandlerFrees, TWay::PageHandlerEndsPaging}) {
        SCOPED_TRACE(int(way));
        TToolsLibrary library;
        TShownToolChart shown;
        for (int i = 0; i < 6; ++i) shown.Series->AddXYPoint(20 + 10 * i, 50);
        shown.Chart->Legend()->SetVisible(true);
        shown.Chart->Legend()->SetAlignment(laBottom);
        TTeeScrollBar* bar = nullptr;
        if (way == TWay::ScrollHandlerFrees) {
            auto* fixed = new TFixedScrollBar(&shown.Form);
            fixed->SetMax(100);
            fixed->SetPageSize(10);
            fixed->SetHorizontal(true);
            bar = fixed;
        } else {
            shown.Chart->Pages()->SetMaxPointsPerPage(1);
            bar = new TLegendScrollBar(&shown.Form);
        }
        bar->SetParentChart(shown.Chart);
        shown.Picture();
        int heard = 0;
        const auto step = [&] {
            if (++heard != 2) return;
            if (way == TWay::PageHandlerEndsPaging)
                shown.Chart->Pages()->SetMaxPointsPerPage(0);
            else
                delete bar;
        };
        if (way == TWay::ScrollHandlerFrees)
            bar->OnScrolled = [&](TObject*) { step(); };
        else
            shown.Chart->OnPageChange = [&](TObject*) { step(); };
        const TRect button = bar->Parts().SecondButton;
        const QPoint at((button.Left + button.Right) / 2, (button.Top + button.Bottom) / 2);
        TUserInput input;
        input.Move(shown.Chart, at);
        input.Press(shown.Chart, at);
        EXPECT_TRUE(QTest::qWaitFor([&] { return heard >= 2; }, 10000)) << heard;
        // Unpaged, the legend's bar repeats on over the legend's items.
        if (way == TWay::PageHandlerEndsPaging) QTest::qWait(400);
        input.Release(shown.Chart, at);
        EXPECT_EQ(shown.Chart->Tools().Count(), way == TWay::PageHandlerEndsPaging ? 1 : 0);
        shown.Picture();
    }
}

TEST_F(ScrollBarTest, DraggingTheThumbScrollsByWholePositions) {
    Lay(true);
    bench.Press(75, 159);
    // One pixel is 100 / 164 of a position: no scroll and the reference point stays.
    bench.Move(76, 159);
    EXPECT_EQ(bar->Position(), 0);
    bench.Move(77, 159);
    EXPECT_EQ(bar->Position(), 1);
    bench.Move(93, 159);
    EXPECT_EQ(bar->Position(), 11);
    bench.Move(60, 159);
    EXPECT_EQ(bar->Position(), 0);
    bench.Release(60, 159);
}

// The thumb dragged forty pixels is drawn forty pixels on, less than one position's pixels away,
// whatever its length: proportional, raised to its least length, or fixed. (A fixed thumb was
// moved by positions of track / Max pixels while drawn at track / (Max - PageSize + 1): it fell
// behind the mouse.)
TEST_F(ScrollBarTest, TheDraggedThumbStaysUnderTheMouse) {
    const struct {
        int Max, PageSize, ThumbSize, MinThumb;
    } cases[] = {{100, 10, 0, 4}, {1000, 10, 0, 40}, {100, 10, 20, 4}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.Max) + "/" + std::to_string(c.PageSize) + " thumb " +
                     std::to_string(c.ThumbSize) + " least " + std::to_string(c.MinThumb));
        bar->SetMax(c.Max);
        bar->SetPageSize(c.PageSize);
        bar->SetThumbSize(c.ThumbSize);
        bar->SetMinThumbSize(c.MinThumb);
        bar->SetPosition(0);
        Lay(true);
        const int start = bar->ThumbStart();
        const int x = (bar->ThumbStart() + bar->ThumbEnd()) / 2;
        bench.Press(x, 159);
        for (int d = 4; d <= 40; d += 4) bench.Move(x + d, 159);
        bench.Release(x + 40, 159);
        Lay(true);
        EXPECT_NEAR(bar->ThumbStart() - start, 40, 2);
    }
}

TEST_F(ScrollBarTest, ThumbPresetsSetTheSizesFromTheirPictures) {
    int sizeChanges = 0;
    bar->OnChangeSize = [&](TObject*) { ++sizeChanges; };
    const struct {
        TScrollThumbStyle Style;
        int Width, Height;
    } presets[] = {
        {stsThumb1, 17, 16}, {stsThumb2, 12, 12}, {stsThumb3, 29, 13}, {stsThumb4, 9, 10}};
    for (const auto& p : presets) {
        bar->Thumb()->SetStyle(p.Style);
        ASSERT_NE(bar->Thumb()->Image()->Graphic(), nullptr);
        EXPECT_EQ(bar->ThumbSize(), p.Width);
        EXPECT_EQ(bar->Size(), p.Height);
    }
    EXPECT_EQ(sizeChanges, 0);
    bar->Thumb()->SetStyle(stsCustom);
    EXPECT_EQ(bar->Thumb()->Image()->Graphic(), nullptr);
    EXPECT_EQ(bar->Size(), 10);
    EXPECT_NO_THROW(bench.Render());
}

struct LegendScrollBarTest : ::testing::Test {
    TToolBench bench;
    LegendScrollBarTest() {
        std::vector<std::pair<double, double>> points;
        for (int i = 0; i < 40; ++i) points.push_back({i, i});
        bench.AddSeries(points);
        bench.Chart().Legend()->SetVisible(true);
        bench.Render();
    }
};

TEST_F(LegendScrollBarTest, ScrollsTheLegendAndWidensIt) {
    const TRect plain = bench.Chart().Legend()->ShapeBounds();
    auto* bar = bench.AddTool<TLegendScrollBar>();
    bench.Render();
    TChartLegend& legend = *bench.Chart().Legend();
    EXPECT_EQ(legend.ShapeBounds().Right - legend.ShapeBounds().Left,
              plain.Right - plain.Left + 19);
    EXPECT_FALSE(bar->Horizontal());
    EXPECT_TRUE(bar->HasThumb());
    EXPECT_EQ(bar->Max(), 40);
    EXPECT_EQ(bar->PageSize(), legend.LastValue() + 1);
    const TRect second = bar->Parts().SecondButton;
    bench.Press(second.Left + 5, second.Top + 5);
    bench.Release(second.Left + 5, second.Top + 5);
    EXPECT_EQ(legend.FirstValue(), 1);
    EXPECT_EQ(bar->Max(), 40);
    // A paged chart scrolls its pages, one at a time.
    bench.Chart().Pages()->SetMaxPointsPerPage(10);
    bench.Render();
    EXPECT_EQ(bar->Max(), 4);
    EXPECT_EQ(bar->PageSize(), 1);
    bar->SetPosition(2);
    EXPECT_EQ(bench.Chart().CurrentPage(), 3);
    // Freed, it leaves the legend its own size again.
    delete bar;
    bench.Chart().Pages()->SetMaxPointsPerPage(0);
    bench.Chart().Legend()->SetFirstValue(0);
    bench.Render();
    EXPECT_EQ(legend.ShapeBounds().Right - legend.ShapeBounds().Left, plain.Right - plain.Left);
}

TEST_F(LegendScrollBarTest, TwoBarsEachTakeTheirOwnRoomAndGiveBackOnlyIt) {
    TChartLegend& legend = *bench.Chart().Legend();
    const auto width = [&] {
        bench.Render();
        return legend.ShapeBounds().Right - legend.ShapeBounds().Left;
    };
    const int plain = width();
    // A size hook the legend had before the bars stays in force.
    legend.OnSize = [](TCustomChartLegend&, int& size) { size += 5; };
    auto* wide = bench.AddTool<TLegendScrollBar>();
    auto* narrow = bench.AddTool<TLegendScrollBar>();
    narrow->SetSize(10);
    EXPECT_EQ(width(), plain + 5 + 19 + 11);
    TToolsPageDriver page{bench};
    ASSERT_TRUE(page.Delete(wide));
    EXPECT_EQ(width(), plain + 5 + 11);
    TRect r;
    EXPECT_TRUE(narrow->CalcBounds(r));
    ASSERT_TRUE(page.Delete(narrow));
    EXPECT_EQ(width(), plain + 5);
}

TEST_F(LegendScrollBarTest, WhenNeededOnlyWhileItemsAreHidden) {
    auto* bar = bench.AddTool<TLegendScrollBar>();
    bar->SetDrawStyle(dsWhenNeeded);
    bench.Render();
    TRect r;
    EXPECT_TRUE(bar->CalcBounds(r));
    TChartSeries& series = *bench.Chart().SeriesList()[0];
    series.Clear();
    series.AddX(1);
    series.AddX(2);
    bench.Render();
    EXPECT_FALSE(bar->CalcBounds(r));
    bar->SetDrawStyle(dsAlways);
    bench.Render();
    EXPECT_TRUE(bar->CalcBounds(r));
}

TEST_F(LegendScrollBarTest, StreamedAndEdited) {
    // The thumb's picture is streamed as a bitmap file.
    RegisterStandardGraphicFormats();
    auto* bar = bench.AddTool<TLegendScrollBar>();
    bar->SetSize(22);
    bar->SetInitialDelay(400);
    bar->SetBevel(bvLowered);
    bar->SetDrawStyle(dsWhenNeeded);
    bar->ArrowBrush()->SetColor(clRed);
    bar->SetThumbSize(30);
    bar->Thumb()->SetStyle(stsThumb2);
    ExpectToolRoundTrips(bench, *bar);
    TComponent owner(nullptr);
    auto* editor = ShowToolEditor<TScrollbarEditor>(bench, *bar, owner);
    EXPECT_EQ(editor->Bar(), bar);
    EXPECT_EQ(editor->Edit2->Text(), "400");
    EXPECT_EQ(editor->CBStyle->ItemIndex(), 2);
    EXPECT_TRUE(editor->BFilters->Enabled());
    editor->CBAuto->SetChecked(false);
    EXPECT_FALSE(bar->AutoRepeat());
    editor->Edit1->SetText("25");
    EXPECT_EQ(bar->Size(), 25);
    editor->CBStyle->SetItemIndex(0);
    editor->CBStyle->OnChange(editor->CBStyle);
    EXPECT_EQ(bar->Thumb()->Image()->Graphic(), nullptr);
    EXPECT_FALSE(editor->BFilters->Enabled());
    UnregisterStandardGraphicFormats();
}

// A thickness from a file, however large or negative, widens the legend by the bar's room and
// never narrows it: the room a bar takes is held within the pixels the chart has, and a bar
// takes no room less than none.
TEST_F(LegendScrollBarTest, AThicknessFromAFileNeverNarrowsTheLegend) {
    TChartLegend& legend = *bench.Chart().Legend();
    const auto width = [&] { return legend.ShapeBounds().Right - legend.ShapeBounds().Left; };
    const int plain = width();
    auto* bar = bench.AddTool<TLegendScrollBar>();
    const std::string saved = StreamText(*bar);
    int widest = plain;
    for (const char* size : {"300", "2147483647", "-50", "-2147483648"}) {
        SCOPED_TRACE(size);
        std::string text = saved;
        text.insert(text.find('\n') + 1, std::string("  Size = ") + size + "\n");
        ReadText(text, *bar);
        bench.Render();
        EXPECT_GT(width(), plain);
        if (size[0] != '-') {
            EXPECT_GE(width(), widest);
            widest = width();
        }
    }
}

// The user holds the legend bar's second button, or drags its thumb on, and its OnScrolled
// handler takes the room to scroll away: it hides the legend, or leaves the series three points
// (the legend then shows them all). The press is still held, but the bar is not drawn or has
// nothing to scroll: the repeat or the drag steps no more, and the legend shown again starts
// where the user left it. (The repeat pressed on where the bar was last drawn: it scrolled the
// hidden legend on out of sight, and on the emptied one it asked for the last position with the
// page drawn for 200 items, a negative one, and the user got an error box at every tick.)
TEST(LegendScrollBarHeld, AHandlerThatTakesTheRoomAwayEndsTheRepeat) {
    const struct {
        const char* Name;
        void (*Take)(TToolBench& bench, TPointSeries& series);
        bool Shrinks;
    } handlers[] = {
        {"the legend hidden",
         [](TToolBench& bench, TPointSeries&) { bench.Chart().Legend()->SetVisible(false); },
         false},
        {"three points left",
         [](TToolBench&, TPointSeries& series) {
             while (series.Count() > 3) series.Delete(series.Count() - 1);
         },
         true},
    };
    struct TLayout {
        TLegendAlignment Alignment;
        bool Inverted, Paged, Dragged;
    };
    std::vector<TLayout> layouts;
    for (const TLegendAlignment alignment : {laRight, laLeft, laTop, laBottom})
        for (const bool inverted : {false, true})
            for (const bool paged : {false, true})
                for (const bool dragged : {false, true})
                    layouts.push_back({alignment, inverted, paged, dragged});
    for (const auto& h : handlers)
        for (const TLayout& l : layouts) {
            SCOPED_TRACE(std::string(h.Name) + ", alignment " + std::to_string(l.Alignment) +
                         (l.Inverted ? ", inverted" : "") + (l.Paged ? ", paged" : "") +
                         (l.Dragged ? ", thumb dragged" : ""));
            TToolBench bench;
            std::vector<std::pair<double, double>> points;
            for (int i = 0; i < 200; ++i) points.push_back({i, i});
            TPointSeries* series = bench.AddSeries(points);
            TChartLegend& legend = *bench.Chart().Legend();
            legend.SetVisible(true);
            legend.SetAlignment(l.Alignment);
            legend.SetInverted(l.Inverted);
            // Paged, the bar turns the chart's pages: what the user sees scrolled is the plot.
            if (l.Paged) bench.Chart().Pages()->SetMaxPointsPerPage(5);
            auto* bar = bench.AddTool<TLegendScrollBar>();
            bench.Render();
            ASSERT_TRUE(bar->HasThumb());
            // The legend's first item, or the page shown less one.
            const auto where = [&] {
                return l.Paged ? bench.Chart().CurrentPage() - 1 : legend.FirstValue();
            };
            int scrolled = 0;
            int left = -1;
            bar->OnScrolled = [&](TObject*) {
                if (scrolled++ > 0) return;
                left = where();
                h.Take(bench, *series);
            };
            std::string reported;
            Application->OnException = [&](TObject*, const Exception& e) { reported = e.what(); };
            const TRect held = l.Dragged ? bar->ThumbRect() : bar->Parts().SecondButton;
            int x = (held.Left + held.Right) / 2;
            int y = (held.Top + held.Bottom) / 2;
            bench.Press(x, y);
            if (l.Dragged)
                for (int i = 0; i < 6; ++i) {
                    (bar->Horizontal() ? x : y) += 8;
                    bench.Move(x, y);
                }
            bench.Clock.Advance(1000);
            Application->OnException = nullptr;
            EXPECT_EQ(reported, "");
            bench.Release(x, y);
            legend.SetVisible(true);
            bench.Render();
            if (l.Dragged && h.Shrinks) {
                // The thumb, still under the mouse, now spans the shorter list.
                EXPECT_LT(where(), series->Count());
            } else {
                EXPECT_EQ(scrolled, 1) << "the bar scrolled on after its room was taken";
                EXPECT_LE(where(), left);
                if (!l.Dragged) {
                    EXPECT_EQ(left, 1);
                }
            }
        }
}

// A legend of sixty items with its scroll bar, in a shown, active window; paged, five points a
// page, the bar turns the chart's pages.
struct TShownLegendBar {
    TToolsLibrary Library;
    TShownToolChart Shown;
    TChartLegend& Legend = *Shown.Chart->Legend();
    TLegendScrollBar* Bar = new TLegendScrollBar(&Shown.Form);
    int Scrolled = 0;
    TShownLegendBar(TLegendAlignment alignment, bool paged) {
        for (int i = 2; i < 60; ++i) Shown.Series->AddXYPoint(i, i);
        Legend.SetVisible(true);
        Legend.SetAlignment(alignment);
        // Lying, the legend's rows would show every item.
        Legend.SetMaxNumRows(2);
        if (paged) {
            // The plot shows the page's points.
            Shown.Chart->Pages()->SetMaxPointsPerPage(5);
            Shown.Chart->BottomAxis()->SetAutomatic(true);
            Shown.Chart->LeftAxis()->SetAutomatic(true);
        }
        Bar->SetParentChart(Shown.Chart);
        Bar->OnScrolled = [this](TObject*) { ++Scrolled; };
        Shown.Picture();
    }
    // The legend's first item, or the page shown less one.
    int Where() const {
        return Shown.Chart->MaxPointsPerPage() > 0 ? Shown.Chart->CurrentPage() - 1
                                                   : Legend.FirstValue();
    }
    static QPoint Middle(const TRect& r) {
        return QPoint((r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2);
    }
};

// The user hides the legend (or its series shows nothing) and clicks where its bar was drawn:
// that is the plot's room now, and nothing there scrolls. (The press tested the parts of the
// last bar drawn, kept once the bar was no longer drawn: the click scrolled the hidden legend
// or, paged, turned the plot's page, and told OnScrolled.)
TEST(LegendScrollBarShown, AClickWhereTheBarOfAHiddenLegendWasScrollsNothing) {
    const struct {
        const char* Name;
        void (*Take)(TShownLegendBar& shown);
    } ways[] = {
        {"the legend hidden", [](TShownLegendBar& s) { s.Legend.SetVisible(false); }},
        {"its series switched off", [](TShownLegendBar& s) { s.Shown.Series->SetActive(false); }},
    };
    for (const auto& way : ways)
        for (const TLegendAlignment alignment : {laRight, laBottom})
            for (const bool paged : {false, true}) {
                SCOPED_TRACE(std::string(way.Name) + ", alignment " + std::to_string(alignment) +
                             (paged ? ", paged" : ""));
                TShownLegendBar s(alignment, paged);
                ASSERT_TRUE(s.Bar->HasThumb());
                const QPoint at = TShownLegendBar::Middle(s.Bar->Parts().SecondButton);
                way.Take(s);
                s.Shown.Picture();
                ASSERT_FALSE(s.Bar->HasThumb());
                const int before = s.Where();
                s.Shown.Click(at);
                if (TTimer* timer = s.Bar->RepeatTimer(); timer && timer->Enabled())
                    timer->OnTimer(timer);
                EXPECT_EQ(s.Where(), before) << "a bar not drawn scrolled";
                EXPECT_EQ(s.Scrolled, 0) << "a bar not drawn told OnScrolled";
            }
}

// The user holds the legend bar's second button, and the first step's handler moves the legend
// (as a chart laid out anew would): the bar's first button now lies under the mouse. A held
// button repeats itself or stops; it never turns into the other button. (The repeat pressed
// again at the first press point and tested every part anew: the held second button scrolled the
// legend back.)
TEST(LegendScrollBarShown, AHeldButtonNeverScrollsBackWhenTheLegendMovesUnderIt) {
    for (const TLegendAlignment alignment : {laRight, laLeft, laTop, laBottom})
        for (const bool paged : {false, true}) {
            SCOPED_TRACE("alignment " + std::to_string(alignment) + (paged ? ", paged" : ""));
            TShownLegendBar s(alignment, paged);
            ASSERT_TRUE(s.Bar->HasThumb());
            const TScrollBarParts parts = s.Bar->Parts();
            const QPoint at = TShownLegendBar::Middle(parts.SecondButton);
            const TRect legend = s.Legend.ShapeBounds();
            // Moved along the bar by the distance between its two buttons.
            const int by = s.Bar->Horizontal() ? parts.SecondButton.Left - parts.FirstButton.Left
                                               : parts.SecondButton.Top - parts.FirstButton.Top;
            s.Bar->OnScrolled = [&](TObject*) {
                if (s.Scrolled++ > 0) return;
                s.Legend.SetCustomPosition(true);
                s.Legend.SetLeft(legend.Left + (s.Bar->Horizontal() ? by : 0));
                s.Legend.SetTop(legend.Top + (s.Bar->Horizontal() ? 0 : by));
            };
            TUserInput input;
            input.Move(s.Shown.Chart, at);
            input.Press(s.Shown.Chart, at);
            ASSERT_EQ(s.Where(), 1);
            s.Shown.Picture();
            ASSERT_TRUE(PointInRectXY(s.Bar->Parts().FirstButton, at.x(), at.y()))
                << "the legend was not moved under the mouse";
            TTimer* timer = s.Bar->RepeatTimer();
            ASSERT_NE(timer, nullptr);
            for (int i = 0; i < 3 && timer->Enabled(); ++i) timer->OnTimer(timer);
            EXPECT_GE(s.Where(), 1) << "the held second button scrolled back";
            input.Release(s.Shown.Chart, at);
        }
}

// The user drags the thumb past the end of the bar: the thumb stops at the end of the track, no
// shorter than it was at its start and clear of the second button. A short paged legend (twelve
// pages on a track of some thirty pixels) gives the thumb its least length; were the positions
// spaced for a thumb of the proportional length, at the last page the thumb would run three
// pixels into the second button, and upright a press on its middle would press the button, and
// the drag back would never start. (A paged legend is as wide as its page's texts: lying, its
// track, and a proportional thumb with it, is longer on the last page than on the first.)
TEST(LegendScrollBarShown, TheThumbDraggedPastTheEndKeepsItsLength) {
    for (const TLegendAlignment alignment : {laRight, laBottom})
        for (const bool paged : {false, true}) {
            SCOPED_TRACE("alignment " + std::to_string(alignment) + (paged ? ", paged" : ""));
            TShownLegendBar s(alignment, paged);
            const bool lying = s.Bar->Horizontal();
            // The first and last pixel along the bar that a colour changes.
            const auto extent = [&](TChartBrush* brush) {
                const std::vector<QPoint> drawn =
                    s.Shown.DrawnPixels([&](TColor c) { brush->SetColor(c); });
                int lo = INT_MAX, hi = INT_MIN;
                for (const QPoint p : drawn) {
                    lo = std::min(lo, lying ? p.x() : p.y());
                    hi = std::max(hi, lying ? p.x() : p.y());
                }
                return std::pair{lo, hi};
            };
            const auto length = [&] {
                const auto [lo, hi] = extent(s.Bar->ThumbBrush());
                return hi - lo + 1;
            };
            const int atStart = length();
            const QPoint at = TShownLegendBar::Middle(s.Bar->ThumbRect());
            s.Shown.Drag(at, at + (lying ? QPoint(600, 0) : QPoint(0, 600)));
            ASSERT_GT(s.Where(), 0);
            EXPECT_GE(length(), atStart - 1) << "the thumb at the end is cut short";
            // The bar's own fill spans its track and both buttons; a thumb at the end of the
            // track covers the second button's edge, one pixel.
            const int barEnd = extent(s.Bar->Brush()).second;
            EXPECT_LE(extent(s.Bar->ThumbBrush()).second, barEnd - s.Bar->Size() + 1)
                << "the thumb at the end runs into the second button";
            const QPoint middle = TShownLegendBar::Middle(s.Bar->ThumbRect());
            s.Shown.Drag(middle, middle - (lying ? QPoint(600, 0) : QPoint(0, 600)));
            EXPECT_EQ(s.Where(), 0) << "the thumb pressed at its middle was not dragged back";
        }
}

// The user drags the thumb forward, and the first step's handler takes the legend to another
// side (upright to lying or back). The mouse goes on forward as it went: the legend never jumps
// back to its start: the bar turned lets go of the thumb. (The drag was measured along the
// other axis from the press: the mouse had not moved along it, and the thumb went back to where
// it was pressed.)
TEST(LegendScrollBarShown, AThumbDraggedOnALegendTakenToAnotherSideNeverJumpsBack) {
    const struct {
        TLegendAlignment From, To;
    } moves[] = {{laRight, laBottom}, {laBottom, laRight}, {laLeft, laTop}, {laTop, laLeft}};
    for (const auto& m : moves)
        for (const bool paged : {false, true}) {
            SCOPED_TRACE("alignment " + std::to_string(m.From) + " to " + std::to_string(m.To) +
                         (paged ? ", paged" : ""));
            TShownLegendBar s(m.From, paged);
            int left = -1;
            s.Bar->OnScrolled = [&](TObject*) {
                if (s.Scrolled++ > 0) return;
                left = s.Where();
                s.Legend.SetAlignment(m.To);
            };
            const QPoint step = s.Bar->Horizontal() ? QPoint(4, 0) : QPoint(0, 4);
            QPoint at = TShownLegendBar::Middle(s.Bar->ThumbRect());
            TUserInput input;
            input.Move(s.Shown.Chart, at);
            input.Press(s.Shown.Chart, at);
            int least = INT_MAX;
            for (int i = 0; i < 10; ++i) {
                at += step;
                input.Move(s.Shown.Chart, at);
                s.Shown.Picture();
                if (left >= 0) least = std::min(least, s.Where());
            }
            input.Release(s.Shown.Chart, at);
            ASSERT_GT(left, 0);
            EXPECT_GE(least, left) << "the legend jumped back with the mouse going on forward";
        }
}

// The user scrolls the legend to its end, then most of its points go (a feed cut short, a
// filter): the legend is scrolled past what is left. It shows its last page, with the bar's thumb
// at the end, and the first press of the bar's first button steps back from that page, not one
// position at a time through places that show nothing. The first value set is kept until then,
// as a chart stores it.
TEST(LegendScrollBarShown, ALegendScrolledPastWhatIsLeftShowsItemsAtTheFirstPress) {
    // Points left: one fewer than the first value set (a last page from further on), or ten
    // (every item fits).
    for (const bool fewLeft : {false, true})
        for (const TLegendAlignment alignment : {laRight, laBottom}) {
            SCOPED_TRACE("alignment " + std::to_string(alignment) + (fewLeft ? ", ten left" : ""));
            TShownLegendBar s(alignment, false);
            const QPoint step = s.Bar->Horizontal() ? QPoint(8, 0) : QPoint(0, 8);
            s.Shown.Drag(TShownLegendBar::Middle(s.Bar->ThumbRect()),
                         TShownLegendBar::Middle(s.Bar->ThumbRect()) + step * 60);
            s.Shown.Picture();
            const int set = s.Legend.FirstValue();
            ASSERT_GT(set, 20) << "the thumb was not dragged to the end";
            const int left = fewLeft ? 10 : set - 1;
            s.Shown.Series->DeleteRange(left, s.Shown.Series->Count() - left);
            s.Shown.Picture();
            EXPECT_EQ(s.Legend.FirstValue(), set);
            const int shown = s.Legend.ShownFirstValue();
            EXPECT_EQ(s.Legend.LastValue(), left - 1) << "not the last page";
            EXPECT_EQ(shown > 0, !fewLeft);
            ASSERT_TRUE(s.Bar->HasThumb());
            const TRect second = s.Bar->Parts().SecondButton;
            EXPECT_NEAR(s.Bar->ThumbEnd(), s.Bar->Horizontal() ? second.Left : second.Top, 2)
                << "the thumb is not at the end of the track";
            s.Shown.Click(TShownLegendBar::Middle(s.Bar->Parts().FirstButton));
            if (TTimer* timer = s.Bar->RepeatTimer()) timer->SetEnabled(false);
            s.Shown.Picture();
            EXPECT_EQ(s.Legend.ShownFirstValue(), std::max(0, shown - 1));
            if (shown > 0) {
                EXPECT_EQ(s.Legend.FirstValue(), shown - 1);
            }
            EXPECT_GE(s.Legend.LastValue(), s.Legend.ShownFirstValue());
        }
}

}  // namespace
