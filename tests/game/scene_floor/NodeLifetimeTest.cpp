#include <gtest/gtest.h>

#include "FloorFixture.h"
#include "engine/scene/Node.h"
#include "ui/core/UIDialogNode.h"

namespace {

// A node that notes its own end.
class Watched : public engine::Node {
public:
    explicit Watched(bool& gone) : gone_(gone) {}
    ~Watched() override { gone_ = true; }

private:
    bool& gone_;
};

}  // namespace

// The rule the screens are written against: removing a node frees it at once when nothing else
// holds it, so a page that is closed from inside its own handler hides and goes at the end of
// the frame instead.
TEST_F(FloorTest, RemovingANodeFreesItAtOnceWhileAHiddenPageGoesAtTheEndOfTheFrame) {
    engine::Director* director = engine::Director::getInstance();
    engine::Scene* scene = engine::Scene::create();
    director->runWithScene(scene);
    clock.step(1);

    bool gone = false;
    auto* node = new Watched(gone);
    node->init();
    node->autorelease();
    scene->addChild(node);
    clock.step(1);
    node->removeFromParent();
    EXPECT_TRUE(gone);

    bool closed = false;
    UIDialogNode* dialog = nullptr;
    dialog = UIDialogNode::createDialog(
        [&] {
            dialog->hide(true);
            closed = true;
            // Still whole: the handler may go on using the page that called it.
            EXPECT_NE(dialog->getParent(), nullptr);
        },
        [] {});
    ASSERT_NE(dialog, nullptr);
    dialog->setPosition(Game::SCREEN_CENTER);
    scene->addChild(dialog, 3025);
    dialog->show();
    clock.step(1);
    touch.tap(dialog->getBaseNode()->convertToWorldSpace(dialog->getConfirmBtnPosition()));
    EXPECT_TRUE(closed);
    EXPECT_EQ(scene->getChildrenCount(), 1u);
    clock.step(2);
    EXPECT_EQ(scene->getChildrenCount(), 0u);
}
