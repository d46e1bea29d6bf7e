/*
 * Widens a status bar panel to fit the widest of the texts it may show.
 */
#include "workbench/windows/StatusPanelFit.h"

#include <algorithm>

#include "platform/graphics/TextMeasurer.h"
#include "platform/ui/StatusBar.h"

void FitStatusPanel(TStatusBar& bar, int index, const std::vector<std::string>& texts) {
    int widest = 0;
    for (const std::string& text : texts)
        widest = std::max(widest, FontTextMeasurer().TextWidth(*bar.Font(), text));
    TStatusPanel* panel = bar.Panels()->Items(index);
    // For example, a widest text of 120 needs 128, so a panel 200 wide keeps its 200.
    panel->SetWidth(std::max(panel->Width(), widest + StatusPanelTextInsets));
}
