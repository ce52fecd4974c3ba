#pragma once
#include <functional>

#include "model/managers/GameConstant.h"
#include "ui/core/UICustomPage.h"

// The point missions. A stand-in with its factory and the operations its owners call, until the
// page itself is built; it shows nothing and calls nothing back.
class UIPointMissionPage : public UICustomPage {
public:
    static UIPointMissionPage* create(std::function<void()> close,
                                      std::function<void(GameConstant::PointMissionIndex)> receive,
                                      std::function<void()> receiveAll);

    void setup();
};
