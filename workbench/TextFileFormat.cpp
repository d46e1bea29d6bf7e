/*
 * Writes and reads the workbench's text files. Writers format reals with TextReal or
 * CheckedTextReal, join lines with TextFileBytes, and go through BytesToWrite, so that a refused
 * value stops the file before WriteFileBytes runs. Readers get raw bytes from ReadFileBytes and
 * hand them to TTextReader, which decodes them once and then walks a position through the UTF-8
 * text.
 */
#include "workbench/TextFileFormat.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>

#include "platform/rtl/Cp1252.h"
#include "platform/rtl/FloatFormat.h"
#include "platform/rtl/MessageService.h"
#include "platform/rtl/NumberText.h"

namespace {

// Text files use a point and no grouping whatever the user's settings.
const TFormatSettings& FileSettings() {
    static const TFormatSettings settings;
    return settings;
}

}  // namespace

std::string TextReal(long double value) {
    const std::string digits = FloatToStrF(value, ffExponent, 15, 4, FileSettings());
    // A blank before a non-negative value gives it the width of a negative one, so columns line
    // up.
    return digits[0] == '-' ? digits : " " + digits;
}

EUnwritableValue::~EUnwritableValue() = default;

std::string UnwritableValueMessage(long double value, const std::string& where) {
    return "The value " + FloatToStr(value) + " of " + where +
           " cannot be written: the file could not be read back.";
}

std::string CheckedTextReal(long double value, const std::string& where) {
    // Written as a negated <= so that NaN, which fails every comparison, is refused along with
    // infinities.
    if (!(std::fabs(value) <= MaxTextReal))
        throw EUnwritableValue(UnwritableValueMessage(value, where));
    return TextReal(value);
}

bool BytesToWrite(const std::function<std::string()>& make, std::string& bytes) {
    try {
        // Only EUnwritableValue is caught; any other exception reaches the caller. On a refusal
        // the assignment never happens, so `bytes` keeps its old content.
        bytes = make();
    } catch (const EUnwritableValue& e) {
        ShowMessage(e.Message());
        return false;
    }
    return true;
}

std::string PadLeft(const std::string& text, size_t width) {
    return text.size() >= width ? text : std::string(width - text.size(), ' ') + text;
}

std::string FormatBlankZeros(const std::string& format, long double value) {
    std::string text = FormatFloat(format, value);
    const char point = FormatSettings().DecimalSeparator;
    // The i + 1 bound keeps the last character, so a value of 0 under "0000" gives "   0", not
    // four blanks.
    for (size_t i = 0; i + 1 < text.size() && text[i] == '0' && text[i + 1] != point; ++i)
        text[i] = ' ';
    return text;
}

std::string PadInt(int width, long value) {
    // A negative width counts as 0, which leaves the digits unpadded.
    return PadLeft(std::to_string(value), size_t(std::max(width, 0)));
}

std::string TextFileBytes(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) text += line + "\r\n";
    // Characters outside the code page were refused when they were entered; one that got in
    // anyway raises (naming it) rather than being written wrongly.
    return Utf8ToCp1252(text);
}

TTextReader::TTextReader(std::string_view bytes) : FText(TextFileToUtf8(bytes)) {}

bool TTextReader::ReadReal(long double& value) {
    auto control = [](char c) { return c != '\0' && static_cast<unsigned char>(c) <= ' '; };
    while (!Eof() && control(FText[FPos])) ++FPos;
    value = 0;
    if (Eof()) return true;
    const size_t start = FPos;
    while (!Eof() && !control(FText[FPos])) ++FPos;
    // A longer value is refused whole: cut at 64 characters, its tail would be read as the
    // next value.
    if (FPos - start > 64) return false;
    return TryStrToFloat(std::string_view(FText).substr(start, FPos - start), value,
                         FileSettings());
}

bool TTextReader::ReadDouble(double& value) {
    long double v = 0;
    if (!ReadReal(v) || !(std::fabs(v) <= MaxTextReal)) return false;
    value = double(v);
    return true;
}

bool TTextReader::ReadInt(long& value, long min, long max) {
    long double v = 0;
    // Fractions are refused, but "3.0" or "3e0" gives 3. NaN fails v != trunc(v). The bounds are
    // checked on the long double before the cast.
    if (!ReadReal(v) || v != std::trunc(v) || v < min || v > max) return false;
    value = static_cast<long>(v);
    return true;
}

void TTextReader::SkipLine() { ReadLine(); }

std::string TTextReader::ReadLine() {
    const size_t start = FPos;
    while (!Eof() && FText[FPos] != '\r' && FText[FPos] != '\n') ++FPos;
    std::string line = FText.substr(start, FPos - start);
    // CR, LF or CR LF each end one line; "\n\r" ends two.
    if (!Eof() && FText[FPos] == '\r') ++FPos;
    if (!Eof() && FText[FPos] == '\n') ++FPos;
    return line;
}

bool ReadFileBytes(const std::string& fileName, std::string& bytes) {
    std::ifstream in(fileName, std::ios::binary);
    if (!in) return false;
    bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    // Only a read error (badbit) answers false.
    return !in.bad();
}

TWriteResult WriteFileBytes(const std::string& fileName, const std::string& bytes) {
    std::ofstream out(fileName, std::ios::binary | std::ios::trunc);
    if (!out) return TWriteResult::CannotCreate;
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // Closing flushes the buffer, so fail() afterwards covers both the write and the flush.
    out.close();
    return out.fail() ? TWriteResult::WriteFailed : TWriteResult::Written;
}
