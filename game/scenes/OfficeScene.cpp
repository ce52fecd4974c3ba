/*
 * Builds the office menu and runs everything opened from it. A background carries a ranking strip
 * and a grid of buttons, and most buttons create a page through openPage, which keeps it in
 * openPage_ so that other pages wait until that handle is empty. Pages report taps through
 * callbacks; the scene passes them to the game manager, then refreshes the page, the badges or a
 * message dialog. The stamp card, the message dialog and the cloud save dialog each have a handle
 * of their own and can stand beside a page. Listeners for ranks, sharing and cloud storage are
 * handed out while the scene is active and taken back as it leaves.
 */
#include "scenes/OfficeScene.h"

#include <climits>
#include <cstdio>

#include "ads/AdsManager.h"
#include "app/Game.h"
#include "engine/actions/CompositeActions.h"
#include "engine/actions/IntervalActions.h"
#include "engine/app/Application.h"
#include "engine/scene/Label.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Button.h"
#include "model/managers/AchievementManager.h"
#include "model/managers/DiaryManager.h"
#include "model/managers/GameManager.h"
#include "model/managers/ProductManager.h"
#include "model/managers/ShopBranchManager.h"
#include "model/managers/ShopDesignManager.h"
#include "model/managers/TownVoiceManager.h"
#include "model/objects/Achievement.h"
#include "platform/CommonFunction.h"
#include "services/AudioManager.h"
#include "services/DataManager.h"
#include "services/LocaleManager.h"
#include "services/Settings.h"
#include "ui/core/UIDialogNode.h"
#include "ui/core/UIManager.h"
#include "ui/pages/kitchen/UIProductAlbumPage.h"
#include "ui/pages/office/UIAchievementPage.h"
#include "ui/pages/office/UIDebtPage.h"
#include "ui/pages/office/UIDiaryPage.h"
#include "ui/pages/office/UIHelpPage.h"
#include "ui/pages/office/UILanguagePage.h"
#include "ui/pages/office/UIPostBoxPage.h"
#include "ui/pages/office/UIShopBranchPage.h"
#include "ui/pages/office/UIShopDesignPage.h"
#include "ui/pages/office/UISoundPage.h"
#include "ui/pages/town/UIStampCardPage.h"
#include "ui/widgets/NewIconImage.h"
#include "widgets/SmartButton.h"

// Used to request the rank, to open the board and to recognise the answer in
// onGameCenterRankRetrieved, so all three must keep using this one constant.
const char* const OfficeScene::kLeaderboardName = "zandoria_total_money_acquired_ranking";

namespace {

const char* const kButtonSound = "sfx_btn_normal";
// Read here but not written here. Until it loads as true, a first branch purchase starts the
// change tutorial and a tap on a branch does not store the choice.
const char* const kChangeBranchTutorialKey = "KEY_TUTORIAL_IS_SHOWN_CHANGE_BRANCH";
const char* const kRankFont = "fonts/japanese.ttc";
const char* const kCloudSaveHelpPath = "/app/code_android.php";
// The grid: columns 175 apart, rows 170 apart, the first cell up and left of the centre.
const engine::Vec2 kFirstCell(-175, 290);
const float kColumnStep = 175;
// Negative because y grows upwards and rows run down the screen. With kFirstCell, column 1 of row
// 3 lands at (-175 + 175, 290 - 510), which is (0, -220) from the centre.
const float kRowStep = -170;
// Added to the position of the button a badge belongs to. The album button at (-175, 290) from the
// centre therefore gets its badge at (-215, 340).
const engine::Vec2 kBadgeOffset(-40, 50);
const engine::Vec2 kShareMarkOffset(0, 80);
// The tag is stored on the page itself, so pageCloseBtnCallback can tell how the page came in and
// send it out the same way.
const int kPageTagSlide = 1;
const int kPageTagPop = 2;
const float kPageSeconds = 0.3f;

void playButtonSound() { AudioManager::getInstance()->playSfx(kButtonSound, false); }

std::string text(const std::string& key) { return LocaleManager::getInstance()->getString(key, ""); }

}  // namespace

// One grid entry: its picture, its cell and what a tap runs. Two entries may name the same cell as
// long as only one of them is built or visible at a time.
struct OfficeScene::GridCell {
    const char* frames;  // the frame names without "_off.png" / "_on.png"
    int column;
    int row;
    // A pointer to member lets buildGrid wire up every button in one loop; a handler therefore has
    // to take no arguments and return nothing.
    void (OfficeScene::*handler)();
};

// The debt and branch-store buttons share a cell, as do the cloud save and the social page.
const OfficeScene::GridCell OfficeScene::kButtons[BTN_COUNT] = {
    {"btn_sweets_file", 0, 0, &OfficeScene::productAlbumBtnCallback},
    {"btn_help", 1, 0, &OfficeScene::helpBtnCallback},
    {"btn_debt", 2, 0, &OfficeScene::debtBtnCallback},
    {"btn_brunch_store", 2, 0, &OfficeScene::shopBranchBtnCallback},
    {"btn_shop_design", 0, 1, &OfficeScene::shopDesignBtnCallback},
    {"btn_stampcard", 1, 1, &OfficeScene::stampBtnCallback},
    {"btn_achievement", 2, 1, &OfficeScene::achievementBtnCallback},
    {"btn_sound", 0, 2, &OfficeScene::soundBtnCallback},
    {"btn_postbox", 1, 2, &OfficeScene::postBoxBtnCallback},
    {"btn_diary", 2, 2, &OfficeScene::diaryBtnCallback},
    {"btn_language_selection", 0, 3, &OfficeScene::langBtnCallback},
    {"btn_datasave", 1, 3, &OfficeScene::cloudSaveBtnCallback},
    {"btn_facebook", 1, 3, &OfficeScene::facebookBtnCallback},
};

