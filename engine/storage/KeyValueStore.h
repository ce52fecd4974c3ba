#pragma once
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

// The engine's persistent key-value store: a flat map from key to a typed value, kept in an
// SQLite file (WAL mode) in the writable folder.
//
// Every value is held in memory, so reads never touch the disk. Writes change memory at once
// and are remembered until flush(), which commits all of them in one transaction. A store file
// that SQLite reports as damaged is moved aside (never deleted) and a fresh store starts.
// Not meant to be shared between threads, but every operation takes a lock, so a stray call
// from another thread cannot corrupt it.
class KeyValueStore {
public:
    // The kind of a stored value. Stored in the file as its number: keep the values.
    enum class Type { Text = 0, Bool = 1, Int = 2, Float = 3, Double = 4 };

    // One stored key with its type and its value in canonical text form ("1"/"0" for a bool,
    // decimal for an int, enough digits to read a float or double back bit for bit).
    struct Entry {
        std::string key;
        Type type = Type::Text;
        std::string text;
        bool operator==(const Entry& o) const {
            return key == o.key && type == o.type && text == o.text;
        }
    };

    // The process-wide store: "userdata.sqlite" in FileUtils' writable folder, opened on first
    // use. The reference stays valid until resetInstance() or openInstance().
    static KeyValueStore& getInstance();

    // Replaces the process-wide store with one kept in `folder` (tests, tools). Unflushed writes
    // of the previous store are flushed first.
    static KeyValueStore& openInstance(const std::string& folder);

    // Flushes and closes the process-wide store; the next getInstance() opens it again.
    static void resetInstance();

    // The file name of the store inside its folder.
    static const char* fileName();

    // Opens (or creates) the store file at `filePath`. Never fails: a file that cannot be used
    // leaves a store that works in memory only and logs why.
    explicit KeyValueStore(const std::string& filePath);

    // Flushes pending writes and closes the file.
    ~KeyValueStore();

    KeyValueStore(const KeyValueStore&) = delete;
    KeyValueStore& operator=(const KeyValueStore&) = delete;

    // Typed reads. A missing key gives `defaultValue`. Numbers convert between the numeric
    // types; a text value is read as a number only when the whole text is one.
    bool getBool(const std::string& key, bool defaultValue = false) const;
    int getInt(const std::string& key, int defaultValue = 0) const;
    float getFloat(const std::string& key, float defaultValue = 0.0f) const;
    double getDouble(const std::string& key, double defaultValue = 0.0) const;

    // The text of a text value. A typed value reads as its type name, a colon and its value
    // ("int:5"), which no number parser takes for a number.
    std::string getString(const std::string& key, const std::string& defaultValue = "") const;

    // Typed writes: replace the key's value and type in memory; stored at the next flush().
    void setBool(const std::string& key, bool value);
    void setInt(const std::string& key, int value);
    void setFloat(const std::string& key, float value);
    void setDouble(const std::string& key, double value);
    void setString(const std::string& key, const std::string& value);

    // Whether the key holds a value, and which type it has.
    bool hasKey(const std::string& key) const;
    std::optional<Type> typeOf(const std::string& key) const;

    // Removes a key; stored at the next flush().
    void deleteKey(const std::string& key);

    // Commits every write since the last flush in one transaction. False (and logged) when the
    // file could not be written; the writes stay pending and the next flush tries again.
    bool flush();

    // Number of keys whose change waits for flush().
    size_t pendingWrites() const;

    // Every stored key with its typed value, ordered by key.
    std::vector<Entry> getAllEntries() const;

    // Writes one entry back exactly as getAllEntries() gave it. False for a value text that
    // does not read as its type (nothing is written then).
    bool setEntry(const Entry& entry);

    // One JSON object of every stored value: text values as JSON strings, bools as true/false,
    // ints as integers, floats and doubles as numbers.
    std::string toJsonString() const;

    // Writes every member of a JSON object made by toJsonString() back into the store (strings
    // as text, true/false as bool, integers as int, other numbers as double, so each reads
    // back as it was). Members of other kinds are skipped and logged. Returns the number of
    // members written, or -1 when the text is not a JSON object.
    int setFromJsonString(const std::string& json);

    // True when opening found a damaged file and moved it aside (see movedAsidePath()).
    bool wasRecovered() const { return recovered_; }

    // Where the damaged file went; empty when nothing was moved.
    const std::string& movedAsidePath() const { return movedAsidePath_; }

    // False when the store runs in memory only because its file could not be used.
    bool isPersistent() const { return db_ != nullptr; }

    // The store file's path.
    const std::string& filePath() const { return filePath_; }

    // The type name used in the text form of typed values ("bool", "int", ...).
    static const char* typeName(Type type);

private:
    struct Value {
        Type type;
        std::string text;
    };
    enum class OpenResult { Ok, Damaged, Unusable };

    void open();
    OpenResult tryOpen(std::string& why);
    bool loadRows(std::string& why);
    void close();
    void moveAside();
    void put(const std::string& key, Type type, std::string text);
    void putNumber(const std::string& key, Type type, double value);
    const Value* find(const std::string& key) const;

    std::string filePath_;
    sqlite3* db_ = nullptr;
    sqlite3_stmt* upsert_ = nullptr;
    sqlite3_stmt* erase_ = nullptr;
    bool recovered_ = false;
    std::string movedAsidePath_;

    mutable std::mutex mutex_;
    std::map<std::string, Value> values_;
    // Final state of each key changed since the last flush; empty optional means deleted.
    std::map<std::string, std::optional<Value>> pending_;
};

}  // namespace engine
