/*
 * Builds the statistics tool's editor with a Stats page and an Info page. Each of the six check
 * boxes stands for one function class. Checking a box the first time creates a series of the
 * source series' class, fed from the tool's series through a new function of that class. Later
 * clicks only switch that series on and off. Refresh rebuilds the remembered functions by
 * searching the chart, sets the boxes under the load guard, then rewrites the Info text. The Info
 * text is also rewritten whenever its page becomes active.
 */
#include "chart/tools/data/SeriesStatsEditor.h"

#include "chart/editors/forms/EditorControls.h"
#include "chart/editors/pages/SeriesPage.h"
#include "chart/engine/functions/BasicFunctions.h"
#include "chart/engine/functions/TeeFunction.h"
#include "chart/engine/panel/AxisPanel.h"
#include "chart/engine/series/ChartSeries.h"
#include "chart/foundation/ComboFlat.h"
#include "chart/tools/data/SeriesStatsTool.h"
#include "platform/classes/ClassRegistry.h"
#include "platform/rtl/StringList.h"
#include "platform/ui/Button.h"
#include "platform/ui/CheckBox.h"
#include "platform/ui/Memo.h"
#include "platform/ui/PageControl.h"

namespace {

// The boxes' captions and the function classes they add, found by name.
constexpr const char* BoxCaption[] = {"&Average", "&Trend",  "&Low",
                                      "&High",    "&Median", "&Curve fitting"};
// The engine's own functions directly, the series library's by name.
TClass BoxFunctionClass(int box) {
    // Indices follow BoxCaption. The by-name lookups may yield no class, which every caller checks
    // for. Any index past 4 gives the curve-fitting class.
    switch (box) {
        case 0:
            return &TAverageTeeFunction::StaticClass();
        case 1:
            return GetClass("TTrendFunction");
        case 2:
            return &TLowTeeFunction::StaticClass();
        case 3:
            return &THighTeeFunction::StaticClass();
        case 4:
            return &TMedianTeeFunction::StaticClass();
        default:
            return GetClass("TCurveFittingFunction");
    }
}

// The series a function computes, on the chart.
TChartSeries* SeriesOfFunction(TCustomAxisPanel* chart, const TTeeFunction* function) {
    // Linear search by identity: the first series holding that very function object is returned. A
    // null chart or a null function gives none.
    if (!chart || !function) return nullptr;
    for (int i = 0; i < chart->SeriesCount(); ++i)
        if (chart->GetSeries(i)->Function() == function) return chart->GetSeries(i);
    return nullptr;
}

}  // namespace

TSeriesStatsEditor::TSeriesStatsEditor(TComponent* owner) : TSeriesToolEditor(owner) {
    SetBounds(0, 0, 320, 220);
    PageControl1 = MakeControl<TPageControl>(this);
    PageControl1->SetAlign(alClient);
    TabStats = MakeTabSheet(this, PageControl1, "Stats");
    TabInfo = MakeTabSheet(this, PageControl1, "Info");
    for (int i = 0; i < FunctionCount; ++i) {
        // Rows are 26 pixels apart, and each button sits 2 pixels above its box. For example, box
        // 2 is at y 60 and its button at 58.
        Boxes[size_t(i)] = MakeCheckBox(TabStats, 8, 8 + 26 * i, 120, BoxCaption[i]);
        Boxes[size_t(i)]->OnClick = [this, i](TObject*) { BoxClicked(i); };
        Buttons[size_t(i)] = MakePushButton(TabStats, 140, 6 + 26 * i, 75, "Edit...");
        Buttons[size_t(i)]->OnClick = [this, i](TObject*) {
            TSeriesStatsTool* tool = StatsTool();
            // Opens the dialog of the series computing the box's remembered function. Nothing
            // happens when the box has no function or no series on the chart holds it.
            if (TChartSeries* s =
                    SeriesOfFunction(tool ? tool->ParentChart() : nullptr, FFunctions[size_t(i)]))
                ShowSeriesDialog(this, s);
        };
    }
    Memo1 = MakeControl<TMemo>(TabInfo);
    Memo1->SetAlign(alClient);
    PageControl1->SetActivePage(TabStats);
    PageControl1->OnChange = [this](TObject*) {
        // Rewritten on each switch to Info, so the text follows the series' current values.
        if (PageControl1->ActivePage() == TabInfo) RefillInfo();
    };
    // The base combo sets the tool's series; the boxes and the text follow it.
    FollowSeriesChoice([this] { Refresh(); });
}

