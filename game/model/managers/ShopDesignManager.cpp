/*
 * Builds one object per shop design row, keeps which designs are bought, selected and marked new,
 * and stores that state as text. The table is read before the stored state, because stored records
 * are applied to objects looked up by id. Lookups by id and by place go through the full list,
 * while the group lists hold plain pointers into it for the page queries. Changes in memory only
 * raise a dirty flag; saveData writes nothing until that flag is set and clears it afterwards.
 */
#include "model/managers/ShopDesignManager.h"

#include "engine/base/Log.h"
#include "model/data/MasterDataFile.h"
#include "model/data/MasterDataReader.h"
#include "model/data/ShopDesignData.h"
#include "model/data/StoredRecordList.h"
#include "model/objects/RecordText.h"
#include "model/objects/ShopDesign.h"
#include "services/DataManager.h"

namespace {
const char* const KEY_SHOP_DESIGN_DATA = "KEY_SHOP_DESIGN_DATA";
const char* const KEY_SHOP_DESIGN_HAS_NEW = "KEY_SHOP_DESIGN_HAS_NEW";

// Guards the index into groups_. The group arrives as an enum or as a number from the master data,
// so neither is taken to be in range.
bool isGroup(int group) {
    return group >= 0 && group < GameConstant::SHOP_DESIGN_TYPE_COUNT;
}
}  // namespace

ShopDesignManager::ShopDesignManager() {
    MasterDataFile file;
    loadDataFromJson(file);
    loadData();
}

ShopDesignManager::ShopDesignManager(MasterDataFile& file) {
    loadDataFromJson(file);
    loadData();
}

// Defined here because the header only forward-declares the record and design classes, and
// unique_ptr needs their full types to delete them.
ShopDesignManager::~ShopDesignManager() = default;

void ShopDesignManager::loadDataFromJson(MasterDataFile& file) {
    MasterDataTable table = file.getTable(MasterDataReader::SHOP_DESIGN_DATA, SHOP_DESIGN_COUNT);
    std::vector<std::unique_ptr<ShopDesignData>> records;
    for (int i = 0; i < table.getRowCount(); ++i) {
        records.emplace_back(MasterDataReader::readShopDesignData(table.getRow(i)));
    }
    // Checked after the rows are read but before a member is touched, so a failed file leaves the
    // manager without designs and id lookups return null.
    if (!file.isValid()) {
        return;
    }
    records_ = std::move(records);
    for (const auto& record : records_) {
        // The design keeps a pointer to its record. Moving the vector of unique_ptr leaves the
        // records at their addresses, so records_ must live as long as the designs.
        designs_.push_back(std::make_unique<ShopDesign>(record.get()));
        int group = record->getType();
        // A design with an unknown group can still be found by id, selected and saved; it is only
        // absent from the group queries.
        if (isGroup(group)) {
            groups_[group].push_back(designs_.back().get());
        } else {
            engine::log("ShopDesignManager", "design %d: unknown group %d", record->getIndex(),
                        group);
        }
    }
}

ShopDesign* ShopDesignManager::getShopDesign(int id) const {
    if (id < 1 || id > static_cast<int>(designs_.size())) {
        return nullptr;
    }
    // The id is a position in table order, not a search by getIndex: id 1 is the first row. The
    // rows must therefore stay in index order.
    return designs_[id - 1].get();
}

std::vector<int> ShopDesignManager::getSelectedIndexList(
    GameConstant::ShopDesignItemType place) const {
    std::vector<int> ids;
    for (const auto& design : designs_) {
        if (design->isSelected() && design->getShopDesignData()->getItemType() == place) {
            ids.push_back(design->getShopDesignData()->getIndex());
        }
    }
    return ids;
}

std::vector<int> ShopDesignManager::getSelectedIndexList(GameConstant::ShopDesignType group) const {
    std::vector<int> ids;
    if (!isGroup(group)) {
        return ids;
    }
    for (ShopDesign* design : groups_[group]) {
        if (design->isSelected()) {
            ids.push_back(design->getShopDesignData()->getIndex());
        }
    }
    return ids;
}

std::vector<ShopDesign*> ShopDesignManager::getShopDesignAvailableList(
    GameConstant::ShopDesignType group) const {
    std::vector<ShopDesign*> list;
    if (!isGroup(group)) {
        return list;
    }
    for (ShopDesign* design : groups_[group]) {
        ShopDesignData* data = design->getShopDesignData();
        // Hides only designs that have price 0, are not default and are not yet bought. Such a
        // design appears on the page once buy has marked it.
        if (data->getPrice() != 0 || data->isDefault() || design->hasBought()) {
            list.push_back(design);
        }
    }
    return list;
}

bool ShopDesignManager::hasBoughtAllShopDesign() const {
    for (const auto& design : designs_) {
        // Designs with a price below 1 don't count here, unlike in isOwnedAllShopDesign, so this
        // can be true while a free design is still missing.
        if (design->getShopDesignData()->getPrice() >= 1 && !design->hasBought()) {
            return false;
        }
    }
    return true;
}

