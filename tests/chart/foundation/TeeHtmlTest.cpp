#include <gtest/gtest.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "chart/foundation/TeeCanvas3D.h"
#include "chart/foundation/TeeHtml.h"
#include "platform/graphics/Bitmap.h"
#include "platform/graphics/Font.h"
#include "platform/graphics/GraphicFormats.h"
#include "platform/graphics/Icon.h"
#include "platform/rtl/Streams.h"
#include "tests/chart/foundation/RecordingCanvas3D.h"
#include "tests/chart/foundation/SurfaceFixture.h"
#include "tests/platform/graphics/IconFixture.h"

namespace {

// Fixed metrics: each byte is 10 pixels wide and a text is as high as the font's size. Runs are
// written down with the font they went out in.
class TMarkupCanvas : public TRecordingCanvas3D {
public:
    struct TRun {
        std::string Text;
        int X, Y, Size;
        uint64_t Styles;
        bool operator==(const TRun&) const = default;
        friend void PrintTo(const TRun& r, std::ostream* os) {
            *os << '"' << r.Text << "\" at " << r.X << ',' << r.Y << " size " << r.Size
                << " styles " << r.Styles;
        }
    };
    std::vector<TRun> Runs;
    struct TTurnedRun {
        std::string Text;
        int X, Y;
        double Angle;
        bool operator==(const TTurnedRun&) const = default;
        friend void PrintTo(const TTurnedRun& r, std::ostream* os) {
            *os << '"' << r.Text << "\" at " << r.X << ',' << r.Y << " turned " << r.Angle;
        }
    };
    std::vector<TTurnedRun> Turned;
    void DrawTextAt(int X, int Y, std::string_view Text) override {
        Runs.push_back({std::string(Text), X, Y, Font()->Size(), Font()->Style().Mask()});
    }
    void DrawRotatedText(int X, int Y, std::string_view Text, double Angle) override {
        Turned.push_back({std::string(Text), X, Y, Angle});
    }
    int MeasureTextWidth(std::string_view Text) override { return 10 * int(Text.size()); }
    int MeasureTextHeight(std::string_view) override { return Font()->Size(); }
};

struct TMarkup : TSurfaceOnBitmap<TMarkupCanvas> {
    TMarkup() : TSurfaceOnBitmap(10, 10) {
        Surface.Font()->SetName("Tahoma");
        Surface.Font()->SetSize(10);
        Surface.Font()->SetColor(clBlack);
        Surface.Font()->SetStyle({});
    }
};

const uint64_t Plain = 0;
const uint64_t Bold = TFontStyles{fsBold}.Mask();
const uint64_t BoldItalic = TFontStyles{fsBold, fsItalic}.Mask();

TEST(TeeHtmlTest, RunsGoOutWithTheFontTheTagsSet) {
    using TRun = TMarkupCanvas::TRun;
    struct TCase {
        const char* Markup;
        std::vector<TRun> Runs;
    };
    const TCase cases[] = {
        {"a&amp;b", {{"a&b", 0, 0, 10, Plain}}},
        {"&amp;lt;", {{"&lt;", 0, 0, 10, Plain}}},  // decoded once only
        {"<B>x</B>y", {{"x", 0, 0, 10, Bold}, {"y", 10, 0, 10, Plain}}},
        {"<B>x</>y", {{"x", 0, 0, 10, Bold}, {"y", 10, 0, 10, Plain}}},
        {"<BIG>x</>y", {{"x", 0, 0, 12, Plain}, {"y", 10, 1, 10, Plain}}},
        {"<H1>Word</H1>", {{"Word", 0, 0, 48, Plain}, {"</H1>", 40, 0, 48, Plain}}},
        {"ab\r\ncd", {{"ab\r\ncd", 0, 0, 10, Plain}}},
        {"ab<BR>cd", {{"ab", 0, 0, 10, Plain}, {"cd", 0, 10, 10, Plain}}},
        {"<FONT size=+4 color=red>x</FONT>y", {{"x", 0, 0, 14, Plain}, {"y", 10, 3, 10, Plain}}},
        // The small run stands at its line's foot; the full one after it at the line's top, not
        // moved down with it.
        {"<FONT weight=BOLD, ITALIC><SMALL>x</>y",
         {{"x", 0, 1, 8, BoldItalic}, {"y", 10, 0, 10, BoldItalic}}},
        // A close moves back as far as its opening moved, whatever the two fonts' heights; one
        // with nothing open is ignored.
        {"x<SUB>2</SUB>y",
         {{"x", 0, 0, 10, Plain}, {"2", 10, 9, 5, Plain}, {"y", 20, 0, 10, Plain}}},
        {"</SUB></SUPER>y", {{"y", 0, 0, 10, Plain}}},
    };
    for (const TCase& c : cases) {
        TMarkup f;
        DrawMarkupText(f.Surface, 0, 0, c.Markup);
        EXPECT_EQ(f.Surface.Runs, c.Runs) << c.Markup;
    }
}

// A centred line of several runs centres as a whole, its runs side by side, as the same line in
// one run does.
TEST(TeeHtmlTest, ACentredLineOfSeveralRunsCentresAsAWhole) {
    TMarkup whole, parts;
    DrawMarkupText(whole.Surface, 0, 0, "<CENTER>abcd</CENTER>");
    DrawMarkupText(parts.Surface, 0, 0, "<CENTER>ab<B>cd</B></CENTER>");
    ASSERT_EQ(whole.Surface.Runs.size(), 1u);
    ASSERT_EQ(parts.Surface.Runs.size(), 2u);
    EXPECT_EQ(parts.Surface.Runs[0].X, whole.Surface.Runs[0].X);
    EXPECT_EQ(parts.Surface.Runs[1].X, whole.Surface.Runs[0].X + 20);
}

TEST(TeeHtmlTest, TextOrMarkupReadsTagsOnlyAsMarkup) {
    TMarkup f;
    f.Surface.DrawTextOrMarkup(3, 4, false, "<B>x</B>");
    f.Surface.DrawTextOrMarkup(3, 4, true, "<B>x</B>");
    ASSERT_EQ(f.Surface.Runs.size(), 2u);
    EXPECT_EQ(f.Surface.Runs[0].Text, "<B>x</B>");
    EXPECT_EQ(f.Surface.Runs[0].Styles, 0u);
    EXPECT_EQ(f.Surface.Runs[1].Text, "x");
    EXPECT_NE(f.Surface.Runs[1].Styles, 0u);
}

TEST(TeeHtmlTest, StacksHoldOneTextsTagsAndSavedFonts) {
    TMarkup f;
    DrawMarkupText(f.Surface, 0, 0, "<B>x</B><I><BIG>y");
    EXPECT_EQ(MarkupStyleStack(), (std::vector<std::string>{"<B>", "<I>"}));
    EXPECT_EQ(MarkupFontStack(),
              (std::vector<std::string>{"<FONT size=10 name=Tahoma color=0 weight=ITALIC>"}));
    // The next text starts afresh: its generic close finds nothing of the last one.
    f.Surface.Runs.clear();
    DrawMarkupText(f.Surface, 0, 0, "</>z");
    EXPECT_TRUE(MarkupStyleStack().empty());
    EXPECT_TRUE(MarkupFontStack().empty());
    ASSERT_EQ(f.Surface.Runs.size(), 1u);
    EXPECT_EQ(f.Surface.Runs[0].Size, 12);  // the surface keeps the font the last text left
}

TEST(TeeHtmlTest, FaultyMarkupRaisesWithItsMessage) {
    struct TCase {
        const char* Markup;
        const char* Message;
        bool Parser;
    };
    const TCase cases[] = {
        {"ab<B", "Missing > at B", true},
        {"<FONT face=Arial>x", "Unknown field in FONT: FACE", false},
        {"<FONT weight=HEAVY>x", "Unknown field in FONT WEIGHT=HEAVY", false},
    };
    for (const TCase& c : cases) {
        TMarkup f;
        try {
            DrawMarkupText(f.Surface, 0, 0, c.Markup);
            ADD_FAILURE() << c.Markup;
        } catch (const HtmlParserException& e) {
            EXPECT_TRUE(c.Parser) << c.Markup;
            EXPECT_EQ(e.Message(), c.Message);
        } catch (const Exception& e) {
            EXPECT_FALSE(c.Parser) << c.Markup;
            EXPECT_EQ(e.Message(), c.Message);
        }
    }
}

TEST(TeeHtmlTest, RuleAndMissingImageDrawOnlyWhenDrawing) {
    {
        TMarkup f;
        DrawMarkupText(f.Surface, 5, 7, "<HR><IMG SRC=\"pic.xyz\">");
        const auto& calls = f.Surface.Calls();
        ASSERT_EQ(calls.size(), 7u);
        EXPECT_EQ(calls[0].Args, (std::vector<int>{5, 7}));  // the rule
        EXPECT_EQ(calls[1].Args, (std::vector<int>{105, 7}));
        EXPECT_EQ(calls[1].PenColor, clGray);
        EXPECT_EQ(calls[2].Op, "Rectangle");  // the placeholder, one line lower
        EXPECT_EQ(calls[2].Args, (std::vector<int>{5, 17, 45, 57}));
        EXPECT_EQ(calls[2].PenColor, clRed);
        EXPECT_EQ(calls[2].BrushColor, clWhite);
    }
    {
        TMarkup f;
        const TSize size = MeasureMarkupText(f.Surface, "<HR><IMG SRC=\"pic.xyz\">ab<BR>c");
        EXPECT_TRUE(f.Surface.Calls().empty());
        EXPECT_TRUE(f.Surface.Runs.empty());
        EXPECT_EQ(size.cx, 100);  // the rule's length
        EXPECT_EQ(size.cy, 10);   // one line's height
    }
}

// A turned text is laid out as the level one and turned about its corner, as a plain text turns:
// its lines and runs keep their places along and across the turned text, aligned or not.
TEST(TeeHtmlTest, ATurnedMarkupTextTurnsItsRunsAboutItsCorner) {
    using TTurned = TMarkupCanvas::TTurnedRun;
    struct TCase {
        unsigned Align;
        double Angle;
        std::vector<TTurned> Runs;
    };
    // Level, "ab" and "cd" stand at x 0 and 20 of the first line, "e" at x 0 of the second, 10
    // pixels lower; a right-aligned text's lines end at the corner.
    const TCase cases[] = {
        {TA_LEFT, 90, {{"ab", 100, 50, 90}, {"cd", 100, 30, 90}, {"e", 110, 50, 90}}},
        {TA_LEFT, 270, {{"ab", 100, 50, 270}, {"cd", 100, 70, 270}, {"e", 90, 50, 270}}},
        {TA_LEFT, 180, {{"ab", 100, 50, 180}, {"cd", 80, 50, 180}, {"e", 100, 40, 180}}},
        {TA_RIGHT, 90, {{"ab", 100, 90, 90}, {"cd", 100, 70, 90}, {"e", 110, 60, 90}}},
    };
    for (const TCase& c : cases) {
        TMarkup f;
        f.Surface.SetTextAlignment(c.Align);
        DrawMarkupOrPlainText(f.Surface, 100, 50, "ab<B>cd</B><BR>e", c.Angle);
        EXPECT_EQ(f.Surface.Turned, c.Runs) << c.Angle;
        EXPECT_TRUE(f.Surface.Runs.empty());
        EXPECT_EQ(f.Surface.GetTextAlignment(), c.Align);
    }
    // A rule turns with its text; a text the markup cannot read turns as written.
    TMarkup f;
    DrawMarkupOrPlainText(f.Surface, 100, 50, "<HR>", 90);
    ASSERT_FALSE(f.Surface.Calls().empty());
    EXPECT_EQ(f.Surface.Calls()[0].Args, (std::vector<int>{100, 50}));
    EXPECT_EQ(f.Surface.Calls()[1].Args, (std::vector<int>{100, -50}));
    DrawMarkupOrPlainText(f.Surface, 100, 50, "T < 3", 90);
    EXPECT_EQ(f.Surface.Turned, (std::vector<TTurned>{{"T < 3", 100, 50, 90}}));
}

// The room a chart's text takes: as wide as it shows, as deep as all its lines, whatever the
// tags leave the font at; a text the markup cannot read measured as written.
TEST(TeeHtmlTest, AMarkupBlockTakesTheRoomOfAllItsLines) {
    struct TCase {
        const char* Markup;
        TSize Size;
    };
    const TCase cases[] = {
        {"<B>ab</B>", {20, 10}}, {"ab<BR>c<BR>d", {20, 30}},
        {"<BIG>x", {10, 12}},    {"x<HR>y", {100, 22}},  // the rule's row and a free row under it
        {"T < 3", {50, 10}},
    };
    for (const TCase& c : cases) {
        TMarkup f;
        EXPECT_EQ(MeasureMarkupOrPlainBlock(f.Surface, c.Markup), c.Size) << c.Markup;
        EXPECT_EQ(f.Surface.Font()->Size(), 10) << c.Markup;
        EXPECT_TRUE(f.Surface.Font()->Style().Mask() == Plain) << c.Markup;
    }
}

// A rule spans its text's box, which is as wide as the widest line or the rule's least length,
// so that a box measured for the text holds the rule drawn: under each alignment the rule runs
// from the box's left to its right, and the lines stand where the box puts them. The rule took
// no room in the measure: a box measured for a short text was narrower than the rule in it.
TEST(TeeHtmlTest, ARuleSpansItsTextsBoxAndTheBoxHoldsIt) {
    struct TCase {
        const char* Markup;
        unsigned Align;
        int RuleFrom, RuleTo, TextX;
    };
    const TCase cases[] = {
        {"ab<HR>", TA_LEFT, 200, 300, 200},          {"ab<HR>", TA_RIGHT, 100, 200, 180},
        {"ab<HR>", TA_CENTER, 150, 250, 190},        {"abcdefghijkl<HR>", TA_LEFT, 200, 320, 200},
        {"abcdefghijkl<HR>", TA_RIGHT, 80, 200, 80},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(std::string(c.Markup) + " align " + std::to_string(c.Align));
        TMarkup f;
        EXPECT_EQ(MeasureMarkupOrPlainBlock(f.Surface, c.Markup).cx, c.RuleTo - c.RuleFrom);
        f.Surface.SetTextAlignment(c.Align);
        DrawMarkupOrPlainText(f.Surface, 200, 7, c.Markup);
        const auto& calls = f.Surface.Calls();
        ASSERT_EQ(calls.size(), 2u);
        // Below its line of words, which stands from 7 and is 10 high.
        EXPECT_EQ(calls[0].Args, (std::vector<int>{c.RuleFrom, 17}));
        EXPECT_EQ(calls[1].Args, (std::vector<int>{c.RuleTo, 17}));
        ASSERT_EQ(f.Surface.Runs.size(), 1u);
        EXPECT_EQ(f.Surface.Runs[0].X, c.TextX);
    }
}

// Pictures served from memory: every read is counted.
struct TCountedPictures {
    int Reads = 0;
    TCountedPictures() {
        RegisterStandardGraphicFormats();
        TBitmap picture(6, 4);
        TMemoryStream bytes;
        picture.SaveToStream(bytes);
        Bytes.assign(static_cast<const char*>(bytes.Memory()), size_t(bytes.Size()));
        SetMarkupImageHooks([](const std::string&) { return std::make_unique<TBitmap>(); },
                            [this](const std::string&, TMemoryStream& stream) {
                                ++Reads;
                                stream.WriteBuffer(Bytes.data(), int64_t(Bytes.size()));
                                return 0;
                            });
    }
    ~TCountedPictures() {
        SetMarkupImageHooks(nullptr, nullptr);
        UnregisterStandardGraphicFormats();
    }
    std::string Bytes;
};

TEST(TeeHtmlTest, EachTextReadsItsPicturesOnce) {
    TCountedPictures pictures;
    TMarkup f;
    const std::string text = "<IMG SRC=\"a.bmp\">x<IMG SRC=\"b.bmp\">y";
    for (int paint = 0; paint < 3; ++paint) {
        DrawMarkupText(f.Surface, 0, 0, text);
        EXPECT_EQ(MeasureMarkupText(f.Surface, text).cx, 6 + 10 + 6 + 10);
    }
    EXPECT_EQ(pictures.Reads, 2);
    DrawMarkupText(f.Surface, 0, 0, "<IMG SRC=\"a.bmp\">y");  // another text reads its own
    EXPECT_EQ(pictures.Reads, 3);
    DrawMarkupText(f.Surface, 0, 0, text);
    EXPECT_EQ(pictures.Reads, 3);
}

TEST(TeeHtmlTest, ImageSizesStayWithinWhatAChartShows) {
    TCountedPictures pictures;
    TMarkup f;
    struct TCase {
        const char* Markup;
        int Width;
    };
    const TCase cases[] = {
        {"<IMG SRC=a.bmp WIDTH=2147483647 HEIGHT=2147483647>B", 32767 + 10},
        {"<IMG SRC=a.bmp WIDTH=99999999999999999999>B", 32767 + 10},
        {"<IMG SRC=a.bmp WIDTH=-5>B", 6 + 10},  // none: the picture's own
        {"<IMG SRC=a.bmp WIDTH=40000><IMG SRC=a.bmp WIDTH=40000>B", 2 * 32767 + 10},
    };
    for (const TCase& c : cases) {
        EXPECT_EQ(MeasureMarkupText(f.Surface, c.Markup).cx, c.Width) << c.Markup;
        DrawMarkupText(f.Surface, 0, 0, c.Markup);
        ASSERT_FALSE(f.Surface.Runs.empty());
        EXPECT_EQ(f.Surface.Runs.back().X, c.Width - 10) << c.Markup;
    }
}

// A markup text written by a surface aligned to the right (a legend's value column) keeps its
// runs in order and apart: its picture is the left-aligned one, at the anchor or ending there,
// never its runs piled over each other.
TEST(TeeHtmlTest, ARightAlignedMarkupTextKeepsItsRunsInOrder) {
    const char* markup = "ab<B>cdefgh</B>";
    auto picture = [&](unsigned align, int x) {
        TSurfaceOnBitmap<TTeeCanvas3D> f(200, 40);
        f.Surface.Font()->SetSize(14);
        f.Surface.Font()->SetColor(clBlack);
        f.Surface.SetTextAlignment(align);
        DrawMarkupText(f.Surface, x, 5, markup);
        std::vector<TColor> pixels;
        for (int y = 0; y < 40; ++y)
            for (int i = 0; i < 200; ++i) pixels.push_back(f.At(i, y));
        return pixels;
    };
    TSurfaceOnBitmap<TTeeCanvas3D> m(200, 40);
    m.Surface.Font()->SetSize(14);
    const int width = MeasureMarkupText(m.Surface, markup).cx;
    const auto right = picture(TA_RIGHT, 150);
    EXPECT_TRUE(right == picture(TA_LEFT, 150 - width) || right == picture(TA_LEFT, 150));
}

// Each line of a markup text of several runs a line ends at the anchor when aligned to the right,
// and is centred on it when centred (a mark's lines), as its plain lines would be.
TEST(TeeHtmlTest, EachLineOfAnAlignedMarkupTextEndsOrCentresAtTheAnchor) {
    const char* markup = "ab<B>cdefgh</B><BR>x<I>yz</I>";
    for (const unsigned align : {TA_RIGHT, TA_CENTER}) {
        TSurfaceOnBitmap<TTeeCanvas3D> f(240, 60);
        f.Surface.Font()->SetSize(14);
        f.Surface.Font()->SetColor(clBlack);
        f.Surface.SetTextAlignment(align);
        const int anchor = 120;
        DrawMarkupText(f.Surface, anchor, 2, markup);
        // The ink of each line, the lines parted by a row without ink.
        struct TInk {
            int Left = INT_MAX, Right = INT_MIN;
        };
        std::vector<TInk> lines;
        bool inLine = false;
        for (int y = 0; y < 60; ++y) {
            TInk row;
            for (int x = 0; x < 240; ++x)
                if (f.At(x, y) != clWhite) {
                    row.Left = std::min(row.Left, x);
                    row.Right = std::max(row.Right, x);
                }
            if (row.Right < 0) {
                inLine = false;
                continue;
            }
            if (!inLine) lines.push_back(row);
            inLine = true;
            lines.back().Left = std::min(lines.back().Left, row.Left);
            lines.back().Right = std::max(lines.back().Right, row.Right);
        }
        ASSERT_EQ(lines.size(), 2u) << "alignment " << align;
        for (const TInk& line : lines) {
            if (align == TA_RIGHT) {
                EXPECT_LE(line.Right, anchor);
                EXPECT_GE(line.Right, anchor - 3);
            } else {
                EXPECT_NEAR((line.Left + line.Right + 1) / 2.0, anchor, 2.5);
            }
        }
    }
}
}  // namespace

