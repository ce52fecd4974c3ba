#include "support/EngineTest.h"

#include "engine/app/Application.h"
#include "engine/app/Director.h"
#include "engine/io/FileUtils.h"

namespace testsupport {
namespace {

// Where the writable folder points between tests, so that nothing a test leaves behind
// reaches the player's real data folder. Lives as long as the process.
const std::string& idleWritableFolder() {
    static TempDir folder;
    return folder.path();
}

}  // namespace

void EngineTest::SetUp() {
    engine::Director::getInstance()->reset();
    engine::Application::getInstance()->reset();
    writable_ = std::make_unique<TempDir>();
    engine::FileUtils::getInstance().setWritablePath(writable_->path());
}

void EngineTest::TearDown() {
    engine::Director::getInstance()->reset();
    engine::Application::getInstance()->reset();
    engine::FileUtils::getInstance().setWritablePath(idleWritableFolder());
    writable_.reset();
}

std::string EngineTest::writablePath() const { return writable_ ? writable_->path() + "/" : std::string(); }

}  // namespace testsupport
