// SPDX-License-Identifier: GPL-3.0-or-later

#include "calculator/ThreadTaskExecutor.h"

#include <utility>
#include <vector>

namespace kalvio {

// Running threads are joined here; deliveries still queued are destroyed without being run.
TThreadTaskExecutor::~TThreadTaskExecutor() {
    WaitForWorkers();
}

void TThreadTaskExecutor::RunInBackground(std::function<void()> work) {
    // Finished threads are removed at each new start, so FWorkers holds only running work and work
    // finished since the last start.
    JoinFinishedWorkers();
    auto isFinished = std::make_shared<std::atomic<bool>>(false);
    std::jthread thread([work = std::move(work), isFinished] {
        work();
        // The flag is set only after work returns; this release store pairs with the acquire load
        // in JoinFinishedWorkers.
        isFinished->store(true, std::memory_order_release);
    });
    FWorkers.push_back({std::move(isFinished), std::move(thread)});
}

void TThreadTaskExecutor::JoinFinishedWorkers() {
    // Erasing a worker destroys its jthread, which joins. A finished worker has already returned
    // from its work, so that wait is short.
    std::erase_if(FWorkers, [](const TWorker& worker) {
        return worker.IsFinished->load(std::memory_order_acquire);
    });
}

void TThreadTaskExecutor::PostToOwner(std::function<void()> delivery) {
    const std::lock_guard lock(FDeliveryMutex);
    FDeliveries.push_back(std::move(delivery));
}

void TThreadTaskExecutor::WaitForWorkers() {
    // jthread joins on destruction.
    FWorkers.clear();
}

int TThreadTaskExecutor::DeliverPending() {
    std::vector<std::function<void()>> deliveries;
    {
        const std::lock_guard lock(FDeliveryMutex);
        // The queue is swapped out under the lock and run outside it, so a delivery that posts
        // again, or a worker posting meanwhile, does not block and lands in the next round.
        deliveries.swap(FDeliveries);
    }
    for (auto& delivery : deliveries) {
        delivery();
    }
    return static_cast<int>(deliveries.size());
}

} // namespace kalvio
