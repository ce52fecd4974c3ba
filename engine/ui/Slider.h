#pragma once
#include <functional>
#include <string>

#include "engine/ui/Button.h"
#include "engine/ui/Widget.h"

namespace engine {
class Sprite;
class Texture;
}

namespace engine::ui {

// A horizontal slider: a bar, a progress bar filled up to the percent, and a ball the player
// drags. Touching anywhere on the bar moves the ball there.
class Slider : public Widget {
public:
    enum class EventType { ON_PERCENTAGE_CHANGED, ON_SLIDEBALL_DOWN, ON_SLIDEBALL_UP, ON_SLIDEBALL_CANCEL };
    using ccSliderCallback = std::function<void(Ref*, EventType)>;

    static Slider* create();
    static Slider* create(const std::string& barTexture, const std::string& normalBallTexture,
                          TextureResType type = TextureResType::LOCAL);

    void loadBarTexture(const std::string& file, TextureResType type = TextureResType::LOCAL);
    void loadProgressBarTexture(const std::string& file, TextureResType type = TextureResType::LOCAL);
    void loadSlidBallTextures(const std::string& normal, const std::string& pressed = "",
                              const std::string& disabled = "", TextureResType type = TextureResType::LOCAL);

    // The percent (0 to the maximum), clamped.
    void setPercent(int percent);
    int getPercent() const { return percent_; }
    void setMaxPercent(int maxPercent);
    int getMaxPercent() const { return maxPercent_; }
    // Called on changes (ON_PERCENTAGE_CHANGED), press, release and cancel of the ball.
    void addEventListener(const ccSliderCallback& callback) { sliderCallback_ = callback; }

    Node* getVirtualRenderer() const override;
    Size getVirtualRendererSize() const override;
    Sprite* getBarRenderer() const { return bar_; }
    Sprite* getProgressRenderer() const { return progress_; }
    Sprite* getBallRenderer() const { return ball_; }

    bool onTouchBegan(Touch* touch, Event* event) override;
    void onTouchMoved(Touch* touch, Event* event) override;
    void onTouchEnded(Touch* touch, Event* event) override;
    void onTouchCancelled(Touch* touch, Event* event) override;
    std::string getDescription() const override { return "Slider"; }

protected:
    Slider() = default;
    bool init() override;
    void onSizeChanged() override { layout(); }
    void onPressStateChangedToNormal() override;
    void onPressStateChangedToPressed() override;
    void onPressStateChangedToDisabled() override;
    Widget* createCloneInstance() const override { return create(); }
    void copySpecialProperties(const Widget* model) override;

private:
    void layout();
    void fire(EventType type);
    void percentFromTouch(const Vec2& worldPoint);
    void loadInto(Sprite* sprite, const std::string& file, TextureResType type);

    Sprite* bar_ = nullptr;
    Sprite* progress_ = nullptr;
    Sprite* ball_ = nullptr;
    std::string barFile_, progressFile_, ballNormal_, ballPressed_, ballDisabled_;
    TextureResType type_ = TextureResType::LOCAL;
    Rect progressFull_;                 // the whole progress image
    const Texture* progressTexture_ = nullptr;
    int percent_ = 0;
    int maxPercent_ = 100;
    ccSliderCallback sliderCallback_;
};

}  // namespace engine::ui

// The widgets are also reachable as engine::Slider.
namespace engine {
using ui::Slider;
}  // namespace engine
