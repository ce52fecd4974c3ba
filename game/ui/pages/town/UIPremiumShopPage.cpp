/*
 * Builds the ticket shop for one event and keeps its rows in step with the event's state. setup
 * makes the frame, the ticket count and one row per item. A row is known by its number from 1,
 * which is its index plus one in the label, icon and button vectors. A tap on a row's button
 * passes the event index and that number to the owner's callback and changes nothing here; the new
 * state appears when refresh or update reads the event again. When the event lookup gives null,
 * the page still opens, with zero tickets and no rows.
 */
#include "ui/pages/town/UIPremiumShopPage.h"

#include "app/Game.h"
#include "app/LocalizedText.h"
#include "engine/actions/IntervalActions.h"
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ScrollView.h"
#include "model/data/PremiumItemData.h"
#include "model/data/PremiumRewardData.h"
#include "model/data/ShopDesignData.h"
#include "model/managers/GameManager.h"
#include "model/managers/PremiumShopManager.h"
#include "model/managers/ShopDesignManager.h"
#include "model/objects/PremiumEvent.h"
#include "model/objects/PremiumItem.h"
#include "model/objects/ShopDesign.h"
#include "ui/core/UIDialogNode.h"
#include "widgets/SmartButton.h"

using namespace engine;

namespace {
const Color4B kTicketInk(251, 232, 175, 255);
const Color4B kTicketOutline(129, 55, 19, 255);

// Gives the ticket balance and the row prices the same ink and outline, so that both read as
// amounts of tickets.
void ticketLook(Label* label) {
    label->setTextColor(kTicketInk);
    label->enableOutline(kTicketOutline, 2);
}

// An item may carry several rewards, but its name and remaining text come from the first one. An
// empty list gives null, which both callers check before reading the type.
PremiumRewardData* firstReward(PremiumItem* item) {
    std::vector<PremiumRewardData*> rewards = item->getPremiumItemData()->getRewardDataList();
    return rewards.empty() ? nullptr : rewards.front();
}

// The reward type that stands for a shop design. Such an item is named through the design manager
// and shows no remaining count.
const int kDesignKind = 3;
}  // namespace

UIPremiumShopPage* UIPremiumShopPage::create(int event, const std::function<void()>& close,
                                             const std::function<void(int, int)>& buy) {
    return adoptPage(new UIPremiumShopPage(), event, close, buy);
}

UIPremiumShopPage::~UIPremiumShopPage() = default;

// event_ may stay null after the lookup, so everything below that reads it has a fallback. The
// callbacks are stored before any button is made.
void UIPremiumShopPage::setup(int event, const std::function<void()>& close, const std::function<void(int, int)>& buy) {
    setupBaseNode();
    gm_ = Game::getInstance()->getGameManager();
    shop_ = gm_->premiumShopManager;
    close_ = close;
    buy_ = buy;
    event_ = shop_->getPremiumEvent(event);
    Node* base = getBaseNode();

    Sprite* frame = pagekit::frame(base, "premium_exchange_office_frame.png", Vec2(0, 90), 0);
    // The title, panel, help button, close button and list are placed relative to this point, so
    // moving the frame moves them with it.
    const Vec2 f = frame->getPosition();
    const float h = Game::SCREEN_SIZE.height;
    // The head is added to the page, not to the base node, and starts raised by SCREEN_CENTER.y so
    // that showFrameUpImage can bring it down by that amount. With a screen height of 1136 its top
    // edge then rests at 1136 + (1386 - 1136) / 2 = 1261.
    head_ = pagekit::frame(this, "premium_exchange_office_head.png",
                           Vec2(Game::SCREEN_CENTER.x, Game::SCREEN_CENTER.y + h + (1386 - h) / 2), 3000,
                           Vec2(0.5f, 1.f));
    pagekit::button(base, "btn_close_off.png", "btn_close_on.png", "", f + Vec2(0, -405), 2000,
                    [this] { closeBtnCallback(); });
    Sprite* title = pagekit::frame(base, "tx_premium_exchange_office.png", f + Vec2(0, 400), 5);

    Sprite* panel = pagekit::frame(base, "premiumtick_frame.png", f + Vec2(-175, 340), 2000);
    const Size ps = panel->getContentSize();
    tickets_ = pagekit::text(panel, std::to_string(event_ ? event_->getPremiumTicket() : 0), "fonts/japanese.ttc", 20,
                             Color3B(251, 232, 175), Vec2(ps.width - 10, ps.height / 2 - 5), 2005, Vec2(1.f, 0.5f));
    ticketLook(tickets_);
    const std::string round = TextFormat::format(localizedOrEmpty("GAME_TXT_PREMIUM_ROUND"), {event}) +
                              (event_ ? event_->getDurationTxt() : std::string());
    pagekit::text(base, round, "fonts/japanese.ttc", 20, pagekit::bodyColour(), panel->getPosition() + Vec2(90, -5),
                  2000, Vec2(0.f, 0.5f));
    helpBtn_ = pagekit::button(base, "btn_premiumticket_help.png", "btn_premiumticket_help.png", "",
                               f + Vec2(225, 335), 2000, [this] { helpBtnCallback(true); });

    const Size view(550, 685);
    // Half the view size is taken off the frame's position, then 35 more downwards. For a frame at
    // (0, 90) this gives (-275, -287.5).
    list_ = pageparts::createScrollList(base, view, f - Vec2(view.width / 2, view.height / 2) + Vec2(0, -35));
    if (event_) {
        int number = 0;
        // Numbers follow the order of the event's item list. refresh indexes the same list by
        // number, so that order must not change while the page is open.
        for (PremiumItem* item : event_->getPremiumItemList()) addInformToScrollView(item, ++number);
    }

    // The touch area grows by the title's height and its point rises by half of that, which takes
    // in the title above the frame without moving the lower edge.
    const float th = title->getContentSize().height;
    setBackgroundTouch([this] { closeBtnCallback(); },
                       Size(frame->getContentSize().width, frame->getContentSize().height + th), Vec2(f.x, f.y + th / 2));
}

