// The texts of an axis measured instead of drawn: the same title and label walk as the drawing,
// each line's box on the screen taken down where it would be written.
#include <algorithm>

#include "chart/engine/axes/AxisTitle.h"
#include "chart/engine/axes/ChartAxis.h"
#include "chart/foundation/Canvas3D.h"
#include "platform/graphics/Font.h"
#include "platform/rtl/RtlMath.h"
#include "platform/rtl/ValueGuard.h"

void TChartAxis::MeasureTexts(TMeasuredTexts& into, bool atEnds) {
    if (!Canvas3D() || !FHost) return;
    const TValueGuard<TMeasuredTexts*> measuring(FMeasured, &into);
    const TValueGuard<bool> texts(HideTexts, false);
    Draw(false);
    if (!atEnds || into.Widest.empty() || IsDepthAxis || !Labels()) return;
    const TValueGuard<int> drawn(FLabelsDrawn, 0);
    const int rows = FLabels.LabelsAlternate ? 2 : 1;
    for (const int pixel : {FIStartPos, FIEndPos})
        for (int row = 0; row < rows; ++row) {
            FLabelsDrawn = row;
            DrawLabelText(pixel, into.Widest, nullptr, 0);
        }
}

void TChartAxis::MeasureLine(TCanvas3D& c, int x, int y, int z, const std::string& line,
                             int angle) {
    TFont& font = *c.Font();
    const int orientation = font.Orientation();
    // Turned, as the surface turns the glyphs: the box holds the turned text.
    font.SetOrientation(RoundToInt(angle * 10.0));
    const TRect box = c.TextBoxAtZ(x, y, z, line);
    font.SetOrientation(orientation);
    if (!FMeasuringTitle) {
        FMeasured->Labels.push_back(box);
        const int size = (box.Right - box.Left) + (box.Bottom - box.Top);
        if (size > FMeasured->WidestSize) {
            FMeasured->WidestSize = size;
            FMeasured->Widest = line;
        }
        return;
    }
    // A title of several lines: the box of them all.
    TRect& title = FMeasured->Title;
    if (title.Right < title.Left) {
        title = box;
        return;
    }
    title = TRect{std::min(title.Left, box.Left), std::min(title.Top, box.Top),
                  std::max(title.Right, box.Right), std::max(title.Bottom, box.Bottom)};
}
