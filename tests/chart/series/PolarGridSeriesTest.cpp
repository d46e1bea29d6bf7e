// The polar grid: cell polygons with and without centred sectors, cells reaching the centre, a
// sector count below 1, the colours and legend from the palette, and the series from the
// gallery through its form and the stream. The chart is that of PriceChartFixture: centre
// (400, 150), radii 300 across and 130 down.
#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "chart/editors/series/Grid3DSeriesEditor.h"
#include "chart/engine/axes/ChartAxis.h"
#include "chart/engine/legend/ChartLegend.h"
#include "chart/engine/panel/Chart.h"
#include "chart/engine/panel/ChartTitle.h"
#include "chart/engine/series/SeriesPointer.h"
#include "chart/export/ChartStream.h"
#include "chart/foundation/ChartPen.h"
#include "chart/series/polar/PolarGridEditor.h"
#include "chart/series/polar/PolarGridSeries.h"
#include "platform/classes/PropAccess.h"
#include "platform/graphics/Bitmap.h"
#include "platform/graphics/Canvas.h"
#include "platform/rtl/Streams.h"
#include "platform/ui/CheckBox.h"
#include "tests/chart/series/GalleryRoundTrip.h"
#include "tests/chart/series/PriceChartFixture.h"

namespace {

class PolarGridTest : public PriceChartFixture {
protected:
    TPolarGridSeries* MakeGrid(int sectors) {
        auto* grid = Add<TPolarGridSeries>();
        grid->SetNumSectors(sectors);
        grid->SetNumTracks(2);
        Chart->LeftAxis()->SetLimits(0, 2);
        return grid;
    }
};

TEST_F(PolarGridTest, CellCornersWithAndWithoutCentredSectors) {
    struct Case {
        bool centered;
        double track;
        std::array<TPoint, 4> corners;
    };
    // Four sectors of 90 degrees, sector 0 at the top (rotation 90).
    const Case cases[] = {
        {true, 2, {TPoint{612, 58}, TPoint{188, 58}, TPoint{294, 104}, TPoint{506, 104}}},
        {false, 2, {TPoint{400, 20}, TPoint{100, 150}, TPoint{250, 150}, TPoint{400, 85}}},
        {false, 0, {TPoint{400, 150}, TPoint{400, 150}, TPoint{400, 150}, TPoint{400, 150}}},
    };
    auto* grid = MakeGrid(4);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.centered << " " << c.track);
        grid->Clear();
        grid->AddCell(0, int(c.track), 1);
        grid->SetCentered(c.centered);
        Draw();
        const std::array<TPoint, 4> cell = grid->CellPolygon(0);
        for (int k = 0; k < 4; ++k) {
            EXPECT_EQ(cell[k].X, c.corners[k].X) << k;
            EXPECT_EQ(cell[k].Y, c.corners[k].Y) << k;
        }
    }
    EXPECT_DOUBLE_EQ(grid->AngleIncrement(), 90);
}

TEST_F(PolarGridTest, SectorCountBelowOneCountsAsOne) {
    for (int sectors : {0, -3}) {
        auto* grid = MakeGrid(sectors);
        grid->AddCell(0, 1, 5);
        Draw();
        EXPECT_DOUBLE_EQ(grid->AngleIncrement(), 360);
        EXPECT_EQ(grid->AngleLabelText(0, 0), "0");
        TObject::Free(grid);
    }
}

