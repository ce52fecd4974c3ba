#pragma once
#include <functional>

#include "model/managers/GameConstant.h"
#include "ui/core/UICustomPage.h"

// A town shop. A stand-in with its factory and the operations its owners call, until the page
// itself is built; it shows nothing and calls nothing back.
class UITownShopPage : public UICustomPage {
public:
    static UITownShopPage* create(GameConstant::ShopType type, bool canSale, bool isSale,
                                  const std::function<void(int, int)>& buy,
                                  const std::function<void()>& share,
                                  const std::function<void()>& close);
    void buyItem(int index);
    GameConstant::ShopType getShopType() const;
    bool isSale() const;
    engine::Vec2 setTutorialBtn(int index);
    void update(float dt) override;

    void setup();
};
