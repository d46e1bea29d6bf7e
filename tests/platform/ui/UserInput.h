#pragma once
// The user's mouse and keys for widget tests, delivered the way the window system delivers them,
// off screen too:
// - a window is shown and made the active one before anything is typed into it; a click on a
//   window that is not active activates it first, as the window manager does; typing into a
//   window that is not active fails the test at once;
// - mouse events enter through the window, so they reach the widget under the point, a press
//   gives the focus to a control that takes it (and so the edit that had it is left), a drag goes
//   on to the widget where it started, and a window a modal dialog blocks gets nothing;
// - keys go to the widget that has the focus in the active window (or the open popup), through
//   the window's shortcuts, so Tab, Shift+Tab, Enter and Esc move, commit and cancel as they do
//   for the user.
// StraightToWidget sends one event to one widget past all of that, for the few tests that mean to.
#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QTest>
#include <QWidget>
#include <QWindow>
#include <string>

#include "platform/ui/Control.h"

// The window system's entry for mouse events (the toolkit's test library uses it too).
extern Q_GUI_EXPORT void qt_handleMouseEvent(QWindow* window, const QPointF& local,
                                             const QPointF& global, Qt::MouseButtons state,
                                             Qt::MouseButton button, QEvent::Type type,
                                             Qt::KeyboardModifiers mods, int timestamp);

class TUserInput {
public:
    // Shows c's top window when it is hidden and makes it the active one, as a click on its title
    // bar does. Fails the test when it cannot become active (a modal dialog blocks it).
    static bool Activate(TControl* c) { return Activate(c->Widget()); }
    static bool Activate(QWidget* w) {
        QWidget* top = w->window();
        if (QApplication::activeWindow() == top) return true;
        if (!top->isVisible()) top->show();
        if (Blocked(top)) {
            ADD_FAILURE() << "a click on a window that a modal window blocks: "
                          << top->windowTitle().toStdString();
            return false;
        }
        top->activateWindow();
        for (int i = 0; i < 50 && QApplication::activeWindow() != top; ++i)
            QApplication::processEvents();
        if (QApplication::activeWindow() != top) {
            ADD_FAILURE() << "the window did not become active: " << top->windowTitle().toStdString();
            return false;
        }
        return true;
    }

    // Mouse: at is in c's coordinates.
    void Press(TControl* c, QPoint at, Qt::MouseButton b = Qt::LeftButton,
               Qt::KeyboardModifiers mods = Qt::NoModifier) {
        if (!Activate(c)) return;
        Held() |= b;
        Mouse(c, at, b, QEvent::MouseButtonPress, mods);
    }
    // Moves the pointer, with what is held still held.
    void Move(TControl* c, QPoint at, Qt::KeyboardModifiers mods = Qt::NoModifier) {
        Mouse(c, at, Qt::NoButton, QEvent::MouseMove, mods);
    }
    void Release(TControl* c, QPoint at, Qt::MouseButton b = Qt::NoButton,
                 Qt::KeyboardModifiers mods = Qt::NoModifier) {
        if (b == Qt::NoButton) b = LowestHeld();
        Held() &= ~b;
        Mouse(c, at, b, QEvent::MouseButtonRelease, mods);
        Clock() += 1;
    }
    void Click(TControl* c, QPoint at, Qt::MouseButton b = Qt::LeftButton,
               Qt::KeyboardModifiers mods = Qt::NoModifier) {
        Clock() += DoubleClickGap();  // never the second click of a double click
        Press(c, at, b, mods);
        Release(c, at, b, mods);
    }
    // Two clicks in quick succession: the window system makes the second press a double click.
    void DoubleClick(TControl* c, QPoint at, Qt::MouseButton b = Qt::LeftButton) {
        Click(c, at, b);
        Press(c, at, b);
        Release(c, at, b);
    }
    // A click in the middle of c.
    void Click(TControl* c) { Click(c, QPoint(c->Width() / 2, c->Height() / 2)); }

    // A key pressed and released, going to the widget that has the focus in the active window.
    // c is a control of the window the user types into: the test fails when that window is not
    // the active one.
    static void Key(TControl* c, int key, const QString& text = {},
                    Qt::KeyboardModifiers mods = Qt::NoModifier) {
        QWindow* window = TypingWindow(c->Widget());
        if (!window) return;
        QTest::sendKeyEvent(QTest::Click, window, Qt::Key(key), text, mods);
    }
    static void Tab(TControl* c) { Key(c, Qt::Key_Tab); }
    static void BackTab(TControl* c) { Key(c, Qt::Key_Backtab, {}, Qt::ShiftModifier); }
    static void Enter(TControl* c) { Key(c, Qt::Key_Return, QStringLiteral("\r")); }
    static void Escape(TControl* c) { Key(c, Qt::Key_Escape, QString(QChar(27))); }

