#pragma once
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "ui/core/UICustomPage.h"
#include "ui/core/UIParts.h"

#include "engine/base/Color.h"
#include "engine/base/Vec2.h"

namespace engine {
class Ref;
namespace ui {
class PageView;
}
class Label;
class Node;
class Sprite;
}  // namespace engine
class SmartButton;
class UIDialogNode;

// The office pages' own building steps beside the shared page parts: anchored pictures and
// labels, the framed list window, the shop rows, the purchase question and node-list lookups.
namespace pagekit {

// A page befriends the page base's factory tail, which runs its private setup.
#define PAGEKIT_FRIEND_FACTORY                                                                      \
    template <class Page, class... Args> friend Page* adoptPage(Page* page, Args&&... args);    \
    template <class T, class... Args> friend T* UIParts::adoptNode(T* node, Args&&... args)

// The element at `k` of a page's node list, null out of range.
template <class T> T* at(const std::vector<T*>& list, int k) {
    return k >= 0 && k < static_cast<int>(list.size()) ? list[k] : nullptr;
}

// The body text colour of every page.
engine::Color3B bodyColour();

// A sprite of a sprite-sheet frame, added to `parent`.
engine::Sprite* frame(engine::Node* parent, const std::string& name, const engine::Vec2& pos, int z,
                      const engine::Vec2& anchor = engine::Vec2(0.5f, 0.5f));
// A sprite of an image file, added to `parent`.
engine::Sprite* file(engine::Node* parent, const std::string& name, const engine::Vec2& pos, int z,
                     const engine::Vec2& anchor = engine::Vec2(0.5f, 0.5f));
// A button of sprite-sheet frames ("" for no image) whose click runs `onClick`.
SmartButton* button(engine::Node* parent, const std::string& normal, const std::string& pressed,
                    const std::string& disabled, const engine::Vec2& pos, int z, std::function<void()> onClick);
// A text label in `font`, added to `parent`.
engine::Label* text(engine::Node* parent, const std::string& txt, const std::string& font, float size,
                    const engine::Color3B& colour, const engine::Vec2& pos, int z,
                    const engine::Vec2& anchor = engine::Vec2(0.5f, 0.5f));

// The framed window of the list pages: "frame_back.png" at (0, 50) with "frame_on.png" over it,
// the close button 365 below its centre (calling `close`, given back in `closeButton`) and the
// title tab at `titleOffset` from its centre. Gives the frame.
engine::Sprite* framedWindow(engine::Node* base, const std::string& title, const engine::Vec2& titleOffset,
                             std::function<void()> close, SmartButton** closeButton = nullptr);

// The pulsing new badge at `pos`.
engine::Node* newMark(engine::Node* parent, const engine::Vec2& pos, int z);

// Puts `view` in a plain layer on `parent` at `z` and reports its scroll events to `onScroll`;
// a page turn comes as the end of an automatic scroll, once the view's page index is settled.
void attachPageView(engine::Node* parent, int z, engine::ui::PageView* view,
                    std::function<void(engine::Ref*, int)> onScroll);
// The page arrow "arrrow.png" at `pos` (mirrored when `right`) that swings outward forever.
SmartButton* swingingArrow(engine::Node* parent, const engine::Vec2& pos, int z, bool right,
                           std::function<void(engine::Ref*)> tap);

// One shop row of the branch and design lists at the row origin: the plate ("info_shop_base"
// when bought, else the coin plate), the picture, the bold name (at most 510 wide), the
// description box and, when new, the new badge. Gives the picture.
engine::Sprite* shopRow(engine::Node* row, bool bought, const std::string& picture, const std::string& name,
                        const std::string& description, bool shrinkDescription, bool isNew);
// The coin price of a row, grouped by three, right-anchored at (245, 39).
engine::Label* shopPrice(engine::Node* row, int price);

// The yes/no purchase question of a page: at most one open, on the page at z 3025 at the
// screen centre, its tag the id in question.
class BuyQuestion {
public:
    // Opens the question unless one is open (then nothing happens and false is given).
    bool ask(engine::Node* page, const std::string& text, int tag, std::function<void()> confirm,
             std::function<void()> cancel);
    // Ends an open question at once with the purchase sound and hands its tag to `buy` (when
    // set); false when none is open.
    bool confirm(const std::function<void(int)>& buy);
    // Shrinks an open question away; false when none is open.
    bool cancel();
    UIDialogNode* dialog() const { return dialog_; }

private:
    UIDialogNode* dialog_ = nullptr;
};

}  // namespace pagekit
