// The statistical, variant and share series as the program meets them: registered under their
// gallery names and pages with their forms, gone after the last shutdown, and each created from
// its entry, filled, drawn, edited through its form and streamed back equal.
#include <gtest/gtest.h>

#include <string>

#include "chart/editors/dialogs/PenDialog.h"
#include "chart/editors/series/BarSeriesEditor.h"
#include "chart/foundation/ChartBrush.h"
#include "chart/foundation/TeeButtons.h"
#include "chart/foundation/TeeGradient.h"
#include "chart/series/shares/FunnelSeries.h"
#include "chart/series/shares/FunnelSeriesEditor.h"
#include "chart/series/shares/PyramidSeries.h"
#include "chart/series/shares/PyramidSeriesEditor.h"
#include "chart/series/shares/VolumePipeSeries.h"
#include "chart/series/shares/VolumePipeSeriesEditor.h"
#include "chart/series/stats/BoxSeries.h"
#include "chart/series/stats/BoxSeriesEditor.h"
#include "chart/series/stats/HistogramSeries.h"
#include "chart/series/stats/HistogramSeriesEditor.h"
#include "chart/series/variant/Bar3DSeries.h"
#include "chart/series/variant/BarJoinEditor.h"
#include "chart/series/variant/BarJoinSeries.h"
#include "chart/series/variant/BezierSeries.h"
#include "chart/series/variant/DonutSeries.h"
#include "chart/series/variant/DonutSeriesEditor.h"
#include "chart/series/variant/LinePointEditor.h"
#include "chart/series/variant/LinePointSeries.h"
#include "platform/ui/Application.h"
#include "platform/ui/CheckBox.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/Edit.h"
#include "tests/chart/series/GalleryRoundTrip.h"
#include "tests/platform/ui/UserInput.h"