namespace {

// Right or centred, the words on a rule's line stand where the alignment puts them, by their own
// width, not as if they were as long as the rule.
TEST(TeeHtmlTest, WordsAfterARuleAreAlignedByTheirOwnWidth) {
    struct TCase {
        const char* Markup;
        unsigned Align;
        int WordsX;  // where "cd", 20 px wide, starts for a text anchored at 200
    };
    const TCase cases[] = {
        {"ab<HR>cd", TA_RIGHT, 180},
        {"ab<HR>cd", TA_CENTER, 190},
        {"<HR>cd", TA_RIGHT, 180},
        {"<HR>cd", TA_CENTER, 190},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(std::string(c.Markup) + " align " + std::to_string(c.Align));
        TMarkup f;
        f.Surface.SetTextAlignment(c.Align);
        DrawMarkupOrPlainText(f.Surface, 200, 7, c.Markup);
        ASSERT_FALSE(f.Surface.Runs.empty());
        EXPECT_EQ(f.Surface.Runs.back().X, c.WordsX);
    }
}

// Drawn with no box of its own, a rule is placed by the alignment as a line of its own length
// (ending at the anchor, or centred on it), and the words beside it by theirs.
TEST(TeeHtmlTest, WithNoBoxARuleAndItsWordsAreEachAlignedByTheirOwnLength) {
    struct TCase {
        unsigned Align;
        int RuleFrom, RuleTo, WordsX;
    };
    const TCase cases[] = {{TA_RIGHT, 100, 200, 180}, {TA_CENTER, 150, 250, 190}};
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Align);
        TMarkup f;
        f.Surface.SetTextAlignment(c.Align);
        DrawMarkupText(f.Surface, 200, 7, "<HR>cd");
        const auto& calls = f.Surface.Calls();
        ASSERT_EQ(calls.size(), 2u);
        EXPECT_EQ(calls[0].Args[0], c.RuleFrom);
        EXPECT_EQ(calls[1].Args[0], c.RuleTo);
        ASSERT_EQ(f.Surface.Runs.size(), 1u);
        EXPECT_EQ(f.Surface.Runs[0].X, c.WordsX);
    }
}

}  // namespace

