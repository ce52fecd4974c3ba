#pragma once
#include <memory>
#include <string>
#include <vector>

class MasterDataFile;
class PremiumEvent;
class PremiumItemData;
class PremiumRewardData;

// The three premium-ticket events: which one runs, tickets dropped by chance, and the
// exchange of tickets for rewards. Each event saves itself.
class PremiumShopManager {
public:
    static const int EVENT_COUNT = 3;

    // Reads "PREMIUM_SHOP_DATA" of the shipped master data, then each event's stored record,
    // then refreshes each event.
    PremiumShopManager();
    // The same from an already opened master-data file; a damaged table fails the file.
    explicit PremiumShopManager(MasterDataFile& file);
    // The same from the given master-data text (a damaged table is logged).
    explicit PremiumShopManager(const std::string& masterDataText);
    ~PremiumShopManager();
    PremiumShopManager(const PremiumShopManager&) = delete;
    PremiumShopManager& operator=(const PremiumShopManager&) = delete;

    // Each event's loadData, refresh and saveData.
    void loadData();
    void refresh();
    void saveData();

    // Whether some event runs.
    bool canShowPremiumShop() const { return getAvailablePremiumEvent() != nullptr; }
    // The first running event in the order 1, 2, 3, or null; its number, or 0.
    PremiumEvent* getAvailablePremiumEvent() const;
    int getAvailablePremiumEventIndex() const;
    // Event 1..3, or null.
    PremiumEvent* getPremiumEvent(int number) const;

    // Adds count tickets to the event when both its dialogs were shown and, unless percent
    // is -1, rand() % 100 falls below percent; false (nothing changed) otherwise.
    bool addTicket(int number, int count, int percent);

    // Exchanges item (1-based) of the event and returns a copy of its rewards; when the
    // exchange does not happen (item at its limit, tickets short) nothing changes and
    // nothing is returned.
    std::vector<PremiumRewardData*> buyItem(int number, int item);

    // Builds the events from "PREMIUM_SHOP_DATA"; nothing when the table is missing or
    // damaged, which fails the file with the row and column.
    void loadDataFromJson(MasterDataFile& file);

    // Whether some event waits to be written.
    bool isDirty() const;

private:
    void build(MasterDataFile& file);

    std::vector<std::unique_ptr<PremiumItemData>> itemRecords_;
    std::vector<std::unique_ptr<PremiumEvent>> events_;
};
