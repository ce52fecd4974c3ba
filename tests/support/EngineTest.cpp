#include "support/EngineTest.h"

#include "engine/app/Application.h"
#include "engine/app/Director.h"

namespace testsupport {

void EngineTest::SetUp() {
    engine::Director::getInstance()->reset();
    engine::Application::getInstance()->reset();
}

void EngineTest::TearDown() {
    engine::Director::getInstance()->reset();
    engine::Application::getInstance()->reset();
}

}  // namespace testsupport
