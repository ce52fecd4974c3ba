/*
 * Draws small scenes and checks either the pixels that come out or the draw records left behind.
 * Helpers register plain images in the texture cache, and the tests build sprites from the
 * returned texture or by its key. With the software SdlRenderer, nodes are visited after
 * beginFrame and the result is read through readPixels or a saved PNG; with NullRenderer, a visit
 * leaves records whose bounds and clips are compared. The current renderer, the autorelease pool
 * and the texture cache are shared by the whole process, so the fixture resets them after each
 * test.
 */
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include "support/TestPaths.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/Log.h"
#include "engine/base/MainThreadQueue.h"
#include "engine/render/ScreenCapture.h"
#include "engine/render/TextureCache.h"
#include "engine/render/null/NullRenderer.h"
#include "engine/render/sdl/SdlRenderer.h"
#include "engine/scene/ClippingNode.h"
#include "engine/scene/Label.h"
#include "engine/scene/RenderTexture.h"
#include "engine/scene/Scale9Sprite.h"
#include "engine/scene/Sprite.h"

using namespace engine;

namespace {

// Reads one pixel with y counted upwards, as scene coordinates are, while surface rows count
// downwards: in a surface 120 high, yFromBottom 30 is row 89. The surface must hold four bytes per
// pixel in R, G, B, A order, and the point must lie inside it, since nothing is checked here.
Color4B at(SDL_Surface* s, int x, int yFromBottom) {
    int y = s->h - 1 - yFromBottom;
    // The pitch is the length of a row in bytes and may include padding, so it cannot be replaced
    // by w * 4.
    const uint8_t* p = static_cast<const uint8_t*>(s->pixels) + y * s->pitch + x * 4;
    return Color4B(p[0], p[1], p[2], p[3]);
}

// A solid image of one colour, registered in the texture cache.
Texture* solid(const std::string& key, int w, int h, const Color4B& c) {
    // RGBA32 names the byte order in memory on either endianness, which is the order at() reads.
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, c.r, c.g, c.b, c.a));
    Texture* t = Texture::createWithSurface(s, key);
    // Registering under the key is what lets a later Sprite::create("red") find the image without
    // a file.
    TextureCache::getInstance().addTexture(key, t);
    return t;
}

// An image of one colour with a rectangle (pixels, top-left origin) of another, registered in
// the texture cache.
Texture* twoColours(const std::string& key, int w, int h, const Color4B& base, const SDL_Rect& part,
                    const Color4B& partColour) {
    Texture* t = solid(key, w, h, base);
    SDL_Surface* s = t->getSurface();
    // SDL_FillRect overwrites and does not blend, so a base with alpha 0 stays fully clear around
    // an opaque part. The stencil tests depend on that.
    SDL_FillRect(s, &part, SDL_MapRGBA(s->format, partColour.r, partColour.g, partColour.b, partColour.a));
    return t;
}

class SoftwareRenderTest : public ::testing::Test {
protected:
    void TearDown() override {
        // Renderers are locals of the test body and are gone by now, so the current pointer is
        // dropped first. The pool is emptied before the cache so that autoreleased sprites let go
        // of their textures before the cache does.
        Renderer::setCurrent(nullptr);
        AutoreleasePool::getInstance().clear();
        TextureCache::getInstance().removeAllTextures();
    }
};

}  // namespace

