#pragma once
#include <functional>
#include <utility>

#include "engine/base/Size.h"
#include "engine/base/Vec2.h"
#include "engine/scene/Layer.h"

namespace engine {
class Action;
}
namespace engine::ui {
class Button;
}

// The base of every page and dialog. It gives each page the same frame of nodes: a root node
// that the show and hide animations move, scale and fade, holding the base node (scale 0.9)
// that the page fills; a dim background behind it that doubles as the tap-outside button; an
// invisible tap area over the page's own frame; and a full-screen blocker that swallows every
// touch while an animation runs. There is no page stack: a page is a child of its owner at a
// z-order the owner picks, and the owner hides it with removal in the page's close callback.
//
// Durations are in seconds; -1 picks the automatic duration named per operation. Once a
// removal has started, every hide operation does nothing (a second close tap during the
// shrink is ignored); the show operations do not look at it.
class UICustomPage : public engine::Layer {
public:
    ~UICustomPage() override;

    // Builds the frame of nodes; the first call of every page's setup.
    void setupBaseNode();
    // The node the page puts its content into.
    engine::Node* getBaseNode() const { return baseNode; }

    // Moves the root node (not the layer) and makes `pos` its home position.
    void setPosition(const engine::Vec2& pos);
    void setPosition(float x, float y) { setPosition(engine::Vec2(x, y)); }
    // The home position of the root node.
    const engine::Vec2& getPosition() const { return homePosition; }
    // Scales the base node (not the layer).
    void setScale(float scale) override;
    // The base node's scale.
    float getScale() const;
    // Whether the root node is shown.
    bool isVisible() const;

    // A tap on the dim background runs `callback` (replacing an earlier one). With a callback
    // the frame tap area of `size` at `pos` (base-node coordinates) takes the taps on the
    // page's frame, so that only a tap outside it closes; an empty callback hides the area.
    void setBackgroundTouch(std::function<void()> callback, const engine::Size& size, const engine::Vec2& pos);
    // The dim background's click: runs the background-touch callback when one is set.
    void dummyBackBtnCallback();

    // At once: content and dim background shown, no blocker.
    void show();
    // Slides in from above the screen with a back-out ease; -1: distance / 1800.
    void showFromTop(float d);
    // Slides in from the left / right with an exponential-out ease; -1: distance / 900.
    void showFromLeft(float d);
    void showFromRight(float d);
    // Pops in by scale 0 to 1 with a back-out ease, optionally fading in; -1: 0.4 s.
    void showByScale(bool fade, float d);
    // No movement: blocks touches for `d` and shows the dim background.
    void showDummyBtn(float d);

    // At once: root, blocker and dim background hidden; with `remove`, removal next frame.
    void hide(bool remove);
    // Slides out upward with an ease-in, then hides the root; -1: distance / 1800.
    void hideToTop(bool remove, float d);
    // Slides out to the left / right; -1: distance / 1800.
    void hideToLeft(bool remove, float d);
    void hideToRight(bool remove, float d);
    // Shrinks to scale 0 with a back-in ease, optionally fading out; -1: 1/3 s.
    void hideByScale(bool fade, bool remove, float d);
    // No movement: blocks touches for `d` and hides the dim background.
    void hideDummyBtn(float d);

    // Marks the page as going; after `d` it leaves its parent with clean-up, and at the end of
    // that frame the textures nothing uses any more are dropped. 0: the next frame.
    void removeUIFromParent(float d);
    // Whether a removal has started.
    bool isRemovingUI() const { return isRemoving; }

protected:
    UICustomPage() = default;

    // Shows the blocker now and hides it after `d`; a new run replaces the pending one, so an
    // earlier, shorter run cannot drop the blocker in the middle of a later animation.
    void blockTouches(float d);
    // Marks `action`, running on the root node, as the page animation, which the next show
    // or hide stops before it starts its own.
    void tagRootAnimation(engine::Action* action);
    // The slide in shared by the three directions.
    void slideIn(const engine::Vec2& from, float d, bool backOut);
    // The slide out shared by the three directions.
    void hideToPoint(bool remove, float d, const engine::Vec2& target);
    // The dim background's opacity, clamped to 0-255.
    void setDimBackgroundOpacity(int opacity);
    // Turns on cascading opacity for the root and base nodes so that a fade reaches the content.
    void cascadeRootOpacity();

    engine::Node* baseNode = nullptr;
    engine::Node* rootNode = nullptr;
    engine::ui::Button* touchBlocker = nullptr;
    engine::ui::Button* dimBackground = nullptr;
    engine::ui::Button* frameTouchArea = nullptr;
    engine::Vec2 homePosition;
    std::function<void()> backgroundTouchCallback;
    bool isRemoving = false;
};

// The tail of every page factory: initialises the layer of `page` (allocated by the page's own
// create()), runs its setup with `args` and hands it out autoreleased; a page whose layer
// cannot be initialised is deleted and null comes back.
// Pages whose setup is not public name this function as a friend, so it holds the steps itself.
template <class Page, class... Args> Page* adoptPage(Page* page, Args&&... args) {
    if (!page->init()) {
        delete page;
        return nullptr;
    }
    page->autorelease();
    page->setup(std::forward<Args>(args)...);
    return page;
}
