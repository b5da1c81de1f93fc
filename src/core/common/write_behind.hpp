#pragma once
// Files written on a thread of their own while the caller goes on: with several sites at once
// the run hands over its step pages and the site list and books the next row meanwhile. Each
// write is whole (WriteFileWhole: the old file or the new one, never a mix), one at a time, in
// the order asked; new bytes for a file whose earlier bytes are still waiting replace them, so
// a file changed often is written as often as the disk keeps up, never less recently than
// asked.

#include <condition_variable>
#include <deque>
#include <filesystem>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "common/text_file.hpp"

namespace tavrisk {

// A write that failed: the file and the error's text as the file layer gives it.
struct FailedWrite {
  std::filesystem::path file;
  std::string message;
};

class WriteBehind {
 public:
  WriteBehind();
  // Writes what is still waiting, then stops.
  ~WriteBehind();
  WriteBehind(const WriteBehind&) = delete;
  WriteBehind& operator=(const WriteBehind&) = delete;

  void Write(std::filesystem::path file, std::string bytes,
             Durability durability = Durability::Replaced);
  // Returns once every write asked so far is done.
  void Flush();
  // The writes that failed since the last call, in the order they were done.
  [[nodiscard]] std::vector<FailedWrite> TakeFailures();

 private:
  struct Pending {
    std::string bytes;
    Durability durability = Durability::Replaced;
  };
  void Work();

  std::mutex mutex_;
  std::condition_variable asked_;
  std::condition_variable done_;
  std::deque<std::filesystem::path> order_;           // each waiting file once
  std::map<std::filesystem::path, Pending> waiting_;  // its latest bytes
  bool writing_ = false;
  bool stopping_ = false;
  std::vector<FailedWrite> failures_;
  std::thread worker_;  // last: it starts once everything above is made
};

}  // namespace tavrisk
