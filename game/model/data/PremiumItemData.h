#pragma once
#include <memory>
#include <string>
#include <vector>

#include "model/data/PremiumRewardData.h"

// One exchange item of a premium event: ticket price, how often it can be exchanged and
// its rewards (owned).
class PremiumItemData {
public:
    PremiumItemData(int firstValue, int limit, int price,
                    std::vector<std::unique_ptr<PremiumRewardData>> rewards);

    // The item's first column (kept, not read by the game).
    int getFirstValue() const { return firstValue_; }
    // How often the item can be exchanged.
    int getLimit() const { return limit_; }
    // The price in premium tickets.
    int getPrice() const { return price_; }
    // The rewards, in file order (owned by the record).
    std::vector<PremiumRewardData*> getRewardDataList() const;
    // The picture of the item, by the kind of its first reward.
    std::string getItemImageName() const;

private:
    int firstValue_;
    int limit_;
    int price_;
    std::vector<std::unique_ptr<PremiumRewardData>> rewards_;
};
