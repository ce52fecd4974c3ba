// Pictures of the components for a person to look at, not compared with anything: run with
// --gtest_also_run_disabled_tests --gtest_filter='*Look*' and open /tmp/ui_base_*.png.
#include <memory>
#include <string>

#include "support/SoftwareCanvas.h"
#include "UiBaseFixture.h"
#include "engine/render/Renderer.h"
#include "engine/render/sdl/SdlRenderer.h"
#include "ui/core/UIDialogNode.h"
#include "ui/core/UINoticeDialogNode.h"
#include "ui/core/UIReviewDialogNode.h"
#include "ui/core/UITutorialDialogNode.h"
#include "ui/widgets/BirdImage.h"
#include "ui/widgets/NewIconImage.h"
#include "ui/widgets/SwipeBtnImage.h"

namespace {

class LookTest : public UiBaseTest {
protected:
    // A failed ASSERT leaves just this helper, so the calling test carries on to its next picture.
    void save(const std::string& name) {
        testsupport::SoftwareCanvas canvas;
        ASSERT_TRUE(canvas.ready());
        EXPECT_TRUE(canvas.shoot("/tmp/ui_base_" + name + ".png"));
    }
};

TEST_F(LookTest, DISABLED_DialogsAndWidgets) {
    // The fixture's tap counter is a black button scaled to the full screen and would otherwise be
    // the backdrop of each picture.
    behind->setVisible(false);
    auto* sw = SwipeBtnImage::create(true);
    sw->setPosition(40, 1000);
    scene->addChild(sw);
    auto* bird = BirdImage::create(nullptr, 1.f);
    bird->setPosition(500, 1000);
    scene->addChild(bird);
    auto* badge = NewIconImage::create();
    badge->setPosition(300, 1050);
    scene->addChild(badge);
    clock.advance(0.3f);
    save("widgets");
    auto* dialog = UIDialogNode::createDialog([] {}, [] {});
    dialog->setPosition(Game::SCREEN_CENTER);
    dialog->setContentTxt("Do you want to buy this recipe book for 1,200 coins?");
    scene->addChild(dialog, 3025);
    dialog->showByScale(false, 0.3f);
    // Runs past the 0.3 s pop-in so that the dialog is drawn at full size.
    clock.advance(0.5f);
    save("dialog");

    // Only the dialog goes. The three widgets stay in the scene and are part of the next picture
    // as well.
    dialog->removeFromParent();
    auto* review = UIReviewDialogNode::create(nullptr, nullptr, nullptr);
    review->setPosition(Game::SCREEN_CENTER);
    // No show call is needed, since a page is visible as soon as it is set up.
    scene->addChild(review, 3025);
    auto* box = UITutorialDialogNode::create(1, 2, UITutorialDialogConstant::TUTORIAL_DIALOG_TYPE_TUTORIAL, nullptr,
                                             nullptr);
    box->setPosition(Game::SCREEN_CENTER + engine::Vec2(0, 100));
    // The box sits above the review prompt, and its dim background would darken the prompt if it
    // kept its opacity.
    box->setBgOpacity(0);
    scene->addChild(box, 3505);
    box->showMsg(true, 0.3f);
    // The drop takes 0.3 s and the next mark follows 1.5 s later, so at 2.5 s the mark is in the
    // picture too.
    clock.advance(2.5f);
    save("review_and_box");
}

TEST_F(LookTest, DISABLED_NoticeBoardAndReviewSteps) {
    behind->setVisible(false);
    auto* board = UINoticeDialogNode::create(nullptr);
    board->setPosition(Game::SCREEN_CENTER);
    board->addContentNode(engine::Sprite::createWithSpriteFrameName("icon_event.png"), 10);
    scene->addChild(board, 3030);
    clock.step();
    save("notice");
    // The board has the higher z order, 3030 against 3025, and would cover the review prompt.
    board->removeFromParent();
    auto* review = UIReviewDialogNode::create(nullptr, nullptr, nullptr);
    review->setPosition(Game::SCREEN_CENTER);
    scene->addChild(review, 3025);
    // Enters the step behind the "no" answer directly, without a tap or a wait.
    review->askBtnCallback(false);
    clock.step();
    save("review_no");
}

}  // namespace
