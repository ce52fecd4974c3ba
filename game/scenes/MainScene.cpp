/*
 * Builds the shop floor from the model and runs its paging, falling decorations and per-frame
 * checks. init() stacks one front per branch under a common root, then adds the buttons, the
 * arrows when there are two or more fronts, and the tutorial or birds that fit the player's
 * progress. A front's place in branchNodes_ is its display position, while its node tag is its
 * branch index, and the two may differ. Arrow clicks and swipes meet in arrowBtnCallback(), which
 * isBranchMoving_ locks for the length of a move. onEnter() registers the model and share
 * callbacks, and onExitTransitionDidStart() withdraws them.
 */
#include "scenes/MainScene.h"

#include <cstdio>
#include <cstdlib>

#include "ads/AdsManager.h"
#include "app/Game.h"
#include "engine/actions/CompositeActions.h"
#include "engine/actions/EaseActions.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/IntervalActions.h"
#include "engine/actions/Animate.h"
#include "engine/app/Director.h"
#include "engine/input/EventDispatcher.h"
#include "engine/input/EventListenerKeyboard.h"
#include "engine/input/EventListenerTouchOneByOne.h"
#include "engine/scene/Animation.h"
#include "engine/scene/ClippingNode.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "model/managers/GameManager.h"
#include "model/managers/MissionManager.h"
#include "model/managers/PremiumShopManager.h"
#include "model/managers/ShopBranchManager.h"
#include "model/managers/ShopDesignManager.h"
#include "model/managers/TownVoiceManager.h"
#include "model/objects/PremiumEvent.h"
#include "model/objects/ShopBranch.h"
#include "model/data/ShopBranchData.h"
#include "services/AudioManager.h"
#include "services/DataManager.h"
#include "ui/widgets/NewIconImage.h"
#include "ui/core/UIManager.h"
#include "ui/widgets/BirdImage.h"
#include "widgets/SmartButton.h"
#include "ui/core/AnimationManager.h"

namespace {

// Serves both as the stencil and as the floor picture, so the clipping outline matches what is
// drawn.
const char* const kMainShopImage = "Game/1_Shop/bg_shop_01.png";
// Points an arrow swings to its outer side; buildArrows() negates it for the left one.
const float kArrowBob = 20.f;

// The format must hold exactly one int conversion. "bg_shop_%02d.png" with 7 gives
// "bg_shop_07.png"; a result over 95 characters is cut short.
std::string numbered(const char* format, int n) {
    char name[96];
    std::snprintf(name, sizeof name, format, n);
    return name;
}

// An image at half its size, so that its bottom-left corner is the parent's origin.
engine::Sprite* placeAtHalfSize(const std::string& file) {
    engine::Sprite* image = engine::Sprite::create(file);
    const engine::Size& size = image->getContentSize();
    image->setPosition(size.width / 2.f, size.height / 2.f);
    return image;
}

// The two images alternating every half second, forever.
void blinkBetween(engine::Sprite* image, const std::string& first, const std::string& second) {
    engine::Animation* animation = engine::Animation::createWithFiles({first, second}, 0.5f);
    image->runAction(engine::RepeatForever::create(engine::Animate::create(animation)));
}

}  // namespace

engine::Scene* MainScene::scene() { return scenefactory::sceneWithLayer<MainScene>(); }

MainScene* MainScene::create() { return scenefactory::create<MainScene>(); }

MainScene::~MainScene() = default;

