/*
 * Walks a stored text record by record and passes those with a usable id to the caller's function.
 */
#include "model/data/StoredRecordList.h"

#include "engine/base/Log.h"
#include "model/objects/RecordText.h"

int StoredRecordList::forEach(const std::string& key, const std::string& text, int maxId,
                              const std::function<bool(int, const std::string&)>& apply) {
    int taken = 0;
    for (const std::string& record : RecordText::split(text, ';')) {
        if (record.empty()) {
            continue;
        }
        int id = 0;
        if (!RecordText::leadingInt(record, ',', id)) {
            engine::log("StoredRecord", "%s: record without a numeric id skipped", key.c_str());
            continue;
        }
        // Checked before apply runs, so apply may use id - 1 as an index into maxId entries.
        if (id < 1 || id > maxId) {
            engine::log("StoredRecord", "%s: record of id %d outside 1..%d skipped", key.c_str(), id,
                        maxId);
            continue;
        }
        if (!apply(id, record)) {
            engine::log("StoredRecord", "%s: damaged record of id %d skipped", key.c_str(), id);
            continue;
        }
        // Counts accepted records, not distinct ids: a repeated id reaches apply again and counts
        // twice if taken.
        ++taken;
    }
    return taken;
}
