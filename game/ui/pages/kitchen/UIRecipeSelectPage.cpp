/*
 * Edits a working copy of the book selection and hands it to BookManager only on confirmation.
 * setup reads the owned books into books_ and one flag per book into pending_, and the table
 * builds its rows from these two parallel vectors. Taps on a book or on select-all change the
 * flags and their marks, while the chosen order is held by which of the two order buttons is
 * disabled. An index always means a position in books_, whatever the display order, so sorting
 * redraws the rows without moving either vector. confirmBtnCallback writes flags and order back,
 * then runs the close callback.
 */
#include "ui/pages/kitchen/UIRecipeSelectPage.h"

#include "app/Game.h"
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/TableView.h"
#include "engine/ui/TableViewCell.h"
#include "model/data/BookData.h"
#include "model/managers/BookManager.h"
#include "model/managers/GameManager.h"
#include "model/objects/Book.h"
#include "ui/pages/kitchen/KitchenUi.h"
#include "ui/pages/kitchen/SortColumn.h"
#include "widgets/SmartButton.h"

using engine::Vec2;
using namespace kitchenui;

namespace {
const engine::Size kListSize(590, 615);
// Two rows take 610 of the list's 615 height, so about two rows, or four books, show at a time.
const engine::Size kRowSize(590, 305);
}  // namespace

UIRecipeSelectPage* UIRecipeSelectPage::create(GameConstant::BookSelectType type, CloseCallback close) {
    return adoptPage(new UIRecipeSelectPage(), type, std::move(close));
}

// The table keeps pointers to this page as data source and delegate. Clearing them stops a table
// that outlives the page from calling into a destroyed object.
UIRecipeSelectPage::~UIRecipeSelectPage() {
    if (table_) {
        table_->setDataSource(nullptr);
        table_->setDelegate(nullptr);
    }
    closeCallback_ = nullptr;
}

// The order buttons must exist before the table loads, because tableCellAtIndex asks oldOrderBtn_
// for the direction. Without a book manager both vectors stay empty and the page is still built.
void UIRecipeSelectPage::setup(GameConstant::BookSelectType type, CloseCallback close) {
    setupBaseNode();
    gameManager_ = Game::getInstance()->getGameManager();
    bookManager_ = gameManager_ ? gameManager_->bookManager : nullptr;
    closeCallback_ = std::move(close);
    type_ = type;
    if (bookManager_) books_ = bookManager_->getOwnList();
    for (Book* book : books_) pending_.push_back(book->isSelected(type_));

    engine::Node* base = getBaseNode();
    const Vec2 frame(0, 50);
    addSprite(base, "frame_get_foodstuff.png", frame, 2);
    addSprite(base, "tab_recipebook_list.png", frame + Vec2(0, 408), 5);
    const bool ascending = bookManager_ && bookManager_->isSortAscending(type_);
    oldOrderBtn_ = addButton(base, "btn_old_order_off.png", "btn_old_order_on.png", "btn_old_order_on.png",
                             frame + Vec2(-170, 335), 2000, [this] { sortAscendingBtnCallback(true); });
    // The disabled button marks the order in force: ascending disables the old-order button and
    // leaves the new-order one free to tap.
    oldOrderBtn_->setEnabled(!ascending);
    newOrderBtn_ = addButton(base, "btn_new_order_off.png", "btn_new_order_on.png", "btn_new_order_on.png",
                             oldOrderBtn_->getPosition() + Vec2(160, 0), 2000, [this] { sortAscendingBtnCallback(false); });
    newOrderBtn_->setEnabled(ascending);
    check_ = sortcolumn::addSelectAllRow(base, newOrderBtn_->getPosition() + Vec2(150, 0), [this] { selectAllCallback(); },
                                         &selectAllBtn_);
    check_->setVisible(allSelected());
    confirmBtn_ = addSmartButton(base, "btn_ok.png", "btn_ok.png", "", frame + Vec2(0, -345), 2000,
                                 [this] { confirmBtnCallback(); });

    // A fixed holder for the table, with its own touch and bounce off so that the table does the
    // scrolling. Its lower left corner lands at (-295, -262.5): the frame's (0, 50) less half the
    // list size, less 5.
    auto* holder = engine::ui::ScrollView::create();
    holder->setAnchorPoint(Vec2());
    holder->setContentSize(kListSize);
    holder->setInnerContainerSize(kListSize);
    holder->setInnerContainerPosition(Vec2());
    holder->setPosition(frame - Vec2(kListSize.width / 2, kListSize.height / 2) + Vec2(0, -5));
    holder->setBounceEnabled(false);
    holder->setTouchEnabled(false);
    holder->setScrollBarEnabled(false);
    base->addChild(holder, 3000);
    table_ = engine::ui::TableView::create(this, kListSize);
    table_->setAnchorPoint(Vec2());
    table_->setDelegate(this);
    table_->setDirection(engine::ui::ScrollView::Direction::VERTICAL);
    table_->setVerticalFillOrder(engine::ui::TableView::VerticalFillOrder::TOP_DOWN);
    holder->addChild(table_, 3000);
    // Comes last, since loading rows needs the data source, the fill order and the buttons above.
    table_->reloadData();
}

// An empty list counts as all selected, so the check also shows when no book is owned.
bool UIRecipeSelectPage::allSelected() const {
    for (bool bit : pending_)
        if (!bit) return false;
    return true;
}

// An index outside the list, negative ones included, gives false.
bool UIRecipeSelectPage::isPendingSelected(int index) const {
    return index >= 0 && static_cast<size_t>(index) < pending_.size() && pending_[index];
}

engine::Size UIRecipeSelectPage::cellSizeForTable(engine::ui::TableView*) { return kRowSize; }

