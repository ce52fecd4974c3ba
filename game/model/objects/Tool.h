#pragma once
#include <string>

class ToolData;

// The player's state over one cooking tool: bought or not.
class Tool {
public:
    // Not bought.
    explicit Tool(ToolData* data);

    // The master record.
    ToolData* getToolData() const { return data_; }

    // Whether the tool is bought.
    bool hasBought() const { return hasBought_; }
    void setHasBought(bool bought) { hasBought_ = bought; }

    // The save record "id,bought".
    std::string toString() const;

    // Restores from a save record of this tool; false (nothing changed) when damaged or
    // naming another tool.
    bool parse(const std::string& record);

private:
    ToolData* data_;
    bool hasBought_ = false;
};
