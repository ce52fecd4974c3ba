/*
 * Enciphers text by packing it into 32-bit words, appending its length, running XXTEA over the
 * block and writing the result as Base64; deciphering walks the same steps backwards and uses the
 * length word to detect a bad result. The helpers above the class methods do the packing and the
 * rounds. Separately, two hash methods delegate to Hashids, and a digit scrambler has its own
 * reversible arithmetic. Each pair of methods must change together, or text already written can no
 * longer be read.
 */
#include "services/DataEncryptor.h"

#include <cstdint>
#include <cstdio>
#include <vector>

#include "engine/base/Log.h"
#include "services/Base64.h"
#include "services/Hashids.h"

namespace {

const uint32_t kDelta = 0x9E3779B9u;
const size_t kKeyBytes = 16;
const size_t kHashMinLength = 8;
const char kHashAlphabet[] = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ";
const long long kDigitCap = 2147483647LL;

// Byte i goes to word i / 4 at bit 8 * (i % 4), whatever the machine's byte order: "AB" becomes
// 0x4241. Unused high bytes stay zero.
std::vector<uint32_t> toWords(const std::string& bytes) {
    std::vector<uint32_t> words((bytes.size() + 3) / 4, 0);
    for (size_t i = 0; i < bytes.size(); ++i)
        words[i >> 2] |= uint32_t(uint8_t(bytes[i])) << ((i & 3) * 8);
    return words;
}

std::string toBytes(const std::vector<uint32_t>& words, size_t count) {
    std::string bytes(count, '\0');
    for (size_t i = 0; i < count; ++i) bytes[i] = char((words[i >> 2] >> ((i & 3) * 8)) & 0xFF);
    return bytes;
}

// Key bytes past the sixteenth have no effect, so two keys that differ only there encipher alike.
void keyWords(const std::string& key, uint32_t k[4]) {
    std::string padded = key.substr(0, kKeyBytes);
    padded.resize(kKeyBytes, '\0');
    std::vector<uint32_t> w = toWords(padded);
    for (int i = 0; i < 4; ++i) k[i] = w[i];
}

// y is the word after position p and z the one before it, both taken round the ring. (p & 3) ^ e
// stays within 0..3, so it can index k directly.
inline uint32_t mx(uint32_t sum, uint32_t y, uint32_t z, size_t p, uint32_t e, const uint32_t k[4]) {
    return (((z >> 5) ^ (y << 2)) + ((y >> 3) ^ (z << 4))) ^ ((sum ^ y) + (k[(p & 3) ^ e] ^ z));
}

void xxteaEncipher(std::vector<uint32_t>& v, const uint32_t k[4]) {
    const size_t n = v.size();
    // A single word has no neighbour to mix with and passes unchanged. This happens for an empty
    // text, whose block is only the length word 0.
    if (n < 2) return;
    // Short blocks get more rounds: 2 words take 32, and from 53 words on it is 6. The decipher
    // side must compute the same number.
    uint32_t rounds = uint32_t(6 + 52 / n);
    uint32_t sum = 0, z = v[n - 1], y;
    while (rounds-- > 0) {
        sum += kDelta;
        uint32_t e = (sum >> 2) & 3;
        size_t p = 0;
        for (; p < n - 1; ++p) {
            y = v[p + 1];
            z = v[p] += mx(sum, y, z, p, e, k);
        }
        y = v[0];
        // p is n - 1 here, which is why it is declared outside the loop; the last word takes v[0]
        // as its next neighbour.
        z = v[n - 1] += mx(sum, y, z, p, e, k);
    }
}

void xxteaDecipher(std::vector<uint32_t>& v, const uint32_t k[4]) {
    const size_t n = v.size();
    if (n < 2) return;
    uint32_t rounds = uint32_t(6 + 52 / n);
    // Starts from the sum the last enciphering round used, wrapped to 32 bits, and steps down,
    // undoing rounds and words in reverse order.
    uint32_t sum = rounds * kDelta, y = v[0], z;
    while (rounds-- > 0) {
        uint32_t e = (sum >> 2) & 3;
        size_t p = n - 1;
        for (; p > 0; --p) {
            z = v[p - 1];
            y = v[p] -= mx(sum, y, z, p, e, k);
        }
        z = v[n - 1];
        y = v[0] -= mx(sum, y, z, p, e, k);
        sum -= kDelta;
    }
}

// The remainder in 0..m-1 even for a negative a, where % alone would keep the sign: mod(-3, 10) is
// 7.
int mod(long long a, int m) {
    long long r = a % m;
    return int(r < 0 ? r + m : r);
}

// The leading decimal digits of `text` from `from` on, capped so a long tail stays an int.
long long leadingNumber(const std::string& text, size_t from) {
    long long h = 0;
    for (size_t i = from; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
        h = h * 10 + (text[i] - '0');
        if (h > kDigitCap) h = kDigitCap;
    }
    return h;
}

// Its own inverse, so both scrambler directions call it; with an odd count the last digit stays
// put.
void swapPairs(std::vector<int>& digits) {
    for (size_t i = 0; i + 1 < digits.size(); i += 2) std::swap(digits[i], digits[i + 1]);
}

}  // namespace