namespace {

// The generic close of a sub- or superscript takes back its move as its own close does: the
// words after "H<SUB>2</>O" stand on the line of the words before it.
TEST(TeeHtmlTest, AGenericCloseOfASubscriptReturnsTheWordsToTheirLine) {
    // "</>" restores the saved font but leaves the script's move in Y (TeeHtml.cpp:405-407).
    const std::pair<const char*, const char*> cases[] = {{"H<SUB>2</>O", "H<SUB>2</SUB>O"},
                                                         {"x<SUPER>2</>y", "x<SUPER>2</SUPER>y"}};
    for (const auto& [markup, closed] : cases) {
        SCOPED_TRACE(markup);
        TMarkup f;
        DrawMarkupText(f.Surface, 0, 7, markup);
        ASSERT_EQ(f.Surface.Runs.size(), 3u);
        EXPECT_EQ(f.Surface.Runs[2].Y, f.Surface.Runs[0].Y);
        EXPECT_EQ(MeasureMarkupOrPlainBlock(f.Surface, markup),
                  MeasureMarkupOrPlainBlock(f.Surface, closed));
    }
}

// Words of one font on one line stand on one foot, before a larger run as after it.
TEST(TeeHtmlTest, WordsBeforeAndAfterALargerRunStandOnTheLinesFoot) {
    // Each run is placed as it comes (TeeHtml.cpp:473): "a" at the top of a line only later
    // made 36 high, "c" at its foot, 25 pixels lower.
    TMarkup f;
    DrawMarkupText(f.Surface, 0, 7, "a<H2>B</>c");
    ASSERT_EQ(f.Surface.Runs.size(), 3u);
    EXPECT_EQ(f.Surface.Runs[0].Y, f.Surface.Runs[2].Y);
}

// In a chart text's own box as well, and the box measured for the text holds what stands on the
// foot: a subscript before the larger run hangs below the line as one after it does.
TEST(TeeHtmlTest, WordsBeforeALargerRunStandOnTheFootInsideTheTextsBox) {
    const char* const markup = "a<SUB>2</SUB><H2>B</>c";
    TMarkup f;
    const int depth = MeasureMarkupOrPlainBlock(f.Surface, markup).cy;
    DrawMarkupOrPlainText(f.Surface, 0, 7, markup);
    ASSERT_EQ(f.Surface.Runs.size(), 4u);
    EXPECT_EQ(f.Surface.Runs[0].Y, f.Surface.Runs[3].Y);
    EXPECT_GT(f.Surface.Runs[1].Y, f.Surface.Runs[0].Y);
    for (const auto& run : f.Surface.Runs) EXPECT_LE(run.Y + run.Size, 7 + depth) << run.Text;
}

// A rule stands below the words before it and above the words after it, and those after it
// stand below everything above (a heading's foot).
TEST(TeeHtmlTest, ARuleStandsBetweenTheLinesItSeparates) {
    // The rule is drawn at the top of the line before it (TeeHtml.cpp:443, Y not yet moved
    // past that line), and the line after it keeps the heading's line height, so that no new
    // line starts and "cd" is placed one normal line below the heading's top (TeeHtml.cpp:416).
    struct TCase {
        const char* Markup;
        int AboveFoot;  // where the words above the rule end
    };
    const TCase cases[] = {{"ab<HR>cd", 17}, {"<H1>Big</><HR>cd", 55}};
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Markup);
        TMarkup f;
        DrawMarkupText(f.Surface, 0, 7, c.Markup);
        const auto& calls = f.Surface.Calls();
        ASSERT_EQ(calls.size(), 2u);
        ASSERT_EQ(f.Surface.Runs.size(), 2u);
        const int ruleY = calls[0].Args[1];
        EXPECT_GE(ruleY, c.AboveFoot);
        EXPECT_GE(f.Surface.Runs[1].Y, ruleY);
        EXPECT_GE(f.Surface.Runs[1].Y, c.AboveFoot);
    }
}

