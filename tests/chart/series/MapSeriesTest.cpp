// The map series: one map point per polygon, the sample outlines, deleting points, extremes,
// one-point polygons by PointSize, the centroid, the 3-D order by value, and the polygons with
// their outlines and properties through the text and the binary chart stream, and the form's
// shapes list.
#include <gtest/gtest.h>

#include <QListWidget>
#include <QTest>
#include <QWindow>
#include <algorithm>
#include <cstdlib>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "chart/editors/shell/ChartListBox.h"
#include "chart/engine/axes/ChartAxis.h"
#include "chart/engine/series/SeriesMarkPositions.h"
#include "chart/engine/series/SeriesMarks.h"
#include "chart/export/ChartStream.h"
#include "chart/foundation/ChartPen.h"
#include "chart/foundation/View3DOptions.h"
#include "chart/series/kernels/PolygonCentroid.h"
#include "chart/series/map/MapSeries.h"
#include "chart/series/map/MapSeriesEditor.h"
#include "platform/graphics/Bitmap.h"
#include "platform/rtl/Streams.h"
#include "platform/ui/Button.h"
#include "platform/ui/CheckBox.h"
#include "platform/ui/Edit.h"
#include "platform/ui/ListBox.h"
#include "platform/ui/PageControl.h"
#include "tests/chart/series/AccessKeyTyping.h"
#include "tests/chart/series/GalleryRoundTrip.h"
#include "tests/chart/series/PriceChartFixture.h"
#include "tests/chart/tools/FormKeys.h"
#include "tests/support/RectChecks.h"

