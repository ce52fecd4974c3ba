#pragma once
#include <functional>
#include <string>

#include "engine/base/RefPtr.h"
#include "engine/scene/Node.h"

namespace engine {
class Animation;
class Sprite;
namespace ui {
class Button;
}
}  // namespace engine

namespace BirdYellowConstant {
// What the yellow bird shows; known by value.
enum BirdYellowStatus {
    BIRD_YELLOW_STATUS_WAIT = 0,
    BIRD_YELLOW_STATUS_FLYING = 1,
};
}  // namespace BirdYellowConstant

// The farm's yellow bird of the ingredient-gift video: waiting or flying, with an invisible
// tap area over the current picture.
class BirdYellowImage : public engine::Node {
public:
    // A bird in status 1 (flying).
    static BirdYellowImage* create(const std::function<void(engine::Ref*)>& callback);
    ~BirdYellowImage() override;
    void setup(const std::function<void(engine::Ref*)>& callback);

    void setBirdStatus(BirdYellowConstant::BirdYellowStatus status);
    BirdYellowConstant::BirdYellowStatus getBirdStatus() const { return status_; }
    // Mirrors both pictures; nothing when already so.
    void setFlippedX(bool flipped);
    bool isFlippedX() const { return flipped_; }
    void setTouchEnabled(bool enabled);
    void clickBtnCallback(engine::Ref* sender);

    engine::Sprite* getStatusImage(BirdYellowConstant::BirdYellowStatus status) const;

protected:
    BirdYellowImage() = default;

private:
    std::function<void(engine::Ref*)> callback_;
    engine::ui::Button* tapArea_ = nullptr;
    engine::Sprite* images_[2] = {};
    BirdYellowConstant::BirdYellowStatus status_ = BirdYellowConstant::BIRD_YELLOW_STATUS_FLYING;
    engine::RefPtr<engine::Animation> waitAnimation_;
    std::string waitFirstFrame_;
    bool flipped_ = false;
};
