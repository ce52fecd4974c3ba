#pragma once
#include <string>
#include <vector>

class TownRequestData;

// The player's state over one town request: card read, reward taken and one delivery
// counter per requested product.
class TownRequest {
public:
    // Unread, not received, every counter 0.
    explicit TownRequest(TownRequestData* data);

    // The master record.
    TownRequestData* getTownRequestData() const { return data_; }

    // Whether the thank-you card was read.
    bool hasRead() const { return hasRead_; }
    void setHasRead(bool read) { hasRead_ = read; }

    // True only when the reward was taken and the card was read.
    bool hasReceived() const { return hasReceived_ && hasRead_; }
    void setHasRecieved(bool received) { hasReceived_ = received; }
    // The received flag alone, read or not: whether the reward was already paid.
    bool hasReceivedFlag() const { return hasReceived_; }

    // Whether the deliveries are complete: type 1 the counters together reach the total,
    // otherwise each counter reaches its own count.
    bool isCompleted() const;

    // Counts one making of the product at its first place in the product list; false when
    // the request does not ask for it.
    bool addProductCount(int productId);

    // The delivery counters, in product list order.
    const std::vector<int>& getProductCountList() const { return counts_; }
    // Restores the counters; a list of the wrong length is logged and fitted to one counter
    // per requested product (missing ones 0, extra ones dropped).
    void setProductCountList(std::vector<int> counts);

    // The save record "id,read,received,counters...".
    std::string toString() const;

    // Restores from a save record of this request; false (nothing changed) when damaged or
    // naming another request.
    bool parse(const std::string& record);

private:
    TownRequestData* data_;
    bool hasRead_ = false;
    bool hasReceived_ = false;
    std::vector<int> counts_;
};
