// The gauges' forms as the user works them: keys typed into the edits, clicks on the buttons,
// check boxes, radio buttons and arrows, a combo moved by the keyboard. Each change shows on the
// drawn gauge, the form opened again shows what was chosen, and the chart written and read back
// draws the same pixels.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>
#include <span>
#include <string>
#include <vector>

#include "chart/engine/axes/AxisTitle.h"
#include "chart/engine/axes/ChartAxis.h"
#include "chart/engine/panel/ColorPalettes.h"
#include "chart/foundation/TeeShape.h"
#include "chart/series/gauge/CircularGauge.h"
#include "chart/series/gauge/CircularGaugeEditor.h"
#include "chart/series/gauge/FramedBorder.h"
#include "chart/series/gauge/GaugeHand.h"
#include "chart/series/gauge/GaugeSeriesPointer.h"
#include "chart/series/gauge/LinearGauge.h"
#include "chart/series/gauge/LinearGaugeEditor.h"
#include "chart/series/gauge/MarkersEditor.h"
#include "chart/series/gauge/NumericGauge.h"
#include "chart/series/gauge/NumericGaugeEditor.h"
#include "chart/series/gauge/NumericMarker.h"
#include "chart/tools/ChartToolsStartup.h"
#include "chart/tools/annotation/AnnotationToolEditor.h"
#include "platform/graphics/Bitmap.h"
#include "platform/ui/Button.h"
#include "platform/ui/CheckBox.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/Edit.h"
#include "platform/ui/ListBox.h"
#include "platform/ui/Memo.h"
#include "platform/ui/PageControl.h"
#include "platform/ui/RadioGroup.h"
#include "platform/ui/RecordingDialogService.h"
#include "platform/ui/SpeedButton.h"
#include "platform/ui/UpDown.h"
#include "tests/chart/series/GalleryRoundTrip.h"
#include "tests/chart/tools/FormKeys.h"
#include "tests/platform/ui/UserInput.h"

namespace {

// The mouse on a control's middle (a button), its box (a check box) or an up-down's upper arrow.
void ClickMiddle(TControl* c) {
    TUserInput().Click(c, QPoint(c->Widget()->width() / 2, c->Widget()->height() / 2));
}
void ClickBox(TCheckBox* box) { TUserInput().Click(box, QPoint(6, box->Widget()->height() / 2)); }
void ClickUp(TUpDown* arrows) {
    TUserInput().Click(arrows,
                       QPoint(arrows->Widget()->width() / 2, arrows->Widget()->height() / 4));
}
// The radio button of the group's item, clicked.
void ClickItem(TRadioGroup* group, int item) {
    const QList<QRadioButton*> buttons = group->Widget()->findChildren<QRadioButton*>();
    ASSERT_LT(item, buttons.size());
    QRadioButton* b = buttons[item];
    TUserInput().Click(group, b->mapTo(group->Widget(), QPoint(6, b->height() / 2)));
}

class GaugeFormsInputTest : public ::testing::Test {
protected:
    // The pixels of the chart drawn on a bitmap of the trip's size, row by row.
    static std::vector<TColor> Drawn(TGalleryRoundTrip& trip) {
        TBitmap b(Width, Height);
        trip.Chart->Draw(b.Canvas(), TRect{0, 0, Width, Height});
        std::vector<TColor> pixels;
        for (int y = 0; y < Height; ++y)
            for (int x = 0; x < Width; ++x) pixels.push_back(b.Canvas()->Pixel(x, y));
        return pixels;
    }
    static TColor PixelAt(const std::vector<TColor>& pixels, int x, int y) {
        return pixels[size_t(y * Width + x)];
    }
    static constexpr int Width = 400;
    static constexpr int Height = 250;
    // The chart read back from its stream draws the same pixels; both stream forms read back.
    // Each chart has been painted before: the first paint of a chart that blends a transparent
    // pointer (the linear gauge's hand) sets its texts a grey level apart from the later ones.
    static void ExpectReadBackDrawsTheSame(TGalleryRoundTrip& trip) {
        trip.Draw();
        trip.ExpectStreamsBackEqual();
        TComponent owner(nullptr);
        TChart* copy = trip.ReadBack(owner);
        TBitmap first(Width, Height);
        copy->Draw(first.Canvas(), TRect{0, 0, Width, Height});
        EXPECT_EQ(trip.PixelsDifferingFrom(*copy), 0);
    }
    template <class F>
    static F* Reopen(TGalleryRoundTrip& trip, TForm*& form) {
        TObject::Free(form);
        form = trip.OpenEditor();
        return dynamic_cast<F*>(form);
    }

