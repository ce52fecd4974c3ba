/*
 * Switches between a menu of topics and one page per topic, all built hidden or shown in setup and
 * then toggled by visibility alone. A topic number is the shared index into menuButtons_, pages_
 * and backButtons_, so all three must be filled in the same order. Closing, the reset and the mail
 * are passed on to the owner's callbacks, the reset only after its dialog is confirmed.
 */
#include "ui/pages/office/UIHelpPage.h"

#include <cstdio>
#include <string>

#include "app/Game.h"
#include "engine/scene/Sprite.h"
#include "model/managers/GameConstant.h"
#include "services/LocaleManager.h"
#include "ui/core/UIDialogNode.h"
#include "ui/pages/office/PageKit.h"
#include "ui/pages/town/PageParts.h"
#include "widgets/SmartButton.h"

using namespace engine;

UIHelpPage* UIHelpPage::create(const std::function<void()>& close, const std::function<void()>& reset,
                               const std::function<void()>& mail) {
    return adoptPage(new UIHelpPage(), close, reset, mail);
}

UIHelpPage::~UIHelpPage() = default;

void UIHelpPage::setup(const std::function<void()>& close, const std::function<void()>& reset,
                       const std::function<void()>& mail) {
    setupBaseNode();
    close_ = close;
    reset_ = reset;
    mail_ = mail;
    Node* base = getBaseNode();

    // Comes before the content pages, which take their positions from frame_.
    frame_ = pagekit::framedWindow(base, "tab_help_03.png", Vec2(0, 430), [this] { closeBtnCallback(); });
    const Vec2 f = frame_->getPosition();

    menu_ = Node::create();
    base->addChild(menu_, 2010);
    pagekit::frame(menu_, "tx_help.png", f + Vec2(0, 330), 2000);

    // The picture names in topic order, used for both the menu buttons and the page headings. The
    // code reads six, so the name array has to supply at least five before the town memo is added.
    std::vector<std::string> images;
    for (const char* name : GameConstant::GAME_PAGE_NAME_ARRAY) images.push_back(std::string("btn_") + name + ".png");
    images.push_back("btn_townmemo.png");
    // Row r holds 3 - r buttons, 156 apart and centred.
    int topic = 0;
    for (int row = 0; row < 3; ++row) {
        const int count = 3 - row;
        for (int i = 0; i < count; ++i, ++topic) {
            // Row 0 has x offsets -156, 0 and 156 at height 200; row 1 has -78 and 78 at 60; row 2
            // has 0 at -80.
            const Vec2 pos = f + Vec2(156.f * (i - (count - 1) / 2.f), 200.f - 140.f * row);
            menuButtons_.push_back(pagekit::button(menu_, images[topic], images[topic], "", pos, 2000,
                                                   [this, topic] { menuBtnCallback(topic); }));
        }
    }
    // Added last so that its index in menuButtons_ is 6, the topic it opens.
    menuButtons_.push_back(pagekit::button(menu_, "btn_bug_guide.png", "btn_bug_guide.png", "", f + Vec2(0, -270),
                                           2000, [this] { menuBtnCallback(6); }));

    // Pages are appended as they are made, so this order fixes their topics: number k + 1 becomes
    // page k, and the bug guide, number 7, becomes page 6.
    for (int k = 0; k < 6; ++k) createHelpContentPage(images[k], k + 1);
    Node* bug = createHelpContentPage("", 7);
    Sprite* bugText = pagekit::frame(bug, "tx_help_bug.png", f + Vec2(0, 330), 2000);
    pagekit::frame(bug, "tx_help_bug_reset.png", bugText->getPosition() + Vec2(0, -80), 2000, Vec2(0.5f, 1.f));
    resetBtn_ = pagekit::button(bug, "btn_reset.png", "btn_reset.png", "", f + Vec2(0, -35), 2000,
                                [this] { resetBtnCallback(); });
    pagekit::frame(bug, "tx_mail.png", f + Vec2(0, -230), 2000);
    mailBtn_ = pagekit::button(bug, "btn_mail.png", "btn_mail.png", "", f + Vec2(0, -230), 2005,
                               [this] { emailBtnCallback(); });

    setBackgroundTouch([this] { closeBtnCallback(); }, frame_->getContentSize(), f);
}

