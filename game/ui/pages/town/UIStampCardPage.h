#pragma once
#include <functional>
#include <vector>

#include "ui/core/UICustomPage.h"

class SmartButton;

// The stamp card of the daily bonus and the stamp video. Here: its close button and the
// stamps it was given; the card's pictures come with the reward pages.
class UIStampCardPage : public UICustomPage {
public:
    // The card with its close callback, daily-log-in mode, the stamp pictures and the count of
    // new stamps (autoreleased).
    static UIStampCardPage* create(const std::function<void()>& close, bool dailyLogin, std::vector<int> stamps,
                                   int newStamps);
    // Stamps the new stamps one by one.
    void showNewStampAnimation(bool dailyLogin);
    void closeBtnCallback();

    SmartButton* getCloseButton() const { return closeBtn_; }
    bool isDailyLogin() const { return dailyLogin_; }
    const std::vector<int>& getStamps() const { return stamps_; }
    int getNewStampCount() const { return newStamps_; }

    // Builds the page (the factory runs it once).
    void setup(const std::function<void()>& close, bool dailyLogin, const std::vector<int>& stamps, int newStamps);

private:

    std::function<void()> closeCallback_;
    SmartButton* closeBtn_ = nullptr;
    bool dailyLogin_ = false;
    std::vector<int> stamps_;
    int newStamps_ = 0;
};
