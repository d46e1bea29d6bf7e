/*
 * Copies the chart pen onto the canvas pen, then gives a pen two or more pixels wide the end caps
 * and joins its end style names; a small-dots pen instead becomes a dotted one-pixel pen.
 */
#include "chart/foundation/StrokePen.h"

#include "chart/foundation/ChartPen.h"
#include "chart/foundation/TeeCanvas.h"

void StrokePenOf(const TChartPen& chartPen, TPen& into) {
    into.Assign(&chartPen);
    // Small dots are drawn one pixel wide, whatever width the pen is set to.
    if (chartPen.SmallDots())
        return CreateDottedPenHandle(into, chartPen.Color(), chartPen.SmallSpace());
    // A one-pixel pen shows no ends or corners, so it keeps what Assign gave it.
    if (chartPen.Width() < 2) return;
    switch (chartPen.EndStyle()) {
        case esRound:
            into.SetEndCap(pecRound);
            into.SetJoin(pjRound);
            break;
        case esSquare:
            into.SetEndCap(pecSquare);
            into.SetJoin(pjBevel);
            break;
        case esFlat:
            into.SetEndCap(pecFlat);
            into.SetJoin(pjMiter);
            break;
    }
}