namespace {

class MapChartTest : public PriceChartFixture {};

TEST_F(MapChartTest, OnePointPerPolygonAndTheSampleOutlines) {
    auto* map = Add<TMapSeries>();
    EXPECT_EQ(map->GetMinXValue(), 0);
    EXPECT_EQ(map->GetMaxYValue(), 0);
    map->FillSampleValues(12);
    ASSERT_EQ(map->Shapes()->Count(), 12);
    EXPECT_EQ(map->Count(), 12);
    EXPECT_EQ(map->Shapes()->GetPolygon(1)->Text(), "B");
    EXPECT_EQ(map->Shapes()->GetPolygon(1)->Points()->Count(), 9);
    EXPECT_EQ(map->GetMinXValue(), 1);
    EXPECT_EQ(map->GetMaxXValue(), 21);
    EXPECT_EQ(map->GetMaxYValue(), 18);
    map->Delete(3);
    EXPECT_EQ(map->Count(), 11);
    ASSERT_EQ(map->Shapes()->Count(), 11);
    EXPECT_EQ(map->Shapes()->GetPolygon(3)->Text(), "E");
    map->Shapes()->AddPolygon()->AddXY(1, 1);
    EXPECT_EQ(map->Count(), 12);
    map->Clear();
    EXPECT_EQ(map->Shapes()->Count(), 0);
}

TEST_F(MapChartTest, OnePointPolygonsBySize) {
    auto* map = Add<TMapSeries>();
    map->Shapes()->AddPolygon()->AddXY(100, 100);
    map->Shapes()->AddPolygon()->AddXY(300, 200);  // keeps the axes' range apart
    Chart->BottomAxis()->SetLimits(0, 600);
    Chart->LeftAxis()->SetLimits(0, 260);
    struct Case {
        int size;
        std::vector<std::string> ops;
    };
    // (100, 100) lies at pixel (200, 180).
    const Case cases[] = {
        {1, {"Pixel 200 180"}},
        {3, {"Polygon 199 179 202 179 202 182 199 182"}},  // 3 x 3 pixels
        {2, {"Polygon 200 180 202 180 202 182 200 182"}},
    };
    for (const Case& c : cases) {
        map->SetPointSize(c.size);
        DrawPoints(*map);
        std::vector<std::string> ops = Ops({"Pixel", "Polygon"});
        ASSERT_FALSE(ops.empty());
        // The first polygon's figure; a pixel carries its colour as a third number.
        std::string first = ops[0];
        if (c.size == 1) first = first.substr(0, first.rfind(' '));
        EXPECT_EQ(first, c.ops[0]) << c.size;
    }
    EXPECT_EQ(map->ValueIndexAt(200, 180), 0);
    EXPECT_EQ(map->ValueIndexAt(250, 180), -1);
}

// A click finds only a polygon that is drawn: a hidden one is passed over, to the one beneath;
// and a one-point polygon of the largest size a file can hold is hit inside its square.
TEST_F(MapChartTest, ClicksFindDrawnPolygonsOnly) {
    auto* map = Add<TMapSeries>();
    auto square = [&](double left, double bottom, double size) {
        TTeePolygon* p = map->Shapes()->AddPolygon();
        p->AddXY(left, bottom);
        p->AddXY(left + size, bottom);
        p->AddXY(left + size, bottom + size);
        p->AddXY(left, bottom + size);
        return p;
    };
    square(100, 50, 200);
    TTeePolygon* top = square(150, 100, 50);  // inside the first, drawn over it
    Draw();
    // (175, 125) lies at pixel (275, 155).
    EXPECT_EQ(map->ValueIndexAt(275, 155), 1);
    top->Points()->SetActive(false);
    Draw();
    EXPECT_EQ(map->ValueIndexAt(275, 155), 0);

    map->Clear();
    map->Shapes()->AddPolygon()->AddXY(100, 100);
    map->SetPointSize(std::numeric_limits<int>::max());
    Draw();
    EXPECT_EQ(map->ValueIndexAt(200, 180), 0);
    EXPECT_EQ(map->ValueIndexAt(600, 30), 0);
}

// An open outline (Closed off) is drawn as a line only, and takes clicks on that line only: not
// on the empty middle of an open square, nor on the side that would close it; and a line of two
// points takes clicks on itself.
TEST_F(MapChartTest, AnOpenOutlineTakesClicksOnItsLineOnly) {
    auto* map = Add<TMapSeries>();
    TTeePolygon* open = map->Shapes()->AddPolygon();
    for (const auto& [x, y] :
         {std::pair{100.0, 50.0}, {300.0, 50.0}, {300.0, 250.0}, {100.0, 250.0}})
        open->AddXY(x, y);
    open->SetClosed(false);
    TTeePolygon* line = map->Shapes()->AddPolygon();
    line->AddXY(500, 50);
    line->AddXY(500, 250);
    Draw();
    const int midX = (map->XValueToPixel(100) + map->XValueToPixel(300)) / 2;
    const int midY = (map->YValueToPixel(50) + map->YValueToPixel(250)) / 2;
    EXPECT_EQ(map->ValueIndexAt(midX, midY), -1);
    // The outline runs left to right along the bottom, up the right and back along the top: the
    // left side is not drawn.
    EXPECT_EQ(map->ValueIndexAt(map->XValueToPixel(100), midY), -1);
    EXPECT_EQ(map->ValueIndexAt(map->XValueToPixel(300), midY), 0);
    EXPECT_EQ(map->ValueIndexAt(midX, map->YValueToPixel(50)), 0);
    EXPECT_EQ(map->ValueIndexAt(map->XValueToPixel(500), midY), 1);
}

// Each polygon's mark is centred on the rectangle round its outline, whatever the map's own
// points hold.
TEST_F(MapChartTest, MarksCentredOnThePolygons) {
    auto* map = Add<TMapSeries>();
    const double lefts[] = {100, 300};
    for (double left : lefts) {
        TTeePolygon* p = map->Shapes()->AddPolygon();
        p->AddXY(left, 50);
        p->AddXY(left + 100, 50);
        p->AddXY(left + 100, 70);  // an L: its centroid lies off the rectangle's centre
        p->AddXY(left + 20, 70);
        p->AddXY(left + 20, 150);
        p->AddXY(left, 150);
        p->SetText(left == 100 ? "West" : "East");
    }
    map->Marks()->SetVisible(true);
    Draw();
    for (int i = 0; i < 2; ++i) {
        const TSeriesMarkPosition* position = map->Marks()->Positions().Position(i);
        ASSERT_NE(position, nullptr);
        const TRect box = position->Bounds();
        // The outline spans 100 pixels across and 100 down: its rectangle's centre.
        const int cx = 100 + int(lefts[i]) + 50, cy = 280 - 100;
        EXPECT_LE(std::abs((box.Left + box.Right) / 2 - cx), 1) << i;
        EXPECT_LE(std::abs((box.Top + box.Bottom) / 2 - cy), 1) << i;
    }
}

// A mark names a region as drawn: a region hidden ("Visible" off on the "Format" page) or lying
// beyond the plot (its axis zoomed away from it) is not drawn, and neither is its mark. Marks
// written for every map point, drawn or not, would still write "East" where its hidden square
// would be, and, zoomed away, beyond the panel's right edge (its box from x = 990 on an
// 800-pixel panel).
TEST_F(MapChartTest, ARegionNotDrawnWritesNoMark) {
    for (const bool zoomed : {false, true}) {
        SCOPED_TRACE(zoomed ? "zoomed away" : "hidden");
        Chart->FreeSeriesOfClass(nullptr);
        Chart->BottomAxis()->SetLimits(0, 600);
        auto* map = Add<TMapSeries>();
        for (double left : {100.0, 400.0}) {
            TTeePolygon* p = map->Shapes()->AddPolygon();
            p->AddXY(left, 50);
            p->AddXY(left + 100, 50);
            p->AddXY(left + 100, 150);
            p->AddXY(left, 150);
            p->SetText(left < 300 ? "West" : "East");
        }
        map->Marks()->SetVisible(true);
        if (zoomed)
            Chart->BottomAxis()->SetLimits(0, 300);
        else
            map->Shapes()->GetPolygon(1)->Points()->SetActive(false);
        Draw();
        bool west = false;
        for (const TRecordedText& t : Canvas->Texts()) {
            west = west || t.Text == "West";
            EXPECT_NE(t.Text, "East") << RectText(t.Box);
        }
        EXPECT_TRUE(west);
    }
}

TEST(PolygonCentroidTest, EitherDirectionGivesTheSameCentroid) {
    const std::vector<TIntPoint> square{{0, 0}, {4, 0}, {4, 2}, {0, 2}};
    const std::vector<TIntPoint> reversed{{0, 2}, {4, 2}, {4, 0}, {0, 0}};
    for (const auto& points : {square, reversed}) {
        const TCentroid c = PolygonCentroid(points);
        EXPECT_DOUBLE_EQ(c.X, 2);
        EXPECT_DOUBLE_EQ(c.Y, 1);
    }
    EXPECT_DOUBLE_EQ(PolygonCentroid(std::vector<TIntPoint>{{2, 2}, {4, 6}}).Y, 4);
    const TCentroid flat = PolygonCentroid(std::vector<TIntPoint>{{0, 0}, {1, 1}, {2, 2}});
    EXPECT_DOUBLE_EQ(flat.X, 0);  // no area: the sums over 6
}

TEST_F(MapChartTest, ThreeDDrawsTheLargestValueFirst) {
    auto* map = Add<TMapSeries>();
    const double values[] = {0.5, 0.9, 0.1};
    for (int i = 0; i < 3; ++i) {
        TTeePolygon* p = map->Shapes()->AddPolygon();
        p->AddXY(100 * i + 10, 10);
        p->AddXY(100 * i + 50, 10);
        p->AddXY(100 * i + 30, 50);
        p->SetZ(values[i]);
    }
    Chart->SetView3D(true);
    DrawPoints(*map);
    std::vector<int> lefts;
    for (const TCanvas3DCall& c : CallsOf("Polygon")) lefts.push_back(c.Args[0]);
    ASSERT_EQ(lefts.size(), 3u);
    // Polygon 1 (0.9), then 0 (0.5), then 2 (0.1): their first points lie left to right.
    EXPECT_LT(lefts[1], lefts[0]);
    EXPECT_GT(lefts[2], lefts[0]);
}

// In 3-D the polygons are drawn back to front: the deepest first while the depth axis runs away
// from the viewer, the nearest last with it inverted or seen from behind (turned half round).
TEST_F(MapChartTest, ThreeDDrawsTheNearestPolygonLastWithTheDepthMirrored) {
    auto* map = Add<TMapSeries>();
    map->SetUseColorRange(false);
    map->SetUsePalette(false);
    const double values[] = {0.5, 0.9, 0.1};
    const TColor colours[] = {TColor(0x0000C0), TColor(0x00C000), TColor(0xC00000)};
    for (int i = 0; i < 3; ++i) {
        TTeePolygon* p = map->Shapes()->AddPolygon();
        p->AddXY(100 * i + 10, 10);
        p->AddXY(100 * i + 50, 10);
        p->AddXY(100 * i + 30, 50);
        p->SetZ(values[i]);
        p->SetColor(colours[i]);
    }
    Chart->SetView3D(true);
    const struct {
        const char* Name;
        bool Inverted;
        int Rotation;  // 0: the chart's own orthogonal view
    } cases[] = {{"as it is", false, 0},
                 {"depth axis inverted", true, 0},
                 {"seen from behind", false, 200},
                 {"inverted, seen from behind", true, 200}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        Chart->DepthAxis()->SetInverted(c.Inverted);
        Chart->View3DOptions()->SetOrthogonal(c.Rotation == 0);
        if (c.Rotation) Chart->View3DOptions()->SetRotation(c.Rotation);
        DrawPoints(*map);
        // The polygons' depths in the order drawn: the farthest first, the deepest unless the
        // view looks from behind.
        std::vector<int> depths;
        for (const TCanvas3DCall& call : CallsOf("Polygon"))
            for (int i = 0; i < 3; ++i)
                if (call.BrushColor == colours[i]) depths.push_back(map->PointZPixel(i));
        ASSERT_EQ(depths.size(), 3u);
        if (c.Rotation == 0)
            EXPECT_TRUE(std::is_sorted(depths.rbegin(), depths.rend()))
                << depths[0] << ", " << depths[1] << ", " << depths[2];
        else
            EXPECT_TRUE(std::is_sorted(depths.begin(), depths.end()))
                << depths[0] << ", " << depths[1] << ", " << depths[2];
    }
}

TEST(MapStreamTest, PolygonsThroughTextAndBinaryStreams) {
    TSeriesLibraryStartup library;
    TComponent owner(nullptr);
    auto* chart = new TChart(&owner);
    chart->SetName("Chart1");
    auto* map = new TMapSeries(&owner);
    map->SetName("Series1");
    chart->AddSeries(map);
    map->FillSampleValues(12);
    TTeePolygon* b = map->Shapes()->GetPolygon(1);
    b->SetClosed(false);
    b->SetParentPen(false);
    b->SetColor(clRed);
    b->SetTransparency(30);
    map->Shapes()->GetPolygon(2)->SetZ(0.25);
    // The other polygons take their colours from a rainbow palette by their values.
    map->SetUseColorRange(false);
    map->SetUsePalette(true);
    map->SetPaletteStyle(psRainbow);
    map->SetPaletteSteps(5);
    map->Pen()->SetColor(clGreen);
    TBitmap picture(300, 200);
    chart->Draw(picture.Canvas(), TRect{0, 0, 300, 200});
    const std::string original = ChartSnapshot(*chart);
    for (bool asText : {false, true}) {
        SCOPED_TRACE(asText ? "text" : "binary");
        TMemoryStream s;
        WriteChartStream(*chart, s, true, asText);
        s.SetPosition(0);
        TComponent copyOwner(nullptr);
        auto* copy = new TChart(&copyOwner);
        ReadChartStream(*copy, s);
        ASSERT_EQ(copy->SeriesCount(), 1);
        auto* read = dynamic_cast<TMapSeries*>(copy->GetSeries(0));
        ASSERT_NE(read, nullptr);
        ASSERT_EQ(read->Shapes()->Count(), 12);
        EXPECT_EQ(read->Count(), 12);
        for (int i = 0; i < 12; ++i) {
            const TPolygonSeries& a = *map->Shapes()->GetPolygon(i)->Points();
            const TPolygonSeries& r = *read->Shapes()->GetPolygon(i)->Points();
            ASSERT_EQ(r.Count(), a.Count()) << i;
            for (int k = 0; k < a.Count(); ++k) {
                EXPECT_EQ(r.XValues()[k], a.XValues()[k]);
                EXPECT_EQ(r.YValues()[k], a.YValues()[k]);
            }
            EXPECT_EQ(read->Shapes()->GetPolygon(i)->Text(), map->Shapes()->GetPolygon(i)->Text());
            EXPECT_EQ(read->Shapes()->GetPolygon(i)->Z(), map->Shapes()->GetPolygon(i)->Z());
        }
        copy->Draw(picture.Canvas(), TRect{0, 0, 300, 200});
        for (int i = 0; i < 12; ++i)
            EXPECT_EQ(read->Shapes()->GetPolygon(i)->Color(), map->Shapes()->GetPolygon(i)->Color())
                << "polygon " << i;
        TTeePolygon* rb = read->Shapes()->GetPolygon(1);
        EXPECT_FALSE(rb->Closed());
        EXPECT_FALSE(rb->ParentPen());
        EXPECT_EQ(rb->Color(), clRed);
        EXPECT_EQ(rb->Transparency(), 30);
        EXPECT_EQ(read->Pen()->Color(), clGreen);
        EXPECT_EQ(ChartSnapshot(*copy), original);
    }
}

TEST(MapGalleryTest, MapThroughItsForm) {
    TSeriesLibraryStartup library;
    TTeeSeriesType* entry = FindGalleryEntry("Map");
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(*entry->PageText, "Extended");
    TGalleryRoundTrip trip(*entry);
    auto* map = static_cast<TMapSeries*>(trip.Series);
    ASSERT_EQ(map->Shapes()->Count(), 12);
    trip.Draw();
    auto* form = dynamic_cast<TMapSeriesEditor*>(trip.OpenEditor());
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->LBShapes->Count(), 12);
    EXPECT_EQ(form->SelectedPolygon(), map->Shapes()->GetPolygon(0));
    EXPECT_EQ(form->EText->Text(), "A");
    form->EText->SetText("North");
    EXPECT_EQ(map->Shapes()->GetPolygon(0)->Text(), "North");
    EXPECT_EQ(form->LBShapes->Items()->Strings(0), "North");
    form->EZ->SetText("0.5");
    EXPECT_EQ(map->Shapes()->GetPolygon(0)->Z(), 0.5);
    form->EZ->SetText("half");  // not a number: the value stays
    EXPECT_EQ(map->Shapes()->GetPolygon(0)->Z(), 0.5);
    form->CBClosed->SetChecked(false);
    EXPECT_FALSE(map->Shapes()->GetPolygon(0)->Closed());
    form->BAdd->Click();
    ASSERT_EQ(map->Shapes()->Count(), 13);
    EXPECT_EQ(map->Shapes()->GetPolygon(12)->Text(), "12");
    EXPECT_EQ(form->LBShapes->ItemIndex(), 12);
    form->BDelete->Click();  // the last row: the selection moves to the new last row
    EXPECT_EQ(map->Shapes()->Count(), 12);
    EXPECT_EQ(form->LBShapes->ItemIndex(), 11);
    form->LBShapes->SetItemIndex(3);
    form->BDelete->Click();  // the same row stays chosen
    EXPECT_EQ(form->LBShapes->ItemIndex(), 3);
    EXPECT_EQ(form->EText->Text(), "E");
    EXPECT_EQ(map->Count(), 11);
    trip.Draw();
    trip.ExpectStreamsBackEqual();
}

