// Paging a chart's points, and printing a chart page by page.
#include "chart/engine/panel/ChartPage.h"

#include <algorithm>

#include "chart/engine/axes/ChartAxis.h"
#include "chart/engine/panel/AxisPanel.h"
#include "chart/engine/series/ChartSeries.h"
#include "chart/foundation/LibraryTexts.h"
#include "platform/classes/Publisher.h"
#include "platform/graphics/Printer.h"

// Keeps a chart's paging state (current page, points per page and two scaling flags) and counts
// pages from the point counts of the active series. Each setter repaints the chart only when its
// value changes. SetCurrent clamps the page to 1..Count() unless the chart is loading, then
// repaints, broadcasts a page-change event and calls the chart's OnPageChange handler. Assign
// copies the four fields directly, bypassing the setters. PrintPages prints a panel one chart page
// per printer page, restores the page shown before printing, and aborts the job on any exception.
TChartPage::~TChartPage() = default;

void TChartPage::Publish(TPublisher<TChartPage>& p) {
    p.Boolean("AutoScale", &TChartPage::AutoScale, &TChartPage::SetAutoScale).Default(false);
    p.Integer("Current", &TChartPage::Current, &TChartPage::SetCurrent).Default(1);
    p.Integer("MaxPointsPerPage", &TChartPage::MaxPointsPerPage, &TChartPage::SetMaxPointsPerPage)
        .Default(0);
    p.Boolean("ScaleLastPage", &TChartPage::ScaleLastPage, &TChartPage::SetScaleLastPage)
        .Default(true);
}

void TChartPage::Repaint() {
    if (FChart) FChart->Invalidate();
}

void TChartPage::BroadcastChange() {
    if (FChart) FChart->BroadcastEventOfClass<TChartChangePage>();
}

void TChartPage::SetAutoScale(bool value) {
    if (value == FAutoScale) return;
    FAutoScale = value;
    Repaint();
}

void TChartPage::SetScaleLastPage(bool value) {
    if (value == FScaleLastPage) return;
    FScaleLastPage = value;
    Repaint();
}

bool TChartPage::Loading() const { return FChart && FChart->ComponentState().Contains(csLoading); }

void TChartPage::SetCurrent(int value) {
    // While a stream is read the series are not there yet to count pages: the chart limits the
    // page once it is loaded.
    if (!Loading()) value = std::max(std::min(value, Count()), 1);
    // Clamping comes first, so an out-of-range request that clamps to the current page does
    // nothing: asking for 9 with 3 pages while on page 3 stays silent.
    if (value == FCurrent) return;
    FCurrent = value;
    Repaint();
    BroadcastChange();
    if (FChart && FChart->OnPageChange) FChart->OnPageChange(this);
}

void TChartPage::SetMaxPointsPerPage(int value) {
    if (value < 0) throw ChartException(TxtMaxPointsPerPageMustBe0);
    if (value != FMaxPointsPerPage) {
        FMaxPointsPerPage = value;
        Repaint();
    }
    // Raising the limit can shrink the count: 250 points at 100 per page is 3 pages, and at 200
    // per page it is 2, so page 3 is pulled back to 2. The broadcast follows even when the value
    // is unchanged.
    if (!Loading() && Count() < FCurrent) SetCurrent(Count());
    BroadcastChange();
}

int TChartPage::AxisPageCount(const TChartAxis* axis) const {
    int n = 0;
    for (const TChartSeries* s : FChart->SeriesList())
        if (s->Active() && s->UsesAxis(axis)) n = std::max(n, s->Count());
    // An axis with no active series, or with only empty ones, counts as one page.
    if (n <= 0) return 1;
    // This is a rounding-up division, and FMaxPointsPerPage is positive here because Count returns
    // early otherwise: 250 points at 100 per page is 2 plus 1 for the remainder of 50.
    return n / FMaxPointsPerPage + (n % FMaxPointsPerPage ? 1 : 0);
}

int TChartPage::Count() const {
    if (FMaxPointsPerPage <= 0 || !FChart || FChart->SeriesCount() == 0) return 1;
    // The first series' YMandatory picks the axis pair: bottom and top when true, right and left
    // when false. The larger of the two counts wins.
    const bool vertical = FChart->GetSeries(0)->YMandatory();
    const TChartAxis* a = vertical ? FChart->BottomAxis() : FChart->RightAxis();
    const TChartAxis* b = vertical ? FChart->TopAxis() : FChart->LeftAxis();
    return std::max(AxisPageCount(a), AxisPageCount(b));
}

void TChartPage::NextPage() {
    if (FMaxPointsPerPage > 0 && FCurrent < Count()) SetCurrent(FCurrent + 1);
}

void TChartPage::PreviousPage() {
    if (FMaxPointsPerPage > 0 && FCurrent > 1) SetCurrent(FCurrent - 1);
}

void TChartPage::Assign(const TPersistent* source) {
    auto* other = dynamic_cast<const TChartPage*>(source);
    if (!other) {
        TPersistent::Assign(source);
        return;
    }
    FAutoScale = other->FAutoScale;
    FCurrent = other->FCurrent;
    FMaxPointsPerPage = other->FMaxPointsPerPage;
    FScaleLastPage = other->FScaleLastPage;
}

// --- Printing.

namespace {
// Puts the chart back on the page it showed, on every path out of the printing loop.
class TCurrentPageRestore {
public:
    // The page is saved at construction and set back in the destructor, which also runs when
    // PrintInRect throws.
    explicit TCurrentPageRestore(TChartPage& pages) : FPages(pages), FSaved(pages.Current()) {}
    ~TCurrentPageRestore() { FPages.SetCurrent(FSaved); }
    TCurrentPageRestore(const TCurrentPageRestore&) = delete;
    TCurrentPageRestore& operator=(const TCurrentPageRestore&) = delete;

private:
    TChartPage& FPages;
    int FSaved;
};
}  // namespace

void TCustomAxisPanel::PrintPages(int fromPage, int toPage) {
    TPrinter* printer = Printer();
    if (!Name().empty()) printer->SetTitle(Name());
    printer->BeginDoc();
    try {
        // A bound of 0 means the whole range: page 1 up to PageCount().
        if (toPage == 0) toPage = PageCount();
        if (fromPage == 0) fromPage = 1;
        {
            // The inner scope puts the page back before EndDoc or the catch block runs.
            TCurrentPageRestore restore(*FPages);
            const TRect r = PrintPageRect();
            for (int page = fromPage; page <= toPage; ++page) {
                FPages->SetCurrent(page);
                PrintInRect(r);
                // A new printer page is started only between chart pages, so none is left blank at
                // the end.
                if (page < toPage) printer->NewPage();
            }
        }
        printer->EndDoc();
    } catch (...) {
        printer->Abort();
        // EndDoc is called after Abort only if the printer still reports printing, and the
        // exception is then rethrown.
        if (printer->Printing()) printer->EndDoc();
        throw;
    }
}
