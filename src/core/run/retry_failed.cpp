/*
 * Picks the sites of an application's last recorded run that still need posting and makes them the
 * selection of the next run. RowsToRetry compares the history with the present site list and
 * reports either a problem or the chosen sites with a line describing them. ChooseRowsToRetry
 * shows the problem and stops the run, or hands the sites to the site list.
 */
#include "run/retry_failed.hpp"

#include <map>

#include "common/user_text.hpp"
#include "history/run_history.hpp"
#include "run/submission_run.hpp"
#include "sitelist/site_list_file.hpp"

namespace tavrisk {

RetryChoice RowsToRetry(const std::filesystem::path& historyFile, const std::string& application,
                        const std::vector<SiteRow>& rows) {
  RetryChoice choice;
  try {
    const std::unique_ptr<RunHistory> history = RunHistory::OpenForReading(historyFile);
    // A history that could not be opened as an object and one without a run of this application
    // end in the same message.
    const auto last = history ? history->LastRun(application) : std::nullopt;
    if (!last) {
      choice.problem =
          FillText(UserText("There is no run of %1 in the run history: there is nothing to retry."),
                   {application});
      return choice;
    }
    std::map<std::string, const SiteRow*> now;
    // The map points into rows, which outlives it; when two rows share a site name, emplace keeps
    // the first.
    for (const SiteRow& row : rows) now.emplace(row.Site, &row);
    int bookedSince = 0;
    for (const HistoryRow& row : history->Rows(last->id)) {
      // Any result other than "posted" is a candidate, skipped sites included.
      if (row.result == "posted") continue;
      const auto found = now.find(row.site);
      if (found == now.end()) continue;  // no longer in the list
      // Booked since the run: its Last Post is no longer what the run left.
      if (!row.listLine.empty() && ParseSiteListLine(row.listLine)[4] != found->second->LastPost) {
        // Index 4 is the fifth field of the list line saved with the run. A history row without a
        // saved line cannot be compared, so it is retried.
        ++bookedSince;
        continue;
      }
      choice.sites.insert(row.site);
    }
    if (choice.sites.empty()) {
      choice.problem = FillText(bookedSince ? UserText("Nothing to retry: the last run of %1 (%2) "
                                                       "has had its failed and skipped sites "
                                                       "posted since.")
                                            : UserText("Nothing to retry: the last run of %1 (%2) "
                                                       "posted every site it reached."),
                                {application, last->started});
      return choice;
    }
    // The wording depends on two things, one site or several and whether any were left out. With 3
    // unposted sites, 1 of them booked since, 2 remain, so the plural text with %3 is used and %3
    // becomes 1.
    const bool one = choice.sites.size() == 1;
    const char* pattern =
        bookedSince ? (one ? UserText("Retrying the %1 site that failed or were skipped in the "
                                      "last run (%2), whatever their marks; %3 booked since are "
                                      "left out")
                           : UserText("Retrying the %1 sites that failed or were skipped in the "
                                      "last run (%2), whatever their marks; %3 booked since are "
                                      "left out"))
                    : (one ? UserText("Retrying the %1 site that failed or were skipped in the "
                                      "last run (%2), whatever their marks")
                           : UserText("Retrying the %1 sites that failed or were skipped in the "
                                      "last run (%2), whatever their marks"));
    choice.line = FillText(
        pattern, {std::to_string(choice.sites.size()), last->started, std::to_string(bookedSince)});
  } catch (const std::exception& error) {
    // An exception may come after some sites were already added, so callers must test problem
    // before using sites.
    choice.problem = FillText(UserText("%1: the failed sites cannot be retried."), {error.what()});
  }
  return choice;
}

bool SubmissionRun::ChooseRowsToRetry() {
  // Cleared before anything else, so a run that retries nothing does not keep the line of an
  // earlier one.
  retryLine_.clear();
  // Without the retry option the site list's selection is left untouched and the run may go on.
  if (!tools_->retryFailed) return true;
  RetryChoice choice = RowsToRetry(paths_.HistoryFile(), profiles_.App().NAME, siteList_.Rows());
  if (!choice.problem.empty()) {
    prompter_.Error(choice.problem);
    return false;
  }
  retryLine_ = std::move(choice.line);
  siteList_.SetRunSelection(std::move(choice.sites));
  return true;
}

}  // namespace tavrisk
