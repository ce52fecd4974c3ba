/*
 * Runs small HUD widgets on a clock the tests advance by hand, so a slide, rise or pulse can be
 * sampled at chosen moments. The tests read node state such as position, scale, opacity and child
 * count, and draw nothing, except for the spotlight test. That one renders a frame in software and
 * reads pixels back, using helpers that build flat test images and fetch single pixels. It must
 * install its renderer before it makes any texture or sprite, and uninstall it before the test
 * ends.
 */
#include <SDL.h>

#include <cstdlib>
#include <cstring>

#include <functional>
#include <memory>
#include <string>

#include "UiBaseFixture.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "engine/render/TextureCache.h"
#include "engine/render/sdl/SdlRenderer.h"
#include "engine/scene/ClippingNode.h"
#include "engine/scene/Sprite.h"
#include "ui/widgets/HoleImage.h"
#include "ui/widgets/MoveUpImage.h"
#include "ui/widgets/NewIconImage.h"
#include "ui/widgets/RewardCoinIconImage.h"
#include "ui/widgets/SwipeBtnImage.h"

namespace {

class WidgetTest : public UiBaseTest {
protected:
    // Searches depth first: a child is tested before its own subtree, and the first match wins.
    // The root itself is not tested, and the result is null when nothing below it shows the image.
    static engine::Sprite* childShowing(engine::Node* root, const std::string& image) {
        for (engine::Node* n : root->getChildren()) {
            if (auto* s = dynamic_cast<engine::Sprite*>(n); s && s->isShowing(image)) return s;
            if (auto* found = childShowing(n, image)) return found;
        }
        return nullptr;
    }
};

TEST_F(WidgetTest, TheSwitchSlidesItsKnobBetweenTheEndsAndOpensTheOnColour) {
    SwipeBtnImage* sw = SwipeBtnImage::create(false);
    scene->addChild(sw);
    const float w = sw->getContentSize().width;
    ASSERT_EQ(sw->getContentSize(), engine::Size(100, 44)) << "the track's size";
    engine::Sprite* knob = childShowing(sw, "btn_on_off.png");
    engine::Node* clip = nullptr;
    for (engine::Node* n : sw->getChildren())
        if (dynamic_cast<engine::ClippingNode*>(n)) clip = n;
    ASSERT_NE(clip, nullptr);
    // The on colour is clipped by a stencil whose first child is the mask. The mask's x scale is
    // the opening: 0 hides the colour and 1 shows it in full.
    engine::Node* mask = static_cast<engine::ClippingNode*>(clip)->getStencil()->getChildren().front();
    // The knob rests 15 in from either end of the track, so at width 100 it moves between x = 15
    // and x = 85.
    const engine::Vec2 offEnd(15, 24), onEnd(w - 15, 24);
    EXPECT_FALSE(sw->isBtnOn());
    EXPECT_EQ(knob->getPosition(), offEnd);
    EXPECT_FLOAT_EQ(mask->getScaleX(), 0.f);

    sw->setIsBtnOn(true, true);
    // 0.05 s falls inside the slide. The two strict comparisons only ask that the knob is
    // somewhere between the ends, so the easing can change without breaking them; the slide must
    // be over by 0.15 s in total.
    clock.advance(0.05f);
    EXPECT_GT(knob->getPositionX(), offEnd.x);
    EXPECT_LT(knob->getPositionX(), onEnd.x);
    clock.advance(0.1f);
    EXPECT_EQ(knob->getPosition(), onEnd);
    EXPECT_FLOAT_EQ(mask->getScaleX(), 1.f);
    EXPECT_TRUE(sw->isBtnOn());
    sw->setIsBtnOn(true, true);
    clock.advance(0.2f);
    EXPECT_EQ(knob->getPosition(), onEnd) << "the same state again changes nothing";

    // With the second argument false there is no slide, so the checks follow without advancing the
    // clock.
    sw->setIsBtnOn(false, false);
    EXPECT_EQ(knob->getPosition(), offEnd) << "at once";
    EXPECT_FLOAT_EQ(mask->getScaleX(), 0.f);

    // Back during a slide: the knob ends at the end of the last state.
    sw->setIsBtnOn(true, true);
    // The slide on is cut off after 0.05 s. If it were left running beside the slide back, the two
    // would compete for the knob's final place.
    clock.advance(0.05f);
    sw->setIsBtnOn(false, true);
    clock.advance(0.2f);
    EXPECT_EQ(knob->getPosition(), offEnd);
    EXPECT_EQ(SwipeBtnImage::create(true)->getChildren().size(), 3u);
}

TEST_F(WidgetTest, TheRisingImageWaitsShowsRisesAndGoes) {
    struct Case {
        float delay;
        bool fromSheet;
    } cases[] = {{0.5f, true}, {0.f, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.delay);
        MoveUpImage* up = MoveUpImage::create(c.fromSheet ? "num_harvest.png" : "Game/harvest.png", 40, c.delay, c.fromSheet);
        scene->addChild(up);
        ASSERT_EQ(up->getChildrenCount(), 1u);
        engine::Node* picture = up->getChildren().front();
        // Without a delay the picture is visible from the first moment; with one it starts fully
        // transparent.
        EXPECT_EQ(picture->getOpacity(), c.delay == 0.f ? 255 : 0);
        // The first sample is at 0.05 s without a delay, or at 0.45 s of a 0.5 s delay. One
        // comparison then serves both cases: the undelayed picture has already risen and the
        // delayed one has not.
        clock.advance(c.delay == 0.f ? 0.05f : c.delay - 0.05f);
        EXPECT_EQ(picture->getPositionY() > 0.f, c.delay == 0.f) << "rises only after the delay";
        clock.advance(0.2f);
        EXPECT_EQ(picture->getOpacity(), 255);
        EXPECT_GT(picture->getPositionY(), 0.f);
        clock.advance(c.delay == 0.f ? 0.25f : 0.35f);  // to 0.1 s short of delay + 0.6
        EXPECT_EQ(up->getChildrenCount(), 1u);
        // For the 0.5 s delay the clock has run 0.45 + 0.2 + 0.35 = 1.0 s, and this step takes it
        // to 1.15 s, past the end at 1.1 s. Without a delay it goes from 0.5 s to 0.65 s, past 0.6
        // s.
        clock.advance(0.15f);
        EXPECT_EQ(up->getChildrenCount(), 0u) << "gone 0.6 s after the delay";
        EXPECT_TRUE(holds(scene, up)) << "the empty widget stays";
    }
}

TEST_F(WidgetTest, BadgesPulseAndFadeWithTheirButton) {
    auto* button = engine::ui::Button::create("btn_shop.png", "btn_shop.png", "", engine::ui::TextureResType::PLIST);
    // Cascading lets the button's opacity reach the images nested in its badges, which the
    // displayed opacity at the end depends on.
    button->setCascadeOpacityEnabled(true);
    scene->addChild(button);
    NewIconImage* fresh = NewIconImage::create();
    RewardCoinIconImage* coin = RewardCoinIconImage::create();
    button->addChild(fresh);
    button->addChild(coin);
    engine::Node* badge = fresh->getChildren().front();
    engine::Node* coinImage = coin->getChildren().front();
    // The samples sit at chosen points of the two loops: the coin is 6 up at 0.4 s, the badge is
    // at its largest, 1.1, at 0.5 s and back to normal size at 1.0 s.
    clock.advance(0.4f);
    EXPECT_NEAR(coinImage->getPositionY(), 6.f, 0.3f);
    clock.advance(0.1f);
    EXPECT_NEAR(badge->getScale(), 1.1f, 0.01f);
    clock.advance(0.5f);
    EXPECT_NEAR(badge->getScale(), 1.0f, 0.01f);

    button->setOpacity(0);
    EXPECT_EQ(badge->getDisplayedOpacity(), 0) << "the image fades with the button";
    EXPECT_EQ(coinImage->getDisplayedOpacity(), 0);
}

// Reads one pixel of a software frame (y from the bottom).
Uint32 pixelAt(SDL_Surface* s, int x, int yFromBottom) {
    // SDL stores rows from the top down, while scene coordinates count from the bottom. In a frame
    // 1136 high, y = 300 is row 835.
    const int y = s->h - 1 - yFromBottom;
    // Rows are stepped by pitch, since a row may be padded, and pixels by 4 bytes, so the surface
    // must have a 32-bit format.
    const Uint8* p = static_cast<const Uint8*>(s->pixels) + y * s->pitch + x * 4;
    Uint32 v;
    memcpy(&v, p, 4);
    return v;
}

// A solid image of one grey level and alpha, registered in the texture cache under `key`.
engine::Texture* solid(const std::string& key, int w, int h, Uint8 grey, Uint8 alpha) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, grey, grey, grey, alpha));
    // The surface is not freed here, because the spotlight test paints into it later through the
    // texture.
    engine::Texture* t = engine::Texture::createWithSurface(s, key);
    engine::TextureCache::getInstance().addTexture(key, t);
    return t;
}

