/*
 * Checks a generated assets folder against the rules the game data must keep and gathers the
 * problems found, so one run can report many of them. The master data is loaded into data_, its
 * tables are tested for shape, and only then do the deeper checks read rows by fixed column
 * numbers without testing types again. Those checks cover references between tables, recipes,
 * harvest weights, ids with a fixed role, town events and prices. The text tables are handed to
 * TextTableValidator, and its problems join the same list.
 */
#include "ContentValidator.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include "TextTableValidator.h"

namespace {
// Column kinds: i int, n number, f flag, I int list, L list of int lists, t text,
// A int list or list of int lists (by the row's type), * not checked here.
struct Layout {
    const char* name;
    int rows;  // -1: all rows present are read
    // One letter per column, so the length of the string is also the expected row length. A
    // leading * turns off both the length test and the kind tests.
    const char* columns;
    // When set, column 0 must be the row's position plus one. The later checks depend on this when
    // they reach the row of an id by indexing with id - 1.
    bool idColumn;
};
// The row counts return as upper limits of ids in the checks below, such as 154 books, 137 items
// and 1176 products, so a changed count has to be changed there too.
const Layout kLayouts[] = {
    {"ACHIEVEMENT_DATA", 39, "iiii", true},     {"BOOK_DATA", 154, "iIiIiiif", true},
    {"DIARY_DATA", 56, "iiI", true},            {"ITEM_DATA", 137, "iiiiinnnif", true},
    {"MISSION_DATA", 150, "iiILL", true},       {"POINT_MISSION_DATA", 4, "iii", false},
    {"PHOTO_ITEM_TYPE_DATA", 7, "ifffI", false}, {"PHOTO_MISSION_DATA", -1, "iI", true},
    {"PHOTO_ITEM_DATA", -1, "iiiiiI", false},   {"PREMIUM_SHOP_DATA", 3, "*", false},
    {"PRODUCT_DATA", 1176, "iIiiiiL", true},    {"SHOP_BRANCH_DATA", 5, "iiLnii", true},
    {"SHOP_DESIGN_DATA", 35, "iiiifft", true},  {"TOOL_DATA", 17, "iiiiiiii", true},
    {"TOWN_MISSION_EFFECT_DATA", -1, "innnA", false}, {"TOWN_REQUEST_DATA", 69, "iIiiiIA", true},
    {"TOWN_VOICE_DATA", 376, "iiiiiI", true},
};

// An empty array passes, so a caller that needs entries must test for that itself. A number
// written as 3.0 is not an int to RapidJSON and fails.
bool isIntList(const rapidjson::Value& v) {
    if (!v.IsArray()) return false;
    for (const auto& e : v.GetArray())
        if (!e.IsInt()) return false;
    return true;
}

// An empty outer array passes here and in isIntList alike, and so do empty inner lists. Callers
// therefore test sizes before they index into an entry.
bool isListOfIntLists(const rapidjson::Value& v) {
    if (!v.IsArray()) return false;
    for (const auto& e : v.GetArray())
        if (!isIntList(e)) return false;
    return true;
}

// The Writer puts no spaces between tokens, so the result can be compared with a compact literal,
// as checkFixedIds does with "[5,6,41]".
std::string JsonText(const rapidjson::Value& v) {
    rapidjson::StringBuffer buffer;
    rapidjson::Writer<rapidjson::StringBuffer> writer(buffer);
    v.Accept(writer);
    return buffer.GetString();
}

// A flag is stored as an int, so true and false are refused. For A either list form is accepted,
// because the choice depends on another column of the row; checkTown settles it.
bool kindMatches(char kind, const rapidjson::Value& v) {
    switch (kind) {
        case 'i': case 'f': return v.IsInt();
        case 'n': return v.IsNumber();
        case 'I': return isIntList(v);
        case 'L': return isListOfIntLists(v);
        case 't': return v.IsString();
        case 'A': return isIntList(v) || isListOfIntLists(v);
        default: return true;
    }
}
}  // namespace

// A file that cannot be opened and one that does not hold a JSON object get different messages. On
// false, the document must not be read as tables.
bool ContentValidator::loadJson(const std::string& path, rapidjson::Document& doc) {
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        fail(path + ": missing");
        return false;
    }
    std::stringstream text;
    text << file.rdbuf();
    doc.Parse(text.str().c_str());
    if (doc.HasParseError() || !doc.IsObject()) {
        fail(path + ": not a JSON object");
        return false;
    }
    return true;
}

// A missing table, or one that is not an array, reads as an empty array, so loops over it simply
// do not run. Code that indexes a fixed row needs the row count confirmed by checkLayouts first.
const rapidjson::Value& ContentValidator::table(const char* name) const {
    static const rapidjson::Value empty(rapidjson::kArrayType);
    auto it = data_.FindMember(name);
    return it != data_.MemberEnd() && it->value.IsArray() ? it->value : empty;
}

// Returns true only when neither the tables nor the texts gave a problem. Clearing the list first
// keeps a second call from reporting the problems of the first.
bool ContentValidator::check(const std::string& assetsDir) {
    problems_.clear();
    if (loadJson(assetsDir + "/data/game_data.json", data_)) {
        checkLayouts();
        // The deeper checks index rows by their layout, so they run only on well-formed tables.
        if (problems_.empty()) {
            checkReferences();
            checkProducts();
            checkItems();
            checkFixedIds();
            checkTown();
            checkEconomy();
        }
    }
    // The texts are checked even when the tables were rejected, so both kinds of problem can show
    // up in one run.
    TextTableValidator texts;
    texts.check(assetsDir, data_);
    problems_.insert(problems_.end(), texts.problems().begin(), texts.problems().end());
    return problems_.empty();
}

