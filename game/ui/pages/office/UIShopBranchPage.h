#pragma once
#include <functional>
#include <vector>

#include "engine/base/Vec2.h"
#include "ui/core/UICustomPage.h"
#include "ui/pages/office/PageKit.h"
#include "ui/pages/town/PageParts.h"

class GameManager;
class ShopBranch;
class ShopBranchManager;
class SmartButton;
namespace engine::ui {
class Button;
}

// The office's list of the five shop branches: a closed branch shows its price and a buy
// button (a yes/no question first), an open one a view button that takes the player to it.
// The owner makes the purchase and calls refresh; the buy buttons follow the coins each frame.
class UIShopBranchPage : public UICustomPage {
public:
    static const int kRowHeight = 215;

    // The page, or null when the layer cannot be made (autoreleased).
    static UIShopBranchPage* create(const std::function<void()>& close, const std::function<void(int)>& buy,
                                    const std::function<void(int)>& select);
    ~UIShopBranchPage() override;

    // Rebuilds the rows from the branches' state, keeping the scroll position.
    void refresh();
    // Leaves only the first view button touchable and gives its world position; with no view
    // button nothing is locked and the origin is given.
    engine::Vec2 setChangeBranchTutorial();
    // Enables each buy button exactly while the coins reach its price.
    void update(float dt) override;

    void closeBtnCallback();
    void buyBtnCallback(int id);
    void dialogConfirmBtnCallback();
    void dialogCancelBtnCallback();
    void selectBtnCallback(int id);

    engine::ui::ScrollView* getList() const { return list_.view; }
    const std::vector<engine::ui::Button*>& getBuyButtons() const { return buyButtons_; }
    const std::vector<engine::ui::Button*>& getViewButtons() const { return viewButtons_; }
    engine::ui::Button* getCloseButton() const;
    UIDialogNode* getDialog() const { return question_.dialog(); }

private:
    PAGEKIT_FRIEND_FACTORY;
    UIShopBranchPage() = default;
    void setup(const std::function<void()>& close, const std::function<void(int)>& buy,
               const std::function<void(int)>& select);
    void setupData();
    void addInformToScrollView(ShopBranch* branch);

    std::function<void()> close_;
    std::function<void(int)> buy_;
    std::function<void(int)> select_;
    GameManager* gm_ = nullptr;
    ShopBranchManager* branches_ = nullptr;
    engine::Vec2 framePos_;
    pageparts::ScrollList list_;
    SmartButton* closeBtn_ = nullptr;
    std::vector<engine::ui::Button*> buyButtons_;
    std::vector<engine::ui::Button*> viewButtons_;
    pagekit::BuyQuestion question_;
};
