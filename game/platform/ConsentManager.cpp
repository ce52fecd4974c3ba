/*
 * Decides whether consent has to be asked for, keeps the answer and hands it to the platform
 * bridge. requestUserConsent settles the question by itself outside the listed countries; inside
 * them it returns true and leaves the answer to setUserConsent. The two members mirror the two
 * stored keys and change together with them, so later questions are answered from memory.
 */
#include "platform/ConsentManager.h"

#include "engine/base/MainThreadQueue.h"
#include "engine/storage/KeyValueStore.h"
#include "platform/CommonFunction.h"
#include "services/LocaleManager.h"

namespace {

const char* const kConsentKey = "KEY_USER_CONSENT";
const char* const kShownKey = "KEY_USER_CONSENT_IS_SHOWN";

// Matched by exact, case-sensitive comparison: "DE" is found, "de" would count as outside the
// region.
const char* const kPrivacyCountries[] = {"AT", "BE", "BG", "HR", "CY", "CZ", "DK", "EE", "FI", "FR", "DE",
                                         "GR", "HU", "IE", "IT", "LV", "LT", "LU", "MT", "NL", "PL", "PT",
                                         "RO", "SK", "SI", "ES", "SE", "GB", "IS", "LI", "NO", "US"};

}  // namespace

ConsentManager* ConsentManager::getInstance() {
    // Built on the first call and never deleted, so it stays usable while other statics are torn
    // down at exit.
    static ConsentManager* instance = new ConsentManager();
    return instance;
}

ConsentManager::ConsentManager() {
    load();
    CommonFunction::getInstance()->initUserConsent();
}

void ConsentManager::load() {
    // The default -1 keeps "never answered" apart from a stored 0, yet passes the `!= 0` tests as
    // consent.
    answer_ = engine::KeyValueStore::getInstance().getInt(kConsentKey, -1);
    shown_ = engine::KeyValueStore::getInstance().getBool(kShownKey, false);
}

void ConsentManager::reloadForTest() { load(); }

bool ConsentManager::isPrivacyRegion() {
    CommonFunction* bridge = CommonFunction::getInstance();
    if (bridge->isChinaRelease()) return false;
    const std::string country = bridge->getCountryCode();
    for (const char* code : kPrivacyCountries) {
        if (country == code) return true;
    }
    return false;
}

bool ConsentManager::requestUserConsent() {
    if (!shown_) {
        // Leaves both members untouched, so each call asks again until setUserConsent has run.
        // With an empty store, "FR" returns true here, while a country not in the list stores 1,
        // sets the flag and returns false.
        if (isPrivacyRegion()) return true;
        answer_ = 1;
        engine::KeyValueStore::getInstance().setInt(kConsentKey, answer_);
        shown_ = true;
        engine::KeyValueStore::getInstance().setBool(kShownKey, true);
        engine::KeyValueStore::getInstance().flush();
    }
    // Reached by an answer settled just now and by one from an earlier run alike, so the bridge is
    // told on every start that needs no dialog.
    CommonFunction::getInstance()->setUserConsent(answer_ != 0);
    return false;
}

void ConsentManager::setUserConsent(bool consent) {
    answer_ = consent ? 1 : 0;
    engine::KeyValueStore::getInstance().setInt(kConsentKey, answer_);
    shown_ = true;
    engine::KeyValueStore::getInstance().setBool(kShownKey, true);
    engine::KeyValueStore::getInstance().flush();
}

void ConsentManager::updateUserConsent() { CommonFunction::getInstance()->setUserConsent(answer_ != 0); }

std::string ConsentManager::dialogMessage() {
    LocaleManager* texts = LocaleManager::getInstance();
    return texts->getString("TEXT_CONSENT_WHY", "") + "\n" + texts->getString("TEXT_CONSENT_ASK", "") + "\n" +
           texts->getString("TEXT_CONSENT_DESC", "");
}

void ConsentManager::showUserConsentDialog() {
    LocaleManager* texts = LocaleManager::getInstance();
    CommonFunction::getInstance()->showUserConsentDialog(texts->getString("TEXT_NOTICE", ""), dialogMessage(),
                                                         texts->getString("TEXT_CONSENT_YES", ""),
                                                         texts->getString("TEXT_CONSENT_NO", ""));
}

void ConsentManager::grantAppTrackingPermission(std::function<void(bool)> callback) {
    // The bridge may answer before it returns; the caller expects the answer a queue step later.
    CommonFunction::getInstance()->grantAppTrackingPermission([callback](bool granted) {
        // Both values are captured by copy, since this step runs after the bridge's call has
        // returned.
        engine::MainThreadQueue::getInstance().post([callback, granted] {
            // Calling an empty std::function would throw, so a caller may pass none.
            if (callback) callback(granted);
        });
    });
}

bool ConsentManager::getAppTracking() { return CommonFunction::getInstance()->checkAppTrackingPermission(); }