// Establishes what the later checks take for granted: the row counts, the row lengths, the column
// kinds and the numbering of ids. It goes on after a problem, skipping only the table or row that
// cannot be read further.
void ContentValidator::checkLayouts() {
    for (const auto& layout : kLayouts) {
        auto it = data_.FindMember(layout.name);
        if (it == data_.MemberEnd() || !it->value.IsArray()) {
            fail(std::string(layout.name) + ": missing table");
            continue;
        }
        const auto& rows = it->value;
        if (layout.rows >= 0 && static_cast<int>(rows.Size()) != layout.rows)
            fail(std::string(layout.name) + ": " + std::to_string(rows.Size()) + " rows, expected " + std::to_string(layout.rows));
        const size_t columns = std::strlen(layout.columns);
        for (rapidjson::SizeType r = 0; r < rows.Size(); ++r) {
            const auto& row = rows[r];
            const std::string where = std::string(layout.name) + " row " + std::to_string(r);
            // The array test comes first because Size may only be asked of an array. For a *
            // layout it is the only demand made on the row.
            if (!row.IsArray() || (layout.columns[0] != '*' && row.Size() != columns)) {
                fail(where + ": expected " + std::to_string(columns) + " columns");
                continue;
            }
            if (layout.columns[0] == '*') continue;
            for (size_t c = 0; c < columns; ++c)
                if (!kindMatches(layout.columns[c], row[static_cast<rapidjson::SizeType>(c)]))
                    fail(where + " column " + std::to_string(c) + ": wrong kind, expected '" + layout.columns[c] + "'");
            // For example, the row at index 4 must hold id 5. A value that is not an int was
            // already reported by the kind test, so it is passed over here.
            if (layout.idColumn && row[0].IsInt() && row[0].GetInt() != static_cast<int>(r) + 1)
                fail(where + ": column 0 is " + std::to_string(row[0].GetInt()) + ", expected " + std::to_string(r + 1));
        }
    }
}

namespace {
// Both ends belong to the range.
bool inRange(int v, int lo, int hi) { return v >= lo && v <= hi; }
// The highest second number of a category pair, indexed by the first number minus 1. The pair [2,
// 11] is valid and [2, 12] is not, because the entry at index 1 is 11.
const int kSubTotals[5] = {14, 11, 10, 9, 13};
}  // namespace

