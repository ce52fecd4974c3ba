/*
 * Loads plist sprite sheets into the frame cache and follows the frames into sprites, recorded
 * draw calls and animations. The fixture writes one image and three sheets into a temporary
 * folder, and the tests load them by full path or pass sheet text in directly. Sheets or images
 * that are missing or damaged must give placeholders or skipped frames, not null or a crash.
 * Frames and textures live in process-wide caches, so TearDown empties them before the next test.
 */
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <fstream>

#include "support/TestPaths.h"
#include "engine/actions/Animate.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/Log.h"
#include "engine/render/Placeholders.h"
#include "engine/render/TextureCache.h"
#include "engine/render/null/NullRenderer.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/SpriteFrameCache.h"

using namespace engine;

namespace {

// The temporary stream is destroyed at the end of the statement, which closes the file, so its
// text is complete when the function returns.
void writeFile(const std::string& path, const std::string& text) { std::ofstream(path) << text; }

// A 64x32 image: left half red, right half blue.
void writePng(const std::string& path) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 64, 32, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_Rect left{0, 0, 32, 32}, right{32, 0, 32, 32};
    SDL_FillRect(s, &left, SDL_MapRGBA(s->format, 255, 0, 0, 255));
    SDL_FillRect(s, &right, SDL_MapRGBA(s->format, 0, 0, 255, 255));
    IMG_SavePNG(s, path.c_str());
    SDL_FreeSurface(s);
}

// red.png is trimmed: 32x32 pixels kept from a 40x44 source, shifted by (2,-3). Tests edit this
// text by searching for sheet.png, {40,44} and the first {{0,0},{32,32}}, so red.png must stay the
// first frame and keep these exact spellings.
const char* kFormat2 = R"(<?xml version="1.0" encoding="UTF-8"?>
<!DOCTYPE plist PUBLIC "-//Apple//DTD PLIST 1.0//EN" "http://www.apple.com/DTDs/PropertyList-1.0.dtd">
<plist version="1.0"><dict>
  <key>frames</key><dict>
    <key>red.png</key><dict>
      <key>frame</key><string>{{0,0},{32,32}}</string>
      <key>offset</key><string>{2,-3}</string>
      <key>rotated</key><false/>
      <key>sourceColorRect</key><string>{{0,0},{32,32}}</string>
      <key>sourceSize</key><string>{40,44}</string>
    </dict>
    <key>blue.png</key><dict>
      <key>frame</key><string>{{32,0},{32,32}}</string>
      <key>offset</key><string>{0,0}</string>
      <key>rotated</key><true/>
      <key>sourceSize</key><string>{32,32}</string>
    </dict>
  </dict>
  <key>metadata</key><dict>
    <key>format</key><integer>2</integer>
    <key>textureFileName</key><string>sheet.png</string>
  </dict>
</dict></plist>)";

// Format 3 names its fields differently from format 2 and splits the trimmed size from the source
// size: 30x20 pixels out of 32x22.
const char* kFormat3 = R"(<?xml version="1.0" encoding="UTF-8"?>
<plist version="1.0"><dict>
  <key>frames</key><dict>
    <key>btn_a.png</key><dict>
      <key>aliases</key><array><string>btn_alias.png</string></array>
      <key>spriteOffset</key><string>{1,1}</string>
      <key>spriteSize</key><string>{30,20}</string>
      <key>spriteSourceSize</key><string>{32,22}</string>
      <key>textureRect</key><string>{{1,2},{30,20}}</string>
      <key>textureRotated</key><false/>
    </dict>
  </dict>
  <key>metadata</key><dict>
    <key>format</key><integer>3</integer>
    <key>textureFileName</key><string>sheet.png</string>
  </dict>
</dict></plist>)";

