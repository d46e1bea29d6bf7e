// A chart's texts written as markup that the markup cannot read are drawn as they are written.
#include <gtest/gtest.h>

#include <QImage>
#include <algorithm>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "chart/engine/legend/ChartLegend.h"
#include "chart/engine/panel/Chart.h"
#include "chart/engine/panel/ChartTitle.h"
#include "chart/engine/series/SeriesMarks.h"
#include "chart/engine/standard/LineSeries.h"
#include "chart/foundation/ChartPen.h"
#include "chart/foundation/TeeFont.h"
#include "chart/foundation/TeeHtml.h"
#include "platform/classes/ClassRegistry.h"
#include "platform/classes/Reader.h"
#include "platform/classes/Writer.h"
#include "platform/graphics/Bitmap.h"
#include "platform/graphics/GraphicFormats.h"
#include "platform/rtl/Streams.h"
#include "tests/chart/engine/ChartStubs.h"

namespace {

// A chart 400 x 200 on white with no legend, its title written as markup and framed to it, on a
// yellow face with no pen and no shadow.
TChart* ChartWithFramedMarkupTitle(TComponent& form, const std::string& caption,
                                   TAlignment alignment) {
    auto* chart = new TChart(&form);
    chart->SetBounds(0, 0, 400, 200);
    chart->SetView3D(false);
    chart->SetColor(clWhite);
    chart->Legend()->SetVisible(false);
    TChartTitle& title = *chart->Title();
    title.SetTextFormat(ttfHtml);
    title.SetCaption(caption);
    title.SetAlignment(alignment);
    title.SetAdjustFrame(true);
    title.SetTransparent(false);
    title.SetColor(clYellow);
    title.Pen()->SetVisible(false);
    title.Shadow()->SetVisible(false);
    return chart;
}

void DrawChart(TChart& chart, TBitmap& target) {
    target.SetWidth(400);
    target.SetHeight(200);
    target.SetPixelFormat(pf24bit);
    chart.Draw(target.Canvas(), TRect{0, 0, 400, 200});
}

// The pixel at (x, y) of a 24-bit picture: blue, green, red.
const unsigned char* PixelAt(TBitmap& target, int x, int y) { return target.ScanLine(y) + x * 3; }

bool Yellow(const unsigned char* p) { return p[0] < 40 && p[1] > 220 && p[2] > 220; }
bool Red(const unsigned char* p) { return p[0] <= 40 && p[1] <= 40 && p[2] >= 220; }

// Where the title's yellow face is drawn, in the chart's upper half (Right < 0: nowhere).
TRect YellowFaceIn(TBitmap& target) {
    TRect face{400, 200, -1, -1};
    for (int y = 0; y < 100; ++y)
        for (int x = 0; x < 400; ++x)
            if (Yellow(PixelAt(target, x, y))) {
                face.Left = std::min(face.Left, x);
                face.Right = std::max(face.Right, x);
                face.Top = std::min(face.Top, y);
                face.Bottom = std::max(face.Bottom, y);
            }
    return face;
}

// While alive, every picture a markup text names is a red bitmap width x height, read as stored.
class TRedPictureServed {
public:
    TRedPictureServed(int width, int height) {
        RegisterStandardGraphicFormats();
        TBitmap picture(width, height);
        picture.SetPixelFormat(pf24bit);
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x) {
                unsigned char* p = picture.ScanLine(y) + x * 3;
                p[0] = 0, p[1] = 0, p[2] = 255;
            }
        TMemoryStream bytes;
        picture.SaveToStream(bytes);
        Stored.assign(static_cast<const char*>(bytes.Memory()), size_t(bytes.Size()));
        SetMarkupImageHooks([](const std::string&) { return std::make_unique<TBitmap>(); },
                            [this](const std::string&, TMemoryStream& stream) {
                                stream.WriteBuffer(Stored.data(), int64_t(Stored.size()));
                                return 0;
                            });
    }
    ~TRedPictureServed() {
        SetMarkupImageHooks(nullptr, nullptr);
        UnregisterStandardGraphicFormats();
    }
    TRedPictureServed(const TRedPictureServed&) = delete;
    TRedPictureServed& operator=(const TRedPictureServed&) = delete;

private:
    std::string Stored;
};

}  // namespace