// The shapes list is bound to the polygons' series: a row's box is its polygon's Visible, a
// polygon freed from elsewhere leaves the list, and the form opens again on the polygon last
// chosen.
TEST(MapGalleryTest, ShapesListBoundToThePolygons) {
    TSeriesLibraryStartup library;
    TGalleryRoundTrip trip(*FindGalleryEntry("Map"));
    auto* map = static_cast<TMapSeries*>(trip.Series);
    auto* form = dynamic_cast<TMapSeriesEditor*>(trip.OpenEditor());
    ASSERT_NE(form, nullptr);
    TFormKeys keys(&trip.Window);
    keys.Page(form->TabShapes);
    TChartListBox* list = form->LBShapes;
    ASSERT_EQ(list->Count(), 12);
    EXPECT_EQ(list->Items()->Objects(2), map->Shapes()->GetPolygon(2)->Points());
    auto at = [&](int row, int x) {
        auto* view = static_cast<QListWidget*>(list->Widget());
        const QRect r = view->visualItemRect(view->item(row));
        return view->viewport()->mapTo(trip.Window.Widget(), QPoint(x, r.center().y()));
    };
    TUserInput().Click(&trip.Window, at(4, list->SectionLeft(clsTitle) + 10));
    ASSERT_EQ(form->SelectedPolygon(), map->Shapes()->GetPolygon(4));
    TUserInput().Click(&trip.Window, at(4, list->SectionLeft(clsActive) + 8));
    EXPECT_FALSE(map->Shapes()->GetPolygon(4)->Points()->Active());
    EXPECT_FALSE(form->CBVisible->Checked());
    keys.Page(form->TabFormat);
    keys.Click(form->CBVisible);
    EXPECT_TRUE(map->Shapes()->GetPolygon(4)->Points()->Active());

    form->Hide();
    form->Show();
    EXPECT_EQ(list->ItemIndex(), 4);
    EXPECT_EQ(form->EText->Text(), "E");

    map->Delete(0);
    EXPECT_EQ(list->Count(), 11);
    list->Repaint();
    trip.Draw();
}

