// A pie's marks turned: each text whole inside the panel and clear of every other mark's text,
// flat and in 3-D, at each angle a user is offered and one between.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "chart/engine/series/SeriesMarks.h"
#include "chart/engine/standard/PieSeries.h"
#include "chart/foundation/TeeFont.h"
#include "tests/chart/engine/BareRecordedChart.h"
#include "tests/chart/series/SeriesLibraryStartup.h"

namespace {

const TColor PieMarkText = clFuchsia;

TEST(TurnedPieMarks, EveryMarkLiesWholeInsideThePanelAndClearOfTheOthers) {
    TSeriesLibraryStartup library;
    const double values[] = {30, 5, 20, 8, 25, 12};
    for (const bool view3D : {false, true})
        for (const int angle : {0, 90, 270, 45}) {
            SCOPED_TRACE(std::string(view3D ? "3-D" : "flat") + " turned " + std::to_string(angle));
            TComponent form{nullptr};
            const TBareRecordedChart bare = NewBareRecordedChart(form, 420, 320);
            bare.Chart->SetView3D(view3D);
            auto* pie = new TPieSeries(&form);
            bare.Chart->AddSeries(pie);
            for (int i = 0; i < 6; ++i)
                pie->AddValue(values[i], "a long slice label " + std::to_string(i));
            pie->Marks()->SetVisible(true);
            pie->Marks()->SetStyle(smsLabel);
            pie->Marks()->Font()->SetColor(PieMarkText);
            pie->Marks()->SetAngle(angle);
            const std::vector<TRecordedText> texts = DrawnTextsIn(bare, PieMarkText);
            ASSERT_EQ(texts.size(), 6u);
            const TRect panel{0, 0, bare.Chart->Width(), bare.Chart->Height()};
            for (size_t i = 0; i < texts.size(); ++i) {
                EXPECT_TRUE(RectInside(texts[i].Box, panel))
                    << texts[i].Text << " " << RectText(texts[i].Box);
                for (size_t j = i + 1; j < texts.size(); ++j)
                    EXPECT_FALSE(RecordedTextsOverlap(texts[i], texts[j]))
                        << texts[i].Text << " " << RectText(texts[i].Box) << " over "
                        << texts[j].Text << " " << RectText(texts[j].Box);
            }
        }
}

}  // namespace

namespace {

// A pie keeps room above and below it for its marks as tall as they are drawn: marks of three
// lines, written plainly or as markup, lie whole inside the panel.
TEST(TurnedPieMarks, MarksOfSeveralLinesLieWholeInsideThePanel) {
    TSeriesLibraryStartup library;
    const double values[] = {30, 5, 20, 8, 25, 12};
    for (const bool markup : {false, true}) {
        SCOPED_TRACE(markup ? "markup" : "plain");
        TComponent form{nullptr};
        const TBareRecordedChart bare = NewBareRecordedChart(form, 420, 240);
        bare.Chart->SetView3D(false);
        auto* pie = new TPieSeries(&form);
        bare.Chart->AddSeries(pie);
        for (int i = 0; i < 6; ++i)
            pie->AddValue(values[i], markup ? "slice<BR>number<BR>" + std::to_string(i)
                                            : "slice\rnumber\r" + std::to_string(i));
        pie->Marks()->SetVisible(true);
        pie->Marks()->SetStyle(smsLabel);
        if (markup) pie->Marks()->SetTextFormat(ttfHtml);
        pie->Marks()->Font()->SetColor(PieMarkText);
        const std::vector<TRecordedText> texts = DrawnTextsIn(bare, PieMarkText);
        ASSERT_EQ(texts.size(), 18u);
        const TRect panel{0, 0, bare.Chart->Width(), bare.Chart->Height()};
        for (const TRecordedText& text : texts)
            EXPECT_TRUE(RectInside(text.Box, panel)) << text.Text << " " << RectText(text.Box);
    }
}

}  // namespace

namespace {

// A pie's marks drawn in a look of their own (a point's mark in a larger font) or with wide
// margins lie whole inside the panel: the pie keeps room for the marks' boxes as drawn.
// A point's own font and the box's margins count in that room, not the text in the series' font
// alone.
TEST(TurnedPieMarks, MarksInALargerFontOrWithWideMarginsLieWholeInsideThePanel) {
    TSeriesLibraryStartup library;
    const double values[] = {30, 5, 20, 8, 25, 12};
    for (const bool ownFont : {true, false}) {
        SCOPED_TRACE(ownFont ? "a point's own font" : "wide margins");
        TComponent form{nullptr};
        const TBareRecordedChart bare = NewBareRecordedChart(form, 600, 500);
        bare.Chart->SetView3D(false);
        auto* pie = new TPieSeries(&form);
        bare.Chart->AddSeries(pie);
        for (int i = 0; i < 6; ++i) pie->AddValue(values[i], "slice " + std::to_string(i));
        pie->Marks()->SetVisible(true);
        pie->Marks()->SetStyle(smsLabel);
        pie->Marks()->Font()->SetColor(PieMarkText);
        if (ownFont) {
            for (const int i : {0, 2}) {
                pie->Marks()->Item(i).Assign(pie->Marks());
                pie->Marks()->Item(i).Font()->SetSize(30);
                pie->Marks()->Item(i).Font()->SetColor(PieMarkText);
            }
        } else {
            pie->Marks()->Font()->SetSize(10);
            pie->Marks()->Margins()->SetTop(200);
            pie->Marks()->Margins()->SetBottom(200);
        }
        const std::vector<TRecordedText> texts = DrawnTextsIn(bare, PieMarkText);
        ASSERT_EQ(texts.size(), 6u);
        const TRect panel{0, 0, bare.Chart->Width(), bare.Chart->Height()};
        for (const TRecordedText& text : texts)
            EXPECT_TRUE(RectInside(text.Box, panel)) << text.Text << " " << RectText(text.Box);
    }
}

}  // namespace
