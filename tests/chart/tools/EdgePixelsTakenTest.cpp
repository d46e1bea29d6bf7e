// A box or glass answers the mouse on the pixels it draws and on no pixel beside them: its edge
// pixels, one in and one out, pressed with real events in a shown window.
#include <gtest/gtest.h>

#include <QImage>
#include <QPoint>
#include <algorithm>
#include <cstdlib>
#include <functional>
#include <iterator>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "chart/engine/panel/ChartPage.h"
#include "chart/engine/series/SeriesCreation.h"
#include "chart/foundation/BackImage.h"
#include "chart/foundation/ChartBrush.h"
#include "chart/foundation/ChartPen.h"
#include "chart/foundation/TeeFont.h"
#include "chart/foundation/TeeGradient.h"
#include "chart/foundation/TeeShadow.h"
#include "chart/foundation/TeeShape.h"
#include "chart/tools/annotation/AnnotationTool.h"
#include "chart/tools/annotation/MagnifyTool.h"
#include "chart/tools/annotation/PageNumTool.h"
#include "chart/tools/annotation/TextShape.h"
#include "chart/tools/axis/ColorBandTool.h"
#include "platform/classes/Cursors.h"
#include "platform/graphics/Bitmap.h"
#include "tests/chart/tools/ShownToolChart.h"