TEST_F(SoftwareRenderTest, SmallSceneDrawnToPngShowsSpriteClipAndLabelInk) {
    auto r = SdlRenderer::createSoftware(160, 120);
    ASSERT_TRUE(r);
    RefPtr<Node> root = Node::create();
    Sprite* red = Sprite::createWithTexture(solid("red", 40, 40, Color4B(255, 0, 0, 255)));
    // With the anchor at the bottom left, the position is the sprite's corner: it covers x 10..50
    // and y 10..50, and (30, 30) is its middle.
    red->setAnchorPoint(Vec2());
    red->setPosition(10, 10);
    root->addChild(red);

    // A green sprite 60 wide, clipped to the 20 points left of x = 100.
    ClippingNode* clip = ClippingNode::create();
    clip->setClippingRect(Rect(80, 10, 20, 40));
    Sprite* green = Sprite::createWithTexture(solid("green", 60, 40, Color4B(0, 255, 0, 255)));
    green->setAnchorPoint(Vec2());
    // Covers x 70..130, of which the clip leaves 80..100. The samples at x = 75 and x = 120 both
    // lie on the sprite but outside the clip, so they show the clear colour only if clipping works
    // on both sides.
    green->setPosition(70, 10);
    clip->addChild(green);
    root->addChild(clip);

    Label* label = Label::createWithTTF("HHHH", testsupport::fixturesDir() + "/fonts/DejaVuSans.ttf", 24);
    label->setTextColor(Color4B(255, 255, 255, 255));
    label->setAnchorPoint(Vec2());
    label->setPosition(10, 70);
    root->addChild(label);

    r->beginFrame(Color4B(0, 0, 64, 255));
    root->visit(r.get(), AffineTransform::identity());
    testsupport::TempDir dir;
    std::string png = dir.path() + "/scene.png";
    // Saved while the frame is still open, after the visit has drawn into it.
    ASSERT_TRUE(r->savePng(png));
    r->endFrame();

    SDL_Surface* loaded = IMG_Load(png.c_str());
    ASSERT_NE(loaded, nullptr);
    // The loader picks a pixel format to suit the file, possibly one with three bytes per pixel,
    // so the image is converted to the layout at() needs.
    SDL_Surface* img = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    EXPECT_EQ(at(img, 30, 30), Color4B(255, 0, 0, 255));  // the sprite
    EXPECT_EQ(at(img, 5, 5), Color4B(0, 0, 64, 255));     // the clear colour
    EXPECT_EQ(at(img, 90, 30), Color4B(0, 255, 0, 255));  // inside the clip
    EXPECT_EQ(at(img, 75, 30), Color4B(0, 0, 64, 255));   // clipped away on the left
    EXPECT_EQ(at(img, 120, 30), Color4B(0, 0, 64, 255));  // and on the right
    // Glyph edges are smoothed and the exact shapes depend on the font rasteriser, so bright
    // pixels are counted within the label's box instead of comparing single ones. The background
    // has red 0 and cannot add to the count.
    int ink = 0;
    for (int x = 10; x < 10 + static_cast<int>(label->getContentSize().width); ++x)
        for (int y = 70; y < 70 + static_cast<int>(label->getContentSize().height); ++y)
            if (at(img, x, y).r > 200) ++ink;
    EXPECT_GT(ink, 100);  // the label's ink
    SDL_FreeSurface(img);
}

TEST_F(SoftwareRenderTest, ProjectionScalesTheDesignCanvasAndRotatesQuads) {
    auto r = SdlRenderer::createSoftware(320, 568);
    // A canvas of 640 x 1136 on 320 x 568 pixels halves every length. The sprite's centre (320,
    // 568) lands on pixel (160, 284), and its 100 x 20 points become 50 x 10 pixels.
    r->setProjection(Rect(0, 0, 640, 1136));
    Sprite* s = Sprite::createWithTexture(solid("blue", 100, 20, Color4B(0, 0, 255, 255)));
    s->setPosition(320, 568);
    s->setRotation(90);
    r->beginFrame(Color4B(0, 0, 0, 255));
    s->visit(r.get(), AffineTransform::identity());
    SDL_Surface* px = r->readPixels();
    ASSERT_NE(px, nullptr);
    // Turned by 90 degrees the quad covers about x 155..165 and y 259..309, so 20 pixels up is
    // blue and 20 pixels to the right is not. Without the rotation both results would be the other
    // way round.
    EXPECT_EQ(at(px, 160, 284 + 20), Color4B(0, 0, 255, 255));  // turned upright: tall, not wide
    EXPECT_EQ(at(px, 160 + 20, 284), Color4B(0, 0, 0, 255));
    SDL_FreeSurface(px);
}

