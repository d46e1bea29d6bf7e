#pragma once
// Status bar panels wide enough for what they show.
#include <string>
#include <vector>

class TStatusBar;

// Widens panel `index` of the bar, where it must, so that the widest of `texts` shows whole in
// the bar's font (with the cell's insets); a panel wide enough already keeps its width.
void FitStatusPanel(TStatusBar& bar, int index, const std::vector<std::string>& texts);

// The room a panel's cell leaves its text: its insets and the gap to the next cell.
inline constexpr int StatusPanelTextInsets = 8;
