#include "ui/pages/town/UIStampCardExchangePage.h"

UIStampCardExchangePage* UIStampCardExchangePage::create(std::function<void()>,
                                                         std::function<void(int)>) {
    return adoptPage(new UIStampCardExchangePage());
}

void UIStampCardExchangePage::buyItem(int) {}

void UIStampCardExchangePage::refresh() {}

engine::Vec2 UIStampCardExchangePage::getBirdPosition() const { return engine::Vec2(); }

void UIStampCardExchangePage::setup() { setupBaseNode(); }
