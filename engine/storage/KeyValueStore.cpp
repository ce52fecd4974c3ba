/*
 * Keeps typed key-value pairs in memory and saves them to an SQLite table in batches. Opening
 * checks the file and loads its rows into values_; from then on reads are answered from that map
 * alone. Setters store each value as text with its type, changing values_ at once and queueing the
 * change in pending_ until flush() writes the queue in one transaction. A damaged file is moved
 * aside and replaced once, and without a usable file the store works from memory. mutex_ guards
 * both maps and is not recursive, so a method holding it must not call a public one.
 */
#include "engine/storage/KeyValueStore.h"

#include <sqlite3.h>

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <limits>

#include <rapidjson/document.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include "engine/base/Log.h"
#include "engine/io/FileUtils.h"

namespace engine {
namespace {

const char* kTag = "KeyValueStore";

// Guards the gInstance pointer only; calls on the store itself are covered by its own mutex_.
std::mutex gInstanceMutex;
std::unique_ptr<KeyValueStore> gInstance;

// A number as JSON writes one: -?(0|[1-9][0-9]*)(.[0-9]+)?([eE][+-]?[0-9]+)? and nothing
// else. strtod alone also takes hex, "+5", ".5", "inf" and stops at a zero byte, none of which
// may pass into the store's dump.
bool isPlainNumber(const std::string& text) {
    size_t i = 0;
    const size_t n = text.size();
    // Steps over a run of digits and reports whether there was one, so "-", "1." and "1e" fail for
    // want of digits.
    auto digits = [&] {
        size_t start = i;
        while (i < n && text[i] >= '0' && text[i] <= '9') ++i;
        return i > start;
    };
    if (i < n && text[i] == '-') ++i;
    // Nothing but a fraction or exponent may follow a leading zero: "012" stops at i = 1 and fails
    // the final length check.
    if (i < n && text[i] == '0') {
        ++i;
    } else if (!digits()) {
        return false;
    }
    if (i < n && text[i] == '.') {
        ++i;
        if (!digits()) return false;
    }
    if (i < n && (text[i] == 'e' || text[i] == 'E')) {
        ++i;
        if (i < n && (text[i] == '+' || text[i] == '-')) ++i;
        if (!digits()) return false;
    }
    return i == n;
}

bool parseWholeDouble(const std::string& text, double& out) {
    if (!isPlainNumber(text)) return false;
    const char* begin = text.c_str();
    char* end = nullptr;
    // strtod sets errno on a range error but does not clear it, so an old value would make a good
    // number fail. "1e999" passes the grammar and is refused here by ERANGE.
    errno = 0;
    double v = std::strtod(begin, &end);
    if (end != begin + text.size() || errno == ERANGE || !std::isfinite(v)) return false;
    out = v;
    return true;
}

// A float entry must also stay finite as a float: "1e39" is a double, but as a float infinity.
bool parseWholeFloat(const std::string& text, double& out) {
    return parseWholeDouble(text, out) && std::fabs(out) <= std::numeric_limits<float>::max();
}

// Leaves `out` untouched on failure. "12px" fails because parsing stops at the "p"; "3000000000"
// fits a long long but fails the int range check.
bool parseWholeInt(const std::string& text, int& out) {
    if (text.empty()) return false;
    const char* begin = text.c_str();
    char* end = nullptr;
    errno = 0;
    long long v = std::strtoll(begin, &end, 10);
    if (end == begin || *end != '\0' || errno == ERANGE) return false;
    if (v < std::numeric_limits<int>::min() || v > std::numeric_limits<int>::max()) return false;
    out = static_cast<int>(v);
    return true;
}

// Converting a double outside the int range is undefined, so getInt() asks here first. Both limits
// are exact as doubles; 2147483647.5 is refused.
bool doubleFitsInt(double v) {
    return std::isfinite(v) && v >= std::numeric_limits<int>::min() &&
           v <= std::numeric_limits<int>::max();
}

std::string formatNumber(const char* fmt, double v) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, fmt, v);
    return buffer;
}

// The numeric value of a typed entry; false for text.
bool numericValue(KeyValueStore::Type type, const std::string& text, double& out) {
    if (type == KeyValueStore::Type::Text) return false;
    return parseWholeDouble(text, out);
}