namespace {

// The pixels just outside what is drawn, each beside a drawn one and farther from the middle of
// the part: there the user sees what lies under it.
std::vector<QPoint> JustOutside(const std::vector<QPoint>& drawn, QPoint middle) {
    std::set<std::pair<int, int>> in;
    for (const QPoint p : drawn) in.insert({p.x(), p.y()});
    std::set<std::pair<int, int>> out;
    for (const QPoint p : drawn)
        for (const QPoint d : {QPoint(1, 0), QPoint(-1, 0), QPoint(0, 1), QPoint(0, -1)}) {
            const QPoint q = p + d;
            const QPoint from = p - middle, to = q - middle;
            if (in.count({q.x(), q.y()}) == 0 &&
                to.x() * to.x() + to.y() * to.y() > from.x() * from.x() + from.y() * from.y())
                out.insert({q.x(), q.y()});
        }
    std::vector<QPoint> points;
    for (const auto& [x, y] : out) points.emplace_back(x, y);
    return points;
}

// The drawn pixels with an undrawn one beside them: the part's own edge.
std::vector<QPoint> EdgeOf(const std::vector<QPoint>& drawn) {
    std::set<std::pair<int, int>> in;
    for (const QPoint p : drawn) in.insert({p.x(), p.y()});
    std::vector<QPoint> edge;
    for (const QPoint p : drawn)
        for (const QPoint d : {QPoint(1, 0), QPoint(-1, 0), QPoint(0, 1), QPoint(0, -1)})
            if (in.count({p.x() + d.x(), p.y() + d.y()}) == 0) {
                edge.push_back(p);
                break;
            }
    return edge;
}

QPoint MiddleOf(const std::vector<QPoint>& points) {
    long long x = 0, y = 0;
    for (const QPoint p : points) x += p.x(), y += p.y();
    const long long n = std::max<long long>(1, static_cast<long long>(points.size()));
    return QPoint(int(x / n), int(y / n));
}

// A page-number box placed at (120, 110) on a chart of one point per page.
TPageNumTool* AddPages(TShownToolChart& shown) {
    shown.Chart->Pages()->SetMaxPointsPerPage(1);
    auto* pages = new TPageNumTool(&shown.Form);
    pages->SetParentChart(shown.Chart);
    pages->Shape()->SetCustomPosition(true);
    pages->SetLeft(120);
    pages->SetTop(110);
    return pages;
}

// The middle of the button that turns to the next page, or back, in the box as drawn.
QPoint ButtonMiddle(TPageNumTool& pages, const TRect& box, bool next) {
    const TPageNumTool::TTriangle t = next ? pages.NextButton(box) : pages.PreviousButton(box);
    return QPoint((t[0].X + t[1].X + t[2].X) / 3, (t[0].Y + t[1].Y + t[2].Y) / 3);
}

// A note with no text and no shadow, width x height, its left top corner placed at (150, 100).
TAnnotationTool* EmptyNoteAt150x100(TShownToolChart& shown, int width, int height) {
    auto* note = new TAnnotationTool(&shown.Form);
    note->SetParentChart(shown.Chart);
    note->SetText("");
    note->SetAutoSize(false);
    note->SetWidth(width);
    note->SetHeight(height);
    note->Shape()->SetCustomPosition(true);
    note->SetLeft(150);
    note->SetTop(100);
    note->Shape()->Shadow()->SetVisible(false);
    return note;
}

// A note that answers clicks takes the click, and shows its cursor, on every pixel of its edge and
// on none beside it: its box is painted up to, not on, its Right and Bottom, and an ellipse leaves
// the box's corners showing the chart. The column right of it, the row below it and an ellipse's
// corners once fired its click.
TEST(EdgePixelsTaken, ANoteIsClickedOnItsDrawnPixelsOnly) {
    for (const bool ellipse : {false, true}) {
        SCOPED_TRACE(ellipse ? "ellipse" : "rectangle");
        TShownToolChart shown;
        auto* note = new TAnnotationTool(&shown.Form);
        note->SetParentChart(shown.Chart);
        note->SetText("Note");
        note->SetAutoSize(false);
        note->SetWidth(80);
        note->SetHeight(50);
        note->Shape()->SetCustomPosition(true);
        note->SetLeft(150);
        note->SetTop(100);
        note->Shape()->Shadow()->SetVisible(false);
        // The text centred, inside the ellipse: left-aligned it would stand in the box's corner,
        // outside the shape.
        note->SetTextAlignment(taCenter);
        if (ellipse) note->Shape()->SetShapeStyle(fosEllipse);
        int clicks = 0;
        note->OnClick = [&](TAnnotationTool*, TMouseButton, TShiftState, int, int) { ++clicks; };
        // Its cursor shows where its click is taken.
        note->SetCursor(crHandPoint);
        const std::vector<QPoint> drawn = shown.DrawnPixels([&](TColor c) {
            note->Shape()->SetColor(c);
            note->Shape()->Pen()->SetColor(c);
            note->Shape()->Font()->SetColor(c);
        });
        ASSERT_FALSE(drawn.empty());
        const QPoint middle = MiddleOf(drawn);
        for (const QPoint p : SpreadOver(EdgeOf(drawn), 8)) {
            SCOPED_TRACE(testing::Message() << "drawn " << p.x() << "," << p.y());
            clicks = 0;
            shown.Click(p);
            EXPECT_EQ(clicks, 1);
            EXPECT_EQ(shown.Hover(p), crHandPoint);
        }
        for (const QPoint p : SpreadOver(JustOutside(drawn, middle), 12)) {
            SCOPED_TRACE(testing::Message() << "beside " << p.x() << "," << p.y());
            clicks = 0;
            shown.Click(p);
            EXPECT_EQ(clicks, 0);
            EXPECT_NE(shown.Hover(p), crHandPoint);
        }
    }
}

// A glass is dragged from the pixels of its outline and not from a pixel beside it, square or
// round: what is beside it is the chart as it is. A round glass once took presses only in an
// ellipse half a pixel smaller than the circle it draws: most of its outline, the middles of its
// sides among it, neither dragged nor resized it.
TEST(EdgePixelsTaken, AGlassIsDraggedFromItsOutlineOnly) {
    for (const bool round : {false, true}) {
        SCOPED_TRACE(round ? "round glass" : "square glass");
        TShownToolChart shown;
        auto* glass = new TMagnifyTool(&shown.Form);
        glass->SetParentChart(shown.Chart);
        glass->SetCircled(round);
        glass->Shape()->SetCustomPosition(true);
        glass->SetLeft(140);
        glass->SetTop(90);
        glass->SetWidth(90);
        glass->SetHeight(70);
        const std::vector<QPoint> drawn =
            shown.DrawnPixels([&](TColor c) { glass->Pen()->SetColor(c); });
        ASSERT_FALSE(drawn.empty());
        const QPoint middle = MiddleOf(drawn);
        const TRect before = glass->ShapeBounds();
        const int width = glass->Width(), height = glass->Height();
        const auto dragged = [&](QPoint p) {
            shown.Drag(p, p + QPoint(p.x() < middle.x() ? -12 : 12, p.y() < middle.y() ? -12 : 12));
            const TRect after = glass->ShapeBounds();
            const bool moved = after.Left != before.Left || after.Right != before.Right ||
                               after.Top != before.Top || after.Bottom != before.Bottom;
            glass->SetLeft(before.Left);
            glass->SetTop(before.Top);
            glass->SetWidth(width);
            glass->SetHeight(height);
            shown.Chart->BottomAxis()->SetLimits(0, 100);
            shown.Chart->LeftAxis()->SetLimits(0, 100);
            return moved;
        };
        for (const QPoint p : SpreadOver(drawn, 8)) {
            SCOPED_TRACE(testing::Message() << "outline " << p.x() << "," << p.y());
            EXPECT_TRUE(dragged(p));
        }
        for (const QPoint p : SpreadOver(JustOutside(drawn, middle), 12)) {
            SCOPED_TRACE(testing::Message() << "beside " << p.x() << "," << p.y());
            EXPECT_FALSE(dragged(p));
        }
    }
}

// A band answering clicks, over the chart, takes the click on the columns (or rows) along its
// ends that it draws and on none beside them, its axis either way round, with and without a
// border.
TEST(EdgePixelsTaken, ABandIsClickedOnItsDrawnEndsOnly) {
    for (const bool vertical : {false, true})
        for (const bool inverted : {false, true})
            for (const bool border : {false, true}) {
                SCOPED_TRACE(vertical ? "left axis" : "bottom axis");
                SCOPED_TRACE(inverted ? "inverted" : "not inverted");
                SCOPED_TRACE(border ? "border" : "no border");
                TShownToolChart shown;
                TChartAxis* axis = vertical ? shown.Chart->LeftAxis() : shown.Chart->BottomAxis();
                axis->SetInverted(inverted);
                auto* band = new TColorBandTool(&shown.Form);
                band->SetParentChart(shown.Chart);
                band->SetAxis(axis);
                band->SetStartValue(30);
                band->SetEndValue(60);
                band->SetDrawBehind(false);
                band->Pen()->SetVisible(border);
                int clicks = 0;
                band->OnClick = [&](TObject*, TMouseButton, TShiftState, int, int) { ++clicks; };
                const std::vector<QPoint> drawn = shown.DrawnPixels([&](TColor c) {
                    band->SetColor(c);
                    band->Pen()->SetColor(c);
                });
                ASSERT_FALSE(drawn.empty());
                const QPoint middle = MiddleOf(drawn);
                // Along the band's ends only, away from the plot's edges.
                const auto atEnd = [&](QPoint p) {
                    return vertical ? std::abs(p.x() - middle.x()) < 30
                                    : std::abs(p.y() - middle.y()) < 30;
                };
                std::vector<QPoint> edge, beside;
                for (const QPoint p : EdgeOf(drawn))
                    if (atEnd(p)) edge.push_back(p);
                for (const QPoint p : JustOutside(drawn, middle))
                    if (atEnd(p)) beside.push_back(p);
                for (const QPoint p : SpreadOver(edge, 6)) {
                    SCOPED_TRACE(testing::Message() << "drawn " << p.x() << "," << p.y());
                    clicks = 0;
                    shown.Click(p);
                    EXPECT_EQ(clicks, 1);
                }
                for (const QPoint p : SpreadOver(beside, 6)) {
                    SCOPED_TRACE(testing::Message() << "beside " << p.x() << "," << p.y());
                    clicks = 0;
                    shown.Click(p);
                    EXPECT_EQ(clicks, 0);
                }
            }
}

// A page button turns the page from every pixel of its drawn outline and from none of the box
// beside it, with a thin and a wide pen. Along the next button's slanted side with a 1-pixel
// pen, the box's pixel above the drawn one lies as near the edge as it: taking every pixel within
// half the pen's width of the edge turned the page from there too.
TEST(EdgePixelsTaken, APageButtonTurnsThePageFromItsOutlineOnly) {
    for (const int width : {1, 3})
        for (const bool next : {false, true}) {
            SCOPED_TRACE(testing::Message() << "pen " << width);
            SCOPED_TRACE(next ? "next button" : "previous button");
            TShownToolChart shown;
            TPageNumTool* pages = AddPages(shown);
            pages->ButtonPen()->SetWidth(width);
            const int from = next ? 1 : 2;
            shown.Chart->Pages()->SetCurrent(from);
            shown.Picture();
            const TRect box = pages->ShapeBounds();
            const QPoint middle = ButtonMiddle(*pages, box, next);
            // The outline of this button alone: the pixels nearer its middle than the other's.
            std::vector<QPoint> drawn;
            for (const QPoint p :
                 shown.DrawnPixels([&](TColor c) { pages->ButtonPen()->SetColor(c); }))
                if (std::abs(p.x() - middle.x()) < 25 && std::abs(p.y() - middle.y()) < 25)
                    drawn.push_back(p);
            ASSERT_FALSE(drawn.empty());
            const auto turns = [&](QPoint p) {
                shown.Chart->Pages()->SetCurrent(from);
                shown.Click(p);
                return shown.Chart->CurrentPage() != from;
            };
            for (const QPoint p : SpreadOver(EdgeOf(drawn), 10)) {
                SCOPED_TRACE(testing::Message() << "outline " << p.x() << "," << p.y());
                EXPECT_TRUE(turns(p));
            }
            // Beside the outline, where the box's own fill shows (the button's fill may show a
            // pixel past its outline: that is the button too).
            const QImage picture = shown.Picture();
            const QRgb boxFill = picture.pixel(box.Left + 2, box.Top + 2);
            std::vector<QPoint> beside;
            for (const QPoint p : JustOutside(drawn, middle))
                if (picture.pixel(p) == boxFill) beside.push_back(p);
            for (const QPoint p : SpreadOver(beside, 10)) {
                SCOPED_TRACE(testing::Message() << "beside " << p.x() << "," << p.y());
                EXPECT_FALSE(turns(p));
            }
        }
}

// A note of every shape, its border of every width or none, takes the click on every pixel it
// paints and on none beside them: a round rectangle's cut corners once took the click where the
// chart shows, and so did the column and row just past a note with no border, filled a pixel short.
TEST(EdgePixelsTaken, ANoteOfEveryShapeAndBorderIsClickedOnItsPaintedPixelsOnly) {
    for (const TChartObjectShapeStyle style : {fosRectangle, fosRoundRectangle, fosEllipse})
        for (const int pen : {0, 1, 2, 5, 9}) {
            SCOPED_TRACE(testing::Message() << "shape " << int(style) << ", pen " << pen);
            TShownToolChart shown;
            auto* note = new TAnnotationTool(&shown.Form);
            note->SetParentChart(shown.Chart);
            note->SetText("Note");
            note->SetAutoSize(false);
            note->SetWidth(80);
            note->SetHeight(50);
            note->Shape()->SetCustomPosition(true);
            note->SetLeft(150);
            note->SetTop(100);
            note->Shape()->Shadow()->SetVisible(false);
            note->SetTextAlignment(taCenter);
            note->Shape()->SetShapeStyle(style);
            note->Shape()->Pen()->SetVisible(pen > 0);
            note->Shape()->Pen()->SetWidth(std::max(pen, 1));
            int clicks = 0;
            note->OnClick = [&](TAnnotationTool*, TMouseButton, TShiftState, int, int) {
                ++clicks;
            };
            const std::vector<QPoint> drawn = shown.DrawnPixels([&](TColor c) {
                note->Shape()->SetColor(c);
                note->Shape()->Pen()->SetColor(c);
                note->Shape()->Font()->SetColor(c);
            });
            ASSERT_FALSE(drawn.empty());
            const QPoint middle = MiddleOf(drawn);
            int wrong = 0;
            for (const QPoint p : SpreadOver(EdgeOf(drawn), 16)) {
                clicks = 0;
                shown.Click(p);
                if (clicks != 1) {
                    ++wrong;
                    ADD_FAILURE() << "painted " << p.x() << "," << p.y() << " not clicked";
                }
            }
            for (const QPoint p : SpreadOver(JustOutside(drawn, middle), 24)) {
                clicks = 0;
                shown.Click(p);
                if (clicks != 0) {
                    ++wrong;
                    ADD_FAILURE() << "beside " << p.x() << "," << p.y() << " clicked";
                }
            }
            EXPECT_EQ(wrong, 0);
        }
}

// A note filled with a gradient or a picture takes the click on every pixel the fill paints and on
// none beside it, framed or not, of every shape. With no frame either fills the box's last column
// and row, which a brush leaves showing; an elliptic note's gradient once filled its corners too.
TEST(EdgePixelsTaken, AGradientOrPictureNoteIsClickedOnItsPaintedPixelsOnly) {
    for (const bool picture : {false, true})
        for (const TChartObjectShapeStyle style : {fosRectangle, fosRoundRectangle, fosEllipse})
            for (const int pen : {0, 1}) {
                SCOPED_TRACE(testing::Message() << (picture ? "picture" : "gradient") << ", shape "
                                                << int(style) << ", pen " << pen);
                TShownToolChart shown;
                auto* note = new TAnnotationTool(&shown.Form);
                note->SetParentChart(shown.Chart);
                note->SetText("Note");
                note->SetAutoSize(false);
                note->SetWidth(80);
                note->SetHeight(50);
                note->Shape()->SetCustomPosition(true);
                note->SetLeft(150);
                note->SetTop(100);
                note->Shape()->Shadow()->SetVisible(false);
                note->SetTextAlignment(taCenter);
                note->Shape()->SetShapeStyle(style);
                note->Shape()->Pen()->SetVisible(pen > 0);
                note->Shape()->Gradient()->SetVisible(!picture);
                if (picture) note->Shape()->Picture()->SetMode(pbmStretch);
                int clicks = 0;
                note->OnClick = [&](TAnnotationTool*, TMouseButton, TShiftState, int, int) {
                    ++clicks;
                };
                const std::vector<QPoint> drawn = shown.DrawnPixels([&](TColor c) {
                    note->Shape()->Gradient()->SetStartColor(c);
                    note->Shape()->Gradient()->SetEndColor(c);
                    if (picture) {
                        TBitmap fill(4, 4);
                        fill.Canvas()->Brush()->SetColor(c);
                        fill.Canvas()->FillRect(Rect(0, 0, 4, 4));
                        note->Shape()->Picture()->SetGraphic(&fill);
                    }
                    note->Shape()->Pen()->SetColor(c);
                    note->Shape()->Font()->SetColor(c);
                });
                ASSERT_FALSE(drawn.empty());
                const QPoint middle = MiddleOf(drawn);
                int wrong = 0;
                for (const QPoint p : SpreadOver(EdgeOf(drawn), 16)) {
                    clicks = 0;
                    shown.Click(p);
                    if (clicks != 1) {
                        ++wrong;
                        ADD_FAILURE() << "painted " << p.x() << "," << p.y() << " not clicked";
                    }
                }
                for (const QPoint p : SpreadOver(JustOutside(drawn, middle), 24)) {
                    clicks = 0;
                    shown.Click(p);
                    if (clicks != 0) {
                        ++wrong;
                        ADD_FAILURE() << "beside " << p.x() << "," << p.y() << " clicked";
                    }
                }
                EXPECT_EQ(wrong, 0);
            }
}

// A round-rectangle note of every corner size a stored chart can give, a small box and a wide
// border among them, takes the click on every corner pixel it paints and on none of the cut
// corners, where the chart shows. A negative size rounds by its magnitude: the cut corners once
// took the click there.
TEST(EdgePixelsTaken, ARoundNoteOfEveryCornerSizeIsClickedOnItsPaintedCornersOnly) {
    const struct {
        int Round, Width, Height, Pen;
    } cases[] = {{1, 80, 50, 1},   {7, 80, 50, 3},   {40, 80, 50, 1}, {40, 30, 20, 4},
                 {300, 80, 50, 2}, {-30, 80, 50, 1}, {-30, 80, 50, 5}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "round " << c.Round << ", box " << c.Width << "x"
                                        << c.Height << ", pen " << c.Pen);
        TShownToolChart shown;
        TAnnotationTool* note = EmptyNoteAt150x100(shown, c.Width, c.Height);
        note->Shape()->SetShapeStyle(fosRoundRectangle);
        note->Shape()->SetRoundSize(c.Round);
        note->Shape()->Pen()->SetWidth(c.Pen);
        int clicks = 0;
        note->OnClick = [&](TAnnotationTool*, TMouseButton, TShiftState, int, int) { ++clicks; };
        const std::vector<QPoint> drawn = shown.DrawnPixels([&](TColor colour) {
            note->Shape()->SetColor(colour);
            note->Shape()->Pen()->SetColor(colour);
        });
        ASSERT_FALSE(drawn.empty());
        const QPoint middle = MiddleOf(drawn);
        // Only the corners: the straight sides are the plain box's.
        const auto corner = [&](QPoint p) {
            return std::abs(p.x() - middle.x()) > c.Width / 4 &&
                   std::abs(p.y() - middle.y()) > c.Height / 4;
        };
        int wrong = 0;
        for (const QPoint p : EdgeOf(drawn)) {
            if (!corner(p)) continue;
            clicks = 0;
            shown.Click(p);
            if (clicks != 1) ++wrong, ADD_FAILURE() << "painted " << p.x() << "," << p.y();
        }
        for (const QPoint p : JustOutside(drawn, middle)) {
            if (!corner(p)) continue;
            clicks = 0;
            shown.Click(p);
            if (clicks != 0) ++wrong, ADD_FAILURE() << "beside " << p.x() << "," << p.y();
        }
        EXPECT_EQ(wrong, 0);
    }
}

