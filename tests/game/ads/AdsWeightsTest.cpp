/*
 * Checks how the manager picks a network by weight and how a server's reply may change the
 * weights. The pick takes its number from a function passed in, so the table can fix each draw.
 * Replies are tested by calling the completion handlers directly, and once end to end against a
 * local HTTP server. Creating a unit writes the starting weight that the reply then acts on.
 */
#include <climits>

#include "AdsFixture.h"
#include "engine/net/HttpResponse.h"
#include "support/LoopbackHttpServer.h"

namespace {

using AdsWeightsTest = AdsTest;
using Table = AdsManager::RatioTable;

// The draw, modulo the sum of the positive weights, is compared with a running sum, and the first
// network whose sum exceeds it wins. With Admob 2 and AnyThink 3 the total is 5: draws 0 and 1
// give Admob, 2 to 4 give AnyThink, and 5 wraps to 0 and gives Admob again.
TEST_F(AdsWeightsTest, WeightedPickWithAControlledDraw) {
    struct Case {
        const char* why;
        Table table;
        unsigned long long draw;
        AdNetwork expected;
    } cases[] = {
        {"empty table", {}, 0, AdNetwork::None},
        {"all zero or negative", {{AdNetwork::Admob, 0}, {AdNetwork::Nend, -4}}, 3, AdNetwork::None},
        {"one positive weight", {{AdNetwork::Admob, 0}, {AdNetwork::Fluct, 7}}, 123456, AdNetwork::Fluct},
        {"draw 0 picks the first", {{AdNetwork::Admob, 2}, {AdNetwork::AnyThink, 3}}, 0, AdNetwork::Admob},
        {"draw 1", {{AdNetwork::Admob, 2}, {AdNetwork::AnyThink, 3}}, 1, AdNetwork::Admob},
        {"a draw equal to a sum goes to the next", {{AdNetwork::Admob, 2}, {AdNetwork::AnyThink, 3}}, 2,
         AdNetwork::AnyThink},
        {"last draw", {{AdNetwork::Admob, 2}, {AdNetwork::AnyThink, 3}}, 4, AdNetwork::AnyThink},
        {"draw taken modulo the total", {{AdNetwork::Admob, 2}, {AdNetwork::AnyThink, 3}}, 5, AdNetwork::Admob},
        {"negative weights skipped between", {{AdNetwork::Adfurikun, 1}, {AdNetwork::Admob, -9}, {AdNetwork::Nend, 1}},
         1, AdNetwork::Nend},
        // Sums past 32 bits: the total is 3 * INT_MAX and the last third belongs to Nend.
        {"weights whose sum passes 32 bits",
         {{AdNetwork::Admob, INT_MAX}, {AdNetwork::AnyThink, INT_MAX}, {AdNetwork::Nend, INT_MAX}},
         2ull * INT_MAX + 5, AdNetwork::Nend},
        {"big weights, middle", {{AdNetwork::Admob, INT_MAX}, {AdNetwork::AnyThink, INT_MAX}}, 1ull * INT_MAX,
         AdNetwork::AnyThink},
    };
    for (const Case& c : cases) {
        int draws = 0;
        const AdNetwork picked = AdsManager::pickAdNetwork(c.table, [&] {
            ++draws;
            return c.draw;
        });
        EXPECT_EQ(picked, c.expected) << c.why;
        EXPECT_EQ(draws, c.expected == AdNetwork::None ? 0 : 1) << c.why << ": one draw, even for one candidate";
    }
    // The random pick draws from the C library's sequence.
    std::srand(7);
    // Reads the first value of the sequence, then seeds again so that the pick receives the same
    // one. Another draw in between would shift the sequence and break the comparison.
    const int first = std::rand();
    std::srand(7);
    const Table table = {{AdNetwork::Admob, 2}, {AdNetwork::AnyThink, 3}};
    EXPECT_EQ(ads().getRandomAdNework(table), first % 5 < 2 ? AdNetwork::Admob : AdNetwork::AnyThink);
}

engine::HttpResponse reply(long status, const std::string& body) {
    engine::HttpResponse response;
    response.statusCode = status;
    response.succeeded = status >= 200 && status < 300;
    response.body = body;
    return response;
}

// A reply changes a weight that is above zero, so 0 and -1 survive a 7. Names are case-sensitive,
// the value must be an integer and not text, and a body that is no object or a status of 404
// leaves the weight as it was.
TEST_F(AdsWeightsTest, WeightRepliesTable) {
    struct Case {
        const char* why;
        int admobBefore;
        long status;
        const char* body;
        int admobAfter;
    } cases[] = {
        {"re-weighs a weighted network", 2, 200, R"({"admob":7})", 7},
        {"cannot turn a network on", 0, 200, R"({"admob":7})", 0},
        {"negative stays off", -1, 200, R"({"admob":7})", -1},
        {"can turn a network off", 2, 200, R"({"admob":0})", 0},
        {"status 404", 2, 404, R"({"admob":7})", 2},
        {"an array body", 2, 200, R"([{"admob":7}])", 2},
        {"no JSON", 2, 200, "admob=7", 2},
        {"names match exactly", 2, 200, R"({"AdMob":7})", 2},
        {"not an integer", 2, 200, R"({"admob":"7"})", 2},
        {"other members ignored", 2, 200, R"({"unknown":1,"nend":3})", 2},
    };
    // Keeps the former setting so that it can be put back after the table.
    const bool quiet = engine::setLogQuiet(true);
    for (const Case& c : cases) {
        AdsManager::resetInstance();
        // The weight a create would have written.
        const std::string json = std::string(R"({"android":{"admob":{"interstitials":{"a":{"unitid":"u","ratio":)") +
                                 std::to_string(c.admobBefore) + "}}}}}";
        ASSERT_TRUE(loadConfig(json));
        ads().createInterstitialAdmob("a", false);
        ASSERT_EQ(ads().getInterstitialRatios().at(AdNetwork::Admob), c.admobBefore);
        const Table videosBefore = ads().getVideoRatios();
        ads().onInterstitialRatioHttpRequestCompleted(nullptr, reply(c.status, c.body));
        EXPECT_EQ(ads().getInterstitialRatios().at(AdNetwork::Admob), c.admobAfter) << c.why;
        // One row sends a weight for nend too, but no nend unit was created, so its weight is 0
        // and stays there.
        EXPECT_EQ(ads().getInterstitialRatios().at(AdNetwork::Nend), 0) << c.why;
        ads().onVideoRatioHttpRequestCompleted(nullptr, reply(c.status, c.body));
        EXPECT_EQ(ads().getVideoRatios(), videosBefore) << c.why << ": the video reply changes nothing";
    }
    engine::setLogQuiet(quiet);
}

TEST_F(AdsWeightsTest, WeightRequestGoesOverHttp) {
    testsupport::LoopbackHttpServer server;
    server.setReply("/ratio", {200, R"({"anythink":9})"});
    ASSERT_TRUE(loadConfig(anyThinkOnlyConfig()));
    // Writes the weight 3 first, because the reply's 9 would be ignored for a network at 0.
    ads().createInterstitialAnyThink("default", false);
    ads().setInterstitialRatio(server.url("/ratio?x=1"));
    ASSERT_TRUE(Jvm::drainUntil([&] { return ads().getInterstitialRatios().at(AdNetwork::AnyThink) == 9; }));
    ASSERT_EQ(server.requests().size(), 1u);
    EXPECT_EQ(server.requests()[0].method, "GET");
    EXPECT_EQ(server.requests()[0].target, "/ratio?x=1");
}

}  // namespace
