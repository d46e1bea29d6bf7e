// Each fetch is one transfer of the system's URL client library on a handle of its own, so that
// threads share nothing but the library's process-wide set-up, which the first fetch does. The
// client is held to the three protocols an address may name, also across redirections, so that
// an address that merely contains "http://" cannot reach any other protocol the library knows.
#include "platform/ui/net/UrlFetch.h"

#include <curl/curl.h>

#include <atomic>
#include <chrono>
#include <exception>
#include <memory>
#include <mutex>

#include "platform/rtl/Streams.h"

namespace {

std::atomic<int> TimeoutMs{30000};
std::atomic<int64_t> SizeLimit{UrlFetchDefaultSizeLimit};
constexpr long FetchChunkSize = 128 * 1024;
static_assert(UrlFetchTimedOut == CURLE_OPERATION_TIMEDOUT);
static_assert(UrlFetchTooLarge == CURLE_FILESIZE_EXCEEDED);

using TFetchClock = std::chrono::steady_clock;

// What the callbacks of one transfer share.
struct TTransfer {
    TStream* Destination = nullptr;
    std::exception_ptr Failure;  // raised by the stream, passed on once the transfer is closed
    std::chrono::milliseconds Timeout{0};
    int64_t SizeLimit = 0;
    int64_t Kept = 0;  // body bytes written so far
    bool TooLarge = false;
    curl_off_t Received = -1;
    curl_off_t Sent = -1;
    TFetchClock::time_point LastActivity = TFetchClock::now();
    bool TimedOut = false;
};

size_t ReceiveChunk(char* data, size_t size, size_t count, void* user) {
    auto* transfer = static_cast<TTransfer*>(user);
    const size_t bytes = size * count;
    // A body past the bound is refused before it is kept, whether or not the server announced
    // its length: a huge answer must not take the memory of the program.
    if (int64_t(bytes) > transfer->SizeLimit - transfer->Kept) {
        transfer->TooLarge = true;
        return 0;
    }
    transfer->Kept += int64_t(bytes);
    try {
        transfer->Destination->Write(data, int64_t(bytes));
    } catch (...) {
        transfer->Failure = std::current_exception();
        return 0;  // a short count ends the transfer
    }
    return bytes;
}

// Called all along the transfer, also while nothing moves: a transfer silent for the timeout is
// given up, however long the whole may take while bytes keep coming.
int WatchTransfer(void* user, curl_off_t, curl_off_t received, curl_off_t, curl_off_t sent) {
    auto* transfer = static_cast<TTransfer*>(user);
    const TFetchClock::time_point now = TFetchClock::now();
    if (received != transfer->Received || sent != transfer->Sent) {
        transfer->Received = received;
        transfer->Sent = sent;
        transfer->LastActivity = now;
        return 0;
    }
    if (now - transfer->LastActivity < transfer->Timeout) return 0;
    transfer->TimedOut = true;
    return 1;
}

std::string TrimmedAddress(const std::string& address) {
    const size_t start = address.find_first_not_of(" \t\r\n");
    if (start == std::string::npos) return {};
    return address.substr(start, address.find_last_not_of(" \t\r\n") - start + 1);
}

void StartFetchLibrary() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

struct TCurlCleanup {
    void operator()(CURL* handle) const { curl_easy_cleanup(handle); }
};
struct TCurlListCleanup {
    void operator()(curl_slist* list) const { curl_slist_free_all(list); }
};

// Fresh content only: the request says so to the server and to any cache on the way, and the
// connection is not kept for a later fetch.
void SetUpTransfer(CURL* handle, const std::string& url, curl_slist* headers, TTransfer& transfer) {
    const long timeout = long(transfer.Timeout.count());
    curl_easy_setopt(handle, CURLOPT_URL, url.c_str());
    curl_easy_setopt(handle, CURLOPT_PROTOCOLS_STR, "http,https,ftp");
    curl_easy_setopt(handle, CURLOPT_REDIR_PROTOCOLS_STR, "http,https,ftp");
    curl_easy_setopt(handle, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(handle, CURLOPT_MAXREDIRS, 20L);
    curl_easy_setopt(handle, CURLOPT_USERAGENT, "Tee");
    curl_easy_setopt(handle, CURLOPT_HTTPHEADER, headers);
    curl_easy_setopt(handle, CURLOPT_FAILONERROR, 1L);
    curl_easy_setopt(handle, CURLOPT_FRESH_CONNECT, 1L);
    curl_easy_setopt(handle, CURLOPT_FORBID_REUSE, 1L);
    curl_easy_setopt(handle, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(handle, CURLOPT_BUFFERSIZE, FetchChunkSize);
    curl_easy_setopt(handle, CURLOPT_WRITEFUNCTION, &ReceiveChunk);
    curl_easy_setopt(handle, CURLOPT_WRITEDATA, &transfer);
    curl_easy_setopt(handle, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(handle, CURLOPT_XFERINFOFUNCTION, &WatchTransfer);
    curl_easy_setopt(handle, CURLOPT_XFERINFODATA, &transfer);
    // The same limit for the steps before any byte of the body moves: connecting, and each
    // answer of an FTP server on its command connection (whole seconds there).
    curl_easy_setopt(handle, CURLOPT_CONNECTTIMEOUT_MS, timeout);
    curl_easy_setopt(handle, CURLOPT_SERVER_RESPONSE_TIMEOUT, (timeout + 999) / 1000);
    // The whole transfer is bounded too, so that a server dripping a byte now and then, which
    // restarts the limit above at each byte, cannot hold the calling thread for ever.
    curl_easy_setopt(handle, CURLOPT_TIMEOUT_MS, long(UrlFetchOverallTimeout(int(timeout))));
    curl_easy_setopt(handle, CURLOPT_MAXFILESIZE_LARGE, curl_off_t(transfer.SizeLimit));
}

}  // namespace

int UrlFetchTimeout() { return TimeoutMs.load(); }
void SetUrlFetchTimeout(int milliseconds) { TimeoutMs.store(milliseconds > 0 ? milliseconds : 1); }
int64_t UrlFetchOverallTimeout(int timeout) { return int64_t(timeout) * UrlFetchOverallFactor; }
int64_t UrlFetchSizeLimit() { return SizeLimit.load(); }
void SetUrlFetchSizeLimit(int64_t bytes) { SizeLimit.store(bytes >= 0 ? bytes : 0); }

int FetchUrl(const std::string& address, TStream& destination) {
    StartFetchLibrary();
    const std::unique_ptr<CURL, TCurlCleanup> handle(curl_easy_init());
    if (!handle) return CURLE_FAILED_INIT;
    curl_slist* first = curl_slist_append(nullptr, "Cache-Control: no-cache");
    const std::unique_ptr<curl_slist, TCurlListCleanup> headers(first);
    if (!first || !curl_slist_append(first, "Pragma: no-cache")) return CURLE_OUT_OF_MEMORY;

    const int64_t start = destination.Position();
    TTransfer transfer;
    transfer.Destination = &destination;
    transfer.Timeout = std::chrono::milliseconds(UrlFetchTimeout());
    transfer.SizeLimit = UrlFetchSizeLimit();
    SetUpTransfer(handle.get(), TrimmedAddress(address), headers.get(), transfer);
    const CURLcode result = curl_easy_perform(handle.get());

    int code = int(result);
    if (result == CURLE_HTTP_RETURNED_ERROR) {
        long status = 0;
        curl_easy_getinfo(handle.get(), CURLINFO_RESPONSE_CODE, &status);
        if (status >= 400) code = int(status);
    } else if (result == CURLE_ABORTED_BY_CALLBACK && transfer.TimedOut) {
        code = UrlFetchTimedOut;
    } else if (transfer.TooLarge) {
        code = UrlFetchTooLarge;
    }
    if (code != 0 || transfer.Failure) destination.SetSize(start);
    destination.SetPosition(start);
    if (transfer.Failure) std::rethrow_exception(transfer.Failure);
    return code;
}

std::string UrlFetchErrorText(int code) {
    if (code == 0) return {};
    if (code >= 400) return "The server answered with HTTP status " + std::to_string(code);
    switch (code) {
        case CURLE_UNSUPPORTED_PROTOCOL:
            return "The address names a protocol that cannot be fetched";
        case CURLE_URL_MALFORMAT:
            return "The address is not well formed";
        case CURLE_COULDNT_RESOLVE_HOST:
            return "The server name was not found";
        case CURLE_COULDNT_CONNECT:
            return "The server refused the connection";
        case CURLE_OPERATION_TIMEDOUT:
            return "The server did not answer in time";
        case CURLE_FILESIZE_EXCEEDED:
            return "The download is larger than the program takes";
        case CURLE_SSL_CONNECT_ERROR:
        case CURLE_PEER_FAILED_VERIFICATION:
            return "The secure connection could not be set up";
        case CURLE_REMOTE_FILE_NOT_FOUND:
            return "The address was not found on the server";
        case CURLE_LOGIN_DENIED:
            return "The server refused the login";
        case CURLE_REMOTE_ACCESS_DENIED:
            return "The server refused access to the address";
        case CURLE_GOT_NOTHING:
            return "The server closed the connection";
        case CURLE_WEIRD_SERVER_REPLY:
            return "The server's answer broke the protocol";
        default:
            break;
    }
    std::string text = curl_easy_strerror(CURLcode(code));
    while (!text.empty() && (text.back() == '.' || text.back() == ' ')) text.pop_back();
    return text.empty() ? "Network error " + std::to_string(code) : text;
}