// A page button drawn with a pen of small dots, however wide that pen is set, is outlined with
// one-pixel dots: the box beside that thin outline turns no page. The button was once hit-tested
// with the pen at its set width.
TEST(EdgePixelsTaken, APageButtonWithSmallDotsTurnsNoPageBesideItsThinOutline) {
    for (const bool next : {false, true}) {
        SCOPED_TRACE(next ? "next button" : "previous button");
        TShownToolChart shown;
        TPageNumTool* pages = AddPages(shown);
        const int from = next ? 1 : 2;
        shown.Chart->Pages()->SetCurrent(from);
        shown.Picture();
        const TRect box = pages->ShapeBounds();
        const QPoint middle = ButtonMiddle(*pages, box, next);
        // The one-pixel outline's own pixels, drawn solid.
        std::vector<QPoint> line;
        for (const QPoint p : shown.DrawnPixels([&](TColor c) { pages->ButtonPen()->SetColor(c); }))
            if (std::abs(p.x() - middle.x()) < 25 && std::abs(p.y() - middle.y()) < 25)
                line.push_back(p);
        ASSERT_FALSE(line.empty());
        pages->ButtonPen()->SetWidth(5);
        pages->ButtonPen()->SetSmallDots(true);
        const QImage picture = shown.Picture();
        const QRgb boxFill = picture.pixel(box.Left + 2, box.Top + 2);
        std::vector<QPoint> beside;
        for (const QPoint p : JustOutside(line, middle))
            if (picture.pixel(p) == boxFill) beside.push_back(p);
        ASSERT_FALSE(beside.empty());
        int turned = 0;
        for (const QPoint p : SpreadOver(beside, 10)) {
            shown.Chart->Pages()->SetCurrent(from);
            shown.Click(p);
            if (shown.Chart->CurrentPage() != from) ++turned;
        }
        EXPECT_EQ(turned, 0);
    }
}

