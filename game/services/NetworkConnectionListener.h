#pragma once
#include <string>

// Told, on the main thread, how a connectivity probe ended.
class NetworkConnectionListener {
public:
    virtual ~NetworkConnectionListener() = default;
    // The probe of `url` went through.
    virtual void onNetworkConnectionSuccess(const std::string& url) = 0;
    // The probe of `url` failed (no network, unknown host, time-out, error status).
    virtual void onNetworkConnectionFailed(const std::string& url) = 0;
};
