// The tag cloud on a chart: words sized by value, filtered, written once each inside the chart
// rectangle and found again by their pixels; and the series as the program meets it: created
// from its gallery entry, filled, drawn, edited through its form and streamed back.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "chart/editors/dialogs/FontEditor.h"
#include "chart/editors/dialogs/GradientEditor.h"
#include "chart/engine/panel/AxisPanel.h"
#include "chart/foundation/TeeFont.h"
#include "chart/foundation/TeeGradient.h"
#include "chart/series/text/TagCloudEditor.h"
#include "chart/series/text/TagCloudSeries.h"
#include "platform/ui/CheckBox.h"
#include "platform/ui/Edit.h"
#include "platform/ui/PageControl.h"
#include "platform/ui/UpDown.h"
#include "tests/chart/series/ChartText.h"
#include "tests/chart/series/GalleryRoundTrip.h"
#include "tests/chart/series/PriceChartFixture.h"
#include "tests/platform/ui/UserInput.h"

namespace {

class TagCloudSeriesTest : public PriceChartFixture {};

TEST_F(TagCloudSeriesTest, WordsSizedFilteredAndFound) {
    auto* s = Add<TTagCloudSeries>();
    s->AddTag("Alpha", 100);
    s->AddTag("beta", 0);
    s->AddTag("Gamma", 50);
    EXPECT_EQ(s->EndColor(), TColor(0xA36644));
    EXPECT_EQ(s->TagFontSizeOf(0), 32);
    EXPECT_EQ(s->TagFontSizeOf(1), 8);
    EXPECT_EQ(s->TagFontSizeOf(2), 20);
    Draw();
    const std::vector<TCanvas3DCall> words = CallsOf("Text");
    ASSERT_EQ(words.size(), 3u);
    EXPECT_EQ(words[0].Text, "Alpha");
    const TRect area = Chart->ChartRect();
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        const TRect r = s->TagRects()[size_t(i)];
        EXPECT_GE(r.Left, area.Left);
        EXPECT_GE(r.Top, area.Top);
        EXPECT_EQ(s->ValueIndexAt(s->PointXPixel(i), s->PointYPixel(i)), i);
    }
    EXPECT_EQ(s->ValueIndexAt(area.Right - 1, area.Bottom - 1), -1);
    // Case-insensitive substring filter.
    s->SetFilter("MM");
    EXPECT_FALSE(s->Shown(0));
    EXPECT_TRUE(s->Shown(2));
    Draw();
    ASSERT_EQ(CallsOf("Text").size(), 1u);
    EXPECT_EQ(CallsOf("Text")[0].Text, "Gamma");
    EXPECT_TRUE(s->TagRects()[0].Left == 0 && s->TagRects()[0].Right == 0);
    s->SetFilter("zz");
    Draw();
    EXPECT_TRUE(CallsOf("Text").empty());
    EXPECT_LE(s->LastInView, s->Count() - 1);
}

TEST_F(TagCloudSeriesTest, OnDrawTagSeesEveryWordItDraws) {
    auto* s = Add<TTagCloudSeries>();
    for (const char* w : {"one", "two", "three"}) s->AddTag(w, 5);
    std::vector<int> seen;
    s->OnDrawTag = [&seen](TTagCloudSeries&, int i) { seen.push_back(i); };
    Draw();
    // Measured, then drawn: each word twice, in order.
    EXPECT_EQ(seen, (std::vector<int>{0, 1, 2, 0, 1, 2}));
}

