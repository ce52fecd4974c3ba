#pragma once
#include <string>

#include "engine/base/Color.h"
#include "engine/ui/Widget.h"

namespace engine {
class Label;
class Sprite;
}  // namespace engine

namespace engine::ui {

// Where a widget image comes from: an image file, or a frame of a loaded sprite sheet.
enum class TextureResType { LOCAL, PLIST };

// A button with normal, pressed and disabled images (files or frames, changeable at any time)
// and an optional title. While pressed it zooms by the zoom scale when pressed actions are on.
// Enabled (the look and the clicks) is separate from touch enabled (whether touches reach it).
class Button : public Widget {
public:
    static Button* create();
    static Button* create(const std::string& normal, const std::string& pressed = "", const std::string& disabled = "",
                          TextureResType type = TextureResType::LOCAL);

    void loadTextures(const std::string& normal, const std::string& pressed, const std::string& disabled,
                      TextureResType type = TextureResType::LOCAL);
    void loadTextureNormal(const std::string& name, TextureResType type = TextureResType::LOCAL);
    void loadTexturePressed(const std::string& name, TextureResType type = TextureResType::LOCAL);
    void loadTextureDisabled(const std::string& name, TextureResType type = TextureResType::LOCAL);
    const std::string& getNormalTextureName() const { return normalName_; }
    const std::string& getPressedTextureName() const { return pressedName_; }
    const std::string& getDisabledTextureName() const { return disabledName_; }

    // Zoom while pressed (on by default) and by how much (0.1: ten percent larger).
    void setPressedActionEnabled(bool enabled) { pressedActionEnabled_ = enabled; }
    bool isPressedActionEnabled() const { return pressedActionEnabled_; }
    void setZoomScale(float scale) { zoomScale_ = scale; }
    float getZoomScale() const { return zoomScale_; }

    void setTitleText(const std::string& text);
    std::string getTitleText() const;
    void setTitleFontName(const std::string& fontFile);
    void setTitleFontSize(float size);
    float getTitleFontSize() const { return titleFontSize_; }
    void setTitleColor(const Color3B& color);
    Color3B getTitleColor() const;
    // Underlines the title text.
    void setTitleUnderline(bool underline);
    // The title label (made on first use).
    Label* getTitleLabel();

    // The image nodes of the three states.
    Sprite* getRendererNormal() const { return normal_; }
    Sprite* getRendererClicked() const { return pressed_; }
    Sprite* getRendererDisabled() const { return disabled_; }
    Node* getVirtualRenderer() const override;
    Size getVirtualRendererSize() const override;
    // The scale the images have now (1, or 1 + zoom scale while pressed).
    float getRendererScale() const;

    std::string getDescription() const override { return "Button"; }

protected:
    Button() = default;
    bool init() override;
    void onPressStateChangedToNormal() override;
    void onPressStateChangedToPressed() override;
    void onPressStateChangedToDisabled() override;
    void onSizeChanged() override;
    Widget* createCloneInstance() const override;
    void copySpecialProperties(const Widget* model) override;

private:
    void load(Sprite* sprite, std::string& nameOut, const std::string& name, TextureResType type, TextureResType& typeOut);
    void showOnly(Sprite* sprite, float scale);
    void layoutRenderers();

    Sprite* normal_ = nullptr;
    Sprite* pressed_ = nullptr;
    Sprite* disabled_ = nullptr;
    Label* title_ = nullptr;
    std::string normalName_, pressedName_, disabledName_;
    TextureResType normalType_ = TextureResType::LOCAL, pressedType_ = TextureResType::LOCAL,
                   disabledType_ = TextureResType::LOCAL;
    bool pressedActionEnabled_ = true;
    float zoomScale_ = 0.1f;
    std::string titleFont_;
    float titleFontSize_ = 20.f;
    bool titleUnderline_ = false;
};

}  // namespace engine::ui

// The widgets are also reachable as engine::Button.
namespace engine {
using ui::Button; using ui::TextureResType;
}  // namespace engine
