/*
 * Compares the four localized text tables with each other and with the master data, collecting a
 * message per problem rather than stopping at the first. check drives the work: it loads the four
 * files, compares the other languages with English key by key, then tests English alone for
 * required texts and table sizes, since compare has tied the others to it. Clues and product names
 * depend on wording, so they are tested in each language. The checks share only problems_, which
 * grows through fail and is not cleared between calls.
 */
#include "TextTableValidator.h"

#include <cctype>
#include <cstring>
#include <fstream>
#include <set>
#include <sstream>

namespace {
// English must stay first: index 0 is the reference the other three are compared with. The codes
// also form the file names, as in localized_ja.json.
const char* kLangs[] = {"en", "ja", "zh", "sh"};

// Succeeds only when the root is a JSON object, because member and the loops in check use calls
// that need one.
bool load(const std::string& path, rapidjson::Document& doc) {
    std::ifstream file(path, std::ios::binary);
    if (!file) return false;
    std::stringstream text;
    text << file.rdbuf();
    doc.Parse(text.str().c_str());
    return !doc.HasParseError() && doc.IsObject();
}

// Gives a shared null value for an absent name, so callers can go straight to a type test such as
// IsArray. A name stored with an explicit null looks the same as an absent one. The first argument
// must be an object.
const rapidjson::Value& member(const rapidjson::Value& object, const char* name) {
    static const rapidjson::Value null;
    auto it = object.FindMember(name);
    return it == object.MemberEnd() ? null : it->value;
}

// The interface texts the screens look up, with the conversions their callers fill in.
struct Required {
    const char* key;
    int size;  // -1: a plain text; otherwise an array of that many texts
    // The exact string that conversions must return for the text; "" means it may hold none. It is
    // compared for plain texts only, so it has no effect in rows that give an array size.
    const char* format;
};
const Required kRequired[] = {
    {"TEXT_LANGUAGES", 4, ""}, {"TEXT_REGIONS", 3, ""}, {"TEXT_NOTIFICATION_DAILY_2100", 5, ""}, {"TEXT_NOTICE", -1, ""},
    {"TEXT_OK", -1, ""}, {"TEXT_CANCEL", -1, ""}, {"TEXT_CONSENT_WHY", -1, ""}, {"TEXT_CONSENT_ASK", -1, ""},
    {"TEXT_CONSENT_DESC", -1, ""}, {"TEXT_CONSENT_YES", -1, ""}, {"TEXT_CONSENT_NO", -1, ""}, {"TEXT_APP_NAME_ANDROID", -1, ""},
    {"TEXT_APP_NAME_SHORT", -1, ""}, {"TEXT_SOCIAL_MEDIA_PROMOTION_MESSAGE", -1, ""}, {"TEXT_SHARE_HASHTAG", -1, ""},
    {"TEXT_SHARE_HASHTAG_PHOTO", -1, ""}, {"TEXT_HELP_MAIL_ENTER_CONTENT", -1, ""}, {"TEXT_VIDEO_LOADING", -1, ""},
    {"TEXT_VIDEO_PLAYBACK_FAILED", -1, ""}, {"TEXT_CLOUDSAVE_ERROR_PARSE_FAILED", -1, ""},
    {"TEXT_CLOUDSAVE_ERROR_CONNECT_FAILED", -1, ""}, {"TEXT_CLOUDSAVE_ERROR_NO_SAVED_DATA", -1, ""}, {"TXT_VIDEO_HINT", -1, ""},
    {"TXT_VIDEO_HINT_2", -1, ""}, {"IMAGE_SHARE", -1, ""}, {"IMAGE_ADS_CROSS_PROMOTION_BG", -1, ""}, {"URL_SHARE_ANDROID", -1, ""},
    {"URL_SOCIAL_MEDIA_PROMOTION_PAGE", -1, ""}, {"GAME_TXT_NOTICE_MSG", 10, ""}, {"GAME_TXT_SHOP_DESIGN_TYPE_NAME", 3, ""},
    {"GAME_TXT_ALSO_GET_ITEM", -1, ""}, {"GAME_TXT_BYPRODUCT", -1, ""}, {"GAME_TXT_BOOK_LOCK_DEBT", -1, ""},
    {"GAME_TXT_BOOK_LOCK_BRANCH", -1, "%s"}, {"GAME_TXT_CLOUD_LOAD_FAIL_TITLE", -1, ""}, {"GAME_TXT_CLOUD_LOAD_SUCCESS_TEXT", -1, ""},
    {"GAME_TXT_CLOUD_LOAD_SUCCESS_TITLE", -1, ""}, {"GAME_TXT_CLOUD_SAVE_FAIL_TEXT", -1, ""}, {"GAME_TXT_CLOUD_SAVE_FAIL_TITLE", -1, ""},
    {"GAME_TXT_CLOUD_SAVE_SUCCESS_TEXT", -1, ""}, {"GAME_TXT_CLOUD_SAVE_SUCCESS_TITLE", -1, ""}, {"GAME_TXT_COOK_SHOW_CAN_PRODUCE", -1, ""},
    {"GAME_TXT_CREATE_PRODUCT_BUY_SHOP_LEVEL", -1, ""}, {"GAME_TXT_CREATE_PRODUCT_NO_SPACE", -1, ""},
    {"GAME_TXT_DAILY_MISSION_CLEAR_COUNT", -1, ""}, {"GAME_TXT_DAILY_MISSION_CURRENT_LOGIN_DAY", -1, "%d"},
    {"GAME_TXT_DAILY_MISSION_DONE", -1, ""}, {"GAME_TXT_DAILY_MISSION_NOT_DONE", -1, ""}, {"GAME_TXT_DAILY_MISSION_START_DESC", -1, ""},
    {"GAME_TXT_MSG_DEBT_REPAY_CLEAR", -1, ""}, {"GAME_TXT_MSG_DEBT_REPAY_DONE", -1, ""}, {"GAME_TXT_MSG_EXCESS_DEBT_REPAY", -1, ""},
    {"GAME_TXT_MSG_NO_COIN", -1, ""}, {"GAME_TXT_PHOTO_TABLE_EXIT_ASK", -1, ""}, {"GAME_TXT_POINT_MISSION_DESC", -1, ""},
    {"GAME_TXT_PREMIUM_HELP", -1, "%s"}, {"GAME_TXT_PREMIUM_ITEM_NAME", 4, ""}, {"GAME_TXT_PREMIUM_ITEM_REMAIN", -1, "%d"},
    {"GAME_TXT_PREMIUM_ITEM_SHOP_DESIGN", -1, ""}, {"GAME_TXT_PREMIUM_ROUND", -1, "%d"}, {"GAME_TXT_RECEIVED_REWARD", -1, ""},
    {"GAME_TXT_RESET_SHOWCASE_ASK", -1, ""}, {"GAME_TXT_RESET_SHOWCASE_DONE", -1, ""}, {"GAME_TXT_SELECT_ALL", -1, ""},
    {"GAME_TXT_SHARE", -1, ""}, {"GAME_TXT_SHARE_PRODUCT", -1, "%s"}, {"GAME_TXT_SHOP_BUY_ASK", -1, "%s"},
    {"GAME_TXT_SHOP_BUY_ASK_POINT", -1, ""}, {"GAME_TXT_SHOP_BUY_ASK_QUANTITY", -1, ""}, {"GAME_TXT_SHOP_BUY_DONE", -1, ""},
    {"GAME_TXT_SHOP_DESIGN_CHANGE", -1, ""}, {"GAME_TXT_SHOP_ITEM_NUM", -1, "%d"}, {"GAME_TXT_TUTORIAL_CREATE_PRODUCT", -1, ""},
    {"GAME_TXT_UNIT_POINT", -1, "%d"}, {"GAME_TXT_UNIT_PRICE", -1, "%d"}, {"GAME_TXT_UNIT_PRODUCT", -1, "%d"},
    {"GAME_TXT_VIDEO_ITEM_ASK", -1, "%d%d"}, {"GAME_TXT_VIDEO_ITEM_DETAIL", -1, ""}, {"GAME_TXT_VIDEO_ITEM_LIST", -1, ""},
    {"GAME_TXT_VIDEO_ITEM_TIME", -1, "%02d%02d%02d"},
};

// Writes the nesting of a value as a string, so that shapes can be compared with ==: ["a", ["b",
// "c"]] gives "[s[ss]]". Anything but a string or an array gives "?", which matches none of the
// expected shapes.
std::string shapeOf(const rapidjson::Value& v) {
    if (v.IsString()) return "s";
    if (!v.IsArray()) return "?";
    std::string s = "[";
    for (const auto& e : v.GetArray()) s += shapeOf(e);
    return s + "]";
}
}  // namespace

