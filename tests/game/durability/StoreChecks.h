#pragma once
#include <map>
#include <string>

// Reading and seeding a game's store the way the game itself does, for the durability tests.
namespace durability {

// What a store file holds, read as a new start of the game would read it.
struct StoreReport {
    bool recovered = false;                       // opening moved a damaged file aside
    std::map<std::string, std::string> texts;     // text values as stored
    std::map<std::string, std::string> deciphered;  // text values as the game reads them
    std::string damaged;                          // keys whose value does not read, or rows skipped
};

// Writes `values` (enciphered, as the game saves them) and a finished tutorial into the store
// in `folder`, then closes it.
void seedFinishedGame(const std::string& folder, const std::map<std::string, std::string>& values);

// Removes `key` from the store in `folder` and closes it.
void eraseKey(const std::string& folder, const std::string& key);

// Opens the store in `folder` on its own (not the process-wide one) and reads every value.
StoreReport inspectStore(const std::string& folder);

// The text the game reads from an enciphered stored text; empty when it does not decipher.
std::string decipher(const std::string& stored);

// A whole file, or empty.
std::string readFile(const std::string& path);

}  // namespace durability
