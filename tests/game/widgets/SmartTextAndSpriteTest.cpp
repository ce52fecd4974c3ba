/*
 * Checks SmartText, a label whose markup names ranges of letters, and SmartSprite, whose hit test
 * can leave out transparent parts. The text tests create a label from tagged text, then change its
 * string or colour and read back the ranges and letters. The sprite tests start with the bare
 * triangle test and go on to hitTest(), which applies the polygon only when the flag is set. Touch
 * scaling needs a running scene, while the other cases work on objects outside one.
 */
#include <gtest/gtest.h>

#include "support/TestPaths.h"

#include "engine/app/Director.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/ObjectFactory.h"
#include "support/EngineTest.h"
#include "widgets/SmartSprite.h"
#include "widgets/SmartText.h"

namespace {

class SmartTextTest : public testsupport::EngineTest {};

std::string marked(const std::string& tag, const std::string& letters) {
    return "{tag=\"" + tag + "\"}" + letters + "{/tag}";
}

// Ranges are half-open and count characters of the shown text, not bytes: the two tagged
// characters of the last row take three bytes each and still give {0, 2}. A tag left open or
// broken turns the whole text into "ERROR", but a lone closing tag stays as plain text.
TEST_F(SmartTextTest, MarkupGivesRangesOfTheShownText) {
    struct Case {
        std::string text;
        std::string shown;
        std::vector<std::pair<int, int>> ranges;
    } cases[] = {
        {marked("red", "abcd") + "efgh", "abcdefgh", {{0, 4}}},
        {marked("a", "xy") + "-" + marked("b", "zw"), "xy-zw", {{0, 2}, {3, 5}}},
        {"plain text", "plain text", {}},
        {"x{/tag}y", "x{/tag}y", {}},
        {"{tag=\"broken", "ERROR", {}},
        {"{tag=\"v\"}open", "ERROR", {}},
        {marked("jp", "\xe3\x81\x82\xe3\x81\x84") + "!", "\xe3\x81\x82\xe3\x81\x84!", {{0, 2}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        SmartText* text = SmartText::create(c.text, "Thonburi", 20);
        ASSERT_NE(text, nullptr);
        EXPECT_EQ(text->getString(), c.shown);
        // Stops the test on a size mismatch, as the loop below indexes both lists by the expected
        // size.
        ASSERT_EQ(text->getRanges().size(), c.ranges.size());
        for (size_t i = 0; i < c.ranges.size(); ++i) {
            EXPECT_EQ(text->getRanges()[i].start, c.ranges[i].first);
            EXPECT_EQ(text->getRanges()[i].end, c.ranges[i].second);
        }
    }
}

TEST_F(SmartTextTest, ColoursOnlyTheNamedRangeOrOnlyTheRest) {
    SmartText* text = SmartText::create(marked("hot", "abcd") + "efgh", "Thonburi", 20);
    const engine::Color3B red(255, 0, 0), blue(0, 0, 255);
    text->setTextColor("hot", red);
    for (int i = 0; i < 8; ++i) {
        EXPECT_EQ(text->getLetter(i)->getColor(), i < 4 ? red : engine::Color3B::white()) << i;
    }
    const engine::Color4B before = text->getTextColor();
    // Colouring without a name reaches only the letters outside the ranges: "efgh" turns blue and
    // "abcd" stays red. The label's own text colour is left as it was, so it does not tell what
    // the letters look like.
    text->setTextColor(engine::Color4B(0, 0, 255, 255));
    for (int i = 0; i < 8; ++i) EXPECT_EQ(text->getLetter(i)->getColor(), i < 4 ? red : blue) << i;
    EXPECT_EQ(text->getTextColor(), before);
}

TEST_F(SmartTextTest, SameShownTextKeepsRangesAndAPlainTextClearsThem) {
    SmartText* text = SmartText::create(marked("v", "ab") + "c", "Thonburi", 20);
    // The new string is compared with the shown text "abc", not with the markup, so setting it
    // again keeps the range, while one letter more drops it.
    text->setString("abc");
    EXPECT_EQ(text->getRanges().size(), 1u);
    text->setString("abcd");
    EXPECT_TRUE(text->getRanges().empty());
}

TEST_F(SmartTextTest, TextThatIsNotUtf8ChangesNothing) {
    SmartText* text = SmartText::create(marked("v", "ab") + "c", "Thonburi", 20);
    // Three ways to break UTF-8: an overlong form, a sequence cut short and an encoded surrogate.
    // Each is refused as a whole, so even the valid "x" of the second does not appear.
    for (const char* bad : {"\xC0\xAF", "x\xE3\x81", "\xED\xA0\x80"}) {
        text->setString(bad);
        EXPECT_EQ(text->getString(), "abc");
        EXPECT_EQ(text->getRanges().size(), 1u);
    }
}

TEST_F(SmartTextTest, CloneShowsTheLettersWithoutRanges) {
    SmartText* text = SmartText::create(marked("v", "ab") + "c", "Thonburi", 20);
    auto* copy = dynamic_cast<SmartText*>(text->clone());
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->getString(), "abc");
    // A clone copies the shown letters and the font size, but colouring by name needs the ranges,
    // and those are not carried over.
    EXPECT_TRUE(copy->getRanges().empty());
    EXPECT_EQ(copy->getFontSize(), 20);
}

TEST_F(SmartTextTest, GlowNeedsAFontFileAndTheFactoryKnowsTheClass) {
    SmartText* text = SmartText::create("x", "NoSuchSystemFont", 20);
    // Type 0 is text drawn with a system font, type 1 below is a font file. On type 0 enableGlow()
    // leaves the effect at NORMAL.
    EXPECT_EQ(text->getType(), 0);
    text->enableGlow(engine::Color4B(1, 2, 3, 255));
    EXPECT_EQ(text->getLabelEffectType(), SmartText::Effect::NORMAL);
    engine::Ref* made = engine::ui::ObjectFactory::getInstance().createObject("SmartText");
    EXPECT_NE(dynamic_cast<SmartText*>(made), nullptr);
    // The description stays "Label", although the factory creates the class under the name
    // "SmartText".
    EXPECT_EQ(text->getDescription(), "Label");

    // With a font file the glow reaches the label that draws it.
    SmartText* fileText = SmartText::create("x", testsupport::fixturesDir() + "/fonts/DejaVuSans.ttf", 20);
    ASSERT_EQ(fileText->getType(), 1);
    fileText->enableGlow(engine::Color4B(1, 2, 3, 255));
    EXPECT_EQ(fileText->getLabelEffectType(), SmartText::Effect::GLOW);
    EXPECT_TRUE(fileText->getVirtualRenderer()->isGlowing());
}

TEST_F(SmartTextTest, PressedLabelGrowsByHalfWithTouchScaling) {
    auto scene = engine::Scene::create();
    SmartText* text = SmartText::create("press", "Thonburi", 20);
    text->setTouchEnabled(true);
    text->setTouchScaleChangeEnabled(true);
    text->setPosition(320, 568);
    scene->addChild(text);
    engine::Director::getInstance()->runWithScene(scene);
    clock.step();
    touch.down(testsupport::TouchInjector::centreOf(text));
    // The growth is on the drawn label and lasts only for the press: 1.5 while held, 1.0 after the
    // release.
    EXPECT_FLOAT_EQ(text->getLabelScaleX(), 1.5f);
    touch.up(testsupport::TouchInjector::centreOf(text));
    EXPECT_FLOAT_EQ(text->getLabelScaleX(), 1.0f);
}

class SmartSpriteTest : public testsupport::EngineTest {};

// The long side is the line x + y = 10. (5, 5) lies on it and counts as inside, while (5.01, 5.01)
// sums to 10.02 and is out.
TEST_F(SmartSpriteTest, TriangleTestCountsEdgesAndCorners) {
    SmartSprite* s = SmartSprite::create();
    const engine::Vec2 a(0, 0), b(10, 0), c(0, 10);
    const std::pair<engine::Vec2, bool> cases[] = {
        {a, true}, {b, true}, {c, true}, {{5, 0}, true}, {{5, 5}, true}, {{2, 2}, true},
        {{5.01f, 5.01f}, false}, {{-0.01f, 3}, false}, {{3, -0.01f}, false}};
    for (const auto& k : cases) {
        EXPECT_EQ(s->isPointInTriangle(k.first, a, b, c), k.second) << k.first.x << "," << k.first.y;
    }
    // Swapping b and c reverses the corner order, and the answer must not depend on it.
    EXPECT_TRUE(s->isPointInTriangle({2, 2}, a, c, b)) << "reversed winding, inside";
    EXPECT_FALSE(s->isPointInTriangle({6, 6}, a, c, b)) << "reversed winding, outside";
}

TEST_F(SmartSpriteTest, TransparentCornerIsLeftOutOnlyWithTheFlag) {
    auto* parent = engine::Node::create();
    // Nothing else owns this parent, so the test holds its own reference and gives it back at the
    // end.
    parent->retain();
    SmartSprite::Polygon polygon;
    // The lower-left half of a 100 x 100 box; the upper-right corner is transparent.
    polygon.vertices = {{0, 0}, {100, 0}, {0, 100}};
    polygon.indices = {0, 1, 2};
    SmartSprite* s = SmartSprite::create(polygon);
    ASSERT_NE(s, nullptr);
    s->setContentSize(engine::Size(100, 100));
    s->setPosition(50, 50);
    // The same point is hit once the sprite has a parent, so the miss here comes from the missing
    // parent and not from the position.
    EXPECT_FALSE(s->hitTest({10, 10})) << "no parent, no hit";
    parent->addChild(s);
    EXPECT_TRUE(s->hitTest({90, 90}));
    s->setIgnoreTransparent(true);
    // (90, 90) is inside the 100 x 100 box, but 90 + 90 lies beyond the diagonal x + y = 100, so
    // only the polygon check turns it away.
    EXPECT_FALSE(s->hitTest({90, 90}));
    EXPECT_TRUE(s->hitTest({10, 10}));
    EXPECT_FALSE(s->hitTest({150, 10})) << "outside the box";
    parent->release();
}

// Both creators answer with null and not with an empty sprite, so callers have to check before
// adding the result to a scene.
TEST_F(SmartSpriteTest, UnknownFrameNameGivesNoSprite) {
    EXPECT_EQ(SmartSprite::createWithSpriteFrameName("no_such_frame.png"), nullptr);
    EXPECT_EQ(SmartSprite::createWithSpriteFrame(nullptr), nullptr);
}

}  // namespace