engine::Scene* OfficeScene::scene() { return scenefactory::sceneWithLayer<OfficeScene>(); }

OfficeScene* OfficeScene::create() { return scenefactory::create<OfficeScene>(); }

bool OfficeScene::init() {
    if (!GameplayLayer::init()) return false;
    adsManager_ = AdsManager::getInstance();
    game_ = Game::getInstance();
    // The track is not started while the ads manager reports an interruption.
    if (!adsManager_->isInterrupting()) AudioManager::getInstance()->playBgm("bgm_main", 0, 0);

    baseNode_ = engine::Node::create();
    baseNode_->setContentSize(Game::SCREEN_SIZE);
    addChild(baseNode_, kZBaseNode);
    background_ = engine::Sprite::createWithSpriteFrameName("bg_myoffice.png");
    background_->setPosition(Game::SCREEN_CENTER);
    baseNode_->addChild(background_, 0);

    const engine::Vec2 centre = background_->getPosition();
    buildRanking(centre);
    buildGrid(centre);
    // Has to follow buildGrid, because every badge takes its place from a button already stored in
    // buttons_.
    buildBadges();
    return true;
}

// On a China release neither the strip nor its label is made, which is why
// onGameCenterRankRetrieved tests the label before writing to it.
void OfficeScene::buildRanking(const engine::Vec2& centre) {
    if (CommonFunction::getInstance()->isChinaRelease()) return;
    rankingBtn_ = engine::ui::Button::create("ranking_base.png", "ranking_base.png", "", engine::ui::TextureResType::PLIST);
    rankingBtn_->setAnchorPoint(engine::Vec2(0, 0.5f));
    rankingBtn_->setPosition(centre + engine::Vec2(-25, 450));
    rankingBtn_->addClickEventListener([this](engine::Ref*) { rankingBtnCallback(); });
    baseNode_->addChild(rankingBtn_, kZRanking);

    rankLabel_ = engine::Label::createWithTTF("---", kRankFont, 24);
    rankLabel_->setTextColor(engine::Color4B(254, 228, 157, 255));
    rankLabel_->enableOutline(engine::Color4B(128, 43, 0, 255), 2);
    // Anchored at its right edge, so longer numbers grow to the left and stay inside the strip.
    rankLabel_->setAnchorPoint(engine::Vec2(1, 0.5f));
    const engine::Vec2 at = rankingBtn_->getPosition();
    // The strip is anchored at its left edge, so x plus width is its right edge and the text ends
    // 40 before it. A strip 300 wide would put the end of the text at x + 260.
    rankLabel_->setPosition(engine::Vec2(at.x + rankingBtn_->getContentSize().width - 40, at.y - 1));
    baseNode_->addChild(rankLabel_, kZRankLabel);
    if (GameManager* gm = game_->getGameManager()) {
        const int rank = gm->getCurrTotalCoinRank();
        // Shows the rank already known until the leaderboard answers the request made in onEnter.
        // A rank of zero or less counts as unknown and leaves the dashes.
        if (rank > 0) rankLabel_->setString(std::to_string(rank));
    }
}

// The loop counter is both the button's id and its index in kButtons, so the enum and the table
// must keep the same order. A new button needs an entry in both, at the same place.
void OfficeScene::buildGrid(const engine::Vec2& centre) {
    const bool china = CommonFunction::getInstance()->isChinaRelease();
    for (int b = 0; b < BTN_COUNT; ++b) {
        // Cloud save and the social page share column 1 of row 3. These two tests let exactly one
        // of them through: the social page on a China release, cloud save elsewhere.
        if (b == BTN_CLOUD_SAVE && china) continue;
        if (b == BTN_SOCIAL && !china) continue;
        const GridCell& cell = kButtons[b];
        std::string frames = cell.frames;
        // Only the picture changes for simplified Chinese; the handler and the cell stay those of
        // the table entry.
        if (b == BTN_SOCIAL && LocaleManager::getInstance()->getLanguage() == LocaleManager::CHINESE_SIMPLIFIED) {
            frames = "btn_weibo";
        }
        SmartButton* button = SmartButton::create(frames + "_off.png", frames + "_on.png", "", engine::ui::TextureResType::PLIST);
        // The slot in buttons_ is then not filled, as for the entries skipped above, so code that
        // uses a slot must test it first.
        if (!button) continue;
        button->setPosition(centre + kFirstCell + engine::Vec2(kColumnStep * cell.column, kRowStep * cell.row));
        auto handler = cell.handler;
        // The member pointer is captured by value and called on this scene, so one lambda serves
        // the whole table.
        button->addClickEventListener([this, handler](engine::Ref*) { (this->*handler)(); });
        baseNode_->addChild(button, kZGridButton);
        buttons_[b] = button;
    }
    // Runs after the loop because it needs both buttons of the shared cell to exist; until then
    // both would be visible on top of each other.
    showDebtOrBranchButton();
}

