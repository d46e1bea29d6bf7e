// The needle gauge: the needle moved alone on the shown picture leaves exactly what a new drawing
// pass gives; the scale's ticks for ranges empty, reversed, full-circle and huge; the value, its
// range and its change event; the click on the needle; and the gauge from the gallery through its
// form and both forms of the chart stream.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "chart/editors/dialogs/GradientEditor.h"
#include "chart/editors/series/CircledSeriesEditor.h"
#include "chart/engine/axes/ChartAxis.h"
#include "chart/engine/legend/ChartLegend.h"
#include "chart/engine/series/SeriesPointer.h"
#include "chart/foundation/ChartPen.h"
#include "chart/foundation/TeeButtons.h"
#include "chart/series/gauge/GaugeSeries.h"
#include "chart/series/gauge/GaugeSeriesEditor.h"
#include "platform/ui/Button.h"
#include "platform/ui/CheckBox.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/Edit.h"
#include "platform/ui/PageControl.h"
#include "platform/ui/UpDown.h"
#include "tests/chart/foundation/RecordingCanvas3D.h"
#include "tests/chart/series/GalleryRoundTrip.h"
#include "tests/chart/tools/FormKeys.h"
#include "tests/platform/ui/UserInput.h"

namespace {

// A chart that counts the repaints it is asked for.
class TGaugeTestChart : public TChart {
public:
    using TChart::TChart;
    void Invalidate() override {
        ++Invalidations;
        TChart::Invalidate();
    }
    int Invalidations = 0;
};

class GaugeSeriesTest : public ::testing::Test {
protected:
    static constexpr int Width = 320;
    static constexpr int Height = 260;

    GaugeSeriesTest() {
        Chart = new TGaugeTestChart(&Owner);
        Chart->SetBounds(0, 0, Width, Height);
        Chart->Legend()->SetVisible(false);
        Gauge = new TGaugeSeries(&Owner);
        Chart->AddSeries(Gauge);
    }
    ~GaugeSeriesTest() override { Owner.DestroyComponents(); }

    // A whole drawing pass onto the picture the chart shows, as a paint does.
    void Paint() { Chart->DrawToClient(); }
    // The picture the chart shows, row by row.
    std::vector<uint8_t> Picture() {
        TBitmap copy;
        copy.SetPixelFormat(pf32bit);
        copy.SetSize(Width, Height);
        const TRect all{0, 0, Width, Height};
        copy.Canvas()->CopyRect(all, *Chart->Canvas(), all);
        std::vector<uint8_t> pixels;
        for (int y = 0; y < Height; ++y) {
            const uint8_t* row = copy.ScanLine(y);
            pixels.insert(pixels.end(), row, row + Width * 4);
        }
        return pixels;
    }
    // The gauge's labels in one drawing pass, by the index each was drawn with.
    std::vector<int> LabelIndexes() {
        std::vector<int> indexes;
        Chart->OnGetAxisLabel = [&](TChartAxis&, TChartSeries* series, int index, std::string&) {
            if (!series && index >= 0) indexes.push_back(index);
        };
        TBitmap target(Width, Height);
        Chart->Draw(target.Canvas(), TRect{0, 0, Width, Height});
        Chart->OnGetAxisLabel = nullptr;
        return indexes;
    }
    TChartAxis& Scale() { return *Gauge->ScaleAxis(); }
    // The lines of one drawing pass onto the recording canvas the chart was given.
    int RecordedLines() {
        auto* canvas = static_cast<TRecordingCanvas3D*>(Chart->Canvas3D());
        canvas->ClearCalls();
        TBitmap target(Width, Height);
        Chart->Draw(target.Canvas(), TRect{0, 0, Width, Height});
        int count = 0;
        for (const TCanvas3DCall& call : canvas->Calls()) count += call.Op == "LineTo";
        return count;
    }

