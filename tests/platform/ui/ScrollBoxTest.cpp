#include <gtest/gtest.h>

#include "platform/graphics/Bitmap.h"
#include "platform/graphics/Canvas.h"
#include "platform/ui/Application.h"
#include "platform/ui/Edit.h"
#include "platform/ui/Form.h"
#include "platform/ui/Panel.h"
#include "platform/ui/ScrollBox.h"
#include "platform/ui/SizeConstraints.h"
#include "tests/platform/ui/UserInput.h"
#include "tests/support/OffscreenApplication.h"

namespace {

// The red pixels of the box as it shows on screen.
int RedPixels(TControl& box) {
    TBitmap shot(box.Width(), box.Height());
    box.PaintTo(shot, 0, 0);
    int red = 0;
    for (int y = 0; y < shot.Height(); ++y)
        for (int x = 0; x < shot.Width(); ++x) {
            const TColor p = shot.Canvas()->Pixel(x, y);
            if ((p & 0xFF) > 200 && ((p >> 8) & 0xFF) < 60 && ((p >> 16) & 0xFF) < 60) ++red;
        }
    return red;
}

// A page laid out at 300 x 200 in a box of 120 x 90: it keeps its size, the bars reach all of
// it, and the Tab key that moves the focus to an edit out of view brings the edit, and the red
// mark just before it, into the picture.
TEST(ScrollBox, APageLargerThanTheBoxStaysWholeAndTheFocusScrollsToIt) {
    TForm form(nullptr);
    form.SetBounds(0, 0, 200, 150);
    auto* box = new TScrollBox(&form);
    box->SetParent(&form);
    box->SetBounds(0, 0, 120, 90);
    auto* page = new TPanel(&form);
    page->Constraints()->SetMinWidth(300);
    page->Constraints()->SetMinHeight(200);
    page->SetAlign(alClient);
    page->SetParent(box);
    auto* first = new TEdit(&form);
    first->SetParent(page);
    first->SetBounds(4, 4, 60, 23);
    auto* far = new TEdit(&form);
    far->SetParent(page);
    far->SetBounds(200, 170, 60, 23);
    auto* mark = new TPanel(&form);
    mark->SetParent(page);
    mark->SetBounds(170, 170, 24, 24);
    mark->SetColor(clRed);
    form.Show();
    TApplication::ProcessMessages();

    EXPECT_EQ(page->Width(), 300);
    EXPECT_EQ(page->Height(), 200);
    const TRect view = box->ClientRect();
    EXPECT_LT(view.Width(), 120);  // the vertical bar takes its room
    EXPECT_LT(view.Height(), 90);
    EXPECT_EQ(box->ScrollRect().Width(), 300);
    EXPECT_EQ(box->ScrollRect().Height(), 200);
    EXPECT_EQ(RedPixels(*box), 0);

    TUserInput().Click(first);
    ASSERT_TRUE(first->Focused());
    TUserInput::Tab(first);
    TApplication::ProcessMessages();
    EXPECT_TRUE(far->Focused());
    EXPECT_GT(box->ScrollPosition().Y, 0);
    EXPECT_GT(RedPixels(*box), 100);

    // A box as large as the page shows it without bars, and the page fills it.
    box->SetBounds(0, 0, 320, 220);
    TApplication::ProcessMessages();
    EXPECT_EQ(box->ClientRect().Width(), 320);
    EXPECT_EQ(page->Width(), 320);
    EXPECT_EQ(page->Height(), 220);
}

}  // namespace
