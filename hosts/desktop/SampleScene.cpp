/*
 * Builds a fixed demonstration page on a 640 x 1136 layout and serves the rows of its table.
 * init() adds the nodes once; the table then calls back into the scene, its data source, for the
 * row count, the row size and the cells. Cells are reused as the table hands them back, so the row
 * text is written on each request.
 */
#include "SampleScene.h"

#include <string>

#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Layout.h"

using namespace engine;

namespace {
constexpr int kRows = 30;
}

SampleScene* SampleScene::create() {
    auto* s = new SampleScene();
    s->init();
    // Gives up the reference held since `new`, so the caller must pass the scene to something that
    // keeps it, as runWithScene does.
    s->autorelease();
    return s;
}

bool SampleScene::init() {
    if (!Scene::init()) return false;
    ui::Layout* background = ui::Layout::create();
    background->setContentSize(Size(640, 1136));
    background->setBackGroundColorType(ui::Layout::BackGroundColorType::SOLID);
    background->setBackGroundColor(Color3B(250, 236, 222));
    // The negative order puts the background beneath the nodes added with the default order.
    addChild(background, -10);

    Label* title = Label::createWithTTF("Sweets shop: engine sample", "", 40);
    title->setTextColor(Color4B(120, 60, 40, 255));
    title->enableOutline(Color4B(255, 255, 255, 255), 3);
    title->setPosition(320, 1070);
    addChild(title);

    Label* note = Label::createWithTTF(
        "Art is not in the repository yet: every image below is a placeholder with its name on it.", "", 22,
        Size(560, 0), TextHAlignment::CENTER);
    note->setTextColor(Color4B(90, 90, 90, 255));
    note->setPosition(320, 1000);
    addChild(note);

    const char* sweets[] = {"Game/sample_cake.png", "Game/sample_cookie.png", "Game/sample_tart.png"};
    for (int i = 0; i < 3; ++i) {
        Sprite* s = Sprite::create(sweets[i]);
        // The centres fall at x = 140, 320 and 500, even about the middle of the 640 canvas.
        s->setPosition(140.f + 180.f * static_cast<float>(i), 880);
        addChild(s);
    }

    ui::TableView* table = ui::TableView::create(this, Size(560, 620));
    // With a zero anchor the position is the lower left corner: the table spans x 40 to 600 and y
    // 180 to 800, between the button and the sprites.
    table->setAnchorPoint(Vec2());
    table->setPosition(40, 180);
    addChild(table);
    table->reloadData();

    ui::Button* ok = ui::Button::create("Game/sample_btn.png");
    ok->setTitleText("OK");
    ok->setTitleFontSize(30);
    ok->setPosition(320, 100);
    addChild(ok);
    return true;
}

// Cells are 80 high and the row drawn in them 76, which leaves a gap of 4. The 30 rows make 2400
// in a view 620 high, so the list scrolls.
Size SampleScene::cellSizeForTable(ui::TableView*) { return Size(560, 80); }

ssize_t SampleScene::numberOfCellsInTableView(ui::TableView*) { return kRows; }

ui::TableViewCell* SampleScene::tableCellAtIndex(ui::TableView* table, ssize_t idx) {
    ui::TableViewCell* cell = table->dequeueCell();
    // Only a fresh cell gets its children; a reused one already has them, and adding them again
    // would stack duplicates.
    if (!cell) {
        cell = ui::TableViewCell::create();
        ui::Layout* row = ui::Layout::create();
        row->setContentSize(Size(560, 76));
        row->setBackGroundColorType(ui::Layout::BackGroundColorType::SOLID);
        row->setBackGroundColor(Color3B(255, 250, 244));
        cell->addChild(row, 0, 1);
        Sprite* icon = Sprite::create("Game/sample_icon.png");
        icon->setScale(0.9f);
        icon->setPosition(50, 38);
        cell->addChild(icon, 1);
        Label* text = Label::createWithTTF("", "", 28);
        text->setTextColor(Color4B(80, 50, 40, 255));
        text->setAnchorPoint(Vec2(0.f, 0.5f));
        text->setPosition(100, 38);
        // The last argument is tag 2, by which the label is found again below; the two must match.
        cell->addChild(text, 1, 2);
    }
    // Runs for reused cells too, since they still show their former row. Index 4 gives "Product 5
    // x6": 28 % 23 is 5, plus 1.
    if (auto* text = dynamic_cast<Label*>(cell->getChildByTag(2)))
        text->setString("Product " + std::to_string(idx + 1) + "  x" + std::to_string((idx * 7) % 23 + 1));
    return cell;
}
