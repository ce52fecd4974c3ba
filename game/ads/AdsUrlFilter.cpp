/*
 * Picks the host out of an address and compares it with a list of allowed hosts, using plain
 * string work and no network access. isAllowed first restricts the scheme, then relies on hostOf,
 * which returns an empty text for whatever it cannot read clearly, and an empty host is refused.
 * Both sides are brought to lower case without trailing dots before they are compared. splitHosts
 * turns a settings text into such a list. No state is kept between calls.
 */
#include "ads/AdsUrlFilter.h"

#include <algorithm>
#include <cctype>

namespace {
std::string lower(std::string text) {
    // The lambda takes unsigned char because tolower is undefined for negative values, which a
    // plain char above 127 can be.
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    return text;
}

std::string trim(const std::string& text) {
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string::npos) return "";
    // Not reached for blank text, so the last position exists. For " a.com " first is 1 and last
    // is 5, giving length 5.
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}
}  // namespace

std::string AdsUrlFilter::hostOf(const std::string& url) {
    const auto schemeEnd = url.find("://");
    if (schemeEnd == std::string::npos || schemeEnd == 0) return "";
    for (size_t i = 0; i < schemeEnd; ++i) {
        const unsigned char c = url[i];
        if (!std::isalnum(c) && c != '+' && c != '-' && c != '.') return "";
    }
    const size_t start = schemeEnd + 3;
    // Browsers end the authority at a backslash too, so it must end here as well.
    const size_t end = std::min(url.find_first_of("/?#\\", start), url.size());
    std::string authority = url.substr(start, end - start);
    // The last "@" ends the user part: "a@b@Shop:80" becomes "Shop:80", then "Shop" without the
    // port, and finally "shop".
    const auto at = authority.rfind('@');
    if (at != std::string::npos) authority.erase(0, at + 1);
    std::string host;
    // An IPv6 host contains colons, so it is cut at the bracket instead: "[::1]:80" gives "[::1]".
    if (!authority.empty() && authority[0] == '[') {
        const auto close = authority.find(']');
        if (close == std::string::npos) return "";
        host = authority.substr(0, close + 1);
    } else {
        host = authority.substr(0, authority.find(':'));
    }
    while (!host.empty() && host.back() == '.') host.pop_back();
    for (unsigned char c : host) {
        // Blanks, control characters and percent signs make the host unreadable; it is given up,
        // not decoded.
        if (c <= 0x20 || c == 0x7f || c == '%') return "";
    }
    return lower(host);
}

bool AdsUrlFilter::isAllowed(const std::string& url, const std::vector<std::string>& hosts) {
    // Only web addresses load inside the view: a script, file, intent or data address that
    // names an allowed host would run or open something else there.
    const std::string scheme = lower(url.substr(0, url.find("://")));
    if (scheme != "http" && scheme != "https") return false;
    const std::string host = hostOf(url);
    if (host.empty()) return false;
    for (const std::string& entry : hosts) {
        std::string listed = lower(trim(entry));
        while (!listed.empty() && listed.back() == '.') listed.pop_back();
        if (listed.empty()) continue;
        if (host == listed) return true;
        // The dot check keeps longer names out. For "a.test", "x.a.test" has a dot at index 1 and
        // matches, while "xxa.test" has an "x" there and does not.
        if (host.size() > listed.size() + 1 && host.compare(host.size() - listed.size(), listed.size(), listed) == 0 &&
            host[host.size() - listed.size() - 1] == '.')
            return true;
    }
    return false;
}

std::vector<std::string> AdsUrlFilter::splitHosts(const std::string& text) {
    std::vector<std::string> hosts;
    size_t start = 0;
    // `<=` lets the last piece through even when it is empty. "a,,b" starts pieces at 0, 2 and 3,
    // then start becomes 5 and the loop ends with "a" and "b".
    while (start <= text.size()) {
        const auto comma = std::min(text.find(',', start), text.size());
        const std::string host = trim(text.substr(start, comma - start));
        if (!host.empty()) hosts.push_back(host);
        start = comma + 1;
    }
    return hosts;
}
