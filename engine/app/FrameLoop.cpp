/*
 * Advances the director by a fixed time per frame and sums up its state after a headless run.
 */
#include "engine/app/FrameLoop.h"

#include "engine/actions/ActionManager.h"
#include "engine/app/Director.h"
#include "engine/app/Scheduler.h"

namespace engine {

void FrameLoop::step() {
    Director::getInstance()->mainLoop(frameSeconds_);
    ++framesRun_;
}

FrameLoop::Summary FrameLoop::runHeadless(int frames) {
    for (int i = 0; i < frames; ++i) step();
    Director* director = Director::getInstance();
    Summary s;
    // Counts over the loop's whole life: runs of 5 and then 10 frames report 15. Steps taken while
    // the director is stopped count too.
    s.framesRun = framesRun_;
    s.simulatedSeconds = framesRun_ * static_cast<double>(frameSeconds_);
    s.scenesOnStack = director->getSceneStack().size();
    s.timers = director->getScheduler()->timerCount();
    s.runningActions = director->getActionManager()->getNumberOfRunningActions();
    return s;
}

}  // namespace engine
