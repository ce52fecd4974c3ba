#include <vector>

#include "UiTestScene.h"
#include "engine/ui/Button.h"
#include "engine/ui/PageView.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/TableView.h"

using namespace engine;
using namespace engine::ui;

namespace {

ScrollView* makeScrollView(Scene* scene, ScrollView::Direction dir) {
    ScrollView* v = ScrollView::create();
    v->setDirection(dir);
    v->setContentSize(Size(200, 300));
    v->setAnchorPoint(Vec2());
    v->setPosition(100, 100);
    v->setInnerContainerSize(dir == ScrollView::Direction::VERTICAL ? Size(200, 1300) : Size(1200, 300));
    scene->addChild(v);
    return v;
}

}  // namespace

TEST_F(UiTest, ScrollViewJumpsToPercentsAndEdges) {
    ScrollView* v = makeScrollView(scene, ScrollView::Direction::VERTICAL);
    EXPECT_EQ(v->getInnerContainerPosition(), Vec2(0, -1000));  // starts at the top
    struct Case { float percent; float y; } cases[] = {{0, -1000}, {50, -500}, {100, 0}, {150, 0}, {-5, -1000}};
    for (const Case& c : cases) {
        v->jumpToPercentVertical(c.percent);
        EXPECT_FLOAT_EQ(v->getInnerContainerPosition().y, c.y) << c.percent;
    }
    v->jumpToPercentVertical(25);
    EXPECT_FLOAT_EQ(v->getScrolledPercentVertical(), 25.f);
    v->jumpToTop();
    EXPECT_FLOAT_EQ(v->getInnerContainerPosition().y, -1000.f);

    ScrollView* h = makeScrollView(scene, ScrollView::Direction::HORIZONTAL);
    h->jumpToPercentHorizontal(100);
    EXPECT_FLOAT_EQ(h->getInnerContainerPosition().x, -1000.f);
    // Growing the container keeps its top-left corner in place.
    v->jumpToTop();
    v->setInnerContainerSize(Size(200, 2300));
    EXPECT_FLOAT_EQ(v->getInnerContainerPosition().y, -2000.f);
}

TEST_F(UiTest, ScrollViewDragBounceAndEvents) {
    ScrollView* v = makeScrollView(scene, ScrollView::Direction::VERTICAL);
    std::vector<ScrollView::EventType> events;
    v->addEventListener([&](Ref*, ScrollView::EventType e) { events.push_back(e); });
    auto has = [&](ScrollView::EventType e) { return std::find(events.begin(), events.end(), e) != events.end(); };

    // Without bounce, dragging down past the top edge stops at the edge.
    v->setBounceEnabled(false);
    drag(Vec2(200, 200), Vec2(200, 100));
    EXPECT_FLOAT_EQ(v->getInnerContainerPosition().y, -1000.f);
    // Dragging up scrolls the content up, and glides on after release.
    v->setInertiaScrollEnabled(false);
    events.clear();
    drag(Vec2(200, 150), Vec2(200, 250));
    EXPECT_NEAR(v->getInnerContainerPosition().y, -900.f + ScrollView::kDragThreshold, 12.f);
    EXPECT_TRUE(has(ScrollView::EventType::SCROLLING_BEGAN));
    EXPECT_TRUE(has(ScrollView::EventType::SCROLLING));
    EXPECT_TRUE(has(ScrollView::EventType::SCROLLING_ENDED));

    // With bounce, the content goes past the edge and comes back after release.
    v->setBounceEnabled(true);
    v->jumpToTop();
    events.clear();
    drag(Vec2(200, 300), Vec2(200, 200));
    EXPECT_LT(v->getInnerContainerPosition().y, -1000.f);
    EXPECT_TRUE(has(ScrollView::EventType::BOUNCE_TOP));
    frames(30);
    EXPECT_FLOAT_EQ(v->getInnerContainerPosition().y, -1000.f);
    EXPECT_TRUE(has(ScrollView::EventType::AUTOSCROLL_ENDED));
}

