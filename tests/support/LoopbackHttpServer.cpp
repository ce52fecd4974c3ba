/*
 * Serves HTTP from two kinds of thread: one accept thread polls the listening socket, and each
 * accepted connection gets a thread that reads one request, records it, picks the reply for its
 * path and writes it. A single mutex guards the replies, the recorded requests, the connection
 * list and the stop flag. One condition variable wakes both a test waiting for requests and a
 * reply being delayed. Shutdown depends on its order: raise the flag, wake the sleepers, join the
 * accept thread, join the connections, and close the shared descriptors last.
 */
#include "support/LoopbackHttpServer.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cstdlib>
#include <sstream>
#include <stdexcept>

namespace testsupport {
namespace {

std::string lower(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return std::tolower(c); });
    return s;
}

// The trailing set also holds the carriage return that std::getline leaves on a header line, so "
// close\r" becomes "close".
std::string trim(const std::string& s) {
    size_t b = s.find_first_not_of(" \t");
    size_t e = s.find_last_not_of(" \t\r");
    return b == std::string::npos ? "" : s.substr(b, e - b + 1);
}

const char* reasonPhrase(int status) {
    switch (status) {
        case 200: return "OK";
        case 201: return "Created";
        case 204: return "No Content";
        case 301: return "Moved Permanently";
        case 302: return "Found";
        case 400: return "Bad Request";
        case 401: return "Unauthorized";
        case 403: return "Forbidden";
        case 404: return "Not Found";
        case 500: return "Internal Server Error";
        case 503: return "Service Unavailable";
        default: return "Status";
    }
}

// send may accept only part of the bytes, hence the loop. MSG_NOSIGNAL makes a client that has
// hung up an error return instead of a SIGPIPE that would end the test process; the rest of the
// reply is then dropped.
void sendAll(int fd, const std::string& bytes) {
    size_t sent = 0;
    while (sent < bytes.size()) {
        ssize_t n = ::send(fd, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);
        if (n <= 0) return;
        sent += static_cast<size_t>(n);
    }
}

int listenOnLoopback(int& port) {
    int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0) throw std::runtime_error("socket failed");
    int one = 1;
    setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &one, sizeof one);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // Port 0 lets the system pick a free port; getsockname below reads back which one it was.
    addr.sin_port = 0;
    if (::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 || ::listen(fd, 64) != 0) {
        ::close(fd);
        throw std::runtime_error("bind or listen failed");
    }
    socklen_t len = sizeof addr;
    getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len);
    port = ntohs(addr.sin_port);
    return fd;
}

}  // namespace

std::string LoopbackHttpServer::Request::header(const std::string& name) const {
    std::string wanted = lower(name);
    for (const auto& [k, v] : headers)
        if (lower(k) == wanted) return v;
    return "";
}

LoopbackHttpServer::LoopbackHttpServer() {
    listenFd_ = listenOnLoopback(port_);
    if (pipe2(wakeFds_, O_CLOEXEC) != 0) throw std::runtime_error("pipe failed");
    // Started in the body, not in an initialiser: acceptLoop uses the mutex and containers that
    // are declared after acceptThread_, and by now they are constructed.
    acceptThread_ = std::thread([this] { acceptLoop(); });
}

LoopbackHttpServer::~LoopbackHttpServer() {
    {
        // Raised under the mutex so that a thread which has just tested the flag and is about to
        // sleep cannot miss the notification.
        std::lock_guard<std::mutex> lock(mutex_);
        stopping_ = true;
    }
    changed_.notify_all();
    if (write(wakeFds_[1], "x", 1) < 0) {
        // The accept loop also polls with a time limit, so it ends anyway.
    }
    acceptThread_.join();
    std::vector<std::thread> connections;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        // With the accept thread joined, nothing adds connections any more. They are moved out and
        // joined without the lock, because serve() takes the same mutex and would otherwise
        // deadlock with this join.
        connections.swap(connections_);
    }
    for (auto& t : connections) t.join();
    ::close(listenFd_);
    ::close(wakeFds_[0]);
    ::close(wakeFds_[1]);
}

std::string LoopbackHttpServer::url(const std::string& path) const {
    return "http://127.0.0.1:" + std::to_string(port_) + path;
}

void LoopbackHttpServer::setReply(const std::string& path, Reply reply) {
    std::lock_guard<std::mutex> lock(mutex_);
    replies_[path] = std::move(reply);
}

// Returns a copy, so the caller can walk through it while further requests arrive.
std::vector<LoopbackHttpServer::Request> LoopbackHttpServer::requests() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return requests_;
}

bool LoopbackHttpServer::waitForRequests(size_t count, int timeoutMs) const {
    std::unique_lock<std::mutex> lock(mutex_);
    // The condition is tested before sleeping, so requests that arrived before the call count too.
    return changed_.wait_for(lock, std::chrono::milliseconds(timeoutMs),
                             [&] { return requests_.size() >= count; });
}

