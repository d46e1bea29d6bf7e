#pragma once
// The order a chart paints its series in. What a click takes is what shows under it, the part
// painted last there: the click walks this order backwards, so both follow the same rules.
class TChartSeries;
class TCustomAxisPanel;

// Whether the series are painted from the last in the list to the first: the first one is
// nearest the viewer when the depth axis runs the other way, or when the chart is seen from
// behind.
bool PaintsSeriesLastToFirst(TCustomAxisPanel& chart);

// Whether `s` is painted in the depth row `row`: the row is painted where its first series in
// the list comes, its series point by point together (each point of every one before the next
// point), then the marks of each of them in list order, over all the row's shapes.
bool PaintedInDepthRow(const TChartSeries& s, int row);

// Whether `s` is active and no series before it in the list is painted in its depth row: the
// row is painted when its first series comes.
bool IsFirstOfDepthRow(const TChartSeries& s);
