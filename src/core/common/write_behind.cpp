/*
 * Queues whole-file writes for one worker thread, with the queue and the results shared under
 * mutex_. Write stores a file's latest bytes and wakes the worker; Work takes the oldest file,
 * writes it with the lock released and keeps any error for TakeFailures. To learn the outcome of
 * everything asked so far, call Flush first.
 */
#include "common/write_behind.hpp"

#include <exception>
#include <optional>
#include <utility>

namespace tavrisk {

WriteBehind::WriteBehind() : worker_([this] { Work(); }) {}

WriteBehind::~WriteBehind() {
  {
    const std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  asked_.notify_one();
  worker_.join();
}

void WriteBehind::Write(std::filesystem::path file, std::string bytes, Durability durability) {
  {
    const std::lock_guard lock(mutex_);
    const auto [it, added] = waiting_.try_emplace(file);
    it->second = {std::move(bytes), durability};
    // A file already waiting keeps its place: asking for A, B, then A again writes A's newest
    // bytes, then B.
    if (added) order_.push_back(std::move(file));
  }
  asked_.notify_one();
}

void WriteBehind::Flush() {
  std::unique_lock lock(mutex_);
  done_.wait(lock, [this] { return order_.empty() && !writing_; });
}

std::vector<FailedWrite> WriteBehind::TakeFailures() {
  const std::lock_guard lock(mutex_);
  return std::exchange(failures_, {});
}

void WriteBehind::Work() {
  std::unique_lock lock(mutex_);
  while (true) {
    asked_.wait(lock, [this] { return stopping_ || !order_.empty(); });
    if (order_.empty()) return;  // stopping, and nothing is left to write
    std::filesystem::path file = std::move(order_.front());
    order_.pop_front();
    auto node = waiting_.extract(file);
    // Set before unlocking: order_ may now be empty, and Flush would return while this file is
    // still being written.
    writing_ = true;
    lock.unlock();
    std::optional<std::string> failure;
    try {
      WriteFileWhole(file, node.mapped().bytes, NewFileMode::Default, node.mapped().durability);
    } catch (const std::exception& error) {
      failure = error.what();
    }
    lock.lock();
    writing_ = false;
    if (failure) failures_.push_back({std::move(file), std::move(*failure)});
    done_.notify_all();
  }
}

}  // namespace tavrisk
