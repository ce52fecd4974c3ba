/*
 * Runs a ticket shop that is open for a range of calendar days. refresh stores in available_
 * whether a given time lies in that range, and buyItem trades tickets for items up to each item's
 * limit. The setters and buyItem mark changes in dirty_; saveData writes the record only while
 * that mark is set and then clears it, and loadData reads the record back by the key built from
 * the event number.
 */
#include "model/objects/PremiumEvent.h"

#include <cstdio>
#include <ctime>

#include "engine/base/Log.h"
#include "model/data/PremiumItemData.h"
#include "model/objects/PremiumItem.h"
#include "model/objects/RecordText.h"
#include "services/DataManager.h"
#include "services/LocaleManager.h"

namespace {
const int LANGUAGE_JAPANESE = 10;

// The local midnight at the start of a yyyymmdd date.
long long localMidnight(long date) {
    std::tm tm = {};
    // For 20240105 this gives year 124, month 0 and day 5, because tm counts years from 1900 and
    // months from 0.
    tm.tm_year = static_cast<int>(date / 10000) - 1900;
    tm.tm_mon = static_cast<int>((date % 10000) / 100) - 1;
    tm.tm_mday = static_cast<int>(date % 100);
    tm.tm_isdst = -1;  // the zone's own rule decides, so summer dates start at midnight too
    return static_cast<long long>(std::mktime(&tm));
}
}  // namespace

PremiumEvent::PremiumEvent(int number, long startDate, long endDate,
                           std::vector<PremiumItem*> items)
    : index_(number), endDate_(endDate), startDate_(startDate) {
    for (PremiumItem* item : items) {
        items_.emplace_back(item);
    }
}

PremiumEvent::~PremiumEvent() = default;

void PremiumEvent::setIsShownHelpDialog(bool shown) {
    if (helpShown_ != shown) {
        helpShown_ = shown;
        dirty_ = true;
    }
}

void PremiumEvent::setIsShownNoticeDialog(bool shown) {
    if (noticeShown_ != shown) {
        noticeShown_ = shown;
        dirty_ = true;
    }
}

void PremiumEvent::setPremiumTicket(int tickets) {
    tickets_ = tickets;
    dirty_ = true;
}

void PremiumEvent::addTicket(int count) {
    tickets_ += count;
    dirty_ = true;
}

std::vector<PremiumItem*> PremiumEvent::getPremiumItemList() const {
    std::vector<PremiumItem*> list;
    for (const auto& item : items_) {
        list.push_back(item.get());
    }
    return list;
}

PremiumItem* PremiumEvent::getPremiumItem(int item) const {
    // Item numbers start at 1: with three items, 1 to 3 are valid and 3 gives items_[2].
    if (item < 1 || item > static_cast<int>(items_.size())) {
        return nullptr;
    }
    return items_[item - 1].get();
}

bool PremiumEvent::buyItem(int item) {
    PremiumItem* premiumItem = getPremiumItem(item);
    if (premiumItem == nullptr) {
        return false;
    }
    PremiumItemData* data = premiumItem->getPremiumItemData();
    // Both checks come before any change, so a refused purchase leaves tickets and count as they
    // were. With limit 2, price 5 and 12 tickets, two purchases succeed and leave 2 tickets.
    if (premiumItem->getBoughtCount() >= data->getLimit() || tickets_ < data->getPrice()) {
        return false;
    }
    tickets_ -= data->getPrice();
    premiumItem->setBoughtCount(premiumItem->getBoughtCount() + 1);
    dirty_ = true;
    return true;
}

bool PremiumEvent::isWithinDates(long startDate, long endDate, long long now) {
    long long start = localMidnight(startDate);
    long long end = localMidnight(endDate);
    // The end day counts in full because 86400 seconds are added to its midnight; the first second
    // is inside and the closing one outside. An event from 20240105 to 20240107 is thus open for
    // three days.
    return now - start >= 0 && end + 86400 - now > 0;
}

void PremiumEvent::refresh() {
    // The event dates are calendar days of the device, so they are compared with the device
    // clock itself; without a Java side the bridge's time would read 0 and hide every event.
    refresh(static_cast<long long>(std::time(nullptr)));
}

void PremiumEvent::refresh(long long now) {
    available_ = isWithinDates(startDate_, endDate_, now);
}

std::string PremiumEvent::getDurationTxt() const {
    return getDurationTxt(LocaleManager::getInstance()->getLanguage());
}

std::string PremiumEvent::getDurationTxt(int languageCode) const {
    int startMonth = static_cast<int>((startDate_ % 10000) / 100);
    int startDay = static_cast<int>(startDate_ % 100);
    int endMonth = static_cast<int>((endDate_ % 10000) / 100);
    int endDay = static_cast<int>(endDate_ % 100);
    char text[64];
    // Dates 20240105 and 20240207 read 1/5 and 2/7 in Japanese, month first, and 5/1 and 7/2
    // otherwise.
    if (languageCode == LANGUAGE_JAPANESE) {
        std::snprintf(text, sizeof(text), "%d/%d\xEF\xBD\x9E%d/%d", startMonth, startDay,
                      endMonth, endDay);
    } else {
        std::snprintf(text, sizeof(text), "%d/%d~%d/%d", startDay, startMonth, endDay, endMonth);
    }
    return text;
}

std::string PremiumEvent::toString() const {
    std::vector<int> numbers = {index_, tickets_, helpShown_ ? 1 : 0, noticeShown_ ? 1 : 0};
    // Bought counts carry no item number; their place after the four fixed fields is the item
    // order, so reordering the items would give saved counts to the wrong ones.
    for (const auto& item : items_) {
        numbers.push_back(item->getBoughtCount());
    }
    return RecordText::join(numbers, ",");
}

bool PremiumEvent::parse(const std::string& text) {
    std::vector<int> numbers;
    if (!RecordText::toIntList(text, ',', numbers) || numbers.size() < 4) {
        return false;
    }
    tickets_ = numbers[1];
    helpShown_ = numbers[2] == 1;
    noticeShown_ = numbers[3] == 1;
    // Field 4 belongs to items_[0]. Numbers beyond the last item are ignored, items without a
    // number keep their count, and a negative number is read as 0.
    for (size_t i = 4; i < numbers.size() && i - 4 < items_.size(); ++i) {
        items_[i - 4]->setBoughtCount(numbers[i] < 0 ? 0 : numbers[i]);
    }
    return true;
}

std::string PremiumEvent::getSaveKey() const {
    return "KEY_PREMIUM_EVENT_DATA_" + std::to_string(index_);
}

void PremiumEvent::loadData() {
    std::string key = getSaveKey();
    std::string text = DataManager::getInstance()->loadData(key.c_str(), std::string(), true);
    // Empty text is passed over silently; only text that parse refuses is logged, and the event
    // then keeps its current values.
    if (!text.empty() && !parse(text)) {
        engine::log("PremiumEvent", "%s: damaged record skipped", key.c_str());
    }
}

void PremiumEvent::saveData() {
    if (!dirty_) {
        return;
    }
    std::string key = getSaveKey();
    DataManager::getInstance()->saveData(key.c_str(), toString(), true);
    dirty_ = false;
}
