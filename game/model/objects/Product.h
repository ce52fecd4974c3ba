#pragma once
#include <string>

class Book;
class ProductData;

// The player's state over one product (recipe): how often it was made (-1 never
// developed, 0 developed, n produced n times), the new mark and its recipe book.
class Product {
public:
    // Never developed, marked new, no book.
    explicit Product(ProductData* data);

    // The master record.
    ProductData* getProductData() const { return data_; }

    // The recipe book that lists the product (not owned), or null.
    Book* getBook() const { return book_; }
    void setBook(Book* book) { book_ = book; }

    // The new mark counts only once the recipe is developed.
    bool isNew() const { return createCount_ != -1 && isNew_; }
    void setIsNew(bool isNew) { isNew_ = isNew; }

    // Whether the recipe has been developed.
    bool hasCooked() const { return createCount_ != -1; }

    // -1 never developed, 0 developed, else the number of products made.
    int getCreateCount() const { return createCount_; }

    // Adds n makings (a never-developed product starts from 0); a negative n is ignored.
    void addCreateCount(int n);

    // Sets the loaded values.
    void setData(bool isNew, int createCount);

    // The save record "id,new,createCount".
    std::string toString() const;

    // Restores from a save record of this product; false (nothing changed) when damaged
    // or naming another product.
    bool parse(const std::string& record);

private:
    Book* book_ = nullptr;
    ProductData* data_;
    bool isNew_ = true;
    int createCount_ = -1;
};
