#pragma once
// What the user can do with a form whose object may be gone: every tab of its page controls
// clicked in turn, and on each page every control the user can reach (shown and enabled) clicked
// through the window, every edit typed into, every combo box opened, closed and stepped with a
// key. A modal window or a popup that a click opens is closed at once, as the window's close
// button would.
#include <QPointer>
#include <QTimer>
#include <QWidget>

class TForm;
class TWinControl;

// Closes, while it lives, whatever modal window or popup opens (not the modal window the walk
// itself runs in).
class TDialogCloser {
public:
    TDialogCloser();

private:
    QPointer<QWidget> FWalkedIn;
    QTimer FTimer;
};

// Works every control of area (the whole form when none), in the window of form, which is made
// active before anything is typed. Returns the number of controls worked.
int WorkEveryControl(TForm& form, TWinControl* area = nullptr);
