/*
 * Owns the HUD nodes (header, footer, notice layer, tutorial dialog, pointer, tap catcher and
 * blocker) and carries them from scene to scene. init builds them detached and setParentNode hangs
 * them on the scene being entered. A footer tap detaches them, marks a navigation as pending and
 * replaces the scene; the next scene's setParentNode ends that state. Coins, product counts,
 * branch name and badges set while there are no nodes are kept in members for init to use. The
 * recipe page is kept between openings, while stamp cards and the debt certificate go with their
 * scene.
 */
#include "ui/core/UIManager.h"

#include <cstdio>
#include <memory>

#include "app/Game.h"
#include "app/GameManagerSteps.h"
#include "engine/actions/CompositeActions.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/IntervalActions.h"
#include "engine/app/Director.h"
#include "engine/base/Log.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Button.h"
#include "model/managers/GameManager.h"
#include "model/managers/ShopBranchManager.h"
#include "platform/CommonFunction.h"
#include "scenes/CookScene.h"
#include "scenes/FarmScene.h"
#include "scenes/MainScene.h"
#include "scenes/OfficeScene.h"
#include "scenes/TownScene.h"
#include "services/AudioManager.h"
#include "services/DataManager.h"
#include "ui/core/UITopFooterNode.h"
#include "ui/core/UITopHeaderNode.h"
#include "ui/core/UITutorialDialogNode.h"
#include "ui/pages/kitchen/UIRecipePage.h"
#include "ui/pages/office/UIDebtRepayCertPage.h"
#include "ui/pages/town/UIStampCardPage.h"
#include "ui/core/AnimationManager.h"

namespace {
const char* const kPixel = "Game/bg/bg_black_150.png";
const float kSlideSeconds = 0.3f;
const float kRecipeSeconds = 0.3f;

// Takes an int so that a value cast from outside the enum is caught too; the recorded badge arrays
// are indexed by the tab after this test.
bool isKnownTab(int tab) { return tab >= 0 && tab < GameConstant::TOP_MENU_TYPE_COUNT; }

// An invisible button the size of `size`, made from the one-pixel image.
engine::ui::Button* pixelButton(const engine::Size& size) {
    engine::ui::Button* button = engine::ui::Button::create(kPixel, kPixel);
    // The scale equals the wanted size because the image is one pixel: a size of 100 by 100
    // becomes a scale of 100 each way.
    button->setScale(size.width, size.height);
    // The button draws its image as a child, so the opacity must reach it.
    button->setCascadeOpacityEnabled(true);
    // Transparent and not hidden, because a hidden button takes no touches; hiding is how the
    // touch blocker is switched off.
    button->setOpacity(0);
    button->setTouchEnabled(true);
    return button;
}

// Without a game manager the tutorial counts as unfinished, which keeps header auto-hide and the
// interstitial count off.
bool tutorialFinished() {
    GameManager* gm = Game::getInstance()->getGameManager();
    return gm && gm->getTutorialIndex() == GameConstant::TUTORIAL_INDEX_FINISHED;
}

engine::Scene* sceneOfTab(GameConstant::TopMenuType tab) {
    switch (tab) {
        case GameConstant::TOP_MENU_TYPE_KITCHEN: return CookScene::scene();
        case GameConstant::TOP_MENU_TYPE_FARM: return FarmScene::scene();
        case GameConstant::TOP_MENU_TYPE_TOWN: return TownScene::scene();
        case GameConstant::TOP_MENU_TYPE_OFFICE: return OfficeScene::scene();
        // The shop tab has no case of its own and lands here with any other value.
        default: return MainScene::scene();
    }
}
}  // namespace

struct UIManager::Slot {
    // Borrowed from the RefPtr members and null before init and after releaseNodes, so users of
    // the list test it.
    engine::Node* node;
    int z;
};

UIManager::UIManager() = default;

UIManager::~UIManager() { releaseNodes(); }

