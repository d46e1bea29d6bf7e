#include "chart/engine/panel/ChartTools.h"

#include <algorithm>

#include "chart/engine/axes/ChartAxis.h"
#include "chart/engine/panel/AxisPanel.h"
#include "chart/engine/series/ChartSeries.h"
#include "platform/classes/Publisher.h"
#include "platform/classes/Reader.h"
#include "platform/classes/Writer.h"

// --- The tool base.

TTeeCustomTool::TTeeCustomTool(TComponent* owner) : TCustomChartElement(owner) {}

TTeeCustomTool::~TTeeCustomTool() { SetParentChart(nullptr); }

void TTeeCustomTool::SetParentChart(TCustomAxisPanel* value) {
    if (value == FParentChart) return;
    if (TCustomAxisPanel* old = FParentChart) {
        old->Tools().Remove(this);
        if (!value) old->Invalidate();
    }
    FParentChart = value;
    if (value) value->Tools().Append(this);
}

// --- What the tools paint over each other, and the presses they take.

bool ToolsHideFrom(TChartTools& tools, int first, int x, int y) {
    for (int i = std::max(0, first); i < tools.Count(); ++i) {
        TTeeCustomTool* tool = tools[i];
        if (tool->Active() && tool->HidesWhatLiesUnder(x, y)) return true;
    }
    return false;
}

namespace {

thread_local const TToolAsking* Asking = nullptr;

}  // namespace

TToolAsking::TToolAsking(const TTeeCustomTool& tool, const void* question)
    : FTool(&tool), FQuestion(question), FOuter(Asking) {
    Asking = this;
}

TToolAsking::~TToolAsking() { Asking = FOuter; }

bool TToolAsking::Asks(const TTeeCustomTool& tool, const void* question) {
    for (const TToolAsking* a = Asking; a; a = a->FOuter)
        if (a->FTool == &tool && a->FQuestion == question) return true;
    return false;
}

namespace {

// The question the tools ask each other below: whether another takes the press.
const char OthersTakeThePress = 0;

// Whether an active tool of the chart's list, other than the one asking or any tool whose own
// question led to this one, from index first on, passes the test at the point.
template <class F>
bool OtherToolAt(TTeeCustomTool& self, int first, F&& test) {
    TCustomAxisPanel* chart = self.ParentChart();
    if (!chart) return false;
    const TToolAsking asking(self, &OthersTakeThePress);
    TChartTools& tools = chart->Tools();
    for (int i = std::max(0, first); i < tools.Count(); ++i) {
        TTeeCustomTool* tool = tools[i];
        if (tool != &self && tool->Active() && !TToolAsking::Asks(*tool, &OthersTakeThePress) &&
            test(*tool))
            return true;
    }
    return false;
}

}  // namespace

namespace {

// Whether the tool, over the point, leaves the user nothing under it to press: it hides the point,
// or a press of the button there is its own.
bool TakesOver(TTeeCustomTool& tool, TMouseButton button, int x, int y) {
    return tool.HidesWhatLiesUnder(x, y) || tool.TakesPressAt(button, x, y) ||
           tool.ClickAnswerAt(button, x, y);
}

}  // namespace

bool TTeeCustomTool::PressTakenOverAt(TMouseButton button, int x, int y) {
    TCustomAxisPanel* chart = ParentChart();
    const int self = chart ? chart->Tools().IndexOf(this) : -1;
    return self >= 0 && OtherToolAt(*this, self + 1, [&](TTeeCustomTool& tool) {
               return !tool.PaintsBehindSeries() && TakesOver(tool, button, x, y);
           });
}

bool TTeeCustomTool::PressTakenOverBehindAt(TMouseButton button, int x, int y) {
    return OtherToolAt(*this, 0,
                       [&](TTeeCustomTool& tool) { return TakesOver(tool, button, x, y); });
}

