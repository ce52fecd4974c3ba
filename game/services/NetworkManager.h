#pragma once
#include <string>

#include "services/NetworkConnectionListener.h"

namespace engine {
class HttpClient;
struct HttpResponse;
}  // namespace engine

// Answers whether the device can reach the network: one HTTP GET to an address, reported to
// the listener on the main thread. Several probes may run at once; each reports on its own.
class NetworkManager {
public:
    // The prober, created on first use and never freed.
    static NetworkManager* getInstance();

    // The listener told of outcomes (null clears it); read when a report runs.
    void setListener(NetworkConnectionListener* listener) { listener_ = listener; }

    // Sends the probe of `url` at once on a thread of its own and returns.
    void checkConnection(const std::string& url);

    // The probe's completion (main thread): reports a step later, to the listener set then.
    void onHttpRequestCompleted(engine::HttpClient* client, const engine::HttpResponse& response);

private:
    NetworkManager() = default;
    NetworkConnectionListener* listener_ = nullptr;
};
