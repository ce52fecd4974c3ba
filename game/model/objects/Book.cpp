/*
 * Keeps one book's bought flag and its two filter flags, and moves them to and from a
 * comma-separated record. Both accessors turn the select type into an array index and check it
 * themselves.
 */
#include "model/objects/Book.h"

#include "model/data/BookData.h"
#include "model/objects/RecordText.h"

Book::Book(BookData* data) : data_(data) {}

bool Book::isSelected(GameConstant::BookSelectType type) const {
    int index = static_cast<int>(type);
    return index >= 0 && index < 2 && selected_[index];
}

void Book::setIsSelected(GameConstant::BookSelectType type, bool selected) {
    int index = static_cast<int>(type);
    if (index >= 0 && index < 2) {
        selected_[index] = selected;
    }
}

std::string Book::toString() const {
    return RecordText::join(
        {data_->getIndex(), hasBought_ ? 1 : 0, selected_[0] ? 1 : 0, selected_[1] ? 1 : 0}, ",");
}

bool Book::parse(const std::string& record) {
    std::vector<int> fields;
    if (!RecordText::toIntList(record, ',', fields) || fields.size() < 2 ||
        fields[0] != data_->getIndex()) {
        return false;
    }
    hasBought_ = fields[1] == 1;
    // Record "3,1,0" has one selection field, so only selected_[0] changes and selected_[1] keeps
    // its value.
    for (size_t k = 0; k < 2 && k + 2 < fields.size(); ++k) {
        selected_[k] = fields[k + 2] == 1;
    }
    return true;
}
