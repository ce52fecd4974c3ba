#pragma once
#include <string>
#include <vector>

#include "engine/net/HttpRequest.h"

namespace engine {

// The outcome of one HttpRequest, delivered to its callback on the main thread.
struct HttpResponse {
    // The request as it was sent (its callback included).
    HttpRequest request;
    // True when the transfer completed with a 2xx status.
    bool succeeded = false;
    // The HTTP status code, or -1 when no HTTP reply arrived (refused, time-out, bad address).
    long statusCode = -1;
    // The reply body as bytes (also for error statuses such as 404).
    std::string body;
    // The reply's header lines, without the status line and line ends.
    std::vector<std::string> headers;
    // Why the transfer failed; empty on success.
    std::string errorText;
};

}  // namespace engine
