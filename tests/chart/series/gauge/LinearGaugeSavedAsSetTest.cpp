// The linear gauge saves what the user set, painted or not, and its copies save and draw as it
// does: a paint sizes the hand by the value and shades the hand and the ranges along the strip
// for itself, never into the settings. The gallery's Change to the gauge's own type keeps its
// direction; a change to the other direction's entry turns it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "chart/editors/gallery/SeriesGallery.h"
#include "chart/editors/shell/ChartEditForm.h"
#include "chart/editors/shell/ChartListBox.h"
#include "chart/engine/series/SeriesCreation.h"
#include "chart/foundation/TeeGradient.h"
#include "chart/series/gauge/GaugeSeriesPointer.h"
#include "chart/series/gauge/LinearGauge.h"
#include "tests/chart/editors/EditorCopyCommands.h"
#include "tests/chart/series/gauge/GaugeChartFixture.h"
#include "tests/support/ComponentText.h"

namespace {

class LinearGaugeSavedAsSetTest : public GaugeChartFixture {
protected:
    // A gauge whose hand and ranges carry settings of the user's that the drawing does not
    // follow: sizes unlike the bar's, shadings across the strip, the hand's shading shown against
    // UseValueColorPalette off, hidden against it on.
    TLinearGauge* AddUserGauge(bool horizontal, bool palette) {
        auto* gauge = Add<TLinearGauge>();
        gauge->SetName("Gauge1");
        gauge->SetHorizontal(horizontal);
        gauge->SetValue(60);
        gauge->SetUseValueColorPalette(palette);
        TGaugeSeriesPointer& hand = *gauge->Hand();
        hand.SetHorizSize(7);
        hand.SetVertSize(9);
        hand.Gradient()->SetVisible(!palette);
        hand.Gradient()->SetDirection(gdTopBottom);
        hand.Gradient()->SetStartColor(clYellow);
        for (TGaugePointerRange* range : {gauge->RedLine(), gauge->GreenLine()}) {
            range->Gradient()->SetVisible(true);
            range->Gradient()->SetDirection(horizontal ? gdTopBottom : gdRightLeft);
            range->Gradient()->SetStartColor(clNavy);
        }
        return gauge;
    }
    // The shadings as the drawing runs them: the hand's shown exactly with UseValueColorPalette,
    // all of them along the strip from its Minimum end.
    static void SetAsDrawn(TLinearGauge& gauge) {
        const TGradientDirection along = gauge.Horizontal() ? gdLeftRight : gdBottomTop;
        gauge.Hand()->Gradient()->SetVisible(gauge.UseValueColorPalette());
        gauge.Hand()->Gradient()->SetDirection(along);
        gauge.Hand()->SetHorizSize(2);
        gauge.Hand()->SetVertSize(3);
        for (TGaugePointerRange* range : {gauge.RedLine(), gauge.GreenLine()})
            range->Gradient()->SetDirection(along);
    }
    std::vector<TColor> Pixels() {
        Draw();
        std::vector<TColor> pixels;
        for (int y = 0; y < Target.Height(); ++y)
            for (int x = 0; x < Target.Width(); ++x) pixels.push_back(Target.Canvas()->Pixel(x, y));
        return pixels;
    }
    void FreeSeries() {
        while (Chart->SeriesCount() > 0) TObject::Free(Chart->GetSeries(0));
    }
};

struct TOrientation {
    bool Horizontal;
    bool Palette;
};

const TOrientation Orientations[] = {{true, false}, {true, true}, {false, false}, {false, true}};

std::string Named(const TOrientation& o) {
    return std::string(o.Horizontal ? "horizontal" : "vertical") +
           (o.Palette ? ", shaded by the palette" : ", plain hand");
}

// Saved before a paint and after it, the gauge writes the same text; a copy made after the paint
// (the series list's Clone copies so) saves that text too and draws the original's picture.
TEST_F(LinearGaugeSavedAsSetTest, PaintedOrNotTheGaugeSavesWhatTheUserSetAndSoDoesItsCopy) {
    for (const TOrientation& o : Orientations) {
        SCOPED_TRACE(Named(o));
        FreeSeries();
        TLinearGauge* gauge = AddUserGauge(o.Horizontal, o.Palette);
        const std::string before = StreamText(*gauge);
        const std::vector<TColor> drawn = Pixels();
        EXPECT_EQ(StreamText(*gauge), before) << "saved after a paint";
        TChartSeries* copy = CloneSeries(gauge);
        ASSERT_NE(copy, nullptr);
        TObject::Free(gauge);
        copy->SetName("Gauge1");
        EXPECT_EQ(StreamText(*copy), before) << "the copy";
        EXPECT_TRUE(Pixels() == drawn) << "the copy drawn alone";
    }
}

// The picture follows the value and the strip, not the saved sizes and shadings: the gauge the
// user set draws as one whose saved shadings already run as drawn, in both directions.
TEST_F(LinearGaugeSavedAsSetTest, TheHandAndRangesDrawAlongTheStripWhateverTheirSavedLook) {
    for (const TOrientation& o : Orientations) {
        SCOPED_TRACE(Named(o));
        FreeSeries();
        TLinearGauge* gauge = AddUserGauge(o.Horizontal, o.Palette);
        const std::vector<TColor> drawn = Pixels();
        SetAsDrawn(*gauge);
        EXPECT_TRUE(Pixels() == drawn);
        // The shadings are seen: the hand's where the palette is on, the ranges' always.
        gauge->RedLine()->Gradient()->SetVisible(false);
        gauge->GreenLine()->Gradient()->SetVisible(false);
        gauge->Hand()->Gradient()->SetVisible(false);
        EXPECT_FALSE(Pixels() == drawn);
    }
}

// The series list's Change with a sample of the gauge's own class chosen in the gallery: the one
// the gallery picks for it (OK at once), or the horizontal "Linear Gauge" (0) or the "Vertical"
// (1) entry clicked. The gauge's own entry keeps it as it is, saved and drawn; the other
// direction's entry turns it.
TEST_F(LinearGaugeSavedAsSetTest, ChangedToItsOwnTypeTheGaugeKeepsItsDirection) {
    const TChangeTypeHook kept = TeeChangeGalleryProc;
    TeeChangeGalleryProc = [](TComponent* owner, TChartSeries*& series) {
        return ChangeSeriesTypeFromGallery(owner, series);
    };
    struct TCase {
        bool Horizontal;
        int Entry;  // -1: the sample the gallery picks
        bool EndsHorizontal;
    };
    const TCase cases[] = {{false, -1, false},
                           {true, -1, true},
                           {false, 1, false},
                           {false, 0, true},
                           {true, 1, false}};
    for (const TCase& c : cases) {
        SCOPED_TRACE(std::string(c.Horizontal ? "horizontal" : "vertical") + " gauge, entry " +
                     std::to_string(c.Entry));
        FreeSeries();
        TLinearGauge* gauge = AddUserGauge(c.Horizontal, false);
        const std::vector<TColor> drawn = Pixels();
        const std::string saved = StreamText(*gauge);

        auto* editor = new TChartEditForm(nullptr);
        editor->TreeVisible = false;
        editor->RememberPosition = editor->RememberSize = false;
        editor->AssignChart(Chart);
        editor->Show();
        TChartSeries* changed = ChangeToOwnTypeInGallery(*editor, gauge, c.Entry);
        TObject::Free(editor);
        ASSERT_NE(changed, nullptr);
        ASSERT_EQ(Chart->SeriesCount(), 1);
        const std::string text = StreamText(*changed);
        const bool vertical = text.find("Horizontal = False") != std::string::npos;
        EXPECT_EQ(vertical, !c.EndsHorizontal) << text;
        if (c.EndsHorizontal == c.Horizontal) {
            EXPECT_EQ(text, saved);
            EXPECT_TRUE(Pixels() == drawn);
        } else {
            EXPECT_FALSE(Pixels() == drawn);
        }
    }
    TeeChangeGalleryProc = kept;
}

}  // namespace
