// Copying a series: settings, points from another series, and the six steps of Assign.
#include <algorithm>

#include "chart/engine/axes/ChartAxis.h"
#include "chart/engine/functions/TeeFunction.h"
#include "chart/engine/panel/AxisPanel.h"
#include "chart/engine/panel/ChartTools.h"
#include "chart/engine/series/ChartSeries.h"
#include "chart/engine/series/DataSourcesList.h"
#include "chart/engine/series/SeriesCopyRead.h"
#include "chart/engine/series/SeriesMarks.h"
#include "chart/engine/series/SeriesSource.h"

int TChartSeries::AddPointValuesFrom(const TChartSeries& source, int i) {
    // The values as the source keeps them, as its further lists are read, not as a class shows
    // them (a mirrored wind rose shows 360 - angle): a copy would show them turned again.
    double x = (*source.FX)[i];
    double y = (*source.FY)[i];
    if (source.FYMandatory != FYMandatory) std::swap(x, y);
    FX->TempValue = x;
    const int index = FX->InsertTempOrdered();
    FY->InsertValue(index, y);
    for (int j = 2; j < FValueLists.Count(); ++j) {
        const double v =
            j < source.FValueLists.Count() ? (*source.FValueLists.ValueList(j))[i] : 0.0;
        FValueLists.ValueList(j)->InsertValue(index, v);
    }
    return index;
}

int TChartSeries::AddPointFrom(const TChartSeries& source, int i) {
    const int index = AddPointValuesFrom(source, i);
    // Every point keeps a colour entry once the list exists, and a label once labels exist.
    InsertPointColor(index, source.StoredPointColor(i));
    const std::string label = source.FLabels.Label(i);
    if (!label.empty() || FLabels.Count() > 0) FLabels.InsertLabel(index, label);
    if (!Updating()) NotifyValueAdded(index);
    return index;
}

void TChartSeries::LoadFromSeries(const TChartSeries& source) {
    if (FFunction && !FFunction->CanComputeFrom(source)) {
        FFunction->FWaitsForLayout = true;
        return;
    }
    TSeriesUpdate update(*this);
    Clear();
    if (FFunction) {
        FFunction->FWaitsForLayout = FFunction->ComputesOnScreen();
        // The results lie on the source's scales.
        FX->SetDateTime(source.FX->DateTime());
        FY->SetDateTime(source.FY->DateTime());
        FFunction->ComputeFromSources(const_cast<TChartSeries*>(&source));
        return;
    }
    if (!CanCopyFrom(source)) return;
    for (int i = 0; i < source.Count(); ++i) AddPointFrom(source, i);
}

void TChartSeries::CopyValuesFrom(const TChartSeries& source) {
    // A copy holds the points as the source does: an order chosen for the positions moves no
    // point until they are sorted, and a copy that sorted them would draw otherwise (the line
    // joins them in another order, the legend lists the values in another order).
    struct TOrderHeld {
        TChartValueList& List;
        const TChartListOrder Order = List.Order();
        ~TOrderHeld() { List.SetOrder(Order); }
    } held{*FX};
    // A function that needs no source (y = f(x)) has none in the original either: computing
    // from it gives nothing without the handler, which a series read from a file lacks (and a
    // clone does not take). The copy loads the points the original shows as a series without a
    // function does (the function set aside meanwhile); the refresh that ends the copy computes
    // them again where the handler came along.
    const bool computed = FFunction && !FFunction->NoSourceRequired;
    if (computed) {
        LoadFromSeries(source);
    } else {
        struct TFunctionAside {
            TTeeFunction*& Slot;
            TTeeFunction* const Kept = Slot;
            explicit TFunctionAside(TTeeFunction*& slot) : Slot(slot) { Slot = nullptr; }
            ~TFunctionAside() { Slot = Kept; }
        } aside{FFunction};
        FX->SetOrder(loNone);
        LoadFromSeries(source);
    }
    // A mark the user dragged goes with its point, so that the copy draws the same picture. Not
    // into points a function computed, nor into a copy turned crosswise (it draws the point
    // elsewhere), nor onto another point where the copy put the points in another order.
    if (computed || source.FYMandatory != FYMandatory) return;
    const TSeriesMarksPositions& placed = source.FMarks->Positions();
    for (int i = 0; i < placed.Count() && i < Count(); ++i) {
        const TSeriesMarkPosition* position = placed.Position(i);
        if (position && position->Custom && (*FX)[i] == (*source.FX)[i] &&
            (*FY)[i] == (*source.FY)[i])
            FMarks->Positions().SetPosition(i, *position);
    }
}

