#pragma once
// A function on the sources it is made for: the first series class of the gallery it takes.
#include "platform/classes/Object.h"

class TChartSeries;

// The first series class of the gallery that the function of series takes as a source, none when
// it takes none of them.
TClass GallerySourceClassFor(const TChartSeries& series);
