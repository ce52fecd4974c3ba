/*
 * Calls the ad manager's operations for each network and checks what reaches the Java side, read
 * back from a call log, along with what changes in the manager: the two weight tables, the banner
 * list and the showing flag. The first test walks a table of rows over one loaded configuration,
 * the second repeats some of the operations with none loaded, and the third follows one
 * full-screen ad through refused and forced shows. The log has to be cleared before the calls
 * under test, because the checks compare complete name lists or counts.
 */
#include "AdsFixture.h"

namespace {

// Every network with every unit the adapters read, each identifier and weight distinct, so a
// swapped or misread member shows in the Java call or the weight table.
const char* everyNetworkConfig() {
    // Nested as platform, network, ad format and unit name. Where a network has two units, the
    // second guards against reading the wrong one: the "other" interstitial weighs 5 while its row
    // expects 81, and the "second" unit weighs 102 against 101 for the default. A new entry needs
    // values used nowhere else, or a mix-up could pass unnoticed.
    return R"({"android":{
      "adfurikun":{"interstitials":{"default":{"appid":"af_i","ratio":11}},
                   "videos":{"default":{"appid":"af_v","ratio":12}},
                   "nativevideos":{"default":{"appid":"af_n"}}},
      "adgeneration":{"banners":{"default":{"unitid":"ag_b"}}},
      "admob":{"banners":{"default":{"unitid":"am_b"}},
               "interstitials":{"default":{"unitid":"am_i","ratio":31}},
               "videos":{"default":{"unitid":"am_v","ratio":32}}},
      "fluct":{"interstitials":{"default":{"groupid":"fl_ig","unitid":"fl_iu","ratio":61}},
               "videos":{"default":{"groupid":"fl_vg","unitid":"fl_vu","ratio":62}}},
      "imobile":{"pid":"im_p","mid":"im_m","interstitials":{"default":{"sid":"im_s","ratio":71}}},
      "ironsource":{"appkey":"is_k","banners":{"default":{"placement":"is_b"}},
                    "interstitials":{"default":{"ratio":81},"other":{"ratio":5}},
                    "videos":{"default":{"ratio":82}}},
      "mintegral":{"appid":"mi_a","apikey":"mi_k","banners":{"default":{"placement":"mi_bp","unitid":"mi_bu"}},
                   "interstitials":{"default":{"placement":"mi_ip","unitid":"mi_iu","ratio":91}},
                   "videos":{"default":{"placement":"mi_vp","unitid":"mi_vu","ratio":92}}},
      "nend":{"interstitials":{"default":{"apikey":"ne_k","spotid":"ne_s","ratio":101},
                               "second":{"apikey":"ne_k2","spotid":"ne_s2","ratio":102}}}}})";
}

using Strings = std::vector<std::string>;

// The eight placement floats 1 to 8 as the Java side logs them.
Strings withPlacement(Strings head, Strings tail = {}) {
    // Puts the floats between the leading and the trailing arguments. A head of {"5", "am_b"}
    // becomes "5", "am_b", "1.0" and so on up to "8.0", ten entries in all. Eight different
    // numbers make two swapped coordinates show up.
    for (int i = 1; i <= 8; ++i) head.push_back(std::to_string(i) + ".0");
    head.insert(head.end(), tail.begin(), tail.end());
    return head;
}

// Which of the manager's two weight tables a row is expected to change; None means that both must
// stay as they were.
enum class Table { None, Interstitial, Video };

// One operation and all its expected effects. The network and weight are read only when the table
// isn't None, so the other rows fill them with AdNetwork::None and 0.
struct Row {
    const char* what;
    // Takes the manager as a parameter, so the rows can be built before the configuration is
    // loaded.
    std::function<void(AdsManager&)> action;
    const char* javaCall;
    // Compared as text and in order, with flags written as "true" or "false" and numbers as the
    // Java side logs them.
    Strings args;
    Table table;  // the weight table the row writes, if any
    AdNetwork network;
    int weight;
    size_t banners;  // banner objects the row adds
};

using AdsAdaptersTest = AdsTest;

