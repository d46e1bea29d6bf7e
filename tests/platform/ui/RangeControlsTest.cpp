#include <gtest/gtest.h>

#include <QImage>
#include <QPixmap>
#include <QProgressBar>
#include <QSlider>
#include <QStyle>
#include <QStyleOptionSlider>
#include <memory>
#include <string>
#include <vector>

#include "platform/classes/PropAccess.h"
#include "platform/ui/Form.h"
#include "platform/ui/ProgressBar.h"
#include "platform/ui/TrackBar.h"
#include "tests/platform/ui/UserInput.h"
#include "tests/platform/ui/WindowLeaving.h"
#include "tests/support/OffscreenApplication.h"

namespace {

TEST(ProgressBar, PositionStaysInRangeAndStepItWraps) {
    TForm form(nullptr);
    auto* bar = new TProgressBar(&form);
    bar->SetParent(&form);
    auto* widget = static_cast<QProgressBar*>(bar->Widget());
    struct Case {
        const char* what;
        void (*act)(TProgressBar*);
        int position;
    };
    const Case cases[] = {
        {"a position past Max", [](TProgressBar* b) { b->SetPosition(150); }, 100},
        {"a position before Min", [](TProgressBar* b) { b->SetPosition(-5); }, 0},
        {"StepIt adds Step", [](TProgressBar* b) { b->StepIt(); }, 10},
        {"StepBy adds any amount", [](TProgressBar* b) { b->StepBy(85); }, 95},
        {"StepIt past Max starts over", [](TProgressBar* b) { b->StepIt(); }, 0},
        {"StepBy stops at Max", [](TProgressBar* b) { b->StepBy(1000); }, 100},
        {"a smaller Max takes the position along", [](TProgressBar* b) { b->SetMax(40); }, 40},
        {"a larger Min too", [](TProgressBar* b) { b->SetMin(60); }, 60},
        {"Step by name",
         [](TProgressBar* b) {
             SetOrdProp(b, "Step", 7);
             b->StepIt();
         },
         60},
    };
    for (const Case& c : cases) {
        c.act(bar);
        EXPECT_EQ(bar->Position(), c.position) << c.what;
        EXPECT_EQ(widget->value(), c.position) << c.what;
    }
    // Max went below Min, so Min came down to it, then up again with SetMin(60).
    EXPECT_EQ(bar->Min(), 60);
    EXPECT_EQ(bar->Max(), 60);
    bar->SetOrientation(pbVertical);
    EXPECT_EQ(widget->orientation(), Qt::Vertical);
}

struct TrackBarFixture {
    TForm form{nullptr};
    TTrackBar* bar;
    std::vector<int> changes;
    TrackBarFixture() {
        form.SetBounds(0, 0, 400, 300);
        bar = new TTrackBar(&form);
        bar->SetParent(&form);
        bar->SetBounds(10, 10, 200, 45);
        bar->OnChange = [this](TObject*) { changes.push_back(bar->Position()); };
        form.Show();
        EXPECT_TRUE(TUserInput::Activate(&form));
        EXPECT_TRUE(bar->Focused());  // the window's only control
    }
};

TEST(TrackBar, KeysMoveByLineAndPageSize) {
    TrackBarFixture f;
    f.bar->SetMin(-255);
    f.bar->SetMax(255);
    f.bar->SetLineSize(5);
    f.bar->SetPageSize(32);
    f.changes.clear();
    struct Case {
        int key;
        int position;
    };
    const Case cases[] = {{Qt::Key_Right, 5},     {Qt::Key_Right, 10}, {Qt::Key_Left, 5},
                          {Qt::Key_PageDown, 37}, {Qt::Key_PageUp, 5}, {Qt::Key_End, 255},
                          {Qt::Key_Right, 255},   {Qt::Key_Home, -255}};
    std::vector<int> expected;
    for (const Case& c : cases) {
        TUserInput::Key(f.bar, c.key);
        EXPECT_EQ(f.bar->Position(), c.position) << c.key;
        if (expected.empty() || expected.back() != c.position) expected.push_back(c.position);
    }
    EXPECT_EQ(f.changes, expected);  // once per move, none when it stays
}

TEST(TrackBar, PositionFromCodeFiresOnChangeAndVerticalHasMinOnTop) {
    TrackBarFixture f;
    f.bar->SetPosition(4);
    f.bar->SetPosition(4);
    f.bar->SetPosition(99);  // brought into 0..10
    EXPECT_EQ(f.changes, (std::vector<int>{4, 10}));
    f.bar->SetMax(6);  // the range takes the position along, once
    EXPECT_EQ(f.changes, (std::vector<int>{4, 10, 6}));

    f.bar->SetOrientation(trVertical);
    EXPECT_EQ(f.bar->Width(), 45);
    EXPECT_EQ(f.bar->Height(), 200);
    f.bar->SetPosition(0);
    TUserInput::Key(f.bar, Qt::Key_Down);  // down the screen is towards Max
    EXPECT_EQ(f.bar->Position(), 1);
    // A click beside the thumb, below it, moves a page towards Max.
    f.bar->SetPageSize(3);
    TUserInput input;
    input.Click(f.bar, {22, 190});
    EXPECT_EQ(f.bar->Position(), 4);
}

TEST(TrackBar, DraggingTheThumbFollowsTheMouse) {
    TrackBarFixture f;
    auto* slider = static_cast<QSlider*>(f.bar->Widget());
    QStyleOptionSlider option;
    option.initFrom(slider);
    option.orientation = Qt::Horizontal;
    option.minimum = 0;
    option.maximum = 10;
    option.sliderPosition = option.sliderValue = 0;
    option.rect = slider->rect();
    const QRect thumb = slider->style()->subControlRect(QStyle::CC_Slider, &option,
                                                        QStyle::SC_SliderHandle, slider);
    TUserInput input;
    input.Press(f.bar, thumb.center());
    input.Move(f.bar, thumb.center() + QPoint(100, 0));
    input.Move(f.bar, {f.bar->Width() + 50, thumb.center().y()});
    input.Release(f.bar, {f.bar->Width() + 50, thumb.center().y()});
    EXPECT_EQ(f.bar->Position(), 10);
    ASSERT_FALSE(f.changes.empty());
    EXPECT_EQ(f.changes.back(), 10);
}

TEST(TrackBar, TicksFollowFrequencyStyleAndMarks) {
    TrackBarFixture f;
    auto* slider = static_cast<QSlider*>(f.bar->Widget());
    f.bar->SetFrequency(10);
    EXPECT_EQ(slider->tickInterval(), 10);
    EXPECT_EQ(slider->tickPosition(), QSlider::TicksBelow);
    SetEnumProp(f.bar, "TickMarks", "tmBoth");
    EXPECT_EQ(slider->tickPosition(), QSlider::TicksBothSides);
    SetEnumProp(f.bar, "TickStyle", "tsNone");
    EXPECT_EQ(slider->tickPosition(), QSlider::NoTicks);
    EXPECT_EQ(GetEnumProp(f.bar, "TickMarks"), "tmBoth");
}

// Where the bar's thumb stands at position 0 of a bar from 0 to 10.
QRect ThumbAtZero(TTrackBar& bar) {
    auto* slider = static_cast<QSlider*>(bar.Widget());
    QStyleOptionSlider option;
    option.initFrom(slider);
    option.orientation = slider->orientation();
    option.minimum = 0;
    option.maximum = 10;
    option.sliderPosition = option.sliderValue = 0;
    option.rect = slider->rect();
    return slider->style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderHandle,
                                           slider);
}

