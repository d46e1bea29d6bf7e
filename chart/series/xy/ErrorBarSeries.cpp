/*
 * Sets up an error series drawn as bars with whiskers on top, and publishes ErrorStyle with essTop
 * as its default.
 */
#include "chart/series/xy/ErrorBarSeries.h"

#include "platform/classes/Publisher.h"

TErrorBarSeries::TErrorBarSeries(TComponent* owner) : TCustomErrorSeries(owner) {
    SetDrawsBars(true);
    StoreErrorStyle(essTop);
}
TErrorBarSeries::~TErrorBarSeries() = default;

void TErrorBarSeries::Publish(TPublisher<TErrorBarSeries>& p) {
    using S = TErrorBarSeries;
    p.Enumeration("ErrorStyle", ErrorSeriesStyleNames(), &S::ErrorStyle, &S::SetErrorStyle)
        .Default(essTop);
}
