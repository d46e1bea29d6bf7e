// The export dialog: the buttons each tab and format allow, the aspect-locked size, the data
// filter arithmetic, saving a picture, a native stream and data through scripted dialogs, copying
// each picture format offered, and the program's form hook.
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QListWidget>
#include <QRadioButton>
#include <QTabBar>
#include <QTest>
#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "chart/editors/dialogs/FiltersEditor.h"
#include "chart/editors/dialogs/FormatEditor.h"
#include "chart/editors/dialogs/StringsEditor.h"
#include "chart/editors/forms/EditorRoutines.h"
#include "chart/engine/ChartEngineStartup.h"
#include "chart/engine/panel/Chart.h"
#include "chart/engine/standard/LineSeries.h"
#include "chart/engine/standard/LineSeriesClasses.h"
#include "chart/export/ChartDataExport.h"
#include "chart/export/ChartPictureExport.h"
#include "chart/export/ChartStream.h"
#include "chart/export/ExportDialog.h"
#include "chart/export/PictureExportOptions.h"
#include "chart/foundation/ChartPen.h"
#include "chart/foundation/EditorHooks.h"
#include "chart/foundation/FoundationStartup.h"
#include "chart/foundation/ImageFiltered.h"
#include "chart/foundation/LibraryTexts.h"
#include "chart/foundation/TeeFilter.h"
#include "chart/foundation/TeeFilterTransforms.h"
#include "gif/GIFFormat.h"
#include "platform/graphics/Bitmap.h"
#include "platform/graphics/Canvas.h"
#include "platform/graphics/GraphicFormats.h"
#include "platform/graphics/Metafile.h"
#include "platform/graphics/Picture.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/FormatSettings.h"
#include "platform/rtl/StringList.h"
#include "platform/ui/Button.h"
#include "platform/ui/CheckBox.h"
#include "platform/ui/Clipboard.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/Edit.h"
#include "platform/ui/GroupBox.h"
#include "platform/ui/ListBox.h"
#include "platform/ui/Memo.h"
#include "platform/ui/PageControl.h"
#include "platform/ui/RadioGroup.h"
#include "platform/ui/RecordingDialogService.h"
#include "platform/ui/Splitter.h"
#include "platform/ui/UpDown.h"
#include "tests/chart/editors/ModalRunner.h"
#include "tests/platform/ui/UserInput.h"
#include "tests/support/TempDir.h"

namespace {

// A picture format without options.
class TPlainFormat : public TTeeExportFormat {
public:
    std::string Description() const override { return "as &Plain"; }
    std::string FileExtension() const override { return "pln"; }
    std::string FileFilter() const override { return "Plain (*.pln)|*.pln"; }
    void SaveToStream(TStream&) override {}

protected:
    void DoCopyToClipboard() override {}
};

std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

class ExportDialogTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        RegisterStandardGraphicFormats();
        RegisterGIFImageFormat();
        LoadCoreTexts();
        LoadExtendedTexts();
        FoundationUnitStartup();
        ChartEngineUnitStartup();
        RegisterLineSeriesClasses();
        PictureExportUnitStartup();
        RegisterImageFilters();
    }
    void SetUp() override {
        Chart.SetBounds(0, 0, 400, 200);
        auto* line = new TLineSeries(&Chart);
        Chart.AddSeries(line);
        line->SetTitle("EE");
        line->AddY(0.5);
        line->AddY(0.75);
        Form.SetTagObject(&Chart);
        Form.Show();
    }
    void TearDown() override { Form.Hide(); }

    // Picks a format in the list with the mouse.
    void PickFormat(const std::string& description) {
        const int index = Form.LBFormat->Items()->IndexOf(description);
        ASSERT_GE(index, 0) << description;
        auto* list = static_cast<QListWidget*>(Form.LBFormat->Widget());
        const TRect r = Form.LBFormat->ItemRect(index);
        TUserInput().Click(
            Form.LBFormat,
            list->viewport()->mapTo(list, QPoint((r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2)));
        ASSERT_EQ(Form.LBFormat->ItemIndex(), index);
    }
    static void ClickButton(TControl* button) {
        TUserInput().Click(button, QPoint(button->Width() / 2, button->Height() / 2));
    }

    void Buttons(bool copy, bool save, bool send) {
        EXPECT_EQ(Form.BCopy->Enabled(), copy);
        EXPECT_EQ(Form.BSave->Enabled(), save);
        EXPECT_EQ(Form.BSend->Enabled(), send);
    }

    TTempDir Dir;
    TRecordingDialogService Dialogs;
    TChart Chart{nullptr};
    TTeeExportForm Form{nullptr};
};

