/*
 * Checks the order of the book shop, the link between the ticks of bought and unbought books,
 * completion, and the saving and loading of book records. A test replaces the few table rows it
 * cares about, starts the game and then buys or develops what the case needs. Expected lists are
 * written as ids in list order, so a wrong order fails as surely as a wrong member.
 */
#include "ModelFixture.h"
#include "model/data/BookData.h"
#include "model/managers/BookManager.h"
#include "model/managers/ProductManager.h"
#include "model/objects/Book.h"

namespace {
// Book row: id, products, appear type, appear ids, image, price, discount, show-debt-done.
std::string bookRow(int id, const char* products, int appear, const char* ids, int price, int debt) {
    // products and ids go into the row unquoted, so they must be JSON array text such as "[5,6]"
    // or "[]". snprintf cuts a row longer than 159 characters, which would leave broken JSON.
    char buffer[160];
    std::snprintf(buffer, sizeof(buffer), "[%d,%s,%d,%s,1,%d,0,%d]", id, products, appear, ids, price,
                  debt);
    return buffer;
}

// Keeps the order of the input, since the order is what the shop tests compare.
std::vector<int> ids(const std::vector<Book*>& books) {
    std::vector<int> list;
    for (Book* book : books) {
        list.push_back(book->getBookData()->getIndex());
    }
    return list;
}
}  // namespace

class BookManagerTest : public ModelTest {
protected:
    // Only books 1-8 stay in the shop; the rest are bought.
    void buyAllBut(int last) {
        // Needs a started game. Buying takes books off the shop list, so the expected lists can
        // stay short.
        for (int id = last + 1; id <= BookManager::BOOK_COUNT; ++id) {
            game->bookManager->buy(id);
        }
    }
};

TEST_F(BookManagerTest, OfferOrder) {
    builder.setRow("BOOK_DATA", 1, bookRow(1, "[]", 0, "[]", 0, 0));    // free
    builder.setRow("BOOK_DATA", 2, bookRow(2, "[]", 0, "[]", 100, 0));
    builder.setRow("BOOK_DATA", 3, bookRow(3, "[]", 0, "[]", 0, 0));    // free
    builder.setRow("BOOK_DATA", 4, bookRow(4, "[]", 0, "[]", 100, 1));  // locked until debt repaid
    builder.setRow("BOOK_DATA", 5, bookRow(5, "[]", 0, "[2]", 100, 0)); // after book 2
    builder.setRow("BOOK_DATA", 6, bookRow(6, "[]", 3, "[1]", 100, 0)); // branch 1 must be open
    builder.setRow("BOOK_DATA", 7, bookRow(7, "[]", 0, "[]", 100, 1));
    builder.setRow("BOOK_DATA", 8, bookRow(8, "[]", 2, "[1]", 100, 0)); // tool 1 bought
    start();
    buyAllBut(8);
    BookManager* books = game->bookManager;
    // The free books 3 and 1 lead, higher id first, then the ordinary book 2, then the debt-locked
    // 7 and 4, again higher id first. Books 5, 6 and 8 are absent because book 2, branch 1 and
    // tool 1 are still lacking.
    EXPECT_EQ(ids(books->getBuyList()), (std::vector<int>{3, 1, 2, 7, 4}));
    books->buy(2);
    // Buying book 2 removes it and meets the condition of book 5, which takes its place ahead of
    // the locked books.
    EXPECT_EQ(ids(books->getBuyList()), (std::vector<int>{3, 1, 5, 7, 4}));
}

TEST_F(BookManagerTest, DebtRepaidReordersLockedBooks) {
    builder.setRow("BOOK_DATA", 1, bookRow(1, "[]", 0, "[]", 100, 1));
    builder.setRow("BOOK_DATA", 2, bookRow(2, "[]", 3, "[1]", 100, 0));
    builder.setRow("BOOK_DATA", 3, bookRow(3, "[]", 0, "[]", 100, 0));
    // Stored before start() so that the game loads with the whole debt already repaid.
    data().saveData("KEY_DEBT_REPAY_COIN", GameManager::DEBT_TOTAL, true);
    start();
    buyAllBut(3);
    // Repaid: the show-debt-done book joins the main list by id; the branch book, its branch
    // still closed, is listed last.
    EXPECT_EQ(ids(game->bookManager->getBuyList()), (std::vector<int>{1, 3, 2}));
}