TEST_F(SoftwareRenderTest, RenderTextureReceivesNodesAndDrawsAsANode) {
    auto r = SdlRenderer::createSoftware(100, 100);
    // RenderTexture::create is given no renderer, so the current one has to be set before it.
    Renderer::setCurrent(r.get());
    RefPtr<RenderTexture> rt = RenderTexture::create(100, 100);
    Sprite* dot = Sprite::createWithTexture(solid("white", 10, 10, Color4B(255, 255, 255, 255)));
    dot->setPosition(50, 50);
    // The clear alpha is a fraction, unlike the 0..255 of Color4B. Black at 0.5 over red leaves
    // 255 * 0.5, about 128, and the tolerance of 3 covers rounding.
    rt->beginWithClear(0, 0, 0, 0.5f);
    rt->drawNode(dot);
    rt->end();

    r->beginFrame(Color4B(255, 0, 0, 255));
    rt->visit(r.get(), AffineTransform::identity());
    SDL_Surface* px = r->readPixels();
    EXPECT_EQ(at(px, 50, 50), Color4B(255, 255, 255, 255));
    Color4B dim = at(px, 10, 10);  // half-transparent black over red
    EXPECT_NEAR(dim.r, 128, 3);
    EXPECT_EQ(dim.g, 0);
    SDL_FreeSurface(px);
}

