/*
 * Maps class names to functions that make the objects. The constructor enters the engine's widgets
 * when getInstance() is first called, and createObject() looks a name up and runs its maker.
 */
#include "engine/ui/ObjectFactory.h"

#include "engine/base/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/EditBox.h"
#include "engine/ui/HBox.h"
#include "engine/ui/Layout.h"
#include "engine/ui/PageView.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"
#include "engine/ui/VBox.h"
#include "engine/ui/WebView.h"
#include "engine/ui/Widget.h"

namespace engine::ui {

namespace {
template <typename T>
Ref* make() {
    return T::create();
}
}  // namespace

ObjectFactory& ObjectFactory::getInstance() {
    // A function-local static is built on the first call, so the built-in names are present before
    // a caller can register or create anything.
    static ObjectFactory instance;
    return instance;
}

// Registered here rather than by static initialisers, which a static library may drop.
ObjectFactory::ObjectFactory() {
    creators_["Widget"] = make<Widget>;
    creators_["Button"] = [] { return static_cast<Ref*>(Button::create()); };
    creators_["ScrollView"] = make<ScrollView>;
    creators_["PageView"] = make<PageView>;
    creators_["Slider"] = [] { return static_cast<Ref*>(Slider::create()); };
    // EditBox has no create() without arguments, so a box made by name starts at 200 by 50 with no
    // background.
    creators_["EditBox"] = [] { return static_cast<Ref*>(EditBox::create(Size(200, 50), nullptr)); };
    creators_["Layout"] = make<Layout>;
    creators_["VBox"] = [] { return static_cast<Ref*>(VBox::create()); };
    creators_["HBox"] = [] { return static_cast<Ref*>(HBox::create()); };
    creators_["WebView"] = make<WebView>;
}

void ObjectFactory::registerType(const std::string& className, Creator creator) {
    creators_[className] = std::move(creator);
}

Ref* ObjectFactory::createObject(const std::string& className) const {
    auto it = creators_.find(className);
    if (it == creators_.end()) {
        log("ObjectFactory", "no class named %s is registered", className.c_str());
        return nullptr;
    }
    // The maker must be callable: an empty std::function would throw std::bad_function_call here.
    return it->second();
}

}  // namespace engine::ui
