/*
 * Opens dialogs in a running scene, taps them through injected touches, and checks which callbacks
 * run, how the text fits and where frame and buttons land on screen. The tests build a dialog with
 * one of its factories and pass it to open, which ends the pop-in before anything is tapped or
 * measured. Parts are then found by image name, and callbacks write into a log that also records
 * the sound count, so one comparison covers which callback ran, in what order and whether its
 * sound came first.
 */
#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "UiBaseFixture.h"
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"
#include "ui/core/UIDialogNode.h"

namespace {

class DialogTest : public UiBaseTest {
protected:
    // Places the dialog as owners do and lets the pop-in end.
    UIDialogNode* open(UIDialogNode* dialog) {
        dialog->setPosition(Game::SCREEN_CENTER);
        scene->addChild(dialog, 3025);
        dialog->showByScale(false, 0.3f);
        // The 0.4 s outlast the 0.3 s pop-in. Touches are blocked while a show animation runs, so
        // a tap sent sooner would be lost.
        clock.advance(0.4f);
        return dialog;
    }
    // The callback that records, at its call, how many button sounds had played.
    std::function<void()> recorder(std::vector<std::string>& log, const std::string& name) {
        // The name is copied but the log is held by reference, so the log must outlive every tap
        // on the dialog. An entry "close@3" means that three button sounds had been counted when
        // close ran, its own tap's sound among them.
        return [&log, name] { log.push_back(name + "@" + std::to_string(buttonSounds())); };
    }
    static engine::Sprite* frameOf(UIDialogNode* dialog, const std::string& image) {
        // Looks at direct children of the base node and gives null when none shows the image, so
        // callers check the result or rely on the image being there.
        for (engine::Node* n : dialog->getBaseNode()->getChildren())
            if (auto* s = dynamic_cast<engine::Sprite*>(n); s && s->isShowing(image)) return s;
        return nullptr;
    }
};

TEST_F(DialogTest, EachTypeRunsItsCallbacksFromItsButtonsAfterTheSound) {
    struct Case {
        const char* name;
        // Takes the confirm and close recorders in that order, and each lambda passes on what its
        // factory accepts. A lone callback belongs to the yes button, which is why "one button"
        // expects close from btn_yes_off.png.
        std::function<UIDialogNode*(std::function<void()>, std::function<void()>)> make;
        const char* frame;
        std::vector<std::pair<const char*, const char*>> taps;  // button image -> callback run
    } cases[] = {
        {"no button", [](auto, auto) { return UIDialogNode::createDialog(); }, "dialog_xs.png", {}},
        {"one button", [](auto, auto close) { return UIDialogNode::createDialog(close); }, "dialog_xs.png",
         {{"btn_yes_off.png", "close"}}},
        {"yes and no", [](auto confirm, auto close) { return UIDialogNode::createDialog(confirm, close); },
         "dialog_xs.png", {{"btn_yes_off.png", "confirm"}, {"btn_no_off.png", "close"}}},
        {"notice", [](auto, auto close) { return UIDialogNode::createNoticeDialog(close); }, "dialog_ss.png",
         {{"btn_close_off.png", "close"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::string> log;
        UIDialogNode* dialog = open(c.make(recorder(log, "confirm"), recorder(log, "close")));
        engine::Sprite* frame = frameOf(dialog, c.frame);
        ASSERT_NE(frame, nullptr);
        // The audio manager is not reset between cases, so expected counts start from this
        // baseline. With one sound already counted, the yes-and-no case expects confirm@2 and then
        // close@3.
        const int soundsBefore = buttonSounds();
        std::vector<std::string> expected;
        for (const auto& [image, callback] : c.taps) {
            engine::ui::Button* button = findButton(dialog, image);
            ASSERT_NE(button, nullptr) << image;
            touch.tapNode(button);
            // The size is read before the push, so the first tap adds 1 and the second adds 2. A
            // callback that ran ahead of its sound would log one less and fail the comparison.
            expected.push_back(std::string(callback) + "@" + std::to_string(soundsBefore + int(expected.size()) + 1));
        }
        EXPECT_EQ(log, expected);
        const char* others[] = {"btn_yes_off.png", "btn_no_off.png", "btn_close_off.png"};
        int buttons = 0;
        for (const char* image : others) buttons += findButton(dialog, image) ? 1 : 0;
        EXPECT_EQ(buttons, int(c.taps.size())) << "no other button";

        // Taps on the frame and on the dim background do nothing and reach nothing behind.
        log.clear();
        touch.tap(worldOf(frame) + engine::Vec2(0, 30));
        touch.tap(engine::Vec2(40, 1100));
        EXPECT_TRUE(log.empty());
        EXPECT_EQ(sceneTaps, 0);
        // The next case opens at the same place and z order, and these callbacks point at a log
        // that ends with this iteration.
        dialog->removeFromParent();
    }
}

TEST_F(DialogTest, AButtonWithoutCallbackOnlySounds) {
    // Null callbacks still produce both buttons. Calling an empty std::function would throw, so
    // the dialog has to test for one before it runs it.
    UIDialogNode* dialog = open(UIDialogNode::createDialog(nullptr, nullptr));
    touch.tapNode(findButton(dialog, "btn_yes_off.png"));
    touch.tapNode(findButton(dialog, "btn_no_off.png"));
    EXPECT_EQ(buttonSounds(), 2);
}

TEST_F(DialogTest, TheOwnTagIsApartFromTheGraphsTag) {
    UIDialogNode* untagged = open(UIDialogNode::createDialog());
    EXPECT_EQ(untagged->getTag(), -99999);
    UIDialogNode* tagged = open(UIDialogNode::createDialog([] {}, [] {}));
    tagged->setTag(7);
    EXPECT_EQ(tagged->getTag(), 7);
    engine::Node* asNode = tagged;
    // setTag dispatches virtually, so this call lands in the dialog's override although the
    // pointer is a plain node.
    asNode->setTag(8);
    EXPECT_EQ(tagged->getTag(), 8) << "the override is reached through the node type";
    // The dialog is a direct child of the scene, so a tag stored in the graph would be found here.
    EXPECT_EQ(scene->getChildByTag(7), nullptr);
    EXPECT_EQ(scene->getChildByTag(8), nullptr);
    // getTag is resolved by the pointer's static type. Through a node pointer it reads the graph's
    // tag, which neither setTag call has touched.
    EXPECT_EQ(asNode->getTag(), engine::Node::kInvalidTag);
}

TEST_F(DialogTest, TextShrinksToItsBoxAndKeepsItsPlaceWhenResized) {
    UIDialogNode* dialog = open(UIDialogNode::createDialog([] {}));
    engine::Label* label = dialog->getContentTxtLabel();
    dialog->setContentTxt("abc");
    EXPECT_FLOAT_EQ(label->getRenderedFontSize(), 24.f);
    std::string longText;
    for (int i = 0; i < 60; ++i) longText += "a long message that cannot fit ";
    // The text is 60 times 31 characters, 1860 in all, far more than the box holds at size 24.
    dialog->setContentTxt(longText);
    EXPECT_LT(label->getRenderedFontSize(), 24.f) << "shrunk, not overflowing";

    dialog->setContentTxt("abc");
    // Position and box are copied out now because the label itself may no longer exist after the
    // font size changes.
    const engine::Vec2 place = label->getPosition();
    const engine::Size box = label->getDimensions();
    dialog->setContentTxtFontSize(30);
    engine::Label* resized = dialog->getContentTxtLabel();
    // Changing the font size builds a new label, so a pointer from getContentTxtLabel is stale
    // afterwards and has to be fetched again. From here the old pointer is compared but not
    // dereferenced.
    EXPECT_NE(resized, label);
    const auto& children = dialog->getBaseNode()->getChildren();
    EXPECT_EQ(std::count(children.begin(), children.end(), label), 0) << "the old label is gone";
    EXPECT_EQ(resized->getString(), "abc");
    EXPECT_FLOAT_EQ(resized->getFontSize(), 30.f);
    EXPECT_EQ(resized->getPosition(), place);
    EXPECT_EQ(resized->getDimensions(), box);
    EXPECT_EQ(resized->getTextColor(), engine::Color4B(105, 76, 42, 255));
    EXPECT_EQ(resized->getOverflow(), engine::Label::Overflow::SHRINK);
}

TEST_F(DialogTest, ButtonPositionsOnlyMoveButtonsThatExist) {
    UIDialogNode* one = open(UIDialogNode::createDialog([] {}));
    engine::ui::Button* yes = findButton(one, "btn_yes_off.png");
    const engine::Vec2 before = yes->getPosition();
    // With a single callback the yes button counts as neither confirm nor cancel. Both setters
    // leave it alone and both getters answer with the zero vector.
    one->setConfirmBtnPosition(engine::Vec2(50, 50));
    one->setCancelBtnPosition(engine::Vec2(50, 50));
    EXPECT_EQ(yes->getPosition(), before);
    EXPECT_EQ(one->getConfirmBtnPosition(), engine::Vec2());
    EXPECT_EQ(one->getCancelBtnPosition(), engine::Vec2());

    UIDialogNode* two = open(UIDialogNode::createDialog([] {}, [] {}));
    // The row sits 70 points above the frame's bottom edge, 105 either side of its centre.
    const float rowY = float(int(70 - 220 / 2));
    EXPECT_EQ(two->getConfirmBtnPosition(), engine::Vec2(-105, rowY));
    EXPECT_EQ(two->getCancelBtnPosition(), engine::Vec2(105, rowY));
    two->setCancelBtnPosition(engine::Vec2(0, -20));
    EXPECT_EQ(findButton(two, "btn_no_off.png")->getPosition(), engine::Vec2(0, -20));
}

TEST_F(DialogTest, ABottomSafeAreaInsetLiftsTheDialogByTheBaseScale) {
    struct Case {
        float inset;
    } cases[] = {{0}, {40}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.inset);
        // The inset has to be in place before the dialog is built and positioned.
        setScreen(c.inset);
        UIDialogNode* dialog = open(UIDialogNode::createDialog([] {}, [] {}));
        engine::Sprite* frame = frameOf(dialog, "dialog_xs.png");
        const engine::Vec2 world = worldOf(frame);
        EXPECT_NEAR(world.x, 320.f, 0.01f);
        // An inset of 40 lifts the frame by 0.9 * 40 = 36, from 568 to 604.
        EXPECT_NEAR(world.y, 568.f + 0.9f * c.inset, 0.01f);
        const engine::Vec2 yes = worldOf(findButton(dialog, "btn_yes_off.png"));
        // The row's -40 is scaled too: without an inset the button is at 568 - 36 = 532, and an
        // inset of 40 cancels the offset and gives 568.
        EXPECT_NEAR(yes.y, 568.f + 0.9f * (c.inset + float(int(70 - 220 / 2))), 0.01f);
        dialog->removeFromParent();
    }
    // The screen values are statics that outlive this test.
    setScreen(0);
}

TEST_F(DialogTest, ATransparentDialogStillSwallowsAndCanHideItsFrame) {
    UIDialogNode* dialog = open(UIDialogNode::createDialog());
    dialog->setBgOpacity(0);
    dialog->setFrameImgVisible(false);
    EXPECT_FALSE(frameOf(dialog, "dialog_xs.png")->isVisible());
    auto* icon = engine::Sprite::createWithSpriteFrameName("icon_item.png");
    dialog->addContentNode(icon, 2010);
    EXPECT_EQ(icon->getParent(), dialog->getBaseNode());
    EXPECT_EQ(icon->getLocalZOrder(), 2010);
    // This point lies near the top left corner, outside the frame, so the tap meets the fully
    // transparent background.
    touch.tap(engine::Vec2(40, 1100));
    EXPECT_EQ(sceneTaps, 0);
}

}  // namespace
