#pragma once
#include <deque>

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
    void showNextNotice();

    bool footerNewVisible_[GameConstant::TOP_MENU_TYPE_COUNT] = {};
    std::deque<GameConstant::NoticeType> noticeQueue_;
    bool isShowingNotice_ = false;
    int headerCoin_ = 0;
    bool isBuilt_ = false;
    engine::Node* parentNode_ = nullptr;
};
