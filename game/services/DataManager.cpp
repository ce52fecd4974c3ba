/*
 * Keeps typed values as text in the key-value store, optionally enciphered, and moves the whole
 * store to and from a cloud save. Every typed save and load narrows to saveDataLocal and
 * loadDataLocal, which handle the cipher and the flush. A cloud transfer is a small state machine:
 * a request sets the state and asks the clock for the time, the clock's answer starts the
 * transfer, and the plug-in's results are posted to the main thread, where the state returns to
 * idle and the listener is told. Received entries wait in pendingEntries_ until the load ends.
 */
#include "services/DataManager.h"

#include <rapidjson/document.h>

#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <locale>
#include <sstream>

#include "engine/base/Log.h"
#include "engine/base/MainThreadQueue.h"
#include "engine/plugins/PluginSuite.h"
#include "engine/storage/KeyValueStore.h"
#include "platform/CommonFunction.h"
#include "services/DataEncryptor.h"
#include "services/LocaleManager.h"
#include "services/Settings.h"
#include "services/TimeManager.h"

namespace {

// Used for the upload and checked again on download, so a new name would make existing cloud saves
// be passed over.
const char kCloudBlobName[] = "CloudDataJsonString";
// This and the next name serve both as store keys and as members looked up in the downloaded JSON,
// since the upload is a dump of the store.
const char kKeyLastCloudSaveTime[] = "KEY_LAST_CLOUD_SAVE_TIME";
const char kKeyCloudCode[] = "KEY_CLOUD_CODE";
const int kCloudCodeRange = 1000000;

// getCloudState and getLoadStatus hand these values out as plain ints, so the numbers are part of
// the interface.
enum CloudState { kIdle = 0, kLoading = 1, kSaving = 2 };
enum LoadStatus { kNothingJudged = 0, kAccepted = 1, kRejected = 3 };

engine::KeyValueStore& store() { return engine::KeyValueStore::getInstance(); }

// Reads a number the way an input stream does: leading blanks, sign, digits, and the rest
// ignored. False when no number of type T can be read (or it is out of T's range).
template <typename T>
bool readNumber(const std::string& text, T& out) {
    std::istringstream in(text);
    // Fixes the decimal point as "." whatever the global locale is, so stored text reads the same
    // on each device.
    in.imbue(std::locale::classic());
    T value{};
    in >> value;
    // out is written only on success; the callers below rely on the return value and leave their
    // variable unset until then. "12abc" succeeds with 12.
    if (in.fail()) return false;
    out = value;
    return true;
}

template <typename T>
T readInteger(const std::string& text) {
    T value;
    return readNumber(text, value) ? value : T(-1);
}

template <typename T>
T readFloating(const std::string& text) {
    T value;
    return readNumber(text, value) ? value : T(0);
}

// The attribute lets the compiler check arguments against the format. The 64-character buffer is
// ample for one number, the only use here; longer text would be cut.
std::string format(const char* fmt, ...) __attribute__((format(printf, 1, 2)));
std::string format(const char* fmt, ...) {
    char buf[64];
    va_list args;
    va_start(args, fmt);
    vsnprintf(buf, sizeof buf, fmt, args);
    va_end(args);
    return buf;
}

}  // namespace

DataManager* DataManager::getInstance() {
    static DataManager* instance = new DataManager();
    return instance;
}

std::string DataManager::localSaveKey() { return Settings::getInstance()->get("localSaveKey"); }

// ---- typed values ----

void DataManager::saveData(const std::string& key, const std::string& value, bool encrypted) {
    saveDataLocal(key, value, encrypted);
}
void DataManager::saveData(const std::string& key, const char* value, bool encrypted) {
    // A null pointer is stored as an empty text, since a std::string cannot be built from null.
    saveDataLocal(key, value ? value : "", encrypted);
}
void DataManager::saveData(const std::string& key, int value, bool encrypted) {
    saveDataLocal(key, format("%d", value), encrypted);
}
void DataManager::saveData(const std::string& key, long value, bool encrypted) {
    saveDataLocal(key, format("%ld", value), encrypted);
}
void DataManager::saveData(const std::string& key, long long value, bool encrypted) {
    saveDataLocal(key, format("%lld", value), encrypted);
}
void DataManager::saveData(const std::string& key, float value, bool encrypted) {
    saveDataLocal(key, format("%.7g", double(value)), encrypted);
}
void DataManager::saveData(const std::string& key, double value, bool encrypted) {
    saveDataLocal(key, format("%.16g", value), encrypted);
}
void DataManager::saveData(const std::string& key, bool value, bool encrypted) {
    saveDataLocal(key, value ? "1" : "0", encrypted);
}

