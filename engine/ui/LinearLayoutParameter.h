#pragma once
#include "engine/base/Ref.h"

namespace engine::ui {

// How a widget sits in a vertical or horizontal box: its gravity across the box's axis and
// its margins (points).
class LinearLayoutParameter : public Ref {
public:
    enum class LinearGravity { NONE, LEFT, TOP, RIGHT, BOTTOM, CENTER_VERTICAL, CENTER_HORIZONTAL };
    struct Margin {
        float left = 0.f, top = 0.f, right = 0.f, bottom = 0.f;
        Margin() = default;
        Margin(float l, float t, float r, float b) : left(l), top(t), right(r), bottom(b) {}
    };

    static LinearLayoutParameter* create() {
        auto* p = new LinearLayoutParameter();
        p->autorelease();
        return p;
    }
    void setGravity(LinearGravity gravity) { gravity_ = gravity; }
    LinearGravity getGravity() const { return gravity_; }
    void setMargin(const Margin& margin) { margin_ = margin; }
    const Margin& getMargin() const { return margin_; }

private:
    LinearLayoutParameter() = default;
    LinearGravity gravity_ = LinearGravity::NONE;
    Margin margin_;
};

}  // namespace engine::ui

// The widgets are also reachable as engine::LinearLayoutParameter.
namespace engine {
using ui::LinearLayoutParameter;
}  // namespace engine
