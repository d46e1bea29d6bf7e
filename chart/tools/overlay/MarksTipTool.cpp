/*
 * Shows the mark text of the point under the mouse as the chart's hint, either on moving over it
 * or on pressing it, depending on MouseAction. TipText builds the text by switching the series'
 * marks style for one call, then lets OnGetText change it. When the chart's canvas takes point
 * hints, every point in view is handed to it after each draw, and mouse events are ignored. The
 * two hint delays belong to the application, not to the tool. CancelHint clears the hint when the
 * tool is switched off, when the mouse action changes, when the mouse leaves the chart and when no
 * point is under the mouse.
 */
#include "chart/tools/overlay/MarksTipTool.h"

#include <algorithm>
#include <optional>

#include "chart/engine/panel/AxisPanel.h"
#include "chart/engine/series/ChartSeries.h"
#include "chart/foundation/Canvas3D.h"
#include "chart/foundation/TeePanel.h"
#include "chart/tools/ShownChart.h"
#include "platform/classes/Publisher.h"
#include "platform/ui/Application.h"

namespace {

// Series.Marks.Style and the chart's repainting come back on every path.
class TMarkStyleScope {
public:
    TMarkStyleScope(TChartSeries& series, TSeriesMarksStyle style)
        : FMarks(*series.Marks()), FStyle(FMarks.Style()) {
        // A series with no chart still has its style switched, just without the repaint guard.
        if (TCustomAxisPanel* chart = series.ParentChart()) FQuiet.emplace(*chart);
        FMarks.SetStyle(style);
    }
    ~TMarkStyleScope() { FMarks.SetStyle(FStyle); }
    TMarkStyleScope(const TMarkStyleScope&) = delete;
    TMarkStyleScope& operator=(const TMarkStyleScope&) = delete;

private:
    // This member is declared first, so it is destroyed last. As a result, the marks style is
    // restored while repainting is still held off.
    std::optional<TAutoRepaintGuard> FQuiet;
    TSeriesMarks& FMarks;
    TSeriesMarksStyle FStyle;
};

}  // namespace

// The names follow TMarkToolMouseAction's order.
const TEnumInfo& MarkToolMouseActionNames() {
    static const TEnumInfo names{"mtmMove", "mtmClick"};
    return names;
}

TMarksTipTool::TMarksTipTool(TComponent* owner) : TTeeCustomToolSeries(owner) {}

// Without an application object, both delays read as 0 and writes to them are dropped.
int TMarksTipTool::HideDelay() const { return Application ? Application->HintHidePause() : 0; }
// A chart file sets these for the whole program: they are held in the range the form offers.
void TMarksTipTool::SetHideDelay(int value) {
    // A negative value is stored as 0.
    if (Application) Application->SetHintHidePause(std::clamp(value, 0, MarksTipDelayLimit));
}
int TMarksTipTool::MouseDelay() const { return Application ? Application->HintPause() : 0; }
void TMarksTipTool::SetMouseDelay(int value) {
    if (Application) Application->SetHintPause(std::clamp(value, 0, MarksTipDelayLimit));
}

void TMarksTipTool::SetMouseAction(TMarkToolMouseAction value) {
    // Even setting the same action cancels the hint, so a tip shown under the old action does not
    // stay up.
    FMouseAction = value;
    CancelHint();
}

void TMarksTipTool::SetActive(bool value) {
    TTeeCustomToolSeries::SetActive(value);
    // Switching the tool on shows nothing until the next matching mouse event.
    if (!value) CancelHint();
}

TCustomAxisPanel* TMarksTipTool::HintChart() const {
    // The series' chart is used first. The tool's own chart is used when there is no series or the
    // series has no chart.
    if (Series() && Series()->ParentChart()) return Series()->ParentChart();
    return ParentChart();
}

void TMarksTipTool::CancelHint() {
    // OnCancelHint runs even when there is no chart to clear.
    if (OnCancelHint) OnCancelHint(this);
    TCustomAxisPanel* chart = HintChart();
    if (!chart) return;
    const bool shown = !chart->Hint().empty();
    chart->SetHint({});
    // The application's hint window is closed only when this chart had a hint.
    if (shown && Application) Application->CancelHint();
}

std::string TMarksTipTool::TipText(TChartSeries& series, int index) {
    std::string text;
    {
        // The scope ends before OnGetText runs, so the handler sees the original marks style and
        // repainting switched back on.
        const TMarkStyleScope style(series, FStyle);
        text = series.ValueMarkText(index);
    }
    if (OnGetText) OnGetText(this, text);
    return text;
}

bool TMarksTipTool::PointUnder(int x, int y, TChartSeries*& series, int& index) const {
    // With a series set, only that series is searched.
    if (Series()) {
        series = Series();
        index = series->ShownPointIndexAt(x, y);
        return index != -1;
    }
    TCustomAxisPanel* chart = ParentChart();
    if (!chart) return false;
    // The series are searched from the highest index down, so the later series wins when two of
    // them have a point under the mouse.
    for (int i = chart->SeriesCount() - 1; i >= 0; --i) {
        series = chart->GetSeries(i);
        if (!series->Active()) continue;
        index = series->ShownPointIndexAt(x, y);
        if (index != -1) return true;
    }
    return false;
}

