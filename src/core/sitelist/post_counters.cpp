/*
 * Tallies the rows marked to post that are also eligible, by submit kind and by step.
 */
#include "sitelist/post_counters.hpp"

#include "sitelist/eligibility.hpp"

namespace tavrisk {

PostCounters CountPosts(const std::vector<SiteRow>& rows, const AppInfo& app) {
  PostCounters c;
  for (const SiteRow& row : rows) {
    if (!row.P || !RowEligible(row, app)) continue;
    ++c.TotalToPost;
    ++(row.Submit == SubmitKind::New ? c.NewCount : c.UpdateCount);
    // The steps overlap: a row with H, F and E counts once in the total but in three step figures.
    if (row.H) ++c.HttpCount;
    if (row.F) {
      ++c.FtpCount;
      if (row.Z) ++c.FtpZipCount;
    }
    if (row.E) ++c.EmailCount;
  }
  return c;
}

}  // namespace tavrisk