// Fails without a game manager or branch manager, since later code uses both unchecked. The UI
// manager may be null, so its users test it first.
bool MainScene::init() {
    if (!GameplayLayer::init()) return false;
    adsManager_ = AdsManager::getInstance();
    gameApp_ = Game::getInstance();
    gameManager_ = gameApp_->getGameManager();
    uiManager_ = gameApp_->getUIManager();
    if (!gameManager_ || !gameManager_->shopBranchManager) return false;
    shopBranchManager_ = gameManager_->shopBranchManager;

    const bool finished = gameManager_->getTutorialIndex() == GameConstant::TUTORIAL_INDEX_FINISHED;
    PremiumEvent* event =
        gameManager_->premiumShopManager ? gameManager_->premiumShopManager->getAvailablePremiumEvent() : nullptr;
    // Pending while an available event has not shown its dialog yet; update() acts on it once the
    // tutorial is finished and no daily bonus is showing.
    isPremiumNoticePending_ = event && !event->isShownNoticeDialog();
    isCreateProductTutorialPending_ =
        !DataManager::getInstance()->loadData("KEY_TUTORIAL_IS_SHOWN_CREATE_PRODUCT", false, true);
    if (!adsManager_->isInterrupting()) AudioManager::getInstance()->playBgm("bgm_main", 0, 0);

    shopRootNode_ = engine::Node::create();
    // Anchored at the middle of its top edge, the root hangs down from 1320 above the safe bottom,
    // so a taller front reaches further down and its top stays put.
    shopRootNode_->setAnchorPoint(engine::Vec2(0.5f, 1.f));
    shopRootNode_->setPosition(Game::SCREEN_CENTER.x, Game::SCREEN_SAFE_BOTTOM + 1320.f);
    addChild(shopRootNode_, Z_ROOT);
    // The main shop must come first: it makes the slot templates that the later fronts share, and
    // sets shopCenter_, which the buttons and arrows are placed by. If the list then holds
    // branches 2 and 5, positions 0, 1 and 2 carry tags 0, 2 and 5.
    setupBranchNode(0);
    for (ShopBranch* branch : shopBranchManager_->getAvailableShopBranchList()) {
        setupBranchNode(branch->getShopBranchData()->getIndex());
    }
    refreshProductPosition();
    currentPosition_ = positionOfBranch(shopBranchManager_->getSelectedBranchIndex());
    if (currentPosition_ < 0) currentPosition_ = 0;
    // A selected branch that is not shown leaves the main shop on screen.
    if (branchNodes_.size() > 1) branchNodes_[currentPosition_]->setVisible(true);

    // Buttons come before arrows because buildArrows() adds its nodes to the button layer made
    // here.
    buildButtons();
    // Two or more fronts lead to the branch-change tutorial whether or not the main tutorial is
    // finished. With a single front and an unfinished tutorial, products already on display pick
    // the step that follows the kitchen.
    if (branchNodes_.size() >= 2) {
        buildArrows();
        startChangeBranchTutorial();
    } else if (!finished) {
        if (getShownProductCount() == 0) {
            startFirstRunTutorial();
        } else {
            startBackFromKitchenTutorial();
        }
    }

    // The birds are created only once the tutorial is finished, which is why update() tests the
    // pointers before using them.
    sellAllBird_ = stampBird_ = sellAllFlyingBird_ = nullptr;
    if (finished) {
        createBirds();
        if (gameManager_->isJumpToTownMemo) {
            // Cleared before the page opens, so the jump happens once and a later rebuild of the
            // floor does not repeat it.
            gameManager_->isJumpToTownMemo = false;
            townMemoBtnCallback(false);
        }
        startPhotoStudioHint();
    }

    auto* keyboard = engine::EventListenerKeyboard::create();
    keyboard->onKeyReleased = [](engine::KeyCode, engine::Event*) {};
    engine::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(keyboard, this);
    // A lone front has nowhere to page, so touchListener_ then stays null. Touches are not
    // swallowed, which lets the buttons under a drag receive them as well.
    if (branchNodes_.size() >= 2) {
        touchListener_ = engine::EventListenerTouchOneByOne::create();
        touchListener_->setSwallowTouches(false);
        touchListener_->onTouchBegan = [this](engine::Touch* t, engine::Event* e) { return onTouchBegan(t, e); };
        touchListener_->onTouchMoved = [this](engine::Touch* t, engine::Event* e) { onTouchMoved(t, e); };
        touchListener_->onTouchEnded = [this](engine::Touch* t, engine::Event* e) { onTouchEnded(t, e); };
        engine::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(touchListener_,
                                                                                                       this);
    }
    return true;
}