// Tests that ids stored in one table exist in the table they point to, and that condition and
// reward lists have the length their type needs. Most tests use fixed limits, so they depend on
// the row counts checked before.
void ContentValidator::checkReferences() {
    // The layout leaves the number of photo missions open, so the per-mission lists in the other
    // photo tables are measured against the actual row count.
    const int photoMissions = static_cast<int>(table("PHOTO_MISSION_DATA").Size());
    for (const auto& row : table("BOOK_DATA").GetArray()) {
        const std::string where = "BOOK_DATA book " + std::to_string(row[0].GetInt());
        for (const auto& p : row[1].GetArray())
            if (!inRange(p.GetInt(), 1, 1176)) fail(where + ": product " + std::to_string(p.GetInt()) + " out of range");
        const int type = row[2].GetInt();
        // Indexed by appear type, with the sizes of the book, item, tool and branch tables. The
        // type is tested before the ids, so the array is never read outside its four entries.
        const int limits[] = {154, 137, 17, 5};
        if (!inRange(type, 0, 3)) fail(where + ": appear type " + std::to_string(type));
        else
            for (const auto& id : row[3].GetArray())
                if (!inRange(id.GetInt(), 1, limits[type])) fail(where + ": appear id " + std::to_string(id.GetInt()) + " out of range");
        if (!inRange(row[4].GetInt(), 1, 1176)) fail(where + ": image product out of range");
        // A sale price may equal the price but not exceed it, and neither may be negative.
        if (row[5].GetInt() < 0 || row[6].GetInt() < 0 || row[6].GetInt() > row[5].GetInt()) fail(where + ": bad price or sale price");
    }
    for (const auto& row : table("DIARY_DATA").GetArray()) {
        const std::string where = "DIARY_DATA entry " + std::to_string(row[0].GetInt());
        const int type = row[1].GetInt();
        // The highest value for each condition type; -1 marks a type that refers to nothing and
        // must store -1 itself. Type 9 accepts 51, since requests run from 1 to 69, while type 0
        // accepts nothing but -1.
        const int limits[] = {-1, 154, -1, 17, 56, -1, 154, 1176, -1, 69, 376, 154};
        // Leaving the row here keeps an unknown type from being used as an index into limits.
        if (!inRange(type, 0, 11)) {
            fail(where + ": condition type " + std::to_string(type));
            continue;
        }
        if (row[2].Empty()) fail(where + ": no condition value (it could never be written)");
        for (const auto& v : row[2].GetArray()) {
            // Type 11 is the one type whose values may also be 0; the other types with a limit
            // start at 1.
            const bool ok = limits[type] == -1 ? v.GetInt() == -1 : inRange(v.GetInt(), type == 11 ? 0 : 1, limits[type]);
            if (!ok) fail(where + ": condition value " + std::to_string(v.GetInt()) + " out of range");
        }
    }
    for (const auto& row : table("MISSION_DATA").GetArray()) {
        const std::string where = "MISSION_DATA mission " + std::to_string(row[0].GetInt());
        const int type = row[1].GetInt();
        if (!inRange(type, 0, 3)) fail(where + ": daily mission type " + std::to_string(type));
        // Upper limits of the day values, indexed by mission type. The loop below tests the type
        // again before each lookup, because a bad type is reported without leaving the row.
        const int dayLimits[] = {31, 1231, 12, 31};
        if (row[2].Empty() && type == 0) fail(where + ": a type-0 mission needs its first day");
        for (const auto& d : row[2].GetArray())
            if (inRange(type, 0, 3) && !inRange(d.GetInt(), 1, dayLimits[type])) fail(where + ": day value " + std::to_string(d.GetInt()));
        // A condition is [type, subject, target, extras...]. Shorter ones are skipped after the
        // report, since the three reads that follow need those entries.
        for (const auto& c : row[3].GetArray()) {
            if (c.Size() < 3) {
                fail(where + ": a condition needs a type, a subject and a target");
                continue;
            }
            const int ct = c[0].GetInt(), v0 = c[1].GetInt(), target = c[2].GetInt();
            bool ok = target >= 1;
            // The target must be at least 1 for each type, which is why the cases extend ok and do
            // not replace it. Types 3 and 6 ignore the subject and carry their ids from index 3
            // on, at least one of them.
            switch (ct) {
                case 0: ok = ok && inRange(v0, 1, 1176); break;
                case 1: ok = ok && inRange(v0, 1, 154); break;
                case 2: ok = ok && inRange(v0, 1, 137); break;
                case 3: ok = ok && c.Size() >= 4; for (rapidjson::SizeType k = 3; k < c.Size(); ++k) ok = ok && inRange(c[k].GetInt(), 1, 137); break;
                case 4: ok = ok && (v0 == -1 || inRange(v0, 0, 4)) && c.Size() >= 4 && inRange(c[3].GetInt(), 0, 6); break;
                // [5, 2, 10, 11] passes, because main category 2 has sub categories up to 11; a
                // last value of -1 passes too. The subject is tested first so that v0 - 1 is a
                // valid index.
                case 5: ok = ok && inRange(v0, 1, 5) && c.Size() >= 4 && (c[3].GetInt() == -1 || inRange(c[3].GetInt(), 1, kSubTotals[v0 - 1])); break;
                case 6: ok = ok && c.Size() >= 4; for (rapidjson::SizeType k = 3; k < c.Size(); ++k) ok = ok && inRange(c[k].GetInt(), 1, 1176); break;
                case 7: ok = ok && inRange(v0, 0, 4); break;
                case 8: ok = ok && inRange(v0, 0, 6); break;
                case 9: break;
                default: ok = false;
            }
            if (!ok) fail(where + ": bad condition " + std::to_string(ct));
        }
        if (row[4].Empty()) fail(where + ": no reward");
        // A reward is [kind, id, amount, ...], and the amount must be positive for each kind.
        // Kinds 3 and 4 need a positive fourth number as well. An empty reward gets kind -1, which
        // fails the range test.
        for (const auto& r : row[4].GetArray()) {
            const int kind = r.Empty() ? -1 : r[0].GetInt();
            // The later tests run only while ok holds, so r[1] is read only once the length is
            // known to be at least three.
            bool ok = r.Size() >= 3 && inRange(kind, 0, 5) && r[2].GetInt() > 0;
            if (ok && kind == 2) ok = inRange(r[1].GetInt(), 1, 137);
            if (ok && kind == 3) ok = inRange(r[1].GetInt(), 1, 5) && r.Size() >= 4 && r[3].GetInt() > 0;
            if (ok && kind == 4) ok = r.Size() >= 4 && r[3].GetInt() > 0;
            if (ok && kind == 5) ok = inRange(r[1].GetInt(), 1, 35);
            if (!ok) fail(where + ": bad reward");
        }
    }
    // insert reports false for a number already present. With four rows and four allowed numbers,
    // a clean pass means that 0 to 3 each appear once.
    std::set<int> pointIndexes;
    for (const auto& row : table("POINT_MISSION_DATA").GetArray()) {
        if (!inRange(row[0].GetInt(), 0, 3) || !pointIndexes.insert(row[0].GetInt()).second || row[1].GetInt() < 1 || row[2].GetInt() < 0)
            fail("POINT_MISSION_DATA: bad row for point mission " + std::to_string(row[0].GetInt()));
    }
    for (rapidjson::SizeType i = 0; i < table("PHOTO_ITEM_TYPE_DATA").Size(); ++i) {
        const auto& row = table("PHOTO_ITEM_TYPE_DATA")[i];
        // Column 4 holds one layer per photo mission, so adding a mission means lengthening this
        // list in each row.
        if (static_cast<int>(row[4].Size()) != photoMissions) fail("PHOTO_ITEM_TYPE_DATA row " + std::to_string(i) + ": one layer per photo mission needed");
    }
    for (const auto& row : table("PHOTO_MISSION_DATA").GetArray())
        for (const auto& p : row[1].GetArray())
            if (!inRange(p.GetInt(), 1, 1176)) fail("PHOTO_MISSION_DATA mission " + std::to_string(row[0].GetInt()) + ": product out of range");
    // A photo item is identified by type and number together, so the same number may be used again
    // under another type.
    std::set<std::pair<int, int>> photoItems;
    for (const auto& row : table("PHOTO_ITEM_DATA").GetArray()) {
        const std::string where = "PHOTO_ITEM_DATA item " + std::to_string(row[0].GetInt()) + "/" + std::to_string(row[1].GetInt());
        if (!inRange(row[0].GetInt(), 0, 6) || !photoItems.insert({row[0].GetInt(), row[1].GetInt()}).second) fail(where + ": bad or repeated type and number");
        if (static_cast<int>(row[5].Size()) != photoMissions) fail(where + ": one flag per photo mission needed");
        if (row[4].GetInt() < 0) fail(where + ": negative price");
    }
    // The layout check asks of these rows only that they are arrays, so their inner structure has
    // to be tested here before anything is read. Events must be numbered from 1 in row order.
    int eventNumber = 0;
    for (const auto& ev : table("PREMIUM_SHOP_DATA").GetArray()) {
        ++eventNumber;
        const std::string where = "PREMIUM_SHOP_DATA event " + std::to_string(eventNumber);
        // The conditions run from the outside in: each size and type is confirmed before the next
        // one reads an element. Reordering them could index into something that is not an array.
        if (!ev.IsArray() || ev.Size() < 2 || !ev[0].IsArray() || ev[0].Size() != 3 || !ev[0][0].IsInt() || ev[0][0].GetInt() != eventNumber ||
            !ev[0][1].IsString() || !ev[0][2].IsString()) {
            fail(where + ": expected [[number, start, end], items...]");
            continue;
        }
        const std::string start = ev[0][1].GetString(), end = ev[0][2].GetString();
        auto validDate = [](const std::string& d) {
            // Checking for eight digits first guarantees that stoi below gets a number to convert
            // and does not throw.
            if (d.size() != 8 || d.find_first_not_of("0123456789") != std::string::npos) return false;
            const int month = std::stoi(d.substr(4, 2)), day = std::stoi(d.substr(6, 2));
            return inRange(month, 1, 12) && inRange(day, 1, 31);
        };
        // Both strings are known to be eight digits when they are compared, so alphabetical order
        // is also the order in time.
        if (!validDate(start) || !validDate(end) || start > end) fail(where + ": dates must be YYYYMMDD, start not after end");
        for (rapidjson::SizeType i = 1; i < ev.Size(); ++i) {
            const auto& item = ev[i];
            // An exchange item is [int, positive int, positive int, rewards], with at least one
            // reward.
            bool ok = item.IsArray() && item.Size() == 4 && item[0].IsInt() && item[1].IsInt() && item[1].GetInt() > 0 && item[2].IsInt() &&
                      item[2].GetInt() > 0 && isListOfIntLists(item[3]) && !item[3].Empty();
            if (ok)
                for (const auto& r : item[3].GetArray()) {
                    const int kind = r.Empty() ? -1 : r[0].GetInt();
                    // Kind 3 grants a design and needs only its id from 1 to 35; kinds 0 to 2 need
                    // a positive amount at index 2. These numbers differ from mission rewards,
                    // where a design is kind 5.
                    ok = ok && inRange(kind, 0, 3) && (kind == 3 ? r.Size() >= 2 && inRange(r[1].GetInt(), 1, 35) : r.Size() >= 3 && r[2].GetInt() > 0);
                    if (kind == 2) ok = ok && r.Size() >= 4 && r[3].GetInt() > 0;
                }
            if (!ok) fail(where + " item " + std::to_string(i) + ": bad exchange item");
        }
    }
    for (const auto& row : table("SHOP_BRANCH_DATA").GetArray()) {
        const std::string where = "SHOP_BRANCH_DATA branch " + std::to_string(row[0].GetInt());
        // A sell condition is [type, values...]. Types 1 and 3 take any number of book or item ids
        // from index 1 on, while type 2 takes a main category and a sub category, with -1 allowed
        // for the latter.
        for (const auto& c : row[2].GetArray()) {
            const int type = c.Empty() ? -1 : c[0].GetInt();
            bool ok = c.Size() >= 2;
            if (ok && type == 0) ok = inRange(c[1].GetInt(), 0, 4);
            else if (ok && type == 1) for (rapidjson::SizeType k = 1; k < c.Size(); ++k) ok = ok && inRange(c[k].GetInt(), 1, 154);
            else if (ok && type == 2) ok = c.Size() >= 3 && inRange(c[1].GetInt(), 1, 5) && (c[2].GetInt() == -1 || inRange(c[2].GetInt(), 1, kSubTotals[c[1].GetInt() - 1]));
            else if (ok && type == 3) for (rapidjson::SizeType k = 1; k < c.Size(); ++k) ok = ok && inRange(c[k].GetInt(), 1, 137);
            else ok = false;
            if (!ok) fail(where + ": bad sell condition");
        }
        if (row[3].GetDouble() <= 0) fail(where + ": sell bonus must be positive");
        // Here and in the next line -1 means that the branch gives no such reward.
        if (row[4].GetInt() != -1 && !inRange(row[4].GetInt(), 1, 154)) fail(where + ": reward book out of range");
        if (row[5].GetInt() != -1 && !inRange(row[5].GetInt(), 1, 137)) fail(where + ": reward item out of range");
    }
    for (const auto& row : table("SHOP_DESIGN_DATA").GetArray())
        if (!inRange(row[1].GetInt(), 0, 2) || !inRange(row[2].GetInt(), 0, 10) || row[3].GetInt() < 0)
            fail("SHOP_DESIGN_DATA design " + std::to_string(row[0].GetInt()) + ": bad group, place or price");
    std::set<int> orders;
    for (const auto& row : table("TOOL_DATA").GetArray()) {
        const std::string where = "TOOL_DATA tool " + std::to_string(row[0].GetInt());
        // The table has 17 rows, so distinct values from 1 to 17 leave no gap in the order.
        if (!inRange(row[1].GetInt(), 1, 17) || !orders.insert(row[1].GetInt()).second) fail(where + ": order index must be 1-17, each once");
        // -1 means no condition. Only a tool that waits on itself is caught here; longer rings are
        // found by unreachable below.
        if (row[2].GetInt() != -1 && (!inRange(row[2].GetInt(), 1, 17) || row[2].GetInt() == row[0].GetInt())) fail(where + ": bad condition tool");
        const int type = row[3].GetInt(), target = row[6].GetInt(), level = row[7].GetInt();
        // Type 0 names a cook method, type 1 raises the shop to a level and type 2 raises a farm
        // to a level, so each type needs different columns. The levels start at 2 because level 1
        // needs no tool.
        const bool ok = (type == 0 && inRange(target, 0, 6)) || (type == 1 && inRange(level, 2, 3)) || (type == 2 && inRange(target, 0, 4) && inRange(level, 2, 3));
        if (!ok) fail(where + ": bad type, target or level");
        if (row[4].GetInt() < 0 || row[5].GetInt() < 0 || row[5].GetInt() > row[4].GetInt()) fail(where + ": bad price or sale price");
    }
    // Conditions that wait on each other in a ring are never met: the tools and books in it are
    // never offered.
    auto unreachable = [](const std::map<int, std::vector<int>>& needs) {
        std::set<int> done;
        // Passes repeat until one adds nothing. With needs 1: none, 2: {1}, 3: {4}, 4: {3}, the
        // first pass adds 1 and 2, the second adds nothing, and 3 and 4 are returned. An id that
        // merely depends on a ring is returned as well.
        for (bool grew = true; grew;) {
            grew = false;
            for (const auto& [id, list] : needs)
                if (!done.count(id) && std::all_of(list.begin(), list.end(), [&done](int n) { return done.count(n) > 0; }))
                    grew = done.insert(id).second;
        }
        std::vector<int> left;
        for (const auto& entry : needs)
            if (!done.count(entry.first)) left.push_back(entry.first);
        return left;
    };
    std::map<int, std::vector<int>> toolNeeds, bookNeeds;
    for (const auto& row : table("TOOL_DATA").GetArray())
        toolNeeds[row[0].GetInt()] = row[2].GetInt() == -1 ? std::vector<int>{} : std::vector<int>{row[2].GetInt()};
    for (const auto& row : table("BOOK_DATA").GetArray()) {
        // The entry is created even when the book does not wait on other books. Its empty list
        // then counts as met, so books that depend on it are not reported by mistake.
        auto& list = bookNeeds[row[0].GetInt()];
        if (row[2].GetInt() == 0)
            for (const auto& b : row[3].GetArray()) list.push_back(b.GetInt());
    }
    for (int id : unreachable(toolNeeds)) fail("TOOL_DATA tool " + std::to_string(id) + ": its condition tools wait on each other");
    for (int id : unreachable(bookNeeds)) fail("BOOK_DATA book " + std::to_string(id) + ": its condition books wait on each other");
}

