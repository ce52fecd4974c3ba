/*
 * Plays the game through injected touches, frame by frame, until a condition given by the caller
 * holds or a frame budget is used up. Each frame runs through a fixed list of steps that look at
 * the shown nodes; the first to return a text has made the touch, and an empty text passes the
 * turn on. Repeated taps on one target share a retry count that moves them round the control.
 * Scenes, recent touches and the last tapped point are remembered along the way and end up in the
 * failure text.
 */
#include "Autopilot.h"

#include <cxxabi.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <sstream>
#include <thread>
#include <typeinfo>

#include "app/Game.h"
#include "engine/app/Director.h"
#include "engine/base/Rect.h"
#include "engine/input/EventDispatcher.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Button.h"
#include "model/managers/GameManager.h"
#include "services/LocaleManager.h"
#include "ui/core/UICustomPage.h"
#include "ui/core/UIManager.h"
#include "ui/core/UITopFooterNode.h"
#include "ui/core/UITopHeaderNode.h"
#include "ui/core/UITutorialDialogNode.h"
#include "ui/pages/kitchen/UIRecipePage.h"
#include "ui/pages/office/UILanguagePage.h"
#include "widgets/SmartButton.h"

namespace {

// Gives the class of the actual object, not of the pointer, and falls back to the raw type name if
// demangling fails. The node must not be null, since typeid on a dereferenced null pointer throws.
std::string className(const engine::Node* node) {
    const char* mangled = typeid(*node).name();
    int status = 0;
    // The demangler allocates its result with malloc, hence std::free as the deleter. The returned
    // string is built before the buffer is released.
    std::unique_ptr<char, void (*)(void*)> name(
        abi::__cxa_demangle(mangled, nullptr, nullptr, &status), std::free);
    return status == 0 && name ? name.get() : mangled;
}

// Walks the tree parent first and appends without clearing, so several roots can be gathered into
// one list. Hidden nodes are included; filtering is the caller's job.
template <class T>
void collect(engine::Node* node, std::vector<T*>& out) {
    if (!node) return;
    if (T* t = dynamic_cast<T*>(node)) out.push_back(t);
    for (engine::Node* child : node->getChildren()) collect(child, out);
}

// The shown nodes of type T in the running scene, back to front.
template <class T>
std::vector<T*> shownInScene() {
    std::vector<T*> all;
    collect(engine::Director::getInstance()->getRunningScene(), all);
    std::vector<T*> shown;
    for (T* t : all) {
        if (Autopilot::isShown(t)) shown.push_back(t);
    }
    return shown;
}

// Null while the game has no UI manager, so callers test it before use.
UIManager* hud() { return Game::getInstance()->getUIManager(); }

// The node's content rectangle on the screen.
engine::Rect worldRect(const engine::Node* node) {
    const engine::Vec2 a = node->convertToWorldSpace(engine::Vec2(0, 0));
    const engine::Vec2 b = node->convertToWorldSpace(
        engine::Vec2(node->getContentSize().width, node->getContentSize().height));
    // Minimum and absolute value keep the size positive for a mirrored node: corners (100, 50) and
    // (40, 90) give origin (40, 50) and size 60 by 40. Just two opposite corners are used, so for
    // a rotated node this is not the full bounding box.
    return engine::Rect(std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x),
                        std::abs(b.y - a.y));
}

// Leaves out the header and footer bands and 20 units at either side, where a tap could hit the
// HUD instead of the scene. Without a HUD both bands count as 0.
bool onScreen(const engine::Vec2& p) {
    UIManager* ui = hud();
    const float bottom = ui ? static_cast<float>(ui->getFooterHeight()) : 0.f;
    const float top =
        Game::SCREEN_SIZE.height - (ui ? static_cast<float>(ui->getHeaderHeight()) : 0.f);
    return p.x > 20 && p.x < Game::SCREEN_SIZE.width - 20 && p.y > bottom && p.y < top;
}

}  // namespace

// Tests the condition before each frame and once more after the last, so a condition already met
// costs no touch and a budget of 0 still gets one test.
bool Autopilot::playUntil(const std::string& step, const std::function<bool()>& reached,
                          int frameBudget) {
    // The failure text belongs to this call, but scenes_ and lastTouches_ are kept, so a report
    // may also list what earlier steps did.
    failure_.clear();
    for (int i = 0; i < frameBudget; ++i) {
        if (reached()) return true;
        frame();
    }
    if (reached()) return true;
    std::ostringstream out;
    out << "step \"" << step << "\" not reached within " << frameBudget
        << " frames; stuck in scene \"" << sceneName() << "\"";
    if (GameManager* gm = Game::getInstance()->getGameManager())
        out << " at tutorial index " << gm->getTutorialIndex();
    out << "; scenes so far:";
    for (const std::string& s : scenes_) out << ' ' << s;
    out << "; last touches:";
    for (const std::string& t : lastTouches_) out << " [" << t << ']';
    if (lastTouches_.empty()) out << " none";
    out << "; shown buttons under the last touch:" << buttonsAt(lastPoint_);
    failure_ = out.str();
    return false;
}

