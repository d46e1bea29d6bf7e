#pragma once
// Which pixels a look's box covers, unturned, as it is drawn in a rectangle: a press is taken
// where the box shows, and what lies under it is taken where it shows through.
#include "platform/graphics/Geometry.h"

class TTeeCustomShape;

// Whether the look's figure, drawn in r, covers the pixel p: from its Left and Top up to, not on,
// its Right and Bottom (a pixel shorter when filled with no frame, as the canvas fills it); an
// ellipse and a rectangle's rounded corners leave what lies under them showing. A see-through
// look's figure is the one it would be drawn with.
bool FigureCovers(const TTeeCustomShape& look, const TRect& r, TPoint p);

// Whether the look's face is filled, and taken, a pixel short of its box's right and bottom edges
// (no frame drawn round a brush's fill): a box sized to hold exactly what it shows takes that
// pixel more, else what fills it to its edge (a picture) shows its last row off the face.
bool FaceFilledShort(const TTeeCustomShape& look);

// Whether the look's box, drawn in r, hides what lies under the pixel p: its fill, unblended, or
// its solid shadow beside it. With no fill (see-through, a clear brush) or blended with what
// lies under it, the pixel shows through; so it does under a blended or blurred shadow.
bool BoxHides(const TTeeCustomShape& look, const TRect& r, TPoint p);
