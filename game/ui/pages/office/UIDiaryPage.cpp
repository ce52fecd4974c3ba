/*
 * Shows the diary as two tabs on one frame: a list of titles that opens into a paged book, and
 * lists of stock and sales. setup builds the frame, tabs and title list; the book waits for the
 * first title tap, the sales for the first visit to their tab. ids_ is copied once, and its
 * positions index title buttons, marks, pages and book labels alike. Title taps, arrows and swipes
 * end in changeDiaryPage, which marks an entry read and updates its list row. Sales arrive through
 * a hook on the game manager, which must be withdrawn before the page goes.
 */
#include "ui/pages/office/UIDiaryPage.h"

#include <cstdio>
#include <map>

#include "app/Game.h"
#include "engine/actions/CompositeActions.h"
#include "engine/base/MainThreadQueue.h"
#include "engine/base/RefPtr.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/IntervalActions.h"
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Layout.h"
#include "engine/ui/PageView.h"
#include "engine/ui/ScrollView.h"
#include "model/data/DiaryData.h"
#include "model/data/ProductData.h"
#include "model/managers/DiaryManager.h"
#include "model/managers/GameManager.h"
#include "model/managers/ProductManager.h"
#include "model/managers/ShopBranchManager.h"
#include "model/objects/Product.h"
#include "services/LocaleManager.h"
#include "ui/pages/office/PageKit.h"
#include "ui/pages/town/PageParts.h"
#include "widgets/SmartButton.h"

using namespace engine;

namespace {

// The format may consume one int and nothing else; the result is cut at 255 characters. "/%d" with
// 12 gives "/12".
std::string formatted(const std::string& format, int value) {
    char text[256];
    std::snprintf(text, sizeof text, format.c_str(), value);
    return text;
}

std::string text(const char* key) { return LocaleManager::getInstance()->getString(key, ""); }

// A scroll view with the pages' looks: `size` with its lower-left corner at `pos`.
ui::ScrollView* makeScrollView(const Size& size, const Vec2& pos, float innerHeight, const Color3B& bar) {
    ui::ScrollView* view = ui::ScrollView::create();
    view->setAnchorPoint(Vec2());
    view->setContentSize(size);
    view->setPosition(pos);
    view->setBounceEnabled(true);
    view->setScrollBarEnabled(true);
    view->setScrollBarWidth(12);
    view->setScrollBarPositionFromCorner(Vec2(10, 12));
    view->setScrollBarColor(bar);
    view->setScrollBarOpacity(255);
    view->setInnerContainerSize(Size(size.width, innerHeight));
    // Dragging is enabled only when the rows exceed the view. In a view 675 high, 12 rows of 60
    // (720) scroll, while 10 rows (600) stay fixed and the view moves up by 75.
    const bool scrolls = size.height < innerHeight;
    view->setTouchEnabled(scrolls);
    // A short list is moved up so that its rows start at the top.
    if (!scrolls) view->setPosition(pos + Vec2(0, size.height - innerHeight));
    return view;
}

}  // namespace

UIDiaryPage* UIDiaryPage::create(const std::function<void()>& close) {
    return adoptPage(new UIDiaryPage(), close);
}

// Covers a page destroyed without being closed or leaving a scene; after an earlier withdrawal
// this does nothing.
UIDiaryPage::~UIDiaryPage() { withdrawHook(); }

// Silent until setup has finished, because setup selects the first tab through menuBtnCallback,
// which would otherwise play a tap as the page opens.
void UIDiaryPage::sfx(const char* name) const {
    if (setupDone_) pageparts::playSfx(name);
}

