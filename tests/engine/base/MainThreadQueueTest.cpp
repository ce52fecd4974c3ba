/*
 * Checks the contract of the process-wide MainThreadQueue: any thread may post, but the functions
 * run later, in posting order, on the thread that calls drain. Each test clears the shared queue
 * first, so leftovers of other tests cannot run in it.
 */
#include <gtest/gtest.h>

#include <atomic>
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
    // Once the thread is joined all three posts are made, so an empty `seen` shows that posting
    // alone runs nothing.
    t.join();
    EXPECT_TRUE(seen.empty());
    q.drain();
    EXPECT_EQ(seen, (std::vector<int>{0, 1, 2}));
}

TEST(MainThreadQueue, PostDuringDrainRunsAtNextDrain) {
    auto& q = MainThreadQueue::getInstance();
    q.clear();
    int runs = 0;
    // The inner post arrives while a drain is under way and has to wait for the next one;
    // otherwise a function that keeps posting itself would never let drain return.
    q.post([&] { ++runs; q.post([&] { ++runs; }); });
    q.drain();
    EXPECT_EQ(runs, 1);
    q.drain();
    EXPECT_EQ(runs, 2);
}

// Posts from several threads while the main thread keeps draining: every function runs
// exactly once, on the draining thread, and each thread's posts keep their order.
TEST(MainThreadQueue, ConcurrentPostsWhileDrainingEachRunOnceInPostingOrder) {
    auto& q = MainThreadQueue::getInstance();
    q.clear();
    constexpr int kThreads = 4;
    constexpr int kPosts = 2000;
    std::vector<std::vector<int>> seen(kThreads);
    const std::thread::id mainThread = std::this_thread::get_id();
    // A plain bool and plain vectors are enough, since only the draining thread should write to
    // them.
    bool offMainThread = false;
    std::atomic<int> finished{0};
    std::vector<std::thread> posters;
    for (int t = 0; t < kThreads; ++t) {
        posters.emplace_back([&, t] {
            for (int i = 0; i < kPosts; ++i) {
                q.post([&, t, i] {
                    if (std::this_thread::get_id() != mainThread) offMainThread = true;
                    seen[t].push_back(i);
                });
            }
            ++finished;
        });
    }
    while (finished.load() < kThreads) q.drain();
    for (auto& p : posters) p.join();
    // The last posts may come in after the loop's final drain has taken its batch, so one more
    // drain is needed after the joins.
    q.drain();
    EXPECT_FALSE(offMainThread);
    EXPECT_EQ(q.pending(), 0u);
    for (int t = 0; t < kThreads; ++t) {
        ASSERT_EQ(seen[t].size(), static_cast<size_t>(kPosts)) << "thread " << t;
        for (int i = 0; i < kPosts; ++i) ASSERT_EQ(seen[t][i], i) << "thread " << t;
    }
}
