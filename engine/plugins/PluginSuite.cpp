/*
 * Holds one instance of each plug-in behind its interface and builds the desktop version when a
 * getter finds the slot empty. One mutex guards the configuration, the data folder and the three
 * slots, so getters and setters may be called from different threads. The lock covers the lookup
 * only: calls on the returned plug-in run outside it.
 */
#include "engine/plugins/PluginSuite.h"

#include "engine/base/Log.h"
#include "engine/plugins/DesktopGameServices.h"
#include "engine/plugins/DesktopInstallAttribution.h"
#include "engine/plugins/DesktopStoreReview.h"

namespace engine {

PluginSuite& PluginSuite::getInstance() {
    // Never destroyed: plug-in threads may still answer while the process exits.
    static PluginSuite* suite = new PluginSuite();
    return *suite;
}

void PluginSuite::configure(const std::string& configuration) {
    std::lock_guard<std::mutex> lock(mutex_);
    configuration_ = configuration;
    configured_ = true;
}

bool PluginSuite::isConfigured() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return configured_;
}

std::string PluginSuite::getConfiguration() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return configuration_;
}

void PluginSuite::setDataFolder(const std::string& folder) {
    std::lock_guard<std::mutex> lock(mutex_);
    dataFolder_ = folder;
}

// Call with mutex_ held. It reads configured_ directly because isConfigured() would lock the same
// non-recursive mutex again.
void PluginSuite::warnIfUnconfigured(const char* plugin) const {
    if (!configured_)
        logOnce(std::string("plugins-unconfigured-") + plugin, "PluginSuite",
                "%s started before the suite was configured", plugin);
}

// The folder is passed at creation, so a later setDataFolder does not reach a plug-in that already
// exists. The reference holds until setGameServices replaces the object.
GameServices& PluginSuite::gameServices() {
    std::lock_guard<std::mutex> lock(mutex_);
    if (!gameServices_) {
        warnIfUnconfigured("game services");
        gameServices_ = std::make_unique<DesktopGameServices>(dataFolder_);
    }
    return *gameServices_;
}

StoreReview& PluginSuite::storeReview() {
    std::lock_guard<std::mutex> lock(mutex_);
    if (!storeReview_) {
        warnIfUnconfigured("store review");
        storeReview_ = std::make_unique<DesktopStoreReview>();
    }
    return *storeReview_;
}

InstallAttribution& PluginSuite::installAttribution() {
    std::lock_guard<std::mutex> lock(mutex_);
    if (!installAttribution_)
        installAttribution_ = std::make_unique<DesktopInstallAttribution>(dataFolder_);
    return *installAttribution_;
}

// The previous plug-in is destroyed here with the lock held, so its destructor must not call back
// into the suite, and references handed out earlier end with it.
void PluginSuite::setGameServices(std::unique_ptr<GameServices> plugin) {
    std::lock_guard<std::mutex> lock(mutex_);
    gameServices_ = std::move(plugin);
}

void PluginSuite::setStoreReview(std::unique_ptr<StoreReview> plugin) {
    std::lock_guard<std::mutex> lock(mutex_);
    storeReview_ = std::move(plugin);
}

void PluginSuite::setInstallAttribution(std::unique_ptr<InstallAttribution> plugin) {
    std::lock_guard<std::mutex> lock(mutex_);
    installAttribution_ = std::move(plugin);
}

}  // namespace engine
