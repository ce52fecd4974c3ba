#pragma once
// What every fuzz program sets up once: a quiet log and a store and writable folder of its
// own in a temporary folder, so no run reads or writes a player's data.
#include <stdlib.h>

#include <string>

#include "engine/base/Log.h"
#include "engine/io/FileUtils.h"
#include "engine/storage/KeyValueStore.h"

namespace fuzzsetup {

inline const std::string& folder() {
    static const std::string path = [] {
        char pattern[] = "/tmp/zandoria-fuzz-XXXXXX";
        const char* made = mkdtemp(pattern);
        return std::string(made != nullptr ? made : "/tmp");
    }();
    return path;
}

inline void init() {
    engine::setLogQuiet(true);
    engine::FileUtils::getInstance().setWritablePath(folder() + "/");
    engine::KeyValueStore::openInstance(folder());
}

}  // namespace fuzzsetup