// Both buttons stay in place and only their visibility is switched. With 1 coin still owed the
// debt button shows; at 0 the branch button takes over. Without a game manager the debt counts as
// cleared. Runs when the grid is built and again when the last coin is repaid.
void OfficeScene::showDebtOrBranchButton() {
    GameManager* gm = game_->getGameManager();
    const bool inDebt = gm && gm->getRemainDebtCoin() > 0;
    if (buttons_[BTN_DEBT]) buttons_[BTN_DEBT]->setVisible(inDebt);
    if (buttons_[BTN_SHOP_BRANCH]) buttons_[BTN_SHOP_BRANCH]->setVisible(!inDebt);
}

void OfficeScene::buildBadges() {
    // Indexed by Badge, so the entries must follow the order of that enum. A wrong order would put
    // a badge on one button and drive it with the news of another.
    static const GridButton kBadgeButton[BADGE_COUNT] = {BTN_ACHIEVEMENT, BTN_DIARY, BTN_POST_BOX,
                                                         BTN_PRODUCT_ALBUM, BTN_SHOP_BRANCH, BTN_SHOP_DESIGN};
    for (int b = 0; b < BADGE_COUNT; ++b) {
        SmartButton* button = buttons_[kBadgeButton[b]];
        NewIconImage* badge = NewIconImage::create();
        // A missing button or badge leaves the slot unfilled, and setBadgeVisible passes over it.
        if (!button || !badge) continue;
        badge->setPosition(button->getPosition() + kBadgeOffset);
        // The badge hangs on the base node rather than on the button, so hiding a button does not
        // hide its badge.
        baseNode_->addChild(badge, kZBadge);
        badges_[b] = badge;
    }
    shareRewardMark_ = engine::Sprite::createWithSpriteFrameName("tx_share_get_money.png");
    if (shareRewardMark_ && buttons_[BTN_PRODUCT_ALBUM]) {
        shareRewardMark_->setPosition(buttons_[BTN_PRODUCT_ALBUM]->getPosition() + kShareMarkOffset);
        baseNode_->addChild(shareRewardMark_, kZShareMark);
    }
    refreshBadges();
    GameManager* gm = game_->getGameManager();
    // refreshBadges leaves this badge out, so it gets its first state here. The button's own
    // visibility is part of the test: while a debt remains the cell shows the debt button, and a
    // branch badge would sit on the wrong picture.
    setBadgeVisible(BADGE_SHOP_BRANCH, gm && buttons_[BTN_SHOP_BRANCH] && buttons_[BTN_SHOP_BRANCH]->isVisible() &&
                                           gm->shopBranchManager->hasNewBranch());
}

void OfficeScene::setBadgeVisible(Badge badge, bool visible) {
    if (badges_[badge]) badges_[badge]->setVisible(visible);
}

// The branch badge and the debt cell are left alone: only a repayment changes them.
void OfficeScene::refreshBadges() {
    GameManager* gm = game_->getGameManager();
    // Without a game manager the badges keep the state they had.
    if (!gm) return;
    setBadgeVisible(BADGE_ACHIEVEMENT, gm->achievementManager->canReceiveReward());
    setBadgeVisible(BADGE_DIARY, gm->diaryManager->hasNewDiary());
    setBadgeVisible(BADGE_POST_BOX, gm->townVoiceManager->hasUnreadDoneRequest());
    setBadgeVisible(BADGE_PRODUCT_ALBUM, gm->productManager->hasNewProduct());
    setBadgeVisible(BADGE_SHOP_DESIGN, gm->shopDesignManager->hasNewShopDesign());
    if (shareRewardMark_) shareRewardMark_->setVisible(gm->canRecieveShareProductReward());
}

void OfficeScene::onEnter() {
    GameplayLayer::onEnter();
    // The listener is set before the ranking is requested, so that even an immediate answer finds
    // a receiver.
    game_->setGameCenterListener(this);
    game_->getLeaderboardRanking(kLeaderboardName);
    // The lambda holds a bare pointer to this scene, so it has to be withdrawn when the scene
    // leaves; onExitTransitionDidStart does that.
    if (UIManager* ui = game_->getUIManager()) ui->setShowBonusCallback([this] { showBonusCallback(); });
}

void OfficeScene::onEnterTransitionDidFinish() { Layer::onEnterTransitionDidFinish(); }

void OfficeScene::onExitTransitionDidStart() {
    adsManager_->setAdsInterstitialListener(nullptr);
    adsManager_->setAdsVideoListener(nullptr);
    if (GameManager* gm = game_->getGameManager()) gm->setSellProductCallback(nullptr);
    // Here rather than in onExit: behind a fade the next scene enters before this one exits,
    // and the bonus callback it installs must stay.
    if (UIManager* ui = game_->getUIManager()) ui->setShowBonusCallback(nullptr);
    Layer::onExitTransitionDidStart();
}

void OfficeScene::onExit() {
    // Only our own registration is taken back; a screen entered meanwhile keeps its own.
    if (game_->getGameCenterListener() == this) game_->setGameCenterListener(nullptr);
    game_->setSocialShareListener(nullptr);
    // A cloud save may still be running when the player leaves. cloudSaveBtnCallback registered
    // this scene for the answer, and a late one must not reach a scene that is gone.
    DataManager::getInstance()->setDataStorageListener(nullptr);
    Layer::onExit();
}

