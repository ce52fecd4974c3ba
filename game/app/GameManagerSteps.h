#pragma once
// The game manager's frame, catch-up, daily-bonus, ad-break and hook steps as the application
// calls them. The game manager gains these steps with its economy; each call here does nothing
// while the game manager has no such step, and calls it as soon as it has one.
#include <functional>
#include <utility>

namespace gamesteps {
namespace detail {
template <class G> auto update(G* g, float dt, int) -> decltype(g->update(dt), void()) { g->update(dt); }
template <class G> void update(G*, float, long) {}
template <class G> auto refreshTimer(G* g, int s, int) -> decltype(g->refreshTimer(s), void()) { g->refreshTimer(s); }
template <class G> void refreshTimer(G*, int, long) {}
template <class G> auto refreshTimer(G* g, int) -> decltype(g->refreshTimer(), void()) { g->refreshTimer(); }
template <class G> void refreshTimer(G*, long) {}
template <class G> auto processDailyBonus(G* g, int) -> decltype(g->processDailyBonus(), void()) { g->processDailyBonus(); }
template <class G> void processDailyBonus(G*, long) {}
template <class G> auto initAfterUI(G* g, int) -> decltype(g->initAfterUI(), void()) { g->initAfterUI(); }
template <class G> void initAfterUI(G*, long) {}
template <class G> auto showInterstitialAds(G* g, bool f, int) -> decltype(g->showInterstitialAds(f), void()) {
    g->showInterstitialAds(f);
}
template <class G> void showInterstitialAds(G*, bool, long) {}
template <class G> auto clearSceneHooks(G* g, int)
    -> decltype(g->setSellProductCallback(nullptr), g->setShowFarmHarvestCallback(nullptr), void()) {
    g->setSellProductCallback(nullptr);
    g->setShowFarmHarvestCallback(nullptr);
}
template <class G> void clearSceneHooks(G*, long) {}
}  // namespace detail

// GameManager::update(dt).
template <class G> void update(G* g, float dt) { detail::update(g, dt, 0); }
// GameManager::refreshTimer(seconds away).
template <class G> void refreshTimer(G* g, int seconds) { detail::refreshTimer(g, seconds, 0); }
// GameManager::refreshTimer() (the start-up catch-up from the stored times).
template <class G> void refreshTimer(G* g) { detail::refreshTimer(g, 0); }
// GameManager::processDailyBonus().
template <class G> void processDailyBonus(G* g) { detail::processDailyBonus(g, 0); }
// GameManager::initAfterUI().
template <class G> void initAfterUI(G* g) { detail::initAfterUI(g, 0); }
// GameManager::showInterstitialAds(force).
template <class G> void showInterstitialAds(G* g, bool force) { detail::showInterstitialAds(g, force, 0); }
// Empty sell-product and show-farm-harvest hooks.
template <class G> void clearSceneHooks(G* g) { detail::clearSceneHooks(g, 0); }
}  // namespace gamesteps
