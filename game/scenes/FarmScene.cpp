// The farm: set-up, the farm pictures and their hit areas, touch harvesting and the frame step.
#include "scenes/FarmScene.h"

#include <cmath>
#include <cstdio>

#include "ads/AdsManager.h"
#include "app/Game.h"
#include "engine/actions/CompositeActions.h"
#include "engine/actions/EaseActions.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/IntervalActions.h"
#include "engine/app/Director.h"
#include "engine/input/EventDispatcher.h"
#include "engine/input/EventListenerTouchOneByOne.h"
#include "engine/input/Touch.h"
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/SpriteFrameCache.h"
#include "engine/ui/Button.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ScrollView.h"
#include "model/data/ItemData.h"
#include "model/data/ShopDesignData.h"
#include "model/managers/GameManager.h"
#include "model/managers/ItemManager.h"
#include "model/managers/PremiumShopManager.h"
#include "model/managers/ShopDesignManager.h"
#include "model/objects/Item.h"
#include "model/objects/PremiumEvent.h"
#include "model/objects/ShopDesign.h"
#include "scenes/FarmLayout.h"
#include "services/AudioManager.h"
#include "ui/core/UIManager.h"
#include "ui/pages/kitchen/UIItemPage.h"
#include "ui/widgets/MoveUpImage.h"
#include "ui/widgets/NewIconImage.h"
#include "widgets/SmartButton.h"
#include "ui/core/AnimationManager.h"

using namespace engine;
using GameConstant::ItemType;

namespace {

const char* const kHitAreaImage = "Game/bg/bg_black_150.png";
// The endings of all the background variants, the plain one being empty. loadBackgroundSheets
// walks them to find the sheets that have to go.
const char* const kVariantSuffixes[] = {"", "_sunset", "_night"};

// With "_sunset" and 2 this gives artworks/Game/plist/ui_farm_bg_sunset-2.plist.
std::string backgroundSheet(const std::string& suffix, int n) {
    char path[160];
    std::snprintf(path, sizeof path, "artworks/Game/plist/ui_farm_bg%s-%d.plist", suffix.c_str(), n);
    return path;
}

// The image of the first decoration chosen for a place of the farm, or "" when none is.
std::string selectedDesignImage(GameManager* gm, int place) {
    // A missing manager, an empty selection and a design without data all end in "", so callers
    // need just one test before they fall back to a default.
    ShopDesignManager* designs = gm ? gm->shopDesignManager : nullptr;
    if (!designs) return "";
    std::vector<int> selected = designs->getSelectedIndexList(static_cast<GameConstant::ShopDesignItemType>(place));
    if (selected.empty()) return "";
    ShopDesign* design = designs->getShopDesign(selected.front());
    if (!design || !design->getShopDesignData()) return "";
    return design->getShopDesignData()->getImageName();
}

// Placed with its lower left corner at the parent's origin, exactly like the farm picture. The
// image has to be drawn on the same canvas as the farm, since no offset is applied.
Sprite* fullPictureOverlay(Node* parent, const std::string& frame, int z) {
    Sprite* overlay = Sprite::createWithSpriteFrameName(frame);
    overlay->setAnchorPoint(Vec2());
    overlay->setPosition(Vec2());
    parent->addChild(overlay, z);
    return overlay;
}

// An invisible hit rectangle: a one-pixel image stretched to the wanted size, taking no touch
// itself.
Button* hitArea(const std::string& image, TextureResType type) {
    Button* area = Button::create(image, image, "", type);
    // The button's image is a child: it has to take the button's opacity to be unseen.
    area->setCascadeOpacityEnabled(true);
    // Unseen through opacity, not through setVisible: an area's visibility is used as the record
    // of whether its slot can be harvested.
    area->setOpacity(0);
    area->setSwallowTouches(false);
    // The button takes no touches itself. The scene's own listener compares the touch with the
    // area's bounding box in harvest().
    area->setTouchEnabled(false);
    return area;
}

}  // namespace

