/*
 * A reader thread appends rows to read_ in list order while the run's thread empties them through
 * Take, both under mutex_. Take moves the window on and wakes the reader, which calls ready_ once
 * the row last asked for too early is in. Engine files are read outside the lock, so Take never
 * waits for them.
 */
#include "run/engine_prefetch.hpp"

#include "engines/eng_build.hpp"
#include "sitelist/eligibility.hpp"

namespace tavrisk {

// An ahead of 0 becomes 1, since the reader would otherwise wait forever for room.
EnginePrefetch::EnginePrefetch(const DataPaths& paths, const ScriptInputs& inputs,
                               std::vector<SiteRow> rows, const std::vector<std::string>& catalogue,
                               std::size_t ahead, std::function<void()> ready)
    : rows_(std::move(rows)),
      catalogue_(catalogue.begin(), catalogue.end()),
      ahead_(ahead == 0 ? 1 : ahead),
      ready_(std::move(ready)),
      reader_([this, &paths, &inputs] { Work(paths, inputs); }) {}

EnginePrefetch::~EnginePrefetch() {
  {
    const std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  roomAhead_.notify_one();
  reader_.join();
}

std::optional<RowEngine> EnginePrefetch::Take(std::size_t index) {
  std::unique_lock lock(mutex_);
  if (index >= read_.size()) {
    // Rows read before the failing one are still handed out first.
    if (failure_ && index == read_.size()) std::rethrow_exception(failure_);
    awaited_ = index;
    return std::nullopt;
  }
  std::optional<RowEngine> row = std::move(read_[index]);
  read_[index].reset();
  taken_ = index + 1;
  awaited_.reset();
  lock.unlock();
  roomAhead_.notify_one();
  return row;
}

void EnginePrefetch::Work(const DataPaths& paths, const ScriptInputs& inputs) {
  TEngBuild reader(paths, inputs);
  const AppInfo& app = inputs.App();
  for (std::size_t index = 0; index < rows_.size(); ++index) {
    {
      std::unique_lock lock(mutex_);
      // With ahead_ 2 and nothing taken, rows 0 and 1 are read; row 2 waits until Take(0) sets
      // taken_ to 1.
      roomAhead_.wait(lock, [&] { return stopping_ || index < taken_ + ahead_; });
      if (stopping_) return;
    }
    const SiteRow& row = rows_[index];
    RowEngine result;
    std::exception_ptr failure;
    try {
      result.known = row.P && catalogue_.count(row.Site) > 0;
      if (result.known) {
        reader.LoadSiteEngine(row.Site);
        if (EngineEligible(reader.Engine(), app)) result.engine = reader.Engine();
      }
    } catch (...) {
      failure = std::current_exception();
    }
    bool wanted = false;
    {
      const std::lock_guard lock(mutex_);
      if (failure)
        failure_ = failure;  // the rows after it are not read: the run ends at this one
      else
        read_.push_back(std::move(result));
      // Checked under the lock that stored the row, so a Take just before it is not missed.
      wanted = awaited_ == index;
    }
    if (wanted && ready_) ready_();
    if (failure) return;
  }
}

}  // namespace tavrisk
