#pragma once
#include <memory>
#include <string>
#include <vector>

class PremiumItem;

// One dated premium-ticket event: the tickets held, whether its notice and help dialogs
// were shown, the exchange counts of its items, and whether it runs as of the last
// refresh. It saves itself under "KEY_PREMIUM_EVENT_DATA_%d".
class PremiumEvent {
public:
    // Dates are year x 10000 + month x 100 + day; the event takes ownership of the items.
    // Starts with no tickets, dialogs unshown, unavailable and clean.
    PremiumEvent(int number, long startDate, long endDate, std::vector<PremiumItem*> items);
    ~PremiumEvent();
    PremiumEvent(const PremiumEvent&) = delete;
    PremiumEvent& operator=(const PremiumEvent&) = delete;

    // The event number 1..3.
    int getIndex() const { return index_; }
    long getStartDate() const { return startDate_; }
    long getEndDate() const { return endDate_; }

    // Whether the event ran at the last refresh.
    bool isAvailable() const { return available_; }

    // Whether the premium shop's help dialog was shown for this event.
    bool isShownHelpDialog() const { return helpShown_; }
    void setIsShownHelpDialog(bool shown);
    // Whether the event's notice dialog was shown.
    bool isShownNoticeDialog() const { return noticeShown_; }
    void setIsShownNoticeDialog(bool shown);

    // The tickets held for the event.
    int getPremiumTicket() const { return tickets_; }
    void setPremiumTicket(int tickets);
    void addTicket(int count);

    // A copy of the item list (items numbered from 1 in this order).
    std::vector<PremiumItem*> getPremiumItemList() const;
    // Item number (1-based), or null.
    PremiumItem* getPremiumItem(int item) const;

    // Exchanges item number (1-based) when it is below its limit and the tickets cover its
    // price: takes the price and counts the exchange. True when the exchange happened;
    // otherwise nothing changes.
    bool buyItem(int item);

    // Recomputes availability from the device clock.
    void refresh();
    // Recomputes availability at the given epoch time.
    void refresh(long long now);
    // Whether an event from startDate to the end of endDate runs at `now` (local dates).
    static bool isWithinDates(long startDate, long endDate, long long now);

    // The period as shown in the premium shop, in the current language.
    std::string getDurationTxt() const;
    // The period for a language code (10 Japanese "m/d～m/d", others "d/m~d/m").
    std::string getDurationTxt(int languageCode) const;

    // The save text "number,tickets,help,notice" followed by each item's exchange count.
    std::string toString() const;
    // Restores from a save text; false (nothing changed) when it is damaged. The first
    // number is not checked; exchange counts beyond the items are ignored.
    bool parse(const std::string& text);

    // Reads the event's key (a damaged text is logged and ignored).
    void loadData();
    // Writes the key when something changed.
    void saveData();
    // Whether something changed since the last save.
    bool isDirty() const { return dirty_; }

    // The stored key of the event.
    std::string getSaveKey() const;

private:
    bool helpShown_ = false;
    bool noticeShown_ = false;
    int tickets_ = 0;
    int index_;
    long endDate_;
    long startDate_;
    std::vector<std::unique_ptr<PremiumItem>> items_;
    bool dirty_ = false;
    bool available_ = false;
};
