/*
 * Declares a page that swaps a product list and a detail view of one product by toggling the
 * visibility of two nodes. productBtnCallback leads into the detail view, also for the product
 * arrows, and backBtnCallback leads back to the list. Both views share currentPage_,
 * currentProduct_ and developed_, so a step with the product arrows also moves the list to the
 * page that holds the new product.
 */
#pragma once
#include <functional>
#include <vector>

#include "app/SocialShareListener.h"
#include "engine/base/RefPtr.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/TableView.h"
#include "ui/core/UICustomPage.h"

class GameManager;
class Product;
class ProductManager;
class RewardCoinIconImage;
class SmartButton;
class UIManager;
namespace engine {
class EventListenerTouchOneByOne;
class Label;
class Sprite;
namespace ui {
class Button;
class PageView;
}  // namespace ui
}  // namespace engine

// The product catalogue: all products nine to a page, paged by swipe, arrows and a knob on a
// page bar; a detail view of a developed product that can be shared for the daily share
// reward; a first-visit tutorial that points at one developed product.
class UIProductAlbumPage : public UICustomPage,
                           public SocialShareListener,
                           public engine::TableViewDataSource,
                           public engine::TableViewDelegate {
public:
    // Null when the layer cannot be made.
    static UIProductAlbumPage* create(std::function<void()> close);

    // Shows or hides the share reward badge.
    void setVisibleRewardCoinIconImageImg(bool visible);

    void closeBtnCallback();
    // Product numbers count from 1. withSound is false when the caller has already played a sound
    // of its own, as the product arrows do.
    void productBtnCallback(int number, bool withSound);
    void arrowBtnCallback(engine::Ref* sender);
    void backBtnCallback();
    void shareBtnCallback();
    // The sender picks the direction: the left product arrow steps back, any other sender steps
    // forward.
    void arrowProductBtnCallback(engine::Ref* sender);
    void scrollViewCallback(engine::Ref* sender, engine::ui::ScrollView::EventType event);
    void showTutorial();

    void onSocialShareSuccess() override;
    // A failed share changes nothing here, so the badge and the reward stay as they were.
    void onSocialShareFailed() override {}

    engine::Size cellSizeForTable(engine::TableView* table) override;
    engine::TableViewCell* tableCellAtIndex(engine::TableView* table, ssize_t idx) override;
    ssize_t numberOfCellsInTableView(engine::TableView* table) override;
    void scrollViewDidScroll(engine::ui::ScrollView* view) override;

    // For tests.
    int getCurrentPage() const { return currentPage_; }
    int getPageCount() const { return pageCount_; }
    int getCurrentProduct() const { return currentProduct_; }
    int getStartIndex() const { return startIndex_; }
    engine::Node* getListNode() const { return listNode_; }
    engine::Node* getDetailNode() const { return detailNode_; }
    engine::Node* getTutorialOverlay() const { return overlay_; }
    engine::ui::PageView* getPageView() const { return pageView_; }
    engine::TableView* getTableView() const { return tableView_; }
    engine::Sprite* getKnob() const { return knob_; }
    engine::Node* getKnobHolder() const { return knobHolder_; }
    engine::Label* getPageLabel() const { return pageLabel_; }
    SmartButton* getPageArrow(bool right) const { return right ? rightArrow_ : leftArrow_; }
    SmartButton* getProductArrow(bool right) const { return right ? rightProductArrow_ : leftProductArrow_; }
    SmartButton* getShareButton() const { return shareBtn_; }
    SmartButton* getBackButton() const { return backBtn_; }
    // Defined in a .cpp because turning RewardCoinIconImage into a Node needs the full class, and
    // this header only forward-declares it.
    engine::Node* getShareBadge() const;
    engine::Label* getTitleLabel() const { return titleLabel_; }
    engine::Node* getTagContainer() const { return tagContainer_; }
    float getSegment() const { return segment_; }

    ~UIProductAlbumPage() override;

private:
    UIProductAlbumPage() = default;
    void setup(std::function<void()> close);
    void buildListView();
    void buildDetailView();
    // Each pair is a category and a sub-category, both counted from 1.
    void buildTags(const std::vector<std::pair<int, int>>& pairs);
    engine::Node* buildCard(engine::Node* parent, int index, const engine::Vec2& origin, bool target);
    void showPage(int page);
    void updateArrows();
    void endTutorial();
    bool onKnobBegan(engine::Touch* touch);
    void onKnobMoved(engine::Touch* touch);

    GameManager* game_ = nullptr;
    ProductManager* productManager_ = nullptr;
    UIManager* hud_ = nullptr;
    // May be empty; closeBtnCallback checks before calling it.
    std::function<void()> closeCallback_;
    engine::EventListenerTouchOneByOne* touchListener_ = nullptr;
    engine::Sprite* frame_ = nullptr;
    engine::Node* listNode_ = nullptr;
    engine::Node* detailNode_ = nullptr;
    engine::ui::PageView* pageView_ = nullptr;
    engine::TableView* tableView_ = nullptr;
    SmartButton* leftArrow_ = nullptr;
    SmartButton* rightArrow_ = nullptr;
    engine::Node* knobHolder_ = nullptr;
    engine::Sprite* knob_ = nullptr;
    engine::Label* pageLabel_ = nullptr;
    engine::Node* tagContainer_ = nullptr;
    engine::Label* titleLabel_ = nullptr;
    engine::Label* descriptionLabel_ = nullptr;
    // Replaced by a new sprite each time a product is opened, so a copy of this pointer goes
    // stale.
    engine::Sprite* largeImage_ = nullptr;
    // Null until the detail view is built, which is why the setter for its visibility checks it.
    RewardCoinIconImage* shareBadge_ = nullptr;
    SmartButton* shareBtn_ = nullptr;
    SmartButton* backBtn_ = nullptr;
    SmartButton* leftProductArrow_ = nullptr;
    SmartButton* rightProductArrow_ = nullptr;
    // Non-null means the tutorial is up; opening a product then ends it.
    engine::Node* overlay_ = nullptr;
    engine::Node* highlight_ = nullptr;
    // Held: the table frees the cell it sits in when the page scrolls away.
    engine::RefPtr<engine::ui::Button> targetButton_;
    // Counted from 0, and also used as the index of the table cell to redraw.
    int currentPage_ = 0;
    int pageCount_ = 0;
    // Counted from 1, unlike the page index.
    int currentProduct_ = 1;
    int startIndex_ = -1;
    // While set, taps on products are ignored.
    bool dragging_ = false;
    bool tutorialPending_ = false;
    float knobOriginX_ = 0.f;
    float segment_ = 0.f;
    std::vector<Product*> products_;
    // Product numbers in the order the product arrows walk them, wrapping at both ends.
    std::vector<int> developed_;
};
