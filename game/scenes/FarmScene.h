#pragma once
#include <memory>
#include <string>
#include <utility>

#include "engine/base/Vec2.h"
#include "model/managers/GameConstant.h"
#include "scenes/GameplayLayer.h"
#include "scenes/SceneFactory.h"

namespace engine {
class Event;
class EventListenerTouchOneByOne;
class Ref;
class Scene;
class Sprite;
class Touch;
namespace ui {
class Button;
class Layout;
class ScrollView;
}  // namespace ui
}  // namespace engine

class AdsManager;
class BirdImage;
class BirdYellowImage;
class Game;
class GameManager;
class NewIconImage;
class SmartButton;
class UIBirdMovieRewardPage;
class UIItemPage;
class UIItemRewardPage;
class UIManager;

// The farm: one wide picture that scrolls sideways with the five farms of the five ingredient
// kinds, three harvest slots each. Grown slots are harvested by a tap or a swipe; after the
// tutorial two birds bring the fever-harvest and ingredient-gift videos; before it, the farm
// runs the tutorial's farm steps.
class FarmScene : public GameplayLayer {
public:
    static const int kTypeCount = GameConstant::ITEM_TYPE_COUNT;
    static const int kSlotCount = 3;
    enum ZOrder {
        Z_FARM_PICTURE = 0,
        Z_DECORATION = 5,
        Z_MOVE_UP = 2050,
        Z_SCROLL_VIEW = 2000,
        Z_BUTTON = 3000,
        Z_BADGE = 3001,
        Z_SUNSET_FILTER = 3000,
        Z_TAPES = 3000,
        Z_BIRD = 3005,
        Z_PAGE = 3020,
    };
    // Seconds a farm takes no harvest after one.
    static constexpr float kTapCooldown = 0.2f;

    // An engine scene holding one layer (the scene stays empty when the layer cannot be made).
    static engine::Scene* scene();
    // The layer, or null when it cannot be made (autoreleased).
    static FarmScene* create();
    ~FarmScene() override;

    bool init() override;
    void onEnter() override;
    void onExitTransitionDidStart() override;
    void update(float dt) override;

    // The game manager's hook: a slot grew while the farm is shown.
    void showHarvestCallback(GameConstant::ItemType type, int slot);

    bool onTouchBegan(engine::Touch* touch, engine::Event* event);
    void onTouchMoved(engine::Touch* touch, engine::Event* event);
    void onTouchEnded(engine::Touch* touch, engine::Event* event);
    void onTouchCancelled(engine::Touch* touch, engine::Event* event);
    // The hit test at a point of the farm layer: harvests what it hits; whether it hit.
    bool harvest(const engine::Vec2& point);
    // Harvests one grown slot and shows what it gave.
    void harvest(GameConstant::ItemType type, int slot);

    void itemListBtnCallback();
    void itemPageCloseBtnCallback();

    // The reward birds and the fever.
    void resetBirdImgFever();
    void resetBirdImgItem();
    void showBirdImgFeverWithAnimation();
    void showBirdImgItemWithAnimation();
    void hideBirdImgFeverWithAnimation();
    void showBirdImgFeverTime();
    void birdBtnCallback(engine::Ref* bird);
    void videoPageCloseBtnCallback();
    void videoRewardCallback();
    void itemRewardPageCloseBtnCallback();
    void showTapeEffect();
    void resetTapeImg(engine::Sprite* tape);

    // The tutorial box's callbacks.
    void tutorialTapBtnCallback(int index);
    void tutorialHideDoneCallback(int index);

    // Where the fever bird and the yellow bird land, in the farm layer.
    engine::Vec2 getFeverBirdSpot() const;
    engine::Vec2 getItemBirdSpot() const;

