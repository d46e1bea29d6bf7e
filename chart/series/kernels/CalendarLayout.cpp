/*
 * Maps calendar grid cells to dates: the weekday column of the month's first day, and the date in
 * any cell. The cell date includes the neighbouring months' days when trailing is set.
 */
#include "chart/series/kernels/CalendarLayout.h"

#include <algorithm>

int MondayBasedWeekDay(TDateTime date) {
    // DayOfWeek counts Sunday 1 ... Saturday 7.
    const int d = DayOfWeek(date);
    // Sunday (1) becomes 7 and Monday (2) becomes 1.
    return d == 1 ? 7 : d - 1;
}

int FirstDayColumn(TDateTime date, int firstDayOfWeek, int columns) {
    int year = 0, month = 0, day = 0;
    DecodeDate(date, year, month, day);
    const int w = MondayBasedWeekDay(EncodeDate(year, month, 1));
    // Zero or negative columns count as one column, which avoids a modulo by zero.
    const int c = std::max(columns, 1);
    // Adding c and taking the modulo again keeps the result from 1 to c when the first difference
    // is negative. Example: w 3, firstDayOfWeek 1, 7 columns gives (8 % 7 + 7) % 7 + 1 = 2.
    return ((w - firstDayOfWeek + 6) % c + c) % c + 1;
}

TDateTime DateInMonth(TDateTime date, int year, int month) {
    int y = 0, m = 0, d = 0;
    DecodeDate(date, y, m, d);
    // The day is clamped to the target month's length: the 31st moved to February 2023 gives the
    // 28th.
    return EncodeDate(year, month, std::min(d, DaysInAMonth(year, month)));
}

bool CalendarCellDate(TDateTime date, const TCalendarCellPlace& place, int column, int row,
                      TDateTime& result) {
    int year = 0, month = 0, day = 0;
    DecodeDate(date, year, month, day);
    if (row < place.FirstRow) return false;
    if (row == place.FirstRow) {
        if (column >= place.FirstColumn) {
            result = EncodeDate(year, month, column - place.FirstColumn + 1);
            return true;
        }
        if (!place.Trailing) return false;
        const int prevYear = month == 1 ? year - 1 : year;
        const int prevMonth = month == 1 ? 12 : month - 1;
        if (prevYear < 1) return false;  // no day before 1 January 0001
        const int prevDays = DaysInAMonth(prevYear, prevMonth);
        // Example: FirstColumn 3 and a 30-day previous month give day 29 in column 1 and day 30 in
        // column 2.
        result = EncodeDate(prevYear, prevMonth, column + prevDays - place.FirstColumn + 1);
        return true;
    }
    // Weeks have seven days whatever the number of columns.
    const int d = column + 7 * (row - place.FirstRow) - place.FirstColumn + 1;
    const int length = DaysInAMonth(year, month);
    if (d <= length) {
        result = EncodeDate(year, month, d);
        return true;
    }
    if (!place.Trailing) return false;
    const int nextYear = month == 12 ? year + 1 : year;
    const int nextMonth = month == 12 ? 1 : month + 1;
    const int nextDay = d - length;
    // A day beyond the next month's end, or a year after 9999, leaves the cell empty.
    if (nextYear > 9999 || nextDay > DaysInAMonth(nextYear, nextMonth)) return false;
    result = EncodeDate(nextYear, nextMonth, nextDay);
    return true;
}
