#include "scenes/FarmScene.h"

engine::Scene* FarmScene::scene() { return scenefactory::sceneWithLayer<FarmScene>(); }

FarmScene* FarmScene::create() { return scenefactory::create<FarmScene>(); }
