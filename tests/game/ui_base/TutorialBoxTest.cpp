/*
 * Plays the owner of a tutorial box and follows its messages through showing, waiting, stepping
 * and hiding. The box is created with a tap callback and a hide callback, both leading back into
 * the fixture, whose onTap asks for the next message or for the hide. A message takes a tap only
 * once its next mark is up, 1.5 s after the message has arrived, so the clock advances are chosen
 * around that moment. What is on screen is read from the sprites below the base node.
 */
#include <functional>
#include <string>
#include <vector>

#include "UiBaseFixture.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/SpriteFrame.h"
#include "ui/core/UITutorialDialogNode.h"

namespace {

using UITutorialDialogConstant::TutorialDialogType;

// An owner as the HUD and the opening scene are: each tap steps on, or hides after the last.
class TutorialBoxTest : public UiBaseTest {
protected:
    UITutorialDialogNode* open(int curr, int end, TutorialDialogType type) {
        // The callbacks reach the box through the member, so they act on the box opened last.
        box = UITutorialDialogNode::create(curr, end, type, [this] { onTap(); }, [this] { ++hideDone; });
        box->setPosition(Game::SCREEN_CENTER + engine::Vec2(0, 100));
        scene->addChild(box, 3505);
        return box;
    }
    void onTap() {
        ++taps;
        if (box->isLastMsg())
            box->hideMsg();
        else
            box->showNextMsg(true);
    }
    // The message image's sprite.
    engine::Sprite* message() const {
        // The message is recognised by its z order of 2005. The next mark's image is ruled out by
        // name, so that it is not taken for the message.
        for (engine::Node* n : box->getBaseNode()->getChildren())
            if (auto* s = dynamic_cast<engine::Sprite*>(n);
                s && n->getLocalZOrder() == 2005 && !s->isShowing("btn_next_off.png"))
                return s;
        return nullptr;
    }
    // Gives an empty string when there is no message sprite, so a comparison fails instead of
    // following a null pointer.
    std::string shown() const { return message() ? message()->getSpriteFrame()->getName() : std::string(); }
    engine::Sprite* frame() const {
        for (engine::Node* n : box->getBaseNode()->getChildren())
            if (auto* s = dynamic_cast<engine::Sprite*>(n); s && s->isShowing("op_tu_dialog.png")) return s;
        return nullptr;
    }
    void tapAnywhere() { touch.tap(engine::Vec2(320, 300)); }

