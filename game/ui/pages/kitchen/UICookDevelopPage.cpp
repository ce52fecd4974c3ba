/*
 * Builds the two-tab kitchen page, runs the develop tab and switches to the produce tab, which is
 * built on first use. Tapping the slot area slides the content down and the ingredient picker up;
 * picks fill slots, a tap on a filled slot gives its ingredient back, and the develop button hands
 * the chosen ids and cook method to the owner's callback. Much of the state lives in the nodes
 * themselves: visibility and tags tell which slots are empty, what they hold and which method is
 * chosen. Nodes placed in the page's parent need explicit removal, by remove() or the destructor.
 */
#include "ui/pages/kitchen/UICookDevelopPage.h"

#include "app/Game.h"
#include "engine/actions/CompositeActions.h"
#include "engine/actions/EaseActions.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/IntervalActions.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/EditBox.h"
#include "engine/ui/TableView.h"
#include "model/managers/GameManager.h"
#include "ui/pages/kitchen/KitchenUi.h"
#include "ui/pages/kitchen/UIItemPage.h"
#include "widgets/SmartButton.h"

using engine::Vec2;
using namespace kitchenui;

namespace {
// Centre of the page's frame in base node coordinates; the layout below is written as offsets from
// it.
const Vec2 kFrame(0, 60);
const float kSlideShort = 0.15f;
const float kSlideSlots = 0.3f;
// The slot row rises by this much when the picker opens and drops by the same amount when it
// closes, so the two moves cancel out.
const float kSlotLift = 145.f;

const char* const kBlankImage = "mat_s_000_blank.png";
const char* const kBlankName = "tx_s_foodstuff_mat_000_blank.png";

// Swallows taps for the time a panel slides.
void blockBriefly(engine::Node* blocker) {
    if (!blocker) return;
    // A slide that starts during an earlier one restarts the wait, so the blocker stays up for the
    // full time again.
    blocker->stopAllActions();
    // The 0.3 seconds match kSlideSlots, the longest of the picker's slides, so the slots cannot
    // be tapped or the picker toggled while the row still moves.
    blocker->runAction(engine::Sequence::create(engine::Show::create(), engine::DelayTime::create(0.3f),
                                                engine::Hide::create()));
}
}  // namespace

UICookDevelopPage* UICookDevelopPage::create(DevelopCallback develop, ProduceCallback produce) {
    return adoptPage(new UICookDevelopPage(), std::move(develop), std::move(produce));
}

UICookDevelopPage::~UICookDevelopPage() {
    // The overlay's and blocker's buttons call this page; they must not outlive it. While the
    // scene itself is being torn down its children go with it and are left alone here.
    for (engine::Node* node : {static_cast<engine::Node*>(pickerBlocker_.get()), pickerParent_.get(), scrollTutorial_.get()})
        if (node && node->getParent() && node->getParent()->isRunning()) node->removeFromParent();
    // The table and the edit box call back into this page, so they are detached before the page's
    // members go.
    if (table_) {
        table_->setDataSource(nullptr);
        table_->setDelegate(nullptr);
    }
    if (editBox_) editBox_->setDelegate(nullptr);
}

// Order matters: buildDevelopTab() reads the width of frame_, and menuBtnCallback() touches the
// frame, the paper, both tab buttons and the slot row, so it comes last.
void UICookDevelopPage::setup(DevelopCallback develop, ProduceCallback produce) {
    setupBaseNode();
    dimBackground->setOpacity(0);
    gameManager_ = Game::getInstance()->getGameManager();
    if (gameManager_) {
        bookManager_ = gameManager_->bookManager;
        itemManager_ = gameManager_->itemManager;
        productManager_ = gameManager_->productManager;
    }
    developCallback_ = std::move(develop);
    produceCallback_ = std::move(produce);
    selectedCount_ = 0;
    searchText_.clear();
    productList_.clear();

    engine::Node* base = getBaseNode();
    // Holds what slides away when the picker opens. The slot row is hung on the base node instead,
    // so it stays on screen.
    contentNode_ = engine::Node::create();
    base->addChild(contentNode_, 2000);
    addSprite(contentNode_, "frame_back.png", kFrame, 10);
    // The frame and the paper share place and depth; menuBtnCallback() shows one of them,
    // depending on the tab.
    frame_ = addSprite(contentNode_, "frame_on.png", kFrame, 2000);
    paper_ = addSprite(contentNode_, "frame_foodlist_paper.png", kFrame, 2000);
    tabBtns_[0] = addButton(contentNode_, "tab_developmen_off.png", "tab_developmen_on.png", "tab_developmen_on.png",
                            kFrame + Vec2(-150, 440), 5, [this] { menuBtnCallback(0, true); });
    tabBtns_[1] = addButton(contentNode_, "tab_produce_off.png", "tab_produce_on.png", "tab_produce_on.png",
                            kFrame + Vec2(150, 440), 5, [this] { menuBtnCallback(1, true); });
    buildDevelopTab();
    menuBtnCallback(0, false);
}

