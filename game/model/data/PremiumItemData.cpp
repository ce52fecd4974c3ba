#include "model/data/PremiumItemData.h"

PremiumItemData::PremiumItemData(int firstValue, int limit, int price,
                                 std::vector<std::unique_ptr<PremiumRewardData>> rewards)
    : firstValue_(firstValue), limit_(limit), price_(price), rewards_(std::move(rewards)) {}

std::vector<PremiumRewardData*> PremiumItemData::getRewardDataList() const {
    std::vector<PremiumRewardData*> list;
    for (const auto& reward : rewards_) {
        list.push_back(reward.get());
    }
    return list;
}

std::string PremiumItemData::getItemImageName() const {
    if (rewards_.empty()) {
        return "img_money.png";
    }
    switch (rewards_[0]->getType()) {
        case 1:
            return "img_stampcard.png";
        case 2:
            return "img_foodstuff.png";
        case 3:
            return "shop_design_img_" + std::to_string(rewards_[0]->getValue(1)) + ".png";
        default:
            return "img_money.png";
    }
}
