// The recipe page's three guided overlays: the book filter walk-through, the one-time scroll
// hint and the close pointer.
#include <cstdio>

#include "app/Game.h"
#include "engine/scene/Sprite.h"
#include "model/data/BookData.h"
#include "model/managers/BookManager.h"
#include "model/managers/GameManager.h"
#include "model/objects/Book.h"
#include "services/DataManager.h"
#include "ui/pages/kitchen/KitchenPageKit.h"
#include "ui/pages/kitchen/UIRecipePage.h"
#include "ui/widgets/SwipeBtnImage.h"
#include "widgets/SmartButton.h"

using namespace engine;
using namespace kitchenkit;

namespace {
// Saved the first time showScrollTutorial gets past its guards, and tested there on every later
// call.
const char* const kScrollShownKey = "KEY_TUTORIAL_IS_SHOWN_SCROLL_RECIPE";
const char* const kSearchShownKey = "KEY_TUTORIAL_IS_SHOWN_SEARCH_RECIPE";
// Tag for the scroll overlay's tap button. It matches neither 4 nor 5, so tutorialTapBtnCallback
// falls through to its last branch.
const int kScrollStep = -1;

// Builds the sprite frame name with a two-digit step, so step 4 gives "recipe_tu_04.png".
std::string stepText(int step) {
    char name[32];
    std::snprintf(name, sizeof name, "recipe_tu_%02d.png", step);
    return name;
}
}  // namespace

// The button, arrow and text are children of the overlay node, so their pointers are cleared
// together with it. A null tutorialTapBtn_ is how the other methods here recognise that the
// overlay has ended.
void UIRecipePage::removeTutorialNode() {
    if (tutorialNode_) tutorialNode_->removeFromParent();
    tutorialNode_ = nullptr;
    tutorialTapBtn_ = nullptr;
    tutorialArrow_ = nullptr;
    tutorialText_ = nullptr;
}

// Callers choose the parent: the walk-through and the scroll hint hang on the page's own parent,
// the close pointer on the base node. Positions must therefore be converted to the returned node's
// space.
Node* UIRecipePage::makeTutorialNode(Node* parent) {
    // A node left from an earlier overlay would keep its finger or veil with nothing to end it.
    removeTutorialNode();
    tutorialNode_ = Node::create();
    parent->addChild(tutorialNode_, 3600);
    return tutorialNode_;
}

void UIRecipePage::onExit() {
    // The HUD takes the page off the scene by its header button or a footer tab as well as by
    // the close button; an overlay on the scene must not outlive the page's visit.
    removeTutorialNode();
    UICustomPage::onExit();
}

void UIRecipePage::showSearchBookTutorial() {
    if (!getParent()) return;
    Node* node = makeTutorialNode(getParent());
    const Vec2 centre = node->convertToNodeSpace(Game::SCREEN_CENTER);
    addTapArea(node, "Game/bg/bg_black.png", centre, Game::SCREEN_SIZE, 2000, nullptr);
    // Sits above the veil (2005 against 2000) and starts at 1 by 1; its real place and scale are
    // set further down, once the first book has been ticked.
    tutorialTapBtn_ = addTapArea(node, "Game/bg/bg_black.png", centre, Size(1, 1), 2005, [this] { tutorialTapBtnCallback(); });
    tutorialText_ = Sprite::createWithSpriteFrameName(stepText(4));
    node->addChild(tutorialText_, 2000);
    tutorialArrow_ = Sprite::createWithSpriteFrameName("arrow_up.png");
    tutorialArrow_->setAnchorPoint(Vec2(0.5f, 1.f));
    node->addChild(tutorialArrow_, 2005);
    tutorialArrow_->runAction(bobbing(Vec2(0, -20), 0.f));

    const std::vector<Book*> owned = books_->getOwnList();
    // Uses mark 0 for the front of the owned list, without sound. The empty check matters because
    // front() on an empty vector is undefined.
    if (!owned.empty()) bookTickBtnCallback(owned.front()->getBookData()->getIndex(), 0, false);
    if (!tutorialTapBtn_) return;  // the tick's refresh may not end the overlay, but be sure
    tutorialTapBtn_->setTag(4);
    tutorialText_->setSpriteFrame(stepText(4));
    tutorialTapBtn_->setScale(swipeTapArea_->getScaleX(), swipeTapArea_->getScaleY());
    // The switch's position is in its own parent's space, so it goes through world space into the
    // overlay's. The arrow then sits 20 below that point and the text at (-70, -140) from it.
    const Vec2 world = swipeTapArea_->getParent()->convertToWorldSpace(swipeTapArea_->getPosition());
    tutorialTapBtn_->setPosition(node->convertToNodeSpace(world));
    tutorialArrow_->setPosition(tutorialTapBtn_->getPosition() - Vec2(0, 20));
    tutorialText_->setPosition(tutorialArrow_->getPosition() + Vec2(-70, -120));
}

