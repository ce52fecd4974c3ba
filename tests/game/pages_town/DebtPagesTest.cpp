/*
 * Checks the debt page and its certificate on a plain scene, with callbacks of the fixture in
 * place of the office. A test opens the page, types an amount, ends the editing and taps OK; the
 * repay callback then records the amount, books it with the game manager and hides the page. When
 * nothing is left to repay, the same callback opens the certificate. The recorded amounts start
 * empty with each opened page, but coins and debt carry over between the cases of one test.
 */
#include "TownPagesFixture.h"
#include "engine/scene/SpriteFrameCache.h"
#include "engine/ui/EditBox.h"
#include "ui/core/UIDialogNode.h"
#include "ui/pages/office/UIDebtPage.h"
#include "ui/pages/office/UIDebtRepayCertPage.h"
#include "widgets/SmartButton.h"

namespace {

// The office's part, as its debt button and repay callback do it: the repayment, the page
// hidden for removal and, once the debt is gone, the certificate on top.
class DebtPagesTest : public TownPagesTest {
protected:
    // The callbacks read the debt member when they run, not when they are made, so the page can be
    // used in them although it is assigned after create() returns. They hide whichever page was
    // opened last.
    UIDebtPage* openDebtPage() {
        repaid.clear();
        debt = UIDebtPage::create([this] { debt->hideByScale(false, true, 0.3f); },
                                  [this](int amount) {
                                      repaid.push_back(amount);
                                      // The repayment is booked before the remainder is read, or
                                      // the last coin would not bring the certificate.
                                      gm()->addDebtRepayCoin(amount);
                                      debt->hideByScale(false, true, 0.3f);
                                      if (gm()->getRemainDebtCoin() < 1) openCertificate();
                                  });
        return open(debt);
    }
    void openCertificate() {
        cert = UIDebtRepayCertPage::create([this] { cert->hide(true); });
        ASSERT_NE(cert, nullptr);
        scene->addChild(cert, 3505);
        cert->show();
    }
    // Feeds the digits one by one, as key presses do, so the box's limits apply to each of them.
    // The keyboard stays open; endEditing() closes it, and the grouped label is checked after
    // that.
    void type(const std::string& digits) {
        debt->getEditBox()->openKeyboard();
        for (char c : digits) debt->getEditBox()->insertText(std::string(1, c));
    }
    void endEditing() { debt->getEditBox()->closeKeyboard(); }

