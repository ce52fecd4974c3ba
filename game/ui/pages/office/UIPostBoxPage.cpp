/*
 * Lists the finished town requests as rows and opens one at a time as a card on a page of its own.
 * setup fills the list once; a row press goes to readBtnCallback, which reports the read, hides
 * the row's mark and builds the card with its buttons. Those buttons call back into this page, so
 * messageCard_ and the four node pointers beside it are set together and cleared together. A set
 * messageCard_ is what marks a card as open. Reads and receipts go to the owner's callbacks, and
 * the page itself only changes what is shown.
 */
#include "ui/pages/office/UIPostBoxPage.h"

#include <algorithm>

#include "app/Game.h"
#include "engine/app/Application.h"
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ScrollView.h"
#include "model/data/TownRequestData.h"
#include "model/managers/GameManager.h"
#include "model/managers/TownVoiceManager.h"
#include "model/objects/TownRequest.h"
#include "platform/CommonFunction.h"
#include "services/Settings.h"
#include "widgets/SmartButton.h"

using namespace engine;

namespace {

// The frame's position; the tab, the hint, the list and the close button are offsets from it. The
// close button, for one, lands at y 50 - 365 = -315.
const Vec2 kFrame(0, 50);
const float kRowHeight = 55;

// The opened card: a page frame of its own, holding nothing but what the post box puts in it.
class MessageCard : public UICustomPage {
public:
    static MessageCard* create() { return adoptPage(new MessageCard()); }
    void setup() { setupBaseNode(); }
};

}  // namespace

// Indexes 29, 30, 56, 58 and 65 share one link path over three pictures, and 64 has its own. Any
// other index gives two empty strings, and readBtnCallback tests the first to decide whether to
// make a banner button. The second is only a path, which is joined to a base address there.
std::pair<std::string, std::string> UIPostBoxPage::bannerFor(int requestIndex) {
    switch (requestIndex) {
        case 29:
        case 56: return {"banner_morvelle_01.png", "/r/morvelle/a/"};
        case 30: return {"banner_morvelle_03.png", "/r/morvelle/a/"};
        case 58:
        case 65: return {"banner_morvelle_02.png", "/r/morvelle/a/"};
        case 64: return {"banner_lumbrel.png", "/r/fennick/a/"};
        default: return {};
    }
}

UIPostBoxPage* UIPostBoxPage::create(const std::function<void()>& close, const std::function<void(int)>& read,
                                     const std::function<void(int)>& receive) {
    auto* page = new UIPostBoxPage();
    // A page whose init fails has not been handed to the autorelease pool yet, so it is deleted by
    // hand.
    if (!page->init()) {
        delete page;
        return nullptr;
    }
    page->setup(close, read, receive);
    page->autorelease();
    return page;
}

UIPostBoxPage::~UIPostBoxPage() {
    // The card sits beside the page on the page's parent and its buttons call this page: they
    // go now, and the card at the end of the frame. Its parent may be freeing its children at
    // this very moment, so the card is not taken out of it here.
    if (messageCard_ == nullptr) return;
    // The banner button is null for a request without a banner, hence the test of each pointer.
    for (Node* node : std::vector<Node*>{cardImage_, receiveButton_, messageCloseButton_, bannerButton_})
        if (node != nullptr) node->removeFromParent();
    messageCard_->hide(true);
}

void UIPostBoxPage::setup(const std::function<void()>& close, const std::function<void(int)>& read,
                          const std::function<void(int)>& receive) {
    setupBaseNode();
    gameManager_ = Game::getInstance()->getGameManager();
    townVoiceManager_ = gameManager_->townVoiceManager;
    closeCallback_ = close;
    readCallback_ = read;
    receiveCallback_ = receive;

    Node* base = getBaseNode();
    Sprite* frame = pageparts::addFrame(base, "frame_back.png", kFrame, 0);
    pageparts::addFrame(base, "frame_on.png", kFrame, 10);
    pageparts::addSmartButton(base, "btn_close_off.png", "btn_close_on.png", "", kFrame + Vec2(0, -365), 2000,
                              [this] { closeBtnCallback(); });
    pageparts::addFrame(base, "tab_postbox_03.png", kFrame + Vec2(-150, 435), 5);
    pageparts::addFrame(base, "tx_tap_message.png", kFrame + Vec2(0, 365), 2000);
    // The offset is half the list's size, 575 / 2 = 287.5 and 670 / 2 = 335, which centres the
    // list on kFrame.
    createScrollView(Size(575, 670), kFrame + Vec2(-287.5f, -335));
    const std::vector<TownRequest*> done = townVoiceManager_->getTownRequestDoneList();
    // Walked from the back, so the last entry of the done list gets the first row.
    for (auto it = done.rbegin(); it != done.rend(); ++it) addInformToScrollView(*it);
    setBackgroundTouch([this] { closeBtnCallback(); }, frame->getContentSize(), frame->getPosition());
}