// A centred line holding a picture centres as a whole, the picture counted in its width.
TEST(TeeHtmlTest, ACentredLineWithAPictureCentresAsAWhole) {
    // The stretch's width sums the text runs only (TeeHtml.cpp:477), not the picture
    // (TeeHtml.cpp:521): the line stands half the picture's width too far right.
    TCountedPictures pictures;
    TMarkup f;
    DrawMarkupOrPlainText(f.Surface, 200, 7,
                          "<CENTER>ab<IMG SRC=\"a.bmp\">cd</CENTER><BR>abcdefghijklmnop");
    ASSERT_EQ(f.Surface.Runs.size(), 3u);
    // The box is the long line's, 160 wide; the centred line is 20 + 6 + 20 wide.
    EXPECT_EQ(f.Surface.Runs[0].X, 200 + (160 - 46) / 2);
    EXPECT_EQ(f.Surface.Runs[1].X, f.Surface.Runs[0].X + 26);
}

}  // namespace

namespace {

// A script that opens a line, or runs on past a break, moves the line's start no further than the
// lines above allow; its close then takes back the whole move and lifts the words after it onto
// the line above.
TEST(TeeHtmlTest, WordsAfterAScriptAcrossALineStartStandOnTheirLine) {
    // The new line's step clamps Y to the lines above (TeeHtml.cpp:509), eating the script's
    // move, and the close takes back its whole Amount (TeeHtml.cpp:356).
    for (const char* markup : {"a<BR><SUB>x</SUB>b", "<SUB>a<BR>b</SUB>c", "a<BR><SUB>x</>b"}) {
        SCOPED_TRACE(markup);
        TMarkup f;
        DrawMarkupText(f.Surface, 0, 7, markup);
        ASSERT_EQ(f.Surface.Runs.size(), 3u);
        const auto& first = f.Surface.Runs.front();
        EXPECT_GE(f.Surface.Runs.back().Y, first.Y + first.Size);  // below the first line
    }
}

// A generic close after a nested tag's own generic close closes the script around it: the words
// after "H<SUB><B>2</></>O" stand on the line of the words before it, in the font before it.
TEST(TeeHtmlTest, AGenericCloseClosesTheScriptAroundANestedTag) {
    // The second "</>" finds the previous tag saved no font and pops the (now empty) style
    // stack (TeeHtml.cpp:435-440): the script stays open, small and lowered.
    for (const char* markup :
         {"H<SUB><B>2</></>O", "H<SUB><FONT color=red>2</></>O", "x<SUPER><I>2</></>y"}) {
        SCOPED_TRACE(markup);
        TMarkup f;
        DrawMarkupText(f.Surface, 0, 7, markup);
        ASSERT_EQ(f.Surface.Runs.size(), 3u);
        EXPECT_EQ(f.Surface.Runs[2].Y, f.Surface.Runs[0].Y);
        EXPECT_EQ(f.Surface.Runs[2].Size, 10);
    }
}

// Pictures served from memory, every one the picture given (made see-through when asked, its
// bottom-left pixel's colour left undrawn).
struct TServedPictures {
    TServedPictures(const std::vector<std::vector<TColor>>& rows, bool seeThrough) {
        RegisterStandardGraphicFormats();
        TBitmap picture(int(rows[0].size()), int(rows.size()));
        picture.SetPixelFormat(pf24bit);
        for (int y = 0; y < picture.Height(); ++y)
            for (int x = 0; x < picture.Width(); ++x) {
                uint8_t* bgr = picture.ScanLine(y) + 3 * x;
                bgr[0] = GetBValue(rows[y][x]);
                bgr[1] = GetGValue(rows[y][x]);
                bgr[2] = GetRValue(rows[y][x]);
            }
        TMemoryStream bytes;
        picture.SaveToStream(bytes);
        Bytes.assign(static_cast<const char*>(bytes.Memory()), size_t(bytes.Size()));
        SetMarkupImageHooks(
            [seeThrough](const std::string&) {
                auto bitmap = std::make_unique<TBitmap>();
                bitmap->SetTransparent(seeThrough);
                return bitmap;
            },
            [this](const std::string&, TMemoryStream& stream) {
                stream.WriteBuffer(Bytes.data(), int64_t(Bytes.size()));
                return 0;
            });
    }
    ~TServedPictures() {
        SetMarkupImageHooks(nullptr, nullptr);
        UnregisterStandardGraphicFormats();
    }
    std::string Bytes;
};

// A red picture 6 x 4.
struct TRedPictures : TServedPictures {
    TRedPictures() : TServedPictures(std::vector(4, std::vector<TColor>(6, clRed)), false) {}
};

// The box measured for a chart's text holds its pictures: one ending a line, one on its own, and a
// centred line holding one.
TEST(TeeHtmlTest, ABoxMeasuredForATextHoldsItsPictures) {
    // A picture moves X past itself but the width found stays where the runs left it
    // (TeeHtml.cpp:570): the box ends before the picture, and a centred line wider than the box
    // hangs out of it on both sides.
    TRedPictures pictures;
    for (const char* markup : {"ab<IMG SRC=a.bmp>", "<IMG SRC=a.bmp WIDTH=30 HEIGHT=20>",
                               "<CENTER>ab<IMG SRC=a.bmp WIDTH=30 HEIGHT=8></CENTER><BR>xy"}) {
        SCOPED_TRACE(markup);
        TSurfaceOnBitmap<TTeeCanvas3D> f(300, 100);
        f.Surface.Font()->SetSize(10);
        f.Surface.Font()->SetColor(clBlack);
        const TSize box = MeasureMarkupOrPlainBlock(f.Surface, markup);
        DrawMarkupOrPlainText(f.Surface, 50, 10, markup);
        int left = INT_MAX, right = INT_MIN, reds = 0;
        for (int y = 0; y < 100; ++y)
            for (int x = 0; x < 300; ++x) {
                const TColor c = f.At(x, y);
                if (c == clWhite) continue;
                reds += c == clRed;
                left = std::min(left, x);
                right = std::max(right, x);
            }
        ASSERT_GT(reds, 0);  // the picture was drawn
        EXPECT_GE(left, 50);
        EXPECT_LT(right, 50 + box.cx);
    }
}

// A rule stands between the lines it separates, on a row of its own: the words below it, tall
// capitals and bars included, leave it whole, at every size.
TEST(TeeHtmlTest, ARuleIsCrossedByNoWordsOfTheLineBelow) {
    // The rule takes its row (Deepest counts it) but the line below starts on that same row
    // (TeeHtml.cpp:464, max with ruleY and not ruleY + 1); small fonts ink their box's top row.
    for (const int size : {6, 8, 10, 12, 14, 24}) {
        for (const char* markup : {"ab<HR>\xC3\x89\xC3\x85|[", "<H1>Big</><HR>\xC3\x89|g"}) {
            SCOPED_TRACE(std::string(markup) + " size " + std::to_string(size));
            TSurfaceOnBitmap<TTeeCanvas3D> f(200, 200);
            f.Surface.Font()->SetSize(size);
            f.Surface.Font()->SetColor(clBlack);
            DrawMarkupOrPlainText(f.Surface, 10, 5, markup);
            int grayest = 0;
            for (int y = 0; y < 200; ++y) {
                int grays = 0;
                for (int x = 10; x < 110; ++x) grays += f.At(x, y) == clGray;
                grayest = std::max(grayest, grays);
            }
            EXPECT_EQ(grayest, 100);  // the rule's 100 pixels, none written over
        }
    }
}

}  // namespace