void UICookDevelopPage::buildDevelopTab() {
    developPanel_ = engine::Node::create();
    contentNode_->addChild(developPanel_, 3000);
    addSprite(developPanel_, "tx_foodselect.png", kFrame + Vec2(0, 350), 2000);

    slotRow_ = engine::Node::create();
    getBaseNode()->addChild(slotRow_, 2005);
    float slotHeight = 0;
    for (int i = 0; i < SLOT_COUNT; ++i) {
        // Centres lie at x -175, 0 and 175, all at y 310 (60 + 250).
        const Vec2 at = kFrame + Vec2(175.f * i - 175.f, 250);
        engine::Sprite* slotFrame = addSprite(slotRow_, "btn_foodselect_" + std::to_string(i + 1) + ".png", at, 2000);
        slotHeight = slotFrame->getContentSize().height;
        // A visible mark means the slot is empty. It must agree with the image's tag and with
        // selectedCount_; chooseItemBtnCallback() and deselectItemBtnCallback() change all three
        // together.
        emptyMarks_[i] = addSprite(slotRow_, "nothin.png", at, 2001);
        slotBtns_[i] = addSmartButton(slotRow_, "btn_foodselect_blank.png", "btn_foodselect_blank.png", "", at, 2000,
                                      [this, i] { deselectItemBtnCallback(i); });
        const engine::Size bs = slotBtns_[i]->getContentSize();
        slotImages_[i] = addSprite(slotBtns_[i], kBlankImage, Vec2(bs.width / 2, bs.height / 2), 2001);
        // The tag carries the ingredient id of the slot, -1 for none.
        slotImages_[i]->setTag(-1);
        slotNames_[i] = addSprite(slotBtns_[i], kBlankName, slotImages_[i]->getPosition() + Vec2(0, 55), 2002);
    }
    // Lies over the slot buttons (2010 against 2000), so at rest a tap on the row opens the
    // picker. While the picker is open this area is hidden and the slot buttons below receive the
    // taps.
    selectItemBtn_ = addTouchArea(slotRow_, "Game/bg/bg_black_150.png", Vec2(kFrame.x, kFrame.y + 250),
                                  frame_->getContentSize().width - 100, slotHeight, 2010,
                                  [this] { selectItemBtnCallback(); });

    const Vec2 methodTitle = kFrame + Vec2(0, 120);
    addSprite(developPanel_, "tx_cookmethod_select.png", methodTitle, 2000);
    developBtn_ = addSmartButton(developPanel_, "btn_develop_off.png", "btn_develop_on.png", "", kFrame + Vec2(-20, -330),
                                 2000, [this] { developBtnCallback(); });
    // j is the place in the display order, not the method. A method that is not owned is skipped
    // but its place stays free, so the others keep their positions.
    for (int j = 0; j < GameConstant::COOK_METHOD_TYPE_COUNT; ++j) {
        const auto method = static_cast<GameConstant::CookMethodType>(GameConstant::GAME_COOK_METHOD_SORT_ARRAY[j]);
        if (!gameManager_ || !gameManager_->isOwnedCookMethod(method)) continue;
        const std::string image = "btn_method" + std::to_string(method + 1) + ".png";
        // Four buttons in the upper row, at x -213, -71, 71 and 213 for j 0 to 3; from j 4 on the
        // lower row runs -145, 0, 145.
        const Vec2 offset = j < 4 ? Vec2((j - 1.5f) * 142.f, 75) : Vec2((j - 4) * 145.f - 145.f, -75);
        engine::ui::Button* button = addButton(developPanel_, image, image, image,
                                               Vec2(methodTitle.x, methodTitle.y - 200) + offset, 2000,
                                               [this, method] { cookMethodBtnCallback(method); });
        // The tag is how cookMethodBtnCallback() and getCookMethodBtn() find the button again.
        button->setTag(method);
        methodBtns_.push_back(button);
    }
    methodCursor_ = addSprite(developPanel_, "method_select.png", Vec2(), 2001);
    // Hidden means that no method is chosen yet; once shown, its tag holds the method.
    methodCursor_->setVisible(false);
    const float hintY = developBtn_->getPositionY() + 80;
    developHint_ = addSprite(developPanel_, "cook_dialog.png", Vec2(kFrame.x, hintY), 2001);
    developHint_->setVisible(false);
    // Remembers the resting height, here -190 (60 - 330 + 80), so that developBtnCallback() can
    // put the hint back after an interrupted bounce.
    developHint_->setTag(static_cast<int>(hintY));
}

