#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/base/Size.h"
#include "engine/base/Vec2.h"
#include "model/managers/GameConstant.h"
#include "scenes/GameplayLayer.h"
#include "scenes/SceneFactory.h"

namespace engine {
class Node;
class Scene;
class Sprite;
}  // namespace engine
class AdsManager;
class Game;
class GameManager;
class UICookDevelopPage;
class UICookDevelopResultPage;
class UIDialogNode;
class UIManager;
class UIReviewDialogNode;

// The kitchen: the cook page with its develop and produce tabs, and what the page asks for
// turned into changes of the game (a development with its result page, a production), the
// share of a developed product, the one-time review prompt, the full-shop message, the
// requests the kitchen is entered with, and the kitchen's tutorial steps and hints. It is
// built anew at every visit and holds no state across visits.
class CookScene : public GameplayLayer {
public:
    // Stored once the review prompt has opened; never cleared.
    static constexpr const char* KEY_HAS_SHOWN_REVIEW = "KEY_HAS_SHOWN_REVIEW";
    static constexpr const char* KEY_TUTORIAL_IS_SHOWN_CREATE_PRODUCT = "KEY_TUTORIAL_IS_SHOWN_CREATE_PRODUCT";
    // Finished recipes before a player is asked for a review.
    static constexpr int kReviewRecipeCount = 20;
    // The delayed steps after a result page opens and after a tutorial production.
    static constexpr float kAfterResultSeconds = 1.5f;
    static constexpr float kAfterProduceSeconds = 0.3f;
    // The first recipe of the tutorial.
    static constexpr int kTutorialProduct = 74;

    enum ZOrder : int { Z_BACKGROUND = 2000, Z_PAGE = 3000, Z_TUTORIAL_OVERLAY = 3005, Z_DIALOG = 3025 };

    static engine::Scene* scene();
    // The layer, or null when it cannot be made (autoreleased).
    static CookScene* create();
    ~CookScene() override;

    bool init() override;
    void onEnter() override;

    // ---- What the pages and dialogs call ----
    void developBtnCallback(std::vector<int> itemIds, GameConstant::CookMethodType method);
    void produceBtnCallback(int productId);
    void resultPageCloseBtnCallback();
    void shareBtnCallback();
    void reviewCloseBtnCallback();
    void reviewBtnCallback();
    void reviewEmailBtnCallback();
    // The one-button message; ignored while one is open.
    void showDialog(const std::string& text);
    void dialogCloseBtnCallback();

    // ---- Tutorial and hint steps ----
    void tutorialTapBtnCallback(int tapId);
    void tutorialPointClickBtnCallback();
    void tutorialHideDoneCallback(int tapId);

    // The text shared with the developed product's picture.
    std::string getShareText() const;

    // ---- State, for the HUD and tests ----
    UICookDevelopPage* getDevelopPage() const { return developPage_; }
    UICookDevelopResultPage* getResultPage() const { return resultPage_; }
    UIReviewDialogNode* getReviewDialog() const { return reviewDialog_; }
    UIDialogNode* getDialog() const { return dialog_; }
    engine::Node* getTutorialOverlay() const { return tutorialOverlay_; }
    engine::Node* getBackgroundNode() const { return backgroundNode_; }
    int getLastDevelopResult() const { return lastDevelopResult_; }

protected:
    template <class T> friend T* scenefactory::create();
    CookScene() = default;

private:
    enum EntrySequence { ENTRY_NONE, ENTRY_DEVELOP_TUTORIAL, ENTRY_CREATE_PRODUCT_HINT };

    void createDevelopPage();
    // The shop-full message of the produce path, by the shop's level.
    void showShopFullDialog();
    // The delayed step of the review prompt.
    void showReviewDialog();
    void closeReviewDialog();
    // Runs `step` after `seconds` as an action of the scene, so that it ends with the scene.
    void runAfter(float seconds, std::function<void()> step);

    // ---- Tutorial (CookSceneTutorial.cpp) ----
    void startDevelopTutorial();
    void startCreateProductHint();
    void endCreateProductHint();
    void armCookSortHint();
    void startCookSortHint();
    void finishCookSortHint();
    void startPhotoStudioHint();
    void developTutorialStep();
    // The pointer with its own tap area that leads to the next step.
    void showStepPointer(const engine::Vec2& at, const engine::Size& area);
    void showStepPointerAfter(float seconds, std::function<engine::Vec2()> at, const engine::Size& area);
    engine::Node* createTutorialOverlay();
    void removeTutorialOverlay();
    std::function<void(int)> tapCallback();
    std::function<void(int)> hideDoneCallback();

    AdsManager* adsManager_ = nullptr;
    Game* game_ = nullptr;
    GameManager* gameManager_ = nullptr;
    UIManager* uiManager_ = nullptr;
    UIDialogNode* dialog_ = nullptr;
    engine::Node* backgroundNode_ = nullptr;
    engine::Sprite* backgroundSprite_ = nullptr;
    UICookDevelopPage* developPage_ = nullptr;
    UICookDevelopResultPage* resultPage_ = nullptr;
    UIReviewDialogNode* reviewDialog_ = nullptr;
    int lastDevelopResult_ = -1;
    engine::Node* tutorialOverlay_ = nullptr;
    EntrySequence pendingEntrySequence_ = ENTRY_NONE;
};