void UIDiaryPage::setup(const std::function<void()>& close) {
    setupBaseNode();
    gm_ = Game::getInstance()->getGameManager();
    diary_ = gm_->diaryManager;
    products_ = gm_->productManager;
    shops_ = gm_->shopBranchManager;
    // The lambda holds a bare pointer to the page, so the hook must not outlive it; hookInstalled_
    // records that a withdrawal is due.
    gm_->setSellProductCallback([this](int shop, int, bool) { sellProductCallback(shop); });
    hookInstalled_ = true;
    close_ = close;
    currentPage_ = 0;
    // A snapshot: an entry earned while the page is open gets no row and no book page, which keeps
    // the positions stored in callbacks and vectors valid.
    ids_ = diary_->getDiaryIndexList();
    Node* base = getBaseNode();

    frame_ = pagekit::frame(base, "diary_frame.png", Vec2(-60, 50), 0);
    const Vec2 f = frame_->getPosition();
    pagekit::button(base, "btn_close_off.png", "btn_close_on.png", "", Vec2(0, f.y - 385), 2000,
                    [this] { closeBtnCallback(); });
    diaryTab_ = ui::Button::create("tab_diary_off.png", "tab_diary_on.png", "tab_diary_on.png", ui::TextureResType::PLIST);
    diaryTab_->setPosition(f + Vec2(-60, 428));
    diaryTab_->addClickEventListener([this](Ref*) { menuBtnCallback(0); });
    base->addChild(diaryTab_, 2000);
    salesTab_ = ui::Button::create("tab_most_recent_sales_off.png", "tab_most_recent_sales_on.png",
                                   "tab_most_recent_sales_on.png", ui::TextureResType::PLIST);
    salesTab_->setPosition(f + Vec2(200, 428));
    salesTab_->addClickEventListener([this](Ref*) { menuBtnCallback(1); });
    base->addChild(salesTab_, 5);

    container_ = Node::create();
    base->addChild(container_, 3000);
    // Needs ids_, frame_ and container_ from above. The tab call after it then sets the button
    // states and visibility for the diary tab.
    createDiaryMainPage();
    menuBtnCallback(0);

    // The tabs stand out above the frame, so the area handed over grows upwards only: with a tab
    // 100 high, lift is 60, the area is 60 taller and its centre 30 higher, which leaves the lower
    // edge in place.
    const float lift = diaryTab_->getContentSize().height - 40;
    setBackgroundTouch([this] { closeBtnCallback(); }, Size(frame_->getContentSize().width, frame_->getContentSize().height + lift),
                       Vec2(f.x, f.y + lift / 2));
    setupDone_ = true;
}

void UIDiaryPage::menuBtnCallback(int tab) {
    sfx("sfx_btn_tap");
    if (tab == 1) {
        // The first visit builds the lists from the current state; later visits rebuild them only
        // if a sale came in while they were hidden.
        if (!salesNode_) {
            createSellRecordPage();
        } else if (salesDirty_) {
            rebuildSales();
        }
        // Cleared after a first build too, since a sale before that visit also sets the flag and
        // the new lists already include it.
        salesDirty_ = false;
    }
    // The selected tab is disabled, so it cannot be tapped again, and is raised to 2000 while the
    // other drops to 5.
    diaryTab_->setEnabled(tab != 0);
    diaryTab_->setLocalZOrder(tab != 0 ? 5 : 2000);
    salesTab_->setEnabled(tab != 1);
    salesTab_->setLocalZOrder(tab != 1 ? 5 : 2000);
    container_->setVisible(tab == 0);
    if (salesNode_) salesNode_->setVisible(tab == 1);
}

// Builds one row per entry, newest at the top. Rows are laid out downwards from the full inner
// height, and each button passes its place in ids_, not its row number, to the book.
void UIDiaryPage::createDiaryMainPage() {
    const Vec2 f = frame_->getPosition();
    const int n = static_cast<int>(ids_.size());
    listNode_ = Node::create();
    container_->addChild(listNode_, 3000);
    const Size size(545, 675);
    const float inner = static_cast<float>(kRowHeight * n);
    ui::ScrollView* view =
        makeScrollView(size, f - Vec2(size.width / 2, size.height / 2) + Vec2(60, 30), inner, Color3B(242, 190, 98));
    listNode_->addChild(view, 3000);
    ui::Layout* content = ui::Layout::create();
    content->setContentSize(Size(size.width, inner));
    view->addChild(content, 0);

    // Sized beforehand because the loop below fills both vectors from the back.
    titleButtons_.assign(n, nullptr);
    newMarks_.assign(n, nullptr);
    // The rows fill the list's own height from the bottom of the container; a short list is
    // moved up instead, so that they start at the view's top.
    const float top = inner;
    const std::string font = Game::getTxtFontName();
    for (int i = 0; i < n; ++i) {
        // i is the row from the top, k the place in ids_: with three entries, row 0 shows k = 2
        // and row 2 shows k = 0.
        const int k = n - 1 - i;
        const int id = ids_[k];
        DiaryData* data = diary_->getDiaryData(id);
        const bool isNew = diary_->isNew(id);
        const char* image = isNew ? "diary_title_new.png" : "diary_title.png";
        // With three rows the inner height is 180, so the centres lie at 150, 90 and 30.
        const Vec2 centre(size.width / 2, top - (i + 0.5f) * kRowHeight);
        SmartButton* title = pagekit::button(content, image, image, "", centre, 3000, [this, k] { diaryTitleBtnCallback(k); });
        const Size bs = title->getContentSize();
        Label* name = pagekit::text(title, data ? data->getName() : std::string(), font, 25, pagekit::bodyColour(),
                                    Vec2(bs.width / 2, bs.height / 2), 2000);
        pageparts::fitWidth(name, 480);
        Node* mark = pagekit::newMark(content, centre + Vec2(-225, 5), 3010);
        mark->setVisible(isNew);
        titleButtons_[k] = title;
        newMarks_[k] = mark;
    }
}

