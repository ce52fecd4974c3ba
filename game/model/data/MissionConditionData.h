#pragma once
#include "model/data/TypedValueData.h"

// One condition of a daily mission: its type (0-9) and its values. Value 0 is the subject,
// value 1 the target count, value 2 on extra subjects.
class MissionConditionData : public TypedValueData {
public:
    using TypedValueData::TypedValueData;
};
