/*
 * Binds a listening socket on the loopback address and accepts connections on a background thread,
 * which polls so it can notice FStop. Each connection's request path is looked up in FRoutes under
 * FLock, which also guards FHits, FSilentConnections and FStreams. Plain answers are sent and
 * closed on the accept thread itself. Silent connections are kept open, unanswered, until
 * destruction. Trickle and pour routes each get a thread of their own running Stream.
 */
#include "LoopbackHttpServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <stdexcept>

namespace {

// Port 0 lets the system choose a free port, which getsockname then reads back into port.
int BoundLoopbackSocket(int& port) {
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    if (fd < 0) throw std::runtime_error("socket");
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = 0;
    if (::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
        ::close(fd);
        throw std::runtime_error("bind");
    }
    socklen_t length = sizeof address;
    ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length);
    port = ntohs(address.sin_port);
    return fd;
}

void SendAll(int fd, const std::string& data) {
    size_t sent = 0;
    while (sent < data.size()) {
        const ssize_t n = ::send(fd, data.data() + sent, data.size() - sent, MSG_NOSIGNAL);
        if (n <= 0) return;
        sent += size_t(n);
    }
}

}  // namespace

int ClosedLoopbackPort() {
    int port = 0;
    ::close(BoundLoopbackSocket(port));
    return port;
}

TLoopbackHttpServer::TLoopbackHttpServer() {
    FListener = BoundLoopbackSocket(FPort);
    ::listen(FListener, 16);
    FThread = std::thread([this] { Run(); });
}

// Setting FStop first ends Run's loop within one 20 ms poll and each Stream loop within its next
// step. Joining Run before the stream threads means no new thread is added to FStreams while it is
// being iterated.
TLoopbackHttpServer::~TLoopbackHttpServer() {
    FStop = true;
    FThread.join();
    for (std::thread& stream : FStreams) stream.join();
    for (int fd : FSilentConnections) ::close(fd);
    ::close(FListener);
}

void TLoopbackHttpServer::Serve(const std::string& path, const std::string& body, int status) {
    std::lock_guard<std::mutex> guard(FLock);
    FRoutes[path] = TRoute{body, status, false};
}

void TLoopbackHttpServer::Silence(const std::string& path) {
    std::lock_guard<std::mutex> guard(FLock);
    FRoutes[path] = TRoute{{}, 0, true};
}

void TLoopbackHttpServer::Trickle(const std::string& path, int intervalMs) {
    std::lock_guard<std::mutex> guard(FLock);
    TRoute route;
    // An interval of zero or less becomes 1 ms, so TrickleMs stays positive and Answer still sends
    // the path to Stream.
    route.TrickleMs = intervalMs > 0 ? intervalMs : 1;
    FRoutes[path] = route;
}

void TLoopbackHttpServer::Pour(const std::string& path, int64_t announced) {
    std::lock_guard<std::mutex> guard(FLock);
    TRoute route;
    route.Pour = true;
    route.Announced = announced;
    FRoutes[path] = route;
}

std::string TLoopbackHttpServer::Url(const std::string& path) const {
    std::string url = "http://127.0.0.1:";
    url.append(std::to_string(FPort)).append(path);
    return url;
}

int TLoopbackHttpServer::Hits(const std::string& path) {
    std::lock_guard<std::mutex> guard(FLock);
    return FHits[path];
}

void TLoopbackHttpServer::Run() {
    while (!FStop) {
        pollfd waiting{FListener, POLLIN, 0};
        if (::poll(&waiting, 1, 20) <= 0) continue;
        const int connection = ::accept(FListener, nullptr, nullptr);
        if (connection >= 0) Answer(connection);
    }
}

// One request a connection; the request line's path picks the answer.
void TLoopbackHttpServer::Answer(int connection) {
    std::string request;
    char buffer[4096];
    // Reads only until the end of the headers, waiting at most 2 s each time; any request body is
    // ignored.
    while (request.find("\r\n\r\n") == std::string::npos) {
        pollfd waiting{connection, POLLIN, 0};
        if (::poll(&waiting, 1, 2000) <= 0) break;
        const ssize_t n = ::recv(connection, buffer, sizeof buffer, 0);
        if (n <= 0) break;
        request.append(buffer, size_t(n));
    }
    // For "GET /a HTTP/1.1", start is 3 and end is 6, giving "/a". A request line without two
    // spaces yields an empty path, which is counted and answered like any other path.
    const size_t start = request.find(' ');
    const size_t end = start == std::string::npos ? start : request.find(' ', start + 1);
    const std::string path =
        end == std::string::npos ? std::string() : request.substr(start + 1, end - start - 1);
    TRoute route{"Not here", 404, false};
    {
        std::lock_guard<std::mutex> guard(FLock);
        // The hit is counted before the route lookup, so unknown, silent and streamed paths are
        // all counted.
        ++FHits[path];
        if (auto it = FRoutes.find(path); it != FRoutes.end()) route = it->second;
        if (route.Silent) {
            FSilentConnections.push_back(connection);
            return;
        }
        if (route.TrickleMs > 0 || route.Pour) {
            // The route is copied into the thread, and the accept loop goes straight back to
            // waiting.
            FStreams.emplace_back([this, connection, route] { Stream(connection, route); });
            return;
        }
    }
    std::string answer = "HTTP/1.1 ";
    // The reason phrase is only "OK" below 400 and "Failed" otherwise, whatever the status.
    answer.append(std::to_string(route.Status)).append(route.Status < 400 ? " OK" : " Failed");
    answer.append("\r\nContent-Type: application/octet-stream\r\nContent-Length: ");
    answer.append(std::to_string(route.Body.size())).append("\r\nConnection: close\r\n\r\n");
    answer.append(route.Body);
    SendAll(connection, answer);
    ::shutdown(connection, SHUT_WR);
    ::close(connection);
}

// Runs on a thread of its own until the client goes or the server stops.
void TLoopbackHttpServer::Stream(int connection, TRoute route) {
    std::string head = "HTTP/1.1 200 OK\r\nContent-Type: application/octet-stream\r\n";
    // A trickle announces 1 << 20 = 1048576 bytes. A pour announcing 0 sends no Content-Length, so
    // the client can only read until the connection closes.
    const int64_t announced = route.TrickleMs > 0 ? int64_t(1) << 20 : route.Announced;
    if (announced > 0) head.append("Content-Length: ").append(std::to_string(announced) + "\r\n");
    head.append("Connection: close\r\n\r\n");
    bool open = ::send(connection, head.data(), head.size(), MSG_NOSIGNAL) > 0;
    // A pour sends 65536 zero bytes per send, and a trickle sends one.
    const std::string chunk(route.Pour ? 64 * 1024 : 1, '\0');
    while (open && !FStop) {
        if (route.TrickleMs > 0) {
            // Sleep in short steps so that the server's stop is not held up.
            for (int waited = 0; waited < route.TrickleMs && !FStop; waited += 10)
                ::poll(nullptr, 0, 10);
        }
        // The send fails once the client has closed, and MSG_NOSIGNAL turns that into an error
        // return instead of a SIGPIPE.
        open = ::send(connection, chunk.data(), chunk.size(), MSG_NOSIGNAL) > 0;
    }
    ::close(connection);
}
