#include "ui/pages/town/UIPointMissionPage.h"

UIPointMissionPage* UIPointMissionPage::create(std::function<void()>,
                                               std::function<void(GameConstant::PointMissionIndex)>,
                                               std::function<void()>) {
    return adoptPage(new UIPointMissionPage());
}

void UIPointMissionPage::setup() { setupBaseNode(); }