// Keeps flags and widths, so "%02d:%02d %% %s" gives "%02d%02d%s". It accepts more than
// strayPercent does, a space flag included: "50% off" yields "% o" here, and it is strayPercent
// that reports it.
std::string TextTableValidator::conversions(const std::string& text) {
    std::string out;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '%') continue;
        size_t j = i + 1;
        if (j < text.size() && text[j] == '%') {
            i = j;
            continue;
        }
        while (j < text.size() && std::strchr("-+ #0123456789.lhz", text[j])) ++j;
        if (j < text.size()) out += text.substr(i, j - i + 1);
        // Continues after the conversion letter. If the text ended first, nothing was added and
        // the loop ends as well.
        i = j;
    }
    return out;
}

// Reads each "%" strictly in the order flags, width, precision, length, conversion letter. "%5.1f"
// passes, while "50% off" stops at the space and returns "% off".
std::string TextTableValidator::strayPercent(const std::string& text) {
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '%') continue;
        size_t j = i + 1;
        if (j < text.size() && text[j] == '%') {
            i = j;
            continue;
        }
        // The forms the game's formatter fills in: flags 0 and -, a width, a precision, a
        // length, then the conversion.
        while (j < text.size() && std::strchr("-0", text[j])) ++j;
        while (j < text.size() && std::isdigit(static_cast<unsigned char>(text[j]))) ++j;
        if (j < text.size() && text[j] == '.') {
            ++j;
            while (j < text.size() && std::isdigit(static_cast<unsigned char>(text[j]))) ++j;
        }
        while (j < text.size() && std::strchr("lhz", text[j])) ++j;
        // The result is for a message, so eight bytes from the "%" are enough to find the place.
        if (j >= text.size() || !std::strchr("diuxXofFeEgGs", text[j])) return text.substr(i, 8);
        i = j;
    }
    return "";
}