// Keeps branchNodes_, displayParents_ and productSprites_ in step: each gains one entry per call,
// so one position addresses the same front in all three.
void MainScene::setupBranchNode(int branchIndex) {
    engine::Node* front = engine::Node::create();
    front->setTag(branchIndex);
    // Lower branch indices lie on top: branch 0 gets 2050 and branch 3 gets 2047. The slides in
    // arrowBtnCallback() rely on an earlier front covering a later one.
    shopRootNode_->addChild(front, Z_FRONT_BASE - branchIndex);
    branchNodes_.push_back(front);
    if (branchIndex == 0) {
        buildMainFront(front);
    } else {
        buildBranchFront(front, branchIndex);
    }
    if (slotTemplates_.empty()) makeSlotTemplates(front);
    // Main shop products go inside the clipping node and are trimmed to the shop's outline; a
    // branch's products hang directly on its front.
    displayParents_.push_back(branchIndex == 0 ? static_cast<engine::Node*>(clippingNode_) : front);
    productSprites_.emplace_back();
    // Both vectors must have grown before this call, because the position passed is that of the
    // entry just added.
    fillProducts(static_cast<int>(displayParents_.size()) - 1, branchIndex);
    front->setVisible(branchIndex == shopBranchManager_->getSelectedBranchIndex());
}

void MainScene::buildMainFront(engine::Node* front) {
    clippingNode_ = engine::ClippingNode::create(placeAtHalfSize(kMainShopImage));
    // Stencil pixels with an alpha of about 5% or less count as outside the shop, so content over
    // them is cut away.
    clippingNode_->setAlphaThreshold(0.05f);
    front->addChild(clippingNode_, Z_PRODUCT);

    // The shop's own picture comes first; it gives the floor its centre and size.
    engine::Sprite* shop = placeAtHalfSize(kMainShopImage);
    clippingNode_->addChild(shop, 0);
    // Half the picture's size, as its corner lies at the origin. Buttons, arrows, the display
    // window parts and the paging bird are all placed relative to it.
    shopCenter_ = shop->getPosition();
    shopRootNode_->setContentSize(shop->getContentSize());
    front->setContentSize(shop->getContentSize());

    ShopDesignManager* designs = gameManager_->shopDesignManager;
    if (designs) {
        for (int design : designs->getSelectedIndexList(GameConstant::SHOP_DESIGN_ITEM_TYPE_0)) {
            engine::Sprite* image = placeAtHalfSize(numbered("Game/1_Shop/bg_shop_%02d.png", design));
            // Removable designs at 5 cover the lid and glass, which sit at 2. The others share 0
            // with the shop picture and draw over it because they are added later.
            clippingNode_->addChild(image, designs->isRemovable(design) ? 5 : 0);
            if (design == 20) blinkBetween(image, "Game/1_Shop/bg_shop_20.png", "Game/1_Shop/bg_shop_20_01.png");
            startDesignEffect(design);
        }
    }
    const int level = shopBranchManager_->getCurrShopLevel();
    // Level 1 or lower shows the lid with the broken glass over it, level 2 the lid alone, and
    // level 3 or higher neither.
    if (level <= 2) {
        engine::Sprite* lid = engine::Sprite::create("Game/1_Shop/showwindow_lid.png");
        lid->setPosition(shopCenter_);
        clippingNode_->addChild(lid, 2);
    }
    if (level <= 1) {
        engine::Sprite* glass = engine::Sprite::create("Game/1_Shop/showwindow_broke_glass.png");
        glass->setPosition(shopCenter_);
        clippingNode_->addChild(glass, 2);
    }
}

