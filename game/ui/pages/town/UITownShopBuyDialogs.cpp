// The town shop's purchase dialogs: a yes/no question for a book or a tool, a quantity dialog
// for an ingredient, and the one-time hint that holding minus or plus repeats the step.
#include <cstdio>

#include "app/Game.h"
#include "app/LocalizedText.h"
#include "engine/actions/CompositeActions.h"
#include "engine/base/RefPtr.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/IntervalActions.h"
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Button.h"
#include "model/data/BookData.h"
#include "model/data/ItemData.h"
#include "model/data/ToolData.h"
#include "model/managers/BookManager.h"
#include "model/managers/GameManager.h"
#include "model/managers/ItemManager.h"
#include "model/managers/ToolManager.h"
#include "model/objects/Book.h"
#include "model/objects/Item.h"
#include "model/objects/Tool.h"
#include "services/DataManager.h"
#include "services/LocaleManager.h"
#include "ui/core/UIDialogNode.h"
#include "ui/pages/town/UITownShopPage.h"
#include "widgets/SmartButton.h"

using namespace engine;

namespace {

// Saved data is looked up by this text; changing it would show the hint again to players who have
// already dismissed it.
const char* const kLongPressKey = "KEY_TUTORIAL_IS_SHOWN_SHOP_LONG_PRESS";
const Color3B kBrown(105, 76, 42);

// Negative values are shown as 0, because converting them to unsigned would give an enormous
// number.
std::string grouped(long long value) {
    return Game::getNumToCommaString(static_cast<unsigned long long>(value < 0 ? 0 : value), 3, ",");
}

std::string numberText(int value) {
    // Room enough for any 32-bit int: the longest, -2147483648, takes 11 characters and the
    // terminator.
    char text[16];
    std::snprintf(text, sizeof(text), "%d", value);
    return text;
}

}  // namespace

// The largest purchase that the coins cover and that keeps the stock within 999. With 500 coins at
// a price of 30, 16 are affordable: owning 10 allows all 16, owning 990 allows only 9. A price of
// 0 or less is limited by the room alone, which also avoids dividing by zero.
int UITownShopPage::maxQuantity(int coins, int price, int owned) {
    const int room = 999 - owned;
    if (price <= 0) return room;
    const int affordable = coins / price;
    return affordable + owned > 999 ? room : affordable;
}

void UITownShopPage::buyBtnCallback(int index) {
    // In the tutorial one piece is bought at once, with no dialog in between.
    if (tutorial_) {
        pageparts::playSfx("sfx_btn_buy");
        if (buyCallback_) buyCallback_(index, 1);
        return;
    }
    // Two touches begun on two buy buttons both click: the second finds the first's dialog.
    if (dialog_ != nullptr) return;
    pageparts::playSfx("sfx_btn_normal");
    if (shopType_ == GameConstant::SHOP_TYPE_ITEM) openQuantityDialog(index);
    else openConfirmDialog(index);
}

void UITownShopPage::openConfirmDialog(int index) {
    std::string name;
    const bool japanese = LocaleManager::getInstance()->getLanguage() == 10;
    // The name is wrapped before it goes into the question. By default it gets a space on both
    // sides; in Japanese a book title is followed by a line break and a tool name by a single
    // space. An index without a book or tool leaves the name empty, and the dialog still opens.
    std::string wrap = " %s ";
    if (shopType_ == GameConstant::SHOP_TYPE_BOOK) {
        Book* book = bookManager_->getBook(index);
        if (book != nullptr) name = book->getBookData()->getName();
        if (japanese) wrap = "%s\n";
    } else {
        Tool* tool = toolManager_->getTool(index);
        if (tool != nullptr) name = tool->getToolData()->getName();
        if (japanese) wrap = "%s ";
    }
    UIDialogNode* dialog = UIDialogNode::createDialog([this] { dialogConfirmBtnCallback(); },
                                                      [this] { dialogCancelBtnCallback(); });
    if (dialog == nullptr) return;
    dialog_ = dialog;
    dialog->setPosition(Game::SCREEN_CENTER);
    // The tag keeps the index for dialogConfirmBtnCallback, which takes no arguments.
    dialog->setTag(index);
    addChild(dialog, 3025);
    dialog->setContentTxt(localizedFormat("GAME_TXT_SHOP_BUY_ASK", {TextFormat::format(wrap, {name})}));
    dialog->showByScale(false, 0.3f);
}

void UITownShopPage::dialogConfirmBtnCallback() {
    if (dialog_ == nullptr) return;
    // The index must be read before the dialog is hidden and let go. The field is cleared before
    // the buy callback runs, so that callback finds no dialog open, and a second tap on confirm
    // buys nothing.
    const int index = dialog_->getTag();
    dialog_->hide(true);
    dialog_ = nullptr;
    pageparts::playSfx("sfx_btn_buy");
    if (buyCallback_) buyCallback_(index, 1);
}

