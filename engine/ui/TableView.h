#pragma once
#include <sys/types.h>

#include <vector>

#include "engine/base/RefPtr.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/TableViewCell.h"
#include "engine/ui/TableViewDataSource.h"
#include "engine/ui/TableViewDelegate.h"

namespace engine::ui {

// A scroll view of many equal-role cells from a data source. Only the cells in view exist;
// those scrolled out are recycled and handed back by dequeueCell(). Vertical tables fill from
// the top down (or bottom up); horizontal ones from the left. The content offset is the
// container's position (0,0 at the bottom-left edge; negative towards the rest of the content).
class TableView : public ScrollView {
public:
    enum class VerticalFillOrder { TOP_DOWN, BOTTOM_UP };

    // A table of `viewSize` over `dataSource` (not owned); call reloadData() once set up.
    static TableView* create(TableViewDataSource* dataSource, const Size& viewSize);

    void setDataSource(TableViewDataSource* source) { dataSource_ = source; }
    TableViewDataSource* getDataSource() const { return dataSource_; }
    // The delegate (not owned; null: none).
    void setDelegate(TableViewDelegate* delegate) { delegate_ = delegate; }
    TableViewDelegate* getDelegate() const { return delegate_; }
    void setVerticalFillOrder(VerticalFillOrder order);
    VerticalFillOrder getVerticalFillOrder() const { return fillOrder_; }

    // Asks the data source again for everything; the offset is kept within the new content
    // (the first load shows the first cell).
    void reloadData();
    // Rebuilds the cell at `idx` if it is in view.
    void updateCellAtIndex(ssize_t idx);
    // After the data source gained a cell at `idx` / lost the one at `idx`: the cells in view
    // keep theirs, those after it move along, and the offset from the start is kept.
    void insertCellAtIndex(ssize_t idx);
    void removeCellAtIndex(ssize_t idx);
    // The cell in view for `idx`, or null.
    TableViewCell* cellAtIndex(ssize_t idx) const;
    // A recycled cell to refill, or null when none waits.
    TableViewCell* dequeueCell();
    // Number of cells in view / waiting for reuse (for tests).
    size_t usedCellCount() const { return used_.size(); }
    size_t freeCellCount() const { return free_.size(); }

    Vec2 getContentOffset() const { return getInnerContainerPosition(); }
    // Moves the content; animated glides over a short moment.
    void setContentOffset(const Vec2& offset, bool animated = false);
    void setContentOffsetInDuration(const Vec2& offset, float seconds);
    Vec2 minContainerOffset() const { return Vec2(minX(), minY()); }
    Vec2 maxContainerOffset() const { return Vec2(); }
    // Stops the glide after a fling.
    void stopDeceleration() { stopAutoScroll(); }
    const Size& getViewSize() const { return getContentSize(); }
    // The index of the cell under a world point, or -1.
    ssize_t indexAtWorldPoint(const Vec2& worldPoint) const;

    std::string getDescription() const override { return "TableView"; }

protected:
    TableView() = default;
    void onContainerMoved() override;
    void handlePress(const Vec2& location) override;
    void handleMove(const Vec2& location, const Vec2& delta) override;
    void handleRelease(const Vec2& location) override;

private:
    bool vertical() const { return getDirection() != Direction::HORIZONTAL; }
    void computePositions();
    // Sizes the content anew for the data source's cells and puts the cells in view in place.
    void refitCells();
    Rect cellRect(ssize_t idx) const;
    void layoutVisibleCells();
    void recycle(TableViewCell* cell);
    void placeCell(ssize_t idx);

    TableViewDataSource* dataSource_ = nullptr;
    TableViewDelegate* delegate_ = nullptr;
    VerticalFillOrder fillOrder_ = VerticalFillOrder::TOP_DOWN;
    std::vector<float> positions_;  // cumulative cell extents along the axis
    std::vector<RefPtr<TableViewCell>> used_;
    std::vector<RefPtr<TableViewCell>> free_;
    bool loaded_ = false;
    bool laying_ = false;
    RefPtr<TableViewCell> touched_;
};

}  // namespace engine::ui

// The widgets are also reachable as engine::TableView.
namespace engine {
using ui::TableView;
}  // namespace engine
