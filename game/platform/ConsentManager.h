#pragma once
#include <functional>
#include <string>

namespace engine {
class KeyValueStore;
}

// Whether the player must be asked for consent, the consent dialog through the Java side, and
// the stored answer (KEY_USER_CONSENT: -1 never answered, 0 declined, 1 consented;
// KEY_USER_CONSENT_IS_SHOWN: the question is settled). Main thread only.
class ConsentManager {
public:
    // The manager; on first use it reads the stored answer and prepares the Java side's dialog.
    static ConsentManager* getInstance();

    // Whether the device's country is one where consent must be asked (never in the China
    // release).
    bool isPrivacyRegion();
    // True when the dialog must be shown now. Otherwise the question is settled (outside a
    // privacy region as consenting) and the stored answer is passed to the Java side.
    bool requestUserConsent();
    // Stores an answer; the Java side is not told (see updateUserConsent).
    void setUserConsent(bool consent);
    // Passes the stored answer to the Java side.
    void updateUserConsent();
    // Whether the stored answer counts as consent (anything but 0).
    bool getUserConsent() const { return answer_ != 0; }
    // The stored answer and the shown flag.
    int getStoredAnswer() const { return answer_; }
    bool isShown() const { return shown_; }
    // Has the Java side show the dialog; the answer returns as the common message "UserConsent".
    void showUserConsentDialog();
    // The message of the dialog: the why, the question and the description, one per line.
    static std::string dialogMessage();
    // Asks for the app-tracking permission; `callback` runs later from the main-thread queue.
    void grantAppTrackingPermission(std::function<void(bool)> callback);
    // Always true on this platform.
    bool getAppTracking();

    // Reads the store again, as at first use (tests).
    void reloadForTest();

private:
    ConsentManager();
    void load();


    int answer_ = -1;
    bool shown_ = false;
};
