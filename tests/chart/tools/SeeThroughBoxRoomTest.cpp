// A title or a legend in its room whose look draws no frame or no shadow (a see-through box draws
// neither, a clear brush casts no shadow) is laid out as one without them: the picture is the same
// pixel for pixel, its text where it would stand, the plot as large. Only a see-through chart
// title's frame keeps its room, as every titled chart is laid out with it.
#include <gtest/gtest.h>

#include <QImage>
#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "chart/engine/axes/ChartAxis.h"
#include "chart/engine/legend/ChartLegend.h"
#include "chart/engine/panel/Chart.h"
#include "chart/engine/panel/ChartTitle.h"
#include "chart/engine/panel/ChartWalls.h"
#include "chart/engine/series/ChartSeries.h"
#include "chart/engine/series/SeriesCreation.h"
#include "chart/engine/series/SeriesMarks.h"
#include "chart/engine/standard/LineSeries.h"
#include "chart/foundation/ChartBrush.h"
#include "chart/foundation/ChartPen.h"
#include "chart/foundation/TeeFont.h"
#include "chart/foundation/TeeShadow.h"
#include "chart/foundation/TeeShape.h"
#include "chart/tools/annotation/AnnotationTool.h"
#include "chart/tools/annotation/TextShape.h"
#include "chart/tools/parts/InnerChart.h"
#include "chart/tools/parts/SubChartTool.h"
#include "tests/chart/tools/ShownToolChart.h"
#include "tests/chart/tools/ToolBench.h"

