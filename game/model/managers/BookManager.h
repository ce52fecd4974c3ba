#pragma once
#include <memory>
#include <vector>

#include "model/managers/GameConstant.h"

class Book;
class BookData;
class GameManager;
class MasterDataFile;

// The 154 recipe books: one Book over each BOOK_DATA record. Decides what the town book shop
// offers and in which order, records purchases, answers which books are owned and completed,
// and keeps the book filters of the recipe page and the cook page ("KEY_BOOK_DATA",
// "KEY_BOOK_SORT_IS_ASCENDING" and its "_1" twin).
class BookManager {
public:
    static const int BOOK_COUNT = 154;

    // Reads BOOK_DATA of the shipped master data, then the stored state. `game` answers the
    // offer conditions (items, tools, branches, debt) and the cooked products.
    explicit BookManager(GameManager* game = nullptr);
    // The same from an already opened master-data file.
    explicit BookManager(MasterDataFile& file, GameManager* game = nullptr);
    ~BookManager();
    BookManager(const BookManager&) = delete;
    BookManager& operator=(const BookManager&) = delete;

    // Whether the records were built (false when the master data failed).
    bool isLoaded() const { return !books_.empty(); }

    // The book of id 1-154, or null.
    Book* getBook(int id) const;
    // What the book shop offers, in display order: free books from the highest id down, the
    // other offered books by id, then the locked ones (show-debt-done books while the debt
    // is unpaid, from the highest id down; once it is repaid, branch books whose branch is
    // closed, by id).
    std::vector<Book*> getBuyList() const;
    // The bought books in id order.
    std::vector<Book*> getOwnList() const;
    // Ids of the bought books selected for the filter, in id order.
    std::vector<int> getSelectedBookIndexList(GameConstant::BookSelectType type) const;
    // Ids of every book whose products have all been cooked, in id order.
    std::vector<int> getCompletedBookIndexList() const;
    // Whether every product of the book has been cooked (an empty book is completed).
    bool hasCompletedBook(int id) const;
    bool hasBought(int id) const;
    // Marks the book bought.
    void buy(int id);

    bool isSortAscending(GameConstant::BookSelectType type) const;
    // Stores the direction; a change only when it differs.
    void setIsAscendingSort(GameConstant::BookSelectType type, bool ascending);
    // Ticks or unticks one book for a filter. Unbought books follow the "all books" state:
    // unticking clears them, ticking the last owned book sets them.
    void setIsSelected(GameConstant::BookSelectType type, int id, bool selected);

    bool isChanged() const { return changed_; }
    // Reads the stored state; damaged records are skipped with a log line.
    void loadData();
    // Writes the three keys when something changed.
    void saveData();

private:
    void loadDataFromJson(MasterDataFile& file);
    bool isKnownType(int type) const { return type >= 0 && type < GameConstant::BOOK_SELECT_TYPE_COUNT; }
    int remainDebt() const;

    GameManager* game_;
    bool changed_ = false;
    std::vector<std::unique_ptr<BookData>> records_;
    std::vector<std::unique_ptr<Book>> books_;  // index id - 1
    bool sortAscending_[GameConstant::BOOK_SELECT_TYPE_COUNT] = {true, true};
};
