/*
 * Runs the server script under the configured Python interpreter with the folder as its argument,
 * and talks to that child through two pipes. The constructor waits for the child's first line,
 * "port N", to learn the port. After that, ReadLines only drains whatever output is already
 * waiting, and Requests tallies the "RETR name" lines per name. The destructor closes the child's
 * input, sends a termination signal and reaps the process.
 */
#include "LoopbackFtpServer.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <vector>

extern char** environ;

TLoopbackFtpServer::TLoopbackFtpServer(const std::string& folder) {
    int in[2], out[2];
    // Close-on-exec keeps every pipe end out of the child except the two copies that dup2 places
    // on descriptors 0 and 1, because those copies do not carry the flag.
    if (pipe2(in, O_CLOEXEC) != 0) {
        FProblem = "no pipe";
        return;
    }
    if (pipe2(out, O_CLOEXEC) != 0) {
        close(in[0]);
        close(in[1]);
        FProblem = "no pipe";
        return;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, in[0], 0);
    posix_spawn_file_actions_adddup2(&actions, out[1], 1);
    // The system's interpreter: the FTP server package is installed for it.
    std::string python = KV_FTP_PYTHON, script = KV_FTP_SERVER_SCRIPT, root = folder;
    char* argv[] = {python.data(), script.data(), root.data(), nullptr};
    const int spawned = posix_spawn(&FChild, python.c_str(), &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    // The parent drops the child's ends so that a read sees end of file once the child exits.
    close(in[0]);
    close(out[1]);
    FToChild = in[1];
    FFromChild = out[0];
    // The two pipe ends stay stored so the destructor closes them, and setting FChild to -1 keeps
    // it from signalling or waiting on a process that does not exist.
    if (spawned != 0) {
        FChild = -1;
        FProblem = "cannot start " + python;
        return;
    }
    // A generous bound, only to fail rather than hang when the server never starts.
    ReadLines(60000);
    const size_t end = FPending.find('\n');
    // For example, "port 2121\n" sets FPort to 2121 and erases that line, keeping any later lines;
    // otherwise FPort stays 0 and Started() is false.
    if (FPending.rfind("port ", 0) == 0 && end != std::string::npos) {
        FPort = std::stoi(FPending.substr(5, end - 5));
        FPending.erase(0, end + 1);
    } else {
        FProblem =
            "the server did not start (is the FTP server package of " + python + " installed?)";
    }
}

TLoopbackFtpServer::~TLoopbackFtpServer() {
    // The server ends when its input closes; the signal is for one that is stuck.
    if (FToChild >= 0) close(FToChild);
    if (FChild > 0) {
        kill(FChild, SIGTERM);
        int status = 0;
        waitpid(FChild, &status, 0);
    }
    if (FFromChild >= 0) close(FFromChild);
}

std::string TLoopbackFtpServer::Url(const std::string& name) const {
    return "ftp://127.0.0.1:" + std::to_string(FPort) + "/" + name;
}

// Blocks until the deadline only while no whole line is pending; once one is, each poll uses a
// zero timeout, so the loop just drains bytes already available and stops on EOF or a read error.
void TLoopbackFtpServer::ReadLines(int milliseconds) {
    if (FFromChild < 0) return;
    const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(milliseconds);
    std::vector<char> buffer(4096);
    for (;;) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            until - std::chrono::steady_clock::now());
        pollfd p{FFromChild, POLLIN, 0};
        // Waits only while no whole line has come.
        const bool waiting = FPending.find('\n') == std::string::npos && left.count() > 0;
        if (poll(&p, 1, waiting ? int(left.count()) : 0) <= 0) return;
        const ssize_t n = read(FFromChild, buffer.data(), buffer.size());
        if (n <= 0) return;
        FPending.append(buffer.data(), size_t(n));
    }
}

int TLoopbackFtpServer::Requests(const std::string& name) {
    ReadLines(0);
    for (size_t end; (end = FPending.find('\n')) != std::string::npos;) {
        const std::string line = FPending.substr(0, end);
        FPending.erase(0, end + 1);
        // Every other line is dropped, and the counts build up across calls.
        if (line.rfind("RETR ", 0) == 0) ++FRequests[line.substr(5)];
    }
    // A name never requested returns 0, and the lookup adds it to the map.
    return FRequests[name];
}
