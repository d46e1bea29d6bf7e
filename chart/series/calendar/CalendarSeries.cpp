/*
 * Draws a month calendar as a chart series, all at the chart's front depth: an optional month
 * header, a row of week-day names, the month's days and the trailing days of the months on either
 * side, then grid lines. Six cell objects style the kinds of cell and are given the parent chart
 * together, and one null point keeps the series from being empty. Drawing stores the header's
 * rectangle and the row and column of day 1, which Click and Place read later, so clicks map by
 * the last drawing. Mouse events arrive through the chart listener list joined on attach, and
 * every date change goes through SetDate.
 */
#include "chart/series/calendar/CalendarSeries.h"

#include <algorithm>

#include "chart/engine/axes/ChartAxis.h"
#include "chart/engine/panel/AxisPanel.h"
#include "chart/engine/series/SeriesMarks.h"
#include "chart/foundation/Canvas3D.h"
#include "chart/foundation/ChartPen.h"
#include "chart/foundation/TeeFont.h"
#include "chart/foundation/TeeShadow.h"
#include "chart/series/xy/OwnDefaultEntry.h"
#include "chart/tools/ShownChart.h"
#include "platform/classes/NestedDefaults.h"
#include "platform/classes/Publisher.h"
#include "platform/rtl/FormatSettings.h"
#include "platform/rtl/NumberText.h"
#include "platform/rtl/RtlMath.h"
#include "platform/ui/Menus.h"
#include "platform/ui/SpeedButton.h"

// Deleter for the series' owning pointers: the objects they hold are released through
// TObject::Free instead of delete.
void TCalendarSeries::TFreeObject::operator()(TObject* object) const { TObject::Free(object); }

namespace {

// A cell kind that is part of the picture rather than a box: no shadow, white numbers.
void MakeHighlightCell(TCalendarCell& cell) {
    // A zero shadow size keeps the highlight flush with the grid. The clDefault fill is left for
    // AttachedToChart, which replaces it with a palette color.
    cell.Shadow()->SetCommonSize(0);
    cell.Font()->SetColor(clWhite);
    cell.SetColor(clDefault);
}

}  // namespace

// Starts at the current date. The first day of the week comes from the format settings, clamped to
// 0..6 so the week-day arithmetic in DrawAllValues stays in range. The two header cells get date
// format patterns: one for the month title and one for the short day names.
TCalendarSeries::TCalendarSeries(TComponent* owner)
    : TChartSeries(owner),
      FDate(::Date()),
      FDays(std::make_unique<TCalendarCell>(this)),
      FMonths(std::make_unique<TCalendarCellUpper>(this, "mmmm, yyyy")),
      FSunday(std::make_unique<TCalendarCell>(this)),
      FToday(std::make_unique<TCalendarCell>(this)),
      FTrailing(std::make_unique<TCalendarCell>(this)),
      FWeekDays(std::make_unique<TCalendarCellUpper>(this, "ddd")),
      FPen(std::make_unique<TChartPen>(StyleChangedEvent())),
      FFirstDayOfWeek(std::clamp(FormatSettings().FirstDayOfWeek, 0, 6)) {
    FDays->MakeTransparentByDefault();
    FMonths->MakeTransparentByDefault();
    FTrailing->MakeTransparentByDefault();
    // Grey numbers set the other months' days apart from this month's.
    FTrailing->Font()->SetColor(TColor(0x808080));
    MakeHighlightCell(*FSunday);
    MakeHighlightCell(*FToday);
    FWeekDays->Pen()->SetVisible(false);
    // There are no values to show in a legend or as marks.
    SetShowInLegend(false);
    Marks()->SetVisible(false);
    UseSeriesColor = false;
    // Never empty: the calendar draws whatever the data.
    AddNullPoint();
}

// Leaves the chart's listener list first, so the chart keeps no pointer to the freed series, then
// frees the buttons whose click handlers capture this.
TCalendarSeries::~TCalendarSeries() {
    if (FListened) FListened->Listeners().Remove(this);
    FreeButtons();
}

// --- Date.

