// The series in its chart: published settings, joining and leaving the chart, the binding to
// axes, depth rows, update brackets and the extra stored properties.
#include <algorithm>
#include <exception>
#include <vector>

#include "chart/engine/axes/BoundedPixelSize.h"
#include "chart/engine/axes/ChartAxis.h"
#include "chart/engine/functions/TeeFunction.h"
#include "chart/engine/panel/AxisPanel.h"
#include "chart/engine/panel/ChartLists.h"
#include "chart/engine/series/ChartSeries.h"
#include "chart/engine/series/DataSourcesList.h"
#include "chart/engine/series/SeriesMarks.h"
#include "chart/foundation/LibraryTexts.h"
#include "platform/classes/Publisher.h"
#include "platform/classes/Reader.h"
#include "platform/classes/Writer.h"
#include "platform/rtl/MessageService.h"
#include "platform/ui/Application.h"

namespace {

// The series asked to refill while updating: their last EndUpdate refills them. Few series are
// ever in it at once, and only for the length of an update.
std::vector<const TChartSeries*>& RefillsPutOff() {
    static std::vector<const TChartSeries*> series;
    return series;
}

// Whether the series had a refill put off, which it now takes off the list.
bool TakeRefillPutOff(const TChartSeries* s) { return std::erase(RefillsPutOff(), s) > 0; }

// The report of a refill that failed where no caller can take the error: through the
// application's report of a failing action when there is one (the error box the user knows),
// otherwise as a message. Never throws.
void ReportRefillFailure() noexcept {
    if (Application) {
        Application->HandleException(std::current_exception());
        return;
    }
    try {
        try {
            throw;
        } catch (const std::exception& e) {
            ShowMessage(e.what());
        }
    } catch (...) {
        // Nothing more can be shown.
    }
}

}  // namespace

const TEnumInfo& HorizAxisNames() {
    static const TEnumInfo names{"aTopAxis", "aBottomAxis", "aBothHorizAxis", "aCustomHorizAxis"};
    return names;
}
const TEnumInfo& VertAxisNames() {
    static const TEnumInfo names{"aLeftAxis", "aRightAxis", "aBothVertAxis", "aCustomVertAxis"};
    return names;
}

// Freed, the series lets go of its sources and leaves its chart before any destructor runs, so
// that the steps a descendant takes on leaving (a clock giving the axes back, a gauge taking its
// scale title away) run with the descendant whole.
void TChartSeries::BeforeDestruction() {
    TCustomChartSeries::BeforeDestruction();
    ReleaseSourcesAndFunction();
    TChartSeries::SetParentChart(nullptr);
}

// The series leaves its chart first, while it is whole, so that nothing of the chart (its list,
// its groups, its series tools) meets a half-destroyed series; the value lists go with
// FValueLists, reaching the container directly, never the series. Freed, it has gone already
// (BeforeDestruction); deleted outright, it leaves here without its descendants' steps.
TChartSeries::~TChartSeries() {
    for (TSeriesFreedCheck* check = FFreedChecks; check; check = check->FOuter)
        check->FFreed = true;
    Destroying();
    ReleaseSourcesAndFunction();
    SetParentChart(nullptr);
    TakeRefillPutOff(this);
}

void TChartSeries::Publish(TPublisher<TChartSeries>& p) {
    using S = TChartSeries;
    p.Boolean("ColorEachPoint", &S::ColorEachPoint, &S::SetColorEachPoint).Default(false);
    p.String("ColorSource", &S::ColorSource, &S::SetColorSource);
    p.Integer("Cursor", &S::Cursor, &S::SetCursor).Default(0);
    // Several sources go under "DataSources" instead.
    p.Component("DataSource", &S::DataSource, &S::SetDataSource).Stored([](const S& s) {
        return s.FDataSources->Count() == 1;
    });
    p.Integer("Depth", &S::Depth, &S::SetDepth).Default(-1);
    p.Enumeration("HorizAxis", HorizAxisNames(), &S::HorizAxis, &S::SetHorizAxis)
        .Default(aBottomAxis);
    p.Object("Marks", &S::Marks, &S::SetMarks);
    p.String("PercentFormat", &S::PercentFormat, &S::SetPercentFormat)
        .Stored(&S::IsPercentFormatStored);
    p.Color("SeriesColor", &S::SeriesColor, &S::SetSeriesColor)
        .Stored([](const S& s) { return s.FColor != clDefault; })
        .NoDefault();
    p.String("ValueFormat", &S::ValueFormat, &S::SetValueFormat).Stored(&S::IsValueFormatStored);
    p.Enumeration("VertAxis", VertAxisNames(), &S::VertAxis, &S::SetVertAxis).Default(aLeftAxis);
    p.String("XLabelsSource", &S::XLabelsSource, &S::SetXLabelsSource);
    p.Object("XValues", [](const S& s) { return s.FX; });
    p.Object("YValues", [](const S& s) { return s.FY; });
}

