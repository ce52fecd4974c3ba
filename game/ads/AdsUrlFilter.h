#pragma once
#include <string>
#include <vector>

// Decides whether a web view may load an address inside the app: only when the address's
// own host is one of the allowed hosts or a subdomain of one. A listed name that merely
// appears somewhere else in the address (path, query, user part, a longer host) does not
// count.
class AdsUrlFilter {
public:
    // The lower-case host of an absolute address ("scheme://[user@]host[:port]/..."), without
    // a trailing dot; empty when the address has no host.
    static std::string hostOf(const std::string& url);

    // True when `url` is an http or https address whose host equals one of `hosts` or ends
    // with "." plus one of them (case-insensitive). Empty entries are skipped.
    static bool isAllowed(const std::string& url, const std::vector<std::string>& hosts);

    // The hosts of a comma-separated settings text, trimmed, empty ones dropped.
    static std::vector<std::string> splitHosts(const std::string& text);
};
