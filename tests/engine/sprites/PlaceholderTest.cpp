/*
 * Checks that images which cannot be loaded turn into generated placeholder textures, and how the
 * texture cache decodes, returns and purges textures. The pool, the cache and the placeholder
 * settings are process-wide singletons, so each test opens with a QuietLog that resets them when
 * it ends. Pixel checks read the texture's surface directly.
 */
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include "support/TestPaths.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/Log.h"
#include "engine/render/Placeholders.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Sprite.h"

using namespace engine;

namespace {
struct QuietLog {
    QuietLog() { setLogQuiet(true); }
    // A QuietLog is the first local of each test and so is destroyed last, after locals such as
    // held have released their objects. Logging comes back on only after the three resets, which
    // keeps their messages muted.
    ~QuietLog() {
        AutoreleasePool::getInstance().clear();
        TextureCache::getInstance().removeAllTextures();
        Placeholders::getInstance().reload();
        setLogQuiet(false);
    }
};

// Expects four bytes per pixel in red, green, blue, alpha order and checks no bounds. Rows are
// pitch bytes apart, padding included: with a pitch of 32, pixel (3, 2) starts at byte 2 * 32 + 3
// * 4 = 76.
Color4B pixel(SDL_Surface* s, int x, int y) {
    const uint8_t* p = static_cast<const uint8_t*>(s->pixels) + y * s->pitch + x * 4;
    return Color4B(p[0], p[1], p[2], p[3]);
}
}  // namespace

TEST(Placeholders, SizeComesFromExactNameThenFirstPatternThenDefault) {
    QuietLog q;
    auto& ph = Placeholders::getInstance();
    // Game/bg_shop.png matches both patterns, yet its exact entry wins although it is listed after
    // them. Game/bg_farm.png matches both too and takes the first. The unusable 0x9 makes bad fall
    // back to the default.
    ASSERT_TRUE(ph.loadFromString(R"({"default":"50x40","sizes":{
        "Game/bg_*.png":"640x1136", "Game/*":[100,20], "Game/bg_shop.png":"300x200", "bad":"0x9"}})"));
    struct Case { const char* name; Size size; } cases[] = {
        {"Game/bg_shop.png", Size(300, 200)}, {"Game/bg_farm.png", Size(640, 1136)},
        {"Game/icon.png", Size(100, 20)},     {"other.png", Size(50, 40)},
        {"bad", Size(50, 40)}};
    for (const Case& c : cases) EXPECT_EQ(ph.sizeFor(c.name), c.size) << c.name;

    // A failed load does not keep the earlier rules: the size for bg_farm drops from 640x1136 to
    // 64x64.
    EXPECT_FALSE(ph.loadFromString("{not json"));
    EXPECT_EQ(ph.sizeFor("Game/bg_farm.png"), Size(64, 64));
}

TEST(Placeholders, TextureIsTintedByNameOutlinedAndCarriesTheName) {
    QuietLog q;
    auto& ph = Placeholders::getInstance();
    ph.loadFromString(R"({"default":"120x60"})");
    EXPECT_EQ(Placeholders::colorFor("a.png"), Placeholders::colorFor("a.png"));
    EXPECT_NE(Placeholders::colorFor("a.png"), Placeholders::colorFor("b.png"));

    Texture* t = ph.createTexture("Game/btn_ok.png");
    ASSERT_NE(t, nullptr);
    EXPECT_TRUE(t->isPlaceholder());
    EXPECT_EQ(t->getContentSize(), Size(120, 60));
    SDL_Surface* s = t->getSurface();
    Color3B fill = Placeholders::colorFor("Game/btn_ok.png");
    EXPECT_EQ(pixel(s, 4, 4), Color4B(fill, 255));
    EXPECT_EQ(pixel(s, 0, 0), Color4B(fill.r / 2, fill.g / 2, fill.b / 2, 255));
    // The written name leaves darker ink along the middle row.
    int ink = 0;
    for (int x = 0; x < s->w; ++x) {
        Color4B c = pixel(s, x, s->h / 2);
        // Ink is a pixel whose channel sum lies more than 150 below the fill's: for a fill of
        // (200, 180, 160), summing to 540, anything under 390.
        if (c.r + c.g + c.b < fill.r + fill.g + fill.b - 150) ++ink;
    }
    EXPECT_GT(ink, 3);
}

TEST(TextureCacheTest, MissingFilesAndBadBytesGivePlaceholdersNeverNull) {
    QuietLog q;
    auto& cache = TextureCache::getInstance();
    Texture* missing = cache.addImage("nowhere/none.png");
    ASSERT_NE(missing, nullptr);
    EXPECT_TRUE(missing->isPlaceholder());
    EXPECT_EQ(cache.addImage("nowhere/none.png"), missing);
    const uint8_t junk[] = {1, 2, 3, 4, 5};
    Texture* bad = cache.addImageFromMemory("junk", junk, sizeof junk);
    ASSERT_NE(bad, nullptr);
    EXPECT_TRUE(bad->isPlaceholder());
}

TEST(TextureCacheTest, DecodesPngAndJpegFromFilesAndMemory) {
    QuietLog q;
    testsupport::TempDir dir;
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 8, 4, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, 10, 200, 30, 255));
    std::string png = dir.path() + "/a.png", jpg = dir.path() + "/a.jpg";
    ASSERT_EQ(IMG_SavePNG(s, png.c_str()), 0);
    ASSERT_EQ(IMG_SaveJPG(s, jpg.c_str(), 95), 0);
    SDL_FreeSurface(s);

    auto& cache = TextureCache::getInstance();
    for (const std::string& file : {png, jpg}) {
        Texture* t = cache.addImage(file);
        ASSERT_FALSE(t->isPlaceholder()) << file;
        EXPECT_EQ(t->getPixelsWide(), 8);
        Color4B c = pixel(t->getSurface(), 3, 2);
        // JPEG is lossy, so the green of 200 may come back a few steps off.
        EXPECT_NEAR(c.g, 200, 6) << file;
    }
    std::vector<uint8_t> bytes;
    {
        FILE* f = fopen(png.c_str(), "rb");
        int ch;
        while ((ch = fgetc(f)) != EOF) bytes.push_back(static_cast<uint8_t>(ch));
        fclose(f);
    }
    Texture* fromMemory = cache.addImageFromMemory("download", bytes.data(), bytes.size());
    EXPECT_FALSE(fromMemory->isPlaceholder());
    EXPECT_EQ(fromMemory->getPixelsHigh(), 4);
}

TEST(TextureCacheTest, PurgeDropsOnlyTexturesNobodyHolds) {
    QuietLog q;
    auto& cache = TextureCache::getInstance();
    // The exact count of 1 below needs a cache that holds nothing but held.png and loose.png.
    cache.removeAllTextures();
    RefPtr<Sprite> held = Sprite::create("held.png");
    cache.addImage("loose.png");
    AutoreleasePool::getInstance().clear();
    EXPECT_EQ(cache.removeUnusedTextures(), 1u);
    EXPECT_EQ(cache.getTextureForKey("loose.png"), nullptr);
    EXPECT_EQ(cache.getTextureForKey("held.png"), held->getTexture());
}
