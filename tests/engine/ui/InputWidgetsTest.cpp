/*
 * Drives the edit box, slider, web view and linear box widgets through the UiTest fixture, which
 * supplies the scene, the simulated touches and the tap helper. Most tests attach a recording
 * listener, act on the widget by touch or by direct call, then compare the whole record, so a
 * missing, extra or reordered notice fails as surely as a wrong value. The web view test plays the
 * browser's part itself by calling finishLoading and failLoading. The layout test reads child
 * positions after a layout pass instead.
 */
#include <string>
#include <vector>

#include "UiTestScene.h"
#include "engine/render/null/NullRenderer.h"
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/EditBox.h"
#include "engine/ui/HBox.h"
#include "engine/ui/LinearLayoutParameter.h"
#include "engine/ui/Slider.h"
#include "engine/ui/VBox.h"
#include "engine/ui/WebView.h"

using namespace engine;
using namespace engine::ui;

namespace {

// Flattens the delegate callbacks into one ordered list of strings, so a test can check the
// sequence as well as the content. Only a RETURN ending is told apart; every other end action is
// logged as plain "ended".
struct Notices : EditBoxDelegate {
    std::vector<std::string> log;
    void editBoxEditingDidBegin(EditBox*) override { log.push_back("began"); }
    void editBoxTextChanged(EditBox*, const std::string& t) override { log.push_back("changed:" + t); }
    void editBoxEditingDidEndWithAction(EditBox*, EditBoxEndAction a) override {
        log.push_back(a == EditBoxEndAction::RETURN ? "ended:return" : "ended");
    }
    void editBoxReturn(EditBox*) override { log.push_back("return"); }
};

// With a zero anchor the box covers x 100 to 400 and y 100 to 160, which is why a tap at (150,
// 130) lands on it.
EditBox* makeBox(Scene* scene, Notices* n) {
    EditBox* box = EditBox::create(Size(300, 60), "edit_bg.png");
    box->setAnchorPoint(Vec2());
    box->setPosition(100, 100);
    box->setDelegate(n);
    scene->addChild(box);
    return box;
}

}  // namespace

TEST_F(UiTest, EditBoxTypingHonoursMaxLengthAndNumericMode) {
    Notices n;
    EditBox* box = makeBox(scene, &n);
    box->setReturnType(EditBox::KeyboardReturnType::DONE);
    box->setMaxLength(5);
    box->setFontSize(20);
    box->setFontColor(Color3B(10, 20, 30));
    EXPECT_EQ(EditBox::getEditing(), nullptr);
    tap(Vec2(150, 130));  // a tap opens editing
    EXPECT_TRUE(box->isEditing());
    EXPECT_EQ(EditBox::getEditing(), box);

    // The field taken is what insertText returns: the number of characters accepted, after the
    // mode's filter and the length limit of 5. "1.2.3" in DECIMAL loses its second dot, so four
    // characters stay. Some literals are split in two because a hex escape runs on through any
    // following hex digit: without the split, the 7, b or c would become part of the escape.
    struct Case { EditBox::InputMode mode; const char* typed; const char* result; int taken; } cases[] = {
        {EditBox::InputMode::SINGLE_LINE, "hello world", "hello", 5},
        {EditBox::InputMode::SINGLE_LINE, "日本語テキスト", "日本語テキ", 5},  // characters, not bytes
        {EditBox::InputMode::NUMERIC, "1a2-3.4", "1234", 4},
        {EditBox::InputMode::NUMERIC, "9876543", "98765", 5},
        {EditBox::InputMode::NUMERIC, "\xef\xbc\x91" "7", "7", 1},  // a full-width digit is text
        {EditBox::InputMode::SINGLE_LINE, "a\xff" "b\xc0\xaf" "c", "abc", 3},  // broken and overlong bytes dropped
        {EditBox::InputMode::DECIMAL, "1.2.3", "1.23", 4},
    };
    for (const Case& c : cases) {
        // Each case must start empty: the limit counts text already in the box, so a leftover
        // "hello" would leave no room for the next row.
        box->setText("");
        box->setInputMode(c.mode);
        EXPECT_EQ(box->insertText(c.typed), c.taken) << c.typed;
        EXPECT_EQ(box->getText(), c.result) << c.typed;
    }
    // Works on what the last table row left, "1.23", so a row added after it changes this result.
    box->deleteBackward();
    EXPECT_EQ(box->getText(), "1.2");
    // setText is cut to the limit too.
    box->setText("abcdefgh");
    EXPECT_EQ(box->getText(), "abcde");

    // Cleared before setText, so the exact log below also proves that emptying the box from code
    // sends no "changed" notice.
    n.log.clear();
    box->setText("");
    // The last table row left the box in DECIMAL, so the mode is set back before letters are
    // typed.
    box->setInputMode(EditBox::InputMode::SINGLE_LINE);
    // The newline acts as the return key: "ok" is reported first, then editing ends, and the text
    // after the newline is dropped.
    box->insertText("ok\nignored");
    EXPECT_EQ(n.log, (std::vector<std::string>{"changed:ok", "ended:return", "return"}));
    EXPECT_FALSE(box->isEditing());
    EXPECT_EQ(EditBox::getEditing(), nullptr);
    EXPECT_EQ(box->getLabel()->getString(), "ok");
    EXPECT_EQ(box->getReturnType(), EditBox::KeyboardReturnType::DONE);
}

