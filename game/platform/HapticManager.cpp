/*
 * Passes haptic requests to the platform bridge, with one stored switch as the gate. The switch is
 * read once, at construction, and setHaptic changes member and store together, so the feedback
 * calls test just the member. Impact, notification and selection feedback follow the same pattern
 * of create, generate and destroy.
 */
#include "platform/HapticManager.h"

#include "engine/storage/KeyValueStore.h"
#include "platform/CommonFunction.h"

namespace {
const char* const kSwitchKey = "KEY_HAPTIC";
CommonFunction* bridge() { return CommonFunction::getInstance(); }
}  // namespace

HapticManager* HapticManager::getInstance() {
    static HapticManager* instance = new HapticManager();
    return instance;
}

HapticManager::HapticManager() {
    on_ = engine::KeyValueStore::getInstance().getBool(kSwitchKey, true);
    bridge()->initHapticFeedback();
}

void HapticManager::setHaptic(bool on) {
    // Switching off does not release feedback that already exists; that takes the destroy calls,
    // which are not gated.
    on_ = on;
    engine::KeyValueStore::getInstance().setBool(kSwitchKey, on);
    engine::KeyValueStore::getInstance().flush();
}

void HapticManager::createFeedbackImpact(FeedbackImpactStyle style) {
    // The bridge takes a plain int, so the enum's value is passed on unchanged.
    if (on_) bridge()->createHapticFeedbackImpact(static_cast<int>(style));
}

void HapticManager::generateFeedbackImpact() {
    // Tested again here, because the switch may have gone off since the feedback was created.
    if (on_) bridge()->generateHapticFeedbackImpact();
}

void HapticManager::destroyFeedbackImpact() { bridge()->destroyHapticFeedbackImpact(); }

void HapticManager::createFeedbackNotification() {
    if (on_) bridge()->createHapticFeedbackNotification();
}

void HapticManager::generateFeedbackNotification(FeedbackNotificationType type) {
    if (on_) bridge()->generateHapticFeedbackNotification(static_cast<int>(type));
}

void HapticManager::destroyFeedbackNotification() { bridge()->destroyHapticFeedbackNotification(); }

void HapticManager::createFeedbackSelection() {
    if (on_) bridge()->createHapticFeedbackSelection();
}

void HapticManager::generateFeedbackSelection() {
    if (on_) bridge()->generateHapticFeedbackSelection();
}

void HapticManager::destroyFeedbackSelection() { bridge()->destroyHapticFeedbackSelection(); }

void HapticManager::destroyAllFeedback() {
    destroyFeedbackImpact();
    destroyFeedbackNotification();
    destroyFeedbackSelection();
}
