#include <gtest/gtest.h>

#include <thread>
#include <vector>

#include "engine/base/MainThreadQueue.h"

using engine::MainThreadQueue;

TEST(MainThreadQueue, RunsPostsFromOtherThreadsInOrderOnDrain) {
    auto& q = MainThreadQueue::getInstance();
    q.clear();
    std::vector<int> seen;
    std::thread t([&] {
        for (int i = 0; i < 3; ++i) q.post([&seen, i] { seen.push_back(i); });
    });
    t.join();
    EXPECT_TRUE(seen.empty());
    q.drain();
    EXPECT_EQ(seen, (std::vector<int>{0, 1, 2}));
}

TEST(MainThreadQueue, PostDuringDrainRunsAtNextDrain) {
    auto& q = MainThreadQueue::getInstance();
    q.clear();
    int runs = 0;
    q.post([&] { ++runs; q.post([&] { ++runs; }); });
    q.drain();
    EXPECT_EQ(runs, 1);
    q.drain();
    EXPECT_EQ(runs, 2);
}
