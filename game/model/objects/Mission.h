#pragma once
#include <functional>
#include <string>
#include <vector>

class MissionData;
class Product;
class ProductManager;

// The player's state over one daily mission: one counter per condition, read and
// reward-received flags, and the completion test.
class Mission {
public:
    // Unread, not received, every counter 0.
    explicit Mission(MissionData* data);

    // The master record.
    MissionData* getMissionData() const { return data_; }

    // Whether the player has seen the mission.
    bool hasRead() const { return hasRead_; }
    void setHasRead(bool read) { hasRead_ = read; }

    // Whether the reward was paid.
    bool hasReceivedReward() const { return hasReceivedReward_; }
    void setHasRecievedReward(bool received) { hasReceivedReward_ = received; }

    // True when the reward was paid or every counter reached its target (a mission
    // without conditions is complete); a positive answer is remembered.
    bool isCompleted();

    // The `GameConstant::ItemType` of an ingredient id, -1 for an unknown id.
    using ItemTypeLookup = std::function<int(int itemId)>;

    // Advances the counters for one produced or newly developed product, with the
    // ingredient types and the catalogue of the running game (see setGameLookups).
    void addCount(Product* product);
    // The same with the ingredient types and the catalogue given (either may be empty).
    void addCount(Product* product, const ItemTypeLookup& itemType, ProductManager* products);

    // Where the one-argument addCount reads ingredient types and the catalogue; the game
    // manager sets them when it builds its managers (empty and null clear them).
    static void setGameLookups(ItemTypeLookup itemType, ProductManager* products);

    // The counters, in condition order.
    const std::vector<int>& getCountList() const { return counts_; }
    // Restores the counters; a list of the wrong length is logged and fitted to one
    // counter per condition (missing ones 0, extra ones dropped).
    void setCountList(std::vector<int> counts);

    // The save record "id,read,received,counters...".
    std::string toString() const;

    // Restores from a save record of this mission; false (nothing changed) when damaged or
    // naming another mission.
    bool parse(const std::string& record);

private:
    bool conditionCounts(int type, const std::vector<int>& v, Product* product,
                         const ItemTypeLookup& itemType, ProductManager* products) const;

    MissionData* data_;
    bool hasRead_ = false;
    bool hasReceivedReward_ = false;
    std::vector<int> counts_;
    bool completedMark_ = false;
};
