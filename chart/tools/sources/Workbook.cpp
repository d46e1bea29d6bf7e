#include "chart/tools/sources/Workbook.h"

#include <unistd.h>

#include <cctype>
#include <cstdio>
#include <filesystem>

#include "platform/rtl/StrUtils.h"
#include "platform/rtl/Streams.h"

const TWorksheet* TWorkbook::SheetNamed(const std::string& name) const {
    for (const TWorksheet& sheet : Sheets)
        if (UpperCase(sheet.Name) == UpperCase(name)) return &sheet;
    return nullptr;
}

std::string WorkbookTooLarge(const std::string& limit) {
    return "The workbook is too large: more than " + limit;
}

namespace {

bool IsZipArchive(const std::string& bytes) { return bytes.starts_with("PK\x03\x04"); }
bool IsCompoundFile(const std::string& bytes) {
    return bytes.starts_with("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1");
}

// A file of the system's temporary folder holding the given bytes, removed with the object: the
// .xls reader reads files only.
class TWorkbookTempFile {
public:
    explicit TWorkbookTempFile(const std::string& bytes) {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "kv-workbook-XXXXXX").string();
        const int fd = mkstemp(pattern.data());
        if (fd < 0) throw EWorkbookError("Cannot create a temporary file for the workbook");
        FName = pattern;
        size_t done = 0;
        while (done < bytes.size()) {
            const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
            if (n <= 0) break;
            done += size_t(n);
        }
        ::close(fd);
        if (done < bytes.size()) {
            std::remove(FName.c_str());
            throw EWorkbookError("Cannot write a temporary file for the workbook");
        }
    }
    ~TWorkbookTempFile() { std::remove(FName.c_str()); }
    TWorkbookTempFile(const TWorkbookTempFile&) = delete;
    TWorkbookTempFile& operator=(const TWorkbookTempFile&) = delete;
    const std::string& Name() const { return FName; }

private:
    std::string FName;
};

}  // namespace

std::unique_ptr<TWorkbook> OpenWorkbook(const std::string& fileName) {
    std::string bytes;
    {
        TFileStream file(fileName, fmOpenRead);
        bytes.resize(size_t(file.Size()));
        if (!bytes.empty()) file.Read(bytes.data(), int64_t(bytes.size()));
    }
    if (IsCompoundFile(bytes)) return ReadXlsWorkbook(fileName, fileName);
    return ReadWorkbook(std::move(bytes), fileName);
}

std::unique_ptr<TWorkbook> ReadWorkbook(std::string bytes, const std::string& name) {
    if (IsZipArchive(bytes)) return ReadXlsxWorkbook(std::move(bytes));
    if (IsCompoundFile(bytes)) {
        const TWorkbookTempFile file(bytes);
        return ReadXlsWorkbook(file.Name(), name);
    }
    throw EWorkbookError("Not a workbook file: " + name);
}

bool ParseCellReference(const std::string& text, int& row, int& column) {
    const std::string s = UpperCase(Trim(text));
    size_t i = 0;
    if (i < s.size() && s[i] == '$') ++i;
    column = 0;
    const size_t letters = i;
    while (i < s.size() && std::isupper(static_cast<unsigned char>(s[i])) && column < 100000)
        column = column * 26 + (s[i++] - 'A' + 1);
    if (i == letters || i - letters > 3) return false;
    if (i < s.size() && s[i] == '$') ++i;
    row = 0;
    const size_t digits = i;
    while (i < s.size() && std::isdigit(static_cast<unsigned char>(s[i])) && row < 10000000)
        row = row * 10 + (s[i++] - '0');
    return i == s.size() && i > digits && row > 0;
}
