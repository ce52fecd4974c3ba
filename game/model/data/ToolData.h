#pragma once
#include <string>

// One row of TOOL_DATA: a cooking tool or a shop or farm upgrade of the town tool shop, with
// its texts in the language current when it was built.
class ToolData {
public:
    ToolData(int index, int orderIndex, std::string name, std::string description,
             int conditionIndex, std::string memo, int price, int priceDiscount, int toolType,
             int targetIndex, int targetLevel);

    // The tool id, 1-17.
    int getIndex() const { return index_; }
    // 1-based place in the tool shop list.
    int getOrderIndex() const { return orderIndex_; }
    std::string getName() const { return name_; }
    std::string getDescription() const { return description_; }
    std::string getMemo() const { return memo_; }
    // The tool that must be bought before this one is offered; -1 none.
    int getConditionIndex() const { return conditionIndex_; }
    // Coin price, and during a sale of the tool shop.
    int getPrice() const { return price_; }
    int getPriceDiscount() const { return priceDiscount_; }
    // 0 a cook method, 1 a shop level, 2 a farm level.
    int getToolType() const { return toolType_; }
    // The cook method (type 0) or the farm's item type (type 2).
    int getTargetIndex() const { return targetIndex_; }
    // The level a type 1 or 2 tool gives.
    int getTargetLevel() const { return targetLevel_; }

private:
    int index_;
    int conditionIndex_;
    int orderIndex_;
    int price_;
    int priceDiscount_;
    int targetIndex_;
    int targetLevel_;
    int toolType_;
    std::string description_;
    std::string memo_;
    std::string name_;
};
