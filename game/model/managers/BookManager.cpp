/*
 * Builds a Book over each master-data record, applies the stored state, and answers shop,
 * ownership and filter queries by walking the books in id order. Conditions on items, tools,
 * branches, debt and cooked products are looked up through game_ at the time of each call, so the
 * results follow the current game state and are not cached. Purchases, filter ticks and sort
 * directions set one shared changed_ flag, which saveData checks before writing.
 */
#include "model/managers/BookManager.h"

#include <deque>
#include <string>

#include "model/data/BookData.h"
#include "model/data/MasterDataFile.h"
#include "model/data/MasterDataReader.h"
#include "model/data/StoredRecordList.h"
#include "model/managers/GameManager.h"
#include "model/managers/ItemManager.h"
#include "model/managers/ProductManager.h"
#include "model/managers/ToolManager.h"
#include "model/objects/Book.h"
#include "model/objects/Item.h"
#include "model/objects/Product.h"
#include "model/objects/Tool.h"
#include "services/DataManager.h"

namespace {
const char* const KEY_BOOK_DATA = "KEY_BOOK_DATA";
// The first key belongs to slot 0 of sortAscending_ and the "_1" key to slot 1; loadData and
// saveData must keep the same pairing.
const char* const KEY_BOOK_SORT_IS_ASCENDING = "KEY_BOOK_SORT_IS_ASCENDING";
const char* const KEY_BOOK_SORT_IS_ASCENDING_1 = "KEY_BOOK_SORT_IS_ASCENDING_1";
}  // namespace

BookManager::BookManager(GameManager* game) : game_(game) {
    MasterDataFile file;
    loadDataFromJson(file);
    loadData();
}

BookManager::BookManager(MasterDataFile& file, GameManager* game) : game_(game) {
    loadDataFromJson(file);
    loadData();
}

// The unique_ptr members need the complete Book and BookData types here, which the header only
// forward-declares.
BookManager::~BookManager() = default;

void BookManager::loadDataFromJson(MasterDataFile& file) {
    MasterDataTable table = file.getTable(MasterDataReader::BOOK_DATA, BOOK_COUNT);
    std::vector<std::unique_ptr<BookData>> records;
    for (int i = 0; i < table.getRowCount(); ++i) {
        records.emplace_back(MasterDataReader::readBookData(table.getRow(i)));
    }
    // The rows stay in a local vector until the file proves valid, so a failure leaves no
    // half-built list of books.
    if (!file.isValid()) {
        return;
    }
    records_ = std::move(records);
    for (const auto& record : records_) {
        books_.push_back(std::make_unique<Book>(record.get()));
    }
}

Book* BookManager::getBook(int id) const {
    if (id < 1 || id > static_cast<int>(books_.size())) {
        return nullptr;
    }
    return books_[id - 1].get();
}

// Without a game the debt counts as DEBT_TOTAL.
int BookManager::remainDebt() const {
    return game_ != nullptr ? game_->getRemainDebtCoin() : GameManager::DEBT_TOTAL;
}

// Fills two queues in one pass by id and joins them at the end. Pushing to the front reverses the
// id order, pushing to the back keeps it: with paid books 2 and 7 and free books 4 and 9, all
// offered, mainList ends as 9, 4, 2, 7.
std::vector<Book*> BookManager::getBuyList() const {
    std::deque<Book*> mainList;
    std::deque<Book*> endList;
    int debt = remainDebt();
    for (const auto& owned : books_) {
        Book* book = owned.get();
        if (book->hasBought()) {
            continue;
        }
        const BookData* data = book->getBookData();
        // Starts true and is only ever narrowed, so every listed id must meet the condition and a
        // book with an empty list is offered at once.
        bool holds = true;
        for (int id : data->getAppearIndexList()) {
            switch (data->getBookAppearType()) {
            case GameConstant::BOOK_APPEAR_TYPE_BOOK:
                holds = holds && hasBought(id);
                break;
            case GameConstant::BOOK_APPEAR_TYPE_ITEM: {
                // A missing game, manager or item counts as a failed condition, not as a skipped
                // one.
                Item* item = game_ && game_->itemManager ? game_->itemManager->getItem(id) : nullptr;
                holds = holds && item != nullptr && item->hasOwned();
                break;
            }
            case GameConstant::BOOK_APPEAR_TYPE_TOOL: {
                Tool* tool = game_ && game_->toolManager ? game_->toolManager->getTool(id) : nullptr;
                holds = holds && tool != nullptr && tool->hasBought();
                break;
            }
            case GameConstant::BOOK_APPEAR_TYPE_SHOP_BRANCH:
                holds = holds && game_ != nullptr && game_->isShopBranchOpen(id);
                break;
            default:
                break;
            }
        }
        if (!holds) {
            // A branch book with its branch still closed is shown locked once the debt is
            // repaid; every other failed condition leaves the book out.
            if (data->getBookAppearType() == GameConstant::BOOK_APPEAR_TYPE_SHOP_BRANCH && debt < 1) {
                endList.push_back(book);
            }
            continue;
        }
        // Tested before the price, so a free book of this kind goes to the back of mainList once
        // the debt is repaid, not to the front. While debt is above 0, endList receives only these
        // books; below 1 it receives only closed-branch books, so the two groups never mix in one
        // result.
        if (data->isShowDebtDone()) {
            if (debt > 0) {
                endList.push_front(book);
            } else {
                mainList.push_back(book);
            }
        } else if (data->getPrice() == 0) {
            mainList.push_front(book);
        } else {
            mainList.push_back(book);
        }
    }
    std::vector<Book*> list(mainList.begin(), mainList.end());
    list.insert(list.end(), endList.begin(), endList.end());
    return list;
}

