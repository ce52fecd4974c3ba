#pragma once
#include <functional>
#include <string>
#include <vector>

#include "ui/core/UICustomPage.h"
#include "ui/pages/office/PageKit.h"
#include "ui/pages/town/PageParts.h"

class GameManager;
class PremiumEvent;
class PremiumItem;
class PremiumShopManager;
namespace engine {
class Label;
class Sprite;
namespace ui {
class Button;
}
}  // namespace engine

// The premium shop of one premium event: its items for tickets (coins, stamp cards, random
// ingredients or a shop design) with price and what is left, the live ticket count, and the
// event's help, whose closing marks the help as seen (the event earns tickets only after).
// An exchange goes to the owner at once; the owner makes it and refreshes the item.
class UIPremiumShopPage : public UICustomPage {
public:
    static const int kRowHeight = 215;

    // The page of event number `event` (1 to 3), or null when the layer cannot be made.
    static UIPremiumShopPage* create(int event, const std::function<void()>& close,
                                     const std::function<void(int, int)>& buy);
    ~UIPremiumShopPage() override;

    // Brings item number `item` (from 1) up to date after an exchange, then runs update.
    void refresh(int item);
    // The ticket count and the exchange buttons' enabled state.
    void update(float dt) override;
    void showFrameUpImage();
    void hideFrameUpImage();
    // Opens the help (once at a time).
    void helpBtnCallback(bool playSound);
    // The first-visit help: opens it silently after `delay` unless the event's help was seen.
    // The wait belongs to the page, so a page closed sooner opens nothing.
    void showHelpOnFirstVisit(float delay);
    void helpBtnCloseCallback();
    void closeBtnCallback();
    void buyBtnCallback(int item);

    PremiumEvent* getEvent() const { return event_; }
    UIDialogNode* getHelpDialog() const { return help_; }
    engine::Node* getHelpCloseButton() const { return helpClose_; }
    engine::Node* getHelpButton() const { return helpBtn_; }
    engine::Label* getTicketLabel() const { return tickets_; }
    engine::Sprite* getHeadImage() const { return head_; }
    engine::ui::ScrollView* getList() const { return list_.view; }
    engine::ui::Button* getExchangeButton(int item) const { return pagekit::at(buttons_, item - 1); }
    engine::Label* getRemainLabel(int item) const { return pagekit::at(remains_, item - 1); }
    engine::Sprite* getIcon(int item) const { return pagekit::at(icons_, item - 1); }
    engine::Label* getNameLabel(int item) const { return pagekit::at(names_, item - 1); }

private:
    PAGEKIT_FRIEND_FACTORY;
    UIPremiumShopPage() = default;
    void setup(int event, const std::function<void()>& close, const std::function<void(int, int)>& buy);
    void addInformToScrollView(PremiumItem* item, int number);
    std::string remainText(PremiumItem* item) const;

    std::function<void()> close_;
    std::function<void(int, int)> buy_;
    GameManager* gm_ = nullptr;
    PremiumShopManager* shop_ = nullptr;
    PremiumEvent* event_ = nullptr;
    engine::Sprite* head_ = nullptr;
    engine::Label* tickets_ = nullptr;
    engine::Node* helpBtn_ = nullptr;
    pageparts::ScrollList list_;
    std::vector<engine::ui::Button*> buttons_;
    std::vector<engine::Label*> remains_;
    std::vector<engine::Sprite*> icons_;
    std::vector<engine::Label*> names_;
    UIDialogNode* help_ = nullptr;
    engine::Node* helpClose_ = nullptr;
};
