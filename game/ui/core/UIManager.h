#pragma once
#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "engine/base/RefPtr.h"
#include "engine/base/Size.h"
#include "engine/base/Vec2.h"
#include "model/managers/GameConstant.h"

namespace engine {
class Node;
class Sprite;
namespace ui {
class Button;
}
}  // namespace engine
class UIDebtRepayCertPage;
class UIRecipePage;
class UIStampCardPage;
class UITopFooterNode;
class UITopHeaderNode;
class UITutorialDialogNode;

// The HUD that outlives scenes: header, footer with its badges, tutorial box and pointer, and
// the notice-banner queue, plus the recipe page, stamp cards and debt certificate it opens
// itself. One instance is owned by Game and moved into each gameplay scene; the game model
// notifies it of changes. A manager whose nodes are not built (before init) or not in a scene
// keeps the state they show (badges, coins, queued notices) and touches no node it lacks.
class UIManager {
public:
    // Z-orders inside the scene the HUD is in, which scenes and pages lay themselves out against.
    static constexpr int kZTouchBlocker = 3495;
    static constexpr int kZHeader = 3500;
    static constexpr int kZFooter = 3500;
    static constexpr int kZTutorialMsg = 3505;
    static constexpr int kZHighlight = 3506;
    static constexpr int kZPointer = 3508;
    static constexpr int kZNotice = 3510;
    static constexpr int kZTapCatcher = 10000;
    static constexpr int kZRecipePage = 3450;
    static constexpr int kZStampCard = 3505;
    static constexpr int kZDebtCert = 3505;
    // The header slides away after this long without a tap.
    static constexpr float kHeaderHideSeconds = 10.f;
    // Every this many footer navigations after the tutorial asks for an interstitial.
    static constexpr int kInterstitialTapCount = 50;

    UIManager();
    ~UIManager();
    UIManager(const UIManager&) = delete;
    UIManager& operator=(const UIManager&) = delete;

    // ---- Life cycle ----
    // Builds the HUD once; a second call does nothing. Needs the game manager of Game.
    void init();
    bool isInitialized() const { return isInitialized_; }
    // Moves the HUD into `scene` (null: only takes it out of the previous one). Entering
    // another scene than the last drops what the last one left open (tutorial callbacks, the
    // highlight, the footer's question, stamp cards, the certificate).
    void setParentNode(engine::Node* scene);
    engine::Node* getParentNode() const { return currentScene_; }
    // The HUD's frame step, after the game manager's.
    void update(float dt);
    // Builds the HUD again (a language change) and, unless `tab` is the shop, enters that tab.
    void reloadNodeImages(GameConstant::TopMenuType tab);
    // Stores the footer's new badges when one changed.
    void saveData();

    // ---- Header ----
    void addCoin(int amount, int coins);
    // The coin total the header runs toward.
    int getHeaderCoin() const { return headerCoin_; }
    void setHeaderProductCurrentValue(int count);
    void setHeaderProductTotalValue(int count);
    int getHeaderProductCurrentValue() const { return headerProductCurrent_; }
    int getHeaderProductTotalValue() const { return headerProductTotal_; }
    void setHeaderVisible(bool visible);
    void setEnabledHeaderButtons(bool enabled);
    // Run each time the recipe page opens and after it closed (empty clears).
    void setHeaderRecipeBtnCallback(const std::function<void()>& open, const std::function<void()>& close);
    void hideHeader(bool animated);
    void showHeader(bool animated);
    void setEnabledHeaderAutoHide(bool enabled);
    bool isHeaderAutoHideEnabled() const { return headerAutoHide_; }
    void resetHeaderHideTimer();
    void headerTouchBtnCallback();
    float getHeaderHideTimer() const { return headerHideTimer_; }
    int getHeaderHeight() const;
    engine::Vec2 getHeaderShownPosition() const { return headerShownPosition_; }
    engine::Vec2 getHeaderHiddenPosition() const;
    engine::Vec2 getHeaderCreateProductCountPosition() const;
    engine::Vec2 getHeaderRecipeBtnPosition() const;

