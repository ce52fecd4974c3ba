#pragma once
#include <string>

namespace engine {
class KeyValueStore;
}

// Local notifications through the Java side, behind the stored switch KEY_NOTIF (on by
// default). Main thread only.
class NotificationManager {
public:
    // The manager; on first use it reads the switch.
    static NotificationManager* getInstance();

    // Asks the platform for the notification permission.
    void grantPermission();
    // Switches notifications on (when the Java side registers) or off; answers the switch.
    bool setNotification(bool on);
    // The switch; turned off (and stored) when the platform withdrew the permission.
    bool getNotification();
    // Schedules through the Java side while the switch is on; nothing when it is off.
    void scheduleNotification(const std::string& text, const std::string& id, int first, int second, bool repeat,
                              int interval);
    // Cancels one notification, whatever the switch.
    void cancelNotification(const std::string& id);
    // Cancels every notification, whatever the switch.
    void cancelAllNotifications();
    // Whether the notification is scheduled, whatever the switch.
    bool isNotificationScheduled(const std::string& id);
    // The Java side's list of scheduled notifications, or a fixed text while the switch is off.
    std::string getScheduledNotifications();

    // Reads the store again, as at first use (tests).
    void reloadForTest();

private:
    NotificationManager();
    void store(bool on);


    bool on_ = true;
};