void UIPostBoxPage::createScrollView(const Size& size, const Vec2& position) {
    list_ = pageparts::createScrollList(getBaseNode(), size, position);
}

Node* UIPostBoxPage::addInformToScrollView(TownRequest* request) {
    TownRequestData* data = request->getTownRequestData();
    const int index = data->getIndex();
    ui::Layout* row = pageparts::addScrollRow(list_, kRowHeight);
    SmartButton* button = pageparts::addSmartButton(row, "messagelist_base.png", "messagelist_base.png", "", Vec2(), 2000,
                                                    [this, index] { readBtnCallback(index); });
    button->setTag(index);
    const Size size = button->getContentSize();
    // Anchored at its left edge 250 left of the button's centre and then fitted to 500 wide, so a
    // long title ends no further than 250 right of the centre.
    Label* title = pageparts::addText(button, data->getCardTitle(), Game::getTxtFontName(), 23, Color3B(105, 76, 42),
                                      Vec2(0, 0.5f), Vec2(size.width / 2 - 250, size.height / 2), 2000);
    title->enableBold();
    pageparts::fitWidth(title, 500);
    Node* mark = pageparts::addNewMark(row, button->getPosition() + Vec2(225, 0), 2010);
    // The tag is how readBtnCallback finds the mark of a request. A mark is made for read requests
    // too, only hidden, so newMarks_ has one entry for each row.
    mark->setTag(index);
    mark->setVisible(!request->hasRead());
    newMarks_.push_back(mark);
    return row;
}