void UICookDevelopPage::menuBtnCallback(int tab, bool withSound) {
    if (tab != 0 && tab != 1) return;
    if (withSound) sfx("sfx_btn_tap");
    // Built on the first visit, so the produce tab's members stay null until then.
    if (tab == 1 && !producePanel_) buildProduceTab();
    frame_->setVisible(tab == 0);
    // The open tab's button is disabled, and isShowingProducePage() relies on that.
    tabBtns_[0]->setEnabled(tab != 0);
    tabBtns_[0]->setLocalZOrder(tab == 0 ? 15 : 5);
    if (developPanel_) developPanel_->setVisible(tab == 0);
    paper_->setVisible(tab == 1);
    tabBtns_[1]->setEnabled(tab != 1);
    tabBtns_[1]->setLocalZOrder(tab == 1 ? 15 : 5);
    if (producePanel_) producePanel_->setVisible(tab == 1);
    slotRow_->setVisible(tab == 0);
    // createProduct() merely raises the flag; the clearing waits until the develop tab is shown
    // again.
    if (tab == 0 && clearSlotsFlag_) clearSlots();
}

void UICookDevelopPage::clearSlots() {
    // After a production the owned counts changed: start the develop tab afresh.
    methodCursor_->setVisible(false);
    // The flag is still up here, which keeps deselectItemBtnCallback() silent, and the picker is
    // still alive to take the ingredients back. Both would change if this ran after the lines
    // below.
    for (int i = 0; i < SLOT_COUNT; ++i) deselectItemBtnCallback(i);
    if (pickerParent_) pickerParent_->removeFromParent();
    if (pickerButtonNode_) pickerButtonNode_->removeFromParent();
    pickerParent_.reset();
    pickerButtonNode_ = nullptr;
    okBtn_ = nullptr;
    // The picker was a child of the removed parent node. With the pointer null, the next opening
    // or pick creates a new one.
    picker_ = nullptr;
    if (selectItemBtn_) selectItemBtn_->setVisible(true);
    contentNode_->stopAllActions();
    // The content may be a screen below if the picker was open, so it is put back without a slide.
    contentNode_->setPosition(Vec2());
    clearSlotsFlag_ = false;
}

void UICookDevelopPage::chooseItemBtnCallback(int itemId) {
    if (selectedCount_ > 2) return;
    int slot = -1;
    // Takes the lowest empty index: with slots 0 and 2 filled, the pick goes into slot 1.
    for (int i = 0; i < SLOT_COUNT && slot < 0; ++i)
        if (emptyMarks_[i]->isVisible()) slot = i;
    if (slot < 0) return;
    // A pre-fill may come before the picker was ever opened; it is created here, off screen,
    // because its quantities decide whether the pick is allowed.
    if (!picker_) createPicker();
    // A slot takes only what the picker still shows, whoever asks: a recipe pre-fill may name an
    // ingredient never owned or run out.
    if (!picker_ || picker_->getShownQuantity(itemId) < 1) return;
    sfx("sfx_btn_normal");
    emptyMarks_[slot]->setVisible(false);
    slotImages_[slot]->setSpriteFrame(numbered("mat_s_", itemId));
    slotNames_[slot]->setSpriteFrame(numbered("tx_s_foodstuff_mat_", itemId));
    slotImages_[slot]->setTag(itemId);
    ++selectedCount_;
    // Lowers just the quantity the picker shows. With two of an ingredient, it can fill two slots
    // and a third pick is refused.
    picker_->addQuantity(itemId, -1);
}

void UICookDevelopPage::deselectItemBtnCallback(int slot) {
    // Ignoring an empty slot keeps selectedCount_ from falling below the real number of filled
    // slots.
    if (slot < 0 || slot >= SLOT_COUNT || emptyMarks_[slot]->isVisible()) return;
    if (!clearSlotsFlag_) sfx("sfx_btn_normal");
    emptyMarks_[slot]->setVisible(true);
    // Reads the id from the tag, so it has to run before the tag is reset to -1 below.
    if (picker_) picker_->addQuantity(slotImages_[slot]->getTag(), +1);
    slotImages_[slot]->setSpriteFrame(kBlankImage);
    slotNames_[slot]->setSpriteFrame(kBlankName);
    slotImages_[slot]->setTag(-1);
    --selectedCount_;
}

