#pragma once
#include "ContentSources.h"
#include "GeneratedContent.h"
#include "ProductPlanner.h"

// Builds the catalogue tables and their texts: items, books, products, categories, tools,
// branches, decorations and achievements, plus the interface texts of ui_texts.json.
class CatalogueBuilder {
public:
    CatalogueBuilder(const ContentSources& sources, const ProductPlanner& plan, GeneratedContent& out)
        : sources_(sources), plan_(plan), out_(out) {}

    void buildInterfaceTexts();
    void buildAchievements();
    void buildBooks();
    void buildItems();
    void buildProducts();
    void buildBranches();
    void buildDesigns();
    void buildTools();

    // The per-language values a product's texts are made of ({method}, {items}, ...).
    std::array<std::map<std::string, std::string>, LangCount> productValues(const PlannedProduct& p) const;
    // A product's name in the four languages.
    Texts productName(int productId) const;

private:
    Texts itemName(int id) const { return plan_.item(id).name; }
    // An ingredient's clue: its hint text, which the recipe hints carry in braces.
    Texts itemClue(int id) const;
    Texts methodTexts(int method, const char* field) const;
    Texts bookName(const PlannedBook& book) const;

    const ContentSources& sources_;
    const ProductPlanner& plan_;
    GeneratedContent& out_;
};
