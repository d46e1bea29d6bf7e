#pragma once
// A picture turned a whole number of quarters, for text turned that much: its pixels move
// exactly, with nothing lost or blurred.
#include <memory>

class TBitmap;
class TGraphic;

// picture drawn width x height and turned quarters (1 to 3) counter-clockwise on the screen: a
// bitmap height x width for odd quarters. A see-through picture stays see-through.
std::unique_ptr<TBitmap> QuarterTurnedPicture(TGraphic& picture, int width, int height,
                                              int quarters);