// Checks that each product belongs to exactly one book and that its recipe can be told apart from
// the others, then the ranges of its remaining columns.
void ContentValidator::checkProducts() {
    std::set<std::string> keys;
    // Indexed directly by product id, hence one entry more than the 1176 products. 0 means that no
    // book has listed the product so far.
    std::vector<int> bookOf(1177, 0);
    for (const auto& book : table("BOOK_DATA").GetArray())
        for (const auto& p : book[1].GetArray()) {
            const int id = p.GetInt();
            // checkReferences has already reported such an id; skipping it keeps the index inside
            // bookOf.
            if (!inRange(id, 1, 1176)) continue;
            if (bookOf[id] != 0) fail("product " + std::to_string(id) + " is listed by books " + std::to_string(bookOf[id]) + " and " + std::to_string(book[0].GetInt()));
            bookOf[id] = book[0].GetInt();
        }
    for (const auto& row : table("PRODUCT_DATA").GetArray()) {
        const int id = row[0].GetInt();
        const std::string where = "PRODUCT_DATA product " + std::to_string(id);
        if (bookOf[id] == 0) fail(where + ": no book lists it");
        const auto& recipe = row[1];
        if (recipe.Empty() || recipe.Size() > 3) fail(where + ": a recipe has one to three ingredients");
        // The key is the cook method followed by the ingredients: product 74 with method 2 and
        // [5,6,41] gives "2 5 6 41". The same ingredients under another method form a different
        // recipe.
        std::string key = std::to_string(row[2].GetInt());
        int previous = 0;
        for (const auto& item : recipe.GetArray()) {
            if (!inRange(item.GetInt(), 1, 137)) fail(where + ": ingredient out of range");
            // Equal neighbours pass, so an ingredient may occur twice. The fixed order matters for
            // the key too: without it [5,6] and [6,5] would count as two recipes.
            if (item.GetInt() < previous) fail(where + ": ingredient ids must be in ascending order (the recipe lookup sorts them)");
            previous = item.GetInt();
            key += " " + std::to_string(item.GetInt());
        }
        if (!keys.insert(key).second) fail(where + ": recipe \"" + key + "\" is not unique");
        if (!inRange(row[2].GetInt(), 0, 6)) fail(where + ": cook method out of range");
        if (row[3].GetInt() != -1 && !inRange(row[3].GetInt(), 1, 137)) fail(where + ": by-product out of range");
        if (row[4].GetInt() < 0) fail(where + ": negative price");
        if (row[5].GetInt() != -1 && !inRange(row[5].GetInt(), 1, 137)) fail(where + ": ingredient form out of range");
        if (row[6].Empty()) fail(where + ": no category");
        // The size is tested first, then the main category, because each protects the read or the
        // index that follows it.
        for (const auto& pair : row[6].GetArray())
            if (pair.Size() != 2 || !inRange(pair[0].GetInt(), 1, 5) || !inRange(pair[1].GetInt(), 1, kSubTotals[pair[0].GetInt() - 1]))
                fail(where + ": category pair outside GAME_PRODUCT_CATEGORY_SUB_TOTAL_ARRAY");
    }
}

