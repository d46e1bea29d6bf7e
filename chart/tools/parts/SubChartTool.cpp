#include "chart/tools/parts/SubChartTool.h"

#include <memory>
#include <optional>
#include <vector>

#include "chart/engine/panel/AxisPanel.h"
#include "chart/engine/panel/ChartLists.h"
#include "chart/engine/series/ChartSeries.h"
#include "chart/export/ChartStream.h"
#include "chart/export/NamedStoredSeries.h"
#include "chart/foundation/Canvas3D.h"
#include "chart/foundation/TeeGradient.h"
#include "chart/foundation/TeeZoom.h"
#include "chart/foundation/ZoomPanning.h"
#include "chart/tools/DrawnPlace.h"
#include "chart/tools/parts/InnerChart.h"
#include "platform/classes/Filer.h"
#include "platform/classes/Publisher.h"
#include "platform/classes/Reader.h"
#include "platform/classes/Writer.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/StrUtils.h"
#include "platform/rtl/Streams.h"

namespace {

TSubChartTool* ToolOfCollection(TCollection* collection) {
    auto* charts = dynamic_cast<TChartCollection*>(collection);
    return charts ? charts->Tool() : nullptr;
}

// The class a component stream's root names (after "TPF0" and a length byte), or "".
std::string StreamRootClass(TStream& stream) {
    const int64_t start = stream.Position();
    char head[5] = {};
    std::string name;
    if (stream.Read(head, 5) == 5 && std::string(head, 4) == "TPF0") {
        name.resize(uint8_t(head[4]));
        if (stream.Read(name.data(), int64_t(name.size())) != int64_t(name.size())) name.clear();
    }
    stream.SetPosition(start);
    return name;
}

// The inner chart is a stream's root of its own: its unnamed series (the data grid adds them
// without a name or an owner) carry a name while it is written, so that a function's source or a
// tool's series among them is found again.
void WriteNamedSeriesChart(TStream& stream, TInnerChart& chart) {
    const TNamedStoredSeries named(chart, chart);
    WriteComponentToStream(stream, &chart);
}

// Whether the inner chart is drawn under the point of the outer chart's surface: its bounds are
// a place in the outer chart, which may itself be drawn elsewhere.
bool DrawnUnder(const TCustomTeePanel& outer, const TInnerChart& chart, int x, int y) {
    const TRect r = PlacedWhereDrawn(outer, chart.BoundsRect());
    return x >= r.Left && x < r.Right && y >= r.Top && y < r.Bottom;
}

// Whether the inner chart, drawn under the point, paints over it: its filled background does
// wherever it is drawn; a see-through one shows what lies under it, except where a part of its
// own is drawn over it (its legend and titles, in their rooms too).
bool PaintsOver(const TCustomTeePanel& outer, TInnerChart& chart, int x, int y) {
    if (!DrawnUnder(outer, chart, x, y)) return false;
    const TTeeGradient* gradient = chart.GradientIfAny();
    return chart.Color() != clNone || (gradient && gradient->Visible()) ||
           chart.OwnBoxDrawnAt(x, y);
}

}  // namespace

// --- TSubChart

TSubChart::TSubChart(TCollection* collection)
    : TCollectionItem(collection), FTool(ToolOfCollection(collection)) {
    if (FTool && FTool->ComponentState().Contains(csLoading)) return;
    Chart()->SetBounds(50, 50, 150, 100);
}

TSubChart::~TSubChart() { AdoptChart(nullptr); }

void TSubChart::SetTool(TSubChartTool* tool) {
    if (tool == FTool) return;
    WatchChart(false);
    FTool = tool;
    WatchChart(true);
}

void TSubChart::WatchChart(bool on) {
    if (!FTool || !FChart) return;
    if (on)
        FChart->FreeNotification(FTool);
    else
        FChart->RemoveFreeNotification(FTool);
}

TInnerChart* TSubChart::Chart() {
    if (!FChart) {
        auto* chart = new TInnerChart(nullptr);
        chart->SetItem(this);
        FChart = chart;
        WatchChart(true);
    }
    return FChart;
}

void TSubChart::AdoptChart(TInnerChart* chart) {
    if (chart == FChart) return;
    // The chart this entry frees itself tells the tool nothing.
    WatchChart(false);
    TInnerChart* old = FChart;
    FChart = chart;
    if (chart) chart->SetItem(this);
    WatchChart(true);
    if (old) {
        old->SetItem(nullptr);
        TObject::Free(old);
    }
}