engine::Scene* FarmScene::scene() { return scenefactory::sceneWithLayer<FarmScene>(); }

FarmScene* FarmScene::create() { return scenefactory::create<FarmScene>(); }

// The flag is written before the pointer to it is let go; after the reset there would be nothing
// to write through.
FarmScene::~FarmScene() {
    *alive_ = false;
    alive_.reset();
}

bool FarmScene::init() {
    if (!GameplayLayer::init()) return false;
    adsManager_ = AdsManager::getInstance();
    game_ = Game::getInstance();
    gameManager_ = game_->getGameManager();
    uiManager_ = game_->getUIManager();
    // While an ad is interrupting, the music is left alone so that it does not play over the ad.
    if (!adsManager_->isInterrupting()) AudioManager::getInstance()->playBgm("bgm_main", 0, 0);

    // The design chosen for place 9 is not drawn as a picture: its image name serves as the ending
    // of the background sheets' names.
    const std::string suffix = selectedDesignImage(gameManager_, 9);
    // Has to come before any farm sprite is made, because the frames are looked up by name in
    // these sheets.
    loadBackgroundSheets(suffix);

    itemListButton_ = SmartButton::create("btn_foodconfirmation.png", "btn_foodconfirmation.png", "",
                                          TextureResType::PLIST);
    itemListButton_->setPosition(Vec2(Game::SCREEN_SIZE.width - 100, Game::SCREEN_SAFE_BOTTOM + 320));
    itemListButton_->setScale(0.8f);
    itemListButton_->addClickEventListener([this](Ref*) { itemListBtnCallback(); });
    addChild(itemListButton_, Z_BUTTON);
    newIcon_ = NewIconImage::create();
    newIcon_->setPosition(itemListButton_->getPosition() + Vec2(-40, 50));
    addChild(newIcon_, Z_BADGE);
    refreshNewIcon();

    // The order is fixed by what each step reads: the scroll view takes its size from the farm
    // layer, the pictures are added to that layer, and the hit areas copy size, place and depth
    // from the pictures.
    buildFarmLayer(suffix);
    buildScrollView();
    buildArrows();
    buildFarmPictures();
    buildHitAreas();
    buildRewardsOrTutorial();

    touchListener_ = EventListenerTouchOneByOne::create();
    // Touches are passed on, so the scroll view and the buttons still receive those that harvest
    // nothing.
    touchListener_->setSwallowTouches(false);
    touchListener_->onTouchBegan = [this](Touch* t, Event* e) { return onTouchBegan(t, e); };
    touchListener_->onTouchMoved = [this](Touch* t, Event* e) { onTouchMoved(t, e); };
    touchListener_->onTouchEnded = [this](Touch* t, Event* e) { onTouchEnded(t, e); };
    touchListener_->onTouchCancelled = [this](Touch* t, Event* e) { onTouchCancelled(t, e); };
    Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(touchListener_, this);
    return true;
}

// Frame names such as bg_farm.png carry no variant ending, so which picture they give depends on
// the loaded sheet. The other variants are therefore removed before the wanted one is added.
void FarmScene::loadBackgroundSheets(const std::string& suffix) {
    SpriteFrameCache& cache = SpriteFrameCache::getInstance();
    for (int n = 1; n <= 2; ++n) {
        const std::string wanted = backgroundSheet(suffix, n);
        // A sheet that is already loaded is kept, which spares a reload when the farm is entered
        // again with the same background.
        if (cache.isSpriteFramesWithFileLoaded(wanted)) continue;
        for (const char* other : kVariantSuffixes) {
            const std::string sheet = backgroundSheet(other, n);
            if (cache.isSpriteFramesWithFileLoaded(sheet)) cache.removeSpriteFramesFromFile(sheet);
        }
        cache.addSpriteFramesWithFile(wanted);
    }
}

