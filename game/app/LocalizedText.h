#pragma once
#include <string>
#include <vector>

// The localized text of `key` (at `path` in its array when given), or the empty text when the
// table has none; the table's own fallback would show the key itself.
std::string localizedOrEmpty(const std::string& key, const std::vector<int>& path = {});
