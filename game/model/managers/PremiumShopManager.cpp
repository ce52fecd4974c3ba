/*
 * Turns the premium shop table into three events and passes loading, refreshing and saving on to
 * each of them. The table is checked in full before an event is made, so the shop holds either all
 * three events or none. Tickets and exchanges are addressed by event number, which getPremiumEvent
 * maps to a position in events_. The item records stay in itemRecords_ for the manager's lifetime
 * because the items refer to them.
 */
#include "model/managers/PremiumShopManager.h"

#include <cstdlib>

#include <rapidjson/document.h>

#include "engine/base/Log.h"
#include "model/data/MasterDataFile.h"
#include "model/data/MasterDataRow.h"
#include "model/data/MasterDataTable.h"
#include "model/data/PremiumItemData.h"
#include "model/objects/PremiumEvent.h"
#include "model/objects/PremiumItem.h"
#include "model/objects/RecordText.h"

namespace {
const char* const TABLE = "PREMIUM_SHOP_DATA";

// On failure out may hold the elements read so far, so callers use it only after true.
bool readIntList(const rapidjson::Value& value, std::vector<int>& out) {
    if (!value.IsArray()) {
        return false;
    }
    out.clear();
    for (const auto& element : value.GetArray()) {
        if (!element.IsInt()) {
            return false;
        }
        out.push_back(element.GetInt());
    }
    return true;
}

// Dates are stored as text holding a whole number; out is written only when that text converts.
bool readDate(const rapidjson::Value& value, long& out) {
    long long date = 0;
    if (!value.IsString() || !RecordText::toLongLong(value.GetString(), date)) {
        return false;
    }
    out = static_cast<long>(date);
    return true;
}

// Holds one parsed event, item records included, until the whole table has been accepted.
struct EventRows {
    int number = 0;
    long start = 0;
    long end = 0;
    std::vector<std::unique_ptr<PremiumItemData>> items;
};

// One event row: the header [number, start, end], then one array per exchange item. Events
// are found by number - 1, so the number must be the row's position plus 1.
bool readEvent(const MasterDataRow& row, EventRows& out, std::string& error) {
    const int e = row.getRowIndex();
    const std::string where = "master data: table " + std::string(TABLE) + " row " + std::to_string(e);
    const rapidjson::Value* header = row.getColumnCount() > 0 ? row.getValue(0) : nullptr;
    // The order of the tests matters: array type and size are settled before an element is
    // indexed, which rapidjson requires.
    if (header == nullptr || !header->IsArray() || header->Size() < 3 || !(*header)[0].IsInt() ||
        !readDate((*header)[1], out.start) || !readDate((*header)[2], out.end)) {
        error = where + " column 0: header [int, date text, date text] expected";
        return false;
    }
    out.number = (*header)[0].GetInt();
    // Row 0 has to carry event 1, row 1 event 2 and so on, or getPremiumEvent would hand out the
    // wrong event.
    if (out.number != e + 1) {
        error = where + " column 0: event " + std::to_string(out.number) + ", expected " +
                std::to_string(e + 1);
        return false;
    }
    // Column 0 is the header, so column i describes exchange item i, counted from 1.
    for (int i = 1; i < row.getColumnCount(); ++i) {
        const rapidjson::Value& item = *row.getValue(i);
        const std::string itemWhere = where + " column " + std::to_string(i);
        if (!item.IsArray() || item.Size() < 4 || !item[0].IsInt() || !item[1].IsInt() ||
            !item[2].IsInt() || !item[3].IsArray()) {
            error = itemWhere + ": [int, price, limit, rewards] expected";
            return false;
        }
        std::vector<std::unique_ptr<PremiumRewardData>> rewards;
        for (const auto& reward : item[3].GetArray()) {
            std::vector<int> values;
            // An empty reward is refused because values[0] is read below. The reward [2, 10, 5]
            // becomes kind 2 with the values 10 and 5.
            if (!readIntList(reward, values) || values.empty()) {
                error = itemWhere + ": a reward is [kind, values...] of ints";
                return false;
            }
            rewards.push_back(std::make_unique<PremiumRewardData>(
                values[0], std::vector<int>(values.begin() + 1, values.end())));
        }
        // The second and third arguments are swapped against the row: a row starting 7, 30, 5 is
        // passed on as 7, 5, 30.
        out.items.push_back(std::make_unique<PremiumItemData>(
            item[0].GetInt(), item[2].GetInt(), item[1].GetInt(), std::move(rewards)));
    }
    return true;
}
}  // namespace

