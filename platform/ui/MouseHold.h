#pragma once
// Whether a press held on a control can still end there.
class TControl;

// True while the release of a press on control can still come to it: its window has the input
// and no popup or other widget has taken the mouse. Leaving for another program tells a control
// no more than its window's deactivation, which a repeat may not wait for: a control that acts
// again and again while held asks before each time.
bool MouseHoldReachable(const TControl& control);
