#pragma once
#include <condition_variable>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace testsupport {

// A small HTTP/1.1 server on 127.0.0.1 for tests: it serves canned replies by path and records
// every request it receives. Listens on a free port from construction to destruction; each
// connection is answered on a thread of its own and closed after one reply.
class LoopbackHttpServer {
public:
    struct Reply {
        Reply() = default;
        Reply(int status, std::string body, int delayMs = 0)
            : status(status), body(std::move(body)), delayMs(delayMs) {}

        int status = 200;
        std::string body;
        // Extra header lines as name and value (Content-Length is always added).
        std::vector<std::pair<std::string, std::string>> headers;
        // Waits this long before answering (tests of time-outs and of queueing).
        int delayMs = 0;
    };

    struct Request {
        std::string method;
        std::string target;  // path and query as sent
        std::string path;    // without the query
        std::string query;   // after '?', empty when none
        std::vector<std::pair<std::string, std::string>> headers;
        std::string body;
        // The value of the first header of that name (case-insensitive); empty when absent.
        std::string header(const std::string& name) const;
    };

    LoopbackHttpServer();
    // Stops listening, cuts short any delayed reply and joins the connection threads.
    ~LoopbackHttpServer();
    LoopbackHttpServer(const LoopbackHttpServer&) = delete;
    LoopbackHttpServer& operator=(const LoopbackHttpServer&) = delete;

    int port() const { return port_; }

    // "http://127.0.0.1:<port>" followed by `path`.
    std::string url(const std::string& path = "/") const;

    // The reply for requests to `path` (the query is ignored). Unknown paths get 404.
    void setReply(const std::string& path, Reply reply);

    // Every request received so far, in arrival order.
    std::vector<Request> requests() const;

    // Blocks until `count` requests have arrived or `timeoutMs` passed; true when they have.
    bool waitForRequests(size_t count, int timeoutMs) const;

    // A loopback port on which nothing listens, kept so for the rest of the process (for
    // refused connections).
    static int unusedPort();

private:
    void acceptLoop();
    void serve(int fd);
    bool readRequest(int fd, Request& request);

    int listenFd_ = -1;
    int port_ = 0;
    int wakeFds_[2] = {-1, -1};
    std::thread acceptThread_;

    mutable std::mutex mutex_;
    mutable std::condition_variable changed_;
    bool stopping_ = false;
    std::map<std::string, Reply> replies_;
    std::vector<Request> requests_;
    std::vector<std::thread> connections_;
};

}  // namespace testsupport