// A limit of 5 with 2 bought gives 3 left. A design gets a fixed text instead.
std::string UIPremiumShopPage::remainText(PremiumItem* item) const {
    PremiumRewardData* reward = firstReward(item);
    if (reward && reward->getType() == kDesignKind) return localizedOrEmpty("GAME_TXT_PREMIUM_ITEM_SHOP_DESIGN");
    return localizedFormat("GAME_TXT_PREMIUM_ITEM_REMAIN",
                           {item->getPremiumItemData()->getLimit() - item->getBoughtCount()});
}

// Adds one entry to each of icons_, names_, remains_ and buttons_. They must stay the same length,
// because refresh and the getters use one index for all of them. event_ is read here without a
// check, so call this only with an event set.
void UIPremiumShopPage::addInformToScrollView(PremiumItem* item, int number) {
    PremiumItemData* data = item->getPremiumItemData();
    PremiumRewardData* reward = firstReward(item);
    const int kind = reward ? reward->getType() : -1;
    ui::Layout* row = pageparts::addScrollRow(list_, kRowHeight);
    const std::string font = Game::getTxtFontName();

    pagekit::frame(row, "list_premiumticket.png", Vec2(), 0);
    icons_.push_back(pagekit::frame(row, data->getItemImageName(), Vec2(-185, -19), 2000));

    // The reward type picks the text, and the branches below pick the value that fills it. Without
    // a reward, kind is -1 and the name stays empty; a kind with no branch keeps its text
    // unfilled.
    const std::string format = kind >= 0 ? localizedOrEmpty("GAME_TXT_PREMIUM_ITEM_NAME", {kind}) : std::string();
    std::string name = format;
    if (kind == 0 || kind == 1) {
        name = TextFormat::format(format, {reward->getValue(2)});
    } else if (kind == 2) {
        name = TextFormat::format(format, {reward->getValue(3)});
    } else if (kind == kDesignKind) {
        ShopDesign* design = gm_->shopDesignManager->getShopDesign(reward->getValue(1));
        // An unknown design leaves both parts of the name empty instead of reading through null.
        ShopDesignData* d = design ? design->getShopDesignData() : nullptr;
        name = TextFormat::format(format, {d ? d->getTypeName() : std::string(), d ? d->getName() : std::string()});
    }
    Label* nameLabel = pagekit::text(row, name, font, 23, Color3B(255, 255, 255), Vec2(-245, 83), 2000, Vec2(0.f, 0.5f));
    pageparts::fitWidth(nameLabel, 500);
    names_.push_back(nameLabel);

    const Color3B body = pagekit::bodyColour();
    Label* remain = Label::createWithTTF(remainText(item), font, 20, Size(202, 140));
    remain->setTextColor(Color4B(body.r, body.g, body.b, 255));
    remain->setLineHeight(21);
    remain->setPosition(Vec2(-12, -20));
    row->addChild(remain, 2000);
    remains_.push_back(remain);

    Label* price = pagekit::text(row, std::to_string(data->getPrice()), "fonts/japanese.ttc", 23, Color3B(251, 232, 175),
                                 Vec2(235, 33), 2000, Vec2(1.f, 0.5f));
    ticketLook(price);

    ui::Button* exchange = pageparts::addButton(row, "btn_exchange_off.png", "btn_exchange_on.png", "", Vec2(170, -45),
                                                2000, [this, number] { buyBtnCallback(number); });
    // The tag carries the price, so update can compare it with the tickets without going back to
    // the item.
    exchange->setTag(data->getPrice());
    exchange->setEnabled(event_->getPremiumTicket() >= data->getPrice());
    // An item bought up to its limit loses its button, while a lack of tickets only disables it.
    exchange->setVisible(item->getBoughtCount() < data->getLimit());
    buttons_.push_back(exchange);
}

