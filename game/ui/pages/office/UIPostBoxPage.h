#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/base/RefPtr.h"
#include "ui/core/UICustomPage.h"
#include "ui/pages/town/PageParts.h"

class GameManager;
class SmartButton;
class TownRequest;
class TownVoiceManager;

// The office's post box: the thank-you cards of the finished town requests, newest first, with
// a new mark on the unread ones. A tapped card opens with its message, the coin reward (or the
// received state) and, on six requests, a sibling app's promotion banner. Reading and receiving
// go to the owner, which marks the request or pays the reward.
class UIPostBoxPage : public UICustomPage {
public:
    static UIPostBoxPage* create(const std::function<void()>& close, const std::function<void(int)>& read,
                                 const std::function<void(int)>& receive);
    ~UIPostBoxPage() override;

    void closeBtnCallback();
    void readBtnCallback(int requestIndex);
    void receiveBtnCallback(int requestIndex);
    void messageCloseBtnCallback();
    void appBtnCallback(const std::string& link);

    UICustomPage* getMessageCard() const { return messageCard_.get(); }
    SmartButton* getReceiveButton() const { return receiveButton_; }
    SmartButton* getBannerButton() const { return bannerButton_; }
    SmartButton* getMessageCloseButton() const { return messageCloseButton_; }
    engine::Node* getCardImage() const { return cardImage_; }
    const pageparts::ScrollList& getScrollList() const { return list_; }
    const std::vector<engine::Node*>& getNewMarks() const { return newMarks_; }
    // The banner image and link path of a request, empty when it has none.
    static std::pair<std::string, std::string> bannerFor(int requestIndex);

    static const int kRewardLabelTag = 71;

private:
    UIPostBoxPage() = default;
    void setup(const std::function<void()>& close, const std::function<void(int)>& read,
               const std::function<void(int)>& receive);
    void createScrollView(const engine::Size& size, const engine::Vec2& position);
    engine::Node* addInformToScrollView(TownRequest* request);

    GameManager* gameManager_ = nullptr;
    TownVoiceManager* townVoiceManager_ = nullptr;
    std::function<void()> closeCallback_;
    std::function<void(int)> readCallback_;
    std::function<void(int)> receiveCallback_;
    pageparts::ScrollList list_;
    std::vector<engine::Node*> newMarks_;
    // Held so that the page can take it away in its own destructor, whatever order its parent
    // frees its children in.
    engine::RefPtr<UICustomPage> messageCard_;
    SmartButton* receiveButton_ = nullptr;
    SmartButton* bannerButton_ = nullptr;
    SmartButton* messageCloseButton_ = nullptr;
    engine::Node* cardImage_ = nullptr;
};
