/*
 * Builds both tabs up front from the town voice manager's lists and afterwards only switches which
 * content node is visible. The setup makes the frame, buttons and new marks, fills the tabs and
 * then selects tab 0, which already clears that tab's new state in the manager. Rows are nodes
 * that hang down from their origin and report their height through their content size, so one
 * routine can pile up either tab. A recipe button opens a single produce page above the tabs, and
 * its callbacks tick the request off in place without rebuilding the list.
 */
#include "ui/pages/town/UITownMemoPage.h"

#include <algorithm>
#include <string>

#include "app/Game.h"
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ScrollView.h"
#include "model/data/TownMissionData.h"
#include "model/data/TownMissionEffectData.h"
#include "model/data/TownRequestData.h"
#include "model/managers/GameManager.h"
#include "model/managers/TownVoiceManager.h"
#include "model/objects/TownRequest.h"
#include "ui/pages/kitchen/UIProduceProductPage.h"
#include "widgets/SmartButton.h"

using namespace engine;

namespace {

// Position of the frame in the base node. The tabs, headings, scroll lists and touch area are
// placed relative to it, so they all move together when it changes.
const Vec2 kFrame(0, 50);
const Color3B kBrown(105, 76, 42);

Label* wrappedText(const std::string& text, float size, float width, float lineHeight, const Color3B& color) {
    // The width is fixed and the height of 0 lets the label grow with its lines. With the anchor
    // at the top left the text grows downwards from its position, and callers read its content
    // height to place what follows.
    Label* label = Label::createWithTTF(text, Game::getTxtFontName(), size, Size(width, 0), TextHAlignment::LEFT,
                                        TextVAlignment::TOP);
    label->setTextColor(Color4B(color, 255));
    label->setLineHeight(lineHeight);
    label->setAnchorPoint(Vec2(0, 1));
    return label;
}

// A header number inside its image, right-aligned, `previous` being the label to its right.
Label* headerNumber(Node* image, const std::string& text, Label* previous, const Color3B& color) {
    Label* label = Label::createWithTTF(text, "fonts/japanese.ttc", 19);
    label->setTextColor(Color4B(color, 255));
    label->setAnchorPoint(Vec2(1, 0.5f));
    const Size box = image->getContentSize();
    // The anchor is on the right edge, so a label's position is where its text ends. In an image
    // 150 wide the first label ends at 135; if that label is 20 wide, the next one ends at 135 -
    // 23 = 112.
    label->setPosition(previous == nullptr ? Vec2(box.width - 15, box.height / 2)
                                           : previous->getPosition() - Vec2(previous->getContentSize().width + 3, 0));
    image->addChild(label, 2000);
    return label;
}

}  // namespace

UITownMemoPage* UITownMemoPage::create(const std::function<void()>& close) {
    auto* page = new UITownMemoPage();
    // A page whose init fails has not reached the autorelease pool yet, so it is deleted directly
    // and the caller gets null.
    if (!page->init()) {
        delete page;
        return nullptr;
    }
    page->setup(close);
    page->autorelease();
    return page;
}

void UITownMemoPage::setup(const std::function<void()>& close) {
    setupBaseNode();
    gameManager_ = Game::getInstance()->getGameManager();
    townVoiceManager_ = gameManager_->townVoiceManager;
    closeCallback_ = close;
    producePage_ = nullptr;
    // Stays false until the end of the setup, so that the first tab can be selected through
    // menuBtnCallback without the tap sound.
    ready_ = false;

    Node* base = getBaseNode();
    // The back image lies at 10 and the front image at 20. The tab buttons move between 15 and 5:
    // the chosen one sits between the two images, the other behind both.
    frame_ = pageparts::addFrame(base, "frame_back.png", kFrame, 10);
    pageparts::addFrame(base, "frame_on.png", kFrame, 20);
    closeButton_ = pageparts::addSmartButton(base, "btn_close_off.png", "btn_close_on.png", "", kFrame + Vec2(0, -365),
                                             2000, [this] { closeBtnCallback(); });
    tabButtons_[0] = pageparts::addButton(base, "tab_townmemo_off.png", "tab_townmemo_on.png", "tab_townmemo_on.png",
                                          kFrame + Vec2(-150, 440), 15, [this] { menuBtnCallback(0); });
    tabButtons_[1] = pageparts::addButton(base, "tab_quest_off.png", "tab_quest_on.png", "tab_quest_on.png",
                                          kFrame + Vec2(150, 440), 5, [this] { menuBtnCallback(1); });
    for (int i = 0; i < 2; ++i) {
        // The manager must be asked before menuBtnCallback(0) below clears the mission flag; asked
        // afterwards, the memo tab would never show its mark.
        tabNewMarks_[i] = pageparts::addNewMark(base, tabButtons_[i]->getPosition() + Vec2(-110, 10), 2000);
        tabNewMarks_[i]->setVisible(i == 0 ? townVoiceManager_->hasNewMission() : townVoiceManager_->hasNewRequest());
    }
    createTownMemoPage();
    createTownRequestPage();
    // Needs both tab pages to exist already, since it sets the visibility of both content nodes.
    menuBtnCallback(0);
    // The area given with the close callback covers the frame and the tabs above it, which overlap
    // the frame by 30. Tabs 90 high give 60 extra: the area grows by 60 and its centre rises by
    // 30, so the lower edge stays level with the frame's.
    const float extra = tabButtons_[0]->getContentSize().height - 30;
    setBackgroundTouch([this] { closeBtnCallback(); },
                       Size(frame_->getContentSize().width, frame_->getContentSize().height + extra),
                       kFrame + Vec2(0, extra / 2));
    ready_ = true;
}

