/*
 * Drives the cross-promotion pop-up from the list request to its closing, against a loopback HTTP
 * server that serves both the list and the pictures. A stored launch counter decides which entry
 * of the list is taken; its picture is downloaded and the pop-up then appears as a named child of
 * the running scene. Tests call startRun first, which builds a manager with a chosen counter, then
 * request, which sends the list request and waits, and then look at popup(). Handling a list sets
 * the counter to 0, and this is both what request waits for and what keeps a second request in the
 * same run from going out.
 */
#include <SDL.h>
#include <SDL_image.h>

#include <fstream>
#include <iterator>

#include "AdsFixture.h"
#include "ads/AdsBanner.h"
#include "ads/AdsCrossPromotion.h"
#include "app/Game.h"
#include "engine/app/Application.h"
#include "engine/app/Director.h"
#include "engine/net/HttpClient.h"
#include "engine/scene/Scene.h"
#include "support/LoopbackHttpServer.h"

namespace {

// The bytes of a small PNG picture.
std::string pngBytes(const std::string& folder) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 8, 4, 32, SDL_PIXELFORMAT_RGBA32);
    // The picture goes through a file because IMG_SavePNG writes to a path; the bytes are then
    // read back to serve as an HTTP body.
    const std::string path = folder + "/picture.png";
    IMG_SavePNG(s, path.c_str());
    SDL_FreeSurface(s);
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Owns the server, so each test starts with an empty request log. The scene set up here stays the
// running one for the whole test, which is why tests that open several pop-ups have to remove them
// between cases.
class AdsCrossPromotionTest : public AdsTest {
protected:
    void SetUp() override {
        AdsTest::SetUp();
        // The port is known only at run time, so the host setting is composed here, before any
        // list address is built from it.
        Settings::getInstance()->set("makerHost", "127.0.0.1:" + std::to_string(server_.port()));
        Settings::getInstance()->set("makerScheme", "http");
        Settings::getInstance()->set("chinaPromotionStoreTag", "teststore");
        png_ = pngBytes(store_->root());
        writeAsset("Ads/frame.png", png_);
        writeAsset("Ads/none.png", png_);
        writeAsset("locale/localized_en.json", R"({"IMAGE_ADS_CROSS_PROMOTION_BG":"Ads/frame.png"})");
        // Dropped after the locale file is written, so that the next instance is created with the
        // frame picture's entry already on disk.
        LocaleManager::resetInstance();
        server_.setReply("/img/1.png", {200, png_});
        server_.setReply("/img/2.png", {200, png_});
        server_.setReply("/img/3.png", {200, png_});
        // The download itself succeeds with status 200; only decoding the body can fail.
        server_.setReply("/img/broken.png", {200, "not a picture"});
        engine::Director::getInstance()->setDesignResolutionSize(640, 1136, engine::ResolutionPolicy::FixedWidth);
        engine::Director::getInstance()->runWithScene(engine::Scene::create());
        // One turn of the loop makes the new scene the running one, where popup() searches.
        engine::Director::getInstance()->mainLoop(0);
    }

    // A manager of the given launch (the stored counter before it), configured, dialog ads on.
    void startRun(int storedCounter) {
        AdsManager::resetInstance();
        // Has to happen before the first ads() call, because the manager reads the counter when it
        // is constructed and writes the advanced value back. Stored 1 gives a counter of 2 for
        // this run, and stored -1 gives 0, a first run.
        DataManager::getInstance()->saveData("KEY_ADS_CROSSPROMOTION_LC", storedCounter, true);
        // A fatal assertion leaves only this helper; the calling test carries on.
        ASSERT_TRUE(loadConfig(anyThinkOnlyConfig()));
        ads().initCrossPromotionAd();
        ads().setHasDialogAds(true);
    }

    // Counts list requests and picture downloads alike.
    size_t requestCount() { return server_.requests().size(); }

