// Pictures of the pages for a person to look at, not compared with anything: run with
// --gtest_also_run_disabled_tests --gtest_filter='*Look*' and open /tmp/pages_recipe_*.png.
#include <memory>
#include <string>

#include "support/SoftwareCanvas.h"
#include "RecipePageFixture.h"
#include "engine/scene/Label.h"
#include "engine/render/Renderer.h"
#include "engine/render/sdl/SdlRenderer.h"
#include "model/managers/MissionManager.h"
#include "ui/pages/kitchen/UIHintPage.h"
#include "ui/pages/kitchen/UIItemRewardPage.h"
#include "ui/pages/kitchen/UIMissionPage.h"
#include "ui/pages/kitchen/UIProduceProductPage.h"
#include "ui/pages/kitchen/UIProductAlbumPage.h"

// Poses a few pages and a label on the fixture's scene and writes each state to a PNG under /tmp.
// Each test follows one cycle: put something on the scene, let the clock run so that it is laid
// out, call save(), then clear() the scene for the next picture. The recipe page is the exception,
// as the fixture keeps its own reference to it and resetPage() has to drop that first. Nothing
// checks what the pictures show; the assertions only cover getting a canvas and writing the image.
class LookTest : public RecipePageTest {
protected:
    // The ASSERT leaves only this helper, so a canvas that is not ready costs one picture and the
    // test goes on to the next page.
    void save(const std::string& name) {
        testsupport::SoftwareCanvas canvas;
        ASSERT_TRUE(canvas.ready());
        EXPECT_TRUE(canvas.shoot("/tmp/pages_recipe_" + name + ".png"));
    }
    void clear() {
        // Walks a copy of the child list, since each removeFromParent() changes the scene's own
        // list.
        for (engine::Node* c : std::vector<engine::Node*>(scene_->getChildren())) c->removeFromParent();
        clock.step(1);
    }
};

TEST_F(LookTest, DISABLED_ColouredBoxedLabel) {
    // Three variants at y 900, 700 and 500: k = 0 has the line height only, k = 1 shrinking and
    // colours without it, k = 2 all three together.
    for (int k = 0; k < 3; ++k) {
        auto* label = engine::Label::createWithTTF("[Simmer] {fresh Wheat Flour} with {fresh Honey} and <fresh Ginger>.",
                                                   Game::getTxtFontName(), 22, engine::Size(420, 100));
        label->setAlignment(engine::TextHAlignment::LEFT, engine::TextVAlignment::TOP);
        if (k != 1) label->setLineHeight(23);
        if (k > 0) label->setOverflow(engine::Label::Overflow::SHRINK);
        if (k > 0) Game::changeLabelColor(label, engine::Color3B(246, 0, 0), engine::Color3B(0, 119, 0), engine::Color3B(124, 124, 124));
        label->setPosition(320, 900 - 200 * k);
        scene_->addChild(label);
    }
    clock.step(1);
    save("label");
}

TEST_F(LookTest, DISABLED_Pages) {
    books()->buy(1);
    books()->buy(2);
    game()->setTutorialIndex(GameConstant::TutorialIndex(2));
    game()->productManager->develop(5);
    ownIngredientsOf(5, 2);
    openRecipes();
    save("recipe_scroll_hint");
    if (page_->getTutorialNode()) tap(page_->getTutorialTapButton());
    save("recipe");
    resetPage();
    clear();

    open(UIHintPage::create(nullptr, nullptr, 5));
    save("hint");
    clear();
    std::vector<std::pair<Item*, int>> got = {{game()->itemManager->getItem(3), 1}, {game()->itemManager->getItem(8), 12},
                                              {game()->itemManager->getItem(9), 2}, {game()->itemManager->getItem(20), 3}};
    open(UIItemRewardPage::create(got, nullptr, true))->setTimeTxt(3725);
    save("item_reward");
    clear();
    std::vector<Product*> products;
    for (int id = 1; id <= 6; ++id) products.push_back(game()->productManager->getProduct(id));
    open(UIProduceProductPage::create(products, false, nullptr, nullptr));
    save("produce");
    clear();
    game()->missionManager->processNextDay(false);
    game()->missionManager->receiveMission(6, 15);
    open(UIMissionPage::create(nullptr, nullptr, nullptr));
    save("missions");
    clear();
    DataManager::getInstance()->saveData("KEY_TUTORIAL_IS_SHOWN_PRODUCT_ALBUM", true, true);
    // The album is placed by hand at its own depth and slides in, so the picture waits for
    // settle().
    auto* album = UIProductAlbumPage::create(nullptr);
    album->setPosition(Game::SCREEN_CENTER);
    scene_->addChild(album, 3020);
    album->showFromLeft(0.3f);
    settle();
    save("album");
    album->productBtnCallback(5, false);
    settle();
    save("album_detail");
}
