/*
 * Runs the built desktop game as a separate process and judges it by its exit status, its output
 * and a screenshot. The first test writes a touch script that leads a new player to the floor, the
 * second feeds in a malformed script and expects a refusal. Both work in a temporary data
 * directory, which is what makes the run a fresh install.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdint>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "FloorFixture.h"
#include "engine/base/RefPtr.h"
#include "engine/render/Texture.h"
#include "engine/render/TextureCache.h"
#include "support/HostProcess.h"
#include "support/TestPaths.h"
#include "scenes/SelectLanguageScene.h"
#include "ui/pages/office/UILanguagePage.h"

namespace {

// The distinct colours of a PNG file; 0 when it cannot be read.
size_t colourCount(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // A missing file gives an empty buffer as well, so it ends here before anything is decoded.
    if (bytes.empty()) return 0;
    engine::RefPtr<engine::Texture> image(engine::TextureCache::decode(bytes.data(), bytes.size(), path));
    if (!image || !image->getSurface()) return 0;
    SDL_Surface* surface = image->getSurface();
    std::set<uint32_t> colours;
    for (int y = 0; y < surface->h; ++y) {
        // The pitch counts bytes and may exceed the visible width, so the row is found through a
        // byte pointer before it is read as 32-bit pixels.
        const auto* row = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(surface->pixels) + y * surface->pitch);
        for (int x = 0; x < surface->w; ++x) colours.insert(row[x]);
    }
    return colours.size();
}

}  // namespace

// The built game, headless, from a fresh install through the language choice and the five
// opening messages to the shop floor, touched only through its touch script. The English
// button's place is taken from the language page as this process lays it out.
TEST_F(FloorTest, ANewPlayerReachesTheFloorThroughTheHostsScriptedTouches) {
    // The page is built in this process only to learn where the button lies.
    engine::Director::getInstance()->runWithScene(SelectLanguageScene::scene());
    clock.step(1);
    auto* choice = dynamic_cast<SelectLanguageScene*>(
        engine::Director::getInstance()->getRunningScene()->getChildren().front());
    ASSERT_NE(choice, nullptr);
    const engine::Vec2 english =
        testsupport::TouchInjector::centreOf(choice->getLanguagePage()->getLanguageButton(LocaleManager::ENGLISH));
    testsupport::TempDir data;
    const std::string script = data.path() + "/touches.txt";
    const std::string shot = data.path() + "/floor.png";
    {
        // The inner block closes the stream, so the script is fully written before the game starts
        // and reads it.
        std::ofstream out(script);
        out << "# English, then the five messages of the opening\n"
               "SelectLanguageScene 30 tap "
            << english.x << " " << english.y << "\n";
        // Taps at 200, 360, 520, 680 and 840. With the language tap that makes the six touches the
        // output must report.
        for (int i = 0; i < 5; ++i) out << "OpeningScene " << 200 + 160 * i << " tap 320 768\n";
    }
    std::string output;
    const int status =
        testsupport::runDesktopGame(data.path(), "--headless --frames 1900 --touches '" + script + "' --screenshot '" +
                                                     shot + "'",
                                    output);
    ASSERT_EQ(status, 0) << output;
    EXPECT_NE(output.find("touches: fed 6 of 6; running scene MainScene"), std::string::npos) << output;
    EXPECT_GT(colourCount(shot), 20u) << "the floor drew more than a blank screen";
}

TEST(HostFloorTest, ABadTouchScriptIsRefused) {
    testsupport::TempDir data;
    const std::string script = data.path() + "/touches.txt";
    // The word soon stands where a number belongs. The temporary stream closes at the end of this
    // statement.
    std::ofstream(script) << "MainScene soon tap 1 2\n";
    std::string output;
    EXPECT_EQ(testsupport::runDesktopGame(data.path(), "--headless --touches '" + script + "'", output), 2);
    EXPECT_NE(output.find("touch script line 1"), std::string::npos) << output;
}