TEST_F(PolarGridTest, ColoursAndLegendComeFromThePalette) {
    auto* grid = MakeGrid(4);
    grid->FillSampleValues(6);
    EXPECT_EQ(grid->NumSectors(), 6);
    EXPECT_EQ(grid->Count(), 36);
    Draw();
    const TPolarGridPaletteSeries& palette = *grid->PaletteSeries();
    EXPECT_EQ(grid->CountLegendItems(), palette.CountLegendItems());
    EXPECT_NE(grid->CountLegendItems(), grid->Count());
    const double low = grid->CellValues().Minimum(), high = grid->CellValues().Maximum();
    EXPECT_EQ(grid->CellValueColor(low), palette.ColorForValue(low));
    EXPECT_NE(grid->CellValueColor(low), grid->CellValueColor(high));
    // A cell is hit inside its polygon.
    const std::array<TPoint, 4> cell = grid->CellPolygon(5);
    const int x = (cell[0].X + cell[1].X + cell[2].X + cell[3].X) / 4;
    const int y = (cell[0].Y + cell[1].Y + cell[2].Y + cell[3].Y) / 4;
    EXPECT_EQ(grid->ValueIndexAt(x, y), 5);
    // New values: the colour range's palette (and the legend) spans them at the next drawing.
    ASSERT_TRUE(palette.UseColorRange());
    grid->CellValues().SetValue(0, low - 5);
    grid->CellValues().SetModified();
    Draw();
    ASSERT_FALSE(palette.Palette().empty());
    EXPECT_EQ(palette.Palette().front().UpToValue, low - 5);
    // A palette change repaints through the private chart.
    grid->Palette()->Series().SetStartColor(clRed);
    EXPECT_EQ(grid->PaletteSeries()->StartColor(), clRed);
}

// Drawn on a real surface, each cell without a colour of its own shows the colour of its value
// (and not the series colour); a cell given its own colour keeps it.
TEST(PolarGridPixelsTest, CellsArePaintedInTheirValueColour) {
    TSeriesLibraryStartup library;
    TComponent form{nullptr};
    auto* chart = new TChart(&form);
    chart->SetBounds(0, 0, 400, 300);
    chart->SetView3D(false);
    chart->Legend()->SetVisible(false);
    chart->Title()->SetVisible(false);
    auto* grid = new TPolarGridSeries(&form);
    chart->AddSeries(grid);
    grid->SetSeriesColor(clYellow);
    grid->SetNumSectors(3);
    grid->SetNumTracks(2);
    grid->Pen()->SetVisible(false);
    for (int sector = 0; sector < 3; ++sector)
        for (int track = 1; track <= 2; ++track) grid->AddCell(sector, track, sector * 2 + track);
    const int own = grid->AddCell(0, 3, 3.5);
    grid->SetPointColor(own, clFuchsia);
    chart->LeftAxis()->SetLimits(0, 3);
    TBitmap target(400, 300);
    chart->Draw(target.Canvas(), TRect{0, 0, 400, 300});
    for (int i = 0; i < grid->Count(); ++i) {
        const std::array<TPoint, 4> cell = grid->CellPolygon(i);
        const int x = (cell[0].X + cell[1].X + cell[2].X + cell[3].X) / 4;
        const int y = (cell[0].Y + cell[1].Y + cell[2].Y + cell[3].Y) / 4;
        const TColor expected = i == own ? clFuchsia : grid->CellValueColor(grid->CellValues()[i]);
        EXPECT_NE(expected, clYellow);
        EXPECT_EQ(target.Canvas()->Pixel(x, y), expected) << "cell " << i;
    }
}

