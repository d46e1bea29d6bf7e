// The axis page's limit and increment dialogs driven with the user's keys and clicks: what the
// page shows afterwards, and what the chart keeps.
#include <gtest/gtest.h>

#include <QApplication>
#include <QRadioButton>
#include <QTest>
#include <functional>
#include <string>
#include <utility>

#include "chart/editors/dialogs/AxisIncrementDialog.h"
#include "chart/editors/dialogs/FormatEditor.h"
#include "chart/editors/pages/AxisPage.h"
#include "chart/engine/axes/ChartAxis.h"
#include "chart/engine/panel/Chart.h"
#include "chart/engine/standard/LineSeries.h"
#include "platform/rtl/DateTimeFormat.h"
#include "platform/ui/Button.h"
#include "platform/ui/CheckBox.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/Edit.h"
#include "platform/ui/Label.h"
#include "platform/ui/RadioGroup.h"
#include "platform/ui/RecordingDialogService.h"
#include "tests/chart/editors/ChartPageFixture.h"
#include "tests/chart/editors/ModalRunner.h"
#include "tests/platform/ui/UserInput.h"
#include "tests/support/ComponentText.h"

namespace {

struct AxisRangeDialogsTest : ChartPageFixture<> {
    TRecordingDialogService dialogs;
    TDialogService* former = SetDialogService(&dialogs);
    TLineSeries* line = AddParabola("Series1");
    TFormTeeAxis* page = nullptr;

    AxisRangeDialogsTest() { window.Show(); }
    ~AxisRangeDialogsTest() override { SetDialogService(former); }
    void Open(TChartAxis* axis) { page = ShowBeside(new TFormTeeAxis(&window, axis), 480, 360); }
    // A click on the radio button of item in group.
    static void ClickItem(TRadioGroup* group, int item) {
        QList<QRadioButton*> buttons = group->Widget()->findChildren<QRadioButton*>();
        ASSERT_GT(buttons.size(), item);
        TUserInput().Click(buttons[item], QPoint(6, buttons[item]->height() / 2));
    }

