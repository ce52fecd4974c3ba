/*
 * Turns the JSON sources and the product plan into the game's numeric tables and the texts that go
 * with them, in every language. The builders read plan_ and sources_ and add to out_, so none
 * needs another's result, but the plan must be complete before they run. Each table builder adds a
 * row and a text entry in the same turn of one loop, which keeps row i and text i together;
 * skipping or sorting has to touch both. Wordings come from patterns, filled from one map of
 * placeholder values per language.
 */
#include "CatalogueBuilder.h"

#include <cctype>
#include <cmath>

namespace {
// The list separators of a product name and description, by language.
const char* kAnd[LangCount] = {" & ", "と", "", ""};
const char* kListSep[LangCount] = {", ", "・", "", ""};
const char* kDescAnd[LangCount] = {" and ", "と", "和", "和"};
const char* kDescSep[LangCount] = {", ", "、", "、", "、"};

// Nearest multiple of step, with halves going away from zero: 1440 in steps of 50 is 28.8 steps,
// so 29 steps and 1450. step must not be 0.
int roundTo(double value, int step) { return static_cast<int>(std::lround(value / step)) * step; }
}  // namespace

// `method` is the zero-based place in the methods list. A field given as one plain string serves
// for all languages; otherwise textsFrom reads it.
Texts CatalogueBuilder::methodTexts(int method, const char* field) const {
    const auto& value = memberOf(sources_.get("methods", "methods")[method], field);
    return value.IsString() ? Texts{value.GetString(), value.GetString(), value.GetString(), value.GetString()} : textsFrom(value);
}

Texts CatalogueBuilder::bookName(const PlannedBook& book) const {
    std::array<std::map<std::string, std::string>, LangCount> v;
    const Texts theme = itemName(book.theme), noun = methodTexts(book.method, "noun");
    for (int l = 0; l < LangCount; ++l) v[l] = {{"theme", theme[l]}, {"noun", noun[l]}};
    return fillTexts(sources_.pattern("book_name"), v);
}

void CatalogueBuilder::buildInterfaceTexts() {
    const auto& texts = sources_.get("ui_texts", "texts");
    if (!texts.IsObject()) return;
    for (auto it = texts.MemberBegin(); it != texts.MemberEnd(); ++it)
        out_.addText(it->name.GetString(), TextNode::fromSource(it->value));
}

void CatalogueBuilder::buildAchievements() {
    auto& table = out_.addTable("ACHIEVEMENT_DATA");
    TextNode inform = TextNode::list();
    for (const auto& a : sources_.get("achievements", "achievements").GetArray()) {
        const auto& reward = memberOf(a, "reward");
        table.PushBack(RowBuilder(out_.alloc()).add(intOf(a, "id", 0)).add(intOf(a, "rare", 0)).add(reward[0].GetInt()).add(reward[1].GetInt()).take(),
                       out_.alloc());
        inform.add(TextNode::list({TextNode::leaf(textsFrom(memberOf(a, "name"))), TextNode::leaf(textsFrom(memberOf(a, "desc")))}));
    }
    out_.addText("ACHIEVEMENT_INFORM", std::move(inform));
}

