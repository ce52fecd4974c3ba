#pragma once
#include <functional>
#include <string>
#include <vector>

#include "ui/core/UICustomPage.h"
#include "ui/pages/town/PageParts.h"

class GameManager;
class SmartButton;
class TownMissionData;
class TownVoiceManager;
class UIProduceProductPage;
namespace engine {
class Label;
class Sprite;
namespace ui {
class Button;
}
}  // namespace engine

// The town memo in two tabs: the town mission running now with its effects and the earlier
// missions; and the town requests that arrived, open ones first, each with a recipe button
// that opens the produce page for the request's products. Choosing a tab clears its new marks
// in the town manager; the page changes nothing else.
class UITownMemoPage : public UICustomPage {
public:
    static UITownMemoPage* create(const std::function<void()>& close);

    void closeBtnCallback();
    void menuBtnCallback(int tab);
    void recipeBtnCallback(int requestIndex, engine::ui::Button* recipeButton, engine::Sprite* check);
    void produceProductCloseCallback();
    void produceProductCreateCallback(int productIndex, engine::ui::Button* recipeButton, engine::Sprite* check);

    UIProduceProductPage* getProducePage() const { return producePage_; }
    engine::Label* getDoneCountLabel() const { return doneCountLabel_; }
    // The header labels of the requests tab: still to come, done, total.
    engine::Label* getRemainLabel() const { return remainLabel_; }
    engine::Label* getTotalLabel() const { return totalLabel_; }
    engine::Node* getTabContent(int tab) const { return tabs_[tab].content; }
    const pageparts::ScrollList& getTabList(int tab) const { return tabs_[tab].list; }
    engine::ui::Button* getTabButton(int tab) const { return tabButtons_[tab]; }
    SmartButton* getCloseButton() const { return closeButton_; }

    static const int kRecipeButtonTag = 61;
    static const int kCheckTag = 62;
    static const int kNewMarkTag = 63;

private:
    struct Tab {
        engine::Node* content = nullptr;
        pageparts::ScrollList list;
    };

    UITownMemoPage() = default;
    void setup(const std::function<void()>& close);
    void createTownMemoPage();
    void createTownRequestPage();
    engine::Node* createTownMemoNode(TownMissionData* mission);
    engine::Node* createTownRequestNode(int index, const std::string& text, bool done, bool isNew);
    void createScrollView(int tab, const engine::Size& size, const engine::Vec2& position);
    // Places the nodes down the tab's list, `gap` apart.
    void stack(int tab, const std::vector<engine::Node*>& nodes, float gap);

    GameManager* gameManager_ = nullptr;
    TownVoiceManager* townVoiceManager_ = nullptr;
    std::function<void()> closeCallback_;
    UIProduceProductPage* producePage_ = nullptr;
    engine::Sprite* frame_ = nullptr;
    SmartButton* closeButton_ = nullptr;
    engine::Label* doneCountLabel_ = nullptr;
    engine::Label* remainLabel_ = nullptr;
    engine::Label* totalLabel_ = nullptr;
    engine::ui::Button* tabButtons_[2] = {};
    engine::Node* tabNewMarks_[2] = {};
    Tab tabs_[2];
    bool ready_ = false;
};