// Whether `text` is the canonical form of a value of `type`, as setEntry() accepts it.
bool isValidText(KeyValueStore::Type type, const std::string& text) {
    double d = 0;
    int i = 0;
    switch (type) {
        case KeyValueStore::Type::Text: return true;
        case KeyValueStore::Type::Bool: return text == "0" || text == "1";
        case KeyValueStore::Type::Int: return parseWholeInt(text, i);
        case KeyValueStore::Type::Float: return parseWholeFloat(text, d);
        case KeyValueStore::Type::Double: return parseWholeDouble(text, d);
    }
    return false;
}

bool isDamageCode(int rc) {
    // Extended codes keep the primary code in their low byte: SQLITE_CORRUPT_VTAB is 267, and 267
    // & 0xff gives 11, SQLITE_CORRUPT.
    int primary = rc & 0xff;
    return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB;
}

// Frees SQLite's message, since the caller owns it; callers report from the result code or the
// connection instead.
bool exec(sqlite3* db, const char* sql, int* rcOut = nullptr) {
    char* err = nullptr;
    int rc = sqlite3_exec(db, sql, nullptr, nullptr, &err);
    if (rcOut) *rcOut = rc;
    if (err) sqlite3_free(err);
    return rc == SQLITE_OK;
}

}  // namespace

const char* KeyValueStore::fileName() { return "userdata.sqlite"; }

// The lock covers construction, so two threads making the first call cannot open two stores.
KeyValueStore& KeyValueStore::getInstance() {
    std::lock_guard<std::mutex> lock(gInstanceMutex);
    if (!gInstance) {
        std::string folder = FileUtils::getInstance().getWritablePath();
        gInstance = std::make_unique<KeyValueStore>(folder + fileName());
    }
    return *gInstance;
}

KeyValueStore& KeyValueStore::openInstance(const std::string& folder) {
    std::lock_guard<std::mutex> lock(gInstanceMutex);
    // The old store must go first: its destructor flushes and closes, and a new store on the same
    // file would otherwise load rows before those changes were written. References to the old
    // store end here.
    gInstance.reset();
    std::string path = folder;
    if (!path.empty() && path.back() != '/') path += '/';
    gInstance = std::make_unique<KeyValueStore>(path + fileName());
    return *gInstance;
}

void KeyValueStore::resetInstance() {
    std::lock_guard<std::mutex> lock(gInstanceMutex);
    gInstance.reset();
}

// These names are also the prefixes getString() puts before non-text values, so changing one
// changes what callers read.
const char* KeyValueStore::typeName(Type type) {
    switch (type) {
        case Type::Text: return "text";
        case Type::Bool: return "bool";
        case Type::Int: return "int";
        case Type::Float: return "float";
        case Type::Double: return "double";
    }
    return "unknown";
}

KeyValueStore::KeyValueStore(const std::string& filePath) : filePath_(filePath) { open(); }

KeyValueStore::~KeyValueStore() {
    // flush() needs the connection and the prepared statements, so it has to run before close().
    flush();
    close();
}

// ---- opening, damage and closing ----

void KeyValueStore::open() {
    std::error_code ec;
    std::filesystem::path parent = std::filesystem::path(filePath_).parent_path();
    // A failure here is not checked; the folder is then lacking and tryOpen() reports the file as
    // unusable.
    if (!parent.empty()) std::filesystem::create_directories(parent, ec);

    std::string why;
    OpenResult result = tryOpen(why);
    if (result == OpenResult::Damaged) {
        // The connection is released before the file is renamed. values_ is cleared because
        // loadRows() may have taken in some rows before it hit the damage.
        close();
        values_.clear();
        moveAside();
        log(kTag, "store file %s is damaged (%s); moved it to %s and started a fresh store",
            filePath_.c_str(), why.c_str(), movedAsidePath_.c_str());
        recovered_ = true;
        // The second attempt is the last, so a path that keeps failing cannot cause a loop.
        result = tryOpen(why);
    }
    if (result != OpenResult::Ok) {
        // Also reached when the second attempt finds damage. With db_ null, flush() returns false
        // while changes are pending, and they stay queued.
        close();
        log(kTag, "cannot use store file %s (%s); values are kept in memory only",
            filePath_.c_str(), why.c_str());
    }
}