// Walks both values in step and extends path on the way down, so a message names the exact entry,
// such as ITEM_INFORM[4][2]. Two strings are compared as texts, two arrays of equal size element
// by element; any other pairing is a difference in shape.
void TextTableValidator::compare(const std::string& path, const rapidjson::Value& en, const rapidjson::Value& other, const std::string& lang) {
    if (en.IsString() && other.IsString()) {
        // A "%" that starts no conversion is undefined in printf; English is checked once.
        for (const auto* text : {&en, &other}) {
            // The same English text comes by once for each other language. Reporting it only in
            // the pass for "ja" avoids three copies of one message.
            if (text == &en && lang != kLangs[1]) continue;
            const std::string stray = strayPercent(text->GetString());
            if (!stray.empty())
                fail((text == &en ? std::string(kLangs[0]) : lang) + " " + path + ": \"%\" starting no conversion at \"" + stray +
                     "\" (write %% for a percent sign)");
        }
        // Compares order and spelling, not just the number of conversions: "%s%d" against "%d%s"
        // fails, and so does "%2d" against "%d".
        if (conversions(en.GetString()) != conversions(other.GetString()))
            fail(lang + " " + path + ": conversions \"" + conversions(other.GetString()) + "\" differ from English \"" + conversions(en.GetString()) + "\"");
        // An empty translation is accepted only where the English text is empty too.
        if (other.GetStringLength() == 0 && en.GetStringLength() != 0) fail(lang + " " + path + ": empty text");
        return;
    }
    // A string facing an array also lands here. The walk stops at this level because the indices
    // below would no longer pair up.
    if (!en.IsArray() || !other.IsArray() || en.Size() != other.Size()) {
        fail(lang + " " + path + ": shape differs from English");
        return;
    }
    for (rapidjson::SizeType i = 0; i < en.Size(); ++i) compare(path + "[" + std::to_string(i) + "]", en[i], other[i], lang);
}

