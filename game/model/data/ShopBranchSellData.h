#pragma once
#include "model/data/TypedValueData.h"

// One sell condition of a branch shop: its type (0-3) and its values. A product that meets it
// sells at the branch's bonus.
class ShopBranchSellData : public TypedValueData {
public:
    using TypedValueData::TypedValueData;
};