TEST_F(UiTest, EditBoxNoticesPlaceholderAndPassword) {
    Notices n;
    EditBox* box = makeBox(scene, &n);
    box->setPlaceHolder("Name");
    EXPECT_EQ(box->getDisplayedText(), "Name");
    box->openKeyboard();
    box->insertText("ab");
    box->closeKeyboard();
    // closeKeyboard ends editing with an action other than RETURN, so neither "ended:return" nor
    // "return" appears.
    EXPECT_EQ(n.log, (std::vector<std::string>{"began", "changed:ab", "ended"}));
    box->setInputFlag(EditBox::InputFlag::PASSWORD);
    EXPECT_EQ(box->getDisplayedText(), "**");
    // Opening another box ends this one.
    Notices other;
    // This box lies exactly over the first, so both are opened by call; a tap could not choose
    // between them.
    EditBox* second = makeBox(scene, &other);
    box->openKeyboard();
    second->openKeyboard();
    EXPECT_FALSE(box->isEditing());
    EXPECT_EQ(EditBox::getEditing(), second);
}

TEST_F(UiTest, SliderReportsChangesAndRelease) {
    Slider* s = Slider::create("bar.png", "ball.png");
    s->loadProgressBarTexture("progress.png");
    s->setContentSize(Size(200, 20));
    s->setAnchorPoint(Vec2());
    s->setPosition(100, 100);
    scene->addChild(s);
    std::vector<Slider::EventType> events;
    s->addEventListener([&](Ref*, Slider::EventType e) { events.push_back(e); });
    s->setPercent(130);
    EXPECT_EQ(s->getPercent(), 100);
    s->setPercent(0);
    EXPECT_TRUE(events.empty());  // setting it in code is not a change by the player

    // The track runs from x 100 to 300, so the percent is (x - 100) / 200: x 150 gives 25 and x
    // 200 gives 50.
    input()->touchBegan(1, Vec2(150, 110));
    EXPECT_EQ(s->getPercent(), 25);
    input()->touchMoved(1, Vec2(200, 110));
    EXPECT_EQ(s->getPercent(), 50);
    input()->touchMoved(1, Vec2(400, 110));  // past the end: the end
    EXPECT_EQ(s->getPercent(), 100);
    input()->touchEnded(1, Vec2(400, 110));
    using E = Slider::EventType;
    // The press moves the value before it reports the ball down, so a change comes first. The
    // release is at the last move's point and adds no further change.
    EXPECT_EQ(events, (std::vector<E>{E::ON_PERCENTAGE_CHANGED, E::ON_SLIDEBALL_DOWN, E::ON_PERCENTAGE_CHANGED,
                                      E::ON_PERCENTAGE_CHANGED, E::ON_SLIDEBALL_UP}));
    // The ball's position is in the slider's own space, where 200 is the right end.
    EXPECT_FLOAT_EQ(s->getBallRenderer()->getPositionX(), 200.f);
    s->setPercent(40);
    EXPECT_NEAR(s->getProgressRenderer()->getContentSize().width,
                0.4f * s->getProgressRenderer()->getTexture()->getPixelsWide(), 1.f);
}