void CatalogueBuilder::buildBooks() {
    const auto& rules = sources_.get("products", "bookRules");
    const double firstPrice = memberOf(rules, "firstPrice").GetDouble();
    const double growth = memberOf(rules, "priceGrowth").GetDouble();
    const int step = intOf(rules, "roundTo", 50);
    const double sale = memberOf(rules, "saleFactor").GetDouble();
    // Indexed by method, 0 to 6, giving the number of the tool a book of that method waits for; -1
    // means none. A new method needs an entry here.
    const int toolOfMethod[7] = {1, -1, -1, 4, 5, 6, 7};
    auto& table = out_.addTable("BOOK_DATA");
    TextNode inform = TextNode::list();
    for (const auto& book : plan_.books()) {
        const auto& theme = plan_.item(book.theme);
        int appearType = 0;
        std::vector<int> appear;
        // The first case that fits wins, so a branch's book waits for its branch (type 3) even
        // when its method needs a tool (type 2). Type 0 goes with two kinds of list: empty for
        // debt books and the first book, {1} for books with a level 1 theme.
        if (book.branch > 0) {
            appearType = 3;
            appear = {book.branch};
        } else if (book.debt || book.id == 1) {
            appearType = 0;
        } else if (toolOfMethod[book.method] > 0) {
            appearType = 2;
            appear = {toolOfMethod[book.method]};
        } else if (theme.level == 1) {
            appear = {1};  // once the tutorial's book is bought
        } else {
            appearType = 1;
            appear = {book.theme};
        }
        // The price grows by a constant factor per id, and book 1 costs firstPrice, rounded. With
        // 1000, 1.2 and steps of 50, book 3 comes to 1440 and costs 1450. The sale factor applies
        // to the rounded price: 0.5 gives 725, which rounds to 750.
        const int price = roundTo(firstPrice * std::pow(growth, book.id - 1), step);
        table.PushBack(RowBuilder(out_.alloc())
                           .add(book.id)
                           .add(book.products)
                           .add(appearType)
                           .add(appear)
                           .add(book.products.front())
                           .add(price)
                           .add(roundTo(price * sale, step))
                           .add(book.debt ? 1 : 0)
                           .take(),
                       out_.alloc());
        std::array<std::map<std::string, std::string>, LangCount> v;
        const Texts themeName = itemName(book.theme), verb = methodTexts(book.method, "verb");
        for (int l = 0; l < LangCount; ++l)
            v[l] = {{"theme", themeName[l]}, {"verb", verb[l]}, {"count", std::to_string(book.products.size())}};
        inform.add(TextNode::list({TextNode::leaf(bookName(book)), TextNode::leaf(fillTexts(sources_.pattern("book_desc"), v))}));
    }
    out_.addText("BOOK_INFORM", std::move(inform));
}

void CatalogueBuilder::buildItems() {
    const auto& farmNames = sources_.get("templates", "farmNames");
    std::map<int, int> formProduct, lockBranch;
    // These two maps turn the links round: products name their item form and branches their item,
    // while the loop below needs the product and the branch for a given item.
    for (const auto& p : plan_.products())
        if (p.itemForm != -1) formProduct[p.itemForm] = p.id;
    for (const auto& b : sources_.get("branches", "branches").GetArray()) lockBranch[intOf(b, "item", -1)] = intOf(b, "id", 0);
    auto& table = out_.addTable("ITEM_DATA");
    TextNode inform = TextNode::list();
    // Follows the source order, since sale, prob, stamp and locked come from the row itself and
    // the rest from the plan by id. prob needs three numbers.
    for (const auto& row : sources_.get("items", "items").GetArray()) {
        const auto& item = plan_.item(intOf(row, "id", 0));
        const auto& prob = memberOf(row, "prob");
        table.PushBack(RowBuilder(out_.alloc())
                           .add(item.id)
                           .add(item.type)
                           .add(item.level)
                           .add(item.price)
                           .add(intOf(row, "sale", 0))
                           .addNumber(prob[0].GetDouble())
                           .addNumber(prob[1].GetDouble())
                           .addNumber(prob[2].GetDouble())
                           .add(intOf(row, "stamp", 0))
                           .add(intOf(row, "locked", 0))
                           .take(),
                       out_.alloc());
        // Item types count from 1 and farmNames from 0.
        const Texts farm = textsFrom(farmNames[item.type - 1]);
        // An item that no product takes the form of leaves the placeholder empty.
        const Texts product = formProduct.count(item.id) ? productName(formProduct[item.id]) : Texts{};
        Texts branch;
        // The branch id less one is used as its place in the list, so the branches have to be
        // listed by id from 1 without gaps.
        if (lockBranch.count(item.id))
            branch = textsFrom(memberOf(sources_.get("branches", "branches")[lockBranch[item.id] - 1], "name"));
        std::array<std::map<std::string, std::string>, LangCount> v;
        for (int l = 0; l < LangCount; ++l)
            v[l] = {{"name", item.name[l]}, {"farm", farm[l]}, {"level", std::to_string(item.level)},
                    {"product", product[l]}, {"branch", branch[l]}, {"stamp", std::to_string(intOf(row, "stamp", 0))}};
        // The role picks the pattern, so each role in use needs both an item_desc_ and an
        // item_hint_ pattern.
        inform.add(TextNode::list({TextNode::leaf(item.name), TextNode::leaf(fillTexts(sources_.pattern("item_desc_" + item.role), v)),
                                   TextNode::leaf(itemClue(item.id))}));
    }
    out_.addText("ITEM_INFORM", std::move(inform));
}