// Checks the items' own columns and works out how many copies of each item the harvest pool would
// hold at each level. What can be harvested is collected by farm and level, so that empty
// combinations are found at the end.
void ContentValidator::checkItems() {
    // The harvest pool holds an item as many times as whole numbers j >= 0 lie below
    // probability x 20 in single precision. A weight whose product lands on a whole number only
    // through rounding (0.15 x 20 reads 3.0000001 in double precision) gives one copy more or
    // less depending on how the reader computes it, so the intended count must come out of both.
    bool pool[5][3] = {};
    for (const auto& row : table("ITEM_DATA").GetArray()) {
        const int id = row[0].GetInt(), type = row[1].GetInt(), level = row[2].GetInt();
        const std::string where = "ITEM_DATA item " + std::to_string(id);
        if (!inRange(type, 1, 5)) fail(where + ": item type must be 1-5");
        // -1 marks an item that does not grow; 1 to 3 is the first level at which it does.
        if (level != -1 && !inRange(level, 1, 3)) fail(where + ": level must be -1 or 1-3");
        if (row[3].GetInt() < 0 || row[4].GetInt() < 0 || row[4].GetInt() > row[3].GetInt()) fail(where + ": bad price or sale price");
        if (row[8].GetInt() < 0) fail(where + ": negative stamp cards");
        for (int l = 1; l <= 3; ++l) {
            // The weights for levels 1 to 3 stand in columns 5 to 7.
            const double p = row[4 + l].GetDouble();
            const float f = static_cast<float>(p);
            // A weight of 0.25 is exact in both precisions and gives 5 copies each way. A weight
            // of 0.1 is stored slightly too large as a float: the single-precision product rounds
            // to 2, the double-precision one stays just above 2 and gives 3 copies, so it is
            // reported.
            int single = 0, dbl = 0;
            while (static_cast<float>(single) < f * 20.0f) ++single;
            while (static_cast<double>(dbl) < static_cast<double>(f) * 20.0) ++dbl;
            // Subtracting 1e-9 before rounding up keeps a product that lies a hair above a whole
            // number from counting one copy more.
            const int intended = p <= 0 ? 0 : static_cast<int>(std::ceil(p * 20.0 - 1e-9));
            if (p < 0 || single != intended || dbl != intended)
                fail(where + ": probability " + std::to_string(p) + " at level " + std::to_string(l) + " gives " + std::to_string(single) +
                     " pool copies in single and " + std::to_string(dbl) + " in double precision, not " + std::to_string(intended));
            // An item of level 2 grows at levels 2 and 3, so it needs a weight of 0 at level 1 and
            // positive weights at the other two.
            const bool grows = level != -1 && l >= level;
            if (!grows && p != 0) fail(where + ": a weight at a level where it does not grow is never read");
            if (grows && p <= 0) fail(where + ": grows at level " + std::to_string(l) + " with no weight");
            // A locked item, with 1 in column 9, does not count: each farm must have something to
            // harvest before any branch unlocks more.
            if (grows && single > 0 && row[9].GetInt() != 1 && inRange(type, 1, 5)) pool[type - 1][l - 1] = true;
        }
        if (row[8].GetInt() > 0 && level != -1) fail(where + ": an exchange item never shows in the ingredient shop; give it level -1");
    }
    for (int t = 0; t < 5; ++t)
        for (int l = 0; l < 3; ++l)
            if (!pool[t][l]) fail("farm " + std::to_string(t) + " at level " + std::to_string(l + 1) + " has nothing to harvest");
}