void FarmScene::buildFarmLayer(const std::string& suffix) {
    farmPicture_ = Sprite::createWithSpriteFrameName("bg_farm.png");
    farmPicture_->setAnchorPoint(Vec2());
    farmPicture_->setPosition(Vec2());
    farmLayer_ = ui::Layout::create();
    // The layer is exactly as large as the picture, so positions on the picture, in the layer and
    // in the scroll view's content share one scale and origin.
    farmLayer_->setContentSize(farmPicture_->getContentSize());
    farmLayer_->setAnchorPoint(Vec2());
    farmLayer_->addChild(farmPicture_, Z_FARM_PICTURE);
    if (suffix.find("sunset") != std::string::npos) {
        fullPictureOverlay(farmLayer_, "bg_farm_sunset_top_filter.png", Z_SUNSET_FILTER);
    }
    // Place 6 has no default and stays empty when nothing is chosen, whereas the places in the
    // loop below show their default picture instead.
    const std::string place6 = selectedDesignImage(gameManager_, 6);
    if (!place6.empty()) fullPictureOverlay(farmLayer_, place6, 1);
    for (const farmlayout::DefaultDecoration& d : farmlayout::kDefaultDecorations) {
        const std::string chosen = selectedDesignImage(gameManager_, d.place);
        fullPictureOverlay(farmLayer_, chosen.empty() ? d.image : chosen, Z_DECORATION);
    }
}

void FarmScene::buildScrollView() {
    const float headerHeight = gameManager_ ? static_cast<float>(gameManager_->getUIHeaderHeight()) : 0.f;
    // The visible size on screen, before any scaling. Without a game manager the header counts as
    // 0 high.
    const Size viewSize(Game::SCREEN_SIZE.width, Game::SCREEN_SIZE.height - headerHeight - Game::SCREEN_SAFE_BOTTOM);
    scrollView_ = ui::ScrollView::create();
    scrollView_->setContentSize(viewSize);
    scrollView_->setInnerContainerSize(farmLayer_->getContentSize());
    // Anchored at the middle of its top edge, so the scaling further down leaves that edge where
    // it is.
    scrollView_->setAnchorPoint(Vec2(0.5f, 1.f));
    scrollView_->setPosition(Vec2(Game::SCREEN_CENTER.x, Game::SCREEN_SIZE.height));
    scrollView_->setBounceEnabled(false);
    scrollView_->setScrollBarEnabled(false);
    scrollView_->setSwallowTouches(false);
    scrollView_->setDirection(ui::ScrollView::Direction::HORIZONTAL);
    scrollView_->addEventListener([](Ref*, ui::ScrollView::EventType) {});
    addChild(scrollView_, Z_SCROLL_VIEW);
    scrollView_->addChild(farmLayer_);

    // The picture's whole height fills the view.
    const float pictureHeight = farmLayer_->getContentSize().height;
    // Example: a view of 750 by 1000 and a picture 1250 high give a scale of 0.8. The content size
    // becomes 937.5 by 1250, which at 0.8 covers 750 by 1000 on screen again.
    const float scale = pictureHeight > 0.f ? viewSize.height / pictureHeight : 1.f;
    // A view without height would give a scale of 0, and the sizes below are divided by it.
    if (scale > 0.f) {
        scrollView_->setScale(scale);
        scrollView_->setContentSize(Size(viewSize.width / scale, viewSize.height / scale));
        scrollView_->setInnerContainerSize(farmLayer_->getContentSize());
    }
    // Starts in the middle of the farm. This comes last because the percentage is taken of the
    // scroll distance, which depends on the final sizes.
    scrollView_->jumpToPercentHorizontal(50.f);
}

