#pragma once
// Kept for the HUD's daily-bonus step, which still calls through here; new code calls the
// game manager directly.
#include "model/managers/GameManager.h"

namespace gamesteps {
// GameManager::processDailyBonus().
inline void processDailyBonus(GameManager* g) { g->processDailyBonus(); }
}  // namespace gamesteps