// Lets time pass without touching. The pause counter wait_ is left alone, so a pause still running
// resumes with the next played frame.
void Autopilot::idle(int frames) {
    for (int i = 0; i < frames; ++i) {
        clock_.step(1);
        noteScene();
    }
}

void Autopilot::frame() {
    // After a touch the next kFramesBetweenTouches frames just count down, giving the game time to
    // react. A frame in which nothing was found to touch sets no pause, so the search is repeated
    // in the next one.
    if (wait_ > 0) {
        --wait_;
    } else if (engine::Director::getInstance()->getEventDispatcher()->isTouchEnabled()) {
        std::string what = touchSomething();
        if (!what.empty()) {
            ++touches_;
            wait_ = kFramesBetweenTouches;
            lastTouches_.push_back(sceneName() + ": " + what);
            // Keeps the six latest touches, enough for the failure report.
            if (lastTouches_.size() > 6) lastTouches_.pop_front();
        }
    }
    clock_.step(1);
    noteScene();
    // The Java side answers on its own threads; give it a moment each frame.
    std::this_thread::sleep_for(std::chrono::microseconds(500));
}

void Autopilot::noteScene() {
    const std::string name = sceneName();
    // Records changes, not frames: A, A, B, A is stored as A, B, A. An empty name, meaning no
    // running scene, is skipped.
    if (!name.empty() && (scenes_.empty() || scenes_.back() != name)) scenes_.push_back(name);
}

std::string Autopilot::touchSomething() {
    // The order is the priority when several targets are on show, and stopping at the first text
    // limits a frame to one touch or swipe.
    for (auto next :
         {&Autopilot::tapTutorialBox, &Autopilot::tapPointer, &Autopilot::tapFooterTarget,
          &Autopilot::tapRecipePageGuide, &Autopilot::sceneOwnStep}) {
        std::string what = (this->*next)();
        if (!what.empty()) return what;
    }
    return "";
}

std::string Autopilot::tapTutorialBox() {
    // The HUD's box and the opening story's box alike: a shown box whose tap area is up.
    for (UITutorialDialogNode* box : shownInScene<UITutorialDialogNode>()) {
        // A box whose tap area is hidden or disabled is passed over, so the tap waits until the
        // message can take it.
        if (isShown(box->getTapBtn()) && box->getTapBtn()->isTouchEnabled()) {
            return tap(testsupport::TouchInjector::centreOf(box),
                       "message " + std::to_string(box->getCurrIndex()));
        }
    }
    return "";
}

std::string Autopilot::tapPointer() {
    UIManager* ui = hud();
    if (!ui || !isShown(ui->getPointerNode())) return "";
    engine::Node* pointer = ui->getPointerNode();
    if (isShown(ui->getPointerTapBtn())) {
        return tap(testsupport::TouchInjector::centreOf(ui->getPointerTapBtn()),
                   "pointer's tap area");
    }
    // A player taps where the finger points; when that does nothing (the control's edge lies
    // under something else), a little beside it, round the point.
    const engine::Vec2 point = pointer->getParent()->convertToWorldSpace(pointer->getPosition());
    // The pointer gives no size for the control beneath it; a nominal 50 by 50 moves the retries
    // by 0.4 * 50 = 20 units.
    return tapAround(point, engine::Size(50, 50), "control under the pointer");
}

std::string Autopilot::tapControl(const engine::Node* control, const std::string& what) {
    return tapAround(testsupport::TouchInjector::centreOf(control), worldRect(control).size, what);
}

std::string Autopilot::tapAround(const engine::Vec2& centre, const engine::Size& size,
                                 const std::string& what) {
    // A control partly covered (its lower edge under the footer's raised tabs, say) takes the
    // tap on the part that shows: a player who sees nothing happen taps again a little beside.
    static const engine::Vec2 kAround[] = {{0, 0}, {0, 0.4f}, {0, -0.4f}, {0.4f, 0}, {-0.4f, 0}};
    // The same centre as last time counts as a retry, any other starts again at the middle. For a
    // control of 100 by 50 at (320, 200) the taps go to (320, 200), (320, 220), (320, 180), (360,
    // 200) and (280, 200), then round again. The factor 0.4 stays inside the edge, which lies at
    // 0.5.
    retries_ = centre == lastTarget_ ? retries_ + 1 : 0;
    lastTarget_ = centre;
    const engine::Vec2& f = kAround[retries_ % 5];
    return tap(centre + engine::Vec2(f.x * size.width, f.y * size.height), what);
}