// The arrows belong to the scene and not to the farm layer, so they stay put while the farm
// scrolls. Both use the same image, mirrored for the right side; update() decides when each is
// shown.
void FarmScene::buildArrows() {
    const float y = Game::SCREEN_CENTER.y + 100;
    leftArrow_ = Sprite::createWithSpriteFrameName("arrrow.png");
    leftArrow_->setPosition(Vec2(55, y));
    AnimationManager::bobForever(leftArrow_, Vec2(-20, 0));
    addChild(leftArrow_, Z_BUTTON);
    rightArrow_ = Sprite::createWithSpriteFrameName("arrrow.png");
    rightArrow_->setPosition(Vec2(Game::SCREEN_SIZE.width - 55, y));
    rightArrow_->setFlippedX(true);
    AnimationManager::bobForever(rightArrow_, Vec2(20, 0));
    addChild(rightArrow_, Z_BUTTON);
}

void FarmScene::buildFarmPictures() {
    const Vec2 centre(farmLayer_->getContentSize().width / 2, farmLayer_->getContentSize().height / 2);
    for (const farmlayout::Picture& row : farmlayout::kPictures) {
        // Rows that follow no farm's level count as level 1, and so does a farm without a game
        // manager.
        const int level = row.levelOf >= 0 && gameManager_ ? gameManager_->getCurrFarmLevel(static_cast<ItemType>(row.levelOf)) : 1;
        // A single picture for the whole farm, shown from level 3 on. It uses the first place of
        // its row and skips the slot loop.
        if (row.role == farmlayout::Role::LEVEL_THREE_FIELD) {
            Sprite* field = Sprite::createWithSpriteFrameName(row.image);
            field->setPosition(centre + row.positions[0]);
            field->setVisible(level > 2);
            farmLayer_->addChild(field, row.z[0]);
            continue;
        }
        for (int k = 0; k < kSlotCount; ++k) {
            char name[64];
            // The row's image serves as the format: "tree_base_lv%d.png" gives tree_base_lv2.png
            // for k = 1, while "cow.png" has no placeholder and is the same for all slots. A row
            // may hold one %d at most, as one number is passed.
            std::snprintf(name, sizeof name, row.image, k + 1);
            Sprite* picture = Sprite::createWithSpriteFrameName(name);
            picture->setAnchorPoint(row.anchor);
            picture->setPosition(centre + row.positions[k]);
            farmLayer_->addChild(picture, row.z[k]);
            if (ActionInterval* step = farmlayout::motionStep(row.motion)) picture->runAction(RepeatForever::create(step));
            switch (row.role) {
            case farmlayout::Role::SLOT:
                slotPictures_[row.type][k] = picture;
                // The resting place is kept apart from the picture, because a harvest moves the
                // picture and it has to find its way back.
                slotHome_[row.type][k] = picture->getPosition();
                break;
            case farmlayout::Role::CHICKEN:
                chickenPictures_[k] = picture;
                chickenHome_[k] = picture->getPosition();
                break;
            case farmlayout::Role::TREE:
                treePictures_[k] = picture;
                // Level 2 shows the first two trees and hides the third. The tracks follow the
                // same rule with their own farm's level.
                picture->setVisible(k < level);
                break;
            case farmlayout::Role::TRACK:
                trackPictures_[k] = picture;
                picture->setVisible(k < level);
                break;
            // Not reached, as this role was dealt with before the loop; the case keeps the switch
            // complete.
            case farmlayout::Role::LEVEL_THREE_FIELD:
                break;
            }
        }
    }
}

