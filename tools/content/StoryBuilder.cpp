/*
 * Turns the content sources and the product plan into the tables and multilingual texts for town
 * events, the diary, missions, photos and the premium shop. Where a table has texts, one node is
 * added per row in the same order, so the two are matched by position. buildTown must run before
 * buildDiary, because it fills townMissionTitles_, requesterNames_ and plainVoiceIds_, which the
 * diary looks up by number. Books are expected to hold at least one product, as several builders
 * take the first without checking.
 */
#include "StoryBuilder.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace {
const char* kNameSep[LangCount] = {", ", "、", "、", "、"};

std::vector<int> intsOf(const rapidjson::Value& value) {
    std::vector<int> out;
    if (value.IsArray())
        for (const auto& v : value.GetArray())
            if (v.IsInt()) out.push_back(v.GetInt());
    return out;
}

// Keeps one decimal, so the computed 1.3 + 0.1 * 2 prints as 1.5 whatever its last binary digits
// are.
std::string factorText(double factor) {
    char text[16];
    std::snprintf(text, sizeof text, "%.1f", factor);
    return text;
}
}  // namespace

Texts StoryBuilder::joinedProductNames(const std::vector<int>& ids) const {
    Texts out;
    for (size_t i = 0; i < ids.size(); ++i) {
        const Texts name = catalogue_.productName(ids[i]);
        for (int l = 0; l < LangCount; ++l) out[l] += (i ? kNameSep[l] : "") + name[l];
    }
    return out;
}

int StoryBuilder::productWithItem(int itemId) const {
    for (const auto& p : plan_.products())
        if (std::find(p.items.begin(), p.items.end(), itemId) != p.items.end()) return p.id;
    return 1;
}

