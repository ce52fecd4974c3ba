#pragma once
#include <functional>
#include <string>
#include <vector>

#include "ui/core/UICustomPage.h"

namespace engine {
class Sprite;
}

namespace UITutorialDialogConstant {
enum TutorialDialogType : int { TUTORIAL_DIALOG_TYPE_OPENING = 0, TUTORIAL_DIALOG_TYPE_TUTORIAL = 1 };
}

// Temporary tutorial message box until the real one lands: numbered message images, a tap
// button shown with the prompt, and the fade-out that reports when it is done.
class UITutorialDialogNode : public UICustomPage {
public:
    static UITutorialDialogNode* create(int currIndex, int endIndex, UITutorialDialogConstant::TutorialDialogType type,
                                        const std::function<void()>& tap, const std::function<void()>& hideDone);
    void setIndex(int curr, int end);
    void setMsgImage(const std::vector<std::string>& names, int first);
    void showMsg(bool showNext, float d);
    void showNextMsg(bool showNext);
    void hideMsg();
    int getCurrIndex() const { return currIndex_; }
    int getEndIndex() const { return endIndex_; }
    bool isLastMsg() const { return currIndex_ == endIndex_; }
    void setBgOpacity(int opacity);
    void setBgVisible(bool visible);
    void tapBtnCallback();

private:
    void fadeInTxt(bool showNext);
    std::string typeImage(int index) const;

    std::function<void()> hideDoneCallback_;
    std::function<void()> tapCallback_;
    engine::Sprite* frameImg_ = nullptr;
    engine::Sprite* msgImg_ = nullptr;
    engine::ui::Button* tapBtn_ = nullptr;
    int currIndex_ = 0;
    int endIndex_ = 0;
    size_t msgImageIndex_ = 0;
    int dialogType_ = 1;
    std::vector<std::string> msgImages_;
};
