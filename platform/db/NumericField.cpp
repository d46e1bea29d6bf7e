/*
 * Numeric fields: TNumericField keeps the display format and the range error message,
 * TIntegerField stores an int32 and checks it against its own limits or its type's, and
 * TFloatField stores a double, checked against its limits once any is set. Text input is trimmed,
 * empty text clears the field, and unreadable text goes to ConvertError. GetText uses the display
 * or edit format when one is set, else plain number text.
 */
#include "platform/db/NumericField.h"

#include <cmath>

#include "platform/db/DataSet.h"
#include "platform/rtl/FloatFormat.h"
#include "platform/rtl/NumberText.h"
#include "platform/rtl/RtlMath.h"
#include "platform/rtl/StrUtils.h"

void TNumericField::SetDisplayFormat(std::string v) {
    if (v == FDisplayFormat) return;
    FDisplayFormat = std::move(v);
    // The dataset is told its layout changed so the new format shows; a field without a dataset
    // only keeps it.
    if (DataSet()) DataSet()->LayoutChanged();
}

void TNumericField::RangeError(double value, double min, double max) const {
    throw ERangeError(FloatToStr(value) + " is not a valid value for field '" + DisplayName() +
                      "'. The allowed range is " + FloatToStr(min) + " to " + FloatToStr(max));
}

// --- Integers ---

int32_t TIntegerField::AsInteger() const {
    const TFieldValue& v = Value();
    return IsNullValue(v) ? 0 : std::get<int32_t>(v);
}

double TIntegerField::AsFloat() const { return AsInteger(); }

std::string TIntegerField::AsString() const {
    return IsNull() ? std::string{} : IntToStr(AsInteger());
}

void TIntegerField::SetChecked(int64_t v) {
    // The field's own limits when it has any, else those of its type.
    int64_t min = TypeMin(), max = TypeMax();
    // Both limits at zero means none set, so a range of exactly 0 to 0 cannot be given. Example:
    // with limits 1 to 100, 150 throws ERangeError.
    if (FMinValue != 0 || FMaxValue != 0) {
        min = FMinValue;
        max = FMaxValue;
    }
    if (v < min || v > max)
        RangeError(static_cast<double>(v), static_cast<double>(min), static_cast<double>(max));
    Write(static_cast<int32_t>(v));
}

void TIntegerField::SetAsInteger(int32_t v) { SetChecked(v); }

void TIntegerField::SetAsFloat(double v) {
    // The bound keeps the rounded value within int64 before SetChecked compares it against the
    // limits; NaN and infinities throw too.
    if (!std::isfinite(v) || std::fabs(v) > 9.0e18) RangeError(v, TypeMin(), TypeMax());
    SetChecked(Round(v));
}

void TIntegerField::SetAsString(const std::string& v) {
    const std::string text = Trim(v);
    if (text.empty()) {
        Clear();
        return;
    }
    int value = 0;
    if (!TryStrToInt(text, value)) ConvertError(v, "integer");
    SetChecked(value);
}

std::string TIntegerField::GetText(bool display) const {
    if (IsNull()) return {};
    // Display text uses DisplayFormat and edit text EditFormat; with neither set the integer is
    // written in plain digits.
    if (display && !DisplayFormat().empty()) return FormatFloat(DisplayFormat(), AsInteger());
    if (!display && !EditFormat().empty()) return FormatFloat(EditFormat(), AsInteger());
    return IntToStr(AsInteger());
}

// --- Floats ---

void TFloatField::SetPrecision(int v) {
    // Clamped to 2 to 15 significant digits, the count GetText uses; 20 becomes 15.
    if (v < 2) v = 2;
    if (v > 15) v = 15;
    FPrecision = v;
}

double TFloatField::AsFloat() const {
    const TFieldValue& v = Value();
    return IsNullValue(v) ? 0.0 : std::get<double>(v);
}

int32_t TFloatField::AsInteger() const {
    const double v = AsFloat();
    // Values outside int32, NaN and infinities included, throw rather than wrap; others are
    // rounded.
    if (!std::isfinite(v) || v < INT32_MIN || v > INT32_MAX) RangeError(v, INT32_MIN, INT32_MAX);
    return static_cast<int32_t>(Round(v));
}

std::string TFloatField::AsString() const {
    return IsNull() ? std::string{} : FloatToStr(AsFloat());
}

void TFloatField::SetAsFloat(double v) {
    // Limits apply once either is set; a NaN is never within them.
    if ((FMinValue != 0 || FMaxValue != 0) && !(v >= FMinValue && v <= FMaxValue))
        RangeError(v, FMinValue, FMaxValue);
    Write(v);
}

// Goes through SetAsFloat, so the field's limits apply to integers too.
void TFloatField::SetAsInteger(int32_t v) { SetAsFloat(v); }

void TFloatField::SetAsString(const std::string& v) {
    const std::string text = Trim(v);
    if (text.empty()) {
        Clear();
        return;
    }
    long double value = 0;
    // A number past the double's range ("1e400") is no value this field can hold: refused as
    // text that is no number, rather than stored as infinity.
    if (!TryStrToFloat(text, value) || !std::isfinite(static_cast<double>(value)))
        ConvertError(v, "floating point");
    SetAsFloat(static_cast<double>(value));
}

std::string TFloatField::GetText(bool display) const {
    if (IsNull()) return {};
    const std::string& format = display ? DisplayFormat() : EditFormat();
    if (!format.empty()) return FormatFloat(format, AsFloat());
    // Without a format the value is written in general format with FPrecision significant digits.
    return FloatToStrF(AsFloat(), ffGeneral, FPrecision, 0);
}
