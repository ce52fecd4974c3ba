#pragma once
#include <functional>
#include <string>

#include "engine/base/RefPtr.h"
#include "engine/scene/Node.h"

namespace engine {
class Animation;
class Label;
class Sprite;
namespace ui {
class Button;
}
}  // namespace engine

namespace BirdConstant {
// What the blue bird shows; known by value.
enum BirdStatus {
    BIRD_STATUS_IDLE = 0,
    BIRD_STATUS_EMERGING = 1,       // once, then idle
    BIRD_STATUS_MOVIE_WAIT = 2,     // waiting with the video sign
    BIRD_STATUS_MOVIE_LANDING = 3,  // once, then 2
    BIRD_STATUS_MOVIE_BUTTON = 4,   // once, then 2
    BIRD_STATUS_WAIT = 5,
    BIRD_STATUS_FEVER_TIME = 6,     // with the fever time text
    BIRD_STATUS_FLYING = 7,
    BIRD_STATUS_MOVIE_FLYING = 8,
    BIRD_STATUS_MOVIE_COUNTDOWN = 9,  // with a countdown text
    BIRD_STATUS_COUNT = 10,
};
}  // namespace BirdConstant

// The blue mascot bird that carries the rewarded-video offers: ten statuses, each its own
// picture and animation, two with a time text, and an invisible tap area over the current
// picture. It only shows and reports taps; its scene decides where it flies and what a tap
// opens. The only changes it makes by itself are the ends of its one-shot animations.
class BirdImage : public engine::Node {
public:
    // A bird in status 7 (flying); `delayFactor` multiplies every frame delay (1.0, or 0.7 for
    // a quicker bird). Null when the node cannot be initialised.
    static BirdImage* create(const std::function<void(engine::Ref*)>& callback, float delayFactor);
    ~BirdImage() override;
    void setup(const std::function<void(engine::Ref*)>& callback, float delayFactor);

    void setBirdStatus(BirdConstant::BirdStatus status);
    BirdConstant::BirdStatus getBirdStatus() const { return status_; }
    // Mirrors the ten pictures (not the time texts).
    void setFlippedX(bool flipped);
    // The time text "MM:SS" of status 6 or 9; nothing in the other statuses.
    void setTimeTxt(int minutes, int seconds);
    // Turns the tap area's touches and their swallowing on or off together.
    void setTouchEnabled(bool enabled);
    // The tap area's handler: the button sound, then the tap callback with the bird.
    void clickBtnCallback(engine::Ref* sender);

    // The picture and the time text of a status (null text for statuses without one).
    engine::Sprite* getStatusImage(BirdConstant::BirdStatus status) const;
    engine::Label* getStatusLabel(BirdConstant::BirdStatus status) const;

protected:
    BirdImage() = default;

private:
    void fitTapArea(engine::Sprite* picture);

    std::function<void(engine::Ref*)> callback_;
    engine::ui::Button* tapArea_ = nullptr;
    engine::Sprite* images_[BirdConstant::BIRD_STATUS_COUNT] = {};
    engine::Label* labels_[BirdConstant::BIRD_STATUS_COUNT] = {};
    BirdConstant::BirdStatus status_ = BirdConstant::BIRD_STATUS_FLYING;
    engine::RefPtr<engine::Animation> animations_[BirdConstant::BIRD_STATUS_COUNT];
    std::string firstFrames_[BirdConstant::BIRD_STATUS_COUNT];
};