TEST_F(UiTest, ScrollViewTouchCanBeSwitchedOffMidGestureAndGlideStops) {
    ScrollView* v = makeScrollView(scene, ScrollView::Direction::VERTICAL);
    v->setBounceEnabled(true);
    input()->touchBegan(1, Vec2(200, 300));
    input()->touchMoved(1, Vec2(200, 250));
    input()->touchMoved(1, Vec2(200, 200));
    EXPECT_TRUE(v->isDragging());
    v->setTouchEnabled(false);
    EXPECT_FALSE(v->isDragging());
    float y = v->getInnerContainerPosition().y;
    input()->touchMoved(1, Vec2(200, 100));
    input()->touchEnded(1, Vec2(200, 100));
    frames(30);  // it only springs back to the edge
    EXPECT_FLOAT_EQ(v->getInnerContainerPosition().y, -1000.f);
    EXPECT_LT(y, -1000.f);

    v->setTouchEnabled(true);
    v->jumpToPercentVertical(50);
    drag(Vec2(200, 150), Vec2(200, 250), 5);
    float afterDrag = v->getInnerContainerPosition().y;
    frames(1);
    EXPECT_GT(v->getInnerContainerPosition().y, afterDrag);  // gliding
    v->stopAutoScroll();
    float stopped = v->getInnerContainerPosition().y;
    frames(5);
    EXPECT_FLOAT_EQ(v->getInnerContainerPosition().y, stopped);
}

TEST_F(UiTest, ScrollBarFollowsTheContent) {
    ScrollView* v = makeScrollView(scene, ScrollView::Direction::VERTICAL);
    v->setScrollBarWidth(6);
    v->setScrollBarPositionFromCorner(Vec2(2, 0));
    Rect top = v->getScrollBarRect();
    EXPECT_FLOAT_EQ(top.size.width, 6.f);
    EXPECT_FLOAT_EQ(top.getMaxX(), 198.f);
    EXPECT_FLOAT_EQ(top.getMaxY(), 300.f);
    v->jumpToBottom();
    EXPECT_FLOAT_EQ(v->getScrollBarRect().getMinY(), 0.f);
    v->setScrollBarEnabled(false);
    EXPECT_TRUE(v->getScrollBarRect().size.isEmpty());
}

namespace {

// A table of `count` cells of 50 points, recording what it was asked.
class Rows : public TableViewDataSource, public TableViewDelegate {
public:
    explicit Rows(ssize_t count) : count_(count) {}
    Size cellSizeForTable(TableView*) override { return Size(200, 50); }
    TableViewCell* tableCellAtIndex(TableView* table, ssize_t idx) override {
        TableViewCell* cell = table->dequeueCell();
        if (!cell) {
            cell = TableViewCell::create();
            ++made;
        } else {
            ++reused;
        }
        cell->setName("row" + std::to_string(idx));
        return cell;
    }
    ssize_t numberOfCellsInTableView(TableView*) override { return count_; }
    void tableCellTouched(TableView*, TableViewCell* cell) override { touched.push_back(cell->getIdx()); }
    void scrollViewDidScroll(ScrollView*) override { ++scrolled; }

    ssize_t count_;
    int made = 0, reused = 0, scrolled = 0;
    std::vector<ssize_t> touched;
};

// A 200x300 table at the origin of `scene` over `rows`, loaded.
TableView* addTable(Scene* scene, Rows* rows, bool withDelegate = true) {
    TableView* t = TableView::create(rows, Size(200, 300));
    t->setAnchorPoint(Vec2());
    if (withDelegate) t->setDelegate(rows);
    scene->addChild(t);
    t->reloadData();
    return t;
}

std::vector<ssize_t> visibleIndices(TableView* t, ssize_t n) {
    std::vector<ssize_t> out;
    for (ssize_t i = 0; i < n; ++i)
        if (t->cellAtIndex(i)) out.push_back(i);
    return out;
}

}  // namespace

