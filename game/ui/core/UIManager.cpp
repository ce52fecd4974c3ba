#include "ui/core/UIManager.h"

#include <algorithm>
#include <cstdio>

#include "app/Game.h"
#include "app/GameManagerSteps.h"
#include "model/managers/GameManager.h"
#include "services/DataManager.h"

namespace {
bool isKnownTab(int tab) { return tab >= 0 && tab < GameConstant::TOP_MENU_TYPE_COUNT; }
}  // namespace

UIManager::UIManager() = default;

UIManager::~UIManager() = default;

void UIManager::setFooterNewIconVisible(GameConstant::TopMenuType tab, bool visible) {
    if (isKnownTab(tab)) {
        footerNewVisible_[tab] = visible;
    }
}

bool UIManager::isFooterNewIconVisible(GameConstant::TopMenuType tab) const {
    return isKnownTab(tab) && footerNewVisible_[tab];
}

void UIManager::showNoticeMsg(GameConstant::NoticeType type) {
    if (std::find(noticeQueue_.begin(), noticeQueue_.end(), type) != noticeQueue_.end()) {
        return;
    }
    noticeQueue_.push_back(type);
    if (noticeQueue_.size() == 1 && !isShowingNotice_) {
        showNextNotice();
    }
}

void UIManager::showNextNotice() {
    // The banner node comes with the HUD; until it exists the notice stays queued.
}

void UIManager::addCoin(int /*amount*/, int coins) { headerCoin_ = coins; }

void UIManager::setFooterRewardCoinIconVisible(GameConstant::TopMenuType tab, bool visible) {
    if (isKnownTab(tab)) {
        footerRewardCoinVisible_[tab] = visible;
    }
}

bool UIManager::isFooterRewardCoinIconVisible(GameConstant::TopMenuType tab) const {
    return isKnownTab(tab) && footerRewardCoinVisible_[tab];
}

void UIManager::showDailyBonus(const std::vector<int>& stamps, int added) {
    shownStamps_ = stamps;
    shownStampAdded_ = added;
    ++dailyBonusShownCount_;
}

void UIManager::showMovieRewardStamp(const std::vector<int>& stamps, int added) {
    shownStamps_ = stamps;
    shownStampAdded_ = added;
}

void UIManager::showHeader(bool /*animated*/) { headerShown_ = true; }

void UIManager::setEnabledHeaderAutoHide(bool enabled) {
    headerAutoHide_ = enabled;
    if (!enabled) {
        headerShown_ = true;
    }
}

void UIManager::jumpToScene(GameConstant::TopMenuType tab) {
    if (isKnownTab(tab)) {
        lastJumpedScene_ = tab;
    }
}

void UIManager::saveData() {
    DataManager* store = DataManager::getInstance();
    for (int tab = 0; tab < GameConstant::TOP_MENU_TYPE_COUNT; ++tab) {
        char key[40];
        std::snprintf(key, sizeof(key), "KEY_FOOTER_NEW_VISIBLE_%d", tab);
        store->saveData(key, footerNewVisible_[tab], true);
    }
}

// ---- Start-up and scene hand-over ----
// The header, footer and tutorial nodes are made by the HUD itself; until they exist the HUD
// only records that it was set up and which scene holds it.

void UIManager::init() { isBuilt_ = true; }

void UIManager::update(float dt) { (void)dt; }

void UIManager::setParentNode(engine::Node* scene) {
    parentNode_ = scene;
    if (scene) {
        if (GameManager* gameManager = Game::getInstance()->getGameManager()) gamesteps::processDailyBonus(gameManager);
    }
}
