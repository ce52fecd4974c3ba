#pragma once
#include <cstdint>
#include <string>
#include <vector>

// The published Hashids coding: short, reversible texts for lists of non-negative numbers,
// shaped by a salt. Byte-oriented: salt and alphabet are taken as single-byte characters.
class Hashids {
public:
    // Sets up the coding. An alphabet that alphabetProblem() refuses leaves the coding
    // unusable (every encode gives "", every decode nothing), with the reason logged.
    Hashids(const std::string& salt, size_t minLength, const std::string& alphabet);

    // Why `alphabet` cannot serve: fewer than 16 characters, one repeated, a space or a zero
    // byte (a zero character would divide by zero in the coding); empty when it can.
    static std::string alphabetProblem(const std::string& alphabet);

    // Whether the coding was set up.
    bool isUsable() const { return usable_; }

    // The hash of `numbers`; empty for an empty list or an unusable coding.
    std::string encode(const std::vector<uint64_t>& numbers) const;

    // The numbers of `hash`; empty when `hash` is not a hash of this coding.
    std::vector<uint64_t> decode(const std::string& hash) const;

    // The hash of a text of hexadecimal digits (taken in groups of 12); empty when the text
    // is empty or holds anything but hexadecimal digits.
    std::string encodeHex(const std::string& hex) const;

    // The hexadecimal text (lower case) of `hash`; empty when it is not a hash of this coding.
    std::string decodeHex(const std::string& hash) const;

private:
    static std::string shuffle(std::string alphabet, const std::string& salt);
    static std::string toAlphabet(uint64_t number, const std::string& alphabet);
    static bool fromAlphabet(const std::string& text, const std::string& alphabet, uint64_t& out);

    std::string salt_;
    size_t minLength_;
    std::string alphabet_;
    std::string seps_;
    std::string guards_;
    bool usable_ = false;
};