namespace {
// Raises the platform's error for a date no calendar shows (NaN, infinite, outside 0001 ..
// 9999).
void CheckCalendarDate(TDateTime date) {
    int year = 0, month = 0, day = 0;
    // Only the check made by this call matters; the decoded parts are thrown away.
    DecodeDate(date, year, month, day);
}
}  // namespace

// The date is checked before OnChange so the handler never sees a bad one. OnChange runs only for
// a real change, and because it may alter value, the result is checked again and compared afresh.
// For example, with FDate on the 5th, a call for the 10th whose handler sets the value back to the
// 5th ends without a repaint.
void TCalendarSeries::SetDate(TDateTime value) {
    // Such a date (a file may hold one) is refused, and so is one OnChange gives back: kept, it
    // would fail every drawing after.
    CheckCalendarDate(value);
    if (OnChange && value != FDate) {
        OnChange(*this, value);
        CheckCalendarDate(value);
    }
    if (value == FDate) return;
    FDate = value;
    Repaint();
}

// December 9999 has no next month and January 0001 no previous one: the buttons do nothing
// there.
void TCalendarSeries::NextMonth() {
    int year = 0, month = 0, day = 0;
    DecodeDate(FDate, year, month, day);
    // Only December 9999 fails both tests; every other month steps forward one month through
    // IncMonth.
    if (year < 9999 || month < 12) SetDate(IncMonth(FDate, 1));
}
void TCalendarSeries::PreviousMonth() {
    int year = 0, month = 0, day = 0;
    DecodeDate(FDate, year, month, day);
    // Only January 0001 fails both tests.
    if (year > 1 || month > 1) SetDate(IncMonth(FDate, -1));
}

// Keeps the year of the current date and clamps an out-of-range month to 1 or 12; DateInMonth
// builds the new date, and SetDate applies it as any other change.
void TCalendarSeries::SelectMonth(int month) {
    int year = 0, m = 0, d = 0;
    DecodeDate(FDate, year, m, d);
    SetDate(DateInMonth(FDate, year, std::clamp(month, 1, 12)));
}

// Copies the settings into the series' own pen; the argument stays the caller's.
void TCalendarSeries::SetPen(const TChartPen* value) { FPen->Assign(value); }

// --- Buttons.

bool TCalendarSeries::NextButtonVisible() const { return FNextVisible; }

// The wanted visibility is stored apart from the button's own, because the button shows only while
// the series is active and SetActive applies the wish again. Asking for the button creates it if
// it does not exist.
void TCalendarSeries::SetNextButtonVisible(bool value) {
    FNextVisible = value;
    NextButton()->SetVisible(value && Active());
}

bool TCalendarSeries::PreviousButtonVisible() const { return FPreviousVisible; }

void TCalendarSeries::SetPreviousButtonVisible(bool value) {
    FPreviousVisible = value;
    PreviousButton()->SetVisible(value && Active());
}

// Created on first use, at x 30, beside the previous button at x 6.
TSpeedButton* TCalendarSeries::NextButton() {
    if (!FNextButton) MakeButton(FNextButton, ">", 30);
    return FNextButton.get();
}

TSpeedButton* TCalendarSeries::PreviousButton() {
    if (!FPreviousButton) MakeButton(FPreviousButton, "<", 6);
    return FPreviousButton.get();
}

// Tells the two buttons apart by which member is passed, so one path builds both as flat 20 by 20
// buttons at y 6 whose click steps the month. A button gets a parent only when the series already
// listens to a chart; AttachedToChart frees and rebuilds the buttons so they land on the new
// chart.
TSpeedButton* TCalendarSeries::MakeButton(TButtonPtr& button, const char* caption, int left) {
    const bool next = &button == &FNextButton;
    button.reset(new TSpeedButton(nullptr));
    button->SetCaption(caption);
    button->SetFlat(true);
    button->SetBounds(left, 6, 20, 20);
    button->SetVisible((next ? FNextVisible : FPreviousVisible) && Active());
    button->OnClick = [this, next](TObject*) {
        if (next)
            NextMonth();
        else
            PreviousMonth();
    };
    if (FListened) button->SetParent(FListened);
    return button.get();
}

void TCalendarSeries::FreeButtons() {
    FNextButton.reset();
    FPreviousButton.reset();
}

// --- Chart membership.