namespace {

// A chart whose title, legend or marks are written as markup, with a text the markup cannot
// read (a lone '<', as in "T < 300 K", or a FONT tag with a field or a value it does not know):
// the chart is still painted, its red line with it, and drawing raises nothing.
TEST(ChartMarkupTexts, AChartWithUnreadableMarkupIsStillPainted) {
    RegisterTestChartClasses();
    enum TWhere { Title, Legend, Marks };
    for (const TWhere where : {Title, Legend, Marks})
        for (const char* text :
             {"T < 300 K", "<FONT FOO=1>x", "<FONT WEIGHT=HEAVY>x", "<FONT COLOR=NOCOLOUR>x"}) {
            SCOPED_TRACE(std::to_string(int(where)) + " " + text);
            TComponent form(nullptr);
            auto* chart = new TChart(&form);
            chart->SetBounds(0, 0, 300, 220);
            chart->SetView3D(false);
            chart->SetColor(clWhite);
            auto* line = new TLineSeries(&form);
            chart->AddSeries(line);
            line->SetSeriesColor(clRed);
            line->LinePen()->SetWidth(3);
            for (double v : {1.0, 3.0, 2.0}) line->AddValue(v);
            if (where == Title) {
                chart->Title()->SetCaption(text);
                chart->Title()->SetTextFormat(ttfHtml);
            } else if (where == Legend) {
                line->SetTitle(text);
                chart->Legend()->SetLegendStyle(lsSeries);
                chart->Legend()->SetTextFormat(ttfHtml);
            } else {
                line->Marks()->SetVisible(true);
                line->Marks()->SetTextFormat(ttfHtml);
                line->Marks()->SetStyle(smsLabel);
                for (int i = 0; i < line->Count(); ++i) line->SetPointLabel(i, text);
            }
            TBitmap target(300, 220);
            target.SetPixelFormat(pf24bit);
            EXPECT_NO_THROW(chart->Draw(target.Canvas(), TRect{0, 0, 300, 220}));
            int red = 0;
            for (int y = 0; y < 220; ++y)
                for (int x = 0; x < 300; ++x) {
                    const unsigned char* p = target.ScanLine(y) + x * 3;
                    red += p[2] > 200 && p[1] < 60 && p[0] < 60;
                }
            EXPECT_GT(red, 200);
        }
}

// A title written as markup stands where the same title written plainly stands, under each
// alignment, framed to its text or spanning the chart: centred or to the right as the user set
// it, its frame measured by what is shown, not by the tags. The markup was written from the
// box's left whatever the alignment, and a framed box was measured with its tags as letters.
TEST(ChartMarkupTexts, AMarkupTitleIsAlignedAsAPlainOne) {
    RegisterTestChartClasses();
    const struct {
        TAlignment Alignment;
        bool Framed;
    } cases[] = {{taLeftJustify, false},
                 {taCenter, false},
                 {taRightJustify, false},
                 {taCenter, true},
                 {taRightJustify, true}};
    // The blue letters' left and right ends.
    const auto drawn = [](bool markup, TAlignment alignment, bool framed) {
        TComponent form(nullptr);
        auto* chart = new TChart(&form);
        chart->SetBounds(0, 0, 400, 200);
        chart->SetView3D(false);
        chart->SetColor(clWhite);
        TChartTitle& title = *chart->Title();
        title.SetTextFormat(markup ? ttfHtml : ttfNormal);
        title.SetCaption(markup ? "<b>Flux</b> density" : "Flux density");
        title.SetAlignment(alignment);
        title.SetAdjustFrame(framed);
        title.Font()->SetColor(clBlue);
        title.Font()->SetStyle({});
        TBitmap target(400, 200);
        target.SetPixelFormat(pf24bit);
        chart->Draw(target.Canvas(), TRect{0, 0, 400, 200});
        int left = 400, right = -1;
        for (int y = 0; y < 60; ++y)
            for (int x = 0; x < 400; ++x) {
                const unsigned char* p = target.ScanLine(y) + x * 3;  // blue, green, red
                if (p[0] > 150 && p[1] < 100 && p[2] < 100) {
                    left = std::min(left, x);
                    right = std::max(right, x);
                }
            }
        return std::pair{left, right};
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(int(c.Alignment)) + (c.Framed ? " framed" : " spanning"));
        const auto [plainLeft, plainRight] = drawn(false, c.Alignment, c.Framed);
        const auto [markupLeft, markupRight] = drawn(true, c.Alignment, c.Framed);
        ASSERT_GE(plainRight, 0);
        ASSERT_GE(markupRight, 0);
        // The bold word is a few pixels wider: the text's place, not its width, is compared.
        const int slack = 8;
        if (c.Alignment == taLeftJustify)
            EXPECT_NEAR(markupLeft, plainLeft, slack);
        else if (c.Alignment == taRightJustify)
            EXPECT_NEAR(markupRight, plainRight, slack);
        else
            EXPECT_NEAR(markupLeft + markupRight, plainLeft + plainRight, slack);
    }
}

