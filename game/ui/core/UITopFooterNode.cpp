/*
 * Runs a tab bar in which a tap passes an optional question before the tab becomes current and the
 * owner is told. The current tab is marked by its button's own state, disabled and raised, so no
 * separate field holds it. A new badge's state is its visibility, loaded during setup and written
 * back by saveData once badgesChanged_ is set. Blocking the whole bar and locking it to one
 * tutorial tab work by different means, so neither undoes the other.
 */
#include "ui/core/UITopFooterNode.h"

#include <cstdio>

#include "app/Game.h"
#include "engine/actions/CompositeActions.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/IntervalActions.h"
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Button.h"
#include "services/AudioManager.h"
#include "services/DataManager.h"
#include "ui/core/UIDialogNode.h"
#include "ui/widgets/NewIconImage.h"
#include "ui/widgets/RewardCoinIconImage.h"
#include "widgets/SmartButton.h"
#include "ui/core/AnimationManager.h"

namespace {
const int kTabCount = GameConstant::TOP_MENU_TYPE_COUNT;
const float kRaise = 15.f;
const engine::Vec2 kNewBadgeOffset(-30, 60);
const engine::Vec2 kRewardBadgeOffset(-10, 0);
const engine::Vec2 kTicketOffset(-50, 65);
const char* const kTicketTimerKey = "UITopFooterNode.ticketSound";

// Guards the array indexes: the public methods that take a tab do nothing, or return an empty
// result, for a value outside 0 to kTabCount - 1 when they check it here.
bool isTab(int tab) { return tab >= 0 && tab < kTabCount; }

// Names the stored badge of a tab, for example "KEY_FOOTER_NEW_VISIBLE_2" for tab 2. Badges saved
// earlier are found only while this text and the order of the tabs stay the same.
std::string badgeKey(int tab) {
    char key[40];
    std::snprintf(key, sizeof(key), "KEY_FOOTER_NEW_VISIBLE_%d", tab);
    return key;
}

const char* hintImage(int tab) {
    switch (tab) {
        case 1: return "Game/0_Start/Tutorial/point_05.png";
        case 2: return "Game/0_Start/Tutorial/point_04.png";
        case 3: return "Game/0_Start/Tutorial/point_01.png";
        default: return "Game/0_Start/Tutorial/point_06.png";
    }
}

// An invisible button that swallows the taps on its image's area while it is shown.
engine::ui::Button* makeBlocker(const std::string& frame) {
    engine::ui::Button* blocker = engine::ui::Button::create(frame, frame, frame, engine::TextureResType::PLIST);
    blocker->setTouchEnabled(true);
    blocker->setCascadeOpacityEnabled(true);
    blocker->setOpacity(0);
    blocker->setVisible(false);
    return blocker;
}

// A short hop up and back, the flash of the items-added picture and the ticket bubble.
engine::FiniteTimeAction* hop() {
    // The moves cancel out, 15 up and 15 down over 0.3 s, but only if both finish. A hop stopped
    // halfway leaves its node too high, so whoever stops one has to put the node back in place.
    return engine::Sequence::create(engine::MoveBy::create(0.1f, engine::Vec2(0, kRaise)),
                                    engine::MoveBy::create(0.2f, engine::Vec2(0, -kRaise)));
}
}  // namespace

UITopFooterNode* UITopFooterNode::create(const TabCallback& callback) {
    auto* node = new UITopFooterNode();
    // A node that fails init or setup is deleted before it is autoreleased, so the caller gets
    // null and has nothing to clean up.
    if (!node->init() || !node->setup(callback)) {
        delete node;
        return nullptr;
    }
    node->autorelease();
    return node;
}

// A question still open in the scene would call back into a bar that is gone.
UITopFooterNode::~UITopFooterNode() { closeAskDialog(); }

// Tabs stand 125 apart around tab 2: tab 0 lies at width / 2 - 250, tab 4 at width / 2 + 250. This
// is the resting place, without the raise that pressBtn adds to the current tab.
engine::Vec2 UITopFooterNode::tabPosition(int tab) const {
    return engine::Vec2(getContentSize().width / 2 + 125.f * tab - 250.f, getContentSize().height / 2 + 75.f);
}