void TChartSeries::CopySettingsFrom(const TChartSeries& source) {
    SetDataSource(nullptr);
    // A vertical and a horizontal series hold values and positions in opposite lists.
    const bool crosswise = source.FYMandatory != FYMandatory;
    FX->Assign(crosswise ? source.FY : source.FX);
    FY->Assign(crosswise ? source.FX : source.FY);
    FXLabelsSource = source.FXLabelsSource;
    FColorSource = source.FColorSource;
    const int lists = std::min(FValueLists.Count(), source.FValueLists.Count());
    for (int i = 2; i < lists; ++i)
        FValueLists.ValueList(i)->Assign(source.FValueLists.ValueList(i));
    // A copy of the same class keeps the names the lists were given; a series of another class
    // keeps the names of its own lists ("Open" is no name for another class' third list).
    if (&ClassType() == &source.ClassType())
        for (int i = 0; i < lists; ++i)
            FValueLists.ValueList(i)->SetName(source.FValueLists.ValueList(i)->Name());
    FMarks->Assign(source.FMarks.get());
    FColor = source.FColor;
    SetDefaultSeriesColor(source.FDefaultSeriesColor);
    FColorEachPoint = source.FColorEachPoint;
    FValueFormat = source.FValueFormat;
    FPercentFormat = source.FPercentFormat;
    // Custom axes are taken only from a series of the same chart: another chart's axis could
    // be freed without this series hearing of it.
    const bool sameChart = FParentChart && FParentChart == source.FParentChart;
    FCustomHorizAxis = sameChart ? source.FCustomHorizAxis : nullptr;
    FHorizAxis = source.FHorizAxis == aCustomHorizAxis && !FCustomHorizAxis ? aBottomAxis
                                                                            : source.FHorizAxis;
    FCustomVertAxis = sameChart ? source.FCustomVertAxis : nullptr;
    FVertAxis =
        source.FVertAxis == aCustomVertAxis && !FCustomVertAxis ? aLeftAxis : source.FVertAxis;
    FSourceFollowOptions = source.FSourceFollowOptions;
    FCursor = source.FCursor;
    FDepth = source.FDepth;
    ResolveAxes();
}

TSeriesCopyRead::TSeriesCopyRead(const TChartSeries* source)
    : FSource(source), FChart(source ? source->ParentChart() : nullptr) {
    Tell(true);
}

TSeriesCopyRead::~TSeriesCopyRead() { Tell(false); }

void TSeriesCopyRead::Tell(bool reading) const {
    if (!FChart) return;
    for (TTeeCustomTool* tool : FChart->Tools()) tool->SeriesCopyRead(*FSource, reading);
}

void TChartSeries::Assign(const TPersistent* source) {
    auto* other = dynamic_cast<const TChartSeries*>(source);
    const TSeriesCopyRead reading(other);
    TCustomChartSeries::Assign(source);
    if (!other) return;
    CopySettingsFrom(*other);
    if (other->FFunction && !FFunction)
        other->FFunction->AttachToSeries(this);
    else if (other->FFunction && FFunction != other->FFunction)
        FFunction->Assign(other->FFunction);  // a copy made with a function of the same class
    DataEnteredByHand = other->DataEnteredByHand;
    // A source component feeds one series only: taking it would empty the original. A copy of
    // a series it feeds holds the points as they are, as its own; a change of type moves the
    // source itself over (ReplaceSeries).
    const bool ownSources =
        std::any_of(other->FDataSources->begin(), other->FDataSources->end(),
                    [](TComponent* c) { return dynamic_cast<TTeeSeriesSource*>(c) != nullptr; });
    if (ownSources) DataEnteredByHand = true;
    // The program has no design state, so a series without data sources always hands its
    // points over; one fed by sources hands the sources over instead.
    if (other->FDataSources->Count() == 0 || DataEnteredByHand) {
        // The per-point mark looks copied with the settings belong to the points copied now.
        TMarksItemsHold keepItems(FMarks->Items());
        CopyValuesFrom(*other);
    } else {
        const std::vector<TComponent*> sources(other->FDataSources->begin(),
                                               other->FDataSources->end());
        for (TComponent* c : sources) ValidateAndAddSource(c, false);
    }
    RefreshFromSource();
}