namespace {

// Words after a centred stretch on its line follow it, and the box measured for the text holds
// them as it holds the stretch.
TEST(TeeHtmlTest, WordsAfterACentredStretchOnItsLineStayInTheTextsBox) {
    // While the box is measured a centred run counts from the line's start (TeeHtml.cpp:315),
    // so the box is as wide as the line laid out from its left; drawn, the stretch is centred
    // in that box and the words after it run on past its right edge.
    for (const char* markup : {"<CENTER>ab</CENTER>cdefgh", "<CENTER>x</CENTER><H1>Wide</>"}) {
        SCOPED_TRACE(markup);
        TMarkup f;
        const TSize box = MeasureMarkupOrPlainBlock(f.Surface, markup);
        DrawMarkupOrPlainText(f.Surface, 200, 7, markup);
        ASSERT_FALSE(f.Surface.Runs.empty());
        for (const auto& run : f.Surface.Runs)
            EXPECT_LE(run.X + 10 * int(run.Text.size()), 200 + box.cx) << run.Text;
    }
}

}  // namespace

namespace {

// A centred stretch after words on its line starts past them, whether it centres in the text's own
// box or on the surface: no run is written over another.
TEST(TeeHtmlTest, ACentredStretchAfterWordsOnItsLineLeavesThemWhole) {
    for (const char* markup : {"abcdef<CENTER>g</CENTER>h", "ab<CENTER>cd"}) {
        for (const bool ownBox : {true, false}) {
            SCOPED_TRACE(std::string(markup) + (ownBox ? " in its box" : " on the surface"));
            TMarkup f;
            if (ownBox)
                DrawMarkupOrPlainText(f.Surface, 0, 7, markup);
            else
                DrawMarkupText(f.Surface, 0, 7, markup);
            ASSERT_GE(f.Surface.Runs.size(), 2u);
            for (size_t i = 1; i < f.Surface.Runs.size(); ++i) {
                const auto& before = f.Surface.Runs[i - 1];
                EXPECT_GE(f.Surface.Runs[i].X, before.X + 10 * int(before.Text.size()))
                    << f.Surface.Runs[i].Text;
            }
        }
    }
}

}  // namespace

