#pragma once
#include <memory>
#include <mutex>
#include <string>

#include "engine/plugins/GameServices.h"
#include "engine/plugins/InstallAttribution.h"
#include "engine/plugins/StoreReview.h"

namespace engine {

// The plug-ins of the app and their shared configuration. The configuration text is handed
// over before any plug-in starts; the plug-ins are the desktop ones unless a host installs
// others. The desktop ones keep their files in the writable folder.
class PluginSuite {
public:
    static PluginSuite& getInstance();

    // Takes the suite's configuration (kept whole, never logged).
    void configure(const std::string& configuration);
    bool isConfigured() const;
    std::string getConfiguration() const;

    // The folder the desktop plug-ins are created with; empty (the default) means FileUtils'
    // writable path. Set it before the first plug-in is asked for.
    void setDataFolder(const std::string& folder);

    // The plug-ins, created on first use.
    GameServices& gameServices();
    StoreReview& storeReview();
    InstallAttribution& installAttribution();

    // Replaces a plug-in (hosts and tests); null goes back to the desktop one at next use.
    void setGameServices(std::unique_ptr<GameServices> plugin);
    void setStoreReview(std::unique_ptr<StoreReview> plugin);
    void setInstallAttribution(std::unique_ptr<InstallAttribution> plugin);

private:
    PluginSuite() = default;
    void warnIfUnconfigured(const char* plugin) const;

    mutable std::mutex mutex_;
    bool configured_ = false;
    std::string configuration_;
    std::string dataFolder_;
    std::unique_ptr<GameServices> gameServices_;
    std::unique_ptr<StoreReview> storeReview_;
    std::unique_ptr<InstallAttribution> installAttribution_;
};

}  // namespace engine
