#pragma once
// The sample charts of the series galleries. A series type may fill one with sample series of its
// own to preview a look that needs several series; a chart that holds the user's series never
// gets them, even when a look is applied to its only series.
class TCustomAxisPanel;

// The gallery marks its sample charts for their whole life.
void MarkGalleryPreview(const TCustomAxisPanel* chart, bool preview);
bool IsGalleryPreview(const TCustomAxisPanel* chart);
