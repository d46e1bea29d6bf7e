// The annotation's box through the bench's fixed text metrics (7 pixels a character, 13 a line):
// every automatic place, the sizes of its own, custom places in pixels and in percent (43.7
// rounds to 44), the empty text, the centred text that leaves the margins out, where the callout
// meets the box; then the box drawn, its callout arrow, and the clicks and cursor over it.
#include <gtest/gtest.h>

#include <QImage>
#include <algorithm>
#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "chart/engine/axes/ChartAxis.h"
#include "chart/engine/panel/ChartPage.h"
#include "chart/engine/series/ShapeMargins.h"
#include "chart/foundation/ChartPen.h"
#include "chart/foundation/PointRoutines.h"
#include "chart/foundation/TeeCanvas3D.h"
#include "chart/foundation/TeeFont.h"
#include "chart/foundation/TeeHtml.h"
#include "chart/tools/annotation/AnnotationTool.h"
#include "chart/tools/annotation/LinkTool.h"
#include "chart/tools/annotation/MagnifyTool.h"
#include "chart/tools/annotation/PageNumTool.h"
#include "chart/tools/annotation/RectangleTool.h"
#include "chart/tools/annotation/SelectorTool.h"
#include "chart/tools/axis/AxisArrowTool.h"
#include "chart/tools/axis/ColorBandTool.h"
#include "chart/tools/axis/ColorLineTool.h"
#include "chart/tools/overlay/CursorTool.h"
#include "chart/tools/overlay/DrawLine.h"
#include "chart/tools/overlay/DrawLineTool.h"
#include "chart/tools/sources/ChartImage.h"
#include "platform/classes/Cursors.h"
#include "platform/graphics/Bitmap.h"
#include "platform/graphics/Canvas.h"
#include "platform/graphics/GraphicFormats.h"
#include "platform/rtl/Streams.h"
#include "tests/chart/tools/ToolBench.h"
#include "tests/chart/tools/ToolsPageDriver.h"
#include "tests/support/ComponentText.h"

namespace {

// A rectangle 437 pixels wide and 300 high.
const TRect Area{0, 0, 436, 299};

struct AnnotationToolTest : ::testing::Test {
    TToolBench bench;
    TAnnotationTool* note = bench.AddTool<TAnnotationTool>();
    AnnotationToolTest() { note->SetText("Hello"); }
};

// "Hello": 35 pixels and a line of 13, with half the 1-pixel frame (1) on each: 36 x 14. The
// margins (10 and 5 units of 2 % of 13 pixels) are 3 + 3 across and 1 + 1 down: the box is
// 42 x 16.
TEST_F(AnnotationToolTest, TheBoxOfEveryPlacement) {
    const struct {
        const char* What;
        TAnnotationPosition Position;
        bool Custom;
        TTeeUnits Units;
        int Left, Top;
        bool AutoSize;
        int Width, Height;
        TRect Box;
    } cases[] = {
        {"left top", ppLeftTop, false, muPixels, 0, 0, true, 0, 0, {10, 10, 51, 25}},
        {"left bottom", ppLeftBottom, false, muPixels, 0, 0, true, 0, 0, {10, 284, 51, 299}},
        {"right top", ppRightTop, false, muPixels, 0, 0, true, 0, 0, {395, 10, 436, 25}},
        {"right bottom", ppRightBottom, false, muPixels, 0, 0, true, 0, 0, {395, 284, 436, 299}},
        {"centre", ppCenter, false, muPixels, 0, 0, true, 0, 0, {200, 143, 241, 158}},
        {"pixels", ppLeftTop, true, muPixels, 30, 40, true, 0, 0, {30, 40, 71, 55}},
        // 10 % of 437 is 43.7: rounded, not truncated.
        {"percent", ppLeftTop, true, muPercent, 10, 10, true, 0, 0, {44, 30, 85, 45}},
        {"own size at pixels", ppLeftTop, true, muPixels, 5, 6, false, 100, 50, {5, 6, 104, 55}},
        // An automatic place counts its own size: 437 - 100 - 6 and 300 - 50 - 2.
        {"own size right bottom",
         ppRightBottom,
         false,
         muPixels,
         0,
         0,
         false,
         100,
         50,
         {331, 248, 430, 297}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.What);
        note->SetPosition(c.Position);
        note->SetPositionUnits(c.Units);
        note->SetAutoSize(c.AutoSize);
        if (!c.AutoSize) {
            note->SetWidth(c.Width);
            note->SetHeight(c.Height);
        }
        note->Shape()->SetCustomPosition(c.Custom);
        if (c.Custom) {
            note->SetLeft(c.Left);
            note->SetTop(c.Top);
        }
        const TAnnotationLayout layout = note->CalcBoundsInRect(bench.Chart(), Area);
        EXPECT_EQ(layout.Box, c.Box);
        EXPECT_EQ(layout.LineCount, 1);
        // The text starts at the box's corner (half of the frame's half is 0).
        EXPECT_EQ(layout.TextX, c.Box.Left);
        EXPECT_EQ(layout.TextY, c.Box.Top);
        if (c.AutoSize) {
            EXPECT_EQ(note->Width(), 42);
            EXPECT_EQ(note->Height(), 16);
        }
    }
}

TEST_F(AnnotationToolTest, AnEmptyTextIsOneBlankLine) {
    note->SetText("");
    const TAnnotationLayout layout = note->CalcBoundsInRect(bench.Chart(), Area);
    EXPECT_EQ(layout.LineCount, 1);
    EXPECT_EQ(layout.Box, (TRect{10, 10, 10 + 6 + 8 - 1, 10 + 2 + 14 - 1}));
    note->SetText("Two\rlines\r");
    EXPECT_EQ(note->CalcBoundsInRect(bench.Chart(), Area).LineCount, 2);
}

TEST_F(AnnotationToolTest, TheCentreTakesTheTextAloneSoLargeMarginsLeanRightAndDown) {
    note->SetPosition(ppCenter);
    note->Shape()->Margins()->SetUnits(maPixels);
    note->Shape()->Margins()->SetLeft(40);
    note->Shape()->Margins()->SetTop(30);
    const TRect box = note->CalcBoundsInRect(bench.Chart(), Area).Box;
    EXPECT_EQ(box.Left, (436 - 35) / 2);
    EXPECT_EQ(box.Top, (299 - 13) / 2);
    EXPECT_EQ(box.Right - box.Left + 1, 40 + 10 + 36);
    EXPECT_EQ(box.Bottom - box.Top + 1, 30 + 5 + 14);
}

TEST_F(AnnotationToolTest, ANewPositionPutsTheBoxBackInItsAutomaticPlace) {
    note->SetLeft(100);
    EXPECT_TRUE(note->Shape()->CustomPosition());
    note->SetPosition(ppRightTop);
    EXPECT_FALSE(note->Shape()->CustomPosition());
    EXPECT_EQ(note->CalcBoundsInRect(bench.Chart(), Area).Box.Left, 395);
}

TEST_F(AnnotationToolTest, AnOwnWidthSwitchesAutoSizeOffAndLeftKeepsTheWidth) {
    note->SetWidth(80);
    EXPECT_FALSE(note->AutoSize());
    note->SetLeft(20);
    EXPECT_EQ(note->Width(), 80);
    EXPECT_EQ(note->Left(), 20);
    note->SetTop(7);
    note->SetHeight(33);
    note->SetTop(9);
    EXPECT_EQ(note->Height(), 33);
}

// An autosized box is as large as its text now, drawn or not (a tool switched off, or a chart
// just read, is not drawn); a box that stops sizing itself keeps that size.
TEST_F(AnnotationToolTest, AnAutoSizedBoxIsTheSizeOfItsTextWithoutADrawing) {
    EXPECT_EQ(note->Width(), 42);
    EXPECT_EQ(note->Height(), 16);
    note->SetActive(false);
    note->SetText("Hello\rWorld!");
    bench.Render();
    // 42 + 1 + 6 across, 26 + 1 + 2 down.
    EXPECT_EQ(note->Width(), 49);
    EXPECT_EQ(note->Height(), 29);
    note->SetText("Hi");
    note->SetAutoSize(false);
    EXPECT_EQ(note->Width(), 14 + 1 + 6);
    EXPECT_EQ(note->Height(), 16);
}

TEST_F(AnnotationToolTest, AShapeSizesItselfToItsTextAtTheOrigin) {
    TTextShape shape;
    shape.CalcAutoBounds(nullptr);
    EXPECT_EQ(shape.LineCount(), 0);
    // Without a chart too, a new left or top edge is taken.
    shape.SetLeft(44);
    shape.SetTop(-3);
    EXPECT_EQ(shape.ShapeBounds(), (TRect{44, -3, 0, 0}));
    EXPECT_TRUE(shape.CustomPosition());
    shape.SetCustomPosition(false);
    shape.SetText("Hello\rWorld!");
    shape.CalcAutoBounds(&bench.Chart());
    EXPECT_EQ(shape.LineCount(), 2);
    // 42 wide, 26 high; half the frame; margins of 3 + 3 and 1 + 1.
    EXPECT_EQ(shape.ShapeBounds(), (TRect{0, 0, 42 + 1 + 6 - 1, 2 + 1 + 26 - 1}));
    // A round rectangle leaves its corners room: 13 x 16 % more.
    shape.SetShapeStyle(fosRoundRectangle);
    shape.CalcAutoBounds(&bench.Chart());
    EXPECT_EQ(shape.ShapeBounds(), (TRect{0, 0, 42 + 3 + 6 - 1, 2 + 3 + 26 - 1}));
}

// A text written as markup takes the room of what it shows, its tags none: an annotation and a
// shape sized to their text are as large as for the same plain text ("Hello", "World!"). The
// tags were measured as letters, the box far wider than its text.
TEST_F(AnnotationToolTest, AMarkupTextTakesTheRoomOfWhatItShows) {
    const char* markup = "<b>Hel</b>lo\rWor<FONT color=red>ld!</FONT>";
    note->Shape()->SetTextFormat(ttfHtml);
    note->SetText(markup);
    bench.Render();
    EXPECT_EQ(note->Width(), 49);
    EXPECT_EQ(note->Height(), 29);
    TTextShape shape;
    shape.SetTextFormat(ttfHtml);
    shape.SetText(markup);
    shape.CalcAutoBounds(&bench.Chart());
    EXPECT_EQ(shape.ShapeBounds(), (TRect{0, 0, 42 + 1 + 6 - 1, 2 + 1 + 26 - 1}));
}

// A text shape sized to its text (an organisation chart's boxes) takes the height of what its
// markup shows: a break or a heading makes a line taller, as the same text written plainly on
// more lines or in the large font does.
TEST_F(AnnotationToolTest, ATextShapeSizedToItsMarkupHoldsWhatItShows) {
    const auto sized = [&](TTextFormat format, const char* text, int size) {
        TTextShape shape;
        shape.SetTextFormat(format);
        shape.SetText(text);
        shape.Font()->SetSize(size);
        shape.Margins()->SetUnits(maPixels);  // else a share of the shape's own font
        shape.CalcAutoBounds(&bench.Chart());
        return shape.ShapeBounds();
    };
    const struct {
        const char* Markup;
        const char* Plain;
        int PlainSize;
    } cases[] = {{"Flux<br>density", "Flux\rdensity", 8},
                 {"<H2>Flux", "Flux", 36},
                 {"Flux<br>density\rof the beam", "Flux\rdensity\rof the beam", 8}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Markup);
        const TRect markup = sized(ttfHtml, c.Markup, 8);
        const TRect plain = sized(ttfNormal, c.Plain, c.PlainSize);
        EXPECT_NEAR(markup.Bottom - markup.Top, plain.Bottom - plain.Top, 2);
    }
}