    engine::ui::ScrollView* getScrollView() const { return scrollView_; }
    engine::ui::Layout* getFarmLayer() const { return farmLayer_; }
    engine::Sprite* getFarmPicture() const { return farmPicture_; }
    engine::Sprite* getSlotPicture(int type, int slot) const { return slotPictures_[type][slot]; }
    engine::ui::Button* getSlotArea(int type, int slot) const { return slotAreas_[type][slot]; }
    engine::Sprite* getChickenPicture(int k) const { return chickenPictures_[k]; }
    engine::ui::Button* getChickenArea(int k) const { return chickenAreas_[k]; }
    engine::Sprite* getTreePicture(int k) const { return treePictures_[k]; }
    engine::Sprite* getTrackPicture(int k) const { return trackPictures_[k]; }
    engine::Sprite* getLeftArrow() const { return leftArrow_; }
    engine::Sprite* getRightArrow() const { return rightArrow_; }
    SmartButton* getItemListButton() const { return itemListButton_; }
    NewIconImage* getNewIcon() const { return newIcon_; }
    float getTapCooldown(int type) const { return tapCooldown_[type]; }
    bool isTutorialHarvested(int type) const { return tutorialHarvested_[type]; }
    BirdImage* getFeverBird() const { return feverBird_; }
    BirdYellowImage* getYellowBird() const { return yellowBird_; }
    UIBirdMovieRewardPage* getRewardPage() const { return rewardPage_; }
    UIItemPage* getItemPage() const { return itemPage_; }
    UIItemRewardPage* getItemRewardPage() const { return itemRewardPage_; }
    engine::Node* getTapeLayer() const { return tapeLayer_; }

protected:
    template <class T> friend T* scenefactory::create();
    FarmScene() = default;

private:
    void loadBackgroundSheets(const std::string& suffix);
    void buildFarmLayer(const std::string& suffix);
    void buildScrollView();
    void buildArrows();
    void buildFarmPictures();
    void buildHitAreas();
    void buildRewardsOrTutorial();
    void refreshNewIcon();
    // The hop and fade of a harvested picture, and its return when it grows again.
    void hopAway(engine::Sprite* picture, const engine::Vec2& home);
    void comeBack(engine::Sprite* picture, const engine::Vec2& home);
    void showMoveUpImages(GameConstant::ItemType type, int slot, float x0);
    void drawPremiumTicket(const engine::Vec2& at);
    void countTutorialHarvest(GameConstant::ItemType type);
    void updateBirds();
    void updateFever();
    // A callback that does nothing once this scene is gone.
    template <class F> auto whileAlive(F f) {
        std::weak_ptr<bool> alive = alive_;
        return [alive, f](auto&&... args) {
            if (alive.lock()) f(std::forward<decltype(args)>(args)...);
        };
    }

    AdsManager* adsManager_ = nullptr;
    Game* game_ = nullptr;
    GameManager* gameManager_ = nullptr;
    UIManager* uiManager_ = nullptr;
    engine::ui::ScrollView* scrollView_ = nullptr;
    engine::ui::Layout* farmLayer_ = nullptr;
    UIBirdMovieRewardPage* rewardPage_ = nullptr;
    UIItemPage* itemPage_ = nullptr;
    UIItemRewardPage* itemRewardPage_ = nullptr;
    BirdImage* feverBird_ = nullptr;
    BirdYellowImage* yellowBird_ = nullptr;
    engine::Sprite* farmPicture_ = nullptr;
    engine::Sprite* leftArrow_ = nullptr;
    engine::Sprite* rightArrow_ = nullptr;
    SmartButton* itemListButton_ = nullptr;
    NewIconImage* newIcon_ = nullptr;
    engine::Sprite* slotPictures_[kTypeCount][kSlotCount] = {};
    engine::ui::Button* slotAreas_[kTypeCount][kSlotCount] = {};
    engine::Sprite* chickenPictures_[kSlotCount] = {};
    engine::ui::Button* chickenAreas_[kSlotCount] = {};
    engine::Vec2 slotHome_[kTypeCount][kSlotCount];
    engine::Vec2 chickenHome_[kSlotCount];
    engine::Sprite* treePictures_[kSlotCount] = {};
    engine::Sprite* trackPictures_[kSlotCount] = {};
    float tapCooldown_[kTypeCount] = {};
    bool tutorialHarvested_[kTypeCount] = {};
    // The tutorial's last farm step runs once, whatever the swipe harvests after it.
    bool tutorialFarmDone_ = false;
    engine::Node* tapeLayer_ = nullptr;
    engine::EventListenerTouchOneByOne* touchListener_ = nullptr;
    // Cleared when the scene goes; the hooks handed to the model and the HUD check it.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};
