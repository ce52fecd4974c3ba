#pragma once
#include <functional>
#include <map>
#include <string>

#include "engine/base/Ref.h"

namespace engine::ui {

// Makes objects by class name (layouts described in data, widgets cloned by name). The engine's
// widgets are registered on first use; the game adds its own with registerType.
class ObjectFactory {
public:
    using Creator = std::function<Ref*()>;

    static ObjectFactory& getInstance();

    // Registers (or replaces) the maker for `className`.
    void registerType(const std::string& className, Creator creator);
    // A new autoreleased object of `className`, or null (logged) when the name is unknown.
    Ref* createObject(const std::string& className) const;
    bool isRegistered(const std::string& className) const { return creators_.count(className) != 0; }

private:
    ObjectFactory();
    std::map<std::string, Creator> creators_;
};

}  // namespace engine::ui

// The widgets are also reachable as engine::ObjectFactory.
namespace engine {
using ui::ObjectFactory;
}  // namespace engine