TEST_F(SoftwareRenderTest, SpotlightOverlayCutsAHoleIntoARenderTexture) {
    auto r = SdlRenderer::createSoftware(100, 100);
    Renderer::setCurrent(r.get());
    RefPtr<RenderTexture> rt = RenderTexture::create(100, 100);
    // The overlay replaces what is below; the hole, a half-transparent left half and an opaque
    // right half, erases it by its alpha.
    Sprite* overlay = Sprite::createWithTexture(solid("dim", 1, 1, Color4B(0, 0, 0, 200)));
    // Without blending, the overlay's alpha of 200 is stored in the texture as it is, whatever was
    // there before.
    overlay->setBlendFunc(BlendFunc::disable());
    // The image is a single pixel, so a scale of 100 makes it fill the whole 100 x 100 texture.
    overlay->setScale(100);
    overlay->setPosition(50, 50);
    SDL_Surface* brush = SDL_CreateRGBSurfaceWithFormat(0, 20, 10, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_Rect left{0, 0, 10, 10}, right{10, 0, 10, 10};
    SDL_FillRect(brush, &left, SDL_MapRGBA(brush->format, 255, 255, 255, 128));
    SDL_FillRect(brush, &right, SDL_MapRGBA(brush->format, 255, 255, 255, 255));
    Sprite* hole = Sprite::createWithTexture(Texture::createWithSurface(brush, "hole"));
    // Erasing multiplies the stored alpha by one minus the brush's alpha. The opaque half leaves
    // 0; the half with alpha 128 leaves 200 * (1 - 128 / 255), about 100, so red shows there at
    // about 155, between the dark 55 and the full 255.
    hole->setBlendFunc(BlendFunc::erase());
    hole->setScale(2);
    hole->setPosition(50, 50);  // covers x 30..70, y 40..60
    rt->beginWithClear(0, 0, 0, 0);
    // The order matters: the overlay replaces what it covers, so drawn second it would fill the
    // hole again.
    rt->drawNode(overlay);
    rt->drawNode(hole);
    rt->end();

    r->beginFrame(Color4B(255, 0, 0, 255));
    rt->visit(r.get(), AffineTransform::identity());
    SDL_Surface* px = r->readPixels();
    EXPECT_EQ(at(px, 60, 50), Color4B(255, 0, 0, 255));  // through the opaque part: all red
    Color4B soft = at(px, 40, 50), dark = at(px, 10, 10);
    EXPECT_NEAR(dark.r, 55, 4);                             // red under 200/255 black
    EXPECT_GT(soft.r, dark.r + 40);                         // the soft part lets some red through
    EXPECT_LT(soft.r, 250);
    SDL_FreeSurface(px);
}

TEST_F(SoftwareRenderTest, ScreenCaptureWritesAfterTheFrameAndReportsFailureWithoutPixels) {
    testsupport::TempDir dir;
    auto r = SdlRenderer::createSoftware(32, 32);
    Renderer::setCurrent(r.get());
    bool ok = false;
    std::string where;
    // The callback writes to locals by reference and runs later, in endFrame, so they have to
    // outlive the frame.
    ScreenCapture::captureScreen([&](bool s, const std::string& p) { ok = s; where = p; }, dir.path() + "/shot.png");
    EXPECT_TRUE(where.empty());  // not before the frame is complete
    r->beginFrame(Color4B(1, 2, 3, 255));
    r->endFrame();
    // The callback has run by the time endFrame returns; no further frame is needed.
    EXPECT_TRUE(ok);
    EXPECT_EQ(where, dir.path() + "/shot.png");
    SDL_Surface* shot = IMG_Load(where.c_str());
    ASSERT_NE(shot, nullptr);
    SDL_FreeSurface(shot);

    setLogQuiet(true);
    // This renderer has no pixels to give. The callback must still be called, with false; ok is
    // still true from the first capture, so the last check proves that it was written anew.
    NullRenderer null;
    Renderer::setCurrent(&null);
    bool called = false;
    ScreenCapture::captureScreen([&](bool s, const std::string&) { called = true; ok = s; }, dir.path() + "/none.png");
    null.beginFrame(Color4B());
    null.endFrame();
    setLogQuiet(false);
    EXPECT_TRUE(called);
    EXPECT_FALSE(ok);
}

TEST_F(SoftwareRenderTest, StencilNodeHoldingAScaledMaskClipsToTheMask) {
    // A fill bar: the mask, anchored middle-left inside a plain stencil node, is scaled to the
    // fill fraction; the content shows up to there.
    NullRenderer r;
    RefPtr<Node> root = Node::create();
    Node* stencil = Node::create();
    Sprite* mask = Sprite::createWithTexture(solid("bar", 200, 20, Color4B(255, 255, 255, 255)));
    mask->setAnchorPoint(Vec2(0.f, 0.5f));
    stencil->addChild(mask, -1);
    ClippingNode* clip = ClippingNode::create(stencil);
    clip->setAlphaThreshold(0.05f);
    clip->setPosition(100, 300);
    Sprite* fill = Sprite::createWithTexture(solid("bar", 200, 20, Color4B(255, 255, 255, 255)));
    fill->setAnchorPoint(Vec2(0.f, 0.5f));
    clip->addChild(fill);
    root->addChild(clip);
    // The clip is the mask's rectangle in world space. The mask is anchored at half its height of
    // 20, so it spans y 290..310 around the node's 300, and a scale of 0.25 makes it 200 * 0.25 =
    // 50 wide. At scale 0 the clip is an empty rectangle, yet the content is still recorded.
    struct Case { float scale; Rect clip; } cases[] = {
        {1.f, Rect(100, 290, 200, 20)}, {0.25f, Rect(100, 290, 50, 20)}, {0.f, Rect(100, 300, 0, 0)}};
    for (const Case& c : cases) {
        mask->setScaleX(c.scale);
        // Records pile up over visits, so they are cleared to let the count of one stand for this
        // pass alone.
        r.clearRecords();
        root->visit(&r, AffineTransform::identity());
        ASSERT_EQ(r.records().size(), 1u);  // the mask itself is not drawn
        EXPECT_EQ(r.records()[0].clip, c.clip) << c.scale;
    }
    EXPECT_FLOAT_EQ(clip->getAlphaThreshold(), 0.05f);
}

TEST_F(SoftwareRenderTest, NullBackendRecordsClipsAndNineSliceKeepsCorners) {
    NullRenderer r;
    RefPtr<Node> root = Node::create();
    // A stencil without a texture clips by its content size, here 50 x 50 from the clipping node's
    // position.
    Sprite* stencil = Sprite::create();
    stencil->setContentSize(Size(50, 50));
    stencil->setAnchorPoint(Vec2());
    ClippingNode* clip = ClippingNode::create(stencil);
    clip->setPosition(100, 100);
    // The middle 10 x 10 of the 30 x 30 image may stretch, which leaves caps of 10 on each side.
    // At 200 x 100 the centre becomes 180 x 80.
    Scale9Sprite* panel = Scale9Sprite::createWithSpriteFrame(
        SpriteFrame::createWithTexture(solid("panel", 30, 30, Color4B(9, 9, 9, 255))), Rect(10, 10, 10, 10));
    panel->setPreferredSize(Size(200, 100));
    panel->setAnchorPoint(Vec2());
    clip->addChild(panel);
    root->addChild(clip);
    root->visit(&r, AffineTransform::identity());
    ASSERT_EQ(r.records().size(), 9u);
    // Each of the nine parts carries the same clip and keeps its full bounds: the top-left one at
    // y 190 lies outside the clip, which ends at y 150, and is recorded all the same.
    for (const DrawRecord& d : r.records()) {
        EXPECT_TRUE(d.clipped);
        EXPECT_EQ(d.clip, Rect(100, 100, 50, 50));
    }
    // Corners keep 10 points; the centre stretches.
    EXPECT_EQ(r.records()[0].bounds(), Rect(100, 190, 10, 10));   // top-left
    EXPECT_EQ(r.records()[4].bounds(), Rect(110, 110, 180, 80));  // centre
    EXPECT_EQ(r.records()[8].bounds(), Rect(290, 100, 10, 10));   // bottom-right
    // The point is on the panel but beyond the clip's right edge at x = 150.
    EXPECT_FALSE(clip->clipContainsWorldPoint(Vec2(160, 120)));
    EXPECT_TRUE(clip->clipContainsWorldPoint(Vec2(120, 120)));
}

TEST_F(SoftwareRenderTest, NineSliceOfATrimmedFrameKeepsTheUntrimmedInsets) {
    // The sheet holds a 20 x 20 green part (right of a red one) of a 30 x 30 image whose clear
    // border was trimmed away; insets are set on the 30 x 30 image.
    Texture* tex = twoColours("trim-sheet", 40, 20, Color4B(255, 0, 0, 255), SDL_Rect{20, 0, 20, 20},
                              Color4B(0, 255, 0, 255));

    // With offset (3, 2) the part covers x 8..28 and y 7..27 of the image: the centred border of
    // 5, moved by the offset. The top-left cap, x 0..10 and y 20..30, keeps 2 x 7 of it, and the
    // bottom-right cap keeps 8 x 3. The centre lies wholly inside the part, so it is the same in
    // both cases.
    struct Case { Vec2 offset; Rect topLeft, centre, bottomRight; } cases[] = {
        // Centred: the caps lose the 5 trimmed pixels on their outer sides only.
        {Vec2(0, 0), Rect(5, 90, 5, 5), Rect(10, 10, 180, 80), Rect(190, 5, 5, 5)},
        // Moved 3 right and 2 up in the image.
        {Vec2(3, 2), Rect(8, 90, 2, 7), Rect(10, 10, 180, 80), Rect(190, 7, 8, 3)},
    };
    for (const Case& c : cases) {
        SpriteFrame* frame = SpriteFrame::create(tex, Rect(20, 0, 20, 20), false, c.offset, Size(30, 30));
        Scale9Sprite* panel = Scale9Sprite::createWithSpriteFrame(frame, Rect(10, 10, 10, 10));
        // The size before trimming is the one that counts, as the insets refer to it.
        EXPECT_EQ(panel->getOriginalSize(), Size(30, 30));
        panel->setPreferredSize(Size(200, 100));
        panel->setAnchorPoint(Vec2());
        NullRenderer r;
        panel->visit(&r, AffineTransform::identity());
        ASSERT_EQ(r.records().size(), 9u) << c.offset.x;
        EXPECT_EQ(r.records()[0].bounds(), c.topLeft) << c.offset.x;
        EXPECT_EQ(r.records()[4].bounds(), c.centre) << c.offset.x;
        EXPECT_EQ(r.records()[8].bounds(), c.bottomRight) << c.offset.x;
    }

    // Drawn: the pixels come from the frame's own part of the sheet, and the trimmed border
    // stays clear.
    auto r = SdlRenderer::createSoftware(60, 60);
    ASSERT_TRUE(r);
    Scale9Sprite* panel = Scale9Sprite::createWithSpriteFrame(
        SpriteFrame::create(tex, Rect(20, 0, 20, 20), false, Vec2(), Size(30, 30)), Rect(10, 10, 10, 10));
    // The caps stay 10 wide, so the centre covers 10..50. The top-left cap has ink over x 5..10
    // and y 50..55, where (7, 52) lies; (2, 57) falls in the trimmed 5 pixels. Red anywhere would
    // mean that the wrong half of the sheet was read.
    panel->setPreferredSize(Size(60, 60));
    panel->setAnchorPoint(Vec2());
    r->beginFrame(Color4B(0, 0, 64, 255));
    panel->visit(r.get(), AffineTransform::identity());
    SDL_Surface* px = r->readPixels();
    ASSERT_NE(px, nullptr);
    EXPECT_EQ(at(px, 30, 30), Color4B(0, 255, 0, 255));  // centre
    EXPECT_EQ(at(px, 7, 52), Color4B(0, 255, 0, 255));   // inside the top-left cap
    EXPECT_EQ(at(px, 2, 57), Color4B(0, 0, 64, 255));    // the trimmed border
    EXPECT_EQ(at(px, 57, 2), Color4B(0, 0, 64, 255));
    SDL_FreeSurface(px);
}

TEST_F(SoftwareRenderTest, StencilCutsAlongItsPixelsBelowThresholdOne) {
    // The stencil: 40 x 40, its left half opaque, its right half clear, at (20, 20).
    Texture* mask = twoColours("half-mask", 40, 40, Color4B(0, 0, 0, 0), SDL_Rect{0, 0, 20, 40},
                               Color4B(255, 255, 255, 255));
    // The returned texture is not needed: the sprites below look it up by its key.
    solid("red", 80, 80, Color4B(255, 0, 0, 255));

    const Color4B clear(0, 0, 64, 255), red(255, 0, 0, 255);
    // Below 1 the stencil's alpha decides pixel by pixel; at 1 its rectangle alone does, so the
    // clear half shows content too. Inverting swaps shown and hidden, but only within the content,
    // which covers 10..90.
    struct Case { float threshold; bool inverted; Color4B opaqueHalf, clearHalf, outside; } cases[] = {
        {0.05f, false, red, clear, clear},
        {1.0f, false, red, red, clear},     // the stencil's whole rectangle
        {0.05f, true, clear, red, red},     // everything but the stencil's ink
    };
    for (const Case& c : cases) {
        auto r = SdlRenderer::createSoftware(100, 100);
        ASSERT_TRUE(r);
        Sprite* stencil = Sprite::createWithTexture(mask);
        stencil->setAnchorPoint(Vec2());
        stencil->setPosition(20, 20);
        ClippingNode* clip = ClippingNode::create(stencil);
        clip->setAlphaThreshold(c.threshold);
        clip->setInverted(c.inverted);
        Sprite* content = Sprite::create("red");
        content->setAnchorPoint(Vec2());
        content->setPosition(10, 10);
        clip->addChild(content);
        r->beginFrame(clear);
        clip->visit(r.get(), AffineTransform::identity());
        SDL_Surface* px = r->readPixels();
        ASSERT_NE(px, nullptr);
        // The stencil covers 20..60, with ink up to x = 40. So x = 30 is on its ink, x = 50 on its
        // clear half, and (70, 80) on the content but off the stencil.
        EXPECT_EQ(at(px, 30, 40), c.opaqueHalf) << c.threshold << c.inverted;
        EXPECT_EQ(at(px, 50, 40), c.clearHalf) << c.threshold << c.inverted;
        EXPECT_EQ(at(px, 70, 80), c.outside) << c.threshold << c.inverted;
        EXPECT_EQ(at(px, 95, 95), clear) << "beyond the content";
        SDL_FreeSurface(px);
    }

    // Half-transparent content looks the same through the mask as drawn straight.
    auto r = SdlRenderer::createSoftware(100, 100);
    Sprite* stencil = Sprite::createWithTexture(mask);
    stencil->setAnchorPoint(Vec2());
    ClippingNode* clip = ClippingNode::create(stencil);
    clip->setAlphaThreshold(0.5f);
    Sprite* faint = Sprite::create("red");
    faint->setOpacity(128);
    faint->setAnchorPoint(Vec2());
    clip->addChild(faint);
    Sprite* straight = Sprite::create("red");
    straight->setOpacity(128);
    straight->setAnchorPoint(Vec2());
    straight->setPosition(50, 50);
    r->beginFrame(clear);
    clip->visit(r.get(), AffineTransform::identity());
    straight->visit(r.get(), AffineTransform::identity());
    SDL_Surface* px = r->readPixels();
    ASSERT_NE(px, nullptr);
    // Both should be red at half strength over the clear colour, about (128, 0, 32). Applying the
    // opacity twice on the way through the mask would make the first one fainter; the tolerance of
    // 2 allows for rounding in an extra pass.
    const Color4B through = at(px, 10, 10), direct = at(px, 60, 60);
    EXPECT_NEAR(through.r, direct.r, 2);
    EXPECT_NEAR(through.b, direct.b, 2);
    EXPECT_EQ(at(px, 30, 10), clear);  // the mask's clear half
    SDL_FreeSurface(px);
}

TEST_F(SoftwareRenderTest, StencilShapesNestAndWorkInsideARenderTexture) {
    Texture* mask = twoColours("half-mask", 40, 40, Color4B(0, 0, 0, 0), SDL_Rect{0, 0, 20, 40},
                               Color4B(255, 255, 255, 255));
    solid("red", 80, 80, Color4B(255, 0, 0, 255));
    // Ink of the outer mask over x 0..20, of the inner over x 10..30: red shows over 10..20.
    auto shapedClip = [&](float x) {
        Sprite* stencil = Sprite::createWithTexture(mask);
        stencil->setAnchorPoint(Vec2());
        stencil->setPosition(x, 0);
        ClippingNode* clip = ClippingNode::create(stencil);
        // At threshold 0 a pixel with alpha 0 must still be cut away, so the comparison has to be
        // a strict one.
        clip->setAlphaThreshold(0.f);
        return clip;
    };
    ClippingNode* outer = shapedClip(0);
    ClippingNode* inner = shapedClip(10);
    Sprite* content = Sprite::create("red");
    content->setAnchorPoint(Vec2());
    inner->addChild(content);
    outer->addChild(inner);

    auto r = SdlRenderer::createSoftware(100, 100);
    ASSERT_TRUE(r);
    Renderer::setCurrent(r.get());
    const Color4B clear(0, 0, 64, 255), red(255, 0, 0, 255);
    // A failed ASSERT leaves only this lambda, which must return void for it to compile; the test
    // itself goes on.
    auto check = [&](const char* where) {
        SDL_Surface* px = r->readPixels();
        ASSERT_NE(px, nullptr);
        EXPECT_EQ(at(px, 5, 20), clear) << where;   // only the outer mask
        EXPECT_EQ(at(px, 15, 20), red) << where;    // both
        EXPECT_EQ(at(px, 25, 20), clear) << where;  // only the inner mask
        EXPECT_EQ(at(px, 15, 60), clear) << where;  // above both
        SDL_FreeSurface(px);
    };
    r->beginFrame(clear);
    outer->visit(r.get(), AffineTransform::identity());
    check("on the screen");

    RefPtr<RenderTexture> rt = RenderTexture::create(100, 100);
    rt->beginWithClear(0, 0, 0, 0);
    // The same tree is drawn a second time with another target, so masking must neither depend on
    // the screen nor leave state behind from the first pass.
    rt->drawNode(outer);
    rt->end();
    r->beginFrame(clear);
    rt->visit(r.get(), AffineTransform::identity());
    check("through a render texture");
}
