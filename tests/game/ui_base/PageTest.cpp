/*
 * Checks the behaviour shared by pages, using a small page with one frame: touch swallowing, show
 * and hide animations, removal and placement. Time moves only when a test advances the clock, so a
 * test can stop just before or after an animation ends and tap there. Two counters tell where a
 * tap went: outsideTaps when the page's background took it, sceneTaps when it fell through to the
 * scene. A static destructor count shows removal after the page pointer can no longer be used.
 */
#include <functional>
#include <string>

#include "UiBaseFixture.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Sprite.h"
#include "ui/core/UICustomPage.h"

namespace {

// A page as the game's pages build one: a frame at the centre of its content, closed by a tap
// outside the frame.
class FramePage : public UICustomPage {
public:
    static FramePage* create() { return adoptPage(new FramePage()); }
    // The count is static and runs on across tests, so a test that reads it sets it to zero first.
    ~FramePage() override { ++destroyed; }

    void setup() {
        // Has to come first, because the frame is added to the base node.
        setupBaseNode();
        frame = engine::Sprite::createWithSpriteFrameName("dialog_xs.png");
        getBaseNode()->addChild(frame, 5);
        // The size and position describe the area where taps are swallowed without running the
        // callback. Here that is the frame itself.
        setBackgroundTouch([this] { ++outsideTaps; }, frame->getContentSize(), frame->getPosition());
    }

