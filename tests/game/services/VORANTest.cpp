#include "ServicesFixture.h"
#include "ads/AdsManager.h"
#include "engine/net/HttpClient.h"
#include "services/Base64.h"
#include "services/VORAN.h"
#include "support/JvmTestEnvironment.h"
#include "support/LoopbackHttpServer.h"
#include "support/MainThreadWait.h"

namespace {

const char kPath[] = "/voran/post/post_android.php";

testsupport::LoopbackHttpServer::Reply reply(int status, const std::string& body) {
    testsupport::LoopbackHttpServer::Reply r;
    r.status = status;
    r.body = body;
    return r;
}

class VORANTest : public ServicesTest {
protected:
    void SetUp() override {
        ServicesTest::SetUp();
        testsupport::JvmTestEnvironment::resetJavaControls();
        Settings::getInstance()->set("makerScheme", "http");
        Settings::getInstance()->set("makerHost", "127.0.0.1:" + std::to_string(server.port()));
        VORAN::getInstance()->resetForTest();
        AdsManager::resetInstance();
    }
    void TearDown() override {
        VORAN::getInstance()->resetForTest();
        AdsManager::resetInstance();
        ServicesTest::TearDown();
    }

    // One log-in answered with `r`; returns the body the server received.
    std::string logInAnswered(const testsupport::LoopbackHttpServer::Reply& r) {
        server.setReply(kPath, r);
        const size_t before = server.requests().size();
        VORAN::getInstance()->logIn();
        settle();
        const auto requests = server.requests();
        return requests.size() > before ? requests.back().body : std::string("<no request>");
    }
    void settle() {
        testsupport::drainMainThreadUntil([] { return engine::HttpClient::getInstance().inFlight() == 0; });
        engine::MainThreadQueue::getInstance().drain();
    }
    static bool endsWith(const std::string& s, const std::string& tail) {
        return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
    }

    testsupport::LoopbackHttpServer server;
};

}  // namespace

TEST_F(VORANTest, FirstRunThenTheStoredIdIsSentBack) {
    const std::string body = logInAnswered(reply(200, "{\"USERID\":4242}"));
    ASSERT_EQ(server.requests().size(), 1u);
    const auto request = server.requests().front();
    EXPECT_EQ(request.method, "POST");
    EXPECT_EQ(request.target, kPath);
    const Settings* s = Settings::getInstance();
    EXPECT_EQ(request.header("Authorization"), "Basic " + Base64::encode(s->get("voranUser") + ":" + s->get("voranPassword")));
    EXPECT_EQ(body.rfind("pn=com.halvorngames.zandoria&pv=1.0.0&ov=", 0), 0u) << body;
    EXPECT_NE(body.find("&lang=en&model="), std::string::npos) << body;
    EXPECT_NE(body.find("&json=1&fa="), std::string::npos) << body;
    EXPECT_EQ(body.find("&id="), std::string::npos) << body;
    EXPECT_EQ(store().getString("device_id"), "4242");

    // The next run sends the id; this run's reply was taken, so a new one changes nothing.
    VORAN::getInstance()->resetForTest();
    const std::string second = logInAnswered(reply(200, "{\"USERID\":5000}"));
    EXPECT_TRUE(endsWith(second, "&id=4242")) << second;
    EXPECT_EQ(store().getString("device_id"), "5000");
    const std::string third = logInAnswered(reply(200, "{\"USERID\":6000}"));
    EXPECT_TRUE(endsWith(third, "&id=5000")) << third;
    EXPECT_EQ(store().getString("device_id"), "5000") << "a reply was taken this run already";
}

TEST_F(VORANTest, NativeIntIdIsSentAndMovedToText) {
    store().setInt("device_id", 777);
    const std::string body = logInAnswered(reply(200, "{}"));
    EXPECT_TRUE(endsWith(body, "&id=777")) << body;
    EXPECT_EQ(store().typeOf("device_id"), engine::KeyValueStore::Type::Text);
    EXPECT_EQ(store().getString("device_id"), "777");
}