void UIPostBoxPage::readBtnCallback(int requestIndex) {
    // Two touches begun on two rows both click; the second finds the first card open.
    if (messageCard_ != nullptr) return;
    TownRequest* request = townVoiceManager_->getTownRequest(requestIndex);
    if (request == nullptr) return;
    pageparts::playSfx("sfx_btn_normal");
    // The read is reported and the mark hidden before the card is made, so both stand even if no
    // card can be created.
    if (readCallback_) readCallback_(requestIndex);
    for (Node* mark : newMarks_)
        if (mark->getTag() == requestIndex) mark->setVisible(false);

    UICustomPage* card = MessageCard::create();
    if (card == nullptr) return;
    // From here on the test at the top turns further row presses away, until
    // messageCloseBtnCallback clears this again.
    messageCard_ = card;
    card->setPosition(getPosition());
    // The card goes beside this page, one z order above it so that it covers it. Without a parent
    // it becomes a child of this page instead.
    Node* host = getParent() != nullptr ? getParent() : this;
    host->addChild(card, getParent() != nullptr ? getLocalZOrder() + 1 : 1);

    Node* base = card->getBaseNode();
    TownRequestData* data = request->getTownRequestData();
    Sprite* image = pageparts::addFrame(base, "messagecard.png", Vec2(0, 100), 0);
    cardImage_ = image;
    Label* message = Label::createWithTTF(data->getCardMessage(), Game::getTxtFontName(), 20, Size(445, 210),
                                          TextHAlignment::LEFT, TextVAlignment::TOP);
    message->setTextColor(Color4B(34, 0, 0, 255));
    message->setLineHeight(25);
    // The text box is fixed at 445 by 210, so a longer message is drawn in a smaller font rather
    // than cut off.
    message->setOverflow(Label::Overflow::SHRINK);
    // The message is a child of the image: its place is in the image's own coordinates, and it
    // moves along when the image is shifted for a banner below.
    message->setPosition(Vec2(image->getContentSize().width / 2, image->getContentSize().height / 2));
    image->addChild(message, 2000);

    receiveButton_ = pageparts::addSmartButton(base, "btn_postbox_receive_off.png", "btn_postbox_receive_on.png",
                                               "btn_postbox_received.png", image->getPosition() + Vec2(0, -200), 2000,
                                               [this, requestIndex] { receiveBtnCallback(requestIndex); });
    if (request->hasReceived()) {
        // The picture for the disabled state is btn_postbox_received.png, so disabling the button
        // is also what shows the reward as received.
        receiveButton_->setEnabled(false);
    } else {
        const Size size = receiveButton_->getContentSize();
        // The clamp to 0 comes before the cast, since a reward of -1 would otherwise turn into a
        // huge unsigned number.
        Label* reward = Label::createWithTTF(
            Game::getNumToCommaString(static_cast<unsigned long long>(std::max(0, data->getReward())), 3, ","),
            "fonts/japanese.ttc", 23);
        reward->setTextColor(Color4B(224, 189, 25, 255));
        reward->enableOutline(Color4B(79, 32, 0, 255), 2);
        // Anchored at the right edge, so a longer number grows to the left and its last digit
        // stays in place.
        reward->setAnchorPoint(Vec2(1, 0.5f));
        reward->setPosition(Vec2(size.width / 2 + 70, size.height / 2 + 17));
        // The tag lets receiveBtnCallback remove the label without keeping a pointer to it.
        receiveButton_->addChild(reward, 2000, kRewardLabelTag);
    }
    messageCloseButton_ = pageparts::addSmartButton(base, "btn_close_off.png", "btn_close_on.png", "",
                                                    receiveButton_->getPosition() + Vec2(0, -100), 2000,
                                                    [this] { messageCloseBtnCallback(); });
    bannerButton_ = nullptr;
    const auto banner = bannerFor(requestIndex);
    if (!banner.first.empty()) {
        const std::string link = Settings::getInstance()->get("promotionBaseAddress") + banner.second;
        bannerButton_ = pageparts::addSmartButton(base, banner.first, banner.first, "",
                                                  messageCloseButton_->getPosition() + Vec2(0, -115), 2000,
                                                  [this, link] { appBtnCallback(link); });
    }
    // The image, receive, close and banner nodes start at y 100, -100, -200 and -315. A tablet
    // moves the banner above the image, to 100 + 240 = 340, and leaves the rest alone. Other
    // devices keep the banner at the bottom and raise all four by 40, which puts it at -275.
    if (bannerButton_ != nullptr && CommonFunction::getInstance()->isTablet()) {
        bannerButton_->setPosition(image->getPosition() + Vec2(0, 240));
    } else if (bannerButton_ != nullptr) {
        for (Node* node : std::vector<Node*>{image, receiveButton_, messageCloseButton_, bannerButton_})
            node->setPosition(node->getPosition() + Vec2(0, 40));
    }
    card->showByScale(false, 0.3f);
}

void UIPostBoxPage::receiveBtnCallback(int requestIndex) {
    // A second finger on the button must not pay twice: the first receipt disables it.
    if (receiveButton_ == nullptr || !receiveButton_->isEnabled()) return;
    pageparts::playSfx("sfx_btn_receive");
    // receiveButton_ is used again right after the owner returns, so this callback has to leave
    // the card open.
    if (receiveCallback_) receiveCallback_(requestIndex);
    receiveButton_->setEnabled(false);
    receiveButton_->removeChildByTag(kRewardLabelTag);
}

void UIPostBoxPage::messageCloseBtnCallback() {
    if (messageCard_ == nullptr) return;
    pageparts::playSfx("sfx_btn_normal");
    messageCard_->hide(true);
    // Gives up this page's reference to the card and makes messageCard_ null again, which lets
    // readBtnCallback open the next one.
    messageCard_ = engine::RefPtr<UICustomPage>();
    // These point at nodes of the card just dismissed. Once cleared, the getters give null and a
    // late press on the receive button stops at the test in receiveBtnCallback.
    receiveButton_ = nullptr;
    bannerButton_ = nullptr;
    messageCloseButton_ = nullptr;
    cardImage_ = nullptr;
}

void UIPostBoxPage::appBtnCallback(const std::string& link) {
    pageparts::playSfx("sfx_btn_normal");
    Application::getInstance()->openURL(link);
}

void UIPostBoxPage::closeBtnCallback() {
    pageparts::playSfx("sfx_btn_normal");
    // A card that is still open is left alone here; the destructor takes it away when the page is
    // freed.
    if (closeCallback_) closeCallback_();
}