bool TChartSeries::IsPercentFormatStored() const {
    return FPercentFormat != TxtDefaultPercentFormat;
}
bool TChartSeries::IsValueFormatStored() const { return FValueFormat != TxtDefaultValueFormat; }

// --- Settings.

void TChartSeries::SetActive(bool value) {
    if (value == Active()) return;
    TCustomChartSeries::SetActive(value);
    if (FFunction) FFunction->ParentActiveChanged();
    BroadcastEvent(seChangeActive);
}

void TChartSeries::SetSeriesColor(TColor value) {
    // Asking for the colour the chart already gave changes nothing: Color stays unchosen.
    if (FColor == clDefault && value == FDefaultSeriesColor) return;
    ChangeField(FColor, value);
    FDefaultSeriesColor = value;
    BroadcastEvent(seChangeColor);
}

void TChartSeries::SetColorSource(const std::string& value) {
    if (value == FColorSource) return;
    FColorSource = value;
    RefreshFromSource();
}

void TChartSeries::SetXLabelsSource(const std::string& value) {
    if (value == FXLabelsSource) return;
    FXLabelsSource = value;
    RefreshFromSource();
}

void TChartSeries::AssignValueList(TChartValueList& list, const TChartValueList* value) {
    list.Assign(value);
    Repaint();
}

// --- Chart membership.

void TChartSeries::SetParentChart(TCustomAxisPanel* value) {
    if (value == FParentChart) return;
    if (FParentChart) FParentChart->RemoveSeries(this);
    FParentChart = value;
    FMarks->SetParentChart(value);
    if (value) value->InsertSeries(this);
    ResolveAxes();
}

void TChartSeries::AttachedToChart() {
    if (FColor == clDefault) {
        FDefaultSeriesColor = FParentChart->FreeSeriesColor(true, nullptr);
        SetSeriesColor(FDefaultSeriesColor);
        BroadcastEvent(seChangeColor);
    }
    ResolveAxes();
    LinkToSourceSeries(true);
    RefreshFromSource();
}

void TChartSeries::DetachedFromChart() {
    if (FParentChart && FCursor != 0 && FParentChart->Cursor() == FCursor)
        FParentChart->SetCursor(FParentChart->SavedCursor());
    // A custom axis belongs to the chart being left: the series lets go of it, so it never
    // keeps an axis that chart may free without telling it.
    FCustomHorizAxis = FCustomVertAxis = nullptr;
    if (FHorizAxis == aCustomHorizAxis) FHorizAxis = aBottomAxis;
    if (FVertAxis == aCustomVertAxis) FVertAxis = aLeftAxis;
    LinkToSourceSeries(false);
    FParentChart = nullptr;
    ResolveAxes();
}

bool TChartSeries::IsSameKindAs(const TChartSeries& other) const {
    return InheritsFrom(other.ClassType()) || other.InheritsFrom(ClassType());
}

// --- Axis binding.

// Every path that binds the series to axes comes here (its own axis settings, a move to another
// chart, a copy of another series' settings, an axis freed): a dependent computed along the
// axes the series had computes again on the ones it has now.
void TChartSeries::ResolveAxes() {
    const TChartAxis* horiz = FResolvedHorizAxis;
    const TChartAxis* vert = FResolvedVertAxis;
    FResolvedHorizAxis = FResolvedVertAxis = nullptr;
    if (TCustomAxisPanel* c = FParentChart) {
        FResolvedHorizAxis = c->BottomAxis();
        if (FHorizAxis == aTopAxis)
            FResolvedHorizAxis = c->TopAxis();
        else if (FHorizAxis == aCustomHorizAxis && FCustomHorizAxis)
            FResolvedHorizAxis = FCustomHorizAxis;
        FResolvedVertAxis = c->LeftAxis();
        if (FVertAxis == aRightAxis)
            FResolvedVertAxis = c->RightAxis();
        else if (FVertAxis == aCustomVertAxis && FCustomVertAxis)
            FResolvedVertAxis = FCustomVertAxis;
    }
    if ((horiz != FResolvedHorizAxis || vert != FResolvedVertAxis) &&
        !ComponentState().Contains(csLoading) && !ComponentState().Contains(csDestroying))
        AxesScaleChanged();
}

void TChartSeries::RebindAxes() {
    ResolveAxes();
    Repaint();
}