TEST_F(VORANTest, RepliesTable) {
    struct Case {
        const char* why;
        int status;
        const char* body;
        const char* storedAfter;
        bool dialogAds;
        bool taken;  // later replies of the run are ignored
    } cases[] = {
        {"error status", 500, "{\"USERID\":1,\"DIALOGAD\":1}", "99", false, false},
        {"not JSON", 200, "<html>busy</html>", "99", false, false},
        {"JSON array", 200, "[1,2]", "99", false, false},
        {"empty body", 200, "", "99", false, false},
        {"dialog ads only", 200, "{\"DIALOGAD\":0}", "99", true, true},
        {"id as text is not an integer", 200, "{\"USERID\":\"12\"}", "99", false, true},
        {"id as fraction", 200, "{\"USERID\":1.5}", "99", false, true},
        {"id and dialog ads", 200, "{\"USERID\":31,\"DIALOGAD\":null}", "31", true, true},
    };
    for (const Case& c : cases) {
        VORAN::getInstance()->resetForTest();
        AdsManager::resetInstance();
        data().saveData("device_id", 99L, false);
        logInAnswered(reply(c.status, c.body));
        EXPECT_EQ(store().getString("device_id"), c.storedAfter) << c.why;
        EXPECT_EQ(VORAN::getInstance()->hasDialogAds(), c.dialogAds) << c.why;
        EXPECT_EQ(AdsManager::getInstance()->getHasDialogAds(), c.dialogAds) << c.why;
        logInAnswered(reply(200, "{\"USERID\":55}"));
        EXPECT_EQ(store().getString("device_id"), c.taken ? c.storedAfter : "55") << c.why;
    }
}

TEST_F(VORANTest, SecondLogInWhileInFlightSendsNothing) {
    server.setReply(kPath, reply(200, "{}"));
    VORAN::getInstance()->logIn();
    VORAN::getInstance()->logIn();
    settle();
    EXPECT_EQ(server.requests().size(), 1u);
    VORAN::getInstance()->logIn();
    settle();
    EXPECT_EQ(server.requests().size(), 2u) << "after the completion a new log-in goes out";
}

TEST_F(VORANTest, DeviceLanguageNotTheGameLanguageDecidesLang) {
    data().saveData("KEY_LANGUAGE", 0, true);
    DeviceLocale::setOverride("ja", "JP");
    const std::string body = logInAnswered(reply(200, "{}"));
    EXPECT_NE(body.find("&lang=ja&"), std::string::npos) << body;
}

TEST_F(VORANTest, FormValuesAreUrlEncoded) {
    struct Case {
        std::string model, version, expected;
    } cases[] = {
        {"Pixel 7", "1.0", "pn=p&pv=1.0&ov=14&lang=en&model=Pixel%207&json=1&fa=ad"},
        {"A&B=C", "2.0&id=1", "pn=p&pv=2.0%26id%3D1&ov=14&lang=en&model=A%26B%3DC&json=1&fa=ad"},
        {"x+y/z?%", "1.0-b_c~d", "pn=p&pv=1.0-b_c~d&ov=14&lang=en&model=x%2By%2Fz%3F%25&json=1&fa=ad"},
        {"機種", "1", "pn=p&pv=1&ov=14&lang=en&model=%E6%A9%9F%E7%A8%AE&json=1&fa=ad"},
    };
    for (const Case& c : cases) EXPECT_EQ(VORAN::buildForm("p", c.version, "14", false, c.model, "ad", 0), c.expected);
    EXPECT_EQ(VORAN::buildForm("p", "1", "14", true, "m", "ad", 12), "pn=p&pv=1&ov=14&lang=ja&model=m&json=1&fa=ad&id=12");
    EXPECT_EQ(VORAN::buildForm("p", "1", "14", false, "m", "", -5), "pn=p&pv=1&ov=14&lang=en&model=m&json=1&fa=");
}