// Builds the whole book once, hidden, with pages in ids_ order so that a page index equals a place
// in ids_. That is the reverse of the list: turning right leads to newer entries.
void UIDiaryPage::createDiaryContentPage() {
    const Vec2 f = frame_->getPosition();
    const int n = static_cast<int>(ids_.size());
    bookNode_ = Node::create();
    bookNode_->setVisible(false);
    container_->addChild(bookNode_, 3000);
    // An empty diary gets ruled lines only. pageView_, pageLabel_ and the arrows stay null, and
    // the page-turning methods return early on that.
    if (n == 0) {
        for (int y = 330; y >= -230; y -= 40) pagekit::frame(bookNode_, "diary_line.png", f + Vec2(70, y), 2000);
        return;
    }
    const Size size(545, 630);
    pageView_ = ui::PageView::create();
    pageView_->setContentSize(size);
    pageView_->setAnchorPoint(Vec2(0.5f, 0.5f));
    pageView_->setPosition(f + Vec2(60, 40));
    pageView_->setIndicatorEnabled(false);
    const std::string font = Game::getTxtFontName();
    const Color3B body = pagekit::bodyColour();
    for (int k = 0; k < n; ++k) {
        DiaryData* data = diary_->getDiaryData(ids_[k]);
        ui::Layout* page = ui::Layout::create();
        page->setContentSize(size);
        const Vec2 c(size.width / 2, size.height / 2);
        for (int y = 270; y >= -250; y -= 40) pagekit::frame(page, "diary_line.png", c + Vec2(0, y), 2000);
        Label* title = pagekit::text(page, data ? data->getName() : std::string(), font, 25, body, c + Vec2(-220, 273),
                                     2005, Vec2(0.f, 0.f));
        pageparts::fitWidth(title, 450);
        Label* body_ = Label::createWithTTF(data ? data->getDescription() : std::string(), font, 23, Size(450, 0));
        body_->setTextColor(Color4B(body.r, body.g, body.b, 255));
        // Equal to the 40 between the ruled lines, so every line of text keeps the same distance
        // to its rule. Changing one means changing the other.
        body_->setLineHeight(40);
        body_->setAnchorPoint(Vec2(0.f, 1.f));
        body_->setPosition(title->getPosition() + Vec2(0, -18));
        page->addChild(body_, 2005);
        // Unread text starts transparent and stays so until changeDiaryPage fades it in on the
        // first showing; entries already read are visible at once.
        if (diary_->isNew(ids_[k])) {
            title->setOpacity(0);
            body_->setOpacity(0);
        }
        bookTitles_.push_back(title);
        bookTexts_.push_back(body_);
        pageView_->addPage(page);
    }
    pagekit::attachPageView(bookNode_, 3000, pageView_, [this](Ref* s, int e) { scrollViewCallback(s, e); });

    const Color4B ink(54, 0, 0, 255);
    pageLabel_ = Label::createWithTTF("0", "fonts/japanese.ttc", 23);
    totalLabel_ = Label::createWithTTF(formatted("/%d", n), "fonts/japanese.ttc", 23);
    Label* labels[2] = {pageLabel_, totalLabel_};
    // Both labels sit on the same point, the first anchored at its right edge and the second at
    // its left, so "3" and "/12" read as "3/12" whatever their widths.
    for (int i = 0; i < 2; ++i) {
        labels[i]->setTextColor(ink);
        labels[i]->enableOutline(Color4B(255, 255, 255, 255), 2);
        labels[i]->setAnchorPoint(Vec2(i == 0 ? 1.f : 0.f, 0.5f));
        labels[i]->setPosition(f + Vec2(50, -285));
        bookNode_->addChild(labels[i], 3000);
    }
    backBtn_ = pagekit::button(bookNode_, "arrrow.png", "arrrow.png", "arrrow.png", f + Vec2(-190, -240), 3000,
                               [this] { backToDiaryMainBtnCallback(); });
    // A single page has nowhere to turn, so the arrows stay null; changeDiaryPage tests for that
    // before it shows or hides them.
    if (n >= 2) {
        SmartButton* left = pagekit::swingingArrow(bookNode_, f + Vec2(-200, 50), 3000, false,
                                                   [this](Ref* s) { arrowBtnCallback(s); });
        SmartButton* right = pagekit::swingingArrow(bookNode_, left->getPosition() + Vec2(540, 0), 3000, true,
                                                    [this](Ref* s) { arrowBtnCallback(s); });
        leftArrow_ = left;
        rightArrow_ = right;
    }
}

