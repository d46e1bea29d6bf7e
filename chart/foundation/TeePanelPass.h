#pragma once
// A pass lays the panel out for its target: its rectangles, axes, legend, series and tools. Drawn
// into another target than its window (a box of a page for a preview, a picture at another size,
// a printer), it must not keep that layout: the window's next paint would show the page's picture
// from the buffer, and the mouse would look for everything at the page's places. The outermost
// such pass of the panel (another panel's pass may hold it) lays it out for its window again when
// it was drawn there. A panel never drawn on a window (a chart held in a picture) has no other
// place: it keeps the last pass's, where the mouse finds what that pass drew. Declared first in a
// pass's entry, it acts after that entry's own restoring (printing, metafile, buffering) is done.
#include "chart/foundation/TeePanel.h"

class TCustomTeePanel::TPass {
public:
    TPass(TCustomTeePanel& panel, const TCanvas* target);
    TPass(const TPass&) = delete;
    TPass& operator=(const TPass&) = delete;
    ~TPass() noexcept(false);

private:
    // Whether a pass of the panel is under way on this thread.
    static bool PanelUnderWay(const TCustomTeePanel& panel);

    // The innermost pass under way on this thread; each holds the one it runs inside.
    static thread_local const TPass* FInnermost;

    TCustomTeePanel& FPanel;
    const TPass* const FOuter;
    const bool FIntoPage;
    const int FExceptions;
};
