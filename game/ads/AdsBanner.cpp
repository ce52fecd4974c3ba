/*
 * Keeps the wanted flag and passes permitted shows, and every hide, to the network hooks.
 */
#include "ads/AdsBanner.h"

void AdsBanner::show(bool persist) {
    if (persist) visible_ = true;
    if (!persist && !visible_) return;
    showOnNetwork();
}

void AdsBanner::hide(bool persist) {
    if (persist) visible_ = false;
    hideOnNetwork();
}
