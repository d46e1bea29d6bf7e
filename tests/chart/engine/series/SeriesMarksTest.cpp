#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <numbers>
#include <string>
#include <vector>

#include "chart/engine/panel/Chart.h"
#include "chart/engine/panel/ChartTitle.h"
#include "chart/engine/series/Callout.h"
#include "chart/engine/series/SeriesMarks.h"
#include "chart/engine/series/SeriesMarksSymbol.h"
#include "chart/engine/standard/LineSeries.h"
#include "chart/foundation/ChartPen.h"
#include "chart/foundation/TeeFont.h"
#include "chart/foundation/TeeShadow.h"
#include "platform/classes/ObjectText.h"
#include "platform/classes/Reader.h"
#include "platform/classes/Writer.h"
#include "platform/graphics/Bitmap.h"
#include "platform/rtl/Streams.h"
#include "platform/rtl/Strings.h"
#include "tests/chart/engine/ChartStubs.h"
#include "tests/chart/foundation/RecordingCanvas3D.h"
#include "tests/support/ComponentText.h"

namespace {

class SeriesMarksTest : public ::testing::Test {
protected:
    void SetUp() override { RegisterTestChartClasses(); }
    TComponent Form{nullptr};
    TTestChart* Chart = new TTestChart(&Form);
    TTestSeries* Series = static_cast<TTestSeries*>(Chart->AddSeries(new TTestSeries(&Form)));
    TSeriesMarks& Marks = *Series->Marks();