// The map form from the keyboard: the global numbers, then the chosen polygon's value, visibility,
// transparency and colour; the form opened again shows what the map holds, and the chart read
// back from its stream draws the same.
TEST(MapGalleryTest, FormFromTheKeyboardOpenedAgainAndReadBack) {
    TSeriesLibraryStartup library;
    TGalleryRoundTrip trip(*FindGalleryEntry("Map"));
    auto* map = static_cast<TMapSeries*>(trip.Series);
    auto* form = dynamic_cast<TMapSeriesEditor*>(trip.OpenEditor());
    ASSERT_NE(form, nullptr);
    TFormKeys keys(&trip.Window);
    auto typeAfter = [&](Qt::Key key, TWinControl* expected, const char* text) {
        TypeAfterAccessKey(&trip.Window, key, expected, text);
    };
    typeAfter(Qt::Key_T, form->ETransp, "30");
    EXPECT_EQ(map->Transparency(), 30);
    EXPECT_EQ(map->Shapes()->GetPolygon(5)->Transparency(), 30);
    typeAfter(Qt::Key_P, form->EPointSize, "0");  // below the least: the least
    EXPECT_EQ(map->PointSize(), 1);

    keys.Page(form->TabShapes);
    {
        auto* view = static_cast<QListWidget*>(form->LBShapes->Widget());
        const QRect row = view->visualItemRect(view->item(2));
        TUserInput().Click(
            form->LBShapes,
            view->viewport()->mapTo(
                view, QPoint(form->LBShapes->SectionLeft(clsTitle) + 10, row.center().y())));
    }
    ASSERT_EQ(form->LBShapes->ItemIndex(), 2);
    TTeePolygon* chosen = map->Shapes()->GetPolygon(2);
    typeAfter(Qt::Key_Z, form->EZ, "0.75");
    EXPECT_EQ(chosen->Z(), 0.75);
    keys.Page(form->TabFormat);
    typeAfter(Qt::Key_T, form->EShapeTransp, "60");
    EXPECT_EQ(chosen->Transparency(), 60);
    TUserInput::Key(form, Qt::Key_V, {}, Qt::AltModifier);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !chosen->Points()->Active(); }, 5000));
    EXPECT_TRUE(form->CBDefaultColor->Checked());
    EXPECT_FALSE(form->CBDefaultColor->Enabled());

    form->Hide();
    form->Show();
    EXPECT_EQ(form->ETransp->Text(), "30");
    EXPECT_EQ(form->EPointSize->Text(), "1");
    EXPECT_EQ(form->LBShapes->ItemIndex(), 2);
    EXPECT_EQ(form->EZ->Text(), "0.75");
    EXPECT_EQ(form->EShapeTransp->Text(), "60");
    EXPECT_FALSE(form->CBVisible->Checked());

    trip.ExpectStreamsBackEqual();
    TComponent owner(nullptr);
    TChart* copy = trip.ReadBack(owner);
    auto* back = dynamic_cast<TMapSeries*>(copy->GetSeries(0));
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->Transparency(), 30);
    EXPECT_EQ(back->Shapes()->GetPolygon(2)->Transparency(), 60);
    EXPECT_EQ(back->Shapes()->GetPolygon(2)->Z(), 0.75);
    EXPECT_FALSE(back->Shapes()->GetPolygon(2)->Points()->Active());
    EXPECT_EQ(trip.PixelsDifferingFrom(*copy), 0);
}

}  // namespace

