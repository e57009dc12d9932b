/*
 * Run publishes a batch under the mutex, then the workers and the caller draw indexes from `next_`
 * in TakeTasks until it reaches `count_`. The batch lives in shared fields, so one Run must end
 * before another starts.
 */
#include "platform/graphics/worker_pool.h"

#include <utility>

namespace platform {

WorkerPool::~WorkerPool() {
  {
    const std::lock_guard lock(mutex_);
    // Set under the lock, so that no worker misses it between its check and its wait.
    stopping_ = true;
  }
  more_.notify_all();
  for (std::thread& thread : threads_) thread.join();
}

void WorkerPool::Run(std::size_t count, const std::function<void(std::size_t)>& task,
                     const std::function<void()>& own) {
  if (count == 0) {
    if (own) own();
    return;
  }
  if (count > 1 && threads_.empty()) {
    for (int i = 0; i < workers_; ++i) threads_.emplace_back([this] { Work(); });
  }
  std::unique_lock lock(mutex_);
  task_ = &task;
  count_ = count;
  next_ = 0;
  failure_ = nullptr;
  more_.notify_all();
  if (own) {
    lock.unlock();
    own();
    lock.lock();
  }
  TakeTasks(lock);
  // All tasks taken does not mean all finished: the last may still run, and it uses the caller's
  // `task` through a pointer.
  done_.wait(lock, [this] { return next_ == count_ && running_ == 0; });
  task_ = nullptr;
  if (failure_) std::rethrow_exception(std::exchange(failure_, nullptr));
}

void WorkerPool::Work() {
  std::unique_lock lock(mutex_);
  for (;;) {
    more_.wait(lock, [this] { return stopping_ || (task_ && next_ < count_); });
    if (stopping_) return;
    TakeTasks(lock);
  }
}

void WorkerPool::TakeTasks(std::unique_lock<std::mutex>& lock) {
  while (task_ && next_ < count_) {
    const std::size_t index = next_++;
    const auto& task = *task_;
    ++running_;
    lock.unlock();
    std::exception_ptr failure;
    try {
      task(index);
    } catch (...) {
      failure = std::current_exception();
    }
    lock.lock();
    --running_;
    // Only the first failure is kept, and the remaining tasks still run.
    if (failure && !failure_) failure_ = failure;
  }
  if (running_ == 0) done_.notify_all();
}

}  // namespace platform
