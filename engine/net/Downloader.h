#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

// Downloads addresses into memory. Each task runs on a thread of its own (HttpClient's
// immediate send); its outcome reaches the callbacks on the main thread. Callbacks are read
// when a task ends, so setting one replaces it for tasks already running. Once the downloader
// is destroyed its tasks report to no one.
class Downloader {
public:
    // What a callback is told about the task that ended.
    struct Task {
        std::string identifier;
        std::string requestUrl;
    };
    using DataSuccess = std::function<void(const Task& task, std::vector<uint8_t>& data)>;
    // `errorCode` is the HTTP status, or -1 when no reply arrived.
    using Error = std::function<void(const Task& task, int errorCode, const std::string& errorText)>;

    Downloader();
    ~Downloader();
    Downloader(const Downloader&) = delete;
    Downloader& operator=(const Downloader&) = delete;

    // Starts downloading `url` into memory; `identifier` names the task to the callbacks.
    void createDownloadDataTask(const std::string& url, const std::string& identifier = "");

    // The callback for a task whose data arrived (2xx status); replaces any earlier one.
    void setOnDataTaskSuccess(DataSuccess callback);

    // The callback for a task that failed; replaces any earlier one. None: failures go unheard.
    void setOnTaskError(Error callback);

private:
    struct Callbacks {
        DataSuccess onSuccess;
        Error onError;
    };
    std::shared_ptr<Callbacks> callbacks_;
};

}  // namespace engine
