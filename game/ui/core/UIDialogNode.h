#pragma once
#include <functional>
#include <string>

#include "ui/core/UICustomPage.h"

namespace engine {
class Label;
class Sprite;
}  // namespace engine

namespace UIDialogConstant {
// What a message dialog offers; known by value.
enum DialogType {
    DIALOG_TYPE_NO_BUTTON = 0,  // frame and text only
    DIALOG_TYPE_ONE_BUTTON = 1, // one (yes-image) button running the close callback
    DIALOG_TYPE_YES_NO = 2,     // yes runs the confirm callback, no the close callback
    DIALOG_TYPE_NOTICE = 3,     // notice frame with a title tab and a close button
};
}  // namespace UIDialogConstant

// The game's generic message box: a framed text with no button, one button, yes and no, or a
// notice frame with a close button. The owner places it at the screen centre, adds it above
// its pages, pops it in, and closes and removes it in the callbacks it passed. Every button
// plays the ordinary button sound before its callback.
//
// The dialog keeps its own tag (setTag / getTag), apart from the scene graph's, so that an
// owner can tell which question a shared handler answers; it is -99999 until set.
class UIDialogNode : public UICustomPage {
public:
    static constexpr int kNoTag = -99999;

    // Frame and text only.
    static UIDialogNode* createDialog();
    // One button that runs `close`.
    static UIDialogNode* createDialog(std::function<void()> close);
    // Yes runs `confirm`, no runs `close`.
    static UIDialogNode* createDialog(std::function<void()> confirm, std::function<void()> close);
    // The notice frame whose close button runs `close`.
    static UIDialogNode* createNoticeDialog(std::function<void()> close);

    ~UIDialogNode() override;

    // Builds the dialog of `type`; called by the factories.
    void setup(UIDialogConstant::DialogType type, std::function<void()> confirm, std::function<void()> close);

    // The message text; a text too long for the box is drawn smaller until it fits.
    void setContentTxt(const std::string& text);
    // Replaces the text label by one of `size` that keeps the text, place, box and colour.
    void setContentTxtFontSize(int size);
    // Distance between the text's baselines in points.
    void setContentTxtLineHeight(int height);
    engine::Label* getContentTxtLabel() const { return contentTxtLabel; }
    // Adds an owner's node to the dialog's content at `z`.
    void addContentNode(engine::Node* node, int z);
    // Opacity (0-255) of the dim background; 0 leaves the scene undarkened.
    void setBgOpacity(int opacity);
    void setFrameImgVisible(bool visible);
    // Move the yes / no button; nothing on a dialog without it.
    void setConfirmBtnPosition(const engine::Vec2& pos);
    void setCancelBtnPosition(const engine::Vec2& pos);
    // Where the yes / no button is; (0, 0) on a dialog without it.
    engine::Vec2 getConfirmBtnPosition() const;
    engine::Vec2 getCancelBtnPosition() const;
    // The dialog's own tag; the scene graph's tag stays as it was.
    void setTag(int value) override { tag = value; }
    int getTag() const { return tag; }
    UIDialogConstant::DialogType getDialogType() const { return dialogType; }

    // Button handlers: the sound, then the close, confirm and close callback.
    void closeBtnCallback();
    void confirmBtnCallback();
    void cancelBtnCallback();

protected:
    UIDialogNode() = default;

private:
    static UIDialogNode* make(UIDialogConstant::DialogType type, std::function<void()> confirm,
                              std::function<void()> close);
    // Makes the text label of `fontSize` with `text` in its place under the frame.
    void buildContentLabel(const std::string& text, int fontSize);

    std::function<void()> confirmCallback;
    std::function<void()> closeCallback;
    engine::Sprite* frameImg = nullptr;
    engine::Label* contentTxtLabel = nullptr;
    engine::ui::Button* closeBtn = nullptr;
    engine::ui::Button* confirmBtn = nullptr;
    engine::ui::Button* cancelBtn = nullptr;
    int tag = kNoTag;
    UIDialogConstant::DialogType dialogType = UIDialogConstant::DIALOG_TYPE_NO_BUTTON;
};
