// The text and list helpers of Game.
#include <cstdlib>
#include <ctime>

#include "app/Game.h"
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"
#include "services/LocaleManager.h"

namespace {

// The order is used as an index: colourMarkedRuns takes colours[kind - 1], so Brace is 0, Bracket
// 1 and Angle 2. None has to stay first.
enum class Run { None, Brace, Bracket, Angle };

Run openingKind(char c, bool withAngle) {
    if (c == '{') return Run::Brace;
    if (c == '[') return Run::Bracket;
    if (withAngle && c == '<') return Run::Angle;
    return Run::None;
}

// A closing mark need not match the opening one, so "{a]" is a complete run.
bool isClosing(char c, bool withAngle) { return c == '}' || c == ']' || (withAngle && c == '>'); }

// Bytes in the UTF-8 character that starts with `lead`.
size_t characterLength(unsigned char lead) {
    // The top four bits tell the length: 0xE3 gives 0xE and so three bytes. ASCII and stray
    // continuation bytes count as one, so a caller's loop always moves forward.
    switch (lead >> 4) {
        case 0xC:
        case 0xD: return 2;
        case 0xE: return 3;
        case 0xF: return 4;
        default: return 1;
    }
}

// Works in two passes over the original text: the first builds the text without marks, the second
// finds which letters to colour. Both must apply the same run rules, or the colours shift. For
// "a{b}c" the label shows "abc"; b is character 2 with one mark dropped, so letter 1 gets
// colours[0].
void colourMarkedRuns(engine::Label* label, const engine::Color3B colours[3], bool withAngle) {
    if (!label) return;
    const std::string text = label->getString();
    std::string shown;
    shown.reserve(text.size());
    bool inRun = false;
    // Going byte by byte is enough here, since no byte of a multi-byte UTF-8 character equals an
    // ASCII mark. An opening mark inside a run is ordinary text: "{a[b}" shows "a[b".
    for (char c : text) {
        if (!inRun && openingKind(c, withAngle) != Run::None) {
            inRun = true;
        } else if (inRun && isClosing(c, withAngle)) {
            inRun = false;
        } else {
            shown.push_back(c);
        }
    }
    // Must come before the second pass, whose letter indexes refer to the text without marks.
    label->setString(shown);

    int character = 0;
    int dropped = 0;
    inRun = false;
    Run kind = Run::None;
    for (size_t i = 0; i < text.size(); ++character) {
        const size_t length = characterLength(static_cast<unsigned char>(text[i]));
        const char c = text[i];
        i += length;
        if (length == 1 && !inRun && openingKind(c, withAngle) != Run::None) {
            inRun = true;
            kind = openingKind(c, withAngle);
            ++dropped;
        } else if (length == 1 && inRun && isClosing(c, withAngle)) {
            inRun = false;
            ++dropped;
        } else if (inRun) {
            if (engine::Sprite* letter = label->getLetter(character - dropped)) {
                letter->setColor(colours[static_cast<int>(kind) - 1]);
            }
        }
    }
}

}  // namespace

std::string Game::getDateTxt(int days) {
    // The day offset is a 32-bit product, as the stored dates were always made with one.
    const int32_t offset = static_cast<int32_t>(static_cast<uint32_t>(days) * 86400u);
    const time_t when = std::time(nullptr) + offset;
    struct tm local;
    localtime_r(&when, &local);
    char buffer[32];
    std::strftime(buffer, sizeof buffer, "%Y/%m/%d", &local);
    return buffer;
}

std::string Game::getNumToCommaString(unsigned long long value, int groupSize, std::string separator) {
    std::string text;
    int counter = 0;
    for (;;) {
        text.insert(text.begin(), static_cast<char>('0' + value % 10));
        ++counter;
        // The second condition asks whether digits are still to come, so 123 in groups of three
        // gets no leading separator while 1234567 becomes "1,234,567". A group size of zero or
        // less never matches and gives plain digits.
        if (counter == groupSize && value >= 10) {
            text.insert(0, separator);
            counter = 0;
        }
        if (value < 10) break;
        value /= 10;
    }
    return text;
}

std::string Game::getStringFromIntList(std::vector<int> list, std::string delimiter) {
    std::string text;
    for (size_t i = 0; i < list.size(); ++i) {
        if (i > 0) text += delimiter;
        text += std::to_string(list[i]);
    }
    return text;
}

// Empty pieces are kept: "a,,b" gives three pieces and a closing delimiter adds an empty last one.
// Only an empty text gives no pieces.
std::vector<std::string> Game::getDelimitedStringList(std::string text, std::string delimiter) {
    std::vector<std::string> pieces;
    if (text.empty()) return pieces;
    if (delimiter.empty()) return {text};
    size_t start = 0;
    for (size_t at = text.find(delimiter); at != std::string::npos; at = text.find(delimiter, start)) {
        pieces.push_back(text.substr(start, at - start));
        start = at + delimiter.size();
    }
    pieces.push_back(text.substr(start));
    return pieces;
}

std::vector<int> Game::getDelimitedIntList(std::string text, std::string delimiter) {
    std::vector<int> numbers;
    for (const std::string& piece : getDelimitedStringList(text, delimiter)) {
        // atoi yields 0 for a piece without a leading number, so "1,,3" becomes 1, 0, 3 and
        // positions are preserved.
        numbers.push_back(std::atoi(piece.c_str()));
    }
    return numbers;
}

std::string Game::getTxtFontName() {
    return LocaleManager::getInstance()->getLanguage() == LocaleManager::JAPANESE
               ? "fonts/HiraginoMarugo_ProN_W4.ttc"
               : "fonts/chinese.otf";
}

bool Game::isTallScreenSize() {
    return SCREEN_SIZE.width > 0 && SCREEN_SIZE.height / SCREEN_SIZE.width > 1.6f;
}

void Game::changeLabelColor(engine::Label* label, engine::Color3B first, engine::Color3B second) {
    // The third entry only fills the array: with angle marks switched off, "<" and ">" remain
    // ordinary text.
    const engine::Color3B colours[3] = {first, second, second};
    colourMarkedRuns(label, colours, false);
}

void Game::changeLabelColor(engine::Label* label, engine::Color3B first, engine::Color3B second,
                            engine::Color3B third) {
    const engine::Color3B colours[3] = {first, second, third};
    colourMarkedRuns(label, colours, true);
}
