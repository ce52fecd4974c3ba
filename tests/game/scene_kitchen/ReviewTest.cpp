// The review prompt after a development: who is asked, that it is asked once per installation
// whatever the answer, and what each answer hands over.
#include <string>
#include <vector>

#include "KitchenFixture.h"
#include "engine/storage/KeyValueStore.h"
#include "platform/CommonFunction.h"
#include "services/LocaleManager.h"
#include "services/Settings.h"

using namespace kitchentest;

// Starts every test from a finished player who already knows the first recipe. Cooking it again
// then brings a result page without raising the recipe count, so a count set by a test stays where
// it was put.
class ReviewTest : public KitchenTest {
protected:
    void SetUp() override {
        KitchenTest::SetUp();
        finishedPlayer();
        products()->develop(kFirstProduct);
    }
    void TearDown() override {
        // The release switch is static and would carry over into the next test. TearDown also runs
        // when an ASSERT ended the test early, so it is always put back.
        testsupport::JvmTestEnvironment::setChinaRelease(false);
        KitchenTest::TearDown();
    }
    static bool keyShown() { return DataManager::getInstance()->loadData(CookScene::KEY_HAS_SHOWN_REVIEW, false, true); }
    static void forgetShown() { DataManager::getInstance()->saveData(CookScene::KEY_HAS_SHOWN_REVIEW, false, true); }
    // The first recipe again (a known one: produced, the recipe count unchanged), room made.
    void developAgain() {
        // Room has to be made first: a known recipe in a full shop opens a message instead of the
        // result page, and the check below would fail.
        gm()->resetInStockProductList();
        for (int id : {kItem5, kItem6, kItem41}) own(id, 2);
        developFirstRecipe();
        ASSERT_NE(result(), nullptr);
        ASSERT_EQ(result()->getProductId(), kFirstProduct);
    }
    // Counts the dialogs in the tree, hidden ones included. getReviewDialog() returns one pointer
    // and could not reveal a second prompt.
    int reviewDialogs() const {
        int n = 0;
        for (engine::Node* child : kitchen->getChildren())
            if (dynamic_cast<UIReviewDialogNode*>(child)) ++n;
        return n;
    }
    // The answer's two taps: yes or no, then the final button.
    void answer(bool yes, const char* finalButton) {
        UIReviewDialogNode* dialog = kitchen->getReviewDialog();
        ASSERT_NE(dialog, nullptr);
        clock.advance(0.4f);
        tap(findButton(dialog, yes ? "btn_review_yes_off.png" : "btn_review_no_off.png"));
        // Looked up only after the first tap has run its frame, as the final buttons belong to the
        // yes or no just given. The dialog itself stays the same through both taps.
        tap(findButton(dialog, finalButton));
        clock.advance(0.4f);
    }
};

TEST_F(ReviewTest, OnlyASeasonedPlayerWithDialogAdsOutsideTheChinaReleaseIsAsked) {
    struct Case {
        int finished;
        bool dialogAds, china, asked;
    } cases[] = {
        {19, true, false, false}, {19, false, false, false}, {19, true, true, false}, {19, false, true, false},
        {20, true, false, true},  {20, false, false, false}, {20, true, true, false}, {20, false, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.finished << " recipes, dialog ads " << c.dialogAds << ", China " << c.china);
        // developOthers() can raise the count but never lower it, so the rows with 19 have to come
        // before those with 20.
        developOthers(c.finished);
        ASSERT_EQ(products()->getFinishedRecipeCount(), c.finished);
        AdsManager::getInstance()->setHasDialogAds(c.dialogAds);
        testsupport::JvmTestEnvironment::setChinaRelease(c.china);
        forgetShown();
        enterKitchen();
        developAgain();
        // 1.4 s and then 0.2 s enclose the 1.5 s delay: nothing may show at 1.4, and the prompt
        // must be there at 1.6.
        clock.advance(1.4f);
        EXPECT_EQ(kitchen->getReviewDialog(), nullptr) << "not before 1.5 s";
        clock.advance(0.2f);
        EXPECT_EQ(kitchen->getReviewDialog() != nullptr, c.asked);
        EXPECT_EQ(keyShown(), c.asked);
        EXPECT_EQ(footer()->getFooterBlocker()->isVisible(), c.asked) << "the footer waits for the answer";
        // The footer is held until an answer is given, so the rounds that ask need one before the
        // kitchen can be left with a free HUD.
        if (c.asked) answer(false, "btn_exit_off.png");
        EXPECT_FALSE(footer()->getFooterBlocker()->isVisible());
        leaveKitchen();
    }
}