bool TMarksTipTool::SharesChart() const {
    if (!ParentChart()) return false;
    // Any other marks tip tool on the chart counts here, whether it is active or not.
    for (TTeeCustomTool* tool : ParentChart()->Tools())
        if (tool != this && dynamic_cast<TMarksTipTool*>(tool)) return true;
    return false;
}

ITeePointHints* TMarksTipTool::PointHints() const {
    TCustomAxisPanel* chart = ParentChart();
    // This is null with no chart, or when the chart's canvas does not implement ITeePointHints.
    return chart ? dynamic_cast<ITeePointHints*>(chart->Canvas3D()) : nullptr;
}

void TMarksTipTool::AddPointHints(ITeePointHints& hints, TChartSeries& series) {
    const int count = series.Count();
    // An empty series adds nothing, and this also keeps count - 1 below from being -1 in the
    // clamps.
    if (count == 0 || !series.ParentChart()) return;
    // The keys are the prefix plus the point index. For example, a series named A gives A_0, A_1
    // and so on.
    const std::string prefix = series.ParentChart()->SeriesNameOrNumber(&series) + "_";
    // The view bounds are clamped to real points. For example, with 10 points, FirstInView -1 and
    // LastInView 12 give indices 0 to 9.
    const int first = std::clamp(series.FirstInView, 0, count - 1);
    const int last = std::clamp(series.LastInView, 0, count - 1);
    for (int i = first; i <= last; ++i)
        hints.AddPointHint(prefix + std::to_string(i), TipText(series, i));
}

void TMarksTipTool::ChartDrawEvent(TChartToolEvent event) {
    TTeeCustomToolSeries::ChartDrawEvent(event);
    // The mouse leaving the chart leaves every point: the tip, which is the chart's hint, goes
    // as it goes off a point; it stayed, and a chart saved then kept the mark text as its hint.
    if (event == cteMouseLeave && Active()) {
        if (TCustomAxisPanel* chart = HintChart(); chart && !chart->Hint().empty()) CancelHint();
        return;
    }
    if (event != cteAfterDraw) return;
    ITeePointHints* hints = PointHints();
    if (!hints) return;
    if (Series()) {
        AddPointHints(*hints, *Series());
        return;
    }
    // PointHints is non-null only when there is a chart, so ParentChart is set here.
    TCustomAxisPanel& chart = *ParentChart();
    // Every series is added, with no check of Active, unlike PointUnder.
    for (int i = 0; i < chart.SeriesCount(); ++i) AddPointHints(*hints, *chart.GetSeries(i));
}

void TMarksTipTool::ChartMouseEvent(TChartMouseEvent kind, TMouseButton button, TShiftState shift,
                                    int x, int y) {
    TTeeCustomToolSeries::ChartMouseEvent(kind, button, shift, x, y);
    // A surface that keeps its hints gets them all when it draws.
    if (PointHints()) return;
    // mtmMove reacts to cmeMove, and mtmClick reacts to cmeDown.
    const TChartMouseEvent reactsTo = FMouseAction == mtmMove ? cmeMove : cmeDown;
    if (kind != reactsTo) return;
    TChartSeries* series = nullptr;
    int index = -1;
    if (!PointUnder(x, y, series, index)) {
        // Another tool of the chart may show a hint of its own.
        if (!SharesChart()) CancelHint();
        return;
    }
    TCustomAxisPanel* chart = HintChart();
    if (!chart) return;
    const std::string text = TipText(*series, index);
    // The hint is not re-shown while the mouse moves over a point whose text is already showing.
    if (chart->Hint() == text) return;
    if (Application) Application->CancelHint();
    // Hints are switched on for the chart and stay on after the tip is gone.
    chart->SetShowHint(true);
    chart->SetHint(text);
    ShowChartHint(*chart, text, x, y);
}

void TMarksTipTool::Assign(const TPersistent* source) {
    if (auto* other = dynamic_cast<const TMarksTipTool*>(source)) {
        // Only the mouse action and the style are copied, because the delays are held by the
        // application.
        FMouseAction = other->FMouseAction;
        FStyle = other->FStyle;
    }
    TTeeCustomToolSeries::Assign(source);
}

void TMarksTipTool::Publish(TPublisher<TMarksTipTool>& p) {
    using T = TMarksTipTool;
    // HideDelay and MouseDelay read and write the application's values, so loading any chart with
    // them changes the delays for the whole program.
    p.Integer("HideDelay", &T::HideDelay, &T::SetHideDelay).Default(2500);
    p.Enumeration("MouseAction", MarkToolMouseActionNames(), &T::MouseAction, &T::SetMouseAction)
        .Default(mtmMove);
    p.Integer("MouseDelay", &T::MouseDelay, &T::SetMouseDelay).Default(500);
    p.Enumeration("Style", SeriesMarksStyleNames(), &T::Style, &T::SetStyle).Default(smsLabel);
}
