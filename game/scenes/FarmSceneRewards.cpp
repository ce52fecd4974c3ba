// The farm's reward birds (fever harvest and ingredient gift), the fever's falling tapes and the
// tutorial's farm steps.
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "app/Game.h"
#include "engine/actions/CompositeActions.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/IntervalActions.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Layout.h"
#include "model/managers/GameManager.h"
#include "model/managers/ItemManager.h"
#include "scenes/FarmScene.h"
#include "ui/core/UIManager.h"
#include "ui/pages/kitchen/UIItemRewardPage.h"
#include "ui/pages/rewards/UIBirdMovieRewardPage.h"
#include "ui/widgets/BirdImage.h"
#include "ui/widgets/BirdYellowImage.h"

using namespace engine;

namespace {

// Compared with the page's getMovieRewardType(); a page of any other type is handled as the
// ingredient gift.
const int kFeverRewardType = 2;
const char* const kTapeColours[] = {"gre", "pnk", "pur", "yel"};
const int kTapeColumns = 5;

// Hands back the page so the caller can keep the pointer. A null page comes back as null and
// nothing is added, so the caller's "page open" pointer stays empty and a later tap can try again.
template <class Page> Page* popIn(Node* scene, Page* page, int z) {
    if (!page) return nullptr;
    page->setPosition(Game::SCREEN_CENTER);
    scene->addChild(page, z);
    page->showByScale(false, 0.3f);
    return page;
}

// Cuts off the fraction: 75.9 gives 75 and 0.9 gives 0, so a countdown counts as over once less
// than one full second is left.
int wholeSeconds(float seconds) { return static_cast<int>(seconds); }

// Off the farm picture on a random side, `lift` above its middle (plus a random 0-400): a
// bird that goes to the left faces right.
template <class Bird> void placeOffScreen(Bird* bird, const Size& farm, float lift) {
    // A flight still running would go on moving the bird after it has been placed, so it is
    // stopped first.
    bird->stopAllActions();
    const bool left = std::rand() % 2 == 1;
    const float y = farm.height / 2 + lift + static_cast<float>(std::rand() % 400);
    if (left) {
        bird->setPosition(Vec2(-300, y));
        bird->setFlippedX(true);
    } else {
        bird->setPosition(Vec2(1.5f * farm.width, y));
    }
    bird->setTouchEnabled(false);
    // Being invisible is also the mark of a bird that is away: updateBirds() sends out only a bird
    // that is not visible.
    bird->setVisible(false);
}

}  // namespace

void FarmScene::buildRewardsOrTutorial() {
    if (!gameManager_) return;
    // The birds exist only once the tutorial is finished. Before that both pointers stay null,
    // which is why the bird methods check them first.
    if (gameManager_->getTutorialIndex() == GameConstant::TUTORIAL_INDEX_FINISHED) {
        feverBird_ = BirdImage::create([this](Ref* bird) { birdBtnCallback(bird); }, 1.0f);
        farmLayer_->addChild(feverBird_, Z_BIRD);
        resetBirdImgFever();
        yellowBird_ = BirdYellowImage::create([this](Ref* bird) { birdBtnCallback(bird); });
        farmLayer_->addChild(yellowBird_, Z_BIRD);
        resetBirdImgItem();
        // The scene can be entered while a fever still runs. The tapes and the perched bird are
        // then put back without a flight, and 75 seconds left shows as 1 and 15. This comes after
        // resetBirdImgFever(), which would hide the bird again.
        const int e = wholeSeconds(gameManager_->getRemainMovieRewardFeverHarvestEffectTime());
        if (e > 0) {
            showTapeEffect();
            showBirdImgFeverTime();
            feverBird_->setTimeTxt(e / 60, e % 60);
        }
        return;
    }
    for (bool& harvested : tutorialHarvested_) harvested = false;
    if (uiManager_) {
        uiManager_->setEnabledAllButtons(false);
        // The UI manager holds this callback, so it is wrapped to do nothing if the scene has gone
        // by the time it is called. The 7 is the index tutorialTapBtnCallback() waits for.
        uiManager_->showTutorialMsg(7, 7, true, false, true, whileAlive([this](int i) { tutorialTapBtnCallback(i); }));
    }
}

