// The extended XY series as the program meets them: registered in the galleries under their
// names and pages with their editors, and each created from its entry, given sample values,
// drawn, edited through its form and streamed back.
#include <gtest/gtest.h>

#include <QFont>
#include <QTabBar>
#include <QTest>
#include <QWidget>
#include <memory>
#include <string>
#include <vector>

#include "chart/editors/dialogs/PointerEditor.h"
#include "chart/foundation/ChartPen.h"
#include "chart/foundation/TeeButtons.h"
#include "chart/foundation/TeeFilterPicture.h"
#include "chart/foundation/TeeFont.h"
#include "chart/series/xy/ArrowSeries.h"
#include "chart/series/xy/ArrowSeriesEditor.h"
#include "chart/series/xy/BubbleSeries.h"
#include "chart/series/xy/BubbleSeriesEditor.h"
#include "chart/series/xy/ChartShape.h"
#include "chart/series/xy/ChartShapeEditor.h"
#include "chart/series/xy/ErrorBarSeries.h"
#include "chart/series/xy/ErrorSeries.h"
#include "chart/series/xy/ErrorSeriesEditor.h"
#include "chart/series/xy/GanttSeries.h"
#include "chart/series/xy/GanttSeriesEditor.h"
#include "chart/series/xy/HighLowEditor.h"
#include "chart/series/xy/HighLowLineEditor.h"
#include "chart/series/xy/HighLowLineSeries.h"
#include "chart/series/xy/HighLowSeries.h"
#include "chart/series/xy/ImageBarSeries.h"
#include "chart/series/xy/ImageBarSeriesEditor.h"
#include "platform/graphics/GraphicFormats.h"
#include "platform/rtl/StringList.h"
#include "platform/ui/Button.h"
#include "platform/ui/CheckBox.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/Edit.h"
#include "platform/ui/Label.h"
#include "platform/ui/Memo.h"
#include "platform/ui/PageControl.h"
#include "platform/ui/RadioGroup.h"
#include "platform/ui/ScrollBar.h"
#include "tests/chart/series/GalleryRoundTrip.h"
#include "tests/platform/ui/UserInput.h"

