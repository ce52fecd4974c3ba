#pragma once
#include <mutex>
#include <string>

#include "engine/plugins/InstallAttribution.h"
#include "engine/plugins/PluginWorker.h"

namespace engine {

// The attribution service on the desktop: every start, background move and event is appended
// as one JSON line to "<folder>/attribution_events.log", on the service's thread. A deep link
// set with simulateDeepLink reaches the handler at the next start.
class DesktopInstallAttribution : public InstallAttribution {
public:
    // `folder` is the writable folder; empty takes FileUtils' writable path.
    explicit DesktopInstallAttribution(const std::string& folder = "");
    ~DesktopInstallAttribution() override;

    void setDevKey(const std::string& key) override;
    void setDeepLinkHandler(DeepLinkHandler handler) override;
    void start() override;
    void onEnterBackground() override;
    void logEvent(const std::string& name,
                  const std::map<std::string, std::string>& values = {}) override;

    // The deep link the next start resolves (a desktop stand-in for opening the app by link).
    void simulateDeepLink(const DeepLinkResult& result);
    // The event log's path.
    const std::string& getEventLogPath() const { return logPath_; }
    // Blocks until everything so far has been written and delivered (tests).
    void waitIdle() { worker_.waitIdle(); }

private:
    void append(const std::string& line);

    std::string logPath_;
    std::mutex mutex_;
    bool hasKey_ = false;
    DeepLinkHandler handler_;
    bool hasPendingLink_ = false;
    DeepLinkResult pendingLink_;
    PluginWorker worker_;
};

}  // namespace engine