// The rows share one manager, so weights and banners pile up from row to row. Each row is
// therefore checked against a snapshot taken just before it and not against fixed totals, which
// lets rows be added without touching the others.
TEST_F(AdsAdaptersTest, EachAdapterPassesItsUnitsIdentifiersInOrderAndTakesItsWeight) {
    // The last row is the least obvious: it names two units, "second" and "default". The Java call
    // gets the key and spot of "second" followed by those of "default", but only the weight of
    // "second", 102, goes into the interstitial table.
    const Row rows[] = {
        {"init Adfurikun", [](AdsManager& a) { a.initAdfurikun(); }, "initAdfurikun", {}, Table::None, AdNetwork::None, 0, 0},
        {"Adfurikun interstitial", [](AdsManager& a) { a.createInterstitialAdfurikun("default", true); },
         "createAdfurikunInterstitial", {"af_i", "true"}, Table::Interstitial, AdNetwork::Adfurikun, 11, 0},
        {"Adfurikun video", [](AdsManager& a) { a.createVideoAdfurikun("default"); }, "createAdfurikunVideo", {"af_v"},
         Table::Video, AdNetwork::Adfurikun, 12, 0},
        {"Adfurikun native video: no weight, no banner",
         [](AdsManager& a) { a.createVideoAdfurikunNative("default", 1, 2, 3, 4, 5, 6, 7, 8); },
         "createAdfurikunNativeVideo", withPlacement({"af_n"}), Table::None, AdNetwork::None, 0, 0},
        {"Adfurikun native show", [](AdsManager& a) { a.showVideoAdfurikunNative(); }, "showAdfurikunNativeVideo", {},
         Table::None, AdNetwork::None, 0, 0},
        {"Adfurikun native hide", [](AdsManager& a) { a.hideVideoAdfurikunNative(); }, "hideAdfurikunNativeVideo", {},
         Table::None, AdNetwork::None, 0, 0},
        {"init AdGeneration", [](AdsManager& a) { a.initAdGeneration(); }, "initAdGeneration", {}, Table::None,
         AdNetwork::None, 0, 0},
        {"AdGeneration banner",
         [](AdsManager& a) { a.createBannerAdGeneration(4, "default", 1, 2, 3, 4, 5, 6, 7, 8, true); },
         "createAdGenerationBanner", withPlacement({"4", "ag_b"}, {"true"}), Table::None, AdNetwork::None, 0, 1},
        {"init AdMob", [](AdsManager& a) { a.initAdmob(); }, "initAdmob", {}, Table::None, AdNetwork::None, 0, 0},
        {"AdMob banner", [](AdsManager& a) { a.createBannerAdmob(5, "default", 1, 2, 3, 4, 5, 6, 7, 8); },
         "createAdmobBanner", withPlacement({"5", "am_b"}), Table::None, AdNetwork::None, 0, 1},
        {"AdMob interstitial", [](AdsManager& a) { a.createInterstitialAdmob("default", false); },
         "createAdmobInterstitial", {"am_i", "false"}, Table::Interstitial, AdNetwork::Admob, 31, 0},
        {"AdMob video", [](AdsManager& a) { a.createVideoAdmob("default"); }, "createAdmobVideo", {"am_v"},
         Table::Video, AdNetwork::Admob, 32, 0},
        {"init Fluct", [](AdsManager& a) { a.initFluct(); }, "initFluct", {}, Table::None, AdNetwork::None, 0, 0},
        {"Fluct interstitial", [](AdsManager& a) { a.createInterstitialFluct("default", true); },
         "createFluctInterstitial", {"fl_ig", "fl_iu", "true"}, Table::Interstitial, AdNetwork::Fluct, 61, 0},
        {"Fluct video", [](AdsManager& a) { a.createVideoFluct("default"); }, "createFluctVideo", {"fl_vg", "fl_vu"},
         Table::Video, AdNetwork::Fluct, 62, 0},
        {"init i-mobile", [](AdsManager& a) { a.initImobile(); }, "initImobile", {"im_p", "im_m"}, Table::None,
         AdNetwork::None, 0, 0},
        {"i-mobile interstitial", [](AdsManager& a) { a.createInterstitialImobile("default", true); }, "createImobile",
         {"im_s", "true"}, Table::Interstitial, AdNetwork::Imobile, 71, 0},
        {"init IronSource", [](AdsManager& a) { a.initIronSource(); }, "initIronSource", {"is_k"}, Table::None,
         AdNetwork::None, 0, 0},
        {"IronSource banner", [](AdsManager& a) { a.createBannerIronSource(6, "default", 1, 2, 3, 4, 5, 6, 7, 8); },
         "createIronSourceBanner", withPlacement({"6", "is_b"}), Table::None, AdNetwork::None, 0, 1},
        {"IronSource interstitial: the unit \"default\" only", [](AdsManager& a) { a.createInterstitialIronSource(); },
         "createIronSourceInterstitial", {}, Table::Interstitial, AdNetwork::IronSource, 81, 0},
        {"IronSource video", [](AdsManager& a) { a.createVideoIronSource(); }, "createIronSourceVideo", {},
         Table::Video, AdNetwork::IronSource, 82, 0},
        {"init Mintegral", [](AdsManager& a) { a.initMintegral(); }, "initMintegral", {"mi_a", "mi_k"}, Table::None,
         AdNetwork::None, 0, 0},
        {"Mintegral banner", [](AdsManager& a) { a.createBannerMintegral(7, "default", 1, 2, 3, 4, 5, 6, 7, 8); },
         "createMintegralBanner", withPlacement({"7", "mi_bp", "mi_bu"}), Table::None, AdNetwork::None, 0, 1},
        {"Mintegral interstitial", [](AdsManager& a) { a.createInterstitialMintegral("default", false); },
         "createMintegralInterstitial", {"mi_ip", "mi_iu", "false"}, Table::Interstitial, AdNetwork::Mintegral, 91, 0},
        {"Mintegral video", [](AdsManager& a) { a.createVideoMintegral("default"); }, "createMintegralVideo",
         {"mi_vp", "mi_vu"}, Table::Video, AdNetwork::Mintegral, 92, 0},
        {"init Nend", [](AdsManager& a) { a.initNend(); }, "initNend", {}, Table::None, AdNetwork::None, 0, 0},
        {"Nend interstitial: no weight", [](AdsManager& a) { a.createInterstitialNend("default"); },
         "createNendInterstitial", {"ne_k", "ne_s"}, Table::None, AdNetwork::None, 0, 0},
        {"Nend full board: no weight", [](AdsManager& a) { a.createFullBoardNend("second", true); },
         "createNendFullBoard", {"ne_k2", "ne_s2", "true"}, Table::None, AdNetwork::None, 0, 0},
        {"Nend interstitial video: the first unit's ids first, its weight only",
         [](AdsManager& a) { a.createInterstitialVideoNend("second", "default", false); },
         "createNendInterstitialVideo", {"ne_k2", "ne_s2", "ne_k", "ne_s", "false"}, Table::Interstitial,
         AdNetwork::Nend, 102, 0},
    };
    // Without the configuration the rows that need a unit would all fail for the same reason, so
    // the test stops here.
    ASSERT_TRUE(loadConfig(everyNetworkConfig()));
    for (const Row& row : rows) {
        // Copies, not references: they are edited below into the expected tables and must not
        // follow the manager's own.
        AdsManager::RatioTable interstitials = ads().getInterstitialRatios();
        AdsManager::RatioTable videos = ads().getVideoRatios();
        const size_t banners = ads().getBannerList().size();
        // Cleared right before the action, so calls made while loading or by earlier rows don't
        // count.
        Jvm::clearCallLog();
        row.action(ads());
        // Compares the whole list of names, so an extra call fails as well as a missing or wrong
        // one.
        EXPECT_EQ(javaCallNames(), Strings{row.javaCall}) << row.what << ": one bridge call";
        Strings args;
        // Fills the arguments of the latest call with that name. If there was none the test stops,
        // as there is nothing to compare.
        ASSERT_TRUE(Jvm::lastCall(row.javaCall, args)) << row.what;
        EXPECT_EQ(args, row.args) << row.what;
        // Only the one expected entry changes in the copy, and then both tables are compared in
        // full. The Fluct video row, for instance, sets 62 among the videos while the interstitial
        // table must keep its 61, so a weight filed under the wrong network or in the wrong table
        // is caught.
        if (row.table == Table::Interstitial) interstitials[row.network] = row.weight;
        if (row.table == Table::Video) videos[row.network] = row.weight;
        EXPECT_EQ(ads().getInterstitialRatios(), interstitials) << row.what;
        EXPECT_EQ(ads().getVideoRatios(), videos) << row.what;
        // The banner rows add one object each and the other rows none.
        EXPECT_EQ(ads().getBannerList().size(), banners + row.banners) << row.what;
    }
}