void OfficeScene::update(float dt) {
    GameplayLayer::update(dt);
    // The open page gets its time step from here. The stamp card and the dialogs are not passed on
    // this way.
    if (openPage_) openPage_->update(dt);
}

// ---- Pages ----

void OfficeScene::openPage(UICustomPage* page, int tag) {
    // Several handlers pass the result of create straight in and rely on this test. On failure
    // openPage_ stays empty, so the other buttons keep working.
    if (!page) return;
    page->setTag(tag);
    page->setPosition(Game::SCREEN_CENTER);
    addChild(page, kZPage);
    if (tag == kPageTagSlide) page->showFromLeft(kPageSeconds);
    else page->showByScale(false, kPageSeconds);
    // From now on the handlers that test openPage_ ignore taps, until a close or a repayment
    // resets the handle.
    openPage_ = page;
}

// Shows a hint until the player has tapped it away once. Only tutorialTapBtnCallback marks it as
// read, so a hint that was not tapped comes back the next time its page opens.
void OfficeScene::showHint(int index) {
    GameManager* gm = game_->getGameManager();
    UIManager* ui = game_->getUIManager();
    if (!gm || !ui) return;
    const auto msg = static_cast<GameConstant::TutorialMsgIndex>(index);
    if (gm->hasReadTutorialMsg(msg)) return;
    auto tap = [this](int i) { tutorialTapBtnCallback(i); };
    // This hint consists of two pictures and is numbered from 100 instead of by its own index. Its
    // tap handler therefore looks for 102 and translates that back to hint 25.
    if (index == GameConstant::TUTORIAL_MSG_INDEX_25) {
        ui->showTutorialMsg({"tu_tx_brunch_store_03.png", "tu_tx_brunch_store_04.png"}, 100, true, false, true, tap);
    } else {
        ui->showTutorialMsg(index, index, true, true, true, tap);
    }
}

void OfficeScene::productAlbumBtnCallback() {
    if (openPage_) return;
    playButtonSound();
    UIProductAlbumPage* page = UIProductAlbumPage::create([this] { pageCloseBtnCallback(); });
    if (!page) return;
    openPage(page, kPageTagSlide);
    // Kept with its concrete type beside openPage_, so showBonusCallback can update the coin icon
    // on the page. Both handles are cleared together on closing.
    productAlbumPage_ = page;
    // Share results go to the page while it is open; pageCloseBtnCallback withdraws the listener
    // before the page can go stale.
    game_->setSocialShareListener(page);
}

void OfficeScene::helpBtnCallback() {
    if (openPage_) return;
    playButtonSound();
    openPage(UIHelpPage::create([this] { pageCloseBtnCallback(); }, [this] { helpResetBtnCallback(); },
                                [this] { helpEmailBtnCallback(); }),
             kPageTagPop);
}

void OfficeScene::debtBtnCallback() {
    if (openPage_) return;
    playButtonSound();
    GameManager* gm = game_->getGameManager();
    if (!gm) return;
    // The button is hidden once the debt is gone, so this catches a tap that still arrives with
    // nothing owed and answers with a message instead of a page.
    if (gm->getRemainDebtCoin() < 1) {
        showDialog(text("GAME_TXT_MSG_DEBT_REPAY_CLEAR"));
        return;
    }
    openPage(UIDebtPage::create([this] { pageCloseBtnCallback(); }, [this](int amount) { debtRepayBtnCallback(amount); }),
             kPageTagPop);
}

void OfficeScene::shopBranchBtnCallback() {
    if (openPage_) return;
    playButtonSound();
    UIShopBranchPage* page =
        UIShopBranchPage::create([this] { pageCloseBtnCallback(); }, [this](int i) { shopBranchBuyBtnCallback(i); },
                                 [this](int i) { shopBranchSelectBtnCallback(i); });
    if (!page) return;
    openPage(page, kPageTagPop);
    // Opening the page counts as having seen the news. The manager's flag is cleared along with
    // the badge, because buildBadges asks the manager again when the office is next built.
    if (GameManager* gm = game_->getGameManager()) gm->shopBranchManager->setHasNewShopBranch(false);
    setBadgeVisible(BADGE_SHOP_BRANCH, false);
    showHint(GameConstant::TUTORIAL_MSG_INDEX_25);
}

void OfficeScene::shopDesignBtnCallback() {
    if (openPage_) return;
    playButtonSound();
    UIShopDesignPage* page = UIShopDesignPage::create(
        [this] { pageCloseBtnCallback(); }, [this](int i) { shopDesignBuyBtnCallback(i); },
        [this](int i) { shopDesignSelectBtnCallback(i); }, [this](int i) { shopDesignDeselectBtnCallback(i); });
    if (!page) return;
    openPage(page, kPageTagPop);
    showHint(GameConstant::TUTORIAL_MSG_INDEX_22);
}

// Creates and places the card but does not show it, so that a tap can scale it in while a bonus
// can put it up at once. Returns null without a game manager or a card, and stampCardPage_ is then
// left alone.
UIStampCardPage* OfficeScene::makeStampCard() {
    GameManager* gm = game_->getGameManager();
    if (!gm) return nullptr;
    UIStampCardPage* card = UIStampCardPage::create([this] { stampCloseBtnCallback(); }, false, gm->getStampImgIndexList(), 0);
    if (!card) return nullptr;
    card->setTag(kPageTagPop);
    card->setPosition(Game::SCREEN_CENTER);
    addChild(card, kZPage);
    stampCardPage_ = card;
    return card;
}

