// The kitchen's guided steps: the first recipe of the tutorial, the create-product hint the
// shop floor hands over, the cook-sort hint and the photo-studio hint. They keep no step
// counter: each step reads the cook page and the game to know where the player is.
#include "app/Game.h"
#include "engine/actions/CompositeActions.h"
#include "engine/actions/IntervalActions.h"
#include "engine/scene/Sprite.h"
#include "model/managers/GameManager.h"
#include "model/managers/ProductManager.h"
#include "scenes/CookScene.h"
#include "services/DataManager.h"
#include "ui/core/UIManager.h"
#include "ui/pages/kitchen/UICookDevelopPage.h"
#include "ui/pages/kitchen/UICookDevelopResultPage.h"
#include "ui/pages/kitchen/UIItemPage.h"

using engine::Size;
using engine::Vec2;

namespace {
// The tutorial recipe: ingredient 6 (flour tab), 41 (dairy), 5 (spice), cooked by method 2.
const int kFirstItem = 6, kSecondItem = 41, kThirdItem = 5;
// Each tab must hold the ingredient picked after it: item 41 is looked up with the second tab open
// and item 5 with the third. Item 6 has no tab step, so the picker has to open on a tab that shows
// it.
const auto kSecondTab = GameConstant::ITEM_TYPE_DAIRY_PRODUCTS;
const auto kThirdTab = GameConstant::ITEM_TYPE_SPICE;
const auto kTutorialMethod = GameConstant::COOK_METHOD_TYPE_2;
const int kProduceTab = 1;

// Sizes of the tap area laid around the tutorial pointer, one for each kind of target.
const Size kSelectArea(550, 160), kItemArea(180, 180), kTabArea(128, 78), kConfirmArea(176, 84), kMethodArea(170, 158),
    kDevelopArea(342, 150), kProduceTabArea(289, 86);

const char* const kNewUserKey = "KEY_IS_NEW_USER_V1";

// Tap ids of the hints' images and the cook page's hooks.
enum TapId : int {
    // A hint made of several images is opened with a base id, and its images answer with the base
    // plus their place: base 100 gives 101 and 102, base 300 gives 301 and 302. New hints need a
    // range that does not run into these.
    TAP_DEVELOP_START = 9,
    TAP_RESULT_LAST = 11,
    TAP_SORT_HINT = 100,
    TAP_SORT_FIRST_IMAGE = 101,
    TAP_SORT_SECOND_IMAGE = 102,
    TAP_PRODUCE_CATEGORY_OPENED = 201,
    TAP_PRODUCE_CATEGORY_CLOSED = 202,
    TAP_ITEM_CATEGORY_OPENED = 203,
    TAP_PHOTO_BASE = 300,
    TAP_PHOTO_SECOND_IMAGE = 302,
};

// Takes a position in world space, as the cook page reports its buttons, and turns it into the
// overlay's own space. The overlay has to be in the scene already, or the conversion has nothing
// to measure against.
engine::Sprite* addOverlaySprite(engine::Node* overlay, const std::string& frame, const Vec2& world, int z) {
    engine::Sprite* sprite = engine::Sprite::createWithSpriteFrameName(frame);
    sprite->setPosition(overlay->convertToNodeSpace(world));
    overlay->addChild(sprite, z);
    return sprite;
}
}  // namespace

std::function<void(int)> CookScene::tapCallback() {
    return [this](int tapId) { tutorialTapBtnCallback(tapId); };
}

// For steps that must wait until the message box is gone, such as showing a pointer on the page
// beneath it.
std::function<void(int)> CookScene::hideDoneCallback() {
    return [this](int tapId) { tutorialHideDoneCallback(tapId); };
}

// Replaces an overlay left from an earlier hint, so at most one exists. The scene owns it as a
// child; tutorialOverlay_ merely refers to it.
engine::Node* CookScene::createTutorialOverlay() {
    removeTutorialOverlay();
    tutorialOverlay_ = engine::Node::create();
    addChild(tutorialOverlay_, Z_TUTORIAL_OVERLAY);
    return tutorialOverlay_;
}

