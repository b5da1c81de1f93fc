#include "core/sitelist/post_counters.hpp"

#include "core/sitelist/eligibility.hpp"

namespace tavrisk {

PostCounters CountPosts(const std::vector<SiteRow>& rows, const AppInfo& app) {
  PostCounters c;
  for (const SiteRow& row : rows) {
    if (row.P != "Y" || !RowEligible(row, app)) continue;
    ++c.TotalToPost;
    ++(row.Submit == "New" ? c.NewCount : c.UpdateCount);
    if (row.H == "Y") ++c.HttpCount;
    if (row.F == "Y") {
      ++c.FtpCount;
      if (row.Z == "Y") ++c.FtpZipCount;
    }
    if (row.E == "Y") ++c.EmailCount;
  }
  return c;
}

}  // namespace tavrisk
