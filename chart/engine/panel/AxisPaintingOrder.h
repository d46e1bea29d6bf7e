#pragma once
// The order a chart paints its axes in. What a click takes is what shows under it, the part
// painted last there: the click walks this order backwards, so both follow the same rules.
#include <vector>

class TChartAxis;
class TCustomAxisPanel;

// Whether the walls paint `axis` before the series and the axes' pass leaves it out: seen from
// behind, the bottom axis lies on the far side of the bottom wall.
bool PaintsAxisWithWalls(TCustomAxisPanel& chart, const TChartAxis* axis);

// The axes shown, each at the pass that paints its texts: the one painted by the walls first,
// then the others in the list (the depth axes after the rest), then those painted again after
// the series in front of a wall that faces the viewer (the right, then the left). Each paints
// its title, then its labels, then its line and ticks over them.
std::vector<TChartAxis*> AxesInPaintingOrder(TCustomAxisPanel& chart);