DataEncryptor* DataEncryptor::getInstance() {
    static DataEncryptor* instance = [] {
        // Checked once at start-up: an alphabet the coding cannot take would make every
        // stored hash empty, which must show at once rather than as lost values later.
        const std::string problem = Hashids::alphabetProblem(kHashAlphabet);
        // Only logged: encrypt and decrypt do not use this alphabet, so the instance is still
        // made.
        if (!problem.empty()) engine::log("DataEncryptor", "the hash coding cannot start: %s", problem.c_str());
        return new DataEncryptor();
    }();
    return instance;
}

std::string DataEncryptor::encrypt(std::string text, std::string key) const {
    std::vector<uint32_t> v = toWords(text);
    v.push_back(uint32_t(text.size()));
    uint32_t k[4];
    keyWords(key, k);
    xxteaEncipher(v, k);
    return Base64::encode(toBytes(v, v.size() * 4));
}

std::string DataEncryptor::decrypt(std::string text, std::string key) const {
    std::string bytes;
    // Four bytes or fewer hold at most the length word, so there is no text to recover; the
    // enciphered empty text also ends here and gives "".
    if (!Base64::decode(text, bytes) || bytes.size() <= 4) return std::string();
    std::vector<uint32_t> v = toWords(bytes);
    uint32_t k[4];
    keyWords(key, k);
    xxteaDecipher(v, k);
    const long long n = static_cast<long long>(v.size());
    const long long m = v.back();
    // With n words, n - 1 hold text, so the length must need exactly that many: for n = 3 it is 5
    // to 8. A wrong key usually fails here, and the upper bound keeps toBytes inside the block.
    if (m < 4 * n - 7 || m > 4 * n - 4) return std::string();
    return toBytes(v, size_t(m));
}

std::string DataEncryptor::toHash(const std::string& text, const std::string& salt) const {
    return Hashids(salt, kHashMinLength, kHashAlphabet).encodeHex(text);
}

std::string DataEncryptor::fromHash(const std::string& text, const std::string& salt) const {
    return Hashids(salt, kHashMinLength, kHashAlphabet).decodeHex(text);
}

std::string DataEncryptor::toHashDigit(const std::string& text, int shift, int offset) const {
    if (shift < 0 || shift > 25) shift = 0;
    if (offset < 0 || offset > 9) offset = 0;
    if (text.size() < 3) return std::string();
    const int lead = (text[0] - '0') * 10 + (text[1] - '0');
    if (lead > 26) return std::string();

    std::vector<int> tail;
    // "05123" with shift and offset 0 has lead 5 and tail 1, 2, 3; adding each position gives 1,
    // 3, 5, and the swap below 3, 1, 5.
    for (size_t j = 2; j < text.size(); ++j) tail.push_back(mod((text[j] - '0') + offset + long(j) - 2, 10));
    swapPairs(tail);
    const int last = tail.back();
    // The last digit is left as it is because the reverse needs it to subtract: 3, 1, 5 becomes 8,
    // 6, 5.
    for (size_t i = 0; i + 1 < tail.size(); ++i) tail[i] = (tail[i] + last) % 10;

    std::string tailText;
    for (int d : tail) tailText += char('0' + d);
    const long long h = leadingNumber(tailText, 0);
    // The letter depends on the finished tail, which the reverse can read from the text: 5 + 865 =
    // 870, and 870 % 26 = 12, giving "M865".
    return std::string(1, char('A' + mod(lead + shift + h, 26))) + tailText;
}

std::string DataEncryptor::fromHashDigit(const std::string& text, int shift, int offset) const {
    if (shift < 0 || shift > 25) shift = 0;
    if (offset < 0 || offset > 9) offset = 0;
    if (text.size() < 3) return std::string();
    const int letter = text[0] - 'A';
    const int o = mod(leadingNumber(text, 1) + shift, 26);
    // "M865" gives letter 12 and o = 865 % 26 = 7, so lead is 5; a difference below zero wraps by
    // 26.
    const int lead = letter < o ? letter - o + 26 : letter - o;

    std::vector<int> tail;
    for (size_t i = 1; i < text.size(); ++i) tail.push_back(text[i] - '0');
    const int last = tail.back();
    // Steps are undone in reverse order: subtract the last digit, swap, then take off offset and
    // position. 8, 6, 5 returns to 3, 1, 5, then 1, 3, 5, then 1, 2, 3.
    for (size_t i = 0; i + 1 < tail.size(); ++i) tail[i] = mod(tail[i] - last, 10);
    swapPairs(tail);

    char head[16];
    snprintf(head, sizeof head, "%02d", lead);
    std::string out = head;
    for (size_t i = 0; i < tail.size(); ++i) out += char('0' + mod(tail[i] - offset - long(i), 10));
    return out;
}