// The one list that setParentNode and releaseNodes walk: a HUD node left out would not follow the
// player into the next scene. The pointer's tap button is not in it because it travels as a child
// of the pointer node.
std::vector<UIManager::Slot> UIManager::slots() const {
    return {{touchBlocker_.get(), kZTouchBlocker}, {noticeLayer_.get(), kZNotice},
            {tapCatcher_.get(), kZTapCatcher},     {pointerNode_.get(), kZPointer},
            {header_.get(), kZHeader},             {footer_.get(), kZFooter},
            {tutorialDialog_.get(), kZTutorialMsg}};
}

// ---- Life cycle ----

void UIManager::init() {
    // A second call builds nothing; reloadNodeImages clears the flag first to get past this.
    if (isInitialized_) return;
    const engine::Size screen = Game::SCREEN_SIZE;
    const engine::Vec2 centre = Game::SCREEN_CENTER;

    tapCatcher_ = pixelButton(screen);
    tapCatcher_->setPosition(centre);
    // Lets the tap go on to whatever lies below, so a tap anywhere restarts the header countdown
    // and still does its own work.
    tapCatcher_->setSwallowTouches(false);
    tapCatcher_->addClickEventListener([this](engine::Ref*) { resetHeaderHideTimer(); });

    header_ = UITopHeaderNode::create([this] { headerRecipeBtnCallback(); }, [this] { headerTouchBtnCallback(); });
    // Anchored at its bottom edge, so the shown and hidden positions both tell where that edge is.
    header_->setAnchorPoint(engine::Vec2(0.5f, 0));
    headerShownPosition_ = engine::Vec2(centre.x, Game::SCREEN_SAFE_TOP - 69);
    header_->setPosition(headerShownPosition_);

    footer_ = UITopFooterNode::create([this](GameConstant::TopMenuType tab) { footerMenuBtnCallback(tab); });
    footer_->setAnchorPoint(engine::Vec2(0.5f, 1));
    // Anchored at its top edge, which getFooterHeight reports with the same sum.
    footer_->setPosition(engine::Vec2(centre.x, Game::SCREEN_SAFE_BOTTOM + 240));
    applyRecordedBadges();

    noticeLayer_ = engine::Node::create();

    GameManager* gm = Game::getInstance()->getGameManager();
    // The game manager's figures win over those recorded by the setters, which are shown as they
    // are when there is no manager.
    if (gm) {
        headerCoin_ = gm->getCoin();
        if (gm->shopBranchManager) {
            headerProductCurrent_ = gm->shopBranchManager->getTotalInShockProductCount();
            headerProductTotal_ = gm->shopBranchManager->getTotalShopDisplayAmount();
        }
    }
    header_->setCoin(headerCoin_);
    header_->setProductCurrentValue(headerProductCurrent_);
    header_->setProductTotalValue(headerProductTotal_);
    footer_->setBranchName(branchName_);

    tutorialDialog_ = UITutorialDialogNode::create(
        1, 1, UITutorialDialogConstant::TUTORIAL_DIALOG_TYPE_TUTORIAL, [this] { tutorialDialogTapBtnCallback(); },
        [this] { tutorialDialogHideDoneBtnCallback(); });
    tutorialDialog_->setPosition(centre + engine::Vec2(0, 100));
    tutorialDialog_->hide(false);

    pointerNode_ = engine::Node::create();
    pointerNode_->setVisible(false);
    // A plain pointer: the pointer node owns the button, so releaseNodes clears it together with
    // that node.
    pointerTapBtn_ = pixelButton(engine::Size(100, 100));
    pointerTapBtn_->addClickEventListener([this](engine::Ref*) { tutorialPointerBtnCallback(); });
    pointerNode_->addChild(pointerTapBtn_);
    engine::Sprite* finger = engine::Sprite::createWithSpriteFrameName("finger_a_00.png");
    // The sprite's top left corner lies on the node's origin, the middle of the 100-point tap
    // area.
    finger->setAnchorPoint(engine::Vec2(0, 1));
    AnimationManager::bobForever(finger, engine::Vec2(20, -20));
    pointerNode_->addChild(finger);

    touchBlocker_ = pixelButton(screen);
    touchBlocker_->setPosition(centre);
    touchBlocker_->setVisible(false);

    if (!tutorialFinished() && headerAutoHide_) header_->setPosition(headerShownPosition_);
    // Worked out anew on each build, so a rebuild replaces what setEnabledHeaderAutoHide had set.
    headerAutoHide_ = tutorialFinished();
    isInitialized_ = true;
    // Notices queued before the HUD existed show now.
    if (!noticeQueue_.empty() && !isShowingNotice_) showNextNoticeMsg();
}