std::string DataManager::loadData(const std::string& key, const std::string& defaultValue, bool encrypted) {
    return loadDataLocal(key, defaultValue, encrypted);
}
std::string DataManager::loadData(const std::string& key, const char* defaultValue, bool encrypted) {
    return loadDataLocal(key, defaultValue ? defaultValue : "", encrypted);
}

// Typed loads pass their default as text in the same form saveData writes, and then parse whatever
// comes back. A default therefore goes through the same reading as a stored value, and an
// enciphered value that does not decipher arrives as "" and takes the unreadable-text result, not
// the caller's default.
std::string DataManager::typedText(const std::string& key, const std::string& defaultText, bool encrypted) {
    return loadDataLocal(key, defaultText, encrypted);
}

int DataManager::loadData(const std::string& key, int defaultValue, bool encrypted) {
    return readInteger<int>(typedText(key, format("%d", defaultValue), encrypted));
}
long DataManager::loadData(const std::string& key, long defaultValue, bool encrypted) {
    return readInteger<long>(typedText(key, format("%ld", defaultValue), encrypted));
}
long long DataManager::loadData(const std::string& key, long long defaultValue, bool encrypted) {
    return readInteger<long long>(typedText(key, format("%lld", defaultValue), encrypted));
}
float DataManager::loadData(const std::string& key, float defaultValue, bool encrypted) {
    return readFloating<float>(typedText(key, format("%.7g", double(defaultValue)), encrypted));
}
double DataManager::loadData(const std::string& key, double defaultValue, bool encrypted) {
    return readFloating<double>(typedText(key, format("%.16g", defaultValue), encrypted));
}
bool DataManager::loadData(const std::string& key, bool defaultValue, bool encrypted) {
    // Read as a whole number, so "2" is true, while "0.5" stops at the point, reads as 0 and is
    // false.
    long long value = 0;
    if (!readNumber(typedText(key, defaultValue ? "1" : "0", encrypted), value)) return true;
    return value != 0;
}

void DataManager::saveDataLocal(const std::string& key, const std::string& value, bool encrypted) {
    const std::string text = encrypted ? DataEncryptor::getInstance()->encrypt(value, localSaveKey()) : value;
    store().setString(key, text);
    // Inside a batch the flush is left to endSaveBatch; outside one, each write is flushed on its
    // own.
    if (saveBatchDepth_ == 0) store().flush();
}

void DataManager::beginSaveBatch() { ++saveBatchDepth_; }

void DataManager::endSaveBatch() {
    // An end without a begin is ignored; otherwise the depth would turn negative and later writes
    // would no longer flush.
    if (saveBatchDepth_ == 0) return;
    if (--saveBatchDepth_ == 0) store().flush();
}

std::string DataManager::loadDataLocal(const std::string& key, const std::string& defaultValue, bool encrypted) {
    const std::string stored = store().hasKey(key) ? store().getString(key, defaultValue) : defaultValue;
    // The default is plain text, so deciphering it when the key is absent would give "" instead of
    // the default.
    if (!encrypted || stored == defaultValue) return stored;
    return DataEncryptor::getInstance()->decrypt(stored, localSaveKey());
}

void DataManager::saveDataSwitch(const std::string& key, const std::string& value, bool encrypted) {
    saveDataLocal(key, value, encrypted);
}
std::string DataManager::loadDataSwitch(const std::string& key, const std::string& defaultValue, bool encrypted) {
    return loadDataLocal(key, defaultValue, encrypted);
}

void DataManager::saveDataCloud(const std::string& key, const std::string& value) {
    sendToCloud(key, value);
}

