/*
 * Builds a message box from a frame sprite, buttons and a text label on the page's base node, and
 * routes its taps to two stored callbacks. The factories differ in the type and callbacks they
 * hand to make, which runs setup through adoptPage. Setup picks the frame and buttons for the type
 * and lays an empty label last, because the label takes its box and place from the frame sprite.
 * The text setters work on that label, so they need a finished setup.
 */
#include "ui/core/UIDialogNode.h"

#include "app/Game.h"
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Button.h"
#include "ui/core/UIParts.h"
#include "widgets/SmartButton.h"

namespace {

const engine::Color4B kTextColour(105, 76, 42, 255);
constexpr int kDefaultFontSize = 24;
// The text box runs from 25 points under the frame's top edge to 120 above its bottom edge.
constexpr float kTextBoxInsetWidth = 70.f;
constexpr float kTextBoxInsetHeight = 145.f;
// Half the difference of the two margins, (120 - 25) / 2, so the centred box keeps both. In a
// frame 400 points high the box is 255 high and runs from -80 to 175 around the frame's centre.
constexpr float kTextOffsetY = 47.5f;
// The notice box has the same height but sits 20 points lower, which makes its margins 45 at the
// top and 100 at the bottom.
constexpr float kNoticeTextOffsetY = 27.5f;

}  // namespace

UIDialogNode* UIDialogNode::make(UIDialogConstant::DialogType type, std::function<void()> confirm,
                                 std::function<void()> close) {
    // The constructor is protected, so the allocation stands here and not in adoptPage. The page
    // comes back autoreleased, or null when its layer cannot be initialised, and the factories
    // pass that null on.
    return adoptPage(new UIDialogNode(), type, std::move(confirm), std::move(close));
}

UIDialogNode* UIDialogNode::createDialog() { return make(UIDialogConstant::DIALOG_TYPE_NO_BUTTON, nullptr, nullptr); }

UIDialogNode* UIDialogNode::createDialog(std::function<void()> close) {
    return make(UIDialogConstant::DIALOG_TYPE_ONE_BUTTON, nullptr, std::move(close));
}

UIDialogNode* UIDialogNode::createDialog(std::function<void()> confirm, std::function<void()> close) {
    return make(UIDialogConstant::DIALOG_TYPE_YES_NO, std::move(confirm), std::move(close));
}

UIDialogNode* UIDialogNode::createNoticeDialog(std::function<void()> close) {
    return make(UIDialogConstant::DIALOG_TYPE_NOTICE, nullptr, std::move(close));
}

UIDialogNode::~UIDialogNode() = default;

void UIDialogNode::setup(UIDialogConstant::DialogType type, std::function<void()> confirm,
                         std::function<void()> close) {
    // Has to come first: it creates baseNode, to which everything below is added.
    setupBaseNode();
    confirmCallback = std::move(confirm);
    closeCallback = std::move(close);
    tag = kNoTag;
    dialogType = type;

    const engine::Vec2 framePos(0, Game::SCREEN_SAFE_BOTTOM);
    if (type == UIDialogConstant::DIALOG_TYPE_NOTICE) {
        frameImg = engine::Sprite::createWithSpriteFrameName("dialog_ss.png");
        frameImg->setPosition(framePos);
        // The frame lies lowest, so a node given to addContentNode needs a z above 5 to be drawn
        // over it. The tab and the notice button are at 2000, the text at 3000 and the other
        // buttons at 3005.
        baseNode->addChild(frameImg, 5);
        auto* tab = engine::Sprite::createWithSpriteFrameName("tab_notice.png");
        tab->setPosition(framePos + engine::Vec2(0, 197));
        baseNode->addChild(tab, 2000);
        auto* smart = SmartButton::create("btn_close_off.png", "btn_close_on.png", "", engine::ui::TextureResType::PLIST);
        smart->addClickEventListener([this](engine::Ref*) { closeBtnCallback(); });
        smart->setPosition(framePos + engine::Vec2(0, -140));
        baseNode->addChild(smart, 2000);
        closeBtn = smart;
    } else {
        frameImg = engine::Sprite::createWithSpriteFrameName("dialog_xs.png");
        frameImg->setPosition(framePos);
        baseNode->addChild(frameImg, 5);
        // The button row sits 70 points above the frame's bottom edge.
        const float rowY = static_cast<float>(static_cast<int>(70.f - frameImg->getContentSize().height / 2.f));
        // The casts cut rowY to whole points toward zero: a frame 301 high gives 70 - 150.5 =
        // -80.5, so -80. A dialog without buttons takes neither branch and leaves its button
        // pointers null.
        if (type == UIDialogConstant::DIALOG_TYPE_ONE_BUTTON) {
            closeBtn = UIParts::makeFrameButton("btn_yes_off.png", "btn_yes_on.png", [this] { closeBtnCallback(); });
            closeBtn->setPosition(framePos + engine::Vec2(0, rowY));
            baseNode->addChild(closeBtn, 3005);
        } else if (type == UIDialogConstant::DIALOG_TYPE_YES_NO) {
            confirmBtn =
                UIParts::makeFrameButton("btn_yes_off.png", "btn_yes_on.png", [this] { confirmBtnCallback(); });
            confirmBtn->setPosition(framePos + engine::Vec2(-105, rowY));
            baseNode->addChild(confirmBtn, 3005);
            cancelBtn = UIParts::makeFrameButton("btn_no_off.png", "btn_no_on.png", [this] { cancelBtnCallback(); });
            cancelBtn->setPosition(framePos + engine::Vec2(105, rowY));
            baseNode->addChild(cancelBtn, 3005);
        }
    }
    // Reads frameImg and dialogType, so both must be set by now. Making the label at once, even
    // empty, gives the text setters something to work on.
    buildContentLabel("", kDefaultFontSize);
}

