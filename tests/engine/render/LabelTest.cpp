/*
 * Checks text labels by the numbers they report and by the pixels they produce. Most labels use a
 * fixture font; the tests compare sizes, line counts and letter rectangles, scan the texture's
 * surface, or draw through a recording renderer or a software SDL one. Label rectangles measure y
 * upwards from the bottom while image rows run downwards, so code that looks up pixels converts
 * between the two. The log setting, search paths and font cache are shared between tests, so a
 * test that changes the first two puts them back.
 */
#include <SDL.h>
#include <SDL_ttf.h>
#include <cstdio>
#include <gtest/gtest.h>

#include "support/TestPaths.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/Log.h"
#include "engine/io/FileUtils.h"
#include "engine/render/FontCache.h"
#include "engine/render/null/NullRenderer.h"
#include "engine/render/sdl/SdlRenderer.h"
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"

using namespace engine;

namespace {

std::string testFont() { return testsupport::fixturesDir() + "/fonts/DejaVuSans.ttf"; }

class LabelTest : public ::testing::Test {
protected:
    // Labels come from create functions and the tests do not delete them; clearing the pool after
    // the body lets them go. Label pointers are therefore good until the end of a test.
    void TearDown() override { AutoreleasePool::getInstance().clear(); }
};

// Columns of the label's image that hold ink in row range [y0, y1).
std::pair<int, int> inkColumns(Texture* t, int y0, int y1) {
    // Reads four bytes per pixel with alpha last. The rows are clamped to the image, so a caller
    // may pass 0 to 100 for a lower one.
    SDL_Surface* s = t->getSurface();
    int lo = s->w, hi = -1;
    for (int y = std::max(0, y0); y < std::min(s->h, y1); ++y)
        for (int x = 0; x < s->w; ++x) {
            const uint8_t* p = static_cast<const uint8_t*>(s->pixels) + y * s->pitch + x * 4;
            if (p[3] > 128) { lo = std::min(lo, x); hi = std::max(hi, x); }
        }
    // Without ink the start values come back, {width, -1}. A second value of -1, or one below the
    // first, means that the rows are empty.
    return {lo, hi};
}

}  // namespace

TEST_F(LabelTest, MeasuresTextWithoutABox) {
    Label* one = Label::createWithTTF("Hello", testFont(), 20);
    Label* two = Label::createWithTTF("Hello Hello", testFont(), 20);
    EXPECT_GT(one->getContentSize().width, 30.f);
    // Two words and the space between them must be wider than twice one word.
    EXPECT_GT(two->getContentSize().width, one->getContentSize().width * 2);
    EXPECT_EQ(one->getContentSize().height, two->getContentSize().height);
    Label* lines = Label::createWithTTF("a\nb\nc", testFont(), 20);
    EXPECT_EQ(lines->getLineCount(), 3);
    EXPECT_NEAR(lines->getContentSize().height, 3 * one->getContentSize().height, 2.f);
    // An explicit line height replaces the font's own: 3 lines * 40 = 120.
    lines->setLineHeight(40);
    EXPECT_NEAR(lines->getContentSize().height, 120.f, 1.f);
}

TEST_F(LabelTest, WrapsAtWordsInsideTheBoxAndNotWhenWrapIsOff) {
    // The height of 0 leaves the box open downwards, so the width of 120 is what makes the text
    // wrap.
    Label* l = Label::createWithTTF("one two three four five six", testFont(), 20, Size(120, 0));
    EXPECT_GT(l->getLineCount(), 1);
    // With a box the content width is that of the box, not that of the longest line.
    EXPECT_EQ(l->getContentSize().width, 120.f);
    for (int i = 0; i < l->getStringLength(); ++i) EXPECT_LE(l->getLetterRect(i).getMaxX(), 120.5f) << i;
    // Words stay whole: "three" starts its line.
    Rect t = l->getLetterRect(8);
    // "one two " takes indexes 0 to 7, so index 8 is the t of "three". An x close to 0 means it
    // begins a line.
    EXPECT_LT(t.origin.x, 5.f);
    l->enableWrap(false);
    EXPECT_EQ(l->getLineCount(), 1);

    // Japanese text breaks between any two characters.
    Label* ja = Label::createWithTTF("あいうえおかきくけこさしすせそ", testFont(), 20, Size(100, 0));
    // The text has no spaces, so a wrap at words alone would leave it on one line.
    EXPECT_GT(ja->getLineCount(), 1);
}

