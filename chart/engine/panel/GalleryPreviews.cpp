/*
 * Keeps one list of chart pointers for the whole program; marking a chart twice stores it once,
 * and unmarking a chart that is not listed does nothing.
 */
#include "chart/engine/panel/GalleryPreviews.h"

#include <algorithm>
#include <vector>

namespace {
// Few at a time: the samples of the gallery shown and of its sub-gallery.
std::vector<const TCustomAxisPanel*>& MarkedPreviews() {
    static std::vector<const TCustomAxisPanel*> charts;
    return charts;
}
}  // namespace

void MarkGalleryPreview(const TCustomAxisPanel* chart, bool preview) {
    std::vector<const TCustomAxisPanel*>& charts = MarkedPreviews();
    const auto at = std::find(charts.begin(), charts.end(), chart);
    if (preview && at == charts.end()) charts.push_back(chart);
    if (!preview && at != charts.end()) charts.erase(at);
}

bool IsGalleryPreview(const TCustomAxisPanel* chart) {
    const std::vector<const TCustomAxisPanel*>& charts = MarkedPreviews();
    // A null chart is never a preview, even if null was marked.
    return chart && std::find(charts.begin(), charts.end(), chart) != charts.end();
}
