/*
 * Tests the application layer: text helpers, label colouring, screen measuring, consent,
 * notifications, messages from Java, and what happens when the app leaves and returns. Pure
 * helpers are called directly; the stateful parts run on AppTest with its fresh store and Java
 * controls. Saved state is checked by reloading a manager, as a restart would. Work handed to the
 * main thread takes effect when a test drains the queue or steps the clock.
 */
#include <ctime>

#include "AppFixture.h"
#include "app/AppDelegate.h"
#include "app/GameCenterListener.h"
#include "app/SocialShareListener.h"
#include "app/UserConsentListener.h"
#include "engine/app/Application.h"
#include "engine/app/Director.h"
#include "engine/scene/Label.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "platform/CommonFunction.h"

using testsupport::JvmTestEnvironment;

namespace {

// Splitting gives one field more than there are separators, so a comma alone yields two empty
// fields, but empty text yields none. Number lists follow the same rule and turn a field that is
// no number into 0, so a trailing comma adds a 0.
TEST(TextHelpersTest, NumbersListsAndDates) {
    EXPECT_EQ(Game::getNumToCommaString(0, 3, ","), "0");
    EXPECT_EQ(Game::getNumToCommaString(100000, 3, ","), "100,000");
    EXPECT_EQ(Game::getNumToCommaString(1234, 2, "."), "12.34");
    EXPECT_EQ(Game::getNumToCommaString(999, 3, ","), "999");
    EXPECT_EQ(Game::getStringFromIntList({}, ","), "");
    EXPECT_EQ(Game::getStringFromIntList({7}, ","), "7");
    EXPECT_EQ(Game::getStringFromIntList({1, -2, 3}, ";"), "1;-2;3");

    using Strings = std::vector<std::string>;
    EXPECT_EQ(Game::getDelimitedStringList("", ","), Strings());
    EXPECT_EQ(Game::getDelimitedStringList(",", ","), Strings({"", ""}));
    EXPECT_EQ(Game::getDelimitedStringList("a,,b", ","), Strings({"a", "", "b"}));
    EXPECT_EQ(Game::getDelimitedStringList(",a", ","), Strings({"", "a"}));
    EXPECT_EQ(Game::getDelimitedStringList("a,b,", ","), Strings({"a", "b", ""}));
    EXPECT_EQ(Game::getDelimitedStringList("a::b", "::"), Strings({"a", "b"}));
    EXPECT_EQ(Game::getDelimitedStringList("a", "::"), Strings({"a"}));

    using Ints = std::vector<int>;
    EXPECT_EQ(Game::getDelimitedIntList("1,2,3", ","), Ints({1, 2, 3}));
    EXPECT_EQ(Game::getDelimitedIntList("-4,+5, 6", ","), Ints({-4, 5, 6}));
    EXPECT_EQ(Game::getDelimitedIntList("5,x,7", ","), Ints({5, 0, 7}));
    EXPECT_EQ(Game::getDelimitedIntList("5,", ","), Ints({5, 0}));
    EXPECT_EQ(Game::getDelimitedIntList("", ","), Ints());

    char today[16];
    const time_t now = std::time(nullptr);
    struct tm local;
    localtime_r(&now, &local);
    std::strftime(today, sizeof today, "%Y/%m/%d", &local);
    EXPECT_EQ(Game::getDateTxt(0), today);
    EXPECT_EQ(Game::getDateTxt(1).size(), 10u);
}

class LabelColourTest : public testsupport::EngineTest {};

// Braces give a run the first colour and square brackets the second; angle brackets are plain text
// unless a third colour is passed. Inside an open run another opening marker is ordinary text, so
// {a[b}c shows a[bc with three coloured letters. A closing marker without its opening one stays,
// and a run that is not closed reaches the end of the text.
TEST_F(LabelColourTest, MarkedRunsAreColouredAndTheirMarkersDropped) {
    const engine::Color3B first(255, 0, 0), second(0, 255, 0), third(0, 0, 255), plain = engine::Color3B::white();
    struct Case {
        std::string text;
        bool threeKinds;
        std::string shown;
        // One colour for each shown character, not each byte: the two three-byte characters in the
        // table count as two letters.
        std::vector<engine::Color3B> colours;
    } cases[] = {
        {"a{12}b[3]", false, "a12b3", {plain, first, first, plain, second}},
        {"{a[b}c", false, "a[bc", {first, first, first, plain}},
        {"x}y", false, "x}y", {plain, plain, plain}},
        {"<x>y", false, "<x>y", {plain, plain, plain, plain}},
        {"<x>y", true, "xy", {third, plain}},
        {"{\xe3\x81\x82\xe3\x81\x84}z", false, "\xe3\x81\x82\xe3\x81\x84z", {first, first, plain}},
        {"a[bc", false, "abc", {plain, second, second}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        engine::Label* label = engine::Label::createWithSystemFont(c.text, "Thonburi", 20);
        if (c.threeKinds) {
            Game::changeLabelColor(label, first, second, third);
        } else {
            Game::changeLabelColor(label, first, second);
        }
        EXPECT_EQ(label->getString(), c.shown);
        for (size_t i = 0; i < c.colours.size(); ++i) {
            EXPECT_EQ(label->getLetter(static_cast<int>(i))->getColor(), c.colours[i]) << i;
        }
    }
}

TEST(ScreenMetricsTest, FramesAndSafeAreas) {
    // 640 x 1136 portrait: exactly the design ratio.
    Game::ScreenMetrics m = Game::measureScreen({640, 1136}, {0, 0}, {640, 1136}, {{0, 0}, {640, 1136}});
    EXPECT_EQ(m.screenType, 0);
    EXPECT_EQ(m.screenOrientation, 0);
    EXPECT_EQ(m.baseSize.height, 1136);
    EXPECT_FLOAT_EQ(m.safeHeight, 1136);
    EXPECT_FLOAT_EQ(m.center.y, 568);

    // A notched 1080 x 2340 phone: the safe height is clamped to the 1266 band.
    m = Game::measureScreen({1080, 2340}, {0, 0}, {640, 1386.67f}, {{0, 0}, {640, 1386.67f}});
    EXPECT_EQ(m.screenType, 0);
    // The surplus is split evenly. The expected values fit a height of 1386.67 taken as 1387: 121
    // are left over 1266, so the safe area runs from 60.5 to 60.5 + 1266 = 1326.5.
    EXPECT_FLOAT_EQ(m.safeBottom, 60.5f);
    EXPECT_FLOAT_EQ(m.safeTop, 1326.5f);
    EXPECT_FLOAT_EQ(m.safeHeight, 1266);
    EXPECT_FLOAT_EQ(m.safeWidth, 640);

    m = Game::measureScreen({768, 1024}, {0, 0}, {852, 1136}, {{0, 0}, {852, 1136}});
    EXPECT_EQ(m.screenType, 1);
    EXPECT_FLOAT_EQ(m.safeHeight, 1136);

    // In landscape the width is the long side and the one that is limited, here from 1386.67 to
    // 1246 rather than 1266.
    m = Game::measureScreen({2340, 1080}, {0, 0}, {1386.67f, 640}, {{0, 0}, {1386.67f, 640}});
    EXPECT_EQ(m.screenOrientation, 1);
    EXPECT_EQ(m.baseSize.width, 1136);
    EXPECT_FLOAT_EQ(m.safeWidth, 1246);
}

// A stored value of -1 is the default passed to getInt and means that nothing was saved. Where no
// question is needed, the manager saves 1 itself and tells the Java side at once; where it must
// ask, it does neither.
TEST_F(AppTest, ConsentStates) {
    struct Case {
        const char* country;
        bool china;
        bool ask;
        int stored;
    } cases[] = {{"US", false, true, -1}, {"JP", false, false, 1}, {"DE", true, false, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.country);
        engine::KeyValueStore::getInstance().deleteKey("KEY_USER_CONSENT");
        engine::KeyValueStore::getInstance().deleteKey("KEY_USER_CONSENT_IS_SHOWN");
        ConsentManager* consent = ConsentManager::getInstance();
        // Deleting the keys does not reach what the manager already holds, so it has to read the
        // store again.
        consent->reloadForTest();
        JvmTestEnvironment::setCountry(c.country);
        JvmTestEnvironment::setChinaRelease(c.china);
        JvmTestEnvironment::clearCallLog();
        EXPECT_EQ(consent->requestUserConsent(), c.ask);
        EXPECT_EQ(engine::KeyValueStore::getInstance().getInt("KEY_USER_CONSENT", -1), c.stored);
        EXPECT_EQ(JvmTestEnvironment::countCalls("setUserConsent"), c.ask ? 0 : 1);
    }
    // A no answer is passed on at every later start, without a dialog.
    ConsentManager* consent = ConsentManager::getInstance();
    consent->setUserConsent(false);
    // Acts as a restart, so the answer now comes from the store. The first row showed that US
    // alone leads to a question; the false result here is due to the saved no.
    consent->reloadForTest();
    JvmTestEnvironment::setCountry("US");
    EXPECT_FALSE(consent->requestUserConsent());
    EXPECT_EQ(lastArgs("setUserConsent"), std::vector<std::string>({"false"}));
    EXPECT_EQ(ConsentManager::dialogMessage(), "why\nask\ndesc");
}

TEST_F(AppTest, TrackingAnswerArrivesInALaterQueueStep) {
    bool answered = false;
    ConsentManager::getInstance()->grantAppTrackingPermission([&](bool granted) { answered = granted; });
    // The answer does not come inside the call. The callback writes to a local variable, so the
    // queue has to be drained before this test returns.
    EXPECT_FALSE(answered);
    engine::MainThreadQueue::getInstance().drain();
    EXPECT_TRUE(answered);
}

TEST_F(AppTest, NotificationSwitch) {
    NotificationManager* notes = NotificationManager::getInstance();
    JvmTestEnvironment::clearCallLog();
    notes->scheduleNotification("t", "DAILY_2100", 1380, 0, true, 1440);
    EXPECT_EQ(JvmTestEnvironment::countCalls("scheduleNotification"), 1);
    engine::KeyValueStore::getInstance().setBool("KEY_NOTIF", false);
    // Writing the key does not change a running manager; it picks the value up on reload. With the
    // switch off, scheduling no longer reaches Java but cancelling still does.
    notes->reloadForTest();
    notes->scheduleNotification("t", "DAILY_2100", 1380, 0, true, 1440);
    notes->cancelAllNotifications();
    EXPECT_EQ(JvmTestEnvironment::countCalls("scheduleNotification"), 1);
    EXPECT_EQ(JvmTestEnvironment::countCalls("cancelAllNotifications"), 1);
    EXPECT_EQ(notes->getScheduledNotifications(), "NotificationManager: Notifications is OFF or no permission.");
    // Switching on answers whether the platform registered: not without the permission.
    JvmTestEnvironment::setNotificationPermission(false);
    EXPECT_FALSE(notes->setNotification(true));
    EXPECT_FALSE(notes->getNotification());
    // The default passed here is the opposite of the expected value, so a missing key would fail
    // the check.
    EXPECT_FALSE(engine::KeyValueStore::getInstance().getBool("KEY_NOTIF", true));
    JvmTestEnvironment::setNotificationPermission(true);
    EXPECT_TRUE(notes->setNotification(true));
    EXPECT_TRUE(notes->getNotification());
    EXPECT_TRUE(engine::KeyValueStore::getInstance().getBool("KEY_NOTIF", false));
    // The result is the state reached, so false is the normal answer to switching off.
    EXPECT_FALSE(notes->setNotification(false));
    EXPECT_FALSE(engine::KeyValueStore::getInstance().getBool("KEY_NOTIF", true));
}

struct Listeners : SocialShareListener, UserConsentListener, GameCenterListener {
    void onSocialShareSuccess() override { calls.push_back("share:1"); }
    void onSocialShareFailed() override { calls.push_back("share:0"); }
    void onUserConsentResult(bool agreed) override { calls.push_back(agreed ? "consent:1" : "consent:0"); }
    void onGameCenterRankRetrieved(const std::string& name, long rank) override {
        calls.push_back(name + ":" + std::to_string(rank));
    }
    std::vector<std::string> calls;
};

TEST_F(AppTest, CommonMessagesReachTheListenerRegisteredWhenTheyAreHandled) {
    Game* game = Game::getInstance();
    game->initInstance();
    Listeners l;
    game->setSocialShareListener(&l);
    game->setUserConsentListener(&l);
    game->setGameCenterListener(&l);
    // Among these values just 1 counts as yes, so true and yes report a refusal. The rank message
    // passes on its whole name and the leading number of 12abc. SocialMedia calls no listener,
    // which leaves seven calls for eight messages.
    const std::pair<const char*, const char*> messages[] = {
        {"GameShare", "1"}, {"GameShare", "0"}, {"GameShare", "true"}, {"GameShareUserConsent", "1"},
        {"UserConsent", "1"}, {"UserConsent", "yes"}, {"GameCenter_Rank_board", "12abc"}, {"SocialMedia", "0"}};
    for (const auto& m : messages) JvmTestEnvironment::fireCommonCallback(m.first, m.second);
    ASSERT_TRUE(JvmTestEnvironment::drainUntil([&] { return l.calls.size() == 7; }));
    EXPECT_EQ(l.calls, std::vector<std::string>({"share:1", "share:0", "share:0", "share:1", "consent:1", "consent:0",
                                                 "GameCenter_Rank_board:12"}));
    EXPECT_FALSE(engine::KeyValueStore::getInstance().hasKey("KEY_SOCIAL_MEDIA_PROMOTION_SHOW_COUNT"));

    // One hop to the main thread: a message the Java side sent is handled at the next drain.
    JvmTestEnvironment::fireCommonCallback("GameShare", "1");
    ASSERT_TRUE(JvmTestEnvironment::awaitJavaIdle(5000));
    engine::MainThreadQueue::getInstance().drain();
    EXPECT_EQ(l.calls.size(), 8u);
    EXPECT_EQ(engine::MainThreadQueue::getInstance().pending(), 0u);

    // A listener that leaves before the step runs is not called.
    JvmTestEnvironment::fireCommonCallback("GameShare", "1");
    // Once Java is idle, the step is waiting in the queue. The listener is looked up when the step
    // runs, so removing it now is early enough.
    ASSERT_TRUE(JvmTestEnvironment::awaitJavaIdle(5000));
    game->setSocialShareListener(nullptr);
    engine::MainThreadQueue::getInstance().drain();
    EXPECT_EQ(l.calls.size(), 8u);
}

// The first call shows nothing and starts the schedule. Alerts follow at 24, 72 and 144 hours,
// that is after gaps of 24, 48 and 72 hours, and none comes after the third. The rows test the
// hour before each limit and the limit itself, with running totals.
TEST_F(AppTest, SocialPromotionSchedule) {
    Game* game = Game::getInstance();
    const long long day0 = 1700000000;
    const long long hour = 3600;
    struct Step {
        long long at;
        int alerts;
    } steps[] = {{day0, 0},           {day0 + 23 * hour, 0},   {day0 + 24 * hour, 1},  {day0 + 71 * hour, 1},
                 {day0 + 72 * hour, 2}, {day0 + 143 * hour, 2}, {day0 + 144 * hour, 3}, {day0 + 9999 * hour, 3}};
    for (const Step& s : steps) {
        JvmTestEnvironment::setJavaClock(s.at);
        game->showSocialMediaPromotion();
        EXPECT_EQ(JvmTestEnvironment::countCalls("showAlert"), s.alerts) << (s.at - day0) / hour << " h";
    }
}

TEST(RankParseTest, OnlyAOneElementArrayWithARankGivesOne) {
    // A fraction is cut off, not rounded: 7.9 gives 7.
    const std::pair<const char*, long> good[] = {{R"([{"rank": 7}])", 7}, {R"([{"rank": 7.9}])", 7}};
    for (const auto& g : good) {
        long rank = -1;
        EXPECT_TRUE(Game::parseRank(g.first, rank)) << g.first;
        EXPECT_EQ(rank, g.second);
    }
    // The result is a long, yet 2147483648, one above the largest 32-bit int, is already refused,
    // as are negative ranks.
    for (const char* bad : {"[]", R"([{"rank":1},{"rank":2}])", R"([{"score":3}])", "{}", "not json", R"(["x"])",
                            R"([{"rank":1e300}])", R"([{"rank":"nan"}])", R"([{"rank":"inf"}])", R"([{"rank":-3}])",
                            R"([{"rank":"1e300"}])", R"([{"rank":2147483648}])"}) {
        long rank = -1;
        EXPECT_FALSE(Game::parseRank(bad, rank)) << bad;
    }
}

// The result is 2640 minus the minutes since midnight, 2640 minutes being 44 hours. At 21:00 that
// is 2640 - 1260 = 1380, and at 23:59 it is 2640 - 1439 = 1201.
TEST(LifecycleRulesTest, ReminderMinutes) {
    struct tm t = {};
    const std::pair<std::pair<int, int>, int> cases[] = {{{23, 59}, 1201}, {{0, 0}, 2640}, {{21, 0}, 1380}};
    for (const auto& c : cases) {
        t.tm_hour = c.first.first;
        t.tm_min = c.first.second;
        EXPECT_EQ(AppDelegate::minutesUntilReminder(t), c.second);
    }
}

TEST_F(AppTest, CatchUpCountsOnlyARealTimeAway) {
    DataManager* data = DataManager::getInstance();
    EXPECT_EQ(AppDelegate::catchUpSeconds(5000), 0) << "nothing stored";
    data->saveData("KEY_LAST_SAVE_TIME", 4000LL, true);
    EXPECT_EQ(AppDelegate::catchUpSeconds(5000), 1000);
    EXPECT_EQ(AppDelegate::catchUpSeconds(3000), 0) << "clock set back";
    // Bypasses saveData, so the stored text cannot be deciphered. The value after it deciphers but
    // is no number; both count as no time away.
    engine::KeyValueStore::getInstance().setString("KEY_LAST_SAVE_TIME", "not enciphered");
    EXPECT_EQ(AppDelegate::catchUpSeconds(5000), 0) << "damaged value";
    data->saveData("KEY_LAST_SAVE_TIME", std::string("abc"), true);
    EXPECT_EQ(AppDelegate::catchUpSeconds(5000), 0) << "no number";
}

TEST_F(AppTest, BackgroundSchedulesTheReminderAndReturnsAreCounted) {
    AppDelegate* delegate = AppDelegate::install();
    engine::Application* app = engine::Application::getInstance();
    ASSERT_TRUE(app->launch());
    EXPECT_EQ(JvmTestEnvironment::countCalls("cancelAllNotifications"), 1);
    clock.step(3);

    // 21:00 local time.
    struct tm t = {};
    t.tm_year = 123;
    t.tm_mon = 5;
    t.tm_mday = 1;
    t.tm_hour = 21;
    t.tm_isdst = -1;
    JvmTestEnvironment::setJavaClock(static_cast<long long>(mktime(&t)));
    for (int i = 0; i < 5; ++i) {
        // A return during a running session is not counted, so the session is ended before each
        // trip to the background.
        CommonFunction::getInstance()->setAppSession(false);
        app->enterBackground();
        EXPECT_FALSE(engine::Director::getInstance()->isAnimating());
        app->enterForeground();
        EXPECT_TRUE(engine::Director::getInstance()->isAnimating());
    }
    // The text is one of n0 to n4 from the fixture's table, so only its first letter is checked.
    // 1380 minutes are the 23 hours counted from 21:00, and 1440 are one day.
    const std::vector<std::string> args = lastArgs("scheduleNotification");
    ASSERT_EQ(args.size(), 6u);
    EXPECT_EQ(args[1], "DAILY_2100");
    EXPECT_EQ(args[2], "1380");
    EXPECT_EQ(args[5], "1440");
    EXPECT_EQ(args[0].substr(0, 1), "n");
    // The fifth counted return starts an interstitial and resets the counter.
    EXPECT_EQ(delegate->getReturnCounter(), 0);
}

TEST_F(AppTest, AReturnWhileTheSessionRunsIsNotCounted) {
    AppDelegate* delegate = AppDelegate::install();
    engine::Application* app = engine::Application::getInstance();
    ASSERT_TRUE(app->launch());
    CommonFunction::getInstance()->setAppSession(true);
    app->enterBackground();
    app->enterForeground();
    EXPECT_EQ(delegate->getReturnCounter(), 0);
    EXPECT_EQ(lastArgs("setAppSession"), std::vector<std::string>({"true"}));
}

TEST_F(AppTest, ReplacedPairIsReleasedOnceTheAskingSceneIsGone) {
    Game* game = Game::getInstance();
    game->initInstance();
    auto* asking = engine::Scene::create();
    engine::Director::getInstance()->runWithScene(asking);
    clock.step();
    GameManager* before = game->getGameManager();
    // Builds a new pair of managers and retires the old one, which the running scene may still
    // use. As the old object still exists, the new one cannot share its address, so comparing the
    // pointers is meaningful.
    game->reloadData();
    EXPECT_NE(game->getGameManager(), before);
    EXPECT_TRUE(game->isUIReady);
    clock.step(3);
    EXPECT_EQ(game->getRetiredPairCount(), 1u) << "the asking scene still runs";
    // Replacing the asking scene frees the old pair for release, which happens during the frames
    // that follow.
    engine::Director::getInstance()->replaceScene(engine::Scene::create());
    clock.step(3);
    EXPECT_EQ(game->getRetiredPairCount(), 0u);
    EXPECT_NE(game->getGameManager(), nullptr);
    EXPECT_NE(game->getUIManager(), nullptr);
}

}  // namespace
