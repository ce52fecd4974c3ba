// The town voice at the top of the town, the stamp exchange's video bird and the town's steps
// of the first-run tutorial.
#include "app/Game.h"
#include "engine/actions/CompositeActions.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/IntervalActions.h"
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"
#include "model/data/TownVoiceData.h"
#include "model/managers/BookManager.h"
#include "model/managers/GameManager.h"
#include "platform/CommonFunction.h"
#include "scenes/TownScene.h"
#include "services/AudioManager.h"
#include "ui/core/UIManager.h"
#include "ui/pages/rewards/UIBirdMovieRewardPage.h"
#include "ui/pages/town/UIStampCardExchangePage.h"
#include "ui/pages/town/UITownShopPage.h"
#include "ui/widgets/BirdImage.h"
#include "ui/widgets/NewIconImage.h"
#include "widgets/SmartButton.h"

namespace {

const engine::Color3B kRed(246, 0, 0);
const engine::Color3B kGreen(0, 119, 0);
const engine::Size kPointerArea(100, 100);
const float kLabelWidth = 625.f;

BirdConstant::BirdStatus status(int s) { return static_cast<BirdConstant::BirdStatus>(s); }

}  // namespace

// ---- Town voice ----

void TownScene::showTownVoice() {
    TownVoiceData* voice = gameManager_->getCurrTownVoiceData();
    // No voice qualifies at times: the town stays quiet.
    if (!voice) return;
    const int type = voice->getTownVoiceType();
    // Types 1 and 3 get the highlighted form: a sound, the update mark and a lowered premium shop
    // button. Any other type shows the text alone.
    const bool highlighted = type == 1 || type == 3;
    createTownVoice(voice->getDescription(), highlighted);
    if (highlighted) {
        // The shift counts from the button's current position, so each further highlighted call
        // would lower it again.
        premiumShopButton_->setPositionY(premiumShopButton_->getPositionY() -
                                         (CommonFunction::getInstance()->isTablet() ? 10.f : 35.f));
    }
}

// Builds the field, the label and, if highlighted, the mark as separate children of townNode_. The
// label and the mark are placed relative to the field, so the field must be positioned first.
void TownScene::createTownVoice(const std::string& text, bool highlighted) {
    voiceField_ = engine::Sprite::createWithSpriteFrameName("townvoice_field.png");
    const float fieldHeight = voiceField_->getContentSize().height;
    // Half the field's height is taken off the safe top so that the whole sprite, placed by its
    // middle, hangs below that edge.
    voiceField_->setPosition(
        townPoint(engine::Vec2(Game::SCREEN_CENTER.x, Game::SCREEN_SAFE_TOP - fieldHeight / 2.f)));
    townNode_->addChild(voiceField_, Z_VOICE_FIELD);

    voiceLabel_ = engine::Label::createWithTTF(
        text, Game::getTxtFontName(), 22, engine::Size(kLabelWidth, 60),
        engine::TextHAlignment::LEFT, engine::TextVAlignment::CENTER);
    voiceLabel_->setTextColor(engine::Color4B(105, 76, 42, 255));
    voiceLabel_->setPosition(voiceField_->getPosition() + engine::Vec2(0, 18));
    voiceLabel_->setLineHeight(25);
    // Text too long for the box is drawn smaller, not cut off.
    voiceLabel_->setOverflow(engine::Label::Overflow::SHRINK);
    townNode_->addChild(voiceLabel_, Z_VOICE_LABEL);
    Game::changeLabelColor(voiceLabel_, kRed, kGreen);

    if (highlighted) {
        AudioManager::getInstance()->playSfx("sfx_town_memo", false);
        voiceMark_ = engine::Sprite::createWithSpriteFrameName("townmemo_update.png");
        voiceMark_->setPosition(voiceField_->getPosition() + engine::Vec2(240, -40));
        // Starts clear and waits, so the mark comes last: the field is fully shown at 0.3 s, the
        // label at 0.4 s, and the mark fades in from 0.5 s to 0.8 s.
        voiceMark_->setOpacity(0);
        voiceMark_->runAction(engine::Sequence::create(engine::DelayTime::create(0.5f),
                                                       engine::FadeIn::create(0.3f)));
        townNode_->addChild(voiceMark_, Z_VOICE_MARK);
    }

    // The label's width is in town units, so the screen width is divided by the town's scale
    // before the two are compared. With a width of 640 and a scale of 1.28 only 500 units are
    // visible, less than 625, and the label shrinks to 490. A scale of zero falls back to
    // kLabelWidth, which avoids the division and leaves the label as it is.
    const float scale = townNode_->getScale();
    const float visibleWidth = scale > 0.f ? Game::SCREEN_SIZE.width / scale : kLabelWidth;
    if (kLabelWidth > visibleWidth) {
        voiceLabel_->setDimensions(visibleWidth - 10.f, voiceLabel_->getDimensions().height);
        if (voiceMark_) voiceMark_->setPositionX(voiceMark_->getPositionX() - 20.f);
    }

    voiceLabel_->setOpacity(0);
    voiceLabel_->runAction(
        engine::Sequence::create(engine::DelayTime::create(0.1f), engine::FadeIn::create(0.3f)));
    voiceField_->setOpacity(0);
    voiceField_->runAction(engine::FadeIn::create(0.3f));
}