// The stamp card stands beside the other pages; a second one over it would orphan the first.
void OfficeScene::stampBtnCallback() {
    if (stampCardPage_) return;
    playButtonSound();
    if (UIStampCardPage* card = makeStampCard()) card->showByScale(false, kPageSeconds);
}

void OfficeScene::achievementBtnCallback() {
    if (openPage_) return;
    playButtonSound();
    UIAchievementPage* page = UIAchievementPage::create([this] { pageCloseBtnCallback(); },
                                                        [this](int i) { achievementReceiveBtnCallback(i); });
    if (!page) return;
    openPage(page, kPageTagPop);
    showHint(GameConstant::TUTORIAL_MSG_INDEX_20);
}

void OfficeScene::soundBtnCallback() {
    if (openPage_) return;
    playButtonSound();
    openPage(UISoundPage::create([this] { pageCloseBtnCallback(); }), kPageTagPop);
}

void OfficeScene::postBoxBtnCallback() {
    if (openPage_) return;
    playButtonSound();
    UIPostBoxPage* page = UIPostBoxPage::create([this] { pageCloseBtnCallback(); }, [this](int i) { postBoxReadBtnCallback(i); },
                                                [this](int i) { postBoxReceiveBtnCallback(i); });
    if (!page) return;
    openPage(page, kPageTagPop);
    showHint(GameConstant::TUTORIAL_MSG_INDEX_21);
}

void OfficeScene::diaryBtnCallback() {
    if (openPage_) return;
    playButtonSound();
    UIDiaryPage* page = UIDiaryPage::create([this] { pageCloseBtnCallback(); });
    if (!page) return;
    openPage(page, kPageTagSlide);
    showHint(GameConstant::TUTORIAL_MSG_INDEX_19);
}

void OfficeScene::langBtnCallback() {
    if (openPage_) return;
    playButtonSound();
    openPage(UILanguagePage::create([this] { pageCloseBtnCallback(); }, [this](bool changed) { langChangeBtnCallback(changed); }),
             kPageTagPop);
}

// Shared close callback of the pages held in openPage_. The tag is read and the hiding started
// before the handle is reset, because both need the page.
void OfficeScene::pageCloseBtnCallback() {
    if (openPage_) {
        if (openPage_->getTag() == kPageTagSlide) openPage_->hideToLeft(true, kPageSeconds);
        else openPage_->hideByScale(false, true, kPageSeconds);
    }
    // The branch list of the change tutorial also closes on a tap outside it; the player must
    // not be left in the office with the bars locked and the pointer up.
    endChangeBranchTutorial();
    // What was read, bought or received on the page may have changed what counts as new, so the
    // badges are asked for again on each close.
    refreshBadges();
    openPage_.reset();
    productAlbumPage_.reset();
    // Only the album registers itself for sharing, so for the other pages this changes nothing.
    game_->setSocialShareListener(nullptr);
}

// Undoes the button lock and the pointer set up in shopBranchBuyBtnCallback. The flag makes it do
// nothing on an ordinary close, so buttons locked for another reason are not released here.
void OfficeScene::endChangeBranchTutorial() {
    if (!changeBranchTutorial_) return;
    changeBranchTutorial_ = false;
    if (UIManager* ui = game_->getUIManager()) {
        ui->hideTutorialPointerImg();
        ui->setEnabledAllButtons(true);
    }
}

void OfficeScene::stampCloseBtnCallback() {
    if (!stampCardPage_) return;
    stampCardPage_->hideByScale(false, true, kPageSeconds);
    stampCardPage_.reset();
}

// Takes the card away without the scaling that stampCloseBtnCallback uses, since a new card is put
// in the same place straight afterwards.
void OfficeScene::dropStampCard() {
    if (!stampCardPage_) return;
    stampCardPage_->hide(true);
    stampCardPage_.reset();
}

void OfficeScene::achievementReceiveBtnCallback(int index) {
    GameManager* gm = game_->getGameManager();
    if (!gm) return;
    // The game manager pays only an unlocked reward not taken yet, and says nothing of a refusal.
    Achievement* achievement = gm->achievementManager->getAchievement(index);
    if (!achievement || !achievement->canReceive()) return;
    gm->receiveAchievement(index);
    showDialog(text("GAME_TXT_RECEIVED_REWARD"));
    // The cast gives null when no page is open or a different one is, so the refresh is simply
    // left out then.
    if (auto* page = dynamic_cast<UIAchievementPage*>(openPage_.get())) page->refresh();
}

// Closes the page whether or not the payment was accepted, and a refusal ends there without a
// message. If 300 coins remain afterwards, the player gets the plain confirmation; if 0 remain,
// the animation runs and the shared cell changes from debt to branches.
void OfficeScene::debtRepayBtnCallback(int amount) {
    auto* page = dynamic_cast<UIDebtPage*>(openPage_.get());
    GameManager* gm = game_->getGameManager();
    if (!page || !gm) return;
    const bool repaid = gm->addDebtRepayCoin(amount);
    page->hide(true);
    openPage_.reset();
    if (!repaid) return;
    if (gm->getRemainDebtCoin() != 0) {
        showDialog(text("GAME_TXT_MSG_DEBT_REPAY_DONE"));
        return;
    }
    if (UIManager* ui = game_->getUIManager()) ui->showDebtRepayDoneAnimation();
    // This path does not go through pageCloseBtnCallback, so the badges that clearing the debt can
    // affect are refreshed by hand.
    setBadgeVisible(BADGE_ACHIEVEMENT, gm->achievementManager->canReceiveReward());
    setBadgeVisible(BADGE_DIARY, gm->diaryManager->hasNewDiary());
    setBadgeVisible(BADGE_SHOP_DESIGN, gm->shopDesignManager->hasNewShopDesign());
    // Set without asking the manager: the branch button appears for the first time here, so it is
    // marked as new in any case.
    setBadgeVisible(BADGE_SHOP_BRANCH, true);
    showDebtOrBranchButton();
}