void TCalendarSeries::SetActive(bool value) {
    // Only buttons that already exist are updated; none is created here.
    TChartSeries::SetActive(value);
    if (FNextButton) FNextButton->SetVisible(FNextVisible && Active());
    if (FPreviousButton) FPreviousButton->SetVisible(FPreviousVisible && Active());
}

// Both ways a series joins a chart (its SetParentChart, the chart's AddSeries) and leaves it
// (SetParentChart, RemoveSeries) pass here.
void TCalendarSeries::AttachedToChart() {
    // The order matters. The cells take the chart first, old buttons parented to any earlier chart
    // are freed, and the series joins the listeners and records the chart in FListened. Only then
    // are buttons made, so MakeButton can parent them. Colors still at clDefault take palette
    // entries 3 for today and 0 for Sunday; a color already set is kept.
    TChartSeries::AttachedToChart();
    SetCellsChart(FParentChart);
    FreeButtons();
    FParentChart->Listeners().Add(this);
    FListened = FParentChart;
    NextButton();
    PreviousButton();
    if (FToday->Color() == clDefault) FToday->SetColor(FParentChart->PaletteColor(3));
    if (FSunday->Color() == clDefault) FSunday->SetColor(FParentChart->PaletteColor(0));
}

// Undoes AttachedToChart in reverse order, calling the base class last.
void TCalendarSeries::DetachedFromChart() {
    if (FListened) {
        FListened->Listeners().Remove(this);
        FListened = nullptr;
    }
    FreeButtons();
    SetCellsChart(nullptr);
    TChartSeries::DetachedFromChart();
}

// The two header cells are cast to the base type so that all six fit in one list.
void TCalendarSeries::SetCellsChart(TCustomAxisPanel* chart) {
    for (TCalendarCell* cell :
         {static_cast<TCalendarCell*>(FDays.get()), static_cast<TCalendarCell*>(FMonths.get()),
          FSunday.get(), FToday.get(), FTrailing.get(),
          static_cast<TCalendarCell*>(FWeekDays.get())})
        cell->SetParentChart(chart);
}

void TCalendarSeries::HandleTeeEvent(TTeeEvent* event) {
    const auto* mouse = dynamic_cast<TTeeMouseEvent*>(event);
    // Only a left-button press reaches Click; every other event is ignored.
    if (mouse && mouse->Kind == tmeDown && mouse->Button == mbLeft) Click(mouse->X, mouse->Y);
}

// --- Geometry.

TCalendarSeries::TFrame TCalendarSeries::Frame() const {
    // Uses the area between the resolved axes when both exist, else the chart rectangle, else an
    // empty frame at 0.
    const TChartAxis* h = ResolvedHorizAxis();
    const TChartAxis* v = ResolvedVertAxis();
    if (h && v) return {h->StartPos(), h->AxisSize(), v->StartPos(), v->AxisSize()};
    const TRect r = FParentChart ? FParentChart->ChartRect() : TRect{};
    return {r.Left, r.Width(), r.Top, r.Height()};
}

int TCalendarSeries::VisibleHeaders() const {
    // Gives 0, 1 or 2 header rows above the days.
    return int(FWeekDays->Visible()) + int(FMonths->Visible());
}

int TCalendarSeries::ColumnX(double column) const {
    const TFrame f = Frame();
    // The column may be fractional: with HStart 10, HSize 140 and seven columns, column 3.5 gives
    // 10 + 70 = 80, the middle of the fourth column.
    return f.HStart + RoundToInt(f.HSize * column / FColumns);
}

int TCalendarSeries::RowY(double row) const {
    const TFrame f = Frame();
    // The same division for rows, over RowCount, with header rows counted from the top of the
    // frame.
    return f.VStart + RoundToInt(f.VSize * row / RowCount());
}

// The day rows: below the visible headers, as drawn.
TRect TCalendarSeries::DaysArea() const {
    const TFrame f = Frame();
    return {f.HStart, RowY(VisibleHeaders()), f.HStart + f.HSize, f.VStart + f.VSize};
}

TCalendarCellPlace TCalendarSeries::Place() const {
    // The row and column of day 1 from the last drawing, together with whether trailing days show,
    // as CalendarCellDate takes them.
    return {FFirstDayRow, FFirstDayColumn, FTrailing->Visible()};
}