// Harmless to call with no overlay. Clearing the pointer matters, since the tap steps test it to
// learn whether there is still something to draw on. The sprites and their endless actions go with
// the node.
void CookScene::removeTutorialOverlay() {
    if (!tutorialOverlay_) return;
    tutorialOverlay_->removeFromParent();
    tutorialOverlay_ = nullptr;
}

// The callback carries no step number: tutorialPointClickBtnCallback works out from the game's
// state what the tap means.
void CookScene::showStepPointer(const Vec2& at, const Size& area) {
    uiManager_->showTutorialPointerImg(at, [this] { tutorialPointClickBtnCallback(); }, nullptr, area);
}

// The position is asked for when the delay is over, not now. The function passed in must therefore
// cope with a page or picker that has gone in the meantime.
void CookScene::showStepPointerAfter(float seconds, std::function<Vec2()> at, const Size& area) {
    runAfter(seconds, [this, at, area] { showStepPointer(at(), area); });
}

// ---- The first recipe ----

void CookScene::startDevelopTutorial() {
    // Main touch stays off while the pointer's own tap area leads the player. It comes back where
    // the player has to press a real button: the result page's confirm button or the product's
    // create button.
    uiManager_->setEnabledAllButtons(false);
    uiManager_->setEnabledMainTouch(false);
    createTutorialOverlay();
    // The tap on this box arrives as TAP_DEVELOP_START and hides it; tutorialHideDoneCallback then
    // puts the first pointer on the select-item button.
    uiManager_->showTutorialMsg(TAP_DEVELOP_START, TAP_DEVELOP_START, true, false, false, tapCallback());
}

void CookScene::tutorialPointClickBtnCallback() {
    // Tested first, because a new product may exist during this hint too. The branch for new
    // products would then take the tap and the flag would stay set.
    if (game_->isShowingCreateProductTutorial) {
        endCreateProductHint();
        return;
    }
    if (!developPage_) return;
    UICookDevelopPage* page = developPage_;
    // A new product means the recipe is already developed, so what is left is to produce it. The
    // tab is opened before the button's position is read, since the button stands on that tab.
    if (gameManager_->productManager->hasNewProduct()) {
        page->menuBtnCallback(kProduceTab, true);
        page->setTutorialProduce(kTutorialProduct);
        runAfter(0.1f, [this] { uiManager_->setEnabledMainTouch(true); });
        // This pointer has no callback: the tap has to reach the page's own create button, which
        // is why main touch is being turned on again.
        uiManager_->showTutorialPointerImg(page->getProductCreateBtnPosition(kTutorialProduct));
        return;
    }
    developTutorialStep();
}

