/*
 * Implements the shared TStrings behaviour purely through the derived list's virtual storage
 * (Count, Get, Put, InsertObject, Delete, Clear). Bulk rewrites (AddStrings, Assign, SetText,
 * ParseDelimited) run inside a TUpdateScope, so the update count is balanced even when a derived
 * storage call throws. SetUpdateState is reached only when the outermost bracket opens or closes.
 * Text, delimited and name=value forms are built and parsed here. Stream and file I/O convert
 * between in-memory UTF-8 and the file's bytes through TextFileToUtf8 and Utf8ToTextFile.
 */
#include "platform/rtl/Strings.h"

#include <algorithm>
#include <cstdio>

#include "platform/rtl/Cp1252.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/StrUtils.h"
#include "platform/rtl/Streams.h"

namespace {

// Every byte up to the space counts as blank, control characters included. The unsigned cast keeps
// bytes from 0x80 upward from counting.
inline bool IsBlank(char c) { return static_cast<unsigned char>(c) <= ' '; }

// Brackets a bulk change so that listeners hear of it once, also when it fails half-way.
class TUpdateScope {
public:
    explicit TUpdateScope(TStrings& list) : FList(list) { FList.BeginUpdate(); }
    // Runs during unwinding as well, so a throw half-way through still closes the bracket.
    ~TUpdateScope() { FList.EndUpdate(); }
    TUpdateScope(const TUpdateScope&) = delete;
    TUpdateScope& operator=(const TUpdateScope&) = delete;

private:
    TStrings& FList;
};

}  // namespace

TStrings::~TStrings() = default;

void TStrings::Error(const char* messageFormat, int index) {
    char msg[128];
    // snprintf truncates a message longer than the buffer instead of overrunning it.
    std::snprintf(msg, sizeof msg, messageFormat, index);
    throw EListError(msg);
}

int TStrings::AddObject(const std::string& s, TObject* object) {
    // The index is taken before inserting, i.e. the append position. An override may place the
    // line elsewhere and return that index instead.
    const int index = Count();
    InsertObject(index, s, object);
    return index;
}

void TStrings::AddStrings(const TStrings& source) {
    TUpdateScope update(*this);
    // n is read once, so adding a list to itself copies each original line exactly once instead of
    // running on.
    for (int i = 0, n = source.Count(); i < n; ++i) AddObject(source.Get(i), source.GetObject(i));
}

void TStrings::Assign(const TStrings& source) {
    // Without this, Clear would empty the source before anything was copied.
    if (&source == this) return;
    TUpdateScope update(*this);
    Clear();
    FDelimiter = source.FDelimiter;
    FQuoteChar = source.FQuoteChar;
    FNameValueSeparator = source.FNameValueSeparator;
    FStrictDelimiter = source.FStrictDelimiter;
    AddStrings(source);
}

int TStrings::CompareStrings(const std::string& a, const std::string& b) const {
    return AnsiCompareText(a, b);
}

int TStrings::IndexOf(const std::string& s) const {
    for (int i = 0, n = Count(); i < n; ++i)
        if (CompareStrings(Get(i), s) == 0) return i;
    return -1;
}

int TStrings::IndexOfObject(const TObject* object) const {
    for (int i = 0, n = Count(); i < n; ++i)
        if (Objects(i) == object) return i;
    return -1;
}

int TStrings::IndexOfName(const std::string& name) const {
    for (int i = 0, n = Count(); i < n; ++i) {
        const std::string line = Get(i);
        const auto sep = line.find(FNameValueSeparator);
        // Only the first separator splits the line, so "a=b=c" has name "a". A line without a
        // separator never matches, even for an empty name.
        if (sep != std::string::npos && CompareStrings(line.substr(0, sep), name) == 0) return i;
    }
    return -1;
}

std::string TStrings::Text() const {
    std::string out;
    for (int i = 0, n = Count(); i < n; ++i) {
        out += Get(i);
        // Empty list gives "", and one empty line gives "\r\n", so the two stay distinguishable.
        out += "\r\n";
    }
    return out;
}

void TStrings::SetText(const std::string& text) {
    TUpdateScope update(*this);
    Clear();
    size_t start = 0;
    // Stopping at the end means a final line break adds no line. A trace of "a\n\r": LF ends "a",
    // then the CR ends an empty second line.
    while (start < text.size()) {
        size_t end = start;
        while (end < text.size() && text[end] != '\r' && text[end] != '\n') ++end;
        Add(text.substr(start, end - start));
        // CR LF, CR or LF ends the line.
        if (end < text.size() && text[end++] == '\r' && end < text.size() && text[end] == '\n')
            ++end;
        start = end;
    }
}

