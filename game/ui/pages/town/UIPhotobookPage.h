#pragma once
#include <functional>
#include <vector>

#include "engine/ui/TableViewDataSource.h"
#include "engine/ui/TableViewDelegate.h"
#include "ui/core/UICustomPage.h"
#include "ui/pages/office/PageKit.h"

class GameManager;
class PhotoMission;
class PhotoMissionManager;
class PhotoTableImage;
class UIManager;
namespace engine {
class Label;
class Sprite;
namespace ui {
class Button;
class PageView;
class TableView;
}  // namespace ui
}  // namespace engine

// The photo studio's album: the photo missions nine to a page, each slot the shot photo or an
// empty frame with its number and a new badge, pages turned by swipe or arrows. A shot photo
// opens a detail view with its title, description, arrows through the shot photos and a share
// button. Opening a photo clears its new mark.
class UIPhotobookPage : public UICustomPage, public engine::TableViewDataSource, public engine::TableViewDelegate {
public:
    static constexpr float kSlotWidth = 170.f;
    static constexpr float kSlotHeight = 190.f;
    static constexpr float kPageWidth = 510.f;
    static constexpr float kPageHeight = 570.f;

    // The page, or null when the layer cannot be made (autoreleased).
    static UIPhotobookPage* create(const std::function<void()>& close);
    ~UIPhotobookPage() override;

    // From now on the close button only takes the page away (its owner is gone).
    void detachOwner();

    void closeBtnCallback();
    void scrollViewCallback(engine::Ref* sender, int event);
    void arrowBtnCallback(engine::Ref* sender);
    void arrowPhotoBtnCallback(engine::Ref* sender);
    void photoBtnCallback(int id, bool withSound);
    void backBtnCallback();
    void shareBtnCallback();

    engine::Size cellSizeForTable(engine::ui::TableView* table) override;
    engine::ui::TableViewCell* tableCellAtIndex(engine::ui::TableView* table, ssize_t idx) override;
    ssize_t numberOfCellsInTableView(engine::ui::TableView* table) override;
    void tableCellTouched(engine::ui::TableView*, engine::ui::TableViewCell*) override {}
    void scrollViewDidScroll(engine::ui::ScrollView* view) override;

    int getPageCount() const { return pageCount_; }
    int getCurrentPage() const { return currentPage_; }
    int getCurrentPhoto() const { return currentPhoto_; }
    const std::vector<int>& getShotList() const { return shotList_; }
    engine::Node* getAlbumRoot() const { return albumRoot_; }
    engine::Node* getDetailRoot() const { return detailRoot_; }
    engine::ui::PageView* getPageView() const { return pageView_; }
    engine::ui::TableView* getTable() const { return table_; }
    engine::Node* getAlbumArrow(bool right) const { return right ? albumRight_ : albumLeft_; }
    engine::Node* getPhotoArrow(bool right) const { return right ? photoRight_ : photoLeft_; }
    engine::Node* getBackButton() const { return backBtn_; }
    engine::Label* getTitleLabel() const { return title_; }
    engine::Label* getCountLabel() const { return doneLabel_; }
    engine::Label* getTotalLabel() const { return totalLabel_; }
    PhotoTableImage* getDetailPhoto() const { return detailPhoto_; }
    // The photo button of mission `id` on the built page holding it (null when not built).
    engine::ui::Button* getPhotoButton(int id) const;
    engine::Node* getNewBadge(int id) const;

private:
    PAGEKIT_FRIEND_FACTORY;
    UIPhotobookPage() = default;
    void setup(const std::function<void()>& close);
    void createAlbumPage();
    void createDetailPage();
    void showAlbumArrows();
    void followPageView();

    GameManager* gm_ = nullptr;
    PhotoMissionManager* photos_ = nullptr;
    UIManager* ui_ = nullptr;
    std::function<void()> close_;
    bool detached_ = false;
    engine::Node* albumRoot_ = nullptr;
    engine::Node* detailRoot_ = nullptr;
    engine::ui::PageView* pageView_ = nullptr;
    engine::ui::TableView* table_ = nullptr;
    engine::Sprite* frame_ = nullptr;
    engine::Sprite* photoBase_ = nullptr;
    PhotoTableImage* detailPhoto_ = nullptr;
    engine::Label* description_ = nullptr;
    engine::Label* title_ = nullptr;
    engine::Label* doneLabel_ = nullptr;
    engine::Label* totalLabel_ = nullptr;
    engine::Node* albumLeft_ = nullptr;
    engine::Node* albumRight_ = nullptr;
    engine::Node* photoLeft_ = nullptr;
    engine::Node* photoRight_ = nullptr;
    engine::Node* backBtn_ = nullptr;
    int currentPage_ = 0;
    int pageCount_ = 0;
    int currentPhoto_ = 0;
    bool dragging_ = false;
    std::vector<int> shotList_;
    std::vector<PhotoMission*> missions_;
};