    TSeriesLibraryStartup Library;
};

// The gauge form's own pages: value typed and stepped, a palette chosen with the keys (the
// frame's outer ring shows its first colour), the digital face, the frame's visibility, width
// and outer ring.
TEST_F(GaugeFormsInputTest, TheGaugeFormFollowsKeysAndClicks) {
    TGalleryRoundTrip trip(&TNumericGauge::StaticClass());
    auto* gauge = static_cast<TNumericGauge*>(trip.Series);
    TForm* opened = trip.OpenEditor();
    auto* form = dynamic_cast<TNumericGaugeEditor*>(opened);
    ASSERT_NE(form, nullptr);
    TFormKeys keys(&trip.Window);

    TUserInput::Type(form->EValue, "42.5");
    EXPECT_EQ(gauge->Value(), 42.5);
    EXPECT_EQ(gauge->ValueMarker()->Text(), "42.5");
    ClickMiddle(form->SBPlus);
    ClickMiddle(form->SBMinus);
    ClickMiddle(form->SBMinus);
    EXPECT_EQ(gauge->Value(), 41.5);
    EXPECT_EQ(form->EValue->Text(), "41.5");
    // A text that is no number leaves the value stepped to, not the one held when the edit was
    // entered, nor the "4" on the way: leaving shows it again.
    TUserInput::Type(form->EValue, "4x");

    // From LCD down past LED and the default list to the library's first palette.
    ASSERT_EQ(form->CBPalette->ItemIndex(), 1);
    ASSERT_TRUE(keys.TabTo(form->CBPalette));
    EXPECT_EQ(gauge->Value(), 41.5);
    EXPECT_EQ(form->EValue->Text(), "41.5");
    for (int i = 0; i < 3; ++i) TUserInput::Key(form->CBPalette, Qt::Key_Down);
    EXPECT_EQ(form->CBPalette->ItemIndex(), 4);
    const std::span<const TColor> library = PaletteColors(1);
    ASSERT_FALSE(library.empty());
    EXPECT_TRUE(std::ranges::equal(gauge->Palette(), library));
    {
        const std::vector<TColor> picture = Drawn(trip);
        const TRect& band = gauge->GaugeRect();
        EXPECT_EQ(PixelAt(picture, band.Left + 1, (band.Top + band.Bottom) / 2), library[0]);
    }
    ClickItem(form->RGDigitalFont, int(dfCustom));
    EXPECT_EQ(gauge->DigitalFont(), dfCustom);

    keys.Page(form->TabFrame);
    ClickBox(form->CBFrameVisible);
    EXPECT_FALSE(gauge->Frame()->Visible());
    ClickBox(form->CBFrameVisible);
    EXPECT_TRUE(gauge->Frame()->Visible());
    TUserInput::Type(form->EFrameWidth, "20");
    EXPECT_EQ(gauge->Frame()->Width(), 20);
    ClickUp(form->UDFrameWidth);
    EXPECT_EQ(gauge->Frame()->Width(), 21);
    // The outer ring's own pattern page: its colour made transparent, the ring shows what lies
    // behind it.
    keys.Page(form->TabOuter);
    const QList<QCheckBox*> boxes = form->TabOuter->Widget()->findChildren<QCheckBox*>();
    ASSERT_EQ(boxes.size(), 1);
    TUserInput().Click(boxes[0], QPoint(6, boxes[0]->height() / 2));
    EXPECT_EQ(gauge->Frame()->OuterBrush()->BackColor(), clNone);
    {
        const std::vector<TColor> picture = Drawn(trip);
        const TRect& band = gauge->GaugeRect();
        EXPECT_NE(PixelAt(picture, band.Left + 1, (band.Top + band.Bottom) / 2), library[0]);
    }

    // The face's own page: made transparent, the face is not filled.
    keys.Page(form->TabBack);
    QCheckBox* faceTransparent = nullptr;
    for (QCheckBox* box : form->TabBack->Widget()->findChildren<QCheckBox*>())
        if (box->text().remove('&') == "Transparent") faceTransparent = box;
    ASSERT_NE(faceTransparent, nullptr);
    const std::vector<TColor> filled = Drawn(trip);
    TUserInput().Click(faceTransparent, QPoint(6, faceTransparent->height() / 2));
    EXPECT_TRUE(gauge->Face()->Transparent());
    EXPECT_NE(Drawn(trip), filled);

    TNumericGaugeEditor* again = Reopen<TNumericGaugeEditor>(trip, opened);
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->EValue->Text(), "41.5");
    EXPECT_EQ(again->CBPalette->ItemIndex(), 4);
    EXPECT_EQ(again->RGDigitalFont->ItemIndex(), int(dfCustom));
    EXPECT_TRUE(again->CBFrameVisible->Checked());
    EXPECT_EQ(again->EFrameWidth->Text(), "21");
    keys.Page(again->TabBack);
    bool transparentShown = false;
    for (QCheckBox* box : again->TabBack->Widget()->findChildren<QCheckBox*>())
        transparentShown |= box->text().remove('&') == "Transparent" && box->isChecked();
    EXPECT_TRUE(transparentShown);
    ExpectReadBackDrawsTheSame(trip);
}

