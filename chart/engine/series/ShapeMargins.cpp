/*
 * Holds four margin values and their unit, repaints the owning shape when one of them really
 * changes, and turns them into pixels for one box at a time. Every setter goes through Change,
 * which bounds the value before comparing it, so an owner repaint happens only on an actual change
 * and never without an owner. ComputePixels stores its result in FPixels, so it must run for a box
 * before Pixels, HorizontalPixels or VerticalPixels are read for that box. Publish stores Left and
 * Right only when they differ from the horizontal default given to the constructor.
 */
#include "chart/engine/series/ShapeMargins.h"

#include "chart/engine/axes/BoundedPixelSize.h"
#include "chart/foundation/TeeShape.h"
#include "platform/classes/AssignIfChanged.h"
#include "platform/classes/Publisher.h"
#include "platform/rtl/RtlMath.h"

const TEnumInfo& MarginUnitsNames() {
    static const TEnumInfo names{"maPercentFont", "maPercentSize", "maPixels"};
    return names;
}

TMargins::TMargins(TTeeCustomShapeBrushPen* owner, int horizDefault)
    : FOwner(owner), FLeft(horizDefault), FRight(horizDefault), FHorizDefault(horizDefault) {}

void TMargins::Change(int& field, int value) {
    // Added to a box's size, a margin beyond the largest pixel coordinate would wrap round.
    if (AssignIfChanged(field, BoundedPixelSize(value)) && FOwner) FOwner->Repaint();
}

void TMargins::SetUnits(TMarginUnits value) {
    if (AssignIfChanged(FUnits, value) && FOwner) FOwner->Repaint();
}

void TMargins::ComputePixels(int width, int height, int fontHeight) {
    switch (FUnits) {
        case maPercentFont: {
            // In font units each unit is 2 percent of the font height: fontHeight 20 gives 0.4, so
            // Left 10 becomes 4 pixels.
            const double unit = 0.02 * fontHeight;
            FPixels = TRect{RoundToInt(FLeft * unit), RoundToInt(FTop * unit),
                            RoundToInt(FRight * unit), RoundToInt(FBottom * unit)};
            break;
        }
        case maPercentSize:
            // Left and right are percents of the width, top and bottom of the height: Left 10 on a
            // box 200 pixels wide gives 20 pixels, Top 5 on one 60 high gives 3.
            FPixels = TRect{RoundToInt(FLeft * 0.01 * width), RoundToInt(FTop * 0.01 * height),
                            RoundToInt(FRight * 0.01 * width), RoundToInt(FBottom * 0.01 * height)};
            break;
        case maPixels:
            // Pixel margins pass through unchanged; Change already bounded them when they were
            // set.
            FPixels = TRect{FLeft, FTop, FRight, FBottom};
            break;
    }
}

void TMargins::Assign(const TPersistent* source) {
    auto* other = dynamic_cast<const TMargins*>(source);
    if (!other) {
        TPersistent::Assign(source);
        return;
    }
    // Goes through the setters, so the values are bounded and the owner repaints for each field
    // that changes; any other source class falls to the base Assign.
    SetLeft(other->FLeft);
    SetTop(other->FTop);
    SetRight(other->FRight);
    SetBottom(other->FBottom);
    SetUnits(other->FUnits);
}

void TMargins::Publish(TPublisher<TMargins>& p) {
    using M = TMargins;
    p.Integer("Left", &M::Left, &M::SetLeft).Stored([](const M& m) {
        return m.FLeft != m.FHorizDefault;
    });
    // The defaults 5 match the Top and Bottom field initialisers, so untouched values are not
    // stored.
    p.Integer("Top", &M::Top, &M::SetTop).Default(5);
    p.Integer("Right", &M::Right, &M::SetRight).Stored([](const M& m) {
        return m.FRight != m.FHorizDefault;
    });
    p.Integer("Bottom", &M::Bottom, &M::SetBottom).Default(5);
    p.Enumeration("Units", MarginUnitsNames(), &M::Units, &M::SetUnits).Default(maPercentFont);
}