bool ShopDesignManager::isOwnedAllShopDesign() const {
    for (const auto& design : designs_) {
        if (!design->hasBought()) {
            return false;
        }
    }
    return true;
}

bool ShopDesignManager::isRemovable(int id) const {
    ShopDesign* design = getShopDesign(id);
    return design != nullptr && design->getShopDesignData()->IsRemovable();
}

bool ShopDesignManager::isSelected(int id) const {
    ShopDesign* design = getShopDesign(id);
    return design != nullptr && design->isSelected();
}

void ShopDesignManager::buy(int id) {
    ShopDesign* design = getShopDesign(id);
    if (design == nullptr) {
        engine::log("ShopDesignManager", "buy: no design %d", id);
        return;
    }
    // Owning a design does not show it; selection is a separate call to setSelect.
    design->setHasBought(true);
    designsDirty_ = true;
}

void ShopDesignManager::setSelect(int id, bool select) {
    ShopDesign* design = getShopDesign(id);
    if (design == nullptr) {
        engine::log("ShopDesignManager", "setSelect: no design %d", id);
        return;
    }
    ShopDesignData* data = design->getShopDesignData();
    int place = data->getItemType();
    bool removable = data->IsRemovable();
    // Selecting a removable design that is already shown skips the replacement and changes no
    // selection. For a fixed design the replacement runs again with the same result.
    if (select && (!removable || !design->isSelected())) {
        // The chosen design replaces the one of its own kind (removable or fixed) at the place.
        for (const auto& other : designs_) {
            // The loop also reaches the chosen design itself, so it must be selected after the
            // loop. Example: with fixed design A and removable design B at one place, choosing
            // fixed design C clears A, leaves B and then shows C.
            ShopDesignData* otherData = other->getShopDesignData();
            if (otherData->getItemType() == place && otherData->IsRemovable() == removable) {
                other->setIsSelected(false);
            }
        }
        design->setIsSelected(true);
    } else if (!select && removable) {
        design->setIsSelected(false);
    }
    designsDirty_ = true;
}

void ShopDesignManager::setHasNewShopDesign(GameConstant::ShopDesignType group, bool flag) {
    if (flag) {
        hasNewDesign_ = true;
    } else {
        // The group's own marks are cleared first, then the flag is rebuilt from the other groups.
        // If groups 0 and 1 both hold marked designs, opening 0 keeps the flag up and opening 1
        // afterwards lowers it.
        for (ShopDesign* design : getShopDesignAvailableList(group)) {
            design->setIsNew(false);
        }
        hasNewDesign_ = false;
        for (int other = 0; other < GameConstant::SHOP_DESIGN_TYPE_COUNT; ++other) {
            if (other == static_cast<int>(group)) {
                continue;
            }
            for (ShopDesign* design :
                 getShopDesignAvailableList(static_cast<GameConstant::ShopDesignType>(other))) {
                hasNewDesign_ = hasNewDesign_ || design->isNew();
            }
        }
    }
    designsDirty_ = true;
}

void ShopDesignManager::saveData() {
    if (!designsDirty_) {
        return;
    }
    std::vector<std::string> records;
    for (const auto& design : designs_) {
        records.push_back(design->toString());
    }
    DataManager* store = DataManager::getInstance();
    store->saveData(KEY_SHOP_DESIGN_HAS_NEW, hasNewDesign_, true);
    store->saveData(KEY_SHOP_DESIGN_DATA, RecordText::join(records, ";"), true);
    designsDirty_ = false;
}

void ShopDesignManager::loadData() {
    DataManager* store = DataManager::getInstance();
    // Read before the test for stored records, so the flag is restored even when the early return
    // below is taken.
    hasNewDesign_ = store->loadData(KEY_SHOP_DESIGN_HAS_NEW, false, true);
    std::string text = store->loadData(KEY_SHOP_DESIGN_DATA, std::string(), true);
    std::vector<std::string> records = RecordText::split(text, ';');
    if (records.empty()) {
        // A new game owns the two starting designs and shows the default ones it owns.
        for (int id : {1, 2}) {
            // The lookup can fail when the master data did not load, in which case there is
            // nothing to grant.
            if (ShopDesign* design = getShopDesign(id)) {
                design->setHasBought(true);
            }
        }
        for (const auto& design : designs_) {
            // Needs the purchases above to be done first, since a default design that is not owned
            // stays unselected. The dirty flag is not raised, so this starting state is written
            // only with the first later change.
            design->setIsSelected(design->hasBought() && design->getShopDesignData()->isDefault());
        }
        return;
    }
    // The split list above only answers whether anything is stored; the records are walked from
    // the text itself. An id without a design yields false instead of reaching parse.
    StoredRecordList::forEach(KEY_SHOP_DESIGN_DATA, text, SHOP_DESIGN_COUNT, [this](int id, const std::string& record) {
        ShopDesign* design = getShopDesign(id);
        return design != nullptr && design->parse(record);
    });
}
