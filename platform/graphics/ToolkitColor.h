#pragma once
// The toolkit's colour of a colour: the one conversion that every painter, control and dialog
// uses, so that a system colour shows the same wherever it is drawn.
#include "platform/graphics/Colors.h"

class QColor;

// The opaque toolkit colour of color; a system colour is resolved through ColorToRGB, as the
// screen shows it now.
QColor ToolkitColor(TColor color);