// The scaled gauges' pages on the linear gauge: the range and the ticks typed and stepped, the
// labels' format and visibility, the scale's title typed on the axis editor's page, and both
// colour ranges.
TEST_F(GaugeFormsInputTest, TheScaleFormFollowsKeysAndClicks) {
    TGalleryRoundTrip trip(&TLinearGauge::StaticClass());
    auto* gauge = static_cast<TLinearGauge*>(trip.Series);
    gauge->SetValue(30);
    TForm* opened = trip.OpenEditor();
    auto* form = dynamic_cast<TLinearGaugeEditor*>(opened);
    ASSERT_NE(form, nullptr);
    TFormKeys keys(&trip.Window);
    TChartAxis& axis = *gauge->ScaleAxis();

    keys.Page(form->TabAxis);
    TUserInput::Type(form->EMaximum, "200");
    TUserInput::Type(form->EMinimum, "-50");
    EXPECT_EQ(gauge->Maximum(), 200);
    EXPECT_EQ(gauge->Minimum(), -50);
    TUserInput::Type(form->ETickSize, "14");
    EXPECT_EQ(gauge->Ticks()->VertSize(), 14);
    const int minorCount = axis.MinorTickCount();
    ClickUp(form->UDMinorCount);
    EXPECT_EQ(axis.MinorTickCount(), minorCount + 1);
    TUserInput::Type(form->EMinorDistance, "-4");
    EXPECT_EQ(gauge->MinorTickDistance(), -4);
    TUserInput::Type(form->EMinorSize, "3");
    EXPECT_EQ(gauge->MinorTicks()->HorizSize(), 3);
    EXPECT_EQ(gauge->MinorTicks()->VertSize(), 3);

    keys.Page(form->TabLabels);
    TUserInput::Type(form->EFormat, "0.0");
    EXPECT_EQ(gauge->ValueFormat(), "0.0");
    ClickBox(form->CBLabels);
    EXPECT_FALSE(axis.Labels());
    ClickBox(form->CBLabels);
    EXPECT_TRUE(axis.Labels());

    // The title page is the axis editor's: its caption edit shows the gauge's title.
    keys.Page(form->TabTitle);
    QLineEdit* caption = nullptr;
    for (QLineEdit* e : form->TabTitle->Widget()->findChildren<QLineEdit*>())
        if (e->text() == "Axis Title %") caption = e;
    ASSERT_NE(caption, nullptr);
    TUserInput().Click(caption, QPoint(6, caption->height() / 2));
    TUserInput::Key(form, Qt::Key_A, {}, Qt::ControlModifier);
    TUserInput::Keys(form, "Speed");
    EXPECT_EQ(axis.Title()->Caption(), "Speed");

    keys.Page(form->Green.Tab);
    TUserInput::Type(form->Green.EStart, "10");
    TUserInput::Type(form->Green.EEnd, "150");
    EXPECT_EQ(gauge->GreenLine()->StartValue(), 10);
    EXPECT_EQ(gauge->GreenLine()->EndValue(), 150);
    keys.Page(form->Red.Tab);
    ClickUp(form->Red.UDEnd);
    EXPECT_EQ(gauge->RedLine()->EndValue(), 101);
    ClickBox(form->Red.CBVisible);
    EXPECT_FALSE(gauge->RedLine()->Visible());

    auto* again = Reopen<TLinearGaugeEditor>(trip, opened);
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->EMaximum->Text(), "200");
    EXPECT_EQ(again->EMinimum->Text(), "-50");
    EXPECT_EQ(again->ETickSize->Text(), "14");
    EXPECT_EQ(again->EMinorCount->Text(), std::to_string(minorCount + 1));
    EXPECT_EQ(again->EMinorDistance->Text(), "-4");
    EXPECT_EQ(again->EMinorSize->Text(), "3");
    EXPECT_EQ(again->EFormat->Text(), "0.0");
    EXPECT_TRUE(again->CBLabels->Checked());
    EXPECT_EQ(again->Green.EStart->Text(), "10");
    EXPECT_EQ(again->Green.EEnd->Text(), "150");
    EXPECT_EQ(again->Red.EEnd->Text(), "101");
    EXPECT_FALSE(again->Red.CBVisible->Checked());
    bool captionShown = false;
    for (QLineEdit* e : again->TabTitle->Widget()->findChildren<QLineEdit*>())
        captionShown |= e->text() == "Speed";
    EXPECT_TRUE(captionShown);
    ExpectReadBackDrawsTheSame(trip);
}