// ---- Places ----

Vec2 FarmScene::getFeverBirdSpot() const {
    const Size& size = farmLayer_->getContentSize();
    const Vec2 centre(size.width / 2, size.height / 2);
    // The perch depends on the fruit farm's level. On a farm of 2000 by 1000 the bird lands at
    // (1000, 900) at level 3 and at (950, 750) at any other level.
    const bool tallTrees = gameManager_ && gameManager_->getCurrFarmLevel(GameConstant::ITEM_TYPE_FRUITS) == 3;
    return centre + (tallTrees ? Vec2(0, 400) : Vec2(-50, 250));
}

Vec2 FarmScene::getItemBirdSpot() const {
    const Size& size = farmLayer_->getContentSize();
    Vec2 spot = Vec2(size.width / 2, size.height / 2) + Vec2(-40, -170);
    // A flipped yellow bird lands 30 further right, 10 left of the middle instead of 40. The flip
    // must therefore be set before the flight asks for the spot, as placeOffScreen() does.
    if (yellowBird_ && yellowBird_->isFlippedX()) spot.x += 30;
    return spot;
}

// ---- Birds ----

void FarmScene::resetBirdImgFever() {
    if (!feverBird_) return;
    placeOffScreen(feverBird_, farmLayer_->getContentSize(), 100);
    feverBird_->setBirdStatus(BirdConstant::BIRD_STATUS_FLYING);
}

void FarmScene::resetBirdImgItem() {
    if (!yellowBird_) return;
    placeOffScreen(yellowBird_, farmLayer_->getContentSize(), 0);
    yellowBird_->setBirdStatus(BirdYellowConstant::BIRD_YELLOW_STATUS_FLYING);
}

void FarmScene::showBirdImgFeverWithAnimation() {
    if (!feverBird_) return;
    // Made visible before the move starts, so that updateBirds() does not launch a second flight
    // during the four seconds of this one.
    feverBird_->setVisible(true);
    feverBird_->runAction(Sequence::create(MoveTo::create(4.0f, getFeverBirdSpot()), CallFunc::create([this] {
                                               feverBird_->setBirdStatus(BirdConstant::BIRD_STATUS_WAIT);
                                               // Taps are accepted only after landing;
                                               // placeOffScreen() turned them off for the flight.
                                               feverBird_->setTouchEnabled(true);
                                               feverBird_->setFlippedX(false);
                                           })));
}

void FarmScene::showBirdImgItemWithAnimation() {
    if (!yellowBird_) return;
    yellowBird_->setVisible(true);
    yellowBird_->runAction(Sequence::create(MoveTo::create(4.0f, getItemBirdSpot()), CallFunc::create([this] {
                                                yellowBird_->setBirdStatus(BirdYellowConstant::BIRD_YELLOW_STATUS_WAIT);
                                                yellowBird_->setTouchEnabled(true);
                                            })));
}

// Leaves to the left whichever side the bird came from. It stays visible for the two seconds of
// the flight, which keeps updateBirds() from sending it out again; resetBirdImgFever() then hides
// it and makes it ready for the next visit.
void FarmScene::hideBirdImgFeverWithAnimation() {
    if (!feverBird_) return;
    feverBird_->stopAllActions();
    feverBird_->setBirdStatus(BirdConstant::BIRD_STATUS_FLYING);
    feverBird_->setTouchEnabled(false);
    const float y = farmLayer_->getContentSize().height / 2 + 100 + static_cast<float>(std::rand() % 400);
    feverBird_->runAction(
        Sequence::create(MoveTo::create(2.0f, Vec2(-300, y)), CallFunc::create([this] { resetBirdImgFever(); })));
}

// Puts the bird straight on its perch, with no flight, and takes no taps there because the fever
// is already running.
void FarmScene::showBirdImgFeverTime() {
    if (!feverBird_) return;
    feverBird_->stopAllActions();
    feverBird_->setVisible(true);
    feverBird_->setPosition(getFeverBirdSpot());
    feverBird_->setBirdStatus(BirdConstant::BIRD_STATUS_FEVER_TIME);
    feverBird_->setTouchEnabled(false);
    feverBird_->setFlippedX(false);
}

