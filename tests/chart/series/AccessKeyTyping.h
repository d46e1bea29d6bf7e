#pragma once
// What the user does to change a number on a form: Alt and the letter of its label, which must
// bring the focus to the control, then the text typed over what the control held.
#include <gtest/gtest.h>

#include <QTest>
#include <QWindow>

#include "platform/ui/Control.h"

inline void TypeAfterAccessKey(QWindow* window, Qt::Key key, TWinControl* expected,
                               const char* text) {
    QTest::keyClick(window, key, Qt::AltModifier);
    EXPECT_TRUE(expected->Focused()) << text;
    QTest::keyClick(expected->Widget(), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(expected->Widget(), text);
}
