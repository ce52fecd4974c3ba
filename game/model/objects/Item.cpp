/*
 * Tracks how much of one ingredient is owned and how much was newly received, and stores both with
 * the new and lock flags in one record. A quantity of -1 stands for never owned, so arithmetic has
 * to leave that state first, as addQuantity does.
 */
#include "model/objects/Item.h"

#include "model/data/ItemData.h"
#include "model/objects/RecordText.h"

Item::Item(ItemData* data) : data_(data), locked_(data->isLocked()) {}

void Item::addQuantity(int n, bool countAsNew) {
    if (quantity_ == -1) {
        if (n < 0) {
            return;
        }
        // Without this step a first gain of 5 would give 4, because the sum would start from -1.
        quantity_ = 0;
    }
    // The sum is widened so that a large n cannot overflow int before the clamp.
    long long sum = static_cast<long long>(quantity_) + n;
    quantity_ = sum > MAX_QUANTITY ? MAX_QUANTITY : (sum < 0 ? 0 : static_cast<int>(sum));
    if (countAsNew) {
        newAddedQuantity_ += n;
    }
    if (n < 0) {
        newAddedQuantity_ = 0;
    }
}

void Item::setData(int quantity, int newAddedQuantity, bool isNew) {
    quantity_ = quantity;
    newAddedQuantity_ = newAddedQuantity;
    isNew_ = isNew;
}

std::string Item::toString() const {
    return RecordText::join(
        {data_->getIndex(), quantity_, newAddedQuantity_, isNew_ ? 1 : 0, locked_ ? 1 : 0}, ",");
}

bool Item::parse(const std::string& record) {
    std::vector<int> fields;
    if (!RecordText::toIntList(record, ',', fields) || fields.size() < 4 ||
        fields[0] != data_->getIndex()) {
        return false;
    }
    // A quantity outside -1..999 cannot come from play; keep it in range.
    int quantity = fields[1] < -1 ? -1 : (fields[1] > MAX_QUANTITY ? MAX_QUANTITY : fields[1]);
    setData(quantity, fields[2], fields[3] == 1);
    if (fields.size() > 4) {
        locked_ = fields[4] == 1;
    }
    return true;
}