TEST_F(LabelTest, ShrinkLowersTheSizeUntilTheTextFits) {
    Label* l = Label::createWithTTF("a rather long sentence for a small box", testFont(), 30, Size(150, 40));
    // Until SHRINK is chosen the text keeps size 30, even though it is too large for the box.
    EXPECT_EQ(l->getRenderedFontSize(), 30.f);
    l->setOverflow(Label::Overflow::SHRINK);
    EXPECT_LT(l->getRenderedFontSize(), 30.f);
    EXPECT_EQ(l->getContentSize(), Size(150, 40));
    for (int i = 0; i < l->getStringLength(); ++i) {
        Rect r = l->getLetterRect(i);
        // Characters without an area, such as a space may be, have no edges worth checking.
        if (r.size.isEmpty()) continue;
        // Since y grows upwards, a lower edge below 0 would mean that the last line falls out of
        // the box. Half a pixel is left for rounding.
        EXPECT_GE(r.getMinY(), -0.5f) << i;
        EXPECT_LE(r.getMaxX(), 150.5f) << i;
    }
    // Text that already fits keeps its size.
    Label* small = Label::createWithTTF("ok", testFont(), 20, Size(150, 40));
    small->setOverflow(Label::Overflow::SHRINK);
    EXPECT_EQ(small->getRenderedFontSize(), 20.f);
}

TEST_F(LabelTest, AlignmentPlacesTheInkInTheBox) {
    // The wanted values are shares of the free space: x runs from 0 at the left to 1 at the right,
    // y from 0 at the bottom to 1 at the top. That is why TOP expects 1.
    struct Case { TextHAlignment h; TextVAlignment v; float wantX; float wantY; } cases[] = {
        {TextHAlignment::LEFT, TextVAlignment::TOP, 0.f, 1.f},
        {TextHAlignment::CENTER, TextVAlignment::CENTER, 0.5f, 0.5f},
        {TextHAlignment::RIGHT, TextVAlignment::BOTTOM, 1.f, 0.f}};
    for (const Case& c : cases) {
        Label* l = Label::createWithTTF("mm", testFont(), 20, Size(200, 100), c.h, c.v);
        Rect first = l->getLetterRect(0), last = l->getLetterRect(1);
        // The span from the first m to the end of the second. If it were 40, the free width would
        // be 160, and centred text starting at 80 would give 80 / 160 = 0.5.
        float inkW = last.getMaxX() - first.getMinX();
        float x = (first.getMinX()) / (200.f - inkW);
        float y = first.getMinY() / (100.f - first.size.height);
        EXPECT_NEAR(x, c.wantX, 0.05f) << static_cast<int>(c.h);
        EXPECT_NEAR(y, c.wantY, 0.05f) << static_cast<int>(c.v);
    }
}

// Some literals below are written in two pieces because a hex escape swallows the hex digits that
// follow it: a b right after \xff would become part of the number.
TEST_F(LabelTest, BrokenTextCountsAsReplacementCharacters) {
    // Each byte that is no part of a character (a stray one, a cut-off sequence, each byte of
    // an overlong form or an encoded surrogate) is one replacement character; the good
    // characters after them keep their own indexes.
    struct Case { const char* text; int length; } cases[] = {
        {"ab", 2},
        {"a\xff" "b", 3},
        {"a\xc0\xaf" "b", 4},        // an overlong '/' is not a slash
        {"\xed\xa0\x80" "x", 4},      // an encoded surrogate
        {"x\xe6\xbc", 3},             // cut off at the end
    };
    for (const Case& c : cases) {
        Label* l = Label::createWithTTF(c.text, testFont(), 20);
        // For example, the two bytes c0 af count as two characters, which with a and b makes 4.
        // The cut-off pair e6 bc after x counts as two as well, which makes 3.
        EXPECT_EQ(l->getStringLength(), c.length) << c.text;
    }
}