void UITownMemoPage::menuBtnCallback(int tab) {
    if (tab < 0 || tab > 1) return;
    if (ready_) pageparts::playSfx("sfx_btn_tap");
    for (int i = 0; i < 2; ++i) {
        // The chosen tab's button is disabled, so it cannot be tapped again until the other tab is
        // chosen.
        tabButtons_[i]->setEnabled(i != tab);
        tabButtons_[i]->getParent()->reorderChild(tabButtons_[i], i == tab ? 15 : 5);
        tabs_[i].content->setVisible(i == tab);
    }
    // Runs on the first selection during the setup too. New requests keep their state in the
    // manager until tab 1 is really chosen, even if the page is closed before that.
    if (tab == 0) townVoiceManager_->setHasNewMission(false);
    else townVoiceManager_->clearNewRequest();
}

void UITownMemoPage::createScrollView(int tab, const Size& size, const Vec2& position) {
    tabs_[tab].list = pageparts::createScrollList(tabs_[tab].content, size, position);
}

void UITownMemoPage::stack(int tab, const std::vector<Node*>& nodes, float gap) {
    pageparts::ScrollList& list = tabs_[tab].list;
    const float width = list.view->getContentSize().width;
    int y = 10;
    // Nodes go down from the top of the content at negative y. Heights of 40 and 60 with a gap of
    // 25 put them at -10 and -75 and give a scroll height of 160, the last gap included. This
    // relies on each node having its full height as its content size.
    for (Node* node : nodes) {
        node->setPosition(Vec2(width / 2, static_cast<float>(-y)));
        list.content->addChild(node, 2000);
        y = static_cast<int>(static_cast<float>(y) + node->getContentSize().height + gap);
    }
    pageparts::setScrollHeight(list, static_cast<float>(y));
}

void UITownMemoPage::createTownMemoPage() {
    Node* content = Node::create();
    getBaseNode()->addChild(content, 3000);
    tabs_[0].content = content;
    pageparts::addFrame(content, "tx_townmemo.png", kFrame + Vec2(0, 350), 2000);
    pageparts::addFrame(content, "tx_past_townmemo.png", kFrame + Vec2(0, 70), 2000);
    // Without a running mission the space under the first heading stays empty.
    if (TownMissionData* current = townVoiceManager_->getCurrTownMissionData()) {
        Node* node = createTownMemoNode(current);
        node->setPosition(kFrame + Vec2(0, 300));
        content->addChild(node, 2000);
    }
    const std::vector<TownMissionData*> history = townVoiceManager_->getTownMisionHistoryDataList();
    // No scroll list is made for an empty history, so the tab's list keeps its default members.
    if (history.empty()) return;
    createScrollView(0, Size(575, 360), kFrame + Vec2(-287.5f, -320));
    std::vector<Node*> nodes;
    // Walks backwards, so the last entry of the history ends up at the top. Null entries are
    // skipped and leave no gap.
    for (auto it = history.rbegin(); it != history.rend(); ++it)
        if (*it != nullptr) nodes.push_back(createTownMemoNode(*it));
    stack(0, nodes, 25);
}

