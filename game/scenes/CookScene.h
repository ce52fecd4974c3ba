#pragma once
#include "scenes/GameplayLayer.h"
#include "scenes/SceneFactory.h"

namespace engine {
class Scene;
}

// The kitchen, one of the five gameplay screens the footer moves between.
class CookScene : public GameplayLayer {
public:
    // An engine scene holding one layer (the scene stays empty when the layer cannot be made).
    static engine::Scene* scene();
    // The layer, or null when it cannot be made (autoreleased).
    static CookScene* create();

protected:
    template <class T> friend T* scenefactory::create();
    CookScene() = default;
};
