/*
 * Keeps a stored on/off switch in front of the bridge's local notifications. The switch follows
 * what the platform allows: a refused registration or a withdrawn permission turns it off through
 * store, which updates member and key together. Scheduling and listing depend on it, cancelling
 * does not.
 */
#include "platform/NotificationManager.h"

#include <cstring>

#include "engine/storage/KeyValueStore.h"
#include "platform/CommonFunction.h"

namespace {
const char* const kSwitchKey = "KEY_NOTIF";
}

NotificationManager* NotificationManager::getInstance() {
    static NotificationManager* instance = new NotificationManager();
    return instance;
}

NotificationManager::NotificationManager() { reloadForTest(); }

void NotificationManager::reloadForTest() {
    on_ = engine::KeyValueStore::getInstance().getBool(kSwitchKey, true);
}

void NotificationManager::store(bool on) {
    on_ = on;
    engine::KeyValueStore::getInstance().setBool(kSwitchKey, on);
    engine::KeyValueStore::getInstance().flush();
}

void NotificationManager::grantPermission() { CommonFunction::getInstance()->grantNotificationPermission(); }

bool NotificationManager::setNotification(bool on) {
    CommonFunction* bridge = CommonFunction::getInstance();
    if (on) {
        // The bridge's answer is stored, not the wish: with `on` true and a refused registration
        // the switch ends up false, and false is returned.
        store(bridge->registerNotification());
    } else {
        store(false);
        bridge->unregisterNotification();
        // Clears what was scheduled while the switch was still on.
        bridge->cancelAllNotifications();
    }
    return on_;
}

bool NotificationManager::getNotification() {
    // With the switch off the platform is not asked at all.
    if (!on_) return false;
    if (CommonFunction::getInstance()->checkNotificationPermission()) return true;
    // Written down, so a permission given back later does not turn the switch on again; that takes
    // setNotification(true).
    store(false);
    return false;
}

void NotificationManager::scheduleNotification(const std::string& text, const std::string& id, int first, int second,
                                               bool repeat, int interval) {
    if (!on_) return;
    CommonFunction::getInstance()->scheduleNotification(text, id, first, second, repeat, interval);
}

void NotificationManager::cancelNotification(const std::string& id) {
    CommonFunction::getInstance()->cancelNotification(id);
}

void NotificationManager::cancelAllNotifications() { CommonFunction::getInstance()->cancelAllNotifications(); }

bool NotificationManager::isNotificationScheduled(const std::string& id) {
    return CommonFunction::getInstance()->isNotificationScheduled(id);
}

std::string NotificationManager::getScheduledNotifications() {
    if (!on_) return "NotificationManager: Notifications is OFF or no permission.";
    const std::string list = CommonFunction::getInstance()->getScheduledNotifications();
    // Cuts the text at its first NUL character: "ab", NUL, "cd" becomes "ab". A text without one
    // is returned whole.
    return list.substr(0, std::strlen(list.c_str()));
}
