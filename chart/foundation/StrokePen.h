#pragma once
// The canvas pen a chart pen strokes its lines with on a flat canvas.
class TChartPen;
class TPen;

// The chart pen's colour, width and style, and the ends and corners its end style gives a wide
// pen (a one-pixel pen has none to show); a pen of small dots is one pixel wide.
void StrokePenOf(const TChartPen& chartPen, TPen& into);
