/*
 * Splits the resolved colour into channels for an opaque QColor.
 */
#include "platform/graphics/ToolkitColor.h"

#include <QColor>

QColor ToolkitColor(TColor color) {
    const TColor c = ColorToRGB(color);
    return QColor(GetRValue(c), GetGValue(c), GetBValue(c));
}