class SpriteSheetTest : public ::testing::Test {
protected:
    void SetUp() override {
        setLogQuiet(true);
        writePng(dir.path() + "/sheet.png");
        writeFile(dir.path() + "/two.plist", kFormat2);
        writeFile(dir.path() + "/three.plist", kFormat3);
        // The 9 is the length of sheet.png. No gone.png is ever written, so this sheet parses but
        // its image cannot load.
        writeFile(dir.path() + "/noimage.plist", std::string(kFormat2).replace(std::string(kFormat2).find("sheet.png"), 9, "gone.png"));
    }
    void TearDown() override {
        // Frames refer to their textures, so the frames are dropped first and the pool is drained
        // before the textures go.
        SpriteFrameCache::getInstance().removeSpriteFrames();
        AutoreleasePool::getInstance().clear();
        TextureCache::getInstance().removeAllTextures();
        setLogQuiet(false);
    }
    std::string path(const char* name) const { return dir.path() + "/" + name; }
    // gtest builds a new fixture object for every test, so each test has its own folder and sheet
    // paths.
    testsupport::TempDir dir;
};

}  // namespace

TEST_F(SpriteSheetTest, FormatTwoFramesCarryRectOffsetSourceSizeAndRotation) {
    auto& cache = SpriteFrameCache::getInstance();
    cache.addSpriteFramesWithFile(path("two.plist"));
    ASSERT_TRUE(cache.isSpriteFramesWithFileLoaded(path("two.plist")));
    ASSERT_TRUE(cache.hasSpriteFrame("red.png"));
    SpriteFrame* red = cache.getSpriteFrameByName("red.png");
    EXPECT_FALSE(red->isPlaceholder());
    EXPECT_EQ(red->getRect(), Rect(0, 0, 32, 32));
    EXPECT_EQ(red->getOffset(), Vec2(2, -3));
    EXPECT_EQ(red->getOriginalSize(), Size(40, 44));
    EXPECT_FALSE(red->isRotated());
    EXPECT_TRUE(cache.getSpriteFrameByName("blue.png")->isRotated());
    // The sheet names its image only as sheet.png; the texture's key shows that the name was
    // resolved against the sheet's own folder.
    EXPECT_EQ(red->getTexture()->getKey(), path("sheet.png"));
}

TEST_F(SpriteSheetTest, FormatThreeReadsTextureRectAndAliases) {
    auto& cache = SpriteFrameCache::getInstance();
    cache.addSpriteFramesWithFile(path("three.plist"));
    SpriteFrame* f = cache.getSpriteFrameByName("btn_a.png");
    EXPECT_EQ(f->getRect(), Rect(1, 2, 30, 20));
    EXPECT_EQ(f->getOriginalSize(), Size(32, 22));
    EXPECT_EQ(f->getOffset(), Vec2(1, 1));
    // An alias leads to the very same frame object, not to a copy.
    EXPECT_EQ(cache.getSpriteFrameByName("btn_alias.png"), f);
}

TEST_F(SpriteSheetTest, UnloadForgetsFramesButFramesInUseSurvive) {
    auto& cache = SpriteFrameCache::getInstance();
    cache.addSpriteFramesWithFile(path("two.plist"));
    RefPtr<Sprite> sprite = Sprite::createWithSpriteFrameName("red.png");
    // Draining the pool drops the temporary references, so what survives the unload below does so
    // through the sprite.
    AutoreleasePool::getInstance().clear();

    cache.removeSpriteFramesFromFile(path("two.plist"));
    EXPECT_FALSE(cache.isSpriteFramesWithFileLoaded(path("two.plist")));
    EXPECT_FALSE(cache.hasSpriteFrame("red.png"));
    ASSERT_NE(sprite->getSpriteFrame(), nullptr);
    EXPECT_FALSE(sprite->getSpriteFrame()->isPlaceholder());
    EXPECT_EQ(sprite->getTexture()->getPixelsWide(), 64);

    // Purging textures spares the one the sprite still draws.
    TextureCache::getInstance().removeUnusedTextures();
    EXPECT_EQ(sprite->getTexture()->getPixelsWide(), 64);
    // Asked again after the unload, the name gives a placeholder, never null.
    SpriteFrame* again = cache.getSpriteFrameByName("red.png");
    ASSERT_NE(again, nullptr);
    EXPECT_TRUE(again->isPlaceholder());

    // Loading again brings the real frames back.
    cache.addSpriteFramesWithFile(path("two.plist"));
    EXPECT_FALSE(cache.getSpriteFrameByName("red.png")->isPlaceholder());
}