// Before the configuration has loaded every unit is absent: only the operations that read no
// identifier reach the Java side, and the Nend shows do nothing.
TEST_F(AdsAdaptersTest, WithoutAConfigurationOnlyTheOperationsThatReadNoIdentifierCall) {
    // A smaller table than the one above: only the name of the Java call is checked, not its
    // arguments or weights.
    struct Case {
        const char* what;
        std::function<void(AdsManager&)> action;
        const char* javaCall;  // null: nothing reaches the Java side
    } cases[] = {
        {"init Adfurikun", [](AdsManager& a) { a.initAdfurikun(); }, "initAdfurikun"},
        {"init AdMob", [](AdsManager& a) { a.initAdmob(); }, "initAdmob"},
        {"IronSource interstitial", [](AdsManager& a) { a.createInterstitialIronSource(); },
         "createIronSourceInterstitial"},
        {"IronSource video", [](AdsManager& a) { a.createVideoIronSource(); }, "createIronSourceVideo"},
        {"native video show", [](AdsManager& a) { a.showVideoAdfurikunNative(); }, "showAdfurikunNativeVideo"},
        {"init i-mobile", [](AdsManager& a) { a.initImobile(); }, nullptr},
        {"init Mintegral", [](AdsManager& a) { a.initMintegral(); }, nullptr},
        {"AdMob interstitial", [](AdsManager& a) { a.createInterstitialAdmob("default", false); }, nullptr},
        {"AdMob banner", [](AdsManager& a) { a.createBannerAdmob(0, "default", 0, 0, 1, 1, 1, 1, 1, 1); }, nullptr},
        {"Nend full board", [](AdsManager& a) { a.createFullBoardNend("default", false); }, nullptr},
        {"Nend interstitial show", [](AdsManager& a) { a.showInterstitialNend(true); }, nullptr},
        {"Nend full-board show", [](AdsManager& a) { a.showFullBoardNend("default", true); }, nullptr},
    };
    AdsManager& manager = ads();  // built first: its construction registers the callbacks
    for (const Case& c : cases) {
        Jvm::clearCallLog();
        c.action(manager);
        // A null name has to become an empty list, since building a string from a null pointer is
        // undefined behaviour.
        EXPECT_EQ(javaCallNames(), c.javaCall ? Strings{c.javaCall} : Strings{}) << c.what;
    }
    // The banner request was refused before a banner object was made, so the list holds no entry
    // without an ad behind it.
    EXPECT_TRUE(ads().getBannerList().empty());
    // The two Nend shows were forced, and even so they must not leave the manager marked as
    // interrupting.
    EXPECT_FALSE(ads().isInterrupting());
    // The IronSource interstitial did reach the Java side, but with no unit to read a weight from
    // its entry is 0.
    EXPECT_EQ(ads().getInterstitialRatios().at(AdNetwork::IronSource), 0) << "an absent unit weighs 0";
}