    static TSeriesMarkPosition Box(int left, int top, int width, int height) {
        TSeriesMarkPosition p;
        p.LeftTop = TPoint{left, top};
        p.Width = width;
        p.Height = height;
        p.ArrowTo = TPoint{left + width / 2, top + height};
        p.ArrowFrom = TPoint{p.ArrowTo.X, p.ArrowTo.Y + 10};
        return p;
    }
    // A box as a drawing of the chart leaves it, where a click and the anti-overlap find it.
    void PlaceDrawn(int index, const TSeriesMarkPosition& box) {
        Marks.Positions().SetPosition(index, box);
        Marks.Positions().Position(index)->Shown = true;
    }
};

TEST(ShapeMargins, PixelsByUnits) {
    struct {
        TMarginUnits units;
        TRect pixels;
    } cases[] = {{maPercentFont, {4, 2, 4, 2}},    // of a font 20 high
                 {maPercentSize, {20, 2, 20, 2}},  // of a box 200 x 40
                 {maPixels, {10, 5, 10, 5}}};
    for (auto c : cases) {
        TMargins m;
        m.SetUnits(c.units);
        m.ComputePixels(200, 40, 20);
        EXPECT_EQ(m.Pixels(), c.pixels) << c.units;
        EXPECT_EQ(m.HorizontalPixels(), c.pixels.Left + c.pixels.Right);
        EXPECT_EQ(m.VerticalPixels(), c.pixels.Top + c.pixels.Bottom);
    }
}

TEST_F(SeriesMarksTest, DefaultsAndStoredProperties) {
    EXPECT_FALSE(Marks.Visible());
    EXPECT_EQ(Marks.Style(), smsLabel);
    EXPECT_EQ(Marks.Color(), clInfoBk);
    EXPECT_EQ(Marks.DrawEvery(), 1);
    EXPECT_EQ(Marks.TextAlign(), taCenter);
    EXPECT_EQ(Marks.Margins()->Left(), 20);
    EXPECT_EQ(Marks.Shadow()->Color(), TColor(0x808080));
    EXPECT_EQ(Marks.Shadow()->HorizSize(), 3);
    EXPECT_EQ(Marks.Gradient()->Direction(), gdRightLeft);
    EXPECT_EQ(Marks.Gradient()->StartColor(), clSilver);
    EXPECT_EQ(Marks.CalloutIfAny(), nullptr);
    EXPECT_EQ(Marks.SymbolIfAny(), nullptr);

    Series->SetName("Flux");
    std::string text = StreamText(*Series);
    EXPECT_NE(text.find("Marks.Visible = False"), std::string::npos) << text;
    for (const char* absent : {"Marks.Margins", "Marks.Callout", "Marks.Gradient", "Marks.Items"})
        EXPECT_EQ(text.find(absent), std::string::npos) << absent << "\n" << text;
    Marks.Margins()->SetLeft(20);
    EXPECT_EQ(StreamText(*Series).find("Marks.Margins.Left"), std::string::npos);
    Marks.Margins()->SetLeft(10);
    Marks.SetStyle(smsPercentRelative);
    Marks.SetArrowLength(12);
    text = StreamText(*Series);
    for (const char* line : {"Marks.Margins.Left = 10", "Marks.Style = smsPercentRelative",
                             "Marks.Callout.Length = 12"})
        EXPECT_NE(text.find(line), std::string::npos) << line << "\n" << text;
    EXPECT_EQ(text.find("Marks.ArrowLength"), std::string::npos) << text;

    // The marks' gradient stores what differs from its own defaults.
    Marks.Gradient()->SetVisible(true);
    text = StreamText(*Series);
    EXPECT_NE(text.find("Marks.Gradient.Visible = True"), std::string::npos) << text;
    for (const char* absent : {"Gradient.Direction", "Gradient.StartColor", "Gradient.EndColor"})
        EXPECT_EQ(text.find(absent), std::string::npos) << absent << "\n" << text;
}

TEST_F(SeriesMarksTest, CalloutMadeOnDemandAndOffsetsPositions) {
    Marks.Callout()->SetLength(20);
    Marks.SetCallout(nullptr);
    EXPECT_EQ(Marks.CalloutIfAny(), nullptr);
    EXPECT_EQ(Marks.ArrowLength(), 8);
    EXPECT_FALSE(Marks.Callout()->Visible());
    EXPECT_EQ(Marks.Arrow()->Color(), clWhite);

    Marks.Callout()->SetDistance(2);
    TSeriesMarkPosition p = Box(10, 50, 20, 10);
    const TSeriesMarkPosition before = p;
    Marks.OffsetByCallout(p);
    EXPECT_EQ(p.LeftTop.Y, before.LeftTop.Y - 10);
    EXPECT_EQ(p.ArrowTo.Y, before.ArrowTo.Y - 10);
    EXPECT_EQ(p.ArrowFrom.Y, before.ArrowFrom.Y - 2);
}

TEST_F(SeriesMarksTest, ApplyPositionKeepsTheUsersBox) {
    struct {
        bool computedFix, storedFix;
        bool arrowFromComputed;
    } cases[] = {
        {true, true, true}, {true, false, false}, {false, true, false}, {false, false, false}};
    for (auto c : cases) {
        Marks.Positions().Clear();
        TSeriesMarkPosition computed = Box(0, 0, 20, 10);
        computed.ArrowFix = c.computedFix;
        TSeriesMarkPosition dragged = Box(100, 200, 30, 12);
        dragged.ArrowFix = c.storedFix;
        Marks.Positions().SetPosition(2, dragged);
        EXPECT_TRUE(Marks.Positions().ExistCustom());
        TSeriesMarkPosition p = computed;
        Marks.ApplyPosition(2, p);
        EXPECT_EQ(p.LeftTop, (TPoint{100, 200}));
        EXPECT_EQ(p.Width, 30);
        EXPECT_EQ(p.ArrowFrom, c.arrowFromComputed ? computed.ArrowFrom : dragged.ArrowFrom)
            << c.computedFix << c.storedFix;
    }
    // Reset: the computed position wins again and is remembered.
    Marks.ResetPositions();
    EXPECT_FALSE(Marks.Positions().ExistCustom());
    TSeriesMarkPosition p = Box(1, 2, 3, 4);
    Marks.ApplyPosition(2, p);
    EXPECT_EQ(p.LeftTop, (TPoint{1, 2}));
    EXPECT_EQ(Marks.Positions().Position(2)->LeftTop, (TPoint{1, 2}));
    EXPECT_EQ(Marks.Positions().Position(1), nullptr);
    EXPECT_EQ(Marks.Positions().Position(7), nullptr);
}

TEST_F(SeriesMarksTest, PlaceAtPointCentresTheBoxAboveAndMovesTheSymbol) {
    TSeriesMarkPosition p;
    p.Width = 21;
    p.Height = 10;
    Marks.Symbol()->SetShapeBounds(TRect{0, 0, 6, 5});
    Marks.Positions().PlaceAtPoint(p, 100, 50);
    EXPECT_EQ(p.ArrowFrom, (TPoint{100, 50}));
    EXPECT_EQ(p.ArrowTo, (TPoint{100, 50}));
    EXPECT_EQ(p.LeftTop, (TPoint{90, 41}));
    EXPECT_EQ(Marks.Symbol()->ShapeBounds(), (TRect{92, 43, 98, 48}));
}

TEST_F(SeriesMarksTest, ItemsAreMadeOnFirstAccess) {
    EXPECT_EQ(&Marks.ItemFormat(3), &Marks);
    TMarksItem& item = Marks.Item(3);
    EXPECT_EQ(Marks.Items().Count(), 4);
    EXPECT_EQ(Marks.Items().Item(1), nullptr);
    EXPECT_EQ(&Marks.ItemFormat(1), &Marks);
    EXPECT_EQ(&Marks.ItemFormat(3), &item);
    EXPECT_EQ(&Marks.ItemFormat(9), &Marks);
    EXPECT_EQ(item.Color(), clInfoBk);
    EXPECT_EQ(item.Shadow()->Color(), TColor(0x808080));
    EXPECT_EQ(item.Shadow()->HorizSize(), 3);
    EXPECT_FALSE(item.HasText());
    item.Text()->Add("two");
    EXPECT_TRUE(item.HasText());
    item.SetText(nullptr);
    EXPECT_FALSE(item.HasText());

    // Copying a series copies its marks with their items.
    item.SetColor(clRed);
    Marks.SetStyle(smsXY);
    TTestSeries other(nullptr);
    other.Assign(Series);
    const TSeriesMarks& copy = *other.Marks();
    EXPECT_EQ(copy.Style(), smsXY);
    EXPECT_EQ(copy.Items().Count(), 4);
    ASSERT_NE(copy.Items().Item(3), nullptr);
    EXPECT_EQ(copy.Items().Item(3)->Color(), clRed);
    EXPECT_EQ(copy.Items().Item(2), nullptr);
}

TEST_F(SeriesMarksTest, DeletingAndClearingPointsFollowThroughPositionsAndItems) {
    for (int i = 0; i < 5; ++i) {
        Series->AddValue(i);
        Marks.Positions().SetPosition(i, Box(i, i, 5, 5));
        Marks.Item(i).SetColor(TColor(i));
    }
    Series->Delete(1);  // position and item of point 1 leave; the later ones move down
    ASSERT_EQ(Marks.Positions().Count(), 4);
    EXPECT_EQ(Marks.Positions().Position(1)->LeftTop.X, 2);
    EXPECT_EQ(Marks.Items().Item(1)->Color(), TColor(2));
    Series->DeleteRange(0, 2);  // positions only
    EXPECT_EQ(Marks.Positions().Count(), 2);
    EXPECT_EQ(Marks.Positions().Position(0)->LeftTop.X, 3);
    EXPECT_EQ(Marks.Items().Count(), 4);
    Series->Clear();
    EXPECT_EQ(Marks.Positions().Count(), 0);
    EXPECT_EQ(Marks.Items().Count(), 0);

    // Items read from a stream stay when the points are cleared.
    Marks.Item(1);
    Marks.Items().LoadedFromStream = true;
    Series->Clear();
    EXPECT_EQ(Marks.Items().Count(), 2);
}

TEST_F(SeriesMarksTest, ItemsStream) {
    Series->SetName("Flux");
    Marks.Item(1).SetColor(clRed);
    Marks.Item(1).Text()->Add("first");
    TMemoryStream stream;
    WriteComponentToStream(stream, Series);

    struct {
        bool withItems;
    } cases[] = {{true}, {false}};
    for (auto c : cases) {
        TComponent form(nullptr);
        auto* copy = new TTestSeries(&form);
        if (c.withItems) {
            stream.SetPosition(0);
            ReadComponentFromStream(stream, copy);
        }
        TSeriesMarks& m = *copy->Marks();
        if (!c.withItems) {
            EXPECT_EQ(m.Items().Count(), 0);
            EXPECT_FALSE(m.Items().LoadedFromStream);
            continue;
        }
        ASSERT_EQ(m.Items().Count(), 2);
        EXPECT_TRUE(m.Items().LoadedFromStream);
        ASSERT_NE(m.Items().Item(0), nullptr);  // the empty slot was written with the defaults
        EXPECT_EQ(m.Items().Item(0)->Color(), clInfoBk);
        EXPECT_EQ(m.Items().Item(1)->Color(), clRed);
        EXPECT_EQ(m.Items().Item(1)->Text()->Strings(0), "first");
        copy->Clear();
        EXPECT_EQ(m.Items().Count(), 2);
    }
}

TEST_F(SeriesMarksTest, MarkAtPointHonoursDrawEveryAndAngle) {
    for (int i = 0; i < 7; ++i) PlaceDrawn(i, Box(i * 100, 0, 40, 20));
    struct {
        int drawEvery, x, y, found;
    } cases[] = {{1, 120, 10, 1}, {3, 120, 10, -1}, {3, 320, 10, 3},  {3, 620, 10, 6},
                 {3, 339, 19, 3}, {1, 340, 10, -1}, {1, 320, 20, -1}, {1, 341, 10, -1},
                 {0, 120, 10, 1}, {-2, 220, 5, 2}};
    for (auto c : cases) {
        Marks.SetDrawEvery(c.drawEvery);
        EXPECT_EQ(Marks.MarkAtPoint(c.x, c.y), c.found) << c.drawEvery << " " << c.x;
    }
    // Turned a quarter round about its centre (20, 10), box 0 stands 40 high and 20 wide.
    Marks.SetDrawEvery(1);
    Marks.SetAngle(90);
    EXPECT_EQ(Marks.MarkAtPoint(20, -5), 0);
    EXPECT_EQ(Marks.MarkAtPoint(2, 10), -1);
}

// A mark turned by a negative angle (as a stored chart may hold it: "Angle = -90") is drawn as
// the same turn counted forwards (270), and a click is taken on the box as it is drawn, turned.
TEST_F(SeriesMarksTest, AMarkTurnedByANegativeAngleIsHitWhereItIsDrawn) {
    Chart->ReplaceCanvas(std::make_unique<TRecordingCanvas3D>());
    auto& canvas = static_cast<TRecordingCanvas3D&>(*Chart->Canvas3D());
    PlaceDrawn(0, Box(0, 0, 40, 20));
    std::vector<TCanvas3DCall> drawn[2];
    const int angles[2] = {270, -90};
    for (int k = 0; k < 2; ++k) {
        SCOPED_TRACE("angle " + std::to_string(angles[k]));
        Marks.SetAngle(angles[k]);
        canvas.ClearCalls();
        TSeriesMarkPosition p = *Marks.Positions().Position(0);
        Marks.DrawMark(Marks, clRed, p, "Flux");
        drawn[k] = canvas.Calls();
        // Turned a quarter round about its centre (20, 10), the box stands 40 high, 20 wide.
        EXPECT_EQ(Marks.MarkAtPoint(20, -5), 0);
        EXPECT_EQ(Marks.MarkAtPoint(2, 10), -1);
    }
    EXPECT_EQ(drawn[0], drawn[1]);  // one picture
}

TEST_F(SeriesMarksTest, AntiOverlapMovesTheBoxOffEarlierOnes) {
    Marks.Shadow()->SetVisible(false);
    Marks.Pen()->SetVisible(false);
    PlaceDrawn(0, Box(0, 100, 40, 20));
    struct {
        int top, movedTop;
    } cases[] = {{90, 80}, {110, 120}, {130, 130}};
    for (auto c : cases) {
        TSeriesMarkPosition p = Box(10, c.top, 40, 20);
        p.HasMid = true;
        p.MidPoint = TPoint{0, c.top};
        const int arrowTo = p.ArrowTo.Y;
        Marks.AntiOverlap(0, 1, p, TSeriesMarks::TMarkRoom::Panel);
        EXPECT_EQ(p.LeftTop.Y, c.movedTop) << c.top;
        EXPECT_EQ(p.ArrowTo.Y - arrowTo, c.movedTop - c.top);
        EXPECT_EQ(p.MidPoint.Y, c.movedTop);
    }
    // The frame and the shadow widen the boxes: the frame's 1 px pen by its half width (rounded
    // up) round every side, the shadow by 3 below.
    Marks.Pen()->SetVisible(true);
    Marks.Shadow()->SetVisible(true);
    TSeriesMarkPosition p = Box(10, 122, 40, 20);
    Marks.AntiOverlap(0, 1, p, TSeriesMarks::TMarkRoom::Panel);
    EXPECT_EQ(p.LeftTop.Y, 125);  // the box above reaches 100 + 20 + 1 + 3; this one's frame 1 up
}

TEST_F(SeriesMarksTest, DrawMarkDrawsBoxThenTextLines) {
    Chart->ReplaceCanvas(std::make_unique<TRecordingCanvas3D>());
    auto& canvas = static_cast<TRecordingCanvas3D&>(*Chart->Canvas3D());
    Marks.Shadow()->SetVisible(false);
    Marks.Margins()->SetUnits(maPixels);
    Marks.Margins()->ComputePixels(0, 0, 0);
    Marks.SetTextAlign(taLeftJustify);
    TSeriesMarkPosition p = Box(10, 20, 60, 40);
    Marks.DrawMarkAt(0, clRed, p, "one\rtwo");
    const int h = canvas.MeasureLineHeight();
    std::vector<TCanvas3DCall> seen;
    for (const auto& call : canvas.Calls())
        if (call.Op == "Rectangle" || call.Op == "Text") seen.push_back(call);
    ASSERT_EQ(seen.size(), 3u);
    EXPECT_EQ(seen[0].Op, "Rectangle");
    EXPECT_EQ(seen[0].Args, (std::vector<int>{10, 20, 70, 60}));
    EXPECT_EQ(seen[0].BrushColor, clInfoBk);
    // Left-aligned 2 + 20 pixels in, one line height apart below the top margin.
    EXPECT_EQ(seen[1].Text, "one");
    EXPECT_EQ(seen[1].Args, (std::vector<int>{32, 25}));
    EXPECT_EQ(seen[2].Text, "two");
    EXPECT_EQ(seen[2].Args, (std::vector<int>{32, 25 + h}));
    EXPECT_EQ(Marks.Positions().Position(0)->LeftTop, (TPoint{10, 20}));
}

}  // namespace

