#pragma once
// An anonymous, read-only FTP server on 127.0.0.1 for the download tests, serving the files of a
// folder the test owns: a child process (loopback_ftp_server.py under the system's Python, with
// its FTP server package) on a free port the system picks. It counts the requests per file, and
// stops when destroyed. No network beyond the loopback is used.
#include <sys/types.h>

#include <map>
#include <string>

class TLoopbackFtpServer {
public:
    explicit TLoopbackFtpServer(const std::string& folder);
    ~TLoopbackFtpServer();
    TLoopbackFtpServer(const TLoopbackFtpServer&) = delete;
    TLoopbackFtpServer& operator=(const TLoopbackFtpServer&) = delete;

    // False when the server could not be started; Problem() then says why.
    bool Started() const { return FPort > 0; }
    const std::string& Problem() const { return FProblem; }

    // "ftp://127.0.0.1:<port>/" followed by name.
    std::string Url(const std::string& name) const;
    // Connections that have asked for the file so far.
    int Requests(const std::string& name);

private:
    // The lines the server has written, without waiting longer than milliseconds for the first.
    void ReadLines(int milliseconds);

    pid_t FChild = -1;
    int FToChild = -1;
    int FFromChild = -1;
    int FPort = 0;
    std::string FPending;
    std::string FProblem;
    std::map<std::string, int> FRequests;
};