TEST_F(LabelTest, LetterColourAndLetterAccessByCharacterIndex) {
    Label* l = Label::createWithTTF("aé漢b", testFont(), 24);
    // Four characters in seven UTF-8 bytes (1 + 2 + 3 + 1), so index 3 is the b. Indexing by bytes
    // would hit the middle of another character.
    EXPECT_EQ(l->getStringLength(), 4);
    l->setTextColor(Color4B(255, 255, 255, 255));
    l->setLetterColor(3, Color3B(255, 0, 0));
    Texture* t = l->getTexture();
    ASSERT_NE(t, nullptr);
    // Within the last letter's box the ink is red; within the first it is white.
    auto sample = [&](int index) {
        // Returns the colour of the first nearly opaque pixel in the letter's box, or black if
        // there is none. Asking for alpha above 200 passes over the faint edge pixels.
        Rect r = l->getLetterRect(index);
        SDL_Surface* s = t->getSurface();
        // Turns the upper edge of the box into an image row: in a label 30 high, a letter that
        // reaches up to y = 28 starts at row 2.
        int top = static_cast<int>(l->getContentSize().height - r.getMaxY());
        for (int y = top; y < top + static_cast<int>(r.size.height) && y < s->h; ++y)
            for (int x = static_cast<int>(r.getMinX()); x < static_cast<int>(r.getMaxX()) && x < s->w; ++x) {
                const uint8_t* p = static_cast<const uint8_t*>(s->pixels) + y * s->pitch + x * 4;
                if (p[3] > 200) return Color3B(p[0], p[1], p[2]);
            }
        return Color3B(0, 0, 0);
    };
    EXPECT_EQ(sample(3), Color3B(255, 0, 0));
    EXPECT_EQ(sample(0), Color3B(255, 255, 255));

    Sprite* b = l->getLetter(3);
    ASSERT_NE(b, nullptr);
    // One past the last index gives null, not the last letter.
    EXPECT_EQ(l->getLetter(4), nullptr);
    b->setColor(Color3B(0, 255, 0));
    NullRenderer r;
    l->visit(&r, AffineTransform::identity());
    ASSERT_EQ(r.records().size(), 4u);  // one quad per letter once letters are used
    // The records follow the order of the characters, so number 3 belongs to the b and carries the
    // colour set on its sprite.
    EXPECT_EQ(r.records()[3].color, Color4B(0, 255, 0, 255));

    // New text: the letters start white again.
    l->setString("abcd");
    EXPECT_EQ(l->getLetter(3)->getColor(), Color3B::white());
    // The texture has to be fetched again for the new text. The lambda refers to t itself, so it
    // reads the new image from here on.
    t = l->getTexture();
    EXPECT_EQ(sample(3), Color3B(255, 255, 255));
}

TEST_F(LabelTest, OutlineShadowAndUnderlineAddInk) {
    Label* plain = Label::createWithTTF("Test", testFont(), 24);
    auto plainInk = inkColumns(plain->getTexture(), 0, 100);
    Label* outlined = Label::createWithTTF("Test", testFont(), 24);
    outlined->enableOutline(Color4B(0, 0, 0, 255), 3);
    // An outline of 3 widens the image on the left and on the right, about 6 together; asking for
    // more than 5 leaves room for rounding.
    EXPECT_GT(outlined->getContentSize().width, plain->getContentSize().width + 5);
    Label* underlined = Label::createWithTTF("Test", testFont(), 24);
    underlined->enableUnderline();
    int h = static_cast<int>(underlined->getContentSize().height);
    // The underline is looked for in the lowest six rows, where the letters of "Test", having no
    // descenders, put little or no ink.
    auto under = inkColumns(underlined->getTexture(), h - 6, h);
    auto plainBottom = inkColumns(plain->getTexture(), h - 6, h);
    // If the plain label has no ink in these rows, its span is -1 minus the width. That is
    // negative, so the comparison still works.
    EXPECT_GT(under.second - under.first, plainBottom.second - plainBottom.first);
    EXPECT_GE(plainInk.second, plainInk.first);
}