void MainScene::buildBranchFront(engine::Node* front, int branchIndex) {
    engine::Sprite* background;
    if (branchIndex == 3) {
        background = placeAtHalfSize("Game/1_Shop/bg_brunch_store_03_01.png");
        blinkBetween(background, "Game/1_Shop/bg_brunch_store_03_01.png", "Game/1_Shop/bg_brunch_store_03_02.png");
    } else {
        background = placeAtHalfSize(numbered("Game/1_Shop/bg_brunch_store_%02d.png", branchIndex));
    }
    front->addChild(background, 0);
    // Each front built overwrites the root's size, so the last one decides the width
    // flyPageMoveBird() crosses and the height the root hangs by.
    shopRootNode_->setContentSize(background->getContentSize());
    front->setContentSize(background->getContentSize());
}

// The count divided by the per-column number is 10 in each case (30 / 3, 20 / 2), matching the ten
// strips that resetShopDesignMoveImage() cuts the screen into. Change one and the other must
// follow.
void MainScene::startDesignEffect(int designIndex) {
    switch (designIndex) {
        case 14:
            addFallingParticles(30, 3, "Game/1_Shop/bg_shop_14_flow_01.png", "Game/1_Shop/bg_shop_14_flow_01.png",
                                false, 4);
            break;
        case 16:
            addFallingParticles(20, 2, "Game/1_Shop/bg_shop_16_reaf_01.png", "Game/1_Shop/bg_shop_16_reaf_02.png",
                                true, 6);
            break;
        case 17:
            addFallingParticles(30, 3, "Game/1_Shop/bg_shop_17_snow_01.png", "Game/1_Shop/bg_shop_17_snow_02.png",
                                false, 4);
            break;
        default:
            break;
    }
}

void MainScene::addFallingParticles(int count, int perColumn, const char* evenImage, const char* oddImage, bool spin,
                                    int extraWaitRange) {
    for (int i = 0; i < count; ++i) {
        // With three per column, particle 7 falls in column 2 and takes the even image. The tag
        // keeps the column for later falls.
        const int column = i / perColumn;
        engine::Sprite* particle = engine::Sprite::create(column % 2 == 0 ? evenImage : oddImage);
        particle->setTag(column);
        particle->setVisible(false);
        clippingNode_->addChild(particle, 3000);
        // Staggers the first falls: 0 to 3 seconds in thirds, plus whole seconds below
        // extraWaitRange. A range of 4 gives at most 6 seconds. The range must not be zero, as it
        // is a divisor.
        const float wait = static_cast<float>(std::rand() % 10) / 3.f + static_cast<float>(std::rand() % extraWaitRange);
        // The particle stays hidden until its first start point is set, otherwise it would show at
        // the origin while it waits.
        particle->runAction(engine::Sequence::create(
            engine::DelayTime::create(wait), engine::CallFunc::create([this, particle, spin] {
                resetShopDesignMoveImage(particle, spin);
                particle->setVisible(true);
            })));
    }
}

