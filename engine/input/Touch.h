#pragma once
#include "engine/base/Vec2.h"

namespace engine {

// One finger on the screen, in world (design canvas) coordinates, y upwards.
class Touch {
public:
    Touch(int id, const Vec2& location) : id_(id), start_(location), previous_(location), location_(location) {}

    int getId() const { return id_; }
    // Where the finger is now.
    const Vec2& getLocation() const { return location_; }
    // Where it was at the previous event.
    const Vec2& getPreviousLocation() const { return previous_; }
    // Where it first touched down.
    const Vec2& getStartLocation() const { return start_; }
    // Movement since the previous event.
    Vec2 getDelta() const { return location_ - previous_; }

    // Moves the finger (the dispatcher calls this for each event).
    void moveTo(const Vec2& location) {
        previous_ = location_;
        location_ = location;
    }

private:
    int id_;
    Vec2 start_, previous_, location_;
};

}  // namespace engine
