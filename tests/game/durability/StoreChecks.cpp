/*
 * Prepares and examines a game's key-value store from outside the running game. Seeding goes
 * through the process-wide store and DataManager, so values are written by the game's own save
 * path, while erasing and inspecting open a separate store object on the same file. Inspection
 * deciphers the text values with the local save key from Settings, then checks the number of
 * entries read against a direct SQL count.
 */
#include "StoreChecks.h"

#include <sqlite3.h>

#include <fstream>
#include <sstream>

#include "engine/storage/KeyValueStore.h"
#include "services/DataEncryptor.h"
#include "services/DataManager.h"
#include "services/Settings.h"

namespace durability {

namespace {

std::string localSaveKey() { return Settings::getInstance()->get("localSaveKey"); }

// Keys the game keeps as plain text; every other text value is enciphered.
bool isPlainTextKey(const std::string& key) {
    return key == "device_id" || key == "KEY_SOCIAL_MEDIA_PROMOTION_SHOW_COUNT" ||
           key == "KEY_SOCIAL_MEDIA_PROMOTION_TIME";
}

// Counts over a separate read-only connection, bypassing KeyValueStore; -1 means the open or the
// query failed.
long long rowCount(const std::string& file) {
    sqlite3* db = nullptr;
    long long count = -1;
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt* select = nullptr;
        if (sqlite3_prepare_v2(db, "SELECT count(*) FROM kv", -1, &select, nullptr) == SQLITE_OK &&
            sqlite3_step(select) == SQLITE_ROW) {
            count = sqlite3_column_int64(select, 0);
        }
        sqlite3_finalize(select);
    }
    sqlite3_close_v2(db);
    return count;
}

}  // namespace

void seedFinishedGame(const std::string& folder, const std::map<std::string, std::string>& values) {
    engine::KeyValueStore::openInstance(folder);
    DataManager* data = DataManager::getInstance();
    data->saveData("KEY_TUTORIAL_INDEX", 2, true);
    for (const auto& entry : values) data->saveData(entry.first, entry.second, true);
    // Dropping the instance ends this process's use of the store before a caller starts the game
    // on the same folder.
    engine::KeyValueStore::resetInstance();
}

void eraseKey(const std::string& folder, const std::string& key) {
    engine::KeyValueStore store(folder + "/" + engine::KeyValueStore::fileName());
    store.deleteKey(key);
    store.flush();
}

std::string decipher(const std::string& stored) { return DataEncryptor::getInstance()->decrypt(stored, localSaveKey()); }

StoreReport inspectStore(const std::string& folder) {
    StoreReport report;
    const std::string file = folder + "/" + engine::KeyValueStore::fileName();
    const std::string emptyCipher = DataEncryptor::getInstance()->encrypt("", localSaveKey());
    {
        engine::KeyValueStore store(file);
        // A store that is not persistent counts as recovered too, so callers test one flag for
        // both.
        report.recovered = store.wasRecovered() || !store.isPersistent();
        const auto entries = store.getAllEntries();
        for (const auto& entry : entries) {
            if (entry.type != engine::KeyValueStore::Type::Text) continue;
            report.texts[entry.key] = entry.text;
            if (isPlainTextKey(entry.key)) {
                report.deciphered[entry.key] = entry.text;
                continue;
            }
            const std::string plain = decipher(entry.text);
            // An empty result can mean failure or a value saved empty, so stored text that is
            // itself empty or equals the enciphered empty string is not reported.
            if (plain.empty() && !entry.text.empty() && entry.text != emptyCipher) report.damaged += entry.key + " ";
            report.deciphered[entry.key] = plain;
        }
        const long long rows = rowCount(file);
        // With 12 rows and 11 entries this adds "(12 rows, 11 read) "; a failed count of -1 never
        // matches, so it is reported as well.
        if (rows != static_cast<long long>(entries.size())) {
            report.damaged += "(" + std::to_string(rows) + " rows, " + std::to_string(entries.size()) + " read) ";
        }
    }
    return report;
}

std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

}  // namespace durability
