// The point-and-figure, renko and kagi series on a chart: what they draw for a few prices, their
// axis ranges and legends, the box sizes they refuse, and each series as the program meets it:
// created from its gallery entry, filled, drawn, edited through its form and streamed back.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "chart/editors/dialogs/PointerEditor.h"
#include "chart/engine/series/SeriesPointer.h"
#include "chart/foundation/ChartBrush.h"
#include "chart/foundation/ChartPen.h"
#include "chart/series/price/KagiSeries.h"
#include "chart/series/price/KagiSeriesEditor.h"
#include "chart/series/price/PointFigureEditor.h"
#include "chart/series/price/PointFigureSeries.h"
#include "chart/series/price/RenkoSeries.h"
#include "chart/series/price/RenkoSeriesEditor.h"
#include "platform/ui/CheckBox.h"
#include "platform/ui/Edit.h"
#include "platform/ui/PageControl.h"
#include "tests/chart/series/GalleryRoundTrip.h"
#include "tests/chart/series/PriceChartFixture.h"
#include "tests/chart/series/SeeThroughPixels.h"
#include "tests/chart/series/SeriesLibraryStartup.h"
#include "tests/platform/ui/UserInput.h"

namespace {

class ReversalSeriesTest : public PriceChartFixture {
protected:
    std::vector<int> CentresOf(const std::string& op) const {
        std::vector<int> ys;
        for (const TCanvas3DCall& c : CallsOf(op)) ys.push_back((c.Args[1] + c.Args[3]) / 2);
        return ys;
    }
};

TEST_F(ReversalSeriesTest, PointFigureSymbolsAxisAndLegend) {
    auto* s = Add<TPointFigureSeries>();
    // A falling column 5..10 and 3..4, then a rise of three boxes to 6.
    const double high[] = {10, 6, 6};
    const double low[] = {5, 3, 4};
    for (int i = 0; i < 3; ++i) s->AddQuote(i, low[i], high[i], low[i], high[i]);
    EXPECT_EQ(s->GetMinXValue(), 0);
    EXPECT_EQ(s->GetMaxXValue(), 1);
    DrawPoints(*s);
    // Down symbols are circles in column 0, one a box from 3 to 10.
    std::vector<int> down;
    for (double v : {5, 6, 7, 8, 9, 10, 3, 4}) down.push_back(s->YValueToPixel(v));
    EXPECT_EQ(CentresOf("Ellipse"), down);
    for (const TCanvas3DCall& c : CallsOf("Ellipse")) {
        EXPECT_EQ((c.Args[0] + c.Args[2]) / 2, s->XValueToPixel(0));
        EXPECT_EQ(c.BrushColor, TColor(0x0000FF));
    }
    // A larger box turns the same bars into one column: the axis follows.
    s->SetBoxSize(2);
    EXPECT_EQ(s->GetMaxXValue(), 0);
    ASSERT_EQ(s->CountLegendItems(), 2);
    EXPECT_EQ(s->LegendItemText(0, ltsPlain), "Up");
    EXPECT_EQ(s->LegendItemText(1, ltsPlain), "Down");
    EXPECT_EQ(s->LegendItemColor(0), TColor(0x008000));
    EXPECT_EQ(s->LegendItemColor(1), TColor(0x0000FF));
}

TEST_F(ReversalSeriesTest, BoxSizesOfZeroOrLessAreRefused) {
    auto* pf = Add<TPointFigureSeries>();
    auto* renko = Add<TRenkoSeries>();
    pf->SetBoxSize(2.5);
    renko->SetBoxSize(2.5);
    for (double bad : {0.0, -1.0}) {
        pf->SetBoxSize(bad);
        renko->SetBoxSize(bad);
        EXPECT_EQ(pf->BoxSize(), 2.5);
        EXPECT_EQ(renko->BoxSize(), 2.5);
    }
}

TEST_F(ReversalSeriesTest, RenkoBricksColoursBlendsAndRanges) {
    auto* s = Add<TRenkoSeries>();
    for (double y : {10.0, 13.0, 11.0}) s->AddValue(y);
    EXPECT_EQ(s->BrickCount(), 4);
    EXPECT_EQ(s->GetMinXValue(), -0.5);
    EXPECT_EQ(s->GetMaxXValue(), 3.5);
    EXPECT_EQ(s->GetMinYValue(), 10);
    EXPECT_EQ(s->GetMaxYValue(), 13);
    DrawPoints(*s);
    // Bricks are rectangles at the series' middle depth: four-cornered polygons.
    const std::vector<TCanvas3DCall> bricks = CallsOf("Polygon");
    ASSERT_EQ(bricks.size(), 4u);
    // Three rising bricks from 10, then after the one-box gap a falling one from 12 to 11.
    const double from[] = {10, 11, 12, 12};
    const double to[] = {11, 12, 13, 11};
    for (int k = 0; k < 4; ++k) {
        SCOPED_TRACE(k);
        const int left = s->XValueToPixel(k - 0.5);
        const int right = s->XValueToPixel(k + 0.5);
        const int top = s->YValueToPixel(from[k]);
        const int bottom = s->YValueToPixel(to[k]);
        EXPECT_EQ(bricks[size_t(k)].Args,
                  (std::vector<int>{left, top, right, top, right, bottom, left, bottom}));
        EXPECT_EQ(bricks[size_t(k)].BrushColor, k < 3 ? clWhite : clBlack);
    }
    EXPECT_TRUE(Canvas->Blends.empty());
    s->SetTransparency(40);
    DrawPoints(*s);
    EXPECT_EQ(Canvas->Blends, (std::vector<int>{40, 40, 40, 40}));
    // Four bricks from three points: the points visited one by one stay within the points.
    EXPECT_EQ(s->FirstInView, 0);
    EXPECT_EQ(s->LastInView, 2);
    ASSERT_EQ(s->CountLegendItems(), 2);
    EXPECT_EQ(s->LegendItemColor(0), clWhite);
    EXPECT_EQ(s->LegendItemColor(1), clBlack);
}

TEST_F(ReversalSeriesTest, RenkoWithoutAWholeBoxDrawsNothing) {
    auto* s = Add<TRenkoSeries>();
    for (double y : {10.0, 10.4, 9.6}) s->AddValue(y);
    DrawPoints(*s);
    EXPECT_TRUE(CallsOf("Polygon").empty());
    EXPECT_EQ(s->BrickCount(), 0);
    EXPECT_EQ(s->FirstInView, -1);
    EXPECT_EQ(s->LastInView, -1);
}

TEST_F(ReversalSeriesTest, KagiPensAndSymbols) {
    auto* s = Add<TKagiSeries>();
    s->SetAbsoluteReversal(true);
    s->SetReversalAmount(1);
    for (double y : {10.0, 8.0, 11.0, 7.0, 12.0}) s->AddValue(y);
    EXPECT_EQ(s->GetMaxXValue(), 3);
    DrawPoints(*s);
    // Buy, sell, buy: three triangles; the pens alternate thin and thick.
    EXPECT_EQ(CallsOf("Polygon").size(), 3u);
    std::vector<TColor> pens;
    for (TColor c : Canvas->PenColors)
        if (c == TColor(0x008000) || c == TColor(0x0000FF))
            if (pens.empty() || pens.back() != c) pens.push_back(c);
    ASSERT_GE(pens.size(), 2u);
    EXPECT_EQ(pens[0], TColor(0x0000FF));
    EXPECT_EQ(pens[1], TColor(0x008000));
    s->BuySymbol()->SetVisible(false);
    DrawPoints(*s);
    EXPECT_EQ(CallsOf("Polygon").size(), 1u);
    EXPECT_EQ(s->LegendItemText(0, ltsPlain), "Up");
    EXPECT_EQ(s->LegendItemColor(0), TColor(0x008000));
    EXPECT_EQ(s->LegendItemColor(1), TColor(0x0000FF));
    EXPECT_EQ(s->UpSwing()->Width(), 3);
}

// A reversal in percent is taken of the last price's size: prices mirrored below zero turn as
// often as the same moves above zero (a negative amount would turn a column at any move back).
TEST_F(ReversalSeriesTest, KagiOfMirroredPricesTurnsAsOften) {
    for (double sign : {1.0, -1.0}) {
        SCOPED_TRACE(sign > 0 ? "above zero" : "below zero");
        Chart->FreeSeriesOfClass(nullptr);
        auto* s = Add<TKagiSeries>();
        // A rise, a move back far smaller than 3 %, and the rise going on: one stroke.
        for (double y : {100.0, 103.0, 102.5, 110.0}) s->AddValue(sign * y);
        // The horizontal axis counts the columns: one, at 0.
        EXPECT_EQ(s->GetMaxXValue(), 0);
    }
}

// A null point is a price missing, not a price of zero: the kagi and the renko of prices with a
// gap draw as those of the prices alone. Taken as a price of 0, the gap would drop a kagi column
// from 108 to the bottom of the plot and raise a thick one back, and a renko's bricks likewise.
TEST_F(ReversalSeriesTest, KagiAndRenkoPassOverAMissingPrice) {
    const double prices[] = {100, 104, 108, 103, 99, 105};
    for (const bool kagi : {true, false}) {
        SCOPED_TRACE(kagi ? "kagi" : "renko");
        auto add = [&]() -> TChartSeries* {
            Chart->FreeSeriesOfClass(nullptr);
            if (kagi) return Add<TKagiSeries>();
            auto* renko = Add<TRenkoSeries>();
            renko->SetBoxSize(2);
            return renko;
        };
        TChartSeries* s = add();
        for (double y : prices) s->AddValue(y);
        DrawPoints(*s);
        const std::vector<std::string> whole = Ops();
        const double columns = s->GetMaxXValue();
        s = add();
        for (int i = 0; i < 6; ++i) {
            if (i == 3) s->AddNullPoint();
            s->AddValue(prices[i]);
        }
        DrawPoints(*s);
        EXPECT_EQ(s->GetMaxXValue(), columns);
        EXPECT_EQ(Ops(), whole);
    }
}

struct ReversalEntry {
    const char* name;
    const char* className;
    const char* editor;
};
const ReversalEntry ReversalEntries[] = {
    {"Point & Figure", "TPointFigureSeries", "TPointFigureEditor"},
    {"Renko", "TRenkoSeries", "TRenkoSeriesEditor"},
    {"Kagi", "TKagiSeries", "TKagiSeriesEditor"},
};

class ReversalGalleryTest : public ::testing::Test {
protected:
    TSeriesLibraryStartup Library;
};

TEST_F(ReversalGalleryTest, EntriesDrawnEditedAndStreamedBack) {
    for (const ReversalEntry& c : ReversalEntries) {
        SCOPED_TRACE(c.name);
        TTeeSeriesType* e = FindGalleryEntry(c.name);
        ASSERT_NE(e, nullptr);
        EXPECT_EQ(*e->PageText, "Financial");
        EXPECT_EQ(e->SampleSeriesCount, 1);
        EXPECT_EQ(e->SeriesClassRef->ClassName(), c.className);
        TGalleryRoundTrip trip(*e);
        trip.ExpectDrawnEditedAndStreamedBack(c.editor);
    }
}

TEST_F(ReversalGalleryTest, PointFigureThroughItsForm) {
    TGalleryRoundTrip trip(*FindGalleryEntry("Point & Figure"));
    auto* s = static_cast<TPointFigureSeries*>(trip.Series);
    auto* form = dynamic_cast<TPointFigureEditor*>(trip.OpenEditor());
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->EBoxSize->Text(), "1");
    EXPECT_EQ(form->EReversal->Text(), "3");
    form->EBoxSize->SetText("2.5");
    EXPECT_EQ(s->BoxSize(), 2.5);
    for (const char* kept : {"wide", "0", "-2"}) {
        form->EBoxSize->SetText(kept);
        EXPECT_EQ(s->BoxSize(), 2.5) << kept;
    }
    form->EReversal->SetText("2");
    EXPECT_EQ(s->ReversalAmount(), 2);
    s->UpSymbol()->SetStyle(psStar);
    trip.Draw();
    trip.ExpectStreamsBackEqual();
}

