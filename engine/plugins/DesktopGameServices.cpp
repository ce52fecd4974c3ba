/*
 * Plays the part of an online game service with local files. A request posts a task to worker_,
 * and the task loads the JSON or save file it needs, changes it, writes it back whole and then
 * answers through the listener. Scores and achievements have no copy in memory, so the files are
 * their only state. The account also lives in fields that the getters read from the caller's
 * thread, and mutex_ guards those. That mutex is not recursive, so it must be released before
 * listener(), writeAccount() or a listener callback is called.
 */
#include "engine/plugins/DesktopGameServices.h"

#include <rapidjson/document.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <algorithm>
#include <random>
#include <vector>

#include "engine/base/Log.h"
#include "engine/io/FileUtils.h"
#include "engine/plugins/PluginFiles.h"

namespace engine {

namespace {

const char* const kTag = "DesktopGameServices";
const char* const kSavedSuffix = ".sav";

// A JSON object file; a missing or damaged file reads as an empty object.
rapidjson::Document readJsonObject(const std::string& path) {
    // The order of the tests matters: the text is parsed only after a successful read, and
    // IsObject() is asked only of a document that parsed. Valid JSON of another kind, such as
    // [1,2], also ends up as an empty object, so callers can use member functions without checking
    // the type.
    rapidjson::Document doc;
    std::string text;
    if (!PluginFiles::read(path, text) || doc.Parse(text.c_str()).HasParseError() ||
        !doc.IsObject()) {
        // Text that was read but is unusable is worth a log line; a file that gave no text passes
        // silently, as on a first run.
        if (!text.empty()) log(kTag, "ignoring damaged file %s", path.c_str());
        doc.SetObject();
    }
    return doc;
}

// The document is serialized completely in memory first, so the file is touched only once the
// whole text exists.
bool writeJson(const std::string& path, const rapidjson::Value& value) {
    rapidjson::StringBuffer buffer;
    rapidjson::Writer<rapidjson::StringBuffer> writer(buffer);
    value.Accept(writer);
    if (PluginFiles::writeAtomically(path, buffer.GetString())) return true;
    log(kTag, "could not write %s", path.c_str());
    return false;
}

// Passing the allocator makes RapidJSON copy the characters. The value therefore stays valid after
// `s` is gone, which matters for the temporary strings passed in below.
rapidjson::Value text(const std::string& s, rapidjson::Document::AllocatorType& allocator) {
    return rapidjson::Value(s.c_str(), static_cast<rapidjson::SizeType>(s.size()), allocator);
}

}  // namespace

// worker_ is the last member declared, so it is built after the fields its tasks use and destroyed
// before them. Keep it last.
DesktopGameServices::DesktopGameServices(const std::string& folder)
    : folder_((folder.empty() ? FileUtils::getInstance().getWritablePath() : folder) +
              "/game_services"),
      worker_("game-services") {}

// Queued tasks hold `this` and may still call the listener, so they have to finish before the
// members go. The listener must stay alive until then too.
DesktopGameServices::~DesktopGameServices() { worker_.waitIdle(); }

// Copies the pointer under the lock and releases the lock on return. Callbacks thus run unlocked,
// and a listener may call isSignedIn() or getPlayerId() from inside one.
GameServicesListener* DesktopGameServices::listener() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return listener_;
}

std::string DesktopGameServices::savedGamesFolder() const { return folder_ + "/saved"; }

// The listener is stored before the task is posted, so the silent sign-in can report to it. If the
// account file does not say signed in, no callback follows.
void DesktopGameServices::init(GameServicesListener* listener) {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        listener_ = listener;
    }
    worker_.post([this] {
        std::string playerId;
        if (readSignedIn(playerId)) signInOnWorker();
    });
}

// Returns the stored flag and, separately, the stored id. The id is filled in even when the flag
// is false, which lets a later sign-in find the same player again; without a string id, `playerId`
// is left as it was.
bool DesktopGameServices::readSignedIn(std::string& playerId) const {
    rapidjson::Document account = readJsonObject(folder_ + "/account.json");
    auto signedIn = account.FindMember("signedIn");
    auto id = account.FindMember("id");
    if (id != account.MemberEnd() && id->value.IsString()) playerId = id->value.GetString();
    return signedIn != account.MemberEnd() && signedIn->value.IsBool() && signedIn->value.GetBool();
}

// There is no account picker here, so the flag is ignored. Signing in while signed in repeats the
// steps and reports the connected status again.
void DesktopGameServices::signIn(bool) {
    worker_.post([this] { signInOnWorker(); });
}