engine::Vec2 UITopFooterNode::ticketPosition() const { return tabPosition(3) + kTicketOffset; }

bool UITopFooterNode::setup(const TabCallback& callback) {
    tabCallback_ = callback;
    setupDone_ = false;
    badgesChanged_ = false;
    askTxt_.clear();
    ticketSoundArmed_ = true;

    engine::Sprite* background = engine::Sprite::createWithSpriteFrameName("footer.png");
    const engine::Size size = background->getContentSize();
    background->setPosition(engine::Vec2(size.width / 2, size.height / 2));
    addChild(background, 0);
    // Has to come before anything is placed by tabPosition, which works from the content size.
    setContentSize(size);

    for (int j = 0; j < kTabCount; ++j) {
        char image[40];
        std::snprintf(image, sizeof(image), "btn_%s.png", GameConstant::GAME_PAGE_NAME_ARRAY[j]);
        tabs_[j] = SmartButton::create(image, image, image, engine::TextureResType::PLIST);
        if (!tabs_[j]) return false;
        tabs_[j]->setPosition(tabPosition(j));
        tabs_[j]->setTouchEnabled(true);
        // The index is captured by value, so each button keeps its own tab after the loop has
        // moved on.
        tabs_[j]->addClickEventListener(
            [this, j](engine::Ref*) { menuBtnCallback(static_cast<GameConstant::TopMenuType>(j)); });
        addChild(tabs_[j], 2000);

        newBadges_[j] = NewIconImage::create();
        newBadges_[j]->setPosition(tabPosition(j) + kNewBadgeOffset);
        newBadges_[j]->setVisible(false);
        addChild(newBadges_[j], 2005);
        rewardBadges_[j] = RewardCoinIconImage::create();
        rewardBadges_[j]->setPosition(newBadges_[j]->getPosition() + kRewardBadgeOffset);
        rewardBadges_[j]->setVisible(false);
        addChild(rewardBadges_[j], 2005);

        if (j == 0) {
            branchTag_ = engine::Node::create();
            const engine::Vec2 at = tabPosition(0) + engine::Vec2(0, 75);
            engine::Sprite* tag = engine::Sprite::createWithSpriteFrameName("tag_brunch_store.png");
            tag->setPosition(at);
            branchTag_->addChild(tag, 0);
            branchNameLabel_ = engine::Label::createWithTTF("", Game::getTxtFontName(), 16, engine::Size(110, 26),
                                                            engine::TextHAlignment::CENTER,
                                                            engine::TextVAlignment::CENTER);
            branchNameLabel_->setOverflow(engine::Label::Overflow::SHRINK);
            branchNameLabel_->setTextColor(engine::Color4B(105, 76, 42, 255));
            branchNameLabel_->setPosition(at);
            branchTag_->addChild(branchNameLabel_, 2000);
            branchTag_->setVisible(false);
            addChild(branchTag_, 2000);
        }
    }

    addItemMsg_ = engine::Sprite::createWithSpriteFrameName("add_foodlist.png");
    addItemMsg_->setPosition(tabPosition(2) + engine::Vec2(0, 95));
    // Hidden by opacity and not by visibility, because showAddItemMsg brings it back by opacity
    // alone.
    addItemMsg_->setOpacity(0);
    addChild(addItemMsg_, 2003);

    ticketBubble_ = engine::Node::create();
    // Makes the picture and the number fade along with the bubble node, which is what
    // showPremiumTicket fades.
    ticketBubble_->setCascadeOpacityEnabled(true);
    ticketBubble_->setPosition(ticketPosition());
    ticketBubble_->addChild(engine::Sprite::createWithSpriteFrameName("premiumticket_number.png"), 2000);
    ticketLabel_ = engine::Label::createWithTTF("999", "fonts/japanese.ttc", 18);
    ticketLabel_->setTextColor(engine::Color4B(251, 232, 175, 255));
    ticketLabel_->enableOutline(engine::Color4B(129, 55, 19, 255), 2);
    ticketLabel_->setPosition(engine::Vec2(20, 5));
    ticketBubble_->addChild(ticketLabel_, 2005);
    ticketBubble_->setVisible(false);
    addChild(ticketBubble_, 2003);

    finger_ = engine::Sprite::createWithSpriteFrameName("finger_b_00.png");
    finger_->setVisible(false);
    AnimationManager::bobForever(finger_, engine::Vec2(0, -20));
    addChild(finger_, 2008);

    // The bar's blocker covers the bar alone, and each tab carries a guard of its own size that
    // rises with it: the tabs stand above the bar's top edge, and a disabled footer must hold
    // them whole without reaching over the page buttons placed just above the bar.
    footerBlocker_ = makeBlocker("footer.png");
    footerBlocker_->setPosition(engine::Vec2(size.width / 2, size.height / 2));
    addChild(footerBlocker_, 3000);
    for (int j = 0; j < kTabCount; ++j) {
        char image[40];
        std::snprintf(image, sizeof(image), "btn_%s.png", GameConstant::GAME_PAGE_NAME_ARRAY[j]);
        tabGuards_[j] = makeBlocker(image);
        const engine::Size tab = tabs_[j]->getContentSize();
        // The guard is a child of the tab, so this is in the tab's own coordinates: on a tab of
        // 120 by 140 it is centred at (60, 70).
        tabGuards_[j]->setPosition(engine::Vec2(tab.width / 2, tab.height / 2));
        tabs_[j]->addChild(tabGuards_[j], 3000);
    }

    // Loading comes before the first press so that a saved badge on the shop tab is cleared by
    // that press. setupDone_ turns true only afterwards, which keeps the press silent.
    loadData();
    pressBtn(GameConstant::TOP_MENU_TYPE_SHOP);
    setupDone_ = true;
    return true;
}

