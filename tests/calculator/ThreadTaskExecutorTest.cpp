// SPDX-License-Identifier: GPL-3.0-or-later

#include "calculator/ThreadTaskExecutor.h"

#include <atomic>
#include <gtest/gtest.h>
#include <vector>

namespace kalvio {
namespace {

// Twenty background tasks each post a callback; WaitForWorkers delivers none of them, the first
// DeliverPending runs all 20 and returns 20, and a second call returns 0.
TEST(ThreadTaskExecutor, DeliversOnTheOwnerThreadOnlyWhenAsked) {
    TThreadTaskExecutor executor;
    std::vector<int> delivered;
    for (int i = 0; i < 20; ++i) {
        executor.RunInBackground([&executor, &delivered, i] {
            executor.PostToOwner([&delivered, i] { delivered.push_back(i); });
        });
    }
    executor.WaitForWorkers();
    EXPECT_TRUE(delivered.empty());
    EXPECT_EQ(executor.DeliverPending(), 20);
    EXPECT_EQ(delivered.size(), 20u);
    EXPECT_EQ(executor.DeliverPending(), 0);
}

TEST(ThreadTaskExecutor, DestructionWaitsForRunningWork) {
    std::atomic<int> finished = 0;
    {
        TThreadTaskExecutor executor;
        for (int i = 0; i < 8; ++i) {
            // The executor leaves scope right after queuing, so finished reaches 8 only if its
            // destructor waits for every task; the counter is atomic because the tasks run off
            // this thread.
            executor.RunInBackground([&finished] { finished.fetch_add(1); });
        }
    }
    EXPECT_EQ(finished.load(), 8);
}

} // namespace
} // namespace kalvio
