#pragma once
#include <functional>
#include <vector>

#include "ui/core/UICustomPage.h"
#include "ui/pages/office/PageKit.h"
#include "ui/pages/town/PageParts.h"

class AchievementManager;
class Achievement;
namespace engine {
class Label;
namespace ui {
class Button;
}
}  // namespace engine

// The 39 achievements in id order, one row each: name and description (question marks until
// unlocked), rarity, reward and a receive button. The page grants nothing: it hands the id to
// its owner, which grants the reward and calls refresh.
class UIAchievementPage : public UICustomPage {
public:
    static const int kRowHeight = 215;

    // The page, or null when the layer cannot be made (autoreleased).
    static UIAchievementPage* create(const std::function<void()>& close, const std::function<void(int)>& receive);
    ~UIAchievementPage() override;

    // Brings the receive buttons and texts up to date after a receive.
    void refresh();
    void scrollViewCallback(engine::Ref* sender, int event);
    void closeBtnCallback();
    void receiveBtnCallback(int id);

    engine::ui::ScrollView* getList() const { return list_.view; }
    engine::ui::Button* getReceiveButton(int id) const;
    engine::Label* getNameLabel(int id) const;
    engine::Label* getDescriptionLabel(int id) const;
    engine::Label* getRewardLabel(int id) const;

private:
    PAGEKIT_FRIEND_FACTORY;
    UIAchievementPage() = default;
    void setup(const std::function<void()>& close, const std::function<void(int)>& receive);
    void addInformToScrollView(Achievement* achievement);

    AchievementManager* manager_ = nullptr;
    std::function<void()> close_;
    std::function<void(int)> receive_;
    pageparts::ScrollList list_;
    std::vector<engine::ui::Button*> buttons_;
    std::vector<engine::Label*> names_;
    std::vector<engine::Label*> descriptions_;
    std::vector<engine::Label*> rewards_;
};
