#pragma once
#include "engine/ui/Layout.h"

namespace engine::ui {

// A layout that stacks its children from the top down.
class VBox : public Layout {
public:
    static VBox* create() { return create(Size()); }
    static VBox* create(const Size& size);
    std::string getDescription() const override { return "VBox"; }

protected:
    VBox() = default;
    Widget* createCloneInstance() const override { return create(); }
};

}  // namespace engine::ui

// The widgets are also reachable as engine::VBox.
namespace engine {
using ui::VBox;
}  // namespace engine