// The colours a user gives the grid on its "Palette" page would be part of the chart: saved, in
// either form, and read back, the cells painted as before. The read-back grid paints its cells
// from navy to white, the palette's first settings, not red to yellow: the palette is reached by
// program and from the form but never written with the chart. Kept disabled on purpose: a
// stored chart holding the palette would name a property the builds before this one do not
// know, and those stop reading at an unknown property, so a chart saved here could no longer be
// opened there. It waits for a stored form that both can read.
TEST(PolarGridPixelsTest, DISABLED_ThePalettesColoursAreSavedWithTheChart) {
    TSeriesLibraryStartup library;
    for (const bool asText : {true, false}) {
        SCOPED_TRACE(asText ? "text" : "binary");
        TComponent form{nullptr};
        auto newChart = [&form] {
            auto* chart = new TChart(&form);
            chart->SetBounds(0, 0, 400, 300);
            chart->SetView3D(false);
            chart->Legend()->SetVisible(false);
            chart->Title()->SetVisible(false);
            return chart;
        };
        TChart* chart = newChart();
        auto* grid = new TPolarGridSeries(&form);
        chart->AddSeries(grid);
        grid->SetNumSectors(3);
        grid->SetNumTracks(2);
        grid->Pen()->SetVisible(false);
        for (int sector = 0; sector < 3; ++sector)
            for (int track = 1; track <= 2; ++track)
                grid->AddCell(sector, track, sector * 2 + track);
        chart->LeftAxis()->SetLimits(0, 2);
        // As the "Palette" page sets them.
        grid->Palette()->Series().SetStartColor(clRed);
        grid->Palette()->Series().SetEndColor(clYellow);
        auto cellColours = [](TChart& c, TPolarGridSeries& g) {
            TBitmap target(400, 300);
            c.Draw(target.Canvas(), TRect{0, 0, 400, 300});
            std::vector<TColor> colours;
            for (int i = 0; i < g.Count(); ++i) {
                const std::array<TPoint, 4> cell = g.CellPolygon(i);
                colours.push_back(
                    target.Canvas()->Pixel((cell[0].X + cell[1].X + cell[2].X + cell[3].X) / 4,
                                           (cell[0].Y + cell[1].Y + cell[2].Y + cell[3].Y) / 4));
            }
            return colours;
        };
        const std::vector<TColor> before = cellColours(*chart, *grid);
        TMemoryStream stream;
        WriteChartStream(*chart, stream, true, asText);
        stream.SetPosition(0);
        TChart* copy = newChart();
        ReadChartStream(*copy, stream);
        ASSERT_EQ(copy->SeriesCount(), 1);
        auto* read = dynamic_cast<TPolarGridSeries*>(copy->GetSeries(0));
        ASSERT_NE(read, nullptr);
        EXPECT_EQ(cellColours(*copy, *read), before);
    }
}

TEST(PolarGridGalleryTest, PolarGridThroughItsForm) {
    TSeriesLibraryStartup library;
    TTeeSeriesType* entry = FindGalleryEntry("Polar Grid");
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(*entry->PageText, "3D");
    TGalleryRoundTrip trip(*entry);
    auto* grid = static_cast<TPolarGridSeries*>(trip.Series);
    EXPECT_GT(grid->Count(), 0);
    trip.Draw();
    auto* form = dynamic_cast<TPolarGridEditor*>(trip.OpenEditor());
    ASSERT_NE(form, nullptr);
    EXPECT_FALSE(form->CBClose->Visible());
    EXPECT_TRUE(form->CBCentered->Checked());
    form->CBCentered->SetChecked(false);
    EXPECT_FALSE(grid->Centered());
    ASSERT_NE(form->PaletteEditor(), nullptr);
    EXPECT_EQ(form->PaletteEditor()->Series(), grid->PaletteSeries());
    trip.Draw();
    trip.ExpectStreamsBackEqual();
}

// The grid's rings follow its sectors and its cells have no markers: the closing of the circle
// and the pointer are no settings of it, neither saved nor reached by name.
TEST(PolarGridGalleryTest, NoCloseCircleNorPointerSettings) {
    TSeriesLibraryStartup library;
    TGalleryRoundTrip trip(*FindGalleryEntry("Polar Grid"));
    auto* grid = static_cast<TPolarGridSeries*>(trip.Series);
    grid->SetCloseCircle(false);
    grid->Pointer()->SetVisible(true);
    grid->SetCentered(false);
    const std::string text = ChartSnapshot(*trip.Chart);
    for (const char* name : {"CloseCircle", "Pointer"}) {
        EXPECT_EQ(text.find(name), std::string::npos) << name;
        EXPECT_EQ(GetPropInfo(grid, name), nullptr) << name;
    }
    EXPECT_NE(text.find("Centered"), std::string::npos) << "its own settings are saved";
}

}  // namespace