namespace {

// Each field is checked against the gallery entry found by name: the page text it sits on, the
// class it creates, the number of sample series it reports, and the name of the editor class that
// class reports.
struct XYEntryCase {
    const char* name;
    const char* page;
    const char* className;
    int sampleSeries;
    const char* editor;
};
// Error Bar and Error share one editor, as do ImagePoint and DeltaPoint. Shape and Arrow are the
// entries that report two sample series. Both table-driven tests below walk this table in order.
const XYEntryCase XYEntries[] = {
    {"Gantt", "Standard", "TGanttSeries", 1, "TGanttSeriesEditor"},
    {"Shape", "Standard", "TChartShape", 2, "TChartShapeEditor"},
    {"Bubble", "Standard", "TBubbleSeries", 1, "TBubbleSeriesEditor"},
    {"Arrow", "Extended", "TArrowSeries", 2, "TArrowSeriesEditor"},
    {"Error Bar", "Stats", "TErrorBarSeries", 1, "TErrorSeriesEditor"},
    {"Error", "Stats", "TErrorSeries", 1, "TErrorSeriesEditor"},
    {"High-Low", "Stats", "THighLowSeries", 1, "THighLowEditor"},
    {"HighLow Line", "Stats", "THighLowLineSeries", 1, "THighLowLineEditor"},
    {"ImageBar", "Other", "TImageBarSeries", 1, "TImageBarSeriesEditor"},
    {"ImagePoint", "Other", "TImagePointSeries", 1, "TSeriesPointerEditor"},
    {"DeltaPoint", "Other", "TDeltaPointSeries", 1, "TSeriesPointerEditor"},
};

// Members are built before the constructor body runs, so the series library is started before the
// graphic formats are registered.
class XYGalleryTest : public ::testing::Test {
protected:
    // The pictures of the image series are stored in the bitmap's file form.
    XYGalleryTest() { RegisterStandardGraphicFormats(); }
    // Kept for the whole test, so every series class and gallery entry the test looks up is
    // registered while it runs.
    TSeriesLibraryStartup Library;
};

TEST_F(XYGalleryTest, EntriesAndEditorsRegistered) {
    for (const XYEntryCase& c : XYEntries) {
        SCOPED_TRACE(c.name);
        TTeeSeriesType* e = FindGalleryEntry(c.name);
        // An ASSERT returns from the whole test body, not only from this loop pass, so a missing
        // entry ends the test at the first name not found.
        ASSERT_NE(e, nullptr);
        EXPECT_EQ(*e->PageText, c.page);
        EXPECT_EQ(e->SampleSeriesCount, c.sampleSeries);
        ASSERT_NE(e->SeriesClassRef, nullptr);
        EXPECT_EQ(e->SeriesClassRef->ClassName(), c.className);
        // The name the element reports must also be a class the registry can find, so a misspelt
        // editor name fails here and not only when a form is opened.
        EXPECT_EQ(TCustomChartElement::EditorClassNameOf(e->SeriesClassRef), c.editor);
        EXPECT_NE(FindClass(c.editor), nullptr);
    }
}

// Every series: sample values, a drawing, its form opened, streamed back unchanged.
TEST_F(XYGalleryTest, EverySeriesDrawsOpensItsFormAndStreamsBack) {
    for (const XYEntryCase& c : XYEntries) {
        SCOPED_TRACE(c.name);
        // The round-trip helper does the drawing, the opening of the editor named in the table,
        // and the streaming back, one entry at a time.
        TGalleryRoundTrip trip(*FindGalleryEntry(c.name));
        trip.ExpectDrawnEditedAndStreamedBack(c.editor);
    }
}

TEST_F(XYGalleryTest, GanttThroughItsForm) {
    TGalleryRoundTrip trip(*FindGalleryEntry("Gantt"));
    auto* series = static_cast<TGanttSeries*>(trip.Series);
    auto* form = dynamic_cast<TGanttSeriesEditor*>(trip.OpenEditor());
    ASSERT_NE(form, nullptr);
    // The Gantt form opens with colour each checked, so the single colour button starts disabled;
    // unchecking it at 673 must enable the button again.
    EXPECT_TRUE(form->CBColorEach->Checked());
    EXPECT_FALSE(form->BColor->Enabled());
    // Text typed into the spin edit reaches the series' pointer at once, with no separate apply
    // step; Edit1 likewise drives the transparency.
    form->SEPointVertSize->SetText("9");
    EXPECT_EQ(series->Pointer()->VertSize(), 9);
    form->Edit1->SetText("40");
    EXPECT_EQ(series->Transparency(), 40);
    form->CBColorEach->SetChecked(false);
    EXPECT_FALSE(series->ColorEachPoint());
    EXPECT_TRUE(form->BColor->Enabled());
    trip.Draw();
    trip.ExpectStreamsBackEqual();
}

TEST_F(XYGalleryTest, ShapeThroughItsForm) {
    TGalleryRoundTrip trip(*FindGalleryEntry("Shape"));
    auto* shape = static_cast<TChartShape*>(trip.Series);
    // The Shape entry reports two sample series; the series itself also holds two points.
    ASSERT_EQ(shape->Count(), 2);
    auto* form = dynamic_cast<TChartShapeEditor*>(trip.OpenEditor());
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->CBStyle->ItemIndex(), int(shape->Style()));
    form->CBStyle->SetItemIndex(chasRectangle);
    // The handler is raised by hand after the index is set, so the series sees the change however
    // SetItemIndex treats events.
    form->CBStyle->OnChange(form->CBStyle);
    EXPECT_EQ(shape->Style(), chasRectangle);
    // The round-corner box is enabled once the style is a rectangle.
    EXPECT_TRUE(form->CBRound->Enabled());
    form->CBRound->SetChecked(true);
    EXPECT_TRUE(shape->RoundRectangle());
    form->MemoText->Lines()->Add("hello");
    EXPECT_EQ(shape->Text()->Count(), 1);
    // Radio index 0 maps to left-justified and vertical index 2 to bottom, the orders the asserts
    // pin down.
    form->RGAlign->SetItemIndex(0);
    EXPECT_EQ(shape->Alignment(), taLeftJustify);
    form->RGVertAlign->SetItemIndex(2);
    EXPECT_EQ(shape->VertAlign(), vaBottom);
    form->SEX1->SetText("333.5");
    EXPECT_EQ(shape->X1(), 333.5);
    form->SEY0->SetText("left");  // not a number: ignored
    form->CBUnits->SetItemIndex(xysAxisOrigin);
    form->CBUnits->OnChange(form->CBUnits);
    EXPECT_EQ(shape->XYStyle(), xysAxisOrigin);
    form->CBTrans->SetChecked(true);
    EXPECT_TRUE(shape->Transparent());
    // These are set straight on the series, so the stream check also covers a default brush colour
    // and a non-default font colour.
    shape->Brush()->SetColor(clDefault);
    shape->Font()->SetColor(clRed);
    trip.Draw();
    trip.ExpectStreamsBackEqual();
}