    engine::Sprite* frame = nullptr;
    int outsideTaps = 0;
    static int destroyed;

protected:
    FramePage() = default;
};
int FramePage::destroyed = 0;

class PageTest : public UiBaseTest {
protected:
    FramePage* addPage(engine::Vec2 home = engine::Vec2(320, 568)) {
        FramePage* page = FramePage::create();
        page->setPosition(home);
        scene->addChild(page, 3025);
        // Gives the new page one frame in the scene before a test animates or taps it.
        clock.step();
        return page;
    }
    // Taps the screen away from every frame.
    void tapOutside() { touch.tap(engine::Vec2(40, 1100)); }
    void tapFrame(FramePage* page) { touch.tap(worldOf(page->frame)); }
};

TEST_F(PageTest, TapsInsideTheFrameAreKeptTapsOutsideRunTheCallbackOnce) {
    FramePage* page = addPage();
    tapFrame(page);
    EXPECT_EQ(page->outsideTaps, 0);
    tapOutside();
    EXPECT_EQ(page->outsideTaps, 1);
    EXPECT_EQ(sceneTaps, 0) << "the page swallows every tap";

    // Without a callback the dim background still swallows, and the frame area goes.
    page->setBackgroundTouch(nullptr, engine::Size(), engine::Vec2());
    tapOutside();
    tapFrame(page);
    EXPECT_EQ(page->outsideTaps, 1);
    EXPECT_EQ(sceneTaps, 0);
}

TEST_F(PageTest, AnimationsBlockEveryTouchForTheirResolvedDuration) {
    // A duration of -1 lets the page choose. From y 100, the top slide covers 1.5 * 1136 - 100 =
    // 1604 at 1800 per second, about 0.89 s. From the left it is 320 + 960 = 1280 at 900 per
    // second, about 1.42 s.
    const float screenH = 1136, screenW = 640;
    struct Case {
        const char* name;
        std::function<void(FramePage*)> run;
        float duration;
        bool showsAfter;  // the page takes taps afterwards (else they reach the scene)
    } cases[] = {
        {"showByScale -1", [](FramePage* p) { p->showByScale(false, -1); }, 0.4f, true},
        {"showByScale fade 0.3", [](FramePage* p) { p->showByScale(true, 0.3f); }, 0.3f, true},
        {"showFromTop -1", [](FramePage* p) { p->showFromTop(-1); }, (1.5f * screenH - 100) / 1800, true},
        {"showFromLeft -1", [](FramePage* p) { p->showFromLeft(-1); }, (320 + 1.5f * screenW) / 900, true},
        {"showFromRight 0.3", [](FramePage* p) { p->showFromRight(0.3f); }, 0.3f, true},
        {"showDummyBtn 0.5", [](FramePage* p) { p->showDummyBtn(0.5f); }, 0.5f, true},
        {"hideByScale -1", [](FramePage* p) { p->hideByScale(false, false, -1); }, 1.f / 3.f, false},
        {"hideToTop -1", [](FramePage* p) { p->hideToTop(false, -1); }, (1.5f * screenH - 100) / 1800, false},
        {"hideToLeft 0.3", [](FramePage* p) { p->hideToLeft(false, 0.3f); }, 0.3f, false},
        {"hideDummyBtn 0.3", [](FramePage* p) { p->hideDummyBtn(0.3f); }, 0.3f, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The home position enters the expected slide times, as the 320 and the 100 in the table.
        FramePage* page = addPage(engine::Vec2(320, 100));
        // A hide case ends with one tap on the scene, which must not count in the next case.
        // outsideTaps needs no reset because each case makes a new page.
        sceneTaps = 0;
        c.run(page);
        // Stops 0.05 s before the end, and the later step of 0.1 s goes 0.05 s beyond it, so a
        // block that is too short or too long fails.
        clock.advance(c.duration - 0.05f);
        tapOutside();
        tapFrame(page);
        EXPECT_EQ(page->outsideTaps, 0) << "blocked while animating";
        EXPECT_EQ(sceneTaps, 0) << "blocked while animating";
        clock.advance(0.1f);
        tapOutside();
        EXPECT_EQ(page->outsideTaps, c.showsAfter ? 1 : 0);
        EXPECT_EQ(sceneTaps, c.showsAfter ? 0 : 1);
        page->removeFromParent();
    }
}

TEST_F(PageTest, ALaterAnimationKeepsTheBlockerUpUntilItEnds) {
    FramePage* page = addPage();
    page->showByScale(false, 0.3f);
    // Lets the show get under way before the hide replaces it.
    clock.step();
    page->hideByScale(false, false, 1.0f);
    // The show's 0.3 s are over by now, but the hide needs 1 s. The next advance brings it to 1.1
    // s.
    clock.advance(0.5f);
    tapOutside();
    EXPECT_EQ(sceneTaps, 0) << "the show's blocker run must not end the hide's";
    clock.advance(0.6f);
    tapOutside();
    EXPECT_EQ(sceneTaps, 1);
    // The animations scale the base node's parent. A show that finished last would have left it
    // above 0.
    EXPECT_FLOAT_EQ(page->getBaseNode()->getParent()->getScale(), 0.f) << "the hide, not the show, ends last";
}

TEST_F(PageTest, AHideInTheFrameOfAShowStaysHidden) {
    FramePage* page = addPage();
    page->showByScale(false, 0.3f);
    // No step lies between the two calls, so the show is still pending. It must neither bring the
    // page back nor leave its touch blocker up.
    page->hide(false);
    clock.advance(0.5f);
    EXPECT_FALSE(page->isVisible());
    tapOutside();
    EXPECT_EQ(sceneTaps, 1);
}

TEST_F(PageTest, ASecondCloseDuringTheShrinkDoesNothing) {
    FramePage::destroyed = 0;
    FramePage* page = addPage();
    page->hideByScale(false, true, 0.3f);
    EXPECT_TRUE(page->isRemovingUI());
    clock.advance(0.1f);
    // The first removal is due at 0.3 s. A restart here would move it to 0.4 s, and an accepted
    // hide(true) would remove the page on the next frame. The checks at 0.25 s and 0.35 s rule out
    // both.
    page->hideByScale(false, true, 0.3f);
    page->hide(true);
    clock.advance(0.15f);
    EXPECT_TRUE(holds(scene, page)) << "the second call did not restart or shorten the removal";
    clock.advance(0.1f);
    EXPECT_EQ(FramePage::destroyed, 1);
    EXPECT_EQ(scene->getChildrenCount(), 1u) << "only the scene's own button is left";
}

TEST_F(PageTest, HideWithRemovalGoesNextFrameAndPurgesItsTextures) {
    FramePage::destroyed = 0;
    engine::TextureCache& cache = engine::TextureCache::getInstance();
    FramePage* page = addPage();
    page->getBaseNode()->addChild(engine::Sprite::create("Game/page_only_art.png"));
    engine::Sprite* shared = engine::Sprite::create("Game/scene_art.png");
    scene->addChild(shared);
    // Without this check the later lookup for a missing texture would also pass if the art had
    // never been loaded.
    ASSERT_NE(cache.getTextureForKey("Game/page_only_art.png"), nullptr);
    clock.step();  // the new sprites leave the frame's autorelease pool

    page->hide(true);
    // Removal waits for the next frame, so the page pointer stays usable for the rest of this one
    // but not after the step.
    EXPECT_EQ(FramePage::destroyed, 0) << "still there in the frame of the call";
    clock.step();
    EXPECT_EQ(FramePage::destroyed, 1);
    EXPECT_EQ(cache.getTextureForKey("Game/page_only_art.png"), nullptr) << "purged once the page is gone";
    EXPECT_NE(cache.getTextureForKey("Game/scene_art.png"), nullptr) << "art still in use stays";
}

TEST_F(PageTest, APageAtTheCentreGrowsFromAndShrinksTowardTheCentre) {
    FramePage* page = addPage();
    const engine::Vec2 centre(320, 568);
    engine::Node* probe = engine::Node::create();
    probe->setPosition(100, 80);
    page->getBaseNode()->addChild(probe);

    page->showByScale(false, 0.4f);
    clock.advance(0.2f);
    const float growing = page->getBaseNode()->getParent()->getScale();
    // The position checks below use the measured scale, so it must be above 0 for them to show
    // growth.
    EXPECT_GT(growing, 0.f);
    const engine::Vec2 mid = worldOf(probe);
    // The page's own 0.9 and the animation scale multiply. At a scale of 0.5 the probe would be at
    // 320 + 45 = 365 and 568 + 36 = 604.
    EXPECT_NEAR(mid.x, centre.x + 100 * 0.9f * growing, 0.01f);
    EXPECT_NEAR(mid.y, centre.y + 80 * 0.9f * growing, 0.01f);
    EXPECT_NEAR(worldOf(page->frame).x, centre.x, 0.01f);
    EXPECT_NEAR(worldOf(page->frame).y, centre.y, 0.01f);

    clock.advance(0.3f);
    // Fades but does not remove, so the page can still be examined afterwards.
    page->hideByScale(true, false, 0.3f);
    clock.advance(0.5f);
    // At scale 0 every point of the content falls onto the point the page shrinks toward.
    EXPECT_NEAR(worldOf(probe).x, centre.x, 0.01f);
    EXPECT_NEAR(worldOf(probe).y, centre.y, 0.01f);
    EXPECT_EQ(page->getBaseNode()->getParent()->getOpacity(), 0) << "faded out with the shrink";
}

TEST_F(PageTest, SetUpLeavesThePageDrawnDimmedAndContentCentredOnTheScreen) {
    FramePage* page = FramePage::create();
    scene->addChild(page);
    EXPECT_TRUE(page->isVisible());
    EXPECT_FLOAT_EQ(page->getScale(), 0.9f);
    // Scaling by 0.9 about the origin would pull the centre inward, so the default position makes
    // up the missing tenth: 0.1 * 320 = 32 and 0.1 * 568 = 56.8.
    EXPECT_NEAR(page->getPosition().x, 32.f, 0.01f);
    EXPECT_NEAR(page->getPosition().y, 56.8f, 0.01f);
    // Content laid out in screen coordinates ends up centred: the screen centre stays put.
    engine::Node* probe = engine::Node::create();
    probe->setPosition(320, 568);
    page->getBaseNode()->addChild(probe);
    // 32 + 0.9 * 320 = 320, and the height works out the same way.
    EXPECT_NEAR(worldOf(probe).x, 320.f, 0.01f);
    EXPECT_NEAR(worldOf(probe).y, 568.f, 0.01f);
    // The layer itself never moves or scales.
    page->setPosition(engine::Vec2(10, 20));
    page->setScale(0.5f);
    // The qualified calls bypass the page's own getters and read the values of the layer in the
    // scene graph.
    EXPECT_EQ(page->engine::Node::getPosition(), engine::Vec2());
    EXPECT_FLOAT_EQ(page->engine::Node::getScale(), 1.f);
    EXPECT_FLOAT_EQ(page->getScale(), 0.5f);
    engine::Node* asNode = page;
    asNode->setScale(0.8f);
    EXPECT_FLOAT_EQ(page->getScale(), 0.8f) << "the override is reached through the node type";
    // setScale is virtual but getScale is not, so through a node pointer the setter reaches the
    // page while the getter still reads the layer's 1.
    EXPECT_FLOAT_EQ(asNode->getScale(), 1.f);
}

}  // namespace
