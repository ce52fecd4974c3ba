#pragma once
#include "scenes/SceneFactory.h"

#include <vector>

#include "app/SocialShareListener.h"
#include "engine/base/Vec2.h"
#include "scenes/GameplayLayer.h"

namespace engine {
class ClippingNode;
class Event;
class EventListenerTouchOneByOne;
class Scene;
class Sprite;
class Touch;
namespace ui {
class Button;
}
}  // namespace engine

class AdsManager;
class BirdImage;
class Game;
class GameManager;
class Item;
class NewIconImage;
class ShopBranchManager;
class SmartButton;
class UIBirdMovieRewardPage;
class UIDialogNode;
class UIItemRewardPage;
class UIManager;
class UIMissionPage;
class UITownMemoPage;

// The shop floor, the hub of the game: the main shop and every bought branch as a stack of
// shop fronts paged by arrows or a swipe, the products on display on each front's shelves,
// the town memo, share and daily-mission buttons, the reward birds, and the tutorial steps
// that take place here. It is rebuilt from the model on every visit.
class MainScene : public GameplayLayer, public SocialShareListener {
public:
    // Shelf slots of one front, and the width of a swipe that pages.
    static constexpr int kSlotCount = 60;
    static constexpr int kSwipeDistance = 100;
    // A page move, and the time between two re-layouts of the products.
    static constexpr float kPageMoveSeconds = 0.8f;
    static constexpr float kRefreshSeconds = 9.0f;
    // How long the sell-all bird stays, and the fill it needs.
    static constexpr float kSellAllBirdSeconds = 300.0f;
    static constexpr int kSellAllFillPercent = 90;
    // Node z-orders of the shop root's children and the layer's children.
    enum ZOrder : int {
        Z_ROOT = 2000,
        Z_FRONT_BASE = 2050,
        Z_SLOT_TEMPLATE_BASE = 2200,
        Z_PRODUCT = 2000,
        Z_BUTTON_LAYER = 3000,
        Z_BUTTON = 3000,
        Z_BADGE = 3001,
        Z_BIRD = 3005,
        Z_SPARKLE = 3006,
        Z_LEAFLET = 3008,
        Z_FLYING_BIRD = 3010,
        Z_ARROW = 3015,
        Z_PAGE = 3020,
        Z_CREATE_PRODUCT_PICTURE = 3500,
        Z_DIALOG = 4000,
        Z_TUTORIAL_OVERLAY = 4000,
    };
    // Tags of the video offer page: which reward it offers.
    enum VideoOfferTag : int { OFFER_SELL_ALL = 0, OFFER_STAMP = 1 };

    // An engine scene named "MainScene" holding one shop floor.
    static engine::Scene* scene();
    // The layer, or null when it cannot be made (autoreleased).
    static MainScene* create();
    ~MainScene() override;

    bool init() override;
    void onEnter() override;
    void onEnterTransitionDidFinish() override;
    void onExitTransitionDidStart() override;
    void onExit() override;
    void update(float dt) override;

    // ---- Fronts and paging ----
    // Builds one shop front and appends it at the next display position.
    void setupBranchNode(int branchIndex);
    // Pages one front back (true) or forward (false); nothing while a move runs or at an end.
    void arrowBtnCallback(bool toPrevious);
    bool onTouchBegan(engine::Touch* touch, engine::Event* event);
    void onTouchMoved(engine::Touch* touch, engine::Event* event);
    void onTouchEnded(engine::Touch* touch, engine::Event* event);
    // One fall of a decoration particle; at its end the next fall starts.
    void resetShopDesignMoveImage(engine::Sprite* particle, bool spin);

    // ---- Products and sales ----
    // Every product sprite takes the place, scale and z-order of its slot.
    void refreshProductPosition();
    // The model made a product in shop `branchIndex`: that front's sprites are made again.
    void createProductCallback(int branchIndex, int productIndex);
    // The model sold entry `stockPosition` of shop `branchIndex`: its sprite rises and goes.
    void sellProductCallback(int branchIndex, int stockPosition, bool withTicket);
    // The sell-all reward: the flying bird, the leaflets, the sparkle and every product off.
    void showSellAllAnimation(int tickets);

    // ---- Birds ----
    void birdSellAllBtnCallback();
    void birdStampBtnCallback();
    void videoPageCloseBtnCallback();
    void videoRewardCallback();
    void showBirdImgSellAllWithAnimation();
    void hideBirdImgSellAllWithAnimation();
    void resetBirdImgSellAll();
    void showBirdImgStampWithAnimation();
    void hideBirdImgStampWithAnimation();
    void resetBirdImgStamp();

    // ---- Pages and dialogs ----
    void missionBtnCallback();
    void missionCloseCallback();
    void missionReceiveRewardCallback(int index);
    void missionReceiveAllRewardCallback();
    void itemRewardPageCloseCallback();
    void dialogCloseBtnCallback();
    void showBonusCallback();
    void townMemoBtnCallback(bool withSound);
    void townMemoCloseBtnCallback();

    // ---- Share ----
    void shareBtnCallback();
    void onSocialShareSuccess() override;
    void onSocialShareFailed() override;

    // ---- Tutorial steps ----
    void tutorialTapBtnCallback(int index);
    void tutorialHideDoneCallback(int index);
    void showTutorialCreateProduct();

