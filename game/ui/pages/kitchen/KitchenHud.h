#pragma once
#include <functional>

// The few HUD services the kitchen pages call, in one place: the one-shot hint messages and
// the footer's ingredient notice.
namespace kitchenhud {

// Shows one-shot hint `index` alone, background shown and opaque; `done` hears its end.
void showHintMsg(int index, std::function<void(int index)> done);
// Hides the tutorial message box.
void hideHintMsg();
// The footer's notice that an ingredient joined the ingredient list.
void showFooterAddItemMsg();

}  // namespace kitchenhud
