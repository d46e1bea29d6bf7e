// The download cache, the file and address source base, and the markup texts' image loader,
// against an HTTP or FTP server on the loopback that each test starts and stops.
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <thread>

#include "LoopbackFtpServer.h"
#include "LoopbackHttpServer.h"
#include "ToolBench.h"
#include "chart/engine/series/ChartSeries.h"
#include "chart/engine/standard/PointSeries.h"
#include "chart/export/ChartPictureExport.h"
#include "chart/foundation/TeeCanvas3D.h"
#include "chart/foundation/TeeHtml.h"
#include "chart/tools/sources/SeriesSourceFile.h"
#include "chart/tools/sources/UrlStreamCache.h"
#include "platform/graphics/Bitmap.h"
#include "platform/graphics/Brush.h"
#include "platform/graphics/GraphicFormats.h"
#include "platform/rtl/StrUtils.h"
#include "platform/rtl/Streams.h"
#include "platform/ui/net/UrlFetch.h"
#include "tests/chart/foundation/SurfaceFixture.h"
#include "tests/support/TempDir.h"

namespace {

TEST(UrlNameTest, AnyWebOrFtpPrefixAnywhereInAnyCaseMakesAnAddress) {
    const struct {
        const char* Name;
        bool Url;
    } cases[] = {
        {"http://host/data.txt", true}, {"  hTtP://host/a  ", true},
        {"HTTPS://host/a", true},       {"https://host/a", true},
        {"ftp://host/a", true},         {"C:\\data\\ftp://odd", true},
        {"/home/user/data.txt", false}, {"file:///tmp/a.bmp", false},
        {"http:/host", false},          {"", false},
    };
    for (const auto& c : cases) EXPECT_EQ(IsUrlName(c.Name), c.Url) << c.Name;
}

// Copies Size() bytes from the start of the stream's memory, whatever its position, so bytes
// written before a read show up too, as "ab" does below.
std::string BytesOf(TMemoryStream& stream) {
    return std::string(stream.Memory(), size_t(stream.Size()));
}

// Each test gets its own library and loopback HTTP server, but the download cache is shared by the
// whole process, so tests compare UrlStreamCacheCount with the count they start from.
struct UrlCacheTest : ::testing::Test {
    TToolsLibrary Library;
    TLoopbackHttpServer Server;
    // Starts at -99, a value no check expects, so a Read that never set it would show.
    int Code = -99;
    std::string Read(const std::string& address) {
        TMemoryStream stream;
        Code = ReadUrlCached(address, stream);
        return BytesOf(stream);
    }
};

TEST_F(UrlCacheTest, AnAddressIsDownloadedOnceWhateverItsLetterCase) {
    // The length argument keeps the 17 bytes after the embedded zero, which a C-string constructor
    // would cut off at "bytes".
    const std::string body("bytes\0with a zero", 17);
    Server.Serve("/data.bin", body);
    const int kept = UrlStreamCacheCount();
    EXPECT_EQ(Read(Server.Url("/data.bin")), body);
    EXPECT_EQ(Code, 0);
    EXPECT_EQ(Read(UpperCase(Server.Url("/data.bin"))), body);
    EXPECT_EQ(Code, 0);
    EXPECT_EQ(Server.Hits("/data.bin"), 1);
    // The lower- and upper-case spellings share one cache entry and one request.
    EXPECT_EQ(UrlStreamCacheCount(), kept + 1);

    // The kept bytes go where the destination stands.
    TMemoryStream destination;
    // The destination already holds "ab", and the kept bytes are appended after it; the mixed-case
    // "/Data.Bin" is answered from the cache, since the server still counts one hit.
    destination.Write("ab", 2);
    EXPECT_EQ(ReadUrlCached(Server.Url("/Data.Bin"), destination), 0);
    EXPECT_EQ(BytesOf(destination), "ab" + body);
    EXPECT_EQ(Server.Hits("/data.bin"), 1);
}

TEST_F(UrlCacheTest, FailuresAndErrorStatusesAreNotKeptButAnEmptyBodyIs) {
    Server.Serve("/missing", "an error page", 404);
    Server.Serve("/broken", "another error page", 500);
    Server.Serve("/empty", "");
    const int kept = UrlStreamCacheCount();
    // Two rounds tell kept from refetched: 404 and 500 reach the server each round (2 hits), while
    // the empty body with code 0 is kept after the first (1 hit, one new entry).
    for (int round = 0; round < 2; ++round) {
        EXPECT_EQ(Read(Server.Url("/missing")), "");
        EXPECT_EQ(Code, 404);
        EXPECT_EQ(Read(Server.Url("/broken")), "");
        EXPECT_EQ(Code, 500);
        EXPECT_EQ(Read(Server.Url("/empty")), "");
        EXPECT_EQ(Code, 0);
    }
    EXPECT_EQ(Server.Hits("/missing"), 2);
    EXPECT_EQ(Server.Hits("/broken"), 2);
    EXPECT_EQ(Server.Hits("/empty"), 1);
    EXPECT_EQ(UrlStreamCacheCount(), kept + 1);
    EXPECT_EQ(UrlErrorText(404), "The server answered with HTTP status 404");

    // Nobody listening.
    std::string refused = "http://127.0.0.1:";
    refused.append(std::to_string(ClosedLoopbackPort())).append("/x");
    EXPECT_EQ(Read(refused), "");
    EXPECT_NE(Code, 0);
    EXPECT_EQ(UrlErrorText(Code), "The server refused the connection");
    EXPECT_EQ(UrlStreamCacheCount(), kept + 1);
}

// A name counts as an address when it merely holds "http://": whatever protocol it begins with,
// only the three of addresses are fetched (a local file is not read through it).
TEST_F(UrlCacheTest, OnlyTheProtocolsOfAddressesAreFetched) {
    TTempDir dir;
    const std::string file = dir.File("secret.txt");
    std::ofstream(file) << "local bytes";
    for (const std::string& address :
         {"file://" + file + "?http://x",
          "dict://127.0.0.1:" + std::to_string(ClosedLoopbackPort()) + "/http://"}) {
        ASSERT_TRUE(IsUrlName(address));
        EXPECT_EQ(Read(address), "") << address;
        EXPECT_EQ(UrlErrorText(Code), "The address names a protocol that cannot be fetched")
            << address;
    }
}

TEST_F(UrlCacheTest, AServerThatNeverAnswersIsGivenUpAfterTheTimeout) {
    Server.Silence("/never");
    // The timeout is saved, shortened to 200 for the one read, and restored right after it, before
    // any check, so later tests run with the usual value.
    const int timeout = UrlFetchTimeout();
    SetUrlFetchTimeout(200);
    EXPECT_EQ(Read(Server.Url("/never")), "");
    SetUrlFetchTimeout(timeout);
    EXPECT_EQ(Code, UrlFetchTimedOut);
    EXPECT_EQ(UrlErrorText(Code), "The server did not answer in time");
    // One hit: a timeout is not retried.
    EXPECT_EQ(Server.Hits("/never"), 1);
}

// "/shared" is cached on the main thread first; thread 0 then downloads "/fresh" while threads 1
// to 3 read "/SHARED" from the cache at the same time.
TEST_F(UrlCacheTest, ThreadsReadThroughOneCache) {
    Server.Serve("/shared", "shared bytes");
    Server.Serve("/fresh", "fetched on a thread");
    EXPECT_EQ(Read(Server.Url("/shared")), "shared bytes");
    std::vector<std::string> got(4);
    std::vector<int> codes(4, -99);
    std::vector<std::thread> threads;
    for (size_t i = 0; i < got.size(); ++i)
        threads.emplace_back([&, i] {
            TMemoryStream stream;
            codes[i] = ReadUrlCached(Server.Url(i == 0 ? "/fresh" : "/SHARED"), stream);
            got[i] = BytesOf(stream);
        });
    for (std::thread& t : threads) t.join();
    EXPECT_EQ(codes, (std::vector<int>{0, 0, 0, 0}));
    EXPECT_EQ(got[0], "fetched on a thread");
    for (size_t i = 1; i < got.size(); ++i) EXPECT_EQ(got[i], "shared bytes");
    EXPECT_EQ(Server.Hits("/shared"), 1);
    // Read again on the main thread with still one hit, so the download made on thread 0 was kept
    // in the same cache.
    EXPECT_EQ(Read(Server.Url("/fresh")), "fetched on a thread");
    EXPECT_EQ(Server.Hits("/fresh"), 1);
}

// One server for the suite (each start costs an interpreter's start-up), over a folder holding
// a file larger than one chunk of the transfer, with every byte value, and an empty one; each
// test asks for files of its own, so that the counts of requests are its own.
struct FtpDownloadTest : ::testing::Test {
    // Static so that SetUpTestSuite builds the folder and server once for all the suite's tests.
    static inline std::unique_ptr<TTempDir> Folder;
    static inline std::unique_ptr<TLoopbackFtpServer> Server;
    static inline std::string Large;
    static void SetUpTestSuite() {
        Folder = std::make_unique<TTempDir>();
        // Cleared before filling so that running the suite again in one process does not double
        // the 300 KiB content.
        Large.clear();
        for (int i = 0; i < 300 * 1024; ++i) Large.push_back(char((i * 7 + i / 256) & 0xFF));
        std::ofstream(Folder->File("large.bin"), std::ios::binary) << Large;
        // Opening the stream and writing nothing leaves a file of zero bytes.
        std::ofstream(Folder->File("empty.bin"), std::ios::binary);
        std::ofstream(Folder->File("points.txt")) << "over ftp";
        Server = std::make_unique<TLoopbackFtpServer>(Folder->Str());
    }
    static void TearDownTestSuite() {
        // The server is stopped before its folder is removed.
        Server.reset();
        Folder.reset();
    }
    TToolsLibrary Library;
    // A server that failed to start stops each test here with the server's own problem text.
    void SetUp() override { ASSERT_TRUE(Server->Started()) << Server->Problem(); }
};

TEST_F(FtpDownloadTest, TheFetchReadsAFileWhole) {
    TMemoryStream stream;
    stream.Write("ab", 2);
    EXPECT_EQ(FetchUrl(Server->Url("large.bin"), stream), 0);
    // Position 2 is where the fetched bytes begin, while the stream's bytes are "ab" followed by
    // the whole of Large.
    EXPECT_EQ(stream.Position(), 2);
    EXPECT_EQ(BytesOf(stream), "ab" + Large);

    TMemoryStream missing;
    missing.Write("ab", 2);
    const int code = FetchUrl(Server->Url("absent.bin"), missing);
    EXPECT_NE(code, 0);
    EXPECT_EQ(UrlFetchErrorText(code), "The address was not found on the server");
    // A failed fetch leaves the stream as it was, with no partial bytes after "ab".
    EXPECT_EQ(BytesOf(missing), "ab");
}

TEST_F(FtpDownloadTest, TheCacheKeepsDownloadsOnlyAndAnyLetterCaseFindsThem) {
    const int kept = UrlStreamCacheCount();
    // A file of its own, so the request count below belongs to this test alone.
    std::ofstream(Folder->File("kept.bin"), std::ios::binary) << Large;
    const std::string address = Server->Url("kept.bin");
    const std::string upper = "FTP" + address.substr(3);  // the name on the server as it is
    for (const std::string& asked : {upper, address, UpperCase(address)}) {
        TMemoryStream stream;
        EXPECT_EQ(ReadUrlCached(asked, stream), 0) << asked;
        EXPECT_EQ(BytesOf(stream), Large) << asked;
    }
    // The three spellings make one request and one cache entry.
    EXPECT_EQ(Server->Requests("kept.bin"), 1);

    for (int round = 0; round < 2; ++round) {
        TMemoryStream empty, missing;
        EXPECT_EQ(ReadUrlCached(Server->Url("empty.bin"), empty), 0);
        EXPECT_EQ(empty.Size(), 0);
        EXPECT_NE(ReadUrlCached(Server->Url("missing.bin"), missing), 0);
        EXPECT_EQ(missing.Size(), 0);
    }
    EXPECT_EQ(Server->Requests("empty.bin"), 1);
    EXPECT_EQ(Server->Requests("missing.bin"), 2);
    // Two new entries: kept.bin and empty.bin; the missing file was requested in both rounds and
    // not kept.
    EXPECT_EQ(UrlStreamCacheCount(), kept + 2);
}

// A source kind that keeps what it was given to read.
class TRecordingFileSource : public TTeeSeriesSourceFile {
    KV_DECLARE_CLASS(TRecordingFileSource, TTeeSeriesSourceFile)
public:
    using TTeeSeriesSourceFile::TTeeSeriesSourceFile;
    // One entry per loaded stream, in load order.
    std::vector<std::string> Read;
    void LoadFromStream(TStream& stream) override {
        TTeeSeriesSourceFile::LoadFromStream(stream);
        std::string text(size_t(stream.Size()), '\0');
        stream.Read(text.data(), stream.Size());
        Read.push_back(text);
    }
};

// A point series in a chart, with a recording source bound to it, all owned by Form.
struct TSourcedSeries {
    // Form is declared first so it exists before the objects that take it as owner, and it is
    // destroyed last.
    TComponent Form{nullptr};
    TChart* Chart = new TChart(&Form);
    TPointSeries* Series = new TPointSeries(&Form);
    TRecordingFileSource* Source = new TRecordingFileSource(&Form);
    TSourcedSeries() {
        Chart->AddSeries(Series);
        Source->SetSeries(Series);
    }
};

// Returns the message of an Exception thrown by f, or "(none)" when nothing is thrown; exceptions
// of other types pass through.
std::string UrlMessageOf(const std::function<void()>& f) {
    try {
        f();
    } catch (const Exception& e) {
        return e.Message();
    }
    return "(none)";
}

TEST_F(UrlCacheTest, TheFileSourceReadsFilesAndAddressesAndReportsFailures) {
    TTempDir dir;
    const std::string file = dir.File("points.txt");
    std::ofstream(file) << "from the disk";
    Server.Serve("/points.txt", "from the server");
    Server.Serve("/gone", "", 404);

    TComponent form(nullptr);
    auto* chart = new TChart(&form);
    auto* series = new TPointSeries(&form);
    chart->AddSeries(series);
    auto* source = new TRecordingFileSource(&form);
    EXPECT_EQ(UrlMessageOf([&] {
                  TMemoryStream s;
                  source->LoadFromStream(s);
              }),
              "No Series selected");

    source->SetSeries(series);
    source->SetActive(true);  // no file name: nothing to read
    EXPECT_TRUE(source->Read.empty());

    // The spaces around the name and the lower-cased address still reach the server's
    // "/points.txt", so it is read first, then the local file.
    source->SetFileName("  " + LowerCase(Server.Url("/points.txt")) + " ");
    source->Reload();
    source->SetFileName(file);
    source->Reload();
    EXPECT_EQ(source->Read, (std::vector<std::string>{"from the server", "from the disk"}));

    source->SetFileName(Server.Url("/gone"));
    EXPECT_EQ(UrlMessageOf([&] { source->Reload(); }),
              "Error code: 404 downloading Series data from URL: " + Server.Url("/gone") +
                  " The server answered with HTTP status 404");
    source->SetFileName(dir.File("absent.txt"));
    EXPECT_THROW(source->Reload(), EFOpenError);
    // Neither failure added to Read: the 404 throws with its code and text, and the absent local
    // file throws EFOpenError.
    EXPECT_EQ(source->Read.size(), 2u);
}

// Bytes that keep coming restart the silence limit, so the whole transfer has a bound of its own
// (a few timeouts); a body past the size bound is refused whether announced or not. None is
// kept, and each failure reaches the source's message with its code.
TEST_F(UrlCacheTest, EndlessAndHugeDownloadsEndWithAnError) {
    // The size limit is 1 << 20 for this test, so both "/huge" at 1 << 30 and "/unsized" end with
    // UrlFetchTooLarge, and the drip ends with UrlFetchTimedOut under the timeout of 250.
    Server.Trickle("/drip", 40);
    Server.Pour("/huge", int64_t(1) << 30);
    Server.Pour("/unsized", 0);
    const int timeout = UrlFetchTimeout();
    const int64_t limit = UrlFetchSizeLimit();
    SetUrlFetchTimeout(250);
    SetUrlFetchSizeLimit(1 << 20);
    const int kept = UrlStreamCacheCount();
    const struct {
        const char* Path;
        int Code;
        const char* Text;
    } cases[] = {
        {"/drip", UrlFetchTimedOut, "The server did not answer in time"},
        {"/huge", UrlFetchTooLarge, "The download is larger than the program takes"},
        {"/unsized", UrlFetchTooLarge, "The download is larger than the program takes"},
    };
    TSourcedSeries sourced;
    TRecordingFileSource* source = sourced.Source;
    source->SetActive(true);
    for (const auto& c : cases) {
        EXPECT_EQ(Read(Server.Url(c.Path)), "") << c.Path;
        EXPECT_EQ(Code, c.Code) << c.Path;
        source->SetFileName(Server.Url(c.Path));
        EXPECT_EQ(UrlMessageOf([&] { source->Reload(); }),
                  "Error code: " + std::to_string(c.Code) +
                      " downloading Series data from URL: " + Server.Url(c.Path) + " " + c.Text);
    }
    // Both settings are restored before the remaining checks so later tests see the usual values.
    SetUrlFetchTimeout(timeout);
    SetUrlFetchSizeLimit(limit);
    EXPECT_TRUE(source->Read.empty());
    EXPECT_EQ(UrlStreamCacheCount(), kept);
    // Two hits on "/drip", one from Read and one from the source's reload, so the timed-out
    // transfer was not kept.
    EXPECT_EQ(Server.Hits("/drip"), 2);
    // An overall bound of four times the given timeout: 3000 gives 12000.
    EXPECT_EQ(UrlFetchOverallTimeout(3000), 12000);  // a dripping download ends within a minute
    // The default size limit is below the 1 GiB "/huge" announces, so that download is refused
    // with the default limit as well.
    EXPECT_LT(UrlFetchDefaultSizeLimit, int64_t(1) << 30);
}

TEST_F(FtpDownloadTest, TheFileSourceDownloadsAnFtpAddressAfreshAtEachLoad) {
    TSourcedSeries sourced;
    TRecordingFileSource* source = sourced.Source;
    source->SetFileName(" " + Server->Url("points.txt"));
    // Activating loads once and Reload loads again, and each load makes a request of its own: two
    // records and two requests, none answered from the cache.
    source->SetActive(true);
    source->Reload();
    EXPECT_EQ(source->Read, (std::vector<std::string>{"over ftp", "over ftp"}));
    EXPECT_EQ(Server->Requests("points.txt"), 2);

    source->SetFileName(Server->Url("gone.txt"));
    const std::string message = UrlMessageOf([&] { source->Reload(); });
    // Only the message's start and its text are checked, not the FTP error code number itself.
    EXPECT_EQ(message.find("Error code: "), 0u) << message;
    EXPECT_NE(message.find(" downloading Series data from URL: " + Server->Url("gone.txt") +
                           " The address was not found on the server"),
              std::string::npos)
        << message;
    EXPECT_EQ(source->Read.size(), 2u);
}

// The markup texts' images come through the loader the tools' start-up installs.
TEST_F(UrlCacheTest, MarkupImagesComeFromAddressesAndFiles) {
    // The loader must already be installed by the fixture's library; graphic formats and picture
    // export are registered here and unregistered at the end in reverse order.
    ASSERT_TRUE(UrlReadHook());
    RegisterStandardGraphicFormats();
    PictureExportUnitStartup();
    // A 6 by 4 red bitmap is served over HTTP and also saved to a local file.
    TBitmap picture(6, 4);
    picture.SetPixelFormat(pf24bit);
    picture.Canvas()->Brush()->SetColor(clRed);
    picture.Canvas()->FillRect(TRect{0, 0, 6, 4});
    TMemoryStream bytes;
    picture.SaveToStream(bytes);
    Server.Serve("/pic.bmp", BytesOf(bytes));
    TTempDir dir;
    const std::string file = dir.File("pic.bmp");
    picture.SaveToFile(file);

    for (const std::string& source : {Server.Url("/pic.bmp"), file}) {
        TSurfaceOnBitmap<TTeeCanvas3D> f(20, 20);
        const std::string text = "<IMG SRC=\"" + source + "\">";
        DrawMarkupText(f.Surface, 2, 3, text);
        // Drawn at (2, 3), the image covers x from 2 to 7 and y from 3 to 6: (2, 3) and (7, 6) are
        // its corners and red, while (8, 3) and (2, 7) lie just outside it and stay white.
        EXPECT_EQ(f.At(2, 3), clRed) << source;
        EXPECT_EQ(f.At(7, 6), clRed) << source;
        EXPECT_EQ(f.At(8, 3), clWhite) << source;
        EXPECT_EQ(f.At(2, 7), clWhite) << source;
    }
    // One hit: the address was fetched once, for its own pass; the second pass reads the file.
    EXPECT_EQ(Server.Hits("/pic.bmp"), 1);
    PictureExportUnitShutdown();
    UnregisterStandardGraphicFormats();
}

}  // namespace