// The blue letters' rows and the red plot line's rows of a chart whose top title or foot holds
// the given lines, written plainly or as markup.
struct TTitleRows {
    int InkTop = 400, InkBottom = -1, PlotTop = 400, PlotBottom = -1;
};
TTitleRows DrawTitleLines(bool foot, TTextFormat format, const std::vector<std::string>& lines,
                          int fontSize = 0) {
    TComponent form(nullptr);
    auto* chart = new TChart(&form);
    chart->SetBounds(0, 0, 400, 300);
    chart->SetView3D(false);
    chart->SetColor(clWhite);
    chart->Legend()->SetVisible(false);
    auto* line = new TLineSeries(&form);
    chart->AddSeries(line);
    line->SetSeriesColor(clRed);
    line->LinePen()->SetWidth(3);
    for (double v : {1.0, 3.0}) line->AddValue(v);
    chart->Title()->SetVisible(!foot);
    TChartTitle& title = foot ? *static_cast<TChartTitle*>(chart->Foot()) : *chart->Title();
    title.SetVisible(true);
    title.SetTextFormat(format);
    title.Text()->Clear();
    for (const std::string& l : lines) title.Text()->Add(l);
    title.Font()->SetColor(clBlue);
    title.Font()->SetStyle({});
    if (fontSize > 0) title.Font()->SetSize(fontSize);
    TBitmap target(400, 300);
    target.SetPixelFormat(pf24bit);
    chart->Draw(target.Canvas(), TRect{0, 0, 400, 300});
    TTitleRows rows;
    for (int y = 0; y < 300; ++y)
        for (int x = 0; x < 400; ++x) {
            const unsigned char* p = target.ScanLine(y) + x * 3;  // blue, green, red
            if (p[0] > 150 && p[1] < 100 && p[2] < 100) {
                rows.InkTop = std::min(rows.InkTop, y);
                rows.InkBottom = std::max(rows.InkBottom, y);
            }
            if (p[2] > 200 && p[1] < 60 && p[0] < 60) {
                rows.PlotTop = std::min(rows.PlotTop, y);
                rows.PlotBottom = std::max(rows.PlotBottom, y);
            }
        }
    return rows;
}

void ExpectRowsNear(const TTitleRows& markup, const TTitleRows& plain) {
    ASSERT_GE(plain.InkBottom, 0);
    ASSERT_GE(markup.InkBottom, 0);
    EXPECT_NEAR(markup.InkTop, plain.InkTop, 3);
    EXPECT_NEAR(markup.InkBottom, plain.InkBottom, 3);
    EXPECT_NEAR(markup.PlotTop, plain.PlotTop, 3);
    EXPECT_NEAR(markup.PlotBottom, plain.PlotBottom, 3);
}

// A foot of two lines written as markup stands where the plain one stands, above the panel's
// bottom edge. Its first line is drawn at the last line's place and the second below the box,
// cut by the picture's edge (ChartTitle.cpp:217 anchors a foot's markup one line up, not all).
TEST(ChartMarkupTexts, AMarkupFootOfTwoLinesStandsWhereAPlainOneStands) {
    RegisterTestChartClasses();
    const TTitleRows plain = DrawTitleLines(true, ttfNormal, {"Flux", "density"});
    const TTitleRows markup = DrawTitleLines(true, ttfHtml, {"<u></u>Flux", "<u></u>density"});
    ExpectRowsNear(markup, plain);
}