Texts CatalogueBuilder::itemClue(int id) const {
    const auto& item = plan_.item(id);
    std::array<std::map<std::string, std::string>, LangCount> v;
    for (int l = 0; l < LangCount; ++l) v[l] = {{"name", item.name[l]}};
    return fillTexts(sources_.pattern("item_hint_" + item.role), v);
}

// nameOrder and categories must not be empty, as their first entries are read directly. The kana
// values are set for Japanese alone, so only a Japanese pattern can use them.
std::array<std::map<std::string, std::string>, LangCount> CatalogueBuilder::productValues(const PlannedProduct& p) const {
    std::array<std::map<std::string, std::string>, LangCount> v;
    const char* fields[] = {"noun", "adj", "verb", "past", "name"};
    for (int l = 0; l < LangCount; ++l) {
        for (const char* f : fields) v[l][f] = methodTexts(p.method, f)[l];
        std::vector<std::string> names;
        for (int id : p.nameOrder) names.push_back(itemName(id)[l]);
        std::string nameList, descList;
        // The last gap gets the "and" form and the earlier ones the separator. Three English names
        // give "A, B & C" for the name and "A, B and C" for the description; two give "A & B", and
        // one has no separator.
        for (size_t i = 0; i < names.size(); ++i) {
            if (i > 0) {
                nameList += i + 1 == names.size() ? kAnd[l] : kListSep[l];
                descList += i + 1 == names.size() ? kDescAnd[l] : kDescSep[l];
            }
            nameList += names[i];
            descList += names[i];
        }
        if (l == LangZh || l == LangSh) nameList.clear();
        for (const auto& n : names)
            if (l == LangZh || l == LangSh) nameList += n;
        v[l]["items"] = nameList;
        v[l]["list"] = descList;
        v[l]["first"] = names[0];
        // The clues go in as finished text: a brace in a pattern would read as a placeholder.
        // A repeated theme ingredient is named once in nameOrder but needs its clue each time.
        std::vector<int> clued = p.nameOrder;
        while (clued.size() < p.items.size()) clued.push_back(p.nameOrder.front());
        // With items 5, 5, 7 and nameOrder 5, 7 the padding makes 5, 7, 5, so clue1 to clue3 are
        // all filled and the extra clue comes last.
        for (size_t i = 0; i < clued.size(); ++i) v[l]["clue" + std::to_string(i + 1)] = "{" + itemClue(clued[i])[l] + "}";
        v[l]["more"] = std::to_string(names.size() - 1);
        std::string verb = v[l]["verb"];
        // toupper works on a single byte, which suits English; for the other languages "Verb" is
        // the same as "verb".
        if (l == LangEn && !verb.empty()) verb[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(verb[0])));
        v[l]["Verb"] = verb;
        // Category numbers count from 1 and JSON arrays from 0: the pair {2, 3} reads
        // categories[1] and its subs[2]. Only the first pair is used here, though the table stores
        // them all.
        const auto& sub = sources_.get("categories", "categories")[p.categories[0].first - 1]["subs"][p.categories[0].second - 1];
        v[l]["sub"] = textsFrom(sub)[l];
    }
    std::string kana;
    // Every gap gets と here, so three readings give AとBとC, while the displayed name would be
    // A・BとC.
    for (size_t i = 0; i < p.nameOrder.size(); ++i) kana += (i ? "と" : "") + plan_.item(p.nameOrder[i]).kana;
    v[LangJa]["kanaItems"] = kana;
    v[LangJa]["kanaNoun"] = memberOf(sources_.get("methods", "methods")[p.method], "kana").GetString();
    v[LangJa]["kanaAdj"] = memberOf(sources_.get("methods", "methods")[p.method], "adjKana").GetString();
    return v;
}