// The data document must be a JSON object, since the checks look its tables up by name. One
// unreadable text table ends the run early, before any comparison and before the sound check.
void TextTableValidator::check(const std::string& assetsDir, const rapidjson::Document& data) {
    rapidjson::Document docs[4];
    for (int l = 0; l < 4; ++l)
        if (!load(assetsDir + "/locale/localized_" + kLangs[l] + ".json", docs[l])) {
            fail(std::string("locale/localized_") + kLangs[l] + ".json: missing or not a JSON object");
            return;
        }
    for (int l = 1; l < 4; ++l) {
        // This loop finds keys the other language lacks and compares the rest. The second loop
        // looks from the other side and finds keys that English lacks; both are needed for the key
        // sets to be equal.
        for (auto it = docs[0].MemberBegin(); it != docs[0].MemberEnd(); ++it) {
            const auto& other = member(docs[l], it->name.GetString());
            if (other.IsNull()) fail(std::string(kLangs[l]) + ": key " + it->name.GetString() + " missing");
            else compare(it->name.GetString(), it->value, other, kLangs[l]);
        }
        for (auto it = docs[l].MemberBegin(); it != docs[l].MemberEnd(); ++it)
            if (member(docs[0], it->name.GetString()).IsNull()) fail(std::string(kLangs[l]) + ": key " + it->name.GetString() + " not in English");
    }
    // Runs on English only. A wrong count or conversion in another language has already shown up
    // as a difference from English.
    checkRequired(docs[0], data);
    for (int l = 0; l < 4; ++l) checkClues(docs[l], data, kLangs[l]);
    for (int l = 0; l < 4; ++l) checkProductNames(docs[l], data, kLangs[l]);
    checkSound(assetsDir);
}

// Pairs products with their texts by position: row i of PRODUCT_DATA belongs to PRODUCT_INFORM[i].
// If one of the tables is absent it returns without a message, and rows whose category cannot be
// resolved skip the ending test.
void TextTableValidator::checkProductNames(const rapidjson::Document& texts, const rapidjson::Document& data,
                                           const std::string& lang) {
    const auto& products = member(data, "PRODUCT_DATA");
    const auto& informs = member(texts, "PRODUCT_INFORM");
    const auto& categories = member(texts, "PRODUCT_CATEGORY_INFORM");
    if (!products.IsArray() || !informs.IsArray() || !categories.IsArray()) return;
    // Filled before the kitchen-made products are skipped, so their names must be unique as well.
    std::set<std::string> seen;
    for (rapidjson::SizeType i = 0; i < products.Size() && i < informs.Size(); ++i) {
        const auto& row = products[i];
        const auto& inform = informs[i];
        if (!inform.IsArray() || inform.Empty() || !inform[0].IsString()) continue;
        const std::string name = inform[0].GetString();
        const std::string where = lang + " PRODUCT_INFORM[" + std::to_string(i) + "]";
        if (!seen.insert(name).second) fail(where + ": the name \"" + name + "\" is taken by an earlier product");
        // Column 5 names the ingredient a kitchen-made product is; such a product keeps its name.
        if (row.Size() < 7 || !row[5].IsInt() || row[5].GetInt() != -1 || !row[6].IsArray() || row[6].Empty()) continue;
        const auto& pair = row[6][0];
        if (!pair.IsArray() || pair.Size() < 2 || !pair[0].IsInt() || !pair[1].IsInt()) continue;
        // The first pair of column 6 holds one-based numbers: (2, 3) means categories[1], then the
        // third name in its list. Both are range-checked before 1 is subtracted.
        const int mainCategory = pair[0].GetInt(), sub = pair[1].GetInt();
        if (mainCategory < 1 || mainCategory > static_cast<int>(categories.Size())) continue;
        const auto& subs = categories[mainCategory - 1];
        if (!subs.IsArray() || subs.Size() < 2 || !subs[1].IsArray() || sub < 1 || sub > static_cast<int>(subs[1].Size()) ||
            !subs[1][sub - 1].IsString())
            continue;
        // The name must end in this noun, byte for byte. For "Apple Pie" and "Pie" the comparison
        // starts at 9 - 3 = 6. The length test has to come first, because the unsigned subtraction
        // would wrap for a name shorter than the noun.
        const std::string noun = subs[1][sub - 1].GetString();
        if (name.size() < noun.size() || name.compare(name.size() - noun.size(), noun.size(), noun) != 0)
            fail(where + ": \"" + name + "\" does not end in its sub-category \"" + noun + "\"");
    }
}

