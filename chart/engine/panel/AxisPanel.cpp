// The axis panel's making and unmaking, its settings, what it does for its axes, and copying
// and storing it.
#include "chart/engine/panel/AxisPanel.h"

#include "chart/engine/axes/AxisGridPen.h"
#include "chart/engine/axes/ChartAxis.h"
#include "chart/engine/panel/ChartTools.h"
#include "chart/engine/series/ChartSeries.h"
#include "chart/engine/series/SeriesGroups.h"
#include "chart/foundation/Canvas3D.h"
#include "chart/foundation/LibraryTexts.h"
#include "chart/foundation/View3DOptions.h"
#include "platform/classes/Publisher.h"
#include "platform/classes/Reader.h"
#include "platform/rtl/Format.h"

// Builds the tool list, series list, axis list and custom-axis list before any axis, because each
// standard axis is put into FAxes as it is made. The six axes follow, and the pages come last.
TCustomAxisPanel::TCustomAxisPanel(TComponent* owner) : TCustomTeePanelExtended(owner) {
    TAutoRepaintGuard quiet(*this);
    FTools = std::make_unique<TChartTools>(this);
    FSeriesList = std::make_unique<TChartSeriesList>(this);
    FAxes = std::make_unique<TChartAxes>(this);
    FCustomAxes = std::make_unique<TChartCustomAxes>(this);

    FBottomAxis = new TChartAxis(this);
    FBottomAxis->SetHorizontal(true);
    AddStandardAxis(FBottomAxis);

    FTopAxis = new TChartAxis(this);
    FTopAxis->SetHorizontal(true);
    FTopAxis->SetOtherSide(true);
    // The top axis sits on the far side. Its axis and its grid both get z position 100, as the
    // right axis does below. The bottom and left axes keep their defaults.
    FTopAxis->SetZPosition(100);
    FTopAxis->Grid()->SetDefaultZPosition(100);
    AddStandardAxis(FTopAxis);

    // The side axes' titles read upwards on the left and downwards on the right.
    FLeftAxis = new TChartAxis(this);
    FLeftAxis->Title()->SetDefaultAngle(90);
    AddStandardAxis(FLeftAxis);

    FRightAxis = new TChartAxis(this);
    FRightAxis->Title()->SetDefaultAngle(270);
    FRightAxis->SetOtherSide(true);
    FRightAxis->SetZPosition(100);
    FRightAxis->Grid()->SetDefaultZPosition(100);
    AddStandardAxis(FRightAxis);

    // The two depth axes are each other's Partner, so either one can reach the other. Only
    // FDepthAxis is put on the other side.
    FDepthAxis = new TChartDepthAxis(this);
    FDepthAxis->SetOtherSide(true);
    AddStandardAxis(FDepthAxis);
    FDepthTopAxis = new TChartDepthAxis(this);
    AddStandardAxis(FDepthTopAxis);
    FDepthAxis->Partner = FDepthTopAxis;
    FDepthTopAxis->Partner = FDepthAxis;

    FPages = std::make_unique<TChartPage>(this);
}

// Pixel calculators are chosen before the axis enters the list. The constructor's calls fill FAxes
// in the order bottom, top, left, right, depth, depth top, and ForEachAxis walks the list in that
// order.
void TCustomAxisPanel::AddStandardAxis(TChartAxis* axis) {
    axis->SelectPixelCalculators();
    FAxes->Add(axis);
}

// In this order: the series go (each leaving the chart), then the axes (an axis tool on one of
// them forgets it as it goes), then the tools; the panel's own parts last.
TCustomAxisPanel::~TCustomAxisPanel() {
    // Deleted (not freed), a chart is marked here as Free marks it: its series and tools, going
    // with it, see that it is being destroyed and leave its half-gone parts alone.
    Destroying();
    // Series are freed while the axes they refer to still exist.
    FreeSeriesOfClass(nullptr);
    FPages.reset();
    // The axes are cleared while FAxes still exists, so AxisDestroying can still remove each one
    // and tell the series and tools. Because Destroying() ran first, AxisDestroying skips the
    // broadcast.
    FAxes->Clear();
    FAxes.reset();
    // The members are nulled because the axes they pointed at were freed with the list.
    FBottomAxis = FTopAxis = FLeftAxis = FRightAxis = nullptr;
    FDepthAxis = FDepthTopAxis = nullptr;
    FCustomAxes.reset();
    FSeriesList.reset();
    // Tools go last, so each could still hear ChartAxisFreed while the axes were being freed.
    FTools->Clear();
    FTools.reset();
}