// Nodes added to the parent do not leave with the page by themselves, which is why remove() and
// the destructor take them out.
void UICookDevelopPage::addToParent(engine::Node* node, int z) {
    engine::Node* parent = getParent() ? getParent() : this;
    parent->addChild(node, z);
}

void UICookDevelopPage::createPicker() {
    const float screenHeight = Game::SCREEN_SIZE.height;
    pickerButtonNode_ = engine::Node::create();
    // Both picker nodes start one screen height below and are slid to zero by
    // selectItemBtnCallback().
    pickerButtonNode_->setPosition(Vec2(0, -screenHeight));
    getBaseNode()->addChild(pickerButtonNode_, 3000);
    okBtn_ = addSmartButton(pickerButtonNode_, "btn_ok_off.png", "btn_ok_on.png", "", kFrame + Vec2(0, 250), 2000,
                            [this] { selectItemConfirmBtnCallback(); });
    pickerParent_ = engine::Node::create();
    pickerParent_->setPosition(Vec2(0, -screenHeight));
    // The RefPtr keeps the node valid even if the parent drops it first.
    addToParent(pickerParent_.get(), 3005);
    picker_ = UIItemPage::createWithItemCallback([this](int itemId) { chooseItemBtnCallback(itemId); });
    if (!picker_) return;
    picker_->setPosition(Vec2(Game::SCREEN_CENTER.x, okBtn_->getPositionY()));
    pickerParent_->addChild(picker_, 2000);
    picker_->show();
}

void UICookDevelopPage::selectItemBtnCallback() {
    sfx("sfx_btn_normal");
    if (!picker_) createPicker();
    // Made once and reused for later slides; remove() drops it, and the next opening makes
    // another.
    if (!pickerBlocker_) {
        pickerBlocker_ = engine::ui::Button::create("Game/bg/bg_black.png", "Game/bg/bg_black.png");
        pickerBlocker_->setPosition(Game::SCREEN_CENTER);
        pickerBlocker_->setScale(Game::SCREEN_SIZE.width, Game::SCREEN_SIZE.height);
        pickerBlocker_->setCascadeOpacityEnabled(true);
        pickerBlocker_->setOpacity(0);
        pickerBlocker_->setVisible(false);
        addToParent(pickerBlocker_.get(), 3050);
    }
    // Hiding this area also serves as the state that isSelectingItem() reads.
    selectItemBtn_->setVisible(false);
    contentNode_->stopAllActions();
    contentNode_->runAction(engine::MoveTo::create(kSlideShort, Vec2(0, -Game::SCREEN_SIZE.height)));
    // MoveBy is relative, so each lift needs one matching drop in selectItemConfirmBtnCallback(),
    // or the row drifts by 145.
    slotRow_->runAction(engine::EaseBackOut::create(engine::MoveBy::create(kSlideSlots, Vec2(0, kSlotLift))));
    for (engine::Node* node : {pickerParent_.get(), pickerButtonNode_}) {
        node->stopAllActions();
        node->runAction(engine::EaseOut::create(engine::MoveTo::create(kSlideShort, Vec2()), 3.f));
    }
    blockBriefly(pickerBlocker_.get());
}

// Reverses the opening slides. The filled slots stay as they are, since picks took effect when
// they were tapped.
void UICookDevelopPage::selectItemConfirmBtnCallback() {
    sfx("sfx_btn_normal");
    selectItemBtn_->setVisible(true);
    contentNode_->stopAllActions();
    contentNode_->runAction(engine::EaseBackOut::create(engine::MoveTo::create(kSlideShort, Vec2())));
    slotRow_->runAction(engine::EaseBackOut::create(engine::MoveBy::create(kSlideSlots, Vec2(0, -kSlotLift))));
    for (engine::Node* node : {pickerParent_.get(), pickerButtonNode_}) {
        // The parent node is null after remove().
        if (!node) continue;
        node->stopAllActions();
        node->runAction(engine::MoveTo::create(kSlideShort, Vec2(0, -Game::SCREEN_SIZE.height)));
    }
    blockBriefly(pickerBlocker_.get());
}

void UICookDevelopPage::cookMethodBtnCallback(GameConstant::CookMethodType method) {
    sfx("sfx_btn_normal");
    for (engine::ui::Button* button : methodBtns_) {
        // A method without a button, such as one not owned, leaves the cursor and its tag
        // unchanged.
        if (button->getTag() != method) continue;
        methodCursor_->setPosition(button->getPosition());
        methodCursor_->setVisible(true);
        methodCursor_->setTag(method);
    }
    // The hint asks for a method, so choosing one ends it early.
    if (developHint_->isVisible()) {
        developHint_->stopAllActions();
        developHint_->setVisible(false);
    }
}