// The dial's own settings on the Options page.
TEST_F(GaugeFormsInputTest, TheDialFormFollowsKeysAndClicks) {
    TGalleryRoundTrip trip(&TCircularGauge::StaticClass());
    auto* dial = static_cast<TCircularGauge*>(trip.Series);
    TForm* opened = trip.OpenEditor();
    auto* form = dynamic_cast<TCircularGaugeEditor*>(opened);
    ASSERT_NE(form, nullptr);
    TFormKeys keys(&trip.Window);
    // The linear gauge's buttons give way to the dial's.
    EXPECT_FALSE(form->BHand->Visible());
    EXPECT_FALSE(form->BValueArea->Visible());
    EXPECT_FALSE(form->BMaxIndicator->Visible());
    EXPECT_TRUE(form->BDialHand->Visible());

    TUserInput::Type(form->ETotalAngle, "240");
    EXPECT_EQ(dial->TotalAngle(), 240);
    // Typed past the arrows' range, the angle stops at its end, as the arrows do.
    TUserInput::Type(form->ETotalAngle, "400");
    EXPECT_EQ(dial->TotalAngle(), 360);
    TUserInput::Type(form->ETotalAngle, "270");
    ClickUp(form->UDRotation);
    EXPECT_EQ(dial->RotationAngle(), 1);
    TUserInput::Type(form->EHandDistance, "20");
    TUserInput::Type(form->EHandOffset, "40");
    EXPECT_EQ(dial->Hand()->Distance(), 20);
    EXPECT_EQ(dial->Hand()->Offset(), 40);
    ClickBox(form->CBLabelsInside);
    ClickBox(form->CBRotateLabels);
    ClickBox(form->CBCircled);
    EXPECT_FALSE(dial->LabelsInside());
    EXPECT_FALSE(dial->RotateLabels());
    EXPECT_FALSE(dial->Circled());

    auto* again = Reopen<TCircularGaugeEditor>(trip, opened);
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->ETotalAngle->Text(), "270");
    EXPECT_EQ(again->ERotation->Text(), "1");
    EXPECT_EQ(again->EHandDistance->Text(), "20");
    EXPECT_EQ(again->EHandOffset->Text(), "40");
    EXPECT_FALSE(again->CBLabelsInside->Checked());
    EXPECT_FALSE(again->CBRotateLabels->Checked());
    EXPECT_FALSE(again->CBCircled->Checked());
    ExpectReadBackDrawsTheSame(trip);
}