TEST_F(ReversalGalleryTest, RenkoThroughItsForm) {
    TGalleryRoundTrip trip(*FindGalleryEntry("Renko"));
    auto* s = static_cast<TRenkoSeries*>(trip.Series);
    auto* form = dynamic_cast<TRenkoSeriesEditor*>(trip.OpenEditor());
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->EBoxSize->Text(), "1");
    EXPECT_TRUE(form->CB3D->Checked());
    EXPECT_EQ(s->Transparency(), 0);  // loading wrote nothing back
    form->EBoxSize->SetText("0.5");
    EXPECT_EQ(s->BoxSize(), 0.5);
    form->EBoxSize->SetText("none");
    EXPECT_EQ(s->BoxSize(), 0.5);
    form->ETransparency->SetText("40");
    EXPECT_EQ(s->Transparency(), 40);
    form->CB3D->SetChecked(false);
    EXPECT_FALSE(s->Draw3D());
    s->SetUpSwingColor(clYellow);
    trip.Draw();
    trip.ExpectStreamsBackEqual();
}

// Typed as the user types, and left by Tab or Enter: text that is no finite positive number, or
// past the double's range, stores nothing (no number met on the way, such as the "1e40" of
// "1e400"), and the edit left shows the number the series holds. A box size is more than 0.
TEST_F(ReversalGalleryTest, BoxSizesAndReversalTypedAndLeft) {
    struct Case {
        const char* Entry;
        std::function<TEdit*(TForm*)> Edit;
        std::function<double(TChartSeries*)> Get;
        bool Positive = true;  // 0 (and what rounds to it) is refused too
    };
    const Case cases[]{
        {"Point & Figure", [](TForm* f) { return static_cast<TPointFigureEditor*>(f)->EBoxSize; },
         [](TChartSeries* s) { return static_cast<TPointFigureSeries*>(s)->BoxSize(); }},
        {"Point & Figure", [](TForm* f) { return static_cast<TPointFigureEditor*>(f)->EReversal; },
         [](TChartSeries* s) { return static_cast<TPointFigureSeries*>(s)->ReversalAmount(); },
         false},
        {"Renko", [](TForm* f) { return static_cast<TRenkoSeriesEditor*>(f)->EBoxSize; },
         [](TChartSeries* s) { return static_cast<TRenkoSeries*>(s)->BoxSize(); }},
    };
    for (const Case& c : cases) {
        TGalleryRoundTrip trip(*FindGalleryEntry(c.Entry));
        TForm* form = trip.OpenEditor();
        ASSERT_NE(form, nullptr);
        TEdit* edit = c.Edit(form);
        SCOPED_TRACE(std::string(c.Entry) + " " + edit->Name());
        TUserInput::Type(edit, "2.5");
        TUserInput::Enter(edit);
        EXPECT_EQ(c.Get(trip.Series), 2.5);
        for (const std::string text :
             {"1e400", "-1e400", "INF", "NaN", "abc", "", "-", "1e-400", "0"}) {
            SCOPED_TRACE(text);
            TUserInput::TypeAndTab(edit, text);
            const bool zero = !c.Positive && (text == "1e-400" || text == "0");
            EXPECT_EQ(c.Get(trip.Series), zero ? 0 : 2.5);
            EXPECT_EQ(edit->Text(), zero ? "0" : "2.5");
        }
        trip.Draw();
    }
}