Texts CatalogueBuilder::productName(int productId) const {
    // Uses the id as a place in the list, so plan_.products() has to hold the ids from 1 up
    // without gaps.
    const auto& p = plan_.products()[productId - 1];
    if (p.itemForm != -1) return itemName(p.itemForm);
    // items counts repeats, so an ingredient used twice takes the pattern for several.
    return fillTexts(sources_.pattern(p.items.size() == 1 ? "product_name_1" : "product_name_n"), productValues(p));
}

void CatalogueBuilder::buildProducts() {
    auto& table = out_.addTable("PRODUCT_DATA");
    TextNode inform = TextNode::list();
    for (const auto& p : plan_.products()) {
        std::vector<std::vector<int>> pairs;
        for (const auto& c : p.categories) pairs.push_back({c.first, c.second});
        table.PushBack(
            RowBuilder(out_.alloc()).add(p.id).add(p.items).add(p.method).add(p.byproduct).add(p.price).add(p.itemForm).add(pairs).take(),
            out_.alloc());
        const auto v = productValues(p);
        const bool single = p.items.size() == 1;
        Texts name = productName(p.id);
        Texts desc = fillTexts(sources_.pattern(p.itemForm != -1 ? "product_desc_form" : "product_desc"), v);
        // Chosen by the number of ingredients, repeats included; three and more share
        // product_hint_3. productValues sets at least as many clues as there are items.
        Texts hint = fillTexts(sources_.pattern(single ? "product_hint_1" : (p.items.size() == 2 ? "product_hint_2" : "product_hint_3")), v);
        // The search text is the name, except in Japanese, where the kana reading takes its place.
        Texts search = name;
        if (p.itemForm != -1) search[LangJa] = plan_.item(p.itemForm).kana;
        else search[LangJa] = fillPattern(single ? "{kanaAdj}{kanaItems}" : "{kanaItems}の{kanaNoun}", v[LangJa]);
        inform.add(TextNode::list({TextNode::leaf(name), TextNode::leaf(desc), TextNode::leaf(hint), TextNode::leaf(search)}));
    }
    out_.addText("PRODUCT_INFORM", std::move(inform));

    // The place in this list is the number in a product's category pairs less one, so reordering
    // the source changes what the pairs mean.
    TextNode categories = TextNode::list();
    for (const auto& c : sources_.get("categories", "categories").GetArray()) {
        TextNode subs = TextNode::list();
        for (const auto& s : memberOf(c, "subs").GetArray()) subs.add(TextNode::leaf(textsFrom(s)));
        categories.add(TextNode::list({TextNode::leaf(textsFrom(memberOf(c, "name"))), std::move(subs)}));
    }
    out_.addText("PRODUCT_CATEGORY_INFORM", std::move(categories));
}

void CatalogueBuilder::buildBranches() {
    auto& table = out_.addTable("SHOP_BRANCH_DATA");
    TextNode inform = TextNode::list();
    for (const auto& b : sources_.get("branches", "branches").GetArray()) {
        const int id = intOf(b, "id", 0);
        std::vector<std::vector<int>> sell;
        for (const auto& s : memberOf(b, "sell").GetArray()) {
            std::vector<int> cond;
            for (const auto& v : s.GetArray()) cond.push_back(v.GetInt());
            sell.push_back(cond);
        }
        int book = -1;
        // A branch without a book keeps -1; if several books name it, the last one counts.
        for (const auto& pb : plan_.books())
            if (pb.branch == id) book = pb.id;
        table.PushBack(RowBuilder(out_.alloc())
                           .add(id)
                           .add(intOf(b, "price", 0))
                           .add(sell)
                           .addNumber(memberOf(b, "bonus").GetDouble())
                           .add(book)
                           .add(intOf(b, "item", -1))
                           .take(),
                       out_.alloc());
        inform.add(TextNode::list({TextNode::leaf(textsFrom(memberOf(b, "name"))), TextNode::leaf(textsFrom(memberOf(b, "about")))}));
    }
    out_.addText("SHOP_BRANCH_INFORM", std::move(inform));
}

