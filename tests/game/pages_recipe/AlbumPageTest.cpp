// The product catalogue: pages, the knob, the product arrows, the share reward, the tutorial.
#include <algorithm>

#include "RecipePagesFixture.h"
#include "engine/scene/Label.h"
#include "engine/ui/PageView.h"
#include "ui/core/UIManager.h"
#include "ui/core/UITopHeaderNode.h"
#include "ui/pages/kitchen/UIProductAlbumPage.h"
#include "widgets/SmartButton.h"

// Opens the album in the fixture's scene and plays the share outcomes. Once added, the page
// belongs to the scene, and `album_` is a plain pointer that has to be cleared by a test that
// removes the page.
class AlbumPageTest : public RecipePagesTest {
protected:
    // Opened as the office opens it: registered for the share outcome, slid in from the left.
    UIProductAlbumPage* openAlbum() {
        // The callback reads `album_` when it runs, so it hides the page opened last. It withdraws
        // the share listener before the page slides away.
        album_ = UIProductAlbumPage::create([this] {
            ++closed_;
            Game::getInstance()->setSocialShareListener(nullptr);
            album_->hideToLeft(true, 0.3f);
        });
        EXPECT_NE(album_, nullptr);
        album_->setPosition(Game::SCREEN_CENTER);
        Game::getInstance()->setSocialShareListener(album_);
        scene_->addChild(album_, 3020);
        album_->showFromLeft(0.3f);
        // Settling lets the slide end, so later touches land where the buttons have come to rest.
        settle();
        return album_;
    }
    void develop(std::initializer_list<int> ids) {
        for (int id : ids) game()->productManager->develop(id);
    }
    void share(const char* outcome) {
        // Sends the outcome in as the platform would, then gives it two frames to take effect.
        Game::onCommonCallback("GameShare", outcome);
        clock.step(2);
    }
    UIProductAlbumPage* album_ = nullptr;
    int closed_ = 0;
};

TEST_F(AlbumPageTest, AllProductsMake131PagesTheFirstNewDevelopedOneChoosesThePage) {
    develop({361});  // list index 360: page 40
    game()->productManager->setIsNew(361, true);
    openAlbum();
    // Nine cards to a page: 130 full pages and the six cards of the last one make 1,176 products.
    EXPECT_EQ(album_->getPageCount(), 131);
    EXPECT_EQ(album_->getStartIndex(), 360);
    EXPECT_EQ(album_->getCurrentPage(), 40);
    // The label counts from 1 and the page index from 0, so page 40 reads "41".
    EXPECT_EQ(album_->getPageLabel()->getString(), "41");
    EXPECT_FLOAT_EQ(album_->getKnobHolder()->getPositionX(), album_->getSegment() * 40);
    ASSERT_NE(album_->getTutorialOverlay(), nullptr);
    EXPECT_TRUE(album_->getTutorialOverlay()->isVisible()) << "shown 0.3 s after the set-up";

    // The last page holds six cards.
    album_->getPageView()->setCurrentPageIndex(130);
    // Setting the index moves only the page view. The table that draws the cards is given the same
    // offset by hand, and the frame after it lets the table build the cell.
    album_->getTableView()->setContentOffset(album_->getPageView()->getInnerContainerPosition());
    clock.step(1);
    engine::TableViewCell* last = album_->getTableView()->cellAtIndex(130);
    ASSERT_NE(last, nullptr);
    EXPECT_EQ(buttons(last, "list_base.png").size(), 6u);

    // Tapping the highlighted product ends the tutorial for good.
    auto targets = buttons(album_->getTutorialOverlay(), "list_base.png");
    // The overlay holds exactly one card, the one the tutorial points at.
    ASSERT_EQ(targets.size(), 1u);
    tap(targets[0]);
    EXPECT_EQ(album_->getTutorialOverlay(), nullptr);
    EXPECT_TRUE(DataManager::getInstance()->loadData("KEY_TUTORIAL_IS_SHOWN_PRODUCT_ALBUM", false, true));
    EXPECT_EQ(album_->getCurrentProduct(), 361);
    EXPECT_TRUE(album_->getDetailNode()->isVisible());
    EXPECT_FALSE(game()->productManager->getProduct(361)->isNew()) << "viewing clears the new mark";
}