TEST_F(LabelTest, GlowAndBlurredShadowSpreadSoftInk) {
    // Pixels of some ink but far from opaque: the soft part of an effect.
    auto softPixels = [](Texture* t, const Color4B& colour) {
        SDL_Surface* s = t->getSurface();
        int n = 0;
        for (int y = 0; y < s->h; ++y)
            for (int x = 0; x < s->w; ++x) {
                const uint8_t* p = static_cast<const uint8_t*>(s->pixels) + y * s->pitch + x * 4;
                // The colour must match exactly and alpha must lie between 11 and 119, so pixels
                // where the white text mixes with the effect are not counted.
                if (p[3] > 10 && p[3] < 120 && p[0] == colour.r && p[1] == colour.g && p[2] == colour.b) ++n;
            }
        return n;
    };
    // Effects get colours that the white text lacks, so a red or blue pixel must come from a
    // shadow or a glow.
    const Color4B white(255, 255, 255, 255), blue(0, 0, 255, 255), red(255, 0, 0, 255);
    Label* plain = Label::createWithTTF("Glow", testFont(), 24);
    plain->setTextColor(white);
    Label* sharp = Label::createWithTTF("Glow", testFont(), 24);
    sharp->setTextColor(white);
    sharp->enableShadow(red, Size(3, -3));
    Label* soft = Label::createWithTTF("Glow", testFont(), 24);
    soft->setTextColor(white);
    soft->enableShadow(red, Size(3, -3), 4);
    Label* glowing = Label::createWithTTF("Glow", testFont(), 24);
    glowing->setTextColor(white);
    glowing->enableGlow(blue);

    // The control: without an effect neither colour appears, so the counts below come from the
    // effects alone.
    EXPECT_EQ(softPixels(plain->getTexture(), red) + softPixels(plain->getTexture(), blue), 0);
    // A sharp shadow has a few soft pixels at its edges too, so the blurred one must have more
    // than four times as many. The max keeps the bar at 4 when the sharp one has none.
    EXPECT_GT(softPixels(soft->getTexture(), red), 4 * std::max(1, softPixels(sharp->getTexture(), red)));
    EXPECT_GT(softPixels(glowing->getTexture(), blue), 100);
    // Room is made for the spread.
    EXPECT_GT(soft->getContentSize().width, sharp->getContentSize().width);
    EXPECT_GT(glowing->getContentSize().width, plain->getContentSize().width);
    EXPECT_TRUE(glowing->isGlowing());
    EXPECT_EQ(soft->getShadowBlurRadius(), 4);
    glowing->disableEffect();
    EXPECT_FALSE(glowing->isGlowing());
    // Switching the effect off must also give back the room made for it.
    EXPECT_EQ(glowing->getContentSize(), plain->getContentSize());
}

TEST_F(LabelTest, MissingFontFallsBackToAnInstalledOne) {
    setLogQuiet(true);
    Label* l = Label::createWithTTF("fallback", "fonts/not_shipped.ttc", 20);
    setLogQuiet(false);
    // A width above 20 shows that the text was measured with a real font and not left empty.
    EXPECT_GT(l->getContentSize().width, 20.f);
    EXPECT_FALSE(FontCache::getInstance().fallbackPath().empty());
    EXPECT_NE(l->getTexture(), nullptr);
}

TEST_F(LabelTest, DigitAtlasPicksCellsFromTheFirstCharacter) {
    setLogQuiet(true);
    // The image does not exist, so the layout has to rely on the cell size given here, 20 by 30.
    Label* l = Label::createWithCharMap("missing_digits.png", 20, 30, '0');
    setLogQuiet(false);
    l->setString("1234");
    // Four cells of 20 make 80, with the height of one cell.
    EXPECT_EQ(l->getContentSize(), Size(80, 30));
    NullRenderer r;
    l->visit(&r, AffineTransform::identity());
    EXPECT_EQ(r.records().size(), 1u);  // a placeholder covers the whole text
}

TEST_F(LabelTest, AFontFoundLaterIsUsedOnceItIsThere) {
    auto& fu = FileUtils::getInstance();
    // The search paths are shared by the whole process. They are kept here and restored at the
    // end, so that other tests do not find the font through this folder.
    const std::vector<std::string> saved = fu.getSearchPaths();
    auto& fonts = FontCache::getInstance();
    setLogQuiet(true);
    // This failed lookup must come before the path is added: the point is that a miss is not
    // remembered once the file can be found.
    EXPECT_EQ(fonts.resolvePath("fonts/DejaVuSans.ttf"), fonts.fallbackPath());
    fu.addSearchPath(testsupport::fixturesDir());
    EXPECT_EQ(fonts.resolvePath("fonts/DejaVuSans.ttf"), testFont());
    EXPECT_NE(fonts.getFont("fonts/DejaVuSans.ttf", 18), nullptr);
    setLogQuiet(false);
    fu.setSearchPaths(saved);
}