    // Sends the list request and waits for everything it leads to.
    void request(const std::string& listReply) {
        server_.setReply("/ad/top/banner.php", {200, listReply});
        const size_t before = requestCount();
        ads().createCrossPromotionAd(AdsCrossPromotion::listUrl(0));
        // The counter reaches 0 only once a JSON object has been handled, so this helper suits
        // replies of that kind. A reply that is not an object leaves the counter alone and the
        // condition unmet.
        Jvm::drainUntil([&] { return ads().getLaunchCounter() == 0 && engine::HttpClient::getInstance().inFlight() == 0; });
        // The picture download, if any, ends on the main thread as well.
        Jvm::drainUntil([&] { return requestCount() > before + 1 || popup(); }, 500);
        // The results of the waits are dropped, so a pop-up that never opens is not reported here;
        // callers have to check popup() themselves.
        Jvm::drainUntil([&] { return popup() != nullptr; }, 300);
    }

    // Looks the node up anew on each call, so null means that the pop-up has not opened or has
    // already gone.
    engine::Node* popup() {
        engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
        return scene ? scene->getChildByName(AdsCrossPromotion::kPopupName) : nullptr;
    }

    testsupport::LoopbackHttpServer server_;
    std::string png_;
};

// IMG stands for the server's scheme and host, which are not known until the server has its port;
// withHost fills it in.
const char kThreeApps[] = R"({"App1":{"img":"IMG/img/1.png","URL":"https://a.example/1"},
  "App2":{"img":"IMG/img/2.png","URL":"https://a.example/2"},"App3":{"img":"IMG/img/3.png","URL":"https://a.example/3"}})";

// Each search starts again from the front of the text, so the host must not itself contain IMG or
// the loop would not end. The match is case sensitive and leaves the lower-case "img" member names
// as they are.
std::string withHost(std::string text, const std::string& host) {
    for (size_t at; (at = text.find("IMG")) != std::string::npos;) text.replace(at, 3, host);
    return text;
}

// Language 7 gets the same code as 0, which shows English as the fallback for a number without a
// code of its own.
TEST_F(AdsCrossPromotionTest, ListAddressForEachLanguage) {
    struct Case {
        int language;
        const char* code;
    } cases[] = {{10, "ja"}, {2, "cn"}, {1, "tw"}, {0, "en"}, {7, "en"}};
    for (const Case& c : cases) {
        EXPECT_EQ(AdsCrossPromotion::listUrl(c.language),
                  "http://" + Settings::getInstance()->get("makerHost") +
                      "/ad/top/banner.php?os=android&pn=com.halvorngames.zandoria&cat=4&l=" + c.code);
    }
}

// Each block takes away something the request needs: a counter above 0, the dialog ads flag, and
// last the object that initCrossPromotionAd creates.
TEST_F(AdsCrossPromotionTest, NoRequestWithoutDialogAdsOnTheFirstRunOrWithoutThePopUpObject) {
    startRun(-1);  // first run: counter 0
    ads().createCrossPromotionAd(AdsCrossPromotion::listUrl(0));
    startRun(2);
    ads().setHasDialogAds(false);
    ads().createCrossPromotionAd(AdsCrossPromotion::listUrl(0));
    // This manager is built without startRun, so neither loadConfig nor initCrossPromotionAd has
    // run for it.
    AdsManager::resetInstance();
    ads().setHasDialogAds(true);
    ads().createCrossPromotionAd(AdsCrossPromotion::listUrl(0));
    // Checked along with the server's count, because a request still under way would not have
    // reached the server's log yet.
    EXPECT_EQ(engine::HttpClient::getInstance().inFlight(), 0u);
    EXPECT_EQ(requestCount(), 0u);
}

