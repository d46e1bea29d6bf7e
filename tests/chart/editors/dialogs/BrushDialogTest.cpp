// The brush dialog on a chart's back wall, through the brush button: every style entry, the
// colours and transparency, a picture file as the pattern, and Cancel putting the wall back.
#include <gtest/gtest.h>

#include <QImage>
#include <QListWidget>

#include "chart/editors/dialogs/BrushDialog.h"
#include "chart/engine/panel/Chart.h"
#include "chart/engine/panel/ChartWalls.h"
#include "chart/foundation/ChartBrush.h"
#include "platform/classes/Writer.h"
#include "platform/graphics/Bitmap.h"
#include "platform/graphics/GraphicFormats.h"
#include "platform/graphics/Metafile.h"
#include "platform/graphics/Picture.h"
#include "platform/rtl/Streams.h"
#include "platform/ui/Button.h"
#include "platform/ui/CheckBox.h"
#include "platform/ui/Image.h"
#include "platform/ui/ListBox.h"
#include "platform/ui/RecordingDialogService.h"
#include "tests/chart/editors/LibraryStartup.h"
#include "tests/chart/editors/ModalRunner.h"
#include "tests/platform/ui/UserInput.h"
#include "tests/support/KeptInputs.h"
#include "tests/support/TempDir.h"

namespace {

// Holds a chart and a brush button linked to its back wall's brush. Each test opens the brush
// dialog by clicking that button and acts inside it.
struct BrushDialogTest : ::testing::Test {
    TLibraryStartup startup;
    TRecordingDialogService dialogs;
    // Declared after dialogs, so the recording service is in place before the chart and button
    // exist; the previous service is kept so the destructor can put it back.
    TDialogService* former = SetDialogService(&dialogs);
    TForm window{nullptr};
    TChart* chart = new TChart(&window);
    TButtonBrush* button = nullptr;
    TChartBrush* brush = nullptr;
    int notices = 0;
    // Counts the button's OnClick; the tests show it rises after OK and stays put after Cancel.
    int clicks = 0;

    BrushDialogTest() {
        // The wall's picture is streamed as a bitmap file.
        RegisterStandardGraphicFormats();
        chart->SetName("Chart1");
        brush = chart->BackWall()->Brush();
        button = new TButtonBrush(&window);
        button->SetParent(&window);
        button->SetBounds(0, 0, 100, 25);
        // The dialog the button opens edits this brush in place, which is why the tests read brush
        // directly while the dialog shows.
        button->LinkBrush(brush);
        button->OnClick = [this](TObject*) { ++clicks; };
    }
    ~BrushDialogTest() override {
        UnregisterStandardGraphicFormats();
        SetDialogService(former);
    }

