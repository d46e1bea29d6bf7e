/*
 * Turns axis values and axis identities into the texts the axis page and its dialogs show, and
 * reads typed text back into values. AddAxisNames, AxisOfListIndex and ListIndexOfAxis share one
 * numbering: six standard entries, then the chart's custom axes from its axis index 6 on.
 * Date-time values count days, with the time of day as the fraction. Values outside the calendar's
 * range get a time-only or empty date text, and non-finite values get their number text.
 */
#include "chart/editors/pages/AxisEditorTexts.h"

#include <cmath>

#include "chart/engine/axes/ChartAxis.h"
#include "chart/engine/panel/AxisPanel.h"
#include "chart/engine/panel/ChartLists.h"
#include "chart/foundation/DateTimeSteps.h"
#include "platform/rtl/DateTimeFormat.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/FloatFormat.h"
#include "platform/rtl/Format.h"
#include "platform/rtl/MessageService.h"
#include "platform/rtl/NumberText.h"
#include "platform/rtl/Strings.h"

namespace {

// The date-time values the calendar can write as a date lie strictly inside this range.
constexpr double MinDateValue = -657435;
constexpr double MaxDateValue = 2958466;

bool HasDate(double value) { return value > MinDateValue && value < MaxDateValue; }

// The time of day of any value: the calendar refuses values outside its range, whose time part
// is still worth showing. A value that is no number or infinite (a file may hold one) has no
// time: it shows as its number text, "NAN" or "INF", which the time routines would refuse.
std::string TimeOfDayText(double value) {
    if (!std::isfinite(value)) return FloatToStr(value);
    // The fraction is taken as a magnitude so negative values still give a time: -1.25 truncates
    // to -1, leaving -0.25, shown as the time of a quarter day.
    return TimeToStr(std::fabs(value - std::trunc(value)));
}

const double OneSecond = 1.0 / 86400.0;

}  // namespace

void AddAxisNames(const TCustomAxisPanel& chart, TStrings& list, bool withDepth) {
    list.Clear();
    for (const char* name : {"Left Axis", "Right Axis", "Top Axis", "Bottom Axis"}) list.Add(name);
    if (withDepth) {
        list.Add("Depth Right");
        list.Add("Depth Top");
    }
    TChartAxes& axes = const_cast<TCustomAxisPanel&>(chart).Axes();
    // Chart axis indices from 6 on are custom axes: with 8 axes this adds "Custom 0" and "Custom
    // 1".
    for (int i = 6; i < axes.Count(); ++i) list.Add("Custom " + IntToStr(i - 6));
}

TChartAxis* AxisOfListIndex(const TCustomAxisPanel& chart, int index) {
    switch (index) {
        case 0:
            return chart.LeftAxis();
        case 1:
            return chart.RightAxis();
        case 2:
            return chart.TopAxis();
        case 3:
            return chart.BottomAxis();
        case 4:
            return static_cast<TChartAxis*>(chart.DepthAxis());
        case 5:
            return static_cast<TChartAxis*>(chart.DepthTopAxis());
        default:
            break;
    }
    TChartAxes& axes = const_cast<TCustomAxisPanel&>(chart).Axes();
    // From 6 on, the list entry is the chart's own axis index, so no offset is applied.
    return index >= 6 && index < axes.Count() ? axes.GetAxis(index) : nullptr;
}

int ListIndexOfAxis(const TCustomAxisPanel& chart, const TChartAxis* axis) {
    // The six standard axes are matched by pointer first; only an axis at chart index 6 or above
    // counts as custom, otherwise the result is -1.
    for (int i = 0; i < 6; ++i)
        if (AxisOfListIndex(chart, i) == axis) return i;
    TChartAxes& axes = const_cast<TCustomAxisPanel&>(chart).Axes();
    int index = axes.IndexOf(axis);
    return index >= 6 ? index : -1;
}

