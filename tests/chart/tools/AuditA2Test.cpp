// Faults found by attacking the cursor, colour line and band, draw line and selector tools with
// the mouse on the bench: scrolls that put a placed cursor at a particular pixel, a chart corner
// dragged off the chart, lines drawn on a turned 3-D chart.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "chart/engine/axes/ChartAxis.h"
#include "chart/engine/standard/PointSeries.h"
#include "chart/foundation/Canvas3D.h"
#include "chart/foundation/View3DOptions.h"
#include "chart/tools/annotation/AnnotationTool.h"
#include "chart/tools/annotation/SelectorTool.h"
#include "chart/tools/annotation/SelectorToolEditor.h"
#include "chart/tools/annotation/TextShape.h"
#include "chart/tools/axis/ColorBandTool.h"
#include "chart/tools/axis/ColorBandToolEditor.h"
#include "chart/tools/axis/ColorLineTool.h"
#include "chart/tools/axis/ColorLineToolEditor.h"
#include "chart/tools/overlay/CursorTool.h"
#include "chart/tools/overlay/CursorToolEditor.h"
#include "chart/tools/overlay/DrawLine.h"
#include "chart/tools/overlay/DrawLineEditor.h"
#include "chart/tools/overlay/DrawLineTool.h"
#include "platform/rtl/FloatFormat.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/Edit.h"
#include "platform/ui/PageControl.h"
#include "tests/chart/tools/FormKeys.h"
#include "tests/chart/tools/ToolBench.h"
#include "tests/chart/tools/ToolsPageDriver.h"

