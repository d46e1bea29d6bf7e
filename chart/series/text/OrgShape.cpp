/*
 * Sets up the organisation chart's box as a centred text shape and gives it setters that fix its
 * width or height. Publish lists the settings kept in a file. Width and Height are read back
 * through those setters, so a loaded size that differs from the box's own also turns AutoSize off.
 * They are written only while AutoSize is off.
 */
#include "chart/series/text/OrgShape.h"

#include <algorithm>

#include "chart/engine/axes/BoundedPixelSize.h"
#include "platform/classes/Publisher.h"

// The centring here matches the taCenter default published for TextAlignment, so a centred box
// stores no alignment.
TOrgShape::TOrgShape(TCustomTeePanel* panel) : TTextShape(panel) { SetTextAlignment(taCenter); }

TOrgShape::~TOrgShape() = default;

void TOrgShape::SetFixedWidth(int value) {
    // Whatever BoundedPixelSize returns, the max with 0 keeps the size from going negative.
    value = std::max(BoundedPixelSize(value), 0);
    // An unchanged size returns here, leaving AutoSize and the drawing as they were; a box sized
    // to its text keeps sizing itself when it is given its current width.
    if (value == Width()) return;
    SetWidth(value);
    SetAutoSize(false);
    Repaint();
}

void TOrgShape::SetFixedHeight(int value) {
    value = std::max(BoundedPixelSize(value), 0);
    if (value == Height()) return;
    SetHeight(value);
    SetAutoSize(false);
    Repaint();
}

void TOrgShape::Publish(TPublisher<TOrgShape>& p) {
    using T = TOrgShape;
    // Width and Height are stored only for a box that does not size itself; with AutoSize on, the
    // text sets the size at each drawing.
    const auto sized = [](const T& t) { return !t.AutoSize(); };
    // The settings the organisation chart's editor changes on a box, so that they are kept.
    p.Boolean("AutoSize", &T::AutoSize, &T::SetAutoSize).Default(true);
    p.Boolean("ClipText", &T::ClipText, &T::SetClipText).Default(true);
    p.Integer("Cursor", &T::Cursor, &T::SetCursor)
        .Default(crDefault)
        .Idents(CursorIdentConverter());
    p.Enumeration("TextAlignment", AlignmentNames(), &T::TextAlignment, &T::SetTextAlignment)
        .Default(taCenter);
    p.Integer("Width", &T::Width, &T::SetFixedWidth).NoDefault().Stored(sized);
    p.Integer("Height", &T::Height, &T::SetFixedHeight).NoDefault().Stored(sized);
}