TEST_F(UiTest, TableViewShowsOnlyCellsInViewAndReusesThem) {
    Rows rows(100);
    TableView* t = addTable(scene, &rows);
    EXPECT_EQ(visibleIndices(t, 100), (std::vector<ssize_t>{0, 1, 2, 3, 4, 5}));
    // Top-down: cell 0 at the top of the view.
    EXPECT_EQ(t->cellAtIndex(0)->convertToWorldSpace(Vec2()), Vec2(0, 250));
    EXPECT_EQ(rows.made, 6);

    // Scrolling by 10 cells recycles the old ones and reuses them.
    t->setContentOffset(t->getContentOffset() + Vec2(0, 500));
    EXPECT_EQ(visibleIndices(t, 100), (std::vector<ssize_t>{10, 11, 12, 13, 14, 15}));
    EXPECT_EQ(rows.made, 6);
    EXPECT_EQ(rows.reused, 6);
    EXPECT_GT(rows.scrolled, 0);
    EXPECT_EQ(t->usedCellCount(), 6u);

    // Half a cell more shows seven.
    t->setContentOffset(t->getContentOffset() + Vec2(0, 25));
    EXPECT_EQ(visibleIndices(t, 100).size(), 7u);
    EXPECT_EQ(t->getContentOffset(), Vec2(0, t->minContainerOffset().y + 525));

    // Reload keeps the offset; updating one cell asks for it again.
    rows.count_ = 12;
    t->reloadData();
    EXPECT_EQ(t->getContentOffset(), t->maxContainerOffset());  // clamped into the shorter content
    EXPECT_EQ(visibleIndices(t, 100), (std::vector<ssize_t>{6, 7, 8, 9, 10, 11}));
    int before = rows.made + rows.reused;
    t->updateCellAtIndex(8);
    EXPECT_EQ(rows.made + rows.reused, before + 1);
    t->updateCellAtIndex(0);  // out of view: nothing to do
    EXPECT_EQ(rows.made + rows.reused, before + 1);
}

TEST_F(UiTest, TableViewInsertsAndRemovesSingleCells) {
    Rows rows(10);
    TableView* t = addTable(scene, &rows);
    TableViewCell* second = t->cellAtIndex(1);
    ASSERT_NE(second, nullptr);

    // A cell added at 1: only it is asked for, the later ones move down, the top stays.
    rows.count_ = 11;
    int asked = rows.made + rows.reused;
    t->insertCellAtIndex(1);
    EXPECT_EQ(rows.made + rows.reused, asked + 1);
    EXPECT_EQ(t->cellAtIndex(2), second);
    EXPECT_NE(t->cellAtIndex(1), nullptr);
    EXPECT_EQ(t->cellAtIndex(0)->convertToWorldSpace(Vec2()), Vec2(0, 250));
    EXPECT_EQ(second->convertToWorldSpace(Vec2()), Vec2(0, 150));
    EXPECT_EQ(visibleIndices(t, 11), (std::vector<ssize_t>{0, 1, 2, 3, 4, 5}));

    // And taken away again: the cell comes back up, the one now in view at the end is asked for.
    rows.count_ = 10;
    t->removeCellAtIndex(1);
    EXPECT_EQ(t->cellAtIndex(1), second);
    EXPECT_EQ(second->convertToWorldSpace(Vec2()), Vec2(0, 200));
    EXPECT_EQ(visibleIndices(t, 10), (std::vector<ssize_t>{0, 1, 2, 3, 4, 5}));

    // Indexes outside the table change nothing.
    asked = rows.made + rows.reused;
    t->removeCellAtIndex(10);
    t->insertCellAtIndex(-1);
    t->insertCellAtIndex(10);
    EXPECT_EQ(rows.made + rows.reused, asked);
    EXPECT_EQ(t->cellAtIndex(1), second);

    // At the end of the list, removing the last cell keeps the view inside the content.
    t->setContentOffset(t->maxContainerOffset());  // top-down: the end is at the largest offset
    EXPECT_EQ(visibleIndices(t, 10), (std::vector<ssize_t>{4, 5, 6, 7, 8, 9}));
    rows.count_ = 9;
    t->removeCellAtIndex(9);
    EXPECT_EQ(t->getContentOffset(), t->maxContainerOffset());
    EXPECT_EQ(visibleIndices(t, 10), (std::vector<ssize_t>{3, 4, 5, 6, 7, 8}));
    EXPECT_EQ(t->cellAtIndex(8)->convertToWorldSpace(Vec2()), Vec2(0, 0));
}