// Each tap does what the pointer was showing and then points at the next target. The nine taps
// run: open the picker, item 6, dairy tab, item 41, spice tab, item 5, confirm, cooking method,
// develop. Because the branch follows from the page's state, a step whose action did not take
// effect is simply offered again.
void CookScene::developTutorialStep() {
    UICookDevelopPage* page = developPage_;
    // Read before any branch acts, since the actions below change these values.
    const int chosen = page->getSelectItemCount();
    const bool picking = page->isSelectingItem();
    // The picker's positions are read when the pointer is shown: it slides and builds its
    // tabs on first need.
    auto itemAt = [this](int itemId) {
        return [this, itemId] {
            UIItemPage* picker = developPage_ ? developPage_->getUIItemPage() : nullptr;
            return picker ? picker->getItemPosition(itemId) : Vec2();
        };
    };
    auto tabAt = [page](GameConstant::ItemType type) {
        UIItemPage* picker = page->getUIItemPage();
        return picker ? picker->getItemTypePosition(type) : Vec2();
    };
    UIItemPage* picker = page->getUIItemPage();
    // Without a picker the tab is -1, which matches neither wanted tab. The two branches that use
    // the picker without a null check are reached only when the tab matches, so there it exists.
    const int tab = picker ? static_cast<int>(picker->getCurrItemType()) : -1;

    if (chosen == 0 && !picking) {
        page->selectItemBtnCallback();
        // The wait covers the picker's slide into place. A later change of tab needs just 0.1
        // seconds, as the picker is already standing.
        showStepPointerAfter(0.3f, itemAt(kFirstItem), kItemArea);
    } else if (chosen == 0) {
        // The count goes from 0 to 1 while the first tab is still open, so the next tap lands in
        // the branch that switches to the dairy tab.
        if (picker) picker->itemBtnCallback(kFirstItem);
        showStepPointer(tabAt(kSecondTab), kTabArea);
    } else if (chosen == 1 && tab != kSecondTab) {
        if (picker) picker->itemMenuBtnCallback(kSecondTab);
        showStepPointerAfter(0.1f, itemAt(kSecondItem), kItemArea);
    } else if (chosen == 1) {
        picker->itemBtnCallback(kSecondItem);
        showStepPointer(tabAt(kThirdTab), kTabArea);
    } else if (chosen == 2 && tab != kThirdTab) {
        if (picker) picker->itemMenuBtnCallback(kThirdTab);
        showStepPointerAfter(0.1f, itemAt(kThirdItem), kItemArea);
    } else if (chosen == 2) {
        picker->itemBtnCallback(kThirdItem);
        showStepPointer(page->getItemPageConfirmBtnPosition(), kConfirmArea);
    } else if (picking) {
        // Three items are chosen but the picker is still open. Confirming closes it, and the
        // pointer waits for that before it moves to the cooking methods on the page.
        page->selectItemConfirmBtnCallback();
        showStepPointerAfter(
            0.3f, [this] { return developPage_ ? developPage_->getCookMethodPosition(kTutorialMethod) : Vec2(); },
            kMethodArea);
    } else if (!page->hasSelectedCookMethod()) {
        page->cookMethodBtnCallback(kTutorialMethod);
        showStepPointer(page->getDevelopBtnPosition(), kDevelopArea);
    } else {
        // No pointer follows. The guided steps go on from the result page, with the message whose
        // tap id is TAP_RESULT_LAST.
        page->developBtnCallback();
    }
}

// ---- Create-product hint ----

void CookScene::startCreateProductHint() {
    // Needs the cook page to be built, as the tab's position is read from it, and
    // isShowingCreateProductTutorial to be set, or the pointer's tap would be taken for a step of
    // the first recipe.
    uiManager_->setEnabledAllButtons(false);
    uiManager_->setEnabledMainTouch(false);
    uiManager_->hideHeader(true);
    engine::Node* overlay = createTutorialOverlay();
    const Vec2 tab = developPage_->getPageMenuBtnPosition(kProduceTab);
    addOverlaySprite(overlay, "tab_produce_light_01.png", tab, 2000);
    engine::Sprite* blink = addOverlaySprite(overlay, "tab_produce_light_02.png", tab, 2002);
    // One blink lasts 0.8 seconds: 0.3 out, 0.3 in, 0.2 at rest. The steady picture at z 2000 lies
    // beneath, so the tab stays lit while this one fades.
    blink->runAction(engine::RepeatForever::create(engine::Sequence::create(
        engine::FadeOut::create(0.3f), engine::FadeIn::create(0.3f), engine::DelayTime::create(0.2f))));
    engine::Sprite* mark = addOverlaySprite(overlay, "icon_surprisedmark.png", tab + Vec2(-120, 25), 2005);
    mark->runAction(engine::RepeatForever::create(
        engine::Sequence::create(engine::ScaleTo::create(0.5f, 1.1f), engine::ScaleTo::create(0.5f, 1.0f))));
    showStepPointer(tab, kProduceTabArea);
}

