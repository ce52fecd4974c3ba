#include "app/LocalizedText.h"

#include "services/LocaleManager.h"

std::string localizedOrEmpty(const std::string& key, const std::vector<int>& path) {
    static const std::string kMissing(1, '\x01');
    LocaleManager* texts = LocaleManager::getInstance();
    const std::string text = path.empty() ? texts->getString(key, kMissing) : texts->getString(key, path, kMissing);
    return text == kMissing ? std::string() : text;
}
