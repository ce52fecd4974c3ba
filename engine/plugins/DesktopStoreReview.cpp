/*
 * Answers a review prompt with fixed listener calls; atomics carry the listener and the init flag
 * to the worker.
 */
#include "engine/plugins/DesktopStoreReview.h"

#include "engine/base/Log.h"

namespace engine {

DesktopStoreReview::DesktopStoreReview() : worker_("store-review") {}

DesktopStoreReview::~DesktopStoreReview() { worker_.waitIdle(); }

void DesktopStoreReview::setListener(StoreReviewPluginListener* listener) {
    listener_.store(listener);
}

void DesktopStoreReview::init() { initialized_.store(true); }

void DesktopStoreReview::show(bool) {
    worker_.post([this] {
        // Tested when the task runs, not when show() is called.
        if (!initialized_.load()) {
            log("DesktopStoreReview", "prompt asked for before init; ignored");
            return;
        }
        if (auto* listener = listener_.load()) listener->onDisplayAlert();
        // Loaded again, so a listener cleared during onDisplayAlert() is not called.
        if (auto* listener = listener_.load()) listener->onRemindLater();
    });
}

}  // namespace engine
