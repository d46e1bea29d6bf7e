#pragma once
// The user's mouse and keys for widget tests, delivered the way the window system delivers them,
// off screen too:
// - a window is shown and made the active one before anything is typed into it; a click on a
//   window that is not active activates it first, as the window manager does; typing into a
//   window that is not active fails the test at once;
// - mouse events enter through the window, so they reach the widget under the point, a press
//   gives the focus to a control that takes it (and so the edit that had it is left), a drag goes
//   on to the widget where it started, and a window a modal dialog blocks gets nothing; the
//   wheel turns over the widget under the pointer;
// - keys go to the widget that has the focus in the active window (or the open popup), through
//   the window's shortcuts, so Tab, Shift+Tab, Enter and Esc move, commit and cancel as they do
//   for the user.
// StraightToWidget sends one event to one widget past all of that, for the few tests that mean to.
#include <gtest/gtest.h>

#include <QApplication>
#include <QEnterEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPointer>
#include <QSpontaneKeyEvent>
#include <QTabBar>
#include <QTest>
#include <QWheelEvent>
#include <QWidget>
#include <QWindow>
#include <string>

#include "platform/ui/Control.h"
#include "platform/ui/DragOperation.h"
#include "platform/ui/PageControl.h"

// The window system's entry for mouse events (the toolkit's test library uses it too).
extern Q_GUI_EXPORT void qt_handleMouseEvent(QWindow* window, const QPointF& local,
                                             const QPointF& global, Qt::MouseButtons state,
                                             Qt::MouseButton button, QEvent::Type type,
                                             Qt::KeyboardModifiers mods, int timestamp);

class TUserInput {
public:
    TUserInput() = default;
    TUserInput(const TUserInput&) = delete;
    TUserInput& operator=(const TUserInput&) = delete;
    // A user gone lets go of the buttons it held: a test that ends with a button down leaves no
    // drag for the tests after it (their moves would hover nothing).
    ~TUserInput() { Held() &= ~FPressed; }

    // Shows c's top window when it is hidden and makes it the active one, as a click on its title
    // bar does. Fails the test when it cannot become active (a modal dialog blocks it).
    // A popup, a tool tip or another window that never takes the activation is left as it is
    // (a click on it reaches it all the same); it must be shown.
    static bool Activate(TControl* c) { return Activate(c->Widget()); }
    static bool Activate(QWidget* w) {
        // Guarded: the events handled while waiting may free the window (a form released).
        const QPointer<QWidget> top = w->window();
        if (QApplication::activeWindow() == top) return true;
        // An open popup (a menu, a drop-down list) takes the mouse and the keys as it is.
        if (top == QApplication::activePopupWidget()) return true;
        if (!TakesActivation(top)) {
            if (top->isVisible()) return true;
            ADD_FAILURE() << "a click on a popup or tip window that is not shown";
            return false;
        }
        if (!top->isVisible()) top->show();
        if (Blocked(top)) {
            ADD_FAILURE() << "a click on a window that a modal window blocks: "
                          << top->windowTitle().toStdString();
            return false;
        }
        top->activateWindow();
        for (int i = 0; i < 50 && top && QApplication::activeWindow() != top; ++i)
            QApplication::processEvents();
        if (!top) {
            ADD_FAILURE() << "the window went while it was being made active";
            return false;
        }
        // The off-screen platform keeps the focus on a window that hides: shown again, the
        // window system sees no change and the toolkit hears of no activation. A desktop's
        // window system activates the window again; so does this.
        if (QApplication::activeWindow() != top && QGuiApplication::focusWindow() &&
            QGuiApplication::focusWindow() == top->windowHandle()) {
            QT_WARNING_PUSH
            QT_WARNING_DISABLE_DEPRECATED
            QApplication::setActiveWindow(top);
            QT_WARNING_POP
        }
        if (QApplication::activeWindow() != top) {
            ADD_FAILURE() << "the window did not become active: "
                          << top->windowTitle().toStdString();
            return false;
        }
        return true;
    }