void UIDiaryPage::diaryTitleBtnCallback(int page) {
    sfx("sfx_btn_normal");
    // The book is built on the first tap and then kept; going back only hides it.
    if (!bookNode_) createDiaryContentPage();
    // Set before the view moves, so a scroll event reporting this page finds no change and does
    // not run changeDiaryPage a second time.
    currentPage_ = page;
    if (pageView_) pageView_->setCurrentPageIndex(page);
    changeDiaryPage(page);
    listNode_->setVisible(false);
    bookNode_->setVisible(true);
}

// The list needs no refresh here: changeDiaryPage has already removed the mark and swapped the
// title picture of each entry read.
void UIDiaryPage::backToDiaryMainBtnCallback() {
    sfx("sfx_btn_normal");
    listNode_->setVisible(true);
    if (bookNode_) bookNode_->setVisible(false);
}

void UIDiaryPage::arrowBtnCallback(Ref* sender) {
    if (!pageView_) return;
    const int current = static_cast<int>(pageView_->getCurrentPageIndex());
    // Any sender other than the left arrow counts as forward. The range check below ignores a step
    // beyond the first or last page.
    const int page = sender == leftArrow_ ? current - 1 : current + 1;
    if (page < 0 || page >= static_cast<int>(ids_.size())) return;
    // Recorded before the scroll starts, so the event at its end sees the same page and the turn
    // is not handled twice.
    currentPage_ = page;
    pageView_->scrollToPage(page);
    changeDiaryPage(page);
}

// Handles turns made by swiping. Scroll events come repeatedly, so only one that reports a page
// other than currentPage_ leads to a change.
void UIDiaryPage::scrollViewCallback(Ref*, int event) {
    if (!pageView_) return;
    if (event != static_cast<int>(ui::ScrollView::EventType::SCROLLING) &&
        event != static_cast<int>(ui::ScrollView::EventType::AUTOSCROLL_ENDED))
        return;
    // While a turn runs the view still reports the page it left.
    if (pageView_->isAutoScrolling()) return;
    const int page = static_cast<int>(pageView_->getCurrentPageIndex());
    if (page != currentPage_) {
        currentPage_ = page;
        changeDiaryPage(page);
    }
}

