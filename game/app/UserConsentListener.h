#pragma once

// The answer of the consent dialog.
class UserConsentListener {
public:
    // True when the player agreed.
    virtual void onUserConsentResult(bool agreed) = 0;
};