TEST_F(BookManagerTest, SelectionFollowsAllBooksState) {
    start();
    BookManager* books = game->bookManager;
    // Two bought books are needed to tell "all bought books are ticked" from "the last one touched
    // is ticked". Book 3 stays unbought and shows the derived state.
    books->buy(1);
    books->buy(2);
    const auto cook = GameConstant::BOOK_SELECT_TYPE_COOK;
    books->setIsSelected(cook, 1, false);
    EXPECT_FALSE(books->getBook(3)->isSelected(cook));  // unbought books untick with it
    // The two select types keep separate ticks, so the change for cook leaves recipe alone.
    EXPECT_TRUE(books->getBook(3)->isSelected(GameConstant::BOOK_SELECT_TYPE_RECIPE));
    EXPECT_EQ(books->getSelectedBookIndexList(cook), (std::vector<int>{2}));
    // Books 1 and 2 are both ticked again, so the unbought books tick with them.
    books->setIsSelected(cook, 1, true);
    EXPECT_TRUE(books->getBook(3)->isSelected(cook));
    books->setIsSelected(cook, 2, false);
    books->setIsSelected(cook, 1, false);
    books->setIsSelected(cook, 1, true);  // book 2 still unticked: unbought books stay off
    EXPECT_FALSE(books->getBook(3)->isSelected(cook));
}

TEST_F(BookManagerTest, CompletedBooksAndSortDirection) {
    builder.setRow("BOOK_DATA", 1, bookRow(1, "[5,6]", 0, "[]", 100, 0));
    start();
    BookManager* books = game->bookManager;
    EXPECT_FALSE(books->hasCompletedBook(1));
    EXPECT_TRUE(books->hasCompletedBook(2));  // an empty book is completed, bought or not
    game->productManager->develop(5);
    game->productManager->develop(6);
    EXPECT_TRUE(books->hasCompletedBook(1));
    // All 154 books count: book 1 through its developed products 5 and 6, the others through their
    // empty product lists.
    EXPECT_EQ(books->getCompletedBookIndexList().size(), 154u);

    // Saving clears the change mark. Setting the direction that is already in force must not raise
    // it again, while a real change must.
    game->saveData();
    books->setIsAscendingSort(GameConstant::BOOK_SELECT_TYPE_RECIPE, true);
    EXPECT_FALSE(books->isChanged());
    books->setIsAscendingSort(GameConstant::BOOK_SELECT_TYPE_COOK, false);
    EXPECT_TRUE(books->isChanged());
}

TEST_F(BookManagerTest, SaveRebuildAndCompare) {
    start();
    BookManager* books = game->bookManager;
    books->buy(4);
    books->buy(9);
    books->setIsSelected(GameConstant::BOOK_SELECT_TYPE_RECIPE, 9, false);
    books->setIsAscendingSort(GameConstant::BOOK_SELECT_TYPE_COOK, false);
    // The records are kept as text, so the comparison after restart() does not touch book objects
    // fetched before it. Position id - 1 holds book id.
    std::vector<std::string> before;
    for (int id = 1; id <= 154; ++id) {
        before.push_back(books->getBook(id)->toString());
    }
    restart();
    for (int id = 1; id <= 154; ++id) {
        EXPECT_EQ(game->bookManager->getBook(id)->toString(), before[id - 1]);
    }
    // Changing the cook direction must not leak into the recipe direction when both are loaded
    // back.
    EXPECT_TRUE(game->bookManager->isSortAscending(GameConstant::BOOK_SELECT_TYPE_RECIPE));
    EXPECT_FALSE(game->bookManager->isSortAscending(GameConstant::BOOK_SELECT_TYPE_COOK));
    // Unbought books are written too: the 0 after the id says that books 1 and 2 are not bought.
    EXPECT_EQ(stored("KEY_BOOK_DATA").substr(0, 16), "1,0,0,1;2,0,0,1;");
}

TEST_F(BookManagerTest, DamagedStoredRecordsAreSkipped) {
    QuietLog quiet;
    // 155 and -2 are outside the ids, and 4 has no fields after its id. Book 5 is dropped whole
    // because of the y, although its bought field reads well. That leaves books 3 and 6, the two
    // owned ones counted below.
    store("KEY_BOOK_DATA", "3,1,1,1;155,1,1,1;4;5,1,y,1;-2,1;6,1,0,1,9,9");
    start();
    BookManager* books = game->bookManager;
    EXPECT_TRUE(books->hasBought(3));
    EXPECT_FALSE(books->hasBought(4));
    EXPECT_FALSE(books->hasBought(5));
    EXPECT_TRUE(books->hasBought(6));  // fields beyond the two types are ignored
    EXPECT_EQ(books->getOwnList().size(), 2u);
}
