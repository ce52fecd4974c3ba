#pragma once
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "services/DataStorageListener.h"
#include "services/TimeUpdateListener.h"

// The one door to the engine's key-value store for the game's own values, and the cloud save
// and load of the whole store.
//
// Every value is kept as text; with `encrypted` true the text is enciphered under the
// local-save key. Typed loads read the text the way an input stream reads a number, so old
// values written in another form still load (see loadData). Main thread only, except the three
// plug-in results (onCloudSaved, onCloudData, onCloudLoaded), which may come from any thread.
class DataManager : public TimeUpdateListener {
public:
    // The manager, created on first use and never freed.
    static DataManager* getInstance();

    // Stores `value` (as its text) under `key`, enciphered when `encrypted`, and flushes.
    void saveData(const std::string& key, const std::string& value, bool encrypted);
    void saveData(const std::string& key, const char* value, bool encrypted);
    void saveData(const std::string& key, int value, bool encrypted);
    void saveData(const std::string& key, long value, bool encrypted);
    void saveData(const std::string& key, long long value, bool encrypted);
    void saveData(const std::string& key, float value, bool encrypted);   // 7 significant digits
    void saveData(const std::string& key, double value, bool encrypted);  // 16 significant digits
    void saveData(const std::string& key, bool value, bool encrypted);    // "1" / "0"

    // The stored text under `key`, or `defaultValue` when the key is absent.
    std::string loadData(const std::string& key, const std::string& defaultValue, bool encrypted);
    std::string loadData(const std::string& key, const char* defaultValue, bool encrypted);
    // Typed loads. A missing key gives the default. A text that holds no number of the type
    // (or one out of its range) gives -1 for integers, 0 for float and double, and true for
    // bool, which is false only for a text reading as the integer 0.
    int loadData(const std::string& key, int defaultValue, bool encrypted);
    long loadData(const std::string& key, long defaultValue, bool encrypted);
    long long loadData(const std::string& key, long long defaultValue, bool encrypted);
    float loadData(const std::string& key, float defaultValue, bool encrypted);
    double loadData(const std::string& key, double defaultValue, bool encrypted);
    bool loadData(const std::string& key, bool defaultValue, bool encrypted);

    // Writes `value` (enciphered when `encrypted`) under `key` as a text value and flushes.
    void saveDataLocal(const std::string& key, const std::string& value, bool encrypted);

    // The text under `key` (`defaultValue` when absent). Enciphered: a stored text equal to
    // the default is the default itself; anything else is deciphered, "" when it does not.
    std::string loadDataLocal(const std::string& key, const std::string& defaultValue, bool encrypted);

    // A group of writes that must reach the store together: while a batch is open, writes are
    // held in the store's memory and the flush that follows each of them is made once, when the
    // outermost batch closes, as one transaction. So a save killed half-way leaves the store as
    // it was before the save, never part old and part new. Batches nest.
    void beginSaveBatch();
    void endSaveBatch();
    bool isSaveBatchOpen() const { return saveBatchDepth_ > 0; }
    class SaveBatch {
    public:
        SaveBatch() { DataManager::getInstance()->beginSaveBatch(); }
        ~SaveBatch() { DataManager::getInstance()->endSaveBatch(); }
        SaveBatch(const SaveBatch&) = delete;
        SaveBatch& operator=(const SaveBatch&) = delete;
    };

    // The same as saveDataLocal / loadDataLocal.
    void saveDataSwitch(const std::string& key, const std::string& value, bool encrypted);
    std::string loadDataSwitch(const std::string& key, const std::string& defaultValue, bool encrypted);

    // Hands `value` to the game-services plug-in's save of a data blob named `key`.
    void saveDataCloud(const std::string& key, const std::string& value);
    // Always "": there is no per-key cloud read.
    std::string loadDataCloud(const std::string& key, const std::string& defaultValue);
    // There is no database; "" and nothing.
    std::string loadDataDatabase(const std::string& key, const std::string& defaultValue);
    void saveDataDatabase(const std::string& key, const std::string& value);

    // A flag nothing else reads.
    void setCloudSave(bool on) { cloudSave_ = on; }
    bool getCloudSave() const { return cloudSave_; }

    // ---- Cloud save and load of the whole store ----

    // The listener told of cloud outcomes (null clears it). Read when an outcome is reported.
    void setDataStorageListener(DataStorageListener* listener) { listener_ = listener; }

    // Uploads the whole store as the saved game "CloudDataJsonString" with a fresh cloud code.
    // Dropped while a save or load runs.
    void saveToCloud();

    // Downloads the account's saved games and restores the store from "CloudDataJsonString".
    // `code` is the cloud code until a save supplies its own. Dropped while one runs.
    void loadFromCloud(int code);

    // The clock's report that starts the save or load; see TimeUpdateListener.
    void onTimeUpdated(SmartTime now) override;
    void onTimeUpdateFailed() override;

    // The game-services plug-in's results (any thread). Each only hands its copy to a
    // main-thread step, where the save is judged and the state changes.
    void onCloudSaved(bool success, const std::string& error);
    void onCloudData(const std::string& name, const std::string& data);
    void onCloudLoaded(bool success, const std::string& error);

    // How a save reaches the game-services plug-in and how a load starts. An empty save goes
    // to the engine's game-services plug-in (PluginSuite). The load is Game::loadFromCloud,
    // which Game installs at start-up (it is a no-op in the China release); with none, a load
    // never ends. Tests install a plug-in of their own.
    using CloudSaveFunction = std::function<void(const std::string& name, const std::string& bytes)>;
    using CloudLoadFunction = std::function<void()>;
    void setCloudTransport(CloudSaveFunction save, CloudLoadFunction load);

    // Where the dump of the store comes from: the Java side's getSavedDataJsonString unless
    // another is given (null restores it).
    using DumpFunction = std::function<std::string()>;
    void setDumpFunction(DumpFunction dump);

    // 0 idle, 1 loading, 2 saving; main thread.
    int getCloudState() const { return cloudState_; }
    // 0 nothing judged, 1 a save was accepted, 3 the save was rejected; main thread.
    int getLoadStatus() const { return loadStatus_; }
    // The code of the current or last transfer; -1 before the first.
    int getCloudCode() const { return cloudCode_; }

    // Drops the cloud state, listener and installed functions (tests between cases).
    void resetForTest();

private:
    DataManager() = default;
    std::string typedText(const std::string& key, const std::string& defaultText, bool encrypted);
    void judgeCloudData(const std::string& name, const std::string& data);
    void finishSave(bool success, const std::string& error);
    void finishLoad(bool success, const std::string& error);
    void sendToCloud(const std::string& name, const std::string& bytes);
    static std::string localSaveKey();

    bool cloudSave_ = false;
    int saveBatchDepth_ = 0;
    int cloudState_ = 0;
    int loadStatus_ = 0;
    int cloudCode_ = -1;
    DataStorageListener* listener_ = nullptr;
    std::vector<std::pair<std::string, std::string>> pendingEntries_;
    CloudSaveFunction saveTransport_;
    CloudLoadFunction loadTransport_;
    DumpFunction dump_;
};
