// The content tool against the shipped files: the generator reproduces them byte for byte, the
// validator passes them, and damaged copies are refused with a reason.
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>

#include <gtest/gtest.h>
#include <rapidjson/document.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include "support/TestPaths.h"

namespace fs = std::filesystem;

namespace {
// Paths relative to the assets folder. The same list drives the byte comparison and fills the
// folder that gets damaged, so a new generated file has to be added here to be covered by both.
const char* kGenerated[] = {"data/game_data.json", "locale/localized_en.json", "locale/localized_ja.json",
                            "locale/localized_zh.json", "locale/localized_sh.json"};

// An unreadable file gives an empty string rather than an error, so a caller that compares two
// files must first rule out that both are empty.
std::string readFile(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

void writeJson(const std::string& path, const rapidjson::Document& doc) {
    rapidjson::StringBuffer buffer;
    rapidjson::Writer<rapidjson::StringBuffer> writer(buffer);
    doc.Accept(writer);
    // The writer escapes control characters inside strings, so no zero byte can cut the text short
    // when it is taken as a C string.
    std::ofstream(path, std::ios::binary) << buffer.GetString();
}

struct ToolRun {
    int status;
    std::string output;
};

// The output goes through a file because std::system returns only a status. That status is the raw
// one, not the exit code, so callers may only tell zero from non-zero. Both parameters reach the
// shell unquoted.
ToolRun runTool(const std::string& args, const std::string& outputFile) {
    const std::string command = testsupport::binDir() + "/content " + args + " > " + outputFile + " 2>&1";
    const int status = std::system(command.c_str());
    return {status, readFile(outputFile)};
}

std::string shippedAssets() { return testsupport::sourceDir() + "/assets"; }

// Copies the shipped data and texts, damages one file through edit, and runs the validator.
ToolRun checkDamaged(const std::string& file, const std::function<void(rapidjson::Document&)>& edit) {
    // Lives until the return value is built, by which time runTool has read the output file into a
    // string, so removing the folder loses nothing.
    testsupport::TempDir temp;
    const std::string assets = temp.path() + "/assets";
    // The folders come first, since copy_file does not create missing parents.
    fs::create_directories(assets + "/data");
    fs::create_directories(assets + "/locale");
    fs::create_directories(assets + "/config");
    for (const char* f : kGenerated) fs::copy_file(shippedAssets() + "/" + f, assets + "/" + f);
    // The generator does not make this file, so it is not in kGenerated, but the copy carries it
    // along for the validator.
    fs::copy_file(shippedAssets() + "/config/config_sound.json", assets + "/config/config_sound.json");
    rapidjson::Document doc;
    doc.Parse(readFile(assets + "/" + file).c_str());
    // Edits index straight into the parsed document, so they rely on the shipped tables still
    // having the rows and columns they name. When a table changes shape, the cases need a look
    // too.
    edit(doc);
    writeJson(assets + "/" + file, doc);
    return runTool("--check " + assets, temp.path() + "/out.txt");
}
}  // namespace

TEST(ContentTool, GeneratorReproducesTheShippedFilesByteForByte) {
    testsupport::TempDir temp;
    // The shell opens out.txt before the tool starts, so the folder must already exist; TempDir
    // has created it by then.
    const ToolRun run = runTool("--out " + temp.path(), temp.path() + "/out.txt");
    ASSERT_EQ(run.status, 0) << run.output;
    for (const char* f : kGenerated) {
        const std::string shipped = readFile(shippedAssets() + "/" + f);
        ASSERT_FALSE(shipped.empty()) << f;
        // Comparing inside EXPECT_TRUE keeps a mismatch from printing two whole data files.
        EXPECT_TRUE(readFile(temp.path() + "/" + f) == shipped) << f << " differs from the generator's output; run content --out assets";
    }
}

TEST(ContentTool, ShippedContentPassesTheValidator) {
    testsupport::TempDir temp;
    const ToolRun run = runTool("--check " + shippedAssets(), temp.path() + "/out.txt");
    EXPECT_EQ(run.status, 0) << run.output;
}

TEST(ContentTool, ValidatorRefusesDamagedCopies) {
    // One way to damage one file, with a piece of the message the validator must give for it.
    struct Case {
        const char* name;
        const char* file;
        std::function<void(rapidjson::Document&)> edit;
        const char* expected;
    };
    // Edits count from zero, while messages that name a record by its id count from one:
    // DIARY_DATA[54] is diary entry 55 and PRODUCT_DATA[73] is product 74. Messages with a row
    // number or square brackets keep the zero-based index, as in ITEM_DATA row 3 or
    // PRODUCT_INFORM[5].
    const Case cases[] = {
        {"a missing tool row", "data/game_data.json", [](rapidjson::Document& d) { d["TOOL_DATA"].PopBack(); }, "TOOL_DATA: 16 rows"},
        {"a text where an int belongs", "data/game_data.json",
         [](rapidjson::Document& d) { d["ITEM_DATA"][3][3].SetString("cheap"); }, "ITEM_DATA row 3 column 3"},
        {"a product out of range in a book", "data/game_data.json",
         [](rapidjson::Document& d) { d["BOOK_DATA"][5][1][0].SetInt(1177); }, "product 1177 out of range"},
        {"two products with one recipe", "data/game_data.json",
         [](rapidjson::Document& d) {
             // Assigning one rapidjson value to another moves it and leaves the source null. The
             // deep copy keeps the first product whole, so the two really share a recipe instead
             // of the first one losing its own.
             rapidjson::Value copy(d["PRODUCT_DATA"][0][1], d.GetAllocator());
             d["PRODUCT_DATA"][1][1] = copy;
             // The field after the list has to match as well, so it is copied along with it.
             d["PRODUCT_DATA"][1][2].SetInt(d["PRODUCT_DATA"][0][2].GetInt());
         },
         "is not unique"},
        {"a weight whose pool count depends on the precision", "data/game_data.json",
         [](rapidjson::Document& d) { d["ITEM_DATA"][0][5].SetDouble(0.05); }, "pool copies"},
        {"the tutorial recipe moved", "data/game_data.json",
         [](rapidjson::Document& d) { d["PRODUCT_DATA"][73][2].SetInt(0); }, "product 74 must be the tutorial recipe"},
        {"diary entry 55 without request 51", "data/game_data.json",
         [](rapidjson::Document& d) { d["DIARY_DATA"][54][2][0].SetInt(50); }, "diary entry 55"},
        {"a sub-category past the total", "data/game_data.json",
         [](rapidjson::Document& d) { d["PRODUCT_DATA"][10][6][0][1].SetInt(15); }, "GAME_PRODUCT_CATEGORY_SUB_TOTAL_ARRAY"},
        {"a request voice among the town voices", "data/game_data.json",
         [](rapidjson::Document& d) { d["TOWN_VOICE_DATA"][100][1].SetInt(3); }, "a request voice belongs to its request"},
        {"a voice waiting for a decoration that does not exist", "data/game_data.json",
         [](rapidjson::Document& d) { d["TOWN_VOICE_DATA"][326][5][0].SetInt(36); }, "TOWN_VOICE_DATA voice 327: condition value 36"},
        {"a diary entry of a voice that starts a mission", "data/game_data.json",
         [](rapidjson::Document& d) { d["DIARY_DATA"][31][2][0].SetInt(1); }, "voice 1 is not a plain remark"},
        {"a design no one can own", "data/game_data.json",
         [](rapidjson::Document& d) { d["SHOP_DESIGN_DATA"][9][3].SetInt(0); }, "design 10 is neither sold, default nor granted"},
        {"two tools waiting on each other", "data/game_data.json",
         [](rapidjson::Document& d) { d["TOOL_DATA"][0][2].SetInt(4); }, "TOOL_DATA tool 1: its condition tools wait on each other"},
        {"two books waiting on each other", "data/game_data.json",
         [](rapidjson::Document& d) {
             // Only book 1 is changed, by adding 2 to its condition list; the other half of the
             // loop comes from the shipped data. Growing an array needs the document's allocator.
             d["BOOK_DATA"][0][3].PushBack(2, d.GetAllocator());
         },
         "BOOK_DATA book 1: its condition books wait on each other"},
        {"a format without its number", "locale/localized_ja.json",
         [](rapidjson::Document& d) { d["GAME_TXT_SHOP_ITEM_NUM"].SetString("所持"); }, "GAME_TXT_SHOP_ITEM_NUM: conversions"},
        {"a format the caller fills, without its conversion in every language", "locale/localized_en.json",
         [](rapidjson::Document& d) { d["GAME_TXT_PREMIUM_HELP"].SetString("Exchange tickets here!"); },
         "text GAME_TXT_PREMIUM_HELP: expected conversions \"%s\""},
        {"a lone percent sign at the end", "locale/localized_en.json",
         [](rapidjson::Document& d) { d["GAME_TXT_MSG_NO_COIN"].SetString("Up to %d coins, 100%"); },
         "en GAME_TXT_MSG_NO_COIN: \"%\" starting no conversion at \"%\""},
        {"a percent sign before a space", "locale/localized_sh.json",
         [](rapidjson::Document& d) { d["GAME_TXT_MSG_NO_COIN"].SetString("100% off"); },
         "sh GAME_TXT_MSG_NO_COIN: \"%\" starting no conversion at \"% off\""},
        {"a key missing in one language", "locale/localized_zh.json",
         [](rapidjson::Document& d) { d.RemoveMember("GAME_TXT_MSG_NO_COIN"); }, "zh: key GAME_TXT_MSG_NO_COIN missing"},
        {"a record text missing in one language", "locale/localized_sh.json",
         [](rapidjson::Document& d) { d["PRODUCT_INFORM"][3].PopBack(); }, "sh PRODUCT_INFORM[3]: shape differs"},
        {"a recipe hint that lost the braces of a clue", "locale/localized_ja.json",
         [](rapidjson::Document& d) { d["PRODUCT_INFORM"][5][2].SetString("小麦粉を煮てみよう。"); },
         "ja PRODUCT_INFORM[5]: 0 clues in braces for 3 ingredients"},
        {"a clue in braces that names another ingredient", "locale/localized_en.json",
         [](rapidjson::Document& d) {
             // Keeps three brace runs for the three ingredients, so the count of clues is right
             // and only their wording is wrong. The escapes are the UTF-8 bytes of curly quotes. A
             // hex escape swallows every hex digit after it, so the letter that follows one must
             // not be 0 to 9 or A to F; the O of Oats is fine.
             d["PRODUCT_INFORM"][5][2].SetString("[Simmer] {fresh \xE2\x80\x9COats\xE2\x80\x9D} with {x} and {y}.");
         },
         "en PRODUCT_INFORM[5]: no brace run holds the clue of ingredient"},
        {"an ingredient clue inside another's", "locale/localized_zh.json",
         [](rapidjson::Document& d) { d["ITEM_INFORM"][0][2].SetString("\xE7\x9A\x84"); }, "zh ITEM_INFORM[0]: its clue is part of"},
        {"an ingredient clue with a marker", "locale/localized_en.json",
         [](rapidjson::Document& d) { d["ITEM_INFORM"][1][2].SetString("{Egg}"); }, "en ITEM_INFORM[1]: the clue must be a plain"},
    };
    for (const auto& c : cases) {
        // Each case starts from a new copy of the shipped files, so damage never adds up from one
        // case to the next.
        const ToolRun run = checkDamaged(c.file, c.edit);
        EXPECT_NE(run.status, 0) << c.name;
        // The reason is checked besides the status, because a copy refused for some other fault
        // would otherwise pass. The output is cut to 600 characters to keep a failure readable.
        EXPECT_NE(run.output.find(c.expected), std::string::npos) << c.name << ": " << run.output.substr(0, 600);
    }
}
