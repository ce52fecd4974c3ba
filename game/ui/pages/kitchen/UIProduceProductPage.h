#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/ui/TableView.h"
#include "ui/core/UICustomPage.h"

class GameManager;
class ItemManager;
class Product;
class UIDialogNode;
namespace engine {
class Sprite;
}

// The products a daily mission or a town request asks for, each producible on the spot:
// price, ingredients with the owned quantities, a shortage mark, the by-product, and a
// create button that makes one unit at once.
class UIProduceProductPage : public UICustomPage,
                             public engine::TableViewDataSource,
                             public engine::TableViewDelegate {
public:
    // Rows of `products` in that order; `showNames` names the undeveloped ones. Null when the
    // layer cannot be made.
    static UIProduceProductPage* create(const std::vector<Product*>& products, bool showNames,
                                        std::function<void()> close, std::function<void(int)> produced);

    // The create button of a row.
    void produceBtnCallback(int productId);
    // The by-product button of a row: shows or hides its bubble.
    void itemInformBtnCallback(engine::Node* bubble);
    // The close button and a tap outside the frame.
    void closeBtnCallback();
    // The one-button message over the page; nothing while one is up.
    void showDialog(const std::string& text);
    void dialogCloseBtnCallback();

    engine::TableView* getTableView() const { return tableView_; }
    UIDialogNode* getDialog() const { return dialog_; }

    engine::Size cellSizeForTable(engine::TableView* table) override;
    engine::TableViewCell* tableCellAtIndex(engine::TableView* table, ssize_t idx) override;
    ssize_t numberOfCellsInTableView(engine::TableView* table) override;

    ~UIProduceProductPage() override;

private:
    UIProduceProductPage() = default;
    void setup(const std::vector<Product*>& products, bool showNames, std::function<void()> close,
               std::function<void(int)> produced);
    void flyUp(engine::Node* cell, engine::Sprite* picture, engine::Node* button, int byproductId);

    GameManager* game_ = nullptr;
    ItemManager* items_ = nullptr;
    std::vector<Product*> products_;
    bool showNames_ = false;
    std::function<void()> closeCallback_;
    std::function<void(int)> producedCallback_;
    engine::Sprite* frame_ = nullptr;
    engine::TableView* tableView_ = nullptr;
    UIDialogNode* dialog_ = nullptr;
};