    TSeriesLibraryStartup Library;
    TComponent Owner{nullptr};
    TGaugeTestChart* Chart = nullptr;
    TGaugeSeries* Gauge = nullptr;
};

TEST_F(GaugeSeriesTest, NeedleMovedAloneLeavesWhatAFreshDrawingGives) {
    struct Case {
        const char* name;
        THandStyle hand;
        bool endPoint;
        bool center;
    };
    const Case cases[] = {
        {"line", hsLine, false, true},
        {"triangle", hsTriangle, false, true},
        {"line with end point", hsLine, true, true},
        {"triangle with end point, no centre", hsTriangle, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Gauge->SetHandStyle(c.hand);
        Gauge->EndPoint()->SetVisible(c.endPoint);
        Gauge->Center()->SetVisible(c.center);
        Gauge->Pen()->SetColor(clRed);
        Gauge->SetValue(10);
        Paint();
        const std::vector<uint8_t> first = Picture();
        const int invalidations = Chart->Invalidations;
        Gauge->SetValue(45);
        const std::vector<uint8_t> once = Picture();
        EXPECT_TRUE(once != first);
        Gauge->SetValue(80);
        const std::vector<uint8_t> twice = Picture();
        EXPECT_EQ(Chart->Invalidations, invalidations);  // no drawing pass asked for
        Paint();
        EXPECT_TRUE(Picture() == twice);
        // Back where it started, the picture is the first one again.
        Gauge->SetValue(10);
        EXPECT_TRUE(Picture() == first);
    }
}

TEST_F(GaugeSeriesTest, FullRepaintAsksForADrawingPassInstead) {
    Gauge->SetFullRepaint(true);
    Paint();
    const std::vector<uint8_t> before = Picture();
    const int invalidations = Chart->Invalidations;
    Gauge->SetValue(60);
    EXPECT_GT(Chart->Invalidations, invalidations);
    EXPECT_TRUE(Picture() == before);
    Paint();
    EXPECT_FALSE(Picture() == before);
}

TEST_F(GaugeSeriesTest, ValueRangeAndChangeEvent) {
    int changes = 0;
    Gauge->OnChange = [&](TObject* sender) {
        EXPECT_EQ(sender, Gauge);
        ++changes;
    };
    EXPECT_EQ(Gauge->Value(), 0);
    Gauge->SetValue(70);
    EXPECT_EQ(changes, 1);
    Paint();
    const std::vector<uint8_t> shown = Picture();
    const int invalidations = Chart->Invalidations;
    // An equal value changes nothing, fires nothing and draws nothing.
    Gauge->SetValue(70);
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(Chart->Invalidations, invalidations);
    EXPECT_TRUE(Picture() == shown);
    // A maximum below the value pulls it down, a minimum above it pulls it up.
    Gauge->SetMaximum(50);
    EXPECT_EQ(Gauge->Value(), 50);
    EXPECT_EQ(changes, 2);
    Gauge->SetMaximum(200);
    EXPECT_EQ(Gauge->Value(), 50);
    EXPECT_EQ(changes, 2);
    Gauge->SetMinimum(60);
    EXPECT_EQ(Gauge->Value(), 60);
    EXPECT_EQ(changes, 3);
    // A point added becomes the value; a series without points reads 0 and gets its point.
    Gauge->AddY(90);
    EXPECT_EQ(Gauge->Value(), 90);
    EXPECT_EQ(changes, 4);
    Gauge->Clear();
    EXPECT_EQ(Gauge->Value(), 0);
    EXPECT_EQ(Gauge->Count(), 1);
    // The chart scales to the range, not to the points.
    EXPECT_EQ(Gauge->GetMaxYValue(), 200);
    EXPECT_EQ(Gauge->GetMinYValue(), 60);
}

TEST_F(GaugeSeriesTest, TicksForEveryKindOfRange) {
    struct Case {
        const char* name;
        double minimum, maximum, increment, totalAngle;
        int labels;
    };
    const Case cases[] = {
        {"quarter circle", 0, 100, 10, 90, 11},
        {"no increment: steps of 10", 0, 100, 0, 90, 11},
        {"full circle: the maximum falls on the minimum", 0, 100, 10, 360, 10},
        {"tenths without drift", 0, 1, 0.1, 90, 11},
        {"maximum equals minimum", 50, 50, 10, 90, 0},
        {"minimum above maximum", 80, 20, 10, 90, 0},
        {"a huge range is capped", 0, 1e9, 10, 90, MaxGaugeTicks},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Gauge->SetMaximum(1e300);
        Gauge->SetMinimum(c.minimum);
        Gauge->SetMaximum(c.maximum);
        Gauge->SetTotalAngle(c.totalAngle);
        Scale().SetIncrement(c.increment);
        const std::vector<int> indexes = LabelIndexes();
        ASSERT_EQ(int(indexes.size()), c.labels);
        for (int i = 0; i < c.labels; ++i) ASSERT_EQ(indexes[size_t(i)], i);
    }
}

TEST_F(GaugeSeriesTest, MinorTicksBetweenTheTicksAndCapped) {
    struct Case {
        const char* name;
        double maximum;
        int perStep;
        int lines;
    };
    const Case cases[] = {
        {"one between each pair", 100, 1, 10},
        {"three between each pair", 100, 3, 30},
        {"a last short step", 95, 1, 10},
        {"a huge range is capped", 1e9, 1, MaxGaugeTicks},
        {"many per step are capped", 100, 100000, MaxGaugeTicks},
    };
    Chart->ReplaceCanvas(std::make_unique<TRecordingCanvas3D>());
    // Lines of a drawing pass; with only the minor ticks on, the gauge draws nothing else.
    auto lines = [&] { return RecordedLines(); };
    Scale().Ticks()->SetVisible(false);
    Scale().SetLabels(false);
    Scale().Axis()->SetVisible(false);
    Scale().SetIncrement(10);
    Gauge->Pen()->SetVisible(false);
    Scale().MinorTicks()->SetVisible(false);
    const int others = lines();
    Scale().MinorTicks()->SetVisible(true);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Gauge->SetMaximum(c.maximum);
        Scale().SetMinorTickCount(c.perStep);
        EXPECT_EQ(lines() - others, c.lines);
    }
}

TEST_F(GaugeSeriesTest, ClickNearTheNeedle) {
    Gauge->SetValue(50);  // straight up
    Paint();
    TPoint start, tip;
    Gauge->NeedlePoints(50, start, tip);
    ASSERT_EQ(start.X, tip.X);
    ASSERT_LT(tip.Y, start.Y);
    const int middle = (start.Y + tip.Y) / 2;
    EXPECT_EQ(Gauge->ValueIndexAt(start.X + 2, middle), 0);
    EXPECT_EQ(Gauge->ValueIndexAt(start.X - 2, middle), 0);
    EXPECT_EQ(Gauge->ValueIndexAt(start.X + 5, middle), -1);
    EXPECT_EQ(Gauge->ValueIndexAt(start.X, tip.Y - 10), -1);
}

// A needle drawn with a pen 9 pixels wide, or as a triangle 8 pixels wide at its base, takes a
// click on any of its pixels, beside its middle line too.
TEST_F(GaugeSeriesTest, AClickAnywhereOnTheNeedleAsDrawnFindsIt) {
    struct {
        const char* Name;
        THandStyle Style;
        int PenWidth;
        double Along;  // where on the needle, from its start (0) to its tip (1)
        int Across;    // pixels beside the middle line, inside what is drawn
    } const cases[] = {
        {"wide line", hsLine, 9, 0.5, 4},
        {"wide line, other side", hsLine, 9, 0.5, -4},
        {"triangle near its base", hsTriangle, 1, 0.1, 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        Gauge->SetHandStyle(c.Style);
        Gauge->Pen()->SetWidth(c.PenWidth);
        Gauge->Pen()->SetColor(clRed);
        Gauge->SetSeriesColor(clRed);
        Gauge->SetFullRepaint(true);
        Gauge->SetValue(50);  // straight up
        Paint();
        TPoint start, tip;
        Gauge->NeedlePoints(50, start, tip);
        ASSERT_EQ(start.X, tip.X);
        const int y = start.Y + int(std::lround((tip.Y - start.Y) * c.Along));
        const int x = start.X + c.Across;
        // The pixel is the needle's: drawn in the needle's colour.
        const std::vector<uint8_t> picture = Picture();
        const uint8_t* px = &picture[size_t((y * Width + x) * 4)];
        EXPECT_EQ(TColor(px[2] | (px[1] << 8) | (px[0] << 16)), clRed);
        EXPECT_EQ(Gauge->ValueIndexAt(x, y), 0);
    }
}

// The end point drawn beyond the needle's tip belongs to the needle: a click on any of its
// pixels finds the gauge, as a click on the needle's line does: a hit test looking at the line
// and the triangle only would find nothing 3 pixels and more beyond the tip of an end point of
// size 8, drawn half its size beyond the tip.
TEST_F(GaugeSeriesTest, AClickOnTheNeedlesEndPointFindsIt) {
    Gauge->SetFullRepaint(true);
    Gauge->Pen()->SetColor(clRed);
    Gauge->EndPoint()->SetVisible(true);
    Gauge->EndPoint()->SetSize(8);
    Gauge->EndPoint()->Brush()->SetColor(clRed);
    Gauge->EndPoint()->Pen()->SetColor(clRed);
    Gauge->SetValue(50);  // straight up
    Paint();
    TPoint start, tip;
    Gauge->NeedlePoints(50, start, tip);
    ASSERT_EQ(start.X, tip.X);
    const std::vector<uint8_t> picture = Picture();
    int drawn = 0;
    for (int y = tip.Y - 1; y > tip.Y - 30 && y > 0; --y) {
        const uint8_t* px = &picture[size_t((y * Width + tip.X) * 4)];
        if (TColor(px[2] | (px[1] << 8) | (px[0] << 16)) != clRed) continue;
        ++drawn;
        EXPECT_EQ(Gauge->ValueIndexAt(tip.X, y), 0) << (tip.Y - y) << " pixels beyond the tip";
    }
    EXPECT_GT(drawn, 8);
}

// A value beyond the scale leaves the needle at the scale's end, never on a mark that reads
// another value. Turned by the value's own angle, on a gauge of 0 to 100 over 300 degrees a
// value of 200 would turn the needle a turn and 240 degrees on, onto the mark of 80, and -100
// onto that of 20.
TEST_F(GaugeSeriesTest, AValueBeyondTheScaleLeavesTheNeedleAtItsEnd) {
    Gauge->SetFullRepaint(true);
    Gauge->SetTotalAngle(300);
    auto pictureAt = [&](double value) {
        Gauge->SetValue(value);
        Paint();
        return Picture();
    };
    const std::vector<uint8_t> atMaximum = pictureAt(100);
    const std::vector<uint8_t> atMinimum = pictureAt(0);
    EXPECT_TRUE(pictureAt(200) == atMaximum) << "200 drawn otherwise than 100";
    EXPECT_TRUE(pictureAt(-100) == atMinimum) << "-100 drawn otherwise than 0";
}

TEST_F(GaugeSeriesTest, ItsChartIsFlatWithATickedScale) {
    EXPECT_FALSE(Chart->View3D());
    EXPECT_FALSE(Chart->View3DWalls());
    EXPECT_FALSE(Chart->Frame()->Visible());
    EXPECT_EQ(Scale().TickLength(), 14);
    EXPECT_EQ(Scale().MinorTickLength(), 6);
    EXPECT_TRUE(Gauge->Circled());
    EXPECT_EQ(Gauge->RotationAngle(), 135);
    EXPECT_FALSE(Gauge->ShowInLegend());
    EXPECT_EQ(Gauge->Count(), 1);
    // The scale runs from the upper left over the top to the upper right.
    EXPECT_DOUBLE_EQ(std::fmod(Gauge->ValueAngle(0), 360), 45);
    EXPECT_DOUBLE_EQ(std::fmod(Gauge->ValueAngle(50), 360), 90);
    EXPECT_DOUBLE_EQ(std::fmod(Gauge->ValueAngle(100), 360), 135);
}

// Limits typed one after the other: each box keeps what was typed into it, the series takes both,
// and each up-down's range ends at the other's typed limit.
TEST_F(GaugeSeriesTest, TypedLimitsStayAsTyped) {
    TGalleryRoundTrip trip(*FindGalleryEntry("Gauge"));
    auto* gauge = dynamic_cast<TGaugeSeries*>(trip.Series);
    ASSERT_NE(gauge, nullptr);
    auto* form = dynamic_cast<TGaugeSeriesEditor*>(trip.OpenEditor());
    ASSERT_NE(form, nullptr);
    TFormKeys(&trip.Window).Page(form->TabTicks);
    TUserInput::Type(form->SEMaximum, "50");
    TUserInput::Type(form->SEMinimum, "2");
    EXPECT_EQ(gauge->Maximum(), 50);
    EXPECT_EQ(gauge->Minimum(), 2);
    EXPECT_EQ(form->SEMaximum->Text(), "50");
    EXPECT_EQ(form->SEMinimum->Text(), "2");
    EXPECT_EQ(form->UDMinimum->Max(), 50);
    EXPECT_EQ(form->UDMaximum->Min(), 2);
    trip.ExpectStreamsBackEqual();
}

TEST_F(GaugeSeriesTest, FromTheGalleryThroughItsFormAndTheStream) {
    TTeeSeriesType* entry = FindGalleryEntry("Gauge");
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(*entry->PageText, "Gauges");
    TGalleryRoundTrip trip(*entry);
    auto* gauge = dynamic_cast<TGaugeSeries*>(trip.Series);
    ASSERT_NE(gauge, nullptr);
    EXPECT_EQ(gauge->Count(), 1);
    // Settings no integer control shows exactly, and a scale the user changed after the gauge
    // joined: none of them may move when the form loads or the chart is read back.
    gauge->SetMinimum(-0.25);
    gauge->SetMaximum(100.5);
    gauge->SetValue(37.6);
    gauge->SetTotalAngle(200.5);
    gauge->ScaleAxis()->SetIncrement(12.5);
    gauge->ScaleAxis()->SetTickLength(20);
    trip.Chart->Frame()->SetVisible(true);
    trip.Draw();
    const std::string before = ChartSnapshot(*trip.Chart);
    auto* form = dynamic_cast<TGaugeSeriesEditor*>(trip.OpenEditor());
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(ChartSnapshot(*trip.Chart), before);
    EXPECT_EQ(form->PageControl1->ActivePage(), form->TabOptions);
    EXPECT_EQ(form->SEValue->Text(), "38");
    EXPECT_EQ(form->CBHandStyle->ItemIndex(), int(hsLine));
    ASSERT_NE(form->CircledEditor(), nullptr);
    EXPECT_FALSE(form->CircledEditor()->BBack->Visible());
    EXPECT_FALSE(form->CircledEditor()->CBTransp->Visible());
    EXPECT_TRUE(form->CircledEditor()->BGradient->Visible());

    // As the user picks it: setting the index alone fires no change.
    form->CBHandStyle->SetItemIndex(int(hsTriangle));
    form->CBHandStyle->OnChange(form->CBHandStyle);
    EXPECT_EQ(gauge->HandStyle(), hsTriangle);
    form->CBFullRepaint->SetChecked(!gauge->FullRepaint());
    form->CBInside->SetChecked(false);
    EXPECT_FALSE(gauge->LabelsInside());
    form->SEValue->SetText("40");
    EXPECT_EQ(gauge->Value(), 40);
    // The maximum cannot be stepped below the minimum; within the range it clamps the value. A
    // minimum typed past the maximum stops at it, as every typed number stops at its range's end.
    form->SEMaximum->SetText("30");
    EXPECT_EQ(gauge->Maximum(), 30);
    EXPECT_EQ(gauge->Value(), 30);
    form->SEMinimum->SetText("31");
    EXPECT_EQ(gauge->Minimum(), 30);
    form->SEIncrement->SetText("5");
    EXPECT_EQ(gauge->ScaleAxis()->Increment(), 5);
    form->EFormat->SetText("0.0");
    EXPECT_EQ(gauge->ValueFormat(), "0.0");
    gauge->EndPoint()->SetVisible(true);
    gauge->Pen()->SetColor(clBlue);  // the needle's, as "Line..." sets it
    trip.Draw();
    trip.ExpectStreamsBackEqual();
    TComponent owner(nullptr);
    EXPECT_EQ(trip.PixelsDifferingFrom(*trip.ReadBack(owner)), 0);
}

// Each label alone on the picture (the others made empty), at the top of the scale and at its
// right end, inside and outside the ticks: inside, the top label is centred below its tick and
// the right one leans away from the rim; outside, both stand beyond the rim, the top one centred
// on the scale's middle.
TEST_F(GaugeSeriesTest, LabelsStandWhereTheirTicksAre) {
    Scale().Ticks()->SetVisible(false);
    Scale().MinorTicks()->SetVisible(false);
    Scale().Axis()->SetVisible(false);
    Gauge->Pen()->SetVisible(false);
    Gauge->Center()->SetVisible(false);
    Scale().SetIncrement(10);
    // The pixels of one drawing, with only the label of index shown (none with -1).
    auto picture = [&](int shown) {
        Chart->OnGetAxisLabel = [shown](TChartAxis&, TChartSeries*, int index, std::string& text) {
            if (index != shown) text.clear();
        };
        TBitmap target(Width, Height);
        Chart->Draw(target.Canvas(), TRect{0, 0, Width, Height});
        Chart->OnGetAxisLabel = nullptr;
        std::vector<TColor> pixels;
        for (int y = 0; y < Height; ++y)
            for (int x = 0; x < Width; ++x) pixels.push_back(target.Canvas()->Pixel(x, y));
        return pixels;
    };
    struct Case {
        bool inside;
        int index;  // 5: 50, straight up; 10: 100, at the right end (135 degrees)
    };
    const Case cases[] = {{true, 5}, {true, 10}, {false, 5}, {false, 10}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << (c.inside ? "inside " : "outside ") << c.index);
        Gauge->SetLabelsInside(c.inside);
        const std::vector<TColor> empty = picture(-1);
        const std::vector<TColor> one = picture(c.index);
        int left = Width, top = Height, right = -1, bottom = -1;
        for (int y = 0; y < Height; ++y)
            for (int x = 0; x < Width; ++x)
                if (one[size_t(y * Width + x)] != empty[size_t(y * Width + x)]) {
                    left = std::min(left, x);
                    right = std::max(right, x);
                    top = std::min(top, y);
                    bottom = std::max(bottom, y);
                }
        ASSERT_GE(right, left);
        const double angle = Gauge->ValueAngle(c.index * 10.0);
        const int length = Scale().TickLength();
        const TPoint inner =
            Gauge->AngleToPointDegrees(angle, Gauge->XRadius - length, Gauge->YRadius - length);
        const TPoint rim = Gauge->AngleToPointDegrees(angle, Gauge->XRadius, Gauge->YRadius);
        if (c.index == 5) {
            // Centred on the scale's middle, below the tick inside, above the rim outside.
            EXPECT_NEAR((left + right) / 2.0, Gauge->CircleXCenter, 2);
            if (c.inside)
                EXPECT_GE(top, inner.Y);
            else
                EXPECT_LT(bottom, rim.Y);
        } else if (c.inside) {
            // Left of the tick's inner end, not past the rim.
            EXPECT_LT(right, rim.X);
            EXPECT_LT(left, inner.X);
            EXPECT_GE(top, inner.Y - 1);
        } else {
            // Beyond the rim, to the upper right.
            EXPECT_GT(right, rim.X);
            EXPECT_LT(top, rim.Y);
        }
    }
}

// The form as the user works it: keys typed, the hand style chosen with the keyboard, boxes and
// arrows clicked; the form opened again shows each choice and the chart read back draws the same.
TEST_F(GaugeSeriesTest, TheFormFollowsKeysAndClicks) {
    TGalleryRoundTrip trip(*FindGalleryEntry("Gauge"));
    auto* gauge = dynamic_cast<TGaugeSeries*>(trip.Series);
    ASSERT_NE(gauge, nullptr);
    TForm* opened = trip.OpenEditor();
    auto* form = dynamic_cast<TGaugeSeriesEditor*>(opened);
    ASSERT_NE(form, nullptr);
    TChartAxis& axis = *gauge->ScaleAxis();
    auto clickBox = [](TCheckBox* box) {
        TUserInput().Click(box, QPoint(6, box->Widget()->height() / 2));
    };
    auto clickUp = [](TUpDown* arrows) {
        const QWidget* w = arrows->Widget();
        TUserInput().Click(arrows, QPoint(w->width() / 2, w->height() / 4));
    };

    TUserInput::Type(form->SETotalAngle, "180");
    EXPECT_EQ(gauge->TotalAngle(), 180);
    TUserInput::Type(form->SEDistance, "-12");
    EXPECT_EQ(gauge->HandDistance(), -12);
    TUserInput::Type(form->SEValue, "64");
    EXPECT_EQ(gauge->Value(), 64);
    TFormKeys keys(&trip.Window);
    ASSERT_TRUE(keys.TabTo(form->CBHandStyle));
    TUserInput::Key(form->CBHandStyle, Qt::Key_Down);
    EXPECT_EQ(gauge->HandStyle(), hsTriangle);
    const bool fullRepaint = gauge->FullRepaint();
    clickBox(form->CBFullRepaint);
    EXPECT_EQ(gauge->FullRepaint(), !fullRepaint);

    keys.Page(form->TabLabels);
    TUserInput::Type(form->EFormat, "0.0");
    EXPECT_EQ(gauge->ValueFormat(), "0.0");
    TUserInput::Type(form->SEIncrement, "20");
    EXPECT_EQ(axis.Increment(), 20);
    clickBox(form->CBInside);
    EXPECT_FALSE(gauge->LabelsInside());
    clickBox(form->CBShowLabels);
    clickBox(form->CBShowLabels);
    EXPECT_TRUE(axis.Labels());

    keys.Page(form->TabTicks);
    // Typed digit by digit, the maximum passes through 8 on its way to 80: the value above 8
    // and below 80 stays.
    TUserInput::Type(form->SEMaximum, "80");
    EXPECT_EQ(gauge->Maximum(), 80);
    EXPECT_EQ(gauge->Value(), 64);
    TUserInput::Type(form->SEMinimum, "-20");
    EXPECT_EQ(gauge->Minimum(), -20);
    // A value the program sets while the form is open is the one the limits keep next.
    gauge->SetValue(12);
    TUserInput::Type(form->SEMaximum, "70");
    EXPECT_EQ(gauge->Value(), 12);
    const int minorCount = axis.MinorTickCount();
    clickUp(form->UDMinorCount);
    EXPECT_EQ(axis.MinorTickCount(), minorCount + 1);
    TUserInput::Type(form->SETickLength, "9");
    EXPECT_EQ(axis.TickLength(), 9);
    TUserInput::Type(form->SEMinorLength, "4");
    EXPECT_EQ(axis.MinorTickLength(), 4);
    TUserInput::Type(form->SEMinorDistance, "2");
    EXPECT_EQ(gauge->MinorTickDistance(), 2);

    TObject::Free(opened);
    opened = trip.OpenEditor();
    form = dynamic_cast<TGaugeSeriesEditor*>(opened);
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->SETotalAngle->Text(), "180");
    EXPECT_EQ(form->SEDistance->Text(), "-12");
    EXPECT_EQ(form->SEValue->Text(), "12");
    EXPECT_EQ(form->CBHandStyle->ItemIndex(), int(hsTriangle));
    EXPECT_EQ(form->CBFullRepaint->Checked(), !fullRepaint);
    EXPECT_EQ(form->EFormat->Text(), "0.0");
    EXPECT_EQ(form->SEIncrement->Text(), "20");
    EXPECT_FALSE(form->CBInside->Checked());
    EXPECT_TRUE(form->CBShowLabels->Checked());
    EXPECT_EQ(form->SEMaximum->Text(), "70");
    EXPECT_EQ(form->SEMinimum->Text(), "-20");
    EXPECT_EQ(form->SEMinorCount->Text(), std::to_string(minorCount + 1));
    EXPECT_EQ(form->SETickLength->Text(), "9");
    EXPECT_EQ(form->SEMinorLength->Text(), "4");
    EXPECT_EQ(form->SEMinorDistance->Text(), "2");
    trip.Draw();
    trip.ExpectStreamsBackEqual();
    TComponent owner(nullptr);
    EXPECT_EQ(trip.PixelsDifferingFrom(*trip.ReadBack(owner)), 0);
}

}  // namespace

namespace {

// A scale whose end is no number, as a file can hold it, drew ten thousand "NAN" labels piled on
// one spot: such an end is refused, and the gauge draws the scale it had, its labels and ticks.
TEST_F(GaugeSeriesTest, NoLabelsForAnEndThatIsNoNumber) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    const struct {
        double minimum, maximum;
    } cases[] = {{nan, 100}, {0, nan}, {-inf, 100}, {0, inf}};
    Chart->ReplaceCanvas(std::make_unique<TRecordingCanvas3D>());
    Scale().SetMinorTickCount(1);
    Scale().Ticks()->SetVisible(true);
    Scale().MinorTicks()->SetVisible(true);
    Gauge->SetMinimum(0);
    Gauge->SetMaximum(100);
    const std::vector<int> labels = LabelIndexes();
    const int lines = RecordedLines();
    ASSERT_FALSE(labels.empty());
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.minimum) + " .. " + std::to_string(c.maximum));
        Gauge->SetMinimum(c.minimum);
        Gauge->SetMaximum(c.maximum);
        EXPECT_EQ(LabelIndexes(), labels);
        EXPECT_EQ(RecordedLines(), lines);
    }
}

}  // namespace