TCalendarCellPlace TCalendarSeries::CellPlace() const { return Place(); }

// The cells are drawn at the front depth: a position on the screen is taken back there.
TPoint TCalendarSeries::CellsPlane(int x, int y) const {
    // Without a 3D view, the screen point is used as it is.
    if (FParentChart && FParentChart->View3D())
        FParentChart->Canvas3D()->UnprojectPoint(x, y, FrontDepth);
    return TPoint{x, y};
}

int TCalendarSeries::ValueIndexAt(int x, int y) {
    const TPoint p = CellsPlane(x, y);
    // Any point in the day rows maps to the one point, index 0; any other point gives -1.
    return Active() && DaysArea().Contains(p.X, p.Y) ? 0 : -1;
}

void TCalendarSeries::Click(int x, int y) {
    const TPoint p = CellsPlane(x, y);
    // FMonthRect is empty unless the last drawing showed the header, so a hidden header never
    // opens the menu.
    if (!FMonthRect.IsEmpty() && FMonthRect.Contains(p.X, p.Y)) {
        // The menu is built once, from the twelve long month names; item i selects month i + 1.
        if (!FMonthMenu) {
            FMonthMenu.reset(new TPopupMenu(nullptr));
            for (int i = 0; i < 12; ++i) {
                auto* item = new TMenuItem(FMonthMenu.get());
                item->SetCaption(FormatSettings().LongMonthNames[size_t(i)]);
                item->OnClick = [this, i](TObject*) { SelectMonth(i + 1); };
                FMonthMenu->Items()->Add(item);
            }
        }
        // In the window the chart shows in: a chart inside another has none of its own.
        const TPoint at = FParentChart ? ShownOnScreen(*FParentChart, x, y) : TPoint{x, y};
        // A PopupMonthMenu handler, when set, replaces the default popup.
        if (PopupMonthMenu)
            PopupMonthMenu(*FMonthMenu, at.X, at.Y);
        else
            FMonthMenu->Popup(at.X, at.Y);
        return;
    }
    // FFirstDayRow stays 0 until the first drawing, so clicks made before it do nothing.
    if (!Active() || !DaysArea().Contains(p.X, p.Y) || FFirstDayRow == 0) return;
    const TFrame f = Frame();
    // Finds the one-based cell under the point: with HStart 10, HSize 140 and seven columns, x 55
    // gives 45 / 20 = 2.25, which is column 3. Rows count the headers too, matching FFirstDayRow.
    const int column = int((p.X - f.HStart) / (double(f.HSize) / FColumns)) + 1;
    const int row = int((p.Y - f.VStart) / (double(f.VSize) / RowCount())) + 1;
    TDateTime date = 0;
    // Nothing changes when CalendarCellDate finds no date for the cell.
    if (CalendarCellDate(FDate, Place(), column, row, date)) SetDate(date);
}

// --- Drawing.

void TCalendarSeries::ComputeVisibleRange() {
    // The one point is always in view.
    FirstInView = 0;
    LastInView = Count() - 1;
}

void TCalendarSeries::DrawCell(TCalendarCell& cell, int column, int row, const std::string& text) {
    if (!cell.Visible()) return;
    // Inset one pixel from the grid lines on each side; column c spans ColumnX(c - 1) to
    // ColumnX(c).
    TRect r{ColumnX(column - 1) + 1, RowY(row - 1) + 1, ColumnX(column) - 1, RowY(row) - 1};
    if (const TTeeShadow* shadow = cell.Shadow()) {
        // The shadow's size is taken off the right and bottom edges so that the shadow stays
        // inside the cell.
        r.Right -= shadow->HorizSize() - 1;
        r.Bottom -= shadow->VertSize() - 1;
    }
    cell.DrawRectRotated(r, 0, FrontDepth);
    cell.SetShapeBounds(r);
    TCanvas3D& canvas = *FParentChart->Canvas3D();
    canvas.UseFont(cell.Font());
    canvas.SetTextAlignment(TA_CENTER);
    canvas.SetBackgroundMode(TRANSPARENT);
    // Centered on the cell's middle, then raised by half a line height so the text is centered
    // vertically.
    canvas.DrawTextAtZ(ColumnX(column - 0.5), RowY(row - 0.5) - canvas.MeasureLineHeight() / 2,
                       FrontDepth, text);
}

