// The pen dialog through its button: changes made in place, Cancel puts the pen back.
#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QComboBox>
#include <QImage>
#include <functional>
#include <string>
#include <vector>

#include "chart/editors/dialogs/PenDialog.h"
#include "chart/foundation/ChartPen.h"
#include "chart/foundation/TeeCanvas3D.h"
#include "platform/graphics/Bitmap.h"
#include "platform/graphics/Canvas.h"
#include "platform/ui/CheckBox.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/Edit.h"
#include "platform/ui/UpDown.h"
#include "tests/chart/editors/ModalRunner.h"
#include "tests/platform/ui/UserInput.h"

namespace {

struct PenDialogTest : ::testing::Test {
    TForm window{nullptr};
    TButtonPen* button = nullptr;
    TChartPen pen;
    int notices = 0;
    int clicks = 0;

    PenDialogTest() {
        button = new TButtonPen(&window);
        button->SetParent(&window);
        button->SetBounds(0, 0, 100, 25);
        pen.OnChange = [this](TObject*) { ++notices; };
        button->LinkPen(&pen);
        button->OnClick = [this](TObject*) { ++clicks; };
    }
    void Run(std::function<void(TPenDialog&)> act) {
        TModalRunner<TPenDialog> runner(&window, std::move(act));
        button->Click();
        EXPECT_TRUE(runner.Ran());
    }
    static void Click(TControl* c) { TUserInput().Click(c, QPoint(6, c->Height() / 2)); }
};

TEST_F(PenDialogTest, ChangesAreMadeInPlaceAndKeptWithOk) {
    Run([&](TPenDialog& d) {
        EXPECT_TRUE(d.CBVisible->Checked());
        EXPECT_EQ(d.CBStyle->Items()->Count(), 6);
        d.SEWidth->SetText("3");
        EXPECT_EQ(pen.Width(), 3);  // while the dialog is open
        d.CBStyle->SetItemIndex(2);
        d.CBStyle->OnChange(d.CBStyle);
        Click(d.BOk);
    });
    EXPECT_EQ(pen.Width(), 3);
    EXPECT_EQ(pen.Style(), psDot);
    EXPECT_EQ(clicks, 1);
}

// Every way of leaving the dialog but OK cancels: its Cancel button, Esc, and the close button of
// its window (which ended the dialog with the changes kept in the pen).
TEST_F(PenDialogTest, CancelPutsThePenBackWithOneNotice) {
    const struct {
        const char* Way;
        std::function<void(TPenDialog&)> Leave;
    } ways[] = {
        {"Cancel", [](TPenDialog& d) { Click(d.BCancel); }},
        {"Esc", [](TPenDialog& d) { TUserInput::Escape(d.SEWidth); }},
        {"the window's close button", [](TPenDialog& d) { d.Widget()->close(); }},
    };
    for (const auto& way : ways) {
        SCOPED_TRACE(way.Way);
        Run([&](TPenDialog& d) {
            ASSERT_TRUE(TUserInput::Activate(&d));
            TUserInput::TypeAndTab(d.SEWidth, "4");
            d.CBStyle->SetItemIndex(1);
            d.CBStyle->OnChange(d.CBStyle);
            ASSERT_EQ(pen.Width(), 4);
            notices = 0;
            way.Leave(d);
        });
        EXPECT_EQ(pen.Width(), 1);
        EXPECT_EQ(pen.Style(), psSolid);
        EXPECT_EQ(notices, 1);
        EXPECT_EQ(clicks, 0);
    }
    // Cancel without a change touches nothing.
    notices = 0;
    Run([&](TPenDialog& d) { Click(d.BCancel); });
    EXPECT_EQ(notices, 0);
}

// Width and space typed with the keys and left by Tab or Enter: text that is no whole number
// leaves the pen as it was when the edit was entered (no "1" of "1e3" kept) and the edit then
// shows the pen's value; a number past the range stores its end and shows it.
TEST_F(PenDialogTest, TypedWidthAndSpaceShowWhatThePenHolds) {
    pen.SetWidth(2);
    pen.SetSmallSpace(3);
    Run([&](TPenDialog& d) {
        const struct {
            const char* Text;
            bool Enter;
            const char* Shown;
        } cases[] = {
            {"1e3", false, "2"}, {"abc", true, "2"},  {"", false, "2"},
            {"-", true, "2"},    {"1.5", false, "2"}, {"99999999999999999999", true, "100"},
            {"0", false, "1"},   {"7", true, "7"},
        };
        for (const auto& c : cases) {
            SCOPED_TRACE(c.Text);
            TUserInput::Type(d.SEWidth, c.Text);
            c.Enter ? TUserInput::Enter(d.SEWidth) : TUserInput::Tab(d.SEWidth);
            EXPECT_EQ(d.SEWidth->Text(), c.Shown);
            EXPECT_EQ(std::to_string(pen.Width()), c.Shown);
        }
        d.CBStyle->SetItemIndex(5);
        d.CBStyle->OnChange(d.CBStyle);
        TUserInput::Type(d.ESpace, "1e3");
        TUserInput::Tab(d.ESpace);
        EXPECT_EQ(d.ESpace->Text(), "3");
        EXPECT_EQ(pen.SmallSpace(), 3);
        Click(d.BOk);
    });
}

TEST_F(PenDialogTest, SmallDotsSwapWidthForSpace) {
    Run([&](TPenDialog& d) {
        d.CBStyle->SetItemIndex(5);
        d.CBStyle->OnChange(d.CBStyle);
        EXPECT_TRUE(pen.SmallDots());
        EXPECT_FALSE(d.SEWidth->Enabled());
        EXPECT_TRUE(d.ESpace->Enabled());
        d.CBStyle->SetItemIndex(0);
        d.CBStyle->OnChange(d.CBStyle);
        EXPECT_FALSE(pen.SmallDots());
        EXPECT_TRUE(d.SEWidth->Enabled());
        EXPECT_FALSE(d.ESpace->Enabled());
        Click(d.BOk);
    });
}

TEST_F(PenDialogTest, AWidePenSampleNeverNotifies) {
    pen.SetWidth(10);
    notices = 0;
    window.Show();
    button->Repaint();
    EXPECT_EQ(pen.Width(), 10);
    EXPECT_EQ(notices, 0);
    EXPECT_TRUE(bool(pen.OnChange));
}

TEST_F(PenDialogTest, APlainPenHidesTheChartPenSettings) {
    TPen plain;
    button->LinkPen(&plain);
    Run([&](TPenDialog& d) {
        EXPECT_FALSE(d.CBVisible->Visible());
        EXPECT_EQ(d.CBStyle->Items()->Count(), 5);
        Click(d.BOk);
    });
}

// What the style list shows of an item along its sample line (x 2 to 29 at y 8): "#" where the
// pixel has colour, "." elsewhere.
std::string StyleSample(TPenDialog& d, int item, TColor color) {
    auto* combo = static_cast<QComboBox*>(d.CBStyle->Widget());
    combo->showPopup();
    QAbstractItemView* view = combo->view();
    const QImage image = view->viewport()->grab().toImage();
    const QRect r = view->visualRect(combo->model()->index(item, 0));
    combo->hidePopup();
    std::string sample;
    for (int x = 2; x < 30; ++x) {
        const QRgb p = image.pixel(r.left() + x, r.top() + 8);
        sample +=
            TColor(qRed(p) | qGreen(p) << 8 | qBlue(p) << 16) == ColorToRGB(color) ? '#' : '.';
    }
    return sample;
}

TEST_F(PenDialogTest, TheStyleListDrawsEachStyleAsItsLine) {
    pen.SetColor(clRed);
    Run([&](TPenDialog& d) {
        EXPECT_EQ(d.CBStyle->ItemHeight(), 15);
        std::vector<std::string> samples;
        for (int item = 0; item < d.CBStyle->Items()->Count(); ++item)
            samples.push_back(StyleSample(d, item, clRed));
        EXPECT_EQ(samples[0], std::string(28, '#'));  // solid
        for (int item = 1; item < int(samples.size()); ++item) {
            EXPECT_NE(samples[size_t(item)].find('#'), std::string::npos) << samples[item];
            EXPECT_NE(samples[size_t(item)].find('.'), std::string::npos) << samples[item];
            for (int other = 1; other < item; ++other)
                EXPECT_NE(samples[size_t(item)], samples[size_t(other)]) << item << " " << other;
        }
        Click(d.BOk);
    });
    // A pen as white as the list shows black on it.
    pen.SetColor(clWhite);
    Run([&](TPenDialog& d) {
        const std::string black = StyleSample(d, 1, clBlack);
        EXPECT_NE(black.find('#'), std::string::npos);
        EXPECT_NE(black.find('.'), std::string::npos) << "dashed";
        Click(d.BOk);
    });
}

// The button's symbol as the button paints it over itself.
struct TProbePenButton : TButtonPen {
    using TButtonPen::TButtonPen;
    void PaintSymbol(TBitmap& bitmap) {
        TTeeCanvas3D surface;
        surface.BindCanvas(bitmap.Canvas());
        DrawSymbol(surface);
    }
};

TEST(PenButtonSymbol, AShortLineInThePenAtMostSixPixelsWide) {
    TForm window(nullptr);
    auto* button = new TProbePenButton(&window);
    button->SetBounds(0, 0, 100, 25);
    TChartPen pen;
    int notices = 0;
    pen.OnChange = [&](TObject*) { ++notices; };
    pen.SetColor(clRed);
    pen.SetWidth(10);
    notices = 0;
    button->LinkPen(&pen);
    TBitmap bitmap(100, 25);
    bitmap.SetPixelFormat(pf24bit);
    bitmap.Canvas()->Brush()->SetColor(clWhite);
    bitmap.Canvas()->FillRect(Rect(0, 0, 100, 25));
    button->PaintSymbol(bitmap);
    // From 17 to 6 pixels before the right edge, across the middle row.
    const int y = 25 / 2;
    EXPECT_EQ(ColorToRGB(bitmap.Canvas()->Pixel(100 - 12, y)), ColorToRGB(clRed));
    EXPECT_EQ(ColorToRGB(bitmap.Canvas()->Pixel(100 - 12, y - 2)), ColorToRGB(clRed));
    EXPECT_EQ(ColorToRGB(bitmap.Canvas()->Pixel(100 - 12, y - 5)), ColorToRGB(clWhite))
        << "drawn 6 pixels wide, not 10";
    EXPECT_EQ(ColorToRGB(bitmap.Canvas()->Pixel(40, y)), ColorToRGB(clWhite));
    EXPECT_EQ(pen.Width(), 10);
    EXPECT_EQ(notices, 0) << "painting the symbol tells nobody";
}

}  // namespace