void StoryBuilder::buildTown() {
    const auto& town = sources_.get("town", "town");
    const auto& categories = sources_.get("categories", "categories");
    // Town missions: item fairs, category booms, sub-category trends and product spotlights.
    struct Mission {
        // Decides how the targets are read: 0 products, 1 items, 2 main categories, 3 pairs of
        // main and sub-category. Types 0 to 2 fill ids and type 3 fills pairs.
        int targetType;
        std::vector<int> ids;
        std::vector<std::vector<int>> pairs;
        Texts subject;
        std::string title;
    };
    // The position in this list is the mission id less one and also picks the effects below, so
    // inserting a mission renumbers the ones after it and can change their rates.
    std::vector<Mission> missions;
    for (int id : intsOf(memberOf(town, "fairItems"))) missions.push_back({1, {id}, {}, plan_.item(id).name, "town_title_item"});
    // Each main category comes twice, five places apart. Since 5 % 3 = 2, the two fall on
    // different values of i % 3 below and so get different effects.
    for (int pass = 0; pass < 2; ++pass)
        for (int m = 1; m <= 5; ++m) missions.push_back({2, {m}, {}, textsFrom(memberOf(categories[m - 1], "name")), "town_title_main"});
    for (const auto& pair : memberOf(town, "trendPairs").GetArray()) {
        const int m = pair[0].GetInt(), s = pair[1].GetInt();
        missions.push_back({3, {}, {{m, s}}, textsFrom(memberOf(categories[m - 1], "subs")[s - 1]), "town_title_sub"});
    }
    for (int book : intsOf(memberOf(town, "spotlightBooks"))) {
        const auto& products = plan_.books()[book - 1].products;
        std::vector<int> ids(products.begin(), products.begin() + std::min<size_t>(3, products.size()));
        missions.push_back({0, ids, {}, catalogue_.productName(ids[0]), "town_title_product"});
    }
    auto& effects = out_.addTable("TOWN_MISSION_EFFECT_DATA");
    TextNode missionInform = TextNode::list(), effectInform = TextNode::list();
    // Adds an effect row and its text together, which keeps both lists aligned even when a mission
    // has two effects. The text shows one factor: the price when it differs from 1.0, otherwise
    // the speed.
    auto addEffect = [&](int mission, double speed, double price, int targetType, rapidjson::Value targets, const Texts& subject) {
        effects.PushBack(RowBuilder(out_.alloc()).add(mission).addNumber(speed).addNumber(price).add(targetType).add(std::move(targets)).take(),
                         out_.alloc());
        Values v;
        for (int l = 0; l < LangCount; ++l)
            v[l] = {{"subject", subject[l]}, {"factor", factorText(price != 1.0 ? price : speed)}};
        const char* name = price > 1.0 ? "effect_price_up" : (price < 1.0 ? "effect_price_down" : "effect_speed_up");
        effectInform.add(TextNode::list({TextNode::leaf(pattern(name, v))}));
    };
    for (size_t i = 0; i < missions.size(); ++i) {
        const auto& m = missions[i];
        const int id = static_cast<int>(i) + 1;
        Values v;
        for (int l = 0; l < LangCount; ++l) v[l] = {{"subject", m.subject[l]}};
        townMissionTitles_.push_back(pattern(m.title, v));
        missionInform.add(TextNode::list({TextNode::leaf(townMissionTitles_.back())}));
        RowBuilder targets(out_.alloc());
        for (int t : m.ids) targets.add(t);
        rapidjson::Value list = targets.take();
        // The row holds the whole list of pairs as one element, so [0] takes it out again: the
        // targets become [[m, s]] and not [[[m, s]]].
        if (m.targetType == 3) list = RowBuilder(out_.alloc()).add(m.pairs).take()[0].Move();
        // Speed and price never change together. For i = 1, 4, 7 the speed is 1.5 and the price
        // stays 1.0; otherwise spotlights get a price of 2.0 and the rest 1.3 at i % 3 = 0 or 1.5
        // at i % 3 = 2.
        const double speed = (i % 3 == 1) ? 1.5 : 1.0;
        const double price = speed == 1.0 ? (m.targetType == 0 ? 2.0 : 1.3 + 0.1 * static_cast<double>(i % 3)) : 1.0;
        addEffect(id, speed, price, m.targetType, std::move(list), m.subject);
        if (i % 4 == 3) {
            const int other = static_cast<int>(i % 5) + 1;
            addEffect(id, 1.0, 0.8, 2, RowBuilder(out_.alloc()).add(other).take(), textsFrom(memberOf(categories[other - 1], "name")));
        }
    }
    out_.addText("TOWN_MISSION_INFORM", std::move(missionInform));
    out_.addText("TOWN_MISSION_EFFECT_INFORM", std::move(effectInform));

    // Requests: each asks for sweets of a book the player must own.
    for (const auto& p : memberOf(town, "people").GetArray()) requesterNames_.push_back(textsFrom(p));
    auto& requests = out_.addTable("TOWN_REQUEST_DATA");
    TextNode requestInform = TextNode::list();
    for (int r = 1; r <= 69; ++r) {
        const int book = std::min(154, 1 + (r - 1) * 2);
        const auto& products = plan_.books()[book - 1].products;
        const Texts person = requesterNames_[(r - 1) % requesterNames_.size()];
        std::vector<int> asked;
        int reward = 0;
        RowBuilder row(out_.alloc());
        // The fourth value is the number of the request before this one on every third row, so
        // request 6 holds 5 and request 7 holds 0.
        row.add(r).add(std::vector<int>{book}).add(r % 10 == 5 ? 2 : 0).add(r > 1 && r % 3 == 0 ? r - 1 : 0);
        rapidjson::Value wanted(rapidjson::kArrayType);
        int total = 0;
        // Odd requests ask for up to two products with a count each, stored as [product, count]
        // pairs; request 1 asks for 3 of the first and 4 of the second. Even ones store bare
        // product ids and share one total.
        if (r % 2 == 1) {
            for (size_t k = 0; k < std::min<size_t>(2, products.size()); ++k) {
                const int count = 2 + static_cast<int>((r + k) % 3);
                asked.push_back(products[k]);
                reward += plan_.products()[products[k] - 1].price * count;
                wanted.PushBack(RowBuilder(out_.alloc()).add(products[k]).add(count).take(), out_.alloc());
            }
        } else {
            total = 3 + r % 4;
            for (size_t k = 0; k < std::min<size_t>(3, products.size()); ++k) {
                asked.push_back(products[k]);
                wanted.PushBack(products[k], out_.alloc());
                // Each product adds a third of its price times the total, rounded down: prices
                // 100, 120 and 140 with a total of 5 add 166 + 200 + 233 = 599.
                reward += plan_.products()[products[k] - 1].price * total / 3;
            }
        }
        // Doubles the value of the goods, adds 500 and rounds to the nearest 50: 599 gives 1698 /
        // 50 = 33.96, rounded to 34, so 1700.
        reward = static_cast<int>(std::lround((reward * 2 + 500) / 50.0)) * 50;
        row.add(reward).add(std::vector<int>{r % 2 == 1 ? 0 : 1, total}).add(std::move(wanted));
        requests.PushBack(row.take(), out_.alloc());
        const Texts names = joinedProductNames(asked), first = catalogue_.productName(asked[0]);
        Values v;
        for (int l = 0; l < LangCount; ++l)
            v[l] = {{"person", person[l]}, {"products", names[l]}, {"product", first[l]}, {"total", std::to_string(total)}};
        requestInform.add(TextNode::list({TextNode::leaf(pattern("request_voice", v)), TextNode::leaf(pattern(r % 2 ? "request_desc" : "request_desc_total", v)),
                                          TextNode::leaf(pattern("request_card_title", v)), TextNode::leaf(pattern("request_card_msg", v))}));
    }
    out_.addText("TOWN_REQUEST_INFORM", std::move(requestInform));

    // Voices: one per town mission, then remarks, some of them only in certain states.
    auto& voices = out_.addTable("TOWN_VOICE_DATA");
    TextNode voiceInform = TextNode::list();
    // A voice without a condition (-1) that is not a mission voice also goes into plainVoiceIds_,
    // so the order of the calls below settles which voice a number in the diary refers to.
    auto addVoice = [&](int type, int mission, int condType, int condLevel, std::vector<int> cond, const Texts& text) {
        const int id = static_cast<int>(voices.Size()) + 1;
        voices.PushBack(RowBuilder(out_.alloc()).add(id).add(type).add(mission).add(condType).add(condLevel).add(cond).take(), out_.alloc());
        voiceInform.add(TextNode::list({TextNode::leaf(text)}));
        if (type != 1 && condType == -1) plainVoiceIds_.push_back(id);
    };
    for (size_t i = 0; i < townMissionTitles_.size(); ++i) {
        Values v;
        for (int l = 0; l < LangCount; ++l) v[l] = {{"mission", townMissionTitles_[i][l]}};
        addVoice(1, static_cast<int>(i) + 1, -1, 0, {}, pattern("voice_mission", v));
    }
    for (const auto& remark : memberOf(town, "remarks").GetArray()) addVoice(0, -1, -1, 0, {}, textsFrom(remark));
    const char* subjectPatterns[] = {"voice_product", "voice_item", "voice_book", "voice_product_b", "voice_item_b"};
    // Fills the table up to 376 rows: the literals add up to 191, so 30 remarks leave 155 voices
    // here. 20, 60, 5 and 15 are loop counts below; 56 and 35 stand for the town missions and
    // designs, which come from the sources and must match for the total to hold.
    const int subjectVoices = 376 - 56 - static_cast<int>(memberOf(town, "remarks").Size()) - 20 - 60 - 5 - 35 - 15;
    for (int k = 0; k < subjectVoices; ++k) {
        // Takes every seventh book and is back at book 1 after 22 voices, as 22 * 7 = 154. The
        // pattern has moved on by 22 % 5 = 2 by then, so the book gets another sentence.
        const int book = 1 + (k * 7) % 154;
        const auto& pb = plan_.books()[book - 1];
        const Texts product = catalogue_.productName(pb.products[k % pb.products.size()]);
        const Texts item = plan_.item(pb.theme).name;
        Values v;
        for (int l = 0; l < LangCount; ++l) v[l] = {{"product", product[l]}, {"item", item[l]}};
        addVoice(0, -1, -1, 0, {}, pattern(subjectPatterns[k % 5], v));
    }
    const int ceilings[] = {20, 50, 100, 200, 400};
    // Level, ceiling and pattern repeat every 3, 5 and 4 voices, so no two of the 20 share all
    // three. k = 7 gives level 2, ceiling 100 and pattern 3.
    for (int k = 0; k < 20; ++k) {
        const int level = 1 + k % 3;
        Values v;
        for (int l = 0; l < LangCount; ++l) v[l] = {{"level", std::to_string(level)}};
        addVoice(0, -1, 0, level, {ceilings[k % 5]}, pattern("voice_shop_" + std::to_string(k % 4), v));
    }
    for (int b = 1; b <= 60; ++b) {
        const Texts item = plan_.item(plan_.books()[b - 1].theme).name;
        Values v;
        for (int l = 0; l < LangCount; ++l) v[l] = {{"item", item[l]}};
        addVoice(0, -1, 1, 0, {b}, pattern("voice_book_done_" + std::to_string(b % 3), v));
    }
    // 1176 is the product count that ProductPlanner enforces, so the two must change together.
    for (int k = 0; k < 5; ++k) addVoice(0, -1, 2, 0, {1176}, pattern("voice_all_items_" + std::to_string(k), Values{}));
    for (const auto& d : sources_.get("designs", "designs").GetArray()) {
        const Texts name = textsFrom(memberOf(d, "name"));
        Values v;
        for (int l = 0; l < LangCount; ++l) v[l] = {{"design", name[l]}};
        addVoice(0, -1, 3, 0, {intOf(d, "id", 0)}, pattern("voice_design", v));
    }
    // k % 5 picks the branch and k / 5 the sentence, which gives each of the five branches three
    // voices: k = 7 is branch 3 with sentence 1.
    for (int k = 0; k < 15; ++k) {
        const int branch = 1 + k % 5;
        const Texts name = textsFrom(memberOf(sources_.get("branches", "branches")[branch - 1], "name"));
        Values v;
        for (int l = 0; l < LangCount; ++l) v[l] = {{"branch", name[l]}};
        addVoice(0, -1, 4, 0, {branch}, pattern("voice_branch_" + std::to_string(k / 5), v));
    }
    out_.addText("TOWN_VOICE_INFORM", std::move(voiceInform));
}

