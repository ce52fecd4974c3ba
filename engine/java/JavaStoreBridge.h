#pragma once
#include <functional>
#include <string>

namespace engine {

// Lets the Java side read the engine's key-value store: the native KeyValueStore.dumpJson()
// answers with what the provider returns (one JSON object of every stored setting).
class JavaStoreBridge {
public:
    // Sets the provider (empty clears it) and registers the native; true when the Java class
    // was found and took the native. Without a provider the native answers "".
    static bool setDumpProvider(std::function<std::string()> provider);
};

}  // namespace engine