void FarmScene::buildHitAreas() {
    for (int t = 0; t < kTypeCount; ++t) {
        for (int k = 0; k < kSlotCount; ++k) {
            Sprite* picture = slotPictures_[t][k];
            Button* area = hitArea(kHitAreaImage, TextureResType::LOCAL);
            area->setAnchorPoint(picture->getAnchorPoint());
            area->setPosition(picture->getPosition());
            // The image is one pixel, so scaling it by the picture's width and height makes the
            // area exactly as large as the picture.
            area->setScale(picture->getContentSize().width, picture->getContentSize().height);
            farmLayer_->addChild(area, picture->getLocalZOrder());
            // Picture and area start out alike, but later only the area tells whether a slot is
            // ripe: a harvested picture stays visible for a moment while it hops away.
            const bool grown = gameManager_ && gameManager_->isFarmHarvestVisible(static_cast<ItemType>(t), k);
            area->setVisible(grown);
            picture->setVisible(grown);
            slotAreas_[t][k] = area;
        }
    }
    int grownDairy = 0;
    for (int k = 0; k < kSlotCount; ++k) {
        char name[64];
        std::snprintf(name, sizeof name, "chiken_lv%d_tmp.png", k + 1);
        Sprite* chicken = chickenPictures_[k];
        Button* area = hitArea(name, TextureResType::PLIST);
        area->setAnchorPoint(Vec2(0.f, 1.f));
        // The chicken is anchored at its lower middle, the area at its upper left. For a chicken
        // at (300, 400) that is 200 wide and 150 high, the area goes to (200, 550).
        area->setPosition(chicken->getPosition() +
                          Vec2(-chicken->getContentSize().width / 2, chicken->getContentSize().height));
        farmLayer_->addChild(area, slotPictures_[GameConstant::ITEM_TYPE_DAIRY_PRODUCTS][k]->getLocalZOrder());
        chickenAreas_[k] = area;
        // Chickens stand for the number of ripe dairy slots, not for particular ones. If slots 0
        // and 2 are ripe, the count is 2 and chickens 0 and 1 are shown.
        if (slotAreas_[GameConstant::ITEM_TYPE_DAIRY_PRODUCTS][k]->isVisible()) ++grownDairy;
    }
    for (int k = 0; k < kSlotCount; ++k) {
        chickenPictures_[k]->setVisible(k < grownDairy);
        chickenAreas_[k]->setVisible(k < grownDairy);
    }
}

void FarmScene::onEnter() {
    GameplayLayer::onEnter();
    // During the tutorial no callback is registered, so regrowth reported by the game manager does
    // not change the farm under the guided steps.
    if (gameManager_ && gameManager_->getTutorialIndex() == GameConstant::TUTORIAL_INDEX_FINISHED) {
        gameManager_->setShowFarmHarvestCallback(
            whileAlive([this](ItemType type, int slot) { showHarvestCallback(type, slot); }));
    }
}

// The managers outlive this scene, so their callbacks into it are cleared as soon as it starts to
// leave. onEnter registers the harvest callback anew if the farm is entered again.
void FarmScene::onExitTransitionDidStart() {
    stopAllActions();
    adsManager_->setAdsInterstitialListener(nullptr);
    adsManager_->setAdsVideoListener(nullptr);
    if (gameManager_) gameManager_->setShowFarmHarvestCallback(nullptr);
    GameplayLayer::onExitTransitionDidStart();
}

void FarmScene::showHarvestCallback(ItemType type, int slot) {
    // Both values are used as array indexes below, so anything out of range is dropped here.
    if (type < 0 || type >= kTypeCount || slot < 0 || slot >= kSlotCount) return;
    // A picture still hopping away from its last harvest comes back whole.
    comeBack(slotPictures_[type][slot], slotHome_[type][slot]);
    slotAreas_[type][slot]->setVisible(true);
    if (type != GameConstant::ITEM_TYPE_DAIRY_PRODUCTS) return;
    for (int k = 0; k < kSlotCount; ++k) {
        // Brings back the lowest hidden chicken, while a harvest takes the highest visible one.
        // The visible chickens thus remain an unbroken row starting at 0.
        if (chickenAreas_[k]->isVisible()) continue;
        comeBack(chickenPictures_[k], chickenHome_[k]);
        chickenAreas_[k]->setVisible(true);
        return;
    }
}