// Each entry is [type, values, optional own texts]. The values are resolved to ids, the first of
// them selects the name for the type's pattern, and an own title or text replaces the pattern's
// separately.
void StoryBuilder::buildDiary() {
    auto& table = out_.addTable("DIARY_DATA");
    TextNode inform = TextNode::list();
    const auto& tools = sources_.get("tools", "tools");
    for (const auto& entry : sources_.get("diary", "entries").GetArray()) {
        const int id = static_cast<int>(table.Size()) + 1;
        const int type = entry[0].GetInt();
        std::vector<int> values;
        for (const auto& v : entry[1].GetArray()) {
            if (v.IsInt()) {
                values.push_back(v.GetInt());
                continue;
            }
            // "form:<item>" names the product that makes the item; "voice:<k>" the k-th remark.
            const std::string token = v.GetString();
            const int n = std::stoi(token.substr(token.find(':') + 1));
            if (token.rfind("form:", 0) == 0) {
                for (const auto& p : plan_.products())
                    if (p.itemForm == n) values.push_back(p.id);
            } else {
                // Any string without the form prefix lands here. n counts from 1 and must not
                // exceed the number of plain voices collected by buildTown.
                values.push_back(plainVoiceIds_[n - 1]);
            }
        }
        table.PushBack(RowBuilder(out_.alloc()).add(id).add(type).add(values).take(), out_.alloc());
        Values v;
        // An empty list shows as -1. Types 3 and 4 below index with first - 1, so their entries
        // need at least one value.
        const int first = values.empty() ? -1 : values[0];
        for (int l = 0; l < LangCount; ++l) v[l]["count"] = std::to_string(first);
        auto put = [&](const char* key, const Texts& t) {
            for (int l = 0; l < LangCount; ++l) v[l][key] = t[l];
        };
        // For these types the values are book ids: the first gives the theme name, and count
        // changes from the first value to the number of books.
        if ((type == 1 || type == 6) && first >= 1) {
            const auto& book = plan_.books()[first - 1];
            const Texts theme = plan_.item(book.theme).name;
            put("item", theme);
            put("count", Texts{std::to_string(values.size()), std::to_string(values.size()), std::to_string(values.size()), std::to_string(values.size())});
        }
        if (type == 3) put("tool", textsFrom(memberOf(tools[first - 1], "name")));
        if (type == 4) put("mission", townMissionTitles_[first - 1]);
        if (type == 7) put("product", catalogue_.productName(first));
        // Wraps around the names just as buildTown does, so a request number gets the person who
        // made that request.
        if (type == 9) put("person", requesterNames_[(first - 1) % requesterNames_.size()]);
        const std::string base = "diary_" + std::to_string(type);
        const bool own = entry.Size() > 2 && entry[2].IsObject();
        const Texts titleText = own && entry[2].HasMember("title") ? textsFrom(entry[2]["title"]) : pattern(base + "_title", v);
        const Texts bodyText = own && entry[2].HasMember("text") ? textsFrom(entry[2]["text"]) : pattern(base + "_text", v);
        inform.add(TextNode::list({TextNode::leaf(titleText), TextNode::leaf(bodyText)}));
    }
    out_.addText("DIARY_INFORM", std::move(inform));
}

