#pragma once
#include <deque>
#include <string>
#include <vector>

#include "model/managers/GameConstant.h"

namespace engine {
class Node;
}

// The HUD that outlives scenes: header, footer with its badges, tutorial box and pointer, and
// the notice-banner queue. One instance is owned by Game and moved into each gameplay scene;
// the game model notifies it of changes. Until the HUD's nodes are built the manager keeps
// the state they will show (badges, queued notices).
class UIManager {
public:
    // Every node pointer empty, nothing built.
    UIManager();
    ~UIManager();
    UIManager(const UIManager&) = delete;
    UIManager& operator=(const UIManager&) = delete;

    // Shows or hides the new badge of a footer tab.
    void setFooterNewIconVisible(GameConstant::TopMenuType tab, bool visible);
    // Whether the new badge of a footer tab is shown; false for an unknown tab.
    bool isFooterNewIconVisible(GameConstant::TopMenuType tab) const;

    // Queues a notice banner unless the same type is already queued; showing starts when it
    // is the only one queued and none is showing.
    void showNoticeMsg(GameConstant::NoticeType type);
    // The notice types waiting or showing, oldest first.
    std::deque<GameConstant::NoticeType> getNoticeQueue() const { return noticeQueue_; }

    // The header animates the change `amount` toward the new total `coins`.
    void addCoin(int amount, int coins);
    // The coin total the header shows.
    int getHeaderCoin() const { return headerCoin_; }

    // The header's products in stock and stock capacity.
    void setHeaderProductCurrentValue(int count) { headerProductCurrent_ = count; }
    void setHeaderProductTotalValue(int count) { headerProductTotal_ = count; }
    int getHeaderProductCurrentValue() const { return headerProductCurrent_; }
    int getHeaderProductTotalValue() const { return headerProductTotal_; }
    // The selected shop's name in the footer (empty for the main shop).
    void setBranchName(const std::string& name) { branchName_ = name; }
    std::string getBranchName() const { return branchName_; }
    // The reward-coin badge of a footer tab.
    void setFooterRewardCoinIconVisible(GameConstant::TopMenuType tab, bool visible);
    bool isFooterRewardCoinIconVisible(GameConstant::TopMenuType tab) const;
    // The footer's premium-ticket bubble with the count.
    void showFooterPremiumTicket(int tickets) { footerPremiumTicket_ = tickets; }
    int getFooterPremiumTicket() const { return footerPremiumTicket_; }
    // Opens the stamp card for the daily bonus or the stamp video, revealing the last
    // `added` stamps of the list.
    void showDailyBonus(const std::vector<int>& stamps, int added);
    void showMovieRewardStamp(const std::vector<int>& stamps, int added);
    // The stamps and the number revealed of the stamp card opened last, and how often the
    // daily bonus card was opened.
    std::vector<int> getShownStamps() const { return shownStamps_; }
    int getShownStampAdded() const { return shownStampAdded_; }
    int getDailyBonusShownCount() const { return dailyBonusShownCount_; }
    // Brings the hiding header into view.
    void showHeader(bool animated);
    // The header's auto-hide; off shows the header at once.
    void setEnabledHeaderAutoHide(bool enabled);
    bool isHeaderAutoHideEnabled() const { return headerAutoHide_; }
    // The scene change of a footer tab; the tab asked for last (-1 none).
    void jumpToScene(GameConstant::TopMenuType tab);
    int getLastJumpedScene() const { return lastJumpedScene_; }
    // The header's height in design units.
    int getHeaderHeight() const { return HEADER_HEIGHT; }
    // Stores the footer's new-badge flags.
    void saveData();

    // ---- Start-up and scene hand-over (used by Game) ----
    // Builds the HUD once; a second call does nothing. Needs the game manager of Game.
    void init();
    // Whether init has run.
    bool isInitialized() const { return isBuilt_; }
    // The HUD's frame step, after the game manager's.
    void update(float dt);
    // Moves the HUD into `scene` (null: only takes it out of the previous one).
    void setParentNode(engine::Node* scene);
    // The scene the HUD is in now, or null.
    engine::Node* getParentNode() const { return parentNode_; }

private:
    static const int HEADER_HEIGHT = 110;
    void showNextNotice();

    int headerProductCurrent_ = 0;
    int headerProductTotal_ = 0;
    std::string branchName_;
    bool footerRewardCoinVisible_[GameConstant::TOP_MENU_TYPE_COUNT] = {};
    int footerPremiumTicket_ = 0;
    std::vector<int> shownStamps_;
    int shownStampAdded_ = 0;
    int dailyBonusShownCount_ = 0;
    bool headerAutoHide_ = false;
    bool headerShown_ = true;
    int lastJumpedScene_ = -1;

    bool footerNewVisible_[GameConstant::TOP_MENU_TYPE_COUNT] = {};
    std::deque<GameConstant::NoticeType> noticeQueue_;
    bool isShowingNotice_ = false;
    int headerCoin_ = 0;
    bool isBuilt_ = false;
    engine::Node* parentNode_ = nullptr;
};
