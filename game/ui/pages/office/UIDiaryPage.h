#pragma once
#include <functional>
#include <vector>

#include "ui/core/UICustomPage.h"
#include "ui/pages/office/PageKit.h"

class GameManager;
class DiaryManager;
class ProductManager;
class ShopBranchManager;
class SmartButton;
namespace engine {
class Label;
class Node;
class Sprite;
namespace ui {
class Button;
class PageView;
class ScrollView;
}  // namespace ui
}  // namespace engine

// The office's diary with two tabs: the earned entries (newest first, a new mark until read)
// opened as a book of pages, and the sales: the shops' stock per product and the last sales,
// newest first. While open the page is the game manager's sell-product hook, so the sales tab
// follows every sale.
class UIDiaryPage : public UICustomPage {
public:
    static const int kRowHeight = 60;

    // The page, or null when the layer cannot be made (autoreleased).
    static UIDiaryPage* create(const std::function<void()>& close);
    ~UIDiaryPage() override;

    // The sell-product hook: while the sales are shown they are rebuilt at the end of the
    // frame (once however many sales came), else on the next visit of the tab.
    void sellProductCallback(int shop);
    void closeBtnCallback();
    void menuBtnCallback(int tab);
    void diaryTitleBtnCallback(int page);
    void backToDiaryMainBtnCallback();
    void arrowBtnCallback(engine::Ref* sender);
    void scrollViewCallback(engine::Ref* sender, int event);

    // Withdraws the sell-product hook before the next scene's entry, however the page goes.
    void onExitTransitionDidStart() override;

    engine::ui::Button* getTabButton(int tab) const { return tab == 0 ? diaryTab_ : salesTab_; }
    engine::Node* getListView() const { return listNode_; }
    engine::Node* getBookView() const { return bookNode_; }
    engine::Node* getSalesNode() const { return salesNode_; }
    engine::ui::PageView* getPageView() const { return pageView_; }
    // By place in the earned-order id list.
    SmartButton* getTitleButton(int k) const;
    engine::Node* getNewMark(int k) const;
    engine::Label* getBookTitle(int k) const;
    engine::Label* getPageLabel() const { return pageLabel_; }
    engine::Label* getTotalLabel() const { return totalLabel_; }
    engine::Node* getLeftArrow() const { return leftArrow_; }
    engine::Node* getRightArrow() const { return rightArrow_; }
    engine::Node* getBackButton() const { return backBtn_; }
    int getCurrentPage() const { return currentPage_; }
    // The stock list and the sold list (null when not built).
    engine::ui::ScrollView* getStockList() const { return stockList_; }
    engine::ui::ScrollView* getSoldList() const { return soldList_; }
    // How often the sales were built.
    int getSalesBuildCount() const { return salesBuilds_; }

private:
    PAGEKIT_FRIEND_FACTORY;
    UIDiaryPage() = default;
    void setup(const std::function<void()>& close);
    void withdrawHook();
    void changeDiaryPage(int page);
    void createDiaryMainPage();
    void createDiaryContentPage();
    void createSellRecordPage();
    void rebuildSales();
    engine::ui::ScrollView* createRecordScrollView(engine::Node* target, const engine::Vec2& centre,
                                                   const std::vector<int>& ids, const std::vector<std::string>& values);
    void sfx(const char* name) const;

    std::function<void()> close_;
    GameManager* gm_ = nullptr;
    DiaryManager* diary_ = nullptr;
    ProductManager* products_ = nullptr;
    ShopBranchManager* shops_ = nullptr;
    bool hookInstalled_ = false;
    std::vector<int> ids_;
    engine::Sprite* frame_ = nullptr;
    engine::ui::Button* diaryTab_ = nullptr;
    engine::ui::Button* salesTab_ = nullptr;
    engine::Node* container_ = nullptr;
    engine::Node* listNode_ = nullptr;
    engine::Node* bookNode_ = nullptr;
    engine::ui::PageView* pageView_ = nullptr;
    engine::Node* salesNode_ = nullptr;
    engine::ui::ScrollView* stockList_ = nullptr;
    engine::ui::ScrollView* soldList_ = nullptr;
    std::vector<SmartButton*> titleButtons_;
    std::vector<engine::Node*> newMarks_;
    std::vector<engine::Label*> bookTitles_;
    std::vector<engine::Label*> bookTexts_;
    engine::Label* pageLabel_ = nullptr;
    engine::Label* totalLabel_ = nullptr;
    engine::Node* leftArrow_ = nullptr;
    engine::Node* rightArrow_ = nullptr;
    engine::Node* backBtn_ = nullptr;
    int currentPage_ = 0;
    bool setupDone_ = false;
    bool salesDirty_ = false;
    bool rebuildPending_ = false;
    int salesBuilds_ = 0;
};
