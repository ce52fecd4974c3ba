#include <benchmark/benchmark.h>

#include <string>

#include "app/Game.h"
#include "engine/app/Director.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "model/managers/GameManager.h"
#include "scenes/MainScene.h"
#include "support/BenchmarkWithJava.h"
#include "support/HeadlessGame.h"
#include "ui/core/UIDialogNode.h"
#include "ui/core/UIManager.h"

namespace {

// The game on the shipped assets with the HUD set up and the shop floor entered, the tutorial
// finished.
struct ShippedHud : testsupport::HeadlessGame {
    ShippedHud() {
        gm()->setTutorialIndex(GameConstant::TUTORIAL_INDEX_FINISHED);
        engine::Director::getInstance()->runWithScene(MainScene::scene());
        step(2);
        while (ui()->isShowingDailyBonus()) ui()->stampCloseBtnCallback();
        step(2);
    }
};

// Building the whole HUD: header, footer with its badges, tutorial box, pointer, blockers.
void BM_UIManagerInit(benchmark::State& state) {
    ShippedHud hud;
    for (auto _ : state) {
        UIManager manager;
        manager.init();
        benchmark::DoNotOptimize(manager.getFooter());
    }
}
BENCHMARK(BM_UIManagerInit)->Unit(benchmark::kMicrosecond);

// The rebuild after a language change, staying in the scene.
void BM_ReloadNodeImages(benchmark::State& state) {
    ShippedHud hud;
    for (auto _ : state) {
        ShippedHud::ui()->reloadNodeImages(GameConstant::TOP_MENU_TYPE_SHOP);
        benchmark::DoNotOptimize(ShippedHud::ui()->getHeader());
    }
}
BENCHMARK(BM_ReloadNodeImages)->Unit(benchmark::kMicrosecond);

// One footer navigation: leaving, building the next scene and entering it with the HUD.
void BM_FooterNavigation(benchmark::State& state) {
    ShippedHud hud;
    int tab = 0;
    for (auto _ : state) {
        tab = tab == 2 ? 4 : 2;
        ShippedHud::ui()->jumpToScene(static_cast<GameConstant::TopMenuType>(tab));
        ShippedHud::step(1);
    }
}
BENCHMARK(BM_FooterNavigation)->Unit(benchmark::kMicrosecond);

// A frame of the shop floor with three banners queued, every badge up and the coin counter
// running.
void BM_FrameWithBannersBadgesAndCounter(benchmark::State& state) {
    ShippedHud hud;
    UIManager* ui = ShippedHud::ui();
    for (int tab = 1; tab < GameConstant::TOP_MENU_TYPE_COUNT; ++tab) {
        ui->setFooterNewIconVisible(static_cast<GameConstant::TopMenuType>(tab), true);
        ui->setFooterRewardCoinIconVisible(static_cast<GameConstant::TopMenuType>(tab), true);
    }
    int coins = 0;
    int frame = 0;
    for (auto _ : state) {
        for (auto type : {GameConstant::NOTICE_TYPE_NEW_RECIPE, GameConstant::NOTICE_TYPE_DIARY_ADDED,
                          GameConstant::NOTICE_TYPE_SHOP_BRANCH_BOUGHT}) {
            ui->showNoticeMsg(type);
        }
        if (++frame % 30 == 0) {
            coins += 100000;
            ui->addCoin(100000, coins);
        }
        ShippedHud::step(1);
    }
}
BENCHMARK(BM_FrameWithBannersBadgesAndCounter)->Unit(benchmark::kMicrosecond);

// A message dialog opened and closed with removal, whose purge walks a cache of 300 textures
// that the scene still uses.
void BM_DialogOpenCloseWithPurge(benchmark::State& state) {
    ShippedHud hud;
    engine::Node* scene = ShippedHud::ui()->getParentNode();
    for (int i = 0; i < 300; ++i) {
        engine::Sprite* user = engine::Sprite::create("bench/texture_" + std::to_string(i) + ".png");
        user->setVisible(false);
        scene->addChild(user);
    }
    for (auto _ : state) {
        UIDialogNode* dialog = UIDialogNode::createDialog([] {}, [] {});
        dialog->setPosition(Game::SCREEN_CENTER);
        scene->addChild(dialog, 3025);
        dialog->setContentTxt("Leave the shop?");
        dialog->showByScale(false, 0.3f);
        dialog->hide(true);
        ShippedHud::step(2);
    }
    state.counters["textures"] = static_cast<double>(engine::TextureCache::getInstance().count());
}
BENCHMARK(BM_DialogOpenCloseWithPurge)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) { return testsupport::runBenchmarksWithJava(argc, argv); }
