#pragma once
#include <string>

#include "engine/base/Color.h"
#include "engine/ui/Button.h"
#include "engine/ui/EditBoxDelegate.h"
#include "engine/ui/Widget.h"

namespace engine {
class Label;
class Scale9Sprite;
}  // namespace engine

namespace engine::ui {

// A one-field text input over a nine-slice background. A tap opens editing (the platform
// keyboard on a device); text then arrives through insertText() and deleteBackward(), which the
// desktop host feeds from the keyboard and tests call directly. Input is filtered by the input
// mode and cut at the maximum length (in characters); the delegate hears begin, change, end
// and return.
class EditBox : public Widget {
public:
    enum class InputMode { ANY, EMAIL_ADDRESS, NUMERIC, PHONE_NUMBER, URL, DECIMAL, SINGLE_LINE };
    enum class InputFlag { PASSWORD, SENSITIVE, INITIAL_CAPS_WORD, INITIAL_CAPS_SENTENCE, INITIAL_CAPS_ALL_CHARACTERS };
    enum class KeyboardReturnType { DEFAULT, DONE, SEND, SEARCH, GO, NEXT };

    // A box of `size` over `background` (may be null).
    static EditBox* create(const Size& size, Scale9Sprite* background);
    static EditBox* create(const Size& size, const std::string& backgroundFile,
                           TextureResType type = TextureResType::LOCAL);

    // Sets the text without notices (cut to the maximum length).
    void setText(const std::string& text);
    const std::string& getText() const { return text_; }
    void setPlaceHolder(const std::string& text);
    const std::string& getPlaceHolder() const { return placeholder_; }
    void setFontName(const std::string& fontFile);
    void setFontSize(int size);
    void setFontColor(const Color3B& color) { setFontColor(Color4B(color, 255)); }
    void setFontColor(const Color4B& color);
    void setPlaceholderFontColor(const Color4B& color);
    void setPlaceholderFontSize(int size);
    // Maximum number of characters (0 or less: no limit).
    void setMaxLength(int length);
    int getMaxLength() const { return maxLength_; }
    void setInputMode(InputMode mode) { inputMode_ = mode; }
    InputMode getInputMode() const { return inputMode_; }
    void setInputFlag(InputFlag flag);
    void setReturnType(KeyboardReturnType type) { returnType_ = type; }
    KeyboardReturnType getReturnType() const { return returnType_; }
    // The delegate (not owned; null: none).
    void setDelegate(EditBoxDelegate* delegate) { delegate_ = delegate; }
    EditBoxDelegate* getDelegate() const { return delegate_; }

    // Starts editing (as a tap does); notices "began".
    void openKeyboard();
    // Ends editing without return; notices "ended".
    void closeKeyboard();
    bool isEditing() const { return editing_; }
    // Types `text` at the end, dropping what the mode forbids and what passes the maximum
    // length; a line break in a single-line box acts as return. Answers the characters taken.
    int insertText(const std::string& text);
    // Removes the last character.
    void deleteBackward();
    // The return key: ends editing, then notices "return".
    void sendReturn();
    // The box being edited now, or null (the desktop host types into it).
    static EditBox* getEditing();

    // The text as shown (dots for passwords, the placeholder when empty).
    std::string getDisplayedText() const;
    Label* getLabel() const { return label_; }
    Scale9Sprite* getBackground() const { return background_; }

    void onExit() override;
    std::string getDescription() const override { return "EditBox"; }

protected:
    EditBox() = default;
    bool init() override;
    void onSizeChanged() override;
    Widget* createCloneInstance() const override;
    void copySpecialProperties(const Widget* model) override;

private:
    bool accepts(uint32_t codepoint) const;
    void refreshLabel();

    std::string text_;
    std::string placeholder_;
    Label* label_ = nullptr;
    Scale9Sprite* background_ = nullptr;
    std::string fontFile_;
    int fontSize_ = 24;
    Color4B fontColor_{255, 255, 255, 255};
    Color4B placeholderColor_{166, 166, 166, 255};
    int maxLength_ = 0;
    InputMode inputMode_ = InputMode::SINGLE_LINE;
    bool password_ = false;
    KeyboardReturnType returnType_ = KeyboardReturnType::DEFAULT;
    EditBoxDelegate* delegate_ = nullptr;
    bool editing_ = false;
};

}  // namespace engine::ui

// The widgets are also reachable as engine::EditBox.
namespace engine {
using ui::EditBox;
}  // namespace engine
