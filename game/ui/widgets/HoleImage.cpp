/*
 * Bakes a stretched overlay, and the hole cut out of it, into one screen-sized texture during
 * setup, so that afterwards only the texture hangs in the tree.
 */
#include "ui/widgets/HoleImage.h"

#include "app/Game.h"
#include "engine/base/RefPtr.h"
#include "engine/render/BlendFunc.h"
#include "engine/scene/RenderTexture.h"
#include "engine/scene/Sprite.h"
#include "ui/core/UIParts.h"

HoleImage* HoleImage::create(const std::string& image, const engine::Vec2& pos, engine::Sprite* hole) {
    return UIParts::adoptNode(new HoleImage(), image, pos, hole);
}

HoleImage::~HoleImage() = default;

void HoleImage::setup(const std::string& image, const engine::Vec2& pos, engine::Sprite* hole) {
    const engine::Size screen = Game::SCREEN_SIZE;
    setCascadeOpacityEnabled(true);
    setContentSize(screen);

    engine::RefPtr<engine::Sprite> overlay(engine::Sprite::create(image));
    // Without blending, the overlay's own colour and alpha go into the texture unchanged.
    overlay->setBlendFunc(engine::BlendFunc::disable());
    overlay->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    overlay->setPosition(pos);
    overlay->setScale(screen.width, screen.height);

    auto* target = engine::RenderTexture::create(static_cast<int>(screen.width), static_cast<int>(screen.height));
    target->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    target->setPosition(Game::SCREEN_CENTER);
    addChild(target, 3000);
    target->begin();
    // The overlay goes in first because the erase pass can only take away what is already drawn; a
    // null hole leaves it whole.
    target->drawNode(overlay.get());
    if (hole) {
        hole->setBlendFunc(engine::BlendFunc::erase());
        target->drawNode(hole);
    }
    target->end();
}
