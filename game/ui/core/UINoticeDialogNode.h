#pragma once
#include <functional>

#include "ui/core/UICustomPage.h"

// The notice board: an information frame with a title tab and a close button, into which the
// owner puts its own content, laid out around the frame's centre.
class UINoticeDialogNode : public UICustomPage {
public:
    static UINoticeDialogNode* create(std::function<void()> close);
    ~UINoticeDialogNode() override;

    void setup(std::function<void()> close);
    // Adds an owner's node at `z`, lifted by 50 points so that (0, 0) is the frame's centre.
    void addContentNode(engine::Node* node, int z);
    // The close button's handler: the button sound, then the close callback.
    void closeBtnCallback();

protected:
    UINoticeDialogNode() = default;

private:
    std::function<void()> closeCallback;
};