// A title whose markup breaks its line (BR) or grows its font (a heading) takes the room of
// what it shows, as the same text written plainly on two lines or in the large font:
// the plot starts below it. The box is one normal line per stored string (ChartTitle.cpp:128),
// so the second line and the large letters are drawn over the plot.
TEST(ChartMarkupTexts, AMarkupTitleTakesTheRoomOfWhatItShows) {
    RegisterTestChartClasses();
    for (const bool foot : {false, true}) {
        SCOPED_TRACE(foot ? "foot" : "title");
        ExpectRowsNear(DrawTitleLines(foot, ttfHtml, {"Flux<br>density"}),
                       DrawTitleLines(foot, ttfNormal, {"Flux", "density"}));
        ExpectRowsNear(DrawTitleLines(foot, ttfHtml, {"<H2>Flux"}),
                       DrawTitleLines(foot, ttfNormal, {"Flux"}, 36));
    }
}

// A title line whose markup writes a large word and then smaller ones (a heading closed, a
// subscript) takes the room of what it shows, as the same line written plainly in its largest
// font: the plot starts as close below the lowest letters. The smaller run is moved down to the
// line's foot and then counted a whole line deeper again (TeeHtml.cpp:429 adds the line height to
// the moved Y), so the plot stands 30 to 70 pixels lower than what the title shows.
TEST(ChartMarkupTexts, AMarkupLineOfMixedSizesTakesNoMoreRoomThanItShows) {
    RegisterTestChartClasses();
    const struct {
        const char* Markup;
        int Size;
        const char* Plain;
        int PlainSize;
    } cases[] = {{"<H2>Flux</> density", 10, "Flux density", 36},
                 {"<H1>F</><H6>lux", 10, "Flux", 48},
                 {"x<SUB>2</SUB> y", 40, "x2 y", 40}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Markup);
        const TTitleRows markup = DrawTitleLines(false, ttfHtml, {c.Markup}, c.Size);
        const TTitleRows plain = DrawTitleLines(false, ttfNormal, {c.Plain}, c.PlainSize);
        ASSERT_GE(markup.InkBottom, 0);
        ASSERT_GE(plain.InkBottom, 0);
        // The empty room between the lowest letters and the plot.
        EXPECT_LE(markup.PlotTop - markup.InkBottom, plain.PlotTop - plain.InkBottom + 6);
    }
}

// A line after a heading's line stands below the heading, as the next line of a plain text
// stands below the one above: the title grows by it. A new line steps down by its own font's
// height from the top of the line above (TeeHtml.cpp:418), not by the height the line above
// took, so a small line after a heading is written over the heading's letters and the title
// shows no more than the heading alone.
TEST(ChartMarkupTexts, ALineAfterAHeadingStandsBelowIt) {
    RegisterTestChartClasses();
    for (const int size : {8, 10, 14}) {
        SCOPED_TRACE("size " + std::to_string(size));
        const TTitleRows alone = DrawTitleLines(false, ttfHtml, {"<H2>Flux</>"}, size);
        const TTitleRows both = DrawTitleLines(false, ttfHtml, {"<H2>Flux</><br>density"}, size);
        ASSERT_GE(alone.InkBottom, 0);
        EXPECT_GE(both.InkBottom, alone.InkBottom + size / 2);
        EXPECT_LT(both.InkBottom, both.PlotTop);
    }
}