TEST_F(SpriteSheetTest, MissingSheetCountsAsLoadedAndGivesPlaceholders) {
    auto& cache = SpriteFrameCache::getInstance();
    cache.addSpriteFramesWithFile(path("nothere.plist"));
    EXPECT_TRUE(cache.isSpriteFramesWithFileLoaded(path("nothere.plist")));
    SpriteFrame* f = cache.getSpriteFrameByName("whatever.png");
    ASSERT_NE(f, nullptr);
    EXPECT_TRUE(f->isPlaceholder());
    // The placeholder frame is remembered under its name, so asking twice gives one object.
    EXPECT_EQ(cache.getSpriteFrameByName("whatever.png"), f);
}

TEST_F(SpriteSheetTest, SheetWithoutItsImageGivesPlaceholdersOfTheFrameSize) {
    auto& cache = SpriteFrameCache::getInstance();
    cache.addSpriteFramesWithFile(path("noimage.plist"));
    SpriteFrame* red = cache.getSpriteFrameByName("red.png");
    EXPECT_TRUE(red->isPlaceholder());
    // The size comes from sourceSize, not from the 32x32 trimmed rect, so a layout keeps its
    // dimensions without the image.
    EXPECT_EQ(red->getOriginalSize(), Size(40, 44));
}

TEST_F(SpriteSheetTest, BrokenSheetTextLoadsNothingAndDoesNotCrash) {
    auto& cache = SpriteFrameCache::getInstance();
    // In turn: no text at all, XML that breaks off, a root of the wrong kind, and a well-formed
    // sheet whose only frame has no fields.
    for (const char* text : {"", "<plist><dict><key>frames</key>", "<plist><array/></plist>",
                             "<plist><dict><key>frames</key><dict><key>x</key><dict/></dict></dict></plist>"}) {
        // Adding the text to the name gives each round a sheet name of its own, so no round can be
        // taken for one already loaded.
        cache.addSpriteFramesWithContent(std::string("broken") + text, text, path("sheet.png"));
        EXPECT_EQ(cache.frameCount(), 0u) << text;
    }
}

TEST_F(SpriteSheetTest, SpriteQuadRespectsTrimOffsetAndFlip) {
    SpriteFrameCache::getInstance().addSpriteFramesWithFile(path("two.plist"));
    Sprite* s = Sprite::createWithSpriteFrameName("red.png");
    EXPECT_EQ(s->getContentSize(), Size(40, 44));
    // With the anchor at the origin, bounds are measured from the sprite's corner. Centring leaves
    // margins of (40 - 32) / 2 = 4 and (44 - 32) / 2 = 6; the offset turns them into 4 + 2 = 6 and
    // 6 - 3 = 3.
    s->setAnchorPoint(Vec2(0, 0));
    NullRenderer r;
    s->visit(&r, AffineTransform::identity());
    ASSERT_EQ(r.records().size(), 1u);
    // Trimmed 32x32 centred in 40x44, moved by the offset (2,-3).
    EXPECT_EQ(r.records()[0].bounds(), Rect(6, 3, 32, 32));
    EXPECT_EQ(r.records()[0].name, "red.png");

    s->setFlippedX(true);
    // Records pile up over visits, so they are cleared to make index 0 the flipped quad. Flipping
    // mirrors the margin within the full width, 40 - 6 - 32 = 2, and leaves y at 3.
    r.clearRecords();
    s->visit(&r, AffineTransform::identity());
    EXPECT_EQ(r.records()[0].bounds(), Rect(2, 3, 32, 32));
    EXPECT_TRUE(s->containsNodePoint(Vec2(20, 20)));
    s->setFlippedX(false);
    EXPECT_FALSE(s->containsNodePoint(Vec2(1, 1)));  // in the trimmed margin
}