// Restarts itself: the callback at the end of the fall calls this method again with the same
// particle, so a decoration goes on falling for as long as its actions run.
void MainScene::resetShopDesignMoveImage(engine::Sprite* particle, bool spin) {
    const float width = Game::SCREEN_SIZE.width;
    const float height = Game::SCREEN_SIZE.height;
    // One draw decides the side for tilt, sway and spin together: even gives positive values, odd
    // negative ones.
    const int direction = std::rand();
    int g = static_cast<int>(width / 10.f);
    // Keeps the modulo below from dividing by zero on an extremely narrow screen.
    if (g < 1) g = 1;
    // Picks a point inside the particle's own strip. At a width of 720 a strip is 72 wide, so
    // column 2 gives an x from 145 to 216.
    const float x = static_cast<float>(g * (particle->getTag() + 1) - std::rand() % g);
    const float y = height + 50.f;
    particle->setPosition(x, y);
    particle->setFlippedX(std::rand() % 2 == 1);
    // From 0.75 to 1.00 of full size.
    particle->setScale(0.75f + static_cast<float>(std::rand() % 26) / 100.f);
    const float angle = static_cast<float>(std::rand() % 20);
    particle->setRotation(direction % 2 == 1 ? -angle : angle);

    // Also ends the endless spin of the previous fall, which would otherwise add to the new one
    // and turn the particle faster on every round.
    particle->stopAllActions();
    const float sway = direction % 2 == 0 ? 500.f : -500.f;
    // An S-shaped path: pulled 500 to one side at 60% of the height and 500 to the other at 30%,
    // it ends 50 below the screen under its starting x.
    engine::BezierConfig path{engine::Vec2(x + sway, 0.6f * height), engine::Vec2(x - sway, 0.3f * height),
                              engine::Vec2(x, -50.f)};
    // From 8.5 to 20.5 seconds in steps of two, so particles that start together drift apart.
    const float seconds = 6.5f + 2.f * static_cast<float>(1 + std::rand() % 7);
    particle->runAction(engine::Sequence::create(
        engine::BezierTo::create(seconds, path),
        engine::CallFunc::create([this, particle, spin] { resetShopDesignMoveImage(particle, spin); })));
    if (spin) {
        const float turn = static_cast<float>(260 + std::rand() % 100);
        particle->runAction(
            engine::RepeatForever::create(engine::RotateBy::create(2.f, direction % 2 == 1 ? -turn : turn)));
    }
}

// The buttons share one layer so that a page move can hide and restore them, arrows included, with
// a single call.
void MainScene::buildButtons() {
    buttonLayer_ = engine::Node::create();
    shopRootNode_->addChild(buttonLayer_, Z_BUTTON_LAYER);
    auto makeButton = [this](const char* image, const engine::Vec2& at, std::function<void()> action) {
        SmartButton* button = SmartButton::create(image, image, "", engine::ui::TextureResType::PLIST);
        button->setPosition(at);
        button->addClickEventListener([action](engine::Ref*) { action(); });
        buttonLayer_->addChild(button, Z_BUTTON);
        return button;
    };
    // The next two buttons are placed from this one, so moving it moves the row. The offsets add
    // up to put the mission button at (205, 350) from the shop's centre.
    townMemoButton_ = makeButton("btn_townmemo.png", shopCenter_ + engine::Vec2(-80, 350),
                                 [this] { townMemoBtnCallback(true); });
    shareButton_ = makeButton("btn_share.png", townMemoButton_->getPosition() + engine::Vec2(140, -5),
                              [this] { shareBtnCallback(); });
    missionButton_ = makeButton("btn_dailymisson.png", shareButton_->getPosition() + engine::Vec2(145, 5),
                                [this] { missionBtnCallback(); });
    buildBadges();
}

void MainScene::buildArrows() {
    // On a screen centred at x = 360 the arrows stand 310 to either side of the shop's centre.
    const float inset = Game::SCREEN_CENTER.x - 50.f;
    leftArrowButton_ = SmartButton::create("arrrow.png", "arrrow.png", "", engine::ui::TextureResType::PLIST);
    leftArrowButton_->setPosition(shopCenter_.x - inset, shopCenter_.y);
    leftArrowButton_->addClickEventListener([this](engine::Ref*) { arrowBtnCallback(true); });
    buttonLayer_->addChild(leftArrowButton_, Z_ARROW);
    AnimationManager::bobForever(leftArrowButton_, engine::Vec2(-kArrowBob, 0));

    rightArrowButton_ = SmartButton::create("arrrow.png", "arrrow.png", "", engine::ui::TextureResType::PLIST);
    rightArrowButton_->setPosition(shopCenter_.x + inset, shopCenter_.y);
    // The same picture mirrored, so that it points right.
    rightArrowButton_->setScaleX(-1.f);
    rightArrowButton_->addClickEventListener([this](engine::Ref*) { arrowBtnCallback(false); });
    buttonLayer_->addChild(rightArrowButton_, Z_ARROW);
    AnimationManager::bobForever(rightArrowButton_, engine::Vec2(kArrowBob, 0));
    updateArrowVisibility();
}

