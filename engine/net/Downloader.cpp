/*
 * Turns each download into a GET request for HttpClient and translates its response into the
 * success or error callback. The callbacks sit in a shared block that running requests reference
 * only weakly.
 */
#include "engine/net/Downloader.h"

#include "engine/net/HttpClient.h"

namespace engine {

Downloader::Downloader() : callbacks_(std::make_shared<Callbacks>()) {}

Downloader::~Downloader() = default;

void Downloader::createDownloadDataTask(const std::string& url, const std::string& identifier) {
    HttpRequest request;
    request.type = HttpRequest::Type::Get;
    request.url = url;
    request.tag = identifier;
    // A strong pointer would keep the callbacks alive, and called, after the downloader is
    // destroyed.
    std::weak_ptr<Callbacks> weak = callbacks_;
    request.callback = [weak](HttpClient*, const HttpResponse& response) {
        std::shared_ptr<Callbacks> callbacks = weak.lock();
        if (!callbacks) return;
        // The tag brings the identifier back; the URL is the one asked for, even after a redirect.
        Task task{response.request.tag, response.request.url};
        if (response.succeeded) {
            if (!callbacks->onSuccess) return;
            std::vector<uint8_t> data(response.body.begin(), response.body.end());
            DataSuccess onSuccess = callbacks->onSuccess;  // may replace itself while running
            onSuccess(task, data);
        } else if (callbacks->onError) {
            // Copied for the same reason as onSuccess above.
            Error onError = callbacks->onError;
            onError(task, static_cast<int>(response.statusCode), response.errorText);
        }
    };
    HttpClient::getInstance().sendImmediate(std::move(request));
}

void Downloader::setOnDataTaskSuccess(DataSuccess callback) {
    callbacks_->onSuccess = std::move(callback);
}

void Downloader::setOnTaskError(Error callback) { callbacks_->onError = std::move(callback); }

}  // namespace engine
