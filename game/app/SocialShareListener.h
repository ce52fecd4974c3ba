#pragma once

// The outcome of the share sheet.
class SocialShareListener {
public:
    // The player shared.
    virtual void onSocialShareSuccess() = 0;
    // The share was cancelled or failed.
    virtual void onSocialShareFailed() = 0;
};