void MainScene::updateArrowVisibility() {
    // The arrows exist only when there are two or more fronts.
    if (!leftArrowButton_ || !rightArrowButton_) return;
    // With three fronts, position 0 shows the right arrow, position 1 both, and position 2 the
    // left one.
    leftArrowButton_->setVisible(currentPosition_ > 0);
    rightArrowButton_->setVisible(currentPosition_ < static_cast<int>(branchNodes_.size()) - 1);
}

// Turns a branch index into a display position, or -1 when that branch has no front; init() then
// falls back to position 0.
int MainScene::positionOfBranch(int branchIndex) const {
    for (size_t p = 0; p < branchNodes_.size(); ++p) {
        if (branchNodes_[p]->getTag() == branchIndex) return static_cast<int>(p);
    }
    return -1;
}

// Paging back slides the earlier front in over the current one, while paging forward slides the
// current front away from the next, which already lies in place beneath. Both follow from the
// z-orders given in setupBranchNode().
void MainScene::arrowBtnCallback(bool toPrevious) {
    if (isBranchMoving_) return;
    const int last = static_cast<int>(branchNodes_.size()) - 1;
    if (toPrevious ? currentPosition_ <= 0 : currentPosition_ >= last) return;
    AudioManager::getInstance()->playSfx("sfx_btn_swipe_page", false);
    isBranchMoving_ = true;
    if (changeBranchTutorialNode_) changeBranchTutorialNode_->removeAllChildren();

    engine::Node* current = branchNodes_[currentPosition_];
    if (toPrevious) {
        // The current front stays still and is hidden once the incoming one has covered it.
        current->runAction(engine::Sequence::create(engine::DelayTime::create(kPageMoveSeconds), engine::Hide::create()));
        --currentPosition_;
        engine::Node* next = branchNodes_[currentPosition_];
        // Drops a Hide left over from an earlier move, which could otherwise make the front vanish
        // just after it is shown.
        next->stopAllActions();
        next->setPosition(-next->getContentSize().width, 0);
        next->setVisible(true);
        next->runAction(engine::EaseExponentialOut::create(engine::MoveTo::create(kPageMoveSeconds, engine::Vec2(0, 0))));
    } else {
        current->runAction(engine::Sequence::create(
            engine::EaseExponentialOut::create(
                engine::MoveTo::create(kPageMoveSeconds, engine::Vec2(-current->getContentSize().width, 0))),
            engine::Hide::create()));
        ++currentPosition_;
        engine::Node* next = branchNodes_[currentPosition_];
        next->stopAllActions();
        next->setPosition(0, 0);
        next->setVisible(true);
    }
    flyPageMoveBird(toPrevious);
    resetBirdImgStamp();
    updateArrowVisibility();
    buttonLayer_->setVisible(false);
    // Ends the move: unlocks paging, brings the buttons back and lets the tutorial overlay,
    // emptied at the start, take its next step.
    scheduleOnce(
        [this](float) {
            buttonLayer_->setVisible(true);
            isBranchMoving_ = false;
            changeBranchTutorialStep();
        },
        kPageMoveSeconds, "MainScene.pageMoved");
    // Passes the branch index from the tag, not the display position, and does so at once rather
    // than when the slide ends.
    gameManager_->setSelectedShopBranch(branchNodes_[currentPosition_]->getTag());
}

