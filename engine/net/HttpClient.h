#pragma once
#include <atomic>
#include <condition_variable>
#include <deque>
#include <list>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

#include "engine/net/CurlTransfer.h"
#include "engine/net/HttpRequest.h"
#include "engine/net/HttpResponse.h"

namespace engine {

// The engine's HTTP client. Queued requests run one after another on one worker thread;
// an immediate send runs on a thread of its own. Every completion, success or failure, is
// posted to the MainThreadQueue, so callbacks run on the main thread at its next drain.
// A request always completes: refused connections, bad addresses and time-outs complete with
// `succeeded` false and status -1.
class HttpClient {
public:
    // The process-wide client.
    static HttpClient& getInstance();

    HttpClient();
    // Aborts what is running, drops what is queued (without callbacks) and joins the threads.
    ~HttpClient();
    HttpClient(const HttpClient&) = delete;
    HttpClient& operator=(const HttpClient&) = delete;

    // Queues the request for the worker thread.
    void send(HttpRequest request);

    // Sends the request at once on a thread of its own, past the queue.
    void sendImmediate(HttpRequest request);

    // Time-outs in seconds for new requests: connecting, and the whole transfer.
    void setTimeoutForConnect(long seconds);
    long getTimeoutForConnect() const;
    void setTimeoutForRead(long seconds);
    long getTimeoutForRead() const;

    // Trusts the CA certificates in this file in place of the system's (tests with a
    // certificate of their own); empty restores the system's.
    void setCaFile(const std::string& path);

    // Requests sent and not yet handed to the main thread (queued or running).
    size_t inFlight() const;

private:
    void workerLoop();
    void run(HttpRequest request);
    CurlTransfer::Settings currentSettings() const;
    void reapImmediateThreads();

    mutable std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<HttpRequest> queue_;
    std::thread worker_;
    struct Immediate {
        std::thread thread;
        std::shared_ptr<std::atomic<bool>> done;
    };
    std::list<Immediate> immediates_;
    CurlTransfer::Settings settings_;
    std::atomic<bool> stopping_{false};
    std::shared_ptr<std::atomic<size_t>> inFlight_ = std::make_shared<std::atomic<size_t>>(0);
};

}  // namespace engine
