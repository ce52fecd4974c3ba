/*
 * Builds a review prompt from three button steps laid over one frame, and moves between them by
 * visibility alone. The ask, no and yes steps are all created at setup, with only the ask step
 * showing; a tap there hides it and shows one of the others, with no way back. The final buttons
 * run the callbacks stored in the object, which are read at the moment of the tap.
 */
#include "ui/core/UIReviewDialogNode.h"

#include <string>

#include "engine/scene/Sprite.h"
#include "engine/ui/Button.h"
#include "ui/core/UIParts.h"

namespace {
const engine::Vec2 kFramePos(0, 50);
}

UIReviewDialogNode* UIReviewDialogNode::create(std::function<void()> close, std::function<void()> review,
                                               std::function<void()> email) {
    return adoptPage(new UIReviewDialogNode(), std::move(close), std::move(review), std::move(email));
}

UIReviewDialogNode::~UIReviewDialogNode() = default;

// Adds to baseNode, so setupBaseNode has to run first. Each button name is a stem for two frames:
// "btn_mail" becomes "btn_mail_off.png" and "btn_mail_on.png". The step is returned so that setup
// can hide it together with everything on it.
engine::Node* UIReviewDialogNode::makeStep(const char* image, const char* left, std::function<void()> onLeft,
                                           const char* right, std::function<void()> onRight,
                                           const engine::Vec2& leftPos, const engine::Vec2& rightPos) {
    auto* step = engine::Node::create();
    auto* text = engine::Sprite::createWithSpriteFrameName(image);
    text->setPosition(kFramePos);
    step->addChild(text, 2000);
    const std::string leftName(left), rightName(right);
    auto* leftBtn = UIParts::makeFrameButton(leftName + "_off.png", leftName + "_on.png", std::move(onLeft));
    leftBtn->setPosition(leftPos);
    step->addChild(leftBtn, 3000);
    auto* rightBtn = UIParts::makeFrameButton(rightName + "_off.png", rightName + "_on.png", std::move(onRight));
    rightBtn->setPosition(rightPos);
    step->addChild(rightBtn, 3000);
    baseNode->addChild(step, 2005);
    return step;
}

void UIReviewDialogNode::setup(std::function<void()> close, std::function<void()> review,
                               std::function<void()> email) {
    setupBaseNode();
    closeCallback = std::move(close);
    reviewCallback = std::move(review);
    emailCallback = std::move(email);

    auto* frame = engine::Sprite::createWithSpriteFrameName("dialog_xs.png");
    frame->setPosition(kFramePos);
    baseNode->addChild(frame, 2000);
    // Keeps the button row 90 above the frame's lower edge, whatever the frame's height. The cast
    // drops the fraction toward zero: a height of 301 gives 90 - 150.5 = -60.5, so rowY is -60.
    const float rowY = static_cast<float>(static_cast<int>(90.f - frame->getContentSize().height / 2.f));
    const engine::Vec2 leftPos = kFramePos + engine::Vec2(-105, rowY);
    const engine::Vec2 rightPos = kFramePos + engine::Vec2(105, rowY);

    askNode = makeStep(
        "tx_evalute.png", "btn_review_yes", [this] { askBtnCallback(true); }, "btn_review_no",
        [this] { askBtnCallback(false); }, leftPos, rightPos);
    noNode = makeStep(
        "tx_evalute_no.png", "btn_mail", [this] { emailBtnCallback(); }, "btn_exit", [this] { closeBtnCallback(); },
        leftPos, rightPos);
    noNode->setVisible(false);
    yesNode = makeStep(
        "tx_evalute_yes.png", "btn_evalute", [this] { reviewBtnCallback(); }, "btn_not",
        [this] { closeBtnCallback(); }, leftPos, rightPos);
    yesNode->setVisible(false);
}

void UIReviewDialogNode::askBtnCallback(bool yes) {
    UIParts::runWithButtonSound(nullptr);
    (yes ? yesNode : noNode)->setVisible(true);
    askNode->setVisible(false);
}

void UIReviewDialogNode::reviewBtnCallback() { UIParts::runWithButtonSound(reviewCallback); }

void UIReviewDialogNode::emailBtnCallback() { UIParts::runWithButtonSound(emailCallback); }

void UIReviewDialogNode::closeBtnCallback() { UIParts::runWithButtonSound(closeCallback); }