TEST_F(SpriteSheetTest, AnimateStepsThroughFramesAndRestores) {
    auto& cache = SpriteFrameCache::getInstance();
    cache.addSpriteFramesWithFile(path("two.plist"));
    RefPtr<Sprite> s = Sprite::create(path("sheet.png"));
    Animation* anim = Animation::createWithFrameNames({"red.png", "blue.png"}, 0.5f, 2);
    anim->setRestoreOriginalFrame(true);
    // Two frames of 0.5 s, played twice, make 2 s.
    EXPECT_FLOAT_EQ(anim->getDuration(), 2.f);
    RefPtr<Animate> a = Animate::create(anim);
    a->startWithTarget(s.get());
    // The time passed to update is a fraction of the whole run. Two loops of two frames give four
    // slots of 0.25: 0.24 is still in the first, 0.26 in the second, 0.5 starts the second loop
    // with red, and 1 stays on the last frame instead of wrapping to red.
    struct Case { float t; const char* frame; } cases[] = {
        {0.f, "red.png"}, {0.24f, "red.png"}, {0.26f, "blue.png"}, {0.5f, "red.png"}, {0.8f, "blue.png"}, {1.f, "blue.png"}};
    for (const Case& c : cases) {
        a->update(c.t);
        EXPECT_TRUE(s->isShowing(c.frame)) << c.t;
    }
    a->stop();
    EXPECT_TRUE(s->isShowing(path("sheet.png")));
    // Animations from files use whole images (placeholders when missing).
    Animation* files = Animation::createWithFiles({path("sheet.png"), path("missing.png")}, 0.1f);
    ASSERT_EQ(files->getFrames().size(), 2u);
    EXPECT_TRUE(files->getFrames()[1]->isPlaceholder());
}

// A sheet's declared sizes are data from a file: one beyond the largest texture would size a
// placeholder of gigabytes, one that is not finite converts to no integer. Such a frame is
// skipped; the sheet's other frames load.
TEST_F(SpriteSheetTest, FrameSizesThatAreNotFiniteOrTooLargeAreSkipped) {
    struct Case {
        const char* sourceSize;
        const char* frame;
    };
    // Each row damages either the source size or the frame rect of red.png and leaves the other
    // valid. At four bytes per pixel, 30000x30000 would need 3.6 billion bytes; 1e39 is a finite
    // number but lies beyond the range of a float.
    const Case cases[] = {
        {"{30000,30000}", "{{0,0},{32,32}}"}, {"{+inf,32}", "{{0,0},{32,32}}"},
        {"{32,1e39}", "{{0,0},{32,32}}"},
        {"{32,32}", "{{0,0},{-inf,32}}"},     {"{32,32}", "{{0,0},{9000,32}}"},
        {"{-20000,32}", "{{0,0},{32,32}}"},
    };
    auto& cache = SpriteFrameCache::getInstance();
    int n = 0;
    for (const Case& c : cases) {
        std::string sheet = kFormat2;
        sheet.replace(sheet.find("sheet.png"), 9, "gone.png");  // frames become placeholders of their size
        sheet.replace(sheet.find("{40,44}"), 7, c.sourceSize);
        // The same text also stands in sourceColorRect; find returns the earlier match, which is
        // the frame rect.
        sheet.replace(sheet.find("{{0,0},{32,32}}"), 15, c.frame);
        const std::string name = "damaged" + std::to_string(n++) + ".plist";
        cache.addSpriteFramesWithContent(name, sheet, "");
        EXPECT_FALSE(cache.hasSpriteFrame("red.png")) << c.sourceSize << " " << c.frame;
        EXPECT_TRUE(cache.hasSpriteFrame("blue.png"));
        // Without this unload, the blue.png of an earlier round could satisfy the check for the
        // next one.
        cache.removeSpriteFramesFromFile(name);
    }
}