void TChartSeries::AxesScaleChanged() {
    // A copy: a dependent's computation may change who depends on this series.
    const std::vector<TChartSeries*> dependents(FDependentSeries->begin(), FDependentSeries->end());
    for (TChartSeries* d : dependents)
        if (FDependentSeries->IndexOf(d) >= 0 && d->FFunction && d->FFunction->ComputesAlongAxes())
            d->FFunction->Recalculate();
}

void TChartSeries::SetHorizAxis(THorizAxis value) {
    FHorizAxis = value;
    if (value != aCustomHorizAxis && !ComponentState().Contains(csLoading))
        FCustomHorizAxis = nullptr;
    RebindAxes();
}

void TChartSeries::SetVertAxis(TVertAxis value) {
    FVertAxis = value;
    if (value != aCustomVertAxis && !ComponentState().Contains(csLoading))
        FCustomVertAxis = nullptr;
    RebindAxes();
}

void TChartSeries::CheckAxisOfChart(const TChartAxis* axis) const {
    // Only the series' own chart tells its series when it frees an axis: an axis of another
    // chart (or any axis for a series in no chart) would be left behind, freed.
    if (axis && (!FParentChart || axis->Host() != static_cast<const TAxisHost*>(FParentChart)))
        throw ChartException(TxtAxisOfAnotherChart);
}

void TChartSeries::TakeAxesOf(const TChartSeries& other) {
    FHorizAxis = other.FHorizAxis;
    FVertAxis = other.FVertAxis;
    const bool sameChart = other.FParentChart == FParentChart;
    FCustomHorizAxis = sameChart ? other.FCustomHorizAxis : nullptr;
    FCustomVertAxis = sameChart ? other.FCustomVertAxis : nullptr;
    ResolveAxes();
}

void TChartSeries::SetCustomHorizAxis(TChartAxis* axis) {
    CheckAxisOfChart(axis);
    FCustomHorizAxis = axis;
    FHorizAxis = axis ? aCustomHorizAxis : aBottomAxis;
    RebindAxes();
}

void TChartSeries::SetCustomVertAxis(TChartAxis* axis) {
    CheckAxisOfChart(axis);
    FCustomVertAxis = axis;
    FVertAxis = axis ? aCustomVertAxis : aLeftAxis;
    RebindAxes();
}

void TChartSeries::AxisFreed(const TChartAxis* axis) {
    if (FCustomHorizAxis == axis) SetCustomHorizAxis(nullptr);
    if (FCustomVertAxis == axis) SetCustomVertAxis(nullptr);
    ResolveAxes();
}

TChartAxis* TChartSeries::MandatoryAxis() const {
    return FYMandatory ? FResolvedVertAxis : FResolvedHorizAxis;
}

TChartAxis* TChartSeries::PositionAxis() const {
    return FYMandatory ? FResolvedHorizAxis : FResolvedVertAxis;
}

bool TChartSeries::UsesAxis(const TChartAxis* axis) const {
    if (!axis || !UsesAxes() || axis->IsDepthAxis) return false;
    if (axis->Horizontal()) return FHorizAxis == aBothHorizAxis || axis == FResolvedHorizAxis;
    return FVertAxis == aBothVertAxis || axis == FResolvedVertAxis;
}

TChartValueList* TChartSeries::ValueListOfAxis(const TChartAxis* axis) {
    if (!UsesAxis(axis)) return nullptr;
    return axis->Horizontal() ? FX : FY;
}

TChartSeries::TValueEndMargins TChartSeries::VerticalValueEnds(int& top, int& bottom) const {
    if (FResolvedVertAxis && FResolvedVertAxis->Inverted()) return {top, bottom};
    return {bottom, top};
}

TChartSeries::TValueEndMargins TChartSeries::HorizontalValueEnds(int& left, int& right) const {
    if (FResolvedHorizAxis && FResolvedHorizAxis->Inverted()) return {right, left};
    return {left, right};
}

// --- Depth rows.

void TChartSeries::AssignZOrder() {
    if (!FParentChart) return;
    int& rows = FParentChart->DepthRowCount;
    if (FDepthIndex == -1)
        DrawDepthIndex = FParentChart->View3D() ? ++rows : 0;
    else
        rows = std::max(rows, FDepthIndex);
}

void TChartSeries::ComputeDepthRange() {
    const int rowSize = FParentChart ? FParentChart->DepthRowSize : 0;
    FrontDepth = rowSize * DrawDepthIndex;
    // A depth beyond the largest pixel coordinate draws nothing more, and would wrap round.
    BackDepth = FrontDepth + (FDepth == -1 ? rowSize : BoundedPixelSize(FDepth));
    MidDepth = (FrontDepth + BackDepth) / 2;
    FMarks->ZPosition = MidDepth;
}

