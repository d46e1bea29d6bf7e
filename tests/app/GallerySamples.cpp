/*
 * Builds the sample charts the end-to-end checks walk. GalleryKeys snapshots the series type
 * registry as keys, and EntryOf turns a key back into an entry for TGalleryRoundTrip to build.
 * Series samples then get sample values on every series. Function samples get source series of the
 * first gallery class the function accepts, found by creating and freeing candidates.
 * StreamOnlyClasses compares the class registry with both galleries.
 */
#include "tests/app/GallerySamples.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "chart/engine/functions/TeeFunction.h"
#include "chart/engine/panel/ChartTools.h"
#include "chart/engine/series/SeriesTypes.h"
#include "platform/classes/ClassRegistry.h"
#include "tests/chart/series/GalleryRoundTrip.h"

std::vector<TGalleryKey> GalleryKeys() {
    std::vector<TGalleryKey> keys;
    for (int i = 0; i < SeriesTypeList().Count(); ++i) {
        const TTeeSeriesType& e = *SeriesTypeList()[i];
        // Each entry field is copied one for one, so EntryOf rebuilds an equal entry.
        keys.push_back({e.SeriesClassRef, e.FunctionClassRef, e.DescriptionText, e.PageText,
                        e.SampleSeriesCount, e.VariantIndex});
    }
    return keys;
}

TTeeSeriesType EntryOf(const TGalleryKey& k) {
    return {k.Series, k.Function, k.Description, k.Page, k.SampleSeries, k.Variant};
}

std::string EntryName(const TGalleryKey& e) {
    // A function entry is named by its function class rather than its series class. For example, a
    // Line entry with variant 2 reads TLineSeries "Line" variant 2, and a null Description gives
    // empty quotes.
    const TClass cls = e.Function ? e.Function : e.Series;
    return cls->ClassName() + " \"" + (e.Description ? *e.Description : std::string()) + "\"" +
           (e.Variant ? " variant " + std::to_string(e.Variant) : std::string());
}

void NameSampleComponents(TGalleryRoundTrip& trip) {
    // One counter serves series and functions, so two unnamed series each with an unnamed function
    // become WalkSeries1, WalkFunction2, WalkSeries3, WalkFunction4.
    int n = 0;
    for (TChartSeries* s : trip.Chart->SeriesList()) {
        if (s->Name().empty()) s->SetName("WalkSeries" + std::to_string(++n));
        if (s->Function() && s->Function()->Name().empty())
            s->Function()->SetName("WalkFunction" + std::to_string(++n));
    }
    // Tools are named by their index instead, so named tools leave gaps in the numbering.
    for (int i = 0; i < trip.Chart->Tools().Count(); ++i)
        if (trip.Chart->Tools().GetTool(i)->Name().empty())
            trip.Chart->Tools().GetTool(i)->SetName("WalkTool" + std::to_string(i));
}

void MakeSeriesSample(TGalleryRoundTrip& trip, const TGalleryKey& key) {
    trip.MakeGallerySample(EntryOf(key));
    // Every series on the sample chart gets values, not only trip.Series.
    for (int i = 0; i < trip.Chart->SeriesCount(); ++i)
        trip.Chart->GetSeries(i)->FillSampleValues();
}

TClass GallerySourceClassFor(const TChartSeries& series) {
    for (int i = 0; i < SeriesTypeList().Count(); ++i) {
        const TTeeSeriesType& e = *SeriesTypeList()[i];
        if (!e.SeriesClassRef || e.FunctionClassRef || e.VariantIndex != 0) continue;
        TChartSeries* candidate = CreateAs<TChartSeries>(e.SeriesClassRef, nullptr);
        const bool taken = series.AcceptsAsSource(candidate);
        TObject::Free(candidate);
        if (taken) return e.SeriesClassRef;
    }
    return nullptr;
}

bool MakeFunctionSample(TGalleryRoundTrip& trip, const TGalleryKey& key) {
    trip.MakeGallerySample(EntryOf(key));
    // A function entry whose sample has no function cannot be given sources, so the test fails
    // here.
    if (!trip.Function()) {
        ADD_FAILURE() << EntryName(key) << ": no function on its gallery sample";
        return false;
    }
    return GiveFunctionSources(trip);
}

bool GiveFunctionSources(TGalleryRoundTrip& trip) {
    // A function needing no source is done without any series added.
    if (trip.Function()->NoSourceRequired) return true;
    const TClass sourceClass = GallerySourceClassFor(*trip.Series);
    if (!sourceClass) {
        ADD_FAILURE() << "no series of the gallery is a source it takes";
        return false;
    }
    trip.FillSource(sourceClass);
    // A function over several sources gets a second one.
    if (!trip.Function()->SingleSource) {
        // The second source has the same class as the first and goes on the same chart.
        TChartSeries* second = CreateChartSeries(&trip.Window, trip.Chart, sourceClass);
        second->FillSampleValues();
        trip.Series->ValidateAndAddSource(second, false);
    }
    return true;
}

std::vector<TClass> StreamOnlyClasses(const std::vector<TClass>& before) {
    const std::vector<TGalleryKey> entries = GalleryKeys();
    std::vector<TClass> out;
    for (TClass cls : RegisteredClasses()) {
        // Classes already in before are skipped, so only those registered since count.
        if (std::find(before.begin(), before.end(), cls) != before.end()) continue;
        if (!cls->InheritsFrom(TChartSeries::StaticClass()) &&
            !cls->InheritsFrom(TTeeCustomTool::StaticClass()))
            continue;
        // A series class counts as listed when any gallery entry uses it as its series class,
        // function entries included. A tool class counts when the tool registry holds it.
        const bool listed = std::any_of(entries.begin(), entries.end(),
                                        [&](const TGalleryKey& e) { return e.Series == cls; }) ||
                            ToolTypeList().IndexOf(cls) >= 0;
        if (!listed) out.push_back(cls);
    }
    return out;
}
