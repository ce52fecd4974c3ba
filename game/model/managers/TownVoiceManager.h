#pragma once
#include <memory>
#include <vector>

class GameManager;
class MasterDataFile;
class TownMissionData;
class TownMissionEffectData;
class TownRequest;
class TownRequestData;
class TownVoiceData;

// The town: its voices, the timed town missions with their price and selling-speed effects
// and the history of earlier missions, and the player's town requests. Changes raise one dirty
// flag; saveData writes every key then.
class TownVoiceManager {
public:
    static const int TOWN_VOICE_COUNT = 376;
    static const int TOWN_MISSION_COUNT = 56;
    static const int TOWN_REQUEST_COUNT = 69;
    static const int MISSION_HISTORY_COUNT = 9;
    // Seconds after a mission start during which no other mission can start.
    static constexpr float MISSION_PERIOD = 900.f;

    // Reads the town tables from the shipped master data, then the stored state. The game
    // manager (not owned, may be null) answers the conditions of voices and requests.
    explicit TownVoiceManager(GameManager* game = nullptr);
    // The same from an already opened master-data file.
    explicit TownVoiceManager(MasterDataFile& file, GameManager* game = nullptr);
    ~TownVoiceManager();
    TownVoiceManager(const TownVoiceManager&) = delete;
    TownVoiceManager& operator=(const TownVoiceManager&) = delete;

    // Counts the mission period down (never below 0).
    void update(float dt);
    // Rebuilds the mission period from the stored start time.
    void refreshTimer();

    // The voice to show on this visit: a request voice with 12 chances in 100 when a request
    // can come, else a mission voice (no mission period running) or a remark whose condition
    // holds. Null when no voice qualifies. Changes nothing.
    TownVoiceData* getRandomTownVoiceData() const;
    // Starts a town mission; ignored while a mission period runs or for an unknown id.
    void setMissionIndex(int missionId);
    // Appends a mission to the history, dropping the oldest beyond 9.
    void addMissionToHistory(int missionId);
    // The current mission, or null before the first.
    TownMissionData* getCurrTownMissionData() const;
    // The current mission id, -1 before the first.
    int getMissionIndex() const { return missionIndex_; }
    // The seconds left of the mission period, 0 when none runs.
    float getMissionTime() const { return missionTime_; }
    // The mission of id 1-56, or null.
    TownMissionData* getTownMissionData(int id) const;
    // The missions of the history, oldest first.
    std::vector<TownMissionData*> getTownMisionHistoryDataList() const;
    // The new-mission mark of the town memo.
    bool hasNewMission() const { return isNewMission_; }
    void setHasNewMission(bool isNew);

    // The price and selling-speed factors the current mission gives a product (1 when none).
    float getEffectPrice(int productId) const;
    float getEffectSpeed(int productId) const;

    // The voices in table order.
    const std::vector<std::unique_ptr<TownVoiceData>>& getTownVoiceDataList() const { return voices_; }

    // ---- Requests ----
    // The request of id 1-69, or null.
    TownRequest* getTownRequest(int id) const;
    // Open requests in arrival order, and done requests in completion order.
    std::vector<TownRequest*> getTownRequestNotDoneList() const;
    std::vector<TownRequest*> getTownRequestDoneList() const;
    // Whether requests arrived since the town memo cleared the mark, and their ids.
    bool hasNewRequest() const { return !newRequestIds_.empty(); }
    std::vector<int> getNewTownRequestIndexList() const { return newRequestIds_; }
    void clearNewRequest();
    // Whether a done request's card is still unread.
    bool hasUnreadDoneRequest() const;
    // Opens a request; nothing when it is open already, done or unknown.
    void addRequest(int id);
    // Counts one produced product toward the open requests; returns the id of a request it
    // completed (the earliest arrived of several), or -1.
    int addProductCount(int productId);
    // Sets a request's read or received flag.
    void setRequestHasRead(int id, bool read);
    void setRequestHasReceived(int id, bool received);
    // Whether the request's reward is due: it is done and not received yet.
    bool canReceiveRequestReward(int id) const;

    // Whether something changed since the last save.
    bool isDirty() const { return dirty_; }
    // Writes every key when something changed.
    void saveData();
    // Reads the stored state; the mission period stays 0 until refreshTimer.
    void loadData();
    // Builds the records and requests; nothing when the file failed.
    void loadDataFromJson(MasterDataFile& file);

private:
    struct PickState {
        int finishedRecipes = 0;
        int shopLevel = 0;
        bool ownsAllItems = false;
    };
    bool voiceQualifies(const TownVoiceData& voice, const PickState& state) const;
    bool requestCanCome(const TownRequest& request) const;
    // The first effect of the current mission that targets the product, or null.
    TownMissionEffectData* effectFor(int productId) const;
    static bool contains(const std::vector<int>& list, int id);

    GameManager* game_;
    bool dirty_ = false;
    float missionTime_ = 0.f;
    int missionIndex_ = -1;
    long long missionStartTime_ = 0;
    bool isNewMission_ = false;
    std::vector<int> missionHistory_;
    std::vector<int> newRequestIds_;
    std::vector<int> doneRequestIds_;
    std::vector<int> notDoneRequestIds_;
    std::vector<std::unique_ptr<TownRequestData>> requestRecords_;
    std::vector<std::unique_ptr<TownRequest>> requests_;
    std::vector<std::unique_ptr<TownMissionData>> missions_;
    std::vector<std::unique_ptr<TownVoiceData>> voices_;
};
