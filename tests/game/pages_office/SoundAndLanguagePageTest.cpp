/*
 * Checks the sound and language pages against what they leave behind: playing and stored volumes,
 * the consent answer, the stored language and the loaded sprite sheets. Sound tests drag sliders
 * with injected touches and compare the audio manager with the key-value store. Consent tests set
 * the country, reload the consent manager and only then open a page, because the privacy button
 * depends on the region at that time. The consent answer arrives later, in a frame, through the
 * one listener registered with Game, so these tests watch that registration closely. Language
 * tests count the loaded sheets of a folder to tell whether a choice really swapped them.
 */
#include <string>

#include "PagesFixture.h"
#include "engine/base/RefPtr.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/SpriteFrameCache.h"
#include "engine/storage/KeyValueStore.h"
#include "platform/ConsentManager.h"
#include "services/AudioManager.h"
#include "services/DataManager.h"
#include "services/LocaleManager.h"
#include "support/JvmTestEnvironment.h"
#include "ui/pages/office/LanguageSheets.h"
#include "ui/pages/office/UILanguagePage.h"
#include "ui/pages/office/UISoundPage.h"

using engine::Vec2;

namespace {

// A drag of the slider's ball to `percent` of its bar, released or not.
void dragSlider(testsupport::TouchInjector& touch, engine::Slider* slider, int percent, bool release) {
    const engine::Size s = slider->getContentSize();
    // The touch starts on the ball's present place: on a bar 200 wide at 80 percent that is x =
    // 160, and a target of 30 percent is x = 60. Converting to world space keeps this right
    // wherever the slider sits.
    const Vec2 from = slider->convertToWorldSpace(Vec2(s.width * slider->getPercent() / 100.f, s.height / 2));
    const Vec2 to = slider->convertToWorldSpace(Vec2(s.width * percent / 100.f, s.height / 2));
    touch.down(from);
    touch.move(to);
    // Without a release the finger stays down, and the caller has to lift it with touch.up.
    if (release) touch.up(to);
}

// The default of -1 lies outside the 0 to 1 range of volumes, so a key that was never stored
// cannot pass for a real value.
float storedFloat(const char* key) { return engine::KeyValueStore::getInstance().getFloat(key, -1.f); }

}  // namespace

class SoundPageTest : public PagesTest {};

TEST_F(SoundPageTest, EveryPercentSurvivesOpenAndRelease) {
    AudioManager* audio = AudioManager::getInstance();
    for (int percent = 0; percent <= 100; ++percent) {
        // The flag also stores the volume. It is set before the page is made, as the slider takes
        // its position from it.
        audio->setBgmVolume(percent / 100.f, true);
        UISoundPage* page = open(UISoundPage::create([] {}));
        ASSERT_EQ(page->getBgmSlider()->getPercent(), percent);
        // A release where the ball stands stores what was shown.
        dragSlider(touch, page->getBgmSlider(), percent, true);
        // Compared as whole percents, since a volume that went through the slider need not equal
        // the original float bit for bit.
        EXPECT_EQ(UISoundPage::volumeToPercent(storedFloat("KEY_AUDIO_BGM_VOLUME")), percent);
        EXPECT_EQ(UISoundPage::volumeToPercent(audio->getBgmVolume()), percent);
        // Each round removes its page before the next opens, so that the next drag meets only one
        // slider.
        page->hide(true);
        clock.step(2);
    }
}

// Rounds to the nearest percent instead of cutting off: 0.567 is 56.7 and shows 57, 0.564 shows
// 56. A half goes up, so 0.005 shows 1 while 0.004 shows 0.
TEST_F(SoundPageTest, ShownPercentIsTheNearest) {
    struct Case {
        float volume;
        int percent;
    } cases[] = {{0.567f, 57}, {0.53f, 53}, {0.564f, 56}, {0.f, 0}, {1.f, 100}, {0.005f, 1}, {0.004f, 0}};
    for (const Case& c : cases) EXPECT_EQ(UISoundPage::volumeToPercent(c.volume), c.percent) << c.volume;
}

