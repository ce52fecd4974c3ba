#pragma once
#include <functional>
#include <vector>

#include "engine/ui/TableViewDataSource.h"
#include "engine/ui/TableViewDelegate.h"
#include "model/managers/GameConstant.h"
#include "ui/core/UICustomPage.h"

namespace engine {
class Node;
class Sprite;
namespace ui {
class Button;
class TableView;
}  // namespace ui
}  // namespace engine
class Book;
class BookManager;
class GameManager;

// Chooses which bought recipe books a recipe list shows (for the recipe page or the cook
// page's produce list), two books to a row, and the order the books are listed in here.
// Nothing is written before OK.
class UIRecipeSelectPage : public UICustomPage,
                           public engine::ui::TableViewDataSource,
                           public engine::ui::TableViewDelegate {
public:
    using CloseCallback = std::function<void()>;

    static UIRecipeSelectPage* create(GameConstant::BookSelectType type, CloseCallback close);
    ~UIRecipeSelectPage() override;

    void bookBtnCallback(int index, engine::Node* mark);
    void selectAllCallback();
    void sortAscendingBtnCallback(bool ascending);
    void confirmBtnCallback();

    // The pending choice of the book at list position `index`.
    bool isPendingSelected(int index) const;
    const std::vector<Book*>& getBooks() const { return books_; }
    engine::ui::TableView* getTable() const { return table_; }
    engine::Sprite* getSelectAllCheck() const { return check_; }
    engine::ui::Button* getOldOrderBtn() const { return oldOrderBtn_; }
    engine::ui::Button* getNewOrderBtn() const { return newOrderBtn_; }
    engine::ui::Button* getSelectAllBtn() const { return selectAllBtn_; }
    engine::ui::Button* getConfirmBtn() const { return confirmBtn_; }

    engine::Size cellSizeForTable(engine::ui::TableView* table) override;
    engine::ui::TableViewCell* tableCellAtIndex(engine::ui::TableView* table, ssize_t idx) override;
    ssize_t numberOfCellsInTableView(engine::ui::TableView* table) override;
    void tableCellTouched(engine::ui::TableView* table, engine::ui::TableViewCell* cell) override;
    void scrollViewDidScroll(engine::ui::ScrollView* view) override;

private:
    template <class Page, class... Args> friend Page* adoptPage(Page* page, Args&&... args);
    UIRecipeSelectPage() = default;
    void setup(GameConstant::BookSelectType type, CloseCallback close);
    bool allSelected() const;

    GameConstant::BookSelectType type_ = GameConstant::BOOK_SELECT_TYPE_RECIPE;
    CloseCallback closeCallback_;
    GameManager* gameManager_ = nullptr;
    BookManager* bookManager_ = nullptr;
    std::vector<Book*> books_;
    std::vector<bool> pending_;
    engine::ui::Button* oldOrderBtn_ = nullptr;
    engine::ui::Button* newOrderBtn_ = nullptr;
    engine::ui::Button* selectAllBtn_ = nullptr;
    engine::ui::Button* confirmBtn_ = nullptr;
    engine::Sprite* check_ = nullptr;
    engine::ui::TableView* table_ = nullptr;
};