// Serves the confirm dialog and the quantity dialog alike. The field is cleared while the dialog
// is still shrinking, so a repeated tap does nothing.
void UITownShopPage::dialogCancelBtnCallback() {
    if (dialog_ == nullptr) return;
    dialog_->hideByScale(false, true, 0.3f);
    dialog_ = nullptr;
}

void UITownShopPage::openQuantityDialog(int index) {
    Item* item = itemManager_->getItem(index);
    if (item == nullptr) return;
    ItemData* data = item->getItemData();
    // Price and stock are read once here and passed to every step of the quantity; only the coins
    // are read afresh on each plus.
    const int price = isSale_ ? data->getPriceDiscount() : data->getPrice();
    const int owned = item->getQuantity();
    const std::string font = Game::getTxtFontName();

    // Created without callbacks: this dialog brings its own close and buy buttons in the content
    // node below.
    UIDialogNode* dialog = UIDialogNode::createDialog();
    if (dialog == nullptr) return;
    dialog_ = dialog;
    dialog->setPosition(Game::SCREEN_CENTER + Vec2(0, 40));
    dialog->setTag(index);
    addChild(dialog, 3025);

    Node* content = Node::create();
    content->setPosition(dialog->getContentTxtLabel()->getPosition() + Vec2(0, -50));
    dialog->addContentNode(content, 2010);
    pageparts::addSmartButton(content, "btn_close_off.png", "btn_close_on.png", "", Vec2(0, -190), 2000,
                              [this] { dialogCancelBtnCallback(); });
    pageparts::addText(content, LocaleManager::getInstance()->getString("GAME_TXT_SHOP_BUY_ASK_QUANTITY", ""), font, 22,
                       kBrown, Vec2(0.5f, 0.5f), Vec2(0, 140), 2000);

    Sprite* panel = pageparts::addFrame(content, "list_frame_small.png", Vec2(0, 40), 2000);
    const Vec2 mid(panel->getContentSize().width / 2, panel->getContentSize().height / 2);
    char picture[32];
    std::snprintf(picture, sizeof(picture), "mat_s_%03d.png", index);
    pageparts::addFrame(panel, picture, mid + Vec2(-140, 0), 2000)->setScale(0.85f);
    pageparts::addText(panel, data->getName(), font, 23, kBrown, Vec2(0, 0.5f), mid + Vec2(-60, 62), 2000);
    Sprite* totalBase = pageparts::addFrame(panel, "sub_base.png", mid + Vec2(130, 27), 2000);
    pageparts::addFrame(panel, "money_icon.png",
                        totalBase->getPosition() + Vec2(-totalBase->getContentSize().width / 2 + 2, 0), 2005)
        ->setScale(0.8f);
    // Starts at the price of one piece, matching the initial quantity of 1;
    // changeItemQuantityBtnCallback keeps the two in step.
    Label* total = Label::createWithTTF(grouped(price), "fonts/japanese.ttc", 23);
    total->setTextColor(Color4B(254, 228, 156, 255));
    total->enableOutline(Color4B(99, 45, 0, 255), 3);
    total->setAnchorPoint(Vec2(1, 0.5f));
    total->setPosition(totalBase->getPosition() + Vec2(60, 0));
    total->setTag(kTotalLabelTag);
    panel->addChild(total, 2005);

    Sprite* counterBase = pageparts::addFrame(panel, "frame_orange.png", totalBase->getPosition() + Vec2(-8, -80), 2000);
    Label* quantity = Label::createWithCharMap("Game/4_Town/num_buy_multiple.png", 20, 24, '0');
    quantity->setString("1");
    quantity->setPosition(counterBase->getPosition());
    // The label's tag is the real quantity and its string only the display. Both the step and the
    // confirm callback read the tag, so the two must be changed together.
    quantity->setTag(1);
    quantity->setName("quantity");
    panel->addChild(quantity, 2005);

    SmartButton* minus = SmartButton::create("btn_minus_off.png", "btn_minus_on.png", "btn_minus_off.png",
                                             TextureResType::PLIST);
    SmartButton* plus = SmartButton::create("btn_plus_off.png", "btn_plus_on.png", "btn_plus_off.png",
                                            TextureResType::PLIST);
    minus->setPosition(counterBase->getPosition() + Vec2(-60, 0));
    plus->setPosition(counterBase->getPosition() + Vec2(60, 0));
    panel->addChild(minus, 2005);
    panel->addChild(plus, 2005);
    for (SmartButton* button : {minus, plus}) {
        const bool isPlus = button == plus;
        // One handler serves click and long press, so holding and tapping obey the same limits. It
        // captures by value because it outlives this function; the labels and buttons it points to
        // sit in the same panel as the button that calls it.
        auto step = [this, price, owned, quantity, isPlus, total, minus, plus] {
            changeItemQuantityBtnCallback(price, owned, quantity, isPlus, total, minus, plus);
        };
        button->addClickEventListener([step](Ref*) { step(); });
        button->addLongPressEventListener([step](Ref*) { step(); });
    }
    pageparts::addText(panel, localizedFormat("GAME_TXT_SHOP_ITEM_NUM", {owned}), font, 20, kBrown, Vec2(0, 0.5f),
                       counterBase->getPosition() + Vec2(-75, 33), 2000);

    pageparts::addButton(content, "btn_buy_sml_off.png", "btn_buy_sml_on.png", "", Vec2(0, -100), 2000,
                         [this, index, quantity] { dialogItemConfirmBtnCallback(index, quantity); });
    dialog->showByScale(false, 0.3f);

    // Everything below belongs to the hint and is skipped once the key has been saved as true.
    if (DataManager::getInstance()->loadData(kLongPressKey, false, true)) return;
    Sprite* hint = Sprite::createWithSpriteFrameName("tx_longpress.png");
    hint->setAnchorPoint(Vec2(0.5f, 1.f));
    hint->setPosition(plus->getPosition() + Vec2(0, 90));
    hint->setVisible(false);
    panel->addChild(hint, 2010);
    // The hint waits 0.3 seconds, the time the dialog takes to scale up.
    hint->runAction(Sequence::create(DelayTime::create(0.3f), Show::create()));

    Node* layer = Node::create();
    layer->setVisible(false);
    // The layer goes on the page's parent when there is one, so that its order of 3600 puts it
    // above the whole page and the first tap lands on it instead of the dialog.
    Node* host = getParent() != nullptr ? getParent() : this;
    host->addChild(layer, 3600);
    layer->runAction(Sequence::create(DelayTime::create(0.3f), Show::create()));
    ui::Button* catcher = ui::Button::create("Game/bg/bg_black.png", "Game/bg/bg_black.png");
    catcher->setPosition(Game::SCREEN_CENTER);
    catcher->setScale(Game::SCREEN_SIZE.width, Game::SCREEN_SIZE.height);
    catcher->setCascadeOpacityEnabled(true);
    // Transparent rather than invisible, so that the button is not seen but still catches the tap.
    catcher->setOpacity(0);
    layer->addChild(catcher, 2000);
    // The layer may outlive the page and the dialog (it sits on the page's parent), so its
    // handler holds only the layer and its own reference to the hint image.
    RefPtr<Node> hintRef(hint);
    catcher->addClickEventListener([layer, hintRef](Ref*) { tutorialTapBtnCallback(layer, hintRef.get()); });
}

