#pragma once
#include <functional>
#include <vector>

#include "ui/core/UICustomPage.h"

class GameManager;
class Mission;
class MissionManager;
class SmartButton;
class UIProduceProductPage;
namespace engine {
class Node;
class Sprite;
namespace ui {
class Button;
class ScrollView;
class Layout;
}  // namespace ui
}  // namespace engine

// Today's daily missions, last first, with the completed and not-completed filters, a receive
// button per completed mission, receive-all, and a recipe button per open mission that opens
// the produce page with the products it asks for. The page grants nothing: its owner does.
class UIMissionPage : public UICustomPage {
public:
    // Null when the layer cannot be made.
    static UIMissionPage* create(std::function<void()> close, std::function<void(int)> receive,
                                 std::function<void()> receiveAll);

    // Rebuilds the rows from the mission manager.
    void refresh();

    void closeBtnCallback();
    void selectShowDoneBtnCallback(engine::Node* check);
    void selectShowNotDoneBtnCallback(engine::Node* check);
    void receiveRewardBtnCallback(int missionId, engine::ui::Button* button, engine::Node* stamp);
    void receiveAllRewardBtnCallback();
    void recipeBtnCallback(int missionId, engine::ui::Button* recipe, engine::ui::Button* receive);
    void produceProductCloseCallback();
    void produceProductCreateCallback(int productId);

    // For tests and the owner: the close and receive-all buttons, the first row's receive
    // button (null without rows), and how often the rows were rebuilt.
    SmartButton* getCloseButton() const { return closeBtn_; }
    engine::ui::Button* getReceiveButton() const { return receiveBtns_.empty() ? nullptr : receiveBtns_.front(); }
    engine::ui::Button* getReceiveAllButton() const { return receiveAllBtn_; }
    int getRefreshCount() const { return refreshCount_; }
    engine::ui::ScrollView* getScrollView() const { return scrollView_; }
    engine::ui::Button* getReceiveAllBtn() const { return receiveAllBtn_; }
    UIProduceProductPage* getProduceProductPage() const { return producePage_; }
    const std::vector<Mission*>& getRowMissions() const { return rowMissions_; }
    const std::vector<engine::ui::Button*>& getReceiveBtns() const { return receiveBtns_; }
    const std::vector<engine::ui::Button*>& getRecipeBtns() const { return recipeBtns_; }

    ~UIMissionPage() override;

private:
    UIMissionPage() = default;
    void setup(std::function<void()> close, std::function<void(int)> receive, std::function<void()> receiveAll);
    void addInformToScrollView(Mission* mission);
    engine::Node* addFilter(const engine::Vec2& boxPos, bool checked, const char* textKey, bool showDone);
    void updateReceiveAll();

    GameManager* game_ = nullptr;
    MissionManager* missions_ = nullptr;
    std::function<void()> closeCallback_;
    std::function<void(int)> receiveCallback_;
    std::function<void()> receiveAllCallback_;
    UIProduceProductPage* producePage_ = nullptr;
    engine::ui::Button* receiveAllBtn_ = nullptr;
    engine::ui::ScrollView* scrollView_ = nullptr;
    engine::ui::Layout* container_ = nullptr;
    int doneCount_ = 0;
    int refreshCount_ = 0;
    SmartButton* closeBtn_ = nullptr;
    std::vector<engine::ui::Button*> receiveBtns_;
    std::vector<engine::ui::Button*> recipeBtns_;
    std::vector<Mission*> rowMissions_;
};
