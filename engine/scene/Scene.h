#pragma once
#include "engine/scene/Node.h"

namespace engine {

// The root of a screen. It fills the visible area of the design canvas; the Director runs one
// at a time and keeps the covered ones on its stack.
class Scene : public Node {
public:
    // A new empty scene the size of the visible area, autoreleased.
    static Scene* create();

    bool init() override;

protected:
    Scene() = default;
};

}  // namespace engine
