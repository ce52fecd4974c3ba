#pragma once
#include "engine/base/Color.h"
#include "engine/scene/Clipper.h"
#include "engine/ui/Widget.h"

namespace engine::ui {

// A container widget: children stay where they are put (ABSOLUTE), or are stacked top to
// bottom (VERTICAL) or left to right (HORIZONTAL) with each child's LinearLayoutParameter
// giving its margins and its gravity across the stacking axis. Optional clipping and a plain
// background colour. The stacking is redone before drawing whenever children or size changed.
class Layout : public Widget, public Clipper {
public:
    enum class Type { ABSOLUTE, VERTICAL, HORIZONTAL };
    enum class BackGroundColorType { NONE, SOLID };

    static Layout* create();

    void setLayoutType(Type type);
    Type getLayoutType() const { return type_; }
    void setClippingEnabled(bool enabled) { clipping_ = enabled; }
    bool isClippingEnabled() const { return clipping_; }
    void setBackGroundColorType(BackGroundColorType type) { bgType_ = type; }
    void setBackGroundColor(const Color3B& color) { bgColor_ = color; }
    void setBackGroundColorOpacity(uint8_t opacity) { bgOpacity_ = opacity; }
    // Stacks the children now.
    void doLayout();
    // Asks for the stacking to be redone before the next draw.
    void requestDoLayout() { dirty_ = true; }

    using Widget::addChild;
    void addChild(Node* child, int localZOrder) override;
    void removeChild(Node* child, bool cleanup = true) override;
    bool isClippingActive() const override { return clipping_; }
    bool clipContainsWorldPoint(const Vec2& worldPoint) const override;
    void visit(Renderer* renderer, const AffineTransform& parentToWorld) override;
    void draw(Renderer* renderer, const AffineTransform& nodeToWorld) override;
    std::string getDescription() const override { return "Layout"; }

protected:
    Layout() = default;
    void onSizeChanged() override { dirty_ = true; }
    Widget* createCloneInstance() const override { return create(); }
    void copySpecialProperties(const Widget* model) override;

private:
    Type type_ = Type::ABSOLUTE;
    bool clipping_ = false;
    bool dirty_ = true;
    BackGroundColorType bgType_ = BackGroundColorType::NONE;
    Color3B bgColor_;
    uint8_t bgOpacity_ = 255;
};

}  // namespace engine::ui

// The widgets are also reachable as engine::Layout.
namespace engine {
using ui::Layout;
}  // namespace engine
