#pragma once
#include <string>
#include <vector>

#include "engine/scene/Label.h"
#include "engine/ui/Widget.h"
#include "game/ui_hud/HudFixture.h"
#include "scenes/OfficeScene.h"
#include "ui/core/UIDialogNode.h"
#include "ui/widgets/NewIconImage.h"

// The shipped game launched to the HUD with the tutorial finished, then entered into the
// office through the footer, as the player gets there.
class OfficeTest : public HudTest {
protected:
    // Launches, finishes the tutorial and enters the office.
    void enterOffice() {
        launchToUi();
        finishTutorial();
        enterTab(GameConstant::TOP_MENU_TYPE_OFFICE);
        ASSERT_NE(office(), nullptr);
    }

    static OfficeScene* office() { return dynamic_cast<OfficeScene*>(runningLayer()); }

    // Leaves the office for the shop floor and comes back to a fresh one.
    void reenterOffice() {
        enterTab(GameConstant::TOP_MENU_TYPE_SHOP);
        enterTab(GameConstant::TOP_MENU_TYPE_OFFICE);
    }

    // Taps a grid button and lets the page's pop-in end.
    void tapButton(OfficeScene::GridButton button) {
        SmartButton* node = office()->getGridButton(button);
        ASSERT_NE(node, nullptr) << "grid button " << button;
        touch.tapNode(node);
        clock.advance(0.5f);
    }

    // Pays the debt off (the coins for it are given first).
    void repayAllDebt() {
        gm()->addCoin(gm()->getRemainDebtCoin());
        ASSERT_TRUE(gm()->addDebtRepayCoin(gm()->getRemainDebtCoin()));
    }

    static bool badgeShown(OfficeScene::Badge badge) {
        NewIconImage* icon = office()->getBadge(badge);
        return icon && icon->isVisible();
    }
    static std::string dialogText() {
        UIDialogNode* dialog = office()->getDialog();
        return dialog && dialog->getContentTxtLabel() ? dialog->getContentTxtLabel()->getString() : std::string();
    }
    // Taps yes (0) or no (1) of a page's open question.
    void answer(UIDialogNode* dialog, int which) {
        ASSERT_NE(dialog, nullptr);
        clock.advance(0.5f);
        std::vector<engine::ui::Widget*> buttons;
        for (engine::Node* node : dialog->getBaseNode()->getChildren()) {
            auto* widget = dynamic_cast<engine::ui::Widget*>(node);
            if (widget && widget->getDescription() == "Button" && widget->isVisible()) buttons.push_back(widget);
        }
        ASSERT_EQ(buttons.size(), 2u);
        touch.tapNode(buttons[which]);
        clock.step(1);
    }
    // A point on a page's dim background, beside its frame and above the footer.
    static engine::Vec2 outside() { return engine::Vec2(8.f, Game::SCREEN_CENTER.y); }

    static std::string localized(const std::string& key) { return LocaleManager::getInstance()->getString(key, ""); }

    // Children of the running layer of type T that are still shown and not going.
    template <class T> static int openChildren() {
        int n = 0;
        for (engine::Node* child : runningLayer()->getChildren()) {
            auto* page = dynamic_cast<T*>(child);
            if (page && page->isVisible() && !page->isRemovingUI()) ++n;
        }
        return n;
    }
};
