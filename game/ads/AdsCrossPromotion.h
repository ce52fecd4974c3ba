#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/net/Downloader.h"

namespace engine {
class Node;
}

// The cross-promotion pop-up: another app's picture in a frame, which opens the app's link
// when tapped, and a close button. The picture is downloaded into memory; nothing is stored.
// Owned by the ad manager. Main thread only.
class AdsCrossPromotion {
public:
    // One promoted app of the server's list; either address may be empty.
    struct Entry {
        std::string image;
        std::string link;
    };

    // The names of the pop-up's nodes: its root in the running scene, the frame, and the
    // frame's close button and the picture's link button.
    static const char* const kPopupName;
    static const char* const kFrameName;
    static const char* const kCloseName;
    static const char* const kLinkName;

    AdsCrossPromotion();
    ~AdsCrossPromotion();
    AdsCrossPromotion(const AdsCrossPromotion&) = delete;
    AdsCrossPromotion& operator=(const AdsCrossPromotion&) = delete;

    // Downloads the picture and, once it has arrived and decodes, opens the pop-up over the
    // running scene. A picture that fails or does not decode opens nothing.
    void load(const std::string& imageUrl, const std::string& linkUrl);
    // The pop-up has opened: banners and web-view ads step aside (not persistently).
    void presented();
    // The pop-up has closed: the button sound, then wanted banners and web-view ads return.
    void dismissed();

    // The address of the promotion list for a language code (0 English, 1 Traditional
    // Chinese, 2 Simplified Chinese, 10 Japanese) on the maker's server.
    static std::string listUrl(int language);

private:
    void build(const std::vector<uint8_t>& data, const std::string& link);

    std::unique_ptr<engine::Downloader> imageDownloader;
};
