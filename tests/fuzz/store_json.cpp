// The store's JSON restore and dump (the cloud save's payload both ways), and a cloud blob as
// the load judges it: whatever comes in, the dump stays JSON and nothing aborts.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include <rapidjson/document.h>

#include "FuzzSetup.h"
#include "engine/base/MainThreadQueue.h"
#include "services/DataManager.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzzsetup::init();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    engine::KeyValueStore& store = engine::KeyValueStore::getInstance();
    store.setFromJsonString(text);
    // The same text as every kind of entry, as a damaged file or a peer could hand it over.
    for (int type = 0; type <= static_cast<int>(engine::KeyValueStore::Type::Double); ++type) {
        store.setEntry({"entry" + std::to_string(type), static_cast<engine::KeyValueStore::Type>(type), text});
    }
    const std::string dump = store.toJsonString();
    rapidjson::Document doc;
    doc.Parse(dump.c_str(), dump.size());
    if (doc.HasParseError()) std::abort();  // the cloud save would refuse every later save

    DataManager::getInstance()->onCloudData("CloudDataJsonString", text);
    engine::MainThreadQueue::getInstance().drain();
    DataManager::getInstance()->resetForTest();
    for (const auto& entry : store.getAllEntries()) store.deleteKey(entry.key);
    return 0;
}
