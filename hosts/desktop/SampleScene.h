#pragma once
#include "engine/scene/Scene.h"
#include "engine/ui/TableView.h"

// A small scene that shows the engine without the game: a background, sprites (placeholders
// until art exists), labels and a table view of rows. Started by the desktop host when
// ZANDORIA_SAMPLE=1 is set.
class SampleScene : public engine::Scene, public engine::ui::TableViewDataSource {
public:
    static SampleScene* create();

    engine::Size cellSizeForTable(engine::ui::TableView* table) override;
    engine::ui::TableViewCell* tableCellAtIndex(engine::ui::TableView* table, ssize_t idx) override;
    ssize_t numberOfCellsInTableView(engine::ui::TableView* table) override;

protected:
    SampleScene() = default;
    bool init() override;
};
