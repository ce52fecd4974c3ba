#include "ui/pages/rewards/UIBirdMovieRewardPage.h"

UIBirdMovieRewardPage* UIBirdMovieRewardPage::createFeverHarvest(const std::function<void()>&,
                                                                 const std::function<void()>&) {
    return adoptPage(new UIBirdMovieRewardPage());
}

UIBirdMovieRewardPage* UIBirdMovieRewardPage::createItem(const std::function<void()>&,
                                                         const std::function<void()>&) {
    return adoptPage(new UIBirdMovieRewardPage());
}

UIBirdMovieRewardPage* UIBirdMovieRewardPage::createSellAll(const std::function<void()>&,
                                                            const std::function<void()>&) {
    return adoptPage(new UIBirdMovieRewardPage());
}

UIBirdMovieRewardPage* UIBirdMovieRewardPage::createStamp(const std::function<void()>&,
                                                          const std::function<void()>&) {
    return adoptPage(new UIBirdMovieRewardPage());
}

int UIBirdMovieRewardPage::getMovieRewardType() const { return -1; }

void UIBirdMovieRewardPage::setup() { setupBaseNode(); }
