// A colour grid's marks, written over the middle of their cells: each over its own cell as the
// chart shows it, flat and in every 3-D view, with each axis inverted, cells centred on their
// points or not, a regular grid and an irregular one.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "chart/engine/grid3d/ColorGridSeries.h"
#include "chart/engine/series/SeriesMarks.h"
#include "chart/foundation/TeeFont.h"
#include "chart/foundation/TeeShadow.h"
#include "tests/chart/engine/BareRecordedChart.h"

namespace {

const TColor MarkText = clFuchsia;

struct TGridKind {
    bool Centred, Irregular;
    TCanvas3DPlane Plane = cpZ;
};

enum class TViews { FlatAndOrthogonal, InPerspective, All };

// Marks longer than the cells, in a small chart: each reads "N, a long mark" turned by Angle.
// Unclipped, the chart draws the whole map, past its box and the panel.
struct TLongMarks {
    int Angle = 0;
    bool Asked = false;
    bool Unclipped = false;
    int Shadow = 0;  // cast by as many pixels across and down, none at 0
};

// Each mark of a 3 x 3 grid over the cell of its own colour, in each view asked and inversion;
// with cutOff, the marks of the cells the chart cuts off are not drawn (flat, none is). Long
// marks in a 300 x 180 chart stand whole inside it, each over its own cell.
void ExpectEachMarkOverItsCell(const std::vector<TGridKind>& grids, TViews views,
                               bool cutOff = false, TLongMarks longMarks = {}) {
    for (const TGridKind& g : grids) {
        SCOPED_TRACE(std::string(g.Centred ? "centred" : "cornered") +
                     (g.Irregular ? " irregular" : " regular") + " plane " +
                     std::to_string(int(g.Plane)));
        InEveryViewAndInversion(
            [&](const TBareRecordedChart& bare) {
                if (longMarks.Asked) bare.Chart->SetBounds(0, 0, 300, 180);
                bare.Chart->SetClipPoints(!longMarks.Unclipped);
                const bool perspective =
                    bare.Chart->View3D() && !bare.Chart->View3DOptions()->Orthogonal();
                if ((views == TViews::FlatAndOrthogonal && perspective) ||
                    (views == TViews::InPerspective && !perspective))
                    return;
                // The cells are painted by a twin chart on a drawing surface: the recording one
                // writes polygons and pictures on planes down instead of painting them.
                TComponent& form = *bare.Chart->Owner();
                TChart& painted = PaintedTwin(bare);
                painted.SetClipPoints(!longMarks.Unclipped);
                // Values 1 to 9 name the cells; each cell has a colour of its own. An irregular
                // grid's cells are half as wide as a regular one's.
                const double step = g.Irregular ? 0.5 : 1;
                std::vector<TColor> colours;
                for (int z = 0; z < 3; ++z)
                    for (int x = 0; x < 3; ++x)
                        colours.push_back(RGB(40 + 80 * x, 200 - 80 * z, 90));
                auto addGrid = [&](TChart& chart) {
                    auto* grid = new TColorGridSeries(&form);
                    chart.AddSeries(grid);
                    grid->Pen()->SetVisible(false);
                    grid->SetCenteredPoints(g.Centred);
                    grid->SetIrregularGrid(g.Irregular);
                    grid->SetDrawPlane3D(g.Plane);
                    for (int i = 0; i < 9; ++i)
                        grid->AddXYZPoint(
                            i % 3 * step, i + 1, i / 3 * step,
                            longMarks.Asked ? std::to_string(i + 1) + ", a long mark" : "",
                            colours[size_t(i)]);
                    if (longMarks.Asked) {
                        grid->Marks()->SetStyle(smsLabel);
                        grid->Marks()->SetAngle(longMarks.Angle);
                    }
                    if (longMarks.Shadow != 0) {
                        TTeeShadow& shadow = *grid->Marks()->Shadow();
                        shadow.SetVisible(true);
                        shadow.SetSmooth(false);
                        shadow.SetHorizSize(longMarks.Shadow);
                        shadow.SetVertSize(longMarks.Shadow);
                    }
                    grid->Marks()->Font()->SetColor(MarkText);
                    return grid;
                };
                // Long marks keep room that the twin keeps only when it shows them too: then
                // without a back, so that the cells show through around the texts.
                TColorGridSeries* twin = addGrid(painted);
                twin->Marks()->SetVisible(longMarks.Asked);
                twin->Marks()->Brush()->SetStyle(bsClear);
                TDrawnPixels cells(painted);
                TColorGridSeries* grid = addGrid(*bare.Chart);
                grid->Marks()->SetVisible(true);
                const std::vector<TRecordedText> texts = DrawnTextsIn(bare, MarkText);
                if (cutOff)
                    ASSERT_LE(texts.size(), 9u);
                else
                    ASSERT_EQ(texts.size(), 9u);
                int over = 0;
                for (const TRecordedText& t : texts) {
                    const size_t i = size_t(std::stoi(t.Text)) - 1;
                    ASSERT_LT(i, colours.size()) << t.Text;
                    ++over;
                    if (longMarks.Asked) {
                        // Unclipped, the marks of the cells drawn past the panel go with them
                        // (where no pixel shows them).
                        const bool inside = RectInside(t.Box, TRect{0, 0, 300, 180});
                        if (longMarks.Unclipped && !inside) continue;
                        EXPECT_TRUE(inside)
                            << t.Text << " " << RectText(t.Box) << " past the panel";
                        // A long mark spans several cells; its own shows under it.
                        int own = 0;
                        for (int y = t.Box.Top; y < t.Box.Bottom; ++y)
                            for (int x = t.Box.Left; x < t.Box.Right; ++x)
                                own += cells.At(TPoint{x, y}) == colours[i] ? 1 : 0;
                        EXPECT_GT(own, 0) << t.Text << " " << RectText(t.Box) << " off its cell";
                        continue;
                    }
                    const TPoint middle{(t.Box.Left + t.Box.Right) / 2,
                                        (t.Box.Top + t.Box.Bottom) / 2};
                    EXPECT_EQ(cells.At(middle), colours[i])
                        << t.Text << " " << RectText(t.Box) << " over another colour";
                }
                EXPECT_GT(over, 0) << "no mark over its cell";
            },
            true);
    }
}

// Cells centred on their points had their marks on the cells' edges (half a cell off, past the
// map for the last row and column).
TEST(ColorGridMarks, EachMarkStandsOverItsOwnCellFlatAndOrthogonal) {
    ExpectEachMarkOverItsCell({{false, false}, {true, false}}, TViews::FlatAndOrthogonal);
}

// In views in perspective the box was tied to its point's depth, which the cells are not drawn
// at; an irregular grid's cells are as wide as the gaps between its values, not one unit.
TEST(ColorGridMarks, EachMarkStandsOverItsOwnCellInPerspectiveAndOnAnIrregularGrid) {
    ExpectEachMarkOverItsCell({{false, false}, {true, false}}, TViews::InPerspective);
    ExpectEachMarkOverItsCell({{false, true}, {true, true}}, TViews::All);
}

// On the upright planes across the horizontal (cpX) or the vertical axis (cpY) the map is laid
// as every picture on a plane is, its pixels across (up) taken as depths: it reaches behind the
// chart's depth, and the chart cuts its far cells off. Charts stored with the map there show it
// so; a map squeezed into the chart's depth would show them otherwise. Each mark stands over its
// own cell where it shows; a cell cut off has no mark (its mark was written over nothing).
TEST(ColorGridMarks, EachMarkStandsWhereItsOwnCellIsLaidOnTheUprightPlanes) {
    ExpectEachMarkOverItsCell({{false, false, cpX}, {true, true, cpY}}, TViews::All, true);
}

// There, in a small chart, the chart's slanted edge cuts cells of any row or column, not only
// the edge ones; the long marks of such cells reached past the panel. A chart that does not clip
// its series draws the whole map, and each mark stays over its own cell.
TEST(ColorGridMarks, LongMarksOnTheUprightPlanesOfASmallChartStayInsideItOverTheirOwnCells) {
    for (const bool unclipped : {false, true})
        for (const int angle : {0, 90, 45}) {
            SCOPED_TRACE("turned " + std::to_string(angle) + (unclipped ? " unclipped" : ""));
            ExpectEachMarkOverItsCell({{false, false, cpX},
                                       {true, false, cpX},
                                       {false, true, cpX},
                                       {false, false, cpY},
                                       {true, false, cpY},
                                       {true, true, cpY}},
                                      TViews::All, true, {angle, true, unclipped});
        }
    // A shadow moves the mark further from the side it falls to: the mark stays over its cell.
    for (const int shadow : {-14, 14}) {
        SCOPED_TRACE("shadow " + std::to_string(shadow));
        ExpectEachMarkOverItsCell({{false, false, cpX}, {true, true, cpY}}, TViews::All, true,
                                  {0, true, false, shadow});
    }
}

// A mark's frame and shadow are part of what the user sees of it, and a shadow falls to one side
// only: moved back inside the chart's box with half of their room kept on each side, a shadow
// cast up and left (-14) stood 3 px past the top of a 300 x 180 panel, turned 0, 45 and 90, both
// planes, in 3-D, turned and orthogonal. A point's own look (frame and shadow set on its own mark)
// counts as the marks' look does.
TEST(ColorGridMarks, AFramedAndShadowedMarkOnTheUprightPlanesStaysInsideASmallChart) {
    const TColor shadowColour = RGB(1, 2, 3), frameColour = RGB(3, 2, 1);
    for (const TCanvas3DPlane plane : {cpZ, cpX, cpY})
        for (const int angle : {0, 90, 45})
            for (const int shadow : {14, -14})
                for (const bool perPoint : {false, true}) {
                    SCOPED_TRACE("plane " + std::to_string(int(plane)) + " turned " +
                                 std::to_string(angle) + " shadow " + std::to_string(shadow) +
                                 (perPoint ? " on each point's own mark" : ""));
                    InEveryViewAndInversion([&](const TBareRecordedChart& bare) {
                        bare.Chart->SetBounds(0, 0, 300, 180);
                        TComponent& form = *bare.Chart->Owner();
                        auto* grid = new TColorGridSeries(&form);
                        bare.Chart->AddSeries(grid);
                        grid->SetDrawPlane3D(plane);
                        for (int i = 0; i < 9; ++i)
                            grid->AddXYZPoint(i % 3, i + 1, i / 3,
                                              std::to_string(i + 1) + ", a long mark",
                                              RGB(40 + 80 * (i % 3), 200 - 80 * (i / 3), 90));
                        TSeriesMarks& marks = *grid->Marks();
                        marks.SetVisible(true);
                        marks.SetStyle(smsLabel);
                        marks.SetAngle(angle);
                        marks.Font()->SetColor(MarkText);
                        // The look of all marks, or of each point's own mark.
                        for (int i = 0; i < (perPoint ? 9 : 1); ++i) {
                            TTeeCustomShape& look = perPoint ? marks.ItemFormat(i) : marks;
                            look.Pen()->SetVisible(true);
                            look.Pen()->SetColor(frameColour);
                            look.Pen()->SetWidth(3);
                            look.Shadow()->SetVisible(true);
                            look.Shadow()->SetSmooth(false);
                            look.Shadow()->SetColor(shadowColour);
                            look.Shadow()->SetHorizSize(shadow);
                            look.Shadow()->SetVertSize(shadow);
                        }
                        DrawnTextsIn(bare, MarkText);
                        int seen = 0;
                        for (const TCanvas3DCall& c : bare.Recorded->Calls()) {
                            const bool shadowed = c.BrushColor == shadowColour;
                            const bool framed = c.PenColor == frameColour;
                            if (!shadowed && !framed) continue;
                            if (c.Op != "Rectangle" && c.Op != "FillRectangle" &&
                                c.Op != "Polygon" && c.Op != "RoundRect")
                                continue;
                            ++seen;
                            // A frame's pen reaches half its width beyond the points it joins.
                            const int reach = framed ? 1 : 0;
                            const size_t points = c.Op == "RoundRect" ? 4 : c.Args.size();
                            for (size_t k = 0; k + 1 < points; k += 2)
                                EXPECT_TRUE(c.Args[k] >= reach && c.Args[k] <= 300 - reach &&
                                            c.Args[k + 1] >= reach && c.Args[k + 1] <= 180 - reach)
                                    << (shadowed ? "shadow " : "frame ") << c.Op << " at "
                                    << c.Args[k] << "," << c.Args[k + 1] << " past the panel";
                        }
                        EXPECT_GT(seen, 0);
                    });
                }
}

}  // namespace
