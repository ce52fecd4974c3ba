#pragma once
#include <memory>
#include <string>
#include <vector>

#include "model/data/TownVoiceData.h"
#include "model/managers/GameConstant.h"

// One row of TOWN_REQUEST_DATA: a request for products that pays coins when delivered, the
// conditions under which it comes, its texts and the voice that brings it.
class TownRequestData {
public:
    // A request where each listed product has its own count (type 0).
    TownRequestData(int index, std::string voiceText, std::string descriptionRequest,
                    std::string cardTitle, std::string cardMessage,
                    std::vector<int> conditionBookIndexList, int conditionDiaryIndex,
                    int conditionTownRequestIndex, int reward, std::vector<int> requestProductList,
                    std::vector<int> requestCountEachList);
    // A request where the listed products count toward one total (type 1).
    TownRequestData(int index, std::string voiceText, std::string descriptionRequest,
                    std::string cardTitle, std::string cardMessage,
                    std::vector<int> conditionBookIndexList, int conditionDiaryIndex,
                    int conditionTownRequestIndex, int reward, std::vector<int> requestProductList,
                    int requestCountAll);
    TownRequestData(const TownRequestData&) = delete;
    TownRequestData& operator=(const TownRequestData&) = delete;

    // Stores every field and builds the request's voice (type 3, no mission, no condition).
    void setData(int index, std::string voiceText, std::string descriptionRequest,
                 std::string cardTitle, std::string cardMessage,
                 std::vector<int> conditionBookIndexList, int conditionDiaryIndex,
                 int conditionTownRequestIndex, int reward, std::vector<int> requestProductList,
                 std::vector<int> requestCountEachList, int requestCountAll, int townRequestType);

    // The request id, 1-69.
    int getIndex() const { return index_; }
    // Books that must all be bought before the request can come (zeros dropped).
    std::vector<int> getConditionBookIndexList() const { return conditionBookIndexList_; }
    // The diary entry that must have been added first; 0 none.
    int getConditionDiaryIndex() const { return conditionDiaryIndex_; }
    // The request that must have been completed first; 0 none.
    int getConditionTownRequestIndex() const { return conditionTownRequestIndex_; }
    // Coins paid when the request is completed.
    int getReward() const { return reward_; }
    // The requested product ids.
    std::vector<int> getRequestProductList() const { return requestProductList_; }
    // The count of each product (type 0; empty for type 1).
    std::vector<int> getRequestCountEachList() const { return requestCountEachList_; }
    // The total (type 1; 0 for type 0).
    int getRequestCountAll() const { return requestCountAll_; }
    GameConstant::TownRequestType getTownRequestType() const {
        return static_cast<GameConstant::TownRequestType>(townRequestType_);
    }
    // The request as the town memo shows it, and the thank-you card's title and message.
    std::string getDescriptionRequest() const { return descriptionRequest_; }
    std::string getCardTitle() const { return cardTitle_; }
    std::string getCardMessage() const { return cardMessage_; }
    // The voice that brings the request (owned by this record).
    TownVoiceData* getTownVoiceData() const { return townVoiceData_.get(); }

private:
    int index_ = 0;
    int conditionDiaryIndex_ = 0;
    int conditionTownRequestIndex_ = 0;
    int requestCountAll_ = 0;
    int reward_ = 0;
    std::vector<int> conditionBookIndexList_;
    std::vector<int> requestCountEachList_;
    std::vector<int> requestProductList_;
    std::string cardMessage_;
    std::string cardTitle_;
    std::string descriptionRequest_;
    int townRequestType_ = 0;
    std::unique_ptr<TownVoiceData> townVoiceData_;
};
