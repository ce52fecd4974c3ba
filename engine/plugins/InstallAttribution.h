#pragma once
#include <functional>
#include <map>
#include <string>

namespace engine {

// What the attribution service learnt about the deep link that opened the app.
struct DeepLinkResult {
    int status = 0;  // 0 when resolved
    std::string deepLink;
    std::string mediaSource;
    std::string campaign;
};

// The install-attribution service.
class InstallAttribution {
public:
    using DeepLinkHandler = std::function<void(const DeepLinkResult&)>;

    virtual ~InstallAttribution() = default;
    // The developer key (never logged).
    virtual void setDevKey(const std::string& key) = 0;
    // Called on the service's thread once a deep link is resolved.
    virtual void setDeepLinkHandler(DeepLinkHandler handler) = 0;
    // Starts (at launch and at every return to the foreground).
    virtual void start() = 0;
    // Tells the service the app moved to the background.
    virtual void onEnterBackground() = 0;
    // Records a named event with its values.
    virtual void logEvent(const std::string& name,
                          const std::map<std::string, std::string>& values = {}) = 0;
};

}  // namespace engine