TEST_F(UiTest, TableViewTapsTouchCellsAndDragsDoNot) {
    Rows rows(20);
    TableView* t = addTable(scene, &rows);
    tap(Vec2(100, 280));  // the top cell
    tap(Vec2(100, 130));  // cell 3
    EXPECT_EQ(rows.touched, (std::vector<ssize_t>{0, 3}));
    input()->touchBegan(1, Vec2(100, 100));
    input()->touchMoved(1, Vec2(100, 130));
    EXPECT_TRUE(t->isDragging());
    input()->touchMoved(1, Vec2(100, 160));
    input()->touchEnded(1, Vec2(100, 160));
    EXPECT_FALSE(t->isDragging());
    EXPECT_EQ(rows.touched.size(), 2u);
    t->stopDeceleration();
    Vec2 offset = t->getContentOffset();
    frames(5);
    EXPECT_EQ(t->getContentOffset(), offset);
}

TEST_F(UiTest, TableViewAnimatedOffsetAndHorizontalFill) {
    Rows rows(30);
    TableView* t = addTable(scene, &rows, false);
    Vec2 target = t->minContainerOffset() + Vec2(0, 400);
    t->setContentOffset(target, true);
    EXPECT_NE(t->getContentOffset(), target);
    frames(20);
    EXPECT_EQ(t->getContentOffset(), target);

    Rows cols(30);
    TableView* h = TableView::create(&cols, Size(300, 200));
    h->setDirection(ScrollView::Direction::HORIZONTAL);
    h->setAnchorPoint(Vec2());
    scene->addChild(h);
    struct Wide : Rows {
        using Rows::Rows;
        Size cellSizeForTable(TableView*) override { return Size(100, 200); }
    } wide(30);
    h->setDataSource(&wide);
    h->reloadData();
    EXPECT_EQ(visibleIndices(h, 30), (std::vector<ssize_t>{0, 1, 2}));
    EXPECT_EQ(h->cellAtIndex(2)->getPosition(), Vec2(200, 0));
}