// The common end of every page turn: updates the number and arrows, and on the first showing of an
// unread entry marks it read, fades it in and brings its list row up to date. It does nothing
// until the book has its labels.
void UIDiaryPage::changeDiaryPage(int page) {
    const int n = static_cast<int>(ids_.size());
    if (page < 0 || page >= n || !pageLabel_) return;
    sfx("sfx_btn_swipe_page");
    pageLabel_->setString(formatted("%d", page + 1));
    if (leftArrow_ && rightArrow_) {
        leftArrow_->setVisible(page > 0);
        rightArrow_->setVisible(page < n - 1);
    }
    const int id = ids_[page];
    Label* title = bookTitles_[page];
    if (diary_->isNew(id)) {
        // Marked before the fade, so coming back to this page does not play it again.
        diary_->setIsRead(id);
        title->runAction(FadeIn::create(0.5f));
        bookTexts_[page]->runAction(Sequence::create(DelayTime::create(0.3f), FadeIn::create(0.5f)));
        // Input waits for the fade.
        touchBlocker->setVisible(true);
        // 0.8 s is the 0.3 s delay plus the 0.5 s fade of the body text; if those times change,
        // this one has to follow.
        touchBlocker->runAction(Sequence::create(DelayTime::create(0.8f), Hide::create()));
        newMarks_[page]->setVisible(false);
        titleButtons_[page]->loadTextureNormal("diary_title.png", ui::TextureResType::PLIST);
        titleButtons_[page]->loadTexturePressed("diary_title.png", ui::TextureResType::PLIST);
    }
    // Back to full scale first, so the fit works from the label's natural width and not from an
    // earlier reduction.
    title->setScale(1.f);
    pageparts::fitWidth(title, 450);
}

// Builds the sales tab afresh from the managers' current state. The caller removes any earlier
// node first, as rebuildSales does.
void UIDiaryPage::createSellRecordPage() {
    ++salesBuilds_;
    const Vec2 f = frame_->getPosition();
    salesNode_ = Node::create();
    getBaseNode()->addChild(salesNode_, 3000);
    // The earlier lists belonged to the node that was removed, and stockList_ is not set again
    // when there is no stock.
    stockList_ = nullptr;
    soldList_ = nullptr;

    Sprite* stockHeading = pagekit::frame(salesNode_, "tx_sweets_stock.png", f + Vec2(60, 340), 2000);
    // Stored stock is not checked when it loads: an id without a product is left out.
    std::map<int, int> counts;
    for (int id : shops_->getInShockProductIndexList())
        if (products_->getProduct(id)) ++counts[id];
    // The map merges equal ids and sorts them: stock 3, 1, 3 gives a row for product 1 with count
    // 1, then one for product 3 with count 2. Without stock only the heading appears.
    if (!counts.empty()) {
        std::vector<int> ids;
        std::vector<std::string> values;
        const std::string unit = text("GAME_TXT_UNIT_PRODUCT");
        for (const auto& entry : counts) {
            ids.push_back(entry.first);
            values.push_back(formatted(unit, entry.second));
        }
        stockList_ = createRecordScrollView(salesNode_, Vec2(stockHeading->getPositionX() + 10, f.y + 170), ids, values);
    }

    Sprite* soldHeading = pagekit::frame(salesNode_, "tx_sweets_soldout.png", stockHeading->getPosition() + Vec2(0, -330), 2000);
    const std::vector<int> sold = shops_->getSellHistoryProductIndexList();
    const std::vector<int> prices = shops_->getSellHistoryPriceList();
    std::vector<int> ids;
    std::vector<std::string> values;
    const std::string unit = text("GAME_TXT_UNIT_PRICE");
    // Walks from the back to put the latest sale on top. The test comes before the decrement, so
    // the body sees size - 1 down to 0 and an empty history does not wrap the unsigned index.
    for (size_t i = sold.size(); i-- > 0;) {
        // Skipped before either push, which keeps ids and values the same length.
        if (!products_->getProduct(sold[i])) continue;
        ids.push_back(sold[i]);
        // A sale without a matching price entry is shown with 0.
        values.push_back(formatted(unit, i < prices.size() ? prices[i] : 0));
    }
    soldList_ = createRecordScrollView(salesNode_, Vec2(soldHeading->getPositionX() + 10, f.y - 160), ids, values);
}

void UIDiaryPage::rebuildSales() {
    if (salesNode_) salesNode_->removeFromParent();
    salesNode_ = nullptr;
    createSellRecordPage();
}