bool TTeeCustomTool::PressTakenElsewhereAt(TMouseButton button, int x, int y) {
    return OtherToolAt(*this, 0, [&](TTeeCustomTool& tool) {
        return tool.TakesPressAt(button, x, y) || tool.ClickAnswerAt(button, x, y) ||
               tool.ActsOnPressAt(button, x, y);
    });
}

// --- Series tools.

TTeeCustomToolSeries::TTeeCustomToolSeries(TComponent* owner) : TTeeCustomTool(owner) {}

TTeeCustomToolSeries::~TTeeCustomToolSeries() { SetSeries(nullptr); }

void TTeeCustomToolSeries::Publish(TPublisher<TTeeCustomToolSeries>& p) {
    p.Component("Series", &TTeeCustomToolSeries::Series, &TTeeCustomToolSeries::SetSeries);
}

void TTeeCustomToolSeries::SetSeries(TChartSeries* value) {
    if (value == FSeries) return;
    if (FSeries) FSeries->RemoveFreeNotification(this);
    FSeries = value;
    if (FSeries) FSeries->FreeNotification(this);
}

void TTeeCustomToolSeries::Notification(TComponent* component, TOperation operation) {
    if (operation == opRemove && component == FSeries) SetSeries(nullptr);
    TTeeCustomTool::Notification(component, operation);
}

TChartAxis* TTeeCustomToolSeries::GetHorizAxis() const {
    if (FSeries) return FSeries->ResolvedHorizAxis();
    if (!FParentChart) return nullptr;
    const TCustomAxisPanel& c = *FParentChart;
    const bool top = c.SeriesUseAxis(c.TopAxis(), false) && !c.SeriesUseAxis(c.BottomAxis(), false);
    return top ? c.TopAxis() : c.BottomAxis();
}

TChartAxis* TTeeCustomToolSeries::GetVertAxis() const {
    if (FSeries) return FSeries->ResolvedVertAxis();
    if (!FParentChart) return nullptr;
    const TCustomAxisPanel& c = *FParentChart;
    const bool right =
        c.SeriesUseAxis(c.RightAxis(), false) && !c.SeriesUseAxis(c.LeftAxis(), false);
    return right ? c.RightAxis() : c.LeftAxis();
}

void TTeeCustomToolSeries::Assign(const TPersistent* source) {
    if (auto* other = dynamic_cast<const TTeeCustomToolSeries*>(source)) SetSeries(other->FSeries);
    TTeeCustomTool::Assign(source);
}

// --- Axis tools.

TTeeCustomToolAxis::TTeeCustomToolAxis(TComponent* owner) : TTeeCustomTool(owner) {}

void TTeeCustomToolAxis::SetAxis(TChartAxis* value) {
    if (value == FAxis) return;
    FAxis = value;
    SetParentChart(value ? dynamic_cast<TCustomAxisPanel*>(value->Host()) : nullptr);
    Repaint();
}

void TTeeCustomToolAxis::SetParentChart(TCustomAxisPanel* value) {
    TTeeCustomTool::SetParentChart(value);
    if (FAxis && !(value && value->OwnsAxis(FAxis))) FAxis = nullptr;
}

void TTeeCustomToolAxis::Assign(const TPersistent* source) {
    // Through SetAxis, so the tool sits in the chart of its axis and hears when it is freed.
    if (auto* other = dynamic_cast<const TTeeCustomToolAxis*>(source)) SetAxis(other->FAxis);
    TTeeCustomTool::Assign(source);
}

void TTeeCustomToolAxis::DefineProperties(TFiler& filer) {
    TTeeCustomTool::DefineProperties(filer);
    const int index = FAxis && FParentChart ? FParentChart->Axes().IndexOf(FAxis) : -1;
    filer.DefineProperty(
        "AxisID",
        [this](TReader& r) {
            const int64_t id = r.ReadInteger();
            // An index outside the chart's axes (a damaged stream) keeps no axis.
            if (FParentChart && id >= 0 && id < FParentChart->Axes().Count())
                SetAxis(FParentChart->Axes()[int(id)]);
        },
        [index](TWriter& w) { w.WriteInteger(index); }, index >= 0);
}
