#pragma once
#include <functional>

#include "model/managers/GameConstant.h"
#include "ui/core/UICustomPage.h"
#include "ui/pages/office/PageKit.h"
#include "ui/pages/town/PageParts.h"

class GameManager;
class MissionManager;
class UIBirdMovieRewardPage;
class UIManager;
namespace engine {
class Label;
class Sprite;
namespace ui {
class Button;
}
}  // namespace engine

// The four point missions that earn the photo studio's points: per row a button to where the
// mission is done, a receive button or a done mark, and a receive-all button. The owner pays
// the rewards; the page shows the rows as the missions stand after each count or receive.
class UIPointMissionPage : public UICustomPage {
public:
    static const int kRowHeight = 165;
    static const int kMissionCount = 4;
    // The tag of the rising "+points" label.
    static const int kPointChangeTag = 77;

    using ReceiveCallback = std::function<void(GameConstant::PointMissionIndex)>;
    // The page, or null when the layer cannot be made (autoreleased).
    static UIPointMissionPage* create(const std::function<void()>& close, const ReceiveCallback& receive,
                                      const std::function<void()>& receiveAll);
    ~UIPointMissionPage() override;

    void closeBtnCallback();
    void detailBtnCallback(GameConstant::PointMissionIndex index);
    void receiveRewardBtnCallback(GameConstant::PointMissionIndex index);
    void receiveAllRewardBtnCallback();
    void videoPageCloseBtnCallback();
    void videoRewardCallback();

    engine::ui::Button* getDetailButton(int index) const { return detail_[index]; }
    engine::ui::Button* getReceiveButton(int index) const { return receive_[index]; }
    engine::Sprite* getDoneMark(int index) const { return done_[index]; }
    engine::ui::Button* getReceiveAllButton() const { return receiveAllBtn_; }
    engine::Label* getPointsLabel() const { return pointsLabel_; }
    UIBirdMovieRewardPage* getVideoPage() const { return videoPage_; }
    engine::ui::ScrollView* getList() const { return list_.view; }

private:
    PAGEKIT_FRIEND_FACTORY;
    UIPointMissionPage() = default;
    void setup(const std::function<void()>& close, const ReceiveCallback& receive,
               const std::function<void()>& receiveAll);
    void addInformToScrollView(GameConstant::PointMissionIndex index);
    // Sets the row's controls from the mission as it stands.
    void showRowState(int index);
    // The balance, and the change that moved it.
    void showPoints(int change);

    GameManager* gm_ = nullptr;
    MissionManager* missions_ = nullptr;
    UIManager* ui_ = nullptr;
    std::function<void()> close_;
    std::function<void()> receiveAll_;
    ReceiveCallback receiveOne_;
    UIBirdMovieRewardPage* videoPage_ = nullptr;
    pageparts::ScrollList list_;
    engine::ui::Button* receiveAllBtn_ = nullptr;
    engine::ui::Button* detail_[kMissionCount] = {};
    engine::ui::Button* receive_[kMissionCount] = {};
    engine::Sprite* done_[kMissionCount] = {};
    engine::Label* pointsLabel_ = nullptr;
};
