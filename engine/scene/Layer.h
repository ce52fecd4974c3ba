#pragma once
#include "engine/scene/Node.h"

namespace engine {

// A full-screen grouping node: the size of the visible area, placed by its bottom-left corner.
class Layer : public Node {
public:
    // A new empty layer, autoreleased.
    static Layer* create();

    bool init() override;

protected:
    Layer() = default;
};

}  // namespace engine
