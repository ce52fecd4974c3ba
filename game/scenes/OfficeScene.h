#pragma once
#include "scenes/SceneFactory.h"
#include <string>

#include "app/GameCenterListener.h"
#include "engine/base/RefPtr.h"
#include "engine/base/Vec2.h"
#include "scenes/GameplayLayer.h"
#include "services/DataStorageListener.h"

namespace engine {
class Label;
class Node;
class Scene;
class Sprite;
namespace ui {
class Button;
}
}  // namespace engine
class AdsManager;
class Game;
class GameManager;
class NewIconImage;
class SmartButton;
class UICustomPage;
class UIDialogNode;
class UIManager;
class UIProductAlbumPage;
class UIStampCardPage;

// The player's office: a grid of buttons on the office background, each opening one page of
// the management menu (catalogue, help, debt or branches, designs, stamp card, achievements,
// sound, post box, diary, language), the leaderboard rank, the cloud save and, in the China
// release, the social page. The scene makes every change to the game itself in the pages'
// callbacks; the pages only report what the player chose. At most one page is open, besides
// the office's own stamp card; a message dialog may stand above either.
//
// While entered it is the game-services listener of Game; during a cloud save it is the
// storage listener of DataManager.
class OfficeScene : public GameplayLayer, public GameCenterListener, public DataStorageListener {
public:
    // The leaderboard of the lifetime coin total.
    static const char* const kLeaderboardName;
    // The largest rank shown.
    static constexpr long kMaxShownRank = 99999999;
    // Z-orders in the scene and in the base node.
    static constexpr int kZBaseNode = 2000;
    static constexpr int kZPage = 3020;
    static constexpr int kZDialog = 3030;
    static constexpr int kZCloudSaveDialog = 3000;
    static constexpr int kZRanking = 2000;
    static constexpr int kZRankLabel = 2005;
    static constexpr int kZGridButton = 3000;
    static constexpr int kZBadge = 3001;
    static constexpr int kZShareMark = 3005;

    // The grid's buttons.
    enum GridButton {
        BTN_PRODUCT_ALBUM,
        BTN_HELP,
        BTN_DEBT,
        BTN_SHOP_BRANCH,
        BTN_SHOP_DESIGN,
        BTN_STAMP,
        BTN_ACHIEVEMENT,
        BTN_SOUND,
        BTN_POST_BOX,
        BTN_DIARY,
        BTN_LANGUAGE,
        BTN_CLOUD_SAVE,
        BTN_SOCIAL,
        BTN_COUNT
    };
    // The buttons that carry a "new" badge.
    enum Badge {
        BADGE_ACHIEVEMENT,
        BADGE_DIARY,
        BADGE_POST_BOX,
        BADGE_PRODUCT_ALBUM,
        BADGE_SHOP_BRANCH,
        BADGE_SHOP_DESIGN,
        BADGE_COUNT
    };

    // An engine scene holding one office layer (the scene stays empty when the layer cannot
    // be made).
    static engine::Scene* scene();
    // The layer, or null when it cannot be made (autoreleased).
    static OfficeScene* create();

    bool init() override;
    // Takes the HUD, registers with Game, asks for the player's rank and hears the daily bonus.
    void onEnter() override;
    void onEnterTransitionDidFinish() override;
    // Drops the ad listeners, the sell-product hook an open diary may have left and the HUD's
    // bonus callback.
    void onExitTransitionDidStart() override;
    // Clears the game-services, share and storage listeners.
    void onExit() override;
    // The game's frame step, then the open page's.
    void update(float dt) override;

    // ---- Grid buttons ----
    void productAlbumBtnCallback();
    void helpBtnCallback();
    void debtBtnCallback();
    void shopBranchBtnCallback();
    void shopDesignBtnCallback();
    void stampBtnCallback();
    void achievementBtnCallback();
    void soundBtnCallback();
    void postBoxBtnCallback();
    void diaryBtnCallback();
    void langBtnCallback();
    // The ranking button: signs in when needed and shows the leaderboard.
    void rankingBtnCallback();
    // The cloud-save button: signs in when needed and saves every stored value to the cloud.
    void cloudSaveBtnCallback();
    // The social-page button of the China release.
    void facebookBtnCallback();