// Missions 1 to 120 run four to a day over days 1 to 30, 121 to 149 take their date from the
// calendar, and 150 is the final one. Subject, condition and reward follow from the id and the day
// by arithmetic, without a random draw.
void StoryBuilder::buildMissions() {
    auto& table = out_.addTable("MISSION_DATA");
    TextNode inform = TextNode::list();
    const auto& calendar = sources_.get("missions", "calendar");
    const auto& products = plan_.products();
    for (int id = 1; id <= 150; ++id) {
        int dailyType = 0, day = 1 + (id - 1) / 4;
        std::vector<int> dayList;
        Values v;
        if (id <= 120 || id == 150) {
            if (id == 150) day = 1;
            dayList = {day};
            for (int l = 0; l < LangCount; ++l) v[l]["day"] = std::to_string(day);
        } else {
            const auto& entry = calendar[id - 121];
            dailyType = entry[0].GetInt();
            dayList = {entry[1].GetInt()};
            // The real date is already in dayList. From here on day only sets the book range and
            // the coins, rising from 10 at id 121 to 38 at id 149.
            day = 10 + (id - 121);
            const Texts when = textsFrom(entry[2]);
            for (int l = 0; l < LangCount; ++l) v[l]["when"] = when[l];
        }
        // The subject comes from the books a player of that day can own.
        const int reach = std::min(154, 3 + day * 5);
        // Day 1 reaches 8 books, so mission 3 takes index 111 % 8 = 7, which is book 8. The cap of
        // 154 on reach keeps the index inside the list on later days.
        const auto& book = plan_.books()[(id * 37) % reach];
        const int product = book.products[id % book.products.size()];
        const int count = 2 + id % 4;
        std::vector<int> cond;
        Texts subject;
        int kind = id == 150 ? 9 : (id % 7);
        // Each case puts its type at index 0, which picks the text patterns, and the target count
        // at index 2, which the texts show. A new case must keep that layout. The default leaves
        // the subject empty.
        switch (kind) {
            case 0: cond = {0, product, count}; subject = catalogue_.productName(product); break;
            case 1: cond = {1, book.id, count + 2}; subject = plan_.item(book.theme).name; break;
            case 2: cond = {2, book.theme, count + 1}; subject = plan_.item(book.theme).name; break;
            case 3: cond = {3, -1, count + 1, book.theme, products[product - 1].items.back()};
                    subject = plan_.item(book.theme).name; break;
            case 4: cond = {4, -1, count + 1, book.method}; subject = textsFrom(memberOf(sources_.get("methods", "methods")[book.method], "name")); break;
            case 5: cond = {5, products[product - 1].categories[0].first, count + 1, -1};
                    subject = textsFrom(memberOf(sources_.get("categories", "categories")[cond[1] - 1], "name")); break;
            default: cond = {9, -1, id == 150 ? 10 : 1 + id % 3}; break;
        }
        const int target = cond[2];
        for (int l = 0; l < LangCount; ++l) {
            v[l]["subject"] = subject[l];
            v[l]["count"] = std::to_string(target);
        }
        std::vector<std::vector<int>> rewards;
        const int coins = 200 + day * 60;
        // Coins have to stay the first reward, because rewards[0][2] is read below as the amount
        // for the texts. Day 1 pays 260 and day 30 pays 2000.
        rewards.push_back({1, -1, coins});
        std::string rewardPattern = "mission_reward_coins";
        if (id % 5 == 0) {
            rewards.push_back({0, -1, 1});
            rewardPattern = "mission_reward_coins_card";
        } else if (id % 5 == 2) {
            rewards.push_back({3, plan_.item(book.theme).type, 2, 3});
            rewardPattern = "mission_reward_coins_items";
        }
        // 150 % 5 is 0, so the card branch has already run. This assignment discards those rewards
        // and must come before the coin text is set.
        if (id == 150) {
            rewards = {{1, -1, 3000}, {5, 33, 5000}};
            rewardPattern = "mission_reward_final";
        }
        for (int l = 0; l < LangCount; ++l) v[l]["coins"] = std::to_string(rewards[0][2]);
        table.PushBack(RowBuilder(out_.alloc()).add(id).add(dailyType).add(dayList).add(std::vector<std::vector<int>>{cond}).add(rewards).take(),
                       out_.alloc());
        const std::string k = std::to_string(cond[0]);
        const Texts title = pattern(dailyType == 0 ? (id == 150 ? "mission_title_final" : "mission_title_day") : "mission_title_date", v);
        inform.add(TextNode::list({TextNode::same(""), TextNode::leaf(title), TextNode::leaf(pattern("mission_content_" + k, v)),
                                   TextNode::leaf(pattern("mission_goal_" + k, v)), TextNode::leaf(pattern(rewardPattern, v))}));
    }
    out_.addText("MISSION_INFORM", std::move(inform));
}

