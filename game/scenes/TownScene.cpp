#include "scenes/TownScene.h"

engine::Scene* TownScene::scene() { return scenefactory::sceneWithLayer<TownScene>(); }

TownScene* TownScene::create() { return scenefactory::create<TownScene>(); }