TEST_F(UiTest, PageViewTurnsPagesAndReportsEvents) {
    PageView* pv = PageView::create();
    pv->setContentSize(Size(300, 200));
    pv->setAnchorPoint(Vec2());
    scene->addChild(pv);
    for (int i = 0; i < 3; ++i) pv->addPage(Widget::create());
    EXPECT_EQ(pv->getItems().size(), 3u);
    EXPECT_EQ(pv->getItem(2)->getPosition(), Vec2(600, 0));
    int turning = 0, autoEnded = 0, scrolling = 0;
    pv->addEventListener([&](Ref*, PageView::EventType) { ++turning; });
    pv->addEventListener([&](Ref*, ScrollView::EventType e) {
        if (e == ScrollView::EventType::AUTOSCROLL_ENDED) ++autoEnded;
        if (e == ScrollView::EventType::SCROLLING) ++scrolling;
    });

    // A short drag slides back; a long one turns the page.
    drag(Vec2(200, 100), Vec2(180, 100));
    frames(30);
    EXPECT_EQ(pv->getCurrentPageIndex(), 0);
    EXPECT_EQ(turning, 0);
    drag(Vec2(250, 100), Vec2(100, 100));
    frames(30);
    EXPECT_EQ(pv->getCurrentPageIndex(), 1);
    EXPECT_EQ(turning, 1);
    EXPECT_FLOAT_EQ(pv->getInnerContainerPosition().x, -300.f);
    EXPECT_GE(autoEnded, 2);
    EXPECT_GT(scrolling, 0);

    pv->scrollToPage(2);
    EXPECT_EQ(pv->getCurrentPageIndex(), 1);  // not until the glide ends
    frames(30);
    EXPECT_EQ(pv->getCurrentPageIndex(), 2);
    EXPECT_EQ(turning, 2);
    pv->setCurrentPageIndex(0);  // a jump: no event
    EXPECT_EQ(pv->getCurrentPageIndex(), 0);
    EXPECT_FLOAT_EQ(pv->getInnerContainerPosition().x, 0.f);
    EXPECT_EQ(turning, 2);
    pv->scrollToPage(9);  // clamped to the last page
    frames(30);
    EXPECT_EQ(pv->getCurrentPageIndex(), 2);
    EXPECT_FALSE(pv->getIndicatorEnabled());
}

namespace {
// Rows holding a button that does not swallow, so the list drags across it.
class ButtonRows : public Rows {
public:
    using Rows::Rows;
    TableViewCell* tableCellAtIndex(TableView* table, ssize_t idx) override {
        TableViewCell* cell = Rows::tableCellAtIndex(table, idx);
        if (!cell->getChildByTag(7)) {
            Button* b = Button::create("row_btn.png");
            b->setContentSize(Size(200, 50));
            b->setAnchorPoint(Vec2());
            b->setSwallowTouches(swallow);
            b->addClickEventListener([this](Ref*) { ++clicks; });
            cell->addChild(b, 0, 7);
        }
        return cell;
    }
    int clicks = 0;
    bool swallow = false;
};
}  // namespace

TEST_F(UiTest, RowButtonsThatDoNotSwallowLetTheTableDragOnce) {
    ButtonRows rows(20);
    TableView* t = addTable(scene, &rows);
    t->setBounceEnabled(false);
    t->setInertiaScrollEnabled(false);
    tap(Vec2(100, 280));
    EXPECT_EQ(rows.clicks, 1);
    EXPECT_EQ(rows.touched, (std::vector<ssize_t>{0}));

    float y = t->getContentOffset().y;
    drag(Vec2(100, 100), Vec2(100, 200), 10);
    // The content follows the finger once (less the slop before a drag counts), not twice.
    EXPECT_NEAR(t->getContentOffset().y - y, 100.f - ScrollView::kDragThreshold, 10.f);
    EXPECT_EQ(rows.clicks, 1);
    EXPECT_EQ(rows.touched.size(), 1u);

    // Far down the list every row is a recycled cell; its button still takes taps.
    t->setContentOffset(t->maxContainerOffset());
    EXPECT_GT(rows.reused, 0);
    tap(Vec2(100, 125));
    EXPECT_EQ(rows.clicks, 2);
}