// CustomAxes and SeriesGroups are stored only when they hold at least one item. The axis objects
// are stored without a condition.
void TCustomAxisPanel::Publish(TPublisher<TCustomAxisPanel>& p) {
    using P = TCustomAxisPanel;
    p.Boolean("AxisBehind", &P::AxisBehind, &P::SetAxisBehind).Default(true);
    p.Boolean("AxisVisible", &P::AxisVisible, &P::SetAxisVisible).Default(true);
    p.Object("BottomAxis", &P::BottomAxis);
    p.Integer("Chart3DPercent", &P::Chart3DPercent, &P::SetChart3DPercent).Default(15);
    p.Boolean("ClipPoints", &P::ClipPoints, &P::SetClipPoints).Default(true);
    p.Object("CustomAxes", &P::CustomAxes).Stored([](const P& c) {
        return c.FCustomAxes->Count() > 0;
    });
    p.Object("DepthAxis", &P::DepthAxis);
    p.Object("DepthTopAxis", &P::DepthTopAxis);
    p.Object("LeftAxis", &P::LeftAxis);
    p.Object("Pages", &P::Pages);
    p.Object("RightAxis", &P::RightAxis);
    p.Object("SeriesGroups", &P::SeriesGroups).Stored([](const P& c) {
        return c.SeriesGroups()->Count() > 0;
    });
    p.Object("TopAxis", &P::TopAxis);
    p.Boolean("View3DWalls", &P::View3DWalls, &P::SetView3DWalls).Default(true);
}

// The accepted range is 1 to 100 inclusive. For 0 or 101 the call throws before SetIntegerValue,
// so FChart3DPercent keeps its old value.
void TCustomAxisPanel::SetChart3DPercent(int value) {
    if (value < 1 || value > 100)
        throw Exception(Format(Txt3DEffectPercentMustBeBetween, {1, 100}));
    SetIntegerValue(FChart3DPercent, value);
}

void TCustomAxisPanel::SetCustomAxes(const TChartCustomAxes* value) { FCustomAxes->Assign(value); }

// The 64-bit index is checked against Count before it is narrowed to int. For example, -1 or 2^32
// returns null instead of reaching GetAxis with a wrapped index.
TChartAxis* TCustomAxisPanel::CustomAxisAt(int64_t index) const {
    if (index < 0 || index >= FCustomAxes->Count()) return nullptr;
    return FCustomAxes->GetAxis(int(index));
}

// Returns false for a null axis, and also once FAxes has been reset in the destructor.
bool TCustomAxisPanel::OwnsAxis(const TChartAxis* axis) const {
    return axis && FAxes && FAxes->IndexOf(axis) >= 0;
}

TSeriesGroups* TCustomAxisPanel::SeriesGroups() const { return FSeriesList->GroupCollection(); }

// --- What the axes ask of the chart.

bool TCustomAxisPanel::AxisLoading() const { return ComponentState().Contains(csLoading); }

void TCustomAxisPanel::AxisChanged(TChartAxis&) { Invalidate(); }

// Walks the inactive series as well. A series reacts only when this axis is its resolved
// horizontal or vertical axis.
void TCustomAxisPanel::AxisScaleChanged(TChartAxis& axis) {
    ForEachSeries(false, [&axis](TChartSeries& s) {
        if (s.ResolvedHorizAxis() == &axis || s.ResolvedVertAxis() == &axis) s.AxesScaleChanged();
    });
}

void TCustomAxisPanel::ForEachAxis(const std::function<void(TChartAxis&)>& proc) {
    // Does nothing after the destructor has reset FAxes.
    if (!FAxes) return;
    // A copy: the procedure may free or add axes.
    for (TChartAxis* axis : FAxes->List()) proc(*axis);
}

// The axis direction chooses which values are scanned: X extremes for a horizontal axis, the
// others for a vertical one.
void TCustomAxisPanel::AxisSeriesRange(const TChartAxis& axis, double& minimum, double& maximum) {
    const bool isX = axis.Horizontal();
    minimum = Extreme(true, isX, &axis);
    maximum = Extreme(false, isX, &axis);
}

// Only the first series on the axis decides the answer. An axis with no series never shows dates.
bool TCustomAxisPanel::AxisShowsDateTime(const TChartAxis& axis) {
    const TChartSeries* s = FirstSeriesOfAxis(&axis);
    if (!s) return false;
    return axis.Horizontal() ? s->XValues().DateTime() : s->YValues().DateTime();
}

double TCustomAxisPanel::AxisLabelIncrement(TChartAxis& axis) {
    return axis.ComputeLabelIncrement();
}

TTeeCanvas* TCustomAxisPanel::AxisCanvas() { return Canvas3D(); }

void TCustomAxisPanel::ForEachSeries(bool activeOnly,
                                     const std::function<void(TChartSeries&)>& proc) {
    for (TChartSeries* s : *FSeriesList)
        if (!activeOnly || s->Active()) proc(*s);
}

std::string TCustomAxisPanel::SeriesMarkText(TChartSeries& series, int valueIndex) {
    return series.ValueMarkText(valueIndex);
}