TEST_F(ReviewTest, EachAnswerEndsTheAskingForGoodAndTwoQuickDevelopmentsAskOnce) {
    struct Case {
        bool yes;
        const char* finalButton;
    } cases[] = {{true, "btn_evalute_off.png"}, {true, "btn_not_off.png"}, {false, "btn_mail_off.png"},
                 {false, "btn_exit_off.png"}};
    developOthers(CookScene::kReviewRecipeCount);
    AdsManager::getInstance()->setHasDialogAds(true);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.finalButton);
        forgetShown();
        // Removes the trace of earlier saves, so finding the key again proves a save made during
        // this round.
        engine::KeyValueStore::getInstance().deleteKey("KEY_LAST_SAVE_TIME");
        enterKitchen();
        // Two developments within the delay: each schedules the prompt before either shows.
        developAgain();
        tap(result()->getConfirmBtn());
        clock.step(1);
        // Closes the page directly instead of through closeResult(), whose waits of 1.2 s and 0.4
        // s add up to 1.6 s and would let the first prompt appear before the second development.
        kitchen->resultPageCloseBtnCallback();
        ASSERT_NE(page(), nullptr);
        gm()->resetInStockProductList();
        for (int id : {kItem5, kItem6, kItem41}) {
            own(id, 2);
            // The page's callbacks are used for the same reason: developByTouches() waits 0.4 s
            // twice, which would eat 0.8 s of the delay.
            page()->chooseItemBtnCallback(id);
        }
        page()->cookMethodBtnCallback(kFirstMethod);
        page()->developBtnCallback();
        ASSERT_NE(result(), nullptr);
        // Only a few frames lie between the two developments, so both scheduled steps fall due
        // within this wait and still just one dialog may exist.
        clock.advance(1.6f);
        EXPECT_EQ(reviewDialogs(), 1);
        EXPECT_TRUE(keyShown());
        EXPECT_TRUE(engine::KeyValueStore::getInstance().hasKey("KEY_LAST_SAVE_TIME")) << "the game was saved with it";

        // The call log keeps growing from round to round, so the number before the answer is the
        // base. The mail row must add 1 and the other three rows 0.
        const int mails = testsupport::JvmTestEnvironment::countCalls("showGameShareMail");
        answer(c.yes, c.finalButton);
        EXPECT_EQ(kitchen->getReviewDialog(), nullptr);
        EXPECT_FALSE(footer()->getFooterBlocker()->isVisible());
        EXPECT_EQ(testsupport::JvmTestEnvironment::countCalls("showGameShareMail"),
                  mails + (std::string(c.finalButton) == "btn_mail_off.png" ? 1 : 0));
        clock.advance(0.5f);
        EXPECT_EQ(reviewDialogs(), 0) << "the dialog went";

        // Never again, whatever the answer was.
        closeResult();
        developAgain();
        clock.advance(2.f);
        EXPECT_EQ(kitchen->getReviewDialog(), nullptr);
        leaveKitchen();
    }
}

TEST_F(ReviewTest, TheMailGoesToTheSupportSettingWithOurSubjectAndBody) {
    developOthers(CookScene::kReviewRecipeCount);
    AdsManager::getInstance()->setHasDialogAds(true);
    enterKitchen();
    developAgain();
    clock.advance(1.6f);
    // With the log emptied, the call found below can only come from this answer.
    testsupport::JvmTestEnvironment::clearCallLog();
    answer(false, "btn_mail_off.png");
    // The call is logged on the Java side, so the test waits for that side to finish before
    // reading the log.
    testsupport::JvmTestEnvironment::awaitJavaIdle();
    std::vector<std::string> args;
    ASSERT_TRUE(testsupport::JvmTestEnvironment::lastCall("showGameShareMail", args));
    ASSERT_EQ(args.size(), 3u);
    CommonFunction* platform = CommonFunction::getInstance();
    LocaleManager* texts = LocaleManager::getInstance();
    EXPECT_EQ(args[0], Settings::getInstance()->get("supportMailRecipient"));
    // Comparing with the setting would also pass if both were empty, so the recipient must have
    // some content as well.
    EXPECT_FALSE(args[0].empty());
    EXPECT_EQ(args[1], texts->getString("TEXT_APP_NAME_SHORT", "") + " Android v" + platform->getPackageVersion());
    EXPECT_EQ(args[2], texts->getString("TEXT_HELP_MAIL_ENTER_CONTENT", "") + "\nOS: Android " + platform->getOSVersion() +
                           "\nDevice: " + platform->getModelName() + "\n");
}
