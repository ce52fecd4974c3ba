/*
 * Lays pages side by side in the scroll view's container and makes each drag settle on one page.
 * current_ is the page shown and target_ the page a glide is heading for, with -1 for none.
 * scrollToPage() sets target_, and dispatchEvent() turns it into current_ when the scroll view
 * reports the end of the glide.
 */
#include "engine/ui/PageView.h"

#include <algorithm>

namespace engine::ui {

PageView* PageView::create() {
    auto* p = new PageView();
    p->init();
    p->autorelease();
    return p;
}

bool PageView::init() {
    bool ok = ScrollView::init();
    setDirection(Direction::HORIZONTAL);
    setBounceEnabled(true);
    // A free glide after release would compete with the glide to a page.
    setInertiaScrollEnabled(false);
    setScrollBarEnabled(false);
    return ok;
}

void PageView::onSizeChanged() {
    ScrollView::onSizeChanged();
    layoutPages();
}

ssize_t PageView::clampIndex(ssize_t index) const {
    if (pages_.empty()) return 0;
    return std::clamp<ssize_t>(index, 0, static_cast<ssize_t>(pages_.size()) - 1);
}

void PageView::layoutPages() {
    const Size& view = getContentSize();
    for (size_t i = 0; i < pages_.size(); ++i) {
        Widget* p = pages_[i];
        p->setContentSize(view);
        p->setAnchorPoint(Vec2());
        p->setPosition(static_cast<float>(i) * view.width, 0.f);
    }
    // The count is at least 1, so an empty view still has a container of its own size. With a view
    // 300 wide, page 2 sits at x = 600 and is shown with the container at -600.
    setInnerContainerSize(Size(view.width * static_cast<float>(std::max<size_t>(1, pages_.size())), view.height));
    setInnerContainerPosition(Vec2(-static_cast<float>(current_) * view.width, 0.f));
}

void PageView::addPage(Widget* page) { insertPage(page, static_cast<int>(pages_.size())); }

void PageView::insertPage(Widget* page, int index) {
    // A null page or one already in the row is ignored.
    if (!page || std::find(pages_.begin(), pages_.end(), page) != pages_.end()) return;
    size_t at = static_cast<size_t>(std::clamp(index, 0, static_cast<int>(pages_.size())));
    pages_.insert(pages_.begin() + static_cast<long>(at), page);
    addChild(page);
    layoutPages();
}

void PageView::removePage(Widget* page) {
    auto it = std::find(pages_.begin(), pages_.end(), page);
    if (it == pages_.end()) return;
    // Taken off the list first, as removeChild() may destroy the page.
    pages_.erase(it);
    removeChild(page, true);
    // Removing the last of three pages while it is shown moves the index from 2 to 1.
    current_ = clampIndex(current_);
    layoutPages();
}

void PageView::removePageAtIndex(ssize_t index) {
    if (index >= 0 && static_cast<size_t>(index) < pages_.size()) removePage(pages_[static_cast<size_t>(index)]);
}

void PageView::removeAllPages() {
    while (!pages_.empty()) removePage(pages_.back());
}

Widget* PageView::getItem(ssize_t index) const {
    return index >= 0 && static_cast<size_t>(index) < pages_.size() ? pages_[static_cast<size_t>(index)] : nullptr;
}

void PageView::setCurrentPageIndex(ssize_t index) {
    stopAutoScroll();
    // Drops the pending turn, so a glide cut short here fires no TURNING.
    target_ = -1;
    current_ = clampIndex(index);
    setInnerContainerPosition(Vec2(-static_cast<float>(current_) * getContentSize().width, 0.f));
}

void PageView::scrollToPage(ssize_t index, float seconds) {
    // Must be set before the scroll starts: with zero seconds, AUTOSCROLL_ENDED fires inside
    // startAutoScroll() and reads target_.
    target_ = clampIndex(index);
    startAutoScroll(Vec2(-static_cast<float>(target_) * getContentSize().width, 0.f), seconds, true);
}

void PageView::handlePress(const Vec2& location) {
    ScrollView::handlePress(location);
    pressX_ = getInnerContainerPosition().x;
}

void PageView::handleRelease(const Vec2& location) {
    // Read first, because the base class clears the dragging flag.
    bool wasDragging = isDragging();
    ScrollView::handleRelease(location);
    if (!wasDragging) return;
    float moved = getInnerContainerPosition().x - pressX_;
    float limit = getContentSize().width * threshold_;
    ssize_t page = current_;
    // A view 300 wide with threshold 0.15 has a limit of 45: the content moved 50 to the left
    // turns to the next page, 40 slides back. scrollToPage() clamps a step past either end.
    if (moved < -limit) ++page;
    if (moved > limit) --page;
    // Replaces any bounce-back the base class has just started.
    scrollToPage(page);
}

void PageView::dispatchEvent(ScrollView::EventType type) {
    // The page index is current before any listener hears of the glide's end.
    bool turned = false;
    if (type == ScrollView::EventType::AUTOSCROLL_ENDED && target_ >= 0) {
        // Sliding back to the same page ends a glide too, but is no turn.
        turned = target_ != current_;
        current_ = target_;
        target_ = -1;
    }
    RefPtr<Widget> self(this);
    ScrollView::dispatchEvent(type);
    if (pageCallback_ && turned) {
        // The copy stays valid if the callback installs another one while it runs.
        ccPageViewCallback running = pageCallback_;
        running(this, EventType::TURNING);
    }
}

}  // namespace engine::ui
