#pragma once
// Whether a press held on a control can still end there.
class TControl;
class QWidget;

// True while the release of a press on control can still come to it: it is shown, its window has
// the input
// and no popup or other widget has taken the mouse. Leaving for another program tells a control
// no more than its window's deactivation, which a repeat may not wait for: a control that acts
// again and again while held asks before each time.
bool MouseHoldReachable(const TControl& control);
bool MouseHoldReachable(const QWidget& widget);

// The release the user gave elsewhere, given outside a toolkit part held (a button, a bar, a
// slider), straight to its handler, so that a part disabled while held hears it too: a button
// goes up without a click, a bar or slider stops its repeat and lets go of its thumb where it is.
// Neither the part's filters nor its parents hear of it (a release no control was given). Only
// for a part that ignores a release it was not held for: a dial would turn to the point given.
void EndToolkitHold(QWidget& part);

// The toolkit's own parts that repeat while held, wherever a control holds them (the arrows and
// tracks of a list's, a grid's, a memo's or a tree's scroll bars, a tab row's scroll arrows), end
// their hold as the controls' own do: when their window is left or blocked, and at the latest
// before the next step once the release can no longer come. Watched for the whole application
// from the first call on.
void EndToolkitRepeatsLeftByTheirWindow();
