/*
 * Checks how a chart title lays itself out: its defaults, how drawing a top or foot title takes
 * room from the chart rectangle, where lines of each alignment land, how empty text, a hidden
 * title, a custom position and an opaque shadowed title behave. The fixture swaps in a recording
 * canvas and a fixed chart rectangle before each test. Measure selects the title's font before
 * reading the line height and the width of "W", so expected values match what DrawTitle uses.
 * Texts keeps only the recorded "Text" calls, and the tests compare their coordinates.
 */
#include <gtest/gtest.h>

#include <memory>

#include "chart/engine/panel/ChartTitle.h"
#include "chart/foundation/ChartPen.h"
#include "chart/foundation/TeeFont.h"
#include "tests/chart/engine/ChartStubs.h"
#include "tests/chart/foundation/RecordingCanvas3D.h"

namespace {

// A chart that counts its repaints.
class TCountingChart : public TTestChart {
public:
    using TTestChart::TTestChart;
    // Counts before passing on to the base, so tests can tell how many repaints a single setter
    // causes.
    void Invalidate() override {
        ++Repaints;
        TTestChart::Invalidate();
    }
    int Repaints = 0;
};

// 400 wide and 300 tall, so the horizontal centre is 210 and the bottom is 320; the expected
// coordinates below are built from these.
constexpr TRect ChartArea{10, 20, 410, 320};

class ChartTitleTest : public ::testing::Test {
protected:
    void SetUp() override {
        RegisterTestChartClasses();
        // The canvas is replaced before the rectangle is set, and Canvas() relies on this when it
        // casts the chart's canvas to the recording type.
        Chart->ReplaceCanvas(std::make_unique<TRecordingCanvas3D>());
        Chart->SetChartRect(ChartArea);
    }
    TRecordingCanvas3D& Canvas() { return static_cast<TRecordingCanvas3D&>(*Chart->Canvas3D()); }
    // Line height and the width of "W" in the title's font.
    void Measure(TChartTitle& title, int& lh, int& xm) {
        Canvas().UseFont(title.Font());
        lh = Canvas().MeasureLineHeight();
        xm = Canvas().MeasureTextWidth("W");
    }
    std::vector<TCanvas3DCall> Texts() {
        std::vector<TCanvas3DCall> texts;
        for (const auto& c : Canvas().Calls())
            if (c.Op == "Text") texts.push_back(c);
        return texts;
    }
    // Declared before Chart because members are initialised in declaration order, so Form exists
    // when Chart's initialiser takes its address.
    TComponent Form{nullptr};
    TCountingChart* Chart = new TCountingChart(&Form);
};

TEST_F(ChartTitleTest, DefaultsOfTopAndFootTitles) {
    TChartTitle title(Chart);
    TChartFootTitle foot(Chart);
    EXPECT_TRUE(title.TextOnTop());
    EXPECT_FALSE(foot.TextOnTop());
    EXPECT_EQ(title.Font()->Color(), clBlue);
    EXPECT_EQ(foot.Font()->Color(), clRed);
    EXPECT_TRUE(foot.Font()->Style().Contains(fsItalic));
    EXPECT_TRUE(title.Transparent());
    // Transparent reads true by default, but a default value is not reported as stored.
    EXPECT_FALSE(title.IsTransparentStored());
    EXPECT_EQ(title.VertMargin(), 5);
    EXPECT_EQ(title.BevelWidth(), 2);
    EXPECT_EQ(title.Alignment(), taCenter);
    EXPECT_TRUE(title.AdjustFrame());
    title.SetCaption("Temperature");
    // A caption replaces the text with one line; an empty caption leaves no lines at all.
    EXPECT_EQ(title.Text()->Count(), 1);
    title.SetCaption("");
    EXPECT_EQ(title.Text()->Count(), 0);
}

// The chart rectangle each title leaves, for the frame widths that count (a hidden frame, a
// visible one, one of the automatic colour, a bevel) on top and foot titles of one and two
// lines.
TEST_F(ChartTitleTest, EachTitleCutsItsRoomOutOfTheChartRectangle) {
    struct Case {
        bool foot;
        int lines;
        bool frameVisible;
        TColor frameColor;
        int frameWidth;
        TBevelCut bevel;
        int fw;  // the frame width that counts
    };
    // fw is 0 for a hidden frame or one of colour clDefault, the frame width for a visible frame,
    // and the bevel width of 3 whenever a bevel is set, even over a hidden frame.
    const Case cases[] = {
        {false, 1, false, clBlack, 1, bvNone, 0},  {false, 2, true, clBlack, 2, bvNone, 2},
        {false, 1, true, clDefault, 2, bvNone, 0}, {false, 1, false, clBlack, 1, bvRaised, 3},
        {true, 1, false, clBlack, 1, bvNone, 0},   {true, 2, true, clBlack, 2, bvNone, 2},
        {true, 1, true, clDefault, 4, bvNone, 0},  {true, 2, false, clBlack, 1, bvLowered, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << "foot " << c.foot << " lines " << c.lines << " fw " << c.fw);
        Chart->SetChartRect(ChartArea);
        std::unique_ptr<TChartTitle> title(c.foot ? new TChartFootTitle(Chart)
                                                  : new TChartTitle(Chart));
        title->Frame()->SetVisible(c.frameVisible);
        title->Frame()->SetColor(c.frameColor);
        title->Frame()->SetWidth(c.frameWidth);
        title->SetBevel(c.bevel);
        title->SetBevelWidth(3);
        title->Text()->Add("Emissivity");
        if (c.lines == 2) title->Text()->Add("of a cavity");
        int lh = 0, xm = 0;
        Measure(*title, lh, xm);
        title->DrawTitle();
        const TRect r = title->GetTitleRect();
        const TRect chart = Chart->ChartRect();
        if (!c.foot) {
            EXPECT_EQ(r.Top, ChartArea.Top);  // moved down by FW, then grown by FW
            // For example, with fw 2, two lines and lh 16, the bottom is 20 + 2 + 32 + 2 = 56, and
            // the chart top becomes 56 + 5 + 2 = 63.
            EXPECT_EQ(r.Bottom, ChartArea.Top + c.fw + c.lines * lh + c.fw);
            EXPECT_EQ(chart.Top, r.Bottom + 5 + c.fw);
            EXPECT_EQ(chart.Bottom, ChartArea.Bottom);
        } else {
            EXPECT_EQ(r.Bottom, ChartArea.Bottom + c.fw);
            EXPECT_EQ(r.Top, ChartArea.Bottom - c.lines * lh - c.fw);
            // For example, with fw 0, one line and lh 16, the title spans 304 to 320 and the chart
            // bottom becomes 320 - 5 - 0 - 16 = 299.
            EXPECT_EQ(chart.Bottom, r.Bottom - 5 - c.fw - c.lines * lh);
            EXPECT_EQ(chart.Top, ChartArea.Top);
        }
        // Centred and as wide as the widest line, a "W" and the frame.
        int widest = 0;
        for (int i = 0; i < c.lines; ++i)
            widest = std::max(widest, Canvas().MeasureTextWidth(title->Text()->Strings(i)));
        const int t = widest + xm + c.fw;
        // The frame widths cancel, so the centre is always 210. Halving with integer division
        // drops a pixel for an odd width: t = 101 gives Left 160 and Right 260.
        const int centre = (ChartArea.Left - c.fw + ChartArea.Right + c.fw) / 2;
        EXPECT_EQ(r.Left, centre - t / 2);
        EXPECT_EQ(r.Right, centre + t / 2);
        EXPECT_EQ(chart.Left, ChartArea.Left);
        EXPECT_EQ(chart.Right, ChartArea.Right);
    }
}

TEST_F(ChartTitleTest, LinesArePlacedByAlignmentAndFootTitlesFromTheBottom) {
    TChartFootTitle foot(Chart);
    foot.Frame()->SetVisible(false);
    foot.SetAdjustFrame(false);
    foot.Text()->Add("one");
    foot.Text()->Add("second");
    int lh = 0, xm = 0;
    Measure(foot, lh, xm);
    const int w1 = Canvas().MeasureTextWidth("one"), w2 = Canvas().MeasureTextWidth("second");
    struct Case {
        TAlignment alignment;
        int x1, x2;
    };
    // Left lines start half a "W" in from 10, right lines end half a "W" short of 410, and centred
    // lines sit on 210.
    const Case cases[] = {{taLeftJustify, 10 + xm / 2, 10 + xm / 2},
                          {taRightJustify, 410 - w1 - xm / 2, 410 - w2 - xm / 2},
                          {taCenter, 210 - w1 / 2, 210 - w2 / 2}};
    for (const Case& c : cases) {
        Chart->SetChartRect(ChartArea);
        Canvas().ClearCalls();
        foot.SetAlignment(c.alignment);
        foot.DrawTitle();
        // Without AdjustFrame the title spans the chart.
        EXPECT_EQ(foot.GetTitleRect().Left, ChartArea.Left);
        EXPECT_EQ(foot.GetTitleRect().Right, ChartArea.Right);
        const auto texts = Texts();
        ASSERT_EQ(texts.size(), 2u);
        EXPECT_EQ(texts[0].Text, "one");
        // Foot lines are stacked upward from the bottom at 320, so the first of two lines sits two
        // line heights above it.
        EXPECT_EQ(texts[0].Args, (std::vector<int>{c.x1, 320 - 2 * lh})) << c.alignment;
        EXPECT_EQ(texts[1].Args, (std::vector<int>{c.x2, 320 - lh})) << c.alignment;
    }
}

TEST_F(ChartTitleTest, NoLinesNoTitleButAnEmptyLineCounts) {
    TChartTitle title(Chart);
    title.Frame()->SetVisible(false);
    title.DrawTitle();
    EXPECT_EQ(Chart->ChartRect(), ChartArea);
    // With no lines, the title draws nothing and takes no room.
    EXPECT_TRUE(Canvas().Calls().empty());
    title.Text()->Add("");
    int lh = 0, xm = 0;
    Measure(title, lh, xm);
    title.DrawTitle();
    // An empty string still counts as one line, so the top moves by a line height plus the margin
    // of 5; the hidden frame adds nothing.
    EXPECT_EQ(Chart->ChartRect().Top, ChartArea.Top + lh + 5);
    title.SetVisible(false);
    Chart->SetChartRect(ChartArea);
    title.DrawTitle();
    // A hidden title takes no room, even though it has a line.
    EXPECT_EQ(Chart->ChartRect(), ChartArea);
}

TEST_F(ChartTitleTest, ACustomPositionedTitleStaysWhereItIsAndLeavesTheChartAlone) {
    TChartTitle title(Chart);
    title.Frame()->SetVisible(false);
    title.SetCaption("Here");
    const int before = Chart->Repaints;
    title.SetLeft(50);
    EXPECT_TRUE(title.CustomPosition());
    // Setting a coordinate also switches CustomPosition on, with no repaint beyond this one.
    EXPECT_EQ(Chart->Repaints, before + 1);  // the coordinate's repaint only
    title.SetTop(60);
    EXPECT_EQ(Chart->Repaints, before + 2);
    int lh = 0, xm = 0;
    Measure(title, lh, xm);
    title.DrawTitle();
    EXPECT_EQ(Chart->ChartRect(), ChartArea);
    const TRect r = title.GetTitleRect();
    const int t = Canvas().MeasureTextWidth("Here") + xm;
    EXPECT_EQ(r.Top, 60);
    EXPECT_EQ(r.Bottom, 60 + lh);
    // Left works out to 50 for any width: for t = 41, 141 / 2 - 41 / 2 = 70 - 20 = 50, and Right
    // is 90.
    EXPECT_EQ(r.Left, (50 + 50 + t) / 2 - t / 2);
    EXPECT_EQ(r.Right, (50 + 50 + t) / 2 + t / 2);
    // Painted from its left edge up to, not on, its bottom edge: the row below shows the plot.
    EXPECT_TRUE(title.ContainsPoint(r.Left, r.Bottom - 1));
    EXPECT_FALSE(title.ContainsPoint(r.Left, r.Bottom));
    EXPECT_FALSE(title.ContainsPoint(r.Left - 1, r.Top));
    title.SetVisible(false);
    // A hidden title contains no point, even inside its last rectangle.
    EXPECT_FALSE(title.ContainsPoint(r.Left, r.Top));

    // Assign carries the position only with CustomPosition.
    TChartTitle copy(Chart);
    copy.Assign(&title);
    EXPECT_TRUE(copy.CustomPosition());
    // The copy gets the drawn rectangle's Left, which is the 50 that was set.
    EXPECT_EQ(copy.Left(), r.Left);
    EXPECT_EQ(copy.Text()->Strings(0), "Here");
}

TEST_F(ChartTitleTest, AnOpaqueTitleWithAShadowTakesTheShadowToo) {
    TChartTitle title(Chart);
    title.Frame()->SetVisible(false);
    title.SetTransparent(false);
    title.Shadow()->SetVisible(true);
    title.Shadow()->SetVertSize(4);
    title.SetCaption("Shadowed");
    int lh = 0, xm = 0;
    Measure(title, lh, xm);
    title.DrawTitle();
    // An opaque title with a visible shadow also gives up the shadow's vertical size, here 4, on
    // top of the line height and the margin.
    EXPECT_EQ(Chart->ChartRect().Top, ChartArea.Top + lh + 5 + 4);
}

}  // namespace