// ---- Stamp bird ----

void TownScene::createStampBird() {
    stampBird_ = BirdImage::create([this](engine::Ref* sender) { birdBtnCallback(sender); }, 1.0f);
    if (!stampBird_) return;
    // Stays hidden until bringStampBirdIn places it and starts its flight.
    stampBird_->setVisible(false);
    addChild(stampBird_, Z_DIALOG);
}

// Puts the bird half a screen left of its perch and lets it fly in. With a screen centre at 320
// and a perch at x 100, it starts at -220 and lands on 100.
void TownScene::bringStampBirdIn() {
    if (!stampBird_ || !exchangePage_) return;
    // A flight still under way would go on moving the bird, and its landing step would change the
    // status set below.
    stampBird_->stopAllActions();
    stampBird_->setScale(exchangePage_->getScale());
    stampBird_->setPosition(birdPerch_ - engine::Vec2(Game::SCREEN_CENTER.x, 0));
    stampBird_->setBirdStatus(status(BirdConstant::BIRD_STATUS_MOVIE_FLYING));
    // No taps during the flight; the landing step decides whether the bird can be touched.
    stampBird_->setTouchEnabled(false);
    stampBird_->setVisible(false);
    stampBird_->setFlippedX(true);
    showBirdImgStampWithAnimation();
}

void TownScene::showBirdImgStampWithAnimation() {
    if (!stampBird_) return;
    stampBird_->setVisible(true);
    // The target is worked out from where the bird is now, so it must already stand at the
    // starting point, as bringStampBirdIn arranges.
    const engine::Vec2 target = stampBird_->getPosition() + engine::Vec2(Game::SCREEN_CENTER.x, 0);
    stampBird_->runAction(engine::Sequence::create(
        engine::MoveTo::create(0.3f, target), engine::CallFunc::create([this] {
            // Read on landing, not at take-off, so a wait that runs out during the flight already
            // counts as ready.
            const bool ready = gameManager_->getRemainMovieRewardStampTime() <= 0.f;
            stampBird_->setBirdStatus(status(ready ? BirdConstant::BIRD_STATUS_MOVIE_BUTTON
                                                   : BirdConstant::BIRD_STATUS_MOVIE_COUNTDOWN));
            stampBird_->setTouchEnabled(ready);
            stampBird_->setFlippedX(false);
        })));
}

// Flies the bird half a screen to the left of where it is now. It stays visible in the flying
// status, which makes updateStampBird pass over it; bringStampBirdIn later resets its position
// from the perch.
void TownScene::sendStampBirdAway() {
    if (!stampBird_ || !stampBird_->isVisible()) return;
    stampBird_->stopAllActions();
    stampBird_->setBirdStatus(status(BirdConstant::BIRD_STATUS_MOVIE_FLYING));
    stampBird_->setTouchEnabled(false);
    stampBird_->runAction(engine::MoveTo::create(
        0.3f, stampBird_->getPosition() - engine::Vec2(Game::SCREEN_CENTER.x, 0)));
}