TEST_F(ReversalGalleryTest, KagiThroughItsForm) {
    TGalleryRoundTrip trip(*FindGalleryEntry("Kagi"));
    auto* s = static_cast<TKagiSeries*>(trip.Series);
    auto* form = dynamic_cast<TKagiSeriesEditor*>(trip.OpenEditor());
    ASSERT_NE(form, nullptr);
    ASSERT_NE(form->BuyEditor, nullptr);
    // Each marker page loads its symbol when it comes up.
    form->PageControl1->SetActivePage(form->TabBuy);
    EXPECT_EQ(form->BuyEditor->Pointer(), s->BuySymbol());
    form->PageControl1->SetActivePage(form->TabSell);
    EXPECT_EQ(form->SellEditor->Pointer(), s->SellSymbol());
    s->SetReversalAmount(0.05);
    s->SetAbsoluteReversal(true);
    s->DownSwing()->SetWidth(2);
    s->SellSymbol()->SetStyle(psDiamond);
    trip.Draw();
    trip.ExpectStreamsBackEqual();
}

}  // namespace

namespace {

// A kagi chart with a price missing (a null point first, in the middle or last) draws as the
// one of the prices alone when the axes take their ranges from the series, as the renko chart
// does: the missing price still counts as 0 for the vertical axis, which then runs from 0, so
// the strokes between 99 and 108 are squeezed into the top twentieth of the plot (100 drawn at
// y = 39 instead of 251). KagiSeries has no vertical extremes of its own: the series' minimum
// (TChartSeries::GetMinYValue) counts the null point, while its strokes come from the prices
// given (KagiSeries.cpp:39).
TEST_F(ReversalSeriesTest, AKagiChartWithAMissingPriceKeepsTheScaleOfItsPrices) {
    const double prices[] = {100, 104, 108, 103, 99, 105};
    Chart->LeftAxis()->SetAutomatic(true);
    Chart->BottomAxis()->SetAutomatic(true);
    for (const int missing : {0, 3, 6}) {
        SCOPED_TRACE(testing::Message() << "missing before point " << missing);
        Chart->FreeSeriesOfClass(nullptr);
        TChartSeries* s = Add<TKagiSeries>();
        for (const double y : prices) s->AddValue(y);
        DrawPoints(*s);
        const std::vector<std::string> whole = Ops();
        Chart->FreeSeriesOfClass(nullptr);
        s = Add<TKagiSeries>();
        for (int i = 0; i <= 6; ++i) {
            if (i == missing) s->AddNullPoint();
            if (i < 6) s->AddValue(prices[i]);
        }
        DrawPoints(*s);
        EXPECT_EQ(Ops(), whole);
    }
}

// A point and figure chart with a missing price (first, in the middle, last) draws the symbols of
// the prices given, as the kagi chart does: no column of symbols at 0 below the plot, no column
// more squeezing the others.
TEST_F(ReversalSeriesTest, APointAndFigureChartWithAMissingPriceDrawsThePricesGiven) {
    const double high[] = {110, 112, 104, 100, 108, 114};
    const double low[] = {104, 106, 98, 95, 101, 107};
    Chart->LeftAxis()->SetAutomatic(true);
    Chart->BottomAxis()->SetAutomatic(true);
    for (const int missing : {0, 3, 6}) {
        SCOPED_TRACE(testing::Message() << "missing before point " << missing);
        Chart->FreeSeriesOfClass(nullptr);
        auto* s = Add<TPointFigureSeries>();
        for (int i = 0; i < 6; ++i) s->AddQuote(i, low[i], high[i], low[i], high[i]);
        DrawPoints(*s);
        const std::vector<std::string> whole = Ops();
        Chart->FreeSeriesOfClass(nullptr);
        s = Add<TPointFigureSeries>();
        for (int i = 0; i <= 6; ++i) {
            if (i == missing) s->AddNullPoint();
            if (i < 6) s->AddQuote(i, low[i], high[i], low[i], high[i]);
        }
        DrawPoints(*s);
        EXPECT_EQ(Ops(), whole);
    }
}

}  // namespace