// The counter is the stored value plus one, and the entry taken is (counter - 1) modulo the number
// of entries. Stored 3 gives 4, and 3 % 3 = 0 takes App1; stored 5 gives 6, and 5 % 3 = 2 takes
// App3. Stored 6 starts over at 1 and takes App1 again. With two entries, stored 2 gives 3, and 2
// % 2 = 0 takes App1.
TEST_F(AdsCrossPromotionTest, QueryChinaStoreParameterAndThePickAcrossLaunches) {
    const std::string host = "http://" + Settings::getInstance()->get("makerHost");
    struct Case {
        int stored;  // counter stored by the previous run
        const char* reply;
        const char* picture;  // path fetched, or null
    } cases[] = {
        {0, kThreeApps, "/img/1.png"}, {1, kThreeApps, "/img/2.png"}, {2, kThreeApps, "/img/3.png"},
        {3, kThreeApps, "/img/1.png"}, {5, kThreeApps, "/img/3.png"}, {6, kThreeApps, "/img/1.png"},
        // App1 and App3 only: counters 1, 2, 3 pick App1, App3, App1.
        {0, R"({"App1":{"img":"IMG/img/1.png"},"App3":{"img":"IMG/img/3.png"}})", "/img/1.png"},
        {1, R"({"App1":{"img":"IMG/img/1.png"},"App3":{"img":"IMG/img/3.png"}})", "/img/3.png"},
        {2, R"({"App1":{"img":"IMG/img/1.png"},"App3":{"img":"IMG/img/3.png"}})", "/img/1.png"},
    };
    for (const Case& c : cases) {
        startRun(c.stored);
        // The server's log keeps growing over the cases, so this count is the index of the case's
        // list request and the next index is its picture download.
        const size_t before = requestCount();
        request(withHost(c.reply, host));
        const auto requests = server_.requests();
        // Guards the two index accesses below; without the picture request the second would run
        // past the end.
        ASSERT_GE(requests.size(), before + 2) << c.stored;
        EXPECT_EQ(requests[before].query, "os=android&pn=com.halvorngames.zandoria&cat=4&l=en");
        EXPECT_EQ(requests[before + 1].path, c.picture) << "stored " << c.stored;
        EXPECT_EQ(ads().getLaunchCounter(), 0);
        ASSERT_NE(popup(), nullptr) << c.stored;
        // A pop-up left in the scene would satisfy the waits of the next case at once and be taken
        // for its own.
        popup()->removeFromParent();
    }
    // The China release names its store; a second call in the same run sends nothing.
    Jvm::setChinaRelease(true);
    startRun(1);
    const size_t before = requestCount();
    request(withHost(kThreeApps, host));
    ASSERT_GT(requestCount(), before);
    EXPECT_EQ(server_.requests()[before].query, "os=android&pn=com.halvorngames.zandoria&cat=4&l=en&s=teststore");
    const size_t after = requestCount();
    // The counter stands at 0 since the list was handled, the same state as on a first run, so the
    // call sends nothing.
    ads().createCrossPromotionAd(AdsCrossPromotion::listUrl(0));
    EXPECT_EQ(engine::HttpClient::getInstance().inFlight(), 0u);
    EXPECT_EQ(requestCount(), after);
}

// Visibility is kept in two places: what the Java side displays, and whether the game wants the
// banner. The pop-up may change only the first, or nothing would tell later that the banner has to
// come back.
TEST_F(AdsCrossPromotionTest, PopUpSetsTheBannersAside) {
    startRun(1);
    ads().createBannerAnyThink(0, "banner", 0, 0, 320, 50, 640, 1136, 640, 1136, false);
    ads().showBanner(true);
    request(withHost(kThreeApps, "http://" + Settings::getInstance()->get("makerHost")));
    ASSERT_NE(popup(), nullptr);
    engine::Director::getInstance()->mainLoop(0.1f);
    EXPECT_FALSE(Jvm::isBannerVisible("anythink", 0)) << "hidden while the pop-up is open";
    EXPECT_TRUE(ads().getBannerList()[0]->isVisible()) << "still wanted";
}

