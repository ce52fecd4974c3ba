// The share of a developed product: the header leaves the picture, and the content text is
// filled with the product's name through the checked formatter, whatever the text holds.
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "KitchenFixture.h"
#include "engine/io/FileUtils.h"
#include "engine/render/Renderer.h"
#include "engine/render/sdl/SdlRenderer.h"
#include "services/LocaleManager.h"

using namespace kitchentest;

namespace {
// The shipped English texts with the share text replaced.
std::string textsWithShareText(const std::string& shareText) {
    // Edits the shipped file as plain text rather than parsing it, so the entries other than this
    // one stay exactly as shipped.
    std::ifstream in(testsupport::binDir() + "/assets/locale/localized_en.json");
    std::stringstream all;
    all << in.rdbuf();
    std::string texts = all.str();
    const std::string key = "\"GAME_TXT_SHARE_PRODUCT\": \"";
    const size_t start = texts.find(key);
    EXPECT_NE(start, std::string::npos);
    // The value runs from just after the key's opening quote to the next quote. The new text goes
    // in unescaped, so a case's content must hold no quote or backslash.
    const size_t from = start + key.size();
    texts.replace(from, texts.find('"', from) - from, shareText);
    return texts;
}
}  // namespace

TEST_F(KitchenTest, TheShareTextTakesTheNameOnlyWhereTheTextAsksForIt) {
    // Pairs a share text with the result expected for a product name. With the name "Cake", "%s%s"
    // must give "Cake%s": the first mark is filled and the second stays as text. "%d sweets" has
    // no place for a name and comes back unchanged.
    struct Case {
        const char* content;
        std::string (*expect)(const std::string& name);
    } cases[] = {
        {"I made %s!", [](const std::string& n) { return "I made " + n + "!"; }},
        {"%s%s", [](const std::string& n) { return n + "%s"; }},
        {"%d sweets", [](const std::string&) { return std::string("%d sweets"); }},
        {"No name here", [](const std::string&) { return std::string("No name here"); }},
        {"100% %s", [](const std::string& n) { return "100% " + n; }},
    };
    finishedPlayer();
    engine::Director* director = engine::Director::getInstance();
    auto renderer = engine::SdlRenderer::createSoftware(640, 1136);
    ASSERT_TRUE(renderer);
    // Drawn only around the capture: the picture is not what is looked at.
    auto drawing = [&](bool on) {
        director->setRenderer(on ? renderer.get() : nullptr);
        engine::Renderer::setCurrent(on ? renderer.get() : nullptr);
    };
    // A failed assertion leaves no renderer behind that is about to go.
    std::shared_ptr<void> undraw(nullptr, [&](void*) { drawing(false); });
    const std::string name = products()->getProduct(kFirstProduct)->getProductData()->getName();
    ASSERT_FALSE(name.empty());
    engine::FileUtils::getInstance().addSearchPath(store_->assets(), true);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.content);
        store_->writeAsset("locale/localized_en.json", textsWithShareText(c.content));
        // The texts are loaded again only by a new instance; the assertion below proves that the
        // rewritten file was the one read.
        LocaleManager::resetInstance();
        ASSERT_EQ(LocaleManager::getInstance()->getString("GAME_TXT_SHARE_PRODUCT", ""), c.content);
        gm()->resetInStockProductList();
        for (int id : {kItem5, kItem6, kItem41}) own(id, 1);
        enterKitchen();
        developFirstRecipe();
        ASSERT_NE(result(), nullptr);
        clock.advance(1.2f);
        // Emptied on each pass, so that the single showGameShare call counted below belongs to
        // this case and not to an earlier one.
        testsupport::JvmTestEnvironment::clearCallLog();
        ui()->showHeader(false);
        drawing(true);
        tapShownPart(result()->getShareBtn());
        EXPECT_EQ(header()->getPosition(), ui()->getHeaderHiddenPosition()) << "out of the picture at once";
        EXPECT_EQ(kitchen->getShareText(), c.expect(name));
        // The renderer has to stay set through these frames, since the capture is drawn in them;
        // only then is it taken away and the Java side waited for.
        clock.step(3);
        drawing(false);
        testsupport::JvmTestEnvironment::awaitJavaIdle();
        std::vector<std::string> args;
        ASSERT_TRUE(testsupport::JvmTestEnvironment::lastCall("setGameShareInfo", args)) << "the capture was shared";
        ASSERT_EQ(args.size(), 4u);
        EXPECT_EQ(args[0], c.expect(name));
        EXPECT_EQ(args[2], LocaleManager::getInstance()->getString("TEXT_SHARE_HASHTAG", ""));
        EXPECT_EQ(testsupport::JvmTestEnvironment::countCalls("showGameShare"), 1);
        closeResult();
        leaveKitchen();
        // Takes the product back to not developed, so that the next case can develop the same
        // recipe again.
        products()->getProduct(kFirstProduct)->setData(false, -1);
    }
}
