#include "scenes/CookScene.h"

engine::Scene* CookScene::scene() { return scenefactory::sceneWithLayer<CookScene>(); }

CookScene* CookScene::create() { return scenefactory::create<CookScene>(); }