std::string Autopilot::tapFooterTarget() {
    UIManager* ui = hud();
    if (!ui || !ui->isFooterTutorialMode() || !ui->getFooter() ||
        !isShown(ui->getFooter()->getFinger()))
        return "";
    UITopFooterNode* footer = ui->getFooter();
    int target = -1;
    // Looks for the one tab that takes touches; with none or several there is no clear target and
    // the turn passes on.
    for (int tab = 0; tab < GameConstant::TOP_MENU_TYPE_COUNT; ++tab) {
        SmartButton* button = footer->getMenuBtn(static_cast<GameConstant::TopMenuType>(tab));
        if (!button || !button->isTouchEnabled()) continue;
        if (target >= 0) return "";  // more than one tab open: the footer is not pointing
        target = tab;
    }
    if (target < 0) return "";
    SmartButton* button = footer->getMenuBtn(static_cast<GameConstant::TopMenuType>(target));
    return tapControl(button, "footer tab " + std::to_string(target));
}

std::string Autopilot::tapRecipePageGuide() {
    UIManager* ui = hud();
    UIRecipePage* page = ui ? ui->getRecipePage() : nullptr;
    if (!page || !isShown(page)) return "";
    engine::ui::Button* guide = page->getTutorialTapButton();
    if (guide && isShown(guide)) return tapControl(guide, "recipe page guide");
    // The guide's last part points at the close button.
    engine::Node* overlay = page->getTutorialNode();
    if (overlay && isShown(overlay) && isShown(page->getCloseButton())) {
        // The first tap on a target leaves retries_ at 0 and the fifth at 4, so this is true once
        // all five spots have been tried on an unmoved button.
        const bool tried =
            testsupport::TouchInjector::centreOf(page->getCloseButton()) == lastTarget_ &&
            retries_ >= 4;
        if (!tried) return tapControl(page->getCloseButton(), "recipe page close");
        // No part of the close button took a tap (something lies over all of it): a tap
        // beside the frame closes the page as well.
        note(
            "the recipe page's close button took no tap anywhere; the page was closed by a tap "
            "beside its frame");
        // Forgetting the target makes the check above fail next time, so if the page stays open
        // the close button gets a fresh round of five. The tap below goes straight to tap, which
        // does not set a target.
        lastTarget_ = engine::Vec2();
        return tap(engine::Vec2(10, Game::SCREEN_CENTER.y), "beside the recipe page");
    }
    return "";
}

std::string Autopilot::sceneOwnStep() {
    const std::string scene = sceneName();
    if (scene == "SelectLanguageScene") {
        for (UILanguagePage* page : shownInScene<UILanguagePage>()) {
            // Picks the button of the language already in use, so the run carries on in it.
            engine::Node* button =
                page->getLanguageButton(LocaleManager::getInstance()->getLanguage());
            if (isShown(button)) return tapControl(button, "language button");
        }
        return "";
    }
    if (scene == "FarmScene") {
        // A grown field shows its hit area: an invisible rectangle that takes no touch itself
        // (the farm's own touch handler tests it). Tap the ones on screen in turn; when all are
        // off screen, swipe the farm toward them.
        std::vector<engine::Vec2> fields;
        for (engine::ui::Button* area : shownInScene<engine::ui::Button>()) {
            // A button with touch off and opacity 0 is taken as a field's hit area; isShown looks
            // at visibility and not at opacity, so such buttons are in the list.
            if (area->isTouchEnabled() || area->getOpacity() != 0) continue;
            fields.push_back(testsupport::TouchInjector::centreOf(area));
        }
        std::vector<engine::Vec2> visible;
        for (const engine::Vec2& p : fields) {
            if (onScreen(p)) visible.push_back(p);
        }
        // sweep_ lives on between calls, so three visible fields are tapped as 0, 1, 2, 0 and one
        // that does not respond cannot hold up the others.
        if (!visible.empty()) return tap(visible[sweep_++ % visible.size()], "grown field");
        if (fields.empty()) return "";
        const float mid = Game::SCREEN_SIZE.width / 2;
        // The first field sets the direction: one left of the middle is brought in by dragging
        // right, from mid - 150 to mid + 150, and one on the right by the opposite drag.
        const float dx = fields.front().x < mid ? 300.f : -300.f;
        const engine::Vec2 from(mid - dx / 2, Game::SCREEN_CENTER.y);
        return swipe(from, from + engine::Vec2(dx, 0), "farm scrolled");
    }
    return "";
}

