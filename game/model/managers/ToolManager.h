#pragma once
#include <memory>
#include <vector>

#include "model/managers/GameConstant.h"

class Tool;
class MasterDataFile;
class ToolData;

// The 17 cooking tools of the town's tool shop: which the shop offers now, which effects
// the player owns, and their bought flags saved as "KEY_TOOL_DATA".
class ToolManager {
public:
    static const int TOOL_COUNT = 17;

    // Reads "TOOL_DATA" from the shipped master data, then the stored records.
    ToolManager();
    // The same from an already opened master-data file.
    explicit ToolManager(MasterDataFile& file);
    ~ToolManager();
    ToolManager(const ToolManager&) = delete;
    ToolManager& operator=(const ToolManager&) = delete;

    // The tool of 1-based id, or null.
    Tool* getTool(int id) const;

    // The tools the shop offers now, in order-index order: not bought, and without a
    // condition tool or with it bought.
    std::vector<Tool*> getBuyList() const;

    // Whether the cook-method tool of that method is bought.
    bool hasBought(GameConstant::CookMethodType method) const;
    // Whether the shop-level tool of that level is bought.
    bool hasBought(int level) const;
    // Whether the farm tool of that farm and level is bought; false for level -1.
    bool hasBought(GameConstant::ItemType farm, int level) const;

    // Marks the tool bought (the caller takes the coins).
    void buy(int id);

    // Writes "KEY_TOOL_DATA" when something changed.
    void saveData();
    // Reads "KEY_TOOL_DATA"; damaged records are skipped with a log line.
    void loadData();
    // Builds the records and objects from "TOOL_DATA"; nothing when the file failed.
    void loadDataFromJson(MasterDataFile& file);

    // Whether something changed since the last save.
    bool isDirty() const { return dirty_; }

private:
    Tool* findFirst(int toolType, int targetIndex, int targetLevel, bool matchIndex,
                    bool matchLevel) const;

    bool dirty_ = false;
    std::vector<std::unique_ptr<ToolData>> records_;
    std::vector<std::unique_ptr<Tool>> tools_;
    std::vector<Tool*> toolsByOrder_;
};
