/*
 * Starts the chart library for as long as one object lives. The constructor loads the texts and
 * then starts the units, foundation first. The destructor shuts units down in the reverse of that
 * order and frees the texts last, the reverse of their loading.
 */
#pragma once
// The chart library's start-up, as the program runs it before any editor opens.
#include "chart/editors/forms/EditorFormsStartup.h"
#include "chart/editors/series/CircledAnd3DEditorsStartup.h"
#include "chart/editors/series/StandardSeriesEditors.h"
#include "chart/engine/ChartEngineStartup.h"
#include "chart/foundation/FoundationStartup.h"
#include "chart/foundation/LibraryTexts.h"

struct TLibraryStartup {
    TLibraryStartup() {
        LoadCoreTexts();
        LoadExtendedTexts();
        FoundationUnitStartup();
        ChartEngineUnitStartup();
        EditorFormsUnitStartup();
        StandardSeriesEditorsUnitStartup();
        CircledAnd3DEditorsUnitStartup();
    }
    ~TLibraryStartup() {
        CircledAnd3DEditorsUnitShutdown();
        StandardSeriesEditorsUnitShutdown();
        ChartEngineUnitShutdown();
        FoundationUnitShutdown();
        FreeExtendedTexts();
        FreeCoreTexts();
    }
};
