#pragma once
#include <functional>
#include <vector>

#include "model/managers/GameConstant.h"
#include "ui/core/UICustomPage.h"

class PhotoItemDesignInform;
class SmartButton;

// The photo studio the town opens. Here: its close button and the callbacks it reports
// through; the studio's content comes with the town pages.
class UIPhotoStudioPage : public UICustomPage {
public:
    using BuyItemCallback = std::function<void(GameConstant::PhotoItemType, int)>;
    using ShootCallback = std::function<void(int, std::vector<PhotoItemDesignInform*>)>;

    // The studio with its close, point-mission, buy and shoot callbacks (autoreleased).
    static UIPhotoStudioPage* create(std::function<void()> close, std::function<void()> pointMissions,
                                     BuyItemCallback buyItem, ShootCallback shoot);
    // Redraws the studio after a purchase or a shot.
    void refresh();

    void setup(std::function<void()> close, std::function<void()> pointMissions, BuyItemCallback buyItem,
               ShootCallback shoot);
    void closeBtnCallback();
    SmartButton* getCloseButton() const { return closeBtn_; }

private:
    std::function<void()> closeCallback_;
    std::function<void()> pointMissionsCallback_;
    BuyItemCallback buyItemCallback_;
    ShootCallback shootCallback_;
    SmartButton* closeBtn_ = nullptr;
};
