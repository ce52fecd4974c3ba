/*
 * Creates autoreleased scene nodes whose size is read from the Director's visible size once, while
 * init() runs.
 */
#include "engine/scene/Scene.h"

#include "engine/app/Director.h"

namespace engine {

Scene* Scene::create() {
    Scene* scene = new Scene();
    scene->init();
    scene->autorelease();
    return scene;
}

bool Scene::init() {
    setIgnoreAnchorPointForPosition(true);
    setAnchorPoint(Vec2(0.5f, 0.5f));
    setContentSize(Director::getInstance()->getVisibleSize());
    return Node::init();
}

}  // namespace engine