// Numbers outside the list or the built rows are ignored. Visibility is set before update runs,
// because update skips hidden buttons and would leave a button that has just reappeared with an
// old enabled state.
void UIPremiumShopPage::refresh(int item) {
    if (!event_) return;
    std::vector<PremiumItem*> items = event_->getPremiumItemList();
    if (item < 1 || item > static_cast<int>(items.size()) || item > static_cast<int>(buttons_.size())) return;
    PremiumItem* it = items[item - 1];
    remains_[item - 1]->setString(remainText(it));
    buttons_[item - 1]->setVisible(it->getBoughtCount() < it->getPremiumItemData()->getLimit());
    update(0);
}

// Compares before it sets, so a call without a change touches neither the label nor the buttons.
// With 3 tickets a price of 3 is enabled and a price of 4 is not.
void UIPremiumShopPage::update(float) {
    if (!event_) return;
    const int tickets = event_->getPremiumTicket();
    const std::string text = std::to_string(tickets);
    if (tickets_->getString() != text) tickets_->setString(text);
    for (ui::Button* b : buttons_) {
        if (!b->isVisible()) continue;
        const bool enabled = tickets >= b->getTag();
        if (b->isEnabled() != enabled) b->setEnabled(enabled);
    }
}

// The move is relative, so it has to alternate with hideFrameUpImage; two calls in a row would
// shift the head twice.
void UIPremiumShopPage::showFrameUpImage() { head_->runAction(MoveBy::create(0.2f, Vec2(0, -Game::SCREEN_CENTER.y))); }

void UIPremiumShopPage::hideFrameUpImage() { head_->runAction(MoveBy::create(0.2f, Vec2(0, Game::SCREEN_CENTER.y))); }

// The seen flag is checked when the wait starts. If the help is already open when the wait ends,
// helpBtnCallback returns without opening a second one.
void UIPremiumShopPage::showHelpOnFirstVisit(float delay) {
    if (!event_ || event_->isShownHelpDialog()) return;
    scheduleOnce([this](float) { helpBtnCallback(false); }, delay, "first_visit_help");
}

// help_ doubles as the open mark: while it is set, further calls return before the sound.
void UIPremiumShopPage::helpBtnCallback(bool playSound) {
    if (help_) return;
    if (playSound) pageparts::playSfx("sfx_btn_normal");
    help_ = UIDialogNode::createDialog();
    if (!help_) return;
    help_->setPosition(Game::SCREEN_CENTER + Vec2(0, 40));
    addChild(help_, 3025);

    Node* content = Node::create();
    content->setPosition(help_->getContentTxtLabel()->getPosition() + Vec2(0, -50));
    help_->addContentNode(content, 2010);
    Sprite* frame = pagekit::frame(content, "frame_help_premiumticket.png", Vec2(), 0);
    const Vec2 c(frame->getContentSize().width / 2, frame->getContentSize().height / 2);
    Sprite* title = pagekit::frame(frame, "tx_help_premiumticket.png", c + Vec2(0, 170), 2000);
    pagekit::frame(frame, "image_help_premiumticket.png", title->getPosition() + Vec2(0, -65), 2000);
    const Color3B body = pagekit::bodyColour();
    Label* text = Label::createWithTTF(
        TextFormat::format(localizedOrEmpty("GAME_TXT_PREMIUM_HELP"), {event_ ? event_->getDurationTxt() : std::string()}),
        Game::getTxtFontName(), 20, Size(410, 240));
    text->setTextColor(Color4B(body.r, body.g, body.b, 255));
    text->setLineHeight(21);
    // Shrinks the text to fit its 410 by 240 box when the translation or the duration runs long.
    text->setOverflow(Label::Overflow::SHRINK);
    text->setPosition(c + Vec2(0, -55));
    frame->addChild(text, 2000);
    helpClose_ = pagekit::button(content, "btn_close_off.png", "btn_close_on.png", "", Vec2(0, -220), 2000,
                                 [this] { helpBtnCloseCallback(); });
    help_->showByScale(false, 0.3f);
}

// Both pointers are cleared at once although the dialog takes 0.3 seconds to hide. A second tap on
// its close button then stops at the check above the sound, and the help can be opened again.
void UIPremiumShopPage::helpBtnCloseCallback() {
    if (!help_) return;
    pageparts::playSfx("sfx_btn_normal");
    help_->hideByScale(false, true, 0.3f);
    help_ = nullptr;
    helpClose_ = nullptr;
    if (event_) event_->setIsShownHelpDialog(true);
}

void UIPremiumShopPage::closeBtnCallback() {
    pageparts::playSfx("sfx_btn_normal");
    if (close_) close_();
}

// Neither tickets nor limit are checked here; the button's enabled and visible state is the page's
// only gate. The item goes out as its row number, which refresh expects back.
void UIPremiumShopPage::buyBtnCallback(int item) {
    pageparts::playSfx("sfx_btn_receive");
    if (buy_ && event_) buy_(event_->getIndex(), item);
}