namespace {

// Describes one gallery entry as the program should register it: the name passed to
// FindGalleryEntry, its gallery page, its series class name, its SampleSeriesCount and the class
// name of its editor form.
struct ExtendedEntry {
    const char* name;
    const char* page;
    const char* className;
    int sampleSeries;
    const char* editor;  // none for a series without a form of its own
};
// Drives both the registration test and the round-trip test below. Every one of the twelve rows
// names an editor, so the branches for a null editor are not taken with this table. Several
// classes share one editor, such as the two box plots.
const ExtendedEntry ExtendedEntries[] = {
    {"BoxPlot", "Stats", "TBoxSeries", 2, "TBoxSeriesEditor"},
    {"Horizontal\rBoxPlot", "Stats", "THorizBoxSeries", 2, "TBoxSeriesEditor"},
    {"Histogram", "Stats", "THistogramSeries", 1, "THistogramSeriesEditor"},
    {"Horizontal\rHistogram", "Stats", "THorizHistogramSeries", 1, "THistogramSeriesEditor"},
    {"Bezier", "Extended", "TBezierSeries", 1, "TCustomSeriesEditor"},
    {"Donut", "Extended", "TDonutSeries", 1, "TDonutSeriesEditor"},
    {"Line Point", "Other", "TMyPointSeries", 1, "TLinePointEditor"},
    {"Bar Join", "Other", "TBarJoinSeries", 1, "TBarJoinEditor"},
    {"Bar 3D", "Other", "TBar3DSeries", 1, "TBarSeriesEditor"},
    {"Pyramid", "Extended", "TPyramidSeries", 2, "TPyramidSeriesEditor"},
    {"Funnel", "Stats", "TFunnelSeries", 1, "TFunnelSeriesEditor"},
    {"VolumePipe", "Stats", "TVolumePipeSeries", 1, "TVolumePipeSeriesEditor"},
};

TEST(ExtendedRegistrationTest, EntriesFormsAndShutdown) {
    {
        TSeriesLibraryStartup library;
        for (const ExtendedEntry& c : ExtendedEntries) {
            // Adds the entry's name to every failure reported in this iteration, so a failing row
            // can be told apart from the others.
            SCOPED_TRACE(c.name);
            TTeeSeriesType* e = FindGalleryEntry(c.name);
            // ASSERT returns from the whole test, so one missing entry stops the checks of every
            // later row, not only this one.
            ASSERT_NE(e, nullptr);
            EXPECT_EQ(*e->PageText, c.page);
            EXPECT_EQ(e->SampleSeriesCount, c.sampleSeries);
            ASSERT_NE(e->SeriesClassRef, nullptr);
            EXPECT_EQ(e->SeriesClassRef->ClassName(), c.className);
            // A series class without a form of its own is expected to report an empty editor name,
            // not a null one.
            EXPECT_EQ(TCustomChartElement::EditorClassNameOf(e->SeriesClassRef),
                      c.editor ? c.editor : "");
            if (c.editor) {
                // The editor name must also resolve through FindClass, so the form class is
                // registered by name as well as tied to its series.
                EXPECT_NE(FindClass(c.editor), nullptr) << c.editor;
            }
        }
    }
    // A fresh startup is held while ChartSeriesUnitShutdown is called directly, and every entry of
    // the table must then be absent from the gallery.
    TSeriesLibraryStartup again;
    ChartSeriesUnitShutdown();
    for (const ExtendedEntry& c : ExtendedEntries)
        EXPECT_EQ(FindGalleryEntry(c.name), nullptr) << c.name;
    // The unit is started again before `again` is destroyed at the end of the test.
    ChartSeriesUnitStartup();
}

// gtest builds a new fixture for each test, so each test runs with its own library startup for its
// whole length.
class ExtendedGalleryTest : public ::testing::Test {
protected:
    TSeriesLibraryStartup Library;
};

// Every series of the entry's class: filled, drawn, its form (if any) shown, streamed back.
TEST_F(ExtendedGalleryTest, EverySeriesDrawnEditedAndStreamedBack) {
    for (const ExtendedEntry& c : ExtendedEntries) {
        SCOPED_TRACE(c.name);
        TGalleryRoundTrip trip(*FindGalleryEntry(c.name));
        EXPECT_GT(trip.Series->Count(), 0);
        trip.Draw();
        if (c.editor) {
            TForm* form = trip.OpenEditor();
            // An ASSERT here ends the whole loop, so later entries go unchecked once one form
            // fails to open.
            ASSERT_NE(form, nullptr);
            EXPECT_EQ(form->ClassName(), c.editor);
        }
        // The title is edited, and the chart is drawn again before streaming, so the edited state
        // is what must stream back equal.
        trip.Series->SetTitle("edited");
        trip.Draw();
        trip.ExpectStreamsBackEqual();
    }
}

TEST_F(ExtendedGalleryTest, BoxThroughItsForm) {
    TGalleryRoundTrip trip(*FindGalleryEntry("BoxPlot"));
    auto* box = static_cast<TBoxSeries*>(trip.Series);
    trip.Draw();
    auto* form = dynamic_cast<TBoxSeriesEditor*>(trip.OpenEditor());
    ASSERT_NE(form, nullptr);
    // "1.5" is the whisker length the form shows on opening. Each SetText below is applied to the
    // series at once, with no separate confirm step.
    EXPECT_EQ(form->ELength->Text(), "1.5");
    form->ELength->SetText("2");
    EXPECT_EQ(box->WhiskerLength(), 2);
    form->EPos->SetText("3.5");
    EXPECT_EQ(box->Position(), 3.5);
    std::string reported;
    Application->OnException = [&](TObject*, const Exception& e) { reported = e.what(); };
    // Not a number, or past a double's range: nothing is told, and both values stay.
    for (const char* text : {"left", "1e400", "-1e400"}) {
        SCOPED_TRACE(text);
        // Both edits receive each bad text in turn. After each edit, no exception may have reached
        // the application handler.
        for (TEdit* edit : {form->EPos, form->ELength}) {
            edit->SetText(text);
            EXPECT_EQ(reported, "");
        }
        EXPECT_EQ(box->Position(), 3.5);
        EXPECT_EQ(box->WhiskerLength(), 2);
    }
    Application->OnException = nullptr;
    // The statistics are stored only while they are given.
    EXPECT_EQ(ChartSnapshot(*trip.Chart).find("Quartile1"), std::string::npos);
    box->SetUseCustomValues(true);
    box->SetQuartile1(-7);
    EXPECT_NE(ChartSnapshot(*trip.Chart).find("Quartile1"), std::string::npos);
    trip.Draw();
    trip.ExpectStreamsBackEqual();
}

TEST_F(ExtendedGalleryTest, HistogramThroughItsForm) {
    TGalleryRoundTrip trip(*FindGalleryEntry("Histogram"));
    auto* h = static_cast<THistogramSeries*>(trip.Series);
    auto* form = dynamic_cast<THistogramSeriesEditor*>(trip.OpenEditor());
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(h->Transparency(), 0);  // loading wrote nothing back
    // The area colour button starts enabled. Ticking "colour each point" both sets the series flag
    // and disables that button.
    EXPECT_TRUE(form->BAreaColor->Enabled());
    form->CBColorEach->SetChecked(true);
    EXPECT_TRUE(h->ColorEachPoint());
    EXPECT_FALSE(form->BAreaColor->Enabled());
    form->Edit1->SetText("30");
    EXPECT_EQ(h->Transparency(), 30);
    // The lines pen is made visible so that the draw and the stream comparison also cover it.
    h->LinesPen()->SetVisible(true);
    trip.Draw();
    trip.ExpectStreamsBackEqual();
}

TEST_F(ExtendedGalleryTest, DonutLinePointAndBarJoinThroughTheirForms) {
    {
        TGalleryRoundTrip trip(*FindGalleryEntry("Donut"));
        auto* form = dynamic_cast<TDonutSeriesEditor*>(trip.OpenEditor());
        ASSERT_NE(form, nullptr);
        EXPECT_EQ(form->EDonut->Text(), "50");
        form->EDonut->SetText("35");
        EXPECT_EQ(static_cast<TDonutSeries*>(trip.Series)->DonutPercent(), 35);
        EXPECT_NE(form->PiePage(), nullptr);
        trip.ExpectStreamsBackEqual();
    }
    {
        TGalleryRoundTrip trip(*FindGalleryEntry("Line Point"));
        auto* form = dynamic_cast<TLinePointEditor*>(trip.OpenEditor());
        ASSERT_NE(form, nullptr);
        EXPECT_EQ(form->BLines->Caption(), "&Lines...");
        static_cast<TMyPointSeries*>(trip.Series)->LinesPen()->SetColor(clBlue);
        trip.Draw();
        trip.ExpectStreamsBackEqual();
    }
    {
        TGalleryRoundTrip trip(*FindGalleryEntry("Bar Join"));
        // The Bar Join sample is filled with exactly three points on creation.
        EXPECT_EQ(trip.Series->Count(), 3);
        auto* form = dynamic_cast<TBarJoinEditor*>(trip.OpenEditor());
        ASSERT_NE(form, nullptr);
        static_cast<TBarJoinSeries*>(trip.Series)->JoinPen()->SetWidth(3);
        trip.Draw();
        trip.ExpectStreamsBackEqual();
    }
}

TEST_F(ExtendedGalleryTest, PyramidAndFunnelThroughTheirForms) {
    {
        TGalleryRoundTrip trip(*FindGalleryEntry("Pyramid"));
        auto* p = static_cast<TPyramidSeries*>(trip.Series);
        auto* form = dynamic_cast<TPyramidSeriesEditor*>(trip.OpenEditor());
        ASSERT_NE(form, nullptr);
        EXPECT_FALSE(form->BColor->Enabled());  // a colour per slice
        form->Edit1->SetText("70");
        EXPECT_EQ(p->SizePercent(), 70);
        // Unticking "colour each" enables the single colour button again.
        form->CBColorEach->SetChecked(false);
        EXPECT_TRUE(form->BColor->Enabled());
        trip.Draw();
        trip.ExpectStreamsBackEqual();
    }
    {
        TGalleryRoundTrip trip(*FindGalleryEntry("Funnel"));
        auto* f = static_cast<TFunnelSeries*>(trip.Series);
        auto* form = dynamic_cast<TFunnelSeriesEditor*>(trip.OpenEditor());
        ASSERT_NE(form, nullptr);
        // The funnel form opens showing a limit of 30. A text inside the range is applied as
        // given, as 20 shows.
        EXPECT_EQ(form->Edit1->Text(), "30");
        form->Edit1->SetText("20");
        EXPECT_EQ(f->DifferenceLimit(), 20);
        form->Edit1->SetText("60");  // beyond 1..50: stops at the end
        EXPECT_EQ(f->DifferenceLimit(), 50);
        trip.Draw();
        trip.ExpectStreamsBackEqual();
    }
}

TEST_F(ExtendedGalleryTest, VolumePipeThroughItsForm) {
    TGalleryRoundTrip trip(*FindGalleryEntry("VolumePipe"));
    auto* p = static_cast<TVolumePipeSeries*>(trip.Series);
    // The VolumePipe sample has five points, and point 3 carries the label "Monitors".
    EXPECT_EQ(p->Count(), 5);
    EXPECT_EQ(p->PointLabel(3), "Monitors");
    auto* form = dynamic_cast<TVolumePipeSeriesEditor*>(trip.OpenEditor());
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->Edit2->Text(), "30");
    form->Edit2->SetText("150");
    EXPECT_EQ(p->ConePercent(), 100);  // set back to what is drawn
    trip.Draw();
    // With the cone clamped to 100, the last segment's right edge meets the outline's first corner
    // at the same x.
    EXPECT_EQ(p->Segments().back().Right, p->Outline().P1.X);
    EXPECT_TRUE(form->CheckGradient->Checked());
    form->CheckGradient->SetChecked(false);
    EXPECT_FALSE(p->Gradient()->Visible());
    form->CBDirection->SetItemIndex(1);
    // OnChange is called directly after SetItemIndex, so the check does not depend on whether
    // setting the index from code fires the handler. Index 1 must map to gdRightLeft.
    form->CBDirection->OnChange(form->CBDirection);
    EXPECT_EQ(p->Gradient()->Direction(), gdRightLeft);
    form->CheckBox1->SetChecked(true);
    EXPECT_EQ(p->Brush()->Color(), clNone);
    trip.Draw();
    trip.ExpectStreamsBackEqual();
}

// "Brush Back Clear" ticked with the mouse takes the brush's back colour away; the form opened
// again shows the box ticked.
TEST_F(ExtendedGalleryTest, VolumePipeBrushBackClearIsShownAgain) {
    TGalleryRoundTrip trip(*FindGalleryEntry("VolumePipe"));
    auto* form = dynamic_cast<TVolumePipeSeriesEditor*>(trip.OpenEditor());
    ASSERT_NE(form, nullptr);
    EXPECT_FALSE(form->CheckBox1->Checked());
    // A real mouse click at x 6, halfway down the box, goes through the form's own click handling
    // instead of calling SetChecked.
    TUserInput().Click(form->CheckBox1, QPoint(6, form->CheckBox1->Widget()->height() / 2));
    EXPECT_EQ(trip.Series->Brush()->Color(), clNone);
    // The form is freed and opened afresh. The box must then show ticked, which it can only take
    // from the series' brush state.
    TObject::Free(form);
    form = dynamic_cast<TVolumePipeSeriesEditor*>(trip.OpenEditor());
    ASSERT_NE(form, nullptr);
    EXPECT_TRUE(form->CheckBox1->Checked());
}

}  // namespace
