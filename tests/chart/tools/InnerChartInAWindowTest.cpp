// A chart inside another, in a shown active window, through the user's own mouse and wheel: a
// hint for what lies under the pointer in the inner chart shows in the window at the pointer,
// the window shows the cursor of what the pointer is over in the inner chart, and the wheel over
// the inner chart acts on the inner chart as it would on a chart of its own.
#include <gtest/gtest.h>

#include <QImage>
#include <QPoint>
#include <QWidget>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "chart/engine/axes/ChartAxis.h"
#include "chart/engine/series/SeriesMarkPositions.h"
#include "chart/engine/series/SeriesMarks.h"
#include "chart/engine/standard/PointSeries.h"
#include "chart/tools/annotation/AnnotationTool.h"
#include "chart/tools/annotation/LinkTool.h"
#include "chart/tools/annotation/RectangleTool.h"
#include "chart/tools/annotation/SelectorTool.h"
#include "chart/tools/annotation/TextShape.h"
#include "chart/tools/axis/AxisScrollTool.h"
#include "chart/tools/axis/ColorLineTool.h"
#include "chart/tools/overlay/DragMarksTool.h"
#include "chart/tools/overlay/DragPointTool.h"
#include "chart/tools/overlay/MarksTipTool.h"
#include "chart/tools/parts/InnerChart.h"
#include "chart/tools/parts/SubChartTool.h"
#include "chart/tools/view/RotateTool.h"
#include "platform/ui/Application.h"
#include "platform/ui/HintWindow.h"
#include "tests/chart/tools/ShownToolChart.h"
#include "tests/support/ComponentText.h"

namespace {

// The application's hint window, recording what it is asked to show and how often to hide.
class THintRecorder : public THintWindow {
public:
    THintRecorder(std::vector<THintInfo>& shown, int& hidden) : FShown(shown), FHidden(hidden) {}
    void ActivateHint(const THintInfo& info) override { FShown.push_back(info); }
    void HideHint() override { ++FHidden; }

private:
    std::vector<THintInfo>& FShown;
    int& FHidden;
};

// The shown chart with an inner chart drawn at (150, 60) .. (350, 210) of it: axes 0 .. 100,
// with a point series whose points are red.
struct TInnerChartScene {
    static constexpr QPoint Corner{150, 60};

    TShownToolChart shown;
    TInnerChart* inner;
    TPointSeries* innerPoints;
    // AddNestedChart's.
    TInnerChart* nested = nullptr;
    TPointSeries* nestedPoints = nullptr;
    std::vector<THintInfo> hints;
    int hintsHidden = 0;

    TInnerChartScene() {
        shown.Series->SetSeriesColor(clBlue);
        auto* tool = new TSubChartTool(&shown.Form);
        tool->SetParentChart(shown.Chart);
        inner = tool->Charts()->AddChart()->Chart();
        inner->SetBounds(Corner.x(), Corner.y(), 200, 150);
        inner->SetColor(clWhite);
        innerPoints = new TPointSeries(&shown.Form);
        inner->AddSeries(innerPoints);
        innerPoints->SetColorEachPoint(false);
        innerPoints->SetSeriesColor(clRed);
        innerPoints->AddXYPoint(30, 40, "Inner low");
        innerPoints->AddXYPoint(70, 60, "Inner high");
        inner->BottomAxis()->SetLimits(0, 100);
        inner->LeftAxis()->SetLimits(0, 100);
        Application->SetHintWindowClass(
            [this] { return std::make_unique<THintRecorder>(hints, hintsHidden); });
        Application->SetShowHint(false);
        Application->SetShowHint(true);
        (void)shown.Picture();
    }
    ~TInnerChartScene() {
        Application->SetShowHint(false);
        Application->SetHintWindowClass(nullptr);
        Application->SetShowHint(true);
    }

