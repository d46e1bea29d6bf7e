/*
 * Turns the dialogs' texts for regular viewing conditions into rows of parameter values, or into
 * evenly spread local-hemispherical Xi points, refusing the first bad entry with a message. Every
 * typed bound passes through ReadConditionValue, which parses it at extended precision but judges
 * it as the double the fields store.
 */
#include "workbench/RegularViewingConditions.h"

#include <cfloat>
#include <cmath>

#include "platform/rtl/FloatFormat.h"
#include "platform/rtl/NumberText.h"
#include "workbench/TextFileFormat.h"

namespace {

// A value typed as text, read as the fields store it (double): false with the message when the
// text is no number, or a number the field would turn into an infinity or lose to underflow.
bool ReadConditionValue(const std::string& text, const std::string& what, long double& value,
                        std::string& message) {
    if (!TryStrToFloat(text, value)) {
        message = "Invalid value for " + what;
        return false;
    }
    // A value can parse as a finite long double yet fail as a double. For example, 1e400 becomes
    // an infinity and 1e-310 falls below DBL_MIN; both are refused here, while an exact 0 passes.
    const double stored = double(value);
    if (value != 0 && !(std::isfinite(stored) && std::fabs(stored) >= DBL_MIN)) {
        message = what + " must be 0 or, in absolute value, from " + FloatToStr(DBL_MIN) + " to " +
                  FloatToStr(DBL_MAX);
        return false;
    }
    return true;
}

}  // namespace

int DefaultRegularVariable(int kind) { return kind == 0 ? 0 : 2; }

bool RegularViewingConditions(const std::vector<TRegularParameter>& parameters,
                              std::vector<std::array<double, 3>>& rows, std::string& message) {
    message.clear();
    rows.clear();
    std::array<long double, 3> lo{}, step{};
    // With no variable parameter the count stays 1, so one row of the fixed minimums is produced.
    int count = 1;
    // Only the first three parameters are read, matching the three columns of each row.
    for (size_t p = 0; p < parameters.size() && p < 3; ++p) {
        const TRegularParameter& q = parameters[p];
        if (!ReadConditionValue(q.MinText, q.Name + " min.", lo[p], message)) return false;
        if (!q.Variable) continue;
        long double hi = 0;
        if (!ReadConditionValue(q.MaxText, q.Name + " max.", hi, message)) return false;
        if (!(hi > lo[p])) {
            message = q.Name + " min. must be less then " + q.Name + " max.";
            return false;
        }
        int n = 0;
        if (!TryStrToInt(q.NText, n)) {
            message = "Invalid number of values for " + q.Name;
            return false;
        }
        if (n < 2) {
            message = "Number of values for " + q.Name + " must be greater than 1";
            return false;
        }
        if (n > MaxRegularValues) {
            message = "Number of values for " + q.Name + " cannot be greater than " +
                      std::to_string(MaxRegularValues);
            return false;
        }
        // The step spreads n values over the range with both ends included. For example, min 10,
        // max 20 and n 5 give a step of 2.5 and the values 10, 12.5, 15, 17.5, 20.
        step[p] = (hi - lo[p]) / (n - 1);
        count = n;
    }
    for (int j = 0; j < count; ++j) {
        std::array<double, 3> row{};
        for (size_t p = 0; p < parameters.size() && p < 3; ++p)
            row[p] = double(lo[p] + j * step[p]);
        rows.push_back(row);
    }
    return true;
}

bool RegularLocalHemispherical(double a, double b, int n, int existing, std::vector<double>& xi,
                               int& total, std::string& message) {
    message.clear();
    xi.clear();
    total = 0;
    if (!(b > a)) {
        message = "Xi Starting Value must be less than Xi Ending Value";
        return false;
    }
    // The total is set before the check so the caller can show it with the refusal.
    total = existing + n;
    if (total > MaxRegularValues) {
        message = "Too many points\rOnly " + std::to_string(MaxRegularValues) + " allowed";
        return false;
    }
    // For example, a = 0, b = 1 and n = 3 give 0, 0.5 and 1, which the next lines move to 1e-12
    // and 1 - 1e-12.
    for (int k = 1; k <= n; ++k) xi.push_back(a + (k - 1) * (b - a) / (n - 1));
    xi.front() += 1e-12;
    xi.back() -= 1e-12;
    return true;
}

std::string BoundaryText(double value) { return FormatBlankZeros("0000.000000", value); }