// The user drags the track bar's thumb, and the release goes elsewhere: another window takes the
// input, a popup menu takes the mouse, or the bar is hidden (a page switched). Back in the window,
// the mouse moved over the bar with no button held moves nothing: the thumb stays where the drag
// left it, and the bar is drawn as it was. The toolkit's slider, told of no release, keeps its
// thumb held, and with the mouse followed without a button (every control's widget tracks it)
// each free move dragged it on.
TEST(TrackBar, AThumbDragCutShortFollowsTheFreeMouseNoMore) {
    for (const TTrackBarOrientation orientation : {trHorizontal, trVertical})
        for (const THoldLosing& way : WaysToLoseAHold()) {
            const bool upright = orientation == trVertical;
            SCOPED_TRACE(upright ? "upright" : "lying");
            SCOPED_TRACE(way.Name);
            TrackBarFixture f;
            f.bar->SetOrientation(orientation);
            const QRect thumb = ThumbAtZero(*f.bar);
            // Along the bar, towards Max, by step pixels.
            const auto along = [&](int step) {
                return thumb.center() + (upright ? QPoint(0, step) : QPoint(step, 0));
            };
            {
                TUserInput held;
                held.Press(f.bar, thumb.center());
                held.Move(f.bar, along(40));
                ASSERT_GT(f.bar->Position(), 0) << "the thumb never followed the drag";
                std::unique_ptr<QObject> kept = way.Lose(*f.bar);
                // The user lets go where the release went: over the menu, the other window, the
                // form.
                auto* there = qobject_cast<QWidget*>(kept.get());
                held.Release(there ? there : f.form.Widget(), QPoint(5, 5), Qt::LeftButton);
            }
            f.bar->SetVisible(true);
            ASSERT_TRUE(TUserInput::Activate(&f.form));
            const int left = f.bar->Position();
            // Both pictures are taken with the mouse resting on the form beside the bar, which
            // then shows no part under the mouse, and with what showing the bar again posted
            // handled.
            TUserInput free;
            const QPoint beside(300, 250);
            free.Move(f.form.Widget(), beside);
            QApplication::processEvents();
            const QImage before = f.bar->Widget()->grab().toImage();
            // To 5 pixels before the bar's far end.
            const int last = upright ? f.bar->Height() - 5 - thumb.center().y()
                                     : f.bar->Width() - 5 - thumb.center().x();
            for (int step = 40; step <= last; step += 10) free.Move(f.bar, along(step));
            EXPECT_EQ(f.bar->Position(), left) << "the thumb follows the mouse with no button held";
            free.Move(f.form.Widget(), beside);
            EXPECT_TRUE(f.bar->Widget()->grab().toImage() == before);
        }
}

