#pragma once
#include <functional>
#include <string>

#include "engine/ui/EditBoxDelegate.h"
#include "ui/core/UICustomPage.h"

class GameManager;
class UIDialogNode;
namespace engine {
class Label;
namespace ui {
class Button;
class EditBox;
}  // namespace ui
}  // namespace engine

// The office dialog that pays coins toward the shop's debt: it shows the debt left, takes an
// amount in a numeric box, checks it against the coins held (first) and the debt left, and
// hands an accepted amount to the owner, who makes the payment.
class UIDebtPage : public UICustomPage, public engine::ui::EditBoxDelegate {
public:
    static UIDebtPage* create(const std::function<void()>& close, const std::function<void(int)>& repay);
    ~UIDebtPage() override;

    void closeBtnCallback();
    void debtRepayBtnCallback();
    void showDialog(const std::string& text);
    void dialogCloseBtnCallback();

    void editBoxEditingDidBegin(engine::ui::EditBox* box) override;
    void editBoxTextChanged(engine::ui::EditBox* box, const std::string& text) override;
    void editBoxEditingDidEndWithAction(engine::ui::EditBox* box, engine::ui::EditBoxDelegate::EditBoxEndAction action) override;
    void editBoxReturn(engine::ui::EditBox* box) override;

    int getAmount() const { return amount_; }
    engine::ui::EditBox* getEditBox() const { return editBox_; }
    engine::ui::Button* getOkButton() const { return okButton_; }
    engine::Label* getAmountLabel() const { return amountLabel_; }
    engine::Label* getRemainingLabel() const { return remainingLabel_; }
    UIDialogNode* getDialog() const { return dialog_; }

private:
    UIDebtPage() = default;
    void setup(const std::function<void()>& close, const std::function<void(int)>& repay);
    engine::ui::EditBox* createEditBox(const engine::Size& size, const engine::Vec2& position);
    void showAmount();

    GameManager* gameManager_ = nullptr;
    std::function<void()> closeCallback_;
    std::function<void(int)> repayCallback_;
    UIDialogNode* dialog_ = nullptr;
    engine::Label* remainingLabel_ = nullptr;
    engine::Label* amountLabel_ = nullptr;
    engine::ui::EditBox* editBox_ = nullptr;
    engine::ui::Button* okButton_ = nullptr;
    int amount_ = 0;
    bool editing_ = true;
    bool repaid_ = false;
};
