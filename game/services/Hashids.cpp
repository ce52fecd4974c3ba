/*
 * Codes lists of integers as short texts and back. The constructor splits the alphabet into three
 * disjoint sets: digits, separators between numbers, and guards around padding. encode()
 * reshuffles the digits before each number, keyed by the hash's lead character and the salt;
 * decode() splits on guards and separators, replays the same shuffles and encodes the result again
 * as a check. The constants, the order of the sets and the order of the shuffles all shape the
 * output, so changing one makes hashes already handed out undecodable.
 */
#include "services/Hashids.h"

#include <cmath>
#include <cstdio>

#include "engine/base/Log.h"

namespace {
const char kDefaultSeps[] = "cfhistuCFHISTU";
const double kSepDiv = 3.5;
const double kGuardDiv = 12.0;
const size_t kMinAlphabet = 16;
// Twelve hexadecimal digits are 48 bits; with the leading 1 that encodeHex() adds, a group takes
// 49 and fits a uint64_t.
const size_t kHexGroup = 12;

bool isHexDigit(char c) {
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}
}  // namespace

std::string Hashids::alphabetProblem(const std::string& alphabet) {
    if (alphabet.size() < kMinAlphabet) {
        return "the alphabet has " + std::to_string(alphabet.size()) + " characters, fewer than " +
               std::to_string(kMinAlphabet);
    }
    for (size_t i = 0; i < alphabet.size(); ++i) {
        const char c = alphabet[i];
        if (c == '\0') return "the alphabet holds a zero byte at " + std::to_string(i);
        if (c == ' ') return "the alphabet holds a space at " + std::to_string(i);
        if (alphabet.find(c) != i) return "the alphabet repeats the character at " + std::to_string(i);
    }
    return "";
}

Hashids::Hashids(const std::string& salt, size_t minLength, const std::string& alphabet)
    : salt_(salt), minLength_(minLength) {
    const std::string problem = alphabetProblem(alphabet);
    if (!problem.empty()) {
        engine::log("Hashids", "alphabet refused, nothing is coded: %s", problem.c_str());
        return;
    }
    const std::string& unique = alphabet;

    // Separators are gathered in the order of kDefaultSeps, not of the alphabet, and shuffle()
    // depends on the order it starts from.
    for (const char* s = kDefaultSeps; *s; ++s)
        if (unique.find(*s) != std::string::npos) seps_ += *s;
    for (char c : unique)
        if (seps_.find(c) == std::string::npos) alphabet_ += c;

    seps_ = shuffle(seps_, salt_);
    // Keeps at most 3.5 digits per separator. The 62 letters and figures split into 48 and 14, a
    // ratio of about 3.43, and stay so. Sixteen characters with no default separator need ceil(16
    // / 3.5) = 5, taken from the front of the digits, which leaves 11. Testing for empty first
    // avoids a division by zero.
    if (seps_.empty() || double(alphabet_.size()) / double(seps_.size()) > kSepDiv) {
        size_t sepsLength = size_t(std::ceil(double(alphabet_.size()) / kSepDiv));
        if (sepsLength == 1) sepsLength = 2;
        if (sepsLength > seps_.size()) {
            size_t diff = sepsLength - seps_.size();
            seps_ += alphabet_.substr(0, diff);
            alphabet_ = alphabet_.substr(diff);
        } else {
            seps_ = seps_.substr(0, sepsLength);
        }
    }
    alphabet_ = shuffle(alphabet_, salt_);

    size_t guardCount = size_t(std::ceil(double(alphabet_.size()) / kGuardDiv));
    // Sixteen characters that include all fourteen default separators leave just two digits, too
    // few to give one up, so the guard comes from the separators.
    if (alphabet_.size() < 3) {
        guards_ = seps_.substr(0, guardCount);
        seps_ = seps_.substr(guardCount);
    } else {
        guards_ = alphabet_.substr(0, guardCount);
        alphabet_ = alphabet_.substr(guardCount);
    }
    usable_ = !alphabet_.empty() && !seps_.empty() && !guards_.empty();
}

std::string Hashids::shuffle(std::string alphabet, const std::string& salt) {
    if (salt.empty() || alphabet.size() < 2) return alphabet;
    size_t v = 0;
    uint64_t p = 0;
    // A repeatable shuffle: walks from the end and swaps each place with an earlier one picked
    // from the salt byte, its index and the running sum of bytes. "abc" with salt "a" (97) swaps
    // places 2 and 0 (194 % 2), then 1 and 0, giving "bca". The salt index wraps, so a short salt
    // is reused.
    for (size_t i = alphabet.size() - 1; i > 0; --i, ++v) {
        v %= salt.size();
        uint64_t integer = uint8_t(salt[v]);
        p += integer;
        size_t j = size_t((integer + v + p) % i);
        std::swap(alphabet[i], alphabet[j]);
    }
    return alphabet;
}

std::string Hashids::toAlphabet(uint64_t number, const std::string& alphabet) {
    std::string id;
    // The loop body runs once even for 0, which must still produce a digit.
    do {
        id.insert(id.begin(), alphabet[number % alphabet.size()]);
        number /= alphabet.size();
    } while (number > 0);
    return id;
}