TEST_F(AlbumPageTest, TheKnobClampsAtBothEndsAndPlaysNoTurnOfItsOwn) {
    // Marked as already shown before the page opens; otherwise a tutorial overlay could come up
    // during the test.
    DataManager::getInstance()->saveData("KEY_TUTORIAL_IS_SHOWN_PRODUCT_ALBUM", true, true);
    openAlbum();
    EXPECT_EQ(album_->getTutorialOverlay(), nullptr);
    const engine::Vec2 knob = testsupport::TouchInjector::centreOf(album_->getKnob());
    struct Drag {
        float toX;
        int page;
    } drags[] = {{Game::SCREEN_SIZE.width * 3, 130}, {-Game::SCREEN_SIZE.width * 3, 0}};
    // Each drag has to begin on the knob, so this is read again after every move. The targets lie
    // three screen widths out on either side, far past the ends, and must clamp to pages 130 and
    // 0.
    engine::Vec2 from = knob;
    for (const Drag& d : drags) {
        touch.down(from);
        touch.move(engine::Vec2(d.toX, from.y));
        touch.up(engine::Vec2(d.toX, from.y));
        clock.step(1);
        EXPECT_EQ(album_->getCurrentPage(), d.page);
        EXPECT_EQ(album_->getPageView()->getCurrentPageIndex(), d.page);
        EXPECT_EQ(album_->getPageArrow(false)->isVisible(), d.page > 0);
        EXPECT_EQ(album_->getPageArrow(true)->isVisible(), d.page < 130);
        from = testsupport::TouchInjector::centreOf(album_->getKnob());
    }
    // The arrows step one page.
    tap(album_->getPageArrow(true));
    // The arrow turns the page with a movement, so the page is read only after it has ended.
    settle();
    EXPECT_EQ(album_->getCurrentPage(), 1);
    EXPECT_EQ(album_->getPageLabel()->getString(), "2");

    // A swipe across the grid turns one page; the drawn pages follow the page view.
    const engine::Vec2 centre = testsupport::TouchInjector::centreOf(album_->getPageView());
    touch.down(centre);
    // Fifteen moves of 20 with a frame after each make 300 in all, so the page view sees a drag
    // over time and not a single jump.
    for (int dx = 20; dx <= 300; dx += 20) {
        touch.move(centre - engine::Vec2(static_cast<float>(dx), 0));
        clock.step(1);
    }
    touch.up(centre - engine::Vec2(300, 0));
    settle();
    EXPECT_EQ(album_->getCurrentPage(), 2);
    EXPECT_FLOAT_EQ(album_->getTableView()->getContentOffset().x, album_->getPageView()->getInnerContainerPosition().x);
}

TEST_F(AlbumPageTest, ProductArrowsWrapAroundTheDevelopedProductsAndTheGridFollows) {
    DataManager::getInstance()->saveData("KEY_TUTORIAL_IS_SHOWN_PRODUCT_ALBUM", true, true);
    develop({5, 20, 700});
    openAlbum();
    // Starts at the lowest developed product, so the first step to the left has to wrap to the
    // highest, 700, and the next one to the right back to 5.
    album_->productBtnCallback(5, true);
    struct Step {
        bool right;
        int product;
    } steps[] = {{false, 700}, {true, 5}, {true, 20}, {true, 700}, {true, 5}};
    for (const Step& s : steps) {
        tap(album_->getProductArrow(s.right));
        EXPECT_EQ(album_->getCurrentProduct(), s.product);
        // Integer division rounds up to the page number, and 1 is taken off for the index: 5 gives
        // 13 / 9 - 1 = 0, 20 gives 28 / 9 - 1 = 2, and 700 gives 708 / 9 - 1 = 77.
        EXPECT_EQ(album_->getCurrentPage(), (s.product + 8) / 9 - 1);
        EXPECT_EQ(album_->getPageView()->getCurrentPageIndex(), (s.product + 8) / 9 - 1);
    }
    tap(album_->getBackButton());
    EXPECT_TRUE(album_->getListNode()->isVisible());
    EXPECT_FALSE(album_->getDetailNode()->isVisible());
}

TEST_F(AlbumPageTest, AShareSuccessPaysOnceADayAFailureNothing) {
    DataManager::getInstance()->saveData("KEY_TUTORIAL_IS_SHOWN_PRODUCT_ALBUM", true, true);
    develop({5});
    openAlbum();
    album_->productBtnCallback(5, true);
    ASSERT_TRUE(game()->canRecieveShareProductReward());
    EXPECT_TRUE(album_->getShareBadge()->isVisible());
    tap(album_->getShareButton());
    // The baseline for all steps. `paid` is the total above it, not the pay of one step: a failure
    // leaves 0, the first success makes 2,000, and the second success adds nothing.
    const int coins = game()->getCoin();
    struct Step {
        const char* outcome;
        int paid;
    } steps[] = {{"0", 0}, {"1", 2000}, {"1", 2000}};
    for (const Step& s : steps) {
        share(s.outcome);
        EXPECT_EQ(game()->getCoin(), coins + s.paid) << s.outcome;
    }
    EXPECT_FALSE(album_->getShareBadge()->isVisible());
    EXPECT_FALSE(game()->canRecieveShareProductReward());
}

TEST_F(AlbumPageTest, APageFreedWhileRegisteredHearsNoShareAndLeavesNoKnobListener) {
    DataManager::getInstance()->saveData("KEY_TUTORIAL_IS_SHOWN_PRODUCT_ALBUM", true, true);
    openAlbum();
    // Taken while the page still exists, because the touches at the end need the place where the
    // knob used to be.
    const engine::Vec2 knob = testsupport::TouchInjector::centreOf(album_->getKnob());
    album_->removeFromParent();  // the scene goes with the page open
    // The removal may free the page, so the pointer is cleared at once.
    album_ = nullptr;
    clock.step(1);
    EXPECT_EQ(Game::getInstance()->getSocialShareListener(), nullptr);
    const int coins = game()->getCoin();
    share("1");
    EXPECT_EQ(game()->getCoin(), coins);
    // No check follows these touches: a knob listener left behind would run on the freed page, and
    // the test passes by getting through them.
    touch.down(knob);
    touch.move(knob + engine::Vec2(100, 0));
    touch.up(knob + engine::Vec2(100, 0));
    clock.step(1);
}