Node* UITownMemoPage::createTownMemoNode(TownMissionData* mission) {
    Node* node = Node::create();
    Label* title = Label::createWithTTF(mission->getTitle(), Game::getTxtFontName(), 25);
    title->setLineHeight(25);
    title->setTextColor(Color4B(0, 0, 0, 255));
    title->setAnchorPoint(Vec2(0, 1));
    title->setPosition(Vec2(-250, 0));
    node->addChild(title, 2000);
    pageparts::fitWidth(title, 480);

    // The content size does not include the scale that fitWidth may have set, so it is multiplied
    // in: a title 25 high at scale 0.8 takes up 20.
    float bottom = title->getContentSize().height * title->getScaleY();
    Vec2 at = title->getPosition() + Vec2(25, -(bottom + 5));
    Label* previous = nullptr;
    for (TownMissionEffectData* effect : mission->getTownMissionEffectDataList()) {
        const Color3B color = effect->isPositiveEffect() ? Color3B(254, 22, 62) : Color3B(0, 92, 250);
        Label* line = wrappedText(effect->getDescription(), 22, 470, 22, color);
        // Each line starts 8 below the end of the one before, whatever its number of wrapped
        // lines. Under a title 25 high the first line is at -30; if it is 44 high, the second is
        // at -82, and with a height of 22 that makes the node 104 high.
        if (previous != nullptr) at = previous->getPosition() - Vec2(0, previous->getContentSize().height + 8);
        line->setPosition(at);
        node->addChild(line, 2000);
        bottom = -(at.y - line->getContentSize().height);
        previous = line;
    }
    // Without effect lines the node is as tall as its title.
    node->setContentSize(Size(0, bottom));
    return node;
}

void UITownMemoPage::createTownRequestPage() {
    Node* content = Node::create();
    getBaseNode()->addChild(content, 3000);
    tabs_[1].content = content;
    const std::vector<TownRequest*> open = townVoiceManager_->getTownRequestNotDoneList();
    const std::vector<TownRequest*> done = townVoiceManager_->getTownRequestDoneList();
    // A copy taken while building, before choosing tab 1 clears the new requests in the manager;
    // the row marks depend on it.
    const std::vector<int> fresh = townVoiceManager_->getNewTownRequestIndexList();
    const int opened = static_cast<int>(open.size());
    const int finished = static_cast<int>(done.size());

    Sprite* notOpen = pageparts::addFrame(content, "tx_notopen.png", kFrame + Vec2(250, 367), 2000);
    // With the anchor moved to the right edge, the position marks where the image ends, and the
    // next image can be placed to its left by subtracting the full width.
    notOpen->setAnchorPoint(Vec2(1, 0.5f));
    Sprite* clear = pageparts::addFrame(content, "tx_quest_clear.png",
                                        notOpen->getPosition() - Vec2(notOpen->getContentSize().width + 10, 0), 2000);
    clear->setAnchorPoint(Vec2(1, 0.5f));
    const Color3B white(255, 255, 255);
    // Requests neither open nor done are still to come. With a count of 50, 3 open and 7 done,
    // this shows 40 and the other header reads 7/10.
    remainLabel_ = headerNumber(notOpen, std::to_string(TownVoiceManager::TOWN_REQUEST_COUNT - opened - finished),
                                nullptr, white);
    totalLabel_ = headerNumber(clear, std::to_string(opened + finished), nullptr, white);
    Label* slash = headerNumber(clear, "/", totalLabel_, white);
    // Built from right to left: total, slash, done. The done number is anchored on its right, so
    // when it later gains a digit it grows away from the slash.
    doneCountLabel_ = headerNumber(clear, std::to_string(finished), slash, Color3B(149, 251, 118));

    if (open.empty() && done.empty()) return;
    createScrollView(1, Size(575, 650), kFrame + Vec2(-287.5f, -313));
    std::vector<Node*> nodes;
    // Open requests come before done ones, and each group is walked backwards so that its last
    // entry is on top.
    for (auto it = open.rbegin(); it != open.rend(); ++it) {
        TownRequestData* data = (*it)->getTownRequestData();
        const bool isNew = std::find(fresh.begin(), fresh.end(), data->getIndex()) != fresh.end();
        nodes.push_back(createTownRequestNode(data->getIndex(), data->getDescriptionRequest(), false, isNew));
    }
    for (auto it = done.rbegin(); it != done.rend(); ++it) {
        TownRequestData* data = (*it)->getTownRequestData();
        nodes.push_back(createTownRequestNode(data->getIndex(), data->getDescriptionRequest(), true, false));
    }
    stack(1, nodes, 30);
}

