/*
 * Shows the shop designs on tabs, with one scroll list for each design type, where a row lets the
 * player buy, put on or take off a design. setup makes the tabs with empty lists and opens tab 0;
 * typeBtnCallback fills a list on its first visit and hides the others. Row buttons are recorded
 * in designButtons_, and those of designs still for sale also in buyButtons_, which update checks
 * against the coins. Buying passes through a question, while selecting and deselecting go straight
 * to the owner. The rows show a changed state once refresh has rebuilt their group.
 */
#include "ui/pages/office/UIShopDesignPage.h"

#include <cstdio>

#include "app/Game.h"
#include "app/LocalizedText.h"
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ScrollView.h"
#include "model/data/ShopDesignData.h"
#include "model/managers/GameManager.h"
#include "model/managers/ShopDesignManager.h"
#include "model/objects/ShopDesign.h"
#include "widgets/SmartButton.h"

using namespace engine;

namespace {
// A tab's number is the numeric value of its design type. refresh casts the other way, so both
// depend on the types being numbered from 0 in tab order.
GameConstant::ShopDesignType groupType(int group) { return static_cast<GameConstant::ShopDesignType>(group); }
}  // namespace

UIShopDesignPage* UIShopDesignPage::create(const std::function<void()>& close, const std::function<void(int)>& buy,
                                           const std::function<void(int)>& select,
                                           const std::function<void(int)>& deselect) {
    return adoptPage(new UIShopDesignPage(), close, buy, select, deselect);
}

UIShopDesignPage::~UIShopDesignPage() = default;

void UIShopDesignPage::setup(const std::function<void()>& close, const std::function<void(int)>& buy,
                             const std::function<void(int)>& select, const std::function<void(int)>& deselect) {
    setupBaseNode();
    gm_ = Game::getInstance()->getGameManager();
    designs_ = gm_->shopDesignManager;
    close_ = close;
    buy_ = buy;
    select_ = select;
    deselect_ = deselect;
    // While this is false typeBtnCallback plays no sound, which keeps the opening of tab 0 from
    // setup silent.
    setupDone_ = false;
    Node* base = getBaseNode();

    Sprite* frame = pagekit::framedWindow(base, "tab_shop_design.png", Vec2(-150, 433), [this] { closeBtnCallback(); });
    const Vec2 f = frame->getPosition();

    const Size view(575, 655);
    char off[40], on[40];
    for (int g = 0; g < kGroupCount; ++g) {
        const bool any = !designs_->getShopDesignAvailableList(groupType(g)).empty();
        std::snprintf(off, sizeof off, "btn_cat_%d_design_off.png", g);
        std::snprintf(on, sizeof on, "btn_cat_%d_design_on.png", g);
        // The chosen tab is shown by disabling it, so a usable tab has its "on" picture for the
        // disabled state as well. The tabs stand 175 apart, at x offsets -175, 0 and 175 for g =
        // 0, 1 and 2.
        tabs_[g] = pagekit::button(base, off, on, any ? on : "", f + Vec2(175.f * g - 175.f, 365), 3000,
                                   [this, g] { typeBtnCallback(g); });
        // The touch state also serves as the mark of a group with something to show:
        // typeBtnCallback reads it to pass over the empty ones.
        tabs_[g]->setTouchEnabled(any);
        tabs_[g]->setEnabled(any);
        lists_[g] = pageparts::createScrollList(base, view, f - Vec2(view.width / 2, view.height / 2) + Vec2(0, 5));
        // The content layer comes with the tab's first visit.
        lists_[g].content->removeFromParent();
        // A null content means that the list has not been filled yet, which typeBtnCallback tests.
        lists_[g].content = nullptr;
    }
    // Comes after the loop, because typeBtnCallback goes through all tabs and lists.
    typeBtnCallback(0);
    setBackgroundTouch([this] { closeBtnCallback(); }, frame->getContentSize(), f);
    setupDone_ = true;
}

void UIShopDesignPage::typeBtnCallback(int group) {
    if (group < 0 || group >= kGroupCount) return;
    if (setupDone_) pageparts::playSfx("sfx_btn_normal");
    if (!lists_[group].content) setupData(group);
    for (int g = 0; g < kGroupCount; ++g) {
        // Without this skip, the tab of an empty group would be enabled as soon as another tab is
        // chosen.
        if (!tabs_[g]->isTouchEnabled()) continue;
        // Disabling the chosen tab both shows its "on" picture and keeps it from being pressed
        // again.
        tabs_[g]->setEnabled(g != group);
        lists_[g].view->setVisible(g == group);
    }
    // Showing a group counts as having seen its new designs, and that includes tab 0 when the page
    // opens.
    designs_->setHasNewShopDesign(groupType(group), false);
}

// Adds a new content layer without looking for an old one, so the caller must have removed that
// first. typeBtnCallback calls this only when content is null, and refresh clears it beforehand.
void UIShopDesignPage::setupData(int group) {
    lists_[group].content = ui::Layout::create();
    lists_[group].view->addChild(lists_[group].content, 2000);
    for (ShopDesign* design : designs_->getShopDesignAvailableList(groupType(group))) addInformToScrollView(group, design);
}