void UITownShopPage::tutorialTapBtnCallback(Node* layer, Node* hintImage) {
    // Saved only on the tap, so a hint that was never tapped away appears again with the next
    // quantity dialog.
    DataManager::getInstance()->saveData(kLongPressKey, true, true);
    // The reference held by the handler keeps the image alive even if its panel is gone; in that
    // case it has no parent and there is nothing to remove.
    if (hintImage != nullptr && hintImage->getParent() != nullptr) hintImage->removeFromParent();
    // The tap is still being delivered to the layer's own button: it goes at the next frame.
    layer->setVisible(false);
    // Until the layer is removed, its button must not take a second tap and run this again.
    for (Node* child : layer->getChildren())
        if (auto* widget = dynamic_cast<ui::Widget*>(child)) widget->setTouchEnabled(false);
    layer->runAction(RemoveSelf::create());
}

void UITownShopPage::changeItemQuantityBtnCallback(int price, int owned, Label* quantityLabel, bool plus,
                                                   Label* totalLabel, SmartButton*, SmartButton*) {
    const int q = quantityLabel->getTag();
    int step = 0;
    if (plus) {
        // Once the coins fall short of q (spent while the dialog is open) plus must not climb on.
        if (q >= maxQuantity(gameManager_->getCoin(), price, owned)) return;
        step = 1;
    } else {
        // The quantity never falls below 1. Minus does not look at the coins, so it still works
        // when they no longer cover the amount.
        if (q <= 1) return;
        step = -1;
    }
    pageparts::playSfx("sfx_btn_normal");
    quantityLabel->setTag(q + step);
    quantityLabel->setString(numberText(q + step));
    // Widened before multiplying, since the total can exceed an int: 999 pieces at 3,000,000 cost
    // 2,997,000,000. At a price of 120, going from 3 to 4 shows 480.
    totalLabel->setString(grouped(static_cast<long long>(price) * (q + step)));
}

void UITownShopPage::dialogItemConfirmBtnCallback(int index, Label* quantityLabel) {
    if (dialog_ == nullptr) return;
    // Read before the dialog is hidden, because the label belongs to the dialog's content and may
    // go with it.
    const int quantity = quantityLabel->getTag();
    dialog_->hide(true);
    dialog_ = nullptr;
    pageparts::playSfx("sfx_btn_buy");
    if (buyCallback_) buyCallback_(index, quantity);
}
