// The chart editor opened on its Export or its Print page, in a shown active window: the page's
// first control has the keys, and Tab goes on to the page's next control, not out of the page.
#include <gtest/gtest.h>

#include <functional>

#include "chart/editors/shell/ChartEditor.h"
#include "chart/editors/shell/EditorHostedPages.h"
#include "chart/export/ChartPictureExport.h"
#include "chart/export/ExportDialog.h"
#include "chart/export/ExportEditorPages.h"
#include "chart/export/PrintPreview.h"
#include "chart/export/PrintPreviewDialog.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/ListBox.h"
#include "platform/ui/PageControl.h"
#include "platform/ui/RecordingDialogService.h"
#include "tests/chart/editors/ChartPageFixture.h"
#include "tests/support/ScratchSettings.h"

namespace {

struct TExportLibrary : TLibraryStartup {
    TExportLibrary() {
        PictureExportUnitStartup();
        ExportEditorPagesUnitStartup();
    }
    ~TExportLibrary() { ExportEditorPagesUnitShutdown(); }
};

struct EditorPagesFirstKeys : ChartPageFixture<TExportLibrary> {
    TScratchSettings settings;
    TRecordingDialogService dialogs;
    TChartEditor* ce = new TChartEditor(&window);

    EditorPagesFirstKeys() {
        TLineSeries* line = AddLine("Line1");
        for (int i = 0; i < 3; ++i) line->AddXYPoint(i, i * 0.5);
        ce->SetChart(chart);
    }
};

// The Export page opens on its format list and the Print page on its preview; Tab goes on to the
// format options and to the printer list. The preview was last in its form's tab order, so the
// first Tab left the Print page for the editor's "Help..." button, past all of the page's
// controls.
TEST_F(EditorPagesFirstKeys, TabGoesFromThePagesFirstControlToItsNext) {
    const struct {
        const char* What;
        TChartEditorTab Tab;
        std::function<TControl*(TChartEditForm&)> First, Next;
    } cases[] = {
        {"export", cetExport,
         [](TChartEditForm& f) {
             return static_cast<TTeeExportForm*>(HostedPageOf(*f.TabExport))->LBFormat;
         },
         [](TChartEditForm& f) {
             return static_cast<TTeeExportForm*>(HostedPageOf(*f.TabExport))->PageOptions;
         }},
        {"print", cetPrintPreview,
         [](TChartEditForm& f) {
             return static_cast<TChartPreview*>(HostedPageOf(*f.TabPrint))->TeePreviewPanel1;
         },
         [](TChartEditForm& f) {
             return static_cast<TChartPreview*>(HostedPageOf(*f.TabPrint))->CBPrinters;
         }},
    };
    for (const auto& c : cases) {
        ce->DefaultTab = c.Tab;
        EditChart(ce, [&](TChartEditForm& f) {
            ASSERT_TRUE(TUserInput::Activate(&f)) << c.What;
            EXPECT_TRUE(TUserInput::FocusIn(c.First(f))) << c.What;
            TUserInput::Tab(&f);
            EXPECT_TRUE(TUserInput::FocusIn(c.Next(f))) << c.What;
            EXPECT_FALSE(TUserInput::FocusIn(f.ButtonHelp)) << c.What;
        });
    }
}

}  // namespace
