#pragma once
// Fetching the whole content of an internet address ("http://", "https://" or "ftp://", in any
// letter case) into a stream, synchronously, on the calling thread, from any thread. Each fetch
// asks the server for fresh content and keeps nothing in any shared cache. The answer is a number:
//   0        success, the stream holds the body (possibly empty) from its start;
//   400..599 the server's HTTP error status (the error page is not kept);
//   other    a transfer error (UrlFetchErrorText names it), UrlFetchTimedOut among them when the
//            server sent nothing for the timeout or the whole transfer outlasted its bound, and
//            UrlFetchTooLarge when the body passed the size bound.
// On failure the stream is left as it was. The body is read in chunks of 128 KB.
#include <cstdint>
#include <string>

class TStream;

inline constexpr int UrlFetchTimedOut = 28;
inline constexpr int UrlFetchTooLarge = 63;
// A whole transfer may last this many timeouts, however steadily bytes come.
inline constexpr int UrlFetchOverallFactor = 4;
inline constexpr int64_t UrlFetchDefaultSizeLimit = int64_t(256) << 20;

int FetchUrl(const std::string& address, TStream& destination);
// The text of a FetchUrl answer, without a closing period; empty for 0.
std::string UrlFetchErrorText(int code);

// Milliseconds a transfer may go without receiving anything before it is given up; 30 seconds
// unless set. Shared by every thread.
int UrlFetchTimeout();
void SetUrlFetchTimeout(int milliseconds);
// Milliseconds a whole transfer may last with the given timeout.
int64_t UrlFetchOverallTimeout(int timeout);
// Bytes a body may hold (256 MB unless set); a larger one fails with UrlFetchTooLarge and is
// not kept.
int64_t UrlFetchSizeLimit();
void SetUrlFetchSizeLimit(int64_t bytes);