    // ---- Footer ----
    // A tab was chosen (after the footer's question): enters that tab's scene.
    void footerMenuBtnCallback(GameConstant::TopMenuType tab);
    // As a tap on that tab, the footer's question included.
    void jumpToScene(GameConstant::TopMenuType tab);
    // The tab asked for last (-1 none).
    int getLastJumpedScene() const { return lastJumpedScene_; }
    void setEnabledFooterButtons(bool enabled);
    void setFooterNewIconVisible(GameConstant::TopMenuType tab, bool visible);
    bool isFooterNewIconVisible(GameConstant::TopMenuType tab) const;
    void setFooterRewardCoinIconVisible(GameConstant::TopMenuType tab, bool visible);
    bool isFooterRewardCoinIconVisible(GameConstant::TopMenuType tab) const;
    void setFooterAskTxt(const std::string& text);
    void setBranchName(const std::string& name);
    std::string getBranchName() const { return branchName_; }
    void showFooterAddItemMsg();
    void showFooterPremiumTicket(int tickets);
    void hideFooterPremiumTicket();
    int getFooterPremiumTicket() const { return footerPremiumTicket_; }
    void setFooterTutorialTargetBtn(GameConstant::TopMenuType tab);
    bool isFooterTutorialMode() const { return footerTutorialMode_; }
    int getFooterHeight() const;
    // Footer navigations counted toward the interstitial.
    int getFooterTapCount() const { return footerTapCount_; }

    // ---- Both bars and the scene ----
    void setEnabledAllButtons(bool enabled);
    void setEnabledMainTouch(bool enabled);

    // ---- Pages ----
    void headerRecipeBtnCallback();
    void recipeCloseBtnCallback();
    void recipeCreateProductBtnCallback(int productIndex);
    // The product chosen on the recipe page (-1 none); `reset` forgets it.
    int getCreateProductIndex(bool reset);
    void showDailyBonus(const std::vector<int>& stamps, int added);
    void showMovieRewardStamp(const std::vector<int>& stamps, int added);
    // Closes the stamp card opened last.
    void stampCloseBtnCallback();
    bool isShowingDailyBonus() const { return !stampCards_.empty(); }
    void setShowBonusCallback(const std::function<void()>& callback) { showBonusCallback_ = callback; }
    std::vector<int> getShownStamps() const { return shownStamps_; }
    int getShownStampAdded() const { return shownStampAdded_; }
    int getDailyBonusShownCount() const { return dailyBonusShownCount_; }
    void showDebtRepayDoneAnimation();
    void debtRepayCertPageCloseCallback();

    // ---- Tutorial message box, pointer and notices ----
    // Messages `first` to `last` of the box's own images.
    void showTutorialMsg(int first, int last, bool keepArrow, bool darkBg, bool bgVisible,
                         const std::function<void(int)>& tap);
    // The images given, numbered base + 1 on.
    void showTutorialMsg(const std::vector<std::string>& images, int base, bool keepArrow, bool darkBg,
                         bool bgVisible, const std::function<void(int)>& tap);
    // Fades the box out and then calls `hideDone` with the message number.
    void hideTutorialMsg(const std::function<void(int)>& hideDone);
    // Hides the box at once.
    void hideTutorialMsg();
    void resetTutorialTapCallback() { tutorialTapCallback_ = nullptr; }
    void tutorialDialogTapBtnCallback();
    void tutorialDialogHideDoneBtnCallback();
    void showTutorialPointerImg(const engine::Vec2& point);
    void showTutorialPointerImg(const engine::Vec2& point, const std::function<void()>& tap, engine::Sprite* highlight,
                                const engine::Size& area);
    void hideTutorialPointerImg();
    void tutorialPointerBtnCallback();
    // Queues a banner unless the type is queued or showing.
    void showNoticeMsg(GameConstant::NoticeType type);
    void showNextNoticeMsg();
    void showNoticeMsg(const std::string& image, const std::string& text);
    // The notice types waiting or showing, oldest first.
    std::deque<GameConstant::NoticeType> getNoticeQueue() const { return noticeQueue_; }
    bool isShowingNotice() const { return isShowingNotice_; }

