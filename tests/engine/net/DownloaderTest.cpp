#include <gtest/gtest.h>

#include <memory>
#include <optional>

#include "engine/base/MainThreadQueue.h"
#include "engine/net/Downloader.h"
#include "engine/net/HttpClient.h"
#include "support/LoopbackHttpServer.h"
#include "support/MainThreadWait.h"

using engine::Downloader;
using testsupport::LoopbackHttpServer;

namespace {

struct Outcome {
    std::string identifier;
    std::string url;
    std::vector<uint8_t> data;
    int errorCode = 0;
    bool success = false;
};

class DownloaderTest : public ::testing::Test {
protected:
    void SetUp() override { engine::MainThreadQueue::getInstance().clear(); }

    void listen(Downloader& downloader) {
        downloader.setOnDataTaskSuccess([this](const Downloader::Task& t, std::vector<uint8_t>& d) {
            outcome = Outcome{t.identifier, t.requestUrl, d, 0, true};
        });
        downloader.setOnTaskError([this](const Downloader::Task& t, int code, const std::string&) {
            outcome = Outcome{t.identifier, t.requestUrl, {}, code, false};
        });
    }

    LoopbackHttpServer server;
    std::optional<Outcome> outcome;
};

}  // namespace

TEST_F(DownloaderTest, DataArrivesWholeOnTheMainThread) {
    std::string png("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16);
    server.setReply("/img/app1.png", {200, png});
    Downloader downloader;
    listen(downloader);
    downloader.createDownloadDataTask(server.url("/img/app1.png"), "CrossPromotion.png");
    ASSERT_TRUE(testsupport::drainMainThreadUntil([&] { return outcome.has_value(); }));
    EXPECT_TRUE(outcome->success);
    EXPECT_EQ(outcome->identifier, "CrossPromotion.png");
    EXPECT_EQ(outcome->url, server.url("/img/app1.png"));
    EXPECT_EQ(std::string(outcome->data.begin(), outcome->data.end()), png);
}

TEST_F(DownloaderTest, FailuresGoToTheErrorCallbackOrToNoOne) {
    Downloader downloader;
    listen(downloader);
    downloader.createDownloadDataTask(server.url("/missing.png"), "CrossPromotion.png");
    ASSERT_TRUE(testsupport::drainMainThreadUntil([&] { return outcome.has_value(); }));
    EXPECT_FALSE(outcome->success);
    EXPECT_EQ(outcome->errorCode, 404);

    outcome.reset();
    std::string refused = "http://127.0.0.1:" + std::to_string(LoopbackHttpServer::unusedPort()) + "/x";
    downloader.createDownloadDataTask(refused, "x");
    ASSERT_TRUE(testsupport::drainMainThreadUntil([&] { return outcome.has_value(); }));
    EXPECT_EQ(outcome->errorCode, -1);

    // Without an error callback a failure is simply not reported.
    Downloader silent;
    bool called = false;
    silent.setOnDataTaskSuccess([&](const Downloader::Task&, std::vector<uint8_t>&) { called = true; });
    silent.createDownloadDataTask(server.url("/missing.png"));
    ASSERT_TRUE(server.waitForRequests(2, 10000));
    testsupport::drainMainThreadUntil([] { return engine::HttpClient::getInstance().inFlight() == 0; });
    EXPECT_FALSE(called);
}

TEST_F(DownloaderTest, LatestCallbackIsUsedAndADestroyedDownloaderReportsNothing) {
    server.setReply("/slow.png", {200, "data", 300});
    auto downloader = std::make_unique<Downloader>();
    int first = 0, second = 0;
    downloader->setOnDataTaskSuccess([&](const Downloader::Task&, std::vector<uint8_t>&) { ++first; });
    downloader->createDownloadDataTask(server.url("/slow.png"));
    downloader->setOnDataTaskSuccess([&](const Downloader::Task&, std::vector<uint8_t>&) { ++second; });
    ASSERT_TRUE(testsupport::drainMainThreadUntil([&] { return second == 1; }));
    EXPECT_EQ(first, 0);

    downloader->createDownloadDataTask(server.url("/slow.png"));
    downloader.reset();
    testsupport::drainMainThreadUntil([] { return engine::HttpClient::getInstance().inFlight() == 0; });
    EXPECT_EQ(second, 1);
}