// The numeric gauge's markers page: a marker added, its text typed in its own editor, one
// cloned and one deleted, with the mouse; the gauge draws them and keeps them.
TEST_F(GaugeFormsInputTest, TheMarkersPageFollowsKeysAndClicks) {
    // The markers' own editor is the annotation tool's, which the tools library registers.
    struct TToolsLibrary {
        TToolsLibrary() { ChartToolsUnitStartup(); }
        ~TToolsLibrary() { ChartToolsUnitShutdown(); }
    } tools;
    TGalleryRoundTrip trip(&TNumericGauge::StaticClass());
    auto* gauge = static_cast<TNumericGauge*>(trip.Series);
    gauge->SetValue(7);
    TForm* opened = trip.OpenEditor();
    auto* form = dynamic_cast<TNumericGaugeEditor*>(opened);
    ASSERT_NE(form, nullptr);
    TFormKeys keys(&trip.Window);
    keys.Page(form->TabMarkers);
    TMarkersEditor* page = nullptr;
    for (int i = 0; i < form->ComponentCount() && !page; ++i)
        page = dynamic_cast<TMarkersEditor*>(form->Components(i));
    ASSERT_NE(page, nullptr);
    ASSERT_EQ(page->LBTools->Count(), 3);

    const std::vector<TColor> before = Drawn(trip);
    ClickMiddle(page->BAdd);
    ASSERT_EQ(gauge->Markers().Count(), 4);
    TNumericMarker* added = gauge->Markers().Marker(3);
    EXPECT_EQ(added->Text(), "Marker");
    auto* editor = dynamic_cast<TAnnotationToolEdit*>(page->ToolEditor());
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->Tool(), added);
    TUserInput::Type(editor->MemoText, "kW");
    EXPECT_EQ(added->Text(), "kW");
    // The new marker shows on the face.
    EXPECT_NE(Drawn(trip), before);

    ClickMiddle(page->BClone);
    ASSERT_EQ(gauge->Markers().Count(), 5);
    EXPECT_EQ(gauge->Markers().Marker(4)->Text(), "kW");
    EXPECT_EQ(gauge->Markers().Marker(4)->Gauge(), gauge);
    // The caption marker selected with the keys, then deleted.
    TFormKeys::Click(page->LBTools);
    TUserInput::Key(page->LBTools, Qt::Key_Home);
    TUserInput::Key(page->LBTools, Qt::Key_Down);
    TUserInput::Key(page->LBTools, Qt::Key_Down);
    ASSERT_EQ(page->SelectedTool(), gauge->CaptionMarker());
    TRecordingDialogService dialogs;
    dialogs.Answers = {mrYes};
    ClickMiddle(page->BDelete);
    ASSERT_EQ(gauge->Markers().Count(), 4);
    std::vector<std::string> texts;
    for (int i = 0; i < gauge->Markers().Count(); ++i)
        texts.push_back(gauge->Markers().Marker(i)->Text());
    EXPECT_EQ(texts, (std::vector<std::string>{"7", "MHz", "kW", "kW"}));

    auto* again = Reopen<TNumericGaugeEditor>(trip, opened);
    ASSERT_NE(again, nullptr);
    keys.Page(again->TabMarkers);
    page = nullptr;
    for (int i = 0; i < again->ComponentCount() && !page; ++i)
        page = dynamic_cast<TMarkersEditor*>(again->Components(i));
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->LBTools->Count(), 4);
    ExpectReadBackDrawsTheSame(trip);
    TComponent owner(nullptr);
    auto* copy = dynamic_cast<TNumericGauge*>(trip.ReadBack(owner)->GetSeries(0));
    ASSERT_NE(copy, nullptr);
    ASSERT_EQ(copy->Markers().Count(), 4);
    EXPECT_EQ(copy->Markers().Marker(3)->Text(), "kW");
}

}  // namespace