// Stops the hop and the fade by their tags, which leaves the picture's endless motion running.
// Without the stop, the Hide at the end of the fade would make the regrown picture vanish.
// Position and opacity are reset because the actions may have been cut off halfway.
void FarmScene::comeBack(Sprite* picture, const Vec2& home) {
    picture->stopActionByTag(farmlayout::kHopActionTag);
    picture->stopActionByTag(farmlayout::kFadeActionTag);
    picture->setPosition(home);
    picture->setOpacity(255);
    picture->setVisible(true);
}

// ---- Touches ----

bool FarmScene::onTouchBegan(Touch* touch, Event*) {
    // The areas are children of the farm layer, so the touch is converted to that layer's space,
    // which also accounts for scrolling and scale. Returning false gives up the touch, and it is
    // left to scroll the farm.
    if (!harvest(farmLayer_->convertToNodeSpace(touch->getLocation()))) return false;
    // The gesture harvests instead of scrolling.
    scrollView_->setTouchEnabled(false);
    return true;
}

// A finger drawn across the farm harvests what it passes, held back by the cooldown of each type.
void FarmScene::onTouchMoved(Touch* touch, Event*) { harvest(farmLayer_->convertToNodeSpace(touch->getLocation())); }

void FarmScene::onTouchEnded(Touch* touch, Event*) {
    harvest(farmLayer_->convertToNodeSpace(touch->getLocation()));
    scrollView_->setTouchEnabled(true);
    scrollView_->setSwallowTouches(false);
}

void FarmScene::onTouchCancelled(Touch*, Event*) {
    // The system, a fade or a scene pushed over the farm took the touch: it harvests nothing
    // more, and the farm scrolls again.
    scrollView_->setTouchEnabled(true);
    scrollView_->setSwallowTouches(false);
}

// Tells whether the point hit something to harvest. One call harvests one slot at most.
bool FarmScene::harvest(const Vec2& point) {
    const int dairy = GameConstant::ITEM_TYPE_DAIRY_PRODUCTS;
    auto contains = [&point](Button* area) { return area->isVisible() && area->getBoundingBox().containsPoint(point); };
    for (int t = 0; t < kTypeCount; ++t) {
        // The cooldown belongs to a type, not to a slot: after one cow the other cows wait, but a
        // tree can be harvested at once.
        if (tapCooldown_[t] > 0.f) continue;
        for (int k = kSlotCount - 1; k >= 0; --k) {
            if (contains(slotAreas_[t][k])) {
                slotAreas_[t][k]->setVisible(false);
                harvest(static_cast<ItemType>(t), k);
                return true;
            }
            if (contains(chickenAreas_[k])) {
                // Chickens are tested in the pass of whichever type comes first, so the dairy
                // cooldown has to be checked here separately. The touch still counts as a hit, and
                // the gesture does not turn into scrolling.
                if (tapCooldown_[dairy] > 0.f) return true;
                // A chicken has no slot of its own. Touching one harvests the highest ripe dairy
                // slot.
                for (int s = kSlotCount - 1; s >= 0; --s) {
                    if (slotAreas_[dairy][s]->isVisible()) {
                        slotAreas_[dairy][s]->setVisible(false);
                        harvest(GameConstant::ITEM_TYPE_DAIRY_PRODUCTS, s);
                        break;
                    }
                }
                return true;
            }
        }
    }
    return false;
}

// Hop and fade run side by side and both end after 0.4 seconds. The picture dips 20, rises 100 and
// is put back home; meanwhile it fades from 0.2 seconds on and is hidden. The closing FadeIn of no
// length restores the opacity unseen, so the picture is ready to be shown again.
void FarmScene::hopAway(Sprite* picture, const Vec2& home) {
    picture->stopActionByTag(farmlayout::kHopActionTag);
    picture->stopActionByTag(farmlayout::kFadeActionTag);
    Action* hop = picture->runAction(
        Sequence::create(MoveBy::create(0.1f, Vec2(0, -20)), MoveBy::create(0.3f, Vec2(0, 100)), Place::create(home)));
    hop->setTag(farmlayout::kHopActionTag);
    Action* fade = picture->runAction(
        Sequence::create(DelayTime::create(0.2f), FadeOut::create(0.2f), Hide::create(), FadeIn::create(0.f)));
    fade->setTag(farmlayout::kFadeActionTag);
}

