#pragma once
#include <string>

#include "model/managers/GameConstant.h"

class BookData;

// The player's state over one recipe book: bought, and whether it passes the book filter
// of the recipe page (select type 0) and of the cook screen (select type 1).
class Book {
public:
    // Starts not bought and selected for both filters.
    explicit Book(BookData* data);

    // The master record.
    BookData* getBookData() const { return data_; }

    // Whether the player owns the book.
    bool hasBought() const { return hasBought_; }
    void setHasBought(bool bought) { hasBought_ = bought; }

    // Whether the book passes the filter of that list; an unknown type reads false.
    bool isSelected(GameConstant::BookSelectType type) const;
    // Sets the filter flag of that list; an unknown type changes nothing.
    void setIsSelected(GameConstant::BookSelectType type, bool selected);

    // The save record "id,bought,selected0,selected1".
    std::string toString() const;

    // Restores from a save record of this book (a two-field record keeps both selections);
    // false (nothing changed) when damaged or naming another book.
    bool parse(const std::string& record);

private:
    BookData* data_;
    bool hasBought_ = false;
    bool selected_[2] = {true, true};
};