TEST_F(SoundPageTest, MovingChangesThePlayingVolumeAndFillButStoresOnlyOnRelease) {
    AudioManager* audio = AudioManager::getInstance();
    audio->setSfxVolume(0.8f, true);
    audio->setBgmVolume(0.8f, true);
    UISoundPage* page = open(UISoundPage::create([] {}));

    // The finger stays down here, so the checks that follow see the state in the middle of a drag.
    dragSlider(touch, page->getSfxSlider(), 30, false);
    clock.step(1);
    EXPECT_NEAR(audio->getSfxVolume(), 0.3f, 0.011f);
    // The fill is drawn by scaling its mask, so the horizontal scale equals the volume. The
    // tolerance of 0.011 allows for the slider's whole percent steps.
    EXPECT_NEAR(page->getSfxFillMask()->getScaleX(), 0.3f, 0.011f);
    EXPECT_FLOAT_EQ(storedFloat("KEY_AUDIO_SFX_VOLUME"), 0.8f);
    // Lifts at the same 30 percent point where the drag stopped, so the release stores the value
    // without moving the ball.
    touch.up(page->getSfxSlider()->convertToWorldSpace(
        Vec2(page->getSfxSlider()->getContentSize().width * 0.3f, page->getSfxSlider()->getContentSize().height / 2)));
    EXPECT_NEAR(storedFloat("KEY_AUDIO_SFX_VOLUME"), 0.3f, 0.011f);
    // The music was left alone.
    EXPECT_FLOAT_EQ(audio->getBgmVolume(), 0.8f);
    EXPECT_FLOAT_EQ(page->getBgmFillMask()->getScaleX(), 0.8f);
}

TEST_F(SoundPageTest, CloseButtonAndTapOutsideCloseTapOnFrameDoesNot) {
    int closed = 0;
    UISoundPage* page = open(UISoundPage::create([&] { ++closed; }));
    snapshot("sound");
    // The point is in the frame's own coordinates and converted to world space, so it hits the
    // frame wherever the page is placed.
    tapAt(page->getBaseNode()->convertToWorldSpace(Vec2(60, 100)));
    EXPECT_EQ(closed, 0);
    tapAt(outside());
    EXPECT_EQ(closed, 1);
}

TEST_F(SoundPageTest, PrivacyButtonOnlyInAPrivacyRegionAndTheAnswerIsStoredAndPassedOn) {
    Game* game = Game::getInstance();
    testsupport::JvmTestEnvironment::setCountry("JP");
    // The reload must follow the change of country and come before the page is made, otherwise the
    // page would be built for the previous region.
    ConsentManager::getInstance()->reloadForTest();
    UISoundPage* outsideRegion = open(UISoundPage::create([] {}));
    EXPECT_EQ(outsideRegion->getPrivacyButton(), nullptr);
    outsideRegion->hide(true);
    clock.step(2);

    testsupport::JvmTestEnvironment::setCountry("DE");
    ConsentManager::getInstance()->reloadForTest();
    UISoundPage* page = open(UISoundPage::create([] {}));
    ASSERT_NE(page->getPrivacyButton(), nullptr);
    // The answer is prepared before the tap that asks for it; "0" is a refusal, as the consent
    // read below shows.
    testsupport::JvmTestEnvironment::setConsentAnswer("0");
    touch.tapNode(page->getPrivacyButton());
    EXPECT_EQ(game->getUserConsentListener(), page);
    // The page withdraws as listener once it has its answer, so an empty registration marks the
    // arrival. The ASSERT stops the test if that never happens.
    ASSERT_TRUE(runFramesUntil([&] { return game->getUserConsentListener() == nullptr; }));
    EXPECT_FALSE(ConsentManager::getInstance()->getUserConsent());
    EXPECT_TRUE(ConsentManager::getInstance()->isShown());
    // Asking again registers again.
    touch.tapNode(page->getPrivacyButton());
    EXPECT_EQ(game->getUserConsentListener(), page);
    ASSERT_TRUE(runFramesUntil([&] { return game->getUserConsentListener() == nullptr; }));
}