namespace {

// A see-through renko chart (Transparency 50) blends every brick over what lies behind, flat and
// in every 3-D view, bricks drawn as boxes or flat, the axes upright or inverted: no pixel of the
// bricks' own colour shows unblended.
TEST(RenkoPixels, SeeThroughBricksAreSeeThroughInEveryView) {
    TSeriesLibraryStartup library;
    for (const TSeeThroughView& v : SeeThroughViews)
        for (const bool boxes : {true, false})
            for (const bool inverted : {false, true}) {
                SCOPED_TRACE(v.Name() + (boxes ? " boxes" : " flat bricks") +
                             (inverted ? " inverted" : ""));
                const int opaque =
                    PixelsOfColourIn(v, clFuchsia, [&](TComponent& owner, TChart& chart) {
                        auto* s = new TRenkoSeries(&owner);
                        chart.AddSeries(s);
                        for (const double y : {10.0, 13.0, 11.0, 14.0}) s->AddValue(y);
                        s->SetUpSwingColor(clFuchsia);
                        s->SetDownSwingColor(clFuchsia);
                        s->Pen()->SetColor(clFuchsia);
                        s->SetDraw3D(boxes);
                        s->SetTransparency(50);
                        chart.LeftAxis()->SetInverted(inverted);
                        chart.BottomAxis()->SetInverted(inverted);
                    });
                EXPECT_EQ(opaque, 0) << "pixels of the bricks' own colour, unblended";
            }
}

}  // namespace