// Opens the produce tab on the player's behalf, because the tap went to the pointer's area and not
// to the tab itself. The flag is cleared at the end; from then on pointer taps belong to the first
// recipe again.
void CookScene::endCreateProductHint() {
    if (developPage_) developPage_->menuBtnCallback(kProduceTab, true);
    removeTutorialOverlay();
    DataManager::getInstance()->saveData(KEY_TUTORIAL_IS_SHOWN_CREATE_PRODUCT, true, true);
    uiManager_->setEnabledAllButtons(true);
    uiManager_->setEnabledMainTouch(true);
    game_->isShowingCreateProductTutorial = false;
}

// ---- Cook-sort hint ----

void CookScene::armCookSortHint() {
    // The page decides when the hint starts. The call goes through the common tap switch, where
    // TAP_SORT_HINT leads to startCookSortHint.
    if (developPage_) developPage_->setCookCategoryTutorialCallback([this] { tutorialTapBtnCallback(TAP_SORT_HINT); });
}

void CookScene::startCookSortHint() {
    if (!developPage_) return;
    uiManager_->setEnabledAllButtons(false);
    uiManager_->setEnabledMainTouch(false);
    uiManager_->hideHeader(true);
    // Disarmed at once, so that the page cannot start the hint a second time while it is running.
    developPage_->setCookCategoryTutorialCallback(nullptr);
    // Left empty for now; the tap on the first image fills it with arrows.
    createTutorialOverlay();
    const bool newUser = DataManager::getInstance()->loadData(kNewUserKey, false, true);
    // The first image depends on whether the player is new, the second is shared. The list must
    // keep two entries, as the steps that follow wait for ids 101 and 102.
    const std::vector<std::string> images = {newUser ? "tx_ctg_tu_01_01_firstuser.png" : "tx_ctg_tu_01_01_nowuser.png",
                                             "tx_ctg_tu_01_02.png"};
    uiManager_->showTutorialMsg(images, TAP_SORT_HINT, true, false, true, tapCallback());
    developPage_->setTutorialProduce(-1);
}

void CookScene::finishCookSortHint() {
    uiManager_->hideTutorialPointerImg();
    if (developPage_) {
        developPage_->setEnabledCookSortItemBtn(false);
        developPage_->setEnabledAllButton(true);
        // With the hooks gone, opening and closing the category lists is ordinary use again and
        // runs no hint steps.
        developPage_->setCookCategoryProduceOpenCallback(nullptr);
        developPage_->setCookCategoryProduceCloseCallback(nullptr);
        developPage_->setCookCategoryItemOpenCallback(nullptr);
        developPage_->setCookCategoryItemCloseCallback(nullptr);
    }
    // The one hint covers both messages, so both are marked as read.
    gameManager_->setTutorialMsgHasRead(GameConstant::TUTORIAL_MSG_INDEX_23);
    gameManager_->setTutorialMsgHasRead(GameConstant::TUTORIAL_MSG_INDEX_24);
    uiManager_->setEnabledAllButtons(true);
    uiManager_->setEnabledMainTouch(true);
    removeTutorialOverlay();
}

// ---- Photo-studio hint ----

void CookScene::startPhotoStudioHint() {
    uiManager_->showTutorialMsg(std::vector<std::string>{"tx_tu_photostudio_01.png", "tx_tu_photostudio_02.png"},
                                TAP_PHOTO_BASE, true, false, true, tapCallback());
}

// ---- Taps and hidden boxes ----

