#pragma once
// "Retry Failed Sites": what the application's last run (not a preview) did not post, from the
// run history, less the rows booked since (their Last Post is not what the run left).

#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "engines/site_row.hpp"

namespace tavrisk {

struct RetryChoice {
  std::set<std::string> sites;  // the sites to post again
  std::string line;             // for the verification: which and why
  std::string problem;          // why there is nothing to retry; empty when there is
};

[[nodiscard]] RetryChoice RowsToRetry(const std::filesystem::path& historyFile,
                                      const std::string& application,
                                      const std::vector<SiteRow>& rows);

}  // namespace tavrisk