    UITutorialDialogNode* box = nullptr;
    int taps = 0;
    int hideDone = 0;
};

TEST_F(TutorialBoxTest, TheOpeningStepsThroughItsRangeOneTapAtATimeAfterTheNextMark) {
    open(1, 5, TutorialDialogType::TUTORIAL_DIALOG_TYPE_OPENING);
    box->setBgOpacity(0);
    box->showMsg(true, 0.5f);
    EXPECT_EQ(shown(), "tx_op_01.png");
    for (int n = 2; n <= 5; ++n) {
        SCOPED_TRACE(n);
        // From the drop (0.5 s) or from the last tap (0.5 s fade plus 0.6 s already run), to
        // just before the 1.5 s wait for the next mark ends.
        clock.advance(n == 2 ? 1.8f : 1.2f);
        tapAnywhere();
        // A message becomes tappable 2.0 s after its show or tap. The first pass gets here at 1.8
        // s, later ones at 0.6 + 1.2 = 1.8 s, and the next advance makes it 2.2 s.
        EXPECT_EQ(taps, n - 2) << "no tap before the next mark";
        clock.advance(0.4f);
        tapAnywhere();
        EXPECT_EQ(taps, n - 1);
        // Outlasts the 0.5 s fade, so the new image is in place when it is read.
        clock.advance(0.6f);
        EXPECT_EQ(shown(), "tx_op_0" + std::to_string(n) + ".png");
    }
    EXPECT_TRUE(box->isLastMsg());
    // Stepping beyond the last message has no effect: image and index both stay at 5.
    box->showNextMsg(true);
    clock.advance(1.f);
    EXPECT_EQ(shown(), "tx_op_05.png");
    EXPECT_EQ(box->getCurrIndex(), 5);
    EXPECT_EQ(sceneTaps, 0) << "taps while waiting fall on the dim background";
}

TEST_F(TutorialBoxTest, WithoutTheNextMarkTheBoxTakesNoTap) {
    open(3, 3, TutorialDialogType::TUTORIAL_DIALOG_TYPE_TUTORIAL);
    box->showMsg(false, 0.3f);
    // With a next mark the box would take taps from about 1.8 s on, so 5 s shows that the wait is
    // not merely longer.
    clock.advance(5.f);
    tapAnywhere();
    EXPECT_EQ(taps, 0);
    EXPECT_EQ(shown(), "tx_tu_03.png");
    EXPECT_EQ(message()->getOpacity(), 255) << "the text shows";
}

TEST_F(TutorialBoxTest, ImageListsAndRanges) {
    struct Case {
        const char* name;
        std::function<void(UITutorialDialogNode*)> set;
        int curr, end;
        // The final step leaves the last image standing, which is why most lists end with it
        // twice.
        std::vector<std::string> shownAfterSteps;  // the first, then after each step (one more step at the end)
    } cases[] = {
        {"three names", [](UITutorialDialogNode* b) { b->setMsgImage({"A.png", "B.png", "C.png"}, 300); }, 301, 303,
         {"A.png", "B.png", "C.png", "C.png"}},
        {"index range", [](UITutorialDialogNode* b) { b->setIndex(4, 5); }, 4, 5, {"tx_tu_04.png", "tx_tu_05.png", "tx_tu_05.png"}},
        {"range after a list",
         [](UITutorialDialogNode* b) {
             // Two names after 10 would cover 11 to 12. The setIndex call that follows drops the
             // names and goes back to the numbered images.
             b->setMsgImage({"A.png", "B.png"}, 10);
             b->setIndex(4, 5);
         },
         4, 5, {"tx_tu_04.png", "tx_tu_05.png"}},
        {"empty list changes nothing",
         [](UITutorialDialogNode* b) {
             b->setIndex(7, 8);
             // An empty list keeps the range 7 to 8 rather than making an empty range after 20.
             b->setMsgImage({}, 20);
         },
         7, 8, {"tx_tu_07.png", "tx_tu_08.png", "tx_tu_08.png"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The range 1 to 1 is a placeholder that the case's set function replaces before the first
        // message is shown.
        open(1, 1, TutorialDialogType::TUTORIAL_DIALOG_TYPE_TUTORIAL);
        c.set(box);
        // A list is numbered from one past the given value: three names after 300 run from 301 to
        // 303.
        EXPECT_EQ(box->getCurrIndex(), c.curr);
        EXPECT_EQ(box->getEndIndex(), c.end);
        box->showMsg(false, 0.3f);
        clock.advance(1.f);
        for (size_t i = 0; i < c.shownAfterSteps.size(); ++i) {
            EXPECT_EQ(shown(), c.shownAfterSteps[i]) << "after " << i << " steps";
            // Steps after the check, so entry i is what shows after i steps. The second that
            // follows covers the fade.
            box->showNextMsg(false);
            clock.advance(1.f);
        }
        box->removeFromParent();
    }
}

TEST_F(TutorialBoxTest, HideRunsItsCallbackAfterOneSecondThenHidesAndAShowBringsTheFrameBack) {
    open(1, 1, TutorialDialogType::TUTORIAL_DIALOG_TYPE_TUTORIAL);
    box->showMsg(true, 0.3f);
    clock.advance(2.f);
    // The box holds a single message, so onTap finds it to be the last and starts the hide.
    tapAnywhere();
    ASSERT_EQ(taps, 1);
    // The hide lasts 1 s. At 0.9 s its callback is still pending, and at 1.1 s the callback has
    // run and the box is invisible.
    clock.advance(0.9f);
    EXPECT_EQ(hideDone, 0);
    EXPECT_TRUE(box->isVisible());
    clock.advance(0.2f);
    EXPECT_EQ(hideDone, 1);
    EXPECT_FALSE(box->isVisible());
    tapAnywhere();
    EXPECT_EQ(sceneTaps, 1) << "a hidden box takes no touch";

    // The same box is used again after its hide, so the show has to undo both the faded frame and
    // the invisibility.
    box->setIndex(2, 2);
    box->showMsg(false, 0.3f);
    clock.advance(1.f);
    EXPECT_TRUE(box->isVisible());
    EXPECT_EQ(frame()->getOpacity(), 255);
    EXPECT_EQ(shown(), "tx_tu_02.png");
}

TEST_F(TutorialBoxTest, AShowWithinTheHideCancelsItsFadeAndCallback) {
    open(1, 1, TutorialDialogType::TUTORIAL_DIALOG_TYPE_TUTORIAL);
    box->showMsg(false, 0.3f);
    clock.advance(1.f);
    box->hideMsg();
    // The hide is 0.7 s into its 1 s when the new show begins.
    clock.advance(0.7f);
    box->setIndex(5, 5);
    box->showMsg(true, 0.3f);
    // Goes well past the old hide's end and past the new message's next mark at 1.8 s, so a
    // leftover fade or callback would have shown itself.
    clock.advance(3.f);
    EXPECT_EQ(hideDone, 0);
    EXPECT_TRUE(box->isVisible());
    EXPECT_EQ(frame()->getOpacity(), 255);
    EXPECT_EQ(message()->getOpacity(), 255);
    tapAnywhere();
    EXPECT_EQ(taps, 1) << "the new message waits for its tap";
}

TEST_F(TutorialBoxTest, AnOwnerThatGoesWithdrawsItsCallbacks) {
    open(1, 1, TutorialDialogType::TUTORIAL_DIALOG_TYPE_TUTORIAL);
    box->showMsg(true, 0.3f);
    clock.advance(2.f);
    box->hideMsg();
    // Cleared while the hide is running. The hide still completes and makes the box invisible, but
    // calls nobody.
    box->setHideDoneCallback(nullptr);
    box->setTapCallback(nullptr);
    clock.advance(2.f);
    EXPECT_EQ(hideDone, 0);
    EXPECT_FALSE(box->isVisible());
    const int before = buttonSounds();
    // Called directly, because a hidden box takes no touch. It also has to cope with the cleared
    // tap callback.
    box->tapBtnCallback();
    EXPECT_EQ(taps, 0);
    EXPECT_EQ(buttonSounds(), before + 1) << "only the sound";
}

}  // namespace