// The button's tag is the whole state of the walk-through: 4 flips the select-all switch and moves
// to 5, 5 flips it again and ends the overlay, and the remaining tag closes the scroll hint.
void UIRecipePage::tutorialTapBtnCallback() {
    if (!tutorialTapBtn_) return;
    const int step = tutorialTapBtn_->getTag();
    if (step == 4) {
        bookSelectAllBtnCallback();
        // Tested again after the call because the lines below use the button and the text, which
        // removeTutorialNode sets to null.
        if (!tutorialTapBtn_) return;
        tutorialTapBtn_->setTag(5);
        tutorialText_->setSpriteFrame(stepText(5));
    } else if (step == 5) {
        bookSelectAllBtnCallback();
        removeTutorialNode();
        // At tutorial index 2 just the flag is stored. At other indexes the book list button
        // becomes touchable again and the pointer to the close button follows, after the old
        // overlay is gone.
        if (game_->getTutorialIndex() == 2) {
            DataManager::getInstance()->saveData(kSearchShownKey, true, true);
        } else {
            bookListBtn_->setTouchEnabled(true);
            showCloseTutorial();
        }
    } else {
        sfx("sfx_btn_normal");
        removeTutorialNode();
        // Undoes the full opacity that showScrollTutorial gave both buttons for the length of the
        // hint.
        scrollTopBtn_->setOpacity(0);
        scrollBottomBtn_->setOpacity(0);
    }
}

void UIRecipePage::showScrollTutorial() {
    if (touchBlocker && touchBlocker->isVisible()) return;
    // An overlay already up is left alone, since makeTutorialNode would remove it.
    if (tutorialNode_ || DataManager::getInstance()->loadData(kScrollShownKey, false, true)) return;
    if (!getParent() || !scrollableTable()) return;
    // Stored only after every guard has passed, so a list too short to scroll does not use up the
    // hint. Stored before the overlay is built, so leaving the page early does not bring it back.
    DataManager::getInstance()->saveData(kScrollShownKey, true, true);
    Node* node = makeTutorialNode(getParent());
    tutorialTapBtn_ = addTapArea(node, "Game/bg/bg_black.png", node->convertToNodeSpace(Game::SCREEN_CENTER),
                                 Game::SCREEN_SIZE, 2005, [this] { tutorialTapBtnCallback(); });
    tutorialTapBtn_->setOpacity(50);
    tutorialTapBtn_->setTag(kScrollStep);

    // Starts from the middle of the button's own content box, which makes the result independent
    // of its anchor point and parent.
    auto centreOf = [node](ui::Button* area) {
        const Size size = area->getContentSize();
        return node->convertToNodeSpace(area->convertToWorldSpace(Vec2(size.width / 2, size.height / 2)));
    };
    Sprite* up = Sprite::createWithSpriteFrameName("arrow_up.png");
    // The top anchor puts the arrow's upper edge on the button's centre; the down arrow below
    // mirrors this with a bottom anchor.
    up->setAnchorPoint(Vec2(0.5f, 1.f));
    up->setPosition(centreOf(scrollTopBtn_));
    node->addChild(up, 2005);
    up->runAction(bobbing(Vec2(0, -20), 0.f));
    Sprite* down = Sprite::createWithSpriteFrameName("arrow_down.png");
    down->setAnchorPoint(Vec2(0.5f, 0.f));
    down->setPosition(centreOf(scrollBottomBtn_));
    node->addChild(down, 2005);
    down->runAction(bobbing(Vec2(0, 20), 0.f));
    Sprite* topText = Sprite::createWithSpriteFrameName("recipe_scroll_top.png");
    topText->setAnchorPoint(Vec2(0.f, 1.f));
    // The arrow is anchored at its horizontal middle, so half its width to the right is its right
    // edge, where the text begins.
    topText->setPosition(up->getPosition() + Vec2(up->getContentSize().width / 2, 20));
    node->addChild(topText, 2005);
    Sprite* downText = Sprite::createWithSpriteFrameName("recipe_scroll_down.png");
    downText->setAnchorPoint(Vec2(0.f, 0.f));
    downText->setPosition(down->getPosition() + Vec2(down->getContentSize().width / 2, -20));
    node->addChild(downText, 2005);
    scrollTopBtn_->setOpacity(255);
    scrollBottomBtn_->setOpacity(255);
}

// This overlay has no tap button, so tutorialTapBtnCallback returns at once while it is up. It
// goes through removeTutorialNode, for example when the page exits.
void UIRecipePage::showCloseTutorial() {
    Node* node = makeTutorialNode(getBaseNode());
    Sprite* finger = addFrame(node, "finger_b_00.png", closeBtn_->getPosition() + Vec2(20, 120), 2008);
    finger->setName("finger");
    finger->runAction(bobbing(Vec2(0, -20), 0.2f));
}
