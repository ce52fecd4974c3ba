/*
 * Runs the debt page inside the real office scene, so the office's own button opens it and the
 * office's own callback handles the repayment. Results are read from the game manager, the
 * office's dialog and the UI manager, which holds the certificate. Each test enters the office and
 * sets up coins and debt before the page is opened.
 */
#include "engine/scene/SpriteFrameCache.h"
#include "engine/ui/EditBox.h"
#include "game/scene_office/OfficeFixture.h"
#include "ui/core/UIManager.h"
#include "ui/pages/office/UIDebtPage.h"
#include "ui/pages/office/UIDebtRepayCertPage.h"
#include "widgets/SmartButton.h"

namespace {

// The debt page as the player reaches it: the office's debt button, the office's repayment.
class OfficeDebtTest : public OfficeTest {
protected:
    // Returns null when another page, or none, is open. ASSERT cannot be used in a function that
    // returns a value, so the callers assert the result.
    UIDebtPage* openDebtPage(const std::string& amount) {
        tapButton(OfficeScene::BTN_DEBT);
        auto* page = dynamic_cast<UIDebtPage*>(office()->getOpenPage());
        EXPECT_NE(page, nullptr);
        if (page == nullptr) return nullptr;
        page->getEditBox()->openKeyboard();
        page->getEditBox()->insertText(amount);
        page->getEditBox()->closeKeyboard();
        return page;
    }
};

TEST_F(OfficeDebtTest, TwoFingersOnOkRepayOnce) {
    enterOffice();
    // Adding the difference gives exactly 10000 coins, whatever the player started with.
    gm()->addCoin(10000 - gm()->getCoin());
    UIDebtPage* page = openDebtPage("500");
    ASSERT_NE(page, nullptr);
    const engine::Vec2 ok = touch.centreOf(page->getOkButton());
    // Both fingers are down before either is lifted, so each release could count as a tap of its
    // own.
    touch.down(ok, 1);
    touch.down(ok, 2);
    touch.up(ok, 1);
    touch.up(ok, 2);
    clock.advance(0.5f);
    EXPECT_EQ(gm()->getCoin(), 9500);
    EXPECT_EQ(gm()->getRemainDebtCoin(), GameManager::DEBT_TOTAL - 500);
    EXPECT_EQ(dialogText(), localized("GAME_TXT_MSG_DEBT_REPAY_DONE"));
    EXPECT_EQ(openChildren<UIDebtPage>(), 0);
}

TEST_F(OfficeDebtTest, TheLastCoinBringsTheCertificateWhichReleasesItsSheets) {
    enterOffice();
    gm()->addCoin(GameManager::DEBT_TOTAL);
    // Leaves 25 of debt, and at least 25 coins to pay it with.
    ASSERT_TRUE(gm()->addDebtRepayCoin(GameManager::DEBT_TOTAL - 25));
    UIDebtPage* page = openDebtPage("25");
    ASSERT_NE(page, nullptr);
    touch.tapNode(page->getOkButton());
    clock.step(1);
    EXPECT_EQ(gm()->getRemainDebtCoin(), 0);
    UIDebtRepayCertPage* cert = Game::getInstance()->getUIManager()->getDebtRepayCertPage();
    ASSERT_NE(cert, nullptr);
    auto& frames = engine::SpriteFrameCache::getInstance();
    EXPECT_TRUE(frames.isSpriteFramesWithFileLoaded(UIDebtRepayCertPage::sheetName(1)));
    clock.advance(1.8f);
    EXPECT_EQ(cert->getOkButton()->getOpacity(), 0);
    clock.advance(0.3f);
    EXPECT_EQ(cert->getOkButton()->getOpacity(), 255);
    touch.tapNode(cert->getOkButton());
    clock.step(2);
    // The UI manager must drop its pointer once the certificate has closed.
    EXPECT_EQ(Game::getInstance()->getUIManager()->getDebtRepayCertPage(), nullptr);
    for (int n = 1; n <= 4; ++n) EXPECT_FALSE(frames.isSpriteFramesWithFileLoaded(UIDebtRepayCertPage::sheetName(n)));
}

}  // namespace
