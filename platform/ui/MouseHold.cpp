#include "platform/ui/MouseHold.h"

#include <QApplication>
#include <QWidget>

#include "platform/ui/Control.h"

bool MouseHoldReachable(const TControl& control) {
    const QWidget* widget = control.Widget();
    const QWidget* top = widget->window();
    // A popup never becomes the active window; it takes the mouse while it is open.
    const QWidget* popup = QApplication::activePopupWidget();
    if (popup ? popup != top : QApplication::activeWindow() != top) return false;
    const QWidget* grabber = QWidget::mouseGrabber();
    return !grabber || grabber == widget || widget->isAncestorOf(grabber);
}