// Tests three groups in turn: the interface texts of kRequired, the record count and shape of the
// master-data text tables, and the nested category table.
void TextTableValidator::checkRequired(const rapidjson::Document& en, const rapidjson::Document& data) {
    for (const auto& r : kRequired) {
        const auto& v = member(en, r.key);
        // A negative size asks for a string, any other for an array of exactly that length. After
        // a failure the conversions are skipped, as there may be no text to read.
        if (r.size < 0 ? !v.IsString() : !(v.IsArray() && static_cast<int>(v.Size()) == r.size)) {
            fail(std::string("text ") + r.key + (r.size < 0 ? ": missing text" : ": expected an array of " + std::to_string(r.size)));
            continue;
        }
        if (v.IsString() && conversions(v.GetString()) != r.format)
            fail(std::string("text ") + r.key + ": expected conversions \"" + r.format + "\", found \"" + conversions(v.GetString()) + "\"");
    }
    // The general loop checks only that this array has four entries. Their conversions differ from
    // entry to entry, so they are tested here; a wrong size has been reported already.
    const auto& premium = member(en, "GAME_TXT_PREMIUM_ITEM_NAME");
    const char* premiumFormats[] = {"%d", "%d", "%d", "%s%s"};
    if (premium.IsArray() && premium.Size() == 4)
        for (int k = 0; k < 4; ++k)
            if (!premium[k].IsString() || conversions(premium[k].GetString()) != premiumFormats[k])
                fail("text GAME_TXT_PREMIUM_ITEM_NAME[" + std::to_string(k) + "]: expected conversions \"" + premiumFormats[k] + "\"");
    // The master-data text tables: one entry per record with the entries its readers address.
    auto rows = [&data](const char* table) {
        // An absent table counts as 0 rows, and its text table must then be an empty array.
        auto it = data.FindMember(table);
        return it != data.MemberEnd() && it->value.IsArray() ? static_cast<int>(it->value.Size()) : 0;
    };
    struct Inform {
        const char* key;
        int count;
        int width;  // texts per record; 0: the record is one text
    };
    // Counts taken from rows follow the master data by themselves. The literal ones must be
    // changed by hand when records are added or removed.
    const Inform informs[] = {
        {"ACHIEVEMENT_INFORM", 39, 2}, {"BOOK_INFORM", 154, 2}, {"DIARY_INFORM", 56, 2}, {"ITEM_INFORM", 137, 3},
        {"MISSION_INFORM", 150, 5}, {"POINT_MISSION_INFORM", 4, 2}, {"PHOTO_ITEM_INFORM", rows("PHOTO_ITEM_DATA"), 0},
        {"PHOTO_MISSION_INFORM", rows("PHOTO_MISSION_DATA"), 4}, {"PRODUCT_INFORM", 1176, 4}, {"SHOP_BRANCH_INFORM", 5, 2},
        {"SHOP_DESIGN_INFORM", 35, 2}, {"TOOL_INFORM", 17, 3}, {"TOWN_MISSION_INFORM", 56, 1},
        {"TOWN_MISSION_EFFECT_INFORM", rows("TOWN_MISSION_EFFECT_DATA"), 1}, {"TOWN_REQUEST_INFORM", 69, 4}, {"TOWN_VOICE_INFORM", 376, 1},
    };
    for (const auto& inform : informs) {
        const auto& v = member(en, inform.key);
        if (!v.IsArray() || static_cast<int>(v.Size()) != inform.count) {
            fail(std::string(inform.key) + ": expected " + std::to_string(inform.count) + " records");
            continue;
        }
        // Builds the shape to compare with shapeOf: width 3 gives "[sss]", width 0 gives "s". An
        // extra text in a record therefore fails just like a missing one.
        const std::string expected = inform.width == 0 ? "s" : "[" + std::string(inform.width, 's') + "]";
        for (rapidjson::SizeType i = 0; i < v.Size(); ++i)
            if (shapeOf(v[i]) != expected) fail(std::string(inform.key) + "[" + std::to_string(i) + "]: expected " + expected);
    }
    const auto& categories = member(en, "PRODUCT_CATEGORY_INFORM");
    // The number of sub-category names for each of the five main categories, in table order. The
    // loop stops at the first mismatch, so there is one message for the whole table.
    const int subs[] = {14, 11, 10, 9, 13};
    bool ok = categories.IsArray() && categories.Size() == 5;
    for (rapidjson::SizeType m = 0; ok && m < 5; ++m)
        ok = categories[m].IsArray() && categories[m].Size() == 2 && categories[m][0].IsString() && categories[m][1].IsArray() &&
             static_cast<int>(categories[m][1].Size()) == subs[m];
    if (!ok) fail("PRODUCT_CATEGORY_INFORM: expected five [name, [sub-category names]] with 14, 11, 10, 9 and 13 names");
}