    // Mouse: at is in c's coordinates; the QWidget forms are for what is no control (a popup
    // menu, a hint window, the viewport of a list), at in w's coordinates.
    void Press(TControl* c, QPoint at, Qt::MouseButton b = Qt::LeftButton,
               Qt::KeyboardModifiers mods = Qt::NoModifier) {
        Press(c->Widget(), at, b, mods);
    }
    // A press is never the second of a double click (DoubleClick makes those).
    void Press(QWidget* w, QPoint at, Qt::MouseButton b = Qt::LeftButton,
               Qt::KeyboardModifiers mods = Qt::NoModifier) {
        Clock() += DoubleClickGap();
        SecondPress(w, at, b, mods);
    }
    // Moves the pointer, with what is held still held.
    void Move(TControl* c, QPoint at, Qt::KeyboardModifiers mods = Qt::NoModifier) {
        Move(c->Widget(), at, mods);
    }
    void Move(QWidget* w, QPoint at, Qt::KeyboardModifiers mods = Qt::NoModifier) {
        Mouse(w, at, Qt::NoButton, QEvent::MouseMove, mods);
    }
    void Release(TControl* c, QPoint at, Qt::MouseButton b = Qt::NoButton,
                 Qt::KeyboardModifiers mods = Qt::NoModifier) {
        Release(c->Widget(), at, b, mods);
    }
    void Release(QWidget* w, QPoint at, Qt::MouseButton b = Qt::NoButton,
                 Qt::KeyboardModifiers mods = Qt::NoModifier) {
        if (b == Qt::NoButton) b = LowestHeld();
        Held() &= ~b;
        FPressed &= ~b;
        Mouse(w, at, b, QEvent::MouseButtonRelease, mods);
        Clock() += 1;
    }
    void Click(TControl* c, QPoint at, Qt::MouseButton b = Qt::LeftButton,
               Qt::KeyboardModifiers mods = Qt::NoModifier) {
        Click(c->Widget(), at, b, mods);
    }
    void Click(QWidget* w, QPoint at, Qt::MouseButton b = Qt::LeftButton,
               Qt::KeyboardModifiers mods = Qt::NoModifier) {
        Press(w, at, b, mods);
        Release(w, at, b, mods);
    }
    // Two clicks in quick succession: the window system makes the second press a double click.
    void DoubleClick(TControl* c, QPoint at, Qt::MouseButton b = Qt::LeftButton) {
        DoubleClick(c->Widget(), at, b);
    }
    void DoubleClick(QWidget* w, QPoint at, Qt::MouseButton b = Qt::LeftButton) {
        Click(w, at, b);
        SecondPress(w, at, b, Qt::NoModifier);
        Release(w, at, b);
    }
    // A click in the middle of c.
    void Click(TControl* c) { Click(c, QPoint(c->Width() / 2, c->Height() / 2)); }
    // The wheel turned by delta (120 a notch, positive away from the user) with the pointer at
    // at: it reaches the widget under the pointer, and its parents when that one lets it pass,
    // whether or not the window is active, as the window system's wheel does.
    void Wheel(TControl* c, QPoint at, int delta, Qt::KeyboardModifiers mods = Qt::NoModifier) {
        QWidget* top = c->Widget()->window();
        QWindow* window = top->windowHandle();
        if (!window || !top->isVisible()) {
            ADD_FAILURE() << "the wheel turned over a window that is not shown";
            return;
        }
        if (Blocked(top)) {
            ADD_FAILURE() << "a wheel turned over a window that a modal window blocks";
            return;
        }
        const QPointF local = c->Widget()->mapTo(top, at);
        QWheelEvent e(local, top->mapToGlobal(local), QPoint(), QPoint(0, delta), Held(), mods,
                      Qt::NoScrollPhase, false);
        QSpontaneKeyEvent::setSpontaneous(&e);  // as the window system's own
        QApplication::sendEvent(window, &e);
        QApplication::processEvents();
    }

