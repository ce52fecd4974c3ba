#pragma once

namespace engine {

// Results of the store-review plug-in's own prompt, on the plug-in's thread.
class StoreReviewPluginListener {
public:
    virtual ~StoreReviewPluginListener() = default;
    virtual void onDisplayAlert() {}
    virtual void onDeclineToRate() {}
    virtual void onRate() {}
    virtual void onRemindLater() {}
};

// The store-review plug-in.
class StoreReview {
public:
    virtual ~StoreReview() = default;
    // Sets the listener (kept, not owned; null clears).
    virtual void setListener(StoreReviewPluginListener* listener) = 0;
    // Starts the plug-in.
    virtual void init() = 0;
    // Shows the plug-in's prompt (when it decides to, or always with `force`).
    virtual void show(bool force) = 0;
};

}  // namespace engine
