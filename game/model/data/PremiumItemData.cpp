/*
 * Holds the rewards of an exchange item and derives its picture from the first one. The reward
 * list lends pointers that stay owned by this record.
 */
#include "model/data/PremiumItemData.h"

#include <cstdio>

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
    // Only the first reward decides; later ones do not affect the picture.
    switch (rewards_[0]->getType()) {
        case 1:
            return "img_stampcard.png";
        case 2:
            return "img_foodstuff.png";
        case 3: {
            // The design pictures are numbered with two digits ("shop_design_img_07.png").
            char name[40];
            // The longest int takes 11 characters, giving 32 bytes with the terminator, so 40
            // suffice. An absent value 1 reads as 0 and gives "shop_design_img_00.png".
            std::snprintf(name, sizeof name, "shop_design_img_%02d.png", rewards_[0]->getValue(1));
            return name;
        }
        default:
            return "img_money.png";
    }
}