TEST_F(LabelTest, LettersOfATightLineHeightStayInTheImageAndAllLinesDraw) {
    // A line height below the font's own lets the first line's glyph box start above the
    // image and the last one's end below it. Each letter sprite must still take its part from
    // inside the image (the renderer refuses a quad reaching outside) and show its ink.
    enum Effect { NONE, OUTLINE, SHADOW };
    // The effects matter because they put extra ink around the glyphs, which moves the letters'
    // places inside the image.
    struct Case { const char* name; const char* text; Effect effect; int lines; } cases[] = {
        {"three lines", "HH\nHH\nHH", NONE, 3},
        {"two lines", "HH\nHH", NONE, 2},
        {"one line", "HH", NONE, 1},
        {"three outlined lines", "HH\nHH\nHH", OUTLINE, 3},
        {"two shadowed lines", "HH\nHH", SHADOW, 2},
    };
    // Indexed by line, so a case may have up to three lines.
    const Color3B lineColours[] = {Color3B(255, 0, 0), Color3B(0, 255, 0), Color3B(0, 0, 255)};
    const Vec2 at(10, 10);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Label* l = Label::createWithTTF(c.text, testFont(), 24);
        l->setTextColor(Color4B(255, 255, 255, 255));
        if (c.effect == OUTLINE) l->enableOutline(Color4B(255, 255, 0, 255), 2);
        if (c.effect == SHADOW) l->enableShadow(Color4B(255, 255, 0, 255), Size(2, -2));
        // A precondition of the test: if the font's own line height were 23 or less, setting 23
        // would not tighten the lines and nothing would be tried out.
        ASSERT_GT(l->getLineHeight(), 23.f);
        l->setLineHeight(23);
        ASSERT_EQ(l->getLineCount(), c.lines);
        // With the anchor in the lower left corner, a point in the label is on screen at the same
        // place plus 10 in x and y.
        l->setAnchorPoint(Vec2());
        l->setPosition(at);

        // Letters coloured by line, as coloured hints do.
        int line = 0;
        // Newlines get an entry too, so the list can be indexed by character. The texts are ASCII,
        // which is why c.text[i] and letter i are the same character.
        std::vector<int> lineOf;
        for (int i = 0; i < l->getStringLength(); ++i) {
            lineOf.push_back(line);
            if (c.text[i] == '\n') { ++line; continue; }
            ASSERT_NE(l->getLetter(i), nullptr) << i;
            l->getLetter(i)->setColor(lineColours[line]);
        }
        Texture* t = l->getTexture();
        ASSERT_NE(t, nullptr);
        // Bounds of the texture in pixels; the part that each letter sprite takes is checked
        // against them.
        const Rect image(0, 0, static_cast<float>(t->getPixelsWide()), static_cast<float>(t->getPixelsHigh()));

        auto r = SdlRenderer::createSoftware(200, 120);
        ASSERT_TRUE(r);
        r->beginFrame(Color4B(0, 0, 0, 255));
        l->visit(r.get(), AffineTransform::identity());
        // Read while the frame is still open. The surface returned belongs to the caller, so it is
        // freed below.
        SDL_Surface* px = r->readPixels();
        ASSERT_NE(px, nullptr);
        for (int i = 0; i < l->getStringLength(); ++i) {
            if (c.text[i] == '\n') continue;
            Sprite* s = l->getLetter(i);
            const Rect tr = s->getTextureRect();
            EXPECT_FALSE(tr.size.isEmpty()) << i;
            EXPECT_GE(tr.getMinX(), image.getMinX()) << i;
            EXPECT_GE(tr.getMinY(), image.getMinY()) << i;
            EXPECT_LE(tr.getMaxX(), image.getMaxX()) << i;
            EXPECT_LE(tr.getMaxY(), image.getMaxY()) << i;
            // The letter's rectangle lies inside the label and its sprite covers it.
            const Rect box = l->getLetterRect(i);
            // Checks top and bottom, since lines packed tighter than the font are what could push
            // a letter's box out of the label.
            EXPECT_GE(box.getMinY(), 0.f) << i;
            EXPECT_LE(box.getMaxY(), l->getContentSize().height) << i;
            const Size& sz = s->getContentSize();
            // The position is the middle of the sprite, so half the size leads to its lower left
            // corner: position (15, 12) and size 10 by 20 give a rectangle from (10, 2) to (20,
            // 22).
            const Rect drawn(s->getPosition().x - sz.width / 2, s->getPosition().y - sz.height / 2, sz.width, sz.height);
            EXPECT_LE(drawn.getMinX(), box.getMinX() + 0.01f) << i;
            EXPECT_LE(drawn.getMinY(), box.getMinY() + 0.01f) << i;
            EXPECT_GE(drawn.getMaxX(), box.getMaxX() - 0.01f) << i;
            EXPECT_GE(drawn.getMaxY(), box.getMaxY() - 0.01f) << i;

            // Its ink is on screen in its line's colour.
            const Color3B want = lineColours[lineOf[static_cast<size_t>(i)]];
            int ink = 0;
            for (int x = static_cast<int>(at.x + box.getMinX()); x < static_cast<int>(at.x + box.getMaxX()); ++x)
                for (int y = static_cast<int>(at.y + box.getMinY()); y < static_cast<int>(at.y + box.getMaxY()); ++y) {
                    // Screen y counts from the bottom and surface rows from the top: in an image
                    // 120 high, y = 10 is row 109.
                    const uint8_t* p = static_cast<const uint8_t*>(px->pixels) + (px->h - 1 - y) * px->pitch + x * 4;
                    // A channel may be off by up to 39, which lets slightly blended pixels count.
                    // The line colours differ by 255 in two channels, so ink of another line is
                    // not mistaken for this one's.
                    if (std::abs(p[0] - want.r) < 40 && std::abs(p[1] - want.g) < 40 && std::abs(p[2] - want.b) < 40)
                        ++ink;
                }
            EXPECT_GT(ink, 40) << "letter " << i << " of line " << lineOf[static_cast<size_t>(i)];
        }
        SDL_FreeSurface(px);
        r->endFrame();
    }
}