// A page button outlined with small dots, or with a dotted pen, shows the box between its dots,
// where the outline leaves the triangle's fill: a click there turns no page. The gaps once
// counted as the line's.
TEST(EdgePixelsTaken, APageButtonWithSmallDotsTurnsNoPageBetweenItsDots) {
    const struct {
        const char* Name;
        std::function<void(TChartPen&)> Style;
    } pens[] = {{"small dots", [](TChartPen& pen) { pen.SetSmallDots(true); }},
                {"dotted", [](TChartPen& pen) { pen.SetStyle(psDot); }}};
    for (const auto& pen : pens)
        for (const bool next : {false, true}) {
            SCOPED_TRACE(std::string(pen.Name) + (next ? ", next button" : ", previous button"));
            TShownToolChart shown;
            TPageNumTool* pages = AddPages(shown);
            const int from = next ? 1 : 2;
            shown.Chart->Pages()->SetCurrent(from);
            shown.Picture();
            const TRect box = pages->ShapeBounds();
            const QPoint middle = ButtonMiddle(*pages, box, next);
            const auto near = [&](QPoint p) {
                return std::abs(p.x() - middle.x()) < 25 && std::abs(p.y() - middle.y()) < 25;
            };
            const auto outline = [&] {
                std::set<std::pair<int, int>> pixels;
                for (const QPoint p :
                     shown.DrawnPixels([&](TColor c) { pages->ButtonPen()->SetColor(c); }))
                    if (near(p)) pixels.insert({p.x(), p.y()});
                return pixels;
            };
            const std::set<std::pair<int, int>> solid = outline();
            pen.Style(*pages->ButtonPen());
            const std::set<std::pair<int, int>> dots = outline();
            ASSERT_FALSE(dots.empty());
            const QImage picture = shown.Picture();
            const QRgb boxFill = picture.pixel(box.Left + 2, box.Top + 2);
            std::vector<QPoint> gaps;
            for (const auto& [x, y] : solid)
                if (dots.count({x, y}) == 0 && picture.pixel(x, y) == boxFill)
                    gaps.emplace_back(x, y);
            ASSERT_FALSE(gaps.empty());
            int turned = 0;
            for (const QPoint p : gaps) {
                shown.Chart->Pages()->SetCurrent(from);
                shown.Click(p);
                if (shown.Chart->CurrentPage() != from) ++turned;
            }
            EXPECT_EQ(turned, 0) << "of " << gaps.size() << " gaps";
        }
}