// Sends a bird across the screen during a page move, right to left when paging back and left to
// right when paging forward. Its two curves of 0.4 seconds add up to kPageMoveSeconds, so change
// them together.
void MainScene::flyPageMoveBird(bool toPrevious) {
    BirdImage* bird = BirdImage::create(nullptr, 0.7f);
    if (!bird) return;
    bird->setBirdStatus(static_cast<BirdConstant::BirdStatus>(7));
    bird->setFlippedX(!toPrevious);
    shopRootNode_->addChild(bird, Z_BIRD);
    const float width = shopRootNode_->getContentSize().width;
    const float birdWidth = bird->getContentSize().width;
    const float y = shopCenter_.y;
    // Control points at about a sixth, a third, two thirds and five sixths of the width, in flight
    // order. They alternate 120 below and above the centre line, giving a wave that passes through
    // the middle.
    const float a = toPrevious ? 0.833f : 0.166f, b = toPrevious ? 0.666f : 0.333f;
    const float c = toPrevious ? 0.333f : 0.666f, e = toPrevious ? 0.166f : 0.833f;
    // Starts half a bird's width outside the edge, and the second curve ends likewise on the far
    // side, so it enters and leaves out of view.
    bird->setPosition(toPrevious ? width + birdWidth / 2.f : -birdWidth / 2.f, y);
    engine::BezierConfig toMiddle{engine::Vec2(a * width, y - 120), engine::Vec2(b * width, y + 120),
                                  engine::Vec2(width / 2.f, y)};
    engine::BezierConfig away{engine::Vec2(c * width, y - 120), engine::Vec2(e * width, y + 120),
                              engine::Vec2(toPrevious ? -birdWidth / 2.f : width + birdWidth / 2.f, y)};
    bird->runAction(engine::Sequence::create(engine::BezierTo::create(0.4f, toMiddle),
                                             engine::BezierTo::create(0.4f, away), engine::RemoveSelf::create()));
}

bool MainScene::onTouchBegan(engine::Touch* touch, engine::Event*) {
    // Refusing the touch means its later moves and release are not delivered, so a drag begun
    // during a move cannot page when the move ends.
    if (isBranchMoving_) return false;
    touchStart_ = touch->getLocation();
    swipeUsed_ = false;
    return true;
}

void MainScene::onTouchMoved(engine::Touch* touch, engine::Event*) { handleSwipe(touch); }

// Measures the release too, which catches a quick flick that travelled far enough without a
// qualifying move event.
void MainScene::onTouchEnded(engine::Touch* touch, engine::Event*) { handleSwipe(touch); }

void MainScene::handleSwipe(engine::Touch* touch) {
    // One touch pages once: the same drag, still held after the move, must not page again.
    if (isBranchMoving_ || swipeUsed_) return;
    // Positive when the finger went left. From x 500 to 380 gives 120, which reaches the limit of
    // 100 and pages forward; 580 to 700 gives -120 and pages back.
    const int dx = static_cast<int>(touchStart_.x - touch->getLocation().x);
    if (std::abs(dx) < kSwipeDistance) return;
    swipeUsed_ = true;
    arrowBtnCallback(dx < 0);
}

int MainScene::getShownProductCount() const {
    int count = 0;
    for (const auto& sprites : productSprites_) count += static_cast<int>(sprites.size());
    return count;
}