void DesktopGameServices::signInOnWorker() {
    std::string playerId;
    // Only the id is wanted here; whether the file says signed in makes no difference.
    readSignedIn(playerId);
    // A first sign-in invents an id from 24 random bits, padded to six hex digits: 0xa1b2 becomes
    // "desktop-00a1b2". Scores are stored under this id, so it has to be kept from then on.
    if (playerId.empty()) {
        std::random_device device;
        std::uniform_int_distribution<unsigned> digits(0, 0xFFFFFF);
        char id[32];
        snprintf(id, sizeof id, "desktop-%06x", digits(device));
        playerId = id;
    }
    {
        // The block ends before writeAccount() and listener(), since both lock mutex_ themselves
        // and would deadlock inside it.
        std::lock_guard<std::mutex> lock(mutex_);
        signedIn_ = true;
        playerId_ = playerId;
        account_ = {
            {"id", playerId}, {"name", "Desktop Player"}, {"display_name", "Desktop Player"}};
    }
    writeAccount(true);
    if (auto* l = listener()) l->onConnectionStatusChanged(kStatusConnected);
}

// Writes the fields of account_ plus the flag, for example {"display_name":"Desktop
// Player","id":"desktop-00a1b2","name":"Desktop Player","signedIn":true}. The caller must not hold
// mutex_.
void DesktopGameServices::writeAccount(bool signedIn) {
    rapidjson::Document doc;
    doc.SetObject();
    auto& allocator = doc.GetAllocator();
    std::lock_guard<std::mutex> lock(mutex_);
    for (const auto& [key, value] : account_)
        doc.AddMember(text(key, allocator), text(value, allocator), allocator);
    doc.AddMember("signedIn", signedIn, allocator);
    writeJson(folder_ + "/account.json", doc);
}

void DesktopGameServices::signOut() {
    worker_.post([this] {
        {
            std::lock_guard<std::mutex> lock(mutex_);
            // Signing out twice does nothing the second time: no write and no callback.
            if (!signedIn_) return;
            signedIn_ = false;
            // account_ is deliberately not cleared along with the id: writeAccount(false) still
            // writes its "id", and the next sign-in reads it back from the file.
            playerId_.clear();
        }
        writeAccount(false);
        if (auto* l = listener()) l->onConnectionStatusChanged(kStatusDisconnected);
    });
}

bool DesktopGameServices::isSignedIn() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return signedIn_;
}

std::string DesktopGameServices::getPlayerId() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return signedIn_ ? playerId_ : std::string();
}

std::string DesktopGameServices::getPlayerAccountField(const std::string& field) const {
    std::lock_guard<std::mutex> lock(mutex_);
    auto it = account_.find(field);
    // account_ keeps its fields after a sign-out, so signedIn_ has to be tested as well as the
    // key.
    return signedIn_ && it != account_.end() ? it->second : std::string();
}

// Name and score are captured by value because the task outlives the call. Sign-in is tested when
// the task runs, not when the score is submitted.
void DesktopGameServices::submitScore(const std::string& name, long score) {
    worker_.post([this, name, score] {
        const std::string playerId = getPlayerId();
        if (playerId.empty()) {
            // The listener interface has no error call for scores, so the log is the only trace of
            // a dropped one.
            log(kTag, "score for %s dropped: not signed in", name.c_str());
            return;
        }
        const std::string path = folder_ + "/leaderboards.json";
        rapidjson::Document boards = readJsonObject(path);
        auto& allocator = boards.GetAllocator();
        if (!boards.HasMember(name.c_str()) || !boards[name.c_str()].IsObject()) {
            // AddMember does not look for an existing key, so an entry of the wrong type is
            // removed first to avoid a duplicate. Removing a missing key does nothing.
            boards.RemoveMember(name.c_str());
            boards.AddMember(text(name, allocator), rapidjson::Value(rapidjson::kObjectType),
                             allocator);
        }
        // Taken only after the board is sure to exist: operator[] needs the key to be present, and
        // adding a member can move the others and leave an earlier reference dangling.
        rapidjson::Value& board = boards[name.c_str()];
        auto entry = board.FindMember(playerId.c_str());
        bool best = true;
        if (entry != board.MemberEnd() && entry->value.IsInt64()) {
            // Only a higher score replaces the stored one. With 100 stored, 120 is a new best,
            // while another 100 is not.
            best = score > entry->value.GetInt64();
            if (best) entry->value.SetInt64(score);
        } else {
            board.RemoveMember(playerId.c_str());
            board.AddMember(text(playerId, allocator),
                            rapidjson::Value(static_cast<int64_t>(score)), allocator);
        }
        writeJson(path, boards);
        // The file holds one number per player and no dates, so the same flag answers for day,
        // week and all time.
        if (auto* l = listener()) l->onScoreSubmitted(name, score, best, best, best);
    });
}

