// The Smith chart: impedances on the unit circle, z = -1 left out, the grid only with the axes
// behind and without arcs in a rotated 3-D view, and the series through the gallery, its form and
// the stream. The chart of PriceChartFixture, with the reactance labels off, has its circle
// centred at (400, 150) with radii 300 and 130.
#include <gtest/gtest.h>

#include <QTest>
#include <QWindow>
#include <algorithm>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "chart/editors/dialogs/PenDialog.h"
#include "chart/engine/axes/AxisGridPen.h"
#include "chart/engine/axes/ChartAxis.h"
#include "chart/engine/panel/ChartLists.h"
#include "chart/foundation/TeeFont.h"
#include "chart/foundation/View3DOptions.h"
#include "chart/series/kernels/SmithMapping.h"
#include "chart/series/smith/SmithSeries.h"
#include "chart/series/smith/SmithSeriesEditor.h"
#include "platform/classes/PropAccess.h"
#include "platform/ui/Button.h"
#include "platform/ui/CheckBox.h"
#include "platform/ui/Edit.h"
#include "tests/chart/editors/ModalRunner.h"
#include "tests/chart/series/GalleryRoundTrip.h"
#include "tests/chart/series/PriceChartFixture.h"
#include "tests/platform/ui/UserInput.h"

namespace {

class SmithChartTest : public PriceChartFixture {
protected:
    TSmithSeries* Smith() {
        auto* s = Add<TSmithSeries>();
        s->SetCLabels(false);
        s->AddXYPoint(1, 0);  // a chart draws no empty series
        Chart->SetAxisVisible(true);
        return s;
    }
};

TEST_F(SmithChartTest, ImpedancesOnTheUnitCircle) {
    auto* s = Smith();
    Draw();
    ASSERT_EQ(s->XRadius, 300);
    ASSERT_EQ(s->YRadius, 130);
    struct Case {
        double r, x;
        int px, py;
    };
    const Case cases[] = {
        {0, 0, 100, 150},  // the left end of the diameter
        {1, 0, 400, 150},  // the centre
        {1, 1, 460, 98},   // (1 + i): 0.2 + 0.4 i
        {0, 1, 400, 20},   // i: straight up
        {1e9, 0, 700, 150},
        // Where r squared overflows, large r still goes to the right end.
        {1.35e154, 0, 700, 150},
        {1e300, 1e300, 700, 150},
        {0, 1e300, 700, 150},
        {1e300, -1, 700, 150},
    };
    for (const Case& c : cases) {
        const std::optional<TPoint> p = s->ZToPoint(c.r, c.x);
        ASSERT_TRUE(p.has_value());
        EXPECT_EQ(p->X, c.px) << c.r << " " << c.x;
        EXPECT_EQ(p->Y, c.py) << c.r << " " << c.x;
    }
    EXPECT_FALSE(SmithReflection(-1, 0).has_value());
    EXPECT_FALSE(s->ZToPoint(-1, 0).has_value());
}

// With the markers hidden, the line the series draws through its impedances takes the click, as
// a polar series' line does: a segment answers the point it starts from.
TEST_F(SmithChartTest, AClickOnTheDrawnLineFindsThePointItStartsFrom) {
    auto* s = Smith();
    s->AddXYPoint(0, 1);  // (1, 0) is the centre, i straight up at (400, 20)
    s->Pointer()->SetVisible(false);
    s->Pen()->SetWidth(3);
    Draw();
    // Halfway from the centre to i, on the line drawn.
    EXPECT_EQ(s->ValueIndexAt(400, 85), 0);
    EXPECT_EQ(s->ValueIndexAt(401, 85), 0);
    // Beside it, nothing.
    EXPECT_EQ(s->ValueIndexAt(420, 85), -1);
}

TEST_F(SmithChartTest, PointAtMinusOneIsLeftOut) {
    auto* s = Smith();
    s->Clear();
    s->AddXYPoint(0, 0);
    s->AddXYPoint(-1, 0);
    s->AddXYPoint(1, 0);
    s->Pointer()->SetVisible(true);
    DrawPoints(*s);
    EXPECT_EQ(Ops({"LineTo"}), (std::vector<std::string>{"LineTo 400 150"}));
    EXPECT_EQ(s->ValueIndexAt(400, 150), 2);
}

TEST_F(SmithChartTest, GridOnlyBehindTheSeriesAndArcsOnlyWhenFlat) {
    auto* s = Smith();
    Draw();
    EXPECT_EQ(s->ResistanceCircles, 7);
    EXPECT_EQ(s->ReactanceArcs, 22);
    Chart->SetAxisBehind(false);
    Draw();
    EXPECT_EQ(s->ResistanceCircles, 0);
    EXPECT_EQ(s->ReactanceArcs, 0);
    Chart->SetAxisBehind(true);
    Chart->SetView3D(true);
    Chart->View3DOptions()->SetOrthogonal(false);
    Draw();
    EXPECT_EQ(s->ResistanceCircles, 7);
    EXPECT_EQ(s->ReactanceArcs, 0);
}

// The reactance circle of x = 10 and its mirror, on a circle tall enough that z = 100 + 10i and
// z = 100 - 10i lie on different rows: the upper arc runs anticlockwise from z = 10i towards
// z = 100 + 10i, the lower one from the direction of z = 100 + 10i to z = -10i.
TEST_F(SmithChartTest, ReactanceArcsOfTen) {
    auto* s = Smith();
    Chart->SetBounds(0, 0, 800, 700);
    Chart->SetCustomChartRect(TRect{100, 20, 700, 620});
    Draw();
    ASSERT_EQ(s->YRadius, 300);
    const TPoint top = *s->ZToPoint(0, 10), far = *s->ZToPoint(100, 10);
    const TPoint bottom = *s->ZToPoint(0, -10);
    ASSERT_NE(far, *s->ZToPoint(100, -10));
    auto arc = [](int l, int t, int r, int b, TPoint from, TPoint to) {
        return "Arc " + std::to_string(l) + " " + std::to_string(t) + " " + std::to_string(r) +
               " " + std::to_string(b) + " " + std::to_string(from.X) + " " +
               std::to_string(from.Y) + " " + std::to_string(to.X) + " " + std::to_string(to.Y);
    };
    // The circle's right end is at 700, its centre line at 320; the x = 10 circle's radii are
    // 30 and 30.
    const std::vector<std::string> arcs = Ops({"Arc"});
    EXPECT_NE(std::find(arcs.begin(), arcs.end(), arc(670, 260, 730, 320, top, far)), arcs.end());
    EXPECT_NE(std::find(arcs.begin(), arcs.end(), arc(670, 320, 730, 380, far, bottom)),
              arcs.end());
}

TEST(SmithGalleryTest, SmithThroughItsForm) {
    TSeriesLibraryStartup library;
    TTeeSeriesType* entry = FindGalleryEntry("Smith");
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(*entry->PageText, "Extended");
    TGalleryRoundTrip trip(*entry);
    auto* s = static_cast<TSmithSeries*>(trip.Series);
    EXPECT_GT(s->Count(), 0);
    trip.Draw();
    auto* form = dynamic_cast<TSmithSeriesEdit*>(trip.OpenEditor());
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->EImag->Text(), "i");
    form->EImag->SetText("j");
    EXPECT_EQ(s->ImagSymbol(), "j");
    form->CBCLabels->SetChecked(false);
    EXPECT_FALSE(s->CLabels());
    trip.Draw();
    trip.ExpectStreamsBackEqual();
}

