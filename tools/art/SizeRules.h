#pragma once
#include <string>
#include <utility>
#include <vector>

namespace art {

// The picture sizes of assets/placeholders.json, matched as the engine matches them: an exact
// name first, then the patterns in file order, else the default.
class SizeRules {
public:
    bool load(const std::string& json, std::string& error);
    std::pair<int, int> sizeFor(const std::string& name) const;

private:
    std::pair<int, int> default_{64, 64};
    std::vector<std::pair<std::string, std::pair<int, int>>> sizes_;
};

}  // namespace art