namespace {

// Owns a copy of the id, so entries stay usable after the document they came from is destroyed.
struct Ranked {
    std::string playerId;
    int64_t score;
};

// The board's entries, best first.
std::vector<Ranked> rankedEntries(const rapidjson::Document& boards, const std::string& name) {
    std::vector<Ranked> entries;
    auto board = boards.FindMember(name.c_str());
    if (board == boards.MemberEnd() || !board->value.IsObject()) return entries;
    for (const auto& member : board->value.GetObject()) {
        // Members that are not integers are left out and so take up no rank.
        if (member.value.IsInt64())
            entries.push_back({member.name.GetString(), member.value.GetInt64()});
    }
    // Equal scores keep their order in the file: A 50, B 80, C 50 becomes B, A, C.
    std::stable_sort(entries.begin(), entries.end(),
                     [](const Ranked& a, const Ranked& b) { return a.score > b.score; });
    return entries;
}

}  // namespace

// Searches the ranked board for the player's id. timeSpan and collection do not filter anything;
// they go back to the listener so it can match the answer to its request.
void DesktopGameServices::getMyScore(const std::string& name, int timeSpan, int collection) {
    worker_.post([this, name, timeSpan, collection] {
        auto* l = listener();
        const std::string playerId = getPlayerId();
        if (playerId.empty()) {
            if (l)
                l->onMyScoreError(name, timeSpan, collection, kErrorNotSignedIn, "not signed in");
            return;
        }
        for (const Ranked& entry :
             rankedEntries(readJsonObject(folder_ + "/leaderboards.json"), name)) {
            if (entry.playerId == playerId) {
                if (l) l->onMyScore(name, timeSpan, collection, static_cast<long>(entry.score));
                return;
            }
        }
        // Reached both when the board does not exist and when the player has no score on it.
        if (l) l->onMyScoreError(name, timeSpan, collection, kErrorNoData, "no score");
    });
}

void DesktopGameServices::getPlayerCenteredScores(const std::string& name, int timeSpan,
                                                  int collection, int maxResults) {
    worker_.post([this, name, timeSpan, collection, maxResults] {
        auto* l = listener();
        const std::string playerId = getPlayerId();
        if (playerId.empty()) {
            if (l)
                l->onPlayerCenteredScoresError(name, timeSpan, collection, kErrorNotSignedIn,
                                               "not signed in");
            return;
        }
        const std::vector<Ranked> entries =
            rankedEntries(readJsonObject(folder_ + "/leaderboards.json"), name);
        const auto mine = std::find_if(entries.begin(), entries.end(),
                                       [&](const Ranked& e) { return e.playerId == playerId; });
        rapidjson::Document out;
        out.SetArray();
        auto& allocator = out.GetAllocator();
        // A player without a score gets an empty array through the normal callback, not an error
        // as in getMyScore.
        if (mine != entries.end()) {
            // A window of up to maxResults entries with the player's in the middle.
            const long count = std::max(1, maxResults);
            const long index = mine - entries.begin();
            // Near either end the window shifts instead of shrinking. With 10 entries and a count
            // of 5, index 0 gives 0 to 4, index 5 gives 3 to 7 and index 9 gives 5 to 9. With only
            // 3 entries the inner minimum is negative, so the outer maximum brings it to 0 and all
            // 3 are returned.
            const long first = std::max(
                0L, std::min(index - (count - 1) / 2, static_cast<long>(entries.size()) - count));
            const long last = std::min(static_cast<long>(entries.size()), first + count);
            for (long i = first; i < last; ++i) {
                rapidjson::Value item(rapidjson::kObjectType);
                // The rank counts from 1 over the whole board, not within the window.
                item.AddMember("rank", static_cast<int64_t>(i + 1), allocator);
                item.AddMember("score", entries[i].score, allocator);
                item.AddMember("playerId", text(entries[i].playerId, allocator), allocator);
                // Boards store ids only, so other players are shown by id.
                item.AddMember(
                    "name",
                    text(entries[i].playerId == playerId ? "Desktop Player" : entries[i].playerId,
                         allocator),
                    allocator);
                out.PushBack(item, allocator);
            }
        }
        rapidjson::StringBuffer buffer;
        rapidjson::Writer<rapidjson::StringBuffer> writer(buffer);
        out.Accept(writer);
        if (l) l->onPlayerCenteredScores(name, timeSpan, collection, buffer.GetString());
    });
}

void DesktopGameServices::showLeaderboard(const std::string& name) {
    // Captures the name alone, as the task only logs and needs neither the account nor the
    // listener.
    worker_.post([name] {
        log(kTag, "leaderboard %s would be shown", name.empty() ? "(all)" : name.c_str());
    });
}