    // ---- State for tests and the HUD ----
    const std::vector<engine::Node*>& getBranchNodes() const { return branchNodes_; }
    const std::vector<engine::Node*>& getDisplayParents() const { return displayParents_; }
    const std::vector<std::vector<engine::Sprite*>>& getProductSprites() const { return productSprites_; }
    const std::vector<engine::Sprite*>& getSlotTemplates() const { return slotTemplates_; }
    engine::Node* getShopRootNode() const { return shopRootNode_; }
    engine::Node* getButtonLayer() const { return buttonLayer_; }
    engine::ClippingNode* getMainClippingNode() const { return clippingNode_; }
    SmartButton* getLeftArrowButton() const { return leftArrowButton_; }
    SmartButton* getRightArrowButton() const { return rightArrowButton_; }
    SmartButton* getTownMemoButton() const { return townMemoButton_; }
    SmartButton* getShareButton() const { return shareButton_; }
    SmartButton* getMissionButton() const { return missionButton_; }
    engine::EventListenerTouchOneByOne* getTouchListener() const { return touchListener_; }
    engine::Node* getChangeBranchTutorialNode() const { return changeBranchTutorialNode_; }
    engine::Sprite* getCreateProductTutorialImage() const { return createProductTutorialImage_; }
    BirdImage* getSellAllBird() const { return sellAllBird_; }
    BirdImage* getStampBird() const { return stampBird_; }
    UIBirdMovieRewardPage* getVideoOfferPage() const { return videoOfferPage_; }
    UIMissionPage* getMissionPage() const { return missionPage_; }
    UITownMemoPage* getTownMemoPage() const { return townMemoPage_; }
    UIItemRewardPage* getItemRewardPage() const { return itemRewardPage_; }
    UIDialogNode* getMessageDialog() const { return messageDialog_; }
    int getCurrentPosition() const { return currentPosition_; }
    bool isBranchMoving() const { return isBranchMoving_; }
    const engine::Vec2& getShopCenter() const { return shopCenter_; }
    float getProductRefreshTimer() const { return productRefreshTimer_; }
    float getSellAllBirdTimer() const { return sellAllBirdTimer_; }
    // Number of product sprites on display over all fronts.
    int getShownProductCount() const;

protected:
    template <class T> friend T* scenefactory::create();
    MainScene() = default;

private:
    // Building (MainScene.cpp).
    void buildMainFront(engine::Node* front);
    void buildBranchFront(engine::Node* front, int branchIndex);
    void startDesignEffect(int designIndex);
    void addFallingParticles(int count, int perColumn, const char* evenImage, const char* oddImage, bool spin,
                             int extraWaitRange);
    void buildButtons();
    void buildArrows();
    void updateArrowVisibility();
    void flyPageMoveBird(bool toPrevious);
    int positionOfBranch(int branchIndex) const;
    void handleSwipe(engine::Touch* touch);

    // Products (MainSceneDisplay.cpp).
    void makeSlotTemplates(engine::Node* mainFront);
    void fillProducts(int position, int branchIndex);
    void playSparkle();

    // Birds, pages, share (MainSceneRewards.cpp).
    void createBirds();
    void buildBadges();
    void refreshMissionBadge();
    void refreshTownMemoBadge();
    UIDialogNode* openColouredDialog(UIDialogNode* dialog, const char* textKey, bool centred);
    void showMissionRewards(const std::vector<std::pair<Item*, int>>& items);

    // Tutorial steps (MainSceneTutorial.cpp).
    void startFirstRunTutorial();
    void startBackFromKitchenTutorial();
    void startChangeBranchTutorial();
    void fillChangeBranchOverlay(bool onBranch);
    void changeBranchTutorialStep();
    void startPhotoStudioHint();
    engine::ui::Button* makeWhiteButton();

    AdsManager* adsManager_ = nullptr;
    Game* gameApp_ = nullptr;
    GameManager* gameManager_ = nullptr;
    ShopBranchManager* shopBranchManager_ = nullptr;
    UIManager* uiManager_ = nullptr;
    UIBirdMovieRewardPage* videoOfferPage_ = nullptr;
    UIDialogNode* messageDialog_ = nullptr;
    UIItemRewardPage* itemRewardPage_ = nullptr;
    UIMissionPage* missionPage_ = nullptr;
    UITownMemoPage* townMemoPage_ = nullptr;
    engine::Node* shopRootNode_ = nullptr;
    engine::Node* buttonLayer_ = nullptr;
    engine::Node* changeBranchTutorialNode_ = nullptr;
    engine::ClippingNode* clippingNode_ = nullptr;
    std::vector<engine::Node*> branchNodes_;
    std::vector<engine::Node*> displayParents_;
    SmartButton* leftArrowButton_ = nullptr;
    SmartButton* rightArrowButton_ = nullptr;
    SmartButton* townMemoButton_ = nullptr;
    SmartButton* shareButton_ = nullptr;
    SmartButton* missionButton_ = nullptr;
    engine::ui::Button* whiteButton_ = nullptr;
    NewIconImage* missionNewIcon_ = nullptr;
    NewIconImage* townMemoNewIcon_ = nullptr;
    engine::Sprite* createProductTutorialImage_ = nullptr;
    engine::EventListenerTouchOneByOne* touchListener_ = nullptr;
    std::vector<std::vector<engine::Sprite*>> productSprites_;
    std::vector<engine::Sprite*> slotTemplates_;
    BirdImage* sellAllFlyingBird_ = nullptr;
    BirdImage* sellAllBird_ = nullptr;
    BirdImage* stampBird_ = nullptr;
    float productRefreshTimer_ = 0.f;
    float sellAllBirdTimer_ = 0.f;
    int currentPosition_ = 0;
    bool isPremiumNoticePending_ = false;
    bool isCreateProductTutorialPending_ = false;
    bool isBranchMoving_ = false;
    // The drag that paged last: the rest of that touch pages no more.
    bool swipeUsed_ = false;
    engine::Vec2 shopCenter_;
    engine::Vec2 touchStart_;
};