// A separation as large or as small as a file holds: the words still follow each other without
// overlapping, each row below the one before, never wrapped round to the other side.
TEST_F(TagCloudSeriesTest, SeparationFromAFileKeepsTheWordsApart) {
    for (const char* stored : {"2000000000", "100000000", "-2000000000", "-1"}) {
        SCOPED_TRACE(stored);
        Chart->FreeSeriesOfClass(&TTagCloudSeries::StaticClass());
        auto* s = Add<TTagCloudSeries>();
        for (const char* w : {"one", "two", "three", "four"}) s->AddTag(w, 5);
        s->SetTagSeparation(7);
        ReadChartText(*Chart, WithProperty(ChartText(*Chart), "TagSeparation", stored));
        auto& read = static_cast<TTagCloudSeries&>(*Chart->GetSeries(0));
        Draw();
        ASSERT_EQ(CallsOf("Text").size(), 4u);
        const TRect area = Chart->ChartRect();
        for (size_t k = 0; k < 4; ++k) {
            SCOPED_TRACE(k);
            const TRect r = read.TagRects()[k];
            EXPECT_GE(r.Left, area.Left);
            if (k == 0) continue;
            const TRect before = read.TagRects()[k - 1];
            EXPECT_TRUE(r.Left >= before.Right || r.Top >= before.Bottom)
                << before.Left << " " << before.Right << " then " << r.Left << " " << r.Right;
        }
    }
}

class TagCloudGalleryTest : public ::testing::Test {
protected:
    TSeriesLibraryStartup Library;
};

TEST_F(TagCloudGalleryTest, FromTheGalleryThroughItsForm) {
    TTeeSeriesType* e = FindGalleryEntry("Tag Cloud");
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(*e->PageText, "Other");
    EXPECT_EQ(e->SampleSeriesCount, 1);
    TGalleryRoundTrip trip(*e);
    auto* s = static_cast<TTagCloudSeries*>(trip.Series);
    ASSERT_GT(s->Count(), 0);
    for (int i = 1; i < s->Count(); ++i)
        EXPECT_LE(s->Labels().Label(i - 1), s->Labels().Label(i));  // sorted by label
    trip.Draw();
    auto* form = dynamic_cast<TTagCloudEditor*>(trip.OpenEditor());
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(s->TagSeparation(), 5);  // loading wrote nothing back
    form->EFilter->SetText("a");
    EXPECT_EQ(s->Filter(), "a");
    form->ESeparation->SetText("12");
    EXPECT_EQ(s->TagSeparation(), 12);
    form->CBClip->SetChecked(!trip.Chart->ClipPoints());
    EXPECT_EQ(trip.Chart->ClipPoints(), form->CBClip->Checked());
    s->Font()->SetSize(20);
    // Coloured through a rainbow palette: the chart read back draws the same words.
    s->SetUseColorRange(false);
    s->SetUsePalette(true);
    s->SetPaletteStyle(psRainbow);
    trip.Draw();
    trip.ExpectStreamsBackEqual();
    TComponent owner(nullptr);
    EXPECT_EQ(trip.PixelsDifferingFrom(*trip.ReadBack(owner)), 0);
}

