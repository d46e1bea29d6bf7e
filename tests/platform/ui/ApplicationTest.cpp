/*
 * Checks how the application reports exceptions and runs its main loop. A TRecordingDialogService
 * is created first, and its Messages then hold what the user would have been shown. Errors from
 * handlers and from code the toolkit runs become error dialogs captioned with the application
 * title, with the text passed through ExceptionReportText. EAbort shows nothing, and Run shows the
 * main form and returns once it closes.
 */
#include <gtest/gtest.h>

#include <QTimer>
#include <QWidget>
#include <stdexcept>

#include "platform/ui/Button.h"
#include "platform/ui/Form.h"
#include "platform/ui/Panel.h"
#include "platform/ui/RecordingDialogService.h"
#include "platform/ui/Timer.h"
#include "tests/platform/ui/UserInput.h"
#include "tests/support/OffscreenApplication.h"

namespace {

TEST(ExceptionReport, HandlerErrorsAreShownAndTheProgramGoesOn) {
    TRecordingDialogService dialogs;
    TForm form(nullptr);
    auto* button = new TButton(&form);
    button->SetParent(&form);
    int clicks = 0;
    button->OnClick = [&](TObject*) {
        if (++clicks == 1) throw EConvertError("'x' is not a valid floating point value");
        if (clicks == 2) throw EAbort("silent");
    };
    button->Click();  // reported
    button->Click();  // EAbort: nothing shown
    button->Click();  // runs normally
    EXPECT_EQ(clicks, 3);
    // Only the first click shows a dialog: EAbort is silent, and an exception does not stop later
    // clicks from running.
    ASSERT_EQ(dialogs.Messages.size(), 1u);
    // The shown text gains a full stop.
    EXPECT_EQ(dialogs.Messages[0].Text, "'x' is not a valid floating point value.");
    EXPECT_EQ(dialogs.Messages[0].Caption, TestAppTitle);
    EXPECT_EQ(dialogs.Messages[0].Type, mtError);
}

TEST(ExceptionReport, ErrorsFromToolkitEventsAreCaught) {
    TRecordingDialogService dialogs;
    TForm form(nullptr);
    auto* panel = new TPanel(&form);
    panel->SetParent(&form);
    panel->OnMouseDown = [](TObject*, TMouseButton, TShiftState, int, int) {
        throw ERangeError("Range check error");
    };
    form.Show();
    TUserInput().Click(panel, QPoint(3, 4));
    // Code run by the toolkit itself, outside any handler of ours.
    QTimer::singleShot(0, [] { throw std::runtime_error("Out of memory"); });
    // Runs the pending mouse click and the timer, whose errors give the two dialogs.
    TApplication::ProcessMessages();
    ASSERT_EQ(dialogs.Messages.size(), 2u);
    EXPECT_EQ(dialogs.Messages[0].Text, "Range check error.");
    EXPECT_EQ(dialogs.Messages[1].Text, "Out of memory.");
}

TEST(ExceptionReport, FullStopIsAddedOnlyAfterTextCharacters) {
    const struct {
        const char* message;
        const char* shown;
    } cases[] = {
        {"Disk full", "Disk full."}, {"Done.", "Done."}, {"Stop!", "Stop!"},
        {"value 3", "value 3."},     {"", ""},           {"a (b)", "a (b)"},
    };
    // A full stop follows a final letter or digit, but not punctuation that already ends the text,
    // not a closing parenthesis, and not empty text.
    for (const auto& c : cases) EXPECT_EQ(ExceptionReportText(c.message), c.shown) << c.message;
}

TEST(MainLoop, ClosingTheMainFormEndsRun) {
    TForm form(nullptr);
    Application->SetMainForm(&form);
    bool closed = false;
    form.OnClose = [&](TObject*, TCloseAction&) { closed = true; };
    // The timer closes the form from inside Run's loop, which gives Run its end.
    TTimer timer(nullptr);
    timer.SetInterval(5);
    timer.OnTimer = [&](TObject*) { form.Close(); };
    EXPECT_EQ(Application->Run(), 0);  // shows the main form, ends when it closes
    EXPECT_TRUE(closed);
    EXPECT_TRUE(Application->Terminated());
    EXPECT_FALSE(form.Visible());
    // Clears the global main form, so later tests do not see this form once it is destroyed.
    Application->SetMainForm(nullptr);
}

}  // namespace