void DataManager::sendToCloud(const std::string& name, const std::string& bytes) {
    // An installed function replaces the plug-in entirely; the per-key cloud save and the
    // whole-store save both pass through here.
    if (saveTransport_) saveTransport_(name, bytes);
    else engine::PluginSuite::getInstance().gameServices().saveGameData(name, bytes.data(), bytes.size());
}
std::string DataManager::loadDataCloud(const std::string&, const std::string&) { return std::string(); }
std::string DataManager::loadDataDatabase(const std::string&, const std::string&) { return std::string(); }
void DataManager::saveDataDatabase(const std::string&, const std::string&) {}

// ---- cloud save and load ----

void DataManager::setCloudTransport(CloudSaveFunction save, CloudLoadFunction load) {
    saveTransport_ = std::move(save);
    loadTransport_ = std::move(load);
}

void DataManager::setDumpFunction(DumpFunction dump) { dump_ = std::move(dump); }

void DataManager::resetForTest() {
    cloudSave_ = false;
    cloudState_ = kIdle;
    loadStatus_ = kNothingJudged;
    cloudCode_ = -1;
    listener_ = nullptr;
    pendingEntries_.clear();
    saveTransport_ = nullptr;
    loadTransport_ = nullptr;
    dump_ = nullptr;
    saveBatchDepth_ = 0;
}

void DataManager::saveToCloud() {
    // One transfer at a time: both directions share the state, the code and the clock listener. A
    // dropped request is not reported to the listener.
    if (cloudState_ == kLoading || cloudState_ == kSaving) return;
    // State and listener are set before the clock is asked, because onTimeUpdated and
    // onTimeUpdateFailed choose their path by the state and do nothing when it is idle.
    cloudState_ = kSaving;
    TimeManager::getInstance()->setTimeUpdateListener(this);
    TimeManager::getInstance()->updateTime(TimeState::UPDATE);
}

void DataManager::loadFromCloud(int code) {
    if (cloudState_ == kLoading || cloudState_ == kSaving) return;
    cloudState_ = kLoading;
    // Clears what an earlier load left, so that its verdict and entries cannot be taken for this
    // one's.
    loadStatus_ = kNothingJudged;
    cloudCode_ = code;
    pendingEntries_.clear();
    TimeManager::getInstance()->setTimeUpdateListener(this);
    TimeManager::getInstance()->updateTime(TimeState::UPDATE);
}

void DataManager::onTimeUpdated(SmartTime now) {
    if (cloudState_ == kSaving) {
        // The listener is removed as soon as the answer is in, so later clock updates do not start
        // the transfer again.
        TimeManager::getInstance()->setTimeUpdateListener(nullptr);
        // Time and code go into the store before the dump is taken, because the dump must contain
        // both: judgeCloudData rejects a save that lacks either one.
        saveDataLocal(kKeyLastCloudSaveTime, format("%lld", static_cast<long long>(now.timestamp)), true);
        // Gives 0 to 999999, written without leading zeros, so 42 is reported as "42".
        cloudCode_ = std::rand() % kCloudCodeRange;
        saveDataLocal(kKeyCloudCode, format("%d", cloudCode_), true);

        const std::string dump = dump_ ? dump_() : CommonFunction::getInstance()->getSavedDataJsonString();
        rapidjson::Document doc;
        doc.Parse(dump.c_str(), dump.size());
        // Bad JSON is never uploaded. The failure goes through onCloudSaved like a plug-in result,
        // so the state still returns to idle in finishSave.
        if (doc.HasParseError()) {
            engine::log("DataManager", "cloud save: the store's dump is not valid JSON (%zu bytes)", dump.size());
            onCloudSaved(false, LocaleManager::getInstance()->getString("TEXT_CLOUDSAVE_ERROR_PARSE_FAILED", ""));
            return;
        }
        // The state stays at saving until a result arrives through onCloudSaved; until then new
        // requests are dropped.
        sendToCloud(kCloudBlobName, dump);
    } else if (cloudState_ == kLoading) {
        TimeManager::getInstance()->setTimeUpdateListener(nullptr);
        if (loadTransport_) loadTransport_();
        else engine::log("DataManager", "cloud load: nothing installed to start the load; it never ends");
    }
}

void DataManager::onTimeUpdateFailed() {
    // The state is left alone here; finishSave or finishLoad resets it once the posted step runs.
    TimeManager::getInstance()->setTimeUpdateListener(nullptr);
    const std::string text = LocaleManager::getInstance()->getString("TEXT_CLOUDSAVE_ERROR_CONNECT_FAILED", "");
    if (cloudState_ == kSaving) onCloudSaved(false, text);
    else if (cloudState_ == kLoading) onCloudLoaded(false, text);
}

