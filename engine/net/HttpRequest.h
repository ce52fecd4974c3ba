#pragma once
#include <functional>
#include <string>
#include <vector>

namespace engine {

class HttpClient;
struct HttpResponse;

// One HTTP request as the game builds it; handed to HttpClient by value.
struct HttpRequest {
    enum class Type { Get, Post };

    Type type = Type::Get;
    // An http or https address; without a scheme https is assumed.
    std::string url;
    // Complete header lines such as "Authorization: Basic ...". Never logged.
    std::vector<std::string> headers;
    // The body of a POST, as bytes.
    std::string body;
    // A free label the completion can tell requests apart by.
    std::string tag;
    // Runs on the main thread when the request has ended, successful or not.
    std::function<void(HttpClient* client, const HttpResponse& response)> callback;
};

}  // namespace engine