void UIManager::applyRecordedBadges() {
    for (int tab = 0; tab < GameConstant::TOP_MENU_TYPE_COUNT; ++tab) {
        const auto t = static_cast<GameConstant::TopMenuType>(tab);
        // -1 means nothing was recorded and leaves the footer's own state alone; 0 hides the badge
        // and 1 shows it.
        if (recordedNewBadge_[tab] >= 0) footer_->setNewIconVisible(t, recordedNewBadge_[tab] == 1);
        footer_->setRewardCoinIconVisible(t, recordedRewardBadge_[tab]);
        // From here on the footer holds the state, so the record goes back to empty.
        recordedNewBadge_[tab] = -1;
    }
    // Hands the unsaved state over as well, so that the footer's saveData writes badges that were
    // recorded before it existed.
    if (recordedBadgesChanged_) footer_->markBadgesChanged();
    recordedBadgesChanged_ = false;
}

void UIManager::setParentNode(engine::Node* scene) {
    // Entering the same scene again keeps its callbacks and open cards; a different scene, or
    // null, drops them.
    if (scene != currentScene_) leaveScene();
    currentScene_ = scene;
    for (const Slot& slot : slots()) {
        // Removed without clean-up, so running actions such as the finger's bobbing survive the
        // move to the next scene.
        if (slot.node && slot.node->getParent()) slot.node->removeFromParent(false);
    }
    if (!scene) return;
    // Reached with a real scene only; the null call in footerMenuBtnCallback detaches the HUD and
    // leaves the flag as it is.
    navigationPending_ = false;
    for (const Slot& slot : slots()) {
        if (slot.node) scene->addChild(slot.node, slot.z);
    }
    // Runs last, with currentScene_ set and the HUD attached, because openStampCard shows nothing
    // without a scene.
    if (GameManager* gm = Game::getInstance()->getGameManager()) gamesteps::processDailyBonus(gm);
}

void UIManager::leaveScene() {
    // The scene these were given by (or opened over) is going; none of them may call into it.
    pointerTapCallback_ = nullptr;
    tutorialHideDoneCallback_ = nullptr;
    dropHighlight();
    if (footer_) footer_->closeAskDialog();
    for (auto& card : stampCards_) card->removeFromParent(true);
    stampCards_.clear();
    if (debtCertPage_) {
        debtCertPage_->removeFromParent(true);
        debtCertPage_.reset();
    }
}

void UIManager::releaseNodes() {
    leaveScene();
    for (const Slot& slot : slots()) {
        // With clean-up this time, since these nodes do not come back and their actions must end
        // with them.
        if (slot.node) slot.node->removeFromParent(true);
    }
    // Not among the slots, because it hangs on a scene only while it is open, so it has to be
    // taken out separately.
    if (recipePage_) recipePage_->removeFromParent(true);
    header_.reset();
    footer_.reset();
    noticeLayer_.reset();
    tutorialDialog_.reset();
    pointerNode_.reset();
    pointerTapBtn_ = nullptr;
    touchBlocker_.reset();
    tapCatcher_.reset();
    recipePage_.reset();
}