void MainScene::update(float dt) {
    GameplayLayer::update(dt);
    const bool bonusShowing = uiManager_ && uiManager_->isShowingDailyBonus();
    const bool finished = gameManager_->getTutorialIndex() == GameConstant::TUTORIAL_INDEX_FINISHED;
    // The premium notice takes precedence: it also cancels the create-product tutorial for this
    // visit, so the two do not compete for the player.
    if (!bonusShowing && finished && isPremiumNoticePending_) {
        isPremiumNoticePending_ = false;
        isCreateProductTutorialPending_ = false;
        if (uiManager_) uiManager_->setFooterTutorialTargetBtn(GameConstant::TOP_MENU_TYPE_TOWN);
    }
    const int count = getShownProductCount();
    if (count > 0) {
        productRefreshTimer_ += dt;
        if (productRefreshTimer_ >= kRefreshSeconds) {
            refreshProductPosition();
            // Subtracting keeps the overshoot: a timer at 9.25 goes on from 0.25, so late frames
            // do not stretch the interval. With nothing on display the timer stands still.
            productRefreshTimer_ -= kRefreshSeconds;
        }
    } else if (!bonusShowing && !gameApp_->isShowingCreateProductTutorial && isCreateProductTutorialPending_ &&
               finished) {
        showTutorialCreateProduct();
    }
    const int capacity = shopBranchManager_->getTotalShopDisplayAmount();
    // A capacity of zero counts as empty instead of dividing by it. The percentage is truncated:
    // 53 products on 60 places give 88, below the 90 the sell-all bird needs.
    const int fill = capacity > 0 ? static_cast<int>(static_cast<float>(count) / capacity * 100.f) : 0;
    if (count > 0 && gameManager_->getRemainMovieRewardSellAllTime() <= 0.f && fill >= kSellAllFillPercent &&
        sellAllBird_ && !sellAllBird_->isVisible() && !gameApp_->isSharing) {
        showBirdImgSellAllWithAnimation();
        sellAllBirdTimer_ = kSellAllBirdSeconds;
    }
    if (gameManager_->getRemainMovieRewardStampTime() <= 0.f && !gameApp_->isSharing && stampBird_ &&
        !stampBird_->isVisible()) {
        showBirdImgStampWithAnimation();
    }
    // The bird leaves when its time is up or the last product is gone. Setting the timer to zero
    // first makes the hide call run once per appearance.
    if (sellAllBirdTimer_ > 0.f) {
        sellAllBirdTimer_ -= dt;
        if (count == 0 || sellAllBirdTimer_ <= 0.f) {
            sellAllBirdTimer_ = 0.f;
            hideBirdImgSellAllWithAnimation();
        }
    }
    // Checked while the badge is hidden, so a mission that becomes ready during play can still
    // bring it up; a visible badge is left alone here.
    if (missionNewIcon_ && !missionNewIcon_->isVisible()) refreshMissionBadge();
}

void MainScene::onEnter() {
    // A share whose answer never came (the scene was covered or left meanwhile) is over.
    if (gameApp_->isSharing) {
        gameApp_->isSharing = false;
        // During a page move the layer stays hidden, since the end of that move shows it again.
        buttonLayer_->setVisible(!isBranchMoving_);
    }
    adsManager_->showBanner(true);
    gameApp_->setSocialShareListener(this);
    // The HUD comes in and the game manager's scene hooks are cleared; the floor's own follow.
    GameplayLayer::onEnter();
    // These lambdas hold a bare pointer to this layer, so they must be withdrawn before it goes
    // away; onExitTransitionDidStart() does that.
    gameManager_->setCreateProductCallback([this](int shop, int product) { createProductCallback(shop, product); });
    gameManager_->setSellProductCallback(
        [this](int shop, int slot, bool ticket) { sellProductCallback(shop, slot, ticket); });
    if (uiManager_) uiManager_->setShowBonusCallback([this] { showBonusCallback(); });
}

void MainScene::onEnterTransitionDidFinish() { GameplayLayer::onEnterTransitionDidFinish(); }

// Clears the hooks as soon as the scene starts to leave, so a product made or sold during the
// transition no longer touches this floor's sprites. Entering again registers the model, share and
// bonus callbacks anew.
void MainScene::onExitTransitionDidStart() {
    adsManager_->setAdsInterstitialListener(nullptr);
    adsManager_->setAdsVideoListener(nullptr);
    gameManager_->setCreateProductCallback(nullptr);
    gameManager_->setSellProductCallback(nullptr);
    // Withdrawn here rather than on exit: through a fade the next scene has entered, and
    // registered its own, before this one exits.
    gameApp_->setSocialShareListener(nullptr);
    if (uiManager_) uiManager_->setShowBonusCallback(nullptr);
    GameplayLayer::onExitTransitionDidStart();
}

void MainScene::onExit() { GameplayLayer::onExit(); }
