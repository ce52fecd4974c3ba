#pragma once
#include <functional>
#include <vector>

#include "engine/base/Vec2.h"
#include "ui/core/UICustomPage.h"
#include "ui/pages/town/PageParts.h"

class GameManager;
class Item;
class ItemManager;
namespace engine {
class Label;
class Sprite;
namespace ui {
class Button;
}
}  // namespace engine

// The town's stamp exchange: ingredients that full stamp cards buy, each row with its picture,
// name, owned count, price in cards and an exchange button that is live while the cards cover
// the price. The owner makes each exchange and reports it back through buyItem.
class UIStampCardExchangePage : public UICustomPage {
public:
    struct Row {
        engine::Sprite* cover = nullptr;
        engine::Sprite* icon = nullptr;
        engine::ui::Button* button = nullptr;
        engine::Label* quantity = nullptr;  // its tag holds the owned count shown
        int price = 0;
        bool live = false;                  // below 999 owned
    };

    static UIStampCardExchangePage* create(const std::function<void()>& close, const std::function<void(int)>& exchange);

    void closeBtnCallback();
    void exchangeBtnCallback(int itemId);
    // One unit of the item was exchanged: its row counts up and the rows are checked again.
    void buyItem(int itemId);
    // Reads the full card count again and updates which rows are affordable.
    void refresh();
    // Where the town puts its stamp-video bird, in world coordinates.
    engine::Vec2 getBirdPosition() const;

    const std::vector<Row>& getRows() const { return rows_; }
    engine::Label* getCardCounter() const { return cardCounter_; }
    const pageparts::ScrollList& getScrollList() const { return list_; }

private:
    UIStampCardExchangePage() = default;
    void setup(const std::function<void()>& close, const std::function<void(int)>& exchange);
    void createScrollView(const engine::Size& size, const engine::Vec2& position);
    engine::Node* addInformToScrollView(Item* item);
    void updateRow(Row& row, int cards);

    GameManager* gameManager_ = nullptr;
    ItemManager* itemManager_ = nullptr;
    std::function<void()> closeCallback_;
    std::function<void(int)> exchangeCallback_;
    engine::Sprite* frame_ = nullptr;
    pageparts::ScrollList list_;
    engine::Label* cardCounter_ = nullptr;
    std::vector<Row> rows_;
};
