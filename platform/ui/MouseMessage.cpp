/*
 * Turns the toolkit's mouse events on a control's widget into mouse message values for a filter,
 * and turns message values back into events given to that widget. SetMouseFilter attaches a filter
 * object as a child of the widget and finds it again by its object name, so a new filter replaces
 * the one found. SendMouseMessage builds a toolkit mouse event from a message and delivers it at
 * once. ShowCursorOver keeps the widget's earlier cursor in a dynamic property and restores it for
 * crDefault.
 */
#include "platform/ui/MouseMessage.h"

#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QMouseEvent>
#include <QVariant>
#include <QWidget>
#include <utility>

#include "platform/ui/Control.h"
#include "platform/ui/Screen.h"
#include "platform/ui/ToolkitInput.h"

namespace {

// Any button other than right and middle, mbLeft included, maps to the left button.
Qt::MouseButton ToolkitButton(TMouseButton button) {
    return button == mbRight    ? Qt::RightButton
           : button == mbMiddle ? Qt::MiddleButton
                                : Qt::LeftButton;
}

// Installed after the control's own bridge, so the toolkit asks it first.
class TMouseFilterObject : public QObject {
public:
    // As a child of the widget, the object is deleted with it; the object name set below is the
    // key FilterOf searches for.
    TMouseFilterObject(QWidget* widget, TMouseFilter filter)
        : QObject(widget), FFilter(std::move(filter)) {
        setObjectName("kvMouseFilter");
        // The toolkit runs the filter installed last first, so this one sees the events before
        // filters installed earlier on the widget.
        widget->installEventFilter(this);
    }

protected:
    // Only presses, double-clicks, moves, releases and mouse-caused context menus reach the
    // filter; every other event passes on untouched.
    bool eventFilter(QObject*, QEvent* event) override {
        TMouseMessageKind kind;
        switch (event->type()) {
            case QEvent::ContextMenu:
                // The menu a right press opens (on the press or on its release) is part of
                // that press: a press the filter kept opens none.
                if (static_cast<QContextMenuEvent*>(event)->reason() != QContextMenuEvent::Mouse)
                    return false;
                // Answers whether the last right press was kept and clears the flag: after a kept
                // press the one menu that follows is swallowed, and the next menu is not.
                return std::exchange(FKeptRightPress, false);
            case QEvent::MouseButtonPress:
                kind = mmPress;
                break;
            case QEvent::MouseButtonDblClick:
                kind = mmDoubleClick;
                break;
            case QEvent::MouseMove:
                kind = mmMove;
                break;
            case QEvent::MouseButtonRelease:
                kind = mmRelease;
                break;
            default:
                return false;
        }
        auto* e = static_cast<QMouseEvent*>(event);
        // The position is in widget coordinates, rounded to whole pixels.
        const QPoint p = e->position().toPoint();
        const TMouseMessage message = MouseMessageOf(kind, int(e->button()), int(e->modifiers()),
                                                     int(e->buttons()), Point(p.x(), p.y()));
        bool handled = false;
        DispatchEvent([&] { handled = FFilter(message); });
        // Only right presses set the flag, so the answer for the latest right press decides its
        // context menu; moves and releases leave it.
        if (kind == mmPress && e->button() == Qt::RightButton) FKeptRightPress = handled;
        return handled;
    }

private:
    TMouseFilter FFilter;
    bool FKeptRightPress = false;
};

// Only direct children with this name count, so a filter that has lost its name is no longer
// found.
TMouseFilterObject* FilterOf(QWidget* widget) {
    return widget->findChild<TMouseFilterObject*>("kvMouseFilter", Qt::FindDirectChildrenOnly);
}

}  // namespace

void SetMouseFilter(TControl& control, TMouseFilter filter) {
    QWidget* widget = control.Widget();
    if (TMouseFilterObject* current = FilterOf(widget)) {
        // The filter may be running now (it hid its own part): it goes once the event is over.
        widget->removeEventFilter(current);
        // Without its name, the old object is not found again while it waits for deletion.
        current->setObjectName(QString());
        // Deleted later rather than now, since its eventFilter may still be on the stack.
        current->deleteLater();
    }
    // A new one goes first in the toolkit's order again.
    if (filter) new TMouseFilterObject(widget, std::move(filter));
}

void SendMouseMessage(TControl& control, const TMouseMessage& message) {
    // Indexed by TMouseMessageKind, and kept in the same order: press, double-click, move,
    // release.
    static constexpr QEvent::Type kTypes[] = {QEvent::MouseButtonPress, QEvent::MouseButtonDblClick,
                                              QEvent::MouseMove, QEvent::MouseButtonRelease};
    QWidget* widget = control.Widget();
    const QPointF local(message.Pos.X, message.Pos.Y);
    Qt::MouseButtons held;
    if (message.Shift.Contains(ssLeft)) held |= Qt::LeftButton;
    if (message.Shift.Contains(ssRight)) held |= Qt::RightButton;
    if (message.Shift.Contains(ssMiddle)) held |= Qt::MiddleButton;
    Qt::KeyboardModifiers keys;
    if (message.Shift.Contains(ssShift)) keys |= Qt::ShiftModifier;
    if (message.Shift.Contains(ssCtrl)) keys |= Qt::ControlModifier;
    if (message.Shift.Contains(ssAlt)) keys |= Qt::AltModifier;
    // A move carries no button of its own; the other kinds map the message's button, so mbRight
    // becomes the right button.
    const Qt::MouseButton button =
        message.Kind == mmMove ? Qt::NoButton : ToolkitButton(message.Button);
    QMouseEvent event(kTypes[message.Kind], local, widget->mapToGlobal(local), button, held, keys);
    // Delivered synchronously through the widget's event filters, a mouse filter set on it
    // included.
    QCoreApplication::sendEvent(widget, &event);
}

void ShowCursorOver(TControl& control, TCursor cursor) {
    QWidget* widget = control.Widget();
    const char* kSaved = "kvCursorBefore";
    if (cursor == crDefault) {
        const QVariant saved = widget->property(kSaved);
        // With nothing saved, crDefault leaves the cursor as it is.
        if (saved.isValid()) widget->setCursor(saved.value<QCursor>());
        return;
    }
    // Saved only on the first call, so a later non-default shape never overwrites the cursor kept
    // from before.
    if (!widget->property(kSaved).isValid()) widget->setProperty(kSaved, widget->cursor());
    SetWidgetCursor(widget, cursor);
}
