/*
 * Runs the built cipher tool as a child process and compares its exit status, output and files
 * with fixed results and with the game's own DataEncryptor. Each test builds a command line and
 * passes it to runCipher, which hands back the status and the merged output. Input and output
 * files live in a temporary folder owned by the test, so tests share no files with each other.
 */
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>

#include "services/DataEncryptor.h"
#include "services/Settings.h"
#include "support/TestPaths.h"

namespace {

struct ToolRun {
    // Stays -1 when the tool could not be started through the pipe, or when it did not exit
    // normally, so it cannot be mistaken for the 0, 1 or 2 the tests expect.
    int status = -1;
    std::string out;  // stdout and stderr together
};

// Runs the built tool with `args` (already quoted for the shell).
ToolRun runCipher(const std::string& args) {
    ToolRun run;
    const std::string command = "'" + testsupport::binDir() + "/cipher' " + args + " 2>&1";
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return run;
    std::array<char, 4096> buf;
    size_t n;
    while ((n = fread(buf.data(), 1, buf.size(), pipe)) > 0) run.out.append(buf.data(), n);
    const int raw = pclose(pipe);
    run.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    return run;
}

void writeFile(const std::string& path, const std::string& data) {
    // The unnamed stream is closed at the end of the statement, so the data is in the file before
    // a tool run reads it.
    std::ofstream(path, std::ios::binary) << data;
}

std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

}  // namespace

TEST(CipherTool, EnciphersAndDeciphersAFile) {
    testsupport::TempDir dir;
    const std::string plain = dir.path() + "/config_ad.json";
    const std::string enc = dir.path() + "/config_ad.enc";
    const std::string back = dir.path() + "/config_ad.back";
    // Holds escaped quotes, line breaks and multi-byte characters, so a change of encoding or line
    // ends would show in the round trip.
    const std::string content = "{\"units\":[{\"name\":\"default\"}],\n \"text\":\"日本語\"}\n";
    writeFile(plain, content);

    ToolRun e = runCipher("encrypt --key-name adsKey --in '" + plain + "' --out '" + enc + "'");
    ASSERT_EQ(e.status, 0) << e.out;
    const std::string cipher = readFile(enc);
    // The tool was given only the key's name; the game looks the same name up in its own settings,
    // so this checks the key lookup as well as the cipher.
    EXPECT_EQ(DataEncryptor::getInstance()->decrypt(cipher, Settings::getInstance()->get("adsKey")), content)
        << "the tool and the game agree";

    ToolRun d = runCipher("decrypt --key-name adsKey --in '" + enc + "' --out '" + back + "'");
    ASSERT_EQ(d.status, 0) << d.out;
    EXPECT_EQ(readFile(back), content);
}

TEST(CipherTool, TextsAndDirectKeys) {
    ToolRun e = runCipher("encrypt --key abcdefghijkl --text 5");
    EXPECT_EQ(e.status, 0);
    // Enciphered text is printed with a line break after it, while the deciphered text below comes
    // back exactly, with nothing added.
    EXPECT_EQ(e.out, "AHusxossCZk=\n");
    ToolRun d = runCipher("decrypt --key abcdefghijkl --text AHusxossCZk=");
    EXPECT_EQ(d.status, 0);
    EXPECT_EQ(d.out, "5");
    // Empty output alone could mean a failure or an empty text, so the status has to tell them
    // apart.
    ToolRun empty = runCipher("decrypt --key abcdefghijkl --text AAAAAA==");
    EXPECT_EQ(empty.status, 0) << "the cipher of the empty text is not a failure";
    EXPECT_EQ(empty.out, "");
}

TEST(CipherTool, KeyFromAnotherSettingsFile) {
    testsupport::TempDir dir;
    const std::string settings = dir.path() + "/release.json";
    writeFile(settings, "{\"pluginKey\":\"0123456789ABCDEFxyz\"}");
    // The single quotes keep the shell from touching the double quotes and braces of the JSON
    // text.
    ToolRun e = runCipher("encrypt --key-name pluginKey --settings '" + settings + "' --text '{\"ads\":[1,2,3]}'");
    EXPECT_EQ(e.status, 0) << e.out;
    EXPECT_EQ(e.out, "XOT1HWQgcuTpO/wEEJovIFxEFt0=\n");
    // The key's first sixteen characters must not leak into what the tool prints.
    EXPECT_EQ(e.out.find("0123456789ABCDEF"), std::string::npos);
}

// Status 2 stands for input that does not decipher, status 1 for a bad command line, key name or
// input file. Checking the message as well keeps a row from passing on the right status for the
// wrong reason.
TEST(CipherTool, FailuresAreReportedWithNonZeroStatus) {
    struct Case {
        const char* why;
        std::string args;
        int status;
        const char* says;
    } cases[] = {
        {"wrong key", "decrypt --key otherkey12345 --text AHusxossCZk=", 2, "decipher failed"},
        {"never enciphered", "decrypt --key abcdefghijkl --text 12345", 2, "decipher failed"},
        {"broken base64", "decrypt --key abcdefghijkl --text AHusx", 2, "decipher failed"},
        {"unknown key name", "encrypt --key-name noSuchKey --text x", 1, "no key named noSuchKey"},
        {"missing input file", "encrypt --key k --in /nonexistent/file", 1, "cannot read"},
        {"no mode", "--key k --text x", 1, "usage"},
        {"two keys", "encrypt --key k --key-name adsKey --text x", 1, "usage"},
        {"no input", "encrypt --key k", 1, "usage"},
    };
    // The checks do not stop the loop, so one run reports every row that fails.
    for (const Case& c : cases) {
        ToolRun r = runCipher(c.args);
        EXPECT_EQ(r.status, c.status) << c.why << ": " << r.out;
        EXPECT_NE(r.out.find(c.says), std::string::npos) << c.why << ": " << r.out;
    }
}