bool Hashids::fromAlphabet(const std::string& text, const std::string& alphabet, uint64_t& out) {
    uint64_t value = 0;
    for (char c : text) {
        size_t pos = alphabet.find(c);
        if (pos == std::string::npos) return false;
        // Tests before multiplying, so a text too long for 64 bits is refused instead of wrapping
        // round.
        if (value > (UINT64_MAX - pos) / alphabet.size()) return false;
        value = value * alphabet.size() + pos;
    }
    out = value;
    return true;
}

std::string Hashids::encode(const std::vector<uint64_t>& numbers) const {
    if (!usable_ || numbers.empty()) return std::string();

    uint64_t numbersIdInt = 0;
    // This sum picks the lead character: {1, 2, 3} gives 6, so the digit at 6 % size leads.
    // decode() reads that character from the hash and needs no sum.
    for (size_t i = 0; i < numbers.size(); ++i) numbersIdInt += numbers[i] % (i + 100);

    std::string alphabet = alphabet_;
    std::string ret(1, alphabet[numbersIdInt % alphabet.size()]);
    const std::string lottery = ret;
    for (size_t i = 0; i < numbers.size(); ++i) {
        std::string buffer = lottery + salt_ + alphabet;
        // The key is cut to the alphabet's size, so a long salt crowds out the alphabet at its
        // end. The shuffled result carries over to the next number, so decode() must go through
        // the numbers in the same order.
        alphabet = shuffle(alphabet, buffer.substr(0, alphabet.size()));
        std::string last = toAlphabet(numbers[i], alphabet);
        ret += last;
        if (i + 1 < numbers.size()) {
            uint64_t extra = numbers[i] % (uint64_t(uint8_t(last[0])) + i);
            ret += seps_[extra % seps_.size()];
        }
    }

    if (ret.size() < minLength_) {
        ret.insert(ret.begin(), guards_[(numbersIdInt + uint8_t(ret[0])) % guards_.size()]);
        // With the front guard in place, index 2 is the first digit of the first number; index 1
        // is the lead character.
        if (ret.size() < minLength_)
            ret += guards_[(numbersIdInt + uint8_t(ret[2])) % guards_.size()];
    }
    const size_t half = alphabet.size() / 2;
    while (ret.size() < minLength_) {
        alphabet = shuffle(alphabet, alphabet);
        ret = alphabet.substr(half) + ret + alphabet.substr(0, half);
        if (ret.size() > minLength_) {
            size_t excess = ret.size() - minLength_;
            // Trims both ends evenly, which removes padding but never the guarded middle. With 44
            // digits, 10 characters and a minimum of 20, one round makes 54; 17 go from each end,
            // leaving 5 + 10 + 5.
            ret = ret.substr(excess / 2, minLength_);
        }
    }
    return ret;
}

std::vector<uint64_t> Hashids::decode(const std::string& hash) const {
    std::vector<uint64_t> result;
    if (!usable_ || hash.empty()) return result;

    // The guards split the hash into at most three parts; the numbers sit in the middle one.
    std::vector<std::string> parts(1);
    for (char c : hash) {
        if (guards_.find(c) != std::string::npos) parts.emplace_back();
        else parts.back() += c;
    }
    // Two parts mean a front guard alone, three a guard on each side, so the numbers are in part
    // 1; without guards they are in part 0. Four or more parts fail the final comparison.
    const std::string& breakdown = parts[(parts.size() == 2 || parts.size() == 3) ? 1 : 0];
    if (breakdown.empty()) return result;

    const char lottery = breakdown[0];
    std::vector<std::string> subIds(1);
    for (size_t i = 1; i < breakdown.size(); ++i) {
        if (seps_.find(breakdown[i]) != std::string::npos) subIds.emplace_back();
        else subIds.back() += breakdown[i];
    }

    std::string alphabet = alphabet_;
    for (const std::string& sub : subIds) {
        std::string buffer = std::string(1, lottery) + salt_ + alphabet;
        alphabet = shuffle(alphabet, buffer.substr(0, alphabet.size()));
        uint64_t number = 0;
        // An empty piece, as between two adjacent separators, reads as 0 here; encode() writes 0
        // as a digit, so the comparison below refuses such a hash.
        if (!fromAlphabet(sub, alphabet, number)) return {};
        result.push_back(number);
    }
    // Only a hash this coding would itself produce counts; anything else is foreign.
    if (encode(result) != hash) return {};
    return result;
}

std::string Hashids::encodeHex(const std::string& hex) const {
    if (hex.empty()) return std::string();
    for (char c : hex)
        if (!isHexDigit(c)) return std::string();
    std::vector<uint64_t> numbers;
    // The leading 1 preserves zeros at the front of a group: "00ff" is coded as 0x100ff and comes
    // back with all four digits.
    for (size_t i = 0; i < hex.size(); i += kHexGroup)
        numbers.push_back(std::stoull("1" + hex.substr(i, kHexGroup), nullptr, 16));
    return encode(numbers);
}

std::string Hashids::decodeHex(const std::string& hash) const {
    std::string out;
    char buf[24];
    for (uint64_t n : decode(hash)) {
        snprintf(buf, sizeof buf, "%llx", static_cast<unsigned long long>(n));
        // Skips the 1 that encodeHex() put before the group.
        out += buf + 1;
    }
    return out;
}