void TCalendarSeries::DrawAllValues() {
    TChartSeries::DrawAllValues();
    if (!FParentChart) return;
    const int rows = RowCount();
    // Week-day names: 1899-01-02 was a Monday.
    if (FWeekDays->Visible()) {
        // Below the month header when it shows, else on the first row.
        const int row = FMonths->Visible() ? 2 : 1;
        // The day is (c + first - 1) % 7 + 2, so it always falls in 2..8: with first 0, column 1
        // is January 2, a Monday; with first 6, it is January 8, a Sunday.
        for (int c = 1; c <= FColumns; ++c)
            DrawCell(*FWeekDays, c, row,
                     FWeekDays->DateText(EncodeDate(1899, 1, (c + FFirstDayOfWeek - 1) % 7 + 2)));
    }
    // Cleared first so that a hidden header leaves no click target.
    FMonthRect = {};
    if (FMonths->Visible()) {
        FMonthRect = {ColumnX(0) + 1, RowY(0) + 1, ColumnX(FColumns) - 1, RowY(1) - 1};
        FMonths->DrawRectRotated(FMonthRect, 0, FrontDepth);
        FMonths->SetShapeBounds(FMonthRect);
        TCanvas3D& canvas = *FParentChart->Canvas3D();
        canvas.UseFont(FMonths->Font());
        canvas.SetTextAlignment(TA_CENTER);
        canvas.SetBackgroundMode(TRANSPARENT);
        // ColumnX(3.5) is the middle of the fourth column, which is the middle of the row when
        // there are seven columns.
        canvas.DrawTextAtZ(ColumnX(3.5), RowY(0.5) - canvas.MeasureLineHeight() / 2, FrontDepth,
                           FMonths->DateText(FDate));
    }
    // Stored for Click and Place, which map cells to dates through these values.
    FFirstDayColumn = FirstDayColumn(FDate, FFirstDayOfWeek, FColumns);
    FFirstDayRow = 1 + VisibleHeaders();
    int year = 0, month = 0, today = 0;
    DecodeDate(FDate, year, month, today);
    int row = FFirstDayRow;
    // Trailing days before day 1 fill columns 1 to first - 1: with day 1 in column 4 after a
    // 31-day month, they read 29, 30, 31.
    if (FTrailing->Visible() && FFirstDayColumn > 1) {
        // January takes its trailing days from December of the year before.
        const int prevDays =
            DaysInAMonth(month == 1 ? year - 1 : year, month == 1 ? 12 : month - 1);
        for (int c = 1; c < FFirstDayColumn; ++c)
            DrawCell(*FTrailing, c, row, IntToStr(prevDays - FFirstDayColumn + 1 + c));
    }
    int column = FFirstDayColumn;
    const int length = DaysInAMonth(year, month);
    for (int day = 1; day <= length; ++day) {
        TCalendarCell* cell = FDays.get();
        // The cell for the day of FDate wins over the Sunday style, which goes to days for which
        // DayOfWeek gives 1.
        if (day == today && FToday->Visible())
            cell = FToday.get();
        else if (DayOfWeek(EncodeDate(year, month, day)) == 1)
            cell = FSunday.get();
        DrawCell(*cell, column, row, IntToStr(day));
        // Past the last column, the next day wraps to column 1 of the next row.
        if (++column > FColumns) {
            column = 1;
            ++row;
        }
    }
    if (FTrailing->Visible()) {
        // The following month's days, numbered from 1, fill the rest of the row and every row up
        // to RowCount.
        for (int next = 1; row <= rows; ++next) {
            DrawCell(*FTrailing, column, row, IntToStr(next));
            if (++column > FColumns) {
                column = 1;
                ++row;
            }
        }
    }
    // Drawn last so that the lines lie over the cell fills.
    DrawGrid();
}

