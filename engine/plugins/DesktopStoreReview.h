#pragma once
#include <atomic>

#include "engine/plugins/PluginWorker.h"
#include "engine/plugins/StoreReview.h"

namespace engine {

// The store-review plug-in on the desktop: a shown prompt reports that it was displayed and
// that the player chose to be reminded later, on the plug-in's thread.
class DesktopStoreReview : public StoreReview {
public:
    DesktopStoreReview();
    ~DesktopStoreReview() override;

    void setListener(StoreReviewPluginListener* listener) override;
    void init() override;
    void show(bool force) override;

    // Whether init() was called.
    bool isInitialized() const { return initialized_.load(); }
    // Blocks until every request so far has been answered (tests).
    void waitIdle() { worker_.waitIdle(); }

private:
    std::atomic<StoreReviewPluginListener*> listener_{nullptr};
    std::atomic<bool> initialized_{false};
    PluginWorker worker_;
};

}  // namespace engine
