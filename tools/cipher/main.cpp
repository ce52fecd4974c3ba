// cipher: the game's save-data cipher on the command line.
//
//   cipher encrypt|decrypt (--key-name NAME [--settings FILE] | --key KEY)
//          (--text TEXT | --in FILE) [--out FILE]
//
// A key named by --key-name comes from the build's settings, or from --settings FILE (a
// release's own settings file). The key itself is never printed. Exit status: 0 done, 1 bad
// use or an unreadable file, 2 the input does not decipher under the key.
#include <cctype>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iostream>
#include <iterator>
#include <sstream>
#include <string>

#include "services/DataEncryptor.h"
#include "services/Settings.h"

namespace {

const int kOk = 0;
const int kUsage = 1;
const int kNotDeciphered = 2;

struct Options {
    std::string mode;
    std::string keyName;
    std::string key;
    bool haveKey = false;
    std::string settingsFile;
    std::string text;
    bool haveText = false;
    std::string inFile;
    std::string outFile;
};

void usage() {
    std::cerr << "usage: cipher encrypt|decrypt (--key-name NAME [--settings FILE] | --key KEY)\n"
                 "              (--text TEXT | --in FILE) [--out FILE]\n"
                 "  --key-name  a key of the settings: localSaveKey, adsKey, pluginKey\n"
                 "  --settings  a settings file in place of the build's\n";
}

bool readFile(const std::string& path, std::string& out) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    out.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return !in.bad();
}

bool writeFile(const std::string& path, const std::string& data) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    if (!out) return false;
    out.write(data.data(), std::streamsize(data.size()));
    return bool(out);
}

bool parse(int argc, char** argv, Options& o) {
    if (argc < 2) return false;
    o.mode = argv[1];
    if (o.mode != "encrypt" && o.mode != "decrypt") return false;
    for (int i = 2; i < argc; ++i) {
        const std::string arg = argv[i];
        if (i + 1 >= argc) return false;
        const std::string value = argv[++i];
        if (arg == "--key-name") o.keyName = value;
        else if (arg == "--key") { o.key = value; o.haveKey = true; }
        else if (arg == "--settings") o.settingsFile = value;
        else if (arg == "--text") { o.text = value; o.haveText = true; }
        else if (arg == "--in") o.inFile = value;
        else if (arg == "--out") o.outFile = value;
        else return false;
    }
    const bool oneKey = o.haveKey != !o.keyName.empty();
    const bool oneInput = o.haveText != !o.inFile.empty();
    return oneKey && oneInput;
}

// True when `text` is, apart from what Base64 skips, the cipher of the empty text, the one
// input for which an empty result is not a failure.
bool isEmptyTextCipher(const std::string& text, const std::string& key) {
    const std::string empty = DataEncryptor::getInstance()->encrypt("", key);
    std::string kept;
    for (char c : text) {
        if (c == '=') break;
        if (std::isalnum(static_cast<unsigned char>(c)) || c == '+' || c == '/') kept += c;
    }
    return kept == empty.substr(0, empty.find('='));
}

}  // namespace

int main(int argc, char** argv) {
    Options o;
    if (!parse(argc, argv, o)) {
        usage();
        return kUsage;
    }

    std::string key = o.key;
    if (!o.keyName.empty()) {
        if (!o.settingsFile.empty()) {
            std::string json;
            if (!readFile(o.settingsFile, json)) {
                std::cerr << "cipher: cannot read the settings file " << o.settingsFile << "\n";
                return kUsage;
            }
            if (!Settings::getInstance()->loadFromJson(json)) {
                std::cerr << "cipher: the settings file " << o.settingsFile << " is not a JSON object\n";
                return kUsage;
            }
        }
        if (!Settings::getInstance()->has(o.keyName) || Settings::getInstance()->get(o.keyName).empty()) {
            std::cerr << "cipher: the settings have no key named " << o.keyName << "\n";
            return kUsage;
        }
        key = Settings::getInstance()->get(o.keyName);
    }

    std::string input = o.text;
    if (!o.inFile.empty() && !readFile(o.inFile, input)) {
        std::cerr << "cipher: cannot read " << o.inFile << "\n";
        return kUsage;
    }

    std::string output;
    if (o.mode == "encrypt") {
        output = DataEncryptor::getInstance()->encrypt(input, key);
    } else {
        output = DataEncryptor::getInstance()->decrypt(input, key);
        if (output.empty() && !isEmptyTextCipher(input, key)) {
            std::cerr << "cipher: decipher failed: the input is not a cipher text of this key"
                         " (wrong key, damaged or not enciphered)\n";
            return kNotDeciphered;
        }
    }

    if (o.outFile.empty()) {
        std::cout.write(output.data(), std::streamsize(output.size()));
        if (o.mode == "encrypt") std::cout << "\n";
        std::cout.flush();
        return std::cout ? kOk : kUsage;
    }
    if (!writeFile(o.outFile, output)) {
        std::cerr << "cipher: cannot write " << o.outFile << "\n";
        return kUsage;
    }
    return kOk;
}
