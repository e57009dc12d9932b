/*
 * Checks that a pool runs each task of a batch exactly once and returns when they are done, that
 * the caller's own part stays on its thread, and that a thrown error reaches the caller.
 */
#include "platform/graphics/worker_pool.h"

#include <gtest/gtest.h>

#include <atomic>
#include <stdexcept>
#include <thread>
#include <vector>

namespace platform {
namespace {

TEST(WorkerPoolTest, RunsEveryTaskOnceInEachBatch) {
  // Without workers the calling thread has to do all the tasks itself.
  for (const int workers : {0, 3}) {
    WorkerPool pool(workers);
    // The same pool takes all the batches, so an empty one must neither hang nor disturb the next.
    for (const std::size_t count : {1, 2, 500, 0, 37}) {
      std::vector<std::atomic<int>> runs(count);
      pool.Run(count, [&](std::size_t index) { ++runs[index]; });
      for (const std::atomic<int>& run : runs) EXPECT_EQ(run, 1) << workers << " workers";
    }
  }
}

TEST(WorkerPoolTest, RunsItsOwnPartOnTheCallingThreadBesideTheTasks) {
  WorkerPool pool(2);
  std::thread::id own_thread;
  std::atomic<int> runs = 0;
  pool.Run(
      100, [&](std::size_t) { ++runs; }, [&] { own_thread = std::this_thread::get_id(); });
  EXPECT_EQ(own_thread, std::this_thread::get_id());
  EXPECT_EQ(runs, 100);
}

TEST(WorkerPoolTest, ThrowsWhatATaskThrewOnceTheOthersAreDoneAndGoesOn) {
  WorkerPool pool(3);
  std::vector<std::atomic<int>> runs(50);
  EXPECT_THROW(pool.Run(runs.size(),
                        [&](std::size_t index) {
                          // Counted before the throw, so task 7 also shows one run.
                          ++runs[index];
                          if (index == 7) throw std::runtime_error("no");
                        }),
               std::runtime_error);
  for (const std::atomic<int>& run : runs) EXPECT_EQ(run, 1);
  std::atomic<int> later = 0;
  // The error belongs to its own batch; if it lingered, this one would throw.
  pool.Run(10, [&](std::size_t) { ++later; });
  EXPECT_EQ(later, 10);
}

}  // namespace
}  // namespace platform