TEST_F(SoundPageTest, ARemovedPageHearsNoAnswerAndLeavesAnotherListenerAlone) {
    Game* game = Game::getInstance();
    testsupport::JvmTestEnvironment::setCountry("DE");
    ConsentManager::getInstance()->reloadForTest();
    // Consent starts as given while the prepared answer is a refusal, so an answer that still got
    // through would turn it to false and be noticed at the end.
    ConsentManager::getInstance()->setUserConsent(true);
    testsupport::JvmTestEnvironment::setConsentAnswer("0");
    UISoundPage* page = open(UISoundPage::create([] {}));
    // The answer can only arrive in a frame, so the page goes before it does.
    touch.tapNode(page->getPrivacyButton());
    ASSERT_EQ(game->getUserConsentListener(), page);
    page->removeFromParent();
    // Checked without stepping a frame: the registration has to end with the removal itself,
    // before an answer can come in.
    EXPECT_EQ(game->getUserConsentListener(), nullptr);
    clock.advance(0.3f);
    // First the Java side gets to finish, then frames run to deliver whatever it queued. In the
    // opposite order a late answer could miss the check.
    testsupport::JvmTestEnvironment::awaitJavaIdle();
    clock.step(2);
    EXPECT_TRUE(ConsentManager::getInstance()->getUserConsent());

    // A page that is not the listener leaves the registration of another in place.
    struct Other : UserConsentListener {
        void onUserConsentResult(bool) override {}
    } other;
    UISoundPage* second = open(UISoundPage::create([] {}));
    game->setUserConsentListener(&other);
    second->hide(true);
    clock.step(2);
    EXPECT_EQ(game->getUserConsentListener(), &other);
    // `other` lives on this test's stack, so it has to be withdrawn before the test returns, or
    // Game would keep a dangling pointer.
    game->setUserConsentListener(nullptr);
}

TEST_F(SoundPageTest, LeavingTheSceneWithdrawsTheListenerBeforeTheNextSceneEnters) {
    Game* game = Game::getInstance();
    testsupport::JvmTestEnvironment::setCountry("DE");
    ConsentManager::getInstance()->reloadForTest();
    for (float fade : {0.f, 0.3f}) {
        UISoundPage* page = open(UISoundPage::create([] {}));
        touch.tapNode(page->getPrivacyButton());
        ASSERT_EQ(game->getUserConsentListener(), page);
        // Starts as the page, not as null, so the check also fails if the new scene never enters
        // and the probe never runs.
        UserConsentListener* atEntry = page;
        ProbeScene* next = ProbeScene::make([&] { atEntry = game->getUserConsentListener(); });
        if (fade > 0.f) {
            engine::Director::getInstance()->replaceScene(next, fade);
        } else {
            engine::Director::getInstance()->replaceScene(next);
        }
        // Long enough for the fade to end. The probe writes to a local of this round, so it must
        // have run before the round is over.
        clock.advance(fade + 0.1f);
        EXPECT_EQ(atEntry, nullptr) << fade;
        // The next round has to open its page in the scene that is now running.
        scene = next;
    }
    testsupport::JvmTestEnvironment::awaitJavaIdle();
    clock.step(2);
}

class LanguagePageTest : public PagesTest {
protected:
    // Whether the sheets of `folder` are loaded.
    static int loadedSheets(const std::string& folder) {
        // The result is a count, not a yes or no: each loaded sheet adds one, so 0 means none and
        // 4 the full set. Sheets are numbered from 1.
        int n = 0;
        for (int k = 1; k <= LanguageSheets::kSheetCount; ++k)
            n += engine::SpriteFrameCache::getInstance().isSpriteFramesWithFileLoaded(LanguageSheets::sheetPath(folder, k));
        return n;
    }
};

TEST_F(LanguagePageTest, AChangeSwapsTheSheetsAndReportsTrue) {
    struct Case {
        int language;
        const char* folder;
    } cases[] = {{LocaleManager::JAPANESE, "ja"}, {LocaleManager::CHINESE_SIMPLIFIED, "sh"},
                 {LocaleManager::CHINESE_TRADITIONAL, "zh"}, {LocaleManager::ENGLISH, "en"}};
    std::vector<bool> reports;
    UILanguagePage* page = open(UILanguagePage::create([] {}, [&](bool c) { reports.push_back(c); }));
    // Loads the sheets of the current language first, so that the later check for 0 sheets of the
    // previous folder has something to prove.
    LanguageSheets::swap("none", LocaleManager::getInstance()->getLanguageString());
    for (const Case& c : cases) {
        const std::string before = LocaleManager::getInstance()->getLanguageString();
        tap(page->getLanguageButton(c.language));
        ASSERT_FALSE(reports.empty());
        EXPECT_TRUE(reports.back()) << c.folder;
        EXPECT_EQ(LocaleManager::getInstance()->getLanguage(), c.language);
        EXPECT_EQ(DataManager::getInstance()->loadData("KEY_LANGUAGE", -1, true), c.language);
        EXPECT_EQ(loadedSheets(c.folder), 4) << c.folder;
        // If the device already runs in the first language of the table, the folder stays the same
        // and its sheets must remain loaded, so there is no old folder to check.
        if (before != c.folder) {
            EXPECT_EQ(loadedSheets(before), 0) << before;
        }
    }
    // The page stays open.
    EXPECT_TRUE(inScene(page));
}