TEST_F(LabelTest, LettersDrawTheSameImageAsTheWholeLabelWithEffects) {
    // Drawn letter by letter, a label shows what it shows whole: the outline, shadow and glow
    // beyond the outer letters are not cut away.
    enum Effect { OUTLINE, SHADOW, GLOW };
    // Two lines of unequal width are drawn, so the three alignments shift them differently while
    // each effect is tried.
    struct Case { const char* name; Effect effect; TextHAlignment align; } cases[] = {
        {"outline", OUTLINE, TextHAlignment::LEFT},
        {"shadow", SHADOW, TextHAlignment::RIGHT},
        {"glow", GLOW, TextHAlignment::CENTER},
    };
    // Draws one label on black and returns the pixels as one run of bytes, which makes two
    // drawings easy to compare.
    auto draw = [](Label* l) {
        auto r = SdlRenderer::createSoftware(220, 120);
        r->beginFrame(Color4B(0, 0, 0, 255));
        l->visit(r.get(), AffineTransform::identity());
        SDL_Surface* px = r->readPixels();
        std::vector<uint8_t> out;
        for (int y = 0; y < px->h; ++y) {
            const uint8_t* row = static_cast<const uint8_t*>(px->pixels) + y * px->pitch;
            // Copies width * 4 bytes of a row and not its full pitch, so that padding at the end
            // of rows cannot make equal images look different.
            out.insert(out.end(), row, row + px->w * 4);
        }
        SDL_FreeSurface(px);
        r->endFrame();
        return out;
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<uint8_t> images[2];
        for (int letters = 0; letters < 2; ++letters) {
            // Pairs such as AV and Wa sit close together, and j and y reach below the line, so a
            // careless cut between letters would lose ink or draw it twice.
            Label* l = Label::createWithTTF("jAVy\nWall", testFont(), 24, Size(), c.align);
            l->setTextColor(Color4B(255, 255, 255, 255));
            if (c.effect == OUTLINE) l->enableOutline(Color4B(255, 255, 0, 255), 3);
            if (c.effect == SHADOW) l->enableShadow(Color4B(255, 0, 0, 255), Size(3, -3));
            if (c.effect == GLOW) l->enableGlow(Color4B(0, 0, 255, 255));
            l->setAnchorPoint(Vec2());
            l->setPosition(10, 10);
            // The first round draws the label whole. In the second, asking for a single letter is
            // enough to switch the whole label to one sprite per letter.
            if (letters) {
                ASSERT_NE(l->getLetter(0), nullptr);
            }
            images[letters] = draw(l);
        }
        size_t differing = 0, inked = 0;
        for (size_t i = 0; i < images[0].size(); i += 4) {
            // The background is black, so a pixel with some red, green or blue in it was drawn by
            // the label.
            if (images[0][i] + images[0][i + 1] + images[0][i + 2] > 0) ++inked;
            if (!std::equal(images[0].begin() + static_cast<long>(i), images[0].begin() + static_cast<long>(i) + 4,
                            images[1].begin() + static_cast<long>(i)))
                ++differing;
        }
        // Guards the next check: two blank images would also be equal.
        EXPECT_GT(inked, 500u);
        EXPECT_EQ(differing, 0u);
    }
}