void TChartSeries::SetMarks(const TSeriesMarks* value) { FMarks->Assign(value); }

// --- Updates and notices.

void TChartSeries::RefreshFromSource() {
    if (FUpdateCount > 0) {
        std::vector<const TChartSeries*>& putOff = RefillsPutOff();
        if (std::find(putOff.begin(), putOff.end(), this) == putOff.end()) putOff.push_back(this);
    } else if (FParentChart) {
        FParentChart->LoadSeriesFromSource(this);
    }
}

void TChartSeries::EndUpdate() {
    if (FUpdateCount == 0) return;
    if (FUpdateCount > 1) {
        --FUpdateCount;
        return;
    }
    if (TakeRefillPutOff(this) && FParentChart) {
        // Refilled while the bracket still holds, so the refill's own bracket tells nobody: the
        // one change signal below is the last thing done, and a listener may free the series on
        // it. The end of a bracket runs in destructors, where a failure may not leave: a
        // function that cannot compute is reported as a failing action is, and the series, left
        // as far as the refill got, is signalled all the same.
        TSeriesFreedCheck alive(*this);
        try {
            FParentChart->LoadSeriesFromSource(this);
        } catch (...) {
            ReportRefillFailure();
        }
        if (alive.Freed()) return;
        TakeRefillPutOff(this);  // asked again by the refill itself: done already
    }
    FUpdateCount = 0;
    // The signal refills the dependents, whose functions may fail as this series' own refill may:
    // reported the same way. Every dependent is refilled and the listeners told all the same.
    try {
        SignalDataChanged();
    } catch (...) {
        ReportRefillFailure();
    }
}

void TChartSeries::SignalDataChanged() {
    // A dependent that cannot follow goes on to the caller (an editor shows it), yet the change
    // this series made stands: its listeners are told of it first.
    std::exception_ptr failure;
    const TSeriesFreedCheck alive(*this);
    try {
        NotifyLinkedSeries(lscFull, 0);
    } catch (...) {
        failure = std::current_exception();
    }
    if (!alive.Freed()) BroadcastEvent(seDataChanged);
    if (failure) std::rethrow_exception(failure);
}

void TChartSeries::NotifyLinkedSeries(TLinkedSeriesChange kind, int index) {
    if (FUpdateCount > 0) return;
    // A handler that fails leaves the dependents no less bound to follow.
    std::exception_ptr failure;
    const TSeriesFreedCheck alive(*this);
    if (OnLinkedChange) {
        try {
            OnLinkedChange(*this, kind, index);
        } catch (...) {
            failure = std::current_exception();
        }
    }
    if (!alive.Freed()) NotifyDependents(kind, index);
    if (failure) std::rethrow_exception(failure);
}

// --- Extra stored properties.

void TChartSeries::DefineProperties(TFiler& filer) {
    TCustomChartSeries::DefineProperties(filer);
    // Custom axes are stored by their place among the chart's custom axes; a place that does
    // not exist (a damaged stream) keeps the standard axis.
    auto define = [&](const char* name, TChartAxis* axis, void (TChartSeries::*set)(TChartAxis*)) {
        filer.DefineProperty(
            name,
            [this, set](TReader& r) {
                const int64_t index = r.ReadInteger();
                if (FParentChart)
                    if (TChartAxis* a = FParentChart->CustomAxisAt(index)) (this->*set)(a);
            },
            [axis](TWriter& w) { w.WriteInteger(axis->Index()); }, axis && axis->Index() >= 0);
    };
    define("CustomHorizAxis", FCustomHorizAxis, &TChartSeries::SetCustomHorizAxis);
    define("CustomVertAxis", FCustomVertAxis, &TChartSeries::SetCustomVertAxis);
    // The colour the chart gave a series without its own. Joining the chart being read, the
    // series takes the first colour the series before it leave free: after a copy, a palette
    // change or a deleted neighbour that is not the colour shown. Streams without it read as
    // they always did.
    filer.DefineProperty(
        "AutomaticColor",
        [this](TReader& r) {
            const auto shown = TColor(r.ReadInteger());
            if (FColor == clDefault) FDefaultSeriesColor = shown;
        },
        [this](TWriter& w) { w.WriteInteger(int64_t(FDefaultSeriesColor)); },
        FParentChart && FColor == clDefault && FDefaultSeriesColor != clDefault);
    DefineSourceProperties(filer);
    DefineDataProperty(filer);
}