namespace {

// A region the zoomed axis cuts in two is drawn up to the plot's edge, and its mark names the
// part drawn: it lies inside the plot, flat, in 3-D and turned. The mark is centred on the whole
// region's outline, most of which lies beyond the plot: "East" is written from x = 990 on an
// 800-pixel panel (954 in 3-D), and the region shows without its name. MapSeries.cpp:419-425
// centres the mark on the bounds of every screen point, drawn or not.
TEST_F(MapChartTest, TheMarkOfARegionCutByTheZoomNamesThePartDrawn) {
    for (const int view : {0, 1, 2}) {
        SCOPED_TRACE(view == 0 ? "flat" : view == 1 ? "3-D" : "turned");
        Chart->FreeSeriesOfClass(nullptr);
        Chart->SetView3D(view > 0);
        Chart->View3DOptions()->SetOrthogonal(view != 2);
        Chart->View3DOptions()->SetRotation(330);
        Chart->View3DOptions()->SetElevation(340);
        auto* map = Add<TMapSeries>();
        const struct {
            double Left, Right;
            const char* Name;
        } regions[] = {{100, 200, "West"}, {250, 650, "East"}};
        for (const auto& r : regions) {
            TTeePolygon* p = map->Shapes()->AddPolygon();
            p->AddXY(r.Left, 50);
            p->AddXY(r.Right, 50);
            p->AddXY(r.Right, 150);
            p->AddXY(r.Left, 150);
            p->SetText(r.Name);
        }
        map->Marks()->SetVisible(true);
        Chart->BottomAxis()->SetLimits(0, 300);  // East from 250 on: its left sixth shows
        Draw();
        bool east = false;
        for (const TRecordedText& t : Canvas->Texts()) {
            east = east || t.Text == "East";
            EXPECT_TRUE(RectInside(t.Box, Chart->ChartRect())) << t.Text << " " << RectText(t.Box);
        }
        EXPECT_TRUE(east);
    }
}

}  // namespace