    // Clicks button on the page and lets act do the user's part in the dialog it opens.
    template <class TDialog>
    void InDialog(TButton* button, std::function<void(TDialog&)> act) {
        // A dialog the user's part left open is cancelled, so that a failure ends the test.
        TModalRunner<TDialog> runner(page, [&](TDialog& d) {
            act(d);
            if (d.ModalResult() == mrNone) d.SetModalResult(mrCancel);
        });
        Click(button);
        EXPECT_TRUE(runner.Ran());
    }
    // The keys of text, one by one, into the control that has the focus in dialog.
    static void TypeKeys(TForm& dialog, const std::string& text) {
        TUserInput::Activate(dialog.Widget());
        TUserInput::Keys(&dialog, text);
    }
    std::vector<std::string> Shown() const {
        std::vector<std::string> texts;
        for (const auto& m : dialogs.Messages) texts.push_back(m.Text);
        return texts;
    }
};

TEST_F(AxisRangeDialogsTest, TypedLimitsAreKeptOrRefusedWithTheirReason) {
    Open(chart->LeftAxis());
    // A number: the fixed maximum, its Auto box cleared, its label showing it.
    InDialog<TAxisMaxMin>(page->BAxisMax, [](TAxisMaxMin& d) {
        EXPECT_EQ(d.Caption(), "Maximum Left Axis");
        EXPECT_FALSE(d.EMinimum->Visible());
        TUserInput::Type(d.EMaximum, "30.5");
        Click(d.BOk);
    });
    EXPECT_EQ(chart->LeftAxis()->Maximum(), 30.5);
    EXPECT_FALSE(chart->LeftAxis()->AutomaticMaximum());
    EXPECT_FALSE(page->CBAutoMax->Checked());
    EXPECT_EQ(page->LAxisMax->Caption(), "30.5");
    // No number, or one past a double's range: the reason, and the dialog stays.
    for (const char* text : {"abc", "1e400"}) {
        InDialog<TAxisMaxMin>(page->BAxisMax, [&](TAxisMaxMin& d) {
            TUserInput::Type(d.EMaximum, text);
            Click(d.BOk);
            EXPECT_TRUE(d.Visible()) << text;
            Click(d.BCancel);
        });
        EXPECT_EQ(Shown().back(), "Incorrect value. Reason: '" + std::string(text) +
                                      "' is not a valid floating point value");
        EXPECT_EQ(chart->LeftAxis()->Maximum(), 30.5) << text;
    }
    // A minimum past the maximum: the axis's reason, and nothing changes.
    const double minimum = chart->LeftAxis()->Minimum();
    InDialog<TAxisMaxMin>(page->BAxisMin, [](TAxisMaxMin& d) {
        TUserInput::Type(d.EMaximum, "40");
        Click(d.BOk);
    });
    EXPECT_NE(Shown().back().find("Axis Minimum Value must be <= Maximum"), std::string::npos)
        << Shown().back();
    EXPECT_EQ(chart->LeftAxis()->Minimum(), minimum);
}

TEST_F(AxisRangeDialogsTest, ANumericIncrementIsTypedOverTheShownOne) {
    chart->LeftAxis()->SetIncrement(0.5);
    Open(chart->LeftAxis());
    // The edit has the focus with its text selected, so the keys replace it.
    InDialog<TAxisIncrement>(page->BIncre, [](TAxisIncrement& d) {
        EXPECT_EQ(d.Caption(), "Desired Left Axis Increment");
        EXPECT_FALSE(d.RGIncrement->Visible());
        EXPECT_EQ(d.ECustom->Text(), "0.5");
        EXPECT_TRUE(QTest::qWaitFor([&] { return d.ECustom->Focused(); }));
        TypeKeys(d, "2.25");
        Click(d.BOk);
    });
    EXPECT_EQ(chart->LeftAxis()->Increment(), 2.25);
    EXPECT_EQ(page->LAxisIncre->Caption(), "2.25");
    // A negative increment is the axis's to refuse; what is no number is the dialog's.
    InDialog<TAxisIncrement>(page->BIncre, [](TAxisIncrement& d) {
        TUserInput::Type(d.ECustom, "1e400");
        Click(d.BOk);
        EXPECT_TRUE(d.Visible());
        TUserInput::Type(d.ECustom, "-1");
        Click(d.BOk);
    });
    EXPECT_EQ(Shown().front(),
              "Incorrect value. Reason: '1e400' is not a valid floating point value");
    EXPECT_NE(Shown().back().find("Axis increment must be >= 0"), std::string::npos)
        << Shown().back();
    EXPECT_EQ(chart->LeftAxis()->Increment(), 2.25);
}

TEST_F(AxisRangeDialogsTest, ADateTimeIncrementIsAStandardStepOrDaysAndATime) {
    line->XValues().SetDateTime(true);
    TChartAxis* bottom = chart->BottomAxis();
    bottom->SetIncrement(7);
    bottom->SetExactDateTime(true);
    Open(bottom);
    EXPECT_EQ(page->LAxisIncre->Caption(), "One Week");
    // Opened on a standard step, the list has it and the focus; Custom takes "days time".
    InDialog<TAxisIncrement>(page->BIncre, [](TAxisIncrement& d) {
        EXPECT_EQ(d.RGIncrement->ItemIndex(), 0);
        EXPECT_EQ(d.CBSteps->Text(), "One Week");
        EXPECT_TRUE(QTest::qWaitFor([&] { return d.CBSteps->Focused(); }));
        EXPECT_FALSE(d.ECustom->Enabled());
        ClickItem(d.RGIncrement, 1);
        EXPECT_EQ(d.RGIncrement->ItemIndex(), 1);
        EXPECT_FALSE(d.CBExact->Checked());
        EXPECT_FALSE(d.CBSteps->Enabled());
        EXPECT_EQ(d.ECustom->Text(), "7");
        EXPECT_TRUE(d.ECustom->Focused());
        TUserInput::Type(d.ECustom, "1 " + TimeToStr(0.5));
        Click(d.BOk);
    });
    EXPECT_EQ(bottom->Increment(), 1.5);
    EXPECT_FALSE(bottom->ExactDateTime());
    EXPECT_EQ(page->LAxisIncre->Caption(), "1 " + TimeToStr(0.5));
    // Back to a standard step: the list starts on the first one when none was chosen.
    InDialog<TAxisIncrement>(page->BIncre, [](TAxisIncrement& d) {
        EXPECT_EQ(d.RGIncrement->ItemIndex(), 1);
        ClickItem(d.RGIncrement, 0);
        EXPECT_TRUE(d.CBExact->Checked());
        EXPECT_TRUE(d.CBSteps->Focused());
        EXPECT_EQ(d.CBSteps->ItemIndex(), 0);
        for (int i = 0; i < 16; ++i) TUserInput::Key(d.CBSteps, Qt::Key_Down);
        EXPECT_EQ(d.CBSteps->ItemIndex(), 16);
        Click(d.BOk);
    });
    EXPECT_EQ(bottom->Increment(), 1.0);
    EXPECT_TRUE(bottom->ExactDateTime());
    EXPECT_EQ(page->LAxisIncre->Caption(), "One Day");
}

// A chart text may hold limits and an increment that are no number or infinite: the page on a
// date-time axis shows them as their numbers, opens both dialogs on them, and loads the controls
// after them, with no message.
TEST_F(AxisRangeDialogsTest, ADateTimeAxisHoldingNonFiniteLimitsIsShownWithoutAMessage) {
    // Hidden, the chart does not paint while the dialogs show: a paint computes the automatic
    // axis' limits anew.
    chart->Hide();
    line->XValues().SetDateTime(true);
    ReadText(
        "object chCavity: TChart\n  BottomAxis.Maximum = INF\n  BottomAxis.Minimum = NAN\n"
        "  BottomAxis.Increment = INF\nend\n",
        *chart);
    TChartAxis* bottom = chart->BottomAxis();
    ASSERT_TRUE(bottom->IsDateTimeAxis());
    ASSERT_TRUE(bottom->Automatic());
    Open(bottom);
    ClickPage(page->TabTitle);
    ClickPage(page->TabScales);
    EXPECT_EQ(Shown(), std::vector<std::string>{});
    EXPECT_EQ(page->LAxisMax->Caption(), "INF");
    EXPECT_EQ(page->LAxisMin->Caption(), "NAN");
    EXPECT_EQ(page->LAxisIncre->Caption(), "INF");
    EXPECT_TRUE(page->CBAutomatic->Checked());
    InDialog<TAxisMaxMin>(page->BAxisMax, [](TAxisMaxMin& d) {
        EXPECT_EQ(d.EMaximum->Text(), "INF");
        EXPECT_EQ(d.EMinimum->Text(), "");
    });
    InDialog<TAxisMaxMin>(page->BAxisMin,
                          [](TAxisMaxMin& d) { EXPECT_EQ(d.EMaximum->Text(), "NAN"); });
    InDialog<TAxisIncrement>(page->BIncre, [](TAxisIncrement& d) {
        EXPECT_EQ(d.RGIncrement->ItemIndex(), 1);
        EXPECT_EQ(d.ECustom->Text(), "INF");
    });
    EXPECT_EQ(Shown(), std::vector<std::string>{});
}

// Cancel in the "..." format dialog of a date-time axis whose format follows its range leaves it
// so: the format on show is not fixed, nor saved with the chart.
TEST_F(AxisRangeDialogsTest, CancelInTheFormatDialogLeavesTheAxisFormatAlone) {
    line->XValues().SetDateTime(true);
    Open(chart->BottomAxis());
    ClickPage(page->TabLabels);
    ClickPage(page->TabLabelsFormat);
    InDialog<TFormatEditor>(page->Button1, [](TFormatEditor& d) { Click(d.Button2); });
    const std::string saved = StreamText(*chart);
    EXPECT_EQ(saved.find("DateTimeFormat"), std::string::npos);
}

// The increment dialog opened on a date-time increment with a part of a second and left with OK
// keeps that increment. It shows the custom increment to whole seconds; read back from what it
// shows, a millisecond or half a second would become 0 (the axis then spaces its labels itself)
// and 1.5 days and a quarter second would lose the quarter second.
TEST_F(AxisRangeDialogsTest, OkKeepsADateTimeIncrementWithAPartOfASecond) {
    line->XValues().SetDateTime(true);
    TChartAxis* bottom = chart->BottomAxis();
    Open(bottom);
    constexpr double second = 1.0 / 86400;
    for (double increment : {second / 1000, second / 2, 1.5 + second / 4}) {
        SCOPED_TRACE(increment / second);
        bottom->SetIncrement(increment);
        bottom->SetExactDateTime(false);
        page->Reload();
        InDialog<TAxisIncrement>(page->BIncre, [](TAxisIncrement& d) { Click(d.BOk); });
        EXPECT_NEAR(bottom->Increment(), increment, second / 10000);
    }
    EXPECT_EQ(Shown(), std::vector<std::string>{});
}

// The limit dialog opens ready for the new limit: the first keys typed replace the limit shown,
// and Enter keeps it. Were the keys added to the text shown, "30.5" typed over a maximum of 16
// would store 1630.5, and a date typed over a date would be refused as
// "01/03/190003/15/2023 00:00:00".
TEST_F(AxisRangeDialogsTest, TheFirstKeysTypedInTheLimitDialogReplaceTheLimit) {
    Open(chart->LeftAxis());
    InDialog<TAxisMaxMin>(page->BAxisMax, [](TAxisMaxMin& d) {
        TypeKeys(d, "30.5");
        TUserInput::Enter(&d);
    });
    EXPECT_EQ(chart->LeftAxis()->Maximum(), 30.5);

    line->XValues().SetDateTime(true);
    Open(chart->BottomAxis());
    const double day = 45000;  // a whole day: the time shown stays midnight
    InDialog<TAxisMaxMin>(page->BAxisMax, [&](TAxisMaxMin& d) {
        ASSERT_EQ(d.EMinimum->Text(), TimeToStr(0));
        TypeKeys(d, DateToStr(day));
        TUserInput::Enter(&d);
    });
    EXPECT_EQ(chart->BottomAxis()->Maximum(), day);
    EXPECT_EQ(Shown(), std::vector<std::string>{});
}

// The increment dialog opened on a custom date-time increment takes the first keys in its custom
// edit, over the increment shown, as it does on a numeric axis and once "Custom" is chosen: "2"
// typed and Enter make the increment two days, not the 1.5 days shown.
TEST_F(AxisRangeDialogsTest, TheFirstKeysTypedInACustomDateTimeIncrementReplaceIt) {
    line->XValues().SetDateTime(true);
    chart->BottomAxis()->SetIncrement(1.5);
    Open(chart->BottomAxis());
    InDialog<TAxisIncrement>(page->BIncre, [](TAxisIncrement& d) {
        ASSERT_EQ(d.RGIncrement->ItemIndex(), 1);
        TypeKeys(d, "2");
        TUserInput::Enter(&d);
    });
    EXPECT_EQ(chart->BottomAxis()->Increment(), 2.0);
    EXPECT_EQ(Shown(), std::vector<std::string>{});
}

}  // namespace

