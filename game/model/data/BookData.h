#pragma once
#include <string>
#include <vector>

#include "model/managers/GameConstant.h"

// One row of BOOK_DATA: a recipe book of the town book shop, with its texts in the language
// current when it was built.
class BookData {
public:
    BookData(int index, std::string name, std::string description, std::vector<int> productIdList,
             int appearType, std::vector<int> appearIndexList, int imageProductId, int price,
             int priceDiscount, bool showDebtDone);

    // The book id, 1-154.
    int getIndex() const { return index_; }
    std::string getName() const { return name_; }
    std::string getDescription() const { return description_; }
    // The products (recipes) the book contains.
    std::vector<int> getProductIdList() const { return productIdList_; }
    // When the book is offered; values outside 0-3 always hold.
    GameConstant::BookAppearType getBookAppearType() const {
        return static_cast<GameConstant::BookAppearType>(appearType_);
    }
    // The books, items, tools or branches the appear condition refers to.
    std::vector<int> getAppearIndexList() const { return appearIndexList_; }
    // The product whose picture shows the book.
    int getImageProductId() const { return imageProductId_; }
    // Coin price; 0 means free.
    int getPrice() const { return price_; }
    // Coin price during a sale of the book shop.
    int getPriceDiscount() const { return priceDiscount_; }
    // The book stays locked until the debt is repaid.
    bool isShowDebtDone() const { return showDebtDone_; }

private:
    int index_;
    int imageProductId_;
    int price_;
    int priceDiscount_;
    bool showDebtDone_;
    std::string description_;
    std::string name_;
    int appearType_;
    std::vector<int> appearIndexList_;
    std::vector<int> productIdList_;
};
