/*
 * Checks that Settings has non-empty built-in values, that set() overrides one of them until
 * reset(), and that an unknown name reads as empty text.
 */
#include <gtest/gtest.h>

#include "services/Settings.h"

TEST(Settings, BuildValuesOverridesAndReset) {
    Settings* s = Settings::getInstance();
    // Settings is a shared singleton, so overrides left by other tests are dropped before the
    // built-in values are checked.
    s->reset();
    for (const char* name : {"localSaveKey", "adsKey", "pluginKey", "attributionDevKey", "makerHost",
                             "makerScheme", "voranUser", "voranPassword", "chinaPromotionStoreTag",
                             "shareLink", "storeWebAddress", "supportMailRecipient", "probeAddress",
                             "imobileHosts"}) {
        EXPECT_TRUE(s->has(name)) << name;
        EXPECT_FALSE(s->get(name).empty()) << name;
    }
    // The key lengths are fixed at 12, 16 and 19 characters, the three lengths the cipher tests
    // cover.
    EXPECT_EQ(s->get("localSaveKey").size(), 12u);
    EXPECT_EQ(s->get("adsKey").size(), 16u);
    EXPECT_EQ(s->get("pluginKey").size(), 19u);

    const std::string host = s->get("makerHost");
    s->set("makerHost", "127.0.0.1:1234");
    EXPECT_EQ(s->get("makerHost"), "127.0.0.1:1234");
    s->reset();
    EXPECT_EQ(s->get("makerHost"), host);

    EXPECT_FALSE(s->has("noSuchSetting"));
    EXPECT_EQ(s->get("noSuchSetting"), "");
}
