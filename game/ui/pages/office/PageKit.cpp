/*
 * Builds the recurring parts of the office pages from a parent node, a position and a z order. The
 * small builders put one sprite, label or button on the parent, and framedWindow, shopRow and
 * shopPrice combine them into larger pieces at fixed offsets. attachPageView merges scroll events
 * and page events into one callback. BuyQuestion holds the only state, a pointer to the open
 * dialog: ask sets it, and confirm or cancel clears it so that the next ask can succeed.
 */
#include "ui/pages/office/PageKit.h"

#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"
#include "app/Game.h"
#include "engine/actions/CompositeActions.h"
#include "engine/actions/IntervalActions.h"
#include "engine/scene/Layer.h"
#include "engine/ui/PageView.h"
#include "engine/ui/ScrollView.h"
#include "ui/core/UIDialogNode.h"
#include "ui/widgets/NewIconImage.h"
#include "ui/pages/town/PageParts.h"
#include "widgets/SmartButton.h"
#include "ui/core/AnimationManager.h"

using namespace engine;

namespace pagekit {

Color3B bodyColour() { return Color3B(105, 76, 42); }

namespace {
// Gives null and leaves the parent alone when the sprite could not be made, so callers of file
// must expect a null result.
Sprite* place(Node* parent, Sprite* s, const Vec2& pos, int z, const Vec2& anchor) {
    if (!s) return nullptr;
    s->setAnchorPoint(anchor);
    s->setPosition(pos);
    parent->addChild(s, z);
    return s;
}
}  // namespace

Sprite* frame(Node* parent, const std::string& name, const Vec2& pos, int z, const Vec2& anchor) {
    Sprite* s = pageparts::addFrame(parent, name, pos, z);
    s->setAnchorPoint(anchor);
    return s;
}

Sprite* file(Node* parent, const std::string& name, const Vec2& pos, int z, const Vec2& anchor) {
    return place(parent, Sprite::create(name), pos, z, anchor);
}

SmartButton* button(Node* parent, const std::string& normal, const std::string& pressed, const std::string& disabled,
                    const Vec2& pos, int z, std::function<void()> onClick) {
    return pageparts::addSmartButton(parent, normal, pressed, disabled, pos, z, std::move(onClick));
}

Label* text(Node* parent, const std::string& txt, const std::string& font, float size, const Color3B& colour,
            const Vec2& pos, int z, const Vec2& anchor) {
    return pageparts::addText(parent, txt, font, size, colour, anchor, pos, z);
}

Node* newMark(Node* parent, const Vec2& pos, int z) {
    NewIconImage* mark = NewIconImage::create();
    mark->setPosition(pos);
    parent->addChild(mark, z);
    return mark;
}

void attachPageView(Node* parent, int z, ui::PageView* view, std::function<void(Ref*, int)> onScroll) {
    // The cast reaches the scroll view's own listener, which takes scroll events; the page view's
    // addEventListener below takes page events.
    static_cast<ui::ScrollView*>(view)->addEventListener(
        [onScroll](Ref* s, ui::ScrollView::EventType e) { onScroll(s, static_cast<int>(e)); });
    view->addEventListener([onScroll](Ref* s, ui::PageView::EventType) {
        onScroll(s, static_cast<int>(ui::ScrollView::EventType::AUTOSCROLL_ENDED));
    });
    Layer* holder = Layer::create();
    holder->addChild(view, 0);
    parent->addChild(holder, z);
}

SmartButton* swingingArrow(Node* parent, const Vec2& pos, int z, bool right, std::function<void(Ref*)> tap) {
    SmartButton* b = SmartButton::create("arrrow.png", "arrrow.png", "arrrow.png", ui::TextureResType::PLIST);
    b->setPosition(pos);
    b->addClickEventListener([tap = std::move(tap)](Ref* s) {
        // An empty std::function throws when called, so an arrow made without a handler just
        // ignores the tap.
        if (tap) tap(s);
    });
    // All three state pictures are mirrored, or the arrow would turn round while pressed or
    // disabled.
    if (right)
        for (Sprite* r : {b->getRendererNormal(), b->getRendererClicked(), b->getRendererDisabled()})
            if (r) r->setFlippedX(true);
    AnimationManager::bobForever(b, Vec2(right ? 20.f : -20.f, 0));
    parent->addChild(b, z);
    return b;
}

Sprite* framedWindow(Node* base, const std::string& title, const Vec2& titleOffset, std::function<void()> close,
                     SmartButton** closeButton) {
    Sprite* window = frame(base, "frame_back.png", Vec2(0, 50), 0);
    // The other parts are placed from this point: with the frame at (0, 50) the close button lands
    // at (0, -315), and a title offset of (-150, 435) gives (-150, 485).
    const Vec2 f = window->getPosition();
    frame(base, "frame_on.png", f, 10);
    SmartButton* b = button(base, "btn_close_off.png", "btn_close_on.png", "", f + Vec2(0, -365), 2000, std::move(close));
    if (closeButton) *closeButton = b;
    frame(base, title, f + titleOffset, 5);
    return window;
}

Sprite* shopRow(Node* row, bool bought, const std::string& picture, const std::string& name,
                const std::string& description, bool shrinkDescription, bool isNew) {
    const Color3B body = bodyColour();
    const std::string font = Game::getTxtFontName();
    frame(row, bought ? "info_shop_base.png" : "info_shop_base_coin.png", Vec2(), 0);
    Sprite* image = frame(row, picture, Vec2(-193, -19), 2000);
    Label* title = text(row, name, font, 23, body, Vec2(-255, 83), 2000, Vec2(0.f, 0.5f));
    title->enableBold();
    pageparts::fitWidth(title, 510);
    Label* desc = Label::createWithTTF(description, font, 20, Size(202, 145));
    desc->setTextColor(Color4B(body.r, body.g, body.b, 255));
    desc->setLineHeight(21);
    if (shrinkDescription) desc->setOverflow(Label::Overflow::SHRINK);
    desc->setPosition(Vec2(-12, -20));
    row->addChild(desc, 2000);
    // The badge sits at the picture's upper left, (-193 - 50, -19 + 60) = (-243, 41), with a z
    // above the picture's 2000.
    if (isNew) newMark(row, image->getPosition() + Vec2(-50, 60), 2005);
    return image;
}

Label* shopPrice(Node* row, int price) {
    // A negative price shows as 0, and 12500 reads 12,500.
    Label* label = text(row, Game::getNumToCommaString(price < 0 ? 0 : price, 3, ","), "fonts/japanese.ttc", 23,
                        Color3B(238, 220, 25), Vec2(245, 39), 2000, Vec2(1.f, 0.5f));
    label->enableOutline(Color4B(79, 32, 0, 255), 2);
    return label;
}

// Only confirm and cancel clear dialog_, so the callbacks given here must lead to one of them, or
// each later ask gives false. When no dialog can be made dialog_ stays null and a later ask may
// try again.
bool BuyQuestion::ask(Node* page, const std::string& txt, int tag, std::function<void()> confirm,
                      std::function<void()> cancel) {
    if (dialog_) return false;
    dialog_ = UIDialogNode::createDialog(confirm, cancel);
    if (!dialog_) return false;
    dialog_->setPosition(Game::SCREEN_CENTER);
    dialog_->setTag(tag);
    dialog_->setContentTxt(txt);
    page->addChild(dialog_, 3025);
    dialog_->showByScale(false, 0.3f);
    return true;
}

// A second call for the same dialog finds null and returns false, so one question leads to at most
// one purchase.
bool BuyQuestion::confirm(const std::function<void(int)>& buy) {
    if (!dialog_) return false;
    pageparts::playSfx("sfx_btn_buy");
    // The tag is copied first, as the dialog must not be read any more once it is hidden.
    const int tag = dialog_->getTag();
    dialog_->hide(true);
    dialog_ = nullptr;
    // The purchase may rebuild the page, and with it this question.
    if (buy) buy(tag);
    return true;
}

// The pointer is dropped when the shrinking starts, not when it ends, so a new question can open
// meanwhile and a late confirm on the old one does nothing.
bool BuyQuestion::cancel() {
    if (!dialog_) return false;
    dialog_->hideByScale(false, true, 0.3f);
    dialog_ = nullptr;
    return true;
}

}  // namespace pagekit