TEST_F(AlbumPageTest, WithoutADevelopedProductTheTutorialNeverLocksTheHud) {
    UIManager* hud = Game::getInstance()->getUIManager();
    hud->jumpToScene(GameConstant::TOP_MENU_TYPE_SHOP);  // the HUD built and in a scene
    clock.step(2);
    // The jump changed the running scene, so the fixture's pointer is moved along; openAlbum adds
    // the page to `scene_`.
    scene_ = static_cast<engine::Scene*>(engine::Director::getInstance()->getRunningScene());
    // All buttons start enabled, so a disabled one found later must have been locked by the album.
    hud->setEnabledAllButtons(true);
    openAlbum();
    // -1 means that no developed product was found to start from.
    EXPECT_EQ(album_->getStartIndex(), -1);
    EXPECT_EQ(album_->getTutorialOverlay(), nullptr) << "nothing to point at, no overlay";
    EXPECT_TRUE(hud->getHeader()->isTouchEnabledAllButtons()) << "the HUD stays usable";
    settle();
    // at(0) throws when no close button is found, where an index in brackets would be undefined.
    tap(buttons(album_, "btn_close_off.png").at(0));
    EXPECT_EQ(closed_, 1);

    // With a target, a close during the tutorial takes the overlay away.
    develop({3});
    openAlbum();
    ASSERT_NE(album_->getTutorialOverlay(), nullptr);
    EXPECT_FALSE(hud->getHeader()->isTouchEnabledAllButtons()) << "the tutorial holds the HUD";
    album_->closeBtnCallback();
    // The overlay and the lock on the HUD have to end within the close call itself; no frame is
    // stepped before these checks.
    EXPECT_EQ(album_->getTutorialOverlay(), nullptr);
    EXPECT_TRUE(hud->getHeader()->isTouchEnabledAllButtons()) << "a close hands the HUD back";
}

TEST_F(AlbumPageTest, NumberPlatesFromAThousandSitFurtherLeftAndWideTitlesAndTagsShrink) {
    DataManager::getInstance()->saveData("KEY_TUTORIAL_IS_SHOWN_PRODUCT_ALBUM", true, true);
    develop({999, 1000});
    openAlbum();
    // Product 999 ends page 111 and product 1000 opens page 112 (list indexes 998 and 999).
    float x999 = 0, x1000 = 0;
    // Index 998 is the last of page 110, which covers 990 to 998, and index 999 the first of page
    // 111.
    for (int page : {110, 111}) {
        album_->getPageView()->setCurrentPageIndex(page);
        album_->getTableView()->setContentOffset(album_->getPageView()->getInnerContainerPosition());
        clock.step(1);
        engine::TableViewCell* cell = album_->getTableView()->cellAtIndex(page);
        ASSERT_NE(cell, nullptr);
        auto plates = findAll(cell, [](engine::Node* n) {
            auto* sprite = dynamic_cast<engine::Sprite*>(n);
            return sprite && sprite->isShowing("recipe_no.png");
        });
        ASSERT_EQ(plates.size(), 9u);
        for (engine::Node* plate : plates) {
            // The plate's parent carries the product number as its tag, which tells the nine
            // plates of a cell apart.
            const int number = plate->getParent()->getTag();
            if (number == 999) x999 = plate->getPositionX();
            if (number == 1000) x1000 = plate->getPositionX();
        }
    }
    // Zero is the starting value, so this also makes sure that the plate of 999 was found before
    // the two positions are compared.
    ASSERT_NE(x999, 0.f);
    EXPECT_FLOAT_EQ(x999 - x1000, 10.f);

    for (int number : {999, 1000}) {
        album_->productBtnCallback(number, false);
        // The content size ignores the label's scale, so the drawn width is the product of both.
        // The limit is 290, with half a unit for rounding.
        const float title = album_->getTitleLabel()->getContentSize().width * album_->getTitleLabel()->getScaleX();
        EXPECT_LE(title, 290.5f) << number;
        engine::Node* tags = album_->getTagContainer();
        float right = 0;
        // The right edge of the furthest tag, in the container's own unscaled units; multiplied by
        // the container's scale it gives the drawn width.
        for (engine::Node* c : tags->getChildren()) right = std::max(right, c->getBoundingBox().getMaxX());
        EXPECT_LE(right * tags->getScaleX(), 540.5f) << number;
        // The tags start at the container's origin, so half the drawn width to the left centres
        // them: a drawn width of 400 puts it at -200.
        EXPECT_FLOAT_EQ(tags->getPositionX(), -right * tags->getScaleX() / 2) << "centred";
    }
}
