#pragma once
#include <functional>

#include "ui/core/UICustomPage.h"
#include "ui/pages/office/PageKit.h"

class Game;
namespace engine {
class Node;
class Sprite;
}

// The choice of the game's four languages. Opened by the first-start scene without a close
// callback (then it stays until its owner removes it) and by the office with one. A choice that
// really changes the language swaps the per-language sprite sheets and reports changed(true);
// any other choice reports changed(false) and touches nothing.
class UILanguagePage : public UICustomPage {
public:
    // The page, or null when the layer cannot be made (autoreleased).
    static UILanguagePage* create(const std::function<void()>& close, const std::function<void(bool)>& changed);
    ~UILanguagePage() override;

    // A language button, with the game's language number.
    void switchBtnCallback(int language);
    void closeBtnCallback();

    // The language button of a language number (null for another number).
    engine::Node* getLanguageButton(int language) const;
    engine::Node* getCloseButton() const { return closeBtn_; }
    engine::Node* getNoteImage() const { return note_; }
    engine::Sprite* getDialogImage() const { return dialog_; }
    engine::Node* getDimBackground() const;

private:
    PAGEKIT_FRIEND_FACTORY;
    UILanguagePage() = default;
    void setup(const std::function<void()>& close, const std::function<void(bool)>& changed);

    Game* game_ = nullptr;
    std::function<void()> close_;
    std::function<void(bool)> changed_;
    engine::Sprite* dialog_ = nullptr;
    engine::Node* buttons_[4] = {};
    engine::Node* closeBtn_ = nullptr;
    engine::Node* note_ = nullptr;
};