KeyValueStore::OpenResult KeyValueStore::tryOpen(std::string& why) {
    int rc = sqlite3_open_v2(filePath_.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE,
                             nullptr);
    // The connection's message is more exact than the code's general text, but there is no
    // connection when SQLite could not allocate one.
    auto fail = [&](int code) {
        why = db_ ? sqlite3_errmsg(db_) : sqlite3_errstr(code);
        return isDamageCode(code) ? OpenResult::Damaged : OpenResult::Unusable;
    };
    // SQLite does not read the file on opening, so one that is not a database usually passes here
    // and is caught by the statements below. db_ may be set even on failure, so open() calls
    // close() in that case too.
    if (rc != SQLITE_OK) return fail(rc);
    sqlite3_extended_result_codes(db_, 1);
    // Waits up to two seconds for another connection's lock before a statement fails as busy.
    sqlite3_busy_timeout(db_, 2000);

    // WAL with synchronous=NORMAL keeps every committed transaction across a crash of the
    // process and costs no disk sync per commit; a power cut may lose the last commits but
    // never corrupts the file.
    if (!exec(db_, "PRAGMA journal_mode=WAL", &rc)) return fail(rc);
    if (!exec(db_, "PRAGMA synchronous=NORMAL", &rc)) return fail(rc);

    sqlite3_stmt* check = nullptr;
    rc = sqlite3_prepare_v2(db_, "PRAGMA quick_check", -1, &check, nullptr);
    if (rc != SQLITE_OK) return fail(rc);
    rc = sqlite3_step(check);
    // quick_check yields a single row "ok" for a sound file and otherwise rows describing
    // problems, of which the first is enough for the log.
    std::string verdict;
    if (rc == SQLITE_ROW) {
        const unsigned char* t = sqlite3_column_text(check, 0);
        verdict = t ? reinterpret_cast<const char*>(t) : "";
    }
    // Finalized before any return, so that no statement is left open on the connection; rc still
    // holds the result of the step.
    sqlite3_finalize(check);
    if (rc != SQLITE_ROW) return fail(rc);
    if (verdict != "ok") {
        why = "integrity check: " + verdict;
        return OpenResult::Damaged;
    }

    // The type column holds the number of the Type enumerator, so reordering Type would change the
    // meaning of rows already stored.
    if (!exec(db_,
              "CREATE TABLE IF NOT EXISTS kv (key TEXT PRIMARY KEY NOT NULL, "
              "type INTEGER NOT NULL, value TEXT NOT NULL) WITHOUT ROWID",
              &rc))
        return fail(rc);
    // Any failure to read the rows counts as damage, whatever its code, including a kv table that
    // lacks the expected columns.
    if (!loadRows(why)) return OpenResult::Damaged;

    // Both statements stay prepared until close(), and flush() reuses them for each row.
    rc = sqlite3_prepare_v2(db_, "INSERT OR REPLACE INTO kv (key, type, value) VALUES (?, ?, ?)",
                            -1, &upsert_, nullptr);
    if (rc != SQLITE_OK) return fail(rc);
    rc = sqlite3_prepare_v2(db_, "DELETE FROM kv WHERE key = ?", -1, &erase_, nullptr);
    if (rc != SQLITE_OK) return fail(rc);
    return OpenResult::Ok;
}

bool KeyValueStore::loadRows(std::string& why) {
    sqlite3_stmt* select = nullptr;
    if (sqlite3_prepare_v2(db_, "SELECT key, type, value FROM kv", -1, &select, nullptr) !=
        SQLITE_OK) {
        why = sqlite3_errmsg(db_);
        return false;
    }
    int rc;
    while ((rc = sqlite3_step(select)) == SQLITE_ROW) {
        // Lengths from SQLite, not from a terminating zero: a text may hold zero bytes.
        const unsigned char* k = sqlite3_column_text(select, 0);
        const size_t keyBytes = static_cast<size_t>(sqlite3_column_bytes(select, 0));
        const unsigned char* v = sqlite3_column_text(select, 2);
        const size_t textBytes = static_cast<size_t>(sqlite3_column_bytes(select, 2));
        int type = sqlite3_column_int(select, 1);
        // SQLite's text pointers last only until the next step, so the bytes are copied now.
        std::string key = k ? std::string(reinterpret_cast<const char*>(k), keyBytes) : "";
        std::string text = v ? std::string(reinterpret_cast<const char*>(v), textBytes) : "";
        // The number is checked before the cast, as a row may hold one that matches no Type. A row
        // that fails is skipped and does not stop the load.
        if (type < 0 || type > static_cast<int>(Type::Double) ||
            !isValidText(static_cast<Type>(type), text)) {
            log(kTag, "skipping stored key \"%s\": value of type %d does not read as its type",
                key.c_str(), type);
            continue;
        }
        values_[key] = Value{static_cast<Type>(type), text};
    }
    // The message is read before the statement is finalized. On failure values_ may be partly
    // filled, and open() clears it.
    if (rc != SQLITE_DONE) why = sqlite3_errmsg(db_);
    sqlite3_finalize(select);
    return rc == SQLITE_DONE;
}

