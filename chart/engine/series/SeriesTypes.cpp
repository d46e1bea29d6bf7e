/*
 * Keeps the two process-wide registries, one of gallery entries and one of tool classes, and the
 * functions that add and remove their entries. Both sit in unique_ptrs that SeriesTypeList and
 * ToolTypeList create on first call, so every function here reaches them through those accessors.
 * The series and function helpers all end in AddSeriesTypeEntry, which skips a repeated plain
 * entry but always appends variants. Each registration also registers its class by name before the
 * entry is added. SeriesTypeDescription reads the plain entry back to name a series' class.
 */
#include "chart/engine/series/SeriesTypes.h"

#include <algorithm>

#include "chart/engine/series/ChartSeries.h"
#include "chart/foundation/LibraryTexts.h"
#include "platform/classes/ClassRegistry.h"

namespace {
std::unique_ptr<TTeeSeriesTypes> SeriesTypeRegistry;
std::unique_ptr<TTeeToolTypes> ToolTypeRegistry;

// isSeries chooses which class field is matched. Example: removing A from [A, A, B] deletes at 0
// twice, leaving [B] with i still 0, then keeps B and stops at i = 1.
void RemoveSeriesTypeEntries(bool isSeries, TClass cls) {
    TTeeSeriesTypes& list = SeriesTypeList();
    // Deleting moves the next entry under the same index: advance only past a kept one.
    int i = 0;
    while (i < list.Count()) {
        const TTeeSeriesType* e = list[i];
        if ((isSeries ? e->SeriesClassRef : e->FunctionClassRef) == cls)
            list.Delete(i);
        else
            ++i;
    }
}
}  // namespace

TTeeSeriesType* TTeeSeriesTypes::FindBySeriesClass(TClass seriesClass) const {
    for (const auto& e : FItems)
        if (e->SeriesClassRef == seriesClass && !e->FunctionClassRef) return e.get();
    return nullptr;
}

int TTeeToolTypes::IndexOf(TClass toolClass) const {
    const auto it = std::find(FItems.begin(), FItems.end(), toolClass);
    return it == FItems.end() ? -1 : int(it - FItems.begin());
}

TTeeSeriesTypes& SeriesTypeList() {
    if (!SeriesTypeRegistry) SeriesTypeRegistry = std::make_unique<TTeeSeriesTypes>();
    return *SeriesTypeRegistry;
}

TTeeToolTypes& ToolTypeList() {
    if (!ToolTypeRegistry) ToolTypeRegistry = std::make_unique<TTeeToolTypes>();
    return *ToolTypeRegistry;
}

void FreeSeriesTypeRegistries() {
    SeriesTypeRegistry.reset();
    ToolTypeRegistry.reset();
}

void AddSeriesTypeEntry(TClass seriesClass, TClass functionClass, const std::string* description,
                        const std::string* page, int sampleSeriesCount, int variantIndex) {
    // Class registration happens even when the entry then turns out to be a repeat and is not
    // added.
    if (seriesClass) RegisterClass(seriesClass);
    if (functionClass) RegisterClass(functionClass);
    TTeeSeriesTypes& list = SeriesTypeList();
    // A repeat means the same pair of classes, so one series class may appear once with each of
    // several function classes.
    if (variantIndex == 0)
        for (int i = 0; i < list.Count(); ++i)
            if (list[i]->SeriesClassRef == seriesClass &&
                list[i]->FunctionClassRef == functionClass)
                return;
    list.Add(std::make_unique<TTeeSeriesType>(TTeeSeriesType{
        seriesClass, functionClass, description, page, sampleSeriesCount, variantIndex}));
}

void RegisterSeriesClass(TClass seriesClass, const std::string* description,
                         const std::string* page, int sampleSeriesCount) {
    AddSeriesTypeEntry(seriesClass, nullptr, description, page, sampleSeriesCount, 0);
}

void RegisterStandardSeries(TClass seriesClass, const std::string* description) {
    RegisterSeriesClass(seriesClass, description, &TxtStandard, 2);
}

void RegisterFunctionClass(TClass functionClass, const std::string* description,
                           const std::string* page, int sampleSeriesCount) {
    AddSeriesTypeEntry(nullptr, functionClass, description, page, sampleSeriesCount, 0);
}

void RegisterStandardFunction(TClass functionClass, const std::string* description) {
    RegisterFunctionClass(functionClass, description, &TxtStandard, 2);
}

void UnregisterSeriesClasses(std::initializer_list<TClass> classes) {
    for (TClass c : classes) RemoveSeriesTypeEntries(true, c);
}

void UnregisterFunctionClasses(std::initializer_list<TClass> classes) {
    for (TClass c : classes) RemoveSeriesTypeEntries(false, c);
}

void RegisterToolClasses(std::initializer_list<TClass> classes) {
    TTeeToolTypes& list = ToolTypeList();
    for (TClass c : classes) {
        // A class already listed is skipped before it is registered again.
        if (list.IndexOf(c) >= 0) continue;
        RegisterClass(c);
        list.Add(c);
    }
}

void UnregisterToolClasses(std::initializer_list<TClass> classes) {
    TTeeToolTypes& list = ToolTypeList();
    for (TClass c : classes)
        if (const int i = list.IndexOf(c); i >= 0) list.Delete(i);
}

std::string SeriesTypeDescription(const TChartSeries& series) {
    const TTeeSeriesType* e = SeriesTypeList().FindBySeriesClass(&series.ClassType());
    // Falls back to the class name when the class has no plain entry or its entry has no
    // description text.
    if (e && e->DescriptionText) return *e->DescriptionText;
    return series.ClassName();
}
