#include <gtest/gtest.h>

#include <QColor>
#include <QColorDialog>
#include <QImage>
#include <QPixmap>
#include <QPushButton>
#include <QTimer>
#include <QWidget>
#include <vector>

#include "chart/foundation/ChartPen.h"
#include "chart/foundation/ColorEditing.h"
#include "chart/foundation/ComboFlat.h"
#include "chart/foundation/TeeButtons.h"
#include "platform/graphics/Bitmap.h"
#include "platform/graphics/Canvas.h"
#include "platform/ui/Form.h"
#include "platform/ui/RecordingDialogService.h"
#include "tests/platform/ui/UserInput.h"

namespace {

// A colour dialog whose user adds the chosen colour to the custom colours, and which shows
// what custom colours it was opened with.
class TCustomColourDialogs : public TRecordingDialogService {
public:
    std::vector<std::vector<TColor>> Opened;
    bool ExecuteColorDialog(TColor& color, std::vector<TColor>& custom) override {
        Opened.push_back(custom);
        if (!TRecordingDialogService::ExecuteColorDialog(color, custom)) return false;
        custom.push_back(color);
        return true;
    }
};

TColor SymbolPixel(TTeeButton& button) {
    TBitmap shown;
    shown.SetSize(button.Width(), button.Height());
    button.PaintTo(shown, 0, 0);
    return shown.Canvas()->Pixel(62, 12);
}

TEST(TeeButtons, ColourButtonPaintsItsColourRightOfTheCaption) {
    TButtonColor button(nullptr);
    EXPECT_EQ(button.SymbolRect(), (TRect{56, 7, 69, 19}));
    button.SetStoredColor(clRed);
    EXPECT_EQ(SymbolPixel(button), clRed);
    button.SetStoredColor(clNone);
    EXPECT_NE(SymbolPixel(button), clRed);
    button.ColorQuery = [] { return clLime; };
    EXPECT_EQ(SymbolPixel(button), clLime);
}

TEST(TeeButtons, LinkedPropertyIsShownAndWrittenAndANullObjectKeepsTheLink) {
    TChartPen pen;
    pen.SetColor(clNavy);
    TButtonColor button(nullptr);
    button.LinkToProperty(&pen, "Color");
    ASSERT_NE(button.LinkedProperty(), nullptr);
    EXPECT_EQ(button.SymbolColor(), clNavy);
    button.SetSymbolColor(clYellow);
    EXPECT_EQ(pen.Color(), clYellow);

    button.LinkToProperty(nullptr, "Color");
    EXPECT_EQ(button.LinkedObject(), nullptr);
    EXPECT_NE(button.LinkedProperty(), nullptr);  // the old link stays
    button.SetStoredColor(clGreen);
    EXPECT_EQ(button.SymbolColor(), clGreen);  // no object to read from
}

TEST(TeeButtons, ClickEditsTheColourAndTellsOnlyAChange) {
    TCustomColourDialogs dialogs;
    TButtonColor button(nullptr);
    button.SetStoredColor(clRed);
    int clicks = 0;
    button.OnClick = [&](TObject*) { ++clicks; };
    dialogs.ColorAnswers = {clNone, clRed, clBlue};
    button.Click();  // cancelled
    button.Click();  // the same colour
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(button.StoredColor(), clRed);
    button.Click();
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(button.StoredColor(), clBlue);
}

TEST(ColorEditing, CancelKeepsTheColourAndCustomColoursCarryOver) {
    CustomColorList().clear();
    TCustomColourDialogs dialogs;
    dialogs.ColorAnswers = {clNone, clMaroon, clTeal};
    TColor colour = clRed;
    EXPECT_FALSE(EditColorVar(nullptr, colour));
    EXPECT_EQ(colour, clRed);
    EXPECT_TRUE(CustomColorList().empty());  // a cancelled dialog keeps nothing
    EXPECT_TRUE(EditColorVar(nullptr, colour));
    EXPECT_EQ(colour, clMaroon);
    EXPECT_EQ(EditColorWithDialog(nullptr, clRed), clTeal);
    ASSERT_EQ(dialogs.Opened.size(), 3u);
    EXPECT_EQ(dialogs.Opened[2], std::vector<TColor>{clMaroon});
    CustomColorList().clear();
}

TEST(ComboFlat, DefaultsAndSelection) {
    TComboFlat combo(nullptr);
    EXPECT_EQ(combo.Height(), 21);
    EXPECT_EQ(combo.ItemHeight(), 13);
    EXPECT_EQ(combo.Style(), csDropDownList);
    EXPECT_EQ(combo.DropDownWidth(), combo.Width());
    EXPECT_EQ(combo.GetSelectedText(), "");
    EXPECT_EQ(combo.GetSelectedObject(), nullptr);
    combo.AppendItem("Line");
    TChartPen tag;
    combo.Items()->AddObject("Bar", &tag);
    combo.SetItemIndex(1);
    EXPECT_EQ(combo.GetSelectedText(), "Bar");
    EXPECT_EQ(combo.GetSelectedObject(), &tag);
    combo.SetDropDownWidth(300);  // the toolkit's list drops this wide
    EXPECT_EQ(combo.DropDownWidth(), 300);
}

class TTestComboFlat : public TComboFlat {
public:
    using TComboFlat::MouseEnter;
    using TComboFlat::MouseLeave;
    using TComboFlat::TComboFlat;
};

// The frame is drawn flat over the toolkit's only while the mouse is away.
TEST(ComboFlat, FlatFrameOverTheToolkitsWhileTheMouseIsAway) {
    TTestComboFlat combo(nullptr);
    combo.SetBounds(0, 0, 120, 21);
    auto shown = [&combo] {
        TBitmap bitmap;
        bitmap.SetSize(combo.Width(), combo.Height());
        combo.PaintTo(bitmap, 0, 0);
        return std::vector<TColor>{bitmap.Canvas()->Pixel(0, 0), bitmap.Canvas()->Pixel(1, 10),
                                   bitmap.Canvas()->Pixel(100, 10), bitmap.Canvas()->Pixel(118, 3)};
    };
    const TColor face = ColorToRGB(clBtnFace), window = ColorToRGB(clWindow);
    // Outer and inner outline in the face colour, the button's left edge and the line two
    // pixels from the right in the window colour.
    EXPECT_EQ(shown(), (std::vector<TColor>{face, face, window, window}));
    combo.MouseEnter();
    EXPECT_TRUE(combo.MouseInside());
    EXPECT_NE(shown(), (std::vector<TColor>{face, face, window, window}));
    combo.MouseLeave();
    EXPECT_EQ(shown(), (std::vector<TColor>{face, face, window, window}));
}

// A colour button shown in an active window beside a plain button of the same size and state:
// where its symbol draws nothing (no colour) or leaves a pixel (no outline when disabled), the
// button's own face shows, as it does on the plain button. The symbol's place was painted from a
// blank white picture first (Button.cpp:25-29 copies the whole symbol rectangle of a fresh
// bitmap over the button; TeeButtons.cpp:68-73 fills less than that): a white square for no
// colour, a white column and row beside a disabled button's colour.
TEST(TeeButtons, WhereTheSymbolDrawsNothingTheButtonsFaceShows) {
    const struct {
        const char* Name;
        TColor Colour;
        bool Enabled;
    } cases[] = {{"no colour", clNone, true}, {"disabled", clRed, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        TForm form(nullptr);
        form.SetBounds(50, 50, 300, 120);
        auto* focus = new TButton(&form);  // takes the focus, so that neither button shows it
        focus->SetParent(&form);
        focus->SetBounds(10, 60, 75, 25);
        auto* colour = new TButtonColor(&form);
        colour->SetParent(&form);
        colour->SetBounds(10, 10, 75, 25);
        auto* plain = new TButton(&form);
        plain->SetParent(&form);
        plain->SetBounds(100, 10, 75, 25);
        colour->SetStoredColor(c.Colour);
        colour->SetEnabled(c.Enabled);
        plain->SetEnabled(c.Enabled);
        form.Show();
        ASSERT_TRUE(TUserInput::Activate(&form));
        focus->SetFocus();
        QApplication::processEvents();
        const QImage shown = colour->Widget()->grab().toImage();
        const QImage face = plain->Widget()->grab().toImage();
        const TRect symbol = colour->SymbolRect();
        int foreign = 0;
        for (int y = symbol.Top; y < symbol.Bottom; ++y)
            for (int x = symbol.Left; x < symbol.Right; ++x)
                if (shown.pixel(x, y) != face.pixel(x, y) &&
                    shown.pixel(x, y) != QColor(Qt::red).rgb())
                    ++foreign;
        EXPECT_EQ(foreign, 0) << "pixels of the symbol's place that are neither its colour nor "
                                 "the button's face, of "
                              << symbol.Width() * symbol.Height();
    }
}

// The colour dialog on screen: the user adds red to the custom colours, then cancels. The next
// dialog shows the custom colours as they were: a cancelled dialog keeps none of its changes.
// The dialog's custom colours are the toolkit's, kept across dialogs; they are set from the kept
// list only as far as that list reaches (DialogServiceQt.cpp:116-118), and the list is empty
// until a dialog is accepted, so the cancelled dialog's red stayed in the next one.
TEST(ColorEditing, ACancelledDialogLeavesTheCustomColoursOfTheNext) {
    CustomColorList().clear();
    for (int i = 0; i < QColorDialog::customCount(); ++i)
        QColorDialog::setCustomColor(i, QColor(Qt::white));
    TForm form(nullptr);
    form.SetBounds(50, 50, 200, 100);
    form.Show();
    ASSERT_TRUE(TUserInput::Activate(&form));
    // Acts in the dialog once it is open; what the dialog shows first is kept in firstCustom.
    QColor firstCustom;
    const auto inDialog = [&](bool addRed) {
        QTimer::singleShot(0, [&, addRed] {
            auto* dialog = qobject_cast<QColorDialog*>(QApplication::activeModalWidget());
            if (!dialog) return;
            firstCustom = QColorDialog::customColor(0);
            if (addRed) {
                dialog->setCurrentColor(QColor(Qt::red));
                for (auto* b : dialog->findChildren<QPushButton*>())
                    if (b->text().contains("Custom")) TUserInput().Click(b, b->rect().center());
            }
            TUserInput::Key(dialog, Qt::Key_Escape);
        });
    };
    TColor colour = clBlue;
    inDialog(true);
    EXPECT_FALSE(EditColorVar(&form, colour));
    ASSERT_FALSE(QApplication::activeModalWidget()) << "the dialog stayed open";
    EXPECT_EQ(colour, clBlue);
    inDialog(false);
    EditColorVar(&form, colour);
    EXPECT_EQ(firstCustom, QColor(Qt::white)) << "the cancelled dialog's custom colour shows";
}

}  // namespace