TEST_F(WidgetTest, TheSpotlightIsDarkEverywhereButTheHole) {
    auto renderer = engine::SdlRenderer::createSoftware(640, 1136);
    ASSERT_TRUE(renderer);
    // Both the global renderer and the director's point at an object this test owns, so both are
    // cleared at the end, before it is destroyed.
    engine::Renderer::setCurrent(renderer.get());
    engine::Director::getInstance()->setRenderer(renderer.get());

    // The overlay's picture is put in the cache under the very path HoleImage is given below, so
    // its colour and alpha are known: black at 200 of 255.
    solid("Game/bg/bg_black_50.png", 1, 1, 0, 200);
    engine::Sprite* backdrop = engine::Sprite::createWithTexture(solid("test_white", 640, 1136, 255, 255));
    backdrop->setPosition(320, 568);
    scene->addChild(backdrop, -50);
    // A soft-edged hole: opaque in the middle 80 x 80, half clear around it.
    engine::Texture* shape = solid("test_hole", 160, 160, 255, 128);
    SDL_Rect middle{40, 40, 80, 80};
    // SDL_FillRect overwrites pixels without blending, so the middle gets alpha 255 instead of a
    // mix with the 128 already there.
    SDL_FillRect(shape->getSurface(), &middle, SDL_MapRGBA(shape->getSurface()->format, 255, 255, 255, 255));
    engine::Sprite* hole = engine::Sprite::createWithTexture(shape);
    hole->setPosition(200, 300);
    HoleImage* light = HoleImage::create("Game/bg/bg_black_50.png", Game::SCREEN_CENTER, hole);
    scene->addChild(light, 5000);
    hole->setPosition(500, 900);  // later changes of the hole do not reach the overlay
    clock.step();

    SDL_Surface* px = renderer->readPixels();
    ASSERT_NE(px, nullptr);
    // The frame is converted to a known 4-byte layout before pixelAt reads it.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(px, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(px);
    auto rgb = [&](int x, int y) {
        Uint8 r, g, b, a;
        SDL_GetRGBA(pixelAt(rgba, x, y), rgba->format, &r, &g, &b, &a);
        // The three channels are summed, so black is 0 and white is 765.
        return int(r) + g + b;
    };
    // White behind, under black at 200 of 255 outside the hole.
    const int inHole = rgb(200, 300), edge = rgb(265, 300), dark = rgb(40, 1000), whereLater = rgb(500, 900);
    EXPECT_GT(inHole, 740) << "the hole lets the scene through";
    EXPECT_LT(dark, 200);
    EXPECT_GT(edge, dark + 60) << "a soft edge thins the overlay";
    EXPECT_LT(edge, inHole - 60);
    EXPECT_LT(std::abs(whereLater - dark), 10) << "the moved hole sprite cut nothing";
    SDL_FreeSurface(rgba);
    light->removeFromParent();
    backdrop->removeFromParent();
    // The one-pixel picture must not stay in the shared cache, where it would answer for this path
    // in later tests.
    engine::TextureCache::getInstance().removeTextureForKey("Game/bg/bg_black_50.png");
    engine::Director::getInstance()->setRenderer(nullptr);
    engine::Renderer::setCurrent(nullptr);
}

}  // namespace