void TCustomAxisPanel::GetAxisLabel(TChartAxis& axis, TChartSeries* series, int valueIndex,
                                    std::string& text) {
    if (OnGetAxisLabel) OnGetAxisLabel(axis, series, valueIndex, text);
}

void TCustomAxisPanel::GetNextAxisLabel(TChartAxis& axis, int labelIndex, double& value,
                                        bool& stop) {
    // With no handler, stop is set, so no extra labels come from this hook.
    if (OnGetNextAxisLabel)
        OnGetNextAxisLabel(axis, labelIndex, value, stop);
    else
        stop = true;
}

// Only an orthogonal view or a rotation of exactly 360 counts as facing front. For example,
// rotation 345 in a non-orthogonal view returns false.
bool TCustomAxisPanel::AxisViewFacesFront() {
    const TView3DOptions& view = *View3DOptions();
    return view.Orthogonal() || view.Rotation() == 360;
}

int TCustomAxisPanel::AxisLabelsRoom(TChartAxis& axis, int size) {
    // The hook may give the labels a different size. With no hook, or after FAxes is gone, size
    // passes through unchanged.
    return FAxes && FAxes->AxisSpaceHook ? FAxes->AxisSpaceHook(axis, size) : size;
}

void TCustomAxisPanel::AxisDestroying(TChartAxis& axis) {
    if (!FAxes) return;
    // The axis leaves the list first, then every series and tool is told so it drops any reference
    // to it.
    FAxes->Remove(&axis);
    for (TChartSeries* s : *FSeriesList) s->AxisFreed(&axis);
    for (TTeeCustomTool* tool : *FTools) tool->ChartAxisFreed(axis);
    // Listeners hear of an axis that goes on its own; with the chart, they hear of the chart.
    if (ComponentState().Contains(csDestroying)) return;
    TChartAxisFreeing event;
    event.Axis = &axis;
    BroadcastTeeEvent(&event);
}

// --- Children, copying and storing.

void TCustomAxisPanel::GetChildren(const std::function<void(TComponent*)>& proc, TComponent* root) {
    TCustomTeePanelExtended::GetChildren(proc, root);
    // Series and tools marked InternalElement are never handed to proc.
    for (TChartSeries* s : *FSeriesList)
        if (!s->InternalElement) proc(s);
    // Tools are stored with the chart they work in, as series are.
    for (TTeeCustomTool* t : *FTools)
        if (!t->InternalElement) proc(t);
}

// Copies only the settings and axes listed here; series and tools are not copied. The base Assign
// runs for any source, including one that is not an axis panel.
void TCustomAxisPanel::Assign(const TPersistent* source) {
    if (auto* other = dynamic_cast<const TCustomAxisPanel*>(source)) {
        FChart3DPercent = other->FChart3DPercent;
        FAxisBehind = other->FAxisBehind;
        FAxisVisible = other->FAxisVisible;
        FBottomAxis->Assign(other->FBottomAxis);
        FClipPoints = other->FClipPoints;
        ColorPalette = other->ColorPalette;
        FCustomAxes->Assign(other->FCustomAxes.get());
        FLeftAxis->Assign(other->FLeftAxis);
        FDepthAxis->Assign(other->FDepthAxis);
        FDepthTopAxis->Assign(other->FDepthTopAxis);
        FPages->Assign(other->FPages.get());
        FRightAxis->Assign(other->FRightAxis);
        FTopAxis->Assign(other->FTopAxis);
        FView3DWalls = other->FView3DWalls;
    }
    TCustomTeePanelExtended::Assign(source);
}

void TCustomAxisPanel::DefineProperties(TFiler& filer) {
    TCustomTeePanelExtended::DefineProperties(filer);
    // These names are only read, since no writer is given. Values found under them go to the pages
    // object.
    filer.DefineProperty(
        "MaxPointsPerPage",
        [this](TReader& r) { FPages->SetMaxPointsPerPage(int(r.ReadInteger())); }, nullptr, false);
    filer.DefineProperty(
        "Page", [this](TReader& r) { FPages->SetCurrent(int(r.ReadInteger())); }, nullptr, false);
    filer.DefineProperty(
        "ScaleLastPage", [this](TReader& r) { FPages->SetScaleLastPage(r.ReadBoolean()); }, nullptr,
        false);
}

// Runs after the base has finished loading. Series groups resolve the series they read against the
// loaded list. The current page is then set again with those series in place.
void TCustomAxisPanel::Loaded() {
    TCustomTeePanelExtended::Loaded();
    SeriesGroups()->ResolveReadSeries(*FSeriesList);
    FPages->SetCurrent(FPages->Current());
}

void TCustomAxisPanel::MouseLeave() {
    // The base handles the event first; the tools then get cteMouseLeave.
    TCustomTeePanelExtended::MouseLeave();
    ToolsChartEvent(cteMouseLeave);
}