// A page button outlined in every pen style, full size and down to a pixel or two wide, its note
// solid, without a brush or see-through: a click on each pixel of and beside its outline turns
// the page exactly where the button paints (its fill, its dashes, and the gaps when they are
// painted), and nowhere else.
TEST(EdgePixelsTaken, APageButtonOfEveryPenStyleTurnsThePageOnItsPaintedPixelsOnly) {
    const struct {
        const char* Name;
        std::function<void(TChartPen&)> Style;
    } pens[] = {{"dot", [](TChartPen& pen) { pen.SetStyle(psDot); }},
                {"dash", [](TChartPen& pen) { pen.SetStyle(psDash); }},
                {"dash-dot", [](TChartPen& pen) { pen.SetStyle(psDashDot); }},
                {"dash-dot-dot", [](TChartPen& pen) { pen.SetStyle(psDashDotDot); }},
                {"small dots", [](TChartPen& pen) { pen.SetSmallDots(true); }}};
    const struct {
        const char* Name;
        std::function<void(TPageNumTool&)> Look;
    } notes[] = {{"solid note", [](TPageNumTool&) {}},
                 {"no brush", [](TPageNumTool& t) { t.Shape()->Brush()->SetStyle(bsClear); }},
                 {"see-through", [](TPageNumTool& t) { t.Shape()->SetTransparent(true); }}};
    for (const int buttonWidth : {12, 2, 1})
        for (const auto& note : notes)
            for (const auto& pen : pens)
                for (const bool next : {false, true}) {
                    SCOPED_TRACE(std::string(note.Name) + ", " + pen.Name +
                                 (next ? ", next button" : ", previous button") +
                                 ", button width " + std::to_string(buttonWidth));
                    TShownToolChart shown;
                    TPageNumTool* pages = AddPages(shown);
                    pages->SetButtonWidth(buttonWidth);
                    note.Look(*pages);
                    const int from = next ? 1 : 2;
                    shown.Chart->Pages()->SetCurrent(from);
                    shown.Picture();
                    const TRect box = pages->ShapeBounds();
                    const QPoint middle = ButtonMiddle(*pages, box, next);
                    const auto near = [&](QPoint p) {
                        return std::abs(p.x() - middle.x()) < 25 &&
                               std::abs(p.y() - middle.y()) < 25;
                    };
                    std::set<std::pair<int, int>> painted, asked;
                    // The fill alone, then the outline: what the pen paints, gaps in the background
                    // colour included, is what the picture with it has that the one without lacks.
                    pages->ButtonPen()->SetVisible(false);
                    for (const QPoint p : shown.DrawnPixels([&](TColor c) {
                             for (TTeeGradient* g :
                                  {pages->EnabledButton(), pages->DisabledButton()}) {
                                 g->SetStartColor(c);
                                 g->SetMidColor(c);
                                 g->SetEndColor(c);
                             }
                         }))
                        if (near(p)) painted.insert({p.x(), p.y()});
                    pages->ButtonPen()->SetVisible(true);
                    for (const QPoint p :
                         shown.DrawnPixels([&](TColor c) { pages->ButtonPen()->SetColor(c); }))
                        if (near(p))
                            for (int dy = -1; dy <= 1; ++dy)
                                for (int dx = -1; dx <= 1; ++dx)
                                    asked.insert({p.x() + dx, p.y() + dy});
                    pages->ButtonPen()->SetColor(clRed);
                    pages->ButtonPen()->SetVisible(false);
                    const QImage without = shown.Picture();
                    pages->ButtonPen()->SetVisible(true);
                    pen.Style(*pages->ButtonPen());
                    const QImage with = shown.Picture();
                    for (const auto& [x, y] : asked)
                        if (with.pixel(x, y) != without.pixel(x, y)) painted.insert({x, y});
                    int wrong = 0;
                    std::string where;
                    for (const auto& [x, y] : asked) {
                        shown.Chart->Pages()->SetCurrent(from);
                        shown.Click(QPoint(x, y));
                        const bool turned = shown.Chart->CurrentPage() != from;
                        if (turned == (painted.count({x, y}) > 0)) continue;
                        if (++wrong <= 6)
                            where += " " + std::to_string(x) + "," + std::to_string(y) +
                                     (turned ? " turned" : " kept");
                    }
                    EXPECT_EQ(wrong, 0) << "of " << asked.size() << ":" << where;
                }
}