void UIManager::update(float dt) {
    if (!header_) return;
    header_->update(dt);
    // A timer of 0 means no countdown is running, so the header is sent away once per countdown
    // and not on each frame.
    if (headerAutoHide_ && headerHideTimer_ > 0) {
        headerHideTimer_ -= dt;
        if (headerHideTimer_ <= 0) {
            // Set to exactly 0, not left at an overshoot: with 0.01 s left and a step of 0.016 s
            // it would stay at -0.006, and resetHeaderHideTimer, which compares with 0, would not
            // bring the header back.
            headerHideTimer_ = 0;
            moveHeader(getHeaderHiddenPosition(), true);
        }
    }
}

void UIManager::reloadNodeImages(GameConstant::TopMenuType tab) {
    if (isInitialized_) {
        // The badges the player has not seen saved yet go over to the new footer.
        for (int t = 0; t < GameConstant::TOP_MENU_TYPE_COUNT; ++t) {
            const auto menu = static_cast<GameConstant::TopMenuType>(t);
            recordedNewBadge_[t] = footer_->isNewIconVisible(menu) ? 1 : 0;
            recordedRewardBadge_[t] = footer_->isRewardCoinIconVisible(menu);
        }
        // Has to be read before releaseNodes drops the footer; init then passes it on through
        // applyRecordedBadges.
        recordedBadgesChanged_ = footer_->hasUnsavedBadges();
        releaseNodes();
        // Detached until the next scene's entry, which attaches the new nodes.
        currentScene_ = nullptr;
        // The banner in flight went with its layer; the queue's front shows again.
        isShowingNotice_ = false;
        isInitialized_ = false;
        init();
    }
    // The shop tab asks for the rebuild alone; other tabs also press their button and replace the
    // scene.
    if (tab != GameConstant::TOP_MENU_TYPE_SHOP && footer_) {
        footer_->pressBtn(tab);
        footerMenuBtnCallback(tab);
    }
}

void UIManager::saveData() {
    // A live footer holds the current badges and saves them itself; the code below serves the time
    // without one.
    if (footer_) {
        footer_->saveData();
        return;
    }
    if (!recordedBadgesChanged_) return;
    DataManager* store = DataManager::getInstance();
    for (int tab = 0; tab < GameConstant::TOP_MENU_TYPE_COUNT; ++tab) {
        if (recordedNewBadge_[tab] < 0) continue;
        char key[40];
        // Tab 2, for example, is stored under KEY_FOOTER_NEW_VISIBLE_2. Tabs with nothing recorded
        // are skipped, so their stored value stays.
        std::snprintf(key, sizeof(key), "KEY_FOOTER_NEW_VISIBLE_%d", tab);
        store->saveData(key, recordedNewBadge_[tab] == 1, true);
    }
    recordedBadgesChanged_ = false;
}

// ---- Header ----

void UIManager::addCoin(int amount, int coins) {
    // Keeps the total and not the change, so a header built later can show it.
    headerCoin_ = coins;
    if (header_) header_->addCoin(amount, coins);
}

void UIManager::setHeaderProductCurrentValue(int count) {
    headerProductCurrent_ = count;
    if (header_) header_->setProductCurrentValue(count);
}

void UIManager::setHeaderProductTotalValue(int count) {
    headerProductTotal_ = count;
    if (header_) header_->setProductTotalValue(count);
}

void UIManager::setHeaderVisible(bool visible) {
    if (header_) header_->setVisible(visible);
}

void UIManager::setEnabledHeaderButtons(bool enabled) {
    if (header_) header_->setTouchEnabledAllButtons(enabled);
}

void UIManager::setHeaderRecipeBtnCallback(const std::function<void()>& open, const std::function<void()>& close) {
    // Held here and not in the page, which may not exist yet. The first runs just before the page
    // comes in, the second after it has slid out.
    recipeOpenCallback_ = open;
    recipeCloseCallback_ = close;
}

int UIManager::getHeaderHeight() const {
    return header_ ? static_cast<int>(header_->getContentSize().height) : 110;
}

