// A drag on a chart that another window cuts short: the window system sends the release there,
// and the chart hears only that its window was left. Every drag of the chart and of its tools
// ends where the mouse was last seen, so that back in the window a mouse moved with no button
// held, then a click beside what was dragged, leaves the picture as the drag left it. A press
// whose handler opens a modal window is cut short the same way, before anything is dragged.
#include <gtest/gtest.h>

#include <QImage>
#include <QPoint>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <string>
#include <vector>

#include "chart/engine/axes/ChartAxis.h"
#include "chart/engine/panel/Chart.h"
#include "chart/engine/series/SeriesMarkPositions.h"
#include "chart/engine/series/SeriesMarks.h"
#include "chart/engine/standard/PointSeries.h"
#include "chart/tools/annotation/AnnotationTool.h"
#include "chart/tools/annotation/RectangleTool.h"
#include "chart/tools/annotation/SelectorTool.h"
#include "chart/tools/axis/AxisScrollTool.h"
#include "chart/tools/axis/ColorBandTool.h"
#include "chart/tools/axis/ColorLineTool.h"
#include "chart/tools/overlay/CursorTool.h"
#include "chart/tools/overlay/DragMarksTool.h"
#include "chart/tools/overlay/DragPointTool.h"
#include "chart/tools/overlay/DrawLineTool.h"
#include "chart/tools/parts/InnerChart.h"
#include "chart/tools/parts/SubChartTool.h"
#include "chart/tools/view/RotateTool.h"
#include "platform/ui/Button.h"
#include "platform/ui/Form.h"
#include "tests/chart/tools/ShownToolChart.h"
#include "tests/chart/tools/ToolBench.h"
#include "tests/platform/ui/UserInput.h"