// Checks rows that have a fixed role in the game, such as the tutorial recipe and the starting
// designs, and whether achievements, cook methods and designs can be reached. Rows are found at
// index id - 1, so product 74 is products[73].
void ContentValidator::checkFixedIds() {
    const auto& products = table("PRODUCT_DATA");
    const auto& items = table("ITEM_DATA");
    const auto& books = table("BOOK_DATA");
    // The tutorial develops product 74 from ingredients 5, 6 and 41 with method 2, after the
    // farm gift of spice 5, dairy 41 and flour 6, and buys book 1 in the town.
    const auto& tutorial = products[73];
    if (JsonText(tutorial[1]) != "[5,6,41]" || tutorial[2].GetInt() != 2 || tutorial[4].GetInt() <= 0)
        fail("product 74 must be the tutorial recipe [5,6,41] with cook method 2 and a sale price");
    // The item type is the farm number counted from 1: 5 for spice, 2 for dairy and 1 for flour.
    if (items[4][1].GetInt() != 5 || items[40][1].GetInt() != 2 || items[5][1].GetInt() != 1)
        fail("the tutorial gifts need item 5 on the spice farm, 41 on the dairy farm and 6 on the flour farm");
    const auto& book1 = books[0];
    bool lists74 = false;
    for (const auto& p : book1[1].GetArray()) lists74 = lists74 || p.GetInt() == 74;
    if (!lists74) fail("book 1 must list the tutorial product 74");
    if (!(book1[2].GetInt() == 0 && book1[3].Empty()) || book1[7].GetInt() == 1 || book1[5].GetInt() > 2000)
        fail("book 1 must be offered in a new game (appear type 0, no condition, not locked by the debt) for at most the 2,000 starting coins");
    // A new game owns designs 1 and 2 and places the default ones; design 9 is the debt reward.
    const auto& designs = table("SHOP_DESIGN_DATA");
    if (designs[0][4].GetInt() != 1 || designs[1][4].GetInt() != 1) fail("designs 1 and 2 (owned in a new game) must be default designs");
    // A price of 0 means that a design is not sold, and 1 in column 4 marks a default design.
    if (designs[8][3].GetInt() != 0 || designs[8][4].GetInt() == 1) fail("design 9, the reward for the repaid debt, must not be sold or default");
    // GAME_ITEM_RICE_ID_LIST and the items and methods the counters and achievements count.
    std::map<int, int> perMethod;
    int rice = 0, strawberry = 0, tea = 0;
    for (const auto& p : products.GetArray()) {
        // The map starts a new method at 0, so a method without products reads as 0 in the
        // comparison with needed below.
        ++perMethod[p[2].GetInt()];
        bool hasRice = false;
        // hasRice is evaluated once after the loop, so a product with two rice items still counts
        // once. The other two counters grow with each matching ingredient.
        for (const auto& i : p[1].GetArray()) {
            const int id = i.GetInt();
            hasRice = hasRice || id == 4 || id == 7 || id == 64;
            if (id == 28) ++strawberry;
            if ((id == 20 || id == 21) && p[2].GetInt() == 4) ++tea;
        }
        if (hasRice) ++rice;
    }
    if (rice < 10) fail("achievement 39 needs at least 10 products made with the rice items 4, 7 and 64");
    if (strawberry < 1) fail("the strawberry counter needs a product with item 28");
    if (tea < 1) fail("the tea counter needs a product of cook method 4 with item 20 or 21");
    // Indexed by cook method: method 3 needs 20 products, method 6 needs 7.
    const int needed[7] = {50, 50, 50, 20, 1, 1, 7};
    for (int m = 0; m < 7; ++m)
        if (perMethod[m] < needed[m]) fail("cook method " + std::to_string(m) + " needs at least " + std::to_string(needed[m]) + " products for its achievement");
    // Cook methods 1 and 2 are owned at the start; every other one needs its tool; the shop and
    // every farm need their level-2 and level-3 tools.
    bool method[7] = {false, true, true, false, false, false, false}, shop[4] = {}, farm[5][4] = {};
    // Levels index the arrays directly, so entries 0 and 1 of shop and of each farm stay unused. A
    // tool with values out of range was reported before and is ignored here.
    for (const auto& t : table("TOOL_DATA").GetArray()) {
        const int type = t[3].GetInt(), target = t[6].GetInt(), level = t[7].GetInt();
        if (type == 0 && inRange(target, 0, 6)) method[target] = true;
        if (type == 1 && inRange(level, 2, 3)) shop[level] = true;
        if (type == 2 && inRange(target, 0, 4) && inRange(level, 2, 3)) farm[target][level] = true;
    }
    for (int m = 0; m < 7; ++m)
        if (!method[m]) fail("no tool unlocks cook method " + std::to_string(m));
    if (!shop[2] || !shop[3]) fail("the shop needs tools for levels 2 and 3");
    for (int f = 0; f < 5; ++f)
        if (!farm[f][2] || !farm[f][3]) fail("farm " + std::to_string(f) + " needs tools for levels 2 and 3");
    // Mission 150 is always current; the start-up adds diary 55 once request 51 is done.
    if (table("MISSION_DATA")[149][3].Empty()) fail("mission 150, always current, needs a condition");
    // Entry 55 is at index 54. Only its first value is compared, and the test for an empty list
    // must come before that read.
    const auto& diary55 = table("DIARY_DATA")[54];
    if (diary55[1].GetInt() != 9 || diary55[2].Empty() || diary55[2][0].GetInt() != 51)
        fail("diary entry 55 must be written by town request 51 (condition 9, value 51)");
    // A design that is neither sold nor default is only ever granted: by the repaid debt, a
    // mission reward or a premium exchange. One granted by none could never be owned.
    std::set<int> granted = {9};
    // 5 is the design kind among mission rewards. The premium loop below looks for 3, because
    // exchange rewards number their kinds differently.
    for (const auto& m : table("MISSION_DATA").GetArray())
        for (const auto& r : m[4].GetArray())
            if (r.Size() >= 2 && r[0].GetInt() == 5) granted.insert(r[1].GetInt());
    // A malformed event was reported by checkReferences, but that does not stop this check, so the
    // shape is tested again before each read.
    for (const auto& ev : table("PREMIUM_SHOP_DATA").GetArray())
        for (rapidjson::SizeType i = 1; ev.IsArray() && i < ev.Size(); ++i)
            if (ev[i].IsArray() && ev[i].Size() == 4 && isListOfIntLists(ev[i][3]))
                for (const auto& r : ev[i][3].GetArray())
                    if (r.Size() >= 2 && r[0].GetInt() == 3) granted.insert(r[1].GetInt());
    // Price 0 and no default flag leave a grant as the only way to own the design.
    for (const auto& dsg : designs.GetArray())
        if (dsg[3].GetInt() == 0 && dsg[4].GetInt() != 1 && !granted.count(dsg[0].GetInt()))
            fail("design " + std::to_string(dsg[0].GetInt()) + " is neither sold, default nor granted by any reward");
    for (const auto& b : table("SHOP_BRANCH_DATA").GetArray()) {
        const int item = b[5].GetInt();
        if (item != -1 && items[item - 1][9].GetInt() != 1) fail("branch " + std::to_string(b[0].GetInt()) + " unlocks item " + std::to_string(item) + ", which is not locked");
    }
}