void OfficeScene::helpResetBtnCallback() {
    GameManager* gm = game_->getGameManager();
    if (!gm) return;
    gm->resetInStockProductList();
    showDialog(text("GAME_TXT_RESET_SHOWCASE_DONE"));
}

void OfficeScene::helpEmailBtnCallback() {
    CommonFunction* bridge = CommonFunction::getInstance();
    const std::string subject = text("TEXT_APP_NAME_SHORT") + " Android v" + bridge->getPackageVersion();
    // The system and device are filled in below the text prompt, each on its own line; a system
    // version of 13 gives "OS: Android 13".
    const std::string body = text("TEXT_HELP_MAIL_ENTER_CONTENT") + "\nOS: Android " + bridge->getOSVersion() +
                             "\nDevice: " + bridge->getModelName() + "\n";
    bridge->showGameShareMail(Settings::getInstance()->get("supportMailRecipient"), subject, body);
}

void OfficeScene::langChangeBtnCallback(bool changed) {
    if (!openPage_) return;
    if (changed) {
        GameManager* gm = game_->getGameManager();
        UIManager* ui = game_->getUIManager();
        if (!gm || !ui) return;
        // The HUD is built again in the new language and a fresh office replaces this one.
        gm->reloadData();
        ui->reloadNodeImages(GameConstant::TOP_MENU_TYPE_OFFICE);
        gm->initAfterUI();
        // openPage_ stays set on purpose of the guard it provides: handlers that test it keep
        // ignoring taps until the new office takes over.
        return;
    }
    playButtonSound();
    // With the language unchanged nothing has to be rebuilt; resetting the handle makes the grid
    // respond again.
    openPage_->hide(false);
    openPage_.reset();
}

void OfficeScene::postBoxReadBtnCallback(int index) {
    // The post box badge is not touched here; refreshBadges picks up the change when the page
    // closes.
    if (GameManager* gm = game_->getGameManager()) gm->townVoiceManager->setRequestHasRead(index, true);
}

void OfficeScene::postBoxReceiveBtnCallback(int index) {
    GameManager* gm = game_->getGameManager();
    if (!gm) return;
    gm->receiveRequestReward(index);
    showDialog(text("GAME_TXT_RECEIVED_REWARD"));
}

void OfficeScene::shopBranchBuyBtnCallback(int index) {
    GameManager* gm = game_->getGameManager();
    auto* page = dynamic_cast<UIShopBranchPage*>(openPage_.get());
    if (!gm) return;
    const bool bought = gm->buyShopBranch(index);
    // Refreshed after a refused purchase too, so the page shows the state the manager really
    // holds.
    if (page) page->refresh();
    // The change tutorial points at an open branch, so it needs the purchase to have happened.
    if (!bought || !page || changeBranchTutorial_) return;
    if (DataManager::getInstance()->loadData(kChangeBranchTutorialKey, false, true)) return;
    UIManager* ui = game_->getUIManager();
    if (!ui) return;
    ui->setEnabledAllButtons(false);
    // The page supplies the place the pointer goes to, so it must still be open; the test for page
    // above ensures that.
    ui->showTutorialPointerImg(page->setChangeBranchTutorial());
    // Remembers that the buttons are locked and the pointer is up, so that endChangeBranchTutorial
    // releases both if the list is closed without a choice.
    changeBranchTutorial_ = true;
}

void OfficeScene::shopBranchSelectBtnCallback(int index) {
    GameManager* gm = game_->getGameManager();
    if (!gm) return;
    // Only after the tutorial has been recorded does the tap store the branch. Before that the
    // index is not used, and the tap just leads to the shop.
    if (DataManager::getInstance()->loadData(kChangeBranchTutorialKey, false, true)) {
        gm->setSelectedShopBranch(index);
    } else if (UIManager* ui = game_->getUIManager()) {
        // The shop floor's own branch-change tutorial makes the choice.
        ui->hideTutorialPointerImg();
    }
    changeBranchTutorial_ = false;
    gm->jumpToScene(GameConstant::TOP_MENU_TYPE_SHOP);
}

void OfficeScene::shopDesignBuyBtnCallback(int index) {
    GameManager* gm = game_->getGameManager();
    if (!gm) return;
    const bool bought = gm->buyShopDesign(index);
    if (auto* page = dynamic_cast<UIShopDesignPage*>(openPage_.get())) page->refresh(index);
    // The page is refreshed in either case, but the message appears only for a purchase that went
    // through.
    if (bought) showDialog(text("GAME_TXT_SHOP_DESIGN_CHANGE"));
}

void OfficeScene::shopDesignSelectBtnCallback(int index) { setShopDesignSelected(index, true); }

