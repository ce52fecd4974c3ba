/*
 * Turns an HTTP GET into a yes-or-no report: checkConnection() sends it, and its callback hands
 * the response to onHttpRequestCompleted(), which queues the report for the listener.
 */
#include "services/NetworkManager.h"

#include "engine/base/MainThreadQueue.h"
#include "engine/net/HttpClient.h"

NetworkManager* NetworkManager::getInstance() {
    static NetworkManager* instance = new NetworkManager();
    return instance;
}

void NetworkManager::checkConnection(const std::string& url) {
    engine::HttpRequest request;
    request.type = engine::HttpRequest::Type::Get;
    request.url = url;
    request.callback = [this](engine::HttpClient* client, const engine::HttpResponse& response) {
        onHttpRequestCompleted(client, response);
    };
    engine::HttpClient::getInstance().sendImmediate(std::move(request));
}

void NetworkManager::onHttpRequestCompleted(engine::HttpClient*, const engine::HttpResponse& response) {
    // The outcome and address are copied out because the queued task runs later and must not refer
    // to the response.
    const bool succeeded = response.succeeded;
    const std::string url = response.request.url;
    engine::MainThreadQueue::getInstance().post([this, succeeded, url] {
        // Read when the task runs, so a listener cleared in the meantime is not called.
        NetworkConnectionListener* listener = listener_;
        if (!listener) return;
        if (succeeded) listener->onNetworkConnectionSuccess(url);
        else listener->onNetworkConnectionFailed(url);
    });
}
