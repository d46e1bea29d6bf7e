#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QEvent>
#include <QHelpEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QToolTip>
#include <QWidget>
#include <memory>
#include <vector>

#include "platform/db/ClientDataSet.h"
#include "platform/db/NumericField.h"
#include "platform/ui/DBNavigator.h"
#include "platform/ui/Form.h"
#include "platform/ui/Panel.h"
#include "platform/ui/RadioGroup.h"
#include "tests/platform/ui/UserInput.h"
#include "tests/support/OffscreenApplication.h"

namespace {

// Records what the application asks of its hint window.
struct THintLog {
    std::vector<THintInfo> Shown;
    int Hidden = 0;
};

class TRecordingHintWindow : public THintWindow {
public:
    explicit TRecordingHintWindow(THintLog& log) : FLog(log) {}
    void ActivateHint(const THintInfo& info) override { FLog.Shown.push_back(info); }
    void HideHint() override { ++FLog.Hidden; }

private:
    THintLog& FLog;
};

class HintWindowHook : public ::testing::Test {
protected:
    void SetUp() override {
        form.SetBounds(10, 20, 300, 200);
        panel->SetParent(&form);
        panel->SetBounds(30, 40, 100, 50);
        panel->SetHint("Short|Long");
        panel->SetShowHint(true);
        form.Show();
        // The pointer's comings and goings reach the active window only: another test's window
        // may be the active one until this one is activated.
        ASSERT_TRUE(TUserInput::Activate(&form));
        Application->SetHintWindowClass(
            [this] { return std::make_unique<TRecordingHintWindow>(log); });
        Application->SetShowHint(false);
        Application->SetShowHint(true);
    }
    void TearDown() override {
        Application->SetShowHint(false);
        Application->SetHintWindowClass(nullptr);
        Application->SetShowHint(true);
        Application->OnShowHint = nullptr;
        Application->SetHintHidePause(2500);
    }
    // The toolkit's question for the hint of the point, which it asks when the pointer has
    // rested there a while: sent at once, since these tests are of what the application does
    // with the question (ThePointerRestingOverTheControlShowsItsHint has the whole way).
    void HelpAt(int x, int y) {
        QWidget* w = panel->Widget();
        QHelpEvent e(QEvent::ToolTip, QPoint(x, y), w->mapToGlobal(QPoint(x, y)));
        TUserInput::StraightToWidget(w, &e);
    }