    // Types UTF-8 text, one key a character, into whatever has the focus in c's window.
    static void Keys(TControl* c, const std::string& text) {
        for (QChar ch : QString::fromStdString(text)) {
            const int key = ch.unicode() < 0x80 ? ch.toUpper().unicode() : 0;
            Key(c, key, QString(ch));
        }
    }

    // Types text into an edit as the user does: a click into it when it does not have the focus
    // (near its left end, where an edit's text is), Ctrl+A to select what it holds, and each
    // character as its key, so that the typed text replaces the old one (an empty text:
    // Backspace clears it). The edit is not left: Tab, Enter or a click elsewhere leaves it.
    static void Type(TControl* edit, const std::string& text) {
        if (!FocusIn(edit)) {
            TUserInput().Click(edit, QPoint(std::min(8, edit->Width() / 2), edit->Height() / 2));
            if (!FocusIn(edit)) {
                ADD_FAILURE() << "typing into a control that does not take the focus";
                return;
            }
        }
        Key(edit, Qt::Key_A, {}, Qt::ControlModifier);
        if (text.empty()) Key(edit, Qt::Key_Backspace);
        Keys(edit, text);
    }
    // Types into the edit and leaves it with Tab.
    static void TypeAndTab(TControl* edit, const std::string& text) {
        Type(edit, text);
        Tab(edit);
    }

    // True when the focus is on c or inside it.
    static bool FocusIn(TControl* c) {
        QWidget* f = QApplication::focusWidget();
        return f && (f == c->Widget() || c->Widget()->isAncestorOf(f));
    }

    // One event sent to one widget, past the window, the focus and the active window: for a test
    // that means to reach a widget a user's input cannot (or must not) reach that way.
    static bool StraightToWidget(QWidget* w, QEvent* e) { return QApplication::sendEvent(w, e); }
    static void KeyStraightToWidget(QWidget* w, int key, const QString& text = {},
                                    Qt::KeyboardModifiers mods = Qt::NoModifier) {
        QKeyEvent down(QEvent::KeyPress, key, mods, text);
        QApplication::sendEvent(w, &down);
        QKeyEvent up(QEvent::KeyRelease, key, mods, text);
        QApplication::sendEvent(w, &up);
    }

private:
    static bool Blocked(QWidget* top) {
        QWidget* modal = QApplication::activeModalWidget();
        return modal && modal != top && !modal->isAncestorOf(top);
    }
    // The window keys typed into w's window go to; none (and the test fails) when that window
    // is not the active one.
    static QWindow* TypingWindow(QWidget* w) {
        QWidget* top = w->window();
        if (QWidget* popup = QApplication::activePopupWidget()) return popup->windowHandle();
        // A window the program has just shown and activated becomes active as soon as the
        // window system's pending events are handled, before a key can reach it.
        for (int i = 0; i < 10 && top->isVisible() && QApplication::activeWindow() != top; ++i)
            QApplication::processEvents();
        if (QApplication::activeWindow() != top || !top->windowHandle()) {
            ADD_FAILURE() << "typing into a window that is not active (\""
                          << top->windowTitle().toStdString()
                          << "\"): show it and activate it first, as the user does";
            return nullptr;
        }
        return top->windowHandle();
    }
    static Qt::MouseButton LowestHeld() {
        for (Qt::MouseButton b : {Qt::LeftButton, Qt::RightButton, Qt::MiddleButton})
            if (Held() & b) return b;
        return Qt::LeftButton;
    }
    void Mouse(TControl* c, QPoint at, Qt::MouseButton b, QEvent::Type type,
               Qt::KeyboardModifiers mods) {
        QWidget* top = c->Widget()->window();
        QWindow* window = top->windowHandle();
        if (!window) {
            ADD_FAILURE() << "a mouse event for a window that was never shown";
            return;
        }
        const QPointF local = c->Widget()->mapTo(top, at);
        const QPointF global = top->mapToGlobal(local);
        Clock() += 1;
        qt_handleMouseEvent(window, local, global, Held(), b, type, mods, Clock());
        QApplication::processEvents();
    }
    static int DoubleClickGap() { return QApplication::doubleClickInterval() + 100; }
    // The events' time stamps: the window system makes a double click of two presses only when
    // they come close in time, so separate clicks are stamped far apart.
    static int& Clock() {
        static int clock = 100000;
        return clock;
    }
    // One mouse: the buttons held now, whichever TUserInput pressed them.
    static Qt::MouseButtons& Held() {
        static Qt::MouseButtons held = Qt::NoButton;
        return held;
    }
};
