/*
 * Refreshes premium events 1 to 3 with one fixed local noon; a null event is skipped.
 */
#include "support/PremiumEventDay.h"

#include <ctime>

#include "model/managers/GameManager.h"
#include "model/managers/PremiumShopManager.h"
#include "model/objects/PremiumEvent.h"

namespace testsupport {

void pinPremiumEvents(GameManager* gm, bool running) {
    struct tm day = {};
    // tm_year counts from 1900 and tm_mon from 0, so month 11 is December.
    day.tm_year = running ? 126 : 124;
    day.tm_mon = running ? 11 : 2;
    day.tm_mday = running ? 24 : 14;
    day.tm_hour = 12;
    day.tm_isdst = -1;
    for (int n = 1; n <= 3; ++n) {
        if (PremiumEvent* event = gm->premiumShopManager->getPremiumEvent(n)) event->refresh(mktime(&day));
    }
}

}  // namespace testsupport