TEST_F(ExportDialogTest, ButtonsFollowTabAndFormat) {
    Buttons(true, true, true);
    Form.PageControl1->SetActivePage(Form.TabData);
    Form.EnableButtons();
    Buttons(true, true, true);
    Form.RGText->SetItemIndex(3);  // Excel: no copy
    Buttons(false, true, true);
    Form.PageControl1->SetActivePage(Form.TabNative);
    Form.EnableButtons();
    Buttons(false, true, true);
    EXPECT_FALSE(Form.BViewNative->Enabled());
    Form.CBNativeFormat->SetItemIndex(1);
    Buttons(true, true, true);
    EXPECT_TRUE(Form.BViewNative->Enabled());

    // A chart without series has no data to export.
    TChart empty(nullptr);
    TTeeExportForm other(nullptr);
    other.SetTagObject(&empty);
    other.Show();
    other.PageControl1->SetActivePage(other.TabData);
    other.EnableButtons();
    EXPECT_FALSE(other.BCopy->Enabled());
    EXPECT_FALSE(other.BSave->Enabled());
    other.Hide();
}

TEST_F(ExportDialogTest, SizeKeepsTheAspect) {
    EXPECT_EQ(Form.UDWidth->Position(), 400);
    Form.EWidth->SetText("300");
    EXPECT_EQ(Form.UDHeight->Position(), 150);
    Form.EHeight->SetText("101");
    EXPECT_EQ(Form.UDWidth->Position(), 202);
}

// A width typed with "Keep aspect ratio" gives the height, and the file saved has both: its
// header, read here byte by byte, says so.
TEST_F(ExportDialogTest, TypedSizeIsTheSizeSaved) {
    ASSERT_TRUE(Form.CBAspect->Checked());
    Form.LBFormat->SetItemIndex(Form.LBFormat->Items()->IndexOf("as Bitmap"));
    TUserInput::ClickTab(Form.TabPicture);
    TUserInput::ClickTab(Form.TabSize);
    TUserInput::Type(Form.EWidth, "800");
    EXPECT_EQ(Form.EHeight->Text(), "400");
    Dialogs.FileAnswers.push_back({Dir.File("typed.bmp")});
    TUserInput().Click(Form.BSave, QPoint(Form.BSave->Width() / 2, Form.BSave->Height() / 2));
    const std::string bytes = ReadFile(Dir.File("typed.bmp"));
    ASSERT_GT(bytes.size(), 26u);
    auto field = [&](size_t at) {
        return int(uint8_t(bytes[at]) | uint8_t(bytes[at + 1]) << 8 | uint8_t(bytes[at + 2]) << 16 |
                   uint8_t(bytes[at + 3]) << 24);
    };
    EXPECT_EQ(field(18), 800);
    EXPECT_EQ(std::abs(field(22)), 400);  // rows stored bottom up or top down

    // Text that is no size, once left, shows the size that is used (it stayed on show before).
    for (const char* text : {"abc", "", "1e3", "-"}) {
        SCOPED_TRACE(text);
        TUserInput::TypeAndTab(Form.EWidth, text);
        EXPECT_EQ(Form.EWidth->Text(), "800");
        EXPECT_EQ(Form.EHeight->Text(), "400");
    }
}

TEST_F(ExportDialogTest, DataFilterPositionsAndExtensions) {
    const char* extensions[] = {"txt", "txt", "csv", "txt", "txt", "xml", "htm", "xls"};
    for (int p = 1; p <= 8; ++p) EXPECT_EQ(DataFileExtension(p), extensions[p - 1]) << p;
    Form.RGText->SetItemIndex(2);
    EXPECT_EQ(Form.DataFilterPosition(), 7);
    Form.RGText->SetItemIndex(0);
    Form.CBDelim->SetItemIndex(2);
    EXPECT_EQ(Form.DataFilterPosition(), 3);
    // The series choice starts with all of them.
    EXPECT_EQ(Form.CBSeries->Items()->Get(0), "(all)");
    EXPECT_EQ(Form.CBSeries->Items()->Get(1), "EE");
}