void CookScene::tutorialTapBtnCallback(int tapId) {
    switch (tapId) {
        // Nothing moves on yet: the next step waits in tutorialHideDoneCallback until the box has
        // gone.
        case TAP_DEVELOP_START:
        case TAP_RESULT_LAST:
            uiManager_->hideTutorialMsg(hideDoneCallback());
            break;
        case TAP_SORT_HINT:
            startCookSortHint();
            break;
        case TAP_SORT_FIRST_IMAGE:
            if (!tutorialOverlay_ || !developPage_) break;
            // The page counts its produce categories from 1, and each of the five gets an arrow 25
            // above its position.
            for (int category = 1; category <= 5; ++category) {
                engine::Sprite* arrow = addOverlaySprite(
                    tutorialOverlay_, "arrow_down.png", developPage_->getCookCategoryProducePosition(category) + Vec2(0, 25),
                    2005);
                // Anchored at the middle of its lower edge, so the offset is measured to the
                // arrow's tip. The two moves cancel out, up 20 and down 20, so the arrow does not
                // drift.
                arrow->setAnchorPoint(Vec2(0.5f, 0));
                arrow->runAction(engine::RepeatForever::create(
                    engine::Sequence::create(engine::MoveBy::create(0.3f, Vec2(0, 20)), engine::MoveBy::create(0.3f, Vec2(0, -20)))));
            }
            break;
        case TAP_SORT_SECOND_IMAGE:
            // Takes away the arrows but keeps the overlay itself, which finishCookSortHint
            // removes.
            if (tutorialOverlay_) tutorialOverlay_->removeAllChildren();
            uiManager_->hideTutorialMsg(hideDoneCallback());
            break;
        case TAP_PRODUCE_CATEGORY_OPENED:
            uiManager_->hideTutorialPointerImg();
            if (developPage_) developPage_->setEnabledCookSortCategoryBtn(false);
            break;
        case TAP_PRODUCE_CATEGORY_CLOSED:
            // Main touch is off for the 0.3 seconds in which the list closes, so no stray tap
            // comes between the two halves of the hint.
            uiManager_->setEnabledMainTouch(false);
            runAfter(0.3f, [this] {
                if (!developPage_) return;
                // The order counts: everything is turned off first, then the one button the player
                // should press is turned on.
                developPage_->setEnabledAllButton(false);
                developPage_->setEnabledCookSortItemBtn(true);
                uiManager_->setEnabledMainTouch(true);
                uiManager_->showTutorialPointerImg(developPage_->getCookSortItemBtnPosition());
            });
            break;
        case TAP_ITEM_CATEGORY_OPENED:
            // Opening the second list is enough to end the hint; its closing is not waited for.
            finishCookSortHint();
            break;
        case TAP_PHOTO_SECOND_IMAGE:
            uiManager_->setEnabledAllButtons(true);
            gameManager_->setTutorialMsgHasRead(GameConstant::TUTORIAL_MSG_INDEX_26);
            uiManager_->jumpToScene(GameConstant::TOP_MENU_TYPE_TOWN);
            break;
        default:
            // 10 goes on to 11 by itself; 204 and 301 need nothing.
            break;
    }
}

void CookScene::tutorialHideDoneCallback(int tapId) {
    switch (tapId) {
        case TAP_DEVELOP_START:
            // The tap on this pointer enters developTutorialStep with nothing chosen and the
            // picker closed, its first branch.
            if (developPage_) showStepPointer(developPage_->getSelectItemBtnPosition(), kSelectArea);
            break;
        case TAP_RESULT_LAST:
            uiManager_->setEnabledMainTouch(true);
            if (resultPage_) uiManager_->showTutorialPointerImg(resultPage_->getConfirmBtnPosition());
            break;
        case TAP_SORT_SECOND_IMAGE:
            if (!developPage_) break;
            // The hooks are in place before main touch returns, so the player's first tap already
            // finds them. They then report in turn: category list opened, category list closed,
            // item list opened.
            developPage_->setEnabledCookSortCategoryBtn(true);
            developPage_->setCookCategoryProduceOpenCallback([this] { tutorialTapBtnCallback(TAP_PRODUCE_CATEGORY_OPENED); });
            developPage_->setCookCategoryProduceCloseCallback([this] { tutorialTapBtnCallback(TAP_PRODUCE_CATEGORY_CLOSED); });
            developPage_->setCookCategoryItemOpenCallback([this] { tutorialTapBtnCallback(TAP_ITEM_CATEGORY_OPENED); });
            developPage_->setCookCategoryItemCloseCallback([this] { tutorialTapBtnCallback(204); });
            uiManager_->setEnabledMainTouch(true);
            uiManager_->showTutorialPointerImg(developPage_->getCookSortCategoryBtnPosition());
            break;
        default:
            break;
    }
}
