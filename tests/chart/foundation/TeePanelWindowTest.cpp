#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QPalette>
#include <QWidget>
#include <memory>

#include "chart/foundation/TeePanel.h"
#include "platform/graphics/Bitmap.h"
#include "platform/graphics/Canvas.h"
#include "platform/graphics/Picture.h"
#include "platform/rtl/ValueGuard.h"
#include "platform/ui/Form.h"
#include "platform/ui/Mouse.h"
#include "platform/ui/Panel.h"

namespace {

// A panel that counts its drawing passes.
class TCountingPanel : public TCustomTeePanel {
public:
    using TCustomTeePanel::TCustomTeePanel;
    int Passes = 0;

protected:
    void InternalDraw(const TRect&) override { ++Passes; }
};

TEST(TeePanelWindow, BorderRoundShapesTheWindowInsideAParentOnly) {
    TCustomTeePanel panel(nullptr);
    panel.SetBounds(0, 0, 100, 80);
    panel.SetBorderRound(20);
    EXPECT_TRUE(panel.InWindowRegion(0, 0));  // no parent window: left square

    TPanel parent(nullptr);
    panel.SetParent(&parent);
    panel.ApplyRoundRegion();
    EXPECT_FALSE(panel.InWindowRegion(0, 0));
    EXPECT_TRUE(panel.InWindowRegion(50, 40));
    EXPECT_TRUE(panel.InWindowRegion(10, 10));

    panel.SetBounds(0, 0, 200, 100);  // a resize shapes the new size
    EXPECT_TRUE(panel.InWindowRegion(150, 50));
    EXPECT_FALSE(panel.InWindowRegion(199, 0));

    panel.SetBorderRound(0);
    EXPECT_TRUE(panel.InWindowRegion(0, 0));
    panel.SetParent(nullptr);
}

TEST(TeePanelWindow, MouseClientPosIsThePointerInsideThePanel) {
    TPanel parent(nullptr);
    parent.SetBounds(100, 100, 300, 200);
    TCustomTeePanel panel(nullptr);
    panel.SetParent(&parent);
    panel.SetBounds(30, 40, 100, 80);
    parent.SetVisible(true);
    const TPoint origin = panel.ClientToScreen(Point(0, 0));
    Mouse()->SetCursorPos(Point(origin.X + 7, origin.Y + 9));
    EXPECT_EQ(panel.GetMouseClientPos(), Point(7, 9));
    Mouse()->SetCursorPos(Point(origin.X - 5, origin.Y + 100));
    EXPECT_EQ(panel.GetMouseClientPos(), Point(-5, 100));  // outside: not clipped
    panel.SetParent(nullptr);
}

TEST(TeePanelWindow, PicturesAndBitmapsTakeThePanelDrawn) {
    TCustomTeePanel panel(nullptr);
    panel.SetBounds(0, 0, 30, 20);
    panel.SetColor(clYellow);
    panel.SetBevelOuter(bvNone);
    TBitmap bitmap;
    bitmap.Assign(&panel);
    EXPECT_EQ(bitmap.Width(), 30);
    EXPECT_EQ(bitmap.Height(), 20);
    EXPECT_EQ(bitmap.Canvas()->Pixel(15, 10), clYellow);
    TPicture picture;
    picture.Assign(&panel);
    ASSERT_NE(picture.Graphic(), nullptr);
    EXPECT_EQ(picture.Width(), 30);
}

TEST(TeePanelWindow, PanelOfColourNoneShowsWhatLiesBehindIt) {
    TForm form(nullptr);
    form.SetBounds(0, 0, 200, 150);
    form.SetColor(clRed);
    auto* panel = new TCountingPanel(&form);
    panel->SetParent(&form);
    panel->SetBounds(20, 20, 60, 40);
    panel->SetBevelOuter(bvNone);
    form.Show();
    for (bool buffered : {true, false}) {
        panel->SetBufferedDisplay(buffered);
        panel->SetColor(clNone);
        EXPECT_TRUE(panel->SeeThrough());
        panel->Repaint();
        EXPECT_EQ(panel->Canvas()->Pixel(30, 20), clRed) << "buffered " << buffered;
        // Every paint redraws: the buffer's picture of what lies behind may be out of date.
        const int passes = panel->Passes;
        panel->Repaint();
        EXPECT_EQ(panel->Passes, passes + 1);
        panel->SetColor(clBtnFace);
        EXPECT_FALSE(panel->SeeThrough());
    }
}

// A panel that fills its window, resized with it: the picture shown afterwards is the panel
// drawn at its new size (its frame along the new edges), not the former picture in a corner,
// also off screen, where the window system does not repaint the whole window by itself.
TEST(TeePanelWindow, AResizeByTheWindowDrawsThePanelAtItsNewSize) {
    TForm form(nullptr);
    form.SetBounds(0, 0, 200, 150);
    auto* panel = new TCustomTeePanel(&form);
    panel->SetParent(&form);
    panel->SetAlign(alClient);
    panel->SetColor(clYellow);
    panel->Border()->SetVisible(true);
    panel->Border()->SetColor(clBlue);
    form.Show();
    auto picture = [&] {
        auto shot = std::make_unique<TBitmap>(panel->Width(), panel->Height());
        panel->PaintTo(*shot, 0, 0);
        return shot;
    };
    const int oldRight = panel->Width() - 1;
    EXPECT_EQ(picture()->Canvas()->Pixel(oldRight, 40), clBlue);
    form.SetBounds(0, 0, 320, 240);
    ASSERT_GT(panel->Width(), oldRight + 100);
    const std::unique_ptr<TBitmap> shot = picture();
    const int right = panel->Width() - 1;
    const int bottom = panel->Height() - 1;
    EXPECT_EQ(shot->Canvas()->Pixel(right, 40), clBlue);
    EXPECT_EQ(shot->Canvas()->Pixel(40, bottom), clBlue);
    EXPECT_EQ(shot->Canvas()->Pixel(oldRight, 40), clYellow);
    EXPECT_EQ(shot->Canvas()->Pixel(right - 40, bottom - 40), clYellow);
}

// The panel paints every pixel itself, so the window layer erases it only when asked.
TEST(TeePanelWindow, BackgroundIsErasedOnlyWhenPanelEraseBackgroundIsOn) {
    TCountingPanel panel(nullptr);
    panel.SetBounds(0, 0, 40, 30);
    panel.SetColor(clYellow);
    panel.SetBufferedDisplay(false);
    for (bool erase : {false, true}) {
        const TValueGuard<bool> switched(PanelEraseBackground, erase);
        panel.Canvas()->SetPixel(5, 5, clBlue);
        panel.Repaint();
        EXPECT_EQ(panel.Canvas()->Pixel(5, 5), erase ? clYellow : clBlue);
    }
}

TEST(TeePanelWindow, SystemColourChangeRedrawsTheBufferedPanel) {
    TCountingPanel panel(nullptr);
    panel.SetBounds(0, 0, 40, 30);
    panel.Repaint();
    panel.Repaint();  // a clean buffer is copied, not redrawn
    EXPECT_EQ(panel.Passes, 1);
    const QPalette saved = QApplication::palette();
    QPalette changed = saved;
    changed.setColor(QPalette::Window, Qt::darkCyan);
    QApplication::setPalette(changed);
    QApplication::setPalette(saved);
    panel.Repaint();
    EXPECT_EQ(panel.Passes, 2);
}

// Arrow keys go to the focused panel (a zoom or scroll tool acts on them), not to the next.
TEST(TeePanelWindow, ArrowKeysReachTheFocusedPanel) {
    TForm form(nullptr);
    auto* panel = new TCustomTeePanel(&form);
    panel->SetParent(&form);
    auto* other = new TCustomTeePanel(&form);
    other->SetParent(&form);
    form.Show();
    panel->SetFocus();
    std::vector<int> keys, elsewhere;
    panel->OnKeyDown = [&](TObject*, int& key, TShiftState) { keys.push_back(key); };
    other->OnKeyDown = [&](TObject*, int& key, TShiftState) { elsewhere.push_back(key); };
    for (Qt::Key key : {Qt::Key_Left, Qt::Key_Up, Qt::Key_Right, Qt::Key_Down}) {
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
        QApplication::sendEvent(panel->Widget(), &press);
    }
    EXPECT_EQ(keys, (std::vector<int>{VK_LEFT, VK_UP, VK_RIGHT, VK_DOWN}));
    EXPECT_TRUE(elsewhere.empty());
}

}  // namespace
