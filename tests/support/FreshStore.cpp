/*
 * Points the storage services at a temporary folder for the life of one object, and undoes this in
 * the destructor.
 */
#include "support/FreshStore.h"

#include "engine/io/FileUtils.h"
#include "engine/storage/KeyValueStore.h"
#include "services/DataManager.h"
#include "services/DeviceLocale.h"
#include "services/Settings.h"

namespace testsupport {

FreshStore::FreshStore() {
    engine::KeyValueStore::openInstance(root());
    engine::FileUtils& files = engine::FileUtils::getInstance();
    files.setWritablePath(root() + "/writable");
    files.setDefaultResourceRootPath(assets());
    files.setSearchPaths({""});
    // Reset only after the store and paths are in place, so nothing read from an earlier store
    // stays in memory.
    Settings::getInstance()->reset();
    DataManager::getInstance()->resetForTest();
    DeviceLocale::setOverride("en", "US");
}

FreshStore::~FreshStore() {
    // Runs before the store closes; the folder itself goes last, as a member destroyed after this
    // body.
    DataManager::getInstance()->resetForTest();
    DeviceLocale::clearOverride();
    engine::KeyValueStore::resetInstance();
}

void FreshStore::writeAsset(const std::string& name, const std::string& text) const {
    engine::FileUtils::getInstance().writeStringToFile(text, assets() + "/" + name);
}

void FreshStore::store(const std::string& key, const std::string& value) const {
    DataManager::getInstance()->saveData(key, value, true);
}

std::string FreshStore::stored(const std::string& key) const {
    // The flag must match the one used for saving, or the text would not read back.
    return DataManager::getInstance()->loadData(key, std::string(), true);
}

}  // namespace testsupport
