#pragma once

// Told when Game::review has opened the store page.
class StoreReviewListener {
public:
    // The store page was opened.
    virtual void onStoreReviewOpened() = 0;
};
