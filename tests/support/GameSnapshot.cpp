/*
 * Flattens the state of a running game into text lines by asking the game manager and the managers
 * it holds. The lines come in a fixed order, so two snapshots can be compared by position as well
 * as by name. Lists become one line each, while items, products, books and shops get a line per
 * entry.
 */
#include "support/GameSnapshot.h"

#include <sstream>

#include "model/data/ProductData.h"
#include "model/managers/AchievementManager.h"
#include "model/managers/BookManager.h"
#include "model/managers/DiaryManager.h"
#include "model/managers/GameManager.h"
#include "model/managers/ItemManager.h"
#include "model/managers/ProductManager.h"
#include "model/managers/ShopBranchManager.h"
#include "model/managers/TownVoiceManager.h"
#include "model/objects/Achievement.h"
#include "model/objects/Item.h"
#include "model/objects/Product.h"

namespace testsupport {
namespace {
// Puts a comma after each number, the last one too: 1 and 2 give "1,2,", and an empty list gives
// an empty string.
std::string join(const std::vector<int>& values) {
    std::ostringstream out;
    for (int v : values) out << v << ',';
    return out.str();
}
}  // namespace

// The game must be non-null and have its managers built, as none of the pointers is checked.
std::vector<std::string> snapshotGame(GameManager* game) {
    std::vector<std::string> lines;
    auto add = [&lines](const std::string& name, const std::string& value) {
        lines.push_back(name + "=" + value);
    };
    // Widens counts, times and flags to one type, so a flag prints as 0 or 1.
    auto num = [](long long v) { return std::to_string(v); };
    add("coin", num(game->getCoin()));
    add("coinTotal", num(game->getCoinTotal()));
    add("point", num(game->getPoint()));
    add("stamps", join(game->getStampImgIndexList()));
    add("stampCards", num(game->getStampCardCount()));
    add("loginDays", num(game->getLoginDayCount()));
    add("lastLoginDate", game->getLastLoginDate());
    add("tutorial", num(game->getTutorialIndex()));
    add("created", num(game->getProductCreateCount()));
    add("harvests", num(game->getFarmHarvestCount()));
    for (int f = 0; f < GameConstant::ITEM_TYPE_COUNT; ++f) {
        auto farm = static_cast<GameConstant::ItemType>(f);
        // Two values share the line: 3 harvests ready at level 2 in the first farm give
        // "farm0=3/2".
        add("farm" + num(f),
            num(game->getFarmHarvestReadyCount(farm)) + "/" + num(game->getCurrFarmLevel(farm)));
    }
    // Item ids run from 1 to the count inclusive, as book ids do below; farms and shops count from
    // 0.
    for (int id = 1; id <= ItemManager::ITEM_COUNT; ++id) {
        add("item" + num(id), num(game->itemManager->getItem(id)->getQuantity()));
    }
    for (Product* product : game->productManager->getProductList()) {
        // Named by the product's own index, not by its place in the list.
        add("product" + num(product->getProductData()->getIndex()), num(product->getCreateCount()));
    }
    for (int id = 1; id <= BookManager::BOOK_COUNT; ++id) {
        add("book" + num(id), num(game->bookManager->hasBought(id)));
    }
    for (Achievement* achievement : game->achievementManager->getAchievementList()) {
        // Two digits, unlocked then received: "10" is unlocked but not yet received. The name
        // carries no index, so the position among these lines tells the achievements apart.
        add("achievement", num(achievement->isUnlocked()) + num(achievement->hasReceived()));
    }
    add("diary", join(game->diaryManager->getDiaryIndexList()));
    ShopBranchManager* shops = game->shopBranchManager;
    for (int shop = 0; shop < ShopBranchManager::SHOP_COUNT; ++shop) {
        add("stock" + num(shop), join(shops->getInShockProductIndexList(shop)));
        add("sold" + num(shop), num(shops->getSellCount(shop)));
        // Start and duration stay apart in the text: a start of 1000 lasting 60 gives "1000+60".
        add("sellStart" + num(shop),
            num(shops->getSellStartTime(shop)) + "+" + num(shops->getSellDuration(shop)));
    }
    add("historyPrice", join(shops->getSellHistoryPriceList()));
    add("historyProduct", join(shops->getSellHistoryProductIndexList()));
    add("selected", num(shops->getSelectedBranchIndex()));
    add("townMission", num(game->townVoiceManager->getMissionIndex()));
    add("newRequests", join(game->townVoiceManager->getNewTownRequestIndexList()));
    return lines;
}

}  // namespace testsupport