TEST_F(ExportDialogTest, SavingChoosesByTheFilesExtension) {
    // The metafile format selected, a ".bmp" name: a bitmap is written.
    Form.LBFormat->SetItemIndex(Form.LBFormat->Items()->IndexOf("as Metafile"));
    Dialogs.FileAnswers.push_back({Dir.File("chart.bmp")});
    Form.BSaveClick();
    EXPECT_EQ(ReadFile(Dir.File("chart.bmp")).substr(0, 2), "BM");

    // The metafile format writes the kind the name or the filter asks for, for that save only.
    auto isEmf = [](const std::string& bytes) {
        return bytes.size() > 44 && bytes.substr(40, 4) == " EMF";
    };
    auto* metafile = static_cast<TEMFExportFormat*>(Form.SelectedFormat());
    ASSERT_TRUE(metafile->Enhanced());
    struct PictureCase {
        const char* typed;
        int filter;
        const char* written;
        bool emf;
    };
    const PictureCase pictures[] = {
        {"chart.wmf", 1, "chart.wmf", false}, {"chart.emf", 2, "chart.emf", true},
        {"plain", 2, "plain.wmf", false},     {"rich", 1, "rich.emf", true},
        {"pic", 3, "pic.bmp", false},
    };
    for (const PictureCase& c : pictures) {
        SCOPED_TRACE(c.typed);
        Dialogs.FileAnswers.push_back({Dir.File(c.typed), c.filter});
        Form.BSaveClick();
        const std::string bytes = ReadFile(Dir.File(c.written));
        ASSERT_GT(bytes.size(), 44u);
        EXPECT_EQ(isEmf(bytes), c.emf);
        EXPECT_TRUE(metafile->Enhanced());
    }
    EXPECT_EQ(ReadFile(Dir.File("pic.bmp")).substr(0, 2), "BM");
    EXPECT_EQ(ReadFile(Dir.File("plain.wmf")).substr(0, 4), "\xD7\xCD\xC6\x9A");

    // Data through the filters: the filter chosen decides the delimiter, whatever the combo
    // said, and the extension of a name typed without one.
    Form.PageControl1->SetActivePage(Form.TabData);
    Form.CBIndex->SetChecked(true);
    struct Case {
        const char* typed;
        int filter;
        const char* written;
        const char* firstRow;
    };
    const Case cases[] = {
        {"comma.csv", 3, "comma.csv", "Index,EE\r\n0,0.5\r\n"},
        {"tab", 2, "tab.txt", "Index\tEE\r\n0\t0.5\r\n"},
        {"space", 1, "space.txt", "Index EE\r\n0 0.5\r\n"},
        {"colon.txt", 4, "colon.txt", "Index:EE\r\n0:0.5\r\n"},
        {"data", 6, "data.xml", "<?xml"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        Form.CBDelim->SetItemIndex(1);  // Tab
        Dialogs.FileAnswers.push_back({Dir.File(c.typed), c.filter});
        Form.BSaveClick();
        const std::string written = ReadFile(Dir.File(c.written));
        EXPECT_EQ(written.substr(0, std::string(c.firstRow).size()), c.firstRow) << written;
    }
    Form.CBIndex->SetChecked(false);
    Form.RGText->SetItemIndex(0);
    // The HTML filter picks the HTML format.
    Dialogs.FileAnswers.push_back({Dir.File("data.htm"), 7});
    Form.BSaveClick();
    EXPECT_EQ(Form.RGText->ItemIndex(), 2);
    EXPECT_EQ(ReadFile(Dir.File("data.htm")).substr(0, 18), "<table border=\"1\">");

    // Native text, whatever extension was typed.
    Form.PageControl1->SetActivePage(Form.TabNative);
    Form.CBNativeFormat->SetItemIndex(1);
    Dialogs.FileAnswers.push_back({Dir.File("chart.tee")});
    Form.BSaveClick();
    EXPECT_EQ(ReadFile(Dir.File("chart.txt")).substr(0, 6), "object");
    EXPECT_EQ(Dialogs.FileRequests.back().Filter, "DarEzaro files (*.txt)|*.txt");
}

// Data saved as a spreadsheet with "Use Series Format" over an earlier export: a value of 1000
// and more is written like any other; a chart too long for a spreadsheet is refused and the
// earlier file stays as it was.
TEST_F(ExportDialogTest, SpreadsheetSavesWriteEveryValueOrLeaveTheFile) {
    TChartSeries* line = Chart.GetSeries(0);
    line->AddY(1234.5);
    Form.PageControl1->SetActivePage(Form.TabData);
    Form.CBUseSeriesFormat->SetChecked(true);
    const std::string file = Dir.File("data.xls");
    Dialogs.FileAnswers.push_back({file, 8});
    ASSERT_NO_THROW(Form.BSaveClick());
    const std::string written = ReadFile(file);
    const double thousands = 1234.5;
    EXPECT_NE(written.find(std::string(reinterpret_cast<const char*>(&thousands), 8)),
              std::string::npos);
    EXPECT_EQ(written.substr(written.size() - 4), std::string("\x0A\x00\x00\x00", 4));

    for (int i = 0; i < 0x10000; ++i) line->AddY(i);
    Dialogs.FileAnswers.push_back({file, 8});
    EXPECT_THROW(Form.BSaveClick(), ChartException);
    EXPECT_EQ(ReadFile(file), written);
    Form.CBUseSeriesFormat->SetChecked(false);
    Form.RGText->SetItemIndex(0);
}

TEST_F(ExportDialogTest, FormatOptionsAreEmbedded) {
    Form.LBFormat->SetItemIndex(Form.LBFormat->Items()->IndexOf("as Metafile"));
    Form.LBFormatClick();
    auto* emf = dynamic_cast<TEMFExportFormat*>(Form.SelectedFormat());
    ASSERT_NE(emf, nullptr);
    ASSERT_NE(emf->Options(false), nullptr);
    EXPECT_EQ(Form.PageOptions->ActivePage(), Form.TabOptions);
    // Clearing "Enhanced" makes the format write plain metafiles.
    static_cast<TEMFOptions*>(emf->Options(false))->CBEnhanced->SetChecked(false);
    EXPECT_EQ(emf->FileExtension(), "wmf");

    // Formats without options (a program may add one) show the size.
    AddExportFormat(&NewExportFormat<TPlainFormat>);
    Form.Hide();
    Form.Show();
    Form.LBFormat->SetItemIndex(Form.LBFormat->Items()->IndexOf("as Plain"));
    Form.LBFormatClick();
    EXPECT_EQ(Form.PageOptions->ActivePage(), Form.TabSize);
    RemoveExportFormat(&NewExportFormat<TPlainFormat>);
    Form.Hide();
    Form.Show();

    // The bitmap's options set its colours; monochrome disables the colour choice.
    Form.LBFormat->SetItemIndex(Form.LBFormat->Items()->IndexOf("as Bitmap"));
    Form.LBFormatClick();
    auto* bmp = static_cast<TBMPExportFormat*>(Form.SelectedFormat());
    auto* options = static_cast<TBMPOptions*>(bmp->Options(false));
    ASSERT_NE(options, nullptr);
    options->CBMono->SetChecked(true);
    EXPECT_TRUE(bmp->Monochrome);
    EXPECT_FALSE(options->CBColors->Enabled());
    EXPECT_EQ(bmp->Bitmap()->PixelFormat(), pf1bit);
}

// Every format the list offers copies its picture: picked and copied with the mouse, the
// clipboard holds the chart, read back as a paste reads it: the bitmap as an image; the metafile
// as its file, played back, with an image of it beside for programs that know no metafile.
TEST_F(ExportDialogTest, EveryOfferedFormatCopiesItsPicture) {
    Chart.SetColor(clYellow);
    Chart.SetBevelOuter(bvNone);
    Chart.SetView3D(false);
    auto* line = static_cast<TLineSeries*>(Chart.GetSeries(0));
    line->SetSeriesColor(clRed);
    line->LinePen()->SetWidth(5);
    auto showsTheChart = [](TBitmap& picture) {
        EXPECT_EQ(picture.Width(), 400);
        EXPECT_EQ(picture.Height(), 200);
        EXPECT_EQ(picture.Canvas()->Pixel(1, 1), clYellow);
        int red = 0;
        for (int y = 0; y < picture.Height(); ++y)
            for (int x = 0; x < picture.Width(); ++x) red += picture.Canvas()->Pixel(x, y) == clRed;
        EXPECT_GT(red, 400) << "the line";
    };
    ASSERT_EQ(Form.LBFormat->Count(), 2);
    for (const char* description : {"as Bitmap", "as Metafile"}) {
        SCOPED_TRACE(description);
        Clipboard()->SetAsText("earlier");
        PickFormat(description);
        ClickButton(Form.BCopy);
        for (const auto& m : Dialogs.Messages) ADD_FAILURE() << m.Text;
        Dialogs.Messages.clear();
        TBitmap image;
        ASSERT_TRUE(Clipboard()->GetGraphic(image));
        showsTheChart(image);
        if (std::string(description) != "as Metafile") continue;
        TMetafile metafile;
        ASSERT_TRUE(Clipboard()->GetGraphic(metafile));
        TBitmap played(400, 200);
        played.SetPixelFormat(pf24bit);
        played.Canvas()->Draw(0, 0, &metafile);
        showsTheChart(played);
    }
}

// The program's form hook sees the dialog at each showing, filled, and each format's options
// as the list embeds them.
TEST_F(ExportDialogTest, ShowingAndEmbeddedOptionsApplyTheFormHook) {
    std::vector<void*> hooked;
    FormHook = [&](TForm*, void* data, int) { hooked.push_back(data); };
    Form.Hide();
    Form.Show();
    EXPECT_EQ(std::count(hooked.begin(), hooked.end(), &Form), 1);
    PickFormat("as Metafile");
    TTeeExportFormat* emf = Form.SelectedFormat();
    ASSERT_NE(emf, nullptr);
    TForm* options = emf->Options(false);
    ASSERT_NE(options, nullptr);
    EXPECT_GE(std::count(hooked.begin(), hooked.end(), options), 1);
    // Without a panel there is nothing to fill, and the hook still sees the form.
    TTeeExportForm bare(nullptr);
    bare.Show();
    EXPECT_EQ(std::count(hooked.begin(), hooked.end(), &bare), 1);
    bare.Hide();
    FormHook = nullptr;
}

TEST_F(ExportDialogTest, ViewShowsTheNativeTextReadOnly) {
    Form.PageControl1->SetActivePage(Form.TabNative);
    Form.CBNativeFormat->SetItemIndex(1);  // Text
    Form.EnableButtons();
    ASSERT_TRUE(Form.BViewNative->Enabled());
    const auto native = Form.NativeStream();
    const std::string expected(static_cast<const char*>(native->Memory()), size_t(native->Size()));
    std::string shown;
    bool readOnly = false;
    TModalRunner<TStringsEditor> run(&Form, [&](TStringsEditor& editor) {
        shown = editor.Memo1->Lines()->Text();
        readOnly = editor.Memo1->ReadOnly();
        editor.Button1->Click();
    });
    Form.BViewNative->Click();
    ASSERT_TRUE(run.Ran());
    EXPECT_TRUE(readOnly);
    EXPECT_NE(shown.find("object"), std::string::npos) << shown;
    TStringList lines;
    lines.SetText(expected);
    EXPECT_EQ(shown, lines.Text());
}

TEST_F(ExportDialogTest, ValueFormatPresetsAndTheFormatDialog) {
    TStringList presets;
    AddValueFormatPresets(presets);
    EXPECT_EQ(Form.SeriesValueFormat->Items()->Text(), presets.Text());
    Form.PageControl1->SetActivePage(Form.TabData);
    Form.SeriesValueFormat->SetText("0.0");
    bool dateTimeOffered = false;
    TModalRunner<TFormatEditor> run(&Form, [&](TFormatEditor& d) {
        dateTimeOffered = d.RBDate->Visible();
        d.CBThousands->SetChecked(true);
        d.Button1->Click();
    });
    ASSERT_TRUE(Form.BFormat->Enabled());
    Form.BFormat->Click();
    ASSERT_TRUE(run.Ran());
    EXPECT_TRUE(dateTimeOffered);
    EXPECT_EQ(Form.SeriesValueFormat->Text(), "#,##0.0");
    EXPECT_EQ(Form.CreateDataExporter()->ValueFormat(), "#,##0.0");

    // "Use Series Format" takes the format and its button away.
    Form.CBUseSeriesFormat->SetChecked(true);
    EXPECT_FALSE(Form.SeriesValueFormat->Enabled());
    EXPECT_FALSE(Form.BFormat->Enabled());
}

TEST_F(ExportDialogTest, BitmapFiltersAreEditedOnTheFormat) {
    Form.LBFormat->SetItemIndex(Form.LBFormat->Items()->IndexOf("as Bitmap"));
    Form.LBFormatClick();
    auto* bmp = static_cast<TBMPExportFormat*>(Form.SelectedFormat());
    auto* options = static_cast<TBMPOptions*>(bmp->Options(false));
    ASSERT_NE(options, nullptr);
    EXPECT_EQ(options->Button1->Caption(), "&Filters...");
    const auto plain = bmp->Bitmap(false);
    // Cancel adds nothing; OK keeps the filter added, and the preview shows it.
    for (bool ok : {false, true}) {
        TModalRunner<TFiltersEditor> run(options, [&](TFiltersEditor& d) {
            d.AddFilterClick(0);
            (ok ? d.BOK : d.BCancel)->Click();
        });
        options->Button1->Click();
        ASSERT_TRUE(run.Ran());
        EXPECT_EQ(bmp->Filters().Count(), ok ? 1 : 0);
    }
    // The first filter offered inverts: the preview shows the plain picture inverted.
    auto* preview = dynamic_cast<TBitmap*>(options->ImageFiltered1->Picture()->Graphic());
    ASSERT_NE(preview, nullptr);
    const TColor before = plain->Canvas()->Pixel(5, 5);
    EXPECT_EQ(preview->Canvas()->Pixel(5, 5), TColor(0xFFFFFF & ~int(before)));
}

TEST_F(ExportDialogTest, SendWithoutMailDisablesItself) {
    Form.BSendClick();
    EXPECT_FALSE(Form.BSend->Enabled());
}

// Driven as the user drives it: the tabs and the radio buttons clicked, the access keys pressed
// and the splitter dragged.
TEST_F(ExportDialogTest, AccessKeysTabsAndTheSplitterWork) {
    EXPECT_FALSE(Form.Widget()->windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_FALSE(Form.Widget()->windowFlags() & Qt::WindowMinimizeButtonHint);
    TUserInput::Activate(Form.Widget());
    auto pressAlt = [&](int key, TWinControl* focused) {
        TUserInput::Key(&Form, key, {}, Qt::AltModifier);
        EXPECT_TRUE(focused->Focused()) << char(key);
    };
    TUserInput::ClickTab(Form.TabData);
    for (auto [key, control] :
         std::initializer_list<std::pair<int, TWinControl*>>{{Qt::Key_R, Form.CBSeries},
                                                             {Qt::Key_V, Form.SeriesValueFormat},
                                                             {Qt::Key_D, Form.CBDelim},
                                                             {Qt::Key_Q, Form.EQuotes}})
        pressAlt(key, control);
    // "Excel" takes the delimiter and Copy away; shown again, the page is back on "Text".
    auto* excel = Form.RGText->Widget()->findChildren<QRadioButton*>().at(3);
    TUserInput().Click(excel, QPoint(5, excel->height() / 2));
    EXPECT_EQ(Form.RGText->ItemIndex(), 3);
    EXPECT_FALSE(Form.BCopy->Enabled());
    EXPECT_FALSE(Form.CBDelim->Enabled());
    Form.Hide();
    Form.Show();
    EXPECT_EQ(Form.RGText->ItemIndex(), 0);
    EXPECT_TRUE(Form.CBDelim->Enabled());
    EXPECT_TRUE(Form.BCopy->Enabled());

    TUserInput::Activate(Form.Widget());
    TUserInput::ClickTab(Form.TabPicture);
    pressAlt(Qt::Key_F, Form.LBFormat);
    TUserInput::ClickTab(Form.TabSize);
    pressAlt(Qt::Key_W, Form.EWidth);
    pressAlt(Qt::Key_H, Form.EHeight);
    // The splitter gives the format list the width it is dragged to; the options take the rest.
    const int listWidth = Form.GroupFormat->Width();
    const int optionsWidth = Form.PageOptions->Width();
    TUserInput drag;
    const QPoint grip(Form.SplitterFormat->Width() / 2, 40);
    drag.Press(Form.SplitterFormat, grip);
    drag.Move(Form.SplitterFormat, grip + QPoint(30, 0));
    drag.Release(Form.SplitterFormat, grip + QPoint(30, 0));
    EXPECT_EQ(Form.GroupFormat->Width(), listWidth + 30);
    EXPECT_EQ(Form.PageOptions->Width(), optionsWidth - 30);
}

}  // namespace

namespace {

// With "Keep aspect ratio" a height whose width would pass the largest width the box takes
// (3000) gives a picture of the chart's shape all the same: the width stops at 3000 and the
// height follows it. The width was clamped without the height following: 1600 typed for the
// 400 x 200 chart showed 3000 x 1600 and saved a picture stretched out of its shape.
TEST_F(ExportDialogTest, AHeightPastTheWidestKeepsTheAspect) {
    ASSERT_TRUE(Form.CBAspect->Checked());
    Form.LBFormat->SetItemIndex(Form.LBFormat->Items()->IndexOf("as Bitmap"));
    TUserInput::ClickTab(Form.TabPicture);
    TUserInput::ClickTab(Form.TabSize);
    TUserInput::TypeAndTab(Form.EHeight, "1600");
    EXPECT_EQ(Form.EWidth->Text(), "3000");
    EXPECT_EQ(Form.EHeight->Text(), "1500");
    Dialogs.FileAnswers.push_back({Dir.File("tall.bmp")});
    TUserInput().Click(Form.BSave, QPoint(Form.BSave->Width() / 2, Form.BSave->Height() / 2));
    const std::string bytes = ReadFile(Dir.File("tall.bmp"));
    ASSERT_GT(bytes.size(), 26u);
    auto field = [&](size_t at) {
        return int(uint8_t(bytes[at]) | uint8_t(bytes[at + 1]) << 8 | uint8_t(bytes[at + 2]) << 16 |
                   uint8_t(bytes[at + 3]) << 24);
    };
    EXPECT_EQ(field(18), 2 * std::abs(field(22)));  // the chart's 2 : 1
}

// The same turned on its side: a chart twice as tall as wide, a width whose height would pass
// the tallest, and a height typed past the tallest itself.
TEST_F(ExportDialogTest, AWidthPastTheTallestKeepsTheAspect) {
    Form.Hide();
    Chart.SetBounds(0, 0, 200, 400);
    Form.Show();
    ASSERT_TRUE(Form.CBAspect->Checked());
    TUserInput::ClickTab(Form.TabPicture);
    TUserInput::ClickTab(Form.TabSize);
    const struct {
        TEdit* typed;
        const char* text;
        const char* width;
        const char* height;
    } cases[] = {
        {Form.EWidth, "1600", "1500", "3000"},  // the height would pass the tallest
        {Form.EWidth, "100", "100", "200"},
        {Form.EWidth, "4000", "1500", "3000"},  // past the widest, and its height past the tallest
        {Form.EHeight, "500", "250", "500"},
        {Form.EHeight, "4000", "1500", "3000"},  // past the tallest itself
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.typed == Form.EWidth ? "width " : "height ") + c.text);
        TUserInput::TypeAndTab(c.typed, c.text);
        EXPECT_EQ(Form.EWidth->Text(), c.width);
        EXPECT_EQ(Form.EHeight->Text(), c.height);
    }
}

