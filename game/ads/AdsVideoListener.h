#pragma once

// Receiver of the rewarded-video events; always called on the main thread. The ad manager
// holds at most one and never owns it.
class AdsVideoListener {
public:
    // A rewarded video is loaded and may be shown.
    virtual void onAdsVideoReady() = 0;
    // The video is on screen (the audio has just been paused).
    virtual void onAdsVideoStarted() = 0;
    // The video was watched far enough to earn its reward.
    virtual void onAdsVideoReward() = 0;
    // The video has gone (the audio has just been resumed).
    virtual void onAdsVideoClosed() = 0;
    // The video could not be shown or broke off.
    virtual void onAdsVideoFailed() = 0;

protected:
    ~AdsVideoListener() = default;
};