TEST(AnnotationCallout, MeetsTheBoxAtItsNearerSidesOrItsMiddle) {
    const TRect box{10, 10, 50, 30};
    const struct {
        TPoint From, End;
    } cases[] = {
        {{0, 0}, {10, 10}},   {{100, 20}, {50, 20}}, {{30, 100}, {30, 30}},
        {{30, 20}, {30, 20}}, {{-5, 40}, {10, 30}},  {{60, -3}, {50, 10}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CalloutEndPoint(box, c.From), c.End) << c.From.X << "," << c.From.Y;
}

TEST_F(AnnotationToolTest, ANewCalloutIsHiddenAndItsArrowAloneStillDraws) {
    EXPECT_FALSE(note->Callout()->Visible());
    EXPECT_FALSE(note->Callout()->Arrow()->Visible());
    note->SetLeft(10);
    note->SetTop(80);
    // The box spans 80..95 down; its middle row is 87, where a horizontal arrow meets it.
    note->Callout()->SetXPosition(250);
    note->Callout()->SetYPosition(87);
    note->Callout()->Arrow()->SetColor(clRed);
    bench.Render();
    EXPECT_NE(bench.FrontPixel(150, 87), clRed);
    note->Callout()->Arrow()->SetVisible(true);
    bench.Render();
    EXPECT_EQ(bench.FrontPixel(150, 87), clRed);
    EXPECT_EQ(bench.FrontPixel(240, 87), clRed);
    // Ten pixels short of its point.
    note->Callout()->SetDistance(10);
    bench.Render();
    EXPECT_EQ(bench.FrontPixel(235, 87), clRed);
    EXPECT_NE(bench.FrontPixel(245, 87), clRed);
}

TEST_F(AnnotationToolTest, TheBoxIsDrawnInItsColourAndTheTextClippedToIt) {
    note->SetLeft(50);
    note->SetTop(50);
    note->Shape()->SetColor(clYellow);
    note->Shape()->Font()->SetColor(clBlue);
    note->SetAutoSize(false);
    note->SetWidth(40);
    note->SetHeight(20);
    note->SetText("A text far wider than its box");
    bench.Render();
    EXPECT_EQ(bench.FrontPixel(51 + 2, 69 - 2), clYellow);
    // Nothing of the text beyond the box's right edge.
    for (int x = 91; x < 200; ++x)
        for (int y = 50; y < 70; ++y) ASSERT_NE(bench.FrontPixel(x, y), clBlue) << x << "," << y;
}

// The bench's text metrics, with every text written down where it starts and how it is aligned.
class TTextRecordingCanvas : public TTeeCanvas3D {
public:
    int MeasureTextWidth(std::string_view text) override {
        return TToolBench::CharWidth * int(text.size());
    }
    int MeasureTextHeight(std::string_view) override { return TToolBench::LineHeight; }
    void DrawTextAt(int x, int y, std::string_view text) override {
        Texts.push_back({x, y, std::string(text), GetTextAlignment()});
        TTeeCanvas3D::DrawTextAt(x, y, text);
    }
    struct TText {
        int X, Y;
        std::string Text;
        unsigned Alignment;
        bool operator==(const TText&) const = default;
        friend std::ostream& operator<<(std::ostream& os, const TText& t) {
            return os << "(" << t.X << ", " << t.Y << ", \"" << t.Text << "\", " << t.Alignment
                      << ")";
        }
    };
    std::vector<TText> Texts;
};

// An annotation whose text starts further right, as a page number's does after its buttons.
class TShiftedAnnotation : public TAnnotationTool {
public:
    using TAnnotationTool::TAnnotationTool;

protected:
    int TextHorizOffset() override { return 5; }
};

TEST_F(AnnotationToolTest, EachLineStartsByTheAlignmentInsideTheMargins) {
    auto canvas = std::make_unique<TTextRecordingCanvas>();
    TTextRecordingCanvas* texts = canvas.get();
    bench.Chart().ReplaceCanvas(std::move(canvas));
    // The lines part at carriage returns. The box is (10, 10, 51, 38): margins of 3 across and
    // 1 down, a frame of 1.
    note->SetText("Hello\rWorld");
    using TText = TTextRecordingCanvas::TText;
    const struct {
        TAlignment Alignment;
        int X;
        unsigned Flags;
    } cases[] = {
        {taLeftJustify, 10 + 3 + 1, TA_LEFT},
        {taCenter, (10 + 3 + 51 - 3) / 2 + 1, TA_CENTER},
        {taRightJustify, 51 - 3, TA_RIGHT},
    };
    for (const auto& c : cases) {
        note->SetTextAlignment(c.Alignment);
        texts->Texts.clear();
        bench.Render();
        EXPECT_EQ(note->ShapeBounds(), (TRect{10, 10, 51, 38}));
        EXPECT_EQ(texts->Texts, (std::vector<TText>{{c.X, 11, "Hello", c.Flags},
                                                    {c.X, 11 + 13, "World", c.Flags}}))
            << int(c.Alignment);
    }
    // Line feeds are not drawn.
    note->SetTextAlignment(taLeftJustify);
    note->SetText("Hel\nlo\rWorld");
    texts->Texts.clear();
    bench.Render();
    EXPECT_EQ(texts->Texts,
              (std::vector<TText>{{14, 11, "Hello", TA_LEFT}, {14, 24, "World", TA_LEFT}}));
    // A descendant's offset moves every line.
    note->SetActive(false);
    auto* shifted = new TShiftedAnnotation(&bench.Form());
    shifted->SetText("Hi");
    shifted->SetParentChart(&bench.Chart());
    texts->Texts.clear();
    bench.Render();
    EXPECT_EQ(texts->Texts, (std::vector<TText>{{10 + 3 + 1 + 5, 11, "Hi", TA_LEFT}}));
}

// A thick frame (half of it inside the box) with each alignment, at a left and a right
// placement and the centre: every line lies inside the frame, each letter clear of it on every
// side.
TEST_F(AnnotationToolTest, TheTextStaysInsideAThickFrameWhateverItsAlignment) {
    auto canvas = std::make_unique<TTextRecordingCanvas>();
    TTextRecordingCanvas* texts = canvas.get();
    bench.Chart().ReplaceCanvas(std::move(canvas));
    note->SetText("Hello\rHi");
    for (const int frame : {9, 10}) {
        const int inside = (frame + 1) / 2;
        note->Shape()->Frame()->SetWidth(frame);
        for (const TAnnotationPosition position : {ppLeftTop, ppRightBottom, ppCenter}) {
            note->SetPosition(position);
            for (const TAlignment alignment : {taLeftJustify, taCenter, taRightJustify}) {
                SCOPED_TRACE(testing::Message()
                             << "frame " << frame << " position " << int(position) << " alignment "
                             << int(alignment));
                note->SetTextAlignment(alignment);
                texts->Texts.clear();
                bench.Render();
                ASSERT_EQ(texts->Texts.size(), 2u);
                const TRect box = note->ShapeBounds();
                for (const auto& t : texts->Texts) {
                    const int width = TToolBench::CharWidth * int(t.Text.size());
                    const int left = t.Alignment == TA_LEFT    ? t.X
                                     : t.Alignment == TA_RIGHT ? t.X - width
                                                               : t.X - width / 2;
                    EXPECT_GE(left, box.Left + inside) << t.Text << " in " << box.Left;
                    EXPECT_LE(left + width, box.Right - inside) << t.Text << " in " << box.Right;
                    EXPECT_GE(t.Y, box.Top + inside) << t.Text << " in " << box.Top;
                    EXPECT_LE(t.Y + TToolBench::LineHeight, box.Bottom - inside)
                        << t.Text << " in " << box.Bottom;
                }
            }
        }
    }
}

TEST_F(AnnotationToolTest, ClicksInsideTheBoxAndItsCursor) {
    std::vector<std::string> clicks;
    note->OnClick = [&](TAnnotationTool*, TMouseButton, TShiftState, int, int) {
        clicks.push_back("click");
    };
    note->OnDblClick = [&](TAnnotationTool*, TMouseButton, TShiftState, int, int) {
        clicks.push_back("double");
    };
    bench.Render();
    const TRect box = note->ShapeBounds();
    EXPECT_EQ(box, (TRect{10, 10, 51, 25}));
    // Painted up to, not on, its Right and Bottom.
    EXPECT_TRUE(note->Clicked(box.Right - 1, box.Bottom - 1));
    EXPECT_FALSE(note->Clicked(box.Right, box.Bottom - 1));
    bench.Press(box.Right + 1, box.Top);
    bench.Release(box.Right + 1, box.Top);
    EXPECT_TRUE(clicks.empty());
    bench.Press(box.Left, box.Top);
    bench.Release(box.Left, box.Top);
    bench.Press(box.Left + 3, box.Top + 3, mbLeft, TShiftState{ssDouble});
    bench.Release(box.Left + 3, box.Top + 3);
    EXPECT_EQ(clicks, (std::vector<std::string>{"click", "click", "double"}));

    // No cursor of its own: a move over the box is left to the chart.
    bench.Move(box.Left + 5, box.Top + 5);
    EXPECT_NE(bench.Chart().Cursor(), crHandPoint);
    note->SetCursor(crHandPoint);
    bench.Move(box.Left + 5, box.Top + 5);
    EXPECT_EQ(bench.Chart().Cursor(), crHandPoint);
}

// A click handler that frees its note (a hint dismissed once read) ends the click there, in each
// class built on the note: nothing of the freed tool is read
// afterwards (valgrind's memcheck reports it, so this runs in the memcheck entry of freed
// things), its double-click handler is not run, and the chart draws on without it.
TEST(AnnotationFreedByItsClick, EndsTheClickThere) {
    const struct {
        const char* Kind;
        std::function<TAnnotationTool*(TToolBench&)> Add;
    } kinds[] = {
        {"note", [](TToolBench& b) { return b.AddTool<TAnnotationTool>(); }},
        {"link", [](TToolBench& b) { return b.AddTool<TLinkTool>(); }},
        {"rectangle", [](TToolBench& b) { return b.AddTool<TRectangleTool>(); }},
        {"magnifier", [](TToolBench& b) { return b.AddTool<TMagnifyTool>(); }},
        {"page number", [](TToolBench& b) { return b.AddTool<TPageNumTool>(); }},
    };
    for (const auto& kind : kinds) {
        for (const bool twice : {false, true}) {
            SCOPED_TRACE(std::string(kind.Kind) + (twice ? ", double click" : ", click"));
            TToolBench bench;
            TAnnotationTool* doomed = kind.Add(bench);
            // A word, not an address: the link opens nothing whatever happens.
            doomed->SetText("Hello");
            std::vector<std::string> heard;
            doomed->OnClick = [&](TAnnotationTool* t, TMouseButton, TShiftState, int, int) {
                heard.push_back("click");
                delete t;
            };
            doomed->OnDblClick = [&](TAnnotationTool*, TMouseButton, TShiftState, int, int) {
                heard.push_back("double");
            };
            bench.Render();
            const TRect box = doomed->ShapeBounds();
            const int x = (box.Left + box.Right) / 2, y = (box.Top + box.Bottom) / 2;
            bench.Press(x, y, mbLeft, twice ? TShiftState{ssDouble} : TShiftState{});
            bench.Move(x + 5, y + 5);
            bench.Release(x + 5, y + 5);
            EXPECT_EQ(heard, (std::vector<std::string>{"click"}));
            EXPECT_EQ(bench.Chart().Tools().Count(), 0);
            bench.Render();
        }
    }
}

// Any number may come from a file: a box at a place or of a size beyond the largest pixel
// coordinate, or a callout's point there, still draws what lies on the chart, and no sum of them
// wraps round to the other side.
TEST_F(AnnotationToolTest, PlacesAndSizesFromAFileBeyondThePixelsDrawWhatIsOnTheChart) {
    note->SetLeft(10);
    note->SetTop(10);
    note->SetAutoSize(false);
    note->SetWidth(50);
    note->SetHeight(30);
    note->Shape()->SetColor(clYellow);
    note->Shape()->Pen()->SetVisible(false);
    note->Callout()->Arrow()->SetColor(clRed);
    const std::string saved = StreamText(*note);
    const auto with = [&](std::string text, std::string_view line, std::string_view value) {
        const size_t at = text.find(line);
        if (at == std::string::npos)
            text.insert(text.find('\n') + 1, "  " + std::string(line) + std::string(value) + "\n");
        else
            text.replace(at, text.find('\n', at) - at, std::string(line) + std::string(value));
        return text;
    };
    // Each text into a tool of its own, as a chart read from a file has.
    const auto readAfresh = [&](const std::string& text) {
        delete note;
        note = bench.AddTool<TAnnotationTool>();
        ReadText(text, *note);
    };
    constexpr std::string_view huge = "2147483647", least = "-2147483648";
    const struct {
        const char* What;
        std::vector<std::pair<std::string_view, std::string_view>> Stored;
        std::vector<TPoint> Yellow, Plain;
    } cases[] = {
        {"huge width", {{"Width = ", huge}}, {{11, 20}, {398, 20}}, {{9, 20}, {20, 45}}},
        {"huge height", {{"Height = ", huge}}, {{20, 11}, {20, 298}}, {{20, 9}, {65, 20}}},
        {"far right", {{"Shape.Left = ", huge}}, {}, {{11, 20}, {398, 20}, {0, 20}}},
        {"far down", {{"Shape.Top = ", huge}}, {}, {{20, 11}, {20, 298}, {20, 0}}},
        {"far left and huge",
         {{"Shape.Left = ", least}, {"Width = ", huge}},
         {},
         {{0, 20}, {11, 20}, {398, 20}}},
        {"far right in percent",
         {{"PositionUnits = ", "muPercent"}, {"Shape.Left = ", huge}},
         {},
         {{0, 20}, {11, 20}, {398, 20}}},
        {"far left in percent",
         {{"PositionUnits = ", "muPercent"}, {"Shape.Left = ", least}},
         {},
         {{0, 20}, {11, 20}, {398, 20}}},
    };
    const struct {
        const char* What;
        std::vector<std::pair<std::string_view, std::string_view>> Stored;
        std::vector<TPoint> Red, Plain;
    } callouts[] = {
        {"callout from far right", {{"Callout.XPosition = ", huge}}, {{61, 24}, {398, 24}}, {}},
        {"callout from far down", {{"Callout.YPosition = ", huge}}, {{34, 41}, {34, 298}}, {}},
        {"callout from far left", {{"Callout.XPosition = ", least}}, {{0, 24}, {9, 24}}, {}},
        {"callout far short of its point",
         {{"Callout.XPosition = ", huge}, {"Callout.Distance = ", huge}},
         {},
         {{61, 24}, {398, 24}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.What);
        std::string text = saved;
        for (const auto& [line, value] : c.Stored) text = with(text, line, value);
        readAfresh(text);
        bench.Render();
        for (const TPoint p : c.Yellow)
            EXPECT_EQ(bench.FrontPixel(p.X, p.Y), clYellow) << p.X << "," << p.Y;
        for (const TPoint p : c.Plain)
            EXPECT_NE(bench.FrontPixel(p.X, p.Y), clYellow) << p.X << "," << p.Y;
    }
    readAfresh(saved);
    note->Callout()->Arrow()->SetVisible(true);
    note->Callout()->SetYPosition(25);
    note->Callout()->SetXPosition(35);
    const std::string withCallout = StreamText(*note);
    for (const auto& c : callouts) {
        SCOPED_TRACE(c.What);
        std::string text = withCallout;
        for (const auto& [line, value] : c.Stored) text = with(text, line, value);
        readAfresh(text);
        bench.Render();
        for (const TPoint p : c.Red)
            EXPECT_EQ(bench.FrontPixel(p.X, p.Y), clRed) << p.X << "," << p.Y;
        for (const TPoint p : c.Plain)
            EXPECT_NE(bench.FrontPixel(p.X, p.Y), clRed) << p.X << "," << p.Y;
    }
}

// Text spaced out between its letters fits its auto-sized box: clipped to the box or not, the
// drawing reaches as far. Drawn on a real canvas, whose measures count the spacing (the bench's
// fixed metrics leave it out).
TEST(AnnotationSpacing, AnAutoSizedBoxHoldsItsSpacedText) {
    TToolsLibrary library;
    // The rightmost column the annotation changed, with the text clipped to its box or not.
    auto rightmost = [](bool clip) {
        TChartImage picture;
        picture.SetWidth(400);
        picture.SetHeight(300);
        picture.Chart()->SetColor(clWhite);
        const auto draw = [&picture] {
            TBitmap bitmap(400, 300);
            bitmap.Canvas()->StretchDraw(TRect{0, 0, 400, 300}, &picture);
            return bitmap.Image().copy();
        };
        const QImage empty = draw();
        auto* tool = new TAnnotationTool(picture.Chart());
        tool->SetParentChart(picture.Chart());
        tool->SetText("WWWW MMMM");
        tool->SetLeft(60);
        tool->SetTop(60);
        tool->SetClipText(clip);
        tool->Shape()->Font()->SetInterCharSize(12);
        const QImage drawn = draw();
        int right = -1;
        for (int y = 0; y < drawn.height(); ++y)
            for (int x = 0; x < drawn.width(); ++x)
                if (drawn.pixel(x, y) != empty.pixel(x, y)) right = std::max(right, x);
        return right;
    };
    const int clipped = rightmost(true);
    EXPECT_GT(clipped, 60 + 9 * 12);  // the spaced text is drawn
    EXPECT_EQ(clipped, rightmost(false));
}

// An annotation whose markup breaks its line or grows its font takes the room of what it shows,
// as the same text written plainly on two lines or in the large font: the yellow box as tall,
// the blue letters in it. The box is one normal line per separator (AnnotationTool.cpp:168), so
// the second line or the large letters stand out of it.
TEST(AnnotationMarkup, AnAutoSizedBoxHoldsWhatItsMarkupShows) {
    TToolsLibrary library;
    struct TDrawn {
        TRect Box{400, 300, -1, -1}, Ink{400, 300, -1, -1};
    };
    const auto drawn = [](TTextFormat format, const char* text, int size) {
        TChartImage picture;
        picture.SetWidth(400);
        picture.SetHeight(300);
        picture.Chart()->SetColor(clWhite);
        auto* tool = new TAnnotationTool(picture.Chart());
        tool->SetParentChart(picture.Chart());
        tool->SetText(text);
        tool->SetLeft(60);
        tool->SetTop(60);
        tool->Shape()->SetTextFormat(format);
        tool->Shape()->SetColor(clYellow);
        tool->Shape()->Font()->SetColor(clBlue);
        tool->Shape()->Font()->SetSize(size);
        // Margins in pixels: by default they are a share of the box's own font, which the plain
        // text in the large font has larger.
        tool->Shape()->Margins()->SetUnits(maPixels);
        TBitmap bitmap(400, 300);
        bitmap.Canvas()->StretchDraw(TRect{0, 0, 400, 300}, &picture);
        const QImage image = bitmap.Image().convertToFormat(QImage::Format_RGB32);
        TDrawn d;
        const auto grow = [](TRect& r, int x, int y) {
            r = TRect{std::min(r.Left, x), std::min(r.Top, y), std::max(r.Right, x),
                      std::max(r.Bottom, y)};
        };
        for (int y = 0; y < 300; ++y)
            for (int x = 0; x < 400; ++x) {
                const QRgb p = image.pixel(x, y);
                if (qBlue(p) < 60 && qGreen(p) > 200 && qRed(p) > 200) grow(d.Box, x, y);
                if (qBlue(p) > 150 && qGreen(p) < 100 && qRed(p) < 100) grow(d.Ink, x, y);
            }
        return d;
    };
    const struct {
        const char* Markup;
        const char* Plain;
        int PlainSize;
    } cases[] = {{"<u></u>Flux<br>density", "Flux\rdensity", 10},
                 {"<H2>Flux", "Flux", 36},
                 {"<u></u>Flux<br>density\rof the beam", "Flux\rdensity\rof the beam", 10}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Markup);
        const TDrawn markup = drawn(ttfHtml, c.Markup, 10);
        const TDrawn plain = drawn(ttfNormal, c.Plain, c.PlainSize);
        ASSERT_GE(plain.Ink.Right, 0);
        ASSERT_GE(markup.Ink.Right, 0);
        EXPECT_NEAR(markup.Box.Bottom - markup.Box.Top, plain.Box.Bottom - plain.Box.Top, 3);
        EXPECT_NEAR(markup.Ink.Bottom - markup.Ink.Top, plain.Ink.Bottom - plain.Ink.Top, 3);
        EXPECT_LE(markup.Ink.Bottom, markup.Box.Bottom);
    }
}

// A centred line (CENTER) of an annotation of several lines stands in the middle of the
// annotation's box, whatever the text's alignment, as it does when the lines are broken by a
// tag. Each separated line is walked alone (TextShape.cpp:164), so the line centres within its
// own width: under a left or right alignment it stays at that side.
TEST(AnnotationMarkup, ACentredLineStandsInTheMiddleOfTheBox) {
    TToolsLibrary library;
    for (const TAlignment alignment : {taLeftJustify, taRightJustify}) {
        SCOPED_TRACE(int(alignment));
        TChartImage picture;
        picture.SetWidth(400);
        picture.SetHeight(300);
        picture.Chart()->SetColor(clWhite);
        auto* tool = new TAnnotationTool(picture.Chart());
        tool->SetParentChart(picture.Chart());
        tool->SetText("<FONT COLOR=BLUE>Flux density of the beam</FONT>\r<CENTER>x</CENTER>");
        tool->SetLeft(60);
        tool->SetTop(60);
        tool->SetTextAlignment(alignment);
        tool->Shape()->SetTextFormat(ttfHtml);
        tool->Shape()->SetColor(clYellow);
        tool->Shape()->Font()->SetColor(clRed);
        TBitmap bitmap(400, 300);
        bitmap.Canvas()->StretchDraw(TRect{0, 0, 400, 300}, &picture);
        const QImage image = bitmap.Image().convertToFormat(QImage::Format_RGB32);
        int boxLeft = 400, boxRight = -1, xLeft = 400, xRight = -1;
        for (int y = 0; y < 300; ++y)
            for (int x = 0; x < 400; ++x) {
                const QRgb p = image.pixel(x, y);
                if (qBlue(p) < 60 && qGreen(p) > 200 && qRed(p) > 200) {
                    boxLeft = std::min(boxLeft, x);
                    boxRight = std::max(boxRight, x);
                }
                if (qRed(p) > 150 && qGreen(p) < 100 && qBlue(p) < 100) {
                    xLeft = std::min(xLeft, x);
                    xRight = std::max(xRight, x);
                }
            }
        ASSERT_GE(boxRight, 0);
        ASSERT_GE(xRight, 0);
        EXPECT_NEAR(xLeft + xRight, boxLeft + boxRight, 6);
    }
}

// Two opaque annotations overlapping, in either order of the tools list (the second moved up on
// the Tools page): the one painted last, on top, is the one the user sees at the overlap, and
// a click there is its own, not the hidden one's; the mouse over it shows its cursor.
TEST(AnnotationsOverlapping, AClickOnTheOverlapIsTheTopAnnotationsOnly) {
    for (const bool reordered : {false, true}) {
        SCOPED_TRACE(reordered ? "second moved up on the Tools page" : "as added");
        TToolBench bench;
        TAnnotationTool* first = bench.AddTool<TAnnotationTool>();
        TAnnotationTool* second = bench.AddTool<TAnnotationTool>();
        const struct {
            TAnnotationTool* Tool;
            TColor Color;
            TCursor Cursor;
            const char* Name;
        } notes[] = {{first, clRed, crHandPoint, "first"}, {second, clBlue, crCross, "second"}};
        std::vector<std::string> clicks;
        for (const auto& n : notes) {
            n.Tool->SetText("Overlapping");
            n.Tool->Shape()->SetCustomPosition(true);
            n.Tool->Shape()->SetColor(n.Color);
            n.Tool->Shape()->SetCursor(n.Cursor);
            const std::string name = n.Name;
            n.Tool->OnClick = [&clicks, name](TAnnotationTool*, TMouseButton, TShiftState, int,
                                              int) { clicks.push_back(name); };
        }
        first->SetLeft(40);
        first->SetTop(40);
        second->SetLeft(60);
        second->SetTop(45);
        if (reordered) {
            TToolsPageDriver page{bench};
            page.Page->SelectTool(second);
            TToolsPageDriver::Click(page.Page->BMoveUp);
            ASSERT_EQ(bench.Chart().Tools()[0], second);
        }
        bench.Render();
        // The overlap, and who is seen there.
        int x = -1, y = -1;
        for (int py = 40; py < 70 && x < 0; ++py)
            for (int px = 60; px < 140 && x < 0; ++px) {
                const TColor c = bench.FrontPixel(px, py);
                if ((c == clBlue || c == clRed) && first->Clicked(px, py) &&
                    second->Clicked(px, py)) {
                    x = px;
                    y = py;
                }
            }
        ASSERT_GE(x, 0) << "no fill seen where the two boxes overlap";
        const TColor seen = bench.FrontPixel(x, y);
        const bool secondOnTop = seen == clBlue;
        ASSERT_TRUE(seen == clBlue || seen == clRed);
        EXPECT_EQ(secondOnTop, !reordered);
        bench.Move(x, y);
        EXPECT_EQ(bench.Chart().Cursor(), secondOnTop ? crCross : crHandPoint);
        bench.Press(x, y);
        bench.Release(x, y);
        EXPECT_EQ(clicks, (std::vector<std::string>{secondOnTop ? "second" : "first"}));
    }
}

// A click on an opaque annotation that answers clicks is the annotation's: the chart's
// background does not hear of it as well, and a drag begun on the box draws no zoom over the
// plot, whether the box lies over the plot or beside it.
TEST(AnnotationClicked, AClickOnAnAnnotationIsNotTheBackgrounds) {
    for (const bool overPlot : {true, false}) {
        SCOPED_TRACE(overPlot ? "over the plot" : "beside the plot");
        TToolBench bench;
        bench.AddSeries({{10, 10}, {90, 90}});
        TAnnotationTool* note = bench.AddTool<TAnnotationTool>();
        note->SetText("Press me");
        note->Shape()->SetColor(clYellow);
        int clicks = 0, background = 0;
        note->OnClick = [&](TAnnotationTool*, TMouseButton, TShiftState, int, int) { ++clicks; };
        bench.Chart().OnClickBackground = [&](TCustomChart&, TMouseButton, TShiftState, int, int) {
            ++background;
        };
        bench.Render();
        const TRect plot = bench.Chart().ChartRect();
        note->Shape()->SetCustomPosition(true);
        note->SetLeft(overPlot ? plot.Left + 60 : 2);
        note->SetTop(overPlot ? plot.Top + 60 : 2);
        bench.Render();
        const TRect box = note->ShapeBounds();
        const int x = box.Left + 2, y = box.Top + 2;
        ASSERT_EQ(bench.FrontPixel(x, y), clYellow);
        bench.Press(x, y);
        bench.Release(x, y);
        EXPECT_EQ(clicks, 1);
        EXPECT_EQ(background, 0);
        // Dragged from the box down and right across the plot.
        bench.Drag(x, y, x + 120, y + 120);
        bench.Render();
        EXPECT_EQ(clicks, 2);
        EXPECT_EQ(bench.Bottom().Minimum(), 0);
        EXPECT_EQ(bench.Bottom().Maximum(), 100);
    }
}

// A cursor listed after an opaque annotation draws its line over the box. Taken there and
// dragged, the line moves, and the press is the cursor's: the annotation under the line does not
// hear a click of its own.
TEST(AnnotationClicked, ACursorLineDrawnOverTheBoxTakesThePressAlone) {
    TToolBench bench;
    TAnnotationTool* note = bench.AddTool<TAnnotationTool>();
    TCursorTool* cursor = bench.AddTool<TCursorTool>();
    cursor->SetStyle(cssVertical);
    cursor->Pen()->SetColor(clRed);
    note->SetText("Under the cursor");
    note->Shape()->SetColor(clYellow);
    int clicks = 0;
    note->OnClick = [&](TAnnotationTool*, TMouseButton, TShiftState, int, int) { ++clicks; };
    bench.Render();
    // The box across the cursor's line, its middle on the line.
    const int lineX = cursor->XPixel();
    note->Shape()->SetCustomPosition(true);
    note->SetLeft(lineX - 50);
    note->SetTop(bench.YPixel(50));
    bench.Render();
    const TRect box = note->ShapeBounds();
    const int y = box.Top + 2;
    ASSERT_LT(box.Left, lineX);
    ASSERT_GT(box.Right, lineX);
    // The line is drawn over the box (mixed with what lies under it).
    ASSERT_NE(bench.FrontPixel(lineX, y), clYellow);
    ASSERT_EQ(bench.FrontPixel(lineX - 3, y), clYellow);
    bench.Drag(lineX, y, lineX + 30, y);
    EXPECT_EQ(cursor->XPixel(), lineX + 30);
    EXPECT_EQ(clicks, 0);
}

// A colour line and an opaque annotation that answers clicks, crossing, in either order of the
// tools list. Whichever is painted on top is the one the user takes at the crossing: the line
// drawn over the box is dragged there and the box hears no click; the box drawn over the line
// hides it, so a press there is the box's click and the hidden line stays where it was.
TEST(AnnotationClicked, AColourLineAndABoxCrossingAreTakenByTheOneDrawnOnTop) {
    for (const bool lineOnTop : {true, false}) {
        SCOPED_TRACE(lineOnTop ? "line listed after the box" : "line listed before the box");
        TToolBench bench;
        TColorLineTool* line = nullptr;
        TAnnotationTool* note = nullptr;
        if (!lineOnTop) line = bench.AddTool<TColorLineTool>();
        note = bench.AddTool<TAnnotationTool>();
        if (lineOnTop) line = bench.AddTool<TColorLineTool>();
        line->SetAxis(&bench.Bottom());
        line->SetValue(50);
        line->Pen()->SetColor(clRed);
        line->Pen()->SetWidth(3);
        note->SetText("Crossing the line");
        note->Shape()->SetColor(clYellow);
        int clicks = 0;
        note->OnClick = [&](TAnnotationTool*, TMouseButton, TShiftState, int, int) { ++clicks; };
        bench.Render();
        const int lineX = bench.XPixel(50);
        note->Shape()->SetCustomPosition(true);
        note->SetLeft(lineX - 50);
        note->SetTop(bench.YPixel(50));
        bench.Render();
        const TRect box = note->ShapeBounds();
        const int y = box.Top + 3;
        ASSERT_LT(box.Left, lineX);
        ASSERT_GT(box.Right, lineX);
        ASSERT_EQ(bench.FrontPixel(lineX - 10, y), clYellow);
        // What the user sees at the crossing.
        ASSERT_EQ(bench.FrontPixel(lineX, y) == clYellow, !lineOnTop);
        bench.Drag(lineX, y, lineX + 30, y);
        bench.Render();
        if (lineOnTop) {
            EXPECT_NEAR(bench.XPixel(line->Value()), lineX + 30, 1);
            EXPECT_EQ(clicks, 0);
        } else {
            EXPECT_EQ(bench.XPixel(line->Value()), lineX);
            EXPECT_EQ(clicks, 1);
        }
    }
}

// A drag begun on an opaque annotation that answers clicks, over the plot, with a draw-line tool
// in the chart, listed before or after it: the press is the box's click, as it starts no zoom,
// and no line is drawn from the box. The draw-line tool heard the press as well and drew a line
// from it; listed first, it took the press and the box heard no click.
TEST(AnnotationClicked, ADragBegunOnTheBoxDrawsNoLine) {
    for (const bool drawLineFirst : {false, true}) {
        SCOPED_TRACE(drawLineFirst ? "draw-line tool listed first" : "annotation listed first");
        TToolBench bench;
        bench.AddSeries({{10, 10}, {90, 90}});
        TDrawLineTool* draw = nullptr;
        if (drawLineFirst) draw = bench.AddTool<TDrawLineTool>();
        TAnnotationTool* note = bench.AddTool<TAnnotationTool>();
        if (!drawLineFirst) draw = bench.AddTool<TDrawLineTool>();
        note->SetText("Press me");
        note->Shape()->SetColor(clYellow);
        int clicks = 0;
        note->OnClick = [&](TAnnotationTool*, TMouseButton, TShiftState, int, int) { ++clicks; };
        bench.Render();
        const TRect plot = bench.Chart().ChartRect();
        note->Shape()->SetCustomPosition(true);
        note->SetLeft(plot.Left + 60);
        note->SetTop(plot.Top + 60);
        bench.Render();
        const TRect box = note->ShapeBounds();
        const int x = box.Left + 3, y = box.Top + 3;
        ASSERT_EQ(bench.FrontPixel(x, y), clYellow);
        bench.Drag(x, y, x + 80, y + 80);
        bench.Render();
        EXPECT_EQ(clicks, 1);
        EXPECT_EQ(draw->Lines()->Count(), 0);
    }
}

// Every tool that takes a press where it draws (an arrow, a line, a band, a button, a corner),
// crossed by an opaque annotation that answers clicks, listed before or after it: the one painted
// on top takes the press there. The box drawn over the tool hides it, so the press is the box's
// click and the tool does nothing; the tool drawn over the box takes the press and the box hears
// no click. A band or a line painted behind the series lies under the box either way.
TEST(AnnotationClicked, EveryToolTakingPressesIsTakenOnlyWhereItIsDrawnOnTop) {
    // Where the tool shows, read once the chart is drawn, and whether it acted on the drag.
    struct TTaker {
        std::function<TPoint()> At;
        std::function<bool()> Acted;
    };
    const struct {
        const char* Name;
        bool Behind;
        std::function<TTaker(TToolBench&)> Add;
    } cases[] = {
        {"axis arrow", false,
         [](TToolBench& b) {
             auto* arrows = b.AddTool<TAxisArrowTool>();
             arrows->SetAxis(&b.Bottom());
             return TTaker{[&b, arrows] {
                               const TChartAxis& a = b.Bottom();
                               return TPoint{a.EndPos() - arrows->Length() / 2, a.AxisPosition()};
                           },
                           [&b] { return b.Bottom().Minimum() != 0; }};
         }},
        {"colour band's line", false,
         [](TToolBench& b) {
             auto* band = b.AddTool<TColorBandTool>();
             band->SetAxis(&b.Bottom());
             band->SetStartValue(30);
             band->SetEndValue(70);
             band->SetDrawBehind(false);
             band->SetColor(clBlue);
             band->SetResizeStart(true);
             band->StartLinePen()->SetColor(clRed);
             band->StartLinePen()->SetWidth(3);
             return TTaker{[&b] {
                               return TPoint{b.XPixel(30), b.YPixel(50)};
                           },
                           [band] { return band->StartValue() != 30; }};
         }},
        {"colour band answering clicks", false,
         [](TToolBench& b) {
             auto* band = b.AddTool<TColorBandTool>();
             band->SetAxis(&b.Bottom());
             band->SetStartValue(30);
             band->SetEndValue(70);
             band->SetDrawBehind(false);
             band->SetColor(clBlue);
             auto clicks = std::make_shared<int>(0);
             band->OnClick = [clicks](TObject*, TMouseButton, TShiftState, int, int) { ++*clicks; };
             return TTaker{[&b] {
                               return TPoint{b.XPixel(50), b.YPixel(50)};
                           },
                           [clicks] { return *clicks > 0; }};
         }},
        {"colour band behind the series", true,
         [](TToolBench& b) {
             auto* band = b.AddTool<TColorBandTool>();
             band->SetAxis(&b.Bottom());
             band->SetStartValue(30);
             band->SetEndValue(70);
             band->SetColor(clBlue);
             band->SetResizeStart(true);
             band->StartLinePen()->SetWidth(3);
             auto clicks = std::make_shared<int>(0);
             band->OnClick = [clicks](TObject*, TMouseButton, TShiftState, int, int) { ++*clicks; };
             return TTaker{[&b] {
                               return TPoint{b.XPixel(30), b.YPixel(50)};
                           },
                           [band, clicks] { return *clicks > 0 || band->StartValue() != 30; }};
         }},
        {"colour line behind the series", true,
         [](TToolBench& b) {
             auto* line = b.AddTool<TColorLineTool>();
             line->SetAxis(&b.Bottom());
             line->SetValue(50);
             line->SetDrawBehind(true);
             line->Pen()->SetWidth(3);
             return TTaker{[&b] {
                               return TPoint{b.XPixel(50), b.YPixel(50)};
                           },
                           [&b, line] { return b.XPixel(line->Value()) != b.XPixel(50); }};
         }},
        {"cursor", false,
         [](TToolBench& b) {
             auto* cursor = b.AddTool<TCursorTool>();
             cursor->SetStyle(cssVertical);
             cursor->Pen()->SetColor(clRed);
             auto from = std::make_shared<int>(-1);
             return TTaker{[&b, cursor, from] {
                               *from = cursor->XPixel();
                               return TPoint{*from, b.YPixel(50)};
                           },
                           [cursor, from] { return cursor->XPixel() != *from; }};
         }},
        {"drawn line", false,
         [](TToolBench& b) {
             auto* draw = b.AddTool<TDrawLineTool>();
             draw->Pen()->SetColor(clRed);
             auto* line = static_cast<TDrawLine*>(draw->Lines()->Add());
             line->SetX0(20);
             line->SetY0(50);
             line->SetX1(80);
             line->SetY1(50);
             return TTaker{
                 [&b] {
                     return TPoint{b.XPixel(50), b.YPixel(50)};
                 },
                 [draw, line] { return line->X0() != 20 || draw->Lines()->Count() != 1; }};
         }},
        {"page button", false,
         [](TToolBench& b) {
             b.Chart().Pages()->SetMaxPointsPerPage(3);
             auto* pages = b.AddTool<TPageNumTool>();
             pages->Shape()->SetCustomPosition(true);
             pages->SetLeft(100);
             pages->SetTop(100);
             return TTaker{[pages] {
                               const TPageNumTool::TTriangle t =
                                   pages->NextButton(pages->ShapeBounds());
                               return TPoint{t[0].X + (t[1].X - t[0].X) * 2 / 3, t[0].Y};
                           },
                           [&b] { return b.Chart().CurrentPage() != 1; }};
         }},
        {"selector's resize corner", false,
         [](TToolBench& b) {
             auto* selector = b.AddTool<TSelectorTool>();
             selector->SetAllowResizeChart(true);
             return TTaker{[] {
                               return TPoint{TToolBench::Width - 3, TToolBench::Height - 3};
                           },
                           [&b] { return b.Chart().Width() != TToolBench::Width; }};
         }},
    };
    for (const auto& c : cases)
        for (const bool toolFirst : {true, false}) {
            SCOPED_TRACE(c.Name);
            SCOPED_TRACE(toolFirst ? "tool listed before the box" : "tool listed after the box");
            TToolBench bench;
            bench.AddSeries({{10, 10}, {20, 20}, {30, 30}, {40, 40}, {50, 50}, {60, 60}});
            TAnnotationTool* note = nullptr;
            if (!toolFirst) note = bench.AddTool<TAnnotationTool>();
            const TTaker taker = c.Add(bench);
            if (toolFirst) note = bench.AddTool<TAnnotationTool>();
            note->SetText("Over the tool");
            // Its letters too: the box is one colour wherever the tool lies under it.
            note->Shape()->SetColor(clYellow);
            note->Shape()->Font()->SetColor(clYellow);
            int clicks = 0;
            note->OnClick = [&](TAnnotationTool*, TMouseButton, TShiftState, int, int) {
                ++clicks;
            };
            bench.Render();
            const TPoint at = taker.At();
            note->Shape()->SetCustomPosition(true);
            note->SetLeft(at.X - 20);
            note->SetTop(at.Y - 7);
            bench.Render();
            ASSERT_TRUE(note->Clicked(at.X, at.Y));
            const bool boxOnTop = toolFirst || c.Behind;
            // What the user sees there.
            ASSERT_EQ(bench.FrontPixel(at.X, at.Y) == clYellow, boxOnTop) << at.X << "," << at.Y;
            bench.Drag(at.X, at.Y, at.X - 20, at.Y - 20);
            bench.Render();
            EXPECT_EQ(clicks, boxOnTop ? 1 : 0);
            EXPECT_EQ(taker.Acted(), !boxOnTop);
        }
}

}  // namespace

