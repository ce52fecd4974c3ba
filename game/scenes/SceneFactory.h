#pragma once
#include "engine/scene/Scene.h"

// The engine's two-step construction for the game's scenes and layers: allocate, init, and
// autorelease, or null when init fails.
namespace scenefactory {

template <class T> T* create() {
    T* node = new T();
    if (!node->init()) {
        delete node;
        return nullptr;
    }
    node->autorelease();
    return node;
}

// An engine scene holding one layer of type T (the scene stays empty when the layer cannot be
// made).
template <class T> engine::Scene* sceneWithLayer() {
    engine::Scene* scene = engine::Scene::create();
    if (T* layer = T::create()) scene->addChild(layer);
    return scene;
}

}  // namespace scenefactory