    std::vector<int> repaid;
    UIDebtPage* debt = nullptr;
    UIDebtRepayCertPage* cert = nullptr;
};

// A leading zero is dropped, and deleting every digit leaves 0 with OK disabled. Of nine digits
// the first seven are kept and 8 and 9 are ignored, instead of the whole entry being refused. The
// box itself keeps the plain digits; the grouping is in the label.
TEST_F(DebtPagesTest, TypedDigitsBecomeTheAmountShownInGroups) {
    struct Case {
        const char* typed;
        int deletes;
        int amount;
        const char* box;
        const char* label;  // after editing ends
        bool okEnabled;
    } cases[] = {
        {"0123", 0, 123, "123", "123", true},
        {"123", 3, 0, "0", "0", false},
        {"1234567", 0, 1234567, "1234567", "1/234/567", true},
        {"123456789", 0, 1234567, "1234567", "1/234/567", true},  // seven digits at most
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        openDebtPage();
        EXPECT_FALSE(debt->getOkButton()->isEnabled()) << "nothing entered yet";
        type(c.typed);
        for (int i = 0; i < c.deletes; ++i) debt->getEditBox()->deleteBackward();
        EXPECT_EQ(debt->getAmount(), c.amount);
        EXPECT_EQ(debt->getEditBox()->getText(), c.box);
        endEditing();
        EXPECT_EQ(debt->getAmountLabel()->getString(), c.label);
        EXPECT_TRUE(debt->getAmountLabel()->isVisible());
        EXPECT_EQ(debt->getOkButton()->isEnabled(), c.okEnabled);
        debt->removeFromParent();
    }
}

// The third case settles the order: 200 is above both 100 coins and 150 of debt, and the message
// is the one about coins. The last case shows that an amount equal to both limits is accepted.
TEST_F(DebtPagesTest, CoinsAreCheckedBeforeTheDebtLeft) {
    struct Case {
        const char* why;
        int coins;
        int debtLeft;
        int amount;
        const char* message;  // null: accepted
    } cases[] = {
        {"above the coins only", 100, 3000, 200, "GAME_TXT_MSG_NO_COIN"},
        {"above the debt only", 5000, 150, 200, "GAME_TXT_MSG_EXCESS_DEBT_REPAY"},
        {"above the coins and the debt", 100, 150, 200, "GAME_TXT_MSG_NO_COIN"},
        {"equal to both", 150, 150, 150, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        // The debt can just be paid down here, so the cases must be listed with debtLeft never
        // rising. If nothing was repaid before, the steps are the total less 3000, then 2850, then
        // 0 twice, and a step of 0 is skipped.
        const int already = GameManager::DEBT_TOTAL - gm()->getRemainDebtCoin();
        // Enough coins for the preparing repayment, which is paid from them; the case's own amount
        // is set afterwards.
        setCoins(GameManager::DEBT_TOTAL);
        const int step = GameManager::DEBT_TOTAL - c.debtLeft - already;
        if (step > 0) {
            ASSERT_TRUE(gm()->addDebtRepayCoin(step));
        }
        setCoins(c.coins);
        openDebtPage();
        type(std::to_string(c.amount));
        endEditing();
        tap(debt->getOkButton());
        if (c.message == nullptr) {
            EXPECT_EQ(repaid, std::vector<int>{c.amount});
            EXPECT_EQ(gm()->getRemainDebtCoin(), 0);
        } else {
            EXPECT_TRUE(repaid.empty());
            ASSERT_NE(debt->getDialog(), nullptr);
            EXPECT_FALSE(labels(debt->getDialog(), text(c.message)).empty());
            EXPECT_EQ(debt->getAmount(), c.amount) << "the amount stays";
            EXPECT_EQ(gm()->getRemainDebtCoin(), c.debtLeft);
        }
        debt->removeFromParent();
        // The accepted case repays everything and so opens a certificate, which has to go along
        // with the page.
        if (cert != nullptr) {
            cert->removeFromParent();
            cert = nullptr;
        }
        clock.step(1);
    }
}

TEST_F(DebtPagesTest, TwoFingersOnOkRepayOnce) {
    setCoins(10000);
    openDebtPage();
    type("500");
    endEditing();
    tapTogether(debt->getOkButton(), debt->getOkButton());
    // A third tap while the page is still hiding must not repay again either. Three repayments
    // would leave 8500 coins.
    tap(debt->getOkButton());
    EXPECT_EQ(repaid, std::vector<int>{500});
    EXPECT_EQ(gm()->getCoin(), 9500);
    EXPECT_EQ(gm()->getRemainDebtCoin(), GameManager::DEBT_TOTAL - 500);
    settle();
    EXPECT_FALSE(inScene(debt));
}

TEST_F(DebtPagesTest, CertificateAfterTheLastCoinBuildsUpAndReleasesItsSheets) {
    auto& frames = engine::SpriteFrameCache::getInstance();
    setCoins(GameManager::DEBT_TOTAL);
    // Leaves 10 of debt and 10 coins, just enough for the final repayment.
    ASSERT_TRUE(gm()->addDebtRepayCoin(GameManager::DEBT_TOTAL - 10));
    openDebtPage();
    EXPECT_EQ(debt->getRemainingLabel()->getString(), ".10");
    type("10");
    endEditing();
    tap(debt->getOkButton());
    ASSERT_NE(cert, nullptr) << "the last coin brings the certificate";
    for (int n = 1; n <= 4; ++n) EXPECT_TRUE(frames.isSpriteFramesWithFileLoaded(UIDebtRepayCertPage::sheetName(n)));
    clock.advance(1.9f);
    EXPECT_EQ(cert->getOkButton()->getOpacity(), 0) << "OK stays transparent until 2.0 s";
    // Tapped before the 2.0 s are over; the two advances together make 2.1 s, which passes the
    // point where OK appears.
    tapAt(outside());
    EXPECT_TRUE(inScene(cert)) << "only OK closes the certificate";
    clock.advance(0.2f);
    EXPECT_EQ(cert->getOkButton()->getOpacity(), 255);
    tap(cert->getOkButton());
    clock.step(2);
    EXPECT_FALSE(inScene(cert));
    for (int n = 1; n <= 4; ++n) EXPECT_FALSE(frames.isSpriteFramesWithFileLoaded(UIDebtRepayCertPage::sheetName(n)));
    // Opening it a second time shows that the released sheets are loaded again.
    openCertificate();
    for (int n = 1; n <= 4; ++n) EXPECT_TRUE(frames.isSpriteFramesWithFileLoaded(UIDebtRepayCertPage::sheetName(n)));
}

}  // namespace
