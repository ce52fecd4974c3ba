#pragma once
#include <cxxabi.h>

#include <cstdlib>
#include <string>
#include <typeinfo>

#include "engine/scene/Scene.h"

namespace scenefactory {

// The class name of T as written in the code ("MainScene"): scenes carry it, so that the host's
// touch scripts and the logs can tell which screen is up.
template <class T> std::string className() {
    int status = 0;
    char* name = abi::__cxa_demangle(typeid(T).name(), nullptr, nullptr, &status);
    std::string result = status == 0 && name ? name : typeid(T).name();
    std::free(name);
    return result;
}

// The engine's two-step construction for the game's scenes and layers: allocate, init, and
// autorelease, or null when init fails. A scene is named after its class.
template <class T> T* create() {
    T* node = new T();
    if (!node->init()) {
        delete node;
        return nullptr;
    }
    node->autorelease();
    if (auto* scene = dynamic_cast<engine::Scene*>(node)) scene->setName(className<T>());
    return node;
}

// An engine scene holding one layer of type T, named after T (the scene stays empty when the
// layer cannot be made).
template <class T> engine::Scene* sceneWithLayer() {
    engine::Scene* scene = engine::Scene::create();
    scene->setName(className<T>());
    if (T* layer = T::create()) scene->addChild(layer);
    return scene;
}

}  // namespace scenefactory