engine::Vec2 UIManager::getHeaderHiddenPosition() const {
    // Puts the bottom edge its own height plus 50 above the screen: a header 110 high rests 160
    // points over the top.
    return engine::Vec2(Game::SCREEN_CENTER.x, Game::SCREEN_SIZE.height + getHeaderHeight() + 50);
}

void UIManager::moveHeader(const engine::Vec2& to, bool animated) {
    if (!header_) return;
    // Ends a slide still under way, so that two moves do not pull the header to different places;
    // the new one starts from wherever it is.
    header_->stopAllActions();
    if (animated) {
        header_->runAction(engine::MoveTo::create(kSlideSeconds, to));
    } else {
        header_->setPosition(to);
    }
}

void UIManager::hideHeader(bool animated) {
    if (!headerAutoHide_) return;
    moveHeader(getHeaderHiddenPosition(), animated);
    // Ends the countdown too; otherwise update would send the hidden header away again, and the
    // next tap would take it for shown.
    headerHideTimer_ = 0;
}

void UIManager::showHeader(bool animated) {
    if (!headerAutoHide_) return;
    // Leaves the timer alone: a running countdown still hides the header, and with none running it
    // stays until a tap starts one.
    moveHeader(headerShownPosition_, animated);
}

void UIManager::setEnabledHeaderAutoHide(bool enabled) {
    // Brings the header back before the flag drops, because afterwards showHeader would return
    // without moving it.
    if (!enabled && headerAutoHide_) moveHeader(headerShownPosition_, false);
    headerAutoHide_ = enabled;
}

void UIManager::resetHeaderHideTimer() {
    if (!headerAutoHide_) return;
    // Slides in only when no countdown is running; further taps during one just start the time
    // afresh.
    if (headerHideTimer_ == 0) moveHeader(headerShownPosition_, true);
    headerHideTimer_ = kHeaderHideSeconds;
}

void UIManager::headerTouchBtnCallback() {
    if (!headerAutoHide_) return;
    moveHeader(getHeaderHiddenPosition(), true);
    headerHideTimer_ = 0;
}

engine::Vec2 UIManager::getHeaderCreateProductCountPosition() const {
    return header_ ? header_->getCreateProductCountPosition() : engine::Vec2();
}

engine::Vec2 UIManager::getHeaderRecipeBtnPosition() const {
    return header_ ? header_->getRecipeBtnPosition() : engine::Vec2();
}

// ---- Footer ----

void UIManager::footerMenuBtnCallback(GameConstant::TopMenuType tab) {
    if (!isKnownTab(tab)) return;
    // A second tap before the first one's scene has come in would build a second scene.
    if (navigationPending_) return;
    lastJumpedScene_ = tab;
    // The page is closed at once here, without its slide. The action that would have unlocked the
    // bars leaves with the page, so they are unlocked by hand.
    if (recipePage_ && recipePage_->isVisible()) {
        recipePage_->hide(false);
        setEnabledAllButtons(true);
        recipePage_->removeFromParent(false);
    }
    setHeaderVisible(true);
    if (touchBlocker_) touchBlocker_->setVisible(false);
    if (tutorialDialog_) hideTutorialMsg();
    // Undoes setFooterTutorialTargetBtn: the tap it was waiting for has come. The blocker was
    // hidden above.
    if (footerTutorialMode_) {
        footerTutorialMode_ = false;
        setEnabledHeaderButtons(true);
        if (footer_) footer_->resetTutorialTargetBtn();
    }
    if (tab == GameConstant::TOP_MENU_TYPE_TOWN && headerAutoHide_) {
        // Started before the HUD is detached; as that removal does no clean-up, the slide is kept
        // for the town scene.
        moveHeader(getHeaderHiddenPosition(), true);
        headerHideTimer_ = 0;
    }
    // Takes the HUD out before the old scene goes, so the nodes are not torn down with it, and
    // drops the callbacks that scene gave.
    setParentNode(nullptr);
    // Set before sceneOfTab runs, so that tab changes asked for while the new scene is being built
    // are turned away as well.
    navigationPending_ = true;
    engine::Director::getInstance()->replaceScene(sceneOfTab(tab));

    if (tutorialFinished() && !CommonFunction::getInstance()->isChinaRelease()) {
        ++footerTapCount_;
        // Taps count only after the tutorial and outside the China release. If the constant were
        // 5, taps 5, 10 and 15 would each ask for an ad.
        if (footerTapCount_ % kInterstitialTapCount == 0) {
            engine::log("UIManager", "tap %d times show interstitial ads once", kInterstitialTapCount);
            if (GameManager* gm = Game::getInstance()->getGameManager()) gm->showInterstitialAds(false);
        }
    }
}