SmartButton* UITopFooterNode::getMenuBtn(GameConstant::TopMenuType tab) const { return isTab(tab) ? tabs_[tab] : nullptr; }

// Without an ask text the tab is pressed before the owner is told, so the callback already finds
// it current. With one, only pendingTab_ is noted and the bar stays as it is until the answer. A
// tap is dropped while a question is open or when the bar has no parent to hold the dialog.
void UITopFooterNode::menuBtnCallback(GameConstant::TopMenuType tab) {
    if (!isTab(tab)) return;
    if (askTxt_.empty()) {
        pressBtn(tab);
        if (tabCallback_) tabCallback_(tab);
        return;
    }
    if (askDialog_ || !getParent()) return;
    pendingTab_ = tab;
    UIDialogNode* dialog = UIDialogNode::createDialog([this] { dialogConfirmBtnCallback(); },
                                                      [this] { dialogCancalBtnCallback(); });
    if (!dialog) return;
    askDialog_ = dialog;
    dialog->setPosition(Game::SCREEN_CENTER + engine::Vec2(0, 50));
    // The dialog belongs to the bar's parent, so it does not go away with the bar by itself; the
    // destructor closes it.
    getParent()->addChild(dialog, 3025);
    dialog->setContentTxt(askTxt_);
    dialog->showByScale(false, 0.3f);
}

void UITopFooterNode::dialogConfirmBtnCallback() {
    if (!askDialog_) return;
    // Kept alive to the end of this call: the dialog's own button is what runs it.
    engine::RefPtr<UIDialogNode> dialog = askDialog_;
    askDialog_.reset();
    dialog->removeFromParent(true);
    // Cleared before the tab is chosen again, or menuBtnCallback would ask the same question once
    // more. Later taps go through unasked until setAskTxt sets a new text.
    askTxt_.clear();
    menuBtnCallback(static_cast<GameConstant::TopMenuType>(pendingTab_));
}

// The ask text stays set, so the next tap asks again. Letting go of the dialog at once is what
// allows that tap to open a new one.
void UITopFooterNode::dialogCancalBtnCallback() {
    if (!askDialog_) return;
    askDialog_->hideByScale(false, true, 0.3f);
    askDialog_.reset();
}

// The member is emptied first, and the local reference keeps the dialog alive until the removal is
// done. The ask text is kept.
void UITopFooterNode::closeAskDialog() {
    if (!askDialog_) return;
    engine::RefPtr<UIDialogNode> dialog = askDialog_;
    askDialog_.reset();
    dialog->removeFromParent(true);
}

