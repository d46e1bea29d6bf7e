/*
 * Tests for the base chart panel: how margins, frame and shadow shape the chart rectangle, how bad
 * rectangles are mended, how drawing, bitmap rendering and printing set and restore panel and
 * canvas state, how listeners receive events, when a paint reuses its buffer, how frames are
 * drawn, and how properties stream. TProbePanel counts each drawing pass and can be made to throw
 * or draw bevels. TRecorder logs the events a panel broadcasts. The printer tests swap the global
 * printer and put the previous one back at the end.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "chart/foundation/ChartPen.h"
#include "chart/foundation/TeeCanvas3D.h"
#include "chart/foundation/TeePanel.h"
#include "chart/foundation/TeeShadow.h"
#include "platform/classes/ObjectText.h"
#include "platform/classes/Reader.h"
#include "platform/classes/Writer.h"
#include "platform/graphics/Bitmap.h"
#include "platform/graphics/Canvas.h"
#include "platform/graphics/Printer.h"
#include "platform/graphics/PrinterDevice.h"
#include "platform/rtl/RtlMath.h"
#include "platform/ui/Screen.h"
#include "tests/chart/foundation/GeometryPrinters.h"
#include "tests/support/ComponentText.h"

namespace {

// A panel whose contents count the passes, and which can be told to fail.
class TProbePanel : public TCustomTeePanel {
public:
    using TCustomTeePanel::TCustomTeePanel;
    // Tests compare this count before and after a paint to tell a real redraw from a copy of the
    // buffer.
    int Passes = 0;
    // The throw comes after the count, so a failing pass still counts as one.
    bool Fail = false;
    using TCustomTeePanel::MouseDown;
    using TCustomTeePanel::MouseMove;
    using TCustomTeePanel::MouseUp;
    using TCustomTeePanel::Paint;
    // When set, each pass draws the panel's bevels over its rectangle, so frame colours can be
    // read back from the pixels.
    bool Bevels = false;

protected:
    void InternalDraw(const TRect& Rect) override {
        ++Passes;
        if (Bevels) DrawPanelBevels(Rect);
        if (Fail) throw std::runtime_error("pass failed");
    }
};

class TRecorder : public IPanelListener {
public:
    // The mouse event kinds seen; -1 for a view change. Events live only while broadcast.
    std::vector<int> Seen;
    std::function<void(TTeeEvent*)> Action;
    // Only the kind is kept, never the event pointer, since the event lives only during the
    // broadcast.
    void HandleTeeEvent(TTeeEvent* Event) override {
        auto* mouse = dynamic_cast<TTeeMouseEvent*>(Event);
        // Mouse events record their Kind, a 3D view change records -1, and any other event records
        // -2.
        Seen.push_back(mouse ? mouse->Kind : dynamic_cast<TTeeView3DEvent*>(Event) ? -1 : -2);
        if (Action) Action(Event);
    }
};

// Casts the panel's 3D canvas to TTeeCanvas3D to reach KeepBufferBitmap, so it relies on the
// panel's canvas being of that type.
TTeeCanvas3D& Surface(TCustomTeePanel& p) { return static_cast<TTeeCanvas3D&>(*p.Canvas3D()); }

// On an 800 x 600 target with a 1-pixel bevel, 10 % margins give Left 1 + 80 = 81 and Right 800 -
// 1 - 80 = 719. A visible shadow takes twice its size from the side it falls on: horizontal -3
// moves Left from 81 to 87, and vertical 2 moves Bottom from 539 to 535.
TEST(TeePanel, ChartRectLeavesFrameMarginsAndShadow) {
    struct TCase {
        const char* name;
        TTeeUnits units;
        int margin;
        int shadowH, shadowV;
        bool shadow;
        TRect expected;
    };
    // A raised outer bevel of width 1 is the whole frame of a new panel.
    const TCase cases[] = {
        {"percent", muPercent, 10, 0, 0, false, {81, 61, 719, 539}},
        {"pixels", muPixels, 10, 0, 0, false, {11, 11, 789, 589}},
        {"shadow left", muPercent, 10, -3, 2, true, {87, 61, 719, 535}},
        {"shadow right", muPercent, 10, 3, -2, true, {81, 65, 713, 539}},
        // Margins a file may hold: no room is left (or all of it), never a rectangle elsewhere
        // through an overflow.
        {"huge percent", muPercent, 50000000, 0, 0, false, {801, 801, 802, 802}},
        {"huge negative pixels", muPixels, -2147483000, 0, 0, false, {0, 0, 1601, 1401}},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.name);
        TProbePanel panel(nullptr);
        panel.SetMarginUnits(c.units);
        // Indices 0 to 3 set all four margins to the same value.
        for (int i = 0; i < 4; ++i) panel.SetMargin(i, c.margin);
        panel.Shadow()->SetVisible(c.shadow);
        panel.Shadow()->SetHorizSize(c.shadowH);
        panel.Shadow()->SetVertSize(c.shadowV);
        TBitmap target;
        target.SetSize(800, 600);
        // ChartRect is only computed by a drawing pass, so the panel is drawn before it is read.
        panel.Draw(target.Canvas(), TRect{0, 0, 800, 600});
        EXPECT_EQ(panel.ChartRect(), c.expected);
        EXPECT_EQ(panel.ChartWidth(), c.expected.Width());
        EXPECT_EQ(panel.ChartCenterX(), (c.expected.Left + c.expected.Right) / 2);
    }
}

// With an inverted rect, Right and Bottom become Left + 1 and Top + 1. With a flat rect, it takes
// the panel's 400 x 250 size from its corner, so Right is 100 + 400 = 500. Negative corners are
// moved to 0.
TEST(TeePanel, RecomputeChartSizeMendsInvertedAndFlatRects) {
    struct TCase {
        TRect in, out;
    };
    // The panel is 400 x 250; the last pass drew nothing, so the drawing rectangle is at 0, 0.
    const TCase cases[] = {
        {{100, 50, 90, 40}, {100, 50, 101, 51}},
        {{100, 50, 100, 50}, {100, 50, 500, 300}},
        {{-5, -5, 20, 30}, {0, 0, 20, 30}},
    };
    for (const TCase& c : cases) {
        TProbePanel panel(nullptr);
        panel.SetChartRect(c.in);
        panel.RecomputeChartSize();
        EXPECT_EQ(panel.ChartRect(), c.out) << Show(c.in);
    }
}

// The pass throws partway through, yet afterwards buffering is back on and the kept buffer,
// metafile recording and printing flags are all cleared.
TEST(TeePanel, UnbufferedPassRestoresTheSurfaceEvenWhenItFails) {
    TProbePanel panel(nullptr);
    panel.Fail = true;
    TBitmap target;
    target.SetSize(50, 50);
    EXPECT_THROW(panel.DrawAsMetafile(target.Canvas(), TRect{0, 0, 50, 50}), std::runtime_error);
    EXPECT_TRUE(panel.BufferedDisplay());
    EXPECT_FALSE(Surface(panel).KeepBufferBitmap());
    EXPECT_FALSE(panel.Canvas3D()->RecordingMetafile());
    EXPECT_FALSE(panel.Printing());
}

// The bitmap has the rect's size and is filled with the given colour, and a single pass draws into
// it with that rect as the drawing rectangle.
TEST(TeePanel, RenderedBitmapHasTheRectSizeAndBackground) {
    TProbePanel panel(nullptr);
    auto red = panel.RenderRectToBitmap(clRed, TRect{0, 0, 30, 20}, pf32bit);
    EXPECT_EQ(red->Width(), 30);
    EXPECT_EQ(red->Height(), 20);
    EXPECT_EQ(red->Canvas()->Pixel(15, 10), clRed);
    EXPECT_EQ(panel.Passes, 1);
    EXPECT_EQ(panel.DrawingRect(), (TRect{0, 0, 30, 20}));
    // A second render fills again with its own colour, so nothing is carried over from the red
    // one.
    auto white = panel.RenderRectToBitmap(clWhite, TRect{0, 0, 30, 20}, pf32bit);
    EXPECT_EQ(white->Canvas()->Pixel(15, 10), clWhite);
}

// The device size is always the target's 800 x 500. The logical size is the panel scaled by
// resolution: at 50, it is 200 x 125. The rect is then rescaled: Left = 100 * 200 / 800 = 25, Top
// = 50 * 125 / 500 = 12.5, which rounds to 13, and Right = 25 + 200 = 225.
TEST(TeePanel, PrintExtentsScaleThePanelByTheResolution) {
    struct TCase {
        int resolution;
        TSize logical;
        TRect r;
    };
    // The panel is 400 x 250; the target 800 x 500 from 100, 50.
    const TCase cases[] = {
        {0, {400, 250}, {50, 25, 450, 275}},
        {50, {200, 125}, {25, 13, 225, 138}},
        {-100, {800, 500}, {100, 50, 900, 550}},
        {150, {4, 2}, {1, 0, 5, 2}},  // held at 99 %: a mapping still exists
    };
    for (const TCase& c : cases) {
        TProbePanel panel(nullptr);
        panel.SetPrintResolution(c.resolution);
        TRect r{100, 50, 900, 550};
        TSize device, logical;
        panel.CalcPrintExtents(r, device, logical);
        EXPECT_EQ(device, (TSize{800, 500})) << c.resolution;
        EXPECT_EQ(logical, c.logical) << c.resolution;
        EXPECT_EQ(r, c.r) << c.resolution;
    }
}

// The target rect is given inverted. OnBeforePrint still sees the panel's own 400 x 250 rect while
// Printing is true. Afterwards the map mode is restored and no clip is left on the canvas.
TEST(TeePanel, PrintingMapsFiresBeforePrintAndRestores) {
    TProbePanel panel(nullptr);
    TBitmap target;
    target.SetSize(800, 500);
    const int mode = target.Canvas()->MapMode();
    TRect seen;
    bool printingSeen = false;
    panel.OnBeforePrint = [&](TCustomTeePanel* sender, TCanvas*, TRect& r) {
        seen = r;
        printingSeen = sender->Printing();
    };
    panel.PrintOnCanvas(target.Canvas(), TRect{800, 500, 0, 0});
    EXPECT_EQ(seen, (TRect{0, 0, 400, 250}));
    EXPECT_TRUE(printingSeen);
    EXPECT_EQ(panel.Passes, 1);
    EXPECT_FALSE(panel.Printing());
    EXPECT_EQ(target.Canvas()->MapMode(), mode);
    EXPECT_FALSE(target.Canvas()->HasClip());

    // Margins that take the whole page leave nothing to print into.
    panel.PrintOnCanvas(target.Canvas(), TRect{100, 100, 100, 400});
    EXPECT_EQ(panel.Passes, 1);
}

// The page is 1000 x 2000, and the panel's height is 0.625 of its width. At 70 % of the page width
// the chart is 700 wide and 437.5 high, so the top margin is Round(100 * (2000 - 437.5) / 2000) =
// 78, halved to 39. The page rect is then 15 % and 39 % in from each edge.
TEST(TeePanel, ProportionalMarginsFillSeventyPercentOfThePage) {
    TProbePanel panel(nullptr);  // 400 x 250: wider than high
    TPrinter fake;
    // 100 pixels per inch on a 10 x 20 inch sheet: a 1000 x 2000 page.
    fake.AddDevice(std::make_unique<TImagePrinterDevice>("img", 100, TSize{25400, 50800}));
    TPrinter* old = SetPrinter(&fake);
    const TRect m = panel.ProportionalPrintMargins();
    // Round(100 * (2000 - 700 * 0.625) / 2000) div 2
    EXPECT_EQ(m, (TRect{15, 39, 15, 39}));
    const TRect page = panel.PrintPageRect();
    EXPECT_EQ(page, (TRect{150, 780, 850, 1220}));

    // With no printer device, the screen size stands in for the page, and the same formula gives
    // the expected top margin.
    TPrinter none;
    SetPrinter(&none);
    const int sw = Screen()->Width(), sh = Screen()->Height();
    const int expected = static_cast<int>(Round(100.0 * (sh - (sw - 0.3 * sw) * 0.625) / sh)) / 2;
    EXPECT_EQ(panel.ProportionalPrintMargins(), (TRect{15, expected, 15, expected}));
    SetPrinter(old);
}

// Print margins from a file may hold any percentage: the page rectangle stays within a page of
// the paper on each side instead of overflowing to a place no printer reaches.
TEST(TeePanel, HugePrintMarginsFromAFileKeepThePageNearThePaper) {
    // The margins keep the read values, but the page rect is bounded. The 2 billion percent left
    // margin stops at 1000, the page width. The -2 billion percent bottom margin stops at 4000,
    // one page height below the 2000-high paper.
    TProbePanel panel(nullptr);
    panel.SetPrintProportional(false);
    ReadText(
        "object Chart1: TCustomTeePanel\r\n"
        "  PrintMargins = (\r\n    2000000000\r\n    15\r\n    15\r\n    -2000000000)\r\n"
        "end\r\n",
        panel);
    EXPECT_EQ(panel.PrintMargins(), (TRect{2000000000, 15, 15, -2000000000}));  // kept as read

    TPrinter fake;
    fake.AddDevice(std::make_unique<TImagePrinterDevice>("img", 100, TSize{25400, 50800}));
    TPrinter* old = SetPrinter(&fake);
    EXPECT_EQ(panel.PrintPageRect(), (TRect{1000, 300, 850, 4000}));
    SetPrinter(old);
}

// Add returns the listener's index, and adding it again returns the same index without a second
// entry. Remove returns the former index, or -1 when the listener is absent.
TEST(TeePanel, ListenersAreKeptOnceAndCancelMouseStopsTheRest) {
    TProbePanel panel(nullptr);
    TRecorder first, second;
    EXPECT_EQ(panel.Listeners().Add(&first), 0);
    EXPECT_EQ(panel.Listeners().Add(&second), 1);
    EXPECT_EQ(panel.Listeners().Add(&first), 0);
    EXPECT_EQ(panel.Listeners().Count(), 2);

    // The first listener cancels on a press, so the second sees neither the press nor its release.
    // The next move clears the cancel.
    first.Action = [&](TTeeEvent* e) {
        if (static_cast<TTeeMouseEvent*>(e)->Kind == tmeDown) panel.SetCancelMouse(true);
    };
    panel.MouseDown(mbLeft, {}, 5, 6);
    panel.MouseUp(mbLeft, {}, 5, 6);  // the press's cancel holds for its release
    EXPECT_EQ(first.Seen.size(), 2u);
    EXPECT_EQ(second.Seen.size(), 0u);
    panel.MouseMove({}, 7, 8);  // a move starts afresh
    EXPECT_EQ(second.Seen, std::vector<int>{tmeMove});

    EXPECT_EQ(panel.Listeners().Remove(&first), 0);
    EXPECT_EQ(panel.Listeners().Remove(&first), -1);
}

// The first listener removes itself while handling the event, yet the next one still receives it.
TEST(TeePanel, ListenerLeavingDuringBroadcastDoesNotHideTheNext) {
    TProbePanel panel(nullptr);
    TRecorder leaving, next;
    leaving.Action = [&](TTeeEvent*) { panel.RemoveListener(&leaving); };
    panel.Listeners().Add(&leaving);
    panel.Listeners().Add(&next);
    // False differs from the view setting of a new panel, so this call broadcasts one view-change
    // event.
    panel.SetView3D(false);
    EXPECT_EQ(leaving.Seen.size(), 1u);
    ASSERT_EQ(next.Seen.size(), 1u);
    EXPECT_EQ(next.Seen[0], -1);
    panel.SetView3D(false);  // unchanged: nothing is said
    EXPECT_EQ(next.Seen.size(), 1u);
}

// The first paint draws and the second copies the clean buffer. While the guard holds, a margin
// change does not dirty the buffer. Once the guard is released, AutoRepaint is back on and the
// next change forces a new pass.
TEST(TeePanel, PaintReusesACleanBufferAndInvalidateHonoursAutoRepaint) {
    TProbePanel panel(nullptr);
    panel.Paint();
    EXPECT_EQ(panel.Passes, 1);
    panel.Paint();
    EXPECT_EQ(panel.Passes, 1);
    {
        TAutoRepaintGuard hold(panel);
        panel.SetMarginLeft(20);
        panel.Paint();
        EXPECT_EQ(panel.Passes, 1);
    }
    EXPECT_TRUE(panel.AutoRepaint());
    panel.SetMarginLeft(25);
    panel.Paint();
    EXPECT_EQ(panel.Passes, 2);
}

TEST(TeePanel, FrameDrawsBorderThenBevels) {
    struct TCase {
        const char* name;
        bool border;
        TBevelCut inner;
        std::vector<std::pair<TPoint, TColor>> pixels;
    };
    // System colours are resolved to RGB so they compare equal to the bitmap's pixels.
    const TColor light = ColorToRGB(clBtnHighlight), dark = ColorToRGB(clBtnShadow);
    // The border is drawn outermost in red, then the raised outer bevel, which is light at
    // top-left and dark at bottom-right. A lowered inner bevel inside it swaps those colours.
    const TCase cases[] = {
        {"raised", false, bvNone, {{{0, 0}, light}, {{39, 29}, dark}, {{1, 1}, clWhite}}},
        {"border then raised", true, bvNone, {{{0, 0}, clRed}, {{1, 1}, light}, {{38, 28}, dark}}},
        {"raised and lowered",
         false,
         bvLowered,
         {{{0, 0}, light}, {{1, 1}, dark}, {{38, 28}, light}}},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.name);
        TProbePanel panel(nullptr);
        panel.Bevels = true;
        panel.Border()->SetVisible(c.border);
        panel.Border()->SetColor(clRed);
        panel.SetBevelInner(c.inner);
        auto image = panel.RenderRectToBitmap(clWhite, TRect{0, 0, 40, 30}, pf32bit);
        for (const auto& [p, colour] : c.pixels)
            EXPECT_EQ(image->Canvas()->Pixel(p.X, p.Y), colour) << p.X << "," << p.Y;
    }
}

// Widths a file may hold (two billion) are kept to what a drawing can show, and each frame stops
// at the rectangle it frames: the paint ends at once (it once took a minute and more).
TEST(TeePanel, HugeBevelAndBorderWidthsAreBoundedAndPaintAtOnce) {
    // Widths of 2 billion are clamped to MaxFrameWidth and a negative border width to 0. The outer
    // corners still show the bevel colours after the render.
    TProbePanel panel(nullptr);
    panel.Bevels = true;
    panel.SetBevelInner(bvLowered);
    panel.SetBevelWidth(2000000000);
    panel.SetBorderWidth(2000000000);
    EXPECT_EQ(panel.BevelWidth(), MaxFrameWidth);
    EXPECT_EQ(panel.BorderWidth(), MaxFrameWidth);
    auto image = panel.RenderRectToBitmap(clWhite, TRect{0, 0, 40, 30}, pf32bit);
    EXPECT_EQ(image->Canvas()->Pixel(0, 0), ColorToRGB(clBtnHighlight));
    EXPECT_EQ(image->Canvas()->Pixel(39, 29), ColorToRGB(clBtnShadow));
    panel.SetBorderWidth(-1);
    EXPECT_EQ(panel.BorderWidth(), 0);
}

// PrintMargins is written only when it differs from the default, and it survives a binary write
// and read. The old BorderStyle property maps bsSingle to a visible border and bsNone to a hidden
// one.
TEST(TeePanel, PrintMarginsStreamOnlyWhenChangedAndOldBorderStyleReads) {
    TProbePanel panel(nullptr);
    EXPECT_EQ(StreamText(panel).find("PrintMargins"), std::string::npos);
    panel.SetPrintMargins(TRect{10, 15, 15, 15});
    const std::string text = StreamText(panel);
    EXPECT_NE(text.find("PrintMargins = (\r\n    10\r\n    15"), std::string::npos) << text;

    TMemoryStream binary;
    WriteComponentToStream(binary, &panel);
    binary.SetPosition(0);
    TProbePanel copy(nullptr);
    ReadComponentFromStream(binary, &copy);
    EXPECT_EQ(copy.PrintMargins(), (TRect{10, 15, 15, 15}));

    for (const char* style : {"bsSingle", "bsNone"}) {
        const std::string old = std::string("object Chart1: TCustomTeePanel\r\n  BorderStyle = ") +
                                style + "\r\nend\r\n";
        TMemoryStream in, oldBinary;
        in.WriteBuffer(old.data(), int64_t(old.size()));
        in.SetPosition(0);
        ObjectTextToBinary(in, oldBinary);
        oldBinary.SetPosition(0);
        TProbePanel loaded(nullptr);
        // The border is made visible first, so reading bsNone is seen to hide it.
        loaded.Border()->SetVisible(true);
        ReadComponentFromStream(oldBinary, &loaded);
        EXPECT_EQ(loaded.Border()->Visible(), std::string(style) == "bsSingle") << style;
    }
}

}  // namespace