// The pop-up driven by taps as the player makes them: outside the frame, on the close button,
// on the picture (the link), and a second tap while the frame is closing.
TEST_F(AdsCrossPromotionTest, TapsOnThePopUp) {
    const std::string host = "http://" + Settings::getInstance()->get("makerHost");
    struct Case {
        const char* why;
        // Includes its own quotes, because it is pasted into the reply as a complete JSON value.
        const char* urlMember;  // the "URL" member of App1, or null for none
        std::vector<const char*> taps;  // "outside", "close", "link"
        bool closes;
        std::vector<std::string> opened;
    } cases[] = {
        {"a tap outside the frame", R"("https://a.example/1")", {"outside"}, false, {}},
        {"the close button", R"("https://a.example/1")", {"close"}, true, {}},
        {"the close button twice, then the picture", R"("https://a.example/1")", {"close", "close", "link"}, true, {}},
        {"the picture opens its link", R"("https://a.example/1")", {"link"}, true, {"https://a.example/1"}},
        {"the picture tapped twice", R"("https://a.example/1")", {"link", "link"}, true, {"https://a.example/1"}},
        {"an entry without a link closes only", nullptr, {"link"}, true, {}},
        {"a link that is not a web address is not opened", R"("intent://evil#Intent;end")", {"link"}, true, {}},
        {"nor a script", R"x("javascript:alert(1)")x", {"link"}, true, {}},
    };
    const bool quiet = engine::setLogQuiet(true);
    for (const Case& c : cases) {
        // The opened addresses are compared as a whole list at the end, so a case must not inherit
        // those of the one before.
        engine::Application::getInstance()->reset();
        startRun(1);
        ads().createBannerAnyThink(0, "banner", 0, 0, 320, 50, 640, 1136, 640, 1136, false);
        ads().showBanner(true);
        // Left open on purpose: the URL member is appended if there is one, and the closing braces
        // follow in the request. With a single entry any counter above 0 picks App1.
        std::string app = R"({"App1":{"img":"IMG/img/1.png")";
        if (c.urlMember) app += std::string(R"(,"URL":)") + c.urlMember;
        request(withHost(app + "}}", host));
        engine::Node* root = popup();
        ASSERT_NE(root, nullptr) << c.why;
        engine::Director* director = engine::Director::getInstance();
        for (int i = 0; i < 5; ++i) director->mainLoop(0.1f);  // the frame has grown
        ASSERT_FALSE(Jvm::isBannerVisible("anythink", 0)) << c.why;
        // Showing the banner at the start has already been counted, so only the difference from
        // here on belongs to the closing pop-up.
        const int shownBefore = Jvm::countCalls("showAnyThinkBanner");

        engine::Node* frame = root->getChildByName(AdsCrossPromotion::kFrameName);
        ASSERT_NE(frame, nullptr);
        engine::Node* close = frame->getChildByName(AdsCrossPromotion::kCloseName);
        engine::Node* link = nullptr;
        // The close button is a direct child of the frame, while the link lies one level deeper,
        // under one of the frame's children.
        for (engine::Node* child : frame->getChildren())
            if (engine::Node* found = child->getChildByName(AdsCrossPromotion::kLinkName)) link = found;
        ASSERT_NE(close, nullptr);
        ASSERT_NE(link, nullptr);
        // Where each target lies while the frame is fully open.
        const engine::Vec2 closeAt = touch.centreOf(close), linkAt = touch.centreOf(link);
        // Taps go to the remembered positions, not to where the nodes are now, so a second tap
        // lands on the same spot while the frame is already closing. The point (5, 5) is in a
        // corner of the 640 by 1136 design area, outside the frame.
        for (const char* target : c.taps) {
            const std::string t = target;
            touch.tap(t == "close" ? closeAt : t == "link" ? linkAt : engine::Vec2(5, 5));
            // A short step, so that the following tap still falls within the closing.
            director->mainLoop(0.05f);
        }
        // A full second in total lets the closing finish before the results are read.
        for (int i = 0; i < 10; ++i) director->mainLoop(0.1f);

        EXPECT_EQ(popup() == nullptr, c.closes) << c.why;
        EXPECT_EQ(engine::Application::getInstance()->getOpenedUrls(), c.opened) << c.why;
        EXPECT_EQ(Jvm::countCalls("showAnyThinkBanner") - shownBefore, c.closes ? 1 : 0)
            << c.why << ": the wanted banner comes back once the pop-up has closed";
        EXPECT_EQ(Jvm::isBannerVisible("anythink", 0), c.closes) << c.why;
        // The case with the tap outside leaves its pop-up open, and the next case would find it.
        if (popup()) popup()->removeFromParent();
    }
    engine::setLogQuiet(quiet);
}

TEST_F(AdsCrossPromotionTest, RepliesThatOpenNoPopUp) {
    const std::string host = "http://" + Settings::getInstance()->get("makerHost");
    const bool quiet = engine::setLogQuiet(true);
    struct Case {
        const char* why;
        std::string reply;
        // Stored 1 gives a counter of 2. Any JSON object uses up the run and sets it to 0, even
        // without a usable entry or picture; a reply that is not an object leaves it at 2.
        int counterAfter;
    } cases[] = {
        {"an empty list", "{}", 0},
        {"no App members", R"({"App4":{"img":"x"},"Other":1})", 0},
        {"a picture that does not decode", withHost(R"({"App1":{"img":"IMG/img/broken.png"}})", host), 0},
        {"a picture that cannot be fetched", withHost(R"({"App1":{"img":"IMG/img/none.png"}})", host), 0},
        {"not JSON", "<html>", 2},
        {"an array", "[1,2]", 2},
    };
    for (const Case& c : cases) {
        startRun(1);
        server_.setReply("/ad/top/banner.php", {200, c.reply});
        // Sent directly instead of through request(), whose first wait needs the counter to reach
        // 0, which two of these replies do not bring about.
        ads().createCrossPromotionAd(AdsCrossPromotion::listUrl(0));
        Jvm::drainUntil([&] { return engine::HttpClient::getInstance().inFlight() == 0; });
        // The picture is fetched only after the list has arrived, so an idle client is not yet
        // proof. This allows a late pop-up time to show itself before its absence is asserted.
        Jvm::drainUntil([&] { return popup() != nullptr; }, 300);
        EXPECT_EQ(popup(), nullptr) << c.why;
        EXPECT_EQ(ads().getLaunchCounter(), c.counterAfter) << c.why;
    }
    engine::setLogQuiet(quiet);
}

}  // namespace

// The game's own entry point asks for the list in the language the player chose.
TEST_F(AdsCrossPromotionTest, GameAsksForTheListInTheCurrentLanguage) {
    // Gives a counter of 3, since with 0 the game's call would send nothing.
    startRun(2);
    writeAsset("locale/localized_ja.json", R"({"IMAGE_ADS_CROSS_PROMOTION_BG":"Ads/frame.png"})");
    LocaleManager::getInstance()->setLanguage(10);
    ASSERT_EQ(LocaleManager::getInstance()->getLanguage(), 10);
    // An empty list leads to no picture download, so the total of one request below is exact.
    server_.setReply("/ad/top/banner.php", {200, "{}"});
    Game::getInstance()->createCrossPromotionAd();
    // An idle client alone is not enough, as it is idle before the request starts too; the count
    // shows that the request has arrived.
    Jvm::drainUntil([&] { return requestCount() > 0 && engine::HttpClient::getInstance().inFlight() == 0; });
    ASSERT_EQ(requestCount(), 1u);
    EXPECT_EQ(server_.requests()[0].path, "/ad/top/banner.php");
    EXPECT_EQ(server_.requests()[0].query, "os=android&pn=com.halvorngames.zandoria&cat=4&l=ja");
}
