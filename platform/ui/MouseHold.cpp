#include "platform/ui/MouseHold.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMouseEvent>
#include <QPointer>
#include <QScrollBar>
#include <QWidget>

#include "platform/ui/Control.h"

bool MouseHoldReachable(const TControl& control) { return MouseHoldReachable(*control.Widget()); }

bool MouseHoldReachable(const QWidget& widget) {
    // Hidden (it, or a parent: a page switched), it gets no release: the toolkit gives that to
    // what is under the mouse.
    if (!widget.isVisible()) return false;
    const QWidget* top = widget.window();
    // A popup never becomes the active window; it takes the mouse while it is open.
    const QWidget* popup = QApplication::activePopupWidget();
    if (popup ? popup != top : QApplication::activeWindow() != top) return false;
    const QWidget* grabber = QWidget::mouseGrabber();
    return !grabber || grabber == &widget || widget.isAncestorOf(grabber);
}

namespace {

// A part that may be repeating a step because it is held: the toolkit's scroll bars repeat while
// an arrow or the track is held, with the only timer they run (whether one is held they do not
// tell, and a release given to one not held does nothing); its buttons repeat while down when
// they auto-repeat. Null for anything else.
QWidget* HeldRepeater(QObject* object) {
    if (auto* bar = qobject_cast<QScrollBar*>(object)) return bar;
    auto* button = qobject_cast<QAbstractButton*>(object);
    return button && button->autoRepeat() && button->isDown() ? button : nullptr;
}

class TRepeatWatcher : public QObject {
public:
    bool eventFilter(QObject* watched, QEvent* event) override {
        switch (event->type()) {
            case QEvent::Timer:
                // A step due with the release gone elsewhere (a popup took the mouse, which
                // deactivates no window) is not made.
                if (QWidget* part = HeldRepeater(watched); part && !MouseHoldReachable(*part)) {
                    EndToolkitHold(*part);
                    return true;
                }
                return false;
            case QEvent::WindowDeactivate:
            case QEvent::WindowBlocked:
                if (QWidget* part = HeldRepeater(watched)) EndToolkitHold(*part);
                return false;
            default:
                return false;
        }
    }
};

}  // namespace

namespace {
// Reaches a widget's own release handler, which the widget's event dispatch skips while the
// widget is disabled: a part disabled while held keeps its pressed part (a slider its thumb, which
// then follows the free mouse once enabled again) unless the release is given there.
struct TReleaseHandler : QWidget {
    using QWidget::mouseReleaseEvent;
};
}  // namespace

void EndToolkitHold(QWidget& part) {
    if (auto* button = qobject_cast<QAbstractButton*>(&part)) button->setDown(false);
    QMouseEvent release(QEvent::MouseButtonRelease, QPointF(-1, -1), QPointF(-1, -1),
                        Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    void (QWidget::*handler)(QMouseEvent*) = &TReleaseHandler::mouseReleaseEvent;
    (part.*handler)(&release);
}

void EndToolkitRepeatsLeftByTheirWindow() {
    static QPointer<TRepeatWatcher> installed;
    if (installed || !qApp) return;
    installed = new TRepeatWatcher;
    installed->setParent(qApp);  // it ends with the application
    qApp->installEventFilter(installed);
}
