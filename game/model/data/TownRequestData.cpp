/*
 * Builds one request record from its column values. Both constructors pass through setData, which
 * alone writes the fields: one hands over a count per product with a total of 0, the other a total
 * with an empty count list, and the type constant each passes tells readers which of the two
 * counts. setData also creates the voice object, which takes over the spoken text.
 */
#include "model/data/TownRequestData.h"

#include <algorithm>
#include <utility>

TownRequestData::TownRequestData(int index, std::string voiceText, std::string descriptionRequest,
                                 std::string cardTitle, std::string cardMessage,
                                 std::vector<int> conditionBookIndexList, int conditionDiaryIndex,
                                 int conditionTownRequestIndex, int reward,
                                 std::vector<int> requestProductList,
                                 std::vector<int> requestCountEachList) {
    setData(index, std::move(voiceText), std::move(descriptionRequest), std::move(cardTitle),
            std::move(cardMessage), std::move(conditionBookIndexList), conditionDiaryIndex,
            conditionTownRequestIndex, reward, std::move(requestProductList),
            std::move(requestCountEachList), 0, GameConstant::TOWN_REQUEST_TYPE_EACH);
}

TownRequestData::TownRequestData(int index, std::string voiceText, std::string descriptionRequest,
                                 std::string cardTitle, std::string cardMessage,
                                 std::vector<int> conditionBookIndexList, int conditionDiaryIndex,
                                 int conditionTownRequestIndex, int reward,
                                 std::vector<int> requestProductList, int requestCountAll) {
    setData(index, std::move(voiceText), std::move(descriptionRequest), std::move(cardTitle),
            std::move(cardMessage), std::move(conditionBookIndexList), conditionDiaryIndex,
            conditionTownRequestIndex, reward, std::move(requestProductList), {},
            requestCountAll, GameConstant::TOWN_REQUEST_TYPE_ALL);
}

// Can be called again on a live record: every field is overwritten and the voice is replaced, so
// pointers obtained earlier from getTownVoiceData no longer point to a live object.
void TownRequestData::setData(int index, std::string voiceText, std::string descriptionRequest,
                              std::string cardTitle, std::string cardMessage,
                              std::vector<int> conditionBookIndexList, int conditionDiaryIndex,
                              int conditionTownRequestIndex, int reward,
                              std::vector<int> requestProductList,
                              std::vector<int> requestCountEachList, int requestCountAll,
                              int townRequestType) {
    index_ = index;
    // After the move the zeros are removed with the order of the rest kept: [0] becomes an empty
    // list and [3, 0, 5] becomes [3, 5].
    conditionBookIndexList_ = std::move(conditionBookIndexList);
    // A 0 in the book list stands for "no book"; the file writes [0] for no condition.
    conditionBookIndexList_.erase(
        std::remove(conditionBookIndexList_.begin(), conditionBookIndexList_.end(), 0),
        conditionBookIndexList_.end());
    conditionDiaryIndex_ = conditionDiaryIndex;
    conditionTownRequestIndex_ = conditionTownRequestIndex;
    reward_ = reward;
    requestProductList_ = std::move(requestProductList);
    requestCountEachList_ = std::move(requestCountEachList);
    requestCountAll_ = requestCountAll;
    // Kept as a plain int; getTownRequestType casts it back to the enum.
    townRequestType_ = townRequestType;
    descriptionRequest_ = std::move(descriptionRequest);
    cardTitle_ = std::move(cardTitle);
    cardMessage_ = std::move(cardMessage);
    // The voice carries the request's own id as its index, so a request voice and a table voice
    // may share a number and are told apart by their type. The text is moved into the voice and
    // not kept here; it is read through getTownVoiceData()->getDescription().
    townVoiceData_ = std::make_unique<TownVoiceData>(index, std::move(voiceText),
                                                     GameConstant::TOWN_VOICE_TYPE_REQUEST);
}