TSeriesStatsEditor::~TSeriesStatsEditor() = default;

TSeriesStatsTool* TSeriesStatsEditor::StatsTool() const {
    return dynamic_cast<TSeriesStatsTool*>(Tool());
}

TTeeFunction* TSeriesStatsEditor::FindFunction(int box) const {
    TSeriesStatsTool* tool = StatsTool();
    const TClass cls = BoxFunctionClass(box);
    // Gives none without a tool, its series, its chart or a registered class.
    if (!tool || !tool->Series() || !tool->ParentChart() || !cls) return nullptr;
    TCustomAxisPanel& chart = *tool->ParentChart();
    for (int i = 0; i < chart.SeriesCount(); ++i) {
        TChartSeries* s = chart.GetSeries(i);
        // Matches by inheritance, so a subclass of the box's class also counts. The series must
        // take its data from the tool's series, and the first such series in chart order wins.
        if (s->Function() && s->Function()->InheritsFrom(cls) && s->DataSource() == tool->Series())
            return s->Function();
    }
    return nullptr;
}

void TSeriesStatsEditor::Refresh() {
    TSeriesStatsTool* tool = StatsTool();
    const bool hasSeries = tool && tool->Series();
    {
        // While the guard lives, BoxClicked returns at once. Any click raised by setting the boxes
        // below therefore neither creates nor toggles a series.
        auto loading = LoadGuard();
        for (int i = 0; i < FunctionCount; ++i) {
            FFunctions[size_t(i)] = FindFunction(i);
            Boxes[size_t(i)]->SetEnabled(hasSeries);
            Boxes[size_t(i)]->SetChecked(FFunctions[size_t(i)] != nullptr);
            // The Edit button is usable only for a checked box, that is, one with a function
            // found.
            Buttons[size_t(i)]->SetEnabled(Boxes[size_t(i)]->Checked());
        }
    }
    RefillInfo();
}

void TSeriesStatsEditor::RefillInfo() {
    TStringList lines;
    if (TSeriesStatsTool* tool = StatsTool()) tool->Statistics(lines);
    Memo1->SetText(lines.Text());
}

void TSeriesStatsEditor::BoxClicked(int box) {
    if (Loading()) return;
    const bool checked = Boxes[size_t(box)]->Checked();
    Buttons[size_t(box)]->SetEnabled(checked);
    TSeriesStatsTool* tool = StatsTool();
    // A box that already has a function only toggles its series' Active flag; unchecking never
    // deletes the series or the function.
    if (TTeeFunction* existing = FFunctions[size_t(box)]) {
        if (TChartSeries* s = SeriesOfFunction(tool ? tool->ParentChart() : nullptr, existing))
            s->SetActive(checked);
        return;
    }
    const TClass cls = BoxFunctionClass(box);
    // Unchecking a box that has no function does nothing, as does a missing tool, series, chart or
    // class.
    if (!checked || !tool || !tool->Series() || !tool->ParentChart() || !cls) return;
    TChartSeries& source = *tool->Series();
    auto* function = CreateAs<TTeeFunction>(cls, tool->Owner());
    // Both objects are owned by the tool's owner. The series takes the source's own class and is
    // kept out of the editor's series list.
    auto* series = CreateAs<TChartSeries>(&source.ClassType(), tool->Owner());
    series->SetShowInEditor(false);
    tool->ParentChart()->AddSeries(series);
    series->SetDataSource(&source);
    series->SetFunction(function);
    // Remembered, so the next click on this box toggles the new series instead of adding another.
    FFunctions[size_t(box)] = function;
}

void TSeriesStatsEditor::DoShow() {
    TSeriesToolEditor::DoShow();
    Refresh();
}
