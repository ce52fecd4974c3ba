#pragma once
#include <string>

// The one cipher of the game: XXTEA (Corrected Block TEA) over the bytes of a text, with the
// plain length carried as an extra word, written out as Base64. Stored settings, the cloud
// code and the shipped configuration files depend on this exact layout:
//   words   = the text's bytes packed little-endian into ceil(L/4) words, zero padded, then L
//   key     = the key's first 16 bytes packed the same way (shorter keys zero padded)
//   cipher  = XXTEA of the words when there are two or more, written little-endian, Base64.
// Also offers a Hashids coding and a digit scrambler, which the game itself does not use.
class DataEncryptor {
public:
    // The process-wide instance (stateless; created on first use, never freed).
    static DataEncryptor* getInstance();

    // The enciphered text of `text` under `key`; never fails.
    std::string encrypt(std::string text, std::string key) const;

    // The plain text of an enciphered `text`, or "" when it does not decipher under `key`
    // (broken Base64, too short, or a length word that does not fit the block).
    std::string decrypt(std::string text, std::string key) const;

    // Hashids hex coding of a text of hexadecimal digits, with the caller's salt, a minimum
    // length of 8 and the alphabet 0-9A-Z.
    std::string toHash(const std::string& text, const std::string& salt) const;

    // The hexadecimal text of a hash made by toHash with the same salt; "" when it is not one.
    std::string fromHash(const std::string& text, const std::string& salt) const;

    // Scrambles a text of decimal digits whose first two digits form 0..26 into a capital
    // letter and the scrambled remaining digits; "" for fewer than three characters or a
    // larger lead number. `shift` outside 0..25 and `offset` outside 0..9 count as 0.
    std::string toHashDigit(const std::string& text, int shift, int offset) const;

    // The reverse of toHashDigit with the same shift and offset; "" for fewer than three
    // characters.
    std::string fromHashDigit(const std::string& text, int shift, int offset) const;
};
