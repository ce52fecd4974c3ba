#include "ui/pages/office/UIDiaryPage.h"

UIDiaryPage* UIDiaryPage::create(std::function<void()>) { return adoptPage(new UIDiaryPage()); }

void UIDiaryPage::setup() { setupBaseNode(); }
