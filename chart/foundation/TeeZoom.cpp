/*
 * Streams and copies a chart's zoom settings. The enum name tables give the words written for
 * Direction, MouseButton and KeyShift, and Publish binds each property to its getter, setter and
 * default. The brush and pen are made only when first asked for, and a zoom that never made them
 * stores neither.
 */
#include "chart/foundation/TeeZoom.h"

#include "platform/classes/Publisher.h"
#include "platform/classes/WrittenAlike.h"

// The names follow the order of TTeeZoomDirection's values: horizontal, vertical, both.
const TEnumInfo& ZoomDirectionNames() {
    static const TEnumInfo names{"tzdHorizontal", "tzdVertical", "tzdBoth"};
    return names;
}

const TEnumInfo& MouseButtonIdents() {
    static const TEnumInfo names{"mbLeft", "mbRight", "mbMiddle"};
    return names;
}

namespace {

// The stream names of the window layer's shift keys.
const TEnumInfo& ShiftStateIdents() {
    static const TEnumInfo names{"ssShift", "ssAlt",    "ssCtrl",  "ssLeft",
                                 "ssRight", "ssMiddle", "ssDouble"};
    return names;
}

}  // namespace

TTeeZoom::TTeeZoom() = default;
TTeeZoom::~TTeeZoom() = default;

void TTeeZoom::Publish(TPublisher<TTeeZoom>& p) {
    using T = TTeeZoom;
    p.Boolean("Allow", &T::Allow, &T::SetAllow).Default(true);
    p.Boolean("Animated", &T::Animated, &T::SetAnimated).Default(false);
    p.Integer("AnimatedSteps", &T::AnimatedSteps, &T::SetAnimatedSteps).Default(8);
    // Stored only once something made the brush. Calling Brush() here would make one, so the test
    // reads FBrush itself.
    p.Object("Brush", &T::Brush, &T::SetBrush).Stored([](const T& z) {
        return z.FBrush != nullptr;
    });
    p.Enumeration("Direction", ZoomDirectionNames(), &T::Direction, &T::SetDirection)
        .Default(tzdBoth);
    p.Set("KeyShift", ShiftStateIdents(), &T::KeyShift, &T::SetKeyShift);
    p.Integer("MinimumPixels", &T::MinimumPixels, &T::SetMinimumPixels).Default(16);
    p.Enumeration("MouseButton", MouseButtonIdents(), &T::MouseButton, &T::SetMouseButton)
        .Default(mbLeft);
    // A pen the zoom page made by looking at it holds nothing a reader would not make.
    p.Object("Pen", &T::Pen, &T::SetPen)
        .Stored([](const T& z) { return z.FPen && !WrittenAlike(*z.FPen, TTeeZoomPen()); })
        .OwnerDefault();
    p.Boolean("UpLeftZooms", &T::UpLeftZooms, &T::SetUpLeftZooms).Default(false);
}

TTeeZoomBrush* TTeeZoom::Brush() const {
    if (!FBrush) FBrush = std::make_unique<TTeeZoomBrush>();
    return FBrush.get();
}

// Null frees the brush, so BrushIfAny answers null again. Otherwise a brush is made if needed and
// takes the given one's settings by Assign.
void TTeeZoom::SetBrush(const TChartBrush* value) {
    if (value)
        Brush()->Assign(value);
    else
        FBrush.reset();
}

TTeeZoomPen* TTeeZoom::Pen() const {
    if (!FPen) FPen = std::make_unique<TTeeZoomPen>();
    return FPen.get();
}

void TTeeZoom::SetPen(const TChartPen* value) {
    if (value)
        Pen()->Assign(value);
    else
        FPen.reset();
}

// A source that is not a TTeeZoom is ignored. Every field is copied, MinimumPixels and UpLeftZooms
// included. A source without a brush or pen leaves this one without it too.
void TTeeZoom::Assign(const TPersistent* source) {
    const auto* zoom = dynamic_cast<const TTeeZoom*>(source);
    if (!zoom) return;
    FAllow = zoom->FAllow;
    FAnimated = zoom->FAnimated;
    FAnimatedSteps = zoom->FAnimatedSteps;
    SetBrush(zoom->FBrush.get());
    FDirection = zoom->FDirection;
    FKeyShift = zoom->FKeyShift;
    FMinimumPixels = zoom->FMinimumPixels;
    FMouseButton = zoom->FMouseButton;
    SetPen(zoom->FPen.get());
    FUpLeftZooms = zoom->FUpLeftZooms;
}
