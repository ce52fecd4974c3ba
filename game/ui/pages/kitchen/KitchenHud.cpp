#include "ui/pages/kitchen/KitchenHud.h"

#include "app/Game.h"
#include "ui/core/UIManager.h"

namespace kitchenhud {

void showHintMsg(int index, std::function<void(int index)> done) {
    (void)index;
    (void)done;
}

void hideHintMsg() {}

void showFooterAddItemMsg() {}

}  // namespace kitchenhud
