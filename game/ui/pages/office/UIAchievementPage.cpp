/*
 * Shows the achievements as a scrolling list and passes the player's taps to callbacks. setup
 * builds the window and one row for each achievement of the manager, and the row's button carries
 * the achievement's id as its tag. refresh later walks the stored buttons, looks each achievement
 * up by that tag and adjusts the row. The vectors of buttons and labels grow together, so one
 * index means the same row in all of them.
 */
#include "ui/pages/office/UIAchievementPage.h"

#include "app/Game.h"
#include "ui/pages/office/PageKit.h"
#include "ui/pages/town/PageParts.h"
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ScrollView.h"
#include "model/data/AchievementData.h"
#include "model/managers/AchievementManager.h"
#include "model/managers/GameManager.h"
#include "model/objects/Achievement.h"
#include "widgets/SmartButton.h"

using namespace engine;

namespace {
const char* const kHidden = "???????";
}

UIAchievementPage* UIAchievementPage::create(const std::function<void()>& close,
                                             const std::function<void(int)>& receive) {
    return adoptPage(new UIAchievementPage(), close, receive);
}

UIAchievementPage::~UIAchievementPage() = default;

void UIAchievementPage::setup(const std::function<void()>& close, const std::function<void(int)>& receive) {
    setupBaseNode();
    manager_ = Game::getInstance()->getGameManager()->achievementManager;
    close_ = close;
    receive_ = receive;
    Node* base = getBaseNode();

    Sprite* frame = pagekit::framedWindow(base, "tab_achievement.png", Vec2(-150, 435), [this] { closeBtnCallback(); });
    const Vec2 f = frame->getPosition();

    const Size view(575, 690);
    // Half the view size is taken off the frame's centre to get the list's lower left corner,
    // raised by 15: (0, 50) - (287.5, 345) + (0, 15) = (-287.5, -280).
    list_ = pageparts::createScrollList(base, view, f - Vec2(view.width / 2, view.height / 2) + Vec2(0, 15));
    list_.view->addEventListener([this](Ref* s, ui::ScrollView::EventType e) {
        scrollViewCallback(s, static_cast<int>(e));
    });
    // Without a manager the list stays empty, and refresh returns at once.
    if (manager_)
        for (Achievement* a : manager_->getAchievementList()) addInformToScrollView(a);

    // The background touch shares the close button's handler, and so its sound.
    setBackgroundTouch([this] { closeBtnCallback(); }, frame->getContentSize(), f);
}

void UIAchievementPage::addInformToScrollView(Achievement* achievement) {
    AchievementData* data = achievement->getAchievementData();
    ui::Layout* row = pageparts::addScrollRow(list_, kRowHeight);
    const Color3B body = pagekit::bodyColour();
    const std::string font = Game::getTxtFontName();

    pagekit::frame(row, "info_shop_base_coin.png", Vec2(), 0);
    // The plate is the same for every reward; type 1 gets the stamp card picture laid over it.
    if (data->getRewardType() == 1) pagekit::frame(row, "icon_stampcard.png", Vec2(125, 39), 5);
    pagekit::frame(row, "achievement_img.png", Vec2(-193, -19), 2000);

    const bool unlocked = achievement->isUnlocked();
    Label* name = pagekit::text(row, unlocked ? data->getName() : kHidden, font, 23, body, Vec2(-255, 83), 2000,
                                Vec2(0.f, 0.5f));
    name->enableBold();
    // The rarity shares this line. The name starts at -255 and may reach 125, while the rarity
    // ends at -255 + 505 = 250, which leaves it 125.
    pageparts::fitWidth(name, 380);
    pagekit::text(row, data->getRareString(), font, 23, body, Vec2(-255 + 505, 83), 2000, Vec2(1.f, 0.5f));

    Label* description = Label::createWithTTF(unlocked ? data->getDescription() : kHidden, font, 20, Size(202, 145));
    description->setTextColor(Color4B(body.r, body.g, body.b, 255));
    description->setLineHeight(21);
    description->setOverflow(Label::Overflow::SHRINK);
    description->setPosition(Vec2(-12, -20));
    row->addChild(description, 2000);

    Label* reward = pagekit::text(row, Game::getNumToCommaString(data->getRewardValue(), 3, ","), "fonts/japanese.ttc",
                                  23, Color3B(238, 220, 25), Vec2(245, 39), 2000, Vec2(1.f, 0.5f));
    reward->enableOutline(Color4B(79, 32, 0, 255), 2);

    const int id = data->getIndex();
    ui::Button* button = ui::Button::create("btn_receive_off.png", "btn_receive_on.png", "", ui::TextureResType::PLIST);
    button->setPosition(Vec2(178, -40));
    button->setTag(id);
    button->addClickEventListener([this, id](Ref*) { receiveBtnCallback(id); });
    // A reward that cannot be taken yet leaves the button visible but disabled; the button is
    // hidden only once the reward has been received.
    button->setEnabled(achievement->canReceive());
    button->setVisible(!achievement->hasReceived());
    row->addChild(button, 2000);

    buttons_.push_back(button);
    names_.push_back(name);
    descriptions_.push_back(description);
    rewards_.push_back(reward);
}

// A received row loses its button. A row that has become receivable gets its button enabled and
// its real name and description in place of the question marks. An id the manager does not find
// leaves its row as it is.
void UIAchievementPage::refresh() {
    if (!manager_) return;
    for (size_t i = 0; i < buttons_.size(); ++i) {
        Achievement* a = manager_->getAchievement(buttons_[i]->getTag());
        if (!a) continue;
        if (a->hasReceived()) {
            buttons_[i]->setVisible(false);
        } else if (a->canReceive() && !buttons_[i]->isEnabled()) {
            // Enabling the button makes the isEnabled test above skip this row on later calls, so
            // its texts are not set again.
            buttons_[i]->setEnabled(true);
            names_[i]->setString(a->getAchievementData()->getName());
            descriptions_[i]->setString(a->getAchievementData()->getDescription());
        }
    }
}

void UIAchievementPage::scrollViewCallback(Ref*, int) {}

void UIAchievementPage::closeBtnCallback() {
    pageparts::playSfx("sfx_btn_normal");
    if (close_) close_();
}

void UIAchievementPage::receiveBtnCallback(int id) {
    pageparts::playSfx("sfx_btn_receive");
    if (receive_) receive_(id);
}

// Ids count from 1 and rows from 0, so id 1 is row 0. This holds only while the manager lists the
// achievements in id order without gaps. An id of 0 or past the last row gives null.
ui::Button* UIAchievementPage::getReceiveButton(int id) const { return pagekit::at(buttons_, id - 1); }
Label* UIAchievementPage::getNameLabel(int id) const { return pagekit::at(names_, id - 1); }
Label* UIAchievementPage::getDescriptionLabel(int id) const { return pagekit::at(descriptions_, id - 1); }
Label* UIAchievementPage::getRewardLabel(int id) const { return pagekit::at(rewards_, id - 1); }