TEST_F(UiTest, WebViewRecordsAndIsDrivable) {
    WebView* web = WebView::create();
    web->setContentSize(Size(300, 400));
    web->setPosition(320, 568);
    scene->addChild(web);
    std::vector<std::string> seen;
    web->setOnShouldStartLoading([&](WebView*, const std::string& url) {
        seen.push_back("should:" + url);
        // Returning false refuses the load.
        return url.find("blocked") == std::string::npos;
    });
    web->setOnDidFinishLoading([&](WebView*, const std::string& url) { seen.push_back("finished:" + url); });
    web->setOnDidFailLoading([&](WebView*, const std::string& url) { seen.push_back("failed:" + url); });

    web->loadURL("https://example.invalid/a");
    EXPECT_TRUE(web->isLoading());
    web->finishLoading();
    web->loadURL("https://example.invalid/blocked");
    EXPECT_EQ(web->getURL(), "https://example.invalid/a");
    web->reload();
    web->failLoading();
    web->evaluateJS("show()");
    web->setBackgroundTransparent();
    web->setVisible(false);
    // The refused load is asked about but neither finishes nor fails, and reload asks again for
    // the page that stayed current.
    EXPECT_EQ(seen, (std::vector<std::string>{"should:https://example.invalid/a", "finished:https://example.invalid/a",
                                              "should:https://example.invalid/blocked", "should:https://example.invalid/a",
                                              "failed:https://example.invalid/a"}));
    EXPECT_EQ(web->getReloadCount(), 1);
    EXPECT_EQ(web->getEvaluatedScripts(), (std::vector<std::string>{"show()"}));
    EXPECT_TRUE(web->isBackgroundTransparent());
    EXPECT_FALSE(web->isVisible());
    EXPECT_EQ(web->getContentSize(), Size(300, 400));

    // A page asked to skip the cache is fetched afresh again by its reloads; a refused load
    // leaves the last page's request as it was.
    EXPECT_FALSE(web->isCleanCachedData());
    web->loadURL("https://example.invalid/b", true);
    web->reload();
    EXPECT_TRUE(web->isCleanCachedData());
    // Passes false on purpose: had the refused request been kept, the flag would have flipped.
    web->loadURL("https://example.invalid/blocked", false);
    EXPECT_TRUE(web->isCleanCachedData());
    EXPECT_TRUE(web->isBounces());
    EXPECT_TRUE(web->isFocusEnabled());
    web->setBounces(false);
    web->setFocusEnabled(false);
    EXPECT_FALSE(web->isBounces());
    EXPECT_FALSE(web->isFocusEnabled());
}

TEST_F(UiTest, BoxLayoutsStackChildrenWithCentreGravity) {
    VBox* v = VBox::create(Size(200, 300));
    scene->addChild(v);
    for (int i = 0; i < 3; ++i) {
        Widget* w = Widget::create();
        // Widths of 50, 60 and 70 show that the centre does not depend on the child's size.
        w->setContentSize(Size(50 + 10 * i, 40));
        auto* lp = LinearLayoutParameter::create();
        lp->setGravity(LinearLayoutParameter::LinearGravity::CENTER_HORIZONTAL);
        // Margins run left, top, right, bottom, so this is a gap of 10 above each child.
        lp->setMargin(LinearLayoutParameter::Margin(0, 10, 0, 0));
        w->setLayoutParameter(lp);
        v->addChild(w);
    }
    v->doLayout();
    // Anchors are centred: x at the middle, y 10 + 20 below the top, then 50 further each.
    for (int i = 0; i < 3; ++i) {
        Node* w = v->getChildren()[static_cast<size_t>(i)];
        EXPECT_FLOAT_EQ(w->getPositionX(), 100.f) << i;
        // Gives 270, 220 and 170.
        EXPECT_FLOAT_EQ(w->getPositionY(), 300.f - 30.f - 50.f * i) << i;
    }

    HBox* h = HBox::create(Size(300, 100));
    scene->addChild(h);
    for (int i = 0; i < 2; ++i) {
        Widget* w = Widget::create();
        w->setAnchorPoint(Vec2());
        w->setContentSize(Size(60, 20));
        auto* lp = LinearLayoutParameter::create();
        lp->setGravity(LinearLayoutParameter::LinearGravity::CENTER_VERTICAL);
        lp->setMargin(LinearLayoutParameter::Margin(5, 0, 5, 0));
        w->setLayoutParameter(lp);
        h->addChild(w);
    }
    NullRenderer r;
    h->visit(&r, AffineTransform::identity());  // drawing lays out what changed
    // With a zero anchor, y is (100 - 20) / 2 = 40. The second child starts after the first one's
    // margins and width plus its own left margin: 5 + 60 + 5 + 5 = 75.
    EXPECT_EQ(h->getChildren()[0]->getPosition(), Vec2(5, 40));
    EXPECT_EQ(h->getChildren()[1]->getPosition(), Vec2(75, 40));
}