void CatalogueBuilder::buildDesigns() {
    auto& table = out_.addTable("SHOP_DESIGN_DATA");
    TextNode inform = TextNode::list();
    for (const auto& d : sources_.get("designs", "designs").GetArray()) {
        const int group = intOf(d, "group", 0), price = intOf(d, "price", 0);
        table.PushBack(RowBuilder(out_.alloc())
                           .add(intOf(d, "id", 0))
                           .add(group)
                           .add(intOf(d, "place", 0))
                           .add(price)
                           .add(intOf(d, "default", 0))
                           .add(intOf(d, "removable", 0))
                           .add(std::string(memberOf(d, "image").GetString()))
                           .take(),
                       out_.alloc());
        const Texts name = textsFrom(memberOf(d, "name"));
        const Texts groupName = textsFrom(sources_.get("designs", "groupNames")[group]);
        std::array<std::map<std::string, std::string>, LangCount> v;
        for (int l = 0; l < LangCount; ++l) v[l] = {{"name", name[l]}, {"group", groupName[l]}};
        // default is tested before the price, so a free design that is there by default is not
        // described as a reward.
        const char* pattern = intOf(d, "default", 0) ? "design_desc_default" : (price == 0 ? "design_desc_reward" : "design_desc");
        inform.add(TextNode::list({TextNode::leaf(name), TextNode::leaf(fillTexts(sources_.pattern(pattern), v))}));
    }
    out_.addText("SHOP_DESIGN_INFORM", std::move(inform));
    out_.addText("GAME_TXT_SHOP_DESIGN_TYPE_NAME", TextNode::fromSource(sources_.get("designs", "groupNames")));
}

void CatalogueBuilder::buildTools() {
    auto& table = out_.addTable("TOOL_DATA");
    TextNode inform = TextNode::list();
    const auto& farmNames = sources_.get("templates", "farmNames");
    for (const auto& t : sources_.get("tools", "tools").GetArray()) {
        const int type = intOf(t, "type", 0), target = intOf(t, "target", -1), level = intOf(t, "level", -1);
        table.PushBack(RowBuilder(out_.alloc())
                           .add(intOf(t, "id", 0))
                           .add(intOf(t, "order", 0))
                           .add(intOf(t, "cond", -1))
                           .add(type)
                           .add(intOf(t, "price", 0))
                           .add(intOf(t, "sale", 0))
                           .add(target)
                           .add(level)
                           .take(),
                       out_.alloc());
        const Texts name = textsFrom(memberOf(t, "name"));
        // What target points at depends on type: a method for 0, a farm for 2. Other types leave
        // both names empty.
        const Texts method = type == 0 ? methodTexts(target, "name") : Texts{};
        // target indexes farmNames directly, so it counts farms from 0, unlike an item's type,
        // which counts from 1.
        const Texts farm = type == 2 ? textsFrom(farmNames[target]) : Texts{};
        std::array<std::map<std::string, std::string>, LangCount> v;
        for (int l = 0; l < LangCount; ++l)
            v[l] = {{"name", name[l]}, {"method", method[l]}, {"farm", farm[l]}, {"level", std::to_string(level)}};
        // The type number is part of the pattern names, so every type in the source needs its own
        // tool_desc_ and tool_memo_ pattern.
        const std::string kind = std::to_string(type);
        inform.add(TextNode::list({TextNode::leaf(name), TextNode::leaf(fillTexts(sources_.pattern("tool_desc_" + kind), v)),
                                   TextNode::leaf(fillTexts(sources_.pattern("tool_memo_" + kind), v))}));
    }
    out_.addText("TOOL_INFORM", std::move(inform));
}