ssize_t UIRecipeSelectPage::numberOfCellsInTableView(engine::ui::TableView*) {
    // Rounds up, so 5 books need 3 rows and no books need none.
    return static_cast<ssize_t>((books_.size() + 1) / 2);
}

// Empty because each book has its own button with a click listener inside the cell.
void UIRecipeSelectPage::tableCellTouched(engine::ui::TableView*, engine::ui::TableViewCell*) {}

void UIRecipeSelectPage::scrollViewDidScroll(engine::ui::ScrollView*) {}

engine::ui::TableViewCell* UIRecipeSelectPage::tableCellAtIndex(engine::ui::TableView* table, ssize_t idx) {
    engine::ui::TableViewCell* cell = table->dequeueCell();
    if (!cell) {
        cell = engine::ui::TableViewCell::create();
        cell->setContentSize(kRowSize);
    }
    // A reused cell still holds the buttons of another row, whose listeners captured other
    // positions, so it is emptied and filled anew.
    cell->removeAllChildren();
    const int n = static_cast<int>(books_.size());
    const int r = static_cast<int>(idx);
    const bool newestFirst = oldOrderBtn_->isEnabled();
    // With 5 books, newest first gives rows 4 and 3, 2 and 1, then 0 and -1; ascending gives 0 and
    // 1, 2 and 3, then 4 and 5. The last position falls outside the list, and the loop stops with
    // one book in that row.
    const int positions[2] = {newestFirst ? n - 2 * r - 1 : 2 * r, newestFirst ? n - 2 * r - 2 : 2 * r + 1};
    const Vec2 centre(kRowSize.width / 2, kRowSize.height / 2);
    for (int side = 0; side < 2; ++side) {
        const int position = positions[side];
        if (position < 0 || position >= n) break;
        BookData* data = books_[position]->getBookData();
        engine::ui::Button* button =
            addButton(cell, "recipebook_list_frame.png", "recipebook_list_frame.png", "recipebook_list_frame.png",
                      centre + Vec2(side == 0 ? -145 : 145, 0), 2000, nullptr);
        // Lets touches that start on a book also reach the table, so the list can be dragged from
        // there.
        button->setSwallowTouches(false);
        const engine::Size bs = button->getContentSize();
        const Vec2 mid(bs.width / 2, bs.height / 2);
        engine::Sprite* mark = addSprite(button, "recipebook_select.png", mid, 2050);
        mark->setVisible(pending_[position]);
        // Added here rather than passed to addButton because the listener needs the mark, which is
        // a child of that button.
        button->addClickEventListener([this, position, mark](engine::Ref*) { bookBtnCallback(position, mark); });
        engine::Sprite* bookBase = addSprite(button, "recipebook_base.png", mid + Vec2(-5, 45), 2000);
        addSprite(button, numbered("sweets_s_", data->getImageProductId()), bookBase->getPosition() + Vec2(3, 10), 2005)
            ->setScale(0.65f);
        engine::Label* name = engine::Label::createWithTTF(data->getName(), Game::getTxtFontName(), 20,
                                                           engine::Size(250, 90), engine::TextHAlignment::CENTER,
                                                           engine::TextVAlignment::CENTER);
        name->setTextColor(engine::Color4B(105, 76, 42, 255));
        name->setLineHeight(22);
        name->setOverflow(engine::Label::Overflow::SHRINK);
        name->setPosition(mid + Vec2(0, -90));
        button->addChild(name, 2000);
        Game::changeLabelColor(name, engine::Color3B(246, 0, 0), engine::Color3B(0, 119, 0));
    }
    return cell;
}

void UIRecipeSelectPage::bookBtnCallback(int index, engine::Node* mark) {
    // A drag across the list is not a choice.
    if (table_->isDragging() || index < 0 || static_cast<size_t>(index) >= pending_.size() || !mark) return;
    sfx("sfx_btn_tap");
    // The mark mirrors the flag, as tableCellAtIndex sets it from pending_, so flipping the mark's
    // state flips the flag. This row needs no reload; only the select-all check is worked out
    // again.
    pending_[index] = !mark->isVisible();
    mark->setVisible(pending_[index]);
    check_->setVisible(allSelected());
}

void UIRecipeSelectPage::selectAllCallback() {
    sfx("sfx_btn_normal");
    // The check shows exactly when every flag is set, so one missing book makes this select all,
    // and a full selection is cleared.
    const bool select = !check_->isVisible();
    for (size_t i = 0; i < pending_.size(); ++i) pending_[i] = select;
    check_->setVisible(select);
    // Rebuilds the rows, since the marks on show were set from the old flags.
    table_->reloadData();
}

// Changes the buttons alone, and the reload then reads the new direction from them. BookManager
// learns of it on confirmation.
void UIRecipeSelectPage::sortAscendingBtnCallback(bool ascending) {
    sfx("sfx_btn_normal");
    oldOrderBtn_->setEnabled(!ascending);
    newOrderBtn_->setEnabled(ascending);
    table_->reloadData();
}

void UIRecipeSelectPage::confirmBtnCallback() {
    sfx("sfx_btn_normal");
    if (bookManager_) {
        // Writes unticked books as well, so that earlier selections are cleared.
        for (size_t i = 0; i < books_.size(); ++i)
            bookManager_->setIsSelected(type_, books_[i]->getBookData()->getIndex(), pending_[i]);
        bookManager_->setIsAscendingSort(type_, !oldOrderBtn_->isEnabled());
    }
    // Runs last, after everything is stored, so the receiver can read the new choice from
    // BookManager; no member is used after it.
    if (closeCallback_) closeCallback_();
}