void FarmScene::harvest(ItemType type, int slot) {
    if (type < 0 || type >= kTypeCount || slot < 0 || slot >= kSlotCount) return;
    AudioManager::getInstance()->playSfx(type == GameConstant::ITEM_TYPE_DAIRY_PRODUCTS ? "sfx_farm_animal" : "sfx_farm_other",
                                         false);
    // Set before anything else happens to the slot, so further moves of the same finger skip this
    // type until update() has counted the time down.
    tapCooldown_[type] = kTapCooldown;
    Button* area = slotAreas_[type][slot];
    area->setVisible(false);
    hopAway(slotPictures_[type][slot], slotHome_[type][slot]);

    float x0 = std::trunc(area->getPositionX());
    if (type == GameConstant::ITEM_TYPE_DAIRY_PRODUCTS) {
        // A dairy harvest also takes away the highest visible chicken, which keeps the chickens
        // equal in number to the ripe dairy slots.
        for (int k = kSlotCount - 1; k >= 0; --k) {
            if (!chickenAreas_[k]->isVisible()) continue;
            if (k > 0) AudioManager::getInstance()->playSfx("sfx_farm_animal_chicken", false);
            chickenAreas_[k]->setVisible(false);
            hopAway(chickenPictures_[k], chickenHome_[k]);
            // The items rise from midway between cow and chicken. With 625 and 430 the sum is
            // 1055, half of it 527.5, cut to 527.
            x0 = std::trunc((x0 + chickenAreas_[k]->getPositionX()) / 2);
            break;
        }
    }
    // This call also carries out the harvest in the game manager, so the badge for new items can
    // be brought up to date only after it.
    showMoveUpImages(type, slot, x0);
    refreshNewIcon();

    // Tutorial harvests are counted for the guided steps and earn no premium tickets.
    if (gameManager_->getTutorialIndex() != GameConstant::TUTORIAL_INDEX_FINISHED) {
        countTutorialHarvest(type);
        return;
    }
    PremiumShopManager* premium = gameManager_->premiumShopManager;
    PremiumEvent* event = premium ? premium->getAvailablePremiumEvent() : nullptr;
    // The footer and the rising ticket are shown only if the ticket was really added.
    if (event && premium->addTicket(event->getIndex(), 1, 5)) {
        if (uiManager_) uiManager_->showFooterPremiumTicket(event->getPremiumTicket());
        drawPremiumTicket(area->getPosition() + Vec2(0, 50));
    }
}

void FarmScene::showMoveUpImages(ItemType type, int slot, float x0) {
    Button* area = slotAreas_[type][slot];
    Vec2 start = area->getPosition();
    // An area anchored at its lower edge would let the items rise from the ground, so the start is
    // lifted to the middle of the picture. The fruit is anchored at its centre and needs no lift.
    if (area->getAnchorPoint() == Vec2(0.5f, 0.f)) start.y += slotPictures_[type][slot]->getContentSize().height / 2;
    if (type == GameConstant::ITEM_TYPE_DAIRY_PRODUCTS) start.x = x0;
    // Changes the game's state and must run once per harvest. The loop below merely shows what
    // came out of it.
    std::vector<Item*> items = gameManager_->farmHarvest(type, slot);
    for (size_t i = 0; i < items.size(); ++i) {
        // An item without data gets no image, but it has been harvested all the same.
        if (!items[i] || !items[i]->getItemData()) continue;
        char name[32];
        // The index is padded to three digits: item 6 uses mat_s_006.png.
        std::snprintf(name, sizeof name, "mat_s_%03d.png", items[i]->getItemData()->getIndex());
        // The third value grows by 0.2 per item, giving 0.3, 0.5 and 0.7 for the first three, so
        // the images of one harvest are set apart from each other.
        MoveUpImage* image = MoveUpImage::create(name, 120, 0.3f + 0.2f * static_cast<float>(i), true);
        if (!image) continue;
        image->setPosition(start);
        farmLayer_->addChild(image, Z_MOVE_UP);
    }
}