    // A key pressed and released, going to the widget that has the focus in the active window.
    // c is a control of the window the user types into: the test fails when that window is not
    // the active one.
    static void Key(TControl* c, int key, const QString& text = {},
                    Qt::KeyboardModifiers mods = Qt::NoModifier) {
        Key(c->Widget(), key, text, mods);
    }
    // The same for a window of the toolkit's own (its file dialog): w is a widget of it.
    static void Key(QWidget* w, int key, const QString& text = {},
                    Qt::KeyboardModifiers mods = Qt::NoModifier) {
        QWindow* window = TypingWindow(w);
        if (!window) return;
        QTest::sendKeyEvent(QTest::Click, window, Qt::Key(key), text, mods);
    }
    static void Tab(TControl* c) { Key(c, Qt::Key_Tab); }
    static void BackTab(TControl* c) { Key(c, Qt::Key_Backtab, {}, Qt::ShiftModifier); }
    static void Enter(TControl* c) { Key(c, Qt::Key_Return, QStringLiteral("\r")); }
    static void Escape(TControl* c) { Key(c, Qt::Key_Escape, QString(QChar(27))); }

    // Tab through c's window until the focus is on c, as the user reaches a control with the
    // keyboard; false when it never comes (c is out of the window's tab order).
    static bool TabTo(TControl* c) {
        if (!Activate(c)) return false;
        for (int i = 0; i < 60 && !FocusIn(c); ++i) Tab(c);
        return FocusIn(c);
    }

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

