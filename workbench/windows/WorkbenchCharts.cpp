/*
 * Gives the workbench's charts their shared look, builds the editor that a double-click opens, and
 * sets up axes, titles and series. It also loads the outline in the engine's shared area into a
 * pair of mirrored line series and fits equal scales to it. The functions keep no state of their
 * own. The outline functions read the shared area, so they show whatever was loaded there last.
 * FixEqualScales draws the chart before it reads the plotting area's size.
 */
#include "workbench/windows/WorkbenchCharts.h"

#include <algorithm>
#include <cmath>

#include "chart/editors/shell/ChartEditor.h"
#include "chart/engine/axes/AxisTitle.h"
#include "chart/engine/axes/ChartAxis.h"
#include "chart/engine/grid3d/Point3DSeries.h"
#include "chart/engine/panel/Chart.h"
#include "chart/engine/panel/ChartTitle.h"
#include "chart/engine/series/SeriesMarks.h"
#include "chart/engine/standard/CustomSeries.h"
#include "chart/foundation/ChartBrush.h"
#include "chart/foundation/ChartPen.h"
#include "chart/foundation/TeeFont.h"
#include "engine/Global.h"
#include "workbench/EqualScaleLimits.h"

// Any titleSize of 0 or less leaves the title font as the chart already has it.
void SetUpWorkbenchChart(TCustomChart& chart, int titleSize, const std::string& hint) {
    chart.SetColor(clWhite);
    chart.SetView3D(false);
    chart.Legend()->SetVisible(false);
    if (titleSize > 0) {
        TTeeFont* font = chart.Title()->Font();
        font->SetName("Calibri");
        font->SetSize(titleSize);
        font->SetStyle({fsBold});
    }
    chart.SetHint(hint);
    chart.SetShowHint(true);
}

TChartEditor* MakeWorkbenchChartEditor(TComponent* owner, const std::string& title) {
    auto* editor = new TChartEditor(owner);
    editor->SetName("ce");
    editor->HideTabs = {cetGeneral, cetPaging, cetWalls, cet3D, cetExportNative, cetTools};
    editor->HighLightTabs = true;
    editor->Options = {ceTitle};
    editor->Title = title;
    return editor;
}

void EditOnDoubleClick(TCustomChart& chart, TChartEditor& editor,
                       std::function<TCustomChart*()> target) {
    // The handler holds chart and editor by reference, so both must outlive it. target is called
    // on every double-click, so it can return a different chart each time.
    chart.OnDblClick = [&chart, &editor, target = std::move(target)](TObject*) {
        editor.SetChart(target ? target() : &chart);
        editor.Execute();
    };
}

void SetUpAxis(TChartAxis& axis, const std::string& title, const std::string& format,
               bool upright) {
    axis.Title()->SetCaption(title);
    if (upright) axis.Title()->SetAngle(0);
    axis.SetAxisValuesFormat(format);
}

void SetChartTitle(TCustomChart& chart, const std::vector<std::string>& lines) {
    TStrings* text = chart.Title()->Text();
    text->Clear();
    for (const std::string& line : lines) text->Add(line);
}

void ShowChartProblem(TCustomChart& chart, const std::string& problem) {
    TStrings* text = chart.Foot()->Text();
    std::vector<std::string> lines;
    // Splits on '\r' only. Because the test is start <= size, a trailing '\r' yields a final empty
    // line: "a\rb\r" gives "a", "b", "". An empty problem skips the loop, and the foot is cleared
    // below.
    for (size_t start = 0; start <= problem.size() && !problem.empty();) {
        const size_t end = std::min(problem.find('\r', start), problem.size());
        lines.push_back(problem.substr(start, end - start));
        start = end + 1;
    }
    if (lines.size() == size_t(text->Count())) {
        bool same = true;
        for (size_t i = 0; i < lines.size() && same; ++i) same = text->Strings(int(i)) == lines[i];
        if (same) return;  // a redraw that finds the same problem leaves the chart alone
    }
    text->Clear();
    for (const std::string& line : lines) text->Add(line);
    // Bold is applied on every change, including when the foot is cleared to no lines.
    chart.Foot()->Font()->SetStyle({fsBold});
}

void SetUpResultSeries(TCustomSeries& series, const std::string& title, TColor lineColor,
                       TColor pointerFill, TColor pointerOutline) {
    series.SetTitle(title);
    series.SetSeriesColor(lineColor);
    series.Marks()->SetVisible(false);
    TSeriesPointer* pointer = series.Pointer();
    pointer->SetVisible(true);
    pointer->SetStyle(psCircle);
    pointer->SetHorizSize(3);
    pointer->SetVertSize(3);
    pointer->Brush()->SetColor(pointerFill);
    pointer->Pen()->SetColor(pointerOutline);
}

TPoint3DSeries* AddProfileSeries(TComponent* owner, TCustomChart& chart, TColor color, int width) {
    auto* series = new TPoint3DSeries(owner);
    // The series is added before its colour is read below, so with clDefault SeriesColor already
    // holds the colour the chart gave it.
    chart.AddSeries(series);
    if (color != clDefault) series->SetSeriesColor(color);
    // The line is drawn with its pen: in the series' colour, the chart palette's without one.
    series->LinePen()->SetColor(series->SeriesColor());
    series->Pointer()->SetVisible(false);
    series->Marks()->SetVisible(false);
    if (width > 0) series->LinePen()->SetWidth(width);
    return series;
}

void AddOutline(TPoint3DSeries& upper, TPoint3DSeries& lower) {
    // The loop runs to NodeCount inclusive, so each series gets NodeCount + 1 points. NodeZ and
    // NodeR must hold that many entries. The lower series negates each radius.
    for (int i = 0; i <= Shared.NodeCount; ++i) {
        const double z = double(Shared.NodeZ[i]), r = double(Shared.NodeR[i]);
        upper.AddXYZValues(z, r, 0);
        lower.AddXYZValues(z, -r, 0);
    }
}

TProfileBounds OutlineBounds() {
    const TSharedData& s = Shared;
    return {s.CavZMin, s.CavZMax, s.CavYMin, s.CavYMax, s.CavZRange, s.CavYRange};
}

TScaleFit FixEqualScales(TCustomChart& chart, const TProfileBounds& bounds) {
    // Drawing first lays out the plotting area, so ChartRect reports the size the limits are
    // fitted to.
    chart.DrawToClient();
    const TRect plot = chart.ChartRect();
    const auto limits = EqualScaleLimits(bounds, plot.Width(), plot.Height());
    // An empty result leaves both axes with their current limits.
    if (!limits) return TScaleFit::None;
    // The axes keep doubles: limits beyond them would turn into infinities and draw nothing.
    const double h0 = double(limits->Horizontal.Min), h1 = double(limits->Horizontal.Max);
    const double v0 = double(limits->Vertical.Min), v1 = double(limits->Vertical.Max);
    for (double limit : {h0, h1, v0, v1})
        if (!std::isfinite(limit)) return TScaleFit::OutOfRange;
    if (!(h0 < h1) || !(v0 < v1)) return TScaleFit::OutOfRange;  // too narrow for a double
    // Neither axis changes until all four limits have passed, so a failed check never leaves one
    // axis fitted and the other not.
    chart.BottomAxis()->SetLimits(h0, h1);
    chart.LeftAxis()->SetLimits(v0, v1);
    return TScaleFit::Fitted;
}