// A round-rectangle note filled with a gradient, its corner size of either sign, framed or not,
// with a radial sub-gradient or none, is clicked on every corner pixel it paints and on none
// beside them. With a negative size the gradient once filled the square corners outside the
// rounded outline, where the click is not taken; a radial sub-gradient once filled them whatever
// the size.
TEST(EdgePixelsTaken, ARoundNoteWithAGradientIsClickedOnItsPaintedCornersOnly) {
    for (const int round : {30, -30})
        for (const bool framed : {true, false})
            for (const bool radialSub : {false, true}) {
                SCOPED_TRACE(testing::Message() << "round " << round << (framed ? ", framed" : "")
                                                << (radialSub ? ", radial sub-gradient" : ""));
                TShownToolChart shown;
                TAnnotationTool* note = EmptyNoteAt150x100(shown, 80, 50);
                note->Shape()->SetShapeStyle(fosRoundRectangle);
                note->Shape()->SetRoundSize(round);
                note->Shape()->Gradient()->SetVisible(true);
                note->Shape()->Pen()->SetVisible(framed);
                TSubGradient& sub = *note->Shape()->Gradient()->SubGradient();
                sub.SetVisible(radialSub);
                sub.SetDirection(gdRadial);
                int clicks = 0;
                note->OnClick = [&](TAnnotationTool*, TMouseButton, TShiftState, int, int) {
                    ++clicks;
                };
                const std::vector<QPoint> drawn = shown.DrawnPixels([&](TColor colour) {
                    note->Shape()->SetColor(colour);
                    note->Shape()->Pen()->SetColor(colour);
                    note->Shape()->Gradient()->SetStartColor(colour);
                    note->Shape()->Gradient()->SetEndColor(colour);
                    sub.SetStartColor(colour);
                    sub.SetEndColor(colour);
                });
                ASSERT_FALSE(drawn.empty());
                const QPoint middle = MiddleOf(drawn);
                const auto corner = [&](QPoint p) {
                    return std::abs(p.x() - middle.x()) > 20 && std::abs(p.y() - middle.y()) > 12;
                };
                int wrong = 0;
                std::string where;
                const auto expect = [&](QPoint p, int want) {
                    if (!corner(p)) return;
                    clicks = 0;
                    shown.Click(p);
                    if (clicks != want && ++wrong <= 6)
                        where += " " + std::to_string(p.x()) + "," + std::to_string(p.y()) +
                                 (want ? " painted" : " beside");
                };
                for (const QPoint p : EdgeOf(drawn)) expect(p, 1);
                for (const QPoint p : JustOutside(drawn, middle)) expect(p, 0);
                EXPECT_EQ(wrong, 0) << where;
            }
}

// A round-rectangle note rounds its corners by the magnitude of its corner size: its fill, its
// gradient and its solid shadow look the same for -30 as for 30. With -30 the gradient once
// filled the square corners and the shadow was drawn square.
TEST(EdgePixelsTaken, ARoundNoteLooksTheSameForACornerSizeOfEitherSign) {
    const struct {
        const char* Name;
        bool Gradient, Shadow, Smooth;
    } looks[] = {{"plain", false, false, false},
                 {"gradient", true, false, false},
                 {"smooth shadow", false, true, true},
                 {"solid shadow", false, true, false}};
    for (const auto& look : looks) {
        SCOPED_TRACE(look.Name);
        std::vector<QPoint> drawn[2];
        for (const int side : {0, 1}) {
            TShownToolChart shown;
            auto* note = new TAnnotationTool(&shown.Form);
            note->SetParentChart(shown.Chart);
            note->SetText("");
            note->SetAutoSize(false);
            note->SetWidth(80);
            note->SetHeight(50);
            note->Shape()->SetCustomPosition(true);
            note->SetLeft(150);
            note->SetTop(100);
            note->Shape()->Shadow()->SetVisible(look.Shadow);
            note->Shape()->Shadow()->SetSmooth(look.Smooth);
            note->Shape()->SetShapeStyle(fosRoundRectangle);
            note->Shape()->SetRoundSize(side == 0 ? 30 : -30);
            note->Shape()->Gradient()->SetVisible(look.Gradient);
            drawn[side] = shown.DrawnPixels([&](TColor colour) {
                note->Shape()->SetColor(colour);
                note->Shape()->Pen()->SetColor(colour);
                note->Shape()->Gradient()->SetStartColor(colour);
                note->Shape()->Gradient()->SetEndColor(colour);
                note->Shape()->Shadow()->SetColor(colour);
            });
        }
        ASSERT_FALSE(drawn[0].empty());
        std::set<std::pair<int, int>> positive, negative;
        for (const QPoint p : drawn[0]) positive.insert({p.x(), p.y()});
        for (const QPoint p : drawn[1]) negative.insert({p.x(), p.y()});
        int onlyNegative = 0;
        for (const auto& p : negative) onlyNegative += positive.count(p) ? 0 : 1;
        EXPECT_EQ(onlyNegative, 0);
        EXPECT_EQ(negative.size(), positive.size());
    }
}

}  // namespace

