#include "chart/series/text/Spacing.h"

#include "chart/engine/axes/BoundedPixelSize.h"
#include "chart/engine/series/ChartSeries.h"
#include "platform/classes/Publisher.h"

TSpacing::TSpacing(TChartSeries* series) : FSeries(series) {}

TSpacing::~TSpacing() = default;

void TSpacing::Change(int& field, int value) {
    // A gap from a file is bounded as a pixel size: summed along a row or down the rows it
    // would otherwise wrap round.
    value = BoundedPixelSize(value);
    if (field == value) return;
    field = value;
    if (FSeries) FSeries->Repaint();
}

void TSpacing::Assign(const TPersistent* source) {
    if (auto* other = dynamic_cast<const TSpacing*>(source)) {
        SetVertical(other->FVertical);
        SetHorizontal(other->FHorizontal);
        return;
    }
    TPersistent::Assign(source);
}

void TSpacing::Publish(TPublisher<TSpacing>& p) {
    p.Integer("Horizontal", &TSpacing::Horizontal, &TSpacing::SetHorizontal).Default(8);
    p.Integer("Vertical", &TSpacing::Vertical, &TSpacing::SetVertical).Default(16);
}