// A legend or marks written as markup, saved and read back, draw the same pixels: the markup
// setting is kept. Neither the legend (ChartLegend.cpp:426) nor the marks (SeriesMarks.cpp:300)
// store TextFormat, so the copy writes the tags as letters; titles and the legend title keep it.
TEST(ChartMarkupTexts, AMarkupLegendOrMarksReadBackDrawTheSamePixels) {
    RegisterTestChartClasses();
    RegisterClasses({&TLineSeries::StaticClass()});
    const auto drawn = [](TChart& chart) {
        TBitmap target(300, 220);
        target.SetPixelFormat(pf24bit);
        chart.Draw(target.Canvas(), TRect{0, 0, 300, 220});
        return target.Image().copy();
    };
    enum TWhere { Title, LegendTitle, Legend, Marks };
    for (const TWhere where : {Title, LegendTitle, Legend, Marks}) {
        SCOPED_TRACE(int(where));
        TComponent form(nullptr);
        auto* chart = new TChart(&form);
        chart->SetName("Chart1");
        chart->SetBounds(0, 0, 300, 220);
        chart->SetView3D(false);
        auto* line = new TLineSeries(chart);
        line->SetName("Series1");
        chart->AddSeries(line);
        for (double v : {1.0, 3.0, 2.0}) line->AddValue(v);
        line->DataEnteredByHand = true;
        const char* text = "<b>Flux</b> <i>x</i>";
        if (where == Title) {
            chart->Title()->SetCaption(text);
            chart->Title()->SetTextFormat(ttfHtml);
        } else if (where == LegendTitle) {
            chart->Legend()->Title()->SetCaption(text);
            chart->Legend()->Title()->SetVisible(true);
            chart->Legend()->Title()->SetTextFormat(ttfHtml);
        } else if (where == Legend) {
            line->SetTitle(text);
            chart->Legend()->SetLegendStyle(lsSeries);
            chart->Legend()->SetTextFormat(ttfHtml);
        } else {
            line->Marks()->SetVisible(true);
            line->Marks()->SetTextFormat(ttfHtml);
            line->Marks()->SetStyle(smsLabel);
            for (int i = 0; i < line->Count(); ++i) line->SetPointLabel(i, text);
        }
        TMemoryStream stream;
        WriteComponentToStream(stream, chart);
        TComponent otherForm(nullptr);
        auto* copy = new TChart(&otherForm);
        stream.SetPosition(0);
        ReadComponentFromStream(stream, copy);
        const QImage original = drawn(*chart), readBack = drawn(*copy);
        int differing = 0;
        for (int y = 0; y < 220; ++y)
            for (int x = 0; x < 300; ++x) differing += original.pixel(x, y) != readBack.pixel(x, y);
        EXPECT_EQ(differing, 0);
    }
}

// A centred line (CENTER) of two runs (a word underlined after a plain one) shows both words side
// by side, as wide as the same line not centred. Each run is centred by itself
// (TeeHtml.cpp:416, CentredStart takes the run's width, not the line's), so the second word is
// written over the first.
TEST(ChartMarkupTexts, ACentredLineOfSeveralRunsShowsThemSideBySide) {
    RegisterTestChartClasses();
    // The blue letters' left and right ends.
    const auto drawn = [](const char* text) {
        TComponent form(nullptr);
        auto* chart = new TChart(&form);
        chart->SetBounds(0, 0, 400, 200);
        chart->SetView3D(false);
        chart->SetColor(clWhite);
        TChartTitle& title = *chart->Title();
        title.SetTextFormat(ttfHtml);
        title.SetCaption(text);
        title.Font()->SetColor(clBlue);
        title.Font()->SetStyle({});
        title.Font()->SetSize(14);
        TBitmap target(400, 200);
        target.SetPixelFormat(pf24bit);
        chart->Draw(target.Canvas(), TRect{0, 0, 400, 200});
        int left = 400, right = -1;
        for (int y = 0; y < 60; ++y)
            for (int x = 0; x < 400; ++x) {
                const unsigned char* p = target.ScanLine(y) + x * 3;  // blue, green, red
                if (p[0] > 150 && p[1] < 100 && p[2] < 100) {
                    left = std::min(left, x);
                    right = std::max(right, x);
                }
            }
        return std::pair{left, right};
    };
    const auto [plainLeft, plainRight] = drawn("Flux <U>density</U>");
    const auto [centredLeft, centredRight] = drawn("<CENTER>Flux <U>density</U></CENTER>");
    ASSERT_GE(plainRight, 0);
    ASSERT_GE(centredRight, 0);
    EXPECT_NEAR(centredRight - centredLeft, plainRight - plainLeft, 4);
}

// A title or foot whose markup closes a subscript it never opened (a stray "</SUB>", as a user
// may leave after editing) still shows its word whole within its box, as the plain word: above
// the plot for a title, below it for a foot. Each stray close lifts the line by a line's height
// (TeeHtml.cpp:346) and the measure counts nothing above the text's start, so the title's word
// is cut at the picture's top edge or gone, and the foot's is written over the plot.
TEST(ChartMarkupTexts, AStrayClosingTagLeavesTheWordInItsBox) {
    RegisterTestChartClasses();
    for (const bool foot : {false, true}) {
        SCOPED_TRACE(foot ? "foot" : "title");
        const TTitleRows plain = DrawTitleLines(foot, ttfNormal, {"Flux"}, 12);
        const TTitleRows markup = DrawTitleLines(foot, ttfHtml, {"</SUB></SUB></SUB>Flux"}, 12);
        ASSERT_GE(plain.InkBottom, 0);
        if (markup.InkBottom < 0) {
            ADD_FAILURE() << "the word is not shown";
            continue;
        }
        EXPECT_NEAR(markup.InkBottom - markup.InkTop, plain.InkBottom - plain.InkTop, 2);
        if (foot)
            EXPECT_GT(markup.InkTop, markup.PlotBottom);
        else
            EXPECT_LT(markup.InkBottom, markup.PlotTop);
    }
}

}  // namespace

