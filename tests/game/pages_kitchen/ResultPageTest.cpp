// The develop result page: its forms, its buttons that wake only after the entrance, the
// answers that get no page, and the China release's ad break after every 20th result.
#include <functional>

#include "KitchenPageFixture.h"
#include "ads/AdsManager.h"
#include "model/data/ProductData.h"
#include "model/objects/Product.h"
#include "support/JvmTestEnvironment.h"

using testsupport::JvmTestEnvironment;

// Opens the result page directly, without the owner's develop() and closeResult(), so a press of a
// button shows up as a count and no new cook page follows. `resultPage` stays null; each test
// removes the page it opened if another is to follow.
class ResultPageTest : public KitchenPageTest {
protected:
    // The first product whose record passes `test`, or -1.
    int findProduct(const std::function<bool(ProductData*)>& test) {
        for (Product* p : products()->getProductList())
            if (test(p->getProductData())) return p->getProductData()->getIndex();
        return -1;
    }

    UICookDevelopResultPage* openResult(int productId) {
        // Starts again at 0 with each page, while `shares` runs on through the whole test. A null
        // page is handed back to the caller, with nothing added to the scene.
        closes = 0;
        auto* result = UICookDevelopResultPage::create(productId, [this] { ++closes; }, [this] { ++shares; });
        if (!result) return nullptr;
        result->setPosition(Game::SCREEN_CENTER);
        scene->addChild(result, 3000);
        result->show();
        clock.step(1);
        return result;
    }

    int closes = 0;
};

TEST_F(ResultPageTest, EachKindOfResultHasItsTitleAndGroups) {
    struct Case {
        const char* what;
        int product;
        std::string title;
        bool byproduct, notShowcase;
    } cases[] = {
        {"failure", -1, "sweets_fail.png", false, false},
        {"plain", findProduct([](ProductData* d) { return d->getItemId() == -1 && d->getByproductItemId() == -1; }),
         "tx_finish_1.png", false, false},
        {"with a by-product",
         findProduct([](ProductData* d) { return d->getItemId() == -1 && d->getByproductItemId() != -1; }),
         "tx_finish_1.png", true, false},
        {"an ingredient with a price",
         findProduct([](ProductData* d) { return d->getItemId() != -1 && d->getPrice() >= 1; }), "tx_finish_2.png",
         false, false},
        {"an ingredient without a price",
         findProduct([](ProductData* d) { return d->getItemId() != -1 && d->getPrice() < 1; }), "tx_finish_3.png",
         false, true},
    };
    for (const Case& c : cases) {
        // -1 means both "failure" and "no such product found", so the case's name has to tell them
        // apart. Otherwise a missing kind would be tested as a failure.
        if (c.product == -1 && std::string(c.what) != "failure") continue;  // not in the shipped data
        UICookDevelopResultPage* result = openResult(c.product);
        ASSERT_NE(result, nullptr) << c.what;
        EXPECT_EQ(result->getTitleImage(), c.title) << c.what;
        EXPECT_EQ(result->getByproductNode() != nullptr, c.byproduct) << c.what;
        EXPECT_EQ(result->getNotShowcaseMark() != nullptr, c.notShowcase) << c.what;
        if (c.product != -1) {
            // The tag row is centred under the plate.
            const engine::Node* row = result->getTagRow();
            ASSERT_NE(row, nullptr);
            EXPECT_LE(row->getPositionX(), 0.f) << c.what;
        }
        scene->removeChild(result);
    }
}

TEST_F(ResultPageTest, ButtonsTakeNoTapBeforeTheirHop) {
    struct Case {
        int product;
        float wakes;  // seconds until the OK (or retry) button takes touches
    } cases[] = {
        {-1, 0.9f},
        {findProduct([](ProductData* d) { return d->getItemId() == -1 && d->getByproductItemId() == -1; }), 0.9f},
        {findProduct([](ProductData* d) { return d->getItemId() == -1 && d->getByproductItemId() != -1; }), 1.2f},
    };
    for (const Case& c : cases) {
        UICookDevelopResultPage* result = openResult(c.product);
        ASSERT_NE(result, nullptr);
        tap(result->getConfirmBtn());
        if (result->getShareBtn()) tap(result->getShareBtn());
        // Taps on both sides of the waking time. For 0.9 the first wait ends near 0.75 s, where
        // the tap must be ignored, and the next 0.3 s lead to about 1.05 s, where it must close
        // the page. With a by-product the two taps fall near 1.05 s and 1.35 s.
        wait(c.wakes - 0.15f);
        tap(result->getConfirmBtn());
        EXPECT_EQ(closes, 0) << "product " << c.product;
        wait(0.3f);
        tap(result->getConfirmBtn());
        EXPECT_EQ(closes, 1) << "product " << c.product;
        scene->removeChild(result);
    }
    // The share button is tapped only right after the opening, so no share may have come through
    // on any page.
    EXPECT_EQ(shares, 0);
}

TEST_F(ResultPageTest, AShopFullAnswerOrAnUnknownIdBuildsNoPage) {
    for (int id : {GameManager::DEVELOP_RESULT_SHOP_FULL, 0, 99999}) {
        const int before = game()->developResultCount;
        EXPECT_EQ(openResult(id), nullptr) << id;
        // An answer that builds no page must not move the counter behind the ad break either.
        EXPECT_EQ(game()->developResultCount, before) << id;
    }
    // -1 is also no product id, yet it stands for a failed develop and does get a page.
    EXPECT_NE(openResult(-1), nullptr);
}

class ResultPageAdBreakTest : public LifecycleTest {};

TEST_F(ResultPageAdBreakTest, TheTwentiethResultOfARunAsksForTheAdBreakInTheChinaReleaseOnly) {
    JvmTestEnvironment::setAdReady("anythink", true);
    for (bool china : {true, false}) {
        SCOPED_TRACE(china ? "China" : "standard");
        // Set before the launch, so that the game starts up under the chosen release.
        JvmTestEnvironment::setChinaRelease(china);
        launchToUi();
        // The ad has to be ready in both passes; otherwise the standard release could stay without
        // a break merely for want of an ad.
        ASSERT_TRUE(runFramesUntil([] { return AdsManager::getInstance()->isInterstitialReady(); }));
        engine::Scene* scene = engine::Scene::create();
        engine::Director::getInstance()->replaceScene(scene);
        clock.step(2);
        GameManager* game = Game::getInstance()->getGameManager();
        // Flag and counter start clean, so that `n` in the loop is also the number of results
        // counted so far.
        game->isShowingCommercial = false;
        game->developResultCount = 0;
        for (int n = 1; n <= 20; ++n) {
            // Failures and successes count alike.
            auto* result = UICookDevelopResultPage::create(n % 2 ? -1 : 74, [] {}, [] {});
            ASSERT_NE(result, nullptr);
            scene->addChild(result, 3000);
            clock.advance(1.5f);
            // Checked after every result and not just the last, so a break that comes too early
            // fails as well. In the standard release the flag stays false for all 20.
            EXPECT_EQ(game->isShowingCommercial, china && n == 20) << "result " << n;
            result->hide(true);
            clock.step(2);
        }
        // The second pass launches the game again, so the first game and its scene are cleared
        // away before it.
        Game::getInstance()->resetForTest();
        engine::Director::getInstance()->replaceScene(engine::Scene::create());
        clock.step(2);
    }
}