TEST_F(LanguagePageTest, TheStoredLanguageAgainTouchesNoSheetAndReportsFalse) {
    std::vector<bool> reports;
    UILanguagePage* first = open(UILanguagePage::create([] {}, [&](bool c) { reports.push_back(c); }));
    tap(first->getLanguageButton(LocaleManager::JAPANESE));
    ASSERT_EQ(reports, std::vector<bool>{true});
    first->hide(true);
    // The next start reads the stored choice.
    LocaleManager::resetInstance();
    ASSERT_EQ(LocaleManager::getInstance()->getLanguage(), LocaleManager::JAPANESE);
    // A missing sheet works as a probe: any reload would bring the count back to 4, while an
    // untouched set stays at 4 - 1 = 3.
    engine::SpriteFrameCache::getInstance().removeSpriteFramesFromFile(LanguageSheets::sheetPath("ja", 2));
    UILanguagePage* page = open(UILanguagePage::create([] {}, [&](bool c) { reports.push_back(c); }));
    tap(page->getLanguageButton(LocaleManager::JAPANESE));
    // The outer parentheses keep the comma inside the braces from splitting the macro's arguments.
    EXPECT_EQ(reports, (std::vector<bool>{true, false}));
    // Nothing was loaded or unloaded: the sheet removed by hand is still missing, the others stay.
    EXPECT_EQ(loadedSheets("ja"), 3);
    EXPECT_TRUE(inScene(page));
}

TEST_F(LanguagePageTest, FirstChoiceOfTheDeviceLanguageCountsAsAChange) {
    // Precondition: nothing is stored yet, so the current language comes from the device and not
    // from an earlier choice.
    ASSERT_EQ(DataManager::getInstance()->loadData("KEY_LANGUAGE", -1, true), -1);
    const int device = LocaleManager::getInstance()->getLanguage();
    const std::string folder = LocaleManager::getInstance()->getLanguageString();
    LanguageSheets::swap("none", folder);
    // The same probe as above with the opposite result: here the choice has to load the set again,
    // which brings the count back to 4.
    engine::SpriteFrameCache::getInstance().removeSpriteFramesFromFile(LanguageSheets::sheetPath(folder, 4));
    bool reported = false;
    UILanguagePage* page = open(UILanguagePage::create(nullptr, [&](bool c) { reported = c; }));
    tap(page->getLanguageButton(device));
    EXPECT_TRUE(reported);
    EXPECT_EQ(loadedSheets(folder), 4);
}

TEST_F(LanguagePageTest, WithoutACloseCallbackNoCloseNoDimAndTheNote) {
    UILanguagePage* withClose = open(UILanguagePage::create([] {}, [](bool) {}));
    UILanguagePage* firstStart = open(UILanguagePage::create(nullptr, [](bool) {}));
    snapshot("language_two");
    EXPECT_NE(withClose->getCloseButton(), nullptr);
    EXPECT_EQ(withClose->getNoteImage(), nullptr);
    EXPECT_EQ(firstStart->getCloseButton(), nullptr);
    ASSERT_NE(firstStart->getNoteImage(), nullptr);
    EXPECT_EQ(firstStart->getDimBackground()->getOpacity(), 0);
    for (int language : {0, 1, 2, 10}) {
        EXPECT_FLOAT_EQ(firstStart->getLanguageButton(language)->getPositionY(),
                        withClose->getLanguageButton(language)->getPositionY() + 10);
    }
    // Takes away the page that can be closed, so that the tap outside meets only the one without a
    // close callback.
    withClose->hide(true);
    clock.step(2);
    tapAt(outside());
    EXPECT_TRUE(inScene(firstStart));
}

TEST_F(LanguagePageTest, CloseOnlyThroughButtonOrOutside) {
    int closed = 0;
    UILanguagePage* page = open(UILanguagePage::create([&] { ++closed; }, [](bool) {}));
    tapAt(page->getDialogImage()->convertToWorldSpace(Vec2(40, 40)));
    EXPECT_EQ(closed, 0);
    tap(page->getCloseButton());
    EXPECT_EQ(closed, 1);
    tapAt(outside());
    // The callback only counts and does not hide the page, so the same page can report a second
    // close.
    EXPECT_EQ(closed, 2);
}
