/*
 * Turns the source folder into finished asset files in stages: load the sources, plan the
 * products, let the two builders fill one shared GeneratedContent, then write the master data and
 * one text file per language. A failed load, plan, table lookup or write ends the run at once with
 * its reason in error_.
 */
#include "ContentGenerator.h"

#include "CatalogueBuilder.h"
#include "JsonFileWriter.h"
#include "StoryBuilder.h"

namespace {
// The tables in the order the master-data file lists them.
const char* kTableOrder[] = {"ACHIEVEMENT_DATA", "BOOK_DATA", "DIARY_DATA", "ITEM_DATA", "MISSION_DATA", "POINT_MISSION_DATA",
                             "PHOTO_ITEM_TYPE_DATA", "PHOTO_MISSION_DATA", "PHOTO_ITEM_DATA", "PREMIUM_SHOP_DATA", "PRODUCT_DATA",
                             "SHOP_BRANCH_DATA", "SHOP_DESIGN_DATA", "TOOL_DATA", "TOWN_MISSION_EFFECT_DATA", "TOWN_REQUEST_DATA",
                             "TOWN_VOICE_DATA"};
}  // namespace

// The index follows ContentLanguage, because generate casts the same number to that type. It is
// not range-checked here, so it must lie between 0 and LangCount - 1.
const char* ContentGenerator::localeFile(int lang) {
    static const char* files[] = {"locale/localized_en.json", "locale/localized_ja.json", "locale/localized_zh.json",
                                  "locale/localized_sh.json"};
    return files[lang];
}

bool ContentGenerator::generate(const std::string& contentDir, const std::string& assetsDir) {
    ContentSources sources;
    if (!sources.load(contentDir)) {
        error_ = sources.error();
        return false;
    }
    ProductPlanner plan(sources);
    if (!plan.plan()) {
        error_ = plan.error();
        return false;
    }
    GeneratedContent out;
    CatalogueBuilder catalogue(sources, plan, out);
    StoryBuilder story(sources, plan, catalogue, out);
    catalogue.buildInterfaceTexts();
    catalogue.buildAchievements();
    catalogue.buildBooks();
    catalogue.buildItems();
    catalogue.buildProducts();
    catalogue.buildBranches();
    catalogue.buildDesigns();
    catalogue.buildTools();
    story.buildTown();
    story.buildDiary();
    story.buildMissions();
    story.buildPointMissions();
    story.buildPhoto();
    story.buildPremium();

    rapidjson::Document data;
    data.SetObject();
    // Copying by this list, not by the order in which the builders added their tables, fixes the
    // layout of the file. A listed table that was not built stops the run before anything is
    // written.
    for (const char* name : kTableOrder) {
        auto it = out.data().FindMember(name);
        if (it == out.data().MemberEnd()) {
            error_ = std::string("no table ") + name;
            return false;
        }
        // AddMember takes over the values it is given, so name and table are first copied into
        // data's own allocator and out keeps its table.
        data.AddMember(rapidjson::Value(name, data.GetAllocator()), rapidjson::Value(it->value, data.GetAllocator()), data.GetAllocator());
    }
    if (!JsonFileWriter::writeFile(assetsDir + "/data/game_data.json", data)) {
        error_ = "cannot write " + assetsDir + "/data/game_data.json";
        return false;
    }
    // The data file is already on disk here, so a failure leaves it there together with the
    // languages written before.
    for (int lang = 0; lang < LangCount; ++lang) {
        const auto doc = out.localeDocument(static_cast<ContentLanguage>(lang));
        const std::string path = assetsDir + "/" + localeFile(lang);
        if (!JsonFileWriter::writeFile(path, doc)) {
            error_ = "cannot write " + path;
            return false;
        }
    }
    return true;
}