int LoopbackHttpServer::unusedPort() {
    // Bound but never listening: a connection there is refused, and since the socket stays
    // open for the rest of the process no other server (of this or a parallel test) gets the
    // port in the meantime.
    static std::mutex reservedMutex;
    static std::vector<int> reserved;
    int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0) throw std::runtime_error("socket failed");
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0) {
        ::close(fd);
        throw std::runtime_error("bind failed");
    }
    socklen_t len = sizeof addr;
    getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len);
    std::lock_guard<std::mutex> lock(reservedMutex);
    reserved.push_back(fd);
    return ntohs(addr.sin_port);
}

void LoopbackHttpServer::acceptLoop() {
    for (;;) {
        pollfd fds[2] = {{listenFd_, POLLIN, 0}, {wakeFds_[0], POLLIN, 0}};
        int n = ::poll(fds, 2, 200);
        {
            std::lock_guard<std::mutex> lock(mutex_);
            // Tested before the poll result, so a connection that arrives together with the stop
            // signal is not accepted.
            if (stopping_) return;
        }
        if (n <= 0 || !(fds[0].revents & POLLIN)) continue;
        int client = ::accept4(listenFd_, nullptr, nullptr, SOCK_CLOEXEC);
        if (client < 0) continue;
        std::lock_guard<std::mutex> lock(mutex_);
        // The new thread owns the client descriptor and closes it here, whichever way serve()
        // returns.
        connections_.emplace_back([this, client] {
            serve(client);
            ::close(client);
        });
    }
}

// Collects bytes up to the blank line, splits the head into its fields, then reads on until the
// body has its announced length. False means that the client closed, failed or fell silent too
// early; such a request is neither recorded nor answered.
bool LoopbackHttpServer::readRequest(int fd, Request& request) {
    std::string data;
    char buffer[8192];
    size_t headerEnd;
    auto readMore = [&]() {
        pollfd p{fd, POLLIN, 0};
        // The 5 s limit applies to each wait for more bytes, not to the whole request. It also
        // bounds how long a silent client can hold up the destructor's join.
        if (::poll(&p, 1, 5000) <= 0) return false;
        ssize_t n = ::recv(fd, buffer, sizeof buffer, 0);
        if (n <= 0) return false;
        data.append(buffer, static_cast<size_t>(n));
        return true;
    };
    while ((headerEnd = data.find("\r\n\r\n")) == std::string::npos)
        if (!readMore()) return false;

    std::istringstream head(data.substr(0, headerEnd));
    std::string line;
    std::getline(head, line);
    std::istringstream requestLine(line);
    requestLine >> request.method >> request.target;
    size_t q = request.target.find('?');
    // "/a?x=1" gives path "/a" and query "x=1". Without a '?', q is npos and substr takes the
    // whole target as path.
    request.path = request.target.substr(0, q);
    request.query = q == std::string::npos ? "" : request.target.substr(q + 1);
    while (std::getline(head, line)) {
        // Only the first colon separates, so a value such as "localhost:80" keeps its own.
        size_t colon = line.find(':');
        if (colon == std::string::npos) continue;
        request.headers.emplace_back(trim(line.substr(0, colon)), trim(line.substr(colon + 1)));
    }

    size_t length = 0;
    std::string lengthText = request.header("Content-Length");
    // Without the header the length stays 0 and the body is empty.
    if (!lengthText.empty()) length = std::strtoul(lengthText.c_str(), nullptr, 10);
    // Such a client holds its body back until it gets this interim answer, so it must go out
    // before the body is awaited.
    if (lower(request.header("Expect")) == "100-continue")
        sendAll(fd, "HTTP/1.1 100 Continue\r\n\r\n");
    // The reads above may already have fetched part of the body. With headerEnd 60 and length 5,
    // the body starts at 64 and reading goes on until data holds 69 bytes.
    size_t bodyStart = headerEnd + 4;
    while (data.size() < bodyStart + length)
        if (!readMore()) return false;
    request.body = data.substr(bodyStart, length);
    return true;
}

void LoopbackHttpServer::serve(int fd) {
    Request request;
    if (!readRequest(fd, request)) return;
    Reply reply;
    {
        std::unique_lock<std::mutex> lock(mutex_);
        // Recorded before any delay, so waitForRequests() can return while the reply is still held
        // back.
        requests_.push_back(request);
        changed_.notify_all();
        auto it = replies_.find(request.path);
        if (it != replies_.end()) {
            // A copy, so a later setReply() for this path does not change an answer already under
            // way.
            reply = it->second;
        } else {
            reply.status = 404;
            reply.body = "not found";
        }
        // wait_for releases the mutex while it sleeps, so other connections are served during the
        // delay.
        if (reply.delayMs > 0)
            changed_.wait_for(lock, std::chrono::milliseconds(reply.delayMs), [this] { return stopping_; });
        // On shutdown the connection is closed without an answer.
        if (stopping_) return;
    }
    std::ostringstream out;
    out << "HTTP/1.1 " << reply.status << " " << reasonPhrase(reply.status) << "\r\n";
    for (const auto& [k, v] : reply.headers) out << k << ": " << v << "\r\n";
    out << "Content-Length: " << reply.body.size() << "\r\n";
    out << "Connection: close\r\n\r\n";
    out << reply.body;
    sendAll(fd, out.str());
}

}  // namespace testsupport