    THintLog log;
    TForm form{nullptr};
    TPanel* panel = new TPanel(&form);
};

TEST_F(HintWindowHook, InstalledWindowIsAskedWithControlTextAndPlace) {
    HelpAt(7, 9);
    ASSERT_EQ(log.Shown.size(), 1u);
    const THintInfo& info = log.Shown[0];
    EXPECT_EQ(info.HintControl, panel);
    EXPECT_EQ(info.HintStr, "Short");
    EXPECT_EQ(info.CursorPos.X, 7);
    EXPECT_EQ(info.CursorPos.Y, 9);
    const QPoint origin = panel->Widget()->mapToGlobal(QPoint(0, 0));
    EXPECT_EQ(info.ControlScreenRect.Left, origin.x());
    EXPECT_EQ(info.ControlScreenRect.Top, origin.y());
    EXPECT_EQ(info.ControlScreenRect.Width(), 100);
    EXPECT_EQ(info.ControlScreenRect.Height(), 50);
    EXPECT_EQ(info.CursorScreen().X, origin.x() + 7);
    EXPECT_EQ(info.CursorScreen().Y, origin.y() + 9);
    EXPECT_EQ(info.HintColor, Application->HintColor());
    EXPECT_EQ(Application->HintControl(), panel);
}

// The pointer comes to rest over the panel of the active window: after the toolkit's pause the
// hint window is asked for the panel's hint.
TEST_F(HintWindowHook, ThePointerRestingOverTheControlShowsItsHint) {
    TUserInput input;
    input.Move(panel, QPoint(5, 5));
    input.Move(panel, QPoint(7, 9));
    QElapsedTimer clock;
    clock.start();
    while (log.Shown.empty() && clock.elapsed() < 5000) TApplication::HandleMessage();
    ASSERT_EQ(log.Shown.size(), 1u);
    EXPECT_EQ(log.Shown[0].HintControl, panel);
    EXPECT_EQ(log.Shown[0].HintStr, "Short");
    EXPECT_EQ(log.Shown[0].CursorPos.X, 7);
    EXPECT_EQ(log.Shown[0].CursorPos.Y, 9);
    input.Move(&form, QPoint(250, 150));  // and goes when the pointer leaves
    EXPECT_GE(log.Hidden, 1);
    EXPECT_EQ(Application->HintControl(), nullptr);
}

TEST_F(HintWindowHook, HintGoesOnLeaveOnTimeoutAndWhenHintsAreOff) {
    TUserInput input;
    input.Move(panel, QPoint(1, 1));
    HelpAt(1, 1);
    input.Move(&form, QPoint(250, 150));  // off the panel
    EXPECT_GE(log.Hidden, 1);
    EXPECT_EQ(Application->HintControl(), nullptr);

    log.Hidden = 0;
    Application->SetHintHidePause(10);
    HelpAt(1, 1);
    QElapsedTimer clock;
    clock.start();
    while (log.Hidden == 0 && clock.elapsed() < 2000) TApplication::HandleMessage();
    EXPECT_EQ(log.Hidden, 1);

    // A control without hints cancels whatever shows.
    panel->SetShowHint(false);
    log.Hidden = 0;
    HelpAt(1, 1);
    EXPECT_EQ(log.Shown.size(), 2u);
    EXPECT_EQ(log.Hidden, 1);
}

TEST_F(HintWindowHook, ShowHintEventChangesOrRefusesTheHint) {
    Application->OnShowHint = [](std::string& text, bool& canShow, THintInfo& info) {
        canShow = text != "Short";
        info.HintMaxWidth = 77;
        text += "!";
    };
    HelpAt(1, 1);
    EXPECT_TRUE(log.Shown.empty());
    panel->SetHint("Other");
    HelpAt(1, 1);
    ASSERT_EQ(log.Shown.size(), 1u);
    EXPECT_EQ(log.Shown[0].HintStr, "Other!");
    EXPECT_EQ(log.Shown[0].HintMaxWidth, 77);
}

// A help event on a part of a control (a radio item, a navigator button) comes up to the
// control, which shows its hint there (a navigator: the hint of the button under the pointer);
// no parent of the control replaces or hides it afterwards.
TEST_F(HintWindowHook, APartOfAControlShowsTheHintAndNoParentHidesIt) {
    auto* group = new TRadioGroup(&form);
    group->SetParent(panel);
    group->SetBounds(0, 0, 100, 50);
    group->Items()->Add("One");
    group->SetHint("Pick one");
    TClientDataSet rows;
    rows.AddField<TFloatField>("X");
    rows.CreateDataSet();
    TDataSource source;
    source.SetDataSet(&rows);
    // Freed before the rows it shows.
    auto owned = std::make_unique<TDBNavigator>(nullptr);
    TDBNavigator* nav = owned.get();
    nav->SetParent(&form);
    nav->SetBounds(0, 100, 300, 25);
    nav->SetDataSource(&source);
    nav->Hints()->Add("Go to the first node");
    struct Case {
        const char* what;
        QWidget* part;
        bool showHint;
        const char* shown;  // null: none
        TControl* control;
    };
    auto button = [nav](TNavigateBtn b) -> QWidget* {
        return nav->Widget()->findChildren<QPushButton*>(QString(), Qt::FindDirectChildrenOnly)[b];
    };
    const Case cases[] = {
        {"radio item", group->Widget()->findChildren<QRadioButton*>()[0], true, "Pick one", group},
        {"own button hint", button(nbFirst), true, "Go to the first node", nav},
        {"default button hint", button(nbInsert), true, "Insert record", nav},
        {"navigator without hints", button(nbInsert), false, nullptr, nav},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        group->SetShowHint(c.showHint);
        nav->SetShowHint(c.showHint);
        log = {};
        // The toolkit's question for the hint, as HelpAt asks it, here of the part itself.
        const QPoint at = c.part->rect().center();
        QHelpEvent e(QEvent::ToolTip, at, c.part->mapToGlobal(at));
        TUserInput::StraightToWidget(c.part, &e);
        if (!c.shown) {
            EXPECT_TRUE(log.Shown.empty());
            continue;
        }
        ASSERT_EQ(log.Shown.size(), 1u);
        EXPECT_EQ(log.Shown[0].HintStr, c.shown);
        EXPECT_EQ(log.Shown[0].HintControl, c.control);
        EXPECT_EQ(log.Hidden, 0);
        EXPECT_EQ(Application->HintControl(), c.control);
    }
}

TEST_F(HintWindowHook, SwitchingHintsOnMakesAWindowOfTheClassInForce) {
    THintWindow* recording = Application->HintWindow();
    ASSERT_NE(recording, nullptr);
    Application->SetShowHint(false);
    EXPECT_EQ(Application->HintWindow(), nullptr);
    HelpAt(1, 1);
    EXPECT_TRUE(log.Shown.empty());

    // Without an installed class the toolkit's tooltip shows the text.
    Application->SetHintWindowClass(nullptr);
    Application->SetShowHint(true);
    HelpAt(1, 1);
    EXPECT_TRUE(log.Shown.empty());
    EXPECT_EQ(QToolTip::text().toStdString(), "Short");
    Application->CancelHint();
}

}  // namespace