std::vector<Book*> BookManager::getOwnList() const {
    std::vector<Book*> list;
    for (const auto& book : books_) {
        if (book->hasBought()) {
            list.push_back(book.get());
        }
    }
    return list;
}

std::vector<int> BookManager::getSelectedBookIndexList(GameConstant::BookSelectType type) const {
    std::vector<int> list;
    for (const auto& book : books_) {
        // The ownership test is needed because setIsSelected also ticks unbought books.
        if (book->hasBought() && book->isSelected(type)) {
            list.push_back(book->getBookData()->getIndex());
        }
    }
    return list;
}

// Ownership is not asked: an unbought book is listed too if all its products have been cooked.
std::vector<int> BookManager::getCompletedBookIndexList() const {
    std::vector<int> list;
    for (size_t i = 0; i < books_.size(); ++i) {
        if (hasCompletedBook(static_cast<int>(i) + 1)) {
            list.push_back(books_[i]->getBookData()->getIndex());
        }
    }
    return list;
}

// An unknown id is not completed. A product that cannot be found counts as not cooked, so without
// a product manager only books with no products are completed.
bool BookManager::hasCompletedBook(int id) const {
    Book* book = getBook(id);
    if (book == nullptr) {
        return false;
    }
    ProductManager* products = game_ != nullptr ? game_->productManager : nullptr;
    for (int productId : book->getBookData()->getProductIdList()) {
        Product* product = products != nullptr ? products->getProduct(productId) : nullptr;
        if (product == nullptr || !product->hasCooked()) {
            return false;
        }
    }
    return true;
}

bool BookManager::hasBought(int id) const {
    Book* book = getBook(id);
    return book != nullptr && book->hasBought();
}

// Only records the purchase; price and offer conditions play no part here. The filter ticks stay
// as setIsSelected left them, so a book bought while all owned books are ticked normally arrives
// ticked as well.
void BookManager::buy(int id) {
    Book* book = getBook(id);
    if (book == nullptr) {
        return;
    }
    book->setHasBought(true);
    changed_ = true;
}

bool BookManager::isSortAscending(GameConstant::BookSelectType type) const {
    // An unknown type reads as ascending, and the check keeps the array index in range.
    return isKnownType(type) ? sortAscending_[type] : true;
}

void BookManager::setIsAscendingSort(GameConstant::BookSelectType type, bool ascending) {
    if (!isKnownType(type) || sortAscending_[type] == ascending) {
        return;
    }
    sortAscending_[type] = ascending;
    changed_ = true;
}

void BookManager::setIsSelected(GameConstant::BookSelectType type, int id, bool selected) {
    Book* target = getBook(id);
    if (target == nullptr || !isKnownType(type)) {
        return;
    }
    // The target must be updated before the scan below, which has to see its new state.
    target->setIsSelected(type, selected);
    bool allOwnedSelected = true;
    for (const auto& book : books_) {
        if (book->hasBought() && !book->isSelected(type)) {
            allOwnedSelected = false;
        }
    }
    // Say books 1 and 2 are owned and ticked and 3 is unbought. Unticking 2 clears 3; ticking 2
    // again makes all owned books ticked, so 3 is set. If 1 and 2 are both unticked, ticking 1
    // leaves 3 alone, since 2 is still off. With no owned book, allOwnedSelected stays true and
    // the unbought books follow every call.
    if (!selected || allOwnedSelected) {
        for (const auto& book : books_) {
            if (!book->hasBought()) {
                book->setIsSelected(type, selected);
            }
        }
    }
    // Set even when the tick was already in the requested state, unlike the sort direction, which
    // is compared first.
    changed_ = true;
}

void BookManager::loadData() {
    DataManager* data = DataManager::getInstance();
    sortAscending_[0] = data->loadData(KEY_BOOK_SORT_IS_ASCENDING, sortAscending_[0], true);
    sortAscending_[1] = data->loadData(KEY_BOOK_SORT_IS_ASCENDING_1, sortAscending_[1], true);
    std::string text = data->loadData(KEY_BOOK_DATA, std::string(), true);
    // Needs books_ to be filled already: its size is the number of ids expected, and the callback
    // turns id 1 into slot 0.
    StoredRecordList::forEach(KEY_BOOK_DATA, text, static_cast<int>(books_.size()),
                              [this](int id, const std::string& record) {
                                  return books_[id - 1]->parse(record);
                              });
}

// One flag covers all three keys, so changing just a sort direction also rewrites the whole book
// table.
void BookManager::saveData() {
    if (!changed_) {
        return;
    }
    DataManager* data = DataManager::getInstance();
    data->saveData(KEY_BOOK_SORT_IS_ASCENDING, sortAscending_[0], true);
    data->saveData(KEY_BOOK_SORT_IS_ASCENDING_1, sortAscending_[1], true);
    std::string text;
    for (size_t i = 0; i < books_.size(); ++i) {
        // Books are written in id order with a semicolon between records and none at the end.
        text += (i == 0 ? "" : ";") + books_[i]->toString();
    }
    data->saveData(KEY_BOOK_DATA, text, true);
    changed_ = false;
}