void UIManager::jumpToScene(GameConstant::TopMenuType tab) {
    if (!isKnownTab(tab)) return;
    // The HUD is out of every scene until the next one enters, so only calls like this one can
    // come meanwhile; they would raise a tab other than the one being entered.
    if (navigationPending_) return;
    lastJumpedScene_ = tab;
    // Goes through the footer's own button handler; without a footer the tab is just remembered.
    if (footer_) footer_->menuBtnCallback(tab);
}

void UIManager::setEnabledFooterButtons(bool enabled) {
    if (footer_) footer_->setTouchEnabledAllButtons(enabled);
}

void UIManager::setFooterNewIconVisible(GameConstant::TopMenuType tab, bool visible) {
    if (!isKnownTab(tab)) return;
    if (footer_) {
        footer_->setNewIconVisible(tab, visible);
        return;
    }
    recordedNewBadge_[tab] = visible ? 1 : 0;
    recordedBadgesChanged_ = true;
}

bool UIManager::isFooterNewIconVisible(GameConstant::TopMenuType tab) const {
    if (!isKnownTab(tab)) return false;
    // Without a footer, both "nothing recorded" (-1) and "hidden" (0) read as false.
    return footer_ ? footer_->isNewIconVisible(tab) : recordedNewBadge_[tab] == 1;
}

void UIManager::setFooterRewardCoinIconVisible(GameConstant::TopMenuType tab, bool visible) {
    if (!isKnownTab(tab)) return;
    if (footer_) {
        footer_->setRewardCoinIconVisible(tab, visible);
    } else {
        // No change is marked, since the recorded part of saveData writes the new badges and not
        // these.
        recordedRewardBadge_[tab] = visible;
    }
}

bool UIManager::isFooterRewardCoinIconVisible(GameConstant::TopMenuType tab) const {
    if (!isKnownTab(tab)) return false;
    return footer_ ? footer_->isRewardCoinIconVisible(tab) : recordedRewardBadge_[tab];
}

void UIManager::setFooterAskTxt(const std::string& text) {
    if (footer_) footer_->setAskTxt(text);
}

void UIManager::setBranchName(const std::string& name) {
    branchName_ = name;
    if (footer_) footer_->setBranchName(name);
}

void UIManager::showFooterAddItemMsg() {
    if (footer_) footer_->showAddItemMsg();
}

void UIManager::showFooterPremiumTicket(int tickets) {
    footerPremiumTicket_ = tickets;
    if (footer_) footer_->showPremiumTicket(tickets);
}

void UIManager::hideFooterPremiumTicket() {
    if (footer_) footer_->hidePremiumTicket();
}

void UIManager::setFooterTutorialTargetBtn(GameConstant::TopMenuType tab) {
    // Testing the footer is enough: init makes the blocker and the tutorial dialog along with it,
    // and releaseNodes drops them together.
    if (!footer_ || !isKnownTab(tab)) return;
    touchBlocker_->setVisible(true);
    tutorialDialog_->setBgVisible(false);
    setEnabledHeaderButtons(false);
    setEnabledFooterButtons(true);
    footer_->setTutorialTargetBtn(tab);
    // Tells footerMenuBtnCallback to give the header its buttons back and clear the target when a
    // tab is chosen.
    footerTutorialMode_ = true;
}