// The form as the user works it: a filter typed, the separation typed and stepped, the clipping
// clicked, the largest word's size typed on the font page and the background gradient switched on
// on the gradient page. Each shows on the drawn cloud; the form opened again shows it all, and
// the chart read back draws the same.
TEST_F(TagCloudGalleryTest, TheFormFollowsKeysAndClicks) {
    TGalleryRoundTrip trip(*FindGalleryEntry("Tag Cloud"));
    auto* s = static_cast<TTagCloudSeries*>(trip.Series);
    s->Clear();
    for (const char* word : {"Alpha", "Beta", "Gamma", "Delta", "Epsilon", "Zeta"})
        s->AddTag(word, 10.0 * std::string(word).size());
    trip.Draw();
    TForm* opened = trip.OpenEditor();
    auto* form = dynamic_cast<TTagCloudEditor*>(opened);
    ASSERT_NE(form, nullptr);
    auto clickBox = [](TCheckBox* box) {
        TUserInput().Click(box, QPoint(6, box->Widget()->height() / 2));
    };
    // The words drawn, by their rectangles of the last drawing.
    auto drawn = [&] {
        trip.Draw();
        std::vector<int> words;
        for (int i = 0; i < int(s->TagRects().size()); ++i)
            if (!s->TagRects()[size_t(i)].IsEmpty()) words.push_back(i);
        return words;
    };
    ASSERT_EQ(drawn().size(), 6u);

    TUserInput::Type(form->EFilter, "ta");
    EXPECT_EQ(s->Filter(), "ta");
    EXPECT_EQ(drawn(), (std::vector<int>{1, 3, 5}));  // Beta, Delta, Zeta
    const int gap = s->TagRects()[3].Left - s->TagRects()[1].Right;
    TUserInput::Type(form->ESeparation, "40");
    EXPECT_EQ(s->TagSeparation(), 40);
    const QWidget* arrows = form->UDSeparation->Widget();
    TUserInput().Click(form->UDSeparation, QPoint(arrows->width() / 2, arrows->height() / 4));
    EXPECT_EQ(s->TagSeparation(), 41);
    drawn();
    EXPECT_GT(s->TagRects()[3].Left - s->TagRects()[1].Right, gap);
    const bool clip = trip.Chart->ClipPoints();
    clickBox(form->CBClip);
    EXPECT_EQ(trip.Chart->ClipPoints(), !clip);

    form->PageControl1->SetActivePage(form->TabFont);
    const int height = s->TagRects()[5].Height();
    TUserInput::Type(form->FontEditor->ESize, "48");
    EXPECT_EQ(s->Font()->Size(), 48);
    drawn();
    EXPECT_GT(s->TagRects()[5].Height(), height);
    form->PageControl1->SetActivePage(form->TabGradient);
    ASSERT_NE(form->GradientEditor, nullptr);
    clickBox(form->GradientEditor->CBVisible);
    EXPECT_TRUE(s->Gradient()->Visible());

    TObject::Free(opened);
    opened = trip.OpenEditor();
    form = dynamic_cast<TTagCloudEditor*>(opened);
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->EFilter->Text(), "ta");
    EXPECT_EQ(form->ESeparation->Text(), "41");
    EXPECT_EQ(form->CBClip->Checked(), !clip);
    EXPECT_EQ(form->FontEditor->ESize->Text(), "48");
    form->PageControl1->SetActivePage(form->TabGradient);
    ASSERT_NE(form->GradientEditor, nullptr);
    EXPECT_TRUE(form->GradientEditor->CBVisible->Checked());
    trip.Draw();
    trip.ExpectStreamsBackEqual();
    TComponent owner(nullptr);
    EXPECT_EQ(trip.PixelsDifferingFrom(*trip.ReadBack(owner)), 0);
}

}  // namespace

namespace {

// With marks shown, a word the filter hides shows no mark either: nothing of it is written, not
// at the corner of the panel nor above it, and a click there finds no mark.
TEST_F(TagCloudSeriesTest, WordsTheFilterHidesShowNoMarks) {
    auto* s = Add<TTagCloudSeries>();
    s->AddTag("Alpha", 100);
    s->AddTag("beta", 0);
    s->AddTag("Gamma", 50);
    s->Marks()->SetVisible(true);
    s->SetFilter("MM");
    Draw();
    std::vector<std::string> written;
    for (const TCanvas3DCall& c : CallsOf("Text")) {
        written.push_back(c.Text);
        ASSERT_GE(c.Args.size(), 2u);
        EXPECT_GE(c.Args[0], 0) << c.Text;
        EXPECT_GE(c.Args[1], 0) << c.Text;
    }
    EXPECT_EQ(written, (std::vector<std::string>{"Gamma", "Gamma"}));
    // The corner the hidden words' marks were written at.
    for (int y = -30; y < 10; ++y)
        for (int x = -10; x < 40; ++x)
            for (const int hidden : {0, 1})
                ASSERT_NE(s->Marks()->MarkAtPoint(x, y), hidden) << x << ", " << y;
}

}  // namespace
