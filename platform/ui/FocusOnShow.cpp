#include "platform/ui/FocusOnShow.h"

#include <QComboBox>
#include <QLineEdit>
#include <QTabBar>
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

void FocusToReplaceText(TWinControl& control) {
    QWidget* widget = control.Widget();
    if (widget->window()->isVisible() && !control.CanFocus()) return;
    QLineEdit* edit = qobject_cast<QLineEdit*>(widget);
    if (auto* combo = qobject_cast<QComboBox*>(widget)) edit = combo->lineEdit();
    // A focus that comes by code keeps the selection (only leaving the edit clears it).
    if (edit) edit->selectAll();
    FocusOnShow(control);
}

bool FocusFirstOnShow(TWinControl& area) {
    QWidget* root = area.Widget();
    QWidget* window = root->window();
    // The focus chain runs through the whole window in tab order, from the window on; a hidden
    // window keeps the focus child it is given, as above.
    for (QWidget* w = window->nextInFocusChain(); w && w != window; w = w->nextInFocusChain()) {
        if (!root->isAncestorOf(w) || qobject_cast<QTabBar*>(w)) continue;
        if (!(w->focusPolicy() & Qt::TabFocus) || !w->isEnabled() || !w->isVisibleTo(window))
            continue;
        w->setFocus(Qt::OtherFocusReason);
        return true;
    }
    return false;
}
