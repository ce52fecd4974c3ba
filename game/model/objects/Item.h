#pragma once
#include <string>

class ItemData;

// The player's state over one ingredient: the owned quantity (-1 while never owned), the
// amount received since the new count was last reset, the new mark and the lock.
class Item {
public:
    // Never owned, nothing new-added, marked new, locked as the master record says.
    explicit Item(ItemData* data);

    // The master record.
    ItemData* getItemData() const { return data_; }

    // The owned quantity; 0 while never owned.
    int getQuantity() const { return quantity_ < 0 ? 0 : quantity_; }
    // Whether the item has ever been owned.
    bool hasOwned() const { return quantity_ != -1; }

    // The amount received since the last reset.
    int getNewAddedQuantity() const { return newAddedQuantity_; }
    void resetNewAddedQuantity() { newAddedQuantity_ = 0; }

    // The new mark counts only once the item is owned.
    bool isNew() const { return hasOwned() && isNew_; }
    void setIsNew(bool isNew) { isNew_ = isNew; }

    // Whether the item cannot be obtained yet.
    bool isLocked() const { return locked_; }
    void setIsLocked(bool locked) { locked_ = locked; }

    // Adds n (may be negative) within 0..999; the first gain makes the item owned, a loss
    // on a never-owned item changes nothing; countAsNew raises the new-added count by n and
    // any loss resets it.
    void addQuantity(int n, bool countAsNew);

    // Sets the loaded values.
    void setData(int quantity, int newAddedQuantity, bool isNew);

    // The save record "id,quantity,newAdded,new,locked".
    std::string toString() const;

    // Restores from a save record of this item (a four-field record keeps the master
    // lock); false (nothing changed) when damaged or naming another item.
    bool parse(const std::string& record);

    static const int MAX_QUANTITY = 999;

private:
    ItemData* data_;
    int quantity_ = -1;
    int newAddedQuantity_ = 0;
    bool isNew_ = true;
    bool locked_;
};