std::string TStrings::JoinDelimited(char delimiter, char quote, bool strict) const {
    const int n = Count();
    // A single empty line must not read back as no line at all.
    if (n == 1 && Get(0).empty()) return std::string(2, quote);
    std::string out;
    for (int i = 0; i < n; ++i) {
        if (i > 0) out += delimiter;
        const std::string s = Get(i);
        bool quoted = false;
        for (char c : s)
            if (c == delimiter || c == quote || (!strict && IsBlank(c))) quoted = true;
        out += quoted ? AnsiQuotedStr(s, quote) : s;
    }
    return out;
}

void TStrings::ParseDelimited(const std::string& text, char delimiter, char quote, bool strict) {
    TUpdateScope update(*this);
    Clear();
    size_t p = 0;
    auto skipBlanks = [&] {
        if (!strict)
            while (p < text.size() && IsBlank(text[p])) ++p;
    };
    skipBlanks();
    while (p < text.size()) {
        if (text[p] == quote) {
            Add(AnsiExtractQuotedStr(text, p, quote));
        } else {
            const size_t start = p;
            while (p < text.size() && (strict || !IsBlank(text[p])) && text[p] != delimiter) ++p;
            // An item may be empty: in "a,,b" the second comma stops this loop at once and adds
            // "".
            Add(text.substr(start, p - start));
        }
        skipBlanks();
        if (p < text.size() && text[p] == delimiter) {
            ++p;
            // So "a," yields the two lines "a" and "".
            if (p == text.size()) Add("");  // a final delimiter ends with an empty line
            skipBlanks();
        }
    }
}

// Always comma, double quote and non-strict, whatever Delimiter, QuoteChar and StrictDelimiter
// hold.
std::string TStrings::CommaText() const { return JoinDelimited(',', '"', false); }
void TStrings::SetCommaText(const std::string& text) { ParseDelimited(text, ',', '"', false); }
std::string TStrings::DelimitedText() const {
    return JoinDelimited(FDelimiter, FQuoteChar, FStrictDelimiter);
}
void TStrings::SetDelimitedText(const std::string& text) {
    ParseDelimited(text, FDelimiter, FQuoteChar, FStrictDelimiter);
}

std::string TStrings::Names(int index) const {
    const std::string line = Get(index);
    const auto sep = line.find(FNameValueSeparator);
    return sep == std::string::npos ? std::string() : line.substr(0, sep);
}

std::string TStrings::ValueFromIndex(int index) const {
    const std::string line = Get(index);
    const auto sep = line.find(FNameValueSeparator);
    return sep == std::string::npos ? std::string() : line.substr(sep + 1);
}

std::string TStrings::Values(const std::string& name) const {
    const int i = IndexOfName(name);
    return i < 0 ? std::string() : ValueFromIndex(i);
}

void TStrings::SetValues(const std::string& name, const std::string& value) {
    const int i = IndexOfName(name);
    if (value.empty()) {
        // Only the first line with that name is deleted.
        if (i >= 0) Delete(i);
    } else if (i < 0) {
        Add(name + FNameValueSeparator + value);
    } else {
        // The whole line is rebuilt, so the name is written as passed to SetValues.
        Put(i, name + FNameValueSeparator + value);
    }
}

void TStrings::LoadFromStream(TStream& stream) {
    const int64_t size = stream.Size() - stream.Position();
    // A position past the end gives a negative remainder, clamped to an empty read.
    std::string bytes(size_t(std::max<int64_t>(size, 0)), '\0');
    stream.ReadBuffer(bytes.data(), int64_t(bytes.size()));
    SetText(TextFileToUtf8(bytes));
}

void TStrings::SaveToStream(TStream& stream) const {
    const std::string bytes = Utf8ToTextFile(Text());
    stream.WriteBuffer(bytes.data(), int64_t(bytes.size()));
}

void TStrings::LoadFromFile(const std::string& fileName) {
    TFileStream file(fileName, fmOpenRead | fmShareDenyWrite);
    LoadFromStream(file);
}

void TStrings::SaveToFile(const std::string& fileName) const {
    const std::string bytes = Utf8ToTextFile(Text());
    TFileStream file(fileName, fmCreate);
    file.WriteBuffer(bytes.data(), int64_t(bytes.size()));
    file.Flush();
}

void TStrings::BeginUpdate() {
    // Only the change from 0 to 1 reports the updating state.
    if (FUpdateCount++ == 0) SetUpdateState(true);
}

void TStrings::EndUpdate() {
    // An unmatched EndUpdate is ignored, so the count never drops below zero.
    if (FUpdateCount == 0) return;
    if (--FUpdateCount == 0) SetUpdateState(false);
}

// The base has nothing to suspend; derived lists override this.
void TStrings::SetUpdateState(bool) {}
