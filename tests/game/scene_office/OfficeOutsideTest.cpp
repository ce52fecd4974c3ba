#include <string>

#include "OfficeFixture.h"
#include "engine/app/Application.h"
#include "services/DataManager.h"
#include "platform/CommonFunction.h"
#include "services/Settings.h"
#include "ui/pages/office/UIHelpPage.h"
#include "support/JvmTestEnvironment.h"

namespace {
using B = OfficeScene::GridButton;
const std::string kRankName = "GameCenter_Rank_zandoria_total_money_acquired_ranking";

std::string lastOpenedUrl() {
    const auto& urls = engine::Application::getInstance()->getOpenedUrls();
    return urls.empty() ? std::string() : urls.back();
}
}  // namespace

// The label shows the rank capped at 99999999 and the game manager keeps the reported one; a
// rank for another board changes nothing, and a stored rank of 0 shows "---".
TEST_F(OfficeTest, TheRankIsShownCappedAndKeptAsReported) {
    enterOffice();
    EXPECT_EQ(Game::getInstance()->getGameCenterListener(), office());
    EXPECT_EQ(office()->getRankLabel()->getString(), "---");
    struct Case {
        std::string name;
        long rank;
        std::string shown;
        int stored;
    } cases[] = {
        {"GameCenter_Rank_other_board", 5, "---", 0},
        {kRankName, 42, "42", 42},
        {kRankName, 123456789, "99999999", 99999999},
        // Beyond the int range the kept rank stops at its end rather than wrapping round.
        {kRankName, 5000000000L, "99999999", 99999999},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rank);
        office()->onGameCenterRankRetrieved(c.name, c.rank);
        EXPECT_EQ(office()->getRankLabel()->getString(), c.shown);
        EXPECT_EQ(gm()->getCurrTotalCoinRank(), c.stored);
        reenterOffice();
        EXPECT_EQ(office()->getRankLabel()->getString(), c.shown) << "the next visit";
    }
    enterTab(GameConstant::TOP_MENU_TYPE_SHOP);
    EXPECT_EQ(Game::getInstance()->getGameCenterListener(), nullptr);
}

// Each outcome of a cloud save gets its dialog: the title and body of the result, the code
// of a success never shown; its OK button closes it.
TEST_F(OfficeTest, CloudSaveResultDialogs) {
    enterOffice();
    struct Case {
        bool success;
        std::string text;
        std::string title;
        std::string shown;
    } cases[] = {
        {true, "123456", "GAME_TXT_CLOUD_SAVE_SUCCESS_TITLE", "GAME_TXT_CLOUD_SAVE_SUCCESS_TEXT"},
        {false, "", "GAME_TXT_CLOUD_SAVE_FAIL_TITLE", "GAME_TXT_CLOUD_SAVE_FAIL_TEXT"},
        {false, "The service said no.", "GAME_TXT_CLOUD_SAVE_FAIL_TITLE", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        office()->onDataSaved(c.success, c.text);
        UIDialogNode* dialog = office()->getCloudSaveDialog();
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->getLocalZOrder(), OfficeScene::kZCloudSaveDialog);
        EXPECT_EQ(office()->getCloudSaveTitleLabel()->getString(), localized(c.title));
        EXPECT_EQ(office()->getCloudSaveBodyLabel()->getString(), c.shown.empty() ? c.text : localized(c.shown));
        clock.advance(0.5f);
        engine::ui::Button* ok = nullptr;
        for (engine::Node* node : dialog->getBaseNode()->getChildren()) {
            auto* button = dynamic_cast<engine::ui::Button*>(node);
            if (button && button->getNormalTextureName() == "btn_ok_off.png") ok = button;
        }
        ASSERT_NE(ok, nullptr);
        touch.tapNode(ok);
        clock.advance(0.5f);
        EXPECT_EQ(office()->getCloudSaveDialog(), nullptr);
        EXPECT_EQ(openChildren<UIDialogNode>(), 0);
    }
}

// Two taps on cloud save before the first result make one save and one result dialog.
TEST_F(OfficeTest, TwoCloudSaveTapsGiveOneDialog) {
    enterOffice();
    SmartButton* save = office()->getGridButton(B::BTN_CLOUD_SAVE);
    touch.tapNode(save);
    touch.tapNode(save);
    EXPECT_TRUE(runFramesUntil([] { return office()->getCloudSaveDialog() != nullptr; }));
    for (int i = 0; i < 60; ++i) {
        clock.step(1);
        testsupport::JvmTestEnvironment::awaitJavaIdle();
    }
    EXPECT_EQ(openChildren<UIDialogNode>(), 1);
}