// A chart larger than the largest size the boxes take for typing (3000), as a large screen or a
// stored chart gives it, saved with the size the dialog opens with and nothing typed: the file,
// read back by the image codec, is the chart as it shows, pixel for pixel. The dialog put the
// chart's size in by SetPosition, which cut that side to 3000 and left the other: a 3200 x 1600
// chart was saved 3000 x 1600, stretched out of its shape. Wide and tall alike.
TEST_F(ExportDialogTest, AChartWiderThanTheWidestSizeTypedIsSavedOfItsShapeUntouched) {
    for (const QSize size : {QSize(3200, 1600), QSize(1600, 3200)}) {
        SCOPED_TRACE(std::to_string(size.width()) + " x " + std::to_string(size.height()));
        Form.Hide();
        Chart.SetBounds(0, 0, size.width(), size.height());
        Form.Show();
        ASSERT_TRUE(Form.CBAspect->Checked());
        Form.LBFormat->SetItemIndex(Form.LBFormat->Items()->IndexOf("as Bitmap"));
        TUserInput::ClickTab(Form.TabPicture);
        TUserInput::ClickTab(Form.TabSize);
        EXPECT_EQ(Form.EWidth->Text(), std::to_string(size.width()));
        EXPECT_EQ(Form.EHeight->Text(), std::to_string(size.height()));
        const std::string file = Dir.File("large" + std::to_string(size.width()) + ".bmp");
        Dialogs.FileAnswers.push_back({file});
        ClickButton(Form.BSave);
        const QImage saved(QString::fromStdString(file));
        EXPECT_EQ(saved.width(), size.width());
        ASSERT_EQ(saved.height(), size.height());
        TBMPExportFormat asShown;  // no size given: the chart's own
        asShown.Panel = &Chart;
        EXPECT_EQ(saved.convertToFormat(QImage::Format_RGB32),
                  asShown.Bitmap()->Image().convertToFormat(QImage::Format_RGB32));
    }
    // A chart of a size the boxes take, shown after it, types no further than the boxes take.
    Form.Hide();
    Chart.SetBounds(0, 0, 400, 200);
    Form.Show();
    TUserInput::ClickTab(Form.TabPicture);
    TUserInput::ClickTab(Form.TabSize);
    TUserInput::TypeAndTab(Form.EWidth, "3200");
    EXPECT_EQ(Form.EWidth->Text(), "3000");
    EXPECT_EQ(Form.EHeight->Text(), "1500");
}

}  // namespace

