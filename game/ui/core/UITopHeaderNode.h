#pragma once
#include <functional>

#include "engine/scene/Node.h"

namespace engine {
class Label;
namespace ui {
class Button;
}
}  // namespace engine
class SmartButton;

// The bar at the top of every gameplay screen: the coins as a counter that runs toward each
// new total with a floating change label, the products on display against the capacity, and
// the recipe button. A transparent area over the bar reports taps on the bar itself.
class UITopHeaderNode : public engine::Node {
public:
    // The bar with the recipe button's and the bar's own tap callbacks (autoreleased).
    static UITopHeaderNode* create(const std::function<void()>& recipe, const std::function<void()>& touch);
    ~UITopHeaderNode() override;

    // Shows the count at once.
    void setCoin(int coins);
    // Runs the counter toward `newTotal` in 0.5 s and floats the change under it.
    void addCoin(int change, int newTotal);
    // Advances the counter.
    void update(float dt) override;
    void refreshCoin();
    void setProductCurrentValue(int count);
    void setProductTotalValue(int count);
    // Only the recipe button; the bar's tap area keeps reporting.
    void setTouchEnabledAllButtons(bool enabled);
    bool isTouchEnabledAllButtons() const;
    engine::Vec2 getCreateProductCountPosition() const;
    engine::Vec2 getRecipeBtnPosition() const;
    void recipeBtnCallback();
    void touchBtnCallback();

    // The counter's value now and the one it runs toward.
    double getShownCoin() const { return shownCoin_; }
    double getTargetCoin() const { return targetCoin_; }
    engine::Label* getCoinLabel() const { return coinLabel_; }
    engine::Label* getCurrentProductLabel() const { return currentProductLabel_; }
    engine::Label* getTotalProductLabel() const { return totalProductLabel_; }
    SmartButton* getRecipeBtn() const { return recipeBtn_; }
    engine::ui::Button* getTouchArea() const { return touchArea_; }

private:
    bool setup(const std::function<void()>& recipe, const std::function<void()>& touch);
    engine::Label* makeLabel(const engine::Vec2& anchor, const engine::Vec2& offset, const engine::Color3B& colour);
    engine::Vec2 centre() const;

    std::function<void()> recipeCallback_;
    std::function<void()> touchCallback_;
    engine::Label* coinLabel_ = nullptr;
    engine::Label* currentProductLabel_ = nullptr;
    engine::Label* totalProductLabel_ = nullptr;
    SmartButton* recipeBtn_ = nullptr;
    engine::ui::Button* touchArea_ = nullptr;
    // Doubles: a float counter stops being exact above 2^24 coins and would end off the total.
    double shownCoin_ = 0;
    double targetCoin_ = 0;
    double countSpeed_ = 0;
};