void TCalendarSeries::DrawGrid() {
    if (!FPen->Visible()) return;
    TCanvas3D& canvas = *FParentChart->Canvas3D();
    canvas.UsePen(FPen.get());
    const TFrame f = Frame();
    const int headers = VisibleHeaders(), rows = RowCount();
    // Vertical lines run only through the day rows, leaving the headers unruled.
    for (int c = 0; c <= FColumns; ++c)
        canvas.DrawVerticalLineAtZ(ColumnX(c), RowY(headers), f.VStart + f.VSize, FrontDepth);
    // Horizontal lines start at the top of the first day row.
    for (int r = headers; r <= rows; ++r)
        canvas.DrawHorizontalLineAtZ(f.HStart, f.HStart + f.HSize, RowY(r), FrontDepth);
}

// --- Gallery and samples.

void TCalendarSeries::PrepareForGallery(bool enabled) {
    // Shrinks the fonts and hides the pen, the header, the trailing days and both buttons for the
    // small gallery picture.
    TChartSeries::PrepareForGallery(enabled);
    FPen->SetVisible(false);
    FDays->Font()->SetSize(6);
    FMonths->SetVisible(false);
    FWeekDays->Font()->SetSize(5);
    FWeekDays->Shadow()->SetCommonSize(0);
    FSunday->Font()->SetSize(6);
    FToday->Font()->SetSize(6);
    FTrailing->SetVisible(false);
    SetNextButtonVisible(false);
    SetPreviousButtonVisible(false);
}

// The calendar has no values: its one null point stays.
void TCalendarSeries::AddRandomValues(int, bool) {
    // Only restores the point if it was removed; no random values are ever added.
    if (Count() == 0) AddNullPoint();
}

// --- Persistence.

void TCalendarSeries::Assign(const TPersistent* source) {
    // The date is copied directly, not through SetDate, so neither OnChange nor the date check
    // runs. The button settings go through their setters, which show or hide existing buttons.
    if (const auto* other = dynamic_cast<const TCalendarSeries*>(source)) {
        FDate = other->FDate;
        FDays->Assign(other->FDays.get());
        FMonths->Assign(other->FMonths.get());
        FSunday->Assign(other->FSunday.get());
        FToday->Assign(other->FToday.get());
        FTrailing->Assign(other->FTrailing.get());
        FWeekDays->Assign(other->FWeekDays.get());
        FPen->Assign(other->FPen.get());
        SetNextButtonVisible(other->FNextVisible);
        SetPreviousButtonVisible(other->FPreviousVisible);
    }
    TChartSeries::Assign(source);
}

// Adds two stream entries, each tied to whether a cell's color is white; reading one sets that
// cell back to white.
void TCalendarSeries::DefineProperties(TFiler& filer) {
    TChartSeries::DefineProperties(filer);
    TCalendarCell* today = FToday.get();
    TCalendarCell* sunday = FSunday.get();
    DefineOwnDefaultEntry(filer, "TodayWhite", today->Color() == clWhite,
                          [today] { today->SetColor(clWhite); });
    DefineOwnDefaultEntry(filer, "SundayWhite", sunday->Color() == clWhite,
                          [sunday] { sunday->SetColor(clWhite); });
}

void TCalendarSeries::Publish(TPublisher<TCalendarSeries>& p) {
    using S = TCalendarSeries;
    p.Float("Date", &S::Date, &S::SetDate);
    p.Object("Days", &S::Days, &S::SetDays);
    p.Object("Months", &S::Months, &S::SetMonths);
    // Defaults are true for both buttons and false for ShowInLegend, as the constructor starts
    // them.
    p.Boolean("NextButtonVisible", &S::NextButtonVisible, &S::SetNextButtonVisible).Default(true);
    p.Object("Pen", &S::Pen, &S::SetPen);
    p.Boolean("PreviousButtonVisible", &S::PreviousButtonVisible, &S::SetPreviousButtonVisible)
        .Default(true);
    p.Inherited("ShowInLegend").Default(false);
    p.Object("Sunday", &S::Sunday, &S::SetSunday);
    p.Object("Today", &S::Today, &S::SetToday);
    p.Object("Trailing", &S::Trailing, &S::SetTrailing);
    p.Object("WeekDays", &S::WeekDays, &S::SetWeekDays);
    // The values the constructor starts its sub-objects at, as their defaults here.
    NestedDefault(p, "Sunday", "Color", clDefault);
    NestedDefault(p, "Today", "Color", clDefault);
}
