#pragma once
#include <functional>
#include <vector>

#include "engine/ui/ScrollView.h"

namespace engine::ui {

// A horizontal row of pages, each the size of the view. A drag of more than a fraction of a
// page turns to the next or previous page; otherwise the current page slides back. Turning
// fires TURNING once the glide has ended; the scroll events (SCROLLING, AUTOSCROLL_ENDED...)
// go to the scroll-view listener. There is no page indicator.
class PageView : public ScrollView {
public:
    enum class EventType { TURNING };
    using ccPageViewCallback = std::function<void(Ref*, EventType)>;

    static PageView* create();

    // Appends a page (its size becomes the view's).
    void addPage(Widget* page);
    void insertPage(Widget* page, int index);
    void removePage(Widget* page);
    void removePageAtIndex(ssize_t index);
    void removeAllPages();
    const std::vector<Widget*>& getItems() const { return pages_; }
    Widget* getItem(ssize_t index) const;
    ssize_t getCurrentPageIndex() const { return current_; }
    // Shows page `index` at once (no event).
    void setCurrentPageIndex(ssize_t index);
    // Glides to page `index`; TURNING fires when it arrives.
    void scrollToPage(ssize_t index) { scrollToPage(index, kTurnSeconds); }
    void scrollToPage(ssize_t index, float seconds);
    void scrollToItem(ssize_t index) { scrollToPage(index); }
    // Kept for callers that switch the indicator; nothing is drawn either way.
    void setIndicatorEnabled(bool enabled) { indicator_ = enabled; }
    bool getIndicatorEnabled() const { return indicator_; }
    // Part of the page width a drag must exceed to turn the page.
    void setCustomScrollThreshold(float fraction) { threshold_ = fraction; }

    using ScrollView::addEventListener;
    void addEventListener(const ccPageViewCallback& callback) { pageCallback_ = callback; }
    std::string getDescription() const override { return "PageView"; }

    static constexpr float kTurnSeconds = 0.3f;

protected:
    PageView() = default;
    bool init() override;
    void onSizeChanged() override;
    void handlePress(const Vec2& location) override;
    void handleRelease(const Vec2& location) override;
    void dispatchEvent(ScrollView::EventType type) override;
    Widget* createCloneInstance() const override { return create(); }

private:
    void layoutPages();
    ssize_t clampIndex(ssize_t index) const;

    std::vector<Widget*> pages_;
    ssize_t current_ = 0;
    ssize_t target_ = -1;
    float pressX_ = 0.f;
    float threshold_ = 0.15f;
    bool indicator_ = false;
    ccPageViewCallback pageCallback_;
};

}  // namespace engine::ui

// The widgets are also reachable as engine::PageView.
namespace engine {
using ui::PageView;
}  // namespace engine
