#pragma once
#include <atomic>
#include <string>

#include "engine/net/HttpResponse.h"

namespace engine {

// Runs one HttpRequest to its end with libcurl on the calling thread. TLS peer and host
// verification stay on; only http and https are spoken, also across redirects.
class CurlTransfer {
public:
    struct Settings {
        long connectTimeoutSeconds = 10;
        // Limit for the whole transfer, so a stalled server cannot hold a thread.
        long timeoutSeconds = 30;
        // An extra CA bundle (tests with their own certificate); empty for the system's.
        std::string caFile;
        // A reply body larger than this fails the transfer rather than filling memory.
        size_t maxBodyBytes = 64u * 1024u * 1024u;
    };

    // Sets libcurl (and its TLS library) up once per process; perform() does it when needed.
    // Call it before starting threads that use it, so the TLS library's own clean-up at exit
    // comes after theirs.
    static void globalInit();

    // Performs the request. `cancel`, when given and set, aborts the transfer soon.
    static HttpResponse perform(const HttpRequest& request, const Settings& settings,
                                const std::atomic<bool>* cancel = nullptr);
};

}  // namespace engine