namespace {

// A break on a line with nothing on it yet leaves that line empty, as a stored line break there
// does: "ab<BR><BR>c" shows an empty line between "ab" and "c", as "ab<BR>" and "c" stored on two
// lines do.
TEST(TeeHtmlTest, TwoBreaksInARowLeaveAnEmptyLine) {
    // A break tag only ends its line (TeeHtml.cpp:394), and the next run steps down once
    // however many lines ended before it; a stored line break on an empty line steps down a
    // line of its own (TeeHtml.cpp:295).
    for (const char* markup : {"ab<BR><BR>c", "ab<P><P>c", "ab\r\n<BR>c", "ab<BR>\r\nc"}) {
        SCOPED_TRACE(markup);
        TMarkup f;
        DrawMarkupOrPlainText(f.Surface, 0, 7, markup);
        ASSERT_EQ(f.Surface.Runs.size(), 2u);
        EXPECT_EQ(f.Surface.Runs[1].Y, 7 + 20);
        EXPECT_EQ(MeasureMarkupOrPlainBlock(f.Surface, markup).cy, 30);
    }
}

}  // namespace

namespace {

// Several centred stretches on one line, and the words between them, stay in the box measured for
// the text and are written one after the other.
TEST(TeeHtmlTest, SeveralCentredStretchesOnALineStayInTheTextsBox) {
    // The measure makes room for the last stretch and what follows it only (TeeHtml.cpp:581);
    // drawn, the first stretch is centred and everything after it runs past the box's right edge.
    for (const char* markup : {"<CENTER>a</CENTER>bbbb<CENTER>c</CENTER>dddd",
                               "<CENTER>a</CENTER><CENTER>b</CENTER>ccccc",
                               "x<CENTER>a</CENTER>bb<CENTER>c</CENTER>dd"}) {
        for (const unsigned align : {unsigned(TA_LEFT), unsigned(TA_CENTER), unsigned(TA_RIGHT)}) {
            SCOPED_TRACE(std::string(markup) + " align " + std::to_string(align));
            TMarkup f;
            f.Surface.SetTextAlignment(align);
            const TSize box = MeasureMarkupOrPlainBlock(f.Surface, markup);
            DrawMarkupOrPlainText(f.Surface, 200, 7, markup);
            const int left = align == TA_RIGHT    ? 200 - box.cx
                             : align == TA_CENTER ? 200 - box.cx / 2
                                                  : 200;
            int reached = left;
            for (const auto& run : f.Surface.Runs) {
                EXPECT_GE(run.X, reached) << run.Text;
                reached = run.X + 10 * int(run.Text.size());
                EXPECT_LE(reached, left + box.cx) << run.Text;
            }
        }
    }
}

// A break on an empty line leaves that line empty below a tall line as well: "b" stands a line
// lower after two breaks than after one.
TEST(TeeHtmlTest, TwoBreaksAfterATallLineLeaveAnEmptyLine) {
    // The empty line steps from the tall line's top (TeeHtml.cpp:309) and the next line is then
    // pushed down to the tall line's foot (TeeHtml.cpp:542), which swallows the step.
    const std::pair<const char*, const char*> cases[] = {
        {"<H1>A</><BR>b", "<H1>A</><BR><BR>b"},
        {"<H1>A</>\r\nb", "<H1>A</>\r\n\r\nb"},
        {"a<SUB>2</SUB><BR>b", "a<SUB>2</SUB><BR><BR>b"},
    };
    for (const auto& [once, twice] : cases) {
        SCOPED_TRACE(twice);
        TMarkup one, two;
        DrawMarkupOrPlainText(one.Surface, 0, 7, once);
        DrawMarkupOrPlainText(two.Surface, 0, 7, twice);
        ASSERT_FALSE(one.Surface.Runs.empty());
        ASSERT_FALSE(two.Surface.Runs.empty());
        EXPECT_GE(two.Surface.Runs.back().Y, one.Surface.Runs.back().Y + 10);
    }
}

// A style closed by its own tag is no longer open: the generic close after it closes the tag
// still open around it, and the words after it go out in the font before that.
TEST(TeeHtmlTest, AGenericCloseAfterAStylesOwnCloseClosesTheTagStillOpen) {
    // "</B>" clears the style but leaves it on the style stack (TeeHtml.cpp:469), and the generic
    // close pops it again (TeeHtml.cpp:397): the font, or the script, stays open.
    // "c" stands on its line's foot: below the top of a line the larger words made taller, on the
    // line itself once the script is closed.
    const std::pair<const char*, int> cases[] = {
        {"<FONT size=20><B>a</B>b</>c", 7 + 20 - 10 - 1},
        {"<BIG><I>a</I>b</>c", 7 + 12 - 10 - 1},
        {"x<SUB><U>a</U>b</>c", 7},
    };
    for (const auto& [markup, y] : cases) {
        SCOPED_TRACE(markup);
        TMarkup f;
        DrawMarkupText(f.Surface, 0, 7, markup);
        ASSERT_FALSE(f.Surface.Runs.empty());
        EXPECT_EQ(f.Surface.Runs.back().Size, 10);
        EXPECT_EQ(f.Surface.Runs.back().Y, y);
    }
}

// Where a surface was inked: the smallest rectangle holding every pixel that is not white, and how
// many of them are red (a picture).
struct TInk {
    int Left = INT_MAX, Right = INT_MIN, Top = INT_MAX, Bottom = INT_MIN;
};
TInk InkOn(TSurfaceOnBitmap<TTeeCanvas3D>& f, int width, int height) {
    TInk ink;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            if (f.At(x, y) == clWhite) continue;
            ink.Left = std::min(ink.Left, x);
            ink.Right = std::max(ink.Right, x);
            ink.Top = std::min(ink.Top, y);
            ink.Bottom = std::max(ink.Bottom, y);
        }
    return ink;
}

