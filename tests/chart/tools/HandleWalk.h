#pragma once
// The table the handle walk goes through: the places a part is put (inside the plot, at its edge,
// beyond it), the views, what one cell saw, and the subjects walked. The lines, boxes and axes
// are walked in HandleWalkTest.cpp, the parts dragged by their ends and edges in
// HandleWalkDragged.cpp.
#include <QPoint>
#include <QRect>
#include <functional>
#include <string>
#include <vector>

#include "chart/engine/axes/ChartAxis.h"
#include "tests/chart/tools/ShownToolChart.h"

enum class TPlace { Inside, Edge, Scrolled, Inverted };
inline constexpr TPlace Places[] = {TPlace::Inside, TPlace::Edge, TPlace::Scrolled,
                                    TPlace::Inverted};
inline constexpr TShownView Views[] = {TShownView::Flat, TShownView::Straight3D,
                                       TShownView::Turned3D};

inline const char* PlaceName(TPlace place) {
    switch (place) {
        case TPlace::Inside:
            return "inside";
        case TPlace::Edge:
            return "edge";
        case TPlace::Scrolled:
            return "beyond, scrolled";
        case TPlace::Inverted:
            return "beyond, inverted";
    }
    return "";
}

// What one cell of the walk saw, for its line of the table.
struct TCell {
    int Drawn = 0;        // pixels the part draws
    int Tried = 0;        // of them, hovered or clicked
    int Missed = 0;       // ... and not taken
    int BesideTaken = 0;  // taken beside it, where nothing of it is drawn
    const char* Drag = "-";
};

// A part walked: how it is set up on the chart at a place, and how its pixels are taken.
struct TSubject {
    std::string Name;
    bool Flat;  // walked in the 2-D view too (a depth axis shows only in 3-D)
    std::function<void(TShownToolChart&, TPlace, TCell&)> Walk;
};

enum class TAxisOf { Left, Bottom, Depth, DepthTop };

inline TChartAxis& AxisOf(TShownToolChart& shown, TAxisOf which) {
    switch (which) {
        case TAxisOf::Left:
            return *shown.Chart->LeftAxis();
        case TAxisOf::Bottom:
            return *shown.Chart->BottomAxis();
        case TAxisOf::Depth:
            return *shown.Chart->DepthAxis();
        case TAxisOf::DepthTop:
            break;
    }
    return *shown.Chart->DepthTopAxis();
}

inline const char* AxisName(TAxisOf which) {
    switch (which) {
        case TAxisOf::Left:
            return "left";
        case TAxisOf::Bottom:
            return "bottom";
        case TAxisOf::Depth:
            return "depth";
        case TAxisOf::DepthTop:
            break;
    }
    return "depth top";
}

// The axis placed: with its line well inside the plot, at its edge (as it stands), scrolled or
// inverted.
inline void PlaceWholeAxis(TChartAxis& axis, TPlace place) {
    switch (place) {
        case TPlace::Inside:
            if (!axis.IsDepthAxis) axis.SetPositionPercent(50);
            break;
        case TPlace::Edge:
            break;
        case TPlace::Inverted:
            axis.SetInverted(true);
            [[fallthrough]];
        case TPlace::Scrolled:
            axis.SetLimits(20, 120);
            break;
    }
}

// The smallest rectangle holding the points (empty for none).
inline QRect BoundsOf(const std::vector<QPoint>& points) {
    QRect r;
    for (const QPoint p : points) r |= QRect(p, QSize(1, 1));
    return r;
}

// The subjects dragged by their ends, edges and bodies, and the selector's handles.
std::vector<TSubject> DraggedSubjects();