// The plug-in answers on its own thread. Nothing of the manager is touched there: each result
// is copied into a main-thread step, and the steps run in the order the results came.
void DataManager::onCloudSaved(bool success, const std::string& error) {
    // The strings are captured by value because the caller's may be gone when the step runs;
    // capturing this is fine as the manager is never freed.
    engine::MainThreadQueue::getInstance().post([this, success, error] { finishSave(success, error); });
}

void DataManager::onCloudData(const std::string& name, const std::string& data) {
    engine::MainThreadQueue::getInstance().post([this, name, data] { judgeCloudData(name, data); });
}

void DataManager::onCloudLoaded(bool success, const std::string& error) {
    engine::MainThreadQueue::getInstance().post([this, success, error] { finishLoad(success, error); });
}

void DataManager::finishSave(bool success, const std::string& error) {
    // Idle before the listener is called, so the listener may start another save or load from
    // inside its callback.
    cloudState_ = kIdle;
    if (!listener_) return;
    if (success) listener_->onDataSaved(true, format("%d", cloudCode_));
    else listener_->onDataSaved(false, error);
}

void DataManager::judgeCloudData(const std::string& name, const std::string& data) {
    // An account may hold other saved games; they are skipped without touching the load status, so
    // they neither accept nor reject this load.
    if (name != kCloudBlobName) return;
    rapidjson::Document doc;
    doc.Parse(data.c_str(), data.size());
    // The order matters: members may be looked up only on an object, and the code must be known to
    // be a string before GetString is called below.
    if (doc.HasParseError() || !doc.IsObject() || !doc.HasMember(kKeyLastCloudSaveTime) ||
        !doc.HasMember(kKeyCloudCode) || !doc[kKeyCloudCode].IsString()) {
        engine::log("DataManager", "cloud load: the saved game is not a save of this game; ignored");
        loadStatus_ = kRejected;
        return;
    }
    const rapidjson::Value& codeText = doc[kKeyCloudCode];
    // The code was stored enciphered, so the dump carries its cipher text. If it does not
    // decipher, the text is "" and strtol gives 0.
    const std::string code = DataEncryptor::getInstance()->decrypt(
        std::string(codeText.GetString(), codeText.GetStringLength()), localSaveKey());
    cloudCode_ = int(std::strtol(code.c_str(), nullptr, 10));
    for (auto it = doc.MemberBegin(); it != doc.MemberEnd(); ++it) {
        // The game's own values are all kept as text; members of another JSON type are left out of
        // the restore.
        if (!it->value.IsString()) continue;
        // Explicit lengths keep any zero character inside a name or value. Nothing is written to
        // the store yet, since the load can still end in an error.
        pendingEntries_.emplace_back(std::string(it->name.GetString(), it->name.GetStringLength()),
                                     std::string(it->value.GetString(), it->value.GetStringLength()));
    }
    loadStatus_ = kAccepted;
}

void DataManager::finishLoad(bool success, const std::string& error) {
    cloudState_ = kIdle;
    // A restore lands whole or not at all, and only when the load ended well: after a failure
    // the player is told nothing changed, and the running game would save over a mix of both.
    if (success) {
        // The batch closes at the end of this block, so the store is flushed once and before the
        // listener hears of the success.
        SaveBatch batch;
        // Written with encrypted false because the entries are already in stored form; enciphering
        // again would make them unreadable to loadDataLocal. Keys the save does not contain keep
        // their present values.
        for (const auto& entry : pendingEntries_) saveDataLocal(entry.first, entry.second, false);
    } else if (!pendingEntries_.empty()) {
        engine::log("DataManager", "cloud load: ended with an error; the received save is dropped");
    }
    pendingEntries_.clear();
    if (!listener_) return;
    if (!success) listener_->onDataLoaded(false, error);
    else if (loadStatus_ == kAccepted) listener_->onDataLoaded(true, format("%d", cloudCode_));
    else listener_->onDataLoaded(false, LocaleManager::getInstance()->getString("TEXT_CLOUDSAVE_ERROR_NO_SAVED_DATA", ""));
}
