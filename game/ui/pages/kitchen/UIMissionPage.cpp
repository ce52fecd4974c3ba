#include "ui/pages/kitchen/UIMissionPage.h"

UIMissionPage* UIMissionPage::create(std::function<void()>, std::function<void(int)>,
                                     std::function<void()>) {
    return adoptPage(new UIMissionPage());
}

void UIMissionPage::refresh() {}

void UIMissionPage::setup() { setupBaseNode(); }