// The settings the series keeps on its axes are its own by name too, as a stream or the
// editors reach them; the form's circle pens follow the axis the series is on, also after a
// custom axis it was on is freed while the form shows.
TEST(SmithGalleryTest, AxisSettingsByNameAndAFreedCustomAxis) {
    TSeriesLibraryStartup library;
    TGalleryRoundTrip trip(*FindGalleryEntry("Smith"));
    auto* s = static_cast<TSmithSeries*>(trip.Series);
    auto* axis = new TChartAxis(trip.Chart, trip.Chart->CustomAxes());
    s->SetCustomVertAxis(axis);
    struct Case {
        const char* name;
        TChartAxis* axis;
    };
    for (const Case& c : {Case{"CLabels", axis}, Case{"RLabels", trip.Chart->BottomAxis()}}) {
        SetOrdProp(s, c.name, 0);
        EXPECT_FALSE(c.axis->Labels()) << c.name;
    }
    auto object = [](TPersistent* p) { return static_cast<TObject*>(p); };
    EXPECT_EQ(GetObjectProp(s, "CCirclePen"), object(axis->Grid()));
    EXPECT_EQ(GetObjectProp(s, "RCirclePen"), object(trip.Chart->BottomAxis()->Grid()));
    EXPECT_EQ(GetObjectProp(s, "CLabelsFont"), object(axis->LabelsFont()));
    EXPECT_EQ(GetObjectProp(s, "RLabelsFont"), object(trip.Chart->BottomAxis()->LabelsFont()));

    auto* form = dynamic_cast<TSmithSeriesEdit*>(trip.OpenEditor());
    ASSERT_NE(form, nullptr);
    auto pen = [](TPen* p) { return p; };
    EXPECT_EQ(form->BCPen->Pen(), pen(axis->Grid()));
    trip.Chart->CustomAxes()->Delete(0);
    EXPECT_EQ(form->BCPen->Pen(), pen(trip.Chart->LeftAxis()->Grid()));
    EXPECT_EQ(form->BRPen->Pen(), pen(trip.Chart->BottomAxis()->Grid()));
    form->BCPen->Repaint();
    trip.Draw();
}

