#pragma once
#include <functional>
#include <vector>

#include "engine/base/RefPtr.h"
#include "model/managers/GameConstant.h"
#include "ui/pages/town/UIPhotobookPage.h"
#include "ui/core/UICustomPage.h"
#include "ui/pages/office/PageKit.h"
#include "ui/pages/town/PageParts.h"

class GameManager;
class PhotoItem;
class PhotoItemDesignInform;
class PhotoMission;
class PhotoMissionManager;
class PhotoTableImage;
class UIPhotobookPage;
namespace engine {
class Label;
class Sprite;
namespace ui {
class Button;
class ScrollView;
}  // namespace ui
}  // namespace engine

// The town's photo studio: every photo mission in a list with its products and a shoot
// button, the point balance, the point missions (opened by the owner) and the photobook.
// Shooting opens the photo table editor over the page, where the player dresses the table,
// buys items with points and takes the photo; buying and storing go to the owner. While the
// editor is open the header is hidden and the footer asks before leaving the scene.
class UIPhotoStudioPage : public UICustomPage {
public:
    static const int kRowHeight = 220;
    static const int kTypeCount = GameConstant::PHOTO_ITEM_TYPE_COUNT;
    // The tag of the rising points label of a purchase.
    static const int kPointChangeTag = 78;

    using BuyItemCallback = std::function<void(GameConstant::PhotoItemType, int)>;
    using ShootCallback = std::function<void(int, std::vector<PhotoItemDesignInform*>)>;
    // The page, or null when the layer cannot be made (autoreleased).
    static UIPhotoStudioPage* create(const std::function<void()>& close, const std::function<void()>& pointMissions,
                                     const BuyItemCallback& buyItem, const ShootCallback& shoot);
    ~UIPhotoStudioPage() override;

    // The photobook badge and the point balance.
    void refresh();
    void closeBtnCallback();
    void pointMissionBtnCallback();
    void photoBookBtnCallback();
    void photobookCloseCallback();
    void takePhotoBtnCallback(PhotoMission* mission);
    // A studio removed with its editor open leaves the header shown and no footer question.
    void onExitTransitionDidStart() override;

    // The photo table editor.
    void setupPhotoTableSelectUI(PhotoMission* mission);
    void photoTableBackBtnCallback(bool withSound);
    void photoTableConfirmBtnCallback();
    void photoTableItemTypeBtnCallback(GameConstant::PhotoItemType type);
    void photoTableItemTypeCloseBtnCallback();
    void photoTableItemSelectBtnCallback(int missionId, PhotoItem* item, int position, bool withSound);
    void photoTableItemChangeFlipBtnCallback(bool flip);
    void photoTableItemChangeZoomBtnCallback(bool zoom);
    void dialogPhotoItemBuyBtnCallback(int missionId, PhotoItem* item, int position);
    void dialogCancelBtnCallback();

