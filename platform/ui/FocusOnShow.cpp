#include "platform/ui/FocusOnShow.h"

#include <QComboBox>
#include <QLineEdit>
#include <QTabBar>
#include <QWidget>

#include "platform/ui/Control.h"

namespace {

// The edit whose text a new value typed replaces: widget itself, or an editable combo box's
// edit; none for any other control.
QLineEdit* TypingEdit(QWidget* widget) {
    if (auto* combo = qobject_cast<QComboBox*>(widget)) return combo->lineEdit();
    return qobject_cast<QLineEdit*>(widget);
}

// A focus that comes by code keeps the selection (only leaving the edit clears it): the text is
// selected as Tab or a label's access key would select it, so that the first key replaces it.
void SelectTextToReplace(QWidget* widget) {
    if (QLineEdit* edit = TypingEdit(widget)) edit->selectAll();
}

}  // namespace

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
    SelectTextToReplace(widget);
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
        // The control a Tab would reach is reached as by Tab: an edit's text is selected.
        SelectTextToReplace(w);
        w->setFocus(Qt::OtherFocusReason);
        return true;
    }
    return false;
}