// Checks the three town tables together, since a mission voice needs an effect row for its
// mission, and then the diary entries that depend on the voices. Effects are therefore read before
// voices, and voices before the diary.
void ContentValidator::checkTown() {
    std::map<int, int> effects;
    for (const auto& e : table("TOWN_MISSION_EFFECT_DATA").GetArray()) {
        const std::string where = "TOWN_MISSION_EFFECT_DATA mission " + std::to_string(e[0].GetInt());
        if (!inRange(e[0].GetInt(), 1, 56)) fail(where + ": mission out of range");
        // Counts the rows per mission, as a mission may have several effects. The voice loop
        // treats a count of 0 as an error.
        ++effects[e[0].GetInt()];
        if (e[1].GetDouble() <= 0 || e[2].GetDouble() <= 0) fail(where + ": factors must be positive");
        const int type = e[3].GetInt();
        const auto& targets = e[4];
        bool ok = !targets.Empty();
        // Type 3 targets are category pairs such as [2, 11]; types 0 to 2 list plain ids of
        // products, items or main categories. The layout accepts both forms, so the form is
        // matched to the type here before the entries are read.
        if (type == 3) ok = ok && isListOfIntLists(targets);
        else ok = ok && isIntList(targets) && inRange(type, 0, 2);
        if (ok)
            for (const auto& t : targets.GetArray()) {
                if (type == 0) ok = ok && inRange(t.GetInt(), 1, 1176);
                if (type == 1) ok = ok && inRange(t.GetInt(), 1, 137);
                if (type == 2) ok = ok && inRange(t.GetInt(), 1, 5);
                if (type == 3) ok = ok && t.Size() == 2 && inRange(t[0].GetInt(), 1, 5) && inRange(t[1].GetInt(), 1, kSubTotals[t[0].GetInt() - 1]);
            }
        if (!ok) fail(where + ": targets do not fit target type " + std::to_string(type));
    }
    for (const auto& r : table("TOWN_REQUEST_DATA").GetArray()) {
        const int id = r[0].GetInt();
        const std::string where = "TOWN_REQUEST_DATA request " + std::to_string(id);
        // In this table 0, not -1, stands for no condition; the same holds for the diary and
        // request columns below.
        for (const auto& b : r[1].GetArray())
            if (b.GetInt() != 0 && !inRange(b.GetInt(), 1, 154)) fail(where + ": condition book out of range");
        if (r[2].GetInt() != 0 && !inRange(r[2].GetInt(), 1, 56)) fail(where + ": condition diary out of range");
        if (r[3].GetInt() != 0 && (!inRange(r[3].GetInt(), 1, 69) || r[3].GetInt() == id)) fail(where + ": condition request out of range");
        if (r[4].GetInt() < 0) fail(where + ": negative reward");
        // Column 5 is [type, number]. Type 0 has pairs of product and count in column 6, such as
        // [74, 3]. Type 1 has a plain product list there and takes its count from the number in
        // column 5.
        const int type = r[5].Empty() ? -1 : r[5][0].GetInt();
        bool ok = r[5].Size() == 2 && !r[6].Empty();
        if (type == 0) {
            ok = ok && isListOfIntLists(r[6]);
            if (ok)
                for (const auto& pair : r[6].GetArray()) ok = ok && pair.Size() == 2 && inRange(pair[0].GetInt(), 1, 1176) && pair[1].GetInt() >= 1;
        } else if (type == 1) {
            // ok already includes the test for two entries in column 5, so the second one is read
            // only when it exists.
            ok = ok && isIntList(r[6]) && r[5][1].GetInt() >= 1;
            if (ok)
                for (const auto& p : r[6].GetArray()) ok = ok && inRange(p.GetInt(), 1, 1176);
        } else {
            ok = false;  // a row of another type builds no request, and the game needs all 69
        }
        if (!ok) fail(where + ": bad request type or products");
    }
    // The voice pick must find a candidate in every state: before the first mission (every
    // mission voice), during a mission's period (remarks that always qualify) and after it
    // (a mission voice of another mission).
    std::set<int> missionVoices, remarks;
    int alwaysRemarks = 0;
    for (const auto& v : table("TOWN_VOICE_DATA").GetArray()) {
        const std::string where = "TOWN_VOICE_DATA voice " + std::to_string(v[0].GetInt());
        const int type = v[1].GetInt(), mission = v[2].GetInt(), cond = v[3].GetInt();
        if (type == 1) {
            if (!inRange(mission, 1, 56)) fail(where + ": a mission voice needs a mission 1-56");
            else if (effects[mission] == 0) fail(where + ": town mission " + std::to_string(mission) + " has no effect");
            // A set keeps one entry per mission however many voices start it, so its size is the
            // number of different missions.
            missionVoices.insert(mission);
        } else if (mission != -1) {
            fail(where + ": only mission voices start a mission");
        }
        // The town takes a request voice's id for the request's id, so request voices live with
        // their requests in TOWN_REQUEST_INFORM and never in this table.
        if (type == 3) fail(where + ": a request voice belongs to its request, not to TOWN_VOICE_DATA");
        if (!inRange(cond, -1, 4)) fail(where + ": condition type out of range");
        // Condition 1 may list several books; the other conditions with a type from 0 to 4 take
        // exactly one value. -1 means that the voice has no condition.
        if (inRange(cond, 0, 4) && cond != 1 && v[5].Size() != 1) fail(where + ": its condition needs exactly one value");
        // Indexed by condition type: 154 books, 35 designs and 5 branches. For types 0 and 2, -1
        // means that there is no upper limit and the value only has to be 0 or more.
        const int conditionLimits[] = {-1, 154, -1, 35, 5};
        if (inRange(cond, 0, 4))
            for (const auto& c : v[5].GetArray()) {
                const bool ok = conditionLimits[cond] == -1 ? c.GetInt() >= 0 : inRange(c.GetInt(), 1, conditionLimits[cond]);
                if (!ok) fail(where + ": condition value " + std::to_string(c.GetInt()) + " out of range");
            }
        if (cond == 0 && !inRange(v[4].GetInt(), 1, 3)) fail(where + ": a shop-level condition needs a level 1-3");
        // Only a voice that is neither a mission nor a request voice and has no condition can be
        // relied on in each state of the game.
        if (type != 1 && type != 3 && cond == -1) ++alwaysRemarks;
        if (type != 1 && type != 3) remarks.insert(v[0].GetInt());
    }
    // With voices for a single mission there would be nothing left to pick once that mission has
    // run.
    if (missionVoices.size() < 2) fail("the town needs mission voices of at least two missions");
    if (alwaysRemarks == 0) fail("the town needs a remark without a condition for the mission period");
    // Diary entries of town events are written only by a voice that can be spoken.
    for (const auto& e : table("DIARY_DATA").GetArray()) {
        // An entry without values gets 0, which is no mission or voice id, so the lookups below
        // report it. Only the first value is looked up.
        const int type = e[1].GetInt(), value = e[2].Empty() ? 0 : e[2][0].GetInt();
        const std::string where = "DIARY_DATA entry " + std::to_string(e[0].GetInt());
        if (type == 4 && !missionVoices.count(value)) fail(where + ": no voice starts town mission " + std::to_string(value));
        if (type == 10 && !remarks.count(value)) fail(where + ": voice " + std::to_string(value) + " is not a plain remark");
    }
}