    // ---- The nodes (null before init) ----
    UITopHeaderNode* getHeader() const { return header_.get(); }
    UITopFooterNode* getFooter() const { return footer_.get(); }
    UITutorialDialogNode* getTutorialDialog() const { return tutorialDialog_.get(); }
    UIRecipePage* getRecipePage() const { return recipePage_.get(); }
    UIStampCardPage* getStampCardPage() const { return stampCards_.empty() ? nullptr : stampCards_.back().get(); }
    UIDebtRepayCertPage* getDebtRepayCertPage() const { return debtCertPage_.get(); }
    engine::Node* getNoticeLayer() const { return noticeLayer_.get(); }
    engine::Node* getPointerNode() const { return pointerNode_.get(); }
    engine::ui::Button* getPointerTapBtn() const { return pointerTapBtn_; }
    engine::Sprite* getHighlight() const { return highlight_.get(); }
    engine::ui::Button* getTouchBlocker() const { return touchBlocker_.get(); }
    engine::ui::Button* getTapCatcher() const { return tapCatcher_.get(); }

private:
    struct Slot;
    // The HUD's own nodes with their z-orders, in the order they are attached.
    std::vector<Slot> slots() const;
    void moveHeader(const engine::Vec2& to, bool animated);
    void closeStampCard(UIStampCardPage* card);
    void openStampCard(const std::vector<int>& stamps, int added, bool daily);
    void dropHighlight();
    // Drops what the scene left open when the HUD moves on.
    void leaveScene();
    // Takes every node out of its scene and releases it.
    void releaseNodes();
    void applyRecordedBadges();

    engine::RefPtr<UITopHeaderNode> header_;
    engine::RefPtr<UITopFooterNode> footer_;
    engine::RefPtr<engine::Node> noticeLayer_;
    engine::RefPtr<UIDebtRepayCertPage> debtCertPage_;
    engine::RefPtr<UIRecipePage> recipePage_;
    // Every open card, newest last: each card's close closes that card.
    std::vector<engine::RefPtr<UIStampCardPage>> stampCards_;
    engine::RefPtr<UITutorialDialogNode> tutorialDialog_;
    std::function<void()> recipeOpenCallback_;
    std::function<void()> recipeCloseCallback_;
    std::function<void()> showBonusCallback_;
    std::function<void(int)> tutorialHideDoneCallback_;
    std::function<void()> pointerTapCallback_;
    std::function<void(int)> tutorialTapCallback_;
    engine::RefPtr<engine::Node> pointerNode_;
    // Held, so a scene that frees it cannot leave the HUD with a dangling pointer.
    engine::RefPtr<engine::Sprite> highlight_;
    engine::RefPtr<engine::ui::Button> touchBlocker_;
    engine::RefPtr<engine::ui::Button> tapCatcher_;
    engine::ui::Button* pointerTapBtn_ = nullptr;
    bool isInitialized_ = false;
    bool headerAutoHide_ = true;
    bool footerTutorialMode_ = false;
    float headerHideTimer_ = kHeaderHideSeconds;
    int footerTapCount_ = 0;
    int createProductIndex_ = -1;
    bool isShowingNotice_ = false;
    bool keepArrow_ = false;
    engine::Vec2 headerShownPosition_;
    engine::Node* currentScene_ = nullptr;
    std::deque<GameConstant::NoticeType> noticeQueue_;

    // State kept for the model while the nodes do not exist, and what they last showed.
    int headerCoin_ = 0;
    int headerProductCurrent_ = 0;
    int headerProductTotal_ = 0;
    std::string branchName_;
    int footerPremiumTicket_ = 0;
    std::vector<int> shownStamps_;
    int shownStampAdded_ = 0;
    int dailyBonusShownCount_ = 0;
    int lastJumpedScene_ = -1;
    // Badges set while no footer existed; -1 not set, else the visibility.
    int recordedNewBadge_[GameConstant::TOP_MENU_TYPE_COUNT] = {-1, -1, -1, -1, -1};
    bool recordedRewardBadge_[GameConstant::TOP_MENU_TYPE_COUNT] = {};
    bool recordedBadgesChanged_ = false;
    // A navigation waits for its scene to enter; another one before that is ignored.
    bool navigationPending_ = false;
    // Counts hideTutorialMsg calls, so a fade superseded by a newer show reports nothing.
    int tutorialShowSerial_ = 0;
    int tutorialHideSerial_ = -1;
};
