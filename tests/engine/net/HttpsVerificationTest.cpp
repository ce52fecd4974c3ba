#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <thread>

#include "engine/base/MainThreadQueue.h"
#include "engine/net/HttpClient.h"
#include "support/MainThreadWait.h"
#include "support/TestPaths.h"

using engine::HttpClient;
using engine::HttpRequest;
using engine::HttpResponse;

namespace {

bool canConnect(int port) {
    int fd = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    addr.sin_port = htons(static_cast<uint16_t>(port));
    bool ok = connect(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) == 0;
    close(fd);
    return ok;
}

// A port that was free a moment ago, for a server of another process to take.
int freePort() {
    int fd = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t len = sizeof addr;
    bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
    getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len);
    close(fd);
    return ntohs(addr.sin_port);
}

// `openssl s_server -WWW` on a loopback port with a self-signed certificate for 127.0.0.1,
// serving the files of its folder.
class TlsFileServer {
public:
    explicit TlsFileServer(const std::string& folder) : folder_(folder) {
        std::string make = "cd '" + folder + "' && openssl req -x509 -newkey rsa:2048 -nodes "
                           "-keyout key.pem -out cert.pem -days 2 -subj /CN=127.0.0.1 "
                           "-addext subjectAltName=IP:127.0.0.1 >/dev/null 2>&1";
        if (std::system(make.c_str()) != 0) return;
        port_ = freePort();
        // Only async-signal-safe calls between fork and exec: other threads may hold locks.
        std::string accept = "127.0.0.1:" + std::to_string(port_);
        int devNull = open("/dev/null", O_WRONLY | O_CLOEXEC);
        pid_ = fork();
        if (pid_ == 0) {
            if (chdir(folder.c_str()) != 0) _exit(2);
            dup2(devNull, 1);
            dup2(devNull, 2);
            execlp("openssl", "openssl", "s_server", "-quiet", "-accept", accept.c_str(), "-cert",
                   "cert.pem", "-key", "key.pem", "-WWW", static_cast<char*>(nullptr));
            _exit(127);
        }
        close(devNull);
        for (int i = 0; i < 500 && !canConnect(port_); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        ready_ = canConnect(port_);
    }
    ~TlsFileServer() {
        if (pid_ > 0) {
            kill(pid_, SIGTERM);
            waitpid(pid_, nullptr, 0);
        }
    }
    bool ready() const { return ready_; }
    std::string url(const std::string& file, bool withScheme = true) const {
        return std::string(withScheme ? "https://" : "") + "127.0.0.1:" + std::to_string(port_) +
               "/" + file;
    }
    std::string certificate() const { return folder_ + "/cert.pem"; }

private:
    std::string folder_;
    int port_ = 0;
    pid_t pid_ = -1;
    bool ready_ = false;
};

std::optional<HttpResponse> fetch(const std::string& url) {
    std::optional<HttpResponse> result;
    HttpRequest request;
    request.url = url;
    request.callback = [&](HttpClient*, const HttpResponse& r) { result = r; };
    HttpClient::getInstance().send(request);
    testsupport::drainMainThreadUntil([&] { return result.has_value(); });
    return result;
}

}  // namespace

// The client verifies the server's certificate: an unknown one fails the request, and the
// same server is accepted once its certificate is trusted.
TEST(HttpsVerification, UntrustedCertificateFailsAndTrustedOneIsAccepted) {
    engine::MainThreadQueue::getInstance().clear();
    testsupport::TempDir dir;
    std::ofstream(dir.path() + "/hello.txt") << "hello over tls";
    TlsFileServer server(dir.path());
    if (!server.ready()) GTEST_SKIP() << "openssl cannot serve here";

    auto untrusted = fetch(server.url("hello.txt"));
    ASSERT_TRUE(untrusted);
    EXPECT_FALSE(untrusted->succeeded);
    EXPECT_EQ(untrusted->statusCode, -1);
    EXPECT_FALSE(untrusted->errorText.empty());

    HttpClient::getInstance().setCaFile(server.certificate());
    auto trusted = fetch(server.url("hello.txt"));
    // An address without a scheme is taken as https, not as plain http.
    auto schemeless = fetch(server.url("hello.txt", false));
    HttpClient::getInstance().setCaFile("");
    ASSERT_TRUE(schemeless);
    EXPECT_TRUE(schemeless->succeeded) << schemeless->errorText;
    ASSERT_TRUE(trusted);
    EXPECT_TRUE(trusted->succeeded) << trusted->errorText;
    EXPECT_EQ(trusted->statusCode, 200);
    EXPECT_NE(trusted->body.find("hello over tls"), std::string::npos);
}