PremiumShopManager::PremiumShopManager() {
    MasterDataFile file;
    build(file);
}

PremiumShopManager::PremiumShopManager(MasterDataFile& file) { build(file); }

PremiumShopManager::PremiumShopManager(const std::string& masterDataText) {
    std::unique_ptr<MasterDataFile> file = MasterDataFile::fromText(masterDataText);
    build(*file);
}

PremiumShopManager::~PremiumShopManager() = default;

// The order is fixed: loadData and refresh walk events_, which the first step fills, and refresh
// comes last so that it works on the stored state.
void PremiumShopManager::build(MasterDataFile& file) {
    loadDataFromJson(file);
    loadData();
    refresh();
}

void PremiumShopManager::loadDataFromJson(MasterDataFile& file) {
    MasterDataTable table = file.getTable(TABLE, EVENT_COUNT);
    std::vector<EventRows> rows(EVENT_COUNT);
    for (int e = 0; e < table.getRowCount(); ++e) {
        std::string error;
        if (!readEvent(table.getRow(e), rows[e], error)) {
            file.fail(error);
            break;
        }
    }
    // A damaged or short table leaves events_ empty, so no event is ever available and lookups by
    // number give null.
    if (!file.isValid() || table.getRowCount() < EVENT_COUNT) {
        return;
    }
    for (EventRows& row : rows) {
        std::vector<PremiumItem*> items;
        for (auto& record : row.items) {
            // The raw pointer is taken before the record moves. Moving a unique_ptr does not move
            // the object, so the pointer stays good while itemRecords_ holds it.
            items.push_back(new PremiumItem(record.get()));
            itemRecords_.push_back(std::move(record));
        }
        events_.push_back(std::make_unique<PremiumEvent>(row.number, row.start, row.end, items));
    }
}

void PremiumShopManager::loadData() {
    for (const auto& event : events_) {
        event->loadData();
    }
}

void PremiumShopManager::refresh() {
    for (const auto& event : events_) {
        event->refresh();
    }
}

void PremiumShopManager::saveData() {
    for (const auto& event : events_) {
        event->saveData();
    }
}

bool PremiumShopManager::isDirty() const {
    for (const auto& event : events_) {
        if (event->isDirty()) {
            return true;
        }
    }
    return false;
}

PremiumEvent* PremiumShopManager::getAvailablePremiumEvent() const {
    for (const auto& event : events_) {
        if (event->isAvailable()) {
            return event.get();
        }
    }
    return nullptr;
}

int PremiumShopManager::getAvailablePremiumEventIndex() const {
    PremiumEvent* event = getAvailablePremiumEvent();
    // 0 cannot be mistaken for an event, since accepted event numbers start at 1.
    return event != nullptr ? event->getIndex() : 0;
}

PremiumEvent* PremiumShopManager::getPremiumEvent(int number) const {
    if (number < 1 || number > static_cast<int>(events_.size())) {
        return nullptr;
    }
    return events_[number - 1].get();
}

bool PremiumShopManager::addTicket(int number, int count, int percent) {
    PremiumEvent* event = getPremiumEvent(number);
    if (event == nullptr || !event->isShownNoticeDialog() || !event->isShownHelpDialog()) {
        return false;
    }
    // With percent 30 the rolls 0 to 29 succeed and 30 to 99 fail; 0 never succeeds and 100 always
    // does. With -1 no random number is drawn.
    if (percent != -1 && std::rand() % 100 >= percent) {
        return false;
    }
    event->addTicket(count);
    return true;
}

std::vector<PremiumRewardData*> PremiumShopManager::buyItem(int number, int item) {
    PremiumEvent* event = getPremiumEvent(number);
    // The exchange comes first and decides everything; the rewards are looked up only after it
    // succeeded. The caller gets plain pointers to rewards that belong to the item's record, so it
    // must not delete them.
    if (event == nullptr || !event->buyItem(item)) {
        return {};
    }
    return event->getPremiumItem(item)->getPremiumItemData()->getRewardDataList();
}
