#pragma once
// With several sites at once, the engines of the rows ahead are read from the site files on a
// thread of their own, while the run's thread starts, shows and books rows: reading eight
// small files per row would otherwise hold up every row behind it. The reading is the Site
// Builder's own (the same files, the same eligibility), by a reader of its own, so the Site
// Builder is not touched while the run goes on.

#include <condition_variable>
#include <cstddef>
#include <exception>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <unordered_set>
#include <vector>

#include "common/data_paths.hpp"
#include "engines/script_inputs.hpp"
#include "engines/site_engine.hpp"
#include "engines/site_row.hpp"

namespace tavrisk {

// What the run needs to know of a row before it starts it.
struct RowEngine {
  std::optional<SiteEngine> engine;  // the engine to post with; none for a row not posted
  bool known = false;                // marked to post, and its site is in the catalogue
};

class EnginePrefetch {
 public:
  // rows: the site list as the run began; catalogue: the sites the Site Builder lists. At
  // most `ahead` rows past the one taken last are read. `ready` is called (from the reading
  // thread) when the row the run is waiting for has been read. The paths and inputs must
  // outlive the prefetch.
  EnginePrefetch(const DataPaths& paths, const ScriptInputs& inputs, std::vector<SiteRow> rows,
                 const std::vector<std::string>& catalogue, std::size_t ahead,
                 std::function<void()> ready);
  ~EnginePrefetch();
  EnginePrefetch(const EnginePrefetch&) = delete;
  EnginePrefetch& operator=(const EnginePrefetch&) = delete;

  // The row's engine once read, nullopt while it is not (the run is then woken when it is).
  // Rows are taken in list order, each once. Throws what reading the row threw.
  [[nodiscard]] std::optional<RowEngine> Take(std::size_t index);
  // The row as the prefetch read it: a row changed since is read again by the caller.
  [[nodiscard]] const SiteRow& RowRead(std::size_t index) const { return rows_[index]; }

 private:
  void Work(const DataPaths& paths, const ScriptInputs& inputs);

  const std::vector<SiteRow> rows_;
  const std::unordered_set<std::string> catalogue_;
  const std::size_t ahead_;
  const std::function<void()> ready_;
  std::mutex mutex_;
  std::condition_variable roomAhead_;
  std::vector<std::optional<RowEngine>> read_;  // per row, once read
  std::exception_ptr failure_;                  // what reading the row read_.size() threw
  std::size_t taken_ = 0;                       // rows taken by the run
  std::optional<std::size_t> awaited_;          // the row the run asked for too early
  bool stopping_ = false;
  std::thread reader_;  // last: it starts once everything above is made
};

}  // namespace tavrisk
