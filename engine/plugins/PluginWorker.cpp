/*
 * Runs posted tasks on one thread that sleeps on wake_ until there is work or a stop request.
 * mutex_ guards the queue and both flags, and idle_ reports back to waitIdle.
 */
#include "engine/plugins/PluginWorker.h"

#include <pthread.h>

namespace engine {

// thread_ is declared last, so the mutex, queue and flags exist before run() touches them.
PluginWorker::PluginWorker(std::string name) : name_(std::move(name)), thread_([this] { run(); }) {}

PluginWorker::~PluginWorker() {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_all();
    thread_.join();
}

void PluginWorker::post(std::function<void()> task) {
    if (!task) return;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        tasks_.push_back(std::move(task));
    }
    wake_.notify_one();
}

void PluginWorker::waitIdle() {
    // A task waiting here would wait for itself, since busy_ stays true until it returns.
    if (isWorkerThread()) return;
    std::unique_lock<std::mutex> lock(mutex_);
    idle_.wait(lock, [this] { return tasks_.empty() && !busy_; });
}

bool PluginWorker::isWorkerThread() const { return std::this_thread::get_id() == thread_.get_id(); }

void PluginWorker::run() {
    // Linux allows 15 characters plus the terminator and refuses longer names.
    pthread_setname_np(pthread_self(), name_.substr(0, 15).c_str());
    std::unique_lock<std::mutex> lock(mutex_);
    for (;;) {
        wake_.wait(lock, [this] { return stopping_ || !tasks_.empty(); });
        if (tasks_.empty()) break;  // stopping, and nothing left to run
        std::function<void()> task = std::move(tasks_.front());
        tasks_.pop_front();
        busy_ = true;
        // Unlocked while the task runs, so the task itself can post more.
        lock.unlock();
        task();
        lock.lock();
        busy_ = false;
        if (tasks_.empty()) idle_.notify_all();
    }
    idle_.notify_all();
}

}  // namespace engine