void UIDialogNode::buildContentLabel(const std::string& text, int fontSize) {
    const engine::Size frame = frameImg->getContentSize();
    const engine::Size box(frame.width - kTextBoxInsetWidth, frame.height - kTextBoxInsetHeight);
    const float offsetY = dialogType == UIDialogConstant::DIALOG_TYPE_NOTICE ? kNoticeTextOffsetY : kTextOffsetY;
    auto* label = engine::Label::createWithTTF(text, Game::getTxtFontName(), static_cast<float>(fontSize), box,
                                               engine::TextHAlignment::CENTER, engine::TextVAlignment::CENTER);
    label->setTextColor(kTextColour);
    label->setOverflow(engine::Label::Overflow::SHRINK);
    label->setPosition(frameImg->getPosition() + engine::Vec2(0, offsetY));
    // The old label goes after the new one is made, since the text passed in may refer to the
    // string held by the old label.
    if (contentTxtLabel) contentTxtLabel->removeFromParent();
    contentTxtLabel = label;
    baseNode->addChild(contentTxtLabel, 3000);
}

void UIDialogNode::setContentTxt(const std::string& text) { contentTxtLabel->setString(text); }

// The new label does not take over a line height set earlier, so the size has to be set before
// setContentTxtLineHeight.
void UIDialogNode::setContentTxtFontSize(int size) { buildContentLabel(contentTxtLabel->getString(), size); }

void UIDialogNode::setContentTxtLineHeight(int height) { contentTxtLabel->setLineHeight(static_cast<float>(height)); }

void UIDialogNode::addContentNode(engine::Node* node, int z) {
    if (node) baseNode->addChild(node, z);
}

void UIDialogNode::setBgOpacity(int opacity) { setDimBackgroundOpacity(opacity); }

// Hides the frame sprite alone; text and buttons are its siblings under the base node and stay in
// view.
void UIDialogNode::setFrameImgVisible(bool visible) { frameImg->setVisible(visible); }

void UIDialogNode::setConfirmBtnPosition(const engine::Vec2& pos) {
    if (confirmBtn) confirmBtn->setPosition(pos);
}

void UIDialogNode::setCancelBtnPosition(const engine::Vec2& pos) {
    if (cancelBtn) cancelBtn->setPosition(pos);
}

engine::Vec2 UIDialogNode::getConfirmBtnPosition() const {
    return confirmBtn ? confirmBtn->getPosition() : engine::Vec2();
}

engine::Vec2 UIDialogNode::getCancelBtnPosition() const {
    return cancelBtn ? cancelBtn->getPosition() : engine::Vec2();
}

void UIDialogNode::closeBtnCallback() { UIParts::runWithButtonSound(closeCallback); }

void UIDialogNode::confirmBtnCallback() { UIParts::runWithButtonSound(confirmCallback); }

void UIDialogNode::cancelBtnCallback() { UIParts::runWithButtonSound(closeCallback); }