    std::string Bytes() {
        TMemoryStream s;
        WriteComponentToStream(s, chart);
        return std::string(s.Memory(), size_t(s.Size()));
    }
    // The runner must exist before the click, because the click does not return until the modal
    // dialog closes; act runs inside the dialog and must end it.
    void Run(std::function<void(TBrushDialog&)> act) {
        TModalRunner<TBrushDialog> runner(&window, std::move(act));
        button->Click();
        EXPECT_TRUE(runner.Ran());
    }
    // Clicks eight pixels in and halfway down, landing on a check box's box or inside a button.
    static void Click(TControl* c) { TUserInput().Click(c, QPoint(8, c->Height() / 2)); }
    // The index is set and then the list's click handler is run by hand, giving the same effect as
    // a user's click on that entry.
    static void Choose(TBrushDialog& d, int index) {
        d.LStyle->SetItemIndex(index);
        d.LStyle->OnClick(d.LStyle);
    }
};

TEST_F(BrushDialogTest, EveryStyleEntrySetsTheBrush) {
    struct Case {
        int index;
        TBrushStyle style;  // as left by the entry, the brush starting hatched diagonally
        int imageWidth;     // 0: no image
    };
    // Entries 0 to 7 are the plain styles in TBrushStyle order. From entry 8 on, each entry is a
    // pattern image 16 or 32 pixels wide that leaves the style as it was.
    const Case cases[] = {{0, bsSolid, 0},       {1, bsClear, 0},       {2, bsHorizontal, 0},
                          {3, bsVertical, 0},    {4, bsFDiagonal, 0},   {5, bsBDiagonal, 0},
                          {6, bsCross, 0},       {7, bsDiagCross, 0},   {8, bsFDiagonal, 16},
                          {13, bsFDiagonal, 16}, {19, bsFDiagonal, 16}, {20, bsFDiagonal, 16},
                          {22, bsFDiagonal, 16}, {23, bsFDiagonal, 32}, {26, bsFDiagonal, 32}};
    Run([&](TBrushDialog& d) {
        ASSERT_EQ(d.LStyle->Items()->Count(), TBrushDialog::StyleCount);
        EXPECT_EQ(d.LStyle->Items()->Strings(13), "Zig zag");
        EXPECT_EQ(d.LStyle->Items()->Strings(26), "Snow");
        for (const Case& c : cases) {
            SCOPED_TRACE(d.LStyle->Items()->Strings(c.index));
            // Reset before each entry, so an entry that keeps the style shows as bsFDiagonal.
            brush->SetStyle(bsFDiagonal);
            Choose(d, c.index);
            EXPECT_EQ(brush->Style(), c.style);
            const TPicture* image = brush->ImageIfAny();
            // A picture without a graphic counts as no image.
            const bool hasImage = image && image->Graphic();
            EXPECT_EQ(hasImage ? image->Width() : 0, c.imageWidth);
            EXPECT_EQ(d.Button1->Caption(), hasImage ? "Clea&r" : "B&rowse...");
            // Only entry 1, None, leaves bsClear, which disables both colour buttons.
            EXPECT_EQ(d.BColor->Enabled(), c.style != bsClear);
            EXPECT_EQ(d.BBackColor->Enabled(), c.style != bsClear);
        }
        // Pattern 1: rows AAAA and 0000, so the first row starts white then black, the second
        // is black; only the black pixels paint.
        Choose(d, 8);
        TBitmap* pattern = brush->Image()->Bitmap();
        EXPECT_EQ(pattern->Canvas()->Pixel(0, 0), clWhite);
        EXPECT_EQ(pattern->Canvas()->Pixel(1, 0), clBlack);
        EXPECT_EQ(pattern->Canvas()->Pixel(0, 1), clBlack);
        EXPECT_TRUE(pattern->Transparent());
        EXPECT_EQ(pattern->TransparentColor(), clWhite);
        // Button2 is OK; the click count of 1 after the dialog shows that OnClick fires once the
        // dialog is accepted.
        Click(d.Button2);
    });
    EXPECT_EQ(clicks, 1);
}

// The style list draws each entry's sample in black, left of its name at 20 pixels, whatever the
// brush's colour; "None" is its name alone.
TEST_F(BrushDialogTest, TheStyleListDrawsBlackSamplesAndNoneAsTextAlone) {
    brush->SetColor(clRed);
    brush->SetStyle(bsSolid);
    Run([&](TBrushDialog& d) {
        // The list's Qt widget, grabbed as shown so that pixels of one colour can be counted.
        auto* view = static_cast<QListWidget*>(d.LStyle->Widget());
        const QImage shown = view->viewport()->grab().toImage();
        // Counts pixels of the given colour, alpha ignored, in an item's sample area: from 2 to 16
        // pixels in from its left, and 2 pixels in from its top and bottom.
        auto samplePixels = [&](int item, QRgb rgb) {
            const QRect r = view->visualItemRect(view->item(item));
            int n = 0;
            for (int y = r.top() + 2; y < r.bottom() - 2; ++y)
                for (int x = r.left() + 2; x < r.left() + 16; ++x)
                    n += (shown.pixel(x, y) & 0xFFFFFF) == (rgb & 0xFFFFFF);
            return n;
        };
        EXPECT_EQ(samplePixels(1, qRgb(0, 0, 0)), 0) << "None";
        EXPECT_GT(samplePixels(2, qRgb(0, 0, 0)), 0) << "Horizontal";
        // The red brush must not colour the samples.
        EXPECT_EQ(samplePixels(2, qRgb(255, 0, 0)), 0) << "Horizontal";
        EXPECT_GT(samplePixels(0, qRgb(0, 0, 0)), 0) << "Solid";
        // Button3 is Cancel, so the red solid brush stays as it was.
        Click(d.Button3);
    });
}

TEST_F(BrushDialogTest, CancelPutsTheBrushBackByteForByte) {
    brush->SetColor(clRed);
    brush->SetBackColor(clYellow);
    // The snapshot is taken after the colour and back colour are set; Cancel must restore exactly
    // this.
    const std::string before = Bytes();
    Run([&](TBrushDialog& d) {
        EXPECT_EQ(Bytes(), before);                            // showing changes nothing
        // Entries are 16 pixels high, so y = 6 x 16 + 8 is the middle of entry 6, Cross.
        TUserInput().Click(d.LStyle, QPoint(20, 6 * 16 + 8));  // "Cross"
        EXPECT_EQ(brush->Style(), bsCross);
        // Entry 21 is a pattern, so the brush now also holds an image.
        Choose(d, 21);
        // The colour request from the BColor click takes this answer.
        dialogs.ColorAnswers.push_back(clBlue);
        Click(d.BColor);
        EXPECT_EQ(brush->Color(), clBlue);
        // Making the brush transparent sets its back colour to clNone.
        Click(d.CBTransp);
        EXPECT_EQ(brush->BackColor(), clNone);
        EXPECT_NE(Bytes(), before);
        Click(d.Button3);
    });
    // Cancel undid the style, image, colour and transparency byte for byte.
    EXPECT_EQ(Bytes(), before);
    // OnClick did not fire, because the dialog was cancelled.
    EXPECT_EQ(clicks, 0);
    // OK keeps what was chosen.
    Run([&](TBrushDialog& d) {
        Choose(d, 3);
        Click(d.Button2);
    });
    EXPECT_EQ(brush->Style(), bsVertical);
    EXPECT_EQ(clicks, 1);
}

TEST_F(BrushDialogTest, TransparencyEndsByChoosingABackColour) {
    // An opaque white back, so the transparency box starts unchecked.
    brush->SetBackColor(clWhite);
    Run([&](TBrushDialog& d) {
        EXPECT_FALSE(d.CBTransp->Checked());
        Click(d.CBTransp);
        EXPECT_EQ(brush->BackColor(), clNone);
        EXPECT_TRUE(d.CBTransp->Checked());
        EXPECT_FALSE(d.CBTransp->Enabled());  // no way back by unchecking
        dialogs.ColorAnswers.push_back(clGreen);
        // Choosing a back colour is the way out of transparency: it sets the colour and enables
        // the check box again, unchecked.
        Click(d.BBackColor);
        EXPECT_EQ(brush->BackColor(), clGreen);
        EXPECT_FALSE(d.CBTransp->Checked());
        EXPECT_TRUE(d.CBTransp->Enabled());
        Click(d.Button2);
    });
}

TEST_F(BrushDialogTest, APictureFileBecomesThePatternAndIsCleared) {
    TTempDir dir;
    const std::string file = dir.File("pattern.bmp");
    {
        TBitmap bitmap;
        bitmap.SetSize(5, 7);
        bitmap.SaveToFile(file);
    }
    // A style set beforehand must survive both loading and clearing a picture.
    brush->SetStyle(bsCross);
    Run([&](TBrushDialog& d) {
        EXPECT_EQ(d.Button1->Caption(), "B&rowse...");
        dialogs.FileAnswers.push_back({"", 0});  // cancelled: nothing changes
        Click(d.Button1);
        EXPECT_EQ(brush->ImageIfAny(), nullptr);
        dialogs.FileAnswers.push_back({file, 1});
        Click(d.Button1);
        ASSERT_TRUE(brush->Image()->Graphic());
        EXPECT_EQ(brush->Image()->Width(), 5);
        EXPECT_EQ(brush->Image()->Height(), 7);
        EXPECT_EQ(d.Button1->Caption(), "Clea&r");
        // The list still shows entry 6, which is int(bsCross), while the loaded picture serves as
        // the pattern.
        EXPECT_EQ(d.LStyle->ItemIndex(), int(bsCross));
        // With a picture the button is Clear: the graphic goes, and the preview image empties too.
        Click(d.Button1);
        EXPECT_FALSE(brush->ImageIfAny() && brush->ImageIfAny()->Graphic());
        EXPECT_EQ(d.Button1->Caption(), "B&rowse...");
        EXPECT_EQ(d.Image1->Picture()->Graphic(), nullptr);
        Click(d.Button2);
    });
    // OK after the clear leaves the style at Cross.
    EXPECT_EQ(brush->Style(), bsCross);
}

// A metafile is drawn into a bitmap of its own size for the pattern: one that declares more
// pixels than such a bitmap may have (the finding: 108 bytes bounding 30000 x 20000, once a
// bitmap of 2.4 GB) is refused with a message, and the brush keeps no picture.
TEST_F(BrushDialogTest, AMetafileOfTooManyPixelsIsRefusedWithAMessage) {
    // Lets the .emf file be read as a picture; the formats are unregistered again before the
    // checks below.
    RegisterMetafileFormats();
    TTempDir dir;
    const std::string file = dir.File("huge.emf");
    // Writes the stored metafile input named here, which declares bounds of 30000 x 20000, to the
    // temporary .emf path.
    WritePictureImportFile("brush-emf-bounds-30000x20000.bin", file);
    brush->SetStyle(bsCross);
    // Snapshot with the style set; the refusal must leave the chart just as it was.
    const std::string before = Bytes();
    Run([&](TBrushDialog& d) {
        dialogs.FileAnswers.push_back({file, 1});
        Click(d.Button1);
        // The refused picture leaves no graphic, and the button stays Browse.
        EXPECT_FALSE(brush->ImageIfAny() && brush->ImageIfAny()->Graphic());
        EXPECT_EQ(d.Button1->Caption(), "B&rowse...");
        Click(d.Button2);
    });
    UnregisterMetafileFormats();
    EXPECT_EQ(Bytes(), before);
    // The refusal reaches the user as the program reports any error, through the dialogs.
    ASSERT_EQ(dialogs.Messages.size(), 1u);
    EXPECT_EQ(dialogs.Messages[0].Text,
              "The picture is too large: 30000 x 20000 pixels, more than 33554432.");
}

TEST_F(BrushDialogTest, ABrushWithAPictureOpensWithNoStyleChosen) {
    Run([&](TBrushDialog& d) {
        // Entry 20 is a pattern image; OK keeps it on the brush.
        Choose(d, 20);
        Click(d.Button2);
    });
    Run([&](TBrushDialog& d) {
        // A brush with a picture matches no style entry, so the list opens with none chosen and
        // the button reads Clear.
        EXPECT_EQ(d.LStyle->ItemIndex(), -1);
        EXPECT_EQ(d.Button1->Caption(), "Clea&r");
        EXPECT_TRUE(d.Image1->Picture()->Graphic());
        Click(d.Button3);
    });
}

}  // namespace