// Copies each source mission into a row and a pair of texts. Missing numbers fall back to index 0,
// value 1 and reward 0.
void StoryBuilder::buildPointMissions() {
    auto& table = out_.addTable("POINT_MISSION_DATA");
    TextNode inform = TextNode::list();
    for (const auto& pm : sources_.get("missions", "pointMissions").GetArray()) {
        table.PushBack(RowBuilder(out_.alloc()).add(intOf(pm, "index", 0)).add(intOf(pm, "value", 1)).add(intOf(pm, "reward", 0)).take(),
                       out_.alloc());
        inform.add(TextNode::list({TextNode::leaf(textsFrom(memberOf(pm, "title"))), TextNode::leaf(textsFrom(memberOf(pm, "desc")))}));
    }
    out_.addText("POINT_MISSION_INFORM", std::move(inform));
}

void StoryBuilder::buildPhoto() {
    const auto& photo = sources_.get("photo", "photo");
    const auto& missions = memberOf(photo, "missions");
    const int missionCount = static_cast<int>(missions.Size());
    auto& types = out_.addTable("PHOTO_ITEM_TYPE_DATA");
    for (const auto& t : memberOf(photo, "types").GetArray()) {
        std::vector<int> layers(missionCount, intOf(t, "layer", 0));
        types.PushBack(RowBuilder(out_.alloc()).add(intOf(t, "type", 0)).add(intOf(t, "flip", 0)).add(intOf(t, "zoom", 0)).add(intOf(t, "thumb", 1)).add(layers).take(),
                       out_.alloc());
    }
    auto& table = out_.addTable("PHOTO_MISSION_DATA");
    TextNode inform = TextNode::list();
    for (int i = 0; i < missionCount; ++i) {
        const auto& m = missions[i];
        std::vector<int> required;
        // Products within a book are in ascending id order, so the photo requires the lowest id of
        // each listed book.
        for (int book : intsOf(memberOf(m, "books"))) required.push_back(plan_.books()[book - 1].products.front());
        table.PushBack(RowBuilder(out_.alloc()).add(i + 1).add(required).take(), out_.alloc());
        const Texts title = textsFrom(memberOf(m, "title")), names = joinedProductNames(required);
        Values v;
        for (int l = 0; l < LangCount; ++l) v[l] = {{"title", title[l]}, {"products", names[l]}};
        inform.add(TextNode::list({TextNode::same(""), TextNode::leaf(title), TextNode::leaf(names), TextNode::leaf(pattern("photo_desc", v))}));
    }
    out_.addText("PHOTO_MISSION_INFORM", std::move(inform));
    auto& items = out_.addTable("PHOTO_ITEM_DATA");
    TextNode names = TextNode::list();
    for (const auto& t : memberOf(photo, "types").GetArray()) {
        const int type = intOf(t, "type", 0), count = intOf(t, "count", 1);
        const Texts typeName = textsFrom(memberOf(t, "name"));
        for (int n = 1; n <= count; ++n) {
            std::vector<int> allowed(missionCount, 0);
            // The first three items of a type are allowed in every mission. From the fourth on
            // they alternate: item 4 is allowed at k = 0, 2, 4 and item 5 at k = 1, 3, 5.
            for (int k = 0; k < missionCount; ++k) allowed[k] = (n <= 3 || (n + k) % 2 == 0) ? 1 : 0;
            const int price = n == 1 ? 0 : 10 * n;
            items.PushBack(RowBuilder(out_.alloc()).add(type).add(n).add(n).add(n).add(price).add(allowed).take(), out_.alloc());
            Values v;
            for (int l = 0; l < LangCount; ++l) v[l] = {{"type", typeName[l]}, {"n", std::to_string(n)}};
            names.add(TextNode::leaf(pattern("photo_item_name", v)));
        }
    }
    out_.addText("PHOTO_ITEM_INFORM", std::move(names));
}

void StoryBuilder::buildPremium() {
    auto& table = out_.addTable("PREMIUM_SHOP_DATA");
    for (const auto& event : sources_.get("premium", "events").GetArray()) {
        rapidjson::Value row(rapidjson::kArrayType);
        row.PushBack(rapidjson::Value(event, out_.alloc()), out_.alloc());
        table.PushBack(row, out_.alloc());
    }
    // Each source event is [header, item, item, ...]; copy it as it stands.
    for (auto& row : table.GetArray()) {
        // The event sits inside row, so it is moved out before row is overwritten. This strips the
        // one-element array added above and leaves the event itself as the row.
        rapidjson::Value event = std::move(row[0]);
        row = std::move(event);
    }
}