// The cloud-save help page's address comes from the settings and opens through the
// application's opener.
TEST_F(OfficeTest, TheCloudSaveHintOpensTheHelpPage) {
    enterOffice();
    Settings* settings = Settings::getInstance();
    EXPECT_EQ(OfficeScene::cloudSaveHelpUrl(),
              settings->get("makerScheme") + "://" + settings->get("makerHost") + "/app/code_android.php");
    office()->onDataSaved(true, "1");
    clock.advance(0.5f);
    SmartButton* hint = nullptr;
    for (engine::Node* node : office()->getCloudSaveDialog()->getBaseNode()->getChildren()) {
        if (auto* button = dynamic_cast<SmartButton*>(node)) hint = button;
    }
    ASSERT_NE(hint, nullptr);
    touch.tapNode(hint);
    clock.step(1);
    EXPECT_EQ(lastOpenedUrl(), OfficeScene::cloudSaveHelpUrl());
}

// The help page's reset, once confirmed, empties the showcase with its message; its mail
// button writes to the support address of the settings.
TEST_F(OfficeTest, TheHelpPageResetsTheShowcaseAndWritesTheMail) {
    enterOffice();
    ui()->setHeaderProductCurrentValue(7);
    tapButton(B::BTN_HELP);
    auto* page = dynamic_cast<UIHelpPage*>(office()->getOpenPage());
    ASSERT_NE(page, nullptr);
    touch.tapNode(page->getMenuButton(6));
    clock.step(1);
    touch.tapNode(page->getResetButton());
    clock.step(1);
    answer(page->getResetDialog(), 0);
    EXPECT_EQ(ui()->getHeaderProductCurrentValue(), 0);
    EXPECT_EQ(dialogText(), localized("GAME_TXT_RESET_SHOWCASE_DONE"));
    office()->dialogCloseBtnCallback();
    clock.advance(0.5f);

    touch.tapNode(page->getMailButton());
    clock.step(1);
    testsupport::JvmTestEnvironment::awaitJavaIdle();
    std::vector<std::string> mail = lastArgs("showGameShareMail");
    ASSERT_EQ(mail.size(), 3u);
    CommonFunction* bridge = CommonFunction::getInstance();
    EXPECT_EQ(mail[0], Settings::getInstance()->get("supportMailRecipient"));
    EXPECT_EQ(mail[1], localized("TEXT_APP_NAME_SHORT") + " Android v" + bridge->getPackageVersion());
    EXPECT_EQ(mail[2], localized("TEXT_HELP_MAIL_ENTER_CONTENT") + "\nOS: Android " + bridge->getOSVersion() +
                           "\nDevice: " + bridge->getModelName() + "\n");
}

// The China release has no ranking, rank or cloud save; the social page takes the cloud
// save's cell, with the Weibo pictures in Simplified Chinese, and opens the localized link.
TEST_F(OfficeTest, ChinaShowsTheSocialPageInstead) {
    testsupport::JvmTestEnvironment::setChinaRelease(true);
    enterOffice();
    EXPECT_EQ(office()->getRankingButton(), nullptr);
    EXPECT_EQ(office()->getRankLabel(), nullptr);
    EXPECT_EQ(office()->getGridButton(B::BTN_CLOUD_SAVE), nullptr);
    SmartButton* social = office()->getGridButton(B::BTN_SOCIAL);
    ASSERT_NE(social, nullptr);
    EXPECT_EQ(social->getPosition(), Game::SCREEN_CENTER + engine::Vec2(0, -220));
    EXPECT_EQ(social->getNormalTextureName(), "btn_facebook_off.png");
    touch.tapNode(social);
    clock.step(1);
    EXPECT_EQ(lastOpenedUrl(), localized("URL_SOCIAL_MEDIA_PROMOTION_PAGE"));

    ASSERT_TRUE(LocaleManager::getInstance()->setLanguage(LocaleManager::CHINESE_SIMPLIFIED));
    reenterOffice();
    EXPECT_EQ(office()->getGridButton(B::BTN_SOCIAL)->getNormalTextureName(), "btn_weibo_off.png");
}
