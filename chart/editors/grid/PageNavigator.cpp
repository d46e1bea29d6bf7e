/*
 * Pages a chart's points: the bar keeps its panel only when it is an axis panel, the move buttons
 * act on the chart's page object, and EnableButtons greys the moves that would leave the page
 * range. A page change or a series' data change reaching the bar as a listener runs the enabling
 * again, since either can change the current page or the page count. Print asks for a page range
 * only when there are two or more pages.
 */
#include "chart/editors/grid/PageNavigator.h"

#include "chart/engine/panel/AxisPanel.h"
#include "chart/engine/panel/ChartPage.h"
#include "chart/engine/panel/SeriesEvents.h"
#include "platform/classes/Publisher.h"
#include "platform/ui/PrintDialog.h"

void TChartPageNavigator::Publish(TPublisher<TChartPageNavigator>& p) {
    p.Component("Chart", &TChartPageNavigator::Chart, &TChartPageNavigator::SetChart);
}

TChartPageNavigator::TChartPageNavigator(TComponent* owner) : TCustomTeeNavigator(owner) {}

TChartPageNavigator::~TChartPageNavigator() = default;

TCustomAxisPanel* TChartPageNavigator::Chart() const {
    return static_cast<TCustomAxisPanel*>(Panel());
}

void TChartPageNavigator::SetChart(TCustomAxisPanel* chart) { SetPanel(chart); }

void TChartPageNavigator::SetPanel(TCustomTeePanel* panel) {
    // Any other panel becomes nullptr, so the static_cast in Chart() only ever sees an axis panel
    // or none.
    TCustomTeeNavigator::SetPanel(dynamic_cast<TCustomAxisPanel*>(panel));
}

void TChartPageNavigator::TeeEvent(TTeeEvent* event) {
    if (dynamic_cast<TChartChangePage*>(event)) {
        EnableButtons();
    } else if (auto* s = dynamic_cast<TTeeSeriesEvent*>(event)) {
        if (s->Event == seDataChanged) EnableButtons();
    }
}

void TChartPageNavigator::EnableButtons() {
    // Example: 3 pages with page 3 current turn First and Prior on and Next and Last off; without
    // a chart all four are off.
    const int current = Chart() ? Chart()->CurrentPage() : 1;
    const int count = PageCount();
    const bool on = Enabled() && Chart();
    Button(nbFirst)->SetEnabled(on && current > 1);
    Button(nbPrior)->SetEnabled(on && current > 1);
    Button(nbNext)->SetEnabled(on && current < count);
    Button(nbLast)->SetEnabled(on && current < count);
}

int TChartPageNavigator::PageCount() { return Chart() ? Chart()->Pages()->Count() : 1; }

void TChartPageNavigator::Print() {
    TCustomAxisPanel* chart = Chart();
    if (!chart) return;
    const int count = PageCount();
    // With no pages or one, page 1 prints without a dialog.
    if (count < 2) {
        chart->PrintPages(1, 1);
        return;
    }
    TPrintDialog dialog(nullptr);
    dialog.SetOptions({poPageNums});
    dialog.SetPrintRange(prPageNums);
    dialog.SetMinPage(1);
    dialog.SetMaxPage(count);
    dialog.SetFromPage(1);
    dialog.SetToPage(count);
    // A cancelled dialog prints nothing.
    if (dialog.Execute()) chart->PrintPages(dialog.FromPage(), dialog.ToPage());
}

void TChartPageNavigator::BtnClick(TTeeNavigateBtn index) {
    if (TCustomAxisPanel* chart = Chart()) {
        TChartPage& pages = *chart->Pages();
        switch (index) {
            case nbFirst:
                pages.SetCurrent(1);
                break;
            case nbPrior:
                pages.PreviousPage();
                break;
            case nbNext:
                pages.NextPage();
                break;
            case nbLast:
                pages.SetCurrent(PageCount());
                break;
            default:
                break;
        }
    }
    // Buttons other than the four moves change no page here; the base call then enables the
    // buttons again for the new page.
    TCustomTeeNavigator::BtnClick(index);
}
