// The master-data file as the game reads it: parsed, then every manager built from it. A damaged
// file must fail with a message, never read or write outside the records.
#include <cstddef>
#include <cstdint>
#include <string>

#include "FuzzSetup.h"
#include "model/data/MasterDataFile.h"
#include "model/managers/AchievementManager.h"
#include "model/managers/BookManager.h"
#include "model/managers/DiaryManager.h"
#include "model/managers/ItemManager.h"
#include "model/managers/MissionManager.h"
#include "model/managers/PhotoMissionManager.h"
#include "model/managers/PremiumShopManager.h"
#include "model/managers/ProductManager.h"
#include "model/managers/ShopBranchManager.h"
#include "model/managers/ShopDesignManager.h"
#include "model/managers/ToolManager.h"
#include "model/managers/TownVoiceManager.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzzsetup::init();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    auto file = MasterDataFile::fromText(std::string(reinterpret_cast<const char*>(data), size));
    AchievementManager achievements(*file);
    BookManager books(*file);
    DiaryManager diary(*file);
    ItemManager items(*file);
    MissionManager missions(*file);
    PhotoMissionManager photos(*file);
    PremiumShopManager premium(*file);
    ProductManager products(*file);
    ShopBranchManager shops(*file);
    ShopDesignManager designs(*file);
    ToolManager tools(*file);
    TownVoiceManager town(*file);
    (void)file->getError();
    return 0;
}
