/*
 * Changes a product's making count and turns its state into a save record and back, checking a
 * record fully before touching a field.
 */
#include "model/objects/Product.h"

#include "model/data/ProductData.h"
#include "model/objects/RecordText.h"

Product::Product(ProductData* data) : data_(data) {}

void Product::addCreateCount(int n) {
    if (n < 0) {
        return;
    }
    // The -1 is replaced, not added to: the first 3 makings give 3, not 2.
    createCount_ = createCount_ == -1 ? n : createCount_ + n;
}

void Product::setData(bool isNew, int createCount) {
    isNew_ = isNew;
    createCount_ = createCount;
}

std::string Product::toString() const {
    return RecordText::join({data_->getIndex(), isNew_ ? 1 : 0, createCount_}, ",");
}

bool Product::parse(const std::string& record) {
    std::vector<int> fields;
    if (!RecordText::toIntList(record, ',', fields) || fields.size() < 3 ||
        fields[0] != data_->getIndex()) {
        return false;
    }
    // A stored count below -1 is read as -1.
    setData(fields[1] == 1, fields[2] < -1 ? -1 : fields[2]);
    return true;
}
