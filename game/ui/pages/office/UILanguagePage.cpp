/*
 * Builds a dialog with four language buttons and turns a press into a change of language. The
 * close callback decides the layout in setup: with one there is a close button and a touchable
 * background, without one a note and no visible dimming. A press goes to switchBtnCallback, which
 * hands the number to LocaleManager and tells the owner how it went.
 */
#include "ui/pages/office/UILanguagePage.h"

#include "app/Game.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Button.h"
#include "services/LocaleManager.h"
#include "ui/pages/office/LanguageSheets.h"
#include "ui/pages/office/PageKit.h"
#include "ui/pages/town/PageParts.h"
#include "widgets/SmartButton.h"

using namespace engine;

namespace {
// A row's index is also the button's index in buttons_ and in the places of setup, and
// getLanguageButton relies on that match.
struct LanguageButton {
    const char* off;
    const char* on;
    int language;
};
// In button order: Japanese, Simplified Chinese, Traditional Chinese, English.
const LanguageButton kButtons[4] = {
    {"btn_jp_off.png", "btn_jp_on.png", LocaleManager::JAPANESE},
    {"btn_ch1_off.png", "btn_ch1_on.png", LocaleManager::CHINESE_SIMPLIFIED},
    {"btn_ch2_off.png", "btn_ch2_on.png", LocaleManager::CHINESE_TRADITIONAL},
    {"btn_en_off.png", "btn_en_on.png", LocaleManager::ENGLISH},
};
}  // namespace

UILanguagePage* UILanguagePage::create(const std::function<void()>& close, const std::function<void(bool)>& changed) {
    return adoptPage(new UILanguagePage(), close, changed);
}

UILanguagePage::~UILanguagePage() = default;

void UILanguagePage::setup(const std::function<void()>& close, const std::function<void(bool)>& changed) {
    setupBaseNode();
    game_ = Game::getInstance();
    close_ = close;
    changed_ = changed;
    Node* base = getBaseNode();

    dialog_ = pagekit::frame(base, "dialog.png", Vec2(0, Game::SCREEN_SAFE_BOTTOM + 50), 5);
    const Vec2 d = dialog_->getPosition();
    const char* texts[4] = {"tx_jp.png", "tx_ch1.png", "tx_ch2.png", "tx_en.png"};
    // The texts run downwards 45 apart, at 200, 155, 110 and 65 above the dialog's position.
    for (int i = 0; i < 4; ++i) pagekit::frame(base, texts[i], d + Vec2(0, 200 - 45 * i), 2000);

    // Without a close button the language buttons sit 10 higher, so the upper pair is at -30
    // instead of -40.
    const float lift = close_ ? 0.f : 10.f;
    const Vec2 places[4] = {d + Vec2(-90, -40 + lift), d + Vec2(90, -40 + lift), d + Vec2(-90, -165 + lift),
                            d + Vec2(90, -165 + lift)};
    for (int i = 0; i < 4; ++i) {
        const int language = kButtons[i].language;
        buttons_[i] = pagekit::button(base, kButtons[i].off, kButtons[i].on, "", places[i], 2000,
                                      [this, language] { switchBtnCallback(language); });
    }

    if (close_) {
        closeBtn_ = pagekit::button(base, "btn_close_off.png", "btn_close_on.png", "", Vec2(0, d.y - 295), 2000,
                                    [this] { closeBtnCallback(); });
        setBackgroundTouch([this] { closeBtnCallback(); }, dialog_->getContentSize(), d);
    } else {
        // Opacity 0 hides the dimming but keeps the node, so getDimBackground still returns it.
        dimBackground->setOpacity(0);
        note_ = pagekit::frame(base, "lang_note.png", d + Vec2(0, -230), 2000);
    }
}

void UILanguagePage::switchBtnCallback(int language) {
    LocaleManager* locale = LocaleManager::getInstance();
    // Copied before setLanguage, because the swap needs the folder of the language being left as
    // well as the new one.
    const std::string oldFolder = locale->getLanguageString();
    if (locale->setLanguage(language)) {
        // The sheets are swapped before the owner is told, so whatever it redraws in its callback
        // comes after the swap.
        LanguageSheets::swap(oldFolder, locale->getLanguageString());
        if (changed_) changed_(true);
    } else if (changed_) {
        changed_(false);
    }
}

void UILanguagePage::closeBtnCallback() {
    pageparts::playSfx("sfx_btn_normal");
    if (close_) close_();
}

Node* UILanguagePage::getLanguageButton(int language) const {
    for (int i = 0; i < 4; ++i)
        if (kButtons[i].language == language) return buttons_[i];
    return nullptr;
}

Node* UILanguagePage::getDimBackground() const { return dimBackground; }
