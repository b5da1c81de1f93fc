#pragma once
// The "to post" figures of the site list.

#include <vector>

#include "engines/site_row.hpp"
#include "profiles/app_info.hpp"

namespace tavrisk {

struct PostCounters {
  int TotalToPost = 0;
  int NewCount = 0;
  int UpdateCount = 0;
  int HttpCount = 0;
  int FtpCount = 0;
  int FtpZipCount = 0;
  int EmailCount = 0;

  friend bool operator==(const PostCounters&, const PostCounters&) = default;
};

// Rows with P "Y" that the row rule accepts.
[[nodiscard]] PostCounters CountPosts(const std::vector<SiteRow>& rows, const AppInfo& app);

}  // namespace tavrisk
