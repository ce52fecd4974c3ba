#pragma once
#include <string>
#include <vector>

#include "app/SocialShareListener.h"
#include "engine/base/Vec2.h"
#include "model/managers/GameConstant.h"
#include "scenes/GameplayLayer.h"
#include "scenes/SceneFactory.h"

namespace engine {
class Label;
class Ref;
class Scene;
class Sprite;
}  // namespace engine

class AdsManager;
class BirdImage;
class Game;
class GameManager;
class NewIconImage;
class PhotoItemDesignInform;
class SmartButton;
class UIBirdMovieRewardPage;
class UIDialogNode;
class UIItemRewardPage;
class UIManager;
class UINoticeDialogNode;
class UIPhotoStudioPage;
class UIPointMissionPage;
class UIPremiumShopPage;
class UIStampCardExchangePage;
class UITownShopPage;

// The town: the town picture with the player's decorations and passers-by, the book,
// ingredient and tool shops with their sale badges, the stamp exchange with its video bird,
// the photo studio and the premium shop, the town voice at the top and the town's steps of the
// first-run tutorial. Every purchase, exchange, shot and reward goes through the game manager
// inside the callbacks of the pages it opens. It is built anew at every visit.
class TownScene : public GameplayLayer, public SocialShareListener {
public:
    // The town node's top edge above the safe area's bottom.
    static constexpr float kTownTop = 1320.f;
    // Z-orders in the scene.
    enum SceneZ : int {
        Z_TOWN = 2000,
        Z_REFRESHED_SHOP_PAGE = 3000,
        Z_PAGE = 3020,
        Z_POINT_MISSION_PAGE = 3025,
        Z_DIALOG = 3030,
        Z_VIDEO_PAGE = 3035,
        Z_REWARD = 4000,
    };
    // Z-orders in the town node.
    enum TownZ : int {
        Z_BACKGROUND = 0,
        Z_PLACE_7 = 5,
        Z_PLACE_8 = 10,
        Z_FIGURE = 15,
        Z_VOICE_FIELD = 2000,
        Z_SALE_BADGE = 2000,
        Z_VOICE_LABEL = 2005,
        Z_VOICE_MARK = 2010,
        Z_BUTTON = 3000,
        Z_BADGE = 3001,
    };

    // An engine scene holding one town layer (the scene stays empty when the layer cannot be made).
    static engine::Scene* scene();
    // The layer, or null when it cannot be made (autoreleased).
    static TownScene* create();
    ~TownScene() override;

    bool init() override;
    void onEnter() override;
    void onEnterTransitionDidFinish() override;
    void onExit() override;
    void onExitTransitionDidStart() override;
    void update(float dt) override;

    // ---- Shops and sale by sharing ----
    void shopBtnCallback(GameConstant::ShopType type);
    void shopBuyBtnCallback(int index, int quantity);
    void shopShareBtnCallback();
    void shopCloseBtnCallback();
    // Replaces the open shop page by a fresh one of its type (it shows the new state).
    void refreshShopPage();
    void onSocialShareSuccess() override;
    void onSocialShareFailed() override;

    // ---- Stamp exchange and its video bird ----
    void stampBtnCallback();
    void stampExchangeBtnCallback(int itemIndex);
    void stampCloseBtnCallback();
    void showBirdImgStampWithAnimation();
    void birdBtnCallback(engine::Ref* sender);
    void videoPageCloseBtnCallback();
    void videoRewardCallback();

    // ---- Photo studio and point missions ----
    void photoStudioBtnCallback();
    void photoStudioCloseCallback();
    void photoStudioPointMissionCallback();
    void photoStudioBuyItemCallback(GameConstant::PhotoItemType type, int index);
    void photoStudioConfirmCallback(int missionIndex, std::vector<PhotoItemDesignInform*> informs);
    void pointMissionCloseCallback();
    void pointMissionReceiveRewardCallback(GameConstant::PointMissionIndex index);
    void pointMissionReceiveAllRewardCallback();

    // ---- Premium shop and its notice ----
    void premiumShopCallback();
    void premiumShopBuyCallback(int eventIndex, int itemIndex);
    void premiumShopCloseCallback();
    // Closes the notice of event number `eventIndex` and marks it shown.
    void noticeDialogCloseBtnCallback(int eventIndex);
    void itemRewardPageCloseCallback();

    // ---- Dialogs and the HUD ----
    void showDialog(const std::string& text);
    void dialogCloseBtnCallback();
    // The HUD opened a new day's stamp card: pages that the day made stale go.
    void showBonusCallback();

    // ---- Town voice ----
    void createTownVoice(const std::string& text, bool highlighted);

    // ---- Tutorial steps and hints ----
    void tutorialTapBtnCallback(int index);
    void tutorialHideDoneCallback(int index);
    void tutorialPointClickBtnCallback();
    void headerRecipeCallback();
    void headerRecipeCloseCallback();

