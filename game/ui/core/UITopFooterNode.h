#pragma once
#include <functional>
#include <string>

#include "engine/base/RefPtr.h"
#include "engine/scene/Node.h"
#include "model/managers/GameConstant.h"

namespace engine {
class Label;
class Sprite;
namespace ui {
class Button;
}
}  // namespace engine
class NewIconImage;
class RewardCoinIconImage;
class SmartButton;
class UIDialogNode;

// The menu bar at the bottom of every gameplay screen: five tabs with their new and reward
// badges, the branch name over the shop tab, the items-added flash, the premium-ticket bubble,
// the tutorial's finger and hint, and an optional question before a tab is left. The chosen
// tab goes to the callback given at creation; the new badges are remembered across runs.
class UITopFooterNode : public engine::Node {
public:
    using TabCallback = std::function<void(GameConstant::TopMenuType)>;

    // The bar, shop tab current (autoreleased).
    static UITopFooterNode* create(const TabCallback& callback);
    ~UITopFooterNode() override;

    // A tab was chosen: asks first when an ask text is set, else presses and reports it.
    void menuBtnCallback(GameConstant::TopMenuType tab);
    // Makes a tab current without reporting it.
    void pressBtn(GameConstant::TopMenuType tab);
    // The question asked before a tab is left (empty: none).
    void setAskTxt(const std::string& text) { askTxt_ = text; }
    const std::string& getAskText() const { return askTxt_; }
    void setBranchName(const std::string& name);
    void setNewIconVisible(GameConstant::TopMenuType tab, bool visible);
    void setRewardCoinIconVisible(GameConstant::TopMenuType tab, bool visible);
    bool isNewIconVisible(GameConstant::TopMenuType tab) const;
    bool isRewardCoinIconVisible(GameConstant::TopMenuType tab) const;
    // False lays the blockers over the bar and the tabs; the tabs keep their own state.
    void setTouchEnabledAllButtons(bool enabled);
    void setTutorialTargetBtn(GameConstant::TopMenuType tab);
    void resetTutorialTargetBtn();
    void showAddItemMsg();
    void showPremiumTicket(int tickets);
    void hidePremiumTicket();
    engine::Vec2 getMenuBtnPosition(GameConstant::TopMenuType tab) const;
    // The new badges, written only when one changed since the last save.
    void saveData();
    void loadData();
    bool hasUnsavedBadges() const { return badgesChanged_; }
    void markBadgesChanged() { badgesChanged_ = true; }
    // The question's answers.
    void dialogConfirmBtnCallback();
    void dialogCancalBtnCallback();
    // Closes an open question without answering it (the bar is leaving its scene).
    void closeAskDialog();

    SmartButton* getMenuBtn(GameConstant::TopMenuType tab) const;
    NewIconImage* getNewBadge(GameConstant::TopMenuType tab) const { return newBadges_[tab]; }
    RewardCoinIconImage* getRewardBadge(GameConstant::TopMenuType tab) const { return rewardBadges_[tab]; }
    UIDialogNode* getAskDialog() const { return askDialog_.get(); }
    engine::ui::Button* getFooterBlocker() const { return footerBlocker_; }
    engine::Node* getBranchTag() const { return branchTag_; }
    engine::Node* getTicketBubble() const { return ticketBubble_; }
    engine::Label* getTicketLabel() const { return ticketLabel_; }
    engine::Sprite* getFinger() const { return finger_; }
    engine::Sprite* getAddItemMsg() const { return addItemMsg_; }

private:
    bool setup(const TabCallback& callback);
    engine::Vec2 tabPosition(int tab) const;
    engine::Vec2 ticketPosition() const;
    void placeRewardBadge(int tab);

    TabCallback tabCallback_;
    bool setupDone_ = false;
    bool badgesChanged_ = false;
    engine::RefPtr<UIDialogNode> askDialog_;
    engine::Node* branchTag_ = nullptr;
    engine::Node* ticketBubble_ = nullptr;
    engine::Label* branchNameLabel_ = nullptr;
    engine::Label* ticketLabel_ = nullptr;
    engine::Sprite* addItemMsg_ = nullptr;
    engine::Sprite* finger_ = nullptr;
    engine::Sprite* tutorialHint_ = nullptr;
    NewIconImage* newBadges_[GameConstant::TOP_MENU_TYPE_COUNT] = {};
    RewardCoinIconImage* rewardBadges_[GameConstant::TOP_MENU_TYPE_COUNT] = {};
    SmartButton* tabs_[GameConstant::TOP_MENU_TYPE_COUNT] = {};
    engine::ui::Button* footerBlocker_ = nullptr;
    engine::ui::Button* tabGuards_[GameConstant::TOP_MENU_TYPE_COUNT] = {};
    std::string askTxt_;
    int pendingTab_ = 0;
    int tutorialTarget_ = -1;
    bool ticketSoundArmed_ = true;
};