namespace {

// The increment dialog opened on a standard date-time step (one day, exact): the user clicks
// "Custom:", or unchecks "Exact Date Time", which switches to it; either shows the increment in the
// custom edit and gives the edit the focus. The user then types "2" and Enter, for two days: the
// keys replace the increment shown, as they do when the dialog opens on a custom increment, and
// are not added to it ("12", twelve days).
TEST_F(AxisRangeDialogsTest, TheFirstKeysTypedAfterChoosingCustomReplaceTheIncrementShown) {
    line->XValues().SetDateTime(true);
    for (const char* way : {"Custom clicked", "Exact unchecked"}) {
        SCOPED_TRACE(way);
        chart->BottomAxis()->SetIncrement(1);
        chart->BottomAxis()->SetExactDateTime(true);
        Open(chart->BottomAxis());
        InDialog<TAxisIncrement>(page->BIncre, [&](TAxisIncrement& d) {
            ASSERT_EQ(d.RGIncrement->ItemIndex(), 0);
            TUserInput::Activate(d.Widget());
            if (std::string(way) == "Custom clicked")
                ClickItem(d.RGIncrement, 1);
            else
                Click(d.CBExact);
            ASSERT_TRUE(d.ECustom->Enabled());
            ASSERT_EQ(d.ECustom->Text(), "1");
            TypeKeys(d, "2");
            TUserInput::Enter(&d);
        });
        EXPECT_EQ(chart->BottomAxis()->Increment(), 2.0);
    }
    EXPECT_EQ(Shown(), std::vector<std::string>{});
}

}  // namespace