// The form from the keyboard: the symbol's label reaches its edit, the check boxes' access keys
// click them, the form opened again shows what the series holds, and the chart read back from
// its stream draws the same.
TEST(SmithGalleryTest, FormFromTheKeyboardOpenedAgainAndReadBack) {
    TSeriesLibraryStartup library;
    TGalleryRoundTrip trip(*FindGalleryEntry("Smith"));
    auto* s = static_cast<TSmithSeries*>(trip.Series);
    auto* form = dynamic_cast<TSmithSeriesEdit*>(trip.OpenEditor());
    ASSERT_NE(form, nullptr);
    ASSERT_TRUE(TUserInput::Activate(&trip.Window));
    TUserInput::Key(form, Qt::Key_I, {}, Qt::AltModifier);
    ASSERT_TRUE(form->EImag->Focused());
    TUserInput::Key(form, Qt::Key_A, {}, Qt::ControlModifier);
    TUserInput::Keys(form, " ohm j");
    EXPECT_EQ(s->ImagSymbol(), " ohm j");
    TUserInput::Key(form, Qt::Key_R, {}, Qt::AltModifier);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !s->RLabels(); }, 5000));
    TUserInput::Key(form, Qt::Key_O, {}, Qt::AltModifier);
    EXPECT_TRUE(QTest::qWaitFor([&] { return s->ColorEachPoint(); }, 5000));

    form->Hide();
    form->Show();
    EXPECT_EQ(form->EImag->Text(), " ohm j");
    EXPECT_FALSE(form->CBRLabels->Checked());
    EXPECT_TRUE(form->CBCLabels->Checked());
    EXPECT_TRUE(form->CBColorEach->Checked());

    trip.ExpectStreamsBackEqual();
    TComponent owner(nullptr);
    TChart* copy = trip.ReadBack(owner);
    auto* back = dynamic_cast<TSmithSeries*>(copy->GetSeries(0));
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->ImagSymbol(), " ohm j");
    EXPECT_FALSE(back->RLabels());
    EXPECT_TRUE(back->ColorEachPoint());
    EXPECT_EQ(trip.PixelsDifferingFrom(*copy), 0);
}

// Each pen of the form in its dialog (the circle pens kept on the axes, the circle's, the
// border's), with what the program does meanwhile: nothing, and every way but OK gives the chart
// back as it was; the series freed, which ends the dialog; the custom axis whose grid is the C pen
// freed, after which the width typed and OK reach no pen (the one the dialog opened on is gone;
// under memcheck: nothing freed is written).
TEST(SmithGalleryTest, APenDialogGivesThePenBackOrWritesNothingOnceItsOwnerIsGone) {
    enum TDuring { dNothing, dSeriesFreed, dAxisFreed };
    using TPenButtonOf = TButtonPen* TSmithSeriesEdit::*;
    const struct {
        const char* What;
        TPenButtonOf Button;
        TDuring During;
    } cases[] = {
        {"C pen", &TSmithSeriesEdit::BCPen, dNothing},
        {"R pen", &TSmithSeriesEdit::BRPen, dNothing},
        {"circle", &TSmithSeriesEdit::BCircle, dNothing},
        {"border", &TSmithSeriesEdit::BBorder, dNothing},
        {"C pen, series freed", &TSmithSeriesEdit::BCPen, dSeriesFreed},
        {"circle, series freed", &TSmithSeriesEdit::BCircle, dSeriesFreed},
        {"C pen, its custom axis freed", &TSmithSeriesEdit::BCPen, dAxisFreed},
    };
    TSeriesLibraryStartup library;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.What);
        TGalleryRoundTrip trip(*FindGalleryEntry("Smith"));
        auto* s = static_cast<TSmithSeries*>(trip.Series);
        if (c.During == dAxisFreed)
            s->SetCustomVertAxis(new TChartAxis(trip.Chart, trip.Chart->CustomAxes()));
        auto* form = dynamic_cast<TSmithSeriesEdit*>(trip.OpenEditor());
        ASSERT_NE(form, nullptr);
        ASSERT_TRUE(TUserInput::Activate(&trip.Window));
        const std::string before = ChartSnapshot(*trip.Chart);
        TModalRunner<TPenDialog> runner(&trip.Window, [&](TPenDialog& d) {
            ASSERT_TRUE(TUserInput::Activate(&d));
            if (c.During == dSeriesFreed) {
                TObject::Free(std::exchange(trip.Series, nullptr));
                // The form lets go of the freed series and ends the dialogs it opened.
                EXPECT_FALSE(d.SEWidth->Enabled());
                return;
            }
            if (c.During == dAxisFreed) trip.Chart->CustomAxes()->Delete(0);
            TUserInput::TypeAndTab(d.SEWidth, "5");
            if (c.During == dAxisFreed) {
                TUserInput().Click(d.BOk, QPoint(6, d.BOk->Height() / 2));
                return;
            }
            TUserInput().Click(d.CBVisible, QPoint(6, d.CBVisible->Height() / 2));
            TUserInput().Click(d.BCancel, QPoint(6, d.BCancel->Height() / 2));
        });
        TButtonPen* button = form->*c.Button;
        TUserInput().Click(button, QPoint(6, button->Height() / 2));
        EXPECT_TRUE(runner.Ran());
        if (c.During == dNothing) {
            EXPECT_EQ(ChartSnapshot(*trip.Chart), before);
        }
        if (c.During == dAxisFreed) {
            EXPECT_EQ(trip.Chart->LeftAxis()->Grid()->Width(), 1);
            EXPECT_EQ(s->CCirclePen(), trip.Chart->LeftAxis()->Grid());
        }
        trip.Draw();
        TObject::Free(form);
    }
}

}  // namespace
