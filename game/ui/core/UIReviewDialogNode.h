#pragma once
#include <functional>

#include "ui/core/UICustomPage.h"

// The game's own review prompt, in two steps of prepared images: first it asks; after yes it
// offers the store review (review or not now), after no a mail to support (mail or exit). It
// never closes itself: each final button hands over to the owner's callback.
class UIReviewDialogNode : public UICustomPage {
public:
    static UIReviewDialogNode* create(std::function<void()> close, std::function<void()> review,
                                      std::function<void()> email);
    ~UIReviewDialogNode() override;

    void setup(std::function<void()> close, std::function<void()> review, std::function<void()> email);

    // The ask step's buttons: the sound, then the yes or the no step.
    void askBtnCallback(bool yes);
    // The final buttons: the sound, then the review, mail or close callback.
    void reviewBtnCallback();
    void emailBtnCallback();
    void closeBtnCallback();

protected:
    UIReviewDialogNode() = default;

private:
    // One step: its text image and two buttons, the left and the right one.
    engine::Node* makeStep(const char* image, const char* left, std::function<void()> onLeft, const char* right,
                           std::function<void()> onRight, const engine::Vec2& leftPos, const engine::Vec2& rightPos);

    std::function<void()> closeCallback;
    std::function<void()> emailCallback;
    std::function<void()> reviewCallback;
    engine::Node* askNode = nullptr;
    engine::Node* noNode = nullptr;
    engine::Node* yesNode = nullptr;
};