// A note filled with a gradient or a picture, of every corner size a stored chart can give (a
// negative one, one past half the box), framed or not, and tiny, or a picture tiled over a larger
// box, takes the click on every pixel it paints and on none beside them.
TEST(EdgePixelsTaken, AFilledNoteOfEveryCornerSizeAndPictureModeIsClickedOnItsPaintedPixelsOnly) {
    const struct {
        bool Picture;
        TChartObjectShapeStyle Style;
        int Round, Width, Height, Pen;
        TTeeBackImageMode Mode;
    } cases[] = {
        {false, fosRoundRectangle, -30, 80, 50, 0, pbmStretch},
        {false, fosRoundRectangle, -30, 80, 50, 3, pbmStretch},
        {false, fosRoundRectangle, 300, 80, 50, 0, pbmStretch},
        {false, fosRoundRectangle, -300, 80, 50, 2, pbmStretch},
        {true, fosRoundRectangle, -30, 80, 50, 0, pbmStretch},
        {true, fosRoundRectangle, 300, 80, 50, 1, pbmStretch},
        {true, fosRoundRectangle, -300, 80, 50, 0, pbmStretch},
        {false, fosEllipse, 0, 80, 50, 4, pbmStretch},
        {true, fosEllipse, 0, 80, 50, 4, pbmStretch},
        {false, fosRectangle, 0, 3, 3, 0, pbmStretch},
        {false, fosEllipse, 0, 4, 4, 0, pbmStretch},
        {true, fosRoundRectangle, 10, 5, 5, 0, pbmStretch},
        {true, fosRectangle, 0, 80, 50, 0, pbmTile},
        {true, fosEllipse, 0, 80, 50, 2, pbmTile},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << (c.Picture ? "picture" : "gradient") << ", shape " << int(c.Style)
                     << ", round " << c.Round << ", box " << c.Width << "x" << c.Height << ", pen "
                     << c.Pen << ", mode " << int(c.Mode));
        TShownToolChart shown;
        TAnnotationTool* note = EmptyNoteAt150x100(shown, c.Width, c.Height);
        note->Shape()->SetShapeStyle(c.Style);
        note->Shape()->SetRoundSize(c.Round);
        note->Shape()->Pen()->SetVisible(c.Pen > 0);
        note->Shape()->Pen()->SetWidth(std::max(c.Pen, 1));
        note->Shape()->Gradient()->SetVisible(!c.Picture);
        if (c.Picture) note->Shape()->Picture()->SetMode(c.Mode);
        int clicks = 0;
        note->OnClick = [&](TAnnotationTool*, TMouseButton, TShiftState, int, int) { ++clicks; };
        const std::vector<QPoint> drawn = shown.DrawnPixels([&](TColor colour) {
            note->Shape()->SetColor(colour);
            note->Shape()->Gradient()->SetStartColor(colour);
            note->Shape()->Gradient()->SetEndColor(colour);
            if (c.Picture) {
                TBitmap fill(6, 6);
                fill.Canvas()->Brush()->SetColor(colour);
                fill.Canvas()->FillRect(Rect(0, 0, 6, 6));
                note->Shape()->Picture()->SetGraphic(&fill);
            }
            note->Shape()->Pen()->SetColor(colour);
        });
        if (drawn.empty()) {
            // Nothing painted: nothing there takes the click.
            const TRect box = note->ShapeBounds();
            int taken = 0;
            for (int y = box.Top - 1; y <= box.Bottom + 1; ++y)
                for (int x = box.Left - 1; x <= box.Right + 1; ++x) {
                    clicks = 0;
                    shown.Click(QPoint(x, y));
                    taken += clicks;
                }
            EXPECT_EQ(taken, 0) << "nothing painted in " << box.Left << "," << box.Top << "-"
                                << box.Right << "," << box.Bottom;
            continue;
        }
        ASSERT_FALSE(drawn.empty());
        const QPoint middle = MiddleOf(drawn);
        int wrong = 0;
        for (const QPoint p : SpreadOver(EdgeOf(drawn), 24)) {
            clicks = 0;
            shown.Click(p);
            if (clicks != 1) ++wrong, ADD_FAILURE() << "painted " << p.x() << "," << p.y();
        }
        for (const QPoint p : SpreadOver(JustOutside(drawn, middle), 32)) {
            clicks = 0;
            shown.Click(p);
            if (clicks != 0) ++wrong, ADD_FAILURE() << "beside " << p.x() << "," << p.y();
        }
        EXPECT_EQ(wrong, 0);
    }
}

// A frameless note filled with a gradient, a few pixels across, takes the click exactly where its
// gradient paints, and its gradient paints the whole box: one pixel across, or with halves about
// a middle colour a pixel each, included.
TEST(EdgePixelsTaken, ATinyGradientNoteIsClickedWhereItPaints) {
    const struct {
        int Size;
        bool MiddleColour;
    } cases[] = {{2, false}, {3, true}, {4, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << "box " << c.Size << (c.MiddleColour ? ", middle colour" : ""));
        TShownToolChart shown;
        TAnnotationTool* note = EmptyNoteAt150x100(shown, c.Size, c.Size);
        note->Shape()->Pen()->SetVisible(false);
        note->Shape()->Gradient()->SetVisible(true);
        int clicks = 0;
        note->OnClick = [&](TAnnotationTool*, TMouseButton, TShiftState, int, int) { ++clicks; };
        const std::vector<QPoint> drawn = shown.DrawnPixels([&](TColor colour) {
            TTeeGradient& g = *note->Shape()->Gradient();
            g.SetStartColor(colour);
            g.SetEndColor(colour);
            if (c.MiddleColour) g.SetMidColor(colour);
        });
        std::set<std::pair<int, int>> painted, taken;
        for (const QPoint p : drawn) painted.insert({p.x(), p.y()});
        for (int y = 98; y < 100 + c.Size + 2; ++y)
            for (int x = 148; x < 150 + c.Size + 2; ++x) {
                clicks = 0;
                shown.Click(QPoint(x, y));
                if (clicks > 0) taken.insert({x, y});
            }
        EXPECT_EQ(taken.size(), painted.size());
        EXPECT_TRUE(std::includes(painted.begin(), painted.end(), taken.begin(), taken.end()));
    }
}