namespace {

// The same choice made with the keyboard: the dialog opens on a standard step (one day, exact)
// with the steps' list focused; the user presses Alt+C ("&Custom:"), or goes back to the radio
// buttons with Shift+Tab and presses Down, then types "2" and Enter, for two days.
TEST_F(AxisRangeDialogsTest, TheFirstKeysTypedAfterChoosingCustomByKeyReplaceTheIncrementShown) {
    line->XValues().SetDateTime(true);
    for (const char* way : {"Alt+C", "Shift+Tab, Down"}) {
        SCOPED_TRACE(way);
        chart->BottomAxis()->SetIncrement(1);
        chart->BottomAxis()->SetExactDateTime(true);
        Open(chart->BottomAxis());
        InDialog<TAxisIncrement>(page->BIncre, [&](TAxisIncrement& d) {
            ASSERT_EQ(d.RGIncrement->ItemIndex(), 0);
            TUserInput::Activate(d.Widget());
            if (std::string(way) == "Alt+C") {
                TUserInput::Key(&d, Qt::Key_C, {}, Qt::AltModifier);
            } else {
                TUserInput::BackTab(&d);
                TUserInput::Key(&d, Qt::Key_Down);
            }
            // An access key clicks its button once the press has shown.
            ASSERT_TRUE(QTest::qWaitFor([&] { return d.RGIncrement->ItemIndex() == 1; }, 5000));
            ASSERT_TRUE(d.ECustom->Enabled());
            ASSERT_EQ(d.ECustom->Text(), "1");
            TypeKeys(d, "2");
            TUserInput::Enter(&d);
        });
        EXPECT_EQ(chart->BottomAxis()->Increment(), 2.0);
    }
    EXPECT_EQ(Shown(), std::vector<std::string>{});
}

}  // namespace