    // The middle of the red pixels the window shows.
    QPoint RedMiddle() { return MiddleOf(qRgb(255, 0, 0)); }
    // The middle of the pixels of one colour the window shows, (-1, -1) when none.
    QPoint MiddleOf(QRgb colour) {
        const QImage picture = shown.Picture();
        long sx = 0, sy = 0, n = 0;
        for (int y = 0; y < picture.height(); ++y)
            for (int x = 0; x < picture.width(); ++x)
                if (picture.pixel(x, y) == colour) {
                    sx += x;
                    sy += y;
                    ++n;
                }
        if (n == 0) return QPoint(-1, -1);
        return QPoint(int(sx / n), int(sy / n));
    }

    // A chart inside the inner chart, over its right half (drawn at (250, 60) .. (350, 210) of
    // the window's chart), axes 0 .. 100, with green points; the inner chart's points move to its
    // left half, beside it.
    void AddNestedChart() {
        auto* tool = new TSubChartTool(inner);
        tool->SetParentChart(inner);
        nested = tool->Charts()->AddChart()->Chart();
        nested->SetBounds(100, 0, 100, 150);
        nested->SetColor(clWhite);
        nestedPoints = new TPointSeries(nested);
        nested->AddSeries(nestedPoints);
        nestedPoints->SetColorEachPoint(false);
        nestedPoints->SetSeriesColor(clLime);
        nestedPoints->AddXYPoint(50, 30, "Nested low");
        nestedPoints->AddXYPoint(50, 70, "Nested high");
        nested->BottomAxis()->SetLimits(0, 100);
        nested->LeftAxis()->SetLimits(0, 100);
        inner->BottomAxis()->SetLimits(0, 200);
        (void)shown.Picture();
    }
};

struct InnerChartShown : ::testing::Test, TInnerChartScene {};

// Where the values (x, y) of a chart's bottom and left axes are drawn in the window: the axes
// hold the pixels they were last drawn at.
QPoint DrawnAt(TChart& chart, double x, double y) {
    return QPoint(chart.BottomAxis()->PixelOfValue(x), chart.LeftAxis()->PixelOfValue(y));
}

// The pointer over an inner chart's point, and over the box of a link in the inner chart: the
// hint is the point's text or the link's, shown in the window at the pointer. It was given to the
// inner chart, which has no window, and shown at the pointer's place counted from the inner
// chart's own corner.
TEST_F(InnerChartShown, AHintOverAnInnerChartShowsAtThePointerInTheWindow) {
    auto* tip = new TMarksTipTool(&shown.Form);
    tip->SetParentChart(inner);
    auto* link = new TLinkTool(&shown.Form);
    link->SetParentChart(inner);
    link->SetText("Go");
    link->SetHint("Go there");
    link->SetLeft(150);
    link->SetTop(110);
    (void)shown.Picture();
    const struct {
        const char* What;
        QPoint At;
        std::string Text;
    } cases[] = {
        {"the lower point",
         QPoint(inner->BottomAxis()->PixelOfValue(30), inner->LeftAxis()->PixelOfValue(40)),
         "Inner low"},
        {"the higher point",
         QPoint(inner->BottomAxis()->PixelOfValue(70), inner->LeftAxis()->PixelOfValue(60)),
         "Inner high"},
        // The link's box, 150 and 110 pixels into the inner chart.
        {"the link", Corner + QPoint(150 + 6, 110 + 6), "Go there"},
    };
    for (const auto& c : cases) {
        // From a place of the outer chart where nothing shows a hint.
        shown.Hover(QPoint(20, 20));
        hints.clear();
        shown.Hover(c.At);
        ASSERT_FALSE(hints.empty()) << c.What;
        const THintInfo& hint = hints.back();
        EXPECT_EQ(hint.HintStr, c.Text) << c.What;
        EXPECT_EQ(hint.HintControl, shown.Chart) << c.What;
        const QPoint screen = shown.Chart->Widget()->mapToGlobal(c.At);
        EXPECT_EQ(hint.CursorScreen(), (TPoint{screen.x(), screen.y()})) << c.What;
    }
}

// The pointer moved from an inner chart's point straight onto the outer chart: the inner chart
// hears the mouse leave it, as a window of its own would, and its tip goes, also from the chart
// as it is saved. The inner chart never heard the mouse leave: the tip stayed on the screen and
// the chart kept the point's text as its hint.
TEST_F(InnerChartShown, AMoveOffAnInnerChartTakesItsTipAway) {
    auto* tip = new TMarksTipTool(&shown.Form);
    tip->SetParentChart(inner);
    (void)shown.Picture();
    shown.Hover(QPoint(inner->BottomAxis()->PixelOfValue(30), inner->LeftAxis()->PixelOfValue(40)));
    ASSERT_FALSE(hints.empty());
    ASSERT_EQ(hints.back().HintStr, "Inner low");
    ASSERT_NE(StreamText(*inner).find("  Hint = "), std::string::npos);
    const int hidden = hintsHidden;
    shown.Hover(QPoint(20, 20));
    EXPECT_GT(hintsHidden, hidden);
    EXPECT_EQ(StreamText(*inner).find("  Hint = "), std::string::npos);
}

// The wheel turned over the inner chart scrolls the inner chart's vertical axis, as on a chart of
// its own: a notch towards the user moves its points down the window, one away moves them up.
// The wheel was never passed to the inner chart.
TEST_F(InnerChartShown, TheWheelOverAnInnerChartScrollsIt) {
    // The outer chart keeps still under the wheel, so that only the inner chart moves.
    shown.Chart->SetAllowPanning(pmNone);
    const struct {
        const char* What;
        int Delta;
        int Down;  // +1 the points go down the window, -1 up
    } cases[] = {
        {"towards the user", -120, +1},
        {"away from the user", 120, -1},
    };
    for (const auto& c : cases) {
        inner->LeftAxis()->SetLimits(0, 100);
        const QPoint before = RedMiddle();
        ASSERT_NE(before, QPoint(-1, -1));
        TUserInput().Wheel(shown.Chart, Corner + QPoint(100, 75), c.Delta);
        const QPoint after = RedMiddle();
        // 3 % of the plot's height a notch: a few pixels (across, the plot moves with the width
        // of the axis labels).
        EXPECT_GE((after.y() - before.y()) * c.Down, 2) << c.What;
        EXPECT_LE((after.y() - before.y()) * c.Down, 8) << c.What;
    }
    // Outside the inner chart, the wheel leaves it.
    inner->LeftAxis()->SetLimits(0, 100);
    const QPoint before = RedMiddle();
    TUserInput().Wheel(shown.Chart, QPoint(40, 250), -120);
    EXPECT_EQ(RedMiddle(), before);
}

// The pointer over a box of the inner chart shows the box's cursor in the window, as over a box
// of the window's own chart, and back over the outer chart the window's cursor comes back. The
// cursor went to the inner chart, which has no window: the window kept the arrow.
TEST_F(InnerChartShown, TheWindowShowsTheCursorOfAnInnerChartsBox) {
    auto* box = new TRectangleTool(&shown.Form);
    box->SetParentChart(inner);
    box->SetLeft(20);
    box->SetTop(30);
    auto* own = new TRectangleTool(&shown.Form);
    own->SetParentChart(shown.Chart);
    own->SetLeft(20);
    own->SetTop(200);
    (void)shown.Picture();
    // A box's cursor is the pointing hand.
    const struct {
        const char* What;
        QPoint At;
        Qt::CursorShape Shape;
    } cases[] = {
        {"the outer chart's own box", QPoint(45, 225), Qt::PointingHandCursor},
        {"the outer chart", QPoint(20, 20), Qt::ArrowCursor},
        {"the inner chart's box", Corner + QPoint(45, 55), Qt::PointingHandCursor},
        {"the outer chart again", QPoint(20, 20), Qt::ArrowCursor},
    };
    for (const auto& c : cases) {
        TUserInput().Move(shown.Chart, c.At);
        EXPECT_EQ(shown.Chart->Widget()->cursor().shape(), c.Shape) << c.What;
    }
}

// The wheel turned over an inner chart, and over a chart inside that one, scrolls that chart
// alone: the charts holding it keep still, with the window's chart flat, zoomed by the user, in
// 3-D or turned. The chart holding an inner chart scrolled its own axes under the same wheel,
// after the inner chart had scrolled by it. An inner chart that takes no wheel (it may not pan
// up and down) passes it on, as a window that takes no wheel passes it to the one holding it.
TEST_F(InnerChartShown, TheWheelOverAnInnerChartScrollsNoChartHoldingIt) {
    AddNestedChart();
    const QRgb blue = qRgb(0, 0, 255), red = qRgb(255, 0, 0), green = qRgb(0, 255, 0);
    // Beside both inner charts, where the window's chart's own wheel is turned.
    const QPoint outside(40, 250);
    const struct {
        const char* What;
        TShownView View;
        bool Zoomed;
    } views[] = {
        {"flat", TShownView::Flat, false},
        {"zoomed", TShownView::Flat, true},
        {"3-D", TShownView::Straight3D, false},
        {"turned", TShownView::Turned3D, false},
    };
    const struct {
        const char* What;
        QPoint At;
        QRgb Scrolled;
        QRgb Still;
    } targets[] = {
        {"the inner chart", Corner + QPoint(50, 40), red, green},
        {"the chart inside it", Corner + QPoint(150, 75), green, red},
    };
    for (const auto& v : views) {
        shown.SetView(v.View);
        shown.Chart->BottomAxis()->SetLimits(0, 100);
        shown.Chart->LeftAxis()->SetLimits(0, 100);
        (void)shown.Picture();
        if (v.Zoomed) {
            // Dragged over the lower left, beside the inner chart: 2 .. 35 across, 0 .. 60 up.
            shown.Drag(DrawnAt(*shown.Chart, 2, 60), DrawnAt(*shown.Chart, 35, 0));
            ASSERT_LT(shown.Chart->BottomAxis()->Maximum(), 50) << v.What;
        }
        // The window's chart scrolls under a wheel of its own: a scroll of it is seen below.
        const QPoint own = MiddleOf(blue);
        ASSERT_NE(own, QPoint(-1, -1)) << v.What;
        TUserInput().Wheel(shown.Chart, outside, -120);
        ASSERT_NE(MiddleOf(blue), own) << v.What;
        for (const auto& t : targets) {
            inner->LeftAxis()->SetLimits(0, 100);
            nested->LeftAxis()->SetLimits(0, 100);
            const QPoint outer = MiddleOf(blue), scrolled = MiddleOf(t.Scrolled),
                         still = MiddleOf(t.Still);
            TUserInput().Wheel(shown.Chart, t.At, -120);
            // 3 % of the plot's height: a few pixels down.
            const int down = MiddleOf(t.Scrolled).y() - scrolled.y();
            EXPECT_GE(down, 2) << v.What << ", " << t.What;
            EXPECT_LE(down, 8) << v.What << ", " << t.What;
            EXPECT_EQ(MiddleOf(t.Still), still) << v.What << ", " << t.What;
            EXPECT_EQ(MiddleOf(blue), outer) << v.What << ", " << t.What;
        }
    }
    // The chart inside may not pan up and down: the inner chart holding it scrolls.
    nested->SetAllowPanning(pmHorizontal);
    inner->LeftAxis()->SetLimits(0, 100);
    nested->LeftAxis()->SetLimits(0, 100);
    const QPoint outer = MiddleOf(blue), held = MiddleOf(red), still = MiddleOf(green);
    TUserInput().Wheel(shown.Chart, targets[1].At, -120);
    EXPECT_GE(MiddleOf(red).y() - held.y(), 2);
    EXPECT_EQ(MiddleOf(green), still);
    EXPECT_EQ(MiddleOf(blue), outer);
}

// The pointer over a point of an inner chart's series that asks for a cursor of its own shows
// that cursor in the window, over a chart inside the inner chart too, in every view of the
// window's chart; off the point, on the inner chart or beside it, the window's own cursor comes
// back. The series set its cursor on the inner chart alone, which has no window, and the window's
// chart put its own back at once.
TEST_F(InnerChartShown, TheWindowShowsTheCursorOfAnInnerChartsSeriesOverItsPoints) {
    AddNestedChart();
    innerPoints->SetCursor(crCross);
    nestedPoints->SetCursor(crHandPoint);
    const TShownView views[] = {TShownView::Flat, TShownView::Straight3D, TShownView::Turned3D};
    for (const TShownView view : views) {
        shown.SetView(view);
        (void)shown.Picture();
        const struct {
            const char* What;
            QPoint At;
            Qt::CursorShape Shape;
        } cases[] = {
            {"the window's chart", QPoint(20, 20), Qt::ArrowCursor},
            {"the inner chart's lower point", DrawnAt(*inner, 30, 40), Qt::CrossCursor},
            {"the inner chart beside its points", Corner + QPoint(50, 130), Qt::ArrowCursor},
            {"the inner chart's higher point", DrawnAt(*inner, 70, 60), Qt::CrossCursor},
            {"the nested chart's lower point", DrawnAt(*nested, 50, 30), Qt::PointingHandCursor},
            {"the nested chart beside its points", DrawnAt(*nested, 20, 50), Qt::ArrowCursor},
            {"the nested chart's higher point", DrawnAt(*nested, 50, 70), Qt::PointingHandCursor},
            {"the window's chart again", QPoint(20, 20), Qt::ArrowCursor},
        };
        for (const auto& c : cases) {
            TUserInput().Move(shown.Chart, c.At);
            EXPECT_EQ(shown.Chart->Widget()->cursor().shape(), c.Shape)
                << ShownViewName(view) << ", " << c.What;
        }
    }
}

// A chart inside the inner chart (two deep), the outer chart seen flat, in 3-D and turned: the
// hint over its point shows in the window at the pointer, the window shows its box's cursor, the
// wheel scrolls it alone, and a move off it takes its tip away.
TEST_F(InnerChartShown, AChartTwoDeepShowsItsHintCursorAndWheelInTheWindow) {
    auto* deeper = new TSubChartTool(&shown.Form);
    deeper->SetParentChart(inner);
    TInnerChart* deep = deeper->Charts()->AddChart()->Chart();
    deep->SetBounds(20, 20, 150, 110);
    deep->SetColor(clWhite);
    auto* deepPoints = new TPointSeries(&shown.Form);
    deep->AddSeries(deepPoints);
    deepPoints->SetColorEachPoint(false);
    deepPoints->SetSeriesColor(clGreen);
    deepPoints->AddXYPoint(50, 50, "Deep middle");
    deep->BottomAxis()->SetLimits(0, 100);
    deep->LeftAxis()->SetLimits(0, 100);
    innerPoints->Clear();
    auto* tip = new TMarksTipTool(&shown.Form);
    tip->SetParentChart(deep);
    auto* box = new TRectangleTool(&shown.Form);
    box->SetParentChart(deep);
    box->SetLeft(100);
    box->SetTop(70);
    box->SetWidth(30);
    box->SetHeight(20);
    shown.Chart->SetAllowPanning(pmNone);
    inner->SetAllowPanning(pmNone);
    for (const TShownView view : {TShownView::Flat, TShownView::Straight3D, TShownView::Turned3D}) {
        SCOPED_TRACE(ShownViewName(view));
        shown.SetView(view);
        deep->LeftAxis()->SetLimits(0, 100);
        (void)shown.Picture();
        const QPoint point(deep->BottomAxis()->PixelOfValue(50),
                           deep->LeftAxis()->PixelOfValue(50));
        // The deep chart's corner in the window: 20, 20 into the inner chart.
        const QPoint boxMiddle = Corner + QPoint(20 + 100 + 15, 20 + 70 + 10);
        shown.Hover(QPoint(20, 20));
        hints.clear();
        shown.Hover(point);
        ASSERT_FALSE(hints.empty());
        EXPECT_EQ(hints.back().HintStr, "Deep middle");
        const QPoint screen = shown.Chart->Widget()->mapToGlobal(point);
        EXPECT_EQ(hints.back().CursorScreen(), (TPoint{screen.x(), screen.y()}));
        const int hidden = hintsHidden;
        shown.Hover(Corner + QPoint(190, 140));  // on the inner chart, off the deep one
        EXPECT_GT(hintsHidden, hidden);
        EXPECT_EQ(StreamText(*deep).find("  Hint = "), std::string::npos);
        TUserInput().Move(shown.Chart, boxMiddle);
        EXPECT_EQ(shown.Chart->Widget()->cursor().shape(), Qt::PointingHandCursor);
        TUserInput().Move(shown.Chart, QPoint(20, 20));
        EXPECT_EQ(shown.Chart->Widget()->cursor().shape(), Qt::ArrowCursor);
        const double innerMax = inner->LeftAxis()->Maximum();
        TUserInput().Wheel(shown.Chart, point + QPoint(10, 0), -120);
        EXPECT_NE(deep->LeftAxis()->Maximum(), 100);
        EXPECT_EQ(inner->LeftAxis()->Maximum(), innerMax);
    }
}

// The outer chart's own rotate tool dragged by the user: the view turns with every move of the
// drag, also a move that ends over an inner chart's point whose series shows a cursor. The
// window's view turned by a drag ending on the point must be the one a drag of the same length
// ending beside the points gives.
// The move over the point once showed the point's cursor and ended there, heard by no tool of
// the outer chart listed after the sub-chart tool, so the view stopped short of the pointer.
TEST_F(InnerChartShown, TheOuterChartsRotateDragFollowsThePointerOverAnInnerChartsPoint) {
    innerPoints->SetCursor(crCross);
    shown.SetView(TShownView::Turned3D);
    auto* rotate = new TRotateTool(&shown.Form);
    rotate->SetParentChart(shown.Chart);
    const QPoint onPoint = DrawnAt(*inner, 30, 40);
    const QPoint besidePoints = Corner + QPoint(50, 130);
    const auto turnedBy = [&](QPoint end) {
        shown.SetView(TShownView::Turned3D);
        (void)shown.Picture();
        const QPoint start = end - QPoint(120, 0);
        TUserInput user;
        user.Move(shown.Chart, start);
        user.Press(shown.Chart, start);
        user.Move(shown.Chart, start + QPoint(60, 0));
        user.Move(shown.Chart, end);
        user.Release(shown.Chart, end);
        return shown.Chart->View3DOptions()->Rotation();
    };
    const int beside = turnedBy(besidePoints);
    EXPECT_NE(beside, 330);
    EXPECT_EQ(turnedBy(onPoint), beside);
}

// Each tool of the outer chart that drags, listed after the sub-chart tool, dragged by the user
// from its handle to an inner chart's point: the drag follows the pointer to the point whose
// series asks for a cursor as it follows it to the same point of a series that asks for none,
// and the window shows no cursor of the inner chart while the drag goes on.
TEST(InnerChartUnderADrag, EveryDragOfTheOuterChartFollowsThePointerOverAnInnerChartsPoint) {
    struct THandle {
        QPoint Press;
        std::function<std::string()> State;
    };
    const auto text = [](double a, double b) {
        std::ostringstream s;
        s << a << " " << b;
        return s.str();
    };
    const auto centre = [](const TRect& r) {
        return QPoint((r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2);
    };
    const struct {
        const char* Name;
        std::function<THandle(TInnerChartScene&)> Make;
    } cases[] = {
        {"axis scroll",
         [&](TInnerChartScene& s) {
             (new TAxisScrollTool(&s.shown.Form))->SetParentChart(s.shown.Chart);
             (void)s.shown.Picture();
             TChartAxis* axis = s.shown.Chart->BottomAxis();
             return THandle{QPoint(axis->PixelOfValue(20), axis->AxisPosition() + 1),
                            [&text, axis] { return text(axis->Minimum(), axis->Maximum()); }};
         }},
        {"drag point",
         [&](TInnerChartScene& s) {
             auto* tool = new TDragPointTool(&s.shown.Form);
             tool->SetParentChart(s.shown.Chart);
             tool->SetSeries(s.shown.Series);
             (void)s.shown.Picture();
             TPointSeries* series = s.shown.Series;
             return THandle{DrawnAt(*s.shown.Chart, 10, 10), [&text, series] {
                                return text(series->XValues()[0], series->YValues()[0]);
                            }};
         }},
        {"drag marks",
         [&](TInnerChartScene& s) {
             TPointSeries* series = s.shown.Series;
             series->Marks()->SetVisible(true);
             (new TDragMarksTool(&s.shown.Form))->SetParentChart(s.shown.Chart);
             (void)s.shown.Picture();
             const TSeriesMarkPosition* p = series->Marks()->Positions().Position(0);
             return THandle{centre(TRect{p->LeftTop.X, p->LeftTop.Y, p->LeftTop.X + p->Width,
                                         p->LeftTop.Y + p->Height}),
                            [&text, series] {
                                const TPoint at = series->Marks()->Positions().Position(0)->LeftTop;
                                return text(at.X, at.Y);
                            }};
         }},
        {"selector",
         [&](TInnerChartScene& s) {
             auto* note = new TAnnotationTool(&s.shown.Form);
             note->SetParentChart(s.shown.Chart);
             note->SetText("A note");
             (new TSelectorTool(&s.shown.Form))->SetParentChart(s.shown.Chart);
             (void)s.shown.Picture();
             return THandle{centre(note->ShapeBounds()), [&text, note] {
                                return text(note->ShapeBounds().Left, note->ShapeBounds().Top);
                            }};
         }},
        {"color line",
         [&](TInnerChartScene& s) {
             auto* line = new TColorLineTool(&s.shown.Form);
             line->SetParentChart(s.shown.Chart);
             line->SetAxis(s.shown.Chart->BottomAxis());
             line->SetValue(20);
             (void)s.shown.Picture();
             return THandle{QPoint(s.shown.Chart->BottomAxis()->PixelOfValue(20), 250),
                            [&text, line] { return text(line->Value(), 0); }};
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        std::string followed[2];
        for (const bool pointCursor : {false, true}) {
            TInnerChartScene s;
            if (pointCursor) s.innerPoints->SetCursor(crCross);
            const THandle handle = c.Make(s);
            const QPoint end = DrawnAt(*s.inner, 30, 40);
            const std::string before = handle.State();
            TUserInput user;
            user.Move(s.shown.Chart, handle.Press);
            user.Press(s.shown.Chart, handle.Press);
            user.Move(s.shown.Chart, (handle.Press + end) / 2);
            user.Move(s.shown.Chart, end);
            followed[pointCursor] = handle.State();
            EXPECT_NE(s.shown.Chart->Widget()->cursor().shape(), Qt::CrossCursor);
            user.Release(s.shown.Chart, end);
            EXPECT_NE(followed[pointCursor], before) << "the drag did nothing";
        }
        EXPECT_EQ(followed[true], followed[false]);
    }
}

}  // namespace