namespace {

// A title framed to its markup holds the rule (HR) drawn in it: the box is as wide as the rule,
// and the rule stays inside it. The rule took no room in the measure, and ran out of a box as
// narrow as the words beside it.
TEST(ChartMarkupTexts, ATitleFramedToItsMarkupHoldsItsRule) {
    RegisterTestChartClasses();
    for (const TAlignment alignment : {taLeftJustify, taCenter, taRightJustify}) {
        SCOPED_TRACE(int(alignment));
        TComponent form(nullptr);
        TBitmap target;
        DrawChart(*ChartWithFramedMarkupTitle(form, "Flux<HR>density", alignment), target);
        // The yellow box's columns, and the rule's grey pixels in the box's rows.
        const TRect box = YellowFaceIn(target);
        ASSERT_GE(box.Right, 0);
        int rule = 0, outside = 0;
        for (int y = box.Top; y <= box.Bottom; ++y)
            for (int x = 2; x < 398; ++x) {  // within the panel's bevel, grey too
                const unsigned char* p = PixelAt(target, x, y);
                if (p[0] != 128 || p[1] != 128 || p[2] != 128) continue;
                ++rule;
                outside += x < box.Left || x > box.Right;
            }
        EXPECT_GE(rule, 100);
        EXPECT_EQ(outside, 0) << "box " << box.Left << ".." << box.Right;
    }
}

}  // namespace

namespace {

// A right-aligned title of two lines parted by a rule (HR) ends both lines at the same right
// edge: the rule's length does not push the second line to the box's left.
TEST(ChartMarkupTexts, ARightAlignedTitleEndsBothLinesOfARuleAtItsRight) {
    RegisterTestChartClasses();
    TComponent form(nullptr);
    auto* chart = new TChart(&form);
    chart->SetBounds(0, 0, 400, 200);
    chart->SetView3D(false);
    chart->SetColor(clWhite);
    chart->Legend()->SetVisible(false);
    TChartTitle& title = *chart->Title();
    title.SetTextFormat(ttfHtml);
    title.SetCaption("Flux<HR>density");
    title.SetAlignment(taRightJustify);
    title.Font()->SetColor(clBlue);
    title.Shadow()->SetVisible(false);
    TBitmap target(400, 200);
    target.SetPixelFormat(pf24bit);
    chart->Draw(target.Canvas(), TRect{0, 0, 400, 200});
    // The blue ink's rows, cut into lines where a row holds none, and each line's right edge.
    std::vector<int> rights;
    bool inLine = false;
    for (int y = 0; y < 100; ++y) {
        int right = -1;
        for (int x = 0; x < 400; ++x) {
            const unsigned char* p = target.ScanLine(y) + x * 3;  // blue, green, red
            if (p[0] > 150 && p[1] < 80 && p[2] < 80) right = x;
        }
        if (right < 0) {
            inLine = false;
            continue;
        }
        if (!inLine) rights.push_back(right);
        inLine = true;
        rights.back() = std::max(rights.back(), right);
    }
    ASSERT_EQ(rights.size(), 2u);
    EXPECT_NEAR(rights[1], rights[0], 3);
}

}  // namespace

namespace {

// A title of two stored lines, the first ending in a tag (a bold word), stands as the plain one
// does: no empty line between them, and the plot as close below.
TEST(ChartMarkupTexts, ATitleLineEndingInATagIsFollowedByTheNextWithNoGap) {
    // The joined lines' break comes as a token of its own after the tag: it steps down
    // (TeeHtml.cpp:277) and the word after it steps down again as a new line (TeeHtml.cpp:467).
    RegisterTestChartClasses();
    for (const bool foot : {false, true}) {
        SCOPED_TRACE(foot ? "foot" : "title");
        ExpectRowsNear(DrawTitleLines(foot, ttfHtml, {"<B>Flux</B>", "density"}),
                       DrawTitleLines(foot, ttfNormal, {"Flux", "density"}));
    }
}

}  // namespace

