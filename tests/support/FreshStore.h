#pragma once
#include <string>

#include "support/TestPaths.h"

namespace testsupport {

// A first run of the game's storage: a fresh key-value store in a temporary folder, the
// writable folder and an empty asset root beside it (the resource root, searched as is), the
// settings and the stored-value service rebuilt, and the device locale English (US). The
// destructor closes the store and removes the folder; create it in SetUp and drop it in
// TearDown after whatever still writes to the store.
class FreshStore {
public:
    FreshStore();
    ~FreshStore();
    FreshStore(const FreshStore&) = delete;
    FreshStore& operator=(const FreshStore&) = delete;

    // The temporary folder and the asset root inside it.
    const std::string& root() const { return dir_.path(); }
    std::string assets() const { return root() + "/assets"; }

    // Writes an asset file below the asset root.
    void writeAsset(const std::string& name, const std::string& text) const;

    // A stored value written and read as the game does (enciphered).
    void store(const std::string& key, const std::string& value) const;
    std::string stored(const std::string& key) const;

private:
    TempDir dir_;
};

}  // namespace testsupport
