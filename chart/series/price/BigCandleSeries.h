#pragma once
// Candles labelled with their four prices: open to the left of the body, close to its right,
// high above and low below, each formatted with the series' ValueFormat.
#include "chart/series/price/CandleSeries.h"

class TBigCandleSeries : public TCandleSeries {
    KV_DECLARE_CLASS(TBigCandleSeries, TCandleSeries)
public:
    explicit TBigCandleSeries(TComponent* owner);

    // Pixels between the body and the open and close marks, and between the high and low marks
    // and their prices.
    int HorizGap() const { return FHorizGap; }
    void SetHorizGap(int value) { ChangeField(FHorizGap, value); }
    int VertGap() const { return FVertGap; }
    void SetVertGap(int value) { ChangeField(FVertGap, value); }

    // The text passed in is not shown: the four prices are. The position ends at the low mark's.
    void DrawMark(int valueIndex, const std::string& text, TSeriesMarkPosition& position) override;
    void Assign(const TPersistent* source) override;
    static void Publish(TPublisher<TBigCandleSeries>& p);

    // The chart keeps room for the prices: beside the first and last candles, beyond the
    // highest and lowest ends.
    void HorizontalMarginsNeeded(int& left, int& right) override;
    void VerticalMarginsNeeded(int& top, int& bottom) override;

private:
    // How far the price labels reach from a candle: beside it and beyond its ends.
    struct TPriceLabelReach {
        int Across = 0, Along = 0;
    };
    TPriceLabelReach PriceLabelReach();

    int FHorizGap = 20;
    int FVertGap = 6;
};