int UIManager::getFooterHeight() const { return static_cast<int>(Game::SCREEN_SAFE_BOTTOM + 240); }

// ---- Both bars and the scene ----

void UIManager::setEnabledAllButtons(bool enabled) {
    setEnabledHeaderButtons(enabled);
    setEnabledFooterButtons(enabled);
}

void UIManager::setEnabledMainTouch(bool enabled) {
    if (touchBlocker_) touchBlocker_->setVisible(!enabled);
}

// ---- Pages ----

void UIManager::headerRecipeBtnCallback() {
    if (!currentScene_) return;
    // The header button is a toggle. The parent is tested too, because a page taken out of its
    // scene may still be marked visible.
    if (recipePage_ && recipePage_->isVisible() && recipePage_->getParent()) {
        recipeCloseBtnCallback();
        return;
    }
    if (recipePage_) {
        recipePage_->refresh(false, false);
    } else {
        recipePage_ = UIRecipePage::create([this] { recipeCloseBtnCallback(); },
                                           [this](int index) { recipeCreateProductBtnCallback(index); });
        if (!recipePage_) return;
        recipePage_->setPosition(Game::SCREEN_CENTER);
    }
    if (recipeOpenCallback_) recipeOpenCallback_();
    UIRecipePage* page = recipePage_.get();
    // A page still sliding out of this scene comes back in.
    if (page->getParent()) page->removeFromParent(false);
    // Also drops the pending end of a close, which would otherwise take the reopened page out of
    // the scene in mid-slide.
    page->stopAllActions();
    currentScene_->addChild(page, kZRecipePage);
    page->showFromTop(kRecipeSeconds);
    // Both bars stay locked during the slide, so no tap can close the page or change the tab
    // before the action below has run.
    setEnabledAllButtons(false);

    // Read once and captured below, so the choice of tutorial at the end of the slide matches what
    // was done here.
    const bool searchShown = DataManager::getInstance()->loadData("KEY_TUTORIAL_IS_SHOWN_SEARCH_RECIPE", false, true);
    if (!searchShown) {
        if (GameManager* gm = Game::getInstance()->getGameManager()) {
            gm->setSelectAllBookRecipe(static_cast<GameConstant::BookSelectType>(0), false);
        }
    }
    page->refresh(false, false);
    // On the page, so it goes with the page when the page leaves the scene.
    page->runAction(engine::Sequence::create(engine::DelayTime::create(kRecipeSeconds),
                                             engine::CallFunc::create([this, page, searchShown] {
                                                 // During the tutorial the footer stays locked, so
                                                 // the player cannot leave by another tab; the header
                                                 // is unlocked either way, as its button closes the
                                                 // page.
                                                 if (tutorialFinished()) setEnabledFooterButtons(true);
                                                 setEnabledHeaderButtons(true);
                                                 if (searchShown) {
                                                     page->showScrollTutorial();
                                                 } else {
                                                     page->showSearchBookTutorial();
                                                 }
                                             })));
}

void UIManager::recipeCloseBtnCallback() {
    // A page out of every scene runs no actions: its close would never unlock the header.
    if (!recipePage_ || !recipePage_->getParent()) return;
    UIRecipePage* page = recipePage_.get();
    // Drops the end of an opening still under way, which would unlock the header during the slide
    // out.
    page->stopAllActions();
    page->hideToTop(false, kRecipeSeconds);
    setEnabledHeaderButtons(false);
    page->runAction(engine::Sequence::create(engine::DelayTime::create(kRecipeSeconds),
                                             engine::CallFunc::create([this, page] {
                                                 setEnabledAllButtons(true);
                                                 // Kept for the next opening; only taken out of the scene.
                                                 engine::RefPtr<UIRecipePage> keep(page);
                                                 page->removeFromParent(false);
                                                 // Runs after the page is out of the scene, so a
                                                 // callback that opens it again is not undone by the
                                                 // removal.
                                                 if (recipeCloseCallback_) recipeCloseCallback_();
                                             })));
}

