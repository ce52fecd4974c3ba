#pragma once

namespace engine {
class KeyValueStore;
}

// Haptic feedback through the Java bridge, behind the stored switch KEY_HAPTIC (on by
// default). Creating and generating feedback respect the switch; releasing always runs, so
// feedback made before the switch went off is still released. Main thread only.
class HapticManager {
public:
    enum FeedbackImpactStyle : int {};
    enum FeedbackNotificationType : int {};

    // The manager; on first use it reads the switch and prepares the bridge's haptics.
    static HapticManager* getInstance();

    void setHaptic(bool on);
    bool getHaptic() const { return on_; }
    void createFeedbackImpact(FeedbackImpactStyle style);
    void generateFeedbackImpact();
    void destroyFeedbackImpact();
    void createFeedbackNotification();
    void generateFeedbackNotification(FeedbackNotificationType type);
    void destroyFeedbackNotification();
    void createFeedbackSelection();
    void generateFeedbackSelection();
    void destroyFeedbackSelection();
    // Releases impact, notification and selection feedback, in that order.
    void destroyAllFeedback();

private:
    HapticManager();


    bool on_ = true;
};