namespace {

// The program frees the custom axis while its increment, minimum or maximum dialog shows, and
// the user then types and presses Enter: nothing is written to the freed axis (under memcheck:
// no freed axis is read or written), and no other axis takes the value.
template <class TDialog>
void FreeTheAxisWhileItsDialogShows(AxisRangeDialogsTest& t, TButton* TFormTeeAxis::*button) {
    auto* custom = new TChartAxis(t.chart->CustomAxes());
    t.line->SetCustomVertAxis(custom);
    t.chart->LeftAxis()->SetLimits(-3, 3);  // fixed: the line falling back to it changes none
    t.Open(custom);
    const double increment = t.chart->LeftAxis()->Increment();
    const double maximum = t.chart->LeftAxis()->Maximum();
    const double minimum = t.chart->LeftAxis()->Minimum();
    TModalRunner<TDialog> runner(t.page, [&](TDialog& d) {
        TObject::Free(std::exchange(custom, nullptr));
        QApplication::processEvents();
        if (d.ModalResult() != mrNone || !d.Visible()) return;
        AxisRangeDialogsTest::TypeKeys(d, "7");
        TUserInput::Enter(&d);
        if (d.ModalResult() == mrNone) d.SetModalResult(mrCancel);
    });
    Click(t.page->*button);
    EXPECT_TRUE(runner.Ran());
    EXPECT_EQ(t.chart->LeftAxis()->Increment(), increment);
    EXPECT_EQ(t.chart->LeftAxis()->Maximum(), maximum);
    EXPECT_EQ(t.chart->LeftAxis()->Minimum(), minimum);
    TObject::Free(std::exchange(t.page, nullptr));
}

TEST_F(AxisRangeDialogsTest, AnAxisFreedWhileItsDialogShowsTakesNothing) {
    {
        SCOPED_TRACE("increment");
        FreeTheAxisWhileItsDialogShows<TAxisIncrement>(*this, &TFormTeeAxis::BIncre);
    }
    {
        SCOPED_TRACE("minimum");
        FreeTheAxisWhileItsDialogShows<TAxisMaxMin>(*this, &TFormTeeAxis::BAxisMin);
    }
    {
        SCOPED_TRACE("maximum");
        FreeTheAxisWhileItsDialogShows<TAxisMaxMin>(*this, &TFormTeeAxis::BAxisMax);
    }
}

}  // namespace