void DesktopGameServices::unlockAchievement(const std::string& name) {
    worker_.post([this, name] {
        auto* l = listener();
        if (!isSignedIn()) {
            if (l) l->onAchievementUnlockError(name, kErrorNotSignedIn, "not signed in");
            return;
        }
        const std::string path = folder_ + "/achievements.json";
        rapidjson::Document achievements = readJsonObject(path);
        // HasMember must come before operator[], which requires the key to exist.
        const bool newly = !achievements.HasMember(name.c_str()) ||
                           !achievements[name.c_str()].IsObject() ||
                           !achievements[name.c_str()].HasMember("unlocked");
        if (newly) {
            achievements.RemoveMember(name.c_str());
            rapidjson::Value entry(rapidjson::kObjectType);
            entry.AddMember("unlocked", true, achievements.GetAllocator());
            achievements.AddMember(text(name, achievements.GetAllocator()), entry,
                                   achievements.GetAllocator());
            writeJson(path, achievements);
        }
        // A repeated unlock is still answered, with the flag false and the file left unwritten.
        if (l) l->onAchievementUnlocked(name, newly);
    });
}

void DesktopGameServices::incrementAchievement(const std::string& name, double steps) {
    worker_.post([this, name, steps] {
        auto* l = listener();
        if (!isSignedIn()) {
            if (l)
                l->onIncrementalAchievementStepError(name, steps, kErrorNotSignedIn,
                                                     "not signed in");
            return;
        }
        const std::string path = folder_ + "/achievements.json";
        rapidjson::Document achievements = readJsonObject(path);
        auto& allocator = achievements.GetAllocator();
        // `steps` is an increment: with 2.5 stored, a call with 1.5 stores and reports 4. The
        // first call stores the increment itself. No target is kept, so reaching one is never
        // reported from here.
        double total = steps;
        auto entry = achievements.FindMember(name.c_str());
        if (entry != achievements.MemberEnd() && entry->value.IsObject() &&
            entry->value.HasMember("steps") && entry->value["steps"].IsNumber()) {
            total += entry->value["steps"].GetDouble();
            entry->value["steps"].SetDouble(total);
        } else {
            achievements.RemoveMember(name.c_str());
            rapidjson::Value value(rapidjson::kObjectType);
            value.AddMember("steps", total, allocator);
            achievements.AddMember(text(name, allocator), value, allocator);
        }
        writeJson(path, achievements);
        if (l) l->onIncrementalAchievementStep(name, total);
    });
}

void DesktopGameServices::showAchievements() {
    worker_.post([] { log(kTag, "achievements would be shown"); });
}

void DesktopGameServices::saveGameData(const std::string& name, const void* data, size_t length) {
    // The bytes are copied before the call returns, so the caller may reuse its buffer at once.
    // Null data gives an empty saved game whatever the length.
    std::string bytes(static_cast<const char*>(data), data ? length : 0);
    worker_.post([this, name, bytes = std::move(bytes)] {
        auto* l = listener();
        if (!isSignedIn()) {
            if (l) l->onSaveGameData(false, "not signed in");
            return;
        }
        // The escaped name serves as the file name, and loadAllGameData turns it back with
        // unescapeName. The two must stay in step with the suffix.
        const bool ok = PluginFiles::writeAtomically(
            savedGamesFolder() + "/" + PluginFiles::escapeName(name) + kSavedSuffix, bytes);
        if (!ok) log(kTag, "could not store the saved game %s", name.c_str());
        if (l) l->onSaveGameData(ok, ok ? "" : "could not store the saved game");
    });
}

void DesktopGameServices::loadAllGameData() {
    worker_.post([this] {
        auto* l = listener();
        if (!isSignedIn()) {
            if (l) l->onLoadGameData(nullptr, "not signed in");
            return;
        }
        const std::string suffix = kSavedSuffix;
        for (const std::string& file : PluginFiles::listFiles(savedGamesFolder())) {
            // The length is tested first because the subtraction after it would wrap for shorter
            // names. "slot1.sav" passes with the stem "slot1"; a bare ".sav" has no stem and is
            // skipped.
            if (file.size() <= suffix.size() ||
                file.compare(file.size() - suffix.size(), suffix.size(), suffix) != 0)
                continue;
            SavedGame saved;
            if (!PluginFiles::unescapeName(file.substr(0, file.size() - suffix.size()), saved.name))
                continue;
            if (!PluginFiles::read(savedGamesFolder() + "/" + file, saved.data)) continue;
            // `saved` lives for this one pass of the loop, so a listener must copy what it wants
            // to keep.
            if (l) l->onLoadGameData(&saved, "");
        }
        // The closing null call comes even when there were no saved games, so a listener can rely
        // on it to end its loading state.
        if (l) l->onLoadGameData(nullptr, "");
    });
}

void DesktopGameServices::waitIdle() { worker_.waitIdle(); }

}  // namespace engine
