// A few threads that share out the tasks of one batch with the thread that asks for it.
#pragma once

#include <condition_variable>
#include <cstddef>
#include <exception>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace platform {

class WorkerPool {
 public:
  // No thread is started before the first batch of more than one task.
  explicit WorkerPool(int workers) : workers_(workers) {}
  WorkerPool(const WorkerPool&) = delete;
  WorkerPool& operator=(const WorkerPool&) = delete;
  ~WorkerPool();

  // The threads that share a batch, this one among them.
  int Threads() const { return workers_ + 1; }

  // Runs task(0) to task(count - 1), in any order and on any of the threads, this one among them,
  // and returns when all are done. This thread runs `own` first, if given, while the others start.
  // What a task throws is thrown here, once the rest are done; `own` must not throw.
  void Run(std::size_t count, const std::function<void(std::size_t)>& task,
           const std::function<void()>& own = {});

 private:
  void Work();
  // Takes tasks of the batch until none is left. Holds the lock, and lets go of it while a task
  // runs.
  void TakeTasks(std::unique_lock<std::mutex>& lock);

  int workers_;
  std::vector<std::thread> threads_;
  std::mutex mutex_;
  std::condition_variable more_;
  std::condition_variable done_;
  const std::function<void(std::size_t)>* task_ = nullptr;
  std::size_t count_ = 0;
  std::size_t next_ = 0;
  std::size_t running_ = 0;
  std::exception_ptr failure_;
  bool stopping_ = false;
};

}  // namespace platform