Node* UITownMemoPage::createTownRequestNode(int index, const std::string& text, bool done, bool isNew) {
    Node* node = Node::create();
    node->setTag(index);
    // A done row has no recipe button, so its text may use that room. An open row's text ends at x
    // = 120, clear of the button centred at 210.
    Label* label = wrappedText(text, 22, done ? 420.f : 300.f, 22, kBrown);
    label->setPosition(Vec2(-180, 0));
    node->addChild(label, 2000);
    Game::changeLabelColor(label, Color3B(246, 0, 0), Color3B(0, 119, 0));
    const float height = label->getContentSize().height;

    Sprite* box = pageparts::addFrame(node, "box.png", Vec2(-230, -height / 2), 2000);
    Sprite* check = pageparts::addFrame(node, "check.png", box->getPosition(), 2005);
    // The check image is made for open requests as well, hidden, so that
    // produceProductCreateCallback can simply show it on completion.
    check->setVisible(done);
    check->setTag(kCheckTag);
    if (!done) {
        if (isNew) {
            Node* mark = pageparts::addNewMark(node, box->getPosition() + Vec2(-15, 10), 2005);
            mark->setScale(0.8f);
            mark->setTag(kNewMarkTag);
        }
        ui::Button* recipe = ui::Button::create("btn_mission_recipe_off.png", "btn_mission_recipe_on.png", "",
                                                TextureResType::PLIST);
        recipe->setPosition(box->getPosition() + Vec2(440, 0));
        recipe->setTag(kRecipeButtonTag);
        // The button and the check image are children of the same row, and rows are not rebuilt
        // while the page lives, so the raw pointers can be passed on to the produce page's
        // callback.
        recipe->addClickEventListener([this, index, recipe, check](Ref*) { recipeBtnCallback(index, recipe, check); });
        node->addChild(recipe, 2000);
    }
    node->setContentSize(Size(0, height));
    return node;
}

void UITownMemoPage::recipeBtnCallback(int requestIndex, ui::Button* recipeButton, Sprite* check) {
    // Only one produce page may be open; further recipe taps do nothing until
    // produceProductCloseCallback clears the field.
    if (producePage_ != nullptr) return;
    TownRequest* request = townVoiceManager_->getTownRequest(requestIndex);
    if (request == nullptr) return;
    pageparts::playSfx("sfx_btn_normal");
    const bool showNames = request->getTownRequestData()->getTownRequestType() == GameConstant::TOWN_REQUEST_TYPE_EACH;
    producePage_ = UIProduceProductPage::create(
        gameManager_->getProductListByTownRequest(requestIndex), showNames, [this] { produceProductCloseCallback(); },
        [this, recipeButton, check](int product) { produceProductCreateCallback(product, recipeButton, check); });
    if (producePage_ == nullptr) return;
    producePage_->setPosition(Game::SCREEN_CENTER);
    // The tag carries the request index to produceProductCreateCallback, which is not given it
    // otherwise.
    producePage_->setTag(requestIndex);
    addChild(producePage_, 3020);
    producePage_->showByScale(false, 0.3f);
}

void UITownMemoPage::produceProductCreateCallback(int, ui::Button* recipeButton, Sprite* check) {
    if (producePage_ == nullptr) return;
    TownRequest* request = townVoiceManager_->getTownRequest(producePage_->getTag());
    // The product passed in is ignored; the request itself decides. Until it is completed the row
    // stays as it is and the produce page remains open.
    if (request == nullptr || !request->isCompleted()) return;
    recipeButton->setVisible(false);
    check->setVisible(true);
    doneCountLabel_->setString(std::to_string(townVoiceManager_->getTownRequestDoneList().size()));
}

void UITownMemoPage::produceProductCloseCallback() {
    if (producePage_ == nullptr) return;
    producePage_->hideByScale(false, true, 0.3f);
    // Cleared at once while the page is still shrinking, so a second close is ignored and recipe
    // buttons respond again straight away.
    producePage_ = nullptr;
}

void UITownMemoPage::closeBtnCallback() {
    pageparts::playSfx("sfx_btn_normal");
    // The page does not remove itself; that is left to the callback given to create.
    if (closeCallback_) closeCallback_();
}