void TSubChart::SetChart(const TChart* value) { Chart()->Assign(value); }

int TSubChart::Left() const { return FChart ? FChart->Left() : 0; }
void TSubChart::SetLeft(int value) { Chart()->SetLeft(value); }
int TSubChart::Top() const { return FChart ? FChart->Top() : 0; }
void TSubChart::SetTop(int value) { Chart()->SetTop(value); }
int TSubChart::Width() const { return FChart ? FChart->Width() : 0; }
void TSubChart::SetWidth(int value) { Chart()->SetWidth(value); }
int TSubChart::Height() const { return FChart ? FChart->Height() : 0; }
void TSubChart::SetHeight(int value) { Chart()->SetHeight(value); }

std::string TSubChart::DisplayName() const {
    if (FChart && !FChart->Name().empty()) return FChart->Name();
    return "Chart" + std::to_string(Index() + 1);
}

void TSubChart::Assign(const TPersistent* source) {
    auto* other = dynamic_cast<const TSubChart*>(source);
    if (!other) {
        TCollectionItem::Assign(source);
        return;
    }
    // Through the component stream, points included: the copy gets series and tools of its own.
    TMemoryStream stream;
    TInnerChart* chart = const_cast<TSubChart*>(other)->Chart();
    std::vector<bool> stored;
    for (TChartSeries* s : chart->SeriesList()) {
        stored.push_back(s->AlwaysStoreData);
        s->AlwaysStoreData = true;
    }
    WriteNamedSeriesChart(stream, *chart);
    for (int i = 0; i < int(stored.size()); ++i)
        chart->SeriesList()[i]->AlwaysStoreData = stored[i];
    stream.SetPosition(0);
    ReadInnerChart(stream);
}

void TSubChart::Publish(TPublisher<TSubChart>& p) {
    using S = TSubChart;
    // The chart itself travels in "InnerChart".
    p.Object(
         "Chart", [](const S& s) { return static_cast<TPersistent*>(const_cast<S&>(s).Chart()); },
         [](S& s, const TPersistent* chart) { s.SetChart(dynamic_cast<const TChart*>(chart)); })
        .Stored(false);
    p.Integer("Left", &S::Left, &S::SetLeft);
    p.Integer("Top", &S::Top, &S::SetTop);
    p.Integer("Width", &S::Width, &S::SetWidth);
    p.Integer("Height", &S::Height, &S::SetHeight);
}

void TSubChart::DefineProperties(TFiler& filer) {
    TCollectionItem::DefineProperties(filer);
    filer.DefineBinaryProperty(
        "InnerChart", [this](TStream& s) { ReadInnerChart(s); },
        [this](TStream& s) { WriteInnerChart(s); }, true);
}

void TSubChart::WriteInnerChart(TStream& stream) { WriteNamedSeriesChart(stream, *Chart()); }

void TSubChart::ReadInnerChart(TStream& stream) {
    const TNestedChartRead nested;
    if (!SameText(StreamRootClass(stream), TInnerChart::StaticClass().ClassName()))
        throw EReadError("Invalid property value");
    // The stream leaves out what equals the published defaults: read into a chart set to them,
    // not to an inner chart's own start.
    std::unique_ptr<TInnerChart, void (*)(TInnerChart*)> chart(
        new TInnerChart(nullptr), [](TInnerChart* c) { TObject::Free(c); });
    chart->ResetToPublishedDefaults();
    ReadComponentFromStream(stream, chart.get(), nullptr);
    AdoptChart(chart.release());
    FChart->Invalidate();
}

// --- TChartCollection

TChartCollection::TChartCollection(TSubChartTool* tool)
    : TOwnedCollection(tool, &TSubChart::StaticClass()), FTool(tool) {}

TSubChart* TChartCollection::AddChart() { return static_cast<TSubChart*>(Add()); }

// --- TSubChartTool

TSubChartTool::TSubChartTool(TComponent* owner)
    : TTeeCustomTool(owner), FCharts(std::make_unique<TChartCollection>(this)) {}

TSubChartTool::~TSubChartTool() {
    // The inner charts go first: they ask this tool to repaint while they go.
    FCharts->Clear();
}

void TSubChartTool::Publish(TPublisher<TSubChartTool>& p) {
    p.Object("Charts", &TSubChartTool::Charts, &TSubChartTool::SetCharts);
}

void TSubChartTool::SetCharts(const TChartCollection* value) { FCharts->Assign(value); }

