/*
 * Writes two entries for a series: one kept when the pointer inflates margins, restored by setting
 * that on; one kept when the marks are opaque, restored by making them not transparent.
 */
#include "chart/series/xy/OwnDefaultEntry.h"

#include "chart/engine/series/SeriesMarks.h"
#include "chart/engine/standard/CustomSeries.h"

void DefineMarksAndPointerEntries(TFiler& filer, TCustomSeries& series) {
    TSeriesPointer* pointer = series.Pointer();
    TSeriesMarks* marks = series.Marks();
    DefineOwnDefaultEntry(filer, "PointerInflateMargins", pointer->InflateMargins(),
                          [pointer] { pointer->SetInflateMargins(true); });
    DefineOwnDefaultEntry(filer, "MarksOpaque", !marks->Transparent(),
                          [marks] { marks->SetTransparent(false); });
}
