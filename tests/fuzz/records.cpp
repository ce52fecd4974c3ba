// The stored records of the save (the "record;record" texts every manager reads back).
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "FuzzSetup.h"
#include "model/data/StoredRecordList.h"
#include "model/objects/RecordText.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzzsetup::init();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // Built with an explicit size, so zero bytes in the input stay in the text.
    const std::string text(reinterpret_cast<const char*>(data), size);
    StoredRecordList::forEach("KEY_FUZZ", text, 1176, [](int, const std::string& record) {
        std::vector<int> fields;
        RecordText::toIntList(record, ',', fields);
        // The list still holds what the call before put there, so this parser also meets a vector
        // that isn't empty.
        RecordText::toFieldsWithTailList(record, fields);
        int id = 0;
        RecordText::leadingInt(record, '|', id);
        long long value = 0;
        RecordText::toLongLong(record, value);
        // The input decides the result, so forEach meets both answers.
        return !fields.empty();
    });
    // Splits the whole text, so a piece can run across record separators.
    for (const std::string& piece : RecordText::split(text, ',')) {
        int value = 0;
        RecordText::toInt(piece, value);
    }
    return 0;
}
