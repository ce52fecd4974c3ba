#include <gtest/gtest.h>

#include <optional>
#include <thread>
#include <vector>

#include "engine/base/MainThreadQueue.h"
#include "engine/net/HttpClient.h"
#include "support/LoopbackHttpServer.h"
#include "support/MainThreadWait.h"

using engine::HttpClient;
using engine::HttpRequest;
using engine::HttpResponse;
using testsupport::LoopbackHttpServer;

namespace {

class HttpClientTest : public ::testing::Test {
protected:
    void SetUp() override { engine::MainThreadQueue::getInstance().clear(); }

    // Sends one request through the queue and waits (draining the main-thread queue) for its
    // completion.
    std::optional<HttpResponse> fetch(HttpRequest request, bool immediate = false) {
        std::optional<HttpResponse> result;
        request.callback = [&](HttpClient*, const HttpResponse& r) {
            EXPECT_EQ(std::this_thread::get_id(), mainThread);
            result = r;
        };
        if (immediate)
            HttpClient::getInstance().sendImmediate(std::move(request));
        else
            HttpClient::getInstance().send(std::move(request));
        EXPECT_TRUE(testsupport::drainMainThreadUntil([&] { return result.has_value(); }));
        return result;
    }

    static HttpRequest get(const std::string& url, const std::string& tag = "") {
        HttpRequest r;
        r.url = url;
        r.tag = tag;
        return r;
    }

    std::thread::id mainThread = std::this_thread::get_id();
    LoopbackHttpServer server;
};

}  // namespace

TEST_F(HttpClientTest, GetDeliversStatusBodyAndHeadersOnTheMainThread) {
    LoopbackHttpServer::Reply list(200, "{\"App1\":{}}");
    list.headers = {{"X-Kind", "list"}};
    server.setReply("/list", list);
    bool ranEarly = false;
    HttpRequest request = get(server.url("/list?os=android&l=ja"), "CrossPromotionAdJson");
    request.callback = [&](HttpClient*, const HttpResponse&) { ranEarly = true; };
    HttpClient::getInstance().send(request);
    ASSERT_TRUE(server.waitForRequests(1, 10000));
    EXPECT_FALSE(ranEarly);  // nothing runs before the main thread drains
    testsupport::drainMainThreadUntil([&] { return ranEarly; });

    auto response = fetch(get(server.url("/list?os=android&l=ja"), "CrossPromotionAdJson"));
    ASSERT_TRUE(response);
    EXPECT_TRUE(response->succeeded);
    EXPECT_EQ(response->statusCode, 200);
    EXPECT_EQ(response->body, "{\"App1\":{}}");
    EXPECT_EQ(response->request.tag, "CrossPromotionAdJson");
    EXPECT_NE(std::find(response->headers.begin(), response->headers.end(), "X-Kind: list"),
              response->headers.end());
    EXPECT_TRUE(response->errorText.empty());

    auto seen = server.requests();
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[1].method, "GET");
    EXPECT_EQ(seen[1].path, "/list");
    EXPECT_EQ(seen[1].query, "os=android&l=ja");
}

TEST_F(HttpClientTest, PostSendsBodyAndHeaderLinesAsGiven) {
    server.setReply("/voran/post/post_android.php", {200, "{\"USERID\":12}"});
    HttpRequest request;
    request.type = HttpRequest::Type::Post;
    request.url = server.url("/voran/post/post_android.php");
    request.headers = {"Authorization: Basic dXNlcjpwYXNzd29yZA=="};
    request.body = "pn=a.b&pv=1.0&json=1&fa=";
    request.body += std::string(3000, 'z');  // large enough for curl to ask 100-continue
    request.tag = "VORAN";
    auto response = fetch(request);
    ASSERT_TRUE(response);
    EXPECT_TRUE(response->succeeded);
    EXPECT_EQ(response->body, "{\"USERID\":12}");

    auto seen = server.requests();
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].method, "POST");
    EXPECT_EQ(seen[0].body, request.body);
    EXPECT_EQ(seen[0].header("authorization"), "Basic dXNlcjpwYXNzd29yZA==");
}

TEST_F(HttpClientTest, FailuresCompleteWithFailureStatus) {
    server.setReply("/broken", {500, "oops"});
    struct Case {
        const char* name;
        std::string url;
        long status;
        std::string body;
    };
    const Case cases[] = {
        {"unknown path", server.url("/missing"), 404, "not found"},
        {"server error", server.url("/broken"), 500, "oops"},
        {"refused", "http://127.0.0.1:" + std::to_string(LoopbackHttpServer::unusedPort()) + "/", -1, ""},
        {"other scheme", "ftp://127.0.0.1:" + std::to_string(server.port()) + "/", -1, ""},
        {"malformed", "http://[::1", -1, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (bool immediate : {false, true}) {
            auto response = fetch(get(c.url, c.name), immediate);
            ASSERT_TRUE(response);
            EXPECT_FALSE(response->succeeded);
            EXPECT_EQ(response->statusCode, c.status);
            EXPECT_EQ(response->body, c.body);
            EXPECT_FALSE(response->errorText.empty());
            EXPECT_EQ(response->request.tag, c.name);
        }
    }
    EXPECT_EQ(HttpClient::getInstance().inFlight(), 0u);
}

TEST_F(HttpClientTest, StalledServerEndsInATimeOutNotAHang) {
    server.setReply("/slow", {200, "late", 60000});
    auto& client = HttpClient::getInstance();
    long savedRead = client.getTimeoutForRead();
    client.setTimeoutForRead(1);
    auto response = fetch(get(server.url("/slow")));
    client.setTimeoutForRead(savedRead);
    ASSERT_TRUE(response);
    EXPECT_FALSE(response->succeeded);
    EXPECT_EQ(response->statusCode, -1);
    EXPECT_FALSE(response->errorText.empty());
}

TEST_F(HttpClientTest, QueuedRequestsRunInOrderAndImmediateOnesPassTheQueue) {
    server.setReply("/slow", {200, "slow", 1500});
    server.setReply("/a", {200, "a"});
    server.setReply("/b", {200, "b"});
    server.setReply("/probe", {200, "probe"});
    std::vector<std::string> order;
    auto record = [&](HttpClient*, const HttpResponse& r) { order.push_back(r.body); };
    auto& client = HttpClient::getInstance();
    for (const char* path : {"/slow", "/a", "/b"}) {
        HttpRequest r = get(server.url(path));
        r.callback = record;
        client.send(r);
    }
    HttpRequest probe = get(server.url("/probe"));
    probe.callback = record;
    client.sendImmediate(probe);
    ASSERT_TRUE(testsupport::drainMainThreadUntil([&] { return order.size() == 4; }));
    EXPECT_EQ(order, (std::vector<std::string>{"probe", "slow", "a", "b"}));
}