// A drag that begins on a row button goes on when that row scrolls out and its cell is
// recycled (the button's listener goes with it), whether the button swallows or not.
TEST_F(UiTest, TableViewKeepsADragWhoseRowIsRecycled) {
    for (bool swallow : {true, false}) {
        scene->removeAllChildrenWithCleanup(true);
        ButtonRows rows(20);
        rows.swallow = swallow;
        TableView* t = addTable(scene, &rows);
        t->setBounceEnabled(false);
        t->setInertiaScrollEnabled(false);
        float y = t->getContentOffset().y;
        input()->touchBegan(1, Vec2(100, 40));  // row 5, near the bottom edge
        ASSERT_NE(t->cellAtIndex(5), nullptr);
        for (int i = 1; i <= 40; ++i) input()->touchMoved(1, Vec2(100, 40 + 10.f * i));
        EXPECT_EQ(t->cellAtIndex(5), nullptr) << "the pressed row scrolled out";
        EXPECT_TRUE(t->isDragging());
        input()->touchEnded(1, Vec2(100, 440));
        EXPECT_NEAR(t->getContentOffset().y - y, 400.f - ScrollView::kDragThreshold, 10.f) << swallow;
        EXPECT_FALSE(t->isDragging()) << swallow;
        EXPECT_EQ(rows.clicks, 0);
        EXPECT_TRUE(rows.touched.empty());

        // The next drag, on another row, moves the table once again.
        y = t->getContentOffset().y;
        drag(Vec2(100, 250), Vec2(100, 150), 10);
        EXPECT_NEAR(t->getContentOffset().y - y, -(100.f - ScrollView::kDragThreshold), 10.f) << swallow;
    }
}

namespace {
// Records whether the table said it was dragging at each notice.
class DragNotes : public Rows {
public:
    using Rows::Rows;
    void scrollViewDidScroll(ScrollView* view) override { dragging.push_back(view->isDragging()); }
    std::vector<bool> dragging;
};
}  // namespace

// The last notice of a drag says it is over, also when the end of the drag moved nothing: a
// drag held against an edge, or one whose finger stood still before it lifted.
TEST_F(UiTest, TableViewEndOfADragIsNoticedEvenWhenNothingMoves) {
    struct Case {
        const char* what;
        std::vector<Vec2> path;  // down, moves, then up at the last point
    };
    const Case cases[] = {
        {"pinned at the top edge", {{100, 150}, {100, 130}, {100, 100}, {100, 60}}},
        {"still finger", {{100, 100}, {100, 130}, {100, 160}, {100, 160}, {100, 160}}},
    };
    for (const Case& c : cases) {
        scene->removeAllChildrenWithCleanup(true);
        DragNotes rows(20);
        TableView* t = addTable(scene, &rows);
        t->setBounceEnabled(false);
        t->setInertiaScrollEnabled(false);
        rows.dragging.clear();
        input()->touchBegan(1, c.path.front());
        for (size_t i = 1; i < c.path.size(); ++i) input()->touchMoved(1, c.path[i]);
        input()->touchEnded(1, c.path.back());
        ASSERT_FALSE(rows.dragging.empty()) << c.what;
        EXPECT_FALSE(rows.dragging.back()) << c.what;
        EXPECT_FALSE(t->isDragging()) << c.what;
    }
}

// Whoever hears that a page turned (the page listener, or the scroll listener at the end of
// the glide) reads the page it turned to, after a swipe as after an arrow's scrollToPage.
TEST_F(UiTest, PageViewListenersReadTheNewPage) {
    PageView* pv = PageView::create();
    pv->setContentSize(Size(300, 200));
    pv->setAnchorPoint(Vec2());
    scene->addChild(pv);
    for (int i = 0; i < 3; ++i) pv->addPage(Widget::create());
    std::vector<ssize_t> turnedTo, glideEndedAt;
    pv->addEventListener([&](Ref*, PageView::EventType) { turnedTo.push_back(pv->getCurrentPageIndex()); });
    pv->addEventListener([&](Ref*, ScrollView::EventType e) {
        if (e == ScrollView::EventType::AUTOSCROLL_ENDED) glideEndedAt.push_back(pv->getCurrentPageIndex());
    });
    drag(Vec2(250, 100), Vec2(100, 100));  // a swipe to page 1
    frames(30);
    pv->scrollToPage(2);  // the arrow
    frames(30);
    pv->scrollToPage(0);
    frames(30);
    EXPECT_EQ(turnedTo, (std::vector<ssize_t>{1, 2, 0}));
    EXPECT_EQ(glideEndedAt, (std::vector<ssize_t>{1, 2, 0}));
}