void KeyValueStore::close() {
    if (upsert_) sqlite3_finalize(upsert_);
    if (erase_) sqlite3_finalize(erase_);
    // Null pointers let close() run again, as it does in the destructor after a failed open. The
    // tests above allow for a tryOpen() that stopped before preparing the statements.
    upsert_ = erase_ = nullptr;
    if (db_) sqlite3_close_v2(db_);
    db_ = nullptr;
}

void KeyValueStore::moveAside() {
    char stamp[32];
    std::time_t now = std::time(nullptr);
    std::tm tm{};
    localtime_r(&now, &tm);
    std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &tm);
    std::string base = filePath_ + ".damaged-" + stamp;
    std::string target = base;
    std::error_code ec;
    // The stamp is exact only to the second, so a name already taken gets "-2", then "-3" and so
    // on, and no earlier damaged file is overwritten.
    for (int n = 2; std::filesystem::exists(target, ec); ++n) target = base + "-" + std::to_string(n);
    std::filesystem::rename(filePath_, target, ec);
    if (ec) {
        log(kTag, "could not move %s aside: %s", filePath_.c_str(), ec.message().c_str());
        return;
    }
    // The journal files belong to the damaged file; keep them next to it.
    for (const char* suffix : {"-wal", "-shm"}) {
        std::string from = filePath_ + suffix;
        if (std::filesystem::exists(from, ec)) std::filesystem::rename(from, target + suffix, ec);
    }
    // Set only after the main file has been renamed, so a non-empty path names a file that was
    // really moved.
    movedAsidePath_ = target;
}

// ---- reads ----

const KeyValueStore::Value* KeyValueStore::find(const std::string& key) const {
    // The caller must hold mutex_ and must not keep the pointer after releasing it, since a write
    // may change or erase the entry.
    auto it = values_.find(key);
    return it == values_.end() ? nullptr : &it->second;
}

bool KeyValueStore::getBool(const std::string& key, bool defaultValue) const {
    std::lock_guard<std::mutex> lock(mutex_);
    const Value* v = find(key);
    if (!v) return defaultValue;
    double d = 0;
    // Typed entries are true for any non-zero number. Text counts only as one of the four words
    // below; other text gives the default.
    if (numericValue(v->type, v->text, d)) return d != 0;
    if (v->text == "true" || v->text == "1") return true;
    if (v->text == "false" || v->text == "0") return false;
    return defaultValue;
}

int KeyValueStore::getInt(const std::string& key, int defaultValue) const {
    std::lock_guard<std::mutex> lock(mutex_);
    const Value* v = find(key);
    if (!v) return defaultValue;
    int i = 0;
    // Tried for all types, so the text "42" reads as 42. The fallback is for typed numbers: a
    // double "2.7" is cut to 2 and "1e3" gives 1000, while the text "2.7" gives the default.
    if (parseWholeInt(v->text, i)) return i;
    double d = 0;
    if (numericValue(v->type, v->text, d) && doubleFitsInt(d)) return static_cast<int>(d);
    return defaultValue;
}

float KeyValueStore::getFloat(const std::string& key, float defaultValue) const {
    std::lock_guard<std::mutex> lock(mutex_);
    const Value* v = find(key);
    if (!v) return defaultValue;
    // Parsed directly as a float to get back the stored value without rounding first to double and
    // then to float.
    if (v->type == Type::Float) return std::strtof(v->text.c_str(), nullptr);
    double d = 0;
    return parseWholeDouble(v->text, d) ? static_cast<float>(d) : defaultValue;
}

double KeyValueStore::getDouble(const std::string& key, double defaultValue) const {
    std::lock_guard<std::mutex> lock(mutex_);
    const Value* v = find(key);
    if (!v) return defaultValue;
    // Goes through float so that the result equals the float that was set: 0.1f is stored as
    // "0.100000001" and reads as 0.10000000149011612, the same as widening the float itself.
    if (v->type == Type::Float) return std::strtof(v->text.c_str(), nullptr);
    double d = 0;
    return parseWholeDouble(v->text, d) ? d : defaultValue;
}

