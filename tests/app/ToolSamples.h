#pragma once
// A tool on the chart it is made for: the series it works on (a polar grid for the legend
// palette, a Gantt series for the Gantt drag, two line series for a band...), so that the tool
// runs its real path, not a fallback for series it does not handle.
#include "platform/classes/Object.h"

class TGalleryRoundTrip;
class TTeeCustomTool;

// The class of the series the tool is made for (a point series when it is made for any).
TClass ToolSampleSeriesClass(TClass toolClass);

// The chart of trip (made with ToolSampleSeriesClass) given the other series the tool needs, and
// the tool as the tools page adds it: a tool of a series is given the first series, its other
// series references the next ones, a tool of an axis the left axis.
TTeeCustomTool* AddToolSample(TGalleryRoundTrip& trip, TClass toolClass);
