#pragma once
#include <functional>
#include <vector>

#include "ui/core/UICustomPage.h"
#include "ui/pages/office/PageKit.h"
#include "ui/pages/town/PageParts.h"

class GameManager;
class ShopDesign;
class ShopDesignManager;
class SmartButton;
namespace engine::ui {
class Button;
}

// The office's shop decorations in three group tabs. A design not bought shows its price and
// a buy button (a yes/no question first); a bought one a wear button, or while worn the
// wearing mark, which takes a removable design off. The owner changes the state and calls
// refresh; the buy buttons follow the coins each frame, in every tab.
class UIShopDesignPage : public UICustomPage {
public:
    static const int kRowHeight = 215;
    static const int kGroupCount = 3;

    // The page, or null when the layer cannot be made (autoreleased).
    static UIShopDesignPage* create(const std::function<void()>& close, const std::function<void(int)>& buy,
                                    const std::function<void(int)>& select, const std::function<void(int)>& deselect);
    ~UIShopDesignPage() override;

    // Rebuilds the tab of design `id`, keeping its scroll position.
    void refresh(int id);
    void update(float dt) override;

    void closeBtnCallback();
    void typeBtnCallback(int group);
    void buyBtnCallback(int id);
    void dialogConfirmBtnCallback();
    void dialogCancelBtnCallback();
    void selectBtnCallback(int id);
    void deselectBtnCallback(int id);

    SmartButton* getTabButton(int group) const { return tabs_[group]; }
    engine::ui::ScrollView* getList(int group) const { return lists_[group].view; }
    engine::ui::Layout* getContent(int group) const { return lists_[group].content; }
    const std::vector<engine::ui::Button*>& getBuyButtons(int group) const { return buyButtons_[group]; }
    // The buy, wear or wearing button of design `id` in a built tab (null when none).
    engine::ui::Button* getDesignButton(int id) const;
    UIDialogNode* getDialog() const { return question_.dialog(); }

private:
    PAGEKIT_FRIEND_FACTORY;
    UIShopDesignPage() = default;
    void setup(const std::function<void()>& close, const std::function<void(int)>& buy,
               const std::function<void(int)>& select, const std::function<void(int)>& deselect);
    void setupData(int group);
    void addInformToScrollView(int group, ShopDesign* design);

    std::function<void()> close_;
    std::function<void(int)> buy_;
    std::function<void(int)> select_;
    std::function<void(int)> deselect_;
    GameManager* gm_ = nullptr;
    ShopDesignManager* designs_ = nullptr;
    SmartButton* tabs_[kGroupCount] = {};
    pageparts::ScrollList lists_[kGroupCount];
    std::vector<engine::ui::Button*> buyButtons_[kGroupCount];
    std::vector<std::pair<int, engine::ui::Button*>> designButtons_[kGroupCount];
    pagekit::BuyQuestion question_;
    bool setupDone_ = false;
};
