/*
 * Builds the calendar series' editor. The constructor makes an Options page with check boxes bound
 * to the series' cell visibility, upper-casing and button visibility, then one empty page per cell
 * kind. DoShow loads the bindings, links the Lines button to the series' pen and, on first show
 * only, embeds each cell's shape editor into its page. Without a series, DoShow skips all of this
 * and only finishes loading and calls the base DoShow.
 */
#include "chart/series/calendar/CalendarSeriesEditor.h"

#include "chart/editors/dialogs/PenDialog.h"
#include "chart/editors/dialogs/ShapeEditor.h"
#include "chart/editors/forms/EditorBindings.h"
#include "chart/editors/forms/EditorControls.h"
#include "chart/series/calendar/CalendarSeries.h"
#include "platform/ui/CheckBox.h"
#include "platform/ui/PageControl.h"

namespace {

// Index order matches CalendarCellOf and CellPages, so page i edits cell i.
const char* const CellPageNames[] = {"Days", "Weekdays", "Today", "Sunday", "Trailing", "Months"};

// Indices 0 to 4 pick their own cells, and any other index falls to Months.
TTeeCustomShape* CalendarCellOf(TCalendarSeries& s, int index) {
    switch (index) {
        case 0:
            return s.Days();
        case 1:
            return s.WeekDays();
        case 2:
            return s.Today();
        case 3:
            return s.Sunday();
        case 4:
            return s.Trailing();
        default:
            return s.Months();
    }
}

}  // namespace

TCalendarSeriesEditor::TCalendarSeriesEditor(TComponent* owner) : TEditorForm(owner, true) {
    SetBounds(0, 0, 380, 260);
    PageControl1 = MakeControl<TPageControl>(this);
    PageControl1->SetAlign(alClient);
    TabOptions = MakeTabSheet(this, PageControl1, "Options");
    BLines = MakeControl<TButtonPen>(TabOptions, 8, 8, 90, 25);
    BLines->SetCaption("&Lines...");
    CBWeekDays = MakeCheckBox(TabOptions, 8, 40, 150, "Show &Weekdays");
    CBWeekUpper = MakeCheckBox(TabOptions, 170, 40, 150, "&Uppercase");
    CBTrailing = MakeCheckBox(TabOptions, 8, 64, 150, "&Trailing days");
    CBToday = MakeCheckBox(TabOptions, 8, 88, 150, "Show T&oday");
    CBMonths = MakeCheckBox(TabOptions, 8, 112, 150, "Show &Months");
    CBMonthUpper = MakeCheckBox(TabOptions, 170, 112, 150, "U&ppercase");
    CBPrevious = MakeCheckBox(TabOptions, 8, 136, 180, "Show Pr&evious Button");
    CBNext = MakeCheckBox(TabOptions, 8, 160, 180, "Show Ne&xt Button");
    // CellPages and CellPageNames both hold six entries, so i stays in range for both.
    for (size_t i = 0; i < CellPages.size(); ++i) {
        TTabSheet* tab = MakeTabSheet(this, PageControl1, CellPageNames[i]);
        CellPages[i] = MakeControl<TPageControl>(tab);
        CellPages[i]->SetAlign(alClient);
    }

    using S = TCalendarSeries;
    auto series = [this] { return Series(); };
    // Each of these turns a pointer to a cell getter into a reader or writer for BindCheckBox; for
    // example, visible(&S::Today) reads s.Today()->Visible().
    auto visible = [](auto cell) { return [cell](const S& s) { return (s.*cell)()->Visible(); }; };
    auto setVisible = [](auto cell) {
        return [cell](S& s, bool v) { (s.*cell)()->SetVisible(v); };
    };
    BindCheckBox(*this, CBWeekDays, series, visible(&S::WeekDays), setVisible(&S::WeekDays));
    BindCheckBox(*this, CBTrailing, series, visible(&S::Trailing), setVisible(&S::Trailing));
    BindCheckBox(*this, CBToday, series, visible(&S::Today), setVisible(&S::Today));
    BindCheckBox(*this, CBMonths, series, visible(&S::Months), setVisible(&S::Months));
    BindCheckBox(
        *this, CBWeekUpper, series, [](const S& s) { return s.WeekDays()->UpperCase(); },
        [](S& s, bool v) { s.WeekDays()->SetUpperCase(v); });
    BindCheckBox(
        *this, CBMonthUpper, series, [](const S& s) { return s.Months()->UpperCase(); },
        [](S& s, bool v) { s.Months()->SetUpperCase(v); });
    BindCheckBox(*this, CBPrevious, series, &S::PreviousButtonVisible,
                 &S::SetPreviousButtonVisible);
    BindCheckBox(*this, CBNext, series, &S::NextButtonVisible, &S::SetNextButtonVisible);
    DoCreate();
}

TCalendarSeriesEditor::~TCalendarSeriesEditor() = default;

TCalendarSeries* TCalendarSeriesEditor::Series() const { return EditedAs<TCalendarSeries>(); }

void TCalendarSeriesEditor::DoShow() {
    if (TCalendarSeries* series = Series()) {
        auto loading = LoadGuard();
        LoadBindings();
        BLines->LinkPen(series->Pen());
        for (size_t i = 0; i < CellPages.size(); ++i) {
            // A page keeps the editor made on its first show, and later shows reuse it.
            if (FCellEditors[i]) continue;
            FCellEditors[i].reset(
                EmbedShapeEditorPages(CellPages[i], CalendarCellOf(*series, int(i))));
            // The moved pages build their editors on their first visit.
            CellPages[i]->OnChange = [this, i](TObject* sender) {
                // i is captured by value, so each page forwards its changes to its own shape
                // editor.
                FCellEditors[i]->PC1Change(sender);
            };
        }
    }
    // Runs whether or not a series was found.
    LoadingDone();
    TEditorForm::DoShow();
}