const char* DateTimeStepCaption(int step) {
    static const char* const captions[DateTimeStepCount] = {
        "One Microsecond", "One Millisecond", "One Second", "Five Seconds", "Ten Seconds",
        "Fifteen Seconds", "Thirty Seconds",  "One Minute", "Five Minutes", "Ten Minutes",
        "Fifteen Minutes", "Thirty Minutes",  "One Hour",   "Two Hours",    "Six Hours",
        "Twelve Hours",    "One Day",         "Two Days",   "Three Days",   "One Week",
        "Half Month",      "One Month",       "Two Months", "Three Months", "Four Months",
        "Six Months",      "One Year"};
    // A step outside the table, dtNone included, gives an empty caption.
    return step >= 0 && step < DateTimeStepCount ? captions[step] : "";
}

std::string CustomIncrementText(double increment) {
    if (!std::isfinite(increment)) return FloatToStr(increment);
    // Zero, negative and any other non-positive increment show as one second.
    if (!(increment > 0)) return TimeToStr(OneSecond);
    if (increment >= 1) {
        // Whole days come before a time part: 2.5 gives "2" followed by a blank and the time of
        // half a day; exactly 3 gives "3" alone.
        double days = std::trunc(increment);
        double fraction = increment - days;
        std::string text = FloatToStr(days);
        if (fraction != 0) text += " " + TimeToStr(fraction);
        return text;
    }
    return TimeToStr(increment);
}

std::string IncrementText(bool isDateTime, bool exact, const std::string& valuesFormat,
                          double increment) {
    if (isDateTime) {
        int step = FindDateTimeStep(increment);
        // Exact stepping shows a caption only when the increment matches a standard step; any
        // other increment falls back to the days-and-time text.
        if (exact && step != dtNone) return DateTimeStepCaption(step);
        return CustomIncrementText(increment);
    }
    std::string text = FormatFloat(valuesFormat, increment);
    long double back = 0;
    if (!TryStrToFloat(text, back)) back = 0;
    // The formatted text must read back as the increment itself: with format "0", an increment of
    // 0.5 formats to a whole number, so the plain text "0.5" is shown instead.
    if (double(back) != increment) text = FloatToStr(increment);
    return text;
}

double ParseCustomIncrement(bool isDateTime, const std::string& text) {
    if (!isDateTime) return StrToDouble(text);
    size_t blank = text.find(' ');
    if (blank != std::string::npos) {
        double days = StrToDouble(text.substr(0, blank));
        // The text before the first blank is days and the rest is a time, so "2 12:00:00" reads as
        // 2.5.
        return days + StrToTime(text.substr(blank + 1, 255));
    }
    double number = 0;
    if (TryStrToFloat(text, number)) return number;
    TDateTime time = 0;
    if (TryStrToTime(text, time)) return time;
    // Reached only when the text is neither a number nor a time, so this conversion ends in its
    // error.
    return StrToDouble(text);
}

std::string LimitDateText(double value) {
    if (!std::isfinite(value)) return FloatToStr(value);
    // Outside the calendar's range the date edit is left empty, and ParseAxisLimit then reads the
    // time edit alone.
    return HasDate(value) ? DateToStr(value) : "";
}

std::string LimitTimeText(double value) { return std::isfinite(value) ? TimeOfDayText(value) : ""; }

std::string LimitLabelText(bool isDateTime, const std::string& valuesFormat, double value) {
    // A value the calendar cannot write as a date shows only its time of day.
    if (isDateTime) return HasDate(value) ? DateTimeToStr(value) : TimeOfDayText(value);
    return FormatFloat(valuesFormat, value);
}

double ParseAxisLimit(bool isDateTime, const std::string& dateText, const std::string& timeText) {
    if (!isDateTime) return StrToDouble(dateText);
    if (!dateText.empty()) return StrToDateTime(dateText + " " + timeText);
    return StrToTime(timeText);
}

void ShowIncorrectValue(const std::string& reason) {
    ShowMessage(Format("Incorrect value. Reason: %s", {reason}));
}
