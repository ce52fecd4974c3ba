/*
 * Runs requests on background threads and hands their results to the main thread's queue. send()
 * lines requests up for one worker that takes them in order, while sendImmediate() gives each its
 * own thread; both end in run(). One mutex guards the queue, the settings and the thread list, and
 * stopping_ ends waiting, running and new work alike.
 */
#include "engine/net/HttpClient.h"

#include "engine/base/MainThreadQueue.h"

namespace engine {

HttpClient& HttpClient::getInstance() {
    static HttpClient instance;
    return instance;
}

HttpClient::HttpClient() {
    // The queue and the TLS library must outlive the client, whose threads use them until
    // they are joined; made first, they are torn down after it.
    MainThreadQueue::getInstance();
    CurlTransfer::globalInit();
}

HttpClient::~HttpClient() {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        // Set under the lock, so the worker cannot miss the wake-up between testing its condition
        // and going to sleep.
        stopping_ = true;
        queue_.clear();
    }
    wake_.notify_all();
    if (worker_.joinable()) worker_.join();
    // Needs no lock: once stopping_ is set, sendImmediate no longer touches the list.
    for (auto& immediate : immediates_) immediate.thread.join();
}

void HttpClient::send(HttpRequest request) {
    std::lock_guard<std::mutex> lock(mutex_);
    if (stopping_) return;
    // The worker starts with the first queued request.
    if (!worker_.joinable()) worker_ = std::thread([this] { workerLoop(); });
    ++*inFlight_;
    queue_.push_back(std::move(request));
    wake_.notify_one();
}

void HttpClient::sendImmediate(HttpRequest request) {
    std::lock_guard<std::mutex> lock(mutex_);
    if (stopping_) return;
    reapImmediateThreads();
    ++*inFlight_;
    // Shared with the thread, which sets it as its last step, so joining a thread marked done
    // hardly waits.
    auto done = std::make_shared<std::atomic<bool>>(false);
    std::thread thread([this, done, request = std::move(request)]() mutable {
        run(std::move(request));
        done->store(true);
    });
    immediates_.push_back(Immediate{std::move(thread), done});
}

void HttpClient::reapImmediateThreads() {
    for (auto it = immediates_.begin(); it != immediates_.end();) {
        if (it->done->load()) {
            it->thread.join();
            it = immediates_.erase(it);
        } else {
            ++it;
        }
    }
}

void HttpClient::workerLoop() {
    for (;;) {
        HttpRequest request;
        {
            std::unique_lock<std::mutex> lock(mutex_);
            wake_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
            if (stopping_) return;
            request = std::move(queue_.front());
            queue_.pop_front();
        }
        // Called without the lock, because run() takes the same mutex to read the settings.
        run(std::move(request));
    }
}

void HttpClient::run(HttpRequest request) {
    // stopping_ doubles as the cancel flag, so destruction does not wait out a full timeout.
    HttpResponse response = CurlTransfer::perform(request, currentSettings(), &stopping_);
    if (stopping_) return;
    // The count lives apart from the client, so a step that runs after a (non-process-wide)
    // client is gone touches nothing of it.
    MainThreadQueue::getInstance().post([this, count = inFlight_, response = std::move(response)] {
        // Lowered before the callback, so a callback that reads inFlight() does not count its own
        // request.
        --*count;
        if (response.request.callback) response.request.callback(this, response);
    });
}

CurlTransfer::Settings HttpClient::currentSettings() const {
    // Each transfer works on a copy, so a changed setting affects only transfers that start later.
    std::lock_guard<std::mutex> lock(mutex_);
    return settings_;
}

void HttpClient::setTimeoutForConnect(long seconds) {
    std::lock_guard<std::mutex> lock(mutex_);
    settings_.connectTimeoutSeconds = seconds;
}

long HttpClient::getTimeoutForConnect() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return settings_.connectTimeoutSeconds;
}

void HttpClient::setTimeoutForRead(long seconds) {
    std::lock_guard<std::mutex> lock(mutex_);
    settings_.timeoutSeconds = seconds;
}

long HttpClient::getTimeoutForRead() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return settings_.timeoutSeconds;
}

void HttpClient::setCaFile(const std::string& path) {
    std::lock_guard<std::mutex> lock(mutex_);
    settings_.caFile = path;
}

size_t HttpClient::inFlight() const { return inFlight_->load(); }

}  // namespace engine
