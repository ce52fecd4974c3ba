/*
 * Probes addresses through NetworkManager against a loopback server and checks which report the
 * listener gets. A request runs in HttpClient, and its outcome comes back through the main-thread
 * queue, so each case drains that queue while it waits. The listener is looked up when the report
 * runs, not when the probe is sent. The manager, the client and the queue are shared singletons,
 * hence the clean-up around each case.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/base/MainThreadQueue.h"
#include "engine/net/HttpClient.h"
#include "services/NetworkManager.h"
#include "support/LoopbackHttpServer.h"
#include "support/MainThreadWait.h"

namespace {

testsupport::LoopbackHttpServer::Reply okReply() {
    testsupport::LoopbackHttpServer::Reply reply;
    reply.body = "fine";
    return reply;
}

class Recorder : public NetworkConnectionListener {
public:
    void onNetworkConnectionSuccess(const std::string& url) override { reports.push_back("ok " + url); }
    void onNetworkConnectionFailed(const std::string& url) override { reports.push_back("failed " + url); }
    std::vector<std::string> reports;
};

class NetworkManagerTest : public ::testing::Test {
protected:
    void SetUp() override { engine::MainThreadQueue::getInstance().clear(); }
    void TearDown() override {
        // The listener is cleared first, because the recorder dies with the fixture while the
        // manager lives on. Then pending requests finish and their queued reports run, so that
        // none of them reaches the next case.
        NetworkManager::getInstance()->setListener(nullptr);
        testsupport::drainMainThreadUntil([] { return engine::HttpClient::getInstance().inFlight() == 0; });
        engine::MainThreadQueue::getInstance().drain();
    }
    // Stops at count or more; a case that cares about extra reports has to check the exact size
    // afterwards.
    bool waitForReports(size_t count) {
        return testsupport::drainMainThreadUntil([&] { return recorder.reports.size() >= count; });
    }
    testsupport::LoopbackHttpServer server;
    Recorder recorder;
};

}  // namespace

TEST_F(NetworkManagerTest, ReportsSuccessAndFailureWithTheProbedUrl) {
    server.setReply("/probe", okReply());
    const std::string reachable = server.url("/probe");
    const std::string missing = server.url("/missing");
    // Four outcomes are covered: a good reply, a path without a set reply, a port where nothing
    // listens, and a name under .invalid, which is reserved and never resolves.
    const std::string refused = "http://127.0.0.1:" + std::to_string(testsupport::LoopbackHttpServer::unusedPort()) + "/";
    const std::string unresolvable = "http://no-such-host.invalid/";

    NetworkManager::getInstance()->setListener(&recorder);
    for (const std::string& url : {reachable, missing, refused, unresolvable}) {
        // Emptied for each address, so front() is the report for this probe and not for an earlier
        // one.
        recorder.reports.clear();
        NetworkManager::getInstance()->checkConnection(url);
        ASSERT_TRUE(waitForReports(1)) << url;
        EXPECT_EQ(recorder.reports.front(), (url == reachable ? "ok " : "failed ") + url);
    }
    EXPECT_EQ(server.requests().front().method, "GET");
}

TEST_F(NetworkManagerTest, ReportGoesToTheListenerSetWhenItRuns) {
    server.setReply("/probe", okReply());
    // No listener: the probe runs and tells no one.
    NetworkManager::getInstance()->checkConnection(server.url("/probe"));
    ASSERT_TRUE(testsupport::drainMainThreadUntil([] { return engine::HttpClient::getInstance().inFlight() == 0; }));
    engine::MainThreadQueue::getInstance().drain();

    // Cleared after the probe was sent: not called.
    NetworkManager::getInstance()->setListener(&recorder);
    NetworkManager::getInstance()->checkConnection(server.url("/probe"));
    NetworkManager::getInstance()->setListener(nullptr);
    ASSERT_TRUE(testsupport::drainMainThreadUntil([] { return engine::HttpClient::getInstance().inFlight() == 0; }));
    // inFlight() reaching 0 does not prove that the report has run. The two drains give it, and
    // work queued by the first drain, a chance to run before the recorder is checked.
    engine::MainThreadQueue::getInstance().drain();
    engine::MainThreadQueue::getInstance().drain();
    EXPECT_TRUE(recorder.reports.empty());

    // Two probes at once report separately.
    NetworkManager::getInstance()->setListener(&recorder);
    NetworkManager::getInstance()->checkConnection(server.url("/probe"));
    NetworkManager::getInstance()->checkConnection(server.url("/probe"));
    ASSERT_TRUE(waitForReports(2));
    // The wait accepts two or more reports, so the exact count is checked separately.
    EXPECT_EQ(recorder.reports.size(), 2u);
}
