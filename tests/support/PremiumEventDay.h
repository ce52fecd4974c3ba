#pragma once

class GameManager;

namespace testsupport {

// Premium events follow the wall clock; a test pins the three of them to a day inside the first
// event (`running`) or outside all of them, whose notice would otherwise hold first-visit hints
// back.
void pinPremiumEvents(GameManager* gm, bool running);

}  // namespace testsupport
