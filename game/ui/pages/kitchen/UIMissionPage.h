#pragma once
#include <functional>

#include "ui/core/UICustomPage.h"

class SmartButton;

// The daily-mission page. Here: its close and receive-all buttons and a receive button for the
// first mission; the mission list comes with the kitchen pages.
class UIMissionPage : public UICustomPage {
public:
    // The page with its close, receive (mission index) and receive-all callbacks (autoreleased).
    static UIMissionPage* create(std::function<void()> close, std::function<void(int)> receive,
                                 std::function<void()> receiveAll);
    // Rebuilds the list from the mission manager.
    void refresh();
    void closeBtnCallback();
    void receiveAllRewardBtnCallback();

    SmartButton* getCloseButton() const { return closeBtn_; }
    SmartButton* getReceiveButton() const { return receiveBtn_; }
    SmartButton* getReceiveAllButton() const { return receiveAllBtn_; }
    int getRefreshCount() const { return refreshCount_; }

    // Builds the page (the factory runs it once).
    void setup(std::function<void()> close, std::function<void(int)> receive, std::function<void()> receiveAll);

private:
    std::function<void()> closeCallback_;
    std::function<void(int)> receiveCallback_;
    std::function<void()> receiveAllCallback_;
    SmartButton* closeBtn_ = nullptr;
    SmartButton* receiveBtn_ = nullptr;
    SmartButton* receiveAllBtn_ = nullptr;
    int refreshCount_ = 0;
};
