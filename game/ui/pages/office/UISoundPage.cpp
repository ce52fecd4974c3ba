#include "ui/pages/office/UISoundPage.h"

UISoundPage* UISoundPage::create(std::function<void()>) { return adoptPage(new UISoundPage()); }

void UISoundPage::setup() { setupBaseNode(); }
