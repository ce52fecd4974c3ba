/*
 * Builds a popup grid of ingredients and amounts from one list handed over at creation. create()
 * runs setup() once, which drops entries without an ingredient, lays out every cell and keeps the
 * filtered list; nothing rebuilds the grid afterwards. From then on setTimeTxt() can rewrite the
 * time line, and the close button and the background tap both end in closeBtnCallback(). That
 * method unloads three sprite sheets and then hands control to the owner, because the page does
 * not remove itself.
 */
#include "ui/pages/kitchen/UIItemRewardPage.h"

#include <cstdio>

#include "app/Game.h"
#include "app/LocalizedText.h"
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/SpriteFrameCache.h"
#include "engine/ui/Layout.h"
#include "model/data/ItemData.h"
#include "model/objects/Item.h"
#include "services/LocaleManager.h"
#include "ui/pages/kitchen/KitchenPageKit.h"
#include "widgets/SmartButton.h"

using namespace engine;
using namespace kitchenkit;

namespace {
const float kCell = 180.f;
const int kPerRow = 3;
}  // namespace

UIItemRewardPage* UIItemRewardPage::create(const std::vector<std::pair<Item*, int>>& items,
                                           std::function<void()> close, bool showTime) {
    auto* page = new UIItemRewardPage();
    if (!page->init()) {
        delete page;
        return nullptr;
    }
    page->setup(items, std::move(close), showTime);
    // From here the autorelease pool holds the only reference made by new, so the caller has to
    // add the page to a parent or retain it before the pool drains. A page whose init() failed
    // never gets this far and is deleted directly.
    page->autorelease();
    return page;
}

UIItemRewardPage::~UIItemRewardPage() = default;

void UIItemRewardPage::setup(std::vector<std::pair<Item*, int>> items, std::function<void()> close, bool showTime) {
    setupBaseNode();
    closeCallback_ = std::move(close);
    Node* base = getBaseNode();

    Sprite* frame = addFrame(base, "frame_get_foodstuff.png", Vec2(0, 50), 2);
    const Vec2 framePos = frame->getPosition();
    closeBtn_ = addSmartButton(base, "btn_close_off.png", "btn_close_on.png", "", Vec2(0, -350), 2000,
                               [this] { closeBtnCallback(); });
    Sprite* bird = Sprite::createWithSpriteFrameName("frame_yel_bird.png");
    bird->setAnchorPoint(Vec2(0.5f, 0.f));
    bird->setPosition(-210, 370);
    base->addChild(bird, -1);
    bird->runAction(breathing());
    Sprite* tag = addFrame(base, "tag_get_foodstuff.png", Vec2(0, 330), 2000);

    // Made even when showTime is false and merely hidden, so setTimeTxt() works in both cases. It
    // reads zero until the owner sends the first time.
    timeLabel_ = addText(base, TextFormat::format(LocaleManager::getInstance()->getString("GAME_TXT_VIDEO_ITEM_TIME", ""), {0, 0, 0}),
                         Game::getTxtFontName(), 20, kBrown, tag->getPosition() - Vec2(0, 42), 2000);
    timeLabel_->setVisible(showTime);

    std::vector<std::pair<Item*, int>> shown;
    for (const auto& entry : items)
        if (entry.first) shown.push_back(entry);
    // The list keeps bare Item pointers, so the ingredients must outlive any use of getItems().
    items_ = shown;
    // With the time line the list runs from 310 below the frame's centre to 270 above it; without,
    // from 305 below to 285 above. The 15 units given up at the top make room for the label.
    const Size viewSize(575, showTime ? 580 : 590);
    const Vec2 corner = framePos - Vec2(viewSize.width / 2, viewSize.height / 2) + Vec2(0, showTime ? -20 : -10);
    ui::ScrollView* view = addListView(base, viewSize, corner, 2000);
    // Rounds up so that a part-filled last row counts: 7 entries give (7 + 2) / 3 = 3 rows, and an
    // empty list gives 0.
    const int rows = static_cast<int>((shown.size() + kPerRow - 1) / kPerRow);
    fitListHeight(view, kCell * rows);
    // Read back after the height is fitted, because the cells are placed downwards from the
    // container's top edge. Three cells take 540 of the 575 width, which leaves a 17.5 margin and
    // puts the column centres at 107.5, 287.5 and 467.5.
    const float innerHeight = view->getInnerContainerSize().height;
    const float left = (viewSize.width - kPerRow * kCell) / 2;
    for (size_t i = 0; i < shown.size(); ++i) {
        const int row = static_cast<int>(i) / kPerRow;
        const int column = static_cast<int>(i) % kPerRow;
        ui::Layout* cell = ui::Layout::create();
        cell->setContentSize(Size(kCell, kCell));
        cell->setAnchorPoint(Vec2(0.5f, 0.5f));
        cell->setPosition(Vec2(left + (column + 0.5f) * kCell, innerHeight - (row + 0.5f) * kCell));
        view->addChild(cell, 0);
        SmartButton* plate = addSmartButton(cell, "foodstuff_base.png", "foodstuff_base.png", "foodstuff_base.png",
                                            Vec2(kCell / 2, kCell / 2), 0, nullptr);
        // The plate is a button for its looks alone: it has no callback and must not react to
        // taps.
        plate->setTouchEnabled(false);
        const int id = shown[i].first->getItemData()->getIndex();
        const Vec2 centre(plate->getContentSize().width / 2, plate->getContentSize().height / 2);
        char name[40];
        std::snprintf(name, sizeof name, "mat_s_%03d.png", id);
        Sprite* icon = addFrame(plate, name, centre, 2000);
        std::snprintf(name, sizeof name, "tx_s_foodstuff_mat_%03d.png", id);
        addFrame(plate, name, icon->getPosition() + Vec2(0, 55), 2005);
        std::snprintf(name, sizeof name, "x %d", shown[i].second);
        Label* amount = addText(plate, name, "fonts/japanese.ttc", 23, Color3B(52, 0, 0), icon->getPosition() - Vec2(0, 65),
                                2000);
        amount->enableOutline(Color4B(255, 255, 255, 255), 3);
        amount->setTag(id);
    }
    setBackgroundTouch([this] { closeBtnCallback(); }, frame->getContentSize(), framePos);
}

void UIItemRewardPage::setTimeTxt(int seconds) {
    if (!timeLabel_) return;
    const int hours = seconds / 3600;
    // Whole minutes less those already counted as hours: 3725 seconds give 1 hour, 62 - 60 = 2
    // minutes and 5 seconds. Hours do not wrap at a day, so 90000 seconds show 25.
    const int minutes = seconds / 60 - hours * 60;
    timeLabel_->setString(
        TextFormat::format(LocaleManager::getInstance()->getString("GAME_TXT_VIDEO_ITEM_TIME", ""), {hours, minutes, seconds % 60}));
}

void UIItemRewardPage::closeBtnCallback() {
    sfx("sfx_btn_normal");
    SpriteFrameCache& frames = SpriteFrameCache::getInstance();
    for (int sheet = 1; sheet <= 3; ++sheet) {
        char name[64];
        std::snprintf(name, sizeof name, "artworks/Game/plist/item_m-%d.plist", sheet);
        if (frames.isSpriteFramesWithFileLoaded(name)) frames.removeSpriteFramesFromFile(name);
    }
    // Runs last, since the owner may drop the page here and no member may be touched afterwards.
    if (closeCallback_) closeCallback_();
}
