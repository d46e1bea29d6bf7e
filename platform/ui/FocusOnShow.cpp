#include "platform/ui/FocusOnShow.h"

#include <QWidget>

#include "platform/ui/Control.h"

void FocusOnShow(TWinControl& control) {
    if (control.Widget()->window()->isVisible()) {
        if (control.CanFocus()) control.SetFocus();
        return;
    }
    // The toolkit keeps a hidden window's focus child and gives it the focus when the window
    // becomes active.
    control.Widget()->setFocus(Qt::OtherFocusReason);
}