// What a superscript raises, a picture or a run taller than its line, stays below the top of the
// box measured for the text, at every size.
TEST(TeeHtmlTest, WhatASuperscriptRaisesStaysInTheTextsBox) {
    // A picture is drawn where the superscript moved Y (TeeHtml.cpp:606), and a run as tall as
    // its line stands there too (TeeHtml.cpp:547): both above the walk's start, which the box
    // starts at.
    TRedPictures pictures;
    for (const char* markup : {"x<SUPER><IMG SRC=a.bmp WIDTH=12 HEIGHT=9></SUPER>y",
                               "<H1><SUPER>ab</SUPER></>", "<H1><SUPER>a</SUPER></>b"}) {
        for (const int size : {6, 10, 14, 24}) {
            SCOPED_TRACE(std::string(markup) + " size " + std::to_string(size));
            TSurfaceOnBitmap<TTeeCanvas3D> f(300, 300);
            f.Surface.Font()->SetSize(size);
            f.Surface.Font()->SetColor(clBlack);
            const TSize box = MeasureMarkupOrPlainBlock(f.Surface, markup);
            DrawMarkupOrPlainText(f.Surface, 100, 100, markup);
            const TInk ink = InkOn(f, 300, 300);
            EXPECT_GE(ink.Top, 100);
            EXPECT_LE(ink.Bottom, 100 + box.cy);
        }
    }
}

// A picture turns with its text, whole and see-through as level: its top-left corner lands where
// the text's turn takes it, and its see-through corner stays undrawn.
TEST(TeeHtmlTest, APictureTurnsWithItsTextByWholeQuarters) {
    const TServedPictures pictures({{clBlue, clRed, clRed}, {clLime, clRed, clRed}}, true);
    struct TCase {
        int Angle;
        int BlueX, BlueY;  // the pixel the top-left one turns to about the text's start (50, 50)
    };
    const TCase cases[] = {{0, 50, 50}, {90, 50, 49}, {180, 49, 49}, {270, 49, 50}};
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Angle);
        TSurfaceOnBitmap<TTeeCanvas3D> f(100, 100);
        DrawMarkupOrPlainText(f.Surface, 50, 50, "<IMG SRC=a.bmp>", c.Angle);
        int reds = 0, blues = 0, limes = 0;
        for (int y = 0; y < 100; ++y)
            for (int x = 0; x < 100; ++x) {
                reds += f.At(x, y) == clRed;
                blues += f.At(x, y) == clBlue;
                limes += f.At(x, y) == clLime;
            }
        EXPECT_EQ(reds, 4);
        EXPECT_EQ(blues, 1);
        EXPECT_EQ(limes, 0);
        EXPECT_EQ(f.At(c.BlueX, c.BlueY), clBlue);
    }
}

// Turned a quarter, a half or three quarters, a text keeps its pictures inside its turned box,
// as it keeps its words.
TEST(TeeHtmlTest, ATurnedTextHoldsItsPicturesInItsTurnedBox) {
    // A picture is drawn level from its turned corner (TeeHtml.cpp:606-608), so it lies on the
    // other side of that corner from the turned box (right of and below it when the box runs up
    // or to the left).
    TRedPictures pictures;
    struct TTurn {
        int Angle;
        int AlongX, AlongY, AcrossX, AcrossY;  // the turned box's axes on the screen
    };
    const TTurn turns[] = {{90, 0, -1, 1, 0}, {180, -1, 0, 0, -1}, {270, 0, 1, -1, 0}};
    for (const char* markup :
         {"ab<IMG SRC=a.bmp WIDTH=30 HEIGHT=20>", "<IMG SRC=a.bmp WIDTH=30 HEIGHT=20>xy"}) {
        for (const TTurn& turn : turns) {
            SCOPED_TRACE(std::string(markup) + " turned " + std::to_string(turn.Angle));
            TSurfaceOnBitmap<TTeeCanvas3D> f(300, 300);
            f.Surface.Font()->SetSize(10);
            f.Surface.Font()->SetColor(clBlack);
            const TSize box = MeasureMarkupOrPlainBlock(f.Surface, markup);
            DrawMarkupOrPlainText(f.Surface, 150, 150, markup, turn.Angle);
            int reds = 0, outside = 0;
            for (int y = 0; y < 300; ++y)
                for (int x = 0; x < 300; ++x) {
                    if (f.At(x, y) != clRed) continue;
                    ++reds;
                    const int dx = x - 150, dy = y - 150;
                    const int along = dx * turn.AlongX + dy * turn.AlongY;
                    const int across = dx * turn.AcrossX + dy * turn.AcrossY;
                    outside +=
                        along < -1 || along > box.cx + 1 || across < -1 || across > box.cy + 1;
                }
            ASSERT_GT(reds, 0);  // the picture was drawn
            EXPECT_EQ(outside, 0) << "of " << reds;
        }
    }
}

// A style closed by its own tag stays closed when a generic close later ends a font or a script
// opened inside it.
TEST(TeeHtmlTest, AStyleClosedByItsOwnTagStaysClosedAfterAGenericClose) {
    // The generic close restores the font saved when the inner tag opened, and that saved font
    // still carries the style "</B>" ended since: "c" must not come back bold.
    for (const char* markup :
         {"<B><FONT size=20>a</B>b</>c", "<I><SUB>a</I>b</>c", "<U><BIG>a</U>b</>c"}) {
        SCOPED_TRACE(markup);
        TMarkup f;
        DrawMarkupText(f.Surface, 0, 7, markup);
        ASSERT_EQ(f.Surface.Runs.size(), 3u);
        EXPECT_EQ(f.Surface.Runs[1].Styles, Plain);
        EXPECT_EQ(f.Surface.Runs[2].Styles, Plain);
        EXPECT_EQ(f.Surface.Runs[2].Size, 10);
    }
}

// The same holds when the inner font or script is ended by its own close.
TEST(TeeHtmlTest, AStyleClosedByItsOwnTagStaysClosedAfterTheInnerTagsOwnClose) {
    for (const char* markup :
         {"<B><FONT size=20>a</B>b</FONT>c", "<I><SUB>a</I>b</SUB>c", "<U><PRE>a</U>b</PRE>c"}) {
        SCOPED_TRACE(markup);
        TMarkup f;
        DrawMarkupText(f.Surface, 0, 7, markup);
        ASSERT_EQ(f.Surface.Runs.size(), 3u);
        EXPECT_EQ(f.Surface.Runs[2].Styles, Plain);
        EXPECT_EQ(f.Surface.Runs[2].Size, 10);
    }
}

// A see-through icon turned with its text by whole quarters leaves what lies under its
// see-through half showing, as it does level.
TEST(TeeHtmlTest, ASeeThroughIconTurnedWithItsTextStaysSeeThrough) {
    // An icon is no bitmap: turned, it must not bring a ground that covers the chart.
    RegisterStandardGraphicFormats();
    const std::vector<uint8_t> file =
        icon_fixture::IconFile(16, [](int x, int) { return x < 8 ? clNone : clRed; });
    SetMarkupImageHooks([](const std::string&) { return std::make_unique<TIcon>(); },
                        [&](const std::string&, TMemoryStream& stream) {
                            stream.WriteBuffer(file.data(), int64_t(file.size()));
                            return 0;
                        });
    for (const int angle : {0, 90, 180, 270}) {
        SCOPED_TRACE(angle);
        TSurfaceOnBitmap<TTeeCanvas3D> f(100, 100);
        f.Surface.Brush()->SetStyle(bsSolid);
        f.Surface.Brush()->SetColor(clYellow);
        f.Surface.FillRectangle(TRect{0, 0, 100, 100});
        DrawMarkupOrPlainText(f.Surface, 50, 50, "<IMG SRC=a.ico>", angle);
        int reds = 0, yellows = 0;
        for (int y = 0; y < 100; ++y)
            for (int x = 0; x < 100; ++x) {
                reds += f.At(x, y) == clRed;
                yellows += f.At(x, y) == clYellow;
            }
        EXPECT_EQ(reds, 16 * 8);
        EXPECT_EQ(yellows, 100 * 100 - 16 * 8);
    }
    SetMarkupImageHooks(nullptr, nullptr);
    UnregisterStandardGraphicFormats();
}

}  // namespace