// Refreshes the countdown text and turns the bird into a button when the wait is over. It acts
// only in the countdown status, so a flying bird or one that is already a button is left alone.
void TownScene::updateStampBird() {
    if (!stampBird_ || !stampBird_->isVisible() ||
        stampBird_->getBirdStatus() != BirdConstant::BIRD_STATUS_MOVIE_COUNTDOWN) {
        return;
    }
    // The fraction is dropped: 125.7 becomes 125 and shows as 2 minutes 5 seconds, while 0.6
    // becomes 0 and enables the button.
    const int seconds = static_cast<int>(gameManager_->getRemainMovieRewardStampTime());
    if (seconds != 0) {
        stampBird_->setTimeTxt(seconds / 60, seconds % 60);
        return;
    }
    stampBird_->setBirdStatus(status(BirdConstant::BIRD_STATUS_MOVIE_BUTTON));
    stampBird_->setTouchEnabled(true);
}

void TownScene::birdBtnCallback(engine::Ref*) {
    // A second finger on the bird would open a second offer that nothing closes.
    if (videoPage_) return;
    videoPage_ = UIBirdMovieRewardPage::createStamp([this] { videoPageCloseBtnCallback(); },
                                                    [this] { videoRewardCallback(); });
    // If no page was made, videoPage_ stays null and the next tap can try again.
    if (!videoPage_) return;
    videoPage_->setPosition(Game::SCREEN_CENTER);
    addChild(videoPage_, Z_VIDEO_PAGE);
    videoPage_->showByScale(false, 0.3f);
}

void TownScene::videoPageCloseBtnCallback() {
    if (!videoPage_) return;
    videoPage_->hideByScale(false, true, 0.3f);
    // Cleared at once, while the page is still shrinking, so a second close does nothing and the
    // bird can open a new offer.
    videoPage_ = nullptr;
}

// Books the reward, restarts the bird's countdown and closes the offer. The check on videoPage_,
// cleared below, means one page pays out only once.
void TownScene::videoRewardCallback() {
    if (!videoPage_) return;
    gameManager_->receiveMoiveRewardStamp();
    if (stampBird_) {
        stampBird_->setBirdStatus(status(BirdConstant::BIRD_STATUS_MOVIE_COUNTDOWN));
        stampBird_->setTouchEnabled(false);
        // Shows 60 minutes straight away; updateStampBird then replaces it with the real remaining
        // time.
        stampBird_->setTimeTxt(60, 0);
    }
    // Called from the page's own handler: it hides now and goes at the end of the frame.
    videoPage_->hide(true);
    videoPage_ = nullptr;
    // Comes after the reward is booked, so the page is redrawn from the new state.
    if (exchangePage_) exchangePage_->refresh();
}

// ---- Tutorial ----

void TownScene::setShopButtonsTouch(bool book, bool item, bool tool) {
    shopButtons_[GameConstant::SHOP_TYPE_BOOK]->setTouchEnabled(book);
    shopButtons_[GameConstant::SHOP_TYPE_ITEM]->setTouchEnabled(item);
    shopButtons_[GameConstant::SHOP_TYPE_TOOL]->setTouchEnabled(tool);
}

// Starts a chain in which each step sets up the next: message 4, a pointer to the book shop, a
// pointer inside the shop, tutorialBookBought, message 5, a pointer to the header's recipe button,
// and on closing that, message 6 with the farm button as target.
void TownScene::startTutorial() {
    stampButton_->setVisible(false);
    photoStudioButton_->setVisible(false);
    photoStudioBadge_->setVisible(false);
    if (!uiManager_) return;
    uiManager_->setEnabledAllButtons(false);
    uiManager_->setEnabledMainTouch(false);
    uiManager_->showTutorialMsg(4, 4, true, false, false,
                                [this](int index) { tutorialTapBtnCallback(index); });
}

void TownScene::tutorialTapBtnCallback(int index) {
    if (!uiManager_) return;
    switch (index) {
        case 4:
        case 5:
            // The next pointer waits for the hide to finish, as tutorialHideDoneCallback is what
            // shows it.
            uiManager_->hideTutorialMsg([this](int shown) { tutorialHideDoneCallback(shown); });
            break;
        case 16:
        case 17:
        case 18:
            // Messages 16 to 18 stand alone: they are marked as read and lead to no further step.
            // Index 6 falls to the default, so tapping that message does not hide it.
            gameManager_->setTutorialMsgHasRead(static_cast<GameConstant::TutorialMsgIndex>(index));
            uiManager_->hideTutorialMsg();
            break;
        default:
            break;
    }
}