namespace {

// A cursor dragged to a value stays at that value whatever the axis shows meanwhile: scrolled
// away so that its line falls on the pixel just left of the chart and back, it is drawn where
// it was.
TEST(AuditA2, AScrolledCursorComesBackWhereItWas) {
    TToolBench bench;
    auto* cursor = bench.AddTool<TCursorTool>();
    cursor->SetStyle(cssVertical);
    bench.Render();
    const int mid = (bench.Chart().ChartRect().Top + bench.Chart().ChartRect().Bottom) / 2;
    bench.Drag(cursor->XPixel(), mid, bench.XPixel(10), mid);
    bench.Render();
    const std::vector<uint8_t> before = bench.FrontPixels();
    // A scroll that puts the cursor's value at the pixel -1, just left of the chart: the left
    // end of the axis a pixel's worth of values past it.
    const double value = cursor->XValue();
    const double perPixel = 100.0 / (bench.Bottom().EndPos() - bench.Bottom().StartPos());
    const double from0 = value + (1 + bench.Bottom().StartPos()) * perPixel;
    bool found = false;
    for (int i = -20; i <= 20 && !found; ++i) {
        bench.Bottom().SetLimits(from0 + i * perPixel / 10, from0 + i * perPixel / 10 + 100);
        bench.Render();
        found = bench.XPixel(value) == -1;
    }
    ASSERT_TRUE(found);
    ASSERT_EQ(bench.XPixel(value), -1);
    bench.Bottom().SetLimits(0, 100);
    bench.Render();
    EXPECT_TRUE(bench.FrontPixels() == before)
        << "the cursor now stands at x " << cursor->XPixel() << ", value " << cursor->XValue();
}

// The chart's corner dragged past the chart's top left keeps a chart to draw.
TEST(AuditA2, TheCornerDraggedOffTheChartLeavesAChart) {
    TToolBench bench;
    bench.AddSeries({{10, 10}, {90, 90}});
    auto* tool = bench.AddTool<TSelectorTool>();
    tool->SetAllowResizeChart(true);
    bench.Render();
    bench.Press(TToolBench::Width - 2, TToolBench::Height - 2);
    bench.Move(-40, -30);
    bench.Release(-40, -30);
    EXPECT_GE(bench.Chart().Width(), 0);
    EXPECT_GE(bench.Chart().Height(), 0);
    bench.Render();
}

// An annotation switched off is not on the chart: a press where its box would be selects
// nothing of it, shows no handles around it and drags nothing.
TEST(AuditA2, ASwitchedOffAnnotationIsNeitherSelectedNorDragged) {
    TToolBench bench;
    auto* note = bench.AddTool<TAnnotationTool>();
    note->SetText("A note");
    auto* tool = bench.AddTool<TSelectorTool>();
    bench.Render();
    const TRect box = note->ShapeBounds();
    note->SetActive(false);
    bench.Render();
    const TPoint corners[] = {{box.Left, box.Top}, {box.Right, box.Bottom}};
    std::vector<TColor> without;
    for (const TPoint c : corners) without.push_back(bench.FrontPixel(c.X, c.Y));
    const int x = (box.Left + box.Right) / 2, y = (box.Top + box.Bottom) / 2;
    bench.Drag(x, y, x + 40, y + 40);
    EXPECT_EQ(tool->SelectedAnnotation(), nullptr);
    bench.Render();
    // No handles at the corners of the hidden box.
    for (size_t i = 0; i < 2; ++i)
        EXPECT_EQ(bench.FrontPixel(corners[i].X, corners[i].Y), without[i])
            << corners[i].X << "," << corners[i].Y;
    note->SetActive(true);
    EXPECT_EQ(note->ShapeBounds().Left, box.Left) << "the hidden note was dragged";
}

// A dragged annotation follows the mouse, also one placed in percent of the chart.
TEST(AuditA2, ADraggedAnnotationFollowsTheMouseInEitherUnits) {
    for (const TTeeUnits units : {muPixels, muPercent}) {
        SCOPED_TRACE(units == muPixels ? "pixels" : "percent");
        TToolBench bench;
        auto* note = bench.AddTool<TAnnotationTool>();
        note->SetText("A note");
        note->SetPositionUnits(units);
        note->Shape()->SetCustomPosition(true);
        note->Shape()->SetLeft(units == muPixels ? 40 : 10);
        note->Shape()->SetTop(units == muPixels ? 30 : 10);
        bench.AddTool<TSelectorTool>();
        bench.Render();
        const TRect box = note->ShapeBounds();
        const int x = (box.Left + box.Right) / 2, y = (box.Top + box.Bottom) / 2;
        bench.Drag(x, y, x + 20, y + 10);
        bench.Render();
        const TRect moved = note->ShapeBounds();
        EXPECT_NEAR(moved.Left - box.Left, 20, 1);
        EXPECT_NEAR(moved.Top - box.Top, 10, 1);
    }
}

// On a turned 3-D chart a line drawn with the mouse lies where the mouse drew it: its handles
// stand at the points of the press and of the release, and a press there takes its end.
TEST(AuditA2, OnATurnedChartALineLiesWhereItWasDrawn) {
    TToolBench bench;
    bench.Chart().SetView3D(true);
    bench.Chart().View3DOptions()->SetOrthogonal(false);
    bench.Chart().View3DOptions()->SetRotation(330);
    bench.Chart().View3DOptions()->SetElevation(340);
    bench.AddSeries({{10, 10}, {90, 90}});
    auto* tool = bench.AddTool<TDrawLineTool>();
    bench.Render();
    const TRect r = bench.Chart().ChartRect();
    const TPoint a{r.Left + 60, r.Top + 50}, b{r.Left + 150, r.Top + 120};
    bench.Drag(a.X, a.Y, b.X, b.Y);
    ASSERT_EQ(tool->Lines()->Count(), 1);
    ASSERT_EQ(tool->Selected(), tool->Lines()->Line(0));
    bench.Render();
    // The selected line's handles are solid black squares around its ends: one where the
    // press was.
    EXPECT_EQ(bench.FrontPixel(a.X, a.Y), clBlack)
        << "its start handle is drawn around "
        << bench.Chart().Canvas3D()->ProjectPoint(a.X, a.Y, 0).X << ","
        << bench.Chart().Canvas3D()->ProjectPoint(a.X, a.Y, 0).Y << ", not " << a.X << "," << a.Y;
    // A press where the line was started takes its start and moves it.
    const double x0 = tool->Lines()->Line(0)->X0(), x1 = tool->Lines()->Line(0)->X1();
    bench.Drag(a.X, a.Y, a.X + 30, a.Y);
    EXPECT_EQ(tool->Lines()->Count(), 1) << "the press drew a new line";
    EXPECT_NE(tool->Lines()->Line(0)->X0(), x0);
    EXPECT_EQ(tool->Lines()->Line(0)->X1(), x1);
}

// Hostile text typed into the value edits of the colour line and band forms and left by Tab,
// Enter or a click on another control: the tool keeps a finite value, which the edit shows,
// also when the form is opened again.
TEST(AuditA2, HostileTextInTheValueEditsLeavesFiniteValuesShown) {
    const char* texts[] = {
        "abc", "", "-", "1e400", "-1e400", "NaN", "INF", "1e-400", "12345678901234567890", "-0"};
    TToolBench bench;
    TToolsPageDriver page(bench);
    auto* line = dynamic_cast<TColorLineTool*>(page.AddFromGallery(&TColorLineTool::StaticClass()));
    ASSERT_NE(line, nullptr);
    auto* band = dynamic_cast<TColorBandTool*>(page.AddFromGallery(&TColorBandTool::StaticClass()));
    ASSERT_NE(band, nullptr);
    // The edit and another control of the tool's form, as the page shows it.
    struct TField {
        TTeeCustomTool* Tool;
        std::function<double()> Value;
        std::function<std::pair<TEdit*, TControl*>()> Controls;
    };
    const TField fields[] = {
        {line, [&] { return line->Value(); },
         [&] {
             auto* f = page.Editor<TColorLineToolEditor>();
             return std::pair<TEdit*, TControl*>{f->EValue, f->CBStyle};
         }},
        {band, [&] { return band->StartValue(); },
         [&] {
             auto* f = page.Editor<TColorBandToolEditor>();
             return std::pair<TEdit*, TControl*>{f->EStart, f->EEnd};
         }},
        {band, [&] { return band->EndValue(); },
         [&] {
             auto* f = page.Editor<TColorBandToolEditor>();
             return std::pair<TEdit*, TControl*>{f->EEnd, f->EStart};
         }},
    };
    for (const TField& f : fields)
        for (const char* text : texts)
            for (int leave = 0; leave < 4; ++leave) {
                // Opened again each time: the form shows what the tool holds.
                page.Page->Reload();
                page.Page->SelectTool(f.Tool);
                auto [edit, other] = f.Controls();
                ASSERT_NE(edit, nullptr);
                SCOPED_TRACE(edit->Name() + " '" + text + "' leave " + std::to_string(leave));
                TFormKeys keys(&page.Window);
                TUserInput::Type(edit, "7.5");
                TUserInput::Tab(edit);
                TUserInput::Type(edit, text);
                if (leave == 0) TUserInput::Tab(edit);
                if (leave == 1) TUserInput::Enter(edit);
                if (leave == 2) TUserInput().Click(other);
                if (leave == 3) {
                    // The form closed and opened on the tool with the text still in the edit.
                    page.Page->SelectTool(f.Tool == line ? static_cast<TTeeCustomTool*>(band)
                                                         : line);
                    page.Page->SelectTool(f.Tool);
                    edit = f.Controls().first;
                }
                const double v = f.Value();
                EXPECT_TRUE(std::isfinite(v)) << v;
                EXPECT_EQ(edit->Text(), FloatToStr(v));
            }
}

// The same for the whole-number edits of the cursor, draw line, selector and band forms: after
// leaving, the tool holds a number in the edit's range, and the edit shows exactly that.
TEST(AuditA2, HostileTextInTheWholeNumberEditsLeavesValuesInRangeShown) {
    const char* texts[] = {"abc", "", "-", "1e400", "1.5", "-5", "5000", "12345678901234567890"};
    TToolBench bench;
    TToolsPageDriver page(bench);
    auto* cursor = dynamic_cast<TCursorTool*>(page.AddFromGallery(&TCursorTool::StaticClass()));
    auto* draw = dynamic_cast<TDrawLineTool*>(page.AddFromGallery(&TDrawLineTool::StaticClass()));
    auto* selector =
        dynamic_cast<TSelectorTool*>(page.AddFromGallery(&TSelectorTool::StaticClass()));
    auto* band = dynamic_cast<TColorBandTool*>(page.AddFromGallery(&TColorBandTool::StaticClass()));
    ASSERT_TRUE(cursor && draw && selector && band);
    struct TField {
        std::string Name;
        TTeeCustomTool* Tool;
        std::function<std::pair<TEdit*, TTabSheet*>()> Controls;
        std::function<int()> Value;
        int Low, High;
    };
    const TField fields[] = {
        {"cursor's horizontal size", cursor,
         [&] {
             auto* f = page.Editor<TCursorToolEditor>();
             return std::pair<TEdit*, TTabSheet*>{f->EHorizSize, f->TabStyle};
         },
         [&] { return cursor->HorizSize(); }, 0, 1000},
        {"cursor's tolerance", cursor,
         [&] {
             auto* f = page.Editor<TCursorToolEditor>();
             return std::pair<TEdit*, TTabSheet*>{f->ETolerance, f->TabMouse};
         },
         [&] { return cursor->ClickTolerance(); }, 0, 1000},
        {"draw line's tolerance", draw,
         [&] {
             auto* f = page.Editor<TDrawLineEdit>();
             return std::pair<TEdit*, TTabSheet*>{f->Tolerance.Edit, f->TabOptions};
         },
         [&] { return draw->ClickTolerance(); }, 0, 1000},
        {"selector's handle size", selector,
         [&] {
             auto* f = page.Editor<TSelectorToolEditor>();
             return std::pair<TEdit*, TTabSheet*>{f->Edit1, nullptr};
         },
         [&] { return selector->HandleSize(); }, 1, 100},
        {"band's transparency", band,
         [&] {
             auto* f = page.Editor<TColorBandToolEditor>();
             return std::pair<TEdit*, TTabSheet*>{f->ETransparency, f->TabOptions};
         },
         [&] { return band->Transparency(); }, 0, 100},
    };
    for (const TField& f : fields)
        for (const char* text : texts)
            for (int leave = 0; leave < 2; ++leave) {
                page.Page->Reload();
                page.Page->SelectTool(f.Tool);
                auto [edit, sheet] = f.Controls();
                ASSERT_NE(edit, nullptr);
                SCOPED_TRACE(f.Name + " '" + text + "' leave " + std::to_string(leave));
                TFormKeys keys(&page.Window);
                if (sheet) keys.Page(sheet);
                TUserInput::Type(edit, "7");
                TUserInput::Tab(edit);
                TUserInput::Type(edit, text);
                if (leave == 0) TUserInput::Tab(edit);
                if (leave == 1) TUserInput::Enter(edit);
                const int v = f.Value();
                EXPECT_GE(v, f.Low);
                EXPECT_LE(v, f.High);
                EXPECT_EQ(edit->Text(), std::to_string(v));
                // Opened again, the form shows it too.
                page.Page->Reload();
                page.Page->SelectTool(f.Tool);
                EXPECT_EQ(f.Controls().first->Text(), std::to_string(v));
            }
}

}  // namespace
