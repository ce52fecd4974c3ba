#include <functional>
#include "support/GameManagerRebuild.h"
#include <string>
#include <vector>

#include "game/model_economy/EconomyFixture.h"
#include "model/managers/ItemManager.h"
#include "model/managers/MissionManager.h"
#include "model/managers/ProductManager.h"
#include "model/managers/TownVoiceManager.h"
#include "model/objects/Item.h"
#include "model/objects/Product.h"

namespace {

// One change a screen or the economy makes during play and how to read it back.
struct PlayChange {
    const char* name;
    std::function<void(GameManager&)> change;
    std::function<bool(GameManager&)> survived;
};

}  // namespace

class AutosaveCoverageTest : public EconomyTest {
protected:
    // A game rebuilt from the store alone, without the save that restart() makes first.
    void rebuildFromStore() {
        ASSERT_EQ(testsupport::rebuildGameManager(ui, game), "");
    }
};

// Each change of play reaches the store through the frame autosave alone: a game that is
// killed after 5 seconds of frames and started again has it.
TEST_F(AutosaveCoverageTest, ChangesOfPlayReachTheStoreThroughTheFrameAutosave) {
    const std::vector<PlayChange> changes = {
        {"coins", [](GameManager& g) { g.addCoin(777); }, [](GameManager& g) { return g.getCoin() == 2777; }},
        {"points", [](GameManager& g) { g.addPoint(5); }, [](GameManager& g) { return g.getPoint() == 35; }},
        {"stamp cards", [](GameManager& g) { g.addStampCard(2); }, [](GameManager& g) { return g.getStampCardCount() == 2; }},
        {"ingredients", [](GameManager& g) { g.itemManager->addItemQuantity(1, 4, true); },
         [](GameManager& g) { return g.itemManager->getItem(1)->getQuantity() >= 4; }},
        {"ingredient new mark", [](GameManager& g) { g.itemManager->setIsNew(1, false); },
         [](GameManager& g) { return !g.itemManager->getItem(1)->isNew(); }},
        {"ingredient sort", [](GameManager& g) { g.itemManager->setPrductItemSortType(static_cast<GameConstant::ItemSortType>(1)); },
         [](GameManager& g) { return g.itemManager->getPrductItemSortType() == 1; }},
        {"mission list filter", [](GameManager& g) { g.missionManager->setSelectedShowDone(false); },
         [](GameManager& g) { return !g.missionManager->isSelectedShowDone(); }},
        {"town mission mark", [](GameManager& g) { g.townVoiceManager->setHasNewMission(true); },
         [](GameManager& g) { return g.townVoiceManager->hasNewMission(); }},
        {"debt repaid", [](GameManager& g) { g.addDebtRepayCoin(1000); },
         [](GameManager& g) { return g.getDebtRepayCoin() == 1000; }},
    };
    start(true, true);
    for (const PlayChange& c : changes) {
        SCOPED_TRACE(c.name);
        c.change(*game);
        // 5 seconds of frames: the autosave's turn.
        for (int frame = 0; frame < 301; ++frame) game->update(1.0f / 60.0f);
        rebuildFromStore();
        EXPECT_TRUE(c.survived(*game)) << "changed during play but never written";
    }
}