std::string KeyValueStore::getString(const std::string& key, const std::string& defaultValue) const {
    std::lock_guard<std::mutex> lock(mutex_);
    const Value* v = find(key);
    if (!v) return defaultValue;
    if (v->type == Type::Text) return v->text;
    // A value of another type is not hidden behind the default: an int 5 reads as "int:5".
    return std::string(typeName(v->type)) + ":" + v->text;
}

bool KeyValueStore::hasKey(const std::string& key) const {
    std::lock_guard<std::mutex> lock(mutex_);
    return find(key) != nullptr;
}

std::optional<KeyValueStore::Type> KeyValueStore::typeOf(const std::string& key) const {
    std::lock_guard<std::mutex> lock(mutex_);
    const Value* v = find(key);
    if (!v) return std::nullopt;
    return v->type;
}

// ---- writes ----

void KeyValueStore::put(const std::string& key, Type type, std::string text) {
    std::lock_guard<std::mutex> lock(mutex_);
    auto it = values_.find(key);
    // values_ already includes queued changes, so this compares with the latest value. Setting the
    // same value again queues nothing and costs no write.
    if (it != values_.end() && it->second.type == type && it->second.text == text) return;
    Value value{type, std::move(text)};
    // pending_ holds one change per key, so ten writes to a key before a flush become one row. The
    // copy is made before the move below empties `value`.
    pending_[key] = value;
    values_[key] = std::move(value);
}

void KeyValueStore::setBool(const std::string& key, bool value) {
    put(key, Type::Bool, value ? "1" : "0");
}

void KeyValueStore::setInt(const std::string& key, int value) {
    put(key, Type::Int, std::to_string(value));
}

void KeyValueStore::setFloat(const std::string& key, float value) {
    putNumber(key, Type::Float, value);
}

void KeyValueStore::setDouble(const std::string& key, double value) {
    putNumber(key, Type::Double, value);
}

void KeyValueStore::putNumber(const std::string& key, Type type, double value) {
    // Infinity and NaN have no form that isPlainNumber() accepts, so they are refused and the
    // earlier value stays.
    if (!std::isfinite(value)) {
        log(kTag, "not storing a non-finite %s under \"%s\"", typeName(type), key.c_str());
        return;
    }
    // Nine digits identify any float and seventeen any double: 0.1f becomes "0.100000001" and 0.1
    // becomes "0.10000000000000001".
    put(key, type, formatNumber(type == Type::Float ? "%.9g" : "%.17g", value));
}

void KeyValueStore::setString(const std::string& key, const std::string& value) {
    put(key, Type::Text, value);
}

void KeyValueStore::deleteKey(const std::string& key) {
    std::lock_guard<std::mutex> lock(mutex_);
    if (values_.erase(key) == 0) return;
    // An empty optional stands for a deletion and replaces a write still waiting for this key. A
    // key that was never saved leads to a DELETE that matches no row.
    pending_[key] = std::nullopt;
}

size_t KeyValueStore::pendingWrites() const {
    std::lock_guard<std::mutex> lock(mutex_);
    // Counts the changed keys, not the calls that changed them.
    return pending_.size();
}