namespace {

TEST_F(SeriesMarksTest, DrawMarkWithArrowSymbolAndAngle) {
    Chart->ReplaceCanvas(std::make_unique<TRecordingCanvas3D>());
    auto& canvas = static_cast<TRecordingCanvas3D&>(*Chart->Canvas3D());
    Marks.Shadow()->SetVisible(false);
    Marks.Margins()->SetUnits(maPixels);
    Marks.Margins()->ComputePixels(0, 0, 0);
    Marks.Callout();  // its arrow is visible: the line comes first
    Marks.Symbol()->SetVisible(true);
    Marks.Symbol()->Shadow()->SetVisible(false);
    Marks.SetFontSeriesColor(true);
    Marks.SetAngle(90);
    TSeriesMarkPosition p = Box(10, 20, 60, 40);
    Marks.DrawMark(Marks, clRed, p, "one");
    std::vector<std::string> ops;
    for (const auto& call : canvas.Calls()) ops.push_back(call.Op);
    EXPECT_EQ(ops, (std::vector<std::string>{"MoveTo", "LineTo", "Polygon", "Polygon", "Text"}));
    EXPECT_EQ(canvas.Calls()[0].Args, (std::vector<int>{p.ArrowFrom.X, p.ArrowFrom.Y}));
    EXPECT_EQ(canvas.Calls()[1].Args, (std::vector<int>{p.ArrowTo.X, p.ArrowTo.Y}));
    EXPECT_EQ(canvas.Calls()[3].BrushColor, clRed);  // the symbol takes the point's colour
    // The text area starts after the symbol; the line's anchor, centred in that area below the
    // top margin, turns a quarter round with the box about the box's centre (40, 40).
    const int h = canvas.MeasureLineHeight();
    const int symbolWidth = h - 1 - 4;
    const int xc = (10 + 2 + symbolWidth + 4 + 20 + 70 - 20) / 2;
    EXPECT_EQ(canvas.Calls()[4].Args, (std::vector<int>{40 + (20 + 5 - 40) + 1, 40 - (xc - 40)}));
    EXPECT_EQ(canvas.Font()->Color(), clRed);
}

// Turned marks keep their text inside their box: each line, turned back about the box's centre,
// stands inside the box as it would unturned, at any angle, for one line or several, with every
// alignment.
TEST_F(SeriesMarksTest, TurnedTextStaysInsideItsBox) {
    Chart->ReplaceCanvas(std::make_unique<TRecordingCanvas3D>());
    auto& canvas = static_cast<TRecordingCanvas3D&>(*Chart->Canvas3D());
    Marks.Shadow()->SetVisible(false);
    Marks.Margins()->SetUnits(maPixels);
    Marks.Margins()->ComputePixels(0, 0, 0);  // 20, 5, 20, 5
    const std::vector<std::vector<std::string>> texts = {{"Flux 42"}, {"one", "three", "five"}};
    for (const std::vector<std::string>& textLines : texts)
        for (const TAlignment align : {taLeftJustify, taCenter, taRightJustify})
            for (const int angle : {90, 270, 45, 30, 135, 200, 315}) {
                std::string text = textLines[0];
                for (size_t i = 1; i < textLines.size(); ++i) text += "\r" + textLines[i];
                SCOPED_TRACE(text + ", alignment " + std::to_string(int(align)) + ", angle " +
                             std::to_string(angle));
                canvas.UseFont(Marks.Font());
                const int h = canvas.MeasureLineHeight();
                int widest = 0;
                for (const std::string& line : textLines)
                    widest = std::max(widest, canvas.MeasureTextWidth(line));
                const int lines = int(textLines.size());
                // A box as the series size it: the text, the margins and the frame's pixel.
                TSeriesMarkPosition p = Box(100, 100, widest + 2 + 40 + 1, lines * h + 10 + 1);
                const TRect box{100, 100, 100 + p.Width, 100 + p.Height};
                const double cx = (box.Left + box.Right) / 2, cy = (box.Top + box.Bottom) / 2;
                Marks.SetAngle(angle);
                Marks.SetTextAlign(align);
                canvas.ClearCalls();
                Marks.DrawMark(Marks, clRed, p, text);
                const double radians = angle * std::numbers::pi / 180;
                const double c = std::cos(radians), s = std::sin(radians);
                int seen = 0;
                for (const TCanvas3DCall& call : canvas.Calls()) {
                    if (call.Op != "Text") continue;
                    ++seen;
                    // The anchor turned back: the line's place in the box as drawn unturned.
                    const double dx = call.Args[0] - cx, dy = call.Args[1] - cy;
                    const double x = cx + dx * c - dy * s, y = cy + dx * s + dy * c;
                    canvas.UseFont(Marks.Font());
                    const int w = canvas.MeasureTextWidth(call.Text);
                    const double left = align == taLeftJustify ? x
                                        : align == taCenter    ? x - w / 2.0
                                                               : x - w;
                    EXPECT_GE(left, box.Left - 1.5) << call.Text;
                    EXPECT_LE(left + w, box.Right + 1.5) << call.Text;
                    EXPECT_GE(y, box.Top - 1.5) << call.Text;
                    EXPECT_LE(y + h, box.Bottom + 1.5) << call.Text;
                }
                EXPECT_EQ(seen, lines);
            }
}

}  // namespace

