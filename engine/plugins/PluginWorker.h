#pragma once
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <string>
#include <thread>

namespace engine {

// The thread of one desktop plug-in: tasks run one after another, in posting order, off the
// caller's thread, as a real plug-in answers from its own thread. The destructor runs what is
// queued and joins.
class PluginWorker {
public:
    explicit PluginWorker(std::string name);
    ~PluginWorker();
    PluginWorker(const PluginWorker&) = delete;
    PluginWorker& operator=(const PluginWorker&) = delete;

    // Queues `task` to run on the worker thread.
    void post(std::function<void()> task);

    // Blocks until every task posted so far has run (tests and shutdown).
    void waitIdle();

    // Whether the caller is the worker thread.
    bool isWorkerThread() const;

private:
    void run();

    std::string name_;
    mutable std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable idle_;
    std::deque<std::function<void()>> tasks_;
    bool busy_ = false;
    bool stopping_ = false;
    std::thread thread_;
};

}  // namespace engine
