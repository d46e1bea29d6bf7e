/*
 * Builds the form for one sub-page of the chart editor's Chart page, chosen by index, and reloads
 * a page form that already exists. Each form gets the dialog as its owner and starts on the chart
 * or on one of its parts: the left axis for the axis page, the left wall for the walls page.
 */
#include "chart/editors/shell/ChartSubPages.h"

#include "chart/editors/pages/AxisPage.h"
#include "chart/editors/pages/GeneralPage.h"
#include "chart/editors/pages/LegendPage.h"
#include "chart/editors/pages/PagingPage.h"
#include "chart/editors/pages/PanelPage.h"
#include "chart/editors/pages/SeriesPage.h"
#include "chart/editors/pages/TitlesPage.h"
#include "chart/editors/pages/View3DPage.h"
#include "chart/editors/pages/WallsPage.h"
#include "chart/editors/shell/ChartEditForm.h"
#include "chart/editors/shell/ChartEditorTypes.h"
#include "chart/engine/panel/Chart.h"
#include "chart/engine/panel/ChartWalls.h"

TForm* CreateChartSubPage(TChartEditForm* dialog, TCustomChart& chart, int index) {
    switch (index) {
        case cetGeneral:
            return new TFormTeeGeneral(dialog, &chart);
        case cetAxis: {
            // The hook keeps only the dialog pointer and looks up the series page each time it
            // fires. It does nothing while that page has not been made yet.
            auto* page = new TFormTeeAxis(dialog, chart.LeftAxis());
            // A custom axis turned horizontal or vertical moves between the series page's axis
            // lists.
            page->OnHorizontalChange = [dialog](TChartAxis*) {
                if (TFormTeeSeries* series = dialog->SeriesPage()) series->RefreshAxisChoices();
            };
            return page;
        }
        case cetTitles:
            return TFormTeeTitle::CreateForTitle(dialog, chart.Title(), &chart);
        case cetLegend:
            return TFormTeeLegend::CreateForLegend(dialog, chart.Legend());
        case cetPanel:
            return new TFormTeePanel(dialog, &chart);
        case cetPaging:
            return new TFormTeePage(dialog, &chart);
        case cetWalls:
            return new TFormTeeWall(dialog, chart.Walls()->Left());
        case cet3D:
            return new TFormTee3D(dialog, &chart);
        // Any index without a case here, including values outside the listed sub-pages, gives
        // null.
        default:
            return nullptr;
    }
}

void ReloadChartSubPage(TForm& page) {
    // Pages that are not a TChartPageForm are left as they are.
    if (auto* chartPage = dynamic_cast<TChartPageForm*>(&page)) chartPage->Reload();
}