void FarmScene::updateBirds() {
    if (!gameManager_) return;
    // A bird sets out when its own timer reads exactly zero and it is not on show, so calling this
    // repeatedly starts one flight at a time.
    if (feverBird_ && gameManager_->getRemainMovieRewardFeverHarvestTime() == 0.f && !feverBird_->isVisible()) {
        showBirdImgFeverWithAnimation();
    }
    if (yellowBird_ && gameManager_->getRemainMovieRewardItemTime() == 0.f && !yellowBird_->isVisible()) {
        showBirdImgItemWithAnimation();
    }
}

void FarmScene::birdBtnCallback(Ref* bird) {
    // Both birds under two fingers would put two offers on one page pointer, and the fever's
    // video would then grant the gift.
    if (rewardPage_) return;
    auto close = [this] { videoPageCloseBtnCallback(); };
    auto reward = [this] { videoRewardCallback(); };
    UIBirdMovieRewardPage* page = nullptr;
    // The two birds share this callback and are told apart by pointer. For any other sender the
    // page stays null and popIn() adds nothing.
    if (bird == feverBird_) {
        page = UIBirdMovieRewardPage::createFeverHarvest(close, reward);
    } else if (bird == yellowBird_) {
        page = UIBirdMovieRewardPage::createItem(close, reward);
    }
    rewardPage_ = popIn(this, page, Z_PAGE);
}

void FarmScene::videoPageCloseBtnCallback() {
    if (!rewardPage_) return;
    rewardPage_->hideByScale(false, true, 0.3f);
    // Cleared at once, not when the closing animation ends, so a second close does nothing and a
    // bird can open a new offer.
    rewardPage_ = nullptr;
}

void FarmScene::videoRewardCallback() {
    if (!rewardPage_) return;
    if (rewardPage_->getMovieRewardType() == kFeverRewardType) {
        gameManager_->receiveMoiveRewardFeverHarvest();
        // Sets tapeLayer_, without which updateFever() neither counts down nor ends the fever.
        showTapeEffect();
        if (feverBird_) {
            feverBird_->setBirdStatus(BirdConstant::BIRD_STATUS_FEVER_TIME);
            // A starting display of 1 and 30; updateFever() overwrites it with the time really
            // left.
            feverBird_->setTimeTxt(1, 30);
            feverBird_->setTouchEnabled(false);
        }
    } else {
        std::vector<GameManager::RewardItem> items = gameManager_->receiveMoiveRewardItem();
        refreshNewIcon();
        if (yellowBird_) yellowBird_->setVisible(false);
        // Moves the bird off the picture, hidden and untouchable, so updateBirds() can send it
        // again when the gift timer is back at zero.
        resetBirdImgItem();
        // One gift page at a time: while one is open, its pointer is kept and no second page is
        // built.
        if (!itemRewardPage_) {
            UIItemRewardPage* page =
                UIItemRewardPage::create(items, [this] { itemRewardPageCloseBtnCallback(); }, true);
            if (page) {
                page->setPosition(Game::SCREEN_CENTER);
                addChild(page, Z_PAGE);
                page->setTimeTxt(wholeSeconds(gameManager_->getRemainMovieRewardItemTime()));
                page->showByScale(false, 0.3f);
                itemRewardPage_ = page;
            }
        }
    }
    // The page called us from its own handler: it hides now and goes at the end of the frame.
    rewardPage_->hide(true);
    rewardPage_ = nullptr;
}

void FarmScene::itemRewardPageCloseBtnCallback() {
    if (!itemRewardPage_) return;
    itemRewardPage_->hideByScale(false, true, 0.3f);
    itemRewardPage_ = nullptr;
}

// ---- Fever ----

void FarmScene::updateFever() {
    // Done before the tape check below, because the gift page's countdown must run with or without
    // a fever.
    if (itemRewardPage_ && gameManager_) {
        itemRewardPage_->setTimeTxt(wholeSeconds(gameManager_->getRemainMovieRewardItemTime()));
    }
    if (!tapeLayer_ || !gameManager_) return;
    const int e = wholeSeconds(gameManager_->getRemainMovieRewardFeverHarvestEffectTime());
    if (e < 1) {
        // Each tape goes when its fall ends.
        tapeLayer_ = nullptr;
        // Reached once per fever, since tapeLayer_ is null from now on and the check above returns
        // early.
        hideBirdImgFeverWithAnimation();
        return;
    }
    if (feverBird_) feverBird_->setTimeTxt(e / 60, e % 60);
}

