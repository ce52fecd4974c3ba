#pragma once

// Receiver of the interstitial events; always called on the main thread. The ad manager
// holds at most one and never owns it.
class AdsInterstitialListener {
public:
    // An interstitial is loaded and may be shown.
    virtual void onAdsInterstitialReady() = 0;
    // The interstitial is on screen (the audio has just been paused).
    virtual void onAdsInterstitialStarted() = 0;
    // The network granted a reward for the interstitial.
    virtual void onAdsInterstitialReward() = 0;
    // The interstitial has gone (the audio has just been resumed).
    virtual void onAdsInterstitialClosed() = 0;
    // The interstitial could not be shown or broke off.
    virtual void onAdsInterstitialFailed() = 0;

protected:
    ~AdsInterstitialListener() = default;
};
