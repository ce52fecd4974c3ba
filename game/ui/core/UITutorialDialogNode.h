#pragma once
#include <functional>
#include <string>
#include <vector>

#include "ui/core/UICustomPage.h"

namespace engine {
class Sprite;
}

namespace UITutorialDialogConstant {
// Which prepared message images a box shows; known by value: 0 the opening story ("op"),
// any other value the tutorial ("tu").
enum TutorialDialogType {
    TUTORIAL_DIALOG_TYPE_OPENING = 0,
    TUTORIAL_DIALOG_TYPE_TUTORIAL = 1,
};
}  // namespace UITutorialDialogConstant

// The message box of the tutorial and the opening story: one prepared image of text at a time
// in a frame that drops in from above, messages fading in and out, and a blinking next mark
// while it waits for a tap, which it hands to its owner. Messages are addressed by an index
// range [current, end] (image "tx_op_NN.png" or "tx_tu_NN.png"), or by an explicit list of
// image names. The box only hides itself; its owner keeps it for reuse or removes it.
class UITutorialDialogNode : public UICustomPage {
public:
    static UITutorialDialogNode* create(int currIndex, int endIndex, UITutorialDialogConstant::TutorialDialogType type,
                                        std::function<void()> tap, std::function<void()> hideDone);
    ~UITutorialDialogNode() override;

    // Builds the box; called by create.
    void setup(int currIndex, int endIndex, UITutorialDialogConstant::TutorialDialogType type,
               std::function<void()> tap, std::function<void()> hideDone);

    // The range by index; forgets an image list and shows the type's image of `curr`.
    void setIndex(int curr, int end);
    // An explicit list: indices first + 1 to first + count, the first name shown. An empty
    // list changes nothing.
    void setMsgImage(const std::vector<std::string>& names, int first);

    // Drops the box in over `d` and fades the current message in; with `showNext` the next
    // mark and the tap come 1.5 s after the text starts to show. Cancels a hideMsg under way.
    void showMsg(bool showNext, float d);
    // Fades to the next message of the range; nothing at its end.
    void showNextMsg(bool showNext);
    // Fades the message and the frame out, runs the hide-done callback, then hides the box.
    void hideMsg();
    // Stops a hideMsg under way (its fade and its hide-done callback).
    void cancelHideMsg();
    void fadeOutTxt();
    void fadeInTxt(bool showNext);

    int getCurrIndex() const { return currIndex; }
    int getEndIndex() const { return endIndex; }
    bool isLastMsg() const { return currIndex == endIndex; }
    // The area that takes the tap on a message; shown only while the box waits for one.
    engine::ui::Button* getTapBtn() const { return tapBtn; }
    // Opacity (0-255) and visibility of the dim background.
    void setBgOpacity(int opacity);
    void setBgVisible(bool visible);
    // Replace the owner's callbacks (empty: none), so that an owner that goes can withdraw them.
    void setTapCallback(std::function<void()> tap) { tapCallback = std::move(tap); }
    void setHideDoneCallback(std::function<void()> hideDone) { hideDoneCallback = std::move(hideDone); }

    // The tap button's handler: the button sound, then the tap callback.
    void tapBtnCallback();

protected:
    UITutorialDialogNode() = default;

private:
    // The type's image name of message `index`.
    std::string typeImageName(int index) const;
    void showImage(const std::string& name);

    std::function<void()> hideDoneCallback;
    std::function<void()> tapCallback;
    engine::Sprite* frameImg = nullptr;
    engine::Sprite* nextImg = nullptr;
    engine::Sprite* msgImg = nullptr;
    engine::ui::Button* tapBtn = nullptr;
    int currIndex = 0;
    int endIndex = 0;
    int msgImageIndex = 0;
    UITutorialDialogConstant::TutorialDialogType dialogType = UITutorialDialogConstant::TUTORIAL_DIALOG_TYPE_TUTORIAL;
    std::vector<std::string> msgImages;
};
