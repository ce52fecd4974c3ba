#pragma once
#include <sys/types.h>

#include "engine/base/Size.h"

namespace engine::ui {

class TableView;
class TableViewCell;

// What a table view shows: how many cells, how large each is, and the cell for an index (made
// new, or taken from table->dequeueCell()).
class TableViewDataSource {
public:
    virtual ~TableViewDataSource() = default;
    // The size of cell `idx` (by default every cell has cellSizeForTable()).
    virtual Size tableCellSizeForIndex(TableView* table, ssize_t idx) {
        (void)idx;
        return cellSizeForTable(table);
    }
    virtual Size cellSizeForTable(TableView* table) {
        (void)table;
        return Size();
    }
    virtual TableViewCell* tableCellAtIndex(TableView* table, ssize_t idx) = 0;
    virtual ssize_t numberOfCellsInTableView(TableView* table) = 0;
};

}  // namespace engine::ui

// The widgets are also reachable as engine::TableViewDataSource.
namespace engine {
using ui::TableViewDataSource;
}  // namespace engine