namespace {

// A style opened again after its own close stays on until its new close, whatever tag opened
// inside the first one closes meanwhile.
TEST(TeeHtmlTest, AStyleOpenedAgainAfterItsOwnCloseStaysOnPastAnInnerClose) {
    // "</B>" marks the style ended on the font "<FONT>" saved; its close must not take the style
    // out while a second "<B>" holds it open.
    const std::pair<const char*, uint64_t> cases[] = {
        {"<B><FONT size=20>a</B><B>b</FONT>c</B>d", Bold},
        {"<I><SUB>a</I><I>b</SUB>c</I>d", TFontStyles{fsItalic}.Mask()},
        {"<U><PRE>a</U><U>b</PRE>c</U>d", TFontStyles{fsUnderline}.Mask()},
    };
    for (const auto& [markup, style] : cases) {
        SCOPED_TRACE(markup);
        TMarkup f;
        DrawMarkupText(f.Surface, 0, 7, markup);
        ASSERT_EQ(f.Surface.Runs.size(), 4u);
        EXPECT_EQ(f.Surface.Runs[1].Styles, style);
        EXPECT_EQ(f.Surface.Runs[2].Styles, style);
        EXPECT_EQ(f.Surface.Runs[3].Styles, Plain);
    }
}

// Draws markup turned by angle at (100, 100) on a yellow surface 200 x 200, clipped to clip when
// one is given.
void DrawTurnedOnYellow(TSurfaceOnBitmap<TTeeCanvas3D>& f, const char* markup, int angle,
                        const TRect* clip) {
    f.Surface.Brush()->SetStyle(bsSolid);
    f.Surface.Brush()->SetColor(clYellow);
    f.Surface.FillRectangle(TRect{0, 0, 200, 200});
    if (clip) f.Surface.ClipToRectangle(*clip);
    DrawMarkupOrPlainText(f.Surface, 100, 100, markup, angle);
    if (clip) f.Surface.RemoveClipping();
}

// A picture turned with its text and cut by a clip shows, inside the clip, the very pixels it
// shows whole: only the part that shows is built, each part from its own place in the picture.
TEST(TeeHtmlTest, APictureTurnedWithItsTextShowsThroughAClipAsItDoesWhole) {
    // Four colours, one a corner each, so that a part taken from the wrong place shows.
    const std::vector<uint8_t> icon = icon_fixture::IconFile(16, [](int x, int y) {
        return x < 8 ? (y < 8 ? clNone : clBlue) : (y < 8 ? clRed : clLime);
    });
    const TServedPictures bitmap({{clBlue, clRed, clRed}, {clLime, clAqua, clFuchsia}}, false);
    const std::string bitmapBytes = bitmap.Bytes;
    const std::pair<const char*, bool> pictures[] = {{"bitmap", false}, {"icon", true}};
    for (const auto& [kind, isIcon] : pictures) {
        SetMarkupImageHooks(
            [isIcon](const std::string&) -> std::unique_ptr<TGraphic> {
                if (isIcon) return std::make_unique<TIcon>();
                return std::make_unique<TBitmap>();
            },
            [&, isIcon](const std::string&, TMemoryStream& stream) {
                if (isIcon)
                    stream.WriteBuffer(icon.data(), int64_t(icon.size()));
                else
                    stream.WriteBuffer(bitmapBytes.data(), int64_t(bitmapBytes.size()));
                return 0;
            });
        for (const int angle : {90, 180, 270}) {
            SCOPED_TRACE(std::string(kind) + " turned " + std::to_string(angle));
            const char* markup = "<IMG SRC=a WIDTH=60 HEIGHT=40>";
            TSurfaceOnBitmap<TTeeCanvas3D> whole(200, 200);
            DrawTurnedOnYellow(whole, markup, angle, nullptr);
            // Clips off the picture's middle, cutting it on every side, unevenly: a part taken
            // from its mirrored place shows.
            int left = 200, top = 200, right = 0, bottom = 0;
            for (int y = 0; y < 200; ++y)
                for (int x = 0; x < 200; ++x)
                    if (whole.At(x, y) != clYellow) {
                        left = std::min(left, x), top = std::min(top, y);
                        right = std::max(right, x + 1), bottom = std::max(bottom, y + 1);
                    }
            ASSERT_LT(left, right);
            const int w = right - left, h = bottom - top;
            for (const TRect& clip :
                 {TRect{left + w / 5, top + h / 6, left + w * 3 / 5, top + h / 2},
                  TRect{left + w / 2, top + h * 2 / 5, right - w / 7, bottom - h / 9}}) {
                TSurfaceOnBitmap<TTeeCanvas3D> cut(200, 200);
                DrawTurnedOnYellow(cut, markup, angle, &clip);
                int differ = 0, outside = 0;
                for (int y = 0; y < 200; ++y)
                    for (int x = 0; x < 200; ++x) {
                        const bool in =
                            x >= clip.Left && x < clip.Right && y >= clip.Top && y < clip.Bottom;
                        if (in)
                            differ += cut.At(x, y) != whole.At(x, y);
                        else
                            outside += cut.At(x, y) != clYellow;
                    }
                EXPECT_EQ(differ, 0);
                EXPECT_EQ(outside, 0);
            }
        }
    }
}

// Whether the largest picture a text can show, drawn turned by angle under a cap on the memory
// the program may take, shows its own pixels and not the placeholder.
bool LargestPictureShowsUnderACap(int angle) {
    rlimit cap{};
    cap.rlim_cur = cap.rlim_max = rlim_t(2) << 30;  // 2 GB
    setrlimit(RLIMIT_AS, &cap);
    TRedPictures pictures;
    TSurfaceOnBitmap<TTeeCanvas3D> f(100, 100);
    DrawMarkupOrPlainText(f.Surface, 50, 50, "<IMG SRC=a.bmp WIDTH=32767 HEIGHT=32767>", angle);
    // A point well inside the picture on the surface, off the placeholder's cross.
    return f.At(70, angle == 0 ? 80 : 20) == clRed;
}

// A picture as large as a chart shows, turned a quarter with its text, is drawn as it is level:
// the part on the surface, with no more memory than a level one takes.
TEST(TeeHtmlTest, ALargePictureTurnedWithItsTextIsDrawnWithinTheMemoryALevelOneTakes) {
    // Stretched whole to its shown size and turned in memory, three bytes a pixel twice over, the
    // largest would take 6 GB: under the cap the bitmap throws and the placeholder shows instead.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    for (const int angle : {0, 90}) {
        SCOPED_TRACE(angle);
        EXPECT_EXIT(_exit(LargestPictureShowsUnderACap(angle) ? 0 : 1), testing::ExitedWithCode(0),
                    "");
    }
}

}  // namespace
