#include "platform/ui/FocusOnShow.h"

#include <QComboBox>
#include <QEvent>
#include <QFocusEvent>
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

// Selects the edit's text when the focus a window not shown yet keeps for it arrives: the window's
// pages fill their edits as they show, after the focus was named, and setting a text unselects.
// Any other focus the edit gets first (a click, a Tab) ends the wait: it selects by its own rule.
class TSelectOnArrival : public QObject {
public:
    explicit TSelectOnArrival(QLineEdit* edit) : QObject(edit), FEdit(edit) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched != FEdit || event->type() != QEvent::FocusIn) return false;
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        if (reason == Qt::ActiveWindowFocusReason || reason == Qt::OtherFocusReason)
            FEdit->selectAll();
        FEdit->removeEventFilter(this);
        setParent(nullptr);  // no longer found as waiting
        deleteLater();
        return false;
    }

private:
    QLineEdit* FEdit;
};

// A focus that comes by code keeps the selection (only leaving the edit clears it): the text is
// selected as Tab or a label's access key would select it, so that the first key replaces it. In
// a window not shown yet, it is selected again when the focus arrives, whatever text it then shows.
void SelectTextToReplace(QWidget* widget) {
    QLineEdit* edit = TypingEdit(widget);
    if (!edit) return;
    edit->selectAll();
    if (edit->window()->isVisible()) return;
    // One wait at a time (the class has no meta-object of its own for findChild to tell it by).
    for (QObject* child : edit->children())
        if (dynamic_cast<TSelectOnArrival*>(child)) return;
    edit->installEventFilter(new TSelectOnArrival(edit));
}

// A page control's tabs, or the arrows that scroll them when they do not all fit: a key there
// would change the page or scroll the tabs, not act on the page shown.
bool InTabBar(const QWidget* widget) {
    for (const QWidget* w = widget; w; w = w->parentWidget())
        if (qobject_cast<const QTabBar*>(w)) return true;
    return false;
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
        if (!root->isAncestorOf(w) || InTabBar(w)) continue;
        if (!(w->focusPolicy() & Qt::TabFocus) || !w->isEnabled() || !w->isVisibleTo(window))
            continue;
        // The control a Tab would reach is reached as by Tab: an edit's text is selected.
        SelectTextToReplace(w);
        w->setFocus(Qt::OtherFocusReason);
        return true;
    }
    return false;
}