namespace {

// A title framed to its markup holds the picture (IMG) shown at the end of its line: the box is
// as wide as the words and the picture.
TEST(ChartMarkupTexts, ATitleFramedToItsMarkupHoldsItsPicture) {
    // The picture moves the line's X past itself but not the width found (TeeHtml.cpp:570): the
    // box ends where the words do and the picture is drawn beyond its right edge.
    RegisterTestChartClasses();
    const TRedPictureServed served(40, 8);
    for (const TAlignment alignment : {taLeftJustify, taCenter, taRightJustify}) {
        SCOPED_TRACE(int(alignment));
        TComponent form(nullptr);
        TBitmap target;
        DrawChart(*ChartWithFramedMarkupTitle(form, "Flux<IMG SRC=\"bar.bmp\">", alignment),
                  target);
        const TRect box = YellowFaceIn(target);
        ASSERT_GE(box.Right, 0);
        int red = 0, outside = 0;
        for (int y = 0; y < 100; ++y)
            for (int x = 0; x < 400; ++x) {
                if (!Red(PixelAt(target, x, y))) continue;
                ++red;
                outside += x < box.Left || x > box.Right;
            }
        EXPECT_GE(red, 40 * 8);
        EXPECT_EQ(outside, 0) << "box " << box.Left << ".." << box.Right;
    }
}

}  // namespace

namespace {

// A title framed to its markup holds a line of several centred stretches and the words between
// them: no letter is drawn beside the yellow box.
TEST(ChartMarkupTexts, ATitleFramedToItsMarkupHoldsSeveralCentredStretches) {
    // The box is measured wide enough for the last stretch and what follows it only
    // (TeeHtml.cpp:581); drawn, the first stretch is centred and the rest runs out of the box.
    RegisterTestChartClasses();
    for (const TAlignment alignment : {taLeftJustify, taCenter, taRightJustify}) {
        SCOPED_TRACE(int(alignment));
        TComponent form(nullptr);
        TBitmap target;
        DrawChart(
            *ChartWithFramedMarkupTitle(
                form, "<CENTER>Flux</CENTER> in <CENTER>W</CENTER> per square metre", alignment),
            target);
        const TRect box = YellowFaceIn(target);
        ASSERT_GE(box.Right, 0);
        int ink = 0, outside = 0;
        for (int y = box.Top; y <= box.Bottom; ++y)
            for (int x = 2; x < 398; ++x) {  // within the panel's bevel
                const unsigned char* p = PixelAt(target, x, y);
                if (Yellow(p) || (p[0] > 200 && p[1] > 200 && p[2] > 200)) continue;  // box, white
                ++ink;
                outside += x < box.Left || x > box.Right;
            }
        EXPECT_GT(ink, 0);
        EXPECT_EQ(outside, 0) << "box " << box.Left << ".." << box.Right;
    }
}

}  // namespace

namespace {

// A title framed to a picture, its frame's pen hidden, paints and takes every row of the picture:
// the picture's last row lies neither outside the title's face nor outside where a click finds it.
TEST(ChartMarkupTexts, ATitleFramedToAPictureHoldsAndTakesItsLastRow) {
    // With no pen the face is filled, and hit, a row short of the box: a box exactly as deep as
    // the markup loses the picture's last row, as a picture fills its line to the foot.
    RegisterTestChartClasses();
    const TRedPictureServed served(12, 8);
    TComponent form(nullptr);
    TChart& chart =
        *ChartWithFramedMarkupTitle(form, "<IMG SRC=a.bmp WIDTH=60 HEIGHT=40>", taLeftJustify);
    TBitmap target;
    DrawChart(chart, target);
    // The face's yellow rows, and the picture's red pixels below them or not taken by the title.
    const int faceBottom = YellowFaceIn(target).Bottom;
    ASSERT_GE(faceBottom, 0);
    int red = 0, below = 0, missed = 0;
    for (int y = 0; y < 100; ++y)
        for (int x = 0; x < 400; ++x) {
            if (!Red(PixelAt(target, x, y))) continue;
            ++red;
            below += y > faceBottom;
            missed += !chart.Title()->ContainsPoint(x, y);
        }
    EXPECT_EQ(red, 60 * 40);
    EXPECT_EQ(below, 0);
    EXPECT_EQ(missed, 0);
}

}  // namespace
