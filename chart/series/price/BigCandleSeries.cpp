#include "chart/series/price/BigCandleSeries.h"

#include <algorithm>
#include <cstdint>

#include "chart/engine/series/Callout.h"
#include "chart/engine/series/SeriesMarkPositions.h"
#include "chart/engine/series/SeriesMarks.h"
#include "platform/classes/Publisher.h"
#include "platform/rtl/FloatFormat.h"
#include "platform/rtl/RtlMath.h"

TBigCandleSeries::TBigCandleSeries(TComponent* owner) : TCandleSeries(owner) {
    Marks()->SetVisible(true);
    Marks()->Callout()->SetLength(0);
    // Saved against its own start, so that any other length (the usual 8 too) is written.
    Marks()->Callout()->DefaultLength = 0;
}

void TBigCandleSeries::Assign(const TPersistent* source) {
    if (auto* other = dynamic_cast<const TBigCandleSeries*>(source)) {
        FHorizGap = other->FHorizGap;
        FVertGap = other->FVertGap;
    }
    TCandleSeries::Assign(source);
}

void TBigCandleSeries::DrawMark(int valueIndex, const std::string& /*text*/,
                                TSeriesMarkPosition& position) {
    const int64_t w = position.Width, h = position.Height, x0 = position.LeftTop.X;
    const int64_t half = w / 2 + FHorizGap;
    // The gaps are any int a file gives: the places are summed in 64 bits and saturate as
    // drawn coordinates do, so that each mark stays on its side of the candle.
    auto pixel = [](int64_t v) {
        return int(std::clamp<int64_t>(v, -RoundToIntLimit, RoundToIntLimit));
    };
    // Each label is anchored at its own centre, so that a 3-D view shows it where its box
    // lies: anchored at the candle, a turned view moved the labels beside it as it moves the
    // candle, and the first candle's open label crossed the chart's edge.
    auto draw = [&](double price) {
        position.AnchorAtBox();
        TOHLCSeries::DrawMark(valueIndex, FormatFloat(ValueFormat(), price), position);
    };
    position.LeftTop =
        TPoint{pixel(x0 - half), pixel(YValueToPixel(OpenValues()[valueIndex]) - h / 2)};
    draw(OpenValues()[valueIndex]);
    position.LeftTop =
        TPoint{pixel(x0 + half), pixel(YValueToPixel(CloseValues()[valueIndex]) - h / 2)};
    draw(CloseValues()[valueIndex]);
    // The high label beyond the high end of the candle, the low label beyond the low end: above
    // and below it, or the other way round on an inverted price axis.
    const int64_t highY = YValueToPixel(HighValues()[valueIndex]);
    const int64_t lowY = YValueToPixel(LowValues()[valueIndex]);
    const int64_t above = -(h + FVertGap), below = FVertGap;
    const bool upright = highY <= lowY;
    position.LeftTop.Y = pixel(highY + (upright ? above : below));
    draw(HighValues()[valueIndex]);
    position.LeftTop.Y = pixel(lowY + (upright ? below : above));
    draw(LowValues()[valueIndex]);
}

TBigCandleSeries::TPriceLabelReach TBigCandleSeries::PriceLabelReach() {
    TPriceLabelReach reach;
    if (!Marks()->Visible() || Count() == 0) return reach;
    int widest = 0, tallest = 0;
    const int every = std::max(1, Marks()->DrawEvery());
    for (int i = 0; i < Count(); i += every)
        for (const double price :
             {OpenValues()[i], HighValues()[i], LowValues()[i], CloseValues()[i]}) {
            const std::string text = FormatFloat(ValueFormat(), price);
            widest = std::max(widest, MarkBoxReach(i, false, &text));
            tallest = std::max(tallest, MarkBoxReach(i, true, &text));
        }
    // The gaps are any int a file gives: a negative one asks no room of its own.
    const int frame = MarkFrameRoom() + 1;
    reach.Across = int(
        std::clamp<int64_t>(int64_t(widest) + std::max(FHorizGap, 0) + frame, 0, RoundToIntLimit));
    reach.Along = int(
        std::clamp<int64_t>(int64_t(tallest) + std::max(FVertGap, 0) + frame, 0, RoundToIntLimit));
    return reach;
}

void TBigCandleSeries::HorizontalMarginsNeeded(int& left, int& right) {
    TCandleSeries::HorizontalMarginsNeeded(left, right);
    const int across = PriceLabelReach().Across;
    left = std::max(left, across);
    right = std::max(right, across);
}

void TBigCandleSeries::VerticalMarginsNeeded(int& top, int& bottom) {
    TCandleSeries::VerticalMarginsNeeded(top, bottom);
    const int along = PriceLabelReach().Along;
    top = std::max(top, along);
    bottom = std::max(bottom, along);
}

void TBigCandleSeries::Publish(TPublisher<TBigCandleSeries>& p) {
    using S = TBigCandleSeries;
    p.Integer("HorizGap", &S::HorizGap, &S::SetHorizGap).Default(20);
    p.Integer("VertGap", &S::VertGap, &S::SetVertGap).Default(6);
}