namespace {

TEST_F(SeriesMarksTest, MarkPartsFollowTheSeriesToAnotherChart) {
    TMarksItem& item = Marks.Item(0);
    Marks.Symbol();
    Marks.Callout();
    auto* other = new TTestChart(&Form);
    Series->SetParentChart(other);
    delete Chart;  // nothing of the marks may still point at it
    for (const TTeeCustomShapeBrushPen* part :
         {static_cast<const TTeeCustomShapeBrushPen*>(&Marks),
          static_cast<const TTeeCustomShapeBrushPen*>(&item),
          static_cast<const TTeeCustomShapeBrushPen*>(Marks.SymbolIfAny()),
          static_cast<const TTeeCustomShapeBrushPen*>(Marks.CalloutIfAny())})
        EXPECT_EQ(part->ParentChart(), other);
    EXPECT_EQ(Marks.CalloutIfAny()->Chart(), other);
    item.SetColor(clRed);
}

// A see-through shadow is laid over the chart's buffer and leaves it as it was: each drawing of
// the chart shows the same pixels, the first one too (the buffer's pixels kept another format
// after the first blend, and every later drawing wrote its texts a shade apart).
TEST(SeriesMarksPixels, ASeeThroughShadowDrawsTheSameChartEveryTime) {
    RegisterTestChartClasses();
    constexpr int W = 240, H = 160;
    for (const int transparency : {0, 40}) {
        SCOPED_TRACE(transparency);
        TComponent form(nullptr);
        auto* chart = new TChart(&form);
        chart->SetBounds(0, 0, W, H);
        chart->SetView3D(false);
        // Texts smoothed on a coloured panel: the format of the buffer shows in their pixels.
        chart->Title()->SetCaption("Emissivity 0123");
        chart->Title()->Font()->SetSize(28);
        chart->Title()->Font()->SetColor(RGB(40, 200, 90));
        chart->SetColor(RGB(20, 30, 120));
        auto* series = new TTestSeries(&form);
        chart->AddSeries(series);
        for (int i = 0; i < 5; ++i) series->AddXYPoint(i, 1 + i % 3);
        series->Marks()->SetVisible(true);
        series->Marks()->Shadow()->SetVisible(true);
        series->Marks()->Shadow()->SetTransparency(transparency);
        auto pixels = [&] {
            TBitmap target(W, H);
            target.SetPixelFormat(pf24bit);
            chart->Draw(target.Canvas(), TRect{0, 0, W, H});
            std::vector<uint8_t> bytes;
            for (int y = 0; y < H; ++y)
                bytes.insert(bytes.end(), target.ScanLine(y), target.ScanLine(y) + W * 3);
            return bytes;
        };
        const std::vector<uint8_t> first = pixels();
        EXPECT_TRUE(first == pixels()) << "the second drawing differs from the first";
    }
}

// One yellow mark with blue letters, its frame, shadow and arrow hidden: the bounds of the box's
// pixels and of the letters' pixels.
struct TMarkDrawn {
    TRect Box{300, 260, -1, -1}, Ink{300, 260, -1, -1};
};
TMarkDrawn DrawOneMark(TTextFormat format, const std::string& label, int angle,
                       TAlignment align = taCenter) {
    RegisterTestChartClasses();
    TComponent form(nullptr);
    auto* chart = new TChart(&form);
    chart->SetBounds(0, 0, 300, 260);
    chart->SetView3D(false);
    chart->SetColor(clWhite);
    chart->Legend()->SetVisible(false);
    auto* line = new TLineSeries(&form);
    chart->AddSeries(line);
    line->SetSeriesColor(clRed);
    line->AddValue(2);
    line->SetPointLabel(0, label);
    TSeriesMarks& marks = *line->Marks();
    marks.SetVisible(true);
    marks.SetStyle(smsLabel);
    marks.SetTextFormat(format);
    marks.SetColor(clYellow);
    marks.Font()->SetColor(clBlue);
    marks.Shadow()->SetVisible(false);
    marks.Arrow()->SetVisible(false);
    marks.SetAngle(angle);
    marks.SetTextAlign(align);
    TBitmap target(300, 260);
    target.SetPixelFormat(pf24bit);
    chart->Draw(target.Canvas(), TRect{0, 0, 300, 260});
    TMarkDrawn drawn;
    const auto grow = [](TRect& r, int x, int y) {
        r = TRect{std::min(r.Left, x), std::min(r.Top, y), std::max(r.Right, x),
                  std::max(r.Bottom, y)};
    };
    for (int y = 0; y < 260; ++y)
        for (int x = 0; x < 300; ++x) {
            const unsigned char* p = target.ScanLine(y) + x * 3;  // blue, green, red
            if (p[0] < 60 && p[1] > 200 && p[2] > 200) grow(drawn.Box, x, y);
            if (p[0] > 150 && p[1] < 100 && p[2] < 100) grow(drawn.Ink, x, y);
        }
    return drawn;
}

void ExpectInkInsideItsBox(const TMarkDrawn& drawn) {
    ASSERT_GE(drawn.Box.Right, 0) << "no mark drawn";
    ASSERT_GE(drawn.Ink.Right, 0) << "no letters drawn";
    EXPECT_GE(drawn.Ink.Left, drawn.Box.Left);
    EXPECT_LE(drawn.Ink.Right, drawn.Box.Right);
    EXPECT_GE(drawn.Ink.Top, drawn.Box.Top);
    EXPECT_LE(drawn.Ink.Bottom, drawn.Box.Bottom);
}

// A mark turned a quarter round stands upright, and its text with it, whether the text is plain
// or written as markup: every letter lies inside the mark's box, the letters run up the box. A
// markup text was written level across the upright box, out of it on both sides.
TEST(SeriesMarksTurned, AMarkupTextTurnsWithItsBox) {
    for (const TTextFormat format : {ttfNormal, ttfHtml}) {
        SCOPED_TRACE(format == ttfHtml ? "markup" : "plain");
        const TMarkDrawn drawn = DrawOneMark(format, "Wavelength", 90);
        ExpectInkInsideItsBox(drawn);
        const TRect &box = drawn.Box, &ink = drawn.Ink;
        EXPECT_GT(box.Bottom - box.Top, box.Right - box.Left);  // the box stands upright
        EXPECT_GT(ink.Bottom - ink.Top, ink.Right - ink.Left);  // and its letters with it
    }
}

// A markup mark of two lines takes a box as tall as the same plain text's, and holds both lines,
// level or turned. The box was one line tall: the second line stood out of it.
TEST(SeriesMarksTurned, AMarkupTextOfTwoLinesIsHeldByItsBox) {
    for (const int angle : {0, 90}) {
        SCOPED_TRACE(angle);
        const TMarkDrawn plain = DrawOneMark(ttfNormal, "Flux\r\ndensity", angle);
        const TMarkDrawn markup = DrawOneMark(ttfHtml, "<b>Flux</b><br>density", angle);
        ExpectInkInsideItsBox(markup);
        const auto across = [angle](const TRect& r) {
            return angle == 0 ? r.Bottom - r.Top : r.Right - r.Left;
        };
        EXPECT_NEAR(across(markup.Box), across(plain.Box), 2);
        EXPECT_NEAR(across(markup.Ink), across(plain.Ink), 3);
    }
}

// A centred line of a turned markup mark stays inside its box, as at level. It is centred on
// the whole surface as if level, then turned about the text's corner: off the box, up to the
// picture's edge (TeeHtml.cpp:393 centres in level places before DrawRun turns them).
TEST(SeriesMarksTurned, ACentredLineOfATurnedMarkupMarkStaysInItsBox) {
    for (const TAlignment align : {taLeftJustify, taCenter, taRightJustify})
        for (const int angle : {0, 90, 180, 270}) {
            SCOPED_TRACE(std::to_string(int(align)) + " at " + std::to_string(angle));
            ExpectInkInsideItsBox(
                DrawOneMark(ttfHtml, "<CENTER>Flux</CENTER><br>spectral density", angle, align));
        }
}

}  // namespace
