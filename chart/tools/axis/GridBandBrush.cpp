/*
 * A chart brush for a grid band stripe that adds a gradient and a transparency percentage, both
 * reported through the brush's own change callback. The back colour starts at clNone, which the
 * grid band tool replaces with the back wall's colour.
 */
#include "chart/tools/axis/GridBandBrush.h"

#include "chart/foundation/TeeGradient.h"
#include "chart/foundation/TeeShadow.h"
#include "platform/classes/Publisher.h"

TGridBandBrush::TGridBandBrush(TNotifyEvent onChange)
    : TChartBrush(onChange), FGradient(std::make_unique<TTeeGradient>(onChange)) {
    SetBackColor(clNone);
}

TGridBandBrush::~TGridBandBrush() = default;

void TGridBandBrush::Publish(TPublisher<TGridBandBrush>& p) {
    p.Inherited("BackColor").Default(clNone);
    p.Object("Gradient", &TGridBandBrush::Gradient, &TGridBandBrush::SetGradient);
    p.Integer("Transparency", &TGridBandBrush::Transparency, &TGridBandBrush::SetTransparency)
        .Default(0);
}

// The gradient object stays; only its settings are copied in.
void TGridBandBrush::SetGradient(const TTeeGradient* value) { FGradient->Assign(value); }

void TGridBandBrush::SetTransparency(int value) {
    value = ClampTransparency(value);  // a percentage, whatever a file holds
    // An unchanged value sends no change.
    if (value == FTransparency) return;
    FTransparency = value;
    if (OnChange) OnChange(this);
}

void TGridBandBrush::Assign(const TPersistent* source) {
    if (auto* other = dynamic_cast<const TGridBandBrush*>(source)) {
        FGradient->Assign(other->FGradient.get());
        FTransparency = other->FTransparency;
    }
    TChartBrush::Assign(source);
}