// A note of every shape, with a gradient, a negative or huge corner size, a wide frame and a
// shadow, cloned (the tools page's Clone) in place of the original, draws the same pixels and
// takes the click where the original did.
TEST(EdgePixelsTaken, AClonedFilledNoteDrawsAndTakesTheClickAsTheOriginal) {
    for (const int round : {-30, 400})
        for (const TChartObjectShapeStyle style : {fosRoundRectangle, fosEllipse}) {
            SCOPED_TRACE(testing::Message() << "shape " << int(style) << ", round " << round);
            TShownToolChart shown;
            auto* note = new TAnnotationTool(&shown.Form);
            note->SetParentChart(shown.Chart);
            note->SetText("Note");
            note->SetAutoSize(false);
            note->SetWidth(80);
            note->SetHeight(50);
            note->Shape()->SetCustomPosition(true);
            note->SetLeft(150);
            note->SetTop(100);
            note->Shape()->SetShapeStyle(style);
            note->Shape()->SetRoundSize(round);
            note->Shape()->Pen()->SetWidth(3);
            note->Shape()->Gradient()->SetVisible(true);
            note->Shape()->Gradient()->SetDirection(gdRightLeft);
            note->Shape()->Gradient()->SetStartColor(TColor(0x2040E0));
            note->Shape()->Gradient()->SetEndColor(TColor(0x20E040));
            note->Shape()->Shadow()->SetVisible(true);
            note->Shape()->Shadow()->SetHorizSize(5);
            note->Shape()->Shadow()->SetVertSize(5);
            const QImage original = shown.Picture();
            TTeeCustomTool* copy = CloneChartTool(note, &shown.Form);
            note->SetActive(false);
            copy->SetParentChart(shown.Chart);
            EXPECT_TRUE(shown.Picture() == original);
            int clicks = 0;
            static_cast<TAnnotationTool*>(copy)->OnClick = [&](TAnnotationTool*, TMouseButton,
                                                               TShiftState, int, int) { ++clicks; };
            for (const QPoint p : {QPoint(151, 101), QPoint(190, 125), QPoint(228, 148)}) {
                clicks = 0;
                shown.Click(p);
                note->SetActive(true);
                copy->SetActive(false);
                int originalClicks = 0;
                note->OnClick = [&](TAnnotationTool*, TMouseButton, TShiftState, int, int) {
                    ++originalClicks;
                };
                shown.Click(p);
                note->SetActive(false);
                copy->SetActive(true);
                EXPECT_EQ(clicks, originalClicks) << p.x() << "," << p.y();
            }
        }
}

// A round note's gradient with a radial sub-gradient over it paints the same pixels as without
// it: the sub-gradient, blended over the fill, stays inside the round corners, and the cut
// corners, where the chart shows and no click is taken, are not tinted.
TEST(EdgePixelsTaken, ARoundNotesRadialSubGradientStaysInsideItsCorners) {
    for (const int pen : {0, 1}) {
        SCOPED_TRACE(testing::Message() << "pen " << pen);
        TShownToolChart shown;
        TAnnotationTool* note = EmptyNoteAt150x100(shown, 80, 50);
        note->Shape()->SetShapeStyle(fosRoundRectangle);
        note->Shape()->SetRoundSize(40);
        note->Shape()->Pen()->SetVisible(pen > 0);
        TTeeGradient& g = *note->Shape()->Gradient();
        g.SetVisible(true);
        TSubGradient& sub = *g.SubGradient();
        sub.SetDirection(gdRadial);
        const auto painted = [&] {
            const std::vector<QPoint> drawn = shown.DrawnPixels([&](TColor colour) {
                g.SetStartColor(colour);
                g.SetEndColor(colour);
                sub.SetStartColor(colour);
                sub.SetEndColor(colour);
                note->Shape()->Pen()->SetColor(colour);
            });
            std::set<std::pair<int, int>> pixels;
            for (const QPoint p : drawn) pixels.insert({p.x(), p.y()});
            return pixels;
        };
        sub.SetVisible(false);
        const auto without = painted();
        sub.SetVisible(true);
        const auto with = painted();
        ASSERT_FALSE(without.empty());
        std::vector<std::pair<int, int>> outside;
        std::set_difference(with.begin(), with.end(), without.begin(), without.end(),
                            std::back_inserter(outside));
        ASSERT_TRUE(outside.empty()) << outside.size() << " pixels outside, first "
                                     << outside.front().first << "," << outside.front().second;
    }
}

// A note given a negative width or height (as a stored chart may hold them) is drawn from its
// other corner, a rectangle, an ellipse or filled with a gradient: a click in the middle of what
// it paints is its click.
TEST(EdgePixelsTaken, ANoteOfNegativeSizeIsClickedWhereItIsDrawn) {
    const struct { int Width, Height; } sizes[] = {{-80, 50}, {80, -50}, {-80, -50}};
    for (const auto& size : sizes)
        for (const bool ellipse : {false, true})
            for (const bool gradient : {false, true}) {
                SCOPED_TRACE(testing::Message()
                             << size.Width << "x" << size.Height << (ellipse ? ", ellipse" : "")
                             << (gradient ? ", gradient" : ""));
                TShownToolChart shown;
                auto* note = new TAnnotationTool(&shown.Form);
                note->SetParentChart(shown.Chart);
                note->SetText("");
                note->SetAutoSize(false);
                note->SetWidth(size.Width);
                note->SetHeight(size.Height);
                note->Shape()->SetCustomPosition(true);
                note->SetLeft(250);
                note->SetTop(150);
                note->Shape()->Shadow()->SetVisible(false);
                if (ellipse) note->Shape()->SetShapeStyle(fosEllipse);
                note->Shape()->Gradient()->SetVisible(gradient);
                int clicks = 0;
                note->OnClick = [&](TAnnotationTool*, TMouseButton, TShiftState, int, int) {
                    ++clicks;
                };
                const std::vector<QPoint> drawn = shown.DrawnPixels([&](TColor colour) {
                    note->Shape()->SetColor(colour);
                    note->Shape()->Gradient()->SetStartColor(colour);
                    note->Shape()->Gradient()->SetEndColor(colour);
                });
                ASSERT_GT(drawn.size(), 1000u);
                shown.Click(MiddleOf(drawn));
                EXPECT_EQ(clicks, 1);
            }
}
