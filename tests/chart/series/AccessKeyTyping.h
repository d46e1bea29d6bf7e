#pragma once
// What the user does to change a number on a form: Alt and the letter of its label, which must
// bring the focus to the control, then the text typed over what the control held.
#include <gtest/gtest.h>

#include "platform/ui/Control.h"
#include "tests/platform/ui/UserInput.h"

// window: a control of the active window the form is shown in.
inline void TypeAfterAccessKey(TControl* window, Qt::Key key, TWinControl* expected,
                               const char* text) {
    TUserInput::Key(window, key, {}, Qt::AltModifier);
    EXPECT_TRUE(expected->Focused()) << text;
    TUserInput::Key(expected, Qt::Key_A, {}, Qt::ControlModifier);
    TUserInput::Keys(expected, text);
}