void Autopilot::note(const std::string& text) {
    // A remark that comes up again is stored once, in the place of its first appearance.
    if (std::find(notes_.begin(), notes_.end(), text) == notes_.end()) notes_.push_back(text);
}

// Lists buttons that take no touch as well, since one lying over the target can explain a lost
// tap.
std::string Autopilot::buttonsAt(const engine::Vec2& world) {
    std::ostringstream out;
    for (engine::ui::Button* button : shownInScene<engine::ui::Button>()) {
        const engine::Rect r = worldRect(button);
        if (!r.containsPoint(world)) continue;
        out << " [";
        // Prints the chain of ancestors with their z orders, which shows what lies above what. The
        // loop ends before the root, which has no parent.
        for (const engine::Node* n = button; n && n->getParent(); n = n->getParent()) {
            out << className(n) << " z" << n->getLocalZOrder() << " < ";
        }
        out << (button->isTouchEnabled() ? "takes touches" : "no touch") << ", ("
            << static_cast<int>(r.getMinX()) << ", " << static_cast<int>(r.getMinY()) << ") to ("
            << static_cast<int>(r.getMaxX()) << ", " << static_cast<int>(r.getMaxY()) << ")]";
    }
    return out.str();
}

// The returned text holds at least the coordinates, so it is not empty and callers can read it as
// "a touch was made". Coordinates are cut to whole numbers for the text; the touch uses the exact
// point.
std::string Autopilot::tap(const engine::Vec2& world, const std::string& what) {
    lastPoint_ = world;
    touch_.tap(world);
    std::ostringstream out;
    out << what << " at (" << static_cast<int>(world.x) << ", " << static_cast<int>(world.y) << ")";
    return out.str();
}

std::string Autopilot::swipe(const engine::Vec2& from, const engine::Vec2& to,
                             const std::string& what) {
    touch_.down(from);
    // The clock moves with each of the six parts so that the game sees a drag and not a jump; 300
    // units become 50 per frame. These frames are not counted in playUntil's budget. lastPoint_
    // stays at the last tap.
    for (int i = 1; i <= 6; ++i) {
        clock_.step(1);
        touch_.move(from + (to - from) * (i / 6.f));
    }
    touch_.up(to);
    return what;
}

// Prefers the scene's own name, then the class of its first child, then the class of the scene
// itself. The steps compare this text, so renaming a scene or its class can switch off its part in
// sceneOwnStep.
std::string Autopilot::sceneName() {
    engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
    if (!scene) return "";
    if (!scene->getName().empty()) return scene->getName();
    if (!scene->getChildren().empty()) return className(scene->getChildren().front());
    return className(scene);
}

// Shown means that the node and its ancestors are visible and the topmost is the running scene.
// Opacity and position are not looked at, so a transparent or off-screen node counts as shown.
bool Autopilot::isShown(const engine::Node* node) {
    if (!node) return false;
    const engine::Node* top = node;
    for (const engine::Node* n = node; n; n = n->getParent()) {
        if (!n->isVisible()) return false;
        top = n;
    }
    if (top != engine::Director::getInstance()->getRunningScene()) return false;
    // A page hides its content and keeps its own node shown.
    if (auto* page = dynamic_cast<const UICustomPage*>(node)) {
        // Comparing with the node itself prevents endless recursion when a page is its own base
        // node.
        if (page->getBaseNode() && page->getBaseNode() != node) return isShown(page->getBaseNode());
    }
    return true;
}

// Collects the running scene's tree and the HUD nodes kept outside it, whether visible or not. The
// pointers are plain and own nothing, so the list should be used before the game runs on and may
// destroy nodes.
std::vector<engine::Node*> Autopilot::liveNodes() {
    std::vector<engine::Node*> nodes;
    collect(engine::Director::getInstance()->getRunningScene(), nodes);
    if (UIManager* ui = hud()) {
        // Kept by the HUD between visits, outside any scene while closed.
        if (ui->getRecipePage() && !ui->getRecipePage()->getParent())
            collect<engine::Node>(ui->getRecipePage(), nodes);
        for (engine::Node* kept :
             {static_cast<engine::Node*>(ui->getHeader()),
              static_cast<engine::Node*>(ui->getFooter()), ui->getNoticeLayer(),
              static_cast<engine::Node*>(ui->getTutorialDialog()), ui->getPointerNode(),
              static_cast<engine::Node*>(ui->getTouchBlocker()),
              static_cast<engine::Node*>(ui->getTapCatcher())}) {
            // Only nodes without a parent are added, since one that hangs in the scene has been
            // collected already and would appear twice.
            if (kept && !kept->getParent()) collect(kept, nodes);
        }
    }
    return nodes;
}