namespace {

// A clear pen opens with no style chosen: it is no "Dash Dot Dot" line.
TEST_F(PenDialogTest, AClearPenOpensWithNoStyleChosen) {
    pen.SetStyle(psClear);
    Run([&](TPenDialog& d) {
        EXPECT_EQ(d.CBStyle->ItemIndex(), -1);
        Click(d.BCancel);
    });
    EXPECT_EQ(pen.Style(), psClear);
}

// The button keeps its dialog while it lives and runs the dialog's own OnDestroy before
// forgetting it.
TEST_F(PenDialogTest, TheButtonsDialogIsKeptUntilItIsFreed) {
    TPenDialog* dialog = button->GetDialog();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(button->GetDialog(), dialog);
    EXPECT_EQ(dialog->ThePen, &pen);
    TObject::Free(dialog);
    TPenDialog* again = button->GetDialog();
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->ThePen, &pen);
    TObject::Free(again);
}

}  // namespace

// The dialog opens in the middle of the button's window, wherever that window is.
TEST_F(PenDialogTest, TheDialogOpensCentredOnTheButtonsWindow) {
    window.SetBounds(40, 30, 700, 500);
    window.Show();
    Run([&](TPenDialog& d) {
        const QRect dialog = d.Widget()->frameGeometry(), owner = window.Widget()->frameGeometry();
        EXPECT_LE(std::abs(dialog.center().x() - owner.center().x()), 2);
        EXPECT_LE(std::abs(dialog.center().y() - owner.center().y()), 2);
        Click(d.BCancel);
    });
}