void UIManager::recipeCreateProductBtnCallback(int productIndex) {
    // Stored before the tab changes, so that the kitchen scene can fetch it with
    // getCreateProductIndex while it is being built.
    createProductIndex_ = productIndex;
    if (footer_) footer_->menuBtnCallback(GameConstant::TOP_MENU_TYPE_KITCHEN);
}

int UIManager::getCreateProductIndex(bool reset) {
    const int index = createProductIndex_;
    // Makes the request a one-time one: after an index of 4 is read with reset, the next read
    // gives -1, meaning none.
    if (reset) createProductIndex_ = -1;
    return index;
}

void UIManager::openStampCard(const std::vector<int>& stamps, int added, bool daily) {
    // Kept before the scene test, so the latest stamps are known even when no card can be shown.
    shownStamps_ = stamps;
    shownStampAdded_ = added;
    if (!currentScene_) return;
    // The daily card replaces the open ones; a movie reward card is laid over them.
    if (daily) {
        for (auto& open : stampCards_) open->removeFromParent(true);
        stampCards_.clear();
    }
    // The card's close names the card itself: a second card over it must not take its place.
    auto self = std::make_shared<UIStampCardPage*>(nullptr);
    // The callback has to name a card that create has not returned yet, so it shares a slot that
    // is filled right afterwards and read at the tap.
    UIStampCardPage* card = UIStampCardPage::create([this, self] { closeStampCard(*self); }, daily, stamps, added);
    if (!card) return;
    *self = card;
    stampCards_.emplace_back(card);
    card->setPosition(Game::SCREEN_CENTER);
    currentScene_->addChild(card, kZStampCard);
    card->show();
    card->showNewStampAnimation(daily);
    if (showBonusCallback_) showBonusCallback_();
}

void UIManager::showDailyBonus(const std::vector<int>& stamps, int added) {
    // Counts the request, even when there is no scene to show the card in.
    ++dailyBonusShownCount_;
    openStampCard(stamps, added, true);
}

void UIManager::showMovieRewardStamp(const std::vector<int>& stamps, int added) {
    openStampCard(stamps, added, false);
}

void UIManager::closeStampCard(UIStampCardPage* card) {
    for (auto it = stampCards_.begin(); it != stampCards_.end(); ++it) {
        // Looks the card up by identity, so a second close of the same card finds nothing and does
        // nothing.
        if (it->get() == card) {
            // Erasing drops the list's reference, so this one keeps the card alive until hide has
            // been called.
            engine::RefPtr<UIStampCardPage> keep = *it;
            stampCards_.erase(it);
            keep->hide(true);
            return;
        }
    }
}

void UIManager::stampCloseBtnCallback() {
    // The last entry is the newest card, the one opened over the others.
    if (!stampCards_.empty()) closeStampCard(stampCards_.back().get());
}

void UIManager::showDebtRepayDoneAnimation() {
    if (!currentScene_) return;
    // A certificate still open is replaced, so there is at most one.
    if (debtCertPage_) debtCertPage_->removeFromParent(true);
    debtCertPage_ = UIDebtRepayCertPage::create([this] { debtRepayCertPageCloseCallback(); });
    if (!debtCertPage_) return;
    debtCertPage_->setPosition(Game::SCREEN_CENTER);
    currentScene_->addChild(debtCertPage_.get(), kZDebtCert);
    debtCertPage_->show();
    // The music stays paused while the certificate is open; its close callback resumes it.
    AudioManager::getInstance()->pauseBgm();
    AudioManager::getInstance()->playSfx("sfx_debt_repay_done", false);
}

void UIManager::debtRepayCertPageCloseCallback() {
    if (!debtCertPage_) return;
    engine::RefPtr<UIDebtRepayCertPage> page = debtCertPage_;
    // Cleared before the page is hidden, so a second tap returns at the test above and the music
    // is resumed once.
    debtCertPage_.reset();
    page->hide(true);
    AudioManager::getInstance()->resumeBgm();
}