void UIShopDesignPage::addInformToScrollView(int group, ShopDesign* design) {
    ShopDesignData* data = design->getShopDesignData();
    const int id = data->getIndex();
    ui::Layout* row = pageparts::addScrollRow(lists_[group], kRowHeight);
    char picture[40];
    std::snprintf(picture, sizeof picture, "shop_design_img_%02d.png", id);
    pagekit::shopRow(row, design->hasBought(), picture, data->getName(), data->getDescription(), false, design->isNew());
    ui::Button* button = nullptr;
    // A row is in one of three states: bought and worn, bought but not worn, or still for sale.
    // Only the last shows a price.
    if (design->hasBought() && design->isSelected()) {
        button = pageparts::addButton(row, "wearing.png", "wearing.png", "wearing.png", Vec2(178, -20), 2000,
                                      [this, id] { deselectBtnCallback(id); });
        // All three pictures of this button are the same, so a design that cannot be taken off
        // looks like any other worn one but takes no press.
        button->setEnabled(data->IsRemovable());
    } else if (design->hasBought()) {
        button = pageparts::addButton(row, "btn_equipment_off.png", "btn_equipment_on.png", "", Vec2(178, -20), 2000,
                                      [this, id] { selectBtnCallback(id); });
    } else {
        pagekit::shopPrice(row, data->getPrice());
        button = pageparts::addButton(row, "btn_buy_off.png", "btn_buy_on.png", "", Vec2(178, -40), 2000,
                                      [this, id] { buyBtnCallback(id); });
        // The tag holds the price, not the id, so update can compare it with the coins without
        // looking up the design.
        button->setTag(data->getPrice());
        button->setEnabled(gm_->getCoin() >= data->getPrice());
        buyButtons_[group].push_back(button);
    }
    // The id is kept beside the button because a buy button's tag is already taken by the price;
    // getDesignButton searches by it.
    designButtons_[group].push_back({id, button});
}

// Rebuilds the whole group of the design and not just its row, so a design that was worn until now
// gets its new button too. An unknown id or a type without a tab changes nothing.
void UIShopDesignPage::refresh(int id) {
    ShopDesign* design = designs_->getShopDesign(id);
    if (!design) return;
    const int g = static_cast<int>(design->getShopDesignData()->getType());
    if (g < 0 || g >= kGroupCount) return;
    pageparts::ScrollList& list = lists_[g];
    const Vec2 at = list.view->getInnerContainerPosition();
    list.view->setTag(0);
    // The content is null if the tab has not been visited yet. The list is then filled here, and
    // typeBtnCallback will not fill it a second time.
    if (list.content) list.content->removeFromParent();
    list.content = nullptr;
    // Emptied before setupData adds the new buttons, since the old ones go with the removed rows.
    buyButtons_[g].clear();
    designButtons_[g].clear();
    setupData(g);
    list.view->setInnerContainerPosition(at);
}

void UIShopDesignPage::update(float) {
    const int coins = gm_->getCoin();
    // Hidden lists are covered too, so their buttons are right the moment their tab is opened. A
    // tab not yet filled has no buttons to check.
    for (auto& buttons : buyButtons_)
        for (ui::Button* b : buttons) {
            const bool enabled = coins >= b->getTag();
            if (b->isEnabled() != enabled) b->setEnabled(enabled);
        }
}

void UIShopDesignPage::buyBtnCallback(int id) {
    // While a question is open, further buy presses are ignored, so its id cannot be replaced by
    // another.
    if (question_.dialog()) return;
    ShopDesign* design = designs_->getShopDesign(id);
    if (!design) return;
    pageparts::playSfx("sfx_btn_normal");
    question_.ask(this, localizedFormat("GAME_TXT_SHOP_BUY_ASK", {design->getShopDesignData()->getName() + " "}), id,
                  [this] { dialogConfirmBtnCallback(); }, [this] { dialogCancelBtnCallback(); });
}

void UIShopDesignPage::dialogConfirmBtnCallback() { question_.confirm(buy_); }

void UIShopDesignPage::dialogCancelBtnCallback() { question_.cancel(); }

void UIShopDesignPage::selectBtnCallback(int id) {
    pageparts::playSfx("sfx_btn_normal");
    // The row keeps its button here; it changes when refresh is called for this design.
    if (select_) select_(id);
}

void UIShopDesignPage::deselectBtnCallback(int id) {
    pageparts::playSfx("sfx_btn_normal");
    if (deselect_) deselect_(id);
}

void UIShopDesignPage::closeBtnCallback() {
    pageparts::playSfx("sfx_btn_normal");
    if (close_) close_();
}

// Searches the groups filled so far, so a design on a tab not yet opened gives null, just like an
// unknown id. The button is replaced at the next refresh of its group, so the pointer should not
// be kept beyond that.
ui::Button* UIShopDesignPage::getDesignButton(int id) const {
    for (const auto& buttons : designButtons_)
        for (const auto& entry : buttons)
            if (entry.first == id) return entry.second;
    return nullptr;
}
