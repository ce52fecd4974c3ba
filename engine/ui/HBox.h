#pragma once
#include "engine/ui/Layout.h"

namespace engine::ui {

// A layout that stacks its children from the left.
class HBox : public Layout {
public:
    static HBox* create() { return create(Size()); }
    static HBox* create(const Size& size);
    std::string getDescription() const override { return "HBox"; }

protected:
    HBox() = default;
    Widget* createCloneInstance() const override { return create(); }
};

}  // namespace engine::ui

// The widgets are also reachable as engine::HBox.
namespace engine {
using ui::HBox;
}  // namespace engine
