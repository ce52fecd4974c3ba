#include "engine/ui/TableView.h"

#include <algorithm>

namespace engine::ui {

namespace {
constexpr float kAnimatedOffsetSeconds = 0.15f;
}

TableView* TableView::create(TableViewDataSource* dataSource, const Size& viewSize) {
    auto* t = new TableView();
    t->init();
    t->setBounceEnabled(true);
    t->setContentSize(viewSize);
    t->dataSource_ = dataSource;
    t->autorelease();
    return t;
}

void TableView::setVerticalFillOrder(VerticalFillOrder order) {
    if (fillOrder_ == order) return;
    fillOrder_ = order;
    if (loaded_) reloadData();
}

void TableView::computePositions() {
    positions_.assign(1, 0.f);
    if (!dataSource_) return;
    ssize_t n = std::max<ssize_t>(0, dataSource_->numberOfCellsInTableView(this));
    positions_.reserve(static_cast<size_t>(n) + 1);
    for (ssize_t i = 0; i < n; ++i) {
        Size s = dataSource_->tableCellSizeForIndex(this, i);
        positions_.push_back(positions_.back() + std::max(0.f, vertical() ? s.height : s.width));
    }
}

void TableView::reloadData() {
    while (!used_.empty()) recycle(used_.back().get());
    computePositions();
    float total = positions_.back();
    const Size& view = getContentSize();
    laying_ = true;
    setInnerContainerSize(vertical() ? Size(view.width, total) : Size(total, view.height));
    if (!loaded_ && vertical() && fillOrder_ == VerticalFillOrder::BOTTOM_UP) jumpToBottom();
    setInnerContainerPosition(clampPosition(getInnerContainerPosition()));
    laying_ = false;
    loaded_ = true;
    layoutVisibleCells();
}

Rect TableView::cellRect(ssize_t idx) const {
    const size_t i = static_cast<size_t>(idx);
    float a = positions_[i], b = positions_[i + 1];
    const Size& in = getInnerContainerSize();
    if (!vertical()) return Rect(a, 0.f, b - a, in.height);
    if (fillOrder_ == VerticalFillOrder::BOTTOM_UP) return Rect(0.f, a, in.width, b - a);
    return Rect(0.f, in.height - b, in.width, b - a);
}

void TableView::layoutVisibleCells() {
    if (laying_ || !dataSource_ || positions_.size() < 2) return;
    laying_ = true;
    const Size& view = getContentSize();
    const Size& in = getInnerContainerSize();
    Vec2 pos = getInnerContainerPosition();
    // The visible stretch along the axis, in cell-position units.
    float a0, a1;
    if (!vertical()) {
        a0 = -pos.x;
        a1 = a0 + view.width;
    } else if (fillOrder_ == VerticalFillOrder::BOTTOM_UP) {
        a0 = -pos.y;
        a1 = a0 + view.height;
    } else {
        a0 = in.height - (-pos.y + view.height);
        a1 = in.height - (-pos.y);
    }
    const ssize_t n = static_cast<ssize_t>(positions_.size()) - 1;
    auto it = std::upper_bound(positions_.begin(), positions_.end(), a0);
    ssize_t first = std::max<ssize_t>(0, static_cast<ssize_t>(it - positions_.begin()) - 1);
    ssize_t last = first;
    while (last < n && positions_[static_cast<size_t>(last)] < a1) ++last;  // one past the end

    for (size_t k = used_.size(); k-- > 0;) {
        ssize_t idx = used_[k]->getIdx();
        if (idx < first || idx >= last) recycle(used_[k].get());
    }
    for (ssize_t i = first; i < last; ++i) {
        if (positions_[static_cast<size_t>(i) + 1] <= a0) continue;
        if (!cellAtIndex(i)) placeCell(i);
    }
    laying_ = false;
}

void TableView::recycle(TableViewCell* cell) {
    RefPtr<TableViewCell> hold(cell);
    if (delegate_) delegate_->tableCellWillRecycle(this, cell);
    used_.erase(std::remove(used_.begin(), used_.end(), cell), used_.end());
    cell->removeFromParentAndCleanup(true);
    cell->reset();
    free_.push_back(hold);
}

void TableView::placeCell(ssize_t idx) {
    TableViewCell* cell = dataSource_->tableCellAtIndex(this, idx);
    if (!cell) return;
    RefPtr<TableViewCell> hold(cell);
    free_.erase(std::remove(free_.begin(), free_.end(), cell), free_.end());
    cell->setIdx(idx);
    cell->setPosition(cellRect(idx).origin);
    if (cell->getParent() != getInnerContainer()) {
        if (cell->getParent()) cell->removeFromParentAndCleanup(false);
        getInnerContainer()->addChild(cell);
    }
    if (std::find(used_.begin(), used_.end(), cell) == used_.end()) used_.push_back(hold);
}

TableViewCell* TableView::dequeueCell() {
    if (free_.empty()) return nullptr;
    RefPtr<TableViewCell> cell = free_.back();
    free_.pop_back();
    // The caller gets the cell the way create() hands one out.
    cell->retain();
    cell->autorelease();
    return cell.get();
}

void TableView::updateCellAtIndex(ssize_t idx) {
    if (idx < 0 || static_cast<size_t>(idx) + 1 >= positions_.size()) return;
    TableViewCell* cell = cellAtIndex(idx);
    if (!cell) return;  // not in view: it is built fresh when it scrolls in
    recycle(cell);
    placeCell(idx);
}

void TableView::refitCells() {
    computePositions();
    const float total = positions_.back();
    const Size& view = getContentSize();
    laying_ = true;
    setInnerContainerSize(vertical() ? Size(view.width, total) : Size(total, view.height));
    const ssize_t n = static_cast<ssize_t>(positions_.size()) - 1;
    for (size_t k = used_.size(); k-- > 0;) {
        TableViewCell* cell = used_[k].get();
        if (cell->getIdx() >= n) {
            recycle(cell);
        } else {
            cell->setPosition(cellRect(cell->getIdx()).origin);
        }
    }
    laying_ = false;
    layoutVisibleCells();
}

void TableView::insertCellAtIndex(ssize_t idx) {
    if (!loaded_ || !dataSource_ || idx < 0 || idx > dataSource_->numberOfCellsInTableView(this) - 1) return;
    for (const auto& c : used_)
        if (c->getIdx() >= idx) c->setIdx(c->getIdx() + 1);
    refitCells();
}

void TableView::removeCellAtIndex(ssize_t idx) {
    if (!loaded_ || !dataSource_ || idx < 0 || static_cast<size_t>(idx) + 1 >= positions_.size()) return;
    if (TableViewCell* gone = cellAtIndex(idx)) recycle(gone);
    for (const auto& c : used_)
        if (c->getIdx() > idx) c->setIdx(c->getIdx() - 1);
    refitCells();
}

TableViewCell* TableView::cellAtIndex(ssize_t idx) const {
    for (const auto& c : used_)
        if (c->getIdx() == idx) return c.get();
    return nullptr;
}

void TableView::setContentOffset(const Vec2& offset, bool animated) {
    if (animated)
        scrollToPosition(offset, kAnimatedOffsetSeconds, true);
    else
        setInnerContainerPosition(offset);
}

void TableView::setContentOffsetInDuration(const Vec2& offset, float seconds) { scrollToPosition(offset, seconds, true); }

ssize_t TableView::indexAtWorldPoint(const Vec2& worldPoint) const {
    if (!clipContainsWorldPoint(worldPoint)) return -1;
    Vec2 p = getInnerContainer()->convertToNodeSpace(worldPoint);
    for (size_t i = 0; i + 1 < positions_.size(); ++i)
        if (cellRect(static_cast<ssize_t>(i)).containsPoint(p)) return static_cast<ssize_t>(i);
    return -1;
}

void TableView::onContainerMoved() {
    layoutVisibleCells();
    if (delegate_) delegate_->scrollViewDidScroll(this);
}

void TableView::handlePress(const Vec2& location) {
    ScrollView::handlePress(location);
    touched_ = cellAtIndex(indexAtWorldPoint(location));
    if (touched_ && delegate_) delegate_->tableCellHighlight(this, touched_.get());
}

void TableView::handleMove(const Vec2& location, const Vec2& delta) {
    ScrollView::handleMove(location, delta);
    if (isDragging() && touched_) {
        if (delegate_) delegate_->tableCellUnhighlight(this, touched_.get());
        touched_.reset();
    }
}

void TableView::handleRelease(const Vec2& location) {
    bool tap = !isDragging();
    ScrollView::handleRelease(location);
    // A drag held at an edge, or ended with a still finger, moved nothing at its end: one
    // last notice says the drag is over, so a delegate that waits for it is not left waiting.
    if (!tap && delegate_) delegate_->scrollViewDidScroll(this);
    RefPtr<TableViewCell> cell = touched_;
    touched_.reset();
    if (!cell || !delegate_) return;
    delegate_->tableCellUnhighlight(this, cell.get());
    if (tap && cell->getParent()) delegate_->tableCellTouched(this, cell.get());
}

}  // namespace engine::ui