void FarmScene::showTapeEffect() {
    // Replaces the layer pointer, so tapes of an earlier layer no longer match it and
    // resetTapeImg() removes them when their fall ends.
    tapeLayer_ = Node::create();
    addChild(tapeLayer_, Z_TAPES);
    for (int c = 0; c < kTapeColumns; ++c) {
        for (const char* colour : kTapeColours) {
            char name[32];
            std::snprintf(name, sizeof name, "tape_%s.png", colour);
            Sprite* tape = Sprite::createWithSpriteFrameName(name);
            // The tag keeps the tape's column, which resetTapeImg() reads back each time it picks
            // a new x.
            tape->setTag(c);
            tape->setVisible(false);
            tapeLayer_->addChild(tape, Z_TAPES);
            // Spreads the starts between 0 and about 3.33 seconds (2 + 4/3), so the twenty tapes,
            // four colours in each of five columns, do not fall as one row.
            const float wait = static_cast<float>(std::rand() % 3) + static_cast<float>(std::rand() % 5) / 3.f;
            // The tape is placed above the screen first and shown after that, so it is never seen
            // at its unplaced position.
            tape->runAction(Sequence::create(DelayTime::create(wait), CallFunc::create([this, tape] { resetTapeImg(tape); }),
                                             Show::create()));
        }
    }
}

void FarmScene::resetTapeImg(Sprite* tape) {
    // A tape of a fever that is over (or of an earlier one) goes.
    if (!tapeLayer_ || tape->getParent() != tapeLayer_) {
        tape->stopAllActions();
        tape->removeFromParent();
        return;
    }
    const int w = static_cast<int>(Game::SCREEN_SIZE.width / kTapeColumns);
    // Guards the remainder below, which would divide by zero.
    if (w <= 0) return;
    // Picks a random x within the tape's own column. With a screen 640 wide, w is 128: column 0
    // gets 1 to 128 and column 4 gets 513 to 640.
    const float x = static_cast<float>((tape->getTag() + 1) * w - std::rand() % w);
    tape->setPosition(Vec2(x, Game::SCREEN_SIZE.height + 50));
    tape->setFlippedX(std::rand() % 2 == 1);
    const float fall = 2.5f + static_cast<float>(std::rand() % 10) * 0.1f;
    // The end of the fall calls this method again, so the tape loops with a new x, flip and speed
    // (2.5 to 3.4 seconds) until its layer is no longer the current one.
    tape->runAction(Sequence::create(MoveTo::create(fall, Vec2(x, -50)), CallFunc::create([this, tape] { resetTapeImg(tape); })));
}

// ---- Tutorial ----

void FarmScene::tutorialTapBtnCallback(int index) {
    // Only message 7 is closed by this tap; message 8 is shown without a callback.
    if (index != 7 || !uiManager_) return;
    uiManager_->hideTutorialMsg(whileAlive([this](int i) { tutorialHideDoneCallback(i); }));
}

void FarmScene::tutorialHideDoneCallback(int) {}

// Marks a kind, not a number of harvests: three slots of one kind count once, and the step is done
// when all five kinds are marked.
void FarmScene::countTutorialHarvest(GameConstant::ItemType type) {
    tutorialHarvested_[type] = true;
    if (tutorialFarmDone_) return;
    for (bool harvested : tutorialHarvested_) {
        if (!harvested) return;
    }
    // Once per visit: a swipe that goes on harvesting after the fifth kind shows no second
    // message.
    tutorialFarmDone_ = true;
    if (!uiManager_) return;
    // Called ahead of the delay, so it already holds during the one-second wait before message 8.
    uiManager_->setEnabledMainTouch(false);
    runAction(Sequence::create(DelayTime::create(1.0f), CallFunc::create([this] {
                                   uiManager_->showTutorialMsg(8, 8, false, false, false, nullptr);
                                   uiManager_->setFooterTutorialTargetBtn(GameConstant::TOP_MENU_TYPE_KITCHEN);
                               })));
}
