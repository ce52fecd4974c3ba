/*
 * Counts product deliveries for a town request, decides when it is complete and saves the state as
 * one record. The counters get one entry per requested product at construction and keep that
 * length, so their positions match the product list in counting, checking and saving.
 */
#include "model/objects/TownRequest.h"

#include "engine/base/Log.h"
#include "model/data/TownRequestData.h"
#include "model/objects/RecordText.h"

TownRequest::TownRequest(TownRequestData* data)
    : data_(data), counts_(data->getRequestProductList().size(), 0) {}

bool TownRequest::isCompleted() const {
    if (static_cast<int>(data_->getTownRequestType()) == 1) {
        // The sum is 64-bit, so adding up int counters does not overflow an int.
        long long sum = 0;
        for (int count : counts_) {
            sum += count;
        }
        return sum >= data_->getRequestCountAll();
    }
    std::vector<int> targets = data_->getRequestCountEachList();
    for (size_t i = 0; i < counts_.size(); ++i) {
        // A counter with no matching target is held to 0.
        int target = i < targets.size() ? targets[i] : 0;
        if (counts_[i] < target) {
            return false;
        }
    }
    return true;
}

bool TownRequest::addProductCount(int productId) {
    std::vector<int> products = data_->getRequestProductList();
    for (size_t i = 0; i < products.size() && i < counts_.size(); ++i) {
        if (products[i] == productId) {
            ++counts_[i];
            return true;
        }
    }
    return false;
}

void TownRequest::setProductCountList(std::vector<int> counts) {
    if (counts.size() != counts_.size()) {
        engine::log("TownRequest", "TownRequest::setProductCountList error!!!!!!!!!!");
        counts.resize(counts_.size(), 0);
    }
    counts_ = counts;
}

std::string TownRequest::toString() const {
    return RecordText::join({data_->getIndex(), hasRead_ ? 1 : 0, hasReceived_ ? 1 : 0}, ",") +
           "," + RecordText::join(counts_, ",");
}

bool TownRequest::parse(const std::string& record) {
    std::vector<int> fields;
    // A request with no products saves as "7,1,0,"; the tail parser drops that last comma.
    if (!RecordText::toFieldsWithTailList(record, fields) || fields.size() < 3 ||
        fields[0] != data_->getIndex()) {
        return false;
    }
    hasRead_ = fields[1] == 1;
    hasReceived_ = fields[2] == 1;
    // With exactly three fields the range is empty; if the request has products, all counters then
    // become 0.
    setProductCountList(std::vector<int>(fields.begin() + 3, fields.end()));
    return true;
}
