#pragma once
// The registered classes on sample charts, as the end-to-end checks make them: every gallery
// entry (found by walking the series and function galleries, never by a list of names), every
// tool of the tool registry and the classes the libraries register for streams only, each on the
// chart its gallery (or the tools page) makes for it.
#include <string>
#include <vector>

#include "platform/classes/Object.h"

class TChartSeries;
class TGalleryRoundTrip;
struct TTeeSeriesType;

// One gallery entry by what it registers.
struct TGalleryKey {
    TClass Series;
    TClass Function;
    const std::string* Description;
    const std::string* Page;
    int SampleSeries;
    int Variant;
    bool operator==(const TGalleryKey&) const = default;
};

std::vector<TGalleryKey> GalleryKeys();
TTeeSeriesType EntryOf(const TGalleryKey& key);
// "TLineSeries \"Line\"", with its variant when not 0.
std::string EntryName(const TGalleryKey& key);

// Components of trip's chart without a name get one (series, functions, tools): a chart text
// finds an element by its name.
void NameSampleComponents(TGalleryRoundTrip& trip);

// The gallery's sample of a series entry, then the sample values the series editor's data page
// gives every series of it.
void MakeSeriesSample(TGalleryRoundTrip& trip, const TGalleryKey& key);
// The function of trip's series given what it computes from: a function that needs a source gets
// one of the first gallery class it takes (two for a function over several sources). False, with
// a failure, when no series of the gallery is a source it takes.
bool GiveFunctionSources(TGalleryRoundTrip& trip);
// The gallery's sample of a function entry, given its sources.
bool MakeFunctionSample(TGalleryRoundTrip& trip, const TGalleryKey& key);
// The first series class of the gallery that series takes as a source, none when it takes none.
TClass GallerySourceClassFor(const TChartSeries& series);

// The classes registered for streams only (a series or a tool neither in a gallery nor among the
// tools) among those registered after before.
std::vector<TClass> StreamOnlyClasses(const std::vector<TClass>& before);
