#pragma once
#include "model/data/TypedValueData.h"

// One reward of a daily mission: its kind (0-5) and its values.
class MissionRewardData : public TypedValueData {
public:
    using TypedValueData::TypedValueData;
};
