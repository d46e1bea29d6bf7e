/*
 * Loads series data for file-based sources. LoadData chooses between a local file and an internet
 * address, and both paths end in LoadFromStream, which here only requires a series and reads
 * nothing.
 */
#include "chart/tools/sources/SeriesSourceFile.h"

#include "chart/engine/series/ChartSeries.h"
#include "chart/tools/sources/UrlStreamCache.h"
#include "platform/rtl/Format.h"
#include "platform/rtl/Streams.h"

TTeeSeriesSourceFile::TTeeSeriesSourceFile(TComponent* owner) : TTeeSeriesSource(owner) {}

TTeeSeriesSourceFile::~TTeeSeriesSourceFile() = default;

void TTeeSeriesSourceFile::SetFileName(const std::string& value) { FFileName = value; }

void TTeeSeriesSourceFile::LoadData() {
    // IsUrlName alone decides the path, so any other name is opened as a local file.
    if (!Series() || FFileName.empty()) return;
    if (IsUrlName(FFileName))
        LoadFromUrl(FFileName);
    else
        LoadFromFile(FFileName);
}

void TTeeSeriesSourceFile::LoadFromFile(const std::string& fileName) {
    TFileStream stream(fileName, fmOpenRead);
    LoadFromStream(stream);
}

void TTeeSeriesSourceFile::DownloadUrl(const std::string& address, TMemoryStream& stream) {
    // Any nonzero code is a failure; the message carries the address followed by UrlErrorText's
    // description of that code.
    const int code = DownloadUrlToStream(address, stream);
    if (code != 0) {
        std::string where = address;
        where.append(" ").append(UrlErrorText(code));
        throw ChartException(
            Format("Error code: %d downloading Series data from URL: %s", {code, where}));
    }
    // Rewound so that LoadFromStream reads the download from its first byte.
    stream.SetPosition(0);
}

void TTeeSeriesSourceFile::LoadFromUrl(const std::string& address) {
    TMemoryStream stream;
    DownloadUrl(address, stream);
    LoadFromStream(stream);
}

void TTeeSeriesSourceFile::LoadFromStream(TStream&) {
    if (!Series()) throw Exception("No Series selected");
}