// number counts from 1, while topics count from 0. An empty image leaves out the heading and text
// pictures, and the caller fills the page itself.
Node* UIHelpPage::createHelpContentPage(const std::string& image, int number) {
    const Vec2 f = frame_->getPosition();
    Node* page = Node::create();
    page->setVisible(false);
    getBaseNode()->addChild(page, 2010);
    pages_.push_back(page);
    if (!image.empty()) {
        Sprite* picture = pagekit::frame(page, image, f + Vec2(0, 310), 2000);
        char text[32];
        // Number 3 gives tx_help_03.png, and its back arrow returns from topic 2.
        std::snprintf(text, sizeof text, "tx_help_%02d.png", number);
        pagekit::frame(page, text, picture->getPosition() + Vec2(0, -80), 2000, Vec2(0.5f, 1.f));
    }
    backButtons_.push_back(pagekit::button(page, "arrrow.png", "arrrow.png", "", f + Vec2(-235, -290), 2000,
                                           [this, number] { backBtnCallback(number - 1); }));
    return page;
}

void UIHelpPage::menuBtnCallback(int topic) {
    // Checked before anything changes, so an unknown topic leaves the menu in view and plays no
    // sound.
    if (topic < 0 || topic >= static_cast<int>(pages_.size())) return;
    pageparts::playSfx("sfx_btn_normal");
    menu_->setVisible(false);
    pages_[topic]->setVisible(true);
}

void UIHelpPage::backBtnCallback(int topic) {
    if (topic < 0 || topic >= static_cast<int>(pages_.size())) return;
    pageparts::playSfx("sfx_btn_normal");
    menu_->setVisible(true);
    pages_[topic]->setVisible(false);
}

void UIHelpPage::resetBtnCallback() {
    // One question at a time: a second tap while it is open (or two fingers) asks nothing more.
    if (dialog_) return;
    pageparts::playSfx("sfx_btn_normal");
    dialog_ = UIDialogNode::createDialog([this] { dialogConfirmBtnCallback(); }, [this] { dialogCloseBtnCallback(); });
    // Without a dialog nothing is asked and nothing is reset; dialog_ stays null, so the next tap
    // tries again.
    if (!dialog_) return;
    dialog_->setPosition(Game::SCREEN_CENTER);
    dialog_->setContentTxt(LocaleManager::getInstance()->getString("GAME_TXT_RESET_SHOWCASE_ASK", ""));
    addChild(dialog_, 3000);
    dialog_->showByScale(false, 0.3f);
}

void UIHelpPage::dialogConfirmBtnCallback() {
    if (!dialog_) return;
    dialog_->hide(true);
    // Dropped before the owner's reset runs, so a second confirm returns at the check above and
    // the reset is passed on once per question.
    dialog_ = nullptr;
    if (reset_) reset_();
}

void UIHelpPage::dialogCloseBtnCallback() {
    if (!dialog_) return;
    dialog_->hideByScale(false, true, 0.3f);
    // Forgotten at once, while the 0.3 s closing animation is still to play: further taps on the
    // old dialog do nothing, and a new question can already be opened.
    dialog_ = nullptr;
}

void UIHelpPage::emailBtnCallback() {
    pageparts::playSfx("sfx_btn_normal");
    if (mail_) mail_();
}

void UIHelpPage::closeBtnCallback() {
    pageparts::playSfx("sfx_btn_normal");
    if (close_) close_();
}

// The index is the topic, 0 to 6, in all three getters.
Node* UIHelpPage::getMenuButton(int topic) const { return pagekit::at(menuButtons_, topic); }
Node* UIHelpPage::getTopicPage(int topic) const { return pagekit::at(pages_, topic); }
Node* UIHelpPage::getBackButton(int topic) const { return pagekit::at(backButtons_, topic); }
