/*
 * Registers, at unit startup, the callbacks through which the chart editor builds and refreshes an
 * export page and a print-preview page inside its own sheets, plus a routine that copies a chart's
 * data to the clipboard. Shutdown empties both hooks again. Each create callback builds its form,
 * hides the form's own close button, embeds it in the sheet tagged with the chart and makes it
 * fill the sheet. Each show callback refreshes what depends on the chart as it is at that moment.
 */
#include "chart/export/ExportEditorPages.h"

#include "chart/editors/forms/EditorRoutines.h"
#include "chart/editors/shell/EditorHostedPages.h"
#include "chart/engine/panel/Chart.h"
#include "chart/export/ChartDataExport.h"
#include "chart/export/ExportDialog.h"
#include "chart/export/PrintPreview.h"
#include "chart/export/PrintPreviewDialog.h"
#include "platform/ui/Button.h"
#include "platform/ui/CheckBox.h"
#include "platform/ui/PageControl.h"

namespace {

TForm* CreateExportPage(TComponent* owner, TWinControl& sheet, TCustomChart& chart) {
    auto* page = new TTeeExportForm(owner);
    page->BClose->SetVisible(false);
    EmbedTaggedEditorForm(*page, sheet, &chart);
    page->SetAlign(alClient);
    return page;
}

void ShowExportPage(TForm& form, bool hideNative) {
    auto& page = static_cast<TTeeExportForm&>(form);
    // Hiding the native tab while it is the active page would leave a hidden page selected, so the
    // picture tab takes over in that case.
    page.TabNative->SetTabVisible(!hideNative);
    if (hideNative && page.PageControl1->ActivePage() == page.TabNative)
        page.PageControl1->SetActivePage(page.TabPicture);
    // Shown again, the page refills itself from the chart as it is now.
    page.FormShow();
    page.EnableButtons();
    // The ticked size estimates stay ticked and are taken of the chart as it is now.
    page.RefreshNativeSize();
}

TForm* CreatePrintPage(TComponent* owner, TWinControl& sheet, TCustomChart& chart) {
    auto* page = new TChartPreview(owner);
    page->HideCloseButton();
    EmbedTaggedEditorForm(*page, sheet, &chart);
    page->SetAlign(alClient);
    return page;
}

void ShowPrintPage(TForm& form) {
    static_cast<TChartPreview&>(form).TeePreviewPanel1->Invalidate();
}

void CopyChartData(TCustomChart& chart, bool labels, bool colors) {
    // The exported text always carries a header row and the point index; only labels and colours
    // depend on the caller.
    TSeriesDataText data(&chart, nullptr);
    data.SetIncludeHeader(true);
    data.SetIncludeIndex(true);
    data.SetIncludeLabels(labels);
    data.SetIncludeColors(colors);
    data.CopyToClipboard();
}

}  // namespace

void ExportEditorPagesUnitStartup() {
    // The order is the hosted-pages structure's: create and show for the export page, then create
    // and show for the print page.
    TeeEditorHostedPages = {CreateExportPage, ShowExportPage, CreatePrintPage, ShowPrintPage};
    TeeCopyChartData = CopyChartData;
}

void ExportEditorPagesUnitShutdown() {
    // Once cleared, the editor finds no hooks and no longer calls into this unit.
    TeeEditorHostedPages = {};
    TeeCopyChartData = nullptr;
}