// Height and enabled state change only together. Pressing the current tab again therefore does not
// raise it by another 15, and the tab that was current comes down by exactly what it went up.
void UITopFooterNode::pressBtn(GameConstant::TopMenuType tab) {
    if (!isTab(tab)) return;
    if (setupDone_) AudioManager::getInstance()->playSfx("sfx_btn_normal", false);
    for (int j = 0; j < kTabCount; ++j) {
        SmartButton* button = tabs_[j];
        if (j == tab) {
            if (button->isEnabled()) {
                button->setEnabled(false);
                button->setPositionY(button->getPositionY() + kRaise);
            }
        } else if (!button->isEnabled()) {
            button->setEnabled(true);
            button->setPositionY(button->getPositionY() - kRaise);
        }
    }
    // Opening a tab counts as having seen what is new there, so its badge goes and the change is
    // noted for saveData.
    if (newBadges_[tab]->isVisible()) {
        newBadges_[tab]->setVisible(false);
        placeRewardBadge(tab);
        badgesChanged_ = true;
    }
}

// Stacks the reward badge under the new badge: with the new badge at y 200 it sits at 150 while
// that one shows, and at 200 once it is hidden. A hidden badge keeps its position, so it can still
// serve as the reference.
void UITopFooterNode::placeRewardBadge(int tab) {
    const float y = newBadges_[tab]->getPositionY() - (newBadges_[tab]->isVisible() ? 50.f : 0.f);
    rewardBadges_[tab]->setPositionY(y);
}

// An empty name hides the tag's picture as well as the label, since both hang on branchTag_.
void UITopFooterNode::setBranchName(const std::string& name) {
    branchTag_->setVisible(!name.empty());
    branchNameLabel_->setString(name);
    branchNameLabel_->setOverflow(engine::Label::Overflow::NONE);
    branchNameLabel_->setOverflow(engine::Label::Overflow::SHRINK);
}

void UITopFooterNode::setNewIconVisible(GameConstant::TopMenuType tab, bool visible) {
    if (!isTab(tab)) return;
    // The current tab is the disabled one, and it takes no new badge because the player is already
    // on it. Hiding a badge is let through for any tab.
    if (visible && !tabs_[tab]->isEnabled()) return;
    newBadges_[tab]->setVisible(visible);
    placeRewardBadge(tab);
    badgesChanged_ = true;
}

void UITopFooterNode::setRewardCoinIconVisible(GameConstant::TopMenuType tab, bool visible) {
    if (isTab(tab)) rewardBadges_[tab]->setVisible(visible);
}

bool UITopFooterNode::isNewIconVisible(GameConstant::TopMenuType tab) const {
    return isTab(tab) && newBadges_[tab]->isVisible();
}

bool UITopFooterNode::isRewardCoinIconVisible(GameConstant::TopMenuType tab) const {
    return isTab(tab) && rewardBadges_[tab]->isVisible();
}

// Leaves the tabs' enabled and touch flags alone, so lifting the blockers brings back the same
// current tab and any tutorial lock.
void UITopFooterNode::setTouchEnabledAllButtons(bool enabled) {
    footerBlocker_->setVisible(!enabled);
    for (engine::ui::Button* guard : tabGuards_) guard->setVisible(!enabled);
}

// May be called again for another tab without a reset in between: the finger moves, and the
// earlier hint is removed before its replacement is added.
void UITopFooterNode::setTutorialTargetBtn(GameConstant::TopMenuType tab) {
    if (!isTab(tab)) return;
    finger_->setPosition(tabs_[tab]->getPosition() + engine::Vec2(30, 110));
    finger_->setVisible(true);
    if (tutorialHint_) tutorialHint_->removeFromParent(true);
    tutorialHint_ = engine::Sprite::create(hintImage(tab));
    tutorialHint_->setAnchorPoint(engine::Vec2(0.5f, 0));
    tutorialHint_->setPosition(engine::Vec2(getContentSize().width / 2, 0));
    tutorialHint_->setOpacity(0);
    addChild(tutorialHint_, 2006);
    tutorialHint_->runAction(engine::FadeIn::create(0.3f));
    // The lock uses the touch flag and not setEnabled, because the enabled state already tells
    // which tab is current.
    for (int j = 0; j < kTabCount; ++j) tabs_[j]->setTouchEnabled(j == tab);
    tutorialTarget_ = tab;
}