void OfficeScene::shopDesignDeselectBtnCallback(int index) { setShopDesignSelected(index, false); }

// Common path for choosing and unchoosing a design; both directions refresh the entry and show the
// same message.
void OfficeScene::setShopDesignSelected(int index, bool selected) {
    GameManager* gm = game_->getGameManager();
    if (!gm) return;
    gm->shopDesignManager->setSelect(index, selected);
    if (auto* page = dynamic_cast<UIShopDesignPage*>(openPage_.get())) page->refresh(index);
    showDialog(text("GAME_TXT_SHOP_DESIGN_CHANGE"));
}

// Marks a hint as read, which is what stops showHint from bringing it up again. Hints 19 to 22
// arrive under their own index and 102 stands for hint 25. Any other number, such as 101, returns
// early and leaves the message up.
void OfficeScene::tutorialTapBtnCallback(int index) {
    GameManager* gm = game_->getGameManager();
    UIManager* ui = game_->getUIManager();
    if (!gm || !ui) return;
    if (index >= GameConstant::TUTORIAL_MSG_INDEX_19 && index <= GameConstant::TUTORIAL_MSG_INDEX_22) {
        gm->setTutorialMsgHasRead(static_cast<GameConstant::TutorialMsgIndex>(index));
    } else if (index == 102) {
        gm->setTutorialMsgHasRead(GameConstant::TUTORIAL_MSG_INDEX_25);
    } else {
        return;
    }
    ui->hideTutorialMsg();
}

void OfficeScene::showBonusCallback() {
    GameManager* gm = game_->getGameManager();
    if (!gm) return;
    // An open card was built from the stamp list as it stood then, so a bonus means building it
    // again. The old card must go first, because makeStampCard overwrites the handle.
    if (stampCardPage_) {
        dropStampCard();
        if (UIStampCardPage* card = makeStampCard()) card->show();
    }
    // Asked once and used for both the mark on the grid and the icon on the album page, so the two
    // cannot disagree.
    const bool shareReward = gm->canRecieveShareProductReward();
    if (shareRewardMark_) shareRewardMark_->setVisible(shareReward);
    if (productAlbumPage_) productAlbumPage_->setVisibleRewardCoinIconImageImg(shareReward);
}

void OfficeScene::showDialog(const std::string& message) {
    // One message at a time: a text that arrives while a dialog is up is dropped, not queued.
    if (dialog_) return;
    UIDialogNode* dialog = UIDialogNode::createDialog([this] { dialogCloseBtnCallback(); });
    if (!dialog) return;
    dialog->setPosition(Game::SCREEN_CENTER);
    addChild(dialog, kZDialog);
    dialog->setContentTxt(message);
    dialog->showByScale(false, kPageSeconds);
    dialog_ = dialog;
}

void OfficeScene::dialogCloseBtnCallback() {
    if (!dialog_) return;
    dialog_->hideByScale(false, true, kPageSeconds);
    // Without this reset showDialog would refuse every later message.
    dialog_.reset();
}

// ---- Leaderboard, cloud save and links ----

void OfficeScene::rankingBtnCallback() {
    playButtonSound();
    if (!game_->isSignedInGameCenter()) game_->signInGameCenter();
    game_->showLeaderboard(kLeaderboardName, false);
}

void OfficeScene::onGameCenterRankRetrieved(const std::string& name, long rank) {
    // Searches for the name inside the reported one, so extra text around it does no harm, while
    // answers for other boards are ignored.
    if (name.find(kLeaderboardName) == std::string::npos) return;
    if (rankLabel_) rankLabel_->setString(std::to_string(rank > kMaxShownRank ? kMaxShownRank : rank));
    // The game manager keeps what was reported; only what is shown is capped.
    const long stored = rank > INT_MAX ? INT_MAX : (rank < INT_MIN ? INT_MIN : rank);
    if (GameManager* gm = game_->getGameManager()) gm->setTotalCoinRank(static_cast<int>(stored));
}

void OfficeScene::cloudSaveBtnCallback() {
    playButtonSound();
    if (!game_->isSignedInGameCenter()) game_->signInGameCenter();
    DataManager* data = DataManager::getInstance();
    // Registered before the save starts, so the answer cannot come too early. onDataSaved takes
    // the registration back, so each tap has to set it anew.
    data->setDataStorageListener(this);
    data->saveToCloud();
}

void OfficeScene::facebookBtnCallback() {
    playButtonSound();
    engine::Application::getInstance()->openURL(text("URL_SOCIAL_MEDIA_PROMOTION_PAGE"));
}

std::string OfficeScene::cloudSaveHelpUrl() {
    Settings* settings = Settings::getInstance();
    std::string scheme = settings->get("makerScheme");
    // Without a configured scheme the address is built with https.
    if (scheme.empty()) scheme = "https";
    return scheme + "://" + settings->get("makerHost") + kCloudSaveHelpPath;
}

// The listener interface asks for this method, but the scene starts only saves, so there is
// nothing to do.
void OfficeScene::onDataLoaded(bool, const std::string&) {}