    // The list.
    engine::ui::ScrollView* getList() const { return list_.view; }
    engine::ui::Button* getShootButton(int row) const { return pagekit::at(shootButtons_, row); }
    engine::Sprite* getDoneMark(int row) const { return pagekit::at(doneMarks_, row); }
    engine::Label* getPointsLabel() const { return pointsLabel_; }
    engine::Node* getPhotobookBadge() const { return photobookBadge_; }
    engine::Node* getPhotobookButton() const { return photobookBtn_; }
    engine::Node* getPointMissionButton() const { return pointMissionBtn_; }
    UIPhotobookPage* getPhotobook() const { return photobook_.get(); }
    // The editor (null while closed).
    engine::Node* getEditor() const { return editorRoot_; }
    PhotoTableImage* getTable() const { return table_; }
    engine::ui::Button* getTypeTab(int type) const { return tabs_[type]; }
    engine::Sprite* getTabMark(int type) const { return tabMarks_[type]; }
    engine::ui::Button* getThumbnail(int type, int j) const { return pagekit::at(thumbnails_[type], j); }
    engine::Sprite* getSelectionMark(int type, int j) const { return pagekit::at(selectionMarks_[type], j); }
    engine::ui::ScrollView* getItemRow(int type) const { return itemRows_[type]; }
    engine::Node* getItemPanel() const { return panel_; }
    engine::ui::Button* getPanelCloseButton() const { return panelClose_; }
    engine::ui::Button* getPanelBlocker() const { return panelBlocker_; }
    engine::ui::Button* getOkButton() const { return okBtn_; }
    engine::Sprite* getOkCover() const { return okCover_; }
    engine::Sprite* getSelectHint() const { return selectHint_; }
    engine::Node* getBackButton() const { return backBtn_; }
    engine::ui::Button* getFlipButton(bool flip) const { return flip ? flipBtn_ : unflipBtn_; }
    engine::ui::Button* getZoomButton(bool zoom) const { return zoom ? zoomBtn_ : unzoomBtn_; }
    engine::Label* getEditorPointsLabel() const { return editorPoints_; }
    UIDialogNode* getBuyDialog() const { return buyDialog_; }
    engine::ui::Button* getBuyButton() const { return buyBtn_; }

private:
    PAGEKIT_FRIEND_FACTORY;
    UIPhotoStudioPage() = default;
    void setup(const std::function<void()>& close, const std::function<void()>& pointMissions,
               const BuyItemCallback& buyItem, const ShootCallback& shoot);
    void addInformToScrollView(PhotoMission* mission);
    // The editor's pieces.
    void buildItemPanel(PhotoMission* mission);
    void buildItemRow(PhotoMission* mission, int type);
    // The item image of a thumbnail, with the front part of a two-part dish.
    engine::Sprite* itemImage(int missionId, PhotoItem* item);
    void fillThumbnail(engine::ui::Button* thumb, int missionId, PhotoItem* item, int type, int j);
    void showFlipZoomButtons();
    void showPointChange(int change);
    void markShot(int missionId);
    void forgetEditor();

    GameManager* gm_ = nullptr;
    PhotoMissionManager* photos_ = nullptr;
    BuyItemCallback buyItem_;
    std::function<void()> close_;
    ShootCallback shoot_;
    std::function<void()> pointMissions_;
    engine::RefPtr<UIPhotobookPage> photobook_;
    UIDialogNode* buyDialog_ = nullptr;
    engine::ui::Button* buyBtn_ = nullptr;
    pageparts::ScrollList list_;
    engine::Label* pointsLabel_ = nullptr;
    engine::Node* photobookBadge_ = nullptr;
    engine::Node* photobookBtn_ = nullptr;
    engine::Node* pointMissionBtn_ = nullptr;
    std::vector<engine::ui::Button*> shootButtons_;
    std::vector<engine::Sprite*> doneMarks_;

    engine::Node* editorRoot_ = nullptr;
    engine::Node* panel_ = nullptr;
    engine::Label* editorPoints_ = nullptr;
    PhotoTableImage* table_ = nullptr;
    engine::Sprite* okCover_ = nullptr;
    engine::Sprite* selectHint_ = nullptr;
    engine::Sprite* tabMarks_[kTypeCount] = {};
    std::vector<engine::Sprite*> selectionMarks_[kTypeCount];
    engine::ui::Button* panelBlocker_ = nullptr;
    engine::ui::Button* panelClose_ = nullptr;
    engine::ui::Button* unflipBtn_ = nullptr;
    engine::ui::Button* flipBtn_ = nullptr;
    engine::ui::Button* zoomBtn_ = nullptr;
    engine::ui::Button* unzoomBtn_ = nullptr;
    engine::ui::Button* okBtn_ = nullptr;
    engine::Node* backBtn_ = nullptr;
    engine::ui::Button* tabs_[kTypeCount] = {};
    std::vector<engine::ui::Button*> thumbnails_[kTypeCount];
    engine::ui::ScrollView* itemRows_[kTypeCount] = {};
    int editType_ = -1;
};