namespace {

// Where the drag starts, with which button, whether its moves show in the picture (the zoom
// rectangle is drawn over the picture, not into it), and each of its five steps.
struct TCutDrag {
    QPoint Press;
    Qt::MouseButton Button = Qt::LeftButton;
    bool Shows = true;
    // A zoom's is longer than the least rectangle a release would zoom to.
    QPoint Step{3, 2};
};

QPoint ValuesAt(TChart& chart, double x, double y) {
    return QPoint(chart.BottomAxis()->PixelOfValue(x), chart.LeftAxis()->PixelOfValue(y));
}

QPoint CentreOf(const TRect& r) { return QPoint((r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2); }

// A drag the chart or a tool of it starts on a press, and where.
struct TChartDrag {
    const char* Name;
    std::function<TCutDrag(TShownToolChart&)> Make;
};

std::vector<TChartDrag> ChartDrags() {
    return {
        {"zoom",
         // Up and to the left of the middle: the mouse let go of below and to the right of where
         // it was pressed zooms in, whichever way the axes run.
         [](TShownToolChart&) {
             return TCutDrag{QPoint(100, 80), Qt::LeftButton, false, QPoint(12, 8)};
         }},
        {"pan",
         [](TShownToolChart& s) {
             return TCutDrag{ValuesAt(*s.Chart, 50, 50), Qt::RightButton};
         }},
        {"drag point",
         [](TShownToolChart& s) {
             auto* tool = new TDragPointTool(&s.Form);
             tool->SetParentChart(s.Chart);
             tool->SetSeries(s.Series);
             return TCutDrag{ValuesAt(*s.Chart, 10, 10)};
         }},
        {"drag marks",
         [](TShownToolChart& s) {
             s.Series->Marks()->SetVisible(true);
             (new TDragMarksTool(&s.Form))->SetParentChart(s.Chart);
             (void)s.Picture();
             const TSeriesMarkPosition* p = s.Series->Marks()->Positions().Position(0);
             return TCutDrag{CentreOf(TRect{p->LeftTop.X, p->LeftTop.Y, p->LeftTop.X + p->Width,
                                            p->LeftTop.Y + p->Height})};
         }},
        {"axis scroll",
         [](TShownToolChart& s) {
             (new TAxisScrollTool(&s.Form))->SetParentChart(s.Chart);
             (void)s.Picture();
             TChartAxis& axis = *s.Chart->BottomAxis();
             return TCutDrag{QPoint(axis.PixelOfValue(40), axis.AxisPosition() + 1)};
         }},
        {"colour line",
         [](TShownToolChart& s) {
             auto* line = new TColorLineTool(&s.Form);
             line->SetParentChart(s.Chart);
             line->SetAxis(s.Chart->BottomAxis());
             line->SetValue(40);
             return TCutDrag{ValuesAt(*s.Chart, 40, 50)};
         }},
        {"colour band's line",
         [](TShownToolChart& s) {
             auto* band = new TColorBandTool(&s.Form);
             band->SetParentChart(s.Chart);
             band->SetAxis(s.Chart->BottomAxis());
             band->SetStartValue(40);
             band->SetEndValue(60);
             band->SetResizeStart(true);
             return TCutDrag{ValuesAt(*s.Chart, 40, 50)};
         }},
        {"cursor",
         [](TShownToolChart& s) {
             (new TCursorTool(&s.Form))->SetParentChart(s.Chart);
             (void)s.Picture();  // placed at the middle of the axes
             return TCutDrag{ValuesAt(*s.Chart, 50, 50)};
         }},
        {"rectangle",
         [](TShownToolChart& s) {
             auto* box = new TRectangleTool(&s.Form);
             box->SetParentChart(s.Chart);
             (void)s.Picture();
             return TCutDrag{CentreOf(box->ShapeBounds())};
         }},
        {"zoom in a sub-chart",
         // The inner chart takes the press, its axes mirrored as the outer chart's.
         [](TShownToolChart& s) {
             auto* tool = new TSubChartTool(&s.Form);
             tool->SetParentChart(s.Chart);
             TInnerChart* inner = tool->Charts()->AddChart()->Chart();
             inner->SetBounds(20, 20, 360, 260);
             inner->BottomAxis()->SetInverted(s.Chart->BottomAxis()->Inverted());
             inner->LeftAxis()->SetInverted(s.Chart->LeftAxis()->Inverted());
             auto* series = new TPointSeries(inner);
             inner->AddSeries(series);
             series->AddXYPoint(0, 0);
             series->AddXYPoint(100, 100);
             (void)s.Picture();
             const TRect& plot = inner->ChartRect();
             return TCutDrag{QPoint(plot.Left + 60, plot.Top + 40), Qt::LeftButton, false,
                             QPoint(12, 8)};
         }},
        {"rotate",
         [](TShownToolChart& s) {
             s.SetView(TShownView::Turned3D);
             (new TRotateTool(&s.Form))->SetParentChart(s.Chart);
             return TCutDrag{ValuesAt(*s.Chart, 50, 50)};
         }},
    };
}

// Runs a check on a shown chart drawn once with its axes run each way: a drag ends, and a press
// is lost, the same way whichever way they run.
void InEveryMirror(const std::function<void(TShownToolChart&)>& check) {
    const struct {
        const char* Name;
        bool BottomInverted, LeftInverted;
    } mirrors[] = {{"axes as they are", false, false},
                   {"bottom axis inverted", true, false},
                   {"left axis inverted", false, true}};
    for (const auto& m : mirrors) {
        SCOPED_TRACE(m.Name);
        TShownToolChart shown;
        shown.Chart->BottomAxis()->SetInverted(m.BottomInverted);
        shown.Chart->LeftAxis()->SetInverted(m.LeftInverted);
        (void)shown.Picture();
        check(shown);
    }
}

// A press handler shows a modal window, as one asking the user something does: the user lets go
// of the button over it, then closes it with its button.
void AskTheUser(TUserInput& held, Qt::MouseButton button) {
    TForm dialog(nullptr);
    dialog.SetBounds(500, 100, 120, 80);
    auto* ok = new TButton(&dialog);
    ok->SetParent(&dialog);
    ok->SetBounds(10, 10, 80, 30);
    ok->SetModalResult(mrOk);
    QTimer::singleShot(0, [&] {
        held.Release(dialog.Widget(), QPoint(60, 60), button);
        TUserInput().Click(ok);
    });
    dialog.ShowModal();
}

TEST(DragCutShort, EveryDragOfTheChartEndsWhereTheMouseWasLastSeen) {
    TToolsLibrary library;
    for (const TChartDrag& c : ChartDrags()) {
        SCOPED_TRACE(c.Name);
        InEveryMirror([&](TShownToolChart& shown) {
            const TCutDrag drag = c.Make(shown);
            const QImage before = shown.Picture();
            QPoint last = drag.Press;
            {
                TUserInput held;
                held.Move(shown.Chart, drag.Press);
                held.Press(shown.Chart, drag.Press, drag.Button);
                for (int i = 1; i <= 5; ++i)
                    held.Move(shown.Chart, last = drag.Press + drag.Step * i);
                if (drag.Shows) {
                    ASSERT_FALSE(shown.Picture() == before) << "the drag did nothing";
                }
                QWidget other;
                other.setGeometry(600, 400, 50, 50);
                ASSERT_TRUE(TUserInput::Activate(&other));
            }  // the user lets go over the other window
            ASSERT_TRUE(TUserInput::Activate(&shown.Form));
            const QImage left = shown.Picture();
            // What a release would have done (a zoom) is not done.
            if (!drag.Shows) {
                EXPECT_TRUE(left == before) << "the drag cut short did what its release does";
            }
            // On past the middle of the chart, so that the mouse stays over it whichever way the
            // axes run.
            const QPoint away = (QPoint(200, 150) - last) / 2 + QPoint(30, 20);
            TUserInput free;
            for (int i = 1; i <= 10; ++i) free.Move(shown.Chart, last + away * i / 10);
            free.Click(shown.Chart, last + away);
            EXPECT_TRUE(shown.Picture() == left) << "the drag went on with no button held";
        });
    }
}

// The press went to the modal window; back in the chart, a mouse moved with no button held drags
// nothing, and a click zooms nothing.
TEST(DragCutShort, APressTakenByAModalWindowLeavesTheChartHoldingNoButton) {
    TToolsLibrary library;
    const struct {
        const char* Name;
        // Gives the handler that asks the user; where to press.
        std::function<QPoint(TShownToolChart&, std::function<void()>)> Make;
    } cases[] = {
        {"the chart's mouse down",
         [](TShownToolChart& s, std::function<void()> ask) {
             s.Chart->OnMouseDown = [ask](TObject*, TMouseButton, TShiftState, int, int) { ask(); };
             return QPoint(100, 80);
         }},
        {"a click on a series",
         [](TShownToolChart& s, std::function<void()> ask) {
             s.Chart->OnClickSeries = [ask](TCustomChart&, TChartSeries*, int, TMouseButton,
                                            TShiftState, int, int) { ask(); };
             // Up and to the left of the middle, with room for the drag after it.
             s.Series->AddXYPoint(35, 65);
             (void)s.Picture();
             return ValuesAt(*s.Chart, 35, 65);
         }},
        {"a click on the background",
         [](TShownToolChart& s, std::function<void()> ask) {
             s.Chart->OnClickBackground = [ask](TCustomChart&, TMouseButton, TShiftState, int,
                                                int) { ask(); };
             return QPoint(100, 80);
         }},
        {"an inner chart's mouse down",
         [](TShownToolChart& s, std::function<void()> ask) {
             auto* tool = new TSubChartTool(&s.Form);
             tool->SetParentChart(s.Chart);
             TInnerChart* inner = tool->Charts()->AddChart()->Chart();
             inner->SetBounds(20, 20, 360, 260);
             auto* series = new TPointSeries(inner);
             inner->AddSeries(series);
             series->AddXYPoint(0, 0);
             series->AddXYPoint(100, 100);
             inner->OnMouseDown = [ask](TObject*, TMouseButton, TShiftState, int, int) { ask(); };
             (void)s.Picture();
             const TRect& plot = inner->ChartRect();
             return QPoint(plot.Left + 60, plot.Top + 40);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        InEveryMirror([&](TShownToolChart& shown) {
            TUserInput held;
            int asked = 0;
            // Asked once: the click after is the user's next, plain one.
            const QPoint press = c.Make(shown, [&] {
                if (asked++ == 0) AskTheUser(held, Qt::LeftButton);
            });
            const QImage before = shown.Picture();
            held.Move(shown.Chart, press);
            held.Press(shown.Chart, press);
            ASSERT_EQ(asked, 1);
            ASSERT_TRUE(TUserInput::Activate(&shown.Form));
            // Down and to the right, where a release zooms in whichever way the axes run.
            TUserInput free;
            for (int i = 1; i <= 10; ++i) free.Move(shown.Chart, press + QPoint(8 * i, 6 * i));
            EXPECT_TRUE(shown.Picture() == before) << "the mouse drags with no button held";
            free.Click(shown.Chart, press + QPoint(80, 60));
            EXPECT_TRUE(shown.Picture() == before) << "a drag went on with no button held";
        });
    }
}

// A tool's own click handler asks the user in a modal window (a note clicked to edit its text):
// the press went to that window. A tool listed after it, which takes the same press, starts no
// drag: the point drag tool under the note does not take the point, which back in the chart
// would follow the mouse moved with no button held; nor does any other drag of a tool or of the
// chart begun where the note lies.
TEST(DragCutShort, APressTakenByAToolsModalWindowStartsNoDragOfTheToolsAfterIt) {
    TToolsLibrary library;
    std::vector<TChartDrag> drags = ChartDrags();
    // A cursor's or a colour line drawn over the note, or a rectangle dragged there, takes the
    // press there alone: the note hears no click to ask the user from (AnnotationClicked.ACursor-
    // LineDrawnOverTheBoxTakesThePressAlone, AnnotationClicked.AColourLineAndABoxCrossingAreTaken-
    // ByTheOneDrawnOnTop, PressTakenOnTop.ARectangleDraggedIsTheOnlyOneToHearThePress).
    std::erase_if(drags, [](const TChartDrag& d) {
        const std::string name = d.Name;
        return name == "cursor" || name == "colour line" || name == "rectangle";
    });
    drags.push_back({"a line drawn", [](TShownToolChart& s) {
                         auto* tool = new TDrawLineTool(&s.Form);
                         tool->SetParentChart(s.Chart);
                         return TCutDrag{ValuesAt(*s.Chart, 35, 65)};
                     }});
    // Listed after the note, the selector would take the note itself and drag it.
    drags.push_back({"the note selected", [](TShownToolChart& s) {
                         (new TSelectorTool(&s.Form))->SetParentChart(s.Chart);
                         return TCutDrag{ValuesAt(*s.Chart, 35, 65)};
                     }});
    for (const TChartDrag& c : drags) {
        SCOPED_TRACE(c.Name);
        InEveryMirror([&](TShownToolChart& shown) {
            shown.Series->AddXYPoint(35, 65);
            // First in the list: the drags' tools are listed after it.
            auto* note = new TAnnotationTool(&shown.Form);
            note->SetParentChart(shown.Chart);
            note->SetText("Note");
            (void)shown.Picture();
            const TCutDrag drag = c.Make(shown);
            note->MoveBoxTo(TPoint{drag.Press.x() - 6, drag.Press.y() - 6});
            TUserInput held;
            int asked = 0;
            note->OnClick = [&](auto&&...) {
                if (asked++ == 0) AskTheUser(held, drag.Button);
            };
            const QImage before = shown.Picture();
            held.Move(shown.Chart, drag.Press);
            held.Press(shown.Chart, drag.Press, drag.Button);
            ASSERT_EQ(asked, 1) << "the note was not clicked";
            ASSERT_TRUE(TUserInput::Activate(&shown.Form));
            TUserInput free;
            for (int i = 1; i <= 10; ++i) free.Move(shown.Chart, drag.Press + drag.Step * i);
            EXPECT_TRUE(shown.Picture() == before)
                << "a drag follows the mouse with no button held";
            // A zoom shows nothing while it is dragged: a click would end it. Any other drag
            // showed in the moves, and a click may select or pick what it lands on.
            if (!drag.Shows) {
                free.Click(shown.Chart, drag.Press + drag.Step * 10);
                EXPECT_TRUE(shown.Picture() == before) << "a drag went on with no button held";
            }
            bool kept = false;
            for (int i = 0; i < shown.Series->Count(); ++i)
                kept = kept || (shown.Series->XValueAt(i) == 35 && shown.Series->YValueAt(i) == 65);
            EXPECT_TRUE(kept) << "the point pressed under the note was moved";
        });
    }
}

}  // namespace
