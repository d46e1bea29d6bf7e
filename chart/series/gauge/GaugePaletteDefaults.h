#pragma once
// The published defaults of the parts a gauge's palette colours: the constructor applies a
// palette, so the defaults that the writer compares against are read from that palette rather
// than written out again for each gauge.
#include "chart/foundation/TeeGradient.h"
#include "chart/series/gauge/GaugePalettes.h"
#include "platform/classes/NestedDefaults.h"
#include "platform/graphics/Brush.h"

// The frame's three rings and the face's gradient.
template <class T>
void FrameAndFaceDefaults(TPublisher<T>& p, const TGaugePalette& c) {
    NestedDefault(p, "Face", "Gradient.Direction", gdBottomTop);
    NestedDefault(p, "Face", "Gradient.EndColor", c[gpeFaceEnd]);
    NestedDefault(p, "Face", "Gradient.MidColor", c[gpeFaceMiddle]);
    NestedDefault(p, "Face", "Gradient.StartColor", c[gpeFaceStart]);
    NestedDefault(p, "Face", "Gradient.Visible", true);
    NestedDefault(p, "Frame", "InnerBrush.BackColor", c[gpeInnerRing]);
    NestedDefault(p, "Frame", "InnerBrush.Gradient.EndColor", c[gpeInnerRing]);
    NestedDefault(p, "Frame", "MiddleBrush.BackColor", c[gpeMiddleRing]);
    NestedDefault(p, "Frame", "MiddleBrush.Gradient.EndColor", c[gpeMiddleRing]);
    NestedDefault(p, "Frame", "OuterBrush.BackColor", c[gpeOuterRing]);
    NestedDefault(p, "Frame", "OuterBrush.Gradient.EndColor", c[gpeOuterRing]);
}

// The scale's range lines, its ticks and the hand's pen, of the dial and linear gauges.
template <class T>
void ScaleDefaults(TPublisher<T>& p, const TGaugePalette& c) {
    NestedDefault(p, "GreenLine", "Brush.Color", c[gpeGreenEnd]);
    NestedDefault(p, "GreenLine", "Gradient.Direction", gdBottomTop);
    NestedDefault(p, "GreenLine", "Gradient.EndColor", c[gpeGreenEnd]);
    NestedDefault(p, "GreenLine", "Gradient.StartColor", c[gpeGreenStart]);
    NestedDefault(p, "GreenLine", "Gradient.Visible", true);
    NestedDefault(p, "GreenLine", "VertSize", 5);
    NestedDefault(p, "Hand", "Pen.Color", c[gpeHandPen]);
    NestedDefault(p, "Hand", "Transparency", 70);
    NestedDefault(p, "MinorTicks", "Brush.Color", clNone);
    NestedDefault(p, "MinorTicks", "HorizSize", 1);
    NestedDefault(p, "MinorTicks", "Pen.Color", c[gpeMinorTickPen]);
    NestedDefault(p, "MinorTicks", "VertSize", 1);
    NestedDefault(p, "RedLine", "Brush.Color", c[gpeRedEnd]);
    NestedDefault(p, "RedLine", "Gradient.Direction", gdBottomTop);
    NestedDefault(p, "RedLine", "Gradient.EndColor", c[gpeRedEnd]);
    NestedDefault(p, "RedLine", "Gradient.StartColor", c[gpeRedStart]);
    NestedDefault(p, "RedLine", "Gradient.Visible", true);
    NestedDefault(p, "RedLine", "VertSize", 5);
    NestedDefault(p, "Ticks", "Brush.Style", bsClear);
    NestedDefault(p, "Ticks", "Pen.Color", c[gpeTickPen]);
    NestedDefault(p, "Ticks", "VertSize", 10);
}
