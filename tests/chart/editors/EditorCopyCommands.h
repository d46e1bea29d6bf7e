#pragma once
// The chart editor's copy commands as the user gives them, on an editor form that shows the
// chart: the series list's Clone, its Change with the gallery's sample of the series' own class
// chosen (then OK), and the tools page's Clone.
#include <QPoint>
#include <algorithm>
#include <vector>

#include "chart/editors/gallery/GalleryPanel.h"
#include "chart/editors/gallery/SeriesGallery.h"
#include "chart/editors/pages/ToolsPage.h"
#include "chart/editors/shell/ChartEditForm.h"
#include "chart/editors/shell/ChartListBox.h"
#include "chart/engine/panel/AxisPanel.h"
#include "chart/engine/panel/ChartLists.h"
#include "chart/engine/panel/ChartTools.h"
#include "chart/engine/series/ChartSeries.h"
#include "platform/ui/Button.h"
#include "platform/ui/PageControl.h"
#include "platform/ui/SpeedButton.h"
#include "platform/ui/TabControl.h"
#include "tests/chart/editors/ModalRunner.h"
#include "tests/platform/ui/UserInput.h"

inline void ClickCommand(TControl* c) { TUserInput().Click(c, QPoint(6, c->Height() / 2)); }

// The series' row chosen in the series list; false when the list does not show the series.
inline bool ChooseSeriesRow(TChartEditForm& f, TChartSeries* series) {
    for (int row = 0; row < f.LBSeries->Count(); ++row)
        if (f.LBSeries->SeriesAt(row) == series) {
            f.LBSeries->SelectSeries(row);
            f.LBSeriesRefreshButtons();
            return true;
        }
    return false;
}

// The series the chart holds that it did not hold before.
inline TChartSeries* SeriesAdded(TCustomAxisPanel& chart,
                                 const std::vector<TChartSeries*>& before) {
    for (TChartSeries* s : chart.SeriesList())
        if (std::find(before.begin(), before.end(), s) == before.end()) return s;
    return nullptr;
}

// "Clone" of the series list on the series' row; the copy, none when no copy was made (or the
// list does not show the series).
inline TChartSeries* CloneInSeriesList(TChartEditForm& f, TChartSeries* series) {
    TCustomAxisPanel& chart = *series->ParentChart();
    const std::vector<TChartSeries*> before(chart.SeriesList().begin(), chart.SeriesList().end());
    if (!ChooseSeriesRow(f, series)) return nullptr;
    ClickCommand(f.BCloneSeries);
    return SeriesAdded(chart, before);
}

// The gallery's sample of the class shown as `variant` (the registered entry's variant number),
// on the page the gallery shows; none when the page has no such sample.
inline TGalleryChart* GallerySampleOf(TTeeGallery& g, TClass cls, int variant) {
    TChartList& charts = g.ChartGalleryPanel1->Charts();
    for (int i = 0; i < charts.Count(); ++i)
        if (charts[i]->SeriesCount() > 0 && &charts[i]->GetSeries(0)->ClassType() == cls &&
            charts[i]->Tag() == variant)
            return charts[i];
    return nullptr;
}

// "Change" of the series list on the series' row, a sample of the series' own class clicked on
// the page that shows it, then OK: by default the sample the gallery focuses for the series (its
// type as the user sees it picked), else the entry of `variant`. The series that took its place,
// none when the gallery offered no such sample (or the list does not show the series).
inline TChartSeries* ChangeToOwnTypeInGallery(TChartEditForm& f, TChartSeries* series,
                                              int variant = -1) {
    TCustomAxisPanel& chart = *series->ParentChart();
    const TClass cls = &series->ClassType();
    const int index = chart.SeriesList().IndexOf(series);
    if (!ChooseSeriesRow(f, series)) return nullptr;
    bool chosen = false;
    // The list asks the gallery, which the list's owner owns.
    TModalRunner<TTeeGallery> gallery(f.LBSeries->Owner(), [&](TTeeGallery& g) {
        for (int page = 0; page < g.TabPages->Tabs()->Count() && !chosen; ++page) {
            g.TabPages->SetTabIndex(page);
            g.TabPagesChange();
            TGalleryChart* sample = g.ChartGalleryPanel1->SelectedChart();
            if (variant >= 0 || !sample || sample->SeriesCount() == 0 ||
                &sample->GetSeries(0)->ClassType() != cls)
                sample = GallerySampleOf(g, cls, std::max(variant, 0));
            if (!sample) continue;
            TUserInput().Click(sample, QPoint(sample->Width() / 2, sample->Height() / 2));
            chosen = g.ChartGalleryPanel1->SelectedChart() == sample;
        }
        ClickCommand(chosen ? g.Button1 : g.Button2);
    });
    ClickCommand(f.BChangeTypeSeries);
    if (!chosen || index < 0 || index >= chart.SeriesCount()) return nullptr;
    return chart.GetSeries(index);
}

// "Clone" of the tools page on the tool's row (the page brought to the front first); the copy.
inline TTeeCustomTool* CloneOnToolsPage(TChartEditForm& f, TTeeCustomTool* tool) {
    TUserInput::ClickTab(f.TabTools);
    TFormTeeTools* page = f.ToolsPage();
    if (!page) return nullptr;
    TChartTools& tools = *page->Tools();
    const int before = tools.Count();
    page->SelectTool(tool);
    if (page->SelectedTool() != tool) return nullptr;
    ClickCommand(page->BClone);
    return tools.Count() == before + 1 ? tools.GetTool(before) : nullptr;
}