// The text page shows the text in the series' font, when the form opens and after the font is
// changed on the font page; read back from the memo's own widget.
TEST_F(XYGalleryTest, ShapeFormShowsTheTextInTheSeriesFont) {
    TGalleryRoundTrip trip(*FindGalleryEntry("Shape"));
    auto* shape = static_cast<TChartShape*>(trip.Series);
    // Size 17 and italic are set before the form opens, so the memo must take the font when it is
    // first shown.
    shape->Font()->SetSize(17);
    shape->Font()->SetStyle(TFontStyles{fsItalic});
    auto* form = dynamic_cast<TChartShapeEditor*>(trip.OpenEditor());
    ASSERT_NE(form, nullptr);
    // The font's height in pixels, as the platform gives it to the widget.
    const auto pixels = [shape] { return -shape->Font()->Height(); };
    // The height is negated, so this guards that the comparisons below are made against a positive
    // pixel size.
    ASSERT_GT(pixels(), 0);
    const QFont shown = form->MemoText->Widget()->font();
    EXPECT_EQ(shown.pixelSize(), pixels());
    EXPECT_TRUE(shown.italic());
    EXPECT_FALSE(shown.bold());
    // The tab bar is found inside the page control's widget and clicked where a user would click,
    // so the page-change handling runs as it does for real input.
    auto* tabs = form->PageControl1->Widget()->findChild<QTabBar*>();
    ASSERT_NE(tabs, nullptr);
    const auto clickTab = [tabs](const char* caption) {
        for (int i = 0; i < tabs->count(); ++i)
            if (tabs->tabText(i) == caption) TUserInput().Click(tabs, tabs->tabRect(i).center());
    };
    clickTab("Font");
    ASSERT_EQ(form->PageControl1->ActivePage(), form->TabFont);
    // The font shrinks from 17 to 9 while the Font page is shown; going back to Text must refresh
    // the memo, so its size now differs from the one seen at opening.
    shape->Font()->SetSize(9);
    clickTab("Text");
    ASSERT_EQ(form->PageControl1->ActivePage(), form->TabText);
    EXPECT_EQ(form->MemoText->Widget()->font().pixelSize(), pixels());
    EXPECT_NE(form->MemoText->Widget()->font().pixelSize(), shown.pixelSize());
}

TEST_F(XYGalleryTest, ImageBarThroughItsForm) {
    TGalleryRoundTrip trip(*FindGalleryEntry("ImageBar"));
    auto* series = static_cast<TImageBarSeries*>(trip.Series);
    auto* form = dynamic_cast<TImageBarSeriesEditor*>(trip.OpenEditor());
    ASSERT_NE(form, nullptr);
    // The sample series holds a picture, so the button offers to clear it and tiling is enabled.
    EXPECT_EQ(form->BBrowse->Caption(), "Clea&r");
    EXPECT_TRUE(form->CBTiled->Enabled());
    form->CBTiled->SetChecked(true);
    EXPECT_TRUE(series->ImageTiled());
    form->CBTransp->SetChecked(true);
    EXPECT_TRUE(series->ImageTransparent());
    trip.Draw();
    trip.ExpectStreamsBackEqual();
    // After the clear, the caption turns back to browsing and tiling is disabled; the series is
    // streamed again with no picture.
    form->BBrowse->Click();  // holds a picture: clears it
    EXPECT_EQ(series->Image()->Graphic(), nullptr);
    EXPECT_EQ(form->BBrowse->Caption(), "B&rowse...");
    EXPECT_FALSE(form->CBTiled->Enabled());
    trip.Draw();
    trip.ExpectStreamsBackEqual();
}

