#pragma once
#include <sys/types.h>

#include "engine/scene/Node.h"

namespace engine::ui {

// One row (or column) of a table view; cells leaving the view are kept for reuse.
class TableViewCell : public Node {
public:
    static TableViewCell* create() {
        auto* c = new TableViewCell();
        c->init();
        c->autorelease();
        return c;
    }
    // The index of the data the cell shows (-1 when unused).
    ssize_t getIdx() const { return idx_; }
    void setIdx(ssize_t idx) { idx_ = idx; }
    // Marks the cell unused.
    void reset() { idx_ = -1; }

protected:
    TableViewCell() = default;

private:
    ssize_t idx_ = -1;
};

}  // namespace engine::ui

// The widgets are also reachable as engine::TableViewCell.
namespace engine {
using ui::TableViewCell;
}  // namespace engine