void FarmScene::drawPremiumTicket(const Vec2& at) {
    Sprite* ticket = Sprite::createWithSpriteFrameName("img_premium_ticket.png");
    ticket->setPosition(at);
    // Lets the "+1" label, a child of the ticket, fade together with it.
    ticket->setCascadeOpacityEnabled(true);
    Label* plus = Label::createWithTTF("+1", Game::getTxtFontName(), 20);
    plus->setAnchorPoint(Vec2(0.f, 0.5f));
    plus->setPosition(Vec2(ticket->getContentSize().width / 2 + 35, ticket->getContentSize().height / 2));
    plus->setTextColor(Color4B(251, 232, 175, 255));
    plus->enableOutline(Color4B(129, 55, 19, 255), 3);
    ticket->addChild(plus, 2000);
    farmLayer_->addChild(ticket, Z_MOVE_UP);
    ticket->runAction(EaseExponentialOut::create(MoveBy::create(0.8f, Vec2(0, 50))));
    // The ticket removes itself after 0.9 seconds, just after the 0.8 seconds of its rise, so the
    // movement is not cut short.
    ticket->runAction(Sequence::create(DelayTime::create(0.6f), FadeOut::create(0.3f), RemoveSelf::create()));
}

// Without a game manager or item manager the badge is hidden.
void FarmScene::refreshNewIcon() {
    if (newIcon_) newIcon_->setVisible(gameManager_ && gameManager_->itemManager && gameManager_->itemManager->hasNewItem());
}

// ---- Frame step ----

void FarmScene::update(float dt) {
    GameplayLayer::update(dt);
    for (float& cooldown : tapCooldown_) {
        // The value may end a little below zero, which does no harm because it is tested with > 0.
        if (cooldown > 0.f) cooldown -= dt;
    }
    // The inner container's x is 0 at the left end of the farm and falls below 0 as the view moves
    // right.
    const float innerX = scrollView_->getInnerContainerPosition().x;
    leftArrow_->setVisible(innerX < 0.f);
    // The x reached at the right end: a content width of 900 and an inner width of 1500 give -600,
    // and the right arrow shows while x is above that. Both sides are cut to whole numbers, so a
    // remainder such as -600.1 against -600.4 counts as having arrived.
    const float travel = scrollView_->getContentSize().width - scrollView_->getInnerContainerSize().width;
    rightArrow_->setVisible(std::trunc(travel) < std::trunc(innerX));
    updateBirds();
    updateFever();
}

// ---- Ingredient list ----

void FarmScene::itemListBtnCallback() {
    AudioManager::getInstance()->playSfx("sfx_btn_normal", false);
    // One list at a time, also under two fingers.
    if (itemPage_) return;
    itemPage_ = UIItemPage::createWithCloseCallback([this] { itemPageCloseBtnCallback(); });
    // If no page could be made the pointer stays null, and the next tap tries again.
    if (!itemPage_) return;
    itemPage_->setPosition(Game::SCREEN_CENTER);
    addChild(itemPage_, Z_PAGE);
    itemPage_->showByScale(false, 0.3f);
}

void FarmScene::itemPageCloseBtnCallback() {
    if (!itemPage_) return;
    itemPage_->hideByScale(false, true, 0.3f);
    // Let go at once, although the page is still shrinking for 0.3 seconds. A second close call
    // then returns at the top, and the list can be opened anew.
    itemPage_ = nullptr;
    // What counts as new may have changed while the list was open.
    refreshNewIcon();
}
