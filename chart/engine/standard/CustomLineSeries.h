#pragma once
// The base of the series that join their points by a line: what drawing does at a null point,
// and the series' own pen published as the line pen.
#include "chart/engine/series/ChartSeries.h"

enum TTreatNullsStyle { tnDontPaint, tnSkip, tnIgnore };
const TEnumInfo& TreatNullsStyleNames();

class TCustomLineSeries : public TChartSeries {
    KV_DECLARE_CLASS(TCustomLineSeries, TChartSeries)
public:
    explicit TCustomLineSeries(TComponent* owner);
    ~TCustomLineSeries() override;

    // tnDontPaint leaves a gap at a null point, tnSkip joins its neighbours, tnIgnore draws it.
    TTreatNullsStyle TreatNulls() const { return FTreatNulls; }
    void SetTreatNulls(TTreatNullsStyle value) { ChangeField(FTreatNulls, value); }
    // What drawing does at one point: as TreatNulls says, except that a point with an infinite
    // or undefined value has no position to draw "like any other" at, so tnIgnore joins its
    // neighbours there as tnSkip does.
    TTreatNullsStyle TreatNullsAt(int valueIndex) const;
    TChartPen* LinePen() const { return Pen(); }
    void SetLinePen(const TChartPen* value) { SetPen(value); }

    void Assign(const TPersistent* source) override;

private:
    TTreatNullsStyle FTreatNulls = tnDontPaint;
};