TEST_F(XYGalleryTest, ArrowThroughItsForm) {
    TGalleryRoundTrip trip(*FindGalleryEntry("Arrow"));
    auto* series = static_cast<TArrowSeries*>(trip.Series);
    auto* form = dynamic_cast<TArrowSeriesEditor*>(trip.OpenEditor());
    ASSERT_NE(form, nullptr);
    // The label mirrors the scroll bar: 50% at opening, 30% once the position is 30, which is also
    // the series' arrow percent.
    EXPECT_EQ(form->LPercent->Caption(), "50%");
    form->SBPercent->SetPosition(30);
    EXPECT_EQ(series->ArrowPercent(), 30);
    EXPECT_EQ(form->LPercent->Caption(), "30%");
    form->SEArrowWidth->SetText("14");
    form->SEArrowHeight->SetText("9");
    EXPECT_EQ(series->ArrowWidth(), 14);
    EXPECT_EQ(series->ArrowHeight(), 9);
    // The brush is made red first, so the check at 781 shows that turning on colour each resets
    // the pointer's brush colour to clDefault and disables the arrow colour button.
    series->Pointer()->SetBrushColor(clRed);
    form->CBColorEach->SetChecked(true);
    EXPECT_TRUE(series->ColorEachPoint());
    EXPECT_EQ(series->Pointer()->BrushColor(), clDefault);
    EXPECT_FALSE(form->BArrowColor->Enabled());
    trip.Draw();
    trip.ExpectStreamsBackEqual();
}

TEST_F(XYGalleryTest, BubbleFormHidesTheVisibleBox) {
    TGalleryRoundTrip trip(*FindGalleryEntry("Bubble"));
    auto* form = dynamic_cast<TBubbleSeriesEditor*>(trip.OpenEditor());
    ASSERT_NE(form, nullptr);
    // Neither the draw-point box nor the size edits are shown on the bubble form.
    EXPECT_FALSE(form->CBDrawPoint->Visible());
    // The bubbles' size follows their radius: no size controls.
    EXPECT_FALSE(form->SEPointHorizSize->Visible());
    auto* series = static_cast<TBubbleSeries*>(trip.Series);
    // A non-default Squared value is set so that the stream round trip has it to carry.
    series->SetSquared(false);
    trip.ExpectStreamsBackEqual();
}

TEST_F(XYGalleryTest, ErrorSeriesThroughTheForm) {
    {
        TGalleryRoundTrip trip(*FindGalleryEntry("Error"));
        auto* series = static_cast<TErrorSeries*>(trip.Series);
        auto* form = dynamic_cast<TErrorSeriesEditor*>(trip.OpenEditor());
        ASSERT_NE(form, nullptr);
        // The Error form shows the style group, starting at top-bottom; the Error Bar form at 819
        // hides it.
        EXPECT_TRUE(form->RGStyle->Visible());
        EXPECT_EQ(form->RGStyle->ItemIndex(), int(essTopBottom));
        form->RGStyle->SetItemIndex(essLeftRight);
        EXPECT_EQ(series->ErrorStyle(), essLeftRight);
        form->RGWidthUnit->SetItemIndex(ewuPixels);
        EXPECT_EQ(series->ErrorWidthUnits(), ewuPixels);
        form->SEBarwidth->SetText("30");
        EXPECT_EQ(series->ErrorWidth(), 30);
        trip.Draw();
        trip.ExpectStreamsBackEqual();
    }
    // The first trip lives in the block above and is gone before this one is built.
    TGalleryRoundTrip bars(*FindGalleryEntry("Error Bar"));
    auto* form = dynamic_cast<TErrorSeriesEditor*>(bars.OpenEditor());
    ASSERT_NE(form, nullptr);
    EXPECT_FALSE(form->RGStyle->Visible());
    form->CBColorEach->SetChecked(true);
    EXPECT_TRUE(bars.Series->ColorEachPoint());
    bars.ExpectStreamsBackEqual();
}