    // A click on the tab of a page control's sheet (among the tabs shown).
    static void ClickTab(TTabSheet* sheet) {
        TPageControl* pages = sheet->PageControl();
        QTabBar* bar = pages->Widget()->findChild<QTabBar*>(QString(), Qt::FindDirectChildrenOnly);
        ASSERT_NE(bar, nullptr);
        int tab = 0;
        for (int i = 0; i < sheet->PageIndex(); ++i) tab += pages->Pages(i)->TabVisible() ? 1 : 0;
        TUserInput().Click(pages, bar->mapTo(pages->Widget(), bar->tabRect(tab).center()));
        ASSERT_EQ(pages->ActivePage(), sheet) << sheet->Caption();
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
    // A press right after the last release: a double click when it comes at the same spot.
    void SecondPress(QWidget* w, QPoint at, Qt::MouseButton b, Qt::KeyboardModifiers mods) {
        if (!Activate(w)) return;
        Held() |= b;
        FPressed |= b;
        Mouse(w, at, b, QEvent::MouseButtonPress, mods);
    }
    static bool TakesActivation(QWidget* top) {
        const Qt::WindowType type = top->windowType();
        return type != Qt::Popup && type != Qt::ToolTip &&
               !top->testAttribute(Qt::WA_ShowWithoutActivating) &&
               !top->windowFlags().testFlag(Qt::WindowDoesNotAcceptFocus);
    }
    static bool Blocked(QWidget* top) {
        QWidget* modal = QApplication::activeModalWidget();
        return modal && modal != top && !modal->isAncestorOf(top);
    }
    // The window keys typed into w's window go to; none (and the test fails) when that window
    // is not the active one.
    static QWindow* TypingWindow(QWidget* w) {
        const QPointer<QWidget> top = w->window();
        if (QWidget* popup = QApplication::activePopupWidget()) return popup->windowHandle();
        // A window the program has just shown and activated becomes active as soon as the
        // window system's pending events are handled, before a key can reach it.
        for (int i = 0; i < 10 && top && top->isVisible() && QApplication::activeWindow() != top;
             ++i)
            QApplication::processEvents();
        if (!top) {
            ADD_FAILURE() << "typing into a window that went before the key reached it";
            return nullptr;
        }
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
    void Mouse(QWidget* w, QPoint at, Qt::MouseButton b, QEvent::Type type,
               Qt::KeyboardModifiers mods) {
        const QPointer<QWidget> top = w->window();
        const QPointer<QWindow> window = top->windowHandle();
        if (!window) {
            ADD_FAILURE() << "a mouse event for a window that was never shown";
            return;
        }
        const QPointF local = w->mapTo(top, at);
        const QPointF global = top->mapToGlobal(local);
        // A press lands on what shows at the point: a control hidden there (on a page not
        // brought up, past its parent's edge) or covered by another is not what the user hits.
        // Such a press is not given at all: what it would hit (a button opening a modal dialog)
        // could hold the test up instead of failing it.
        if (type == QEvent::MouseButtonPress) {
            QWidget* under = top->childAt(local.toPoint());
            if (!under) under = top;
            if (under != w && !w->isAncestorOf(under)) {
                ADD_FAILURE() << "a press meant for " << Named(w) << " lands on " << Named(under)
                              << ": the control does not show there";
                Held() &= ~b;
                return;
            }
        }
        // The pointer comes into a window before it presses there: the enter is settled by a
        // move first, so that it never falls between a press and its release (a button then
        // takes no click).
        if (type == QEvent::MouseButtonPress && PointerWindow() != window) {
            const Qt::MouseButtons held = Held();
            Held() &= ~b;  // not yet pressed
            Mouse(w, at, Qt::NoButton, QEvent::MouseMove, mods);
            Held() = held;
        }
        if (!window || !top) return;
        // The window system reports no move to where the pointer already stands. A test's first
        // move means the pointer arrives there, wherever an earlier test left it: it comes from
        // the pixel beside.
        if (type == QEvent::MouseMove && !FMoved && global == LastGlobal()) {
            const QPointF beside = local + QPointF(local.x() > 0 ? -1 : 1, 0);
            Clock() += 1;
            qt_handleMouseEvent(window, beside, top->mapToGlobal(beside), Held(), Qt::NoButton,
                                type, mods, Clock());
            QApplication::processEvents();
            if (!window || !top) return;
        }
        FMoved = true;
        LastGlobal() = global;
        Clock() += 1;
        qt_handleMouseEvent(window, local, global, Held(), b, type, mods, Clock());
        QApplication::processEvents();
        if (!window || !top) return;  // the event closed it (a menu chosen from)
        // The pointer came into the window: off screen the window system says so only after the
        // first event, as though the pointer stood at the window's corner, and the widget there
        // believes itself under the pointer. The window then hears the pointer leave and come in
        // where it is, which puts the widgets' enter and leave right.
        if (PointerWindow() == window) return;
        PointerWindow() = window;
        QWidget* under = top->childAt(local.toPoint());
        if (!under) under = top;
        bool right = under->underMouse();
        for (QWidget* other : top->findChildren<QWidget*>())
            if (other->underMouse() && other != under && !other->isAncestorOf(under)) right = false;
        if (right) return;
        QEvent leave(QEvent::Leave);
        QApplication::sendEvent(window, &leave);
        QEnterEvent enter(local, local, global);
        QApplication::sendEvent(window, &enter);
    }
    // Where the last event put the pointer, whichever TUserInput sent it.
    static QPointF& LastGlobal() {
        static QPointF global(-1e9, -1e9);
        return global;
    }
    bool FMoved = false;  // this user has sent an event: the pointer is where it put it
    Qt::MouseButtons FPressed = Qt::NoButton;  // the buttons this user holds down
    // The window the pointer was last in.
    static QPointer<QWindow>& PointerWindow() {
        static QPointer<QWindow> window;
        return window;
    }
    // The control (class and name) a widget is part of, for the failure messages.
    static std::string Named(QWidget* w) {
        if (TControl* c = ControlOfToolkitWidget(w)) return c->ClassName() + " " + c->Name();
        return w->metaObject()->className();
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
