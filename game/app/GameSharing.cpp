// The common callback of the Java side, sharing and the social-promotion prompt of Game.
#include <cstdlib>

#include "app/CommonListener.h"
#include "app/Game.h"
#include "app/GameCenterListener.h"
#include "app/LocalizedText.h"
#include "app/SocialShareListener.h"
#include "app/UserConsentListener.h"
#include "ads/AdsCrossPromotion.h"
#include "ads/AdsManager.h"
#include "engine/render/ScreenCapture.h"
#include "engine/storage/KeyValueStore.h"
#include "platform/CommonFunction.h"
#include "services/DataManager.h"
#include "services/LocaleManager.h"

namespace {

const char* const kPromotionCountKey = "KEY_SOCIAL_MEDIA_PROMOTION_SHOW_COUNT";
const char* const kPromotionTimeKey = "KEY_SOCIAL_MEDIA_PROMOTION_TIME";
const int kPromotionMaxCount = 3;
const long long kDaySeconds = 86400;

bool contains(const std::string& text, const char* part) { return text.find(part) != std::string::npos; }

// A plain-text value of the promotion. An early version kept it as a native int of the store,
// which the text read cannot parse (-1): that value is moved over to the text form.
long long loadPromotionValue(const char* key) {
    DataManager* data = DataManager::getInstance();
    long long value = data->loadData(key, 0LL, false);
    if (value == -1) {
        engine::KeyValueStore& store = engine::KeyValueStore::getInstance();
        value = store.getInt(key, 0);
        store.deleteKey(key);
        data->saveData(key, value, false);
    }
    return value;
}

}  // namespace

// The bridge already runs this on the main thread, in the step it queued for the message: one
// hop, so the listener of that moment hears it, without another frame of delay.
void Game::onCommonCallback(const std::string& key, const std::string& value) {
    Game::getInstance()->dispatchCommonMessage(key, value);
}

void Game::dispatchCommonMessage(const std::string& key, const std::string& value) {
    if (contains(key, "GameShare")) {
        if (!socialShareListener_) return;
        if (value == "1") {
            socialShareListener_->onSocialShareSuccess();
        } else {
            socialShareListener_->onSocialShareFailed();
        }
    } else if (contains(key, "UserConsent")) {
        if (userConsentListener_) userConsentListener_->onUserConsentResult(value == "1");
    } else if (contains(key, "GameCenter_Rank")) {
        if (gameCenterListener_) gameCenterListener_->onGameCenterRankRetrieved(key, std::strtol(value.c_str(), nullptr, 10));
    } else if (contains(key, "SocialMedia")) {
        if (value == "1") DataManager::getInstance()->saveData(kPromotionCountKey, kPromotionMaxCount, false);
    } else if (commonListener_) {
        commonListener_->onCommonMessage(key, value);
    }
}

void Game::shareScreenshot(std::string text, std::string hashtag) {
    if (hashtag.empty()) hashtag = localizedOrEmpty("TEXT_SHARE_HASHTAG");
    engine::ScreenCapture::captureScreen(
        [text, hashtag](bool succeeded, const std::string& path) {
            Game::getInstance()->screenshotCallback(succeeded, path, text, hashtag);
        },
        "screenshot.png");
}

void Game::screenshotCallback(bool succeeded, const std::string& path, std::string text, std::string hashtag) {
    if (!succeeded) {
        // No sheet opens, so no answer would ever come: the screen waiting for one is told now.
        if (socialShareListener_) socialShareListener_->onSocialShareFailed();
        return;
    }
    setGameShareInfo(path, text, hashtag);
    CommonFunction::getInstance()->showGameShare();
}

void Game::setGameShareInfo(std::string imagePath, std::string text, std::string hashtag) {
    const std::string url = localizedOrEmpty("URL_SHARE_ANDROID");
    CommonFunction::getInstance()->setGameShareInfo(text, url, hashtag, imagePath);
}

void Game::share() { CommonFunction::getInstance()->showGameShare(); }

void Game::createCrossPromotionAd() {
    AdsManager::getInstance()->createCrossPromotionAd(
        AdsCrossPromotion::listUrl(LocaleManager::getInstance()->getLanguage()));
}

void Game::showSocialMediaPromotion() {
    const long long count = loadPromotionValue(kPromotionCountKey);
    if (count >= kPromotionMaxCount) return;
    const long long now = CommonFunction::getInstance()->getCurrentTime();
    const long long last = loadPromotionValue(kPromotionTimeKey);
    DataManager* data = DataManager::getInstance();
    if (last == 0) {
        data->saveData(kPromotionTimeKey, now, false);
        return;
    }
    if (now - last < (count + 1) * kDaySeconds) return;
    data->saveData(kPromotionCountKey, count + 1, false);
    data->saveData(kPromotionTimeKey, now, false);
    auto text = [](const char* key) { return localizedOrEmpty(key); };
    CommonFunction::getInstance()->showAlert("SocialMedia", text("TEXT_APP_NAME_ANDROID"),
                                             text("TEXT_SOCIAL_MEDIA_PROMOTION_MESSAGE"), text("TEXT_CANCEL"),
                                             text("TEXT_OK"), text("URL_SOCIAL_MEDIA_PROMOTION_PAGE"));
}
