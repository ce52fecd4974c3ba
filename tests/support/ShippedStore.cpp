/*
 * Directs storage and asset paths first, then resets the objects that use them, and stores the
 * tutorial value last, so that no reset comes after it.
 */
#include "support/ShippedStore.h"

#include "engine/base/Log.h"
#include "engine/io/FileUtils.h"
#include "engine/storage/KeyValueStore.h"
#include "services/DataManager.h"
#include "services/DeviceLocale.h"
#include "services/LocaleManager.h"
#include "services/Settings.h"
#include "support/TestPaths.h"

namespace testsupport {

void openShippedStoreWithFinishedTutorial(const std::string& folder) {
    engine::setLogQuiet(true);
    engine::KeyValueStore::openInstance(folder);
    engine::FileUtils::getInstance().setWritablePath(folder + "/writable");
    engine::FileUtils::getInstance().setSearchPaths({""});
    engine::FileUtils::getInstance().setDefaultResourceRootPath(sourceDir() + "/assets");
    Settings::getInstance()->reset();
    DataManager::getInstance()->resetForTest();
    DeviceLocale::setOverride("en", "US");
    // The locale override is already set here, so a manager created from now on finds it.
    LocaleManager::resetInstance();
    DataManager::getInstance()->saveData("KEY_TUTORIAL_INDEX", 2, true);
}

}  // namespace testsupport
