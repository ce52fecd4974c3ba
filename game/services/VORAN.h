#pragma once
#include <string>

#include "engine/base/Ref.h"

namespace engine {
class HttpClient;
struct HttpResponse;
}  // namespace engine

// The client of the maker's device log-in service. Once per run it posts the app's and the
// device's identity over HTTPS (basic authentication with the log-in settings); the reply
// gives this installation's user id, kept as "device_id" and sent with every later log-in,
// and may switch the dialog ads on. Nothing waits for the answer. Main thread only.
class VORAN : public engine::Ref {
public:
    // The client, created on first use and never freed.
    static VORAN* getInstance();

    // Sends one log-in request, unless one is already on its way.
    void logIn();

    // The request's completion (main thread): takes the first JSON object reply with status
    // 200; anything else changes nothing.
    void onHttpRequestCompleted(engine::HttpClient* client, const engine::HttpResponse& response);

    // Whether a reply of this run switched the dialog ads on (it also turned them on in the
    // ad manager).
    bool hasDialogAds() const { return dialogAds_; }

    // The form text of a log-in: every value URL-encoded, "&id=" added for a known id.
    static std::string buildForm(const std::string& packageName, const std::string& packageVersion,
                                 const std::string& osVersion, bool japanese, const std::string& model,
                                 const std::string& advertisingId, long userId);

    // application/x-www-form-urlencoded form of one value (RFC 3986 unreserved kept).
    static std::string urlEncode(const std::string& value);

    // Forgets the request in flight and the reply taken (tests between cases).
    void resetForTest();

private:
    VORAN() = default;
    long storedUserId();

    bool inFlight_ = false;
    bool replyTaken_ = false;
    bool dialogAds_ = false;
};