void TownScene::tutorialHideDoneCallback(int index) {
    if (!uiManager_) return;
    // Both pointers share this handler; tutorialPointClickBtnCallback tells the steps apart by
    // whether book 1 is owned.
    const auto click = [this] { tutorialPointClickBtnCallback(); };
    if (index == 4) {
        engine::Sprite* picture = engine::Sprite::create("Game/0_Start/Tutorial/point_02.png");
        // Anchored at its bottom edge, the picture stands on the foot of the screen; the one for
        // message 5 hangs from the top.
        picture->setAnchorPoint(engine::Vec2(0.5f, 0.f));
        picture->setPosition(Game::SCREEN_CENTER.x, 0);
        SmartButton* book = shopButtons_[GameConstant::SHOP_TYPE_BOOK];
        // The button's position is relative to townNode_, which may be scaled or moved, so it is
        // converted to world space for the pointer.
        uiManager_->showTutorialPointerImg(townNode_->convertToWorldSpace(book->getPosition()),
                                           click, picture, kPointerArea);
        setShopButtonsTouch(true, false, false);
    } else if (index == 5) {
        engine::Sprite* picture = engine::Sprite::create("Game/0_Start/Tutorial/point_03.png");
        picture->setAnchorPoint(engine::Vec2(0.5f, 1.f));
        picture->setPosition(Game::SCREEN_CENTER.x, Game::SCREEN_SIZE.height);
        uiManager_->showTutorialPointerImg(uiManager_->getHeaderRecipeBtnPosition(), click, picture,
                                           kPointerArea);
    }
}

void TownScene::tutorialPointClickBtnCallback() {
    if (!uiManager_) return;
    BookManager* books = gameManager_->bookManager;
    // A missing book manager counts as not bought, which leads to the shop step.
    if (!books || !books->hasBought(1)) {
        shopBtnCallback(GameConstant::SHOP_TYPE_BOOK);
        // Input stays locked for the 0.3 s before the pointer appears, so no tap can break the
        // order of steps.
        uiManager_->setEnabledMainTouch(false);
        uiManager_->setEnabledAllButtons(false);
        scheduleOnce(
            [this](float) {
                uiManager_->setEnabledMainTouch(true);
                // The shop page may be gone by the time this runs, so it is checked again here and
                // not when scheduling.
                if (shopPage_) uiManager_->showTutorialPointerImg(shopPage_->setTutorialBtn(1));
            },
            0.3f, "tutorialBookShop");
        return;
    }
    AudioManager::getInstance()->playSfx("sfx_btn_recipe", false);
    // True while this scene's callbacks sit on the header button; headerRecipeCloseCallback clears
    // it when it takes them off.
    ownsHeaderRecipeCallbacks_ = true;
    uiManager_->setHeaderRecipeBtnCallback([this] { headerRecipeCallback(); },
                                           [this] { headerRecipeCloseCallback(); });
    // Must follow the setting of the callbacks, or this opening would not report its close to the
    // tutorial.
    uiManager_->headerRecipeBtnCallback();
    uiManager_->setEnabledMainTouch(true);
}

void TownScene::tutorialBookBought() {
    if (shopPage_) {
        // The shop closes even without a UI manager; only the messages below need one.
        shopPage_->hide(true);
        shopPage_ = nullptr;
    }
    if (!uiManager_) return;
    uiManager_->hideTutorialPointerImg();
    uiManager_->setEnabledMainTouch(false);
    uiManager_->showTutorialMsg(5, 5, true, false, false,
                                [this](int index) { tutorialTapBtnCallback(index); });
}

void TownScene::headerRecipeCallback() {}

void TownScene::headerRecipeCloseCallback() {
    if (!uiManager_) return;
    ownsHeaderRecipeCallbacks_ = false;
    // Taken off so that later visits to the recipes do not start the farm step again.
    uiManager_->setHeaderRecipeBtnCallback(nullptr, nullptr);
    uiManager_->setEnabledMainTouch(false);
    uiManager_->setEnabledAllButtons(false);
    scheduleOnce(
        [this](float) {
            uiManager_->showTutorialMsg(6, 6, false, false, false,
                                        [this](int index) { tutorialTapBtnCallback(index); });
            uiManager_->setFooterTutorialTargetBtn(GameConstant::TOP_MENU_TYPE_FARM);
        },
        0.3f, "tutorialFarm");
}