void TSubChartTool::Assign(const TPersistent* source) {
    if (auto* other = dynamic_cast<const TSubChartTool*>(source))
        FCharts->Assign(other->FCharts.get());
    TTeeCustomTool::Assign(source);
}

void TSubChartTool::SetParentChart(TCustomAxisPanel* value) {
    TTeeCustomTool::SetParentChart(value);
    Repaint();
}

void TSubChartTool::ChartDrawEvent(TChartToolEvent event) {
    // The mouse leaving the outer chart leaves the inner chart it was over.
    if (event == cteMouseLeave) {
        LeaveChartsOffThePointer(std::nullopt);
        return;
    }
    if (!Active() || event != cteAfterDraw || !ParentChart()) return;
    TCanvas* canvas = ParentChart()->Canvas3D()->GetDeviceHandle();
    if (!canvas) return;
    for (int i = 0; i < FCharts->Count(); ++i) {
        TInnerChart* chart = FCharts->Item(i)->Chart();
        // Straight onto the outer chart's canvas: no image of its own.
        chart->SetBufferedDisplay(false);
        // Its bounds are a place in the outer chart, which may itself be drawn elsewhere (a
        // box of a page, inside a chart of its own).
        chart->Draw(canvas, PlacedWhereDrawn(*ParentChart(), chart->BoundsRect()));
    }
}

void TSubChartTool::ChartMouseEvent(TChartMouseEvent kind, TMouseButton button, TShiftState shift,
                                    int x, int y) {
    const TInnerChart* held = kind == cmeDown ? nullptr : FMouseChart;
    FMouseChart = nullptr;
    if (!Active() || !ParentChart()) return;
    TCanvas* canvas = ParentChart()->Canvas3D()->GetDeviceHandle();
    // A press an inner chart took: the drag and the release go on to that chart, wherever the
    // pointer is, and to no other chart under it.
    if (const int i = IndexOfChart(held); i >= 0) {
        TInnerChart* chart = FCharts->Item(i)->Chart();
        if (canvas) chart->Canvas3D()->BindCanvas(canvas);
        chart->ForwardMouse(kind, button, shift, x, y);
        ShowCursorOf(*chart);
        ParentChart()->SetCancelMouse(true);
        if (kind != cmeUp) FMouseChart = chart;
        return;
    }
    // A move off an inner chart the mouse was over is that chart's mouse leaving, as a window of
    // its own would hear it: its tools let go of what they showed for the mouse (a tip).
    if (kind == cmeMove) LeaveChartsOffThePointer(TPoint{x, y});
    // A button held with no inner chart holding the press: the outer chart or a tool of it drags
    // (a zoom, a pan, a rotation, an axis, a point, a line), listed after this tool or not. Every
    // move is that drag's, over an inner chart's point too; the inner charts hear none of it, as
    // a window hears no moves while another holds the mouse, and show no cursor of theirs.
    if (kind == cmeMove && OuterChartDrags(shift)) return;
    // In the order of the collection: where charts overlap, the earlier one has the first say,
    // although the later one is drawn over it. Each is sought where it is drawn.
    for (int i = 0; i < FCharts->Count(); ++i) {
        TInnerChart* chart = FCharts->Item(i)->Chart();
        if (!DrawnUnder(*ParentChart(), *chart, x, y)) continue;
        if (canvas) chart->Canvas3D()->BindCanvas(canvas);
        // A handler of the press that opens a modal window loses the press it is handling: the
        // loss goes to this chart (ChartMouseHoldLost), which then holds the mouse no more.
        if (kind == cmeDown) FMouseChart = chart;
        chart->ForwardMouse(kind, button, shift, x, y);
        const bool lost = FMouseChart != chart;
        FMouseChart = nullptr;
        const bool taken = chart->MouseTaken();
        ParentChart()->SetCancelMouse(taken);
        if (taken) {
            ShowCursorOf(*chart);
            if (kind == cmeDown && !lost) FMouseChart = chart;
            return;
        }
        // A move over a part that asks for a cursor without taking the move (a series' point)
        // shows that cursor in the window too; the outer chart, which would put its own back,
        // hears no more of the move (no drag of its own is under way: see above).
        if (kind == cmeMove && chart->ShowsCursorOfAPart()) {
            ShowCursorOf(*chart);
            ParentChart()->SetCancelMouse(true);
            return;
        }
    }
}