// Ties three tables together: a product's ingredient ids in PRODUCT_DATA, its hint (third text of
// PRODUCT_INFORM) and the clue of each ingredient (third text of ITEM_INFORM). The clues are
// tested on their own first, then each hint against them.
void TextTableValidator::checkClues(const rapidjson::Document& texts, const rapidjson::Document& data, const std::string& lang) {
    const auto& products = member(data, "PRODUCT_DATA");
    const auto& hints = member(texts, "PRODUCT_INFORM");
    const auto& items = member(texts, "ITEM_INFORM");
    if (!products.IsArray() || !hints.IsArray() || !items.IsArray()) return;
    // An absent or non-string entry reads as an empty text, so the tests below need no type checks
    // of their own.
    auto text = [](const rapidjson::Value& v, rapidjson::SizeType k) -> std::string {
        return v.IsArray() && v.Size() > k && v[k].IsString() ? v[k].GetString() : std::string();
    };
    for (rapidjson::SizeType i = 0; i < items.Size(); ++i) {
        // Braces mark the runs in a hint, so a clue containing one would upset the splitting
        // below. If two items share the same clue, both are reported, because each contains the
        // other.
        const std::string clue = text(items[i], 2);
        if (clue.empty() || clue.find_first_of("{}[]<>") != std::string::npos)
            fail(lang + " ITEM_INFORM[" + std::to_string(i) + "]: the clue must be a plain, non-empty text");
        // The page finds a clue by containment: one clue inside another would colour both.
        for (rapidjson::SizeType j = 0; j < items.Size(); ++j)
            if (j != i && !clue.empty() && text(items[j], 2).find(clue) != std::string::npos)
                fail(lang + " ITEM_INFORM[" + std::to_string(i) + "]: its clue is part of the clue of item " + std::to_string(j + 1));
    }
    for (const auto& row : products.GetArray()) {
        if (!row.IsArray() || row.Size() < 2 || !row[0].IsInt() || !row[1].IsArray()) continue;
        // Ids are one-based and found in column 0, so the text is hints[id - 1] whatever the order
        // of the rows.
        const int id = row[0].GetInt();
        if (id < 1 || id > static_cast<int>(hints.Size())) continue;
        const std::string hint = text(hints[id - 1], 2);
        // Collects what stands between braces: "Mix {red fruit} with {flour}" gives "red fruit"
        // and "flour". A brace that is not closed ends the scan, which then shows up as too few
        // runs.
        std::vector<std::string> runs;
        for (size_t from = 0;;) {
            const size_t open = hint.find('{', from);
            if (open == std::string::npos) break;
            const size_t close = hint.find('}', open + 1);
            if (close == std::string::npos) break;
            runs.push_back(hint.substr(open + 1, close - open - 1));
            from = close + 1;
        }
        const std::string where = lang + " PRODUCT_INFORM[" + std::to_string(id - 1) + "]";
        // With the wrong number of runs, the search for single clues is skipped, so a product gets
        // one message about the count instead of several that follow from it.
        if (runs.size() != row[1].Size()) {
            fail(where + ": " + std::to_string(runs.size()) + " clues in braces for " + std::to_string(row[1].Size()) + " ingredients");
            continue;
        }
        for (const auto& item : row[1].GetArray()) {
            if (!item.IsInt() || item.GetInt() < 1 || item.GetInt() > static_cast<int>(items.Size())) continue;
            const std::string clue = text(items[item.GetInt() - 1], 2);
            bool found = false;
            // The run may say more than the clue: "ripe red fruit" holds "red fruit". The empty
            // test matters because find reports an empty string as present in every run.
            for (const auto& run : runs) found = found || (!clue.empty() && run.find(clue) != std::string::npos);
            if (!found) fail(where + ": no brace run holds the clue of ingredient " + std::to_string(item.GetInt()));
        }
    }
}