namespace {

enum class TBox { Title, Foot, LegendLeft, LegendRight, LegendTop, LegendBottom, LegendTitle };

const char* BoxName(TBox b) {
    switch (b) {
        case TBox::Title:
            return "title";
        case TBox::Foot:
            return "foot";
        case TBox::LegendLeft:
            return "legend at the left";
        case TBox::LegendRight:
            return "legend at the right";
        case TBox::LegendTop:
            return "legend at the top";
        case TBox::LegendBottom:
            return "legend at the bottom";
        case TBox::LegendTitle:
            return "legend's title";
    }
    return "";
}

// The room is what the look draws (DrawnPartsOf, as the drawing asks): a see-through box's frame
// and a shadow under a clear brush were counted by hand whether drawn or not.
TEST(SeeThroughBoxRoom, AFrameOrShadowNotDrawnTakesNoRoom) {
    TToolsLibrary library;
    const struct {
        const char* Name;
        bool SeeThrough;  // else an opaque look with a clear brush, whose frame is drawn
    } looks[] = {{"see-through, thick frame and long shadow", true},
                 {"clear brush, long shadow", false}};
    for (const auto& look : looks)
        for (const TBox box : {TBox::Title, TBox::Foot, TBox::LegendLeft, TBox::LegendRight,
                               TBox::LegendTop, TBox::LegendBottom, TBox::LegendTitle})
            for (const TShownView view : {TShownView::Flat, TShownView::Straight3D}) {
                SCOPED_TRACE(std::string(look.Name) + ", " + BoxName(box) + ", " +
                             ShownViewName(view));
                TShownToolChart s;
                s.SetView(view);
                s.Series->SetTitle("Points");
                TChart& chart = *s.Chart;
                TTeeCustomShape* shape = nullptr;
                if (box == TBox::Title || box == TBox::Foot) {
                    TChartTitle& title = box == TBox::Title ? *chart.Title() : *chart.Foot();
                    title.Text()->Clear();
                    title.Text()->Add("A boxed title");
                    title.SetVisible(true);
                    shape = &title;
                } else {
                    TCustomChartLegend& legend = *chart.Legend();
                    legend.SetVisible(true);
                    // Lines between the items reach the frame's inner edge, the box's when none.
                    legend.DividingLines()->SetVisible(true);
                    legend.SetAlignment(box == TBox::LegendLeft    ? laLeft
                                        : box == TBox::LegendRight ? laRight
                                        : box == TBox::LegendTop   ? laTop
                                                                   : laBottom);
                    shape = &legend;
                    if (box == TBox::LegendTitle) {
                        legend.Title()->SetCaption("A boxed title");
                        legend.Title()->SetVisible(true);
                        shape = legend.Title();
                    }
                }
                shape->SetTransparent(look.SeeThrough);
                if (!look.SeeThrough) shape->Brush()->SetStyle(bsClear);
                shape->Pen()->SetColor(clRed);
                shape->Pen()->SetWidth(look.SeeThrough ? 8 : 1);
                // A see-through chart title's frame keeps its room (titles are see-through
                // and framed by default: every titled chart is laid out with it).
                const bool chartTitle = box == TBox::Title || box == TBox::Foot;
                shape->Pen()->SetVisible(!look.SeeThrough || chartTitle);
                shape->Shadow()->SetVisible(false);
                const QImage without = s.Picture();

                shape->Pen()->SetVisible(true);
                shape->Shadow()->SetHorizSize(20);
                shape->Shadow()->SetVertSize(20);
                shape->Shadow()->SetVisible(true);
                const QImage with = s.Picture();
                EXPECT_TRUE(with == without) << "the undrawn frame or shadow moved the picture";
            }
}

// A see-through annotation sized to its text: its undrawn thick frame neither widens the box nor
// moves the text in, at every alignment and from either corner.
TEST(SeeThroughBoxRoom, AnAnnotationsUndrawnFrameMovesNoText) {
    for (const TAlignment alignment : {taLeftJustify, taCenter, taRightJustify})
        for (const TAnnotationPosition corner : {ppLeftTop, ppRightBottom}) {
            SCOPED_TRACE(std::to_string(int(alignment)) + " aligned, corner " +
                         std::to_string(int(corner)));
            TShownToolChart s;
            auto* note = new TAnnotationTool(&s.Form);
            note->SetParentChart(s.Chart);
            note->SetText("Two\rlines");
            note->SetTextAlignment(alignment);
            note->SetPosition(corner);
            TTextShape& shape = *note->Shape();
            shape.SetTransparent(true);
            shape.Pen()->SetWidth(9);
            shape.Pen()->SetVisible(false);
            const QImage without = s.Picture();
            shape.Pen()->SetVisible(true);
            EXPECT_TRUE(s.Picture() == without) << "the undrawn frame moved the text";
        }
}

// An opaque title or foot casting a shadow, toward the plot or away from it, straight or
// slanting: the plot keeps off the box and the shadow drawn, whichever way the shadow falls, and
// both are drawn whole inside the panel. The plot's wall and the bottom axis' labels are seen
// nowhere on the title's box nor on its shadow.
TEST(SeeThroughBoxRoom, ATitlesShadowCastEitherWayKeepsThePlotOff) {
    TToolsLibrary library;
    const struct {
        int Horiz, Vert;
    } shadows[] = {{0, -10}, {0, 10}, {-10, -10}, {10, 10}, {-10, 10}};
    for (const bool foot : {false, true})
        for (const auto& cast : shadows)
            for (const TShownView view :
                 {TShownView::Flat, TShownView::Straight3D, TShownView::Turned3D}) {
                const int horiz = cast.Horiz;
                const int vert = cast.Vert;
                SCOPED_TRACE(std::string(foot ? "foot" : "title") + ", shadow " +
                             std::to_string(horiz) + "," + std::to_string(vert) + ", " +
                             ShownViewName(view));
                TShownToolChart s;
                s.SetView(view);
                s.Chart->Title()->SetVisible(false);
                TChartTitle& title = foot ? *s.Chart->Foot() : *s.Chart->Title();
                title.Text()->Clear();
                title.Text()->Add("A title with a shadow");
                title.SetVisible(true);
                title.SetTransparent(false);
                title.Brush()->SetColor(clLime);
                title.Shadow()->SetVisible(true);
                title.Shadow()->SetHorizSize(horiz);
                title.Shadow()->SetVertSize(vert);
                title.Shadow()->SetColor(clRed);
                s.Chart->BackWall()->SetTransparent(false);
                std::vector<QPoint> wall =
                    s.DrawnPixels([&](TColor c) { s.Chart->BackWall()->SetColor(c); });
                ASSERT_FALSE(wall.empty()) << "the wall is not drawn";
                // The bottom axis' labels, between the plot and the foot, are the plot's too.
                const std::vector<QPoint> labels = s.DrawnPixels(
                    [&](TColor c) { s.Chart->BottomAxis()->LabelsFont()->SetColor(c); });
                ASSERT_FALSE(labels.empty()) << "the labels are not drawn";
                wall.insert(wall.end(), labels.begin(), labels.end());
                TRect box = title.ShapeBounds();
                TRect shadow{box.Left + horiz, box.Top + vert, box.Right + horiz,
                             box.Bottom + vert};
                int onTheBox = 0;
                for (const QPoint& p : wall) {
                    const auto in = [&](const TRect& r) {
                        return p.x() >= r.Left && p.x() < r.Right && p.y() >= r.Top &&
                               p.y() < r.Bottom;
                    };
                    if (in(box) || in(shadow)) ++onTheBox;
                }
                EXPECT_EQ(onTheBox, 0) << "the plot's wall shows on the title or its shadow";
                // Neither is cut at the panel's top or bottom edge.
                const QImage picture = s.Picture();
                EXPECT_GE(std::min(box.Top, shadow.Top), 0) << "cut at the panel's top";
                EXPECT_LE(std::max(box.Bottom, shadow.Bottom), picture.height())
                    << "cut at the panel's bottom";
            }
}

// A legend in its room at each side casting a shadow toward the panel's edge or toward the plot,
// as far each way, or slanting: its box is seen whole, as without the shadow (not pushed off the
// panel), its shadow is drawn inside the panel (not cut at its edge), and the plot's wall keeps
// off the box and the shadow.
TEST(SeeThroughBoxRoom, ALegendsShadowCastEitherWayKeepsTheLegendOnThePanel) {
    TToolsLibrary library;
    enum class TCast { Straight, Slanting };
    for (const TBox box :
         {TBox::LegendLeft, TBox::LegendRight, TBox::LegendTop, TBox::LegendBottom})
        for (const int size : {-20, 20})
            for (const TCast cast : {TCast::Straight, TCast::Slanting})
                for (const TShownView view : {TShownView::Flat, TShownView::Turned3D}) {
                    SCOPED_TRACE(std::string(BoxName(box)) + ", shadow " + std::to_string(size) +
                                 (cast == TCast::Slanting ? " both ways, " : ", ") +
                                 ShownViewName(view));
                    TShownToolChart s;
                    s.SetView(view);
                    TCustomChartLegend& legend = *s.Chart->Legend();
                    legend.SetVisible(true);
                    legend.SetAlignment(box == TBox::LegendLeft    ? laLeft
                                        : box == TBox::LegendRight ? laRight
                                        : box == TBox::LegendTop   ? laTop
                                                                   : laBottom);
                    const bool lying = box == TBox::LegendTop || box == TBox::LegendBottom;
                    const bool slanting = cast == TCast::Slanting;
                    const int horiz = lying && !slanting ? 0 : size;
                    const int vert = lying || slanting ? size : 0;
                    legend.Shadow()->SetHorizSize(horiz);
                    legend.Shadow()->SetVertSize(vert);
                    const auto paintBox = [&](TColor c) { legend.SetColor(c); };
                    legend.Shadow()->SetVisible(false);
                    const size_t without = s.DrawnPixels(paintBox).size();
                    legend.Shadow()->SetVisible(true);
                    EXPECT_EQ(s.DrawnPixels(paintBox).size(), without)
                        << "the box is not seen whole";
                    const QImage picture = s.Picture();
                    for (const QPoint& p :
                         s.DrawnPixels([&](TColor c) { legend.Shadow()->SetColor(c); })) {
                        const bool edge = p.x() == 0 || p.y() == 0 ||
                                          p.x() == picture.width() - 1 ||
                                          p.y() == picture.height() - 1;
                        if (edge) {
                            ADD_FAILURE() << "the shadow is cut at the panel's edge at " << p.x()
                                          << "," << p.y();
                            break;
                        }
                    }
                    s.Chart->BackWall()->SetTransparent(false);
                    const TRect r = legend.ShapeBounds();
                    const TRect shadow{r.Left + horiz, r.Top + vert, r.Right + horiz,
                                       r.Bottom + vert};
                    int onTheBox = 0;
                    for (const QPoint& p :
                         s.DrawnPixels([&](TColor c) { s.Chart->BackWall()->SetColor(c); })) {
                        const auto in = [&](const TRect& q) {
                            return p.x() >= q.Left && p.x() < q.Right && p.y() >= q.Top &&
                                   p.y() < q.Bottom;
                        };
                        if (in(r) || in(shadow)) ++onTheBox;
                    }
                    EXPECT_EQ(onTheBox, 0) << "the plot's wall shows on the legend or its shadow";
                }
}

// A box casting a shadow sideways or up and down, short or as long as the box is high, on a chart
// small or large: the box is seen whole (as many of its pixels as without the shadow) and the
// shadow is not cut at the panel's edge, blurred as it is by default (it spreads as far again
// past its offset). A title aligned to the left or right casts it past the chart's edge as a
// legend at the top or bottom filled with items does; so does a sub-title or a sub-foot.
// On the small chart a legend filling its side has no room for a 30 px shadow along it beside
// all its items: it gives up items, its frame drawn whole, rather than have its shadow cut.
TEST(SeeThroughBoxRoom, ABoxsShadowOfEverySizeIsSeenWholeOnTheChartOfEverySize) {
    TToolsLibrary library;
    enum class TCase {
        TitleLeft,
        TitleRight,
        SubTitle,
        Foot,
        SubFoot,
        LegLeft,
        LegRight,
        LegTop,
        LegBottom
    };
    const char* names[] = {"title at the left",      "title at the right",
                           "sub-title at the right", "foot",
                           "sub-foot at the right",  "legend at the left",
                           "legend at the right",    "legend at the top",
                           "legend at the bottom"};
    const struct { int W, H; } sizes[] = {{220, 170}, {400, 300}, {900, 640}};
    const struct {
        int Horiz, Vert;
    } shadows[] = {{-8, 0}, {8, 0}, {0, -8}, {0, 8}, {-30, 0}, {30, 0}, {0, -30}, {0, 30}};
    for (const TCase c :
         {TCase::TitleLeft, TCase::TitleRight, TCase::SubTitle, TCase::Foot, TCase::SubFoot,
          TCase::LegLeft, TCase::LegRight, TCase::LegTop, TCase::LegBottom})
        for (const auto& size : sizes)
            for (const auto& cast : shadows) {
                SCOPED_TRACE(std::string(names[int(c)]) + ", chart " + std::to_string(size.W) +
                             "x" + std::to_string(size.H) + ", shadow " +
                             std::to_string(cast.Horiz) + "," + std::to_string(cast.Vert));
                TShownToolChart s;
                s.Form.SetBounds(100, 50, size.W + 20, size.H + 20);
                s.Chart->SetBounds(0, 0, size.W, size.H);
                for (int i = 0; i < 10; ++i) s.Series->AddXYPoint(5 + 8 * i, 20 + 5 * i);
                TChart& chart = *s.Chart;
                TTeeCustomShape* shape = nullptr;
                const bool legend = c == TCase::LegLeft || c == TCase::LegRight ||
                                    c == TCase::LegTop || c == TCase::LegBottom;
                if (!legend) {
                    // A sub-title is the top one when the title is hidden; a sub-foot stands
                    // over the foot.
                    chart.Title()->SetVisible(false);
                    chart.Foot()->SetCaption("The foot");
                    chart.Foot()->SetVisible(c == TCase::SubFoot);
                    TChartTitle& title = c == TCase::Foot       ? *chart.Foot()
                                         : c == TCase::SubTitle ? *chart.SubTitle()
                                         : c == TCase::SubFoot  ? *chart.SubFoot()
                                                                : *chart.Title();
                    title.Text()->Clear();
                    title.Text()->Add("A title");
                    title.SetVisible(true);
                    title.SetAlignment(c == TCase::TitleLeft || c == TCase::Foot ? taLeftJustify
                                                                                 : taRightJustify);
                    title.SetTransparent(false);
                    shape = &title;
                } else {
                    chart.Legend()->SetVisible(true);
                    chart.Legend()->SetAlignment(c == TCase::LegLeft    ? laLeft
                                                 : c == TCase::LegRight ? laRight
                                                 : c == TCase::LegTop   ? laTop
                                                                        : laBottom);
                    shape = chart.Legend();
                }
                const bool upright = c == TCase::LegLeft || c == TCase::LegRight;
                const int along = upright ? cast.Vert : cast.Horiz;
                const bool givesUpItems = legend && size.W == 220 && std::abs(along) == 30;
                shape->Shadow()->SetHorizSize(cast.Horiz);
                shape->Shadow()->SetVertSize(cast.Vert);
                const auto paintBox = [&](TColor col) { shape->SetColor(col); };
                shape->Shadow()->SetVisible(false);
                const size_t without = s.DrawnPixels(paintBox).size();
                ASSERT_GT(without, 0u) << "the box is not drawn";
                shape->Shadow()->SetVisible(true);
                const size_t with = s.DrawnPixels(paintBox).size();
                if (!givesUpItems) {
                    EXPECT_EQ(with, without) << "the box is not seen whole";
                } else {
                    EXPECT_GT(with, 0u) << "the legend is not drawn";
                    EXPECT_LT(with, without) << "the legend keeps items its shadow has no room for";
                    // Its frame is the whole outline of its box, nothing of it off the panel.
                    const TRect r = shape->ShapeBounds();
                    const std::vector<QPoint> frame =
                        s.DrawnPixels([&](TColor col) { shape->Pen()->SetColor(col); });
                    const auto onOutline = [&](const QPoint& p) {
                        const bool across = p.x() >= r.Left && p.x() < r.Right &&
                                            (p.y() == r.Top || p.y() == r.Bottom - 1);
                        const bool down = p.y() >= r.Top && p.y() < r.Bottom &&
                                          (p.x() == r.Left || p.x() == r.Right - 1);
                        return across || down;
                    };
                    EXPECT_EQ(frame.size(), size_t(2 * (r.Width() + r.Height()) - 4))
                        << "the frame is not drawn whole";
                    EXPECT_TRUE(std::all_of(frame.begin(), frame.end(), onOutline))
                        << "the frame is drawn off its box";
                }
                const std::vector<QPoint> shadow =
                    s.DrawnPixels([&](TColor col) { shape->Shadow()->SetColor(col); });
                ASSERT_FALSE(shadow.empty()) << "the shadow is not drawn";
                const QImage picture = s.Picture();
                for (const QPoint& p : shadow)
                    if (p.x() == 0 || p.y() == 0 || p.x() == picture.width() - 1 ||
                        p.y() == picture.height() - 1) {
                        ADD_FAILURE()
                            << "the shadow is cut at the panel's edge at " << p.x() << "," << p.y();
                        break;
                    }
            }
}

// A legend at the top or the bottom of a chart whose panel casts its shadow up or down, short or
// long, the legend's own shadow kept or hidden: the plot (its wall) keeps off the legend's box,
// as it does on a chart without a panel shadow. With the panel's shadow cast up, the top
// legend's plot began that far above the legend's bottom, its wall and points over the items.
TEST(SeeThroughBoxRoom, APlotKeepsOffATopLegendWhenThePanelCastsItsShadowUp) {
    TToolsLibrary library;
    for (const TLegendAlignment side : {laTop, laBottom})
        for (const int panelShadow : {-30, -8, 8, 30})
            for (const bool ownShadow : {false, true}) {
                SCOPED_TRACE(std::string(side == laTop ? "top" : "bottom") +
                             " legend, panel's shadow " + std::to_string(panelShadow) +
                             (ownShadow ? ", legend's shadow kept" : ", legend's shadow hidden"));
                TShownToolChart s;
                s.Form.SetBounds(100, 50, 420, 320);
                s.Chart->SetBounds(0, 0, 400, 300);
                for (int i = 0; i < 10; ++i) s.Series->AddXYPoint(5 + 8 * i, 20 + 5 * i);
                TChart& chart = *s.Chart;
                chart.Shadow()->SetVisible(true);
                chart.Shadow()->SetHorizSize(0);
                chart.Shadow()->SetVertSize(panelShadow);
                TCustomChartLegend& legend = *chart.Legend();
                legend.SetVisible(true);
                legend.SetAlignment(side);
                legend.Shadow()->SetVisible(ownShadow);
                chart.BackWall()->SetTransparent(false);
                const std::vector<QPoint> wall =
                    s.DrawnPixels([&](TColor c) { chart.BackWall()->SetColor(c); });
                ASSERT_FALSE(wall.empty()) << "the plot's wall is not drawn";
                const TRect r = legend.ShapeBounds();
                ASSERT_GT(r.Width(), 0);
                int onTheLegend = 0;
                for (const QPoint& p : wall)
                    if (p.x() >= r.Left && p.x() < r.Right && p.y() >= r.Top && p.y() < r.Bottom)
                        ++onTheLegend;
                EXPECT_EQ(onTheLegend, 0)
                    << "pixels of the plot's wall inside the legend's box " << r.Left << ","
                    << r.Top << "-" << r.Right << "," << r.Bottom;
            }
}

// A chart inside another (a sub-chart) with its legend or its title casting a shadow, short or
// long, each way: the box is seen whole as without the shadow, and the shadow is drawn. Drawn
// straight onto the outer chart's surface, the inner chart cannot blur it and fades it in steps;
// those steps were cast only right and down.
TEST(SeeThroughBoxRoom, AnInnerChartsBoxCastsItsShadowEachWay) {
    enum class TKind { TitleLeft, TitleRight, LegLeft, LegRight, LegTop, LegBottom };
    const char* kinds[] = {"title at the left",   "title at the right", "legend at the left",
                           "legend at the right", "legend at the top",  "legend at the bottom"};
    const struct {
        int Horiz, Vert;
    } shadows[] = {{-8, 0}, {8, 0}, {0, -8}, {0, 8}, {-30, 0}, {30, 0}, {0, -30}, {0, 30}};
    const TRect at{60, 40, 360, 270};
    for (const TKind kind : {TKind::TitleLeft, TKind::TitleRight, TKind::LegLeft, TKind::LegRight,
                             TKind::LegTop, TKind::LegBottom})
        for (const auto& cast : shadows) {
            SCOPED_TRACE(std::string(kinds[int(kind)]) + ", shadow " + std::to_string(cast.Horiz) +
                         "," + std::to_string(cast.Vert));
            TToolBench bench;
            auto* sub = bench.AddTool<TSubChartTool>();
            TInnerChart* inner = sub->Charts()->AddChart()->Chart();
            inner->SetBounds(at.Left, at.Top, at.Width(), at.Height());
            auto* line = new TLineSeries(inner);
            inner->AddSeries(line);
            for (int i = 0; i < 6; ++i) line->AddXYPoint(i * 10, i * 7);
            const bool legend = kind != TKind::TitleLeft && kind != TKind::TitleRight;
            TTeeCustomShape* shape = nullptr;
            if (legend) {
                TCustomChartLegend& l = *inner->Legend();
                l.SetVisible(true);
                l.SetLegendStyle(lsValues);
                l.SetAlignment(kind == TKind::LegLeft    ? laLeft
                               : kind == TKind::LegRight ? laRight
                               : kind == TKind::LegTop   ? laTop
                                                         : laBottom);
                shape = &l;
            } else {
                inner->Legend()->SetVisible(false);
                TChartTitle& title = *inner->Title();
                title.Text()->Clear();
                title.Text()->Add("A title");
                title.SetVisible(true);
                title.SetAlignment(kind == TKind::TitleLeft ? taLeftJustify : taRightJustify);
                title.SetTransparent(false);
                shape = &title;
            }
            shape->Shadow()->SetHorizSize(cast.Horiz);
            shape->Shadow()->SetVertSize(cast.Vert);
            const auto drawn = [&](const std::function<void(TColor)>& paint) {
                paint(TColor(0x2040E0));
                bench.Render();
                const std::vector<uint8_t> one = bench.FrontPixels();
                paint(TColor(0x20E040));
                bench.Render();
                const std::vector<uint8_t> other = bench.FrontPixels();
                std::vector<QPoint> found;
                for (int y = 0; y < TToolBench::Height; ++y)
                    for (int x = 0; x < TToolBench::Width; ++x) {
                        const size_t i = (size_t(y) * TToolBench::Width + size_t(x)) * 4;
                        if (!std::equal(one.begin() + long(i), one.begin() + long(i) + 4,
                                        other.begin() + long(i)))
                            found.emplace_back(x, y);
                    }
                return found;
            };
            const auto paintBox = [&](TColor c) { shape->SetColor(c); };
            shape->Shadow()->SetVisible(false);
            const size_t without = drawn(paintBox).size();
            ASSERT_GT(without, 0u) << "the box is not drawn";
            shape->Shadow()->SetVisible(true);
            EXPECT_EQ(drawn(paintBox).size(), without) << "the box is not seen whole";
            EXPECT_FALSE(drawn([&](TColor c) { shape->Shadow()->SetColor(c); }).empty())
                << "the shadow is not drawn";
        }
}

// A box set to cast no shadow at all, copied onto the same box of another chart: the copy casts
// none either, drawing the same picture, whatever shadow the box it was copied onto had.
TEST(SeeThroughBoxRoom, ABoxWithoutShadowCopiedCastsNone) {
    TToolsLibrary library;
    for (const TBox box : {TBox::Title, TBox::Foot, TBox::LegendRight, TBox::LegendTitle}) {
        SCOPED_TRACE(BoxName(box));
        const auto boxOf = [&](TChart& chart) -> TTeeCustomShape& {
            if (box == TBox::Title) return *chart.Title();
            if (box == TBox::Foot) return *chart.Foot();
            if (box == TBox::LegendTitle) return *chart.Legend()->Title();
            return *chart.Legend();
        };
        const auto dress = [&](TShownToolChart& s) {
            s.Series->SetTitle("Points");
            s.Chart->Legend()->SetVisible(true);
            s.Chart->Legend()->Title()->SetCaption("A boxed title");
            s.Chart->Legend()->Title()->SetVisible(true);
            s.Chart->Title()->SetCaption("A boxed title");
            s.Chart->Foot()->SetCaption("A boxed foot");
            TTeeCustomShape& shape = boxOf(*s.Chart);
            shape.SetTransparent(false);
            shape.Shadow()->SetVisible(true);
            shape.Shadow()->SetHorizSize(12);
            shape.Shadow()->SetVertSize(12);
        };
        TShownToolChart original;
        dress(original);
        boxOf(*original.Chart).SetShadow(nullptr);
        const QImage picture = original.Picture();
        TShownToolChart copy;
        dress(copy);
        boxOf(*copy.Chart).Assign(&boxOf(*original.Chart));
        EXPECT_EQ(boxOf(*copy.Chart).Shadow(), nullptr);
        EXPECT_TRUE(copy.Picture() == picture) << "the copy casts a shadow";
    }
}

// The same for a series' marks copied onto another series' marks, and an annotation cloned.
TEST(SeeThroughBoxRoom, MarksAndAnAnnotationWithoutShadowCopiedCastNone) {
    TToolsLibrary library;
    const auto dress = [](TTeeCustomShape& shape) {
        shape.SetTransparent(false);
        shape.Shadow()->SetVisible(true);
        shape.Shadow()->SetHorizSize(12);
        shape.Shadow()->SetVertSize(12);
    };
    {
        SCOPED_TRACE("marks");
        TShownToolChart original, copy;
        for (TShownToolChart* s : {&original, &copy}) {
            s->Series->Marks()->SetVisible(true);
            dress(*s->Series->Marks());
        }
        original.Series->Marks()->SetShadow(nullptr);
        const QImage picture = original.Picture();
        copy.Series->Marks()->Assign(original.Series->Marks());
        EXPECT_EQ(copy.Series->Marks()->Shadow(), nullptr);
        EXPECT_TRUE(copy.Picture() == picture) << "the copy casts a shadow";
    }
    {
        SCOPED_TRACE("annotation");
        TShownToolChart s;
        auto* note = new TAnnotationTool(&s.Form);
        note->SetParentChart(s.Chart);
        note->SetText("A note");
        dress(*note->Shape());
        note->Shape()->SetShadow(nullptr);
        const QImage picture = s.Picture();
        auto* copy = dynamic_cast<TAnnotationTool*>(CloneChartTool(note, &s.Form));
        ASSERT_NE(copy, nullptr);
        note->SetParentChart(nullptr);
        copy->SetParentChart(s.Chart);
        EXPECT_EQ(copy->Shape()->Shadow(), nullptr);
        EXPECT_TRUE(s.Picture() == picture) << "the clone casts a shadow";
    }
}

}  // namespace