// The full board shows without waiting for the configuration flag but needs its unit; with
// one showing, only force goes ahead, and the flag stays set.
TEST_F(AdsAdaptersTest, NendFullBoardShow) {
    ASSERT_TRUE(loadConfig(everyNetworkConfig()));
    // Starts the show counts below from zero.
    Jvm::clearCallLog();
    // A show for an unknown unit must leave the showing flag unset, or the next unforced show
    // would be turned away.
    ads().showFullBoardNend("nosuchunit", false);
    EXPECT_FALSE(ads().isInterstitialShowing());
    ads().showFullBoardNend("second", false);
    // The same request while the first is still showing: it must be dropped, so the count stays at
    // 1.
    ads().showFullBoardNend("second", false);
    EXPECT_EQ(Jvm::countCalls("showNendFullBoard"), 1);
    // Force gets past the showing flag, which brings the count to 2.
    ads().showFullBoardNend("second", true);
    EXPECT_EQ(Jvm::countCalls("showNendFullBoard"), 2);
    EXPECT_TRUE(ads().isInterstitialShowing());
    Strings args;
    ASSERT_TRUE(Jvm::lastCall("showNendFullBoard", args));
    // The show passes the unit's spot id and the force flag but not its API key, unlike the create
    // call. These are the arguments of the last, forced show.
    EXPECT_EQ(args, (Strings{"ne_s2", "true"}));
}

}  // namespace