// Looks at price lists as a whole, not row by row. Books, tools, branches and decorations are
// judged separately, so a jump in one list cannot be hidden by prices from another.
void ContentValidator::checkEconomy() {
    // Prices rise in steps: sorted, no price is more than four times the one before it, and
    // nothing costs more than a player earns on the way to the 3,000,000 debt.
    auto steps = [this](const char* what, std::vector<int> prices) {
        // Zeros mark things that are not sold. Left in, a 0 would be sorted to the front, and any
        // price after it would count as a jump, since four times 0 is 0.
        prices.erase(std::remove(prices.begin(), prices.end(), 0), prices.end());
        std::sort(prices.begin(), prices.end());
        // After 100, a price of 400 passes and 401 is reported. Starting at 1 gives each price a
        // predecessor and skips lists with fewer than two prices.
        for (size_t i = 1; i < prices.size(); ++i)
            if (prices[i] > prices[i - 1] * 4) fail(std::string(what) + ": price jumps from " + std::to_string(prices[i - 1]) + " to " + std::to_string(prices[i]));
        // After sorting, the last price is the highest, so testing it alone is enough.
        if (!prices.empty() && prices.back() > 1000000) fail(std::string(what) + ": a price above 1,000,000");
    };
    std::vector<int> books, tools, branches, designs;
    for (const auto& b : table("BOOK_DATA").GetArray()) books.push_back(b[5].GetInt());
    for (const auto& t : table("TOOL_DATA").GetArray()) tools.push_back(t[4].GetInt());
    for (const auto& b : table("SHOP_BRANCH_DATA").GetArray()) branches.push_back(b[1].GetInt());
    for (const auto& d : table("SHOP_DESIGN_DATA").GetArray()) designs.push_back(d[3].GetInt());
    steps("books", books);
    steps("tools", tools);
    steps("branches", branches);
    steps("decorations", designs);
    int onSale = 0;
    // A product with price 0 exists but is not for sale, so up to 176 of the 1176 may have none.
    for (const auto& p : table("PRODUCT_DATA").GetArray()) onSale += p[4].GetInt() > 0 ? 1 : 0;
    if (onSale < 1000) fail("fewer than 1,000 products are for sale");
}
