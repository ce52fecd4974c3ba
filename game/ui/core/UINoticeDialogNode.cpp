/*
 * Builds the board around kFramePos, from which the frame, tab, close button and owner's content
 * all take their positions. The close callback is stored by setup and run through
 * closeBtnCallback.
 */
#include "ui/core/UINoticeDialogNode.h"

#include "engine/scene/Sprite.h"
#include "ui/core/UIParts.h"
#include "widgets/SmartButton.h"

namespace {
const engine::Vec2 kFramePos(0, 50);
}

UINoticeDialogNode* UINoticeDialogNode::create(std::function<void()> close) {
    return adoptPage(new UINoticeDialogNode(), std::move(close));
}

UINoticeDialogNode::~UINoticeDialogNode() = default;

void UINoticeDialogNode::setup(std::function<void()> close) {
    setupBaseNode();
    closeCallback = std::move(close);

    auto* frame = engine::Sprite::createWithSpriteFrameName("frame_info_back.png");
    frame->setPosition(kFramePos);
    baseNode->addChild(frame, 0);
    const float h = frame->getContentSize().height;

    auto* tab = engine::Sprite::createWithSpriteFrameName("frame_tab_notice.png");
    tab->setAnchorPoint(engine::Vec2(0.5f, 0.f));
    // The tab stands on the frame's top edge and the close button sits at the bottom edge: a frame
    // 400 high puts them at y 250 and -150.
    tab->setPosition(kFramePos + engine::Vec2(0, h / 2));
    baseNode->addChild(tab, 5);

    auto* closeBtn = SmartButton::create("btn_close_off.png", "btn_close_on.png", "", engine::ui::TextureResType::PLIST);
    closeBtn->addClickEventListener([this](engine::Ref*) { closeBtnCallback(); });
    closeBtn->setPosition(kFramePos + engine::Vec2(0, -h / 2));
    // Content added with a z between 5 and 3000 covers the tab but stays below this button.
    baseNode->addChild(closeBtn, 3000);
}

void UINoticeDialogNode::addContentNode(engine::Node* node, int z) {
    if (!node) return;
    // The offset is added to the position the node already has, so (10, -20) becomes (10, 30). Set
    // the position before the call; null is ignored.
    node->setPosition(node->getPosition() + kFramePos);
    baseNode->addChild(node, z);
}

void UINoticeDialogNode::closeBtnCallback() { UIParts::runWithButtonSound(closeCallback); }
