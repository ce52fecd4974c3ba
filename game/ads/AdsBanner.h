#pragma once

// Where a banner goes, as the Java side takes it: x, y, width and height in design units of
// the 640 x 1136 canvas, the visible size, and the frame size in pixels. Passed on unchanged.
struct AdsBannerFrame {
    float x = 0, y = 0, width = 0, height = 0;
    float visibleWidth = 0, visibleHeight = 0;
    float frameWidth = 0, frameHeight = 0;
};

// One banner of an ad network. `visible` says whether the banner is wanted on screen: a
// persistent show sets it and a persistent hide clears it. A non-persistent show brings back
// only a wanted banner; every hide reaches the network. Owned by the ad manager.
class AdsBanner {
public:
    AdsBanner() = default;
    virtual ~AdsBanner() = default;
    AdsBanner(const AdsBanner&) = delete;
    AdsBanner& operator=(const AdsBanner&) = delete;

    // Shows the banner on its network when `persist` is true (and marks it wanted) or when it
    // is wanted already.
    virtual void show(bool persist);
    // Hides the banner on its network; `persist` also marks it unwanted.
    virtual void hide(bool persist);

    void setVisible(bool visible) { visible_ = visible; }
    // Whether the banner is wanted on screen.
    bool isVisible() const { return visible_; }
    void setId(int id) { id_ = id; }
    // The banner's number on the Java side (-1 before it is given one).
    int getId() const { return id_; }

protected:
    // The network's own show and hide of banner `id`; nothing for the plain base.
    virtual void showOnNetwork() {}
    virtual void hideOnNetwork() {}

private:
    bool visible_ = false;
    int id_ = -1;
};
