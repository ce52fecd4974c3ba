#pragma once
#include <functional>
#include <vector>

#include "ui/core/UICustomPage.h"
#include "ui/pages/office/PageKit.h"

class UIDialogNode;
namespace engine {
class Node;
class Sprite;
}

// The office's help: a menu of seven topics (the five footer scenes, the town memo and the bug
// guide), each a picture page with a back arrow. The bug guide hands two actions to the owner:
// the showcase reset, after a yes/no question, and the support mail.
class UIHelpPage : public UICustomPage {
public:
    static const int kTopicCount = 7;

    // The page, or null when the layer cannot be made (autoreleased).
    static UIHelpPage* create(const std::function<void()>& close, const std::function<void()>& reset,
                              const std::function<void()>& mail);
    ~UIHelpPage() override;

    void closeBtnCallback();
    void menuBtnCallback(int topic);
    void backBtnCallback(int topic);
    void resetBtnCallback();
    void dialogConfirmBtnCallback();
    void dialogCloseBtnCallback();
    void emailBtnCallback();

    engine::Node* getMenuNode() const { return menu_; }
    engine::Node* getMenuButton(int topic) const;
    engine::Node* getTopicPage(int topic) const;
    engine::Node* getBackButton(int topic) const;
    engine::Node* getResetButton() const { return resetBtn_; }
    engine::Node* getMailButton() const { return mailBtn_; }
    UIDialogNode* getResetDialog() const { return dialog_; }

private:
    PAGEKIT_FRIEND_FACTORY;
    UIHelpPage() = default;
    void setup(const std::function<void()>& close, const std::function<void()>& reset,
               const std::function<void()>& mail);
    engine::Node* createHelpContentPage(const std::string& image, int number);

    std::function<void()> close_;
    std::function<void()> reset_;
    std::function<void()> mail_;
    engine::Sprite* frame_ = nullptr;
    engine::Node* menu_ = nullptr;
    std::vector<engine::Node*> menuButtons_;
    std::vector<engine::Node*> pages_;
    std::vector<engine::Node*> backButtons_;
    engine::Node* resetBtn_ = nullptr;
    engine::Node* mailBtn_ = nullptr;
    UIDialogNode* dialog_ = nullptr;
};