TEST_F(LabelTest, AFontFileGoneAfterItsFirstUseStillServesNewSizesAndGlyphs) {
    testsupport::TempDir dir;
    const std::string path = dir.path() + "/carried.ttf";
    {
        // Works on a copy of the fixture font, because the test deletes the file.
        const std::string bytes = testsupport::readFile(testFont());
        ASSERT_FALSE(bytes.empty());
        std::FILE* f = std::fopen(path.c_str(), "wb");
        ASSERT_NE(f, nullptr);
        ASSERT_EQ(std::fwrite(bytes.data(), 1, bytes.size(), f), bytes.size());
        std::fclose(f);
    }
    auto& fonts = FontCache::getInstance();
    // The first use, which is the one chance to read the file.
    Label* first = Label::createWithTTF("Hello", path, 20);
    // Makes sure that the copy itself was loaded. If the fallback had been used already, deleting
    // the file would prove nothing.
    ASSERT_EQ(fonts.resolvePath(path), path);
    ASSERT_EQ(std::remove(path.c_str()), 0);

    // A size never opened before and glyphs never drawn before, with no file left to read.
    setLogQuiet(true);
    Label* later = Label::createWithTTF("Quartz Wm", path, 37);
    // 41 is a size that neither label uses, so the font has to be opened anew from what the cache
    // has kept.
    TTF_Font* font = fonts.getFont(path, 41);
    setLogQuiet(false);
    EXPECT_EQ(fonts.resolvePath(path), path);  // not replaced by the installed font
    ASSERT_NE(font, nullptr);
    EXPECT_NE(fonts.glyph(font, 'Q', 3, true), nullptr);
    // The text is longer and the size larger than in the first label, so both measures must grow.
    EXPECT_GT(later->getContentSize().width, first->getContentSize().width);
    EXPECT_GT(later->getContentSize().height, first->getContentSize().height);
    ASSERT_NE(later->getTexture(), nullptr);
    // inkColumns gives -1 as the last column of an empty image, so 0 or more means that something
    // was drawn.
    EXPECT_GE(inkColumns(later->getTexture(), 0, later->getTexture()->getSurface()->h).second, 0);
}

TEST_F(LabelTest, AFileThatIsNotAFontFallsBackToAnInstalledOne) {
    testsupport::TempDir dir;
    const std::string path = dir.path() + "/broken.ttf";
    // The file does exist, so a check for its presence would pass; that it is no font shows when
    // it is opened.
    std::FILE* f = std::fopen(path.c_str(), "wb");
    ASSERT_NE(f, nullptr);
    std::fputs("not a font at all", f);
    std::fclose(f);
    auto& fonts = FontCache::getInstance();
    setLogQuiet(true);
    Label* l = Label::createWithTTF("fallback", path, 20);
    setLogQuiet(false);
    // Asked after the label was made, when opening the file has already failed. From then on the
    // path must resolve to the installed font, even though the file is still there.
    EXPECT_EQ(fonts.resolvePath(path), fonts.fallbackPath());
    EXPECT_GT(l->getContentSize().width, 20.f);
    EXPECT_NE(l->getTexture(), nullptr);
}
