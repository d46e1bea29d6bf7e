#pragma once
// The ways a shown window loses the input or the mouse while the user holds a button in it, for
// tests of controls that repeat while held: the release then goes elsewhere, never to them.
#include <QApplication>
#include <QMenu>
#include <QObject>
#include <QWidget>
#include <QWindow>
#include <memory>
#include <vector>

#include "platform/ui/Control.h"
#include "tests/platform/ui/UserInput.h"

struct TWindowLeaving {
    const char* Name;
    // Takes the input or the mouse from the window; gives back what it made, to be kept
    // alive until the test has looked.
    std::unique_ptr<QObject> (*Leave)(QWidget* window);
};

inline const std::vector<TWindowLeaving>& WaysToLeaveAWindow() {
    static const std::vector<TWindowLeaving> ways = {
        {"another program",
         [](QWidget*) -> std::unique_ptr<QObject> {
             // The window system hands the input to a window that is none of the program's.
             auto other = std::make_unique<QWindow>();
             other->setGeometry(400, 400, 50, 50);
             other->show();
             other->requestActivate();
             for (int i = 0; i < 50 && QApplication::activeWindow(); ++i)
                 QApplication::processEvents();
             return other;
         }},
        {"another window",
         [](QWidget*) -> std::unique_ptr<QObject> {
             auto other = std::make_unique<QWidget>();
             other->setGeometry(400, 400, 50, 50);
             TUserInput::Activate(other.get());
             return other;
         }},
        {"a popup menu",
         [](QWidget* window) -> std::unique_ptr<QObject> {
             auto menu = std::make_unique<QMenu>();
             menu->addAction("Item");
             menu->popup(window->mapToGlobal(QPoint(100, 100)));
             QApplication::processEvents();
             return menu;
         }},
    };
    return ways;
}

// The window still has the input and the mouse: the way to leave it did not take them.
inline bool WindowKeepsInputAndMouse(const QWidget* window) {
    return QApplication::activePopupWidget() == nullptr && QApplication::activeWindow() == window;
}

// The ways a press held on a control loses its release while the program runs on: another of its
// windows takes the input, a popup menu takes the mouse (the window stays active), or the control
// is hidden (the release goes to its window). Each gives back what it made, to be kept alive until
// the test has looked; the test shows the control again.
struct THoldLosing {
    const char* Name;
    std::unique_ptr<QObject> (*Lose)(TControl& held);
};

inline const std::vector<THoldLosing>& WaysToLoseAHold() {
    static const std::vector<THoldLosing> ways = {
        {"another window",
         [](TControl& held) { return WaysToLeaveAWindow()[1].Leave(held.Widget()->window()); }},
        {"a popup menu",
         [](TControl& held) { return WaysToLeaveAWindow()[2].Leave(held.Widget()->window()); }},
        {"the control hidden",
         [](TControl& held) {
             held.SetVisible(false);
             return std::unique_ptr<QObject>();
         }},
    };
    return ways;
}