void UITopFooterNode::resetTutorialTargetBtn() {
    finger_->setVisible(false);
    if (tutorialHint_) {
        // The bar's child list holds the hint, so the pointer is cleared along with the removal; a
        // second reset then finds nothing to remove.
        tutorialHint_->removeFromParent(true);
        tutorialHint_ = nullptr;
    }
    for (SmartButton* tab : tabs_) tab->setTouchEnabled(true);
}

void UITopFooterNode::showAddItemMsg() {
    // A call during an earlier flash starts afresh: the old actions stop, and opacity and place
    // are restored so that a broken-off hop does not add up. The two new actions run side by side,
    // the hop for 0.3 s and the fade from 2 s to 2.3 s.
    addItemMsg_->stopAllActions();
    addItemMsg_->setOpacity(255);
    addItemMsg_->setPosition(tabPosition(2) + engine::Vec2(0, 95));
    addItemMsg_->runAction(engine::Sequence::create(engine::DelayTime::create(2.f), engine::FadeOut::create(0.3f)));
    addItemMsg_->runAction(hop());
}

void UITopFooterNode::showPremiumTicket(int tickets) {
    ticketLabel_->setString(std::to_string(tickets));
    // Several tickets granted in a row sound once: the first call disarms the sound, and a
    // zero-delay timer arms it again when the scheduler next runs it.
    if (ticketSoundArmed_) {
        AudioManager::getInstance()->playSfx("sfx_get_premium_ticket", false);
        ticketSoundArmed_ = false;
        scheduleOnce([this](float) { ticketSoundArmed_ = true; }, 0, kTicketTimerKey);
    }
    // A bubble still showing may be in the middle of a hop, so it is stopped and put back. A
    // hidden one needs no such step: its hop ended at 0.3 s, well before Hide at 1.3 s, or
    // hidePremiumTicket reset it.
    if (ticketBubble_->isVisible()) {
        ticketBubble_->stopAllActions();
        ticketBubble_->setPosition(ticketPosition());
    } else {
        ticketBubble_->setVisible(true);
    }
    // The last fade left the opacity at 0, so it has to be restored before each showing.
    ticketBubble_->setOpacity(255);
    ticketBubble_->runAction(engine::Sequence::create(engine::DelayTime::create(1.f), engine::FadeOut::create(0.3f),
                                                      engine::Hide::create()));
    ticketBubble_->runAction(hop());
}

// Stopping the actions also cancels the pending Hide, so the bubble is hidden directly, and its
// place is restored in case a hop was cut short.
void UITopFooterNode::hidePremiumTicket() {
    ticketBubble_->stopAllActions();
    ticketBubble_->setPosition(ticketPosition());
    ticketBubble_->setVisible(false);
}

// World position of the button's anchor point, read from the button itself, so the current tab's
// raise is included.
engine::Vec2 UITopFooterNode::getMenuBtnPosition(GameConstant::TopMenuType tab) const {
    if (!isTab(tab)) return engine::Vec2();
    return tabs_[tab]->convertToWorldSpaceAR(engine::Vec2());
}

// Writes the badge of each tab, not just the changed ones, since badgesChanged_ does not say which
// tab it was.
void UITopFooterNode::saveData() {
    if (!badgesChanged_) return;
    DataManager* store = DataManager::getInstance();
    for (int j = 0; j < kTabCount; ++j) store->saveData(badgeKey(j), newBadges_[j]->isVisible(), true);
    badgesChanged_ = false;
}

// Takes each new badge's visibility from the store, then moves a reward badge that is already
// showing to fit it.
void UITopFooterNode::loadData() {
    DataManager* store = DataManager::getInstance();
    for (int j = 0; j < kTabCount; ++j) {
        newBadges_[j]->setVisible(store->loadData(badgeKey(j), false, true));
        if (rewardBadges_[j]->isVisible()) placeRewardBadge(j);
    }
}