// Builds a list 500 by 260 around centre, with picture, name and value in each row. values must
// hold an entry for each id. Four rows (240) are fixed and moved up by 20; five (300) scroll.
ui::ScrollView* UIDiaryPage::createRecordScrollView(Node* target, const Vec2& centre, const std::vector<int>& ids,
                                                   const std::vector<std::string>& values) {
    const Size size(500, 260);
    const int m = static_cast<int>(ids.size());
    ui::ScrollView* view = makeScrollView(size, centre - Vec2(size.width / 2, size.height / 2),
                                          static_cast<float>(kRowHeight * m), Color3B(232, 160, 35));
    ui::Layout* content = ui::Layout::create();
    content->setContentSize(Size(size.width, static_cast<float>(kRowHeight * m)));
    view->addChild(content, 0);
    const float top = static_cast<float>(kRowHeight * m);
    const std::string font = LocaleManager::getInstance()->getLanguage() == 0 ? "fonts/HiraginoMarugo_ProN_W4.ttc"
                                                                              : Game::getTxtFontName();
    const Color3B body = pagekit::bodyColour();
    char image[32];
    for (int i = 0; i < m; ++i) {
        // With two rows top is 120, so the first row starts at 60 and the second at 0.
        const float rowBottom = top - (i + 1) * kRowHeight;
        std::snprintf(image, sizeof image, "sweets_s_%03d.png", ids[i]);
        Sprite* picture = pagekit::frame(content, image, Vec2(size.width / 2 - 200, rowBottom + 10), 2005, Vec2(0.5f, 0.f));
        picture->setScale(0.5f);
        Product* product = products_->getProduct(ids[i]);
        // The picture stands 10 above the row's bottom, so adding 60 / 2 - 10 = 20 puts the name
        // on the row's middle line, at 30. The value shares that height and ends 375 to the right
        // of the name's start.
        Label* name = pagekit::text(content, product ? product->getProductData()->getName() : std::string(), font, 23,
                                    body, picture->getPosition() + Vec2(55, kRowHeight / 2 - 10), 2005, Vec2(0.f, 0.5f));
        pageparts::fitWidth(name, 280);
        pagekit::text(content, values[i], Game::getTxtFontName(), 23, body, name->getPosition() + Vec2(375, 0), 2005,
                      Vec2(1.f, 0.5f));
    }
    target->addChild(view, 3000);
    return view;
}

void UIDiaryPage::sellProductCallback(int) {
    if (!salesNode_ || !salesNode_->isVisible()) {
        // menuBtnCallback picks this up on the next visit to the tab.
        salesDirty_ = true;
        return;
    }
    // A catch-up sells hundreds of units in one step and a rebuild per sale takes far more
    // than a frame: the sales are built once, at the end of the frame, from the final state.
    if (rebuildPending_) return;
    rebuildPending_ = true;
    // The reference keeps the page alive until the posted job has run, even if it is closed in the
    // meantime.
    engine::RefPtr<UIDiaryPage> self(this);
    engine::MainThreadQueue::getInstance().post([self] {
        // Cleared before the checks, so a later sale can post again even if this job returns
        // early.
        self->rebuildPending_ = false;
        if (!self->isRunning()) return;
        // The tab may have been switched between the sale and this job; the rebuild is then left
        // to the next visit.
        if (!self->salesNode_ || !self->salesNode_->isVisible()) {
            self->salesDirty_ = true;
            return;
        }
        self->rebuildSales();
        self->salesNode_->setVisible(true);
    });
}

void UIDiaryPage::closeBtnCallback() {
    pageparts::playSfx("sfx_btn_normal");
    // Withdrawn before the owner is told, so no sale reaches the page whatever the callback does
    // with it.
    withdrawHook();
    if (close_) close_();
}

void UIDiaryPage::onExitTransitionDidStart() {
    withdrawHook();
    UICustomPage::onExitTransitionDidStart();
}

// Called on closing, on leaving the scene and on destruction; the flag lets only the first call
// act. That matters because clearing the slot does not check whose hook is in it, so a late second
// call could remove one installed by a later page.
void UIDiaryPage::withdrawHook() {
    if (!hookInstalled_) return;
    hookInstalled_ = false;
    // The game manager may have been replaced (a cloud restore) since the hook went in.
    if (Game::getInstance()->getGameManager() == gm_) gm_->setSellProductCallback(nullptr);
}

// k is the place in ids_, so the top row has the highest k. Book titles exist only once the book
// has been built.
SmartButton* UIDiaryPage::getTitleButton(int k) const { return pagekit::at(titleButtons_, k); }
Node* UIDiaryPage::getNewMark(int k) const { return pagekit::at(newMarks_, k); }
Label* UIDiaryPage::getBookTitle(int k) const { return pagekit::at(bookTitles_, k); }
