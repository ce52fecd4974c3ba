/*
 * Lets the player type an amount and hands it to the repay callback once it passes the checks. The
 * number lives in amount_: the edit box's events fill it, and showAmount writes it back to the
 * box, to the label over the box and to the enabled state of the OK button. debtRepayBtnCallback
 * compares it with the coins and the debt and either opens a message dialog or calls the owner.
 * The box calls this page as its delegate, so that link is cut before the page or the box goes
 * away.
 */
#include "ui/pages/office/UIDebtPage.h"

#include <cstdlib>

#include "app/Game.h"
#include "engine/scene/Label.h"
#include "engine/scene/Scale9Sprite.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/EditBox.h"
#include "model/managers/GameManager.h"
#include "services/LocaleManager.h"
#include "ui/core/UIDialogNode.h"
#include "ui/pages/town/PageParts.h"
#include "widgets/SmartButton.h"

using namespace engine;

namespace {

const Vec2 kFrame(0, 50);

std::string decimal(int value) { return std::to_string(value); }

// Digits with the white atlas's "/" glyph between groups of three.
std::string groupedAmount(int value) {
    // Negative values count as 0, since the cast to unsigned would turn them into huge numbers;
    // 1234567 becomes 1/234/567.
    return Game::getNumToCommaString(static_cast<unsigned long long>(value < 0 ? 0 : value), 3, "/");
}

// An empty text passes, so a cleared box counts as the amount 0 through atoi.
bool allDigits(const std::string& text) {
    for (char c : text)
        if (c < '0' || c > '9') return false;
    return true;
}

}  // namespace

UIDebtPage* UIDebtPage::create(const std::function<void()>& close, const std::function<void(int)>& repay) {
    auto* page = new UIDebtPage();
    // A page that fails here is not autoreleased yet, so it is deleted by hand; setup runs only
    // after init has succeeded.
    if (!page->init()) {
        delete page;
        return nullptr;
    }
    page->setup(close, repay);
    page->autorelease();
    return page;
}

UIDebtPage::~UIDebtPage() {
    // The box must not call into a page that is being destroyed. It is null when create deletes a
    // page before setup has run.
    if (editBox_ != nullptr) editBox_->setDelegate(nullptr);
}

void UIDebtPage::setup(const std::function<void()>& close, const std::function<void(int)>& repay) {
    setupBaseNode();
    gameManager_ = Game::getInstance()->getGameManager();
    closeCallback_ = close;
    repayCallback_ = repay;
    amount_ = 0;
    editing_ = true;

    Node* base = getBaseNode();
    Sprite* frame = pageparts::addFrame(base, "dialog_ss.png", kFrame, 0);
    pageparts::addSmartButton(base, "btn_close_off.png", "btn_close_on.png", "", kFrame + Vec2(0, -140), 2000,
                              [this] { closeBtnCallback(); });
    pageparts::addFrame(base, "tab_dept_03.png", kFrame + Vec2(0, 197), 2000);
    Sprite* plate = pageparts::addFrame(base, "remaining_dept_base.png", kFrame + Vec2(0, 120), 2000);
    pageparts::addFrame(base, "money_icon.png", plate->getPosition() + Vec2(-140, 0), 2005);

    // The atlas begins at '.', which '/' and the digits follow in ASCII order. The leading '.'
    // puts the first glyph before the number: 12500 is set as ".12/500".
    remainingLabel_ = Label::createWithCharMap("Game/5_Myoffice/num_remaining_dept.png", 20, 26, '.');
    remainingLabel_->setString("." + groupedAmount(gameManager_->getRemainDebtCoin()));
    remainingLabel_->setAnchorPoint(Vec2(1, 0.5f));
    remainingLabel_->setPosition(plate->getPosition() + Vec2(140, 0));
    base->addChild(remainingLabel_, 2005);

    Sprite* question = pageparts::addFrame(base, "tx_dept_question.png", plate->getPosition() + Vec2(0, -50), 2000);
    Sprite* entry = pageparts::addFrame(base, "entryfield.png", question->getPosition() + Vec2(0, -40), 2005);
    editBox_ = createEditBox(entry->getContentSize(), entry->getPosition());

    // This atlas starts one character later, at '/', so its text can hold the group separator but
    // no '.'.
    amountLabel_ = Label::createWithCharMap("Game/Common/header/num_color_whi.png", 20, 24, '/');
    amountLabel_->setString("0");
    amountLabel_->setAnchorPoint(Vec2(1, 0.5f));
    amountLabel_->setPosition(entry->getPosition() + Vec2(140, 0));
    base->addChild(amountLabel_, 2008);

    okButton_ = pageparts::addButton(base, "btn_ok_off.png", "btn_ok_on.png", "", entry->getPosition() + Vec2(0, -80),
                                     2000, [this] { debtRepayBtnCallback(); });
    okButton_->setEnabled(false);
    setBackgroundTouch([this] { closeBtnCallback(); }, frame->getContentSize(), frame->getPosition());
}