TEST_F(XYGalleryTest, HighLowFormsEditTheirSeries) {
    TGalleryRoundTrip band(*FindGalleryEntry("High-Low"));
    auto* series = static_cast<THighLowSeries*>(band.Series);
    auto* form = dynamic_cast<THighLowEditor*>(band.OpenEditor());
    ASSERT_NE(form, nullptr);
    // On this form too, Edit1 drives the transparency.
    form->Edit1->SetText("25");
    EXPECT_EQ(series->Transparency(), 25);
    form->CBColorEach->SetChecked(true);
    EXPECT_TRUE(series->ColorEachPoint());
    // Set directly on the series, so the stream check covers a solid high brush.
    series->HighBrush()->SetStyle(bsSolid);
    band.Draw();
    band.ExpectStreamsBackEqual();

    TGalleryRoundTrip lines(*FindGalleryEntry("HighLow Line"));
    auto* lineForm = dynamic_cast<THighLowLineEditor*>(lines.OpenEditor());
    ASSERT_NE(lineForm, nullptr);
    lineForm->CBColorEach->SetChecked(true);
    EXPECT_TRUE(lines.Series->ColorEachPoint());
    static_cast<THighLowLineSeries*>(lines.Series)->LowPointer()->SetStyle(psCircle);
    lines.ExpectStreamsBackEqual();
}

// Collects the names in the order the series hands them to the callback; that order gives the
// indices ApplyGalleryVariant takes.
std::vector<std::string> XYVariantNames(TChartSeries& series) {
    std::vector<std::string> names;
    series.ListGalleryVariants([&](const std::string& name) { names.push_back(name); });
    return names;
}

TEST_F(XYGalleryTest, HighLowVariantsAndGalleryLooks) {
    TGalleryRoundTrip trip(*FindGalleryEntry("High-Low"));
    auto* s = static_cast<THighLowSeries*>(trip.Series);
    EXPECT_EQ(XYVariantNames(*s),
              (std::vector<std::string>{"Normal", "Filled", "No Lines", "No High", "No Low"}));
    // Indices follow the list above: 1 Filled gives a solid high brush, 2 No Lines hides the pen,
    // 3 No High and 4 No Low hide the high and low pens. All are applied in turn to the same
    // series.
    s->ApplyGalleryVariant(s, 1);
    EXPECT_EQ(s->HighBrush()->Style(), bsSolid);
    s->ApplyGalleryVariant(s, 2);
    EXPECT_FALSE(s->Pen()->Visible());
    s->ApplyGalleryVariant(s, 3);
    EXPECT_FALSE(s->HighPen()->Visible());
    s->ApplyGalleryVariant(s, 4);
    EXPECT_FALSE(s->LowPen()->Visible());

    TGalleryRoundTrip arrows(*FindGalleryEntry("Arrow"));
    auto* a = static_cast<TArrowSeries*>(arrows.Series);
    // Preparing the arrow for the gallery gives it three points, width 12 and a silver colour; the
    // Error Bar, prepared with true, gets a red error pen two wide and a blue series colour.
    a->PrepareForGallery(false);
    EXPECT_EQ(a->Count(), 3);
    EXPECT_EQ(a->ArrowWidth(), 12);
    EXPECT_EQ(a->SeriesColor(), clSilver);
    // No pointer styles among the arrow's variants.
    EXPECT_EQ(XYVariantNames(*a).size(), 6u);

    TGalleryRoundTrip errors(*FindGalleryEntry("Error Bar"));
    auto* e = static_cast<TErrorBarSeries*>(errors.Series);
    e->PrepareForGallery(true);
    EXPECT_EQ(e->ErrorPen()->Width(), 2);
    EXPECT_EQ(e->ErrorPen()->Color(), clRed);
    EXPECT_EQ(e->SeriesColor(), clBlue);
}

}  // namespace
