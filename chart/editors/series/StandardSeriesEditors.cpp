/*
 * Registers the standard series editor form classes on the first start-up only, counting repeated
 * calls; shutdown only counts down and unregisters nothing.
 */
#include "chart/editors/series/StandardSeriesEditors.h"

#include "chart/editors/series/AreaSeriesEditor.h"
#include "chart/editors/series/BarSeriesEditor.h"
#include "chart/editors/series/FastLineSeriesEditor.h"
#include "chart/editors/series/LineSeriesEditor.h"
#include "chart/editors/series/StackBarSeriesEditor.h"
#include "platform/classes/ClassRegistry.h"

namespace {

int StartupCount = 0;

}  // namespace

void StandardSeriesEditorsUnitStartup() {
    // Only the first call registers; later calls just raise the count.
    if (StartupCount++ > 0) return;
    RegisterClasses({&TCustomSeriesEditor::StaticClass(), &TFastLineSeriesEditor::StaticClass(),
                     &TAreaSeriesEditor::StaticClass(), &TStackBarSeriesEditor::StaticClass(),
                     &TBarSeriesEditor::StaticClass()});
}

void StandardSeriesEditorsUnitShutdown() {
    // The count never goes below zero, so a shutdown without a start-up does nothing.
    if (StartupCount > 0) --StartupCount;
}