void UICookDevelopPage::developBtnCallback() {
    if (methodCursor_->isVisible()) {
        // A method without ingredients gives just the tap sound and no callback.
        if (selectedCount_ == 0) {
            sfx("sfx_btn_normal");
            return;
        }
        sfx("sfx_btn_develop");
        // Ids go out in slot order with duplicates kept: slots 5, empty, 5 give {5, 5}.
        std::vector<int> ids;
        for (engine::Sprite* image : slotImages_)
            if (image->getTag() != -1) ids.push_back(image->getTag());
        if (developCallback_) developCallback_(ids, static_cast<GameConstant::CookMethodType>(methodCursor_->getTag()));
        return;
    }
    sfx("sfx_btn_normal");
    // A tap during the hint restarts it. Without the reset to the resting height, a bounce cut off
    // halfway would leave the hint higher each time.
    if (developHint_->isVisible()) {
        developHint_->stopAllActions();
        developHint_->setPositionY(static_cast<float>(developHint_->getTag()));
    } else {
        developHint_->setVisible(true);
    }
    // The zero-length fade-in undoes the previous run's fade-out. The hint then holds for 1 second
    // and fades for 0.3, while the bounce below runs beside it.
    developHint_->runAction(engine::Sequence::create(engine::FadeIn::create(0), engine::DelayTime::create(1.0f),
                                                     engine::FadeOut::create(0.3f), engine::Hide::create()));
    developHint_->runAction(engine::Sequence::create(engine::MoveBy::create(0.1f, Vec2(0, 15)),
                                                     engine::MoveBy::create(0.2f, Vec2(0, -15))));
}

void UICookDevelopPage::remove() {
    for (engine::Node* node : {static_cast<engine::Node*>(pickerBlocker_.get()), pickerParent_.get(), scrollTutorial_.get()})
        if (node && node->getParent()) node->removeFromParent();
    pickerBlocker_.reset();
    pickerParent_.reset();
    scrollTutorial_.reset();
    // The picker went with its parent node, so the plain pointer must not be kept.
    picker_ = nullptr;
}

bool UICookDevelopPage::hasSelectedCookMethod() const { return methodCursor_ && methodCursor_->isVisible(); }

bool UICookDevelopPage::isSelectingItem() const { return selectItemBtn_ && !selectItemBtn_->isVisible(); }

bool UICookDevelopPage::isShowingProducePage() const { return tabBtns_[1] && !tabBtns_[1]->isEnabled(); }

engine::ui::Button* UICookDevelopPage::getPageMenuBtn(int tab) const {
    return tab == 0 || tab == 1 ? tabBtns_[tab] : nullptr;
}

Vec2 UICookDevelopPage::getPageMenuBtnPosition(int tab) const { return worldPosition(getPageMenuBtn(tab)); }

engine::ui::Button* UICookDevelopPage::getCookMethodBtn(GameConstant::CookMethodType method) const {
    for (engine::ui::Button* button : methodBtns_)
        if (button->getTag() == method) return button;
    return nullptr;
}

Vec2 UICookDevelopPage::getCookMethodPosition(GameConstant::CookMethodType method) const {
    return worldPosition(getCookMethodBtn(method));
}

Vec2 UICookDevelopPage::getDevelopBtnPosition() const { return worldPosition(developBtn_); }

engine::ui::Button* UICookDevelopPage::getDevelopBtn() const { return developBtn_; }

Vec2 UICookDevelopPage::getSelectItemBtnPosition() const {
    // Where the button rests, whether or not the slot row is lifted over the open picker.
    return selectItemBtn_ ? getBaseNode()->convertToWorldSpace(selectItemBtn_->getPosition()) : Vec2();
}

// Tests picker_ rather than okBtn_, because remove() clears the picker while the button stays in
// the base node.
Vec2 UICookDevelopPage::getItemPageConfirmBtnPosition() const { return picker_ ? worldPosition(okBtn_) : Vec2(); }

int UICookDevelopPage::getSlotItemId(int slot) const {
    return slot >= 0 && slot < SLOT_COUNT ? slotImages_[slot]->getTag() : -1;
}

engine::ui::Button* UICookDevelopPage::getSlotBtn(int slot) const {
    return slot >= 0 && slot < SLOT_COUNT ? slotBtns_[slot] : nullptr;
}

engine::ui::Button* UICookDevelopPage::getItemPageConfirmBtn() const { return okBtn_; }
