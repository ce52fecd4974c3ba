#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/base/Vec2.h"
#include "engine/ui/TableView.h"
#include "ui/core/UICustomPage.h"

class BookManager;
class GameManager;
class ItemManager;
class Product;
class ProductManager;
class SwipeBtnImage;
class SmartButton;
class UIBirdMovieRewardPage;
class UIHintPage;
class UIRecipeSelectPage;
namespace engine {
class Sprite;
namespace ui {
class Button;
class ScrollView;
}  // namespace ui
}  // namespace engine

// The recipe book: every known recipe (tab 0) or those not yet cooked (tab 1), each with its
// number, its riddle-like hint and its book, limited to the books chosen for this page. A hint
// button opens the answer (the first time through a rewarded video); the answer can send the
// recipe to the kitchen. The HUD creates the page once and reuses it on every visit.
class UIRecipePage : public UICustomPage, public engine::TableViewDataSource, public engine::TableViewDelegate {
public:
    // Null when the layer cannot be made.
    static UIRecipePage* create(std::function<void()> close, std::function<void(int)> create);

    // Brings lists, book marks and the select-all switch up to date.
    void refresh(bool scrollToTop, bool rebuild);
    // Shows tab 0 (all recipes) or 1 (not yet cooked).
    void menuBtnCallback(int tab);

    // The hint and answer flow.
    void hintBtnCallback(int productId);
    void videoRewardCallback(int productId);
    void videoPageCloseBtnCallback();
    void hintPageCloseBtnCallback();
    void hintPageCreateBtnCallback(int productId);

    // The book filter.
    void bookSelectAllBtnCallback();
    void bookTickBtnCallback(int bookId, int markIndex, bool withSound);
    void showAllBookBtnCallback();
    void recipeSelectPageCloseBtnCallback();

    // Jump the visible list to its first or last rows.
    void scrollTopBtnCallback();
    void scrollBottomBtnCallback();
    // The close button and a tap outside the frame.
    void closeBtnCallback();

    // The tutorials: the book filter walk-through, the one-time scroll hint, the close pointer.
    void showSearchBookTutorial();
    void showScrollTutorial();
    void tutorialTapBtnCallback();
    void showCloseTutorial();

    // The recipe hint with the braces of clues that name a never-owned ingredient (one of
    // `neverOwnedHints`; an empty one names every clue) turned into angle brackets.
    static std::string adjustHint(const std::string& hint, const std::vector<std::string>& neverOwnedHints);
    // The stored flag of a hint unlocked by a video.
    static bool isHintWatched(int productId);

    // For the HUD and tests.
    engine::TableView* getTableView(int tab) const { return tables_[tab]; }
    const std::vector<Product*>& getList(int tab) const { return lists_[tab]; }
    engine::ui::Button* getTabButton(int tab) const { return tabBtns_[tab]; }
    engine::ui::Button* getSelectAllTapArea() const { return swipeTapArea_; }
    engine::ui::Button* getBookListButton() const { return bookListBtn_; }
    engine::ui::Button* getScrollTopButton() const { return scrollTopBtn_; }
    engine::ui::Button* getScrollBottomButton() const { return scrollBottomBtn_; }
    SmartButton* getCloseButton() const { return closeBtn_; }
    SwipeBtnImage* getSelectAllSwitch() const { return swipe_; }
    engine::Sprite* getAllCreatedImage() const { return allCreated_; }
    UIBirdMovieRewardPage* getVideoPage() const { return videoPage_; }
    UIHintPage* getHintPage() const { return hintPage_; }
    UIRecipeSelectPage* getSelectPage() const { return selectPage_; }
    engine::Node* getTutorialNode() const { return tutorialNode_; }
    engine::ui::Button* getTutorialTapButton() const { return tutorialTapBtn_; }
    // How often the page was refreshed (each visit refreshes it).
    int getRefreshCount() const { return refreshCount_; }
    int getBookMarkCount() const { return static_cast<int>(marks_.size()); }
    bool isBookMarkShown(int markIndex) const { return marks_.at(markIndex).shown; }

    engine::Size cellSizeForTable(engine::TableView* table) override;
    engine::TableViewCell* tableCellAtIndex(engine::TableView* table, ssize_t idx) override;
    ssize_t numberOfCellsInTableView(engine::TableView* table) override;
    void scrollViewDidScroll(engine::ui::ScrollView* view) override;

    void onExit() override;
    ~UIRecipePage() override;

private:
    struct BookMark {
        int bookId = 0;
        bool shown = false;
        engine::Node* check = nullptr;
    };

    UIRecipePage() = default;
    void setup(std::function<void()> close, std::function<void(int)> create);
    void createAllRecipePage();
    void createNotCookRecipePage();
    void createScrollView(int index, const engine::Size& size, const engine::Vec2& position);
    void createSearchBookScrollViewNode();
    void addInformToSearchBookScrollView(int bookId, const std::string& name, bool selected);
    void discardTable(int tab);
    void restoreOffset(int tab);
    void showTopRows(int tab);
    // The table of the tab on show whose rows do not fit, tab 0 first, or null.
    engine::TableView* scrollableTable() const;
    bool isAllBooksSelected() const;
    void syncSwitch(bool animated);
    void flipSwitch(bool on, bool animated);
    bool isDragging() const;
    void removeTutorialNode();
    engine::Node* makeTutorialNode(engine::Node* parent);
    void updateHintRows(int productId);
    std::string hintTextOf(Product* product) const;

    std::function<void()> closeCallback_;
    std::function<void(int)> createCallback_;
    GameManager* game_ = nullptr;
    BookManager* books_ = nullptr;
    ItemManager* items_ = nullptr;
    ProductManager* products_ = nullptr;

    engine::Sprite* frame_ = nullptr;
    SmartButton* closeBtn_ = nullptr;
    engine::ui::Button* tabBtns_[2] = {};
    engine::Sprite* allCreated_ = nullptr;
    engine::Sprite* dimpleFrame_ = nullptr;
    engine::ui::Button* bookListBtn_ = nullptr;
    SwipeBtnImage* swipe_ = nullptr;
    engine::ui::Button* swipeTapArea_ = nullptr;
    engine::ui::Button* scrollTopBtn_ = nullptr;
    engine::ui::Button* scrollBottomBtn_ = nullptr;

    engine::TableView* tables_[2] = {};
    engine::ui::ScrollView* containers_[2] = {};
    std::vector<Product*> lists_[2];
    engine::Vec2 savedOffsets_[2] = {engine::Vec2(-1, -1), engine::Vec2(-1, -1)};

    engine::ui::ScrollView* bookPanel_ = nullptr;
    std::vector<BookMark> marks_;

    UIBirdMovieRewardPage* videoPage_ = nullptr;
    UIHintPage* hintPage_ = nullptr;
    UIRecipeSelectPage* selectPage_ = nullptr;

    engine::Node* tutorialNode_ = nullptr;
    engine::ui::Button* tutorialTapBtn_ = nullptr;
    engine::Sprite* tutorialArrow_ = nullptr;
    engine::Sprite* tutorialText_ = nullptr;

    bool setupFinished_ = false;
    bool notCookBuilt_ = false;
    bool dragging_ = false;
    int ownedItemCount_ = 0;
    int refreshCount_ = 0;
};
