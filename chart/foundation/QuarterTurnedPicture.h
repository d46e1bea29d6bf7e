#pragma once
// A picture turned a whole number of quarters, for text turned that much: its pixels move
// exactly, with nothing lost or blurred.
#include <memory>

#include "platform/graphics/Geometry.h"

class TBitmap;
class TGraphic;

// The part of picture drawn width x height and turned quarters (1 to 3) counter-clockwise on the
// screen, in the turned picture's pixels (height x width for odd quarters, its top-left corner
// at 0, 0): a bitmap of part's size. Only that part is built, as a picture may be far larger than
// what shows of it. A see-through picture stays see-through.
std::unique_ptr<TBitmap> QuarterTurnedPicture(TGraphic& picture, int width, int height,
                                              int quarters, const TRect& part);
