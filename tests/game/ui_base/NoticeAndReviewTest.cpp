/*
 * Walks the review prompt and the notice board through their buttons and checks that the right
 * callback fires after its sound, while taps never reach the scene behind. Pages go through open,
 * which waits for the pop-in, and callbacks append to a log kept in the fixture. The review prompt
 * has two steps: an answer swaps the buttons without calling the owner, and the second tap runs
 * one callback. Closing is left to the owner throughout, so the test removes the review dialog
 * itself.
 */
#include <functional>
#include <string>
#include <vector>

#include "UiBaseFixture.h"
#include "engine/scene/Sprite.h"
#include "ui/core/UINoticeDialogNode.h"
#include "ui/core/UIReviewDialogNode.h"

namespace {

class NoticeAndReviewTest : public UiBaseTest {
protected:
    // Returns the page with its own type, so a create call can be wrapped in place. The clock runs
    // 0.1 s past the pop-in, which blocks touches until it ends.
    template <class Page> Page* open(Page* page, int z) {
        page->setPosition(Game::SCREEN_CENTER);
        scene->addChild(page, z);
        page->showByScale(false, 0.3f);
        clock.advance(0.4f);
        return page;
    }
    std::function<void()> recorder(const std::string& name) {
        // Captures the fixture, so all recorders of a test share one log and its order is the
        // order of the calls.
        return [this, name] { log.push_back(name + "@" + std::to_string(buttonSounds())); };
    }
    // Whether `image`'s button can take a tap now.
    bool tappable(engine::Node* root, const std::string& image) {
        // A button that does not exist and one that exists but cannot be touched both give false.
        engine::ui::Button* b = findButton(root, image);
        return b && b->isTouchableAt(testsupport::TouchInjector::centreOf(b));
    }
    std::vector<std::string> log;
};

TEST_F(NoticeAndReviewTest, TheReviewPromptAsksThenOffersTheStoreOrTheMail) {
    struct Case {
        bool yes;
        const char* finalButton;
        const char* callback;
    } cases[] = {{true, "btn_evalute_off.png", "review"}, {true, "btn_not_off.png", "close"},
                 {false, "btn_mail_off.png", "email"}, {false, "btn_exit_off.png", "close"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.finalButton);
        // The log belongs to the fixture and would still hold the previous case's entry.
        log.clear();
        auto* dialog = open(UIReviewDialogNode::create(recorder("close"), recorder("review"), recorder("email")), 3025);
        for (const char* later : {"btn_evalute_off.png", "btn_not_off.png", "btn_mail_off.png", "btn_exit_off.png"})
            EXPECT_FALSE(tappable(dialog, later)) << later;
        engine::ui::Button* yes = findButton(dialog, "btn_review_yes_off.png");
        engine::ui::Button* no = findButton(dialog, "btn_review_no_off.png");
        // Measured before the answer, because the buttons of the second step are later compared
        // with these places.
        const engine::Vec2 left = worldOf(yes), right = worldOf(no);
        // The page scale of 0.9 turns the offset of 105 into 94.5, so the centres are at x 225.5
        // and 414.5.
        EXPECT_NEAR(left.x, 320 - 0.9f * 105, 0.01f);
        EXPECT_NEAR(right.x, 320 + 0.9f * 105, 0.01f);

        const int sounds = buttonSounds();
        touch.tapNode(c.yes ? yes : no);
        EXPECT_EQ(buttonSounds(), sounds + 1);
        EXPECT_FALSE(tappable(dialog, "btn_review_yes_off.png"));
        EXPECT_FALSE(tappable(dialog, "btn_review_no_off.png"));
        const char* stepButtons[2] = {c.yes ? "btn_evalute_off.png" : "btn_mail_off.png",
                                      c.yes ? "btn_not_off.png" : "btn_exit_off.png"};
        EXPECT_EQ(worldOf(findButton(dialog, stepButtons[0])), left) << "in the place of yes";
        EXPECT_EQ(worldOf(findButton(dialog, stepButtons[1])), right) << "in the place of no";
        // Goes through all four later buttons, so the pair of the other answer is shown to stay
        // out of reach.
        for (const char* other : {"btn_evalute_off.png", "btn_not_off.png", "btn_mail_off.png", "btn_exit_off.png"})
            EXPECT_EQ(tappable(dialog, other), other == std::string(stepButtons[0]) || other == std::string(stepButtons[1]))
                << other;
        EXPECT_TRUE(log.empty()) << "the ask step hands nothing over";

        touch.tapNode(findButton(dialog, c.finalButton));
        // The answer made one sound and the final button another. Starting from none, the first
        // case logs review@2, and a single entry means that no other callback ran.
        EXPECT_EQ(log, std::vector<std::string>{std::string(c.callback) + "@" + std::to_string(sounds + 2)});
        EXPECT_TRUE(holds(scene, dialog)) << "the dialog never closes itself";
        EXPECT_EQ(sceneTaps, 0);
        dialog->removeFromParent();
    }
}

TEST_F(NoticeAndReviewTest, TheNoticeBoardCentresContentOnItsFrameAndClosesThroughItsOwner) {
    auto* board = UINoticeDialogNode::create(recorder("close"));
    auto* content = engine::Node::create();
    // The content is given no position and is added before the board is placed, so the board alone
    // has to centre it.
    board->addContentNode(content, 10);
    open(board, 3030);
    engine::Sprite* frame = nullptr;
    for (engine::Node* n : board->getBaseNode()->getChildren())
        if (auto* s = dynamic_cast<engine::Sprite*>(n); s && s->isShowing("frame_info_back.png")) frame = s;
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(worldOf(content), worldOf(frame));
    // The close button sits on the frame's bottom edge.
    engine::ui::Button* close = findButton(board, "btn_close_off.png");
    // Half the frame's height is scaled by the page's 0.9 to get from the frame's centre to its
    // bottom edge on screen.
    EXPECT_NEAR(worldOf(close).y, worldOf(frame).y - 0.9f * frame->getContentSize().height / 2, 0.01f);
    touch.tapNode(close);
    // The fixture starts each test with a fresh audio manager, so this tap makes the first sound.
    EXPECT_EQ(log, std::vector<std::string>{"close@1"});
    touch.tap(engine::Vec2(20, 20));
    EXPECT_EQ(sceneTaps, 0);
}

}  // namespace
