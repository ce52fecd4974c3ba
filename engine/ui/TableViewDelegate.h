#pragma once

namespace engine::ui {

class ScrollView;
class TableView;
class TableViewCell;

// Hears what happens to a table view's cells and its scrolling. Every hook is optional.
class TableViewDelegate {
public:
    virtual ~TableViewDelegate() = default;
    // A cell was tapped (pressed and released without scrolling).
    virtual void tableCellTouched(TableView* table, TableViewCell* cell) { (void)table; (void)cell; }
    virtual void tableCellHighlight(TableView* table, TableViewCell* cell) { (void)table; (void)cell; }
    virtual void tableCellUnhighlight(TableView* table, TableViewCell* cell) { (void)table; (void)cell; }
    // A cell leaves the view and waits for reuse.
    virtual void tableCellWillRecycle(TableView* table, TableViewCell* cell) { (void)table; (void)cell; }
    // The content moved, or a drag ended (then isDragging() is already false).
    virtual void scrollViewDidScroll(ScrollView* view) { (void)view; }
};

}  // namespace engine::ui

// The widgets are also reachable as engine::TableViewDelegate.
namespace engine {
using ui::TableViewDelegate;
}  // namespace engine