void OfficeScene::onDataSaved(bool success, const std::string& message) {
    // The registration serves a single answer and is withdrawn before anything else, so it is gone
    // even if no dialog can be made.
    DataManager::getInstance()->setDataStorageListener(nullptr);
    UIDialogNode* dialog = UIDialogNode::createDialog();
    if (!dialog) return;
    dialog->setPosition(Game::SCREEN_CENTER);
    addChild(dialog, kZCloudSaveDialog);
    // The dialog's own text label serves as the origin for all parts added below; the title, for
    // example, sits 65 above it.
    const engine::Vec2 t = dialog->getContentTxtLabel()->getPosition();
    const std::string font = Game::getTxtFontName();

    engine::Label* title = engine::Label::createWithTTF(
        text(success ? "GAME_TXT_CLOUD_SAVE_SUCCESS_TITLE" : "GAME_TXT_CLOUD_SAVE_FAIL_TITLE"), font, success ? 24 : 25,
        engine::Size(), engine::TextHAlignment::CENTER, engine::TextVAlignment::CENTER);
    title->setTextColor(success ? engine::Color4B(72, 165, 248, 255) : engine::Color4B(232, 78, 77, 255));
    title->setPosition(t + engine::Vec2(0, 65));
    dialog->addContentNode(title, 3000);

    // The code a successful save reports is never shown.
    std::string bodyText = text("GAME_TXT_CLOUD_SAVE_SUCCESS_TEXT");
    auto hAlign = LocaleManager::getInstance()->getLanguage() == LocaleManager::JAPANESE ? engine::TextHAlignment::LEFT
                                                                                         : engine::TextHAlignment::CENTER;
    // A failure shows the reported message if there is one, centred in every language because it
    // is not the translated text. With an empty message the translated text is used, left aligned
    // in Japanese and centred otherwise.
    if (!success) {
        bodyText = message.empty() ? text("GAME_TXT_CLOUD_SAVE_FAIL_TEXT") : message;
        if (!message.empty()) hAlign = engine::TextHAlignment::CENTER;
    }
    engine::Label* body = engine::Label::createWithTTF(bodyText, font, success ? 20 : 22, engine::Size(380, 80), hAlign,
                                                       engine::TextVAlignment::CENTER);
    // A reported message can have any length, so the text shrinks to fit the 380 by 80 box instead
    // of running over the buttons.
    body->setOverflow(engine::Label::Overflow::SHRINK);
    body->setTextColor(engine::Color4B(105, 76, 42, 255));
    body->setPosition(success ? t : t + engine::Vec2(0, -20));
    dialog->addContentNode(body, 3000);

    if (engine::Sprite* bird = engine::Sprite::create("Game/2_Kitchen/bird.png")) {
        // Anchored at the middle of its lower edge, so the bird stretches and squashes from its
        // feet and does not drift.
        bird->setAnchorPoint(engine::Vec2(0.5f, 0));
        bird->setPosition(t + engine::Vec2(-180, 105));
        // One round lasts 1.8 seconds: 1.0 to become slightly flatter, 0.8 to become slightly
        // narrower and full height again.
        bird->runAction(engine::RepeatForever::create(
            engine::Sequence::create(engine::ScaleTo::create(1.0f, 1.0f, 0.95f), engine::ScaleTo::create(0.8f, 0.95f, 1.0f))));
        dialog->addContentNode(bird, 0);
    }

    if (SmartButton* hint = SmartButton::create("btn_data_save_hint.png", "btn_data_save_hint.png", "",
                                                engine::ui::TextureResType::PLIST)) {
        hint->setPosition(t + engine::Vec2(100, -70));
        hint->addClickEventListener([](engine::Ref*) {
            playButtonSound();
            engine::Application::getInstance()->openURL(cloudSaveHelpUrl());
        });
        dialog->addContentNode(hint, 3000);
    }

    if (engine::ui::Button* ok = engine::ui::Button::create("btn_ok_off.png", "btn_ok_on.png", "",
                                                            engine::ui::TextureResType::PLIST)) {
        ok->setPosition(t + engine::Vec2(0, -140));
        ok->addClickEventListener([this, dialog](engine::Ref*) {
            playButtonSound();
            dialog->hideByScale(false, true, kPageSeconds);
            // Another save may have put up a newer dialog in the meantime. Only the one still held
            // clears the handles; closing an older one leaves the newer one's alone.
            if (cloudSaveDialog_.get() == dialog) closeCloudSaveDialog();
        });
        dialog->addContentNode(ok, 3000);
    }

    dialog->hide(false);
    dialog->showByScale(false, kPageSeconds);
    cloudSaveDialog_ = dialog;
    // The labels are kept as plain pointers and belong to the dialog, so they may be used only
    // while cloudSaveDialog_ is set.
    cloudSaveTitle_ = title;
    cloudSaveBody_ = body;
}

// Only forgets the dialog and its labels; the hiding is done by the OK button's handler before it
// calls this.
void OfficeScene::closeCloudSaveDialog() {
    cloudSaveDialog_.reset();
    cloudSaveTitle_ = nullptr;
    cloudSaveBody_ = nullptr;
}

UIDialogNode* OfficeScene::getCloudSaveDialog() const { return cloudSaveDialog_.get(); }

// Tests the dialog's handle first, so a caller gets null instead of a label whose dialog has been
// closed.
engine::Label* OfficeScene::getCloudSaveTitleLabel() const { return cloudSaveDialog_ ? cloudSaveTitle_ : nullptr; }

engine::Label* OfficeScene::getCloudSaveBodyLabel() const { return cloudSaveDialog_ ? cloudSaveBody_ : nullptr; }
