// Balloon hints taking over the application's hints: the installed window is asked with the
// control, the text and the cursor, shows a balloon whose pointer sits on the cursor, and the
// former hint window class comes back when the component goes.
#include <gtest/gtest.h>

#include <QHelpEvent>
#include <QMouseEvent>
#include <QWidget>
#include <algorithm>
#include <climits>
#include <string>
#include <vector>

#include "controls/RzBalloonHintWindow.h"
#include "controls/RzBalloonHints.h"
#include "controls/RzWrappedText.h"
#include "platform/graphics/Bitmap.h"
#include "platform/graphics/Canvas.h"
#include "platform/graphics/Region.h"
#include "platform/ui/Application.h"
#include "platform/ui/Form.h"
#include "platform/ui/MouseMessage.h"
#include "platform/ui/Panel.h"
#include "tests/platform/ui/UserInput.h"

namespace {

class BalloonHintsInstalled : public ::testing::Test {
protected:
    void SetUp() override {
        form.SetBounds(200, 150, 300, 200);
        panel->SetParent(&form);
        panel->SetBounds(20, 30, 150, 100);
        panel->SetHint("Balloon text|long");
        panel->SetShowHint(true);
        form.Show();
    }
    void TearDown() override { Application->CancelHint(); }
    TRzBalloonHintWindow* Installed() {
        return dynamic_cast<TRzBalloonHintWindow*>(Application->HintWindow());
    }
    // The toolkit's question for the hint of the point, which it asks when the pointer has rested
    // there a while: sent at once, since these tests are of what the balloon does with it. The
    // pointer is brought there first, as the user's is: the toolkit drops a move to where the
    // pointer already is, so a test's first move must not land where an earlier test left it.
    TPoint HelpAt(int x, int y) {
        QWidget* w = panel->Widget();
        TUserInput().Move(w, QPoint(x, y));
        const QPoint global = w->mapToGlobal(QPoint(x, y));
        QHelpEvent e(QEvent::ToolTip, QPoint(x, y), global);
        TUserInput::StraightToWidget(w, &e);
        return Point(global.x(), global.y());
    }

public:
    TRzBalloonHintWindow* InstalledWindow() { return Installed(); }
    TPanel* Panel() const { return panel; }
    TPoint Help(int x, int y) { return HelpAt(x, y); }

protected:
    TForm form{nullptr};
    TPanel* panel = new TPanel(&form);
};

TEST_F(BalloonHintsInstalled, HintShowsAsABalloonPointingAtTheCursor) {
    TRzBalloonHints hints(nullptr);
    hints.SetColor(clYellow);
    std::string seenText;
    TControl* seenControl = nullptr;
    hints.OnShowHint = [&](std::string& text, bool&, THintInfo& info) {
        seenText = text;
        seenControl = info.HintControl;
        EXPECT_EQ(info.HintColor, clYellow);
        EXPECT_EQ(info.HintMaxWidth, 100);
    };
    TRzBalloonHintWindow* window = Installed();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(hints.HintWindow(), &window->Window());

    const TPoint cursor = HelpAt(60, 70);
    EXPECT_EQ(seenText, "Balloon text");
    EXPECT_EQ(seenControl, panel);
    EXPECT_EQ(window->Window().Caption(), "Balloon text");
    EXPECT_EQ(window->Window().Color(), clYellow);
    ASSERT_TRUE(window->Shaped().Visible());
    // Above and to the right: the tip, 10 pixels in from the left, on the bottom edge row.
    const TRect bounds = window->Shaped().BoundsRect();
    EXPECT_EQ(window->Window().EffectiveCorner(), hcUpperRight);
    EXPECT_EQ(bounds.Left, cursor.X - 10);
    EXPECT_EQ(bounds.Bottom, cursor.Y);
    EXPECT_EQ(bounds, window->Window().BoundsRect());
    EXPECT_TRUE(window->Shaped().Shape().Contains(10, bounds.Height() - 1));
    EXPECT_FALSE(window->Shaped().Shape().Contains(0, 0));

    Application->CancelHint();
    EXPECT_FALSE(window->Shaped().Visible());
}

// The balloon, its tip just above the hint's spot, lets the mouse through to the control under
// the hint, in the control's own coordinates, and a move over it of more than 2 pixels from the
// hint's spot cancels the hint. The pointer comes onto it from the control, where it rested for
// the hint: leaving the control for the balloon keeps the hint, leaving it elsewhere does not.
TEST_F(BalloonHintsInstalled, MouseGoesOnToTheControlAndMovingAwayCancels) {
    TRzBalloonHints hints(nullptr);
    std::vector<std::string> seen;
    auto last = [&] { return seen.empty() ? std::string("nothing") : seen.back(); };
    panel->OnMouseMove = [&](TObject*, TShiftState, int x, int y) {
        seen.push_back("move " + std::to_string(x) + "," + std::to_string(y));
    };
    panel->OnMouseDown = [&](TObject*, TMouseButton button, TShiftState, int x, int y) {
        seen.push_back((button == mbRight ? "right " : "left ") + std::to_string(x) + "," +
                       std::to_string(y));
    };
    const TPoint cursor = HelpAt(60, 70);
    TRzBalloonHintWindow* window = Installed();
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(window->Shaped().Visible());
    // The user's pointer at the screen point (x, y): over the balloon where its shape is, else
    // over the form under it.
    TUserInput input;
    auto under = [&](int x, int y) -> std::pair<QWidget*, QPoint> {
        const TRect bounds = window->Shaped().BoundsRect();
        const QPoint local(x - bounds.Left, y - bounds.Top);
        if (window->Shaped().Visible() && window->Shaped().Shape().Contains(local.x(), local.y()))
            return {window->Shaped().Widget(), local};
        return {form.Widget(), form.Widget()->mapFromGlobal(QPoint(x, y))};
    };
    auto move = [&](int x, int y) {
        auto [w, at] = under(x, y);
        input.Move(w, at);
    };
    auto click = [&](int x, int y, Qt::MouseButton button) {
        auto [w, at] = under(x, y);
        input.Click(w, at, button);
    };
    struct TCase {
        int Dx, Dy;
        bool StillShown;
    } moves[] = {{0, -1, true}, {0, -2, true}, {0, -1, true}, {0, -3, false}};
    for (const TCase& c : moves) {
        SCOPED_TRACE(testing::Message() << c.Dx << "," << c.Dy);
        ASSERT_EQ(under(cursor.X + c.Dx, cursor.Y + c.Dy).first, window->Shaped().Widget());
        move(cursor.X + c.Dx, cursor.Y + c.Dy);
        EXPECT_EQ(window->Shaped().Visible(), c.StillShown);
        EXPECT_EQ(last(), "move " + std::to_string(60 + c.Dx) + "," + std::to_string(70 + c.Dy));
    }
    EXPECT_EQ(Application->HintControl(), nullptr);
    // With the hint gone there is no control to pass anything to: a press the balloon's window
    // had still queued as it went.
    const size_t before = seen.size();
    QMouseEvent late(QEvent::MouseButtonPress, QPointF(10, 10), QPointF(10, 10), Qt::RightButton,
                     Qt::RightButton, Qt::NoModifier);
    TUserInput::StraightToWidget(window->Shaped().Widget(), &late);
    EXPECT_EQ(seen.size(), before);

    HelpAt(20, 25);
    ASSERT_TRUE(window->Shaped().Visible());
    ASSERT_EQ(under(cursor.X - 40, cursor.Y - 45 - 1).first, window->Shaped().Widget());
    click(cursor.X - 40, cursor.Y - 45 - 1, Qt::RightButton);
    EXPECT_EQ(last(), "right 20,24");
    EXPECT_TRUE(window->Shaped().Visible());  // only moves cancel
    click(cursor.X - 40, cursor.Y - 45 - 2, Qt::LeftButton);
    EXPECT_EQ(last(), "left 20,23");

    HelpAt(140, 90);
    ASSERT_TRUE(window->Shaped().Visible());
    move(cursor.X + 90, cursor.Y + 25);  // off the panel, below it on the form
    EXPECT_FALSE(window->Shaped().Visible());
    EXPECT_EQ(Application->HintControl(), nullptr);
}

TEST_F(BalloonHintsInstalled, FormerClassComesBackInAnyOrderOfFreeing) {
    EXPECT_EQ(Installed(), nullptr);
    auto first = std::make_unique<TRzBalloonHints>(nullptr);
    auto second = std::make_unique<TRzBalloonHints>(nullptr);
    ASSERT_NE(Installed(), nullptr);
    EXPECT_EQ(second->HintWindow(), &Installed()->Window());
    EXPECT_EQ(first->HintWindow(), nullptr);

    // The first goes first: its former class (the default) is back.
    first.reset();
    EXPECT_EQ(Installed(), nullptr);
    EXPECT_EQ(second->HintWindow(), nullptr);
    // The second puts back the balloon class, now with no component to link to.
    second.reset();
    ASSERT_NE(Installed(), nullptr);
    HelpAt(5, 5);
    EXPECT_TRUE(Installed()->Shaped().Visible());

    Application->SetShowHint(false);
    Application->SetHintWindowClass(nullptr);
    Application->SetShowHint(true);
    Application->OnShowHint = nullptr;
}

// The sizing events a program sets on the component once it exists (its window is made with it)
// size the balloon the user sees.
TEST_F(BalloonHintsInstalled, SizingEventsSetOnTheComponentSizeTheBalloon) {
    TRzBalloonHints hints(nullptr);
    hints.SetOnSetHintWinSize(
        [](TObject*, TCanvas*, int& width, int& height, const std::string&, TRzHintCorner) {
            width = 200;
            height = 70;
        });
    HelpAt(60, 70);
    ASSERT_NE(Installed(), nullptr);
    ASSERT_TRUE(Installed()->Shaped().Visible());
    EXPECT_EQ(Installed()->Shaped().BoundsRect().Width(), 200);
    EXPECT_EQ(Installed()->Shaped().BoundsRect().Height(), 70);
}

// The columns of a picture, within rect, where anything is drawn other than the background
// colour: the first and the one past the last (empty when none).
struct TInkColumns {
    int From = INT_MAX, To = INT_MIN;
    int Width() const { return To > From ? To - From : 0; }
};
TInkColumns InkColumns(TBitmap& picture, const TRect& rect, TColor background) {
    TInkColumns out;
    TCanvas& canvas = *picture.Canvas();
    for (int y = rect.Top; y < rect.Bottom; ++y)
        for (int x = rect.Left; x < rect.Right; ++x)
            if (canvas.Pixel(x, y) != background) {
                out.From = std::min(out.From, x);
                out.To = std::max(out.To, x + 1);
            }
    return out;
}

// The whole hint text shows inside the balloon's frame, its last letters too: the ink of the
// text inside the frame spans as wide as the same wrapped text drawn where nothing cuts it, and
// a pixel stays clear before the frame on the right as on the left. Texts of the workbench's
// own hints, one line and wrapped.
TEST_F(BalloonHintsInstalled, TheWholeTextShowsInsideTheBalloon) {
    TRzBalloonHints hints(nullptr);
    hints.SetColor(clWhite);
    TRzBalloonHintWindow* window = Installed();
    ASSERT_NE(window, nullptr);
    for (const char* text :
         {"Load Dataset from", "Regular Wavelengths Set", "Insert record", "Delete record", "W"}) {
        SCOPED_TRACE(text);
        panel->SetHint(text);
        Application->CancelHint();
        HelpAt(60, 70);
        ASSERT_TRUE(window->Shaped().Visible());
        TBitmap picture(1, 1);
        picture.Assign(&window->Shaped().Picture());
        const TRect bounds = window->Shaped().BoundsRect();
        const TRect body =
            PointerGeometry(window->Window().EffectiveCorner(), bounds.Width(), bounds.Height())
                .Body;
        // Inside the frame and its rounded corners.
        const TRect inside{body.Left + 2, body.Top + 2, body.Right - 2, body.Bottom - 2};
        const TInkColumns drawn = InkColumns(picture, inside, clWhite);

        TBitmap free(400, 80);
        TCanvas& canvas = *free.Canvas();
        canvas.Brush()->SetColor(clWhite);
        canvas.FillRect(Rect(0, 0, 400, 80));
        canvas.SetFont(window->Window().Font());
        canvas.Brush()->SetStyle(bsClear);
        const TWrappedText wrapped = WrapText(canvas, text, window->Window().CaptionWidth());
        DrawWrappedText(canvas, Rect(20, 10, 380, 70), wrapped, taLeftJustify);
        const TInkColumns whole = InkColumns(free, Rect(0, 0, 400, 80), clWhite);

        ASSERT_GT(whole.Width(), 0);
        EXPECT_EQ(drawn.Width(), whole.Width()) << "the text's ink inside the frame";
        EXPECT_GT(drawn.From, inside.Left);
        EXPECT_LT(drawn.To, inside.Right) << "the text runs into the right frame";
    }
}

// A hint's layout: its alignment, balloon, corner, font height and text.
struct THintLayout {
    TAlignment Alignment;
    bool Balloon;
    TRzHintCorner Corner;
    int Height;
    const char* Text;
    int CaptionWidth = 100;
};

// Shows the hint in the layout and checks that its whole text shows inside the frame: the ink
// spans as wide as the same wrapped text drawn where nothing cuts it, clear of both sides.
void ExpectWholeTextInside(BalloonHintsInstalled& f, const THintLayout& c) {
    SCOPED_TRACE(testing::Message() << c.Text << " alignment " << int(c.Alignment) << " balloon "
                                    << c.Balloon << " corner " << int(c.Corner) << " height "
                                    << c.Height << " caption width " << c.CaptionWidth);
    TRzBalloonHints hints(nullptr);
    hints.SetColor(clWhite);
    hints.SetAlignment(c.Alignment);
    hints.SetShowBalloon(c.Balloon);
    hints.SetCorner(c.Corner);
    hints.Font()->SetHeight(c.Height);
    hints.SetCaptionWidth(c.CaptionWidth);
    TRzBalloonHintWindow* window = f.InstalledWindow();
    ASSERT_NE(window, nullptr);
    f.Panel()->SetHint(c.Text);
    Application->CancelHint();
    f.Help(60, 70);
    ASSERT_TRUE(window->Shaped().Visible());
    TBitmap picture(1, 1);
    picture.Assign(&window->Shaped().Picture());
    const TRect bounds = window->Shaped().BoundsRect();
    const TRzHintCorner corner = c.Balloon ? window->Window().EffectiveCorner() : hcNone;
    const TRect body = PointerGeometry(corner, bounds.Width(), bounds.Height()).Body;
    const int frame = c.Balloon ? 2 : 1;
    const TRect inside{body.Left + frame, body.Top + frame, body.Right - frame,
                       body.Bottom - frame};
    const TInkColumns drawn = InkColumns(picture, inside, clWhite);

    TBitmap free(600, 120);
    TCanvas& canvas = *free.Canvas();
    canvas.Brush()->SetColor(clWhite);
    canvas.FillRect(Rect(0, 0, 600, 120));
    canvas.SetFont(window->Window().Font());
    canvas.Brush()->SetStyle(bsClear);
    const TWrappedText wrapped = WrapText(canvas, c.Text, window->Window().CaptionWidth());
    DrawWrappedText(canvas, Rect(20, 10, 580, 110), wrapped, taLeftJustify);
    const TInkColumns whole = InkColumns(free, Rect(0, 0, 600, 120), clWhite);

    ASSERT_GT(whole.Width(), 0);
    EXPECT_EQ(drawn.Width(), whole.Width()) << "the text's ink inside the frame";
    EXPECT_GT(drawn.From, inside.Left) << "the text runs into the left frame";
    EXPECT_LT(drawn.To, inside.Right) << "the text runs into the right frame";
}

// Every alignment, with and without the balloon, at a larger font, in a corner of each side.
TEST_F(BalloonHintsInstalled, TheWholeTextShowsInsideTheBalloonInEveryLayout) {
    const THintLayout layouts[] = {
        {taLeftJustify, true, hcUpperRight, -11, "Regular Wavelengths Set"},
        {taRightJustify, true, hcUpperRight, -11, "Regular Wavelengths Set"},
        {taCenter, true, hcUpperRight, -11, "Regular Wavelengths Set"},
        {taCenter, true, hcUpperRight, -11, "Load Dataset from"},
        {taLeftJustify, false, hcUpperRight, -11, "Regular Wavelengths Set"},
        {taRightJustify, false, hcUpperRight, -11, "Load Dataset from"},
        {taRightJustify, true, hcLowerLeft, -16, "Insert record"},
    };
    for (const THintLayout& c : layouts) ExpectWholeTextInside(*this, c);
}

// A word wider than the caption width (a file's path, or a long word at a larger font) shows
// whole, as wide as the balloon was made for it; so does a hint whose caption width is 0 or
// less (a form may hold one) or 1.
TEST_F(BalloonHintsInstalled, AWordWiderThanTheCaptionWidthShowsWhole) {
    const THintLayout layouts[] = {
        {taLeftJustify, true, hcUpperRight, -11, "C:\\KAVRI320\\Datasets\\GroovedCavity.txt"},
        {taCenter, true, hcUpperRight, -11, "C:\\KAVRI320\\Datasets\\GroovedCavity.txt"},
        {taRightJustify, true, hcUpperRight, -11, "C:\\KAVRI320\\Datasets\\GroovedCavity.txt"},
        {taLeftJustify, false, hcUpperRight, -11, "C:\\KAVRI320\\Datasets\\GroovedCavity.txt"},
        {taLeftJustify, true, hcUpperRight, -20, "Regular Wavelengths Set"},
        {taLeftJustify, true, hcUpperRight, -11, "Insert record", 0},
        {taLeftJustify, true, hcUpperRight, -11, "Insert record", -5},
        {taCenter, true, hcUpperRight, -11, "Insert record", 1},
    };
    for (const THintLayout& c : layouts) ExpectWholeTextInside(*this, c);
}

// The hinted control freed while its balloon shows (a page closed under the pointer): the
// pointer moved and pressed over the balloon reaches no freed control.
TEST_F(BalloonHintsInstalled, AControlFreedWhileItsHintShowsIsNotReachedThroughTheBalloon) {
    TRzBalloonHints hints(nullptr);
    const TPoint cursor = HelpAt(60, 70);
    TRzBalloonHintWindow* window = Installed();
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(window->Shaped().Visible());
    delete panel;
    panel = nullptr;
    EXPECT_EQ(Application->HintControl(), nullptr);
    const TRect bounds = window->Shaped().BoundsRect();
    TUserInput input;
    const QPoint local(cursor.X - bounds.Left, cursor.Y - 1 - bounds.Top);
    input.Move(window->Shaped().Widget(), local);
    input.Click(window->Shaped().Widget(), local);
}

TEST_F(BalloonHintsInstalled, WithoutTheComponentTheDefaultTooltipIsUsed) {
    { TRzBalloonHints hints(nullptr); }
    EXPECT_EQ(Installed(), nullptr);
    ASSERT_NE(Application->HintWindow(), nullptr);
    HelpAt(5, 5);
    EXPECT_EQ(Application->HintControl(), panel);
}

}  // namespace
