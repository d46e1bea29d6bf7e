/*
 * Publishes a base series' properties, copies them between series and streams its "Identifier" and
 * "Style" properties. A changed title or editor visibility reaches the parent chart as a series
 * event through BroadcastEvent, which sends nothing while the series has no parent chart.
 */
#include "chart/engine/series/CustomChartSeries.h"

#include "chart/engine/panel/AxisPanel.h"
#include "platform/classes/Reader.h"
#include "platform/classes/Writer.h"

TCustomChartSeries::TCustomChartSeries(TComponent* owner) : TCustomChartElement(owner) {}
TCustomChartSeries::~TCustomChartSeries() = default;

void TCustomChartSeries::Publish(TPublisher<TCustomChartSeries>& p) {
    p.Boolean("ShowInLegend", &TCustomChartSeries::ShowInLegend,
              &TCustomChartSeries::SetShowInLegend)
        .Default(true);
    p.String("Title", &TCustomChartSeries::Title, &TCustomChartSeries::SetTitle);
}

void TCustomChartSeries::SetTitle(const std::string& value) {
    if (ChangeField(FTitle, value)) BroadcastEvent(seChangeTitle);
}

void TCustomChartSeries::SetShowInEditor(bool value) {
    // The early return keeps a call that changes nothing from sending seChangeShown.
    if (value == ShowInEditor()) return;
    TCustomChartElement::SetShowInEditor(value);
    BroadcastEvent(seChangeShown);
}

void TCustomChartSeries::BroadcastEvent(TChartSeriesEvent kind) {
    if (FParentChart) FParentChart->BroadcastSeriesEvent(this, kind);
}

void TCustomChartSeries::Assign(const TPersistent* source) {
    // A source that is not a TCustomChartSeries copies none of these fields but still reaches the
    // element's Assign.
    if (auto* other = dynamic_cast<const TCustomChartSeries*>(source)) {
        FShowInLegend = other->FShowInLegend;
        FTitle = other->FTitle;
        FStyleFlags = other->FStyleFlags;
        FIdentifier = other->FIdentifier;
    }
    TCustomChartElement::Assign(source);
}

void TCustomChartSeries::DefineProperties(TFiler& filer) {
    TCustomChartElement::DefineProperties(filer);
    // Written only when the identifier is not empty; reading it sets the field directly, with no
    // event.
    filer.DefineProperty(
        "Identifier", [this](TReader& r) { FIdentifier = r.ReadString(); },
        [this](TWriter& w) { w.WriteString(FIdentifier); }, !FIdentifier.empty());
    // Reading goes through SetSeriesStyleFlags, so bits above 5 in a stream are dropped: 70 reads
    // as 6. The flags are written only when some flag is set.
    filer.DefineProperty(
        "Style", [this](TReader& r) { SetSeriesStyleFlags(int(r.ReadInteger())); },
        [this](TWriter& w) { w.WriteInteger(FStyleFlags); }, FStyleFlags != 0);
}
