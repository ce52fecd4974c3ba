#pragma once
#include <functional>
#include <string>

// Reading a stored table of records ("record;record;..." with "," between fields, the first
// field the record's id). Stored texts come from the device and may be damaged, so each
// record is checked on its own: a record whose id is no number or lies outside 1..maxId, or
// that its object refuses, is skipped with a log line naming the key, and the rest loads.
class StoredRecordList {
public:
    // Calls apply(id, record) for each record of `text` whose id is within 1..maxId; apply
    // answers whether the record was taken. Empty records (an empty text) are passed over
    // silently. Returns the number of records taken.
    static int forEach(const std::string& key, const std::string& text, int maxId,
                       const std::function<bool(int id, const std::string& record)>& apply);
};