// The user drags the thumb and the program disables the bar under it (the 3-D page disables its
// Rotation and Elevation bars when Orthogonal is checked by its access key mid-drag), then enables
// it again. Back on the bar with no button held, the thumb stays where the drag left it. The
// toolkit's slider, disabled, takes itself for not held but keeps its thumb as the part pressed,
// and a disabled widget drops the release: every free move dragged the thumb on.
TEST(TrackBar, AThumbDragCutShortByDisablingTheBarFollowsTheFreeMouseNoMore) {
    for (const TTrackBarOrientation orientation : {trHorizontal, trVertical}) {
        const bool upright = orientation == trVertical;
        SCOPED_TRACE(upright ? "upright" : "lying");
        TrackBarFixture f;
        f.bar->SetOrientation(orientation);
        const QRect thumb = ThumbAtZero(*f.bar);
        const auto along = [&](int step) {
            return thumb.center() + (upright ? QPoint(0, step) : QPoint(step, 0));
        };
        {
            TUserInput held;
            held.Press(f.bar, thumb.center());
            held.Move(f.bar, along(40));
            ASSERT_GT(f.bar->Position(), 0) << "the thumb never followed the drag";
            f.bar->SetEnabled(false);
            // Let go over the form while the bar is disabled.
            held.Release(f.form.Widget(), QPoint(300, 250), Qt::LeftButton);
        }
        f.bar->SetEnabled(true);
        const int left = f.bar->Position();
        TUserInput free;
        const int last = upright ? f.bar->Height() - 5 - thumb.center().y()
                                 : f.bar->Width() - 5 - thumb.center().x();
        for (int step = 40; step <= last; step += 10) free.Move(f.bar, along(step));
        EXPECT_EQ(f.bar->Position(), left) << "the thumb follows the mouse with no button held";
        EXPECT_EQ(f.changes.back(), left) << "OnChange reported the free moves";
    }
}

}  // namespace