bool TSubChartTool::TakesPressAt(TMouseButton button, int x, int y) {
    if (!Active() || !ParentChart()) return false;
    for (int i = 0; i < FCharts->Count(); ++i) {
        TInnerChart* chart = FCharts->Item(i)->Chart();
        if (!DrawnUnder(*ParentChart(), *chart, x, y)) continue;
        TChartTools& tools = chart->Tools();
        for (int j = 0; j < tools.Count(); ++j) {
            TTeeCustomTool* tool = tools[j];
            if (tool->Active() &&
                (tool->TakesPressAt(button, x, y) || tool->ClickAnswerAt(button, x, y)))
                return true;
        }
    }
    return false;
}

bool TSubChartTool::HidesWhatLiesUnder(int x, int y) {
    if (!Active() || !ParentChart()) return false;
    for (int i = 0; i < FCharts->Count(); ++i) {
        TInnerChart* chart = FCharts->Item(i)->ChartIfAny();
        if (chart && PaintsOver(*ParentChart(), *chart, x, y)) return true;
    }
    return false;
}

void TSubChartTool::ChartMouseHoldLost(TMouseButton, int, int) {
    const TInnerChart* held = FMouseChart;
    FMouseChart = nullptr;
    if (!Active() || !ParentChart()) return;
    const int i = IndexOfChart(held);
    if (i < 0) return;
    TInnerChart* chart = FCharts->Item(i)->Chart();
    // Its zoom rectangle is taken off where it was drawn.
    if (TCanvas* canvas = ParentChart()->Canvas3D()->GetDeviceHandle())
        chart->Canvas3D()->BindCanvas(canvas);
    chart->ForwardMouseHoldLost();
    ParentChart()->SetCancelMouse(true);
}

bool TSubChartTool::OuterChartDrags(TShiftState shift) const {
    const TCustomAxisPanel& chart = *ParentChart();
    return shift.Contains(ssLeft) || shift.Contains(ssRight) || shift.Contains(ssMiddle) ||
           chart.Zoom()->Active || chart.Panning()->Active;
}

void TSubChartTool::LeaveChartsOffThePointer(std::optional<TPoint> at) {
    const std::optional<TPoint> before = FLastMove;
    FLastMove = at;
    if (!before || !ParentChart()) return;
    for (int i = 0; i < FCharts->Count(); ++i) {
        TInnerChart* chart = FCharts->Item(i)->Chart();
        if (!DrawnUnder(*ParentChart(), *chart, before->X, before->Y)) continue;
        if (at && DrawnUnder(*ParentChart(), *chart, at->X, at->Y)) continue;
        chart->ForwardMouseLeave();
    }
}

void TSubChartTool::ShowCursorOf(const TInnerChart& chart) {
    ParentChart()->SetCursor(chart.Cursor());
}

void TSubChartTool::ChartWheelEvent(int kind, int delta, int x, int y) {
    if (kind != 1 || !Active() || !ParentChart()) return;
    TInnerChart* chart = ChartAt(x, y);
    if (!chart) return;
    if (TCanvas* canvas = ParentChart()->Canvas3D()->GetDeviceHandle())
        chart->Canvas3D()->BindCanvas(canvas);
    if (chart->ForwardWheel(delta, x, y)) ParentChart()->SetCancelMouse(true);
}

TInnerChart* TSubChartTool::ChartAt(int x, int y) const {
    for (int i = 0; i < FCharts->Count(); ++i) {
        TInnerChart* chart = FCharts->Item(i)->Chart();
        if (DrawnUnder(*ParentChart(), *chart, x, y)) return chart;
    }
    return nullptr;
}

void TSubChartTool::Notification(TComponent* component, TOperation operation) {
    if (operation == opRemove && component) DropFreedChart(component);
    TTeeCustomTool::Notification(component, operation);
}

int TSubChartTool::DropFreedChart(const TComponent* chart) {
    int first = -1;
    for (int i = FCharts->Count() - 1; i >= 0; --i) {
        TSubChart* item = FCharts->Item(i);
        if (item->ChartIfAny() != chart) continue;
        // The chart is half gone: the entry only lets go of it, then goes itself.
        item->FChart = nullptr;
        if (FMouseChart == chart) FMouseChart = nullptr;
        FCharts->Delete(i);
        Repaint();
        first = i;
    }
    return first;
}

int TSubChartTool::IndexOfChart(const TInnerChart* chart) const {
    if (!chart) return -1;
    for (int i = 0; i < FCharts->Count(); ++i)
        if (FCharts->Item(i)->Chart() == chart) return i;
    return -1;
}