ui::EditBox* UIDebtPage::createEditBox(const Size& size, const Vec2& position) {
    ui::EditBox* box = ui::EditBox::create(size, Scale9Sprite::createWithSpriteFrameName("entryfield.png"));
    box->setPosition(position);
    box->setReturnType(ui::EditBox::KeyboardReturnType::DONE);
    box->setInputMode(ui::EditBox::InputMode::NUMERIC);
    // Seven digits keep the amount at 9999999 or less, which fits an int, so atoi cannot overflow.
    box->setMaxLength(7);
    box->setFontSize(23);
    box->setDelegate(this);
    box->setCascadeOpacityEnabled(true);
    box->setFontColor(Color3B(0, 0, 0));
    getBaseNode()->addChild(box, 2000);
    return box;
}

// For 1234 the label gets 1/234 but the box plain 1234, because allDigits would refuse a grouped
// text on the next change. Writing the number back also drops leading zeros: 05 becomes 5.
void UIDebtPage::showAmount() {
    amountLabel_->setString(groupedAmount(amount_));
    editBox_->setText(amount_ == 0 ? "0" : decimal(amount_));
    okButton_->setEnabled(amount_ > 0);
}

// The label is hidden while the player types. amount_ keeps its value, so ending the edit without
// a change brings the old amount back.
void UIDebtPage::editBoxEditingDidBegin(ui::EditBox*) {
    editing_ = true;
    amountLabel_->setString("0");
    amountLabel_->setVisible(false);
}

void UIDebtPage::editBoxTextChanged(ui::EditBox* box, const std::string&) {
    const std::string text = box->getText();
    // Text with any other character leaves amount_ alone, and showAmount puts the last good number
    // back: after 120, a change to 120a gives 120 again.
    if (allDigits(text)) amount_ = std::atoi(text.c_str());
    showAmount();
}

void UIDebtPage::editBoxEditingDidEndWithAction(ui::EditBox*, EditBoxEndAction) {
    editing_ = false;
    amountLabel_->setVisible(true);
    showAmount();
}

void UIDebtPage::editBoxReturn(ui::EditBox*) {}

void UIDebtPage::debtRepayBtnCallback() {
    // The owner removes the page after a repayment; a second finger on OK must not pay again.
    if (repaid_) return;
    // Amounts equal to the coins or the debt pass. With 500 coins and a debt of 300, 600 gives the
    // coin message, 400 the excess message, and 300 is repaid.
    if (amount_ > gameManager_->getCoin()) {
        pageparts::playSfx("sfx_btn_normal");
        showDialog(LocaleManager::getInstance()->getString("GAME_TXT_MSG_NO_COIN", ""));
    } else if (amount_ > gameManager_->getRemainDebtCoin()) {
        pageparts::playSfx("sfx_btn_normal");
        showDialog(LocaleManager::getInstance()->getString("GAME_TXT_MSG_EXCESS_DEBT_REPAY", ""));
    } else {
        pageparts::playSfx("sfx_btn_debt_repay");
        repaid_ = true;
        if (repayCallback_) repayCallback_(amount_);
    }
    if (editing_) {
        // A fresh box is how the keyboard is put away on every platform.
        editing_ = false;
        const Size size = editBox_->getContentSize();
        const Vec2 position = editBox_->getPosition();
        // The delegate goes first so that removing the old box cannot call back into this page.
        editBox_->setDelegate(nullptr);
        editBox_->removeFromParent();
        editBox_ = createEditBox(size, position);
        editBox_->setText(decimal(amount_));
        amountLabel_->setString(decimal(amount_));
    }
}

// One message at a time: a call while a dialog is open is dropped together with its text.
void UIDebtPage::showDialog(const std::string& text) {
    if (dialog_ != nullptr) return;
    dialog_ = UIDialogNode::createDialog([this] { dialogCloseBtnCallback(); });
    if (dialog_ == nullptr) return;
    dialog_->setPosition(Game::SCREEN_CENTER);
    addChild(dialog_, 3025);
    dialog_->setContentTxt(text);
    dialog_->showByScale(false, 0.3f);
}

void UIDebtPage::dialogCloseBtnCallback() {
    if (dialog_ == nullptr) return;
    dialog_->hideByScale(false, true, 0.3f);
    // Cleared as the shrinking starts, so another message can open at once and a second press on
    // close does nothing.
    dialog_ = nullptr;
}

void UIDebtPage::closeBtnCallback() {
    pageparts::playSfx("sfx_btn_normal");
    if (closeCallback_) closeCallback_();
}