    // ---- Page callbacks ----
    // Closes the open page (any but the stamp card) and refreshes the badges.
    void pageCloseBtnCallback();
    void stampCloseBtnCallback();
    void achievementReceiveBtnCallback(int index);
    void debtRepayBtnCallback(int amount);
    void helpResetBtnCallback();
    void helpEmailBtnCallback();
    void langChangeBtnCallback(bool changed);
    void postBoxReadBtnCallback(int index);
    void postBoxReceiveBtnCallback(int index);
    void shopBranchBuyBtnCallback(int index);
    void shopBranchSelectBtnCallback(int index);
    void shopDesignBuyBtnCallback(int index);
    void shopDesignSelectBtnCallback(int index);
    void shopDesignDeselectBtnCallback(int index);
    void tutorialTapBtnCallback(int index);
    // Runs right after the HUD has shown the daily-bonus stamp card.
    void showBonusCallback();

    // A message with one close button; dropped while another one is open.
    void showDialog(const std::string& text);
    void dialogCloseBtnCallback();

    // ---- Game services and cloud ----
    // The rank of the lifetime-coin leaderboard (other names are ignored).
    void onGameCenterRankRetrieved(const std::string& name, long rank) override;
    // The cloud save's outcome: the result dialog.
    void onDataSaved(bool success, const std::string& text) override;
    // The office only saves.
    void onDataLoaded(bool success, const std::string& text) override;

    // ---- What the office shows ----
    // A grid button (null when not built: the cloud save in the China release, the social
    // page outside it).
    SmartButton* getGridButton(GridButton button) const { return buttons_[button]; }
    NewIconImage* getBadge(Badge badge) const { return badges_[badge]; }
    engine::Sprite* getShareRewardMark() const { return shareRewardMark_; }
    engine::ui::Button* getRankingButton() const { return rankingBtn_; }
    engine::Label* getRankLabel() const { return rankLabel_; }
    engine::Node* getBaseNode() const { return baseNode_; }
    UICustomPage* getOpenPage() const { return openPage_.get(); }
    UIStampCardPage* getStampCardPage() const { return stampCardPage_.get(); }
    UIProductAlbumPage* getProductAlbumPage() const { return productAlbumPage_.get(); }
    UIDialogNode* getDialog() const { return dialog_.get(); }
    // The last cloud-save result dialog while it is in the scene, with its title and body.
    UIDialogNode* getCloudSaveDialog() const;
    engine::Label* getCloudSaveTitleLabel() const;
    engine::Label* getCloudSaveBodyLabel() const;
    // Whether the first bought branch's change tutorial points at the branch list.
    bool isShowingChangeBranchTutorial() const { return changeBranchTutorial_; }
    // The address of the cloud-save help page.
    static std::string cloudSaveHelpUrl();

protected:
    template <class T> friend T* scenefactory::create();
    OfficeScene() = default;

private:
    struct GridCell;
    static const GridCell kButtons[BTN_COUNT];

    void buildRanking(const engine::Vec2& centre);
    void buildGrid(const engine::Vec2& centre);
    void buildBadges();
    // Adds `page` to the scene at the screen centre, remembers it as the open page and shows
    // it: tag 1 slides in from the left, tag 2 pops in.
    void openPage(UICustomPage* page, int tag);
    // Shows hint `index` unless it was read.
    void showHint(int index);
    void refreshBadges();
    void setBadgeVisible(Badge badge, bool visible);
    void showDebtOrBranchButton();
    UIStampCardPage* makeStampCard();
    // Closes the office's stamp card at once, gone at the end of the frame.
    void dropStampCard();
    void endChangeBranchTutorial();
    void closeCloudSaveDialog();
    // Wears or takes off a design, then shows the change on the open page and says so.
    void setShopDesignSelected(int index, bool selected);

    AdsManager* adsManager_ = nullptr;
    Game* game_ = nullptr;
    // Held while open, so a page that another owner frees cannot leave a dangling pointer.
    engine::RefPtr<UICustomPage> openPage_;
    engine::RefPtr<UIDialogNode> dialog_;
    engine::RefPtr<UIProductAlbumPage> productAlbumPage_;
    engine::RefPtr<UIStampCardPage> stampCardPage_;
    engine::RefPtr<UIDialogNode> cloudSaveDialog_;
    engine::Label* cloudSaveTitle_ = nullptr;
    engine::Label* cloudSaveBody_ = nullptr;
    engine::Node* baseNode_ = nullptr;
    engine::Sprite* background_ = nullptr;
    SmartButton* buttons_[BTN_COUNT] = {};
    NewIconImage* badges_[BADGE_COUNT] = {};
    engine::Sprite* shareRewardMark_ = nullptr;
    engine::ui::Button* rankingBtn_ = nullptr;
    engine::Label* rankLabel_ = nullptr;
    bool changeBranchTutorial_ = false;
};