    // ---- State for tests ----
    engine::Node* getTownNode() const { return townNode_; }
    engine::Sprite* getBackground() const { return background_; }
    const std::vector<engine::Sprite*>& getFigures() const { return figures_; }
    // Which figure (1-3) each entry of getFigures() is.
    const std::vector<int>& getFigureNumbers() const { return figureNumbers_; }
    engine::Sprite* getSaleBadge(int type) const { return saleBadges_[type]; }
    SmartButton* getShopButton(int type) const { return shopButtons_[type]; }
    SmartButton* getStampButton() const { return stampButton_; }
    SmartButton* getPhotoStudioButton() const { return photoStudioButton_; }
    NewIconImage* getPhotoStudioBadge() const { return photoStudioBadge_; }
    SmartButton* getPremiumShopButton() const { return premiumShopButton_; }
    engine::Sprite* getVoiceField() const { return voiceField_; }
    engine::Label* getVoiceLabel() const { return voiceLabel_; }
    engine::Sprite* getVoiceMark() const { return voiceMark_; }
    BirdImage* getStampBird() const { return stampBird_; }
    UITownShopPage* getShopPage() const { return shopPage_; }
    UIStampCardExchangePage* getExchangePage() const { return exchangePage_; }
    UIBirdMovieRewardPage* getVideoPage() const { return videoPage_; }
    UIPhotoStudioPage* getPhotoStudioPage() const { return photoStudioPage_; }
    UIPointMissionPage* getPointMissionPage() const { return pointMissionPage_; }
    UIPremiumShopPage* getPremiumShopPage() const { return premiumShopPage_; }
    UINoticeDialogNode* getPremiumNotice() const { return premiumNotice_; }
    UIItemRewardPage* getItemRewardPage() const { return itemRewardPage_; }
    UIDialogNode* getMessageDialog() const { return messageDialog_; }
    bool isSharePending() const { return sharePending_; }
    // The type and sale flag the open shop page was made with.
    GameConstant::ShopType getOpenShopType() const { return openShopType_; }
    bool isOpenShopOnSale() const { return openShopIsSale_; }
    int getCanSaleShopType() const { return canSaleShopType_; }
    int getIsSaleShopType() const { return isSaleShopType_; }
    // The theme suffix of the town's sheets ("", "_sunset" or "_night").
    const std::string& getThemeSuffix() const { return themeSuffix_; }

protected:
    template <class T>
    friend T* scenefactory::create();
    TownScene() = default;

private:
    // Building (TownScene.cpp).
    void loadTownSheets();
    void buildTown();
    void buildFigures();
    void buildShops();
    void buildButtons();
    void refreshPhotoStudioBadge();
    void refreshPremiumShopButton();
    void showPremiumNoticeIfDue();
    // A town-node position of a point of the screen.
    engine::Vec2 townPoint(const engine::Vec2& screen) const;
    UITownShopPage* makeShopPage(GameConstant::ShopType type);
    void showBuyDoneDialog();

    // Voice, bird and tutorial (TownSceneVoice.cpp).
    void showTownVoice();
    void createStampBird();
    void bringStampBirdIn();
    void sendStampBirdAway();
    void updateStampBird();
    void startTutorial();
    void tutorialBookBought();
    void setShopButtonsTouch(bool book, bool item, bool tool);

    AdsManager* adsManager_ = nullptr;
    Game* gameApp_ = nullptr;
    GameManager* gameManager_ = nullptr;
    UIManager* uiManager_ = nullptr;

    UIBirdMovieRewardPage* videoPage_ = nullptr;
    UIDialogNode* messageDialog_ = nullptr;
    UIItemRewardPage* itemRewardPage_ = nullptr;
    UINoticeDialogNode* premiumNotice_ = nullptr;
    UIPhotoStudioPage* photoStudioPage_ = nullptr;
    UIPointMissionPage* pointMissionPage_ = nullptr;
    UIPremiumShopPage* premiumShopPage_ = nullptr;
    UIStampCardExchangePage* exchangePage_ = nullptr;
    UITownShopPage* shopPage_ = nullptr;

    engine::Node* townNode_ = nullptr;
    engine::Sprite* background_ = nullptr;
    std::vector<engine::Sprite*> figures_;
    std::vector<int> figureNumbers_;
    engine::Sprite* saleBadges_[GameConstant::SHOP_TYPE_COUNT] = {};
    SmartButton* shopButtons_[GameConstant::SHOP_TYPE_COUNT] = {};
    SmartButton* stampButton_ = nullptr;
    SmartButton* photoStudioButton_ = nullptr;
    NewIconImage* photoStudioBadge_ = nullptr;
    SmartButton* premiumShopButton_ = nullptr;
    engine::Sprite* voiceField_ = nullptr;
    engine::Label* voiceLabel_ = nullptr;
    engine::Sprite* voiceMark_ = nullptr;
    BirdImage* stampBird_ = nullptr;
    // Where the bird sits on the open exchange page, in the scene.
    engine::Vec2 birdPerch_;

    std::string themeSuffix_;
    bool sharePending_ = false;
    // The premium notice or the tutorial's first step is still to come on entering.
    bool hudStepsPending_ = false;
    GameConstant::ShopType openShopType_ = GameConstant::SHOP_TYPE_BOOK;
    bool openShopIsSale_ = false;
    // The header's recipe callbacks are the town's (the tutorial's recipe step).
    bool ownsHeaderRecipeCallbacks_ = false;
    int canSaleShopType_ = -1;
    int isSaleShopType_ = -1;
};
