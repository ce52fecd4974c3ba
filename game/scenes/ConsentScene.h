#pragma once
#include "scenes/SceneFactory.h"

#include "app/UserConsentListener.h"
#include "engine/scene/Scene.h"

// The empty scene pushed over the splash while the platform's consent dialog is open: it
// stores the answer, hands it to the platform and pops itself.
class ConsentScene : public engine::Scene, public UserConsentListener {
public:
    // The scene, or null when it cannot be made (autoreleased).
    static ConsentScene* create();

    bool init() override;
    // Listens for the answer and opens the dialog.
    void onEnter() override;
    // Stops listening.
    void onExit() override;
    // The dialog's answer (main thread): stored, passed on, and the scene pops (once).
    void onUserConsentResult(bool agreed) override;

protected:
    template <class T> friend T* scenefactory::create();
    ConsentScene() = default;

private:
    bool answered_ = false;
};
