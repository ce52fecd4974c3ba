#pragma once
#include "CatalogueBuilder.h"

// Builds the tables that tell the game's story around the catalogue: diary entries, daily and
// point missions, the photo studio, premium events and the town (missions, effects, requests
// and voices), with their texts.
class StoryBuilder {
public:
    StoryBuilder(const ContentSources& sources, const ProductPlanner& plan, const CatalogueBuilder& catalogue, GeneratedContent& out)
        : sources_(sources), plan_(plan), catalogue_(catalogue), out_(out) {}

    void buildTown();  // first: the diary refers to its voices and requests
    void buildDiary();
    void buildMissions();
    void buildPointMissions();
    void buildPhoto();
    void buildPremium();

private:
    using Values = std::array<std::map<std::string, std::string>, LangCount>;
    Texts pattern(const std::string& name, const Values& v) const { return fillTexts(sources_.pattern(name), v); }
    Texts joinedProductNames(const std::vector<int>& ids) const;
    // The first product of the catalogue whose recipe holds the item.
    int productWithItem(int itemId) const;

    const ContentSources& sources_;
    const ProductPlanner& plan_;
    const CatalogueBuilder& catalogue_;
    GeneratedContent& out_;
    std::vector<int> plainVoiceIds_;
    std::vector<Texts> townMissionTitles_;
    std::vector<Texts> requesterNames_;
};
