#pragma once
#include <functional>
#include <vector>

#include "ui/core/UICustomPage.h"

class Game;
class GameManager;
class SmartButton;
namespace engine {
class Label;
class Sprite;
}  // namespace engine

// The stamp card: twenty slots, the stamps on the card and the full cards held. It is given
// the card's stamps as they stood right after the new ones were added (before full cards were
// taken off) with the number of new ones, and replays the filling of the card stamp by stamp.
class UIStampCardPage : public UICustomPage {
public:
    static UIStampCardPage* create(const std::function<void()>& close, bool daily, std::vector<int> stamps,
                                   int newStamps);

    // Reveals the new stamps one by one, sliding the card in from above when asked; nothing
    // without new stamps. The close button is hidden until the last stamp.
    void showNewStampAnimation(bool slideIn);
    // The stamping of one stamp sprite.
    void showAddStampEffectAnimation(engine::Sprite* stamp);
    void closeBtnCallback();

    const std::vector<engine::Sprite*>& getStampSprites() const { return stampSprites_; }
    engine::Label* getCountLabel() const { return countLabel_; }
    engine::Label* getCardCounter() const { return cardCounter_; }
    SmartButton* getCloseButton() const { return closeButton_; }
    SmartButton* getCloseBtn() const { return closeButton_; }
    engine::Node* getContainer() const { return container_; }
    bool isDailyLogin() const { return daily_; }
    // The stamps and the new-stamp count given to create.
    const std::vector<int>& getStamps() const { return stamps_; }
    int getNewStampCount() const { return newStamps_; }

    // Builds the page (the factory runs it once).
    void setup(const std::function<void()>& close, bool daily, const std::vector<int>& stamps, int newStamps);

private:
    UIStampCardPage() = default;
    void removeFullCard();

    Game* game_ = nullptr;
    GameManager* gameManager_ = nullptr;
    std::function<void()> closeCallback_;
    engine::Node* container_ = nullptr;
    engine::Sprite* card_ = nullptr;
    std::vector<engine::Sprite*> stampSprites_;
    engine::Label* countLabel_ = nullptr;
    engine::Label* cardCounter_ = nullptr;
    SmartButton* closeButton_ = nullptr;
    int newStamps_ = 0;
    bool daily_ = false;
    std::vector<int> stamps_;
};
