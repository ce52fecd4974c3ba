#include "scenes/MainScene.h"

engine::Scene* MainScene::scene() { return scenefactory::sceneWithLayer<MainScene>(); }

MainScene* MainScene::create() { return scenefactory::create<MainScene>(); }
