/*
 * Builds the tools from the master table, keeps which are bought and answers what that ownership
 * unlocks. The tools are held twice: in table order for lookups by id and for saving, and in
 * order-index order for the buy list. The hasBought questions go through one search over tool
 * type, target index and target level. Buying sets a dirty flag that saveData needs before it
 * writes.
 */
#include "model/managers/ToolManager.h"

#include "engine/base/Log.h"
#include "model/data/MasterDataFile.h"
#include "model/data/MasterDataReader.h"
#include "model/data/ToolData.h"
#include "model/data/StoredRecordList.h"
#include "model/objects/RecordText.h"
#include "model/objects/Tool.h"
#include "services/DataManager.h"

namespace {
const char* const KEY_TOOL_DATA = "KEY_TOOL_DATA";
// These values are compared with the tool type in the master data and decide which targets count:
// type 0 is matched by target index, type 1 by target level and type 2 by both.
const int TOOL_TYPE_COOK_METHOD = 0;
const int TOOL_TYPE_SHOP_LEVEL = 1;
const int TOOL_TYPE_FARM_LEVEL = 2;
}  // namespace

ToolManager::ToolManager() {
    MasterDataFile file;
    loadDataFromJson(file);
    loadData();
}

ToolManager::ToolManager(MasterDataFile& file) {
    loadDataFromJson(file);
    loadData();
}

// Placed here because deleting the tools and records needs their full types, which are included
// only in this file.
ToolManager::~ToolManager() = default;

void ToolManager::loadDataFromJson(MasterDataFile& file) {
    MasterDataTable table = file.getTable(MasterDataReader::TOOL_DATA, TOOL_COUNT);
    std::vector<std::unique_ptr<ToolData>> records;
    for (int i = 0; i < table.getRowCount(); ++i) {
        records.emplace_back(MasterDataReader::readToolData(table.getRow(i)));
    }
    if (!file.isValid()) {
        return;
    }
    records_ = std::move(records);
    // One slot per tool, so after the first pass there are exactly as many free slots as unplaced
    // tools.
    toolsByOrder_.assign(records_.size(), nullptr);
    for (const auto& record : records_) {
        tools_.push_back(std::make_unique<Tool>(record.get()));
    }
    for (const auto& tool : tools_) {
        int order = tool->getToolData()->getOrderIndex();
        if (order < 1 || order > static_cast<int>(toolsByOrder_.size()) ||
            toolsByOrder_[order - 1] != nullptr) {
            engine::log("ToolManager", "tool %d: order index %d out of place, listed last",
                        tool->getToolData()->getIndex(), order);
            continue;
        }
        toolsByOrder_[order - 1] = tool.get();
    }
    // A tool whose order slot was taken still belongs in the shop list.
    for (const auto& tool : tools_) {
        bool placed = false;
        for (Tool* ordered : toolsByOrder_) {
            placed = placed || ordered == tool.get();
        }
        if (!placed) {
            for (Tool*& slot : toolsByOrder_) {
                if (slot == nullptr) {
                    slot = tool.get();
                    break;
                }
            }
        }
    }
}

Tool* ToolManager::getTool(int id) const {
    if (id < 1 || id > static_cast<int>(tools_.size())) {
        return nullptr;
    }
    return tools_[id - 1].get();
}

std::vector<Tool*> ToolManager::getBuyList() const {
    std::vector<Tool*> list;
    for (Tool* tool : toolsByOrder_) {
        if (tool == nullptr || tool->hasBought()) {
            continue;
        }
        int condition = tool->getToolData()->getConditionIndex();
        Tool* conditionTool = getTool(condition);
        // A condition of -1 means no prerequisite; otherwise the tool with that id must be bought.
        // A condition id that matches no tool keeps the entry out of the list.
        if (condition == -1 || (conditionTool != nullptr && conditionTool->hasBought())) {
            list.push_back(tool);
        }
    }
    return list;
}

// Returns the first match in table order. A target whose match flag is false is ignored, so
// callers pass 0 for it.
Tool* ToolManager::findFirst(int toolType, int targetIndex, int targetLevel, bool matchIndex,
                             bool matchLevel) const {
    for (const auto& tool : tools_) {
        ToolData* data = tool->getToolData();
        if (data->getToolType() == toolType &&
            (!matchIndex || data->getTargetIndex() == targetIndex) &&
            (!matchLevel || data->getTargetLevel() == targetLevel)) {
            return tool.get();
        }
    }
    return nullptr;
}

bool ToolManager::hasBought(GameConstant::CookMethodType method) const {
    Tool* tool = findFirst(TOOL_TYPE_COOK_METHOD, method, 0, true, false);
    return tool != nullptr && tool->hasBought();
}

// A plain int selects this overload, so a cooking method must be passed as its enum type or it is
// taken for a shop level.
bool ToolManager::hasBought(int level) const {
    Tool* tool = findFirst(TOOL_TYPE_SHOP_LEVEL, 0, level, false, true);
    return tool != nullptr && tool->hasBought();
}

bool ToolManager::hasBought(GameConstant::ItemType farm, int level) const {
    // Level -1 is answered without a search, so it never matches a tool, whatever the table holds.
    if (level == -1) {
        return false;
    }
    Tool* tool = findFirst(TOOL_TYPE_FARM_LEVEL, farm, level, true, true);
    return tool != nullptr && tool->hasBought();
}

void ToolManager::buy(int id) {
    Tool* tool = getTool(id);
    if (tool == nullptr) {
        engine::log("ToolManager", "buy: no tool %d", id);
        return;
    }
    // The prerequisite is not checked here; it only filters getBuyList.
    tool->setHasBought(true);
    dirty_ = true;
}

void ToolManager::saveData() {
    if (!dirty_) {
        return;
    }
    std::vector<std::string> records;
    for (const auto& tool : tools_) {
        records.push_back(tool->toString());
    }
    DataManager::getInstance()->saveData(KEY_TOOL_DATA, RecordText::join(records, ";"), true);
    dirty_ = false;
}

void ToolManager::loadData() {
    std::string text = DataManager::getInstance()->loadData(KEY_TOOL_DATA, std::string(), true);
    // Loading only updates tools that exist, so the master data must be in place first. No tool is
    // granted here when nothing is stored.
    StoredRecordList::forEach(KEY_TOOL_DATA, text, TOOL_COUNT, [this](int id, const std::string& record) {
        Tool* tool = getTool(id);
        return tool != nullptr && tool->parse(record);
    });
}