// Compares names in the sound configuration with fixed lists. It reads only the configuration and
// does not look for the audio files themselves.
void TextTableValidator::checkSound(const std::string& assetsDir) {
    rapidjson::Document doc;
    if (!load(assetsDir + "/config/config_sound.json", doc)) {
        fail("config/config_sound.json: missing or not a JSON object");
        return;
    }
    const char* music[] = {"bgm_opening", "bgm_main", "bgm_town"};
    const char* effects[] = {"sfx_btn_buy", "sfx_btn_debt_repay", "sfx_btn_develop", "sfx_btn_shot", "sfx_btn_swipe_page", "sfx_btn_normal",
                             "sfx_btn_receive", "sfx_btn_recipe", "sfx_btn_tap", "sfx_debt_repay_done", "sfx_develop_fail",
                             "sfx_develop_success", "sfx_farm_animal", "sfx_farm_animal_chicken", "sfx_farm_other",
                             "sfx_get_premium_ticket", "sfx_sell_all", "sfx_stamp_get", "sfx_town_memo"};
    auto names = [&doc](const char* kind) {
        // An entry counts only if it has a name and a non-empty file, so a name without a file is
        // reported as missing. IsObject is tested first because member needs an object.
        std::set<std::string> out;
        const auto& list = member(doc, kind);
        if (list.IsArray())
            for (const auto& e : list.GetArray())
                if (e.IsObject() && member(e, "name").IsString() && member(e, "file").IsString() && member(e, "file").GetStringLength() > 0)
                    out.insert(member(e, "name").GetString());
        return out;
    };
    const auto bgm = names("BGM"), sfx = names("SFX");
    for (const char* n : music)
        if (!bgm.count(n)) fail(std::string("config_sound.json: BGM ") + n + " missing");
    for (const char* n : effects)
        if (!sfx.count(n)) fail(std::string("config_sound.json: SFX ") + n + " missing");
}