namespace {

// An annotation holding a picture, its frame's pen hidden, holds the picture's every row on its
// face: the picture fills its line to the foot, which words never ink.
TEST(AnnotationMarkup, ABoxHoldingAPictureHoldsItsLastRow) {
    // The text starts a row below the box's top; a box only as deep as the markup and its
    // margins, filled a row short with no pen, leaves the picture's last row below the face.
    TToolsLibrary library;
    RegisterStandardGraphicFormats();
    TBitmap red(12, 8);
    red.SetPixelFormat(pf24bit);
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 12; ++x) {
            unsigned char* p = red.ScanLine(y) + x * 3;  // blue, green, red
            p[0] = 0, p[1] = 0, p[2] = 255;
        }
    TMemoryStream bytes;
    red.SaveToStream(bytes);
    const std::string stored(static_cast<const char*>(bytes.Memory()), size_t(bytes.Size()));
    SetMarkupImageHooks([](const std::string&) { return std::make_unique<TBitmap>(); },
                        [&](const std::string&, TMemoryStream& stream) {
                            stream.WriteBuffer(stored.data(), int64_t(stored.size()));
                            return 0;
                        });
    for (const char* text : {"<IMG SRC=a.bmp WIDTH=60 HEIGHT=40>",
                             "x<SUPER><IMG SRC=a.bmp WIDTH=60 HEIGHT=40></SUPER>"}) {
        SCOPED_TRACE(text);
        TChartImage picture;
        picture.SetWidth(400);
        picture.SetHeight(300);
        picture.Chart()->SetColor(clWhite);
        auto* tool = new TAnnotationTool(picture.Chart());
        tool->SetParentChart(picture.Chart());
        tool->SetText(text);
        tool->SetLeft(60);
        tool->SetTop(60);
        tool->Shape()->SetTextFormat(ttfHtml);
        tool->Shape()->SetColor(clYellow);
        tool->Shape()->Pen()->SetVisible(false);
        tool->Shape()->Shadow()->SetVisible(false);
        TBitmap bitmap(400, 300);
        bitmap.Canvas()->StretchDraw(TRect{0, 0, 400, 300}, &picture);
        const QImage image = bitmap.Image().convertToFormat(QImage::Format_RGB32);
        int faceBottom = -1, redBottom = -1, reds = 0;
        for (int y = 0; y < 300; ++y)
            for (int x = 0; x < 400; ++x) {
                const QRgb p = image.pixel(x, y);
                if (qBlue(p) < 60 && qGreen(p) > 200 && qRed(p) > 200) faceBottom = y;
                if (qBlue(p) < 40 && qGreen(p) < 40 && qRed(p) > 220) {
                    ++reds;
                    redBottom = y;
                }
            }
        EXPECT_EQ(reds, 60 * 40);
        EXPECT_LE(redBottom, faceBottom);
    }
    SetMarkupImageHooks(nullptr, nullptr);
}

}  // namespace