namespace {

// A custom delimiter that is no ASCII character ("§", "¦", "·" are in use as delimiters):
// typed into its one-character box, the copied data has it between the cells. It was taken as
// the first byte of the text: the cells were joined by half a character, which every reader
// shows as a broken one.
TEST_F(ExportDialogTest, ACustomDelimiterBeyondAsciiSeparatesTheCells) {
    TUserInput::Activate(Form.Widget());
    TUserInput::ClickTab(Form.TabData);
    TUserInput().Click(Form.CBIndex, QPoint(6, Form.CBIndex->Height() / 2));
    ASSERT_TRUE(Form.CBIndex->Checked());
    Form.CBDelim->SetItemIndex(4);  // Custom
    Form.CBDelim->OnChange(Form.CBDelim);
    ASSERT_TRUE(Form.ECustom->Enabled());
    TUserInput::TypeAndTab(Form.ECustom, "\u00a7");
    ASSERT_EQ(Form.ECustom->Text(), "\u00a7");
    ClickButton(Form.BCopy);
    EXPECT_EQ(Clipboard()->AsText(), "Index\u00a7EE\r\n0\u00a70.5\r\n1\u00a70.75\r\n\r\n");
    // A file holds it in the file's code page, as it holds the rest of the text.
    Dialogs.FileAnswers.push_back({Dir.File("custom.txt"), 5});
    ClickButton(Form.BSave);
    EXPECT_EQ(ReadFile(Dir.File("custom.txt")),
              "Index\xA7"
              "EE\r\n0\xA7"
              "0.5\r\n1\xA7"
              "0.75\r\n\r\n");
}

// Choosing "Custom" by key puts the cursor in the one-character delimiter box: the character
// typed replaces the one it holds (put after it, the box's length refused it).
TEST_F(ExportDialogTest, TheDelimiterTypedAfterChoosingCustomReplacesTheOneShown) {
    TUserInput::Activate(Form.Widget());
    TUserInput::ClickTab(Form.TabData);
    TUserInput().Click(Form.CBIndex, QPoint(6, Form.CBIndex->Height() / 2));
    ASSERT_TRUE(Form.CBIndex->Checked());
    Form.ECustom->SetText(";");
    TUserInput::Key(&Form, Qt::Key_D, {}, Qt::AltModifier);
    ASSERT_TRUE(Form.CBDelim->Focused());
    for (int i = 0; i < 5 && Form.CBDelim->ItemIndex() < 4; ++i)
        TUserInput::Key(Form.CBDelim, Qt::Key_Down);
    ASSERT_EQ(Form.CBDelim->Text(), "Custom");
    ASSERT_TRUE(TUserInput::FocusIn(Form.ECustom));
    TUserInput::Keys(Form.ECustom, "#");
    TUserInput::Tab(Form.ECustom);
    EXPECT_EQ(Form.ECustom->Text(), "#");
    ClickButton(Form.BCopy);
    EXPECT_EQ(Clipboard()->AsText(), "Index#EE\r\n0#0.5\r\n1#0.75\r\n\r\n");
}

// The value format list offers the usual patterns; the box shows and takes patterns in the user's
// separators (the format dialog builds them so). Picking the first one, the grouped number, by
// keys exports the values grouped and with the user's decimal separator, under a comma-decimal
// locale as under its dot mirror.
TEST_F(ExportDialogTest, AValueFormatPickedFromTheListExportsInTheUsersSeparators) {
    const struct {
        char decimal, thousand;
        const char* copied;
    } cases[] = {{',', '.', "EE\r\n0,5\r\n0,75\r\n1.234,5\r\n\r\n"},
                 {'.', ',', "EE\r\n0.5\r\n0.75\r\n1,234.5\r\n\r\n"}};
    Chart.GetSeries(0)->AddY(1234.5);
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(1, c.decimal));
        TFormatSettings locale;
        locale.DecimalSeparator = c.decimal;
        locale.ThousandSeparator = c.thousand;
        const TFormatSettingsGuard pinLocale(locale);
        Form.Hide();
        Form.Show();
        TUserInput::Activate(Form.Widget());
        TUserInput::ClickTab(Form.TabData);
        ASSERT_TRUE(Form.SeriesValueFormat->Enabled());
        TUserInput().Click(Form.SeriesValueFormat, QPoint(6, Form.SeriesValueFormat->Height() / 2));
        ASSERT_TRUE(TUserInput::FocusIn(Form.SeriesValueFormat));
        TUserInput::Key(Form.SeriesValueFormat, Qt::Key_Home, {}, Qt::ControlModifier);
        for (int i = 0; i < 12 && Form.SeriesValueFormat->ItemIndex() != 0; ++i)
            TUserInput::Key(Form.SeriesValueFormat, Qt::Key_Up);
        if (Form.SeriesValueFormat->ItemIndex() != 0)
            TUserInput::Key(Form.SeriesValueFormat, Qt::Key_Down);
        ASSERT_EQ(Form.SeriesValueFormat->ItemIndex(), 0);
        const std::string picked = Form.SeriesValueFormat->Text();
        ClickButton(Form.BCopy);
        EXPECT_EQ(Clipboard()->AsText(), c.copied) << "picked " << picked;
    }
}

}  // namespace