bool KeyValueStore::flush() {
    std::lock_guard<std::mutex> lock(mutex_);
    // Nothing to write is a success, even for a store without a file.
    if (pending_.empty()) return true;
    if (!db_) return false;

    int rc = SQLITE_OK;
    // IMMEDIATE takes the write lock at the start, so a busy file is noticed before any row is
    // written. mutex_ is held throughout, and other calls that need it wait, including for the
    // busy timeout.
    if (!exec(db_, "BEGIN IMMEDIATE", &rc)) {
        log(kTag, "flush could not begin a transaction: %s", sqlite3_errstr(rc));
        return false;
    }
    for (const auto& [key, value] : pending_) {
        sqlite3_stmt* stmt = value ? upsert_ : erase_;
        // SQLite refuses to bind to a statement that has been stepped and not reset.
        sqlite3_reset(stmt);
        sqlite3_bind_text(stmt, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
        if (value) {
            sqlite3_bind_int(stmt, 2, static_cast<int>(value->type));
            sqlite3_bind_text(stmt, 3, value->text.data(), static_cast<int>(value->text.size()),
                              SQLITE_TRANSIENT);
        }
        rc = sqlite3_step(stmt);
        // Ends the statement before COMMIT; rc keeps the step's own result, which decides whether
        // the batch goes on.
        sqlite3_reset(stmt);
        if (rc != SQLITE_DONE) break;
    }
    if (rc == SQLITE_DONE || rc == SQLITE_OK) {
        if (exec(db_, "COMMIT", &rc)) {
            // The queue is emptied only once the commit has succeeded; until then it is the sole
            // record of what is not yet saved.
            pending_.clear();
            return true;
        }
    }
    log(kTag, "flush of %zu keys failed: %s; they stay pending", pending_.size(),
        sqlite3_errstr(rc));
    // Undoes the rows already written, so the file never shows half a batch and a later flush()
    // can send the whole queue again.
    exec(db_, "ROLLBACK");
    return false;
}

// ---- enumeration ----

std::vector<KeyValueStore::Entry> KeyValueStore::getAllEntries() const {
    // Returns copies taken under the lock, including changes not yet flushed, so callers can walk
    // them while others write.
    std::lock_guard<std::mutex> lock(mutex_);
    std::vector<Entry> out;
    out.reserve(values_.size());
    for (const auto& [key, value] : values_) out.push_back(Entry{key, value.type, value.text});
    return out;
}

bool KeyValueStore::setEntry(const Entry& entry) {
    // put() stores its text unchecked, so text from outside has to be tested here before it can
    // enter the maps.
    if (!isValidText(entry.type, entry.text)) {
        log(kTag, "refusing entry \"%s\": \"%s\" is not a %s", entry.key.c_str(),
            entry.text.c_str(), typeName(entry.type));
        return false;
    }
    put(entry.key, entry.type, entry.text);
    return true;
}

std::string KeyValueStore::toJsonString() const {
    rapidjson::StringBuffer buffer;
    rapidjson::Writer<rapidjson::StringBuffer> writer(buffer);
    writer.StartObject();
    // getAllEntries() takes the lock and returns a copy, so mutex_ must not be held here and
    // writers are not blocked while the text is built.
    for (const Entry& e : getAllEntries()) {
        writer.Key(e.key.c_str(), static_cast<rapidjson::SizeType>(e.key.size()));
        switch (e.type) {
            case Type::Text:
                writer.String(e.text.c_str(), static_cast<rapidjson::SizeType>(e.text.size()));
                break;
            case Type::Bool: writer.Bool(e.text == "1"); break;
            case Type::Int: writer.Int(std::atoi(e.text.c_str())); break;
            // Through the writer's own number form (the shortest that reads back as the same
            // double), never the stored text: the dump must be JSON whatever a row holds. The
            // float widened to double reads back as the same float and the same double.
            case Type::Float: writer.Double(static_cast<double>(std::strtof(e.text.c_str(), nullptr))); break;
            case Type::Double: writer.Double(std::strtod(e.text.c_str(), nullptr)); break;
        }
    }
    writer.EndObject();
    return buffer.GetString();
}

int KeyValueStore::setFromJsonString(const std::string& json) {
    rapidjson::Document doc;
    doc.Parse(json.c_str(), json.size());
    // Checked before the first write, so malformed text changes nothing. A valid object is merged
    // in: keys it does not name keep their values.
    if (doc.HasParseError() || !doc.IsObject()) {
        log(kTag, "not restoring: the text is not a JSON object");
        return -1;
    }
    int written = 0;
    for (auto it = doc.MemberBegin(); it != doc.MemberEnd(); ++it) {
        // Built with its length, so a key containing a zero byte is not cut short.
        std::string key(it->name.GetString(), it->name.GetStringLength());
        const rapidjson::Value& v = it->value;
        if (v.IsString()) {
            setString(key, std::string(v.GetString(), v.GetStringLength()));
        } else if (v.IsBool()) {
            setBool(key, v.GetBool());
        } else if (v.IsInt()) {
            setInt(key, v.GetInt());
        } else if (v.IsNumber()) {
            setDouble(key, v.GetDouble());
        } else {
            log(kTag, "not restoring \"%s\": its JSON value is not a string, bool or number",
                key.c_str());
            continue;
        }
        // Counts the accepted members, including those whose value was already the same. They
        // reach the file at the next flush().
        ++written;
    }
    return written;
}

}  // namespace engine
