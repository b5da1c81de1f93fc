/*
 * Lets the user walk two levels of report folders, the applications and the runs of one
 * application, and open or delete what is selected. names_ and selection_ describe the level shown
 * and inAppFolder_ tells which one it is; Go, Up and Delete act on these and then list the folder
 * again from disk. Open has to come first, since the constructor lists nothing.
 */
#include "reports/report_browser.hpp"

#include <algorithm>
#include <array>
#include <optional>
#include <string_view>
#include <system_error>

namespace tavrisk {

namespace fs = std::filesystem;

namespace {
// A folder as the user made it: a real directory (no link to elsewhere), not hidden, not
// read-only. Anything more is left out of the lists and out of the deletes.
bool IsPlainFolder(const fs::directory_entry& entry) {
  std::error_code error;
  const fs::file_status status = entry.symlink_status(error);
  if (error || status.type() != fs::file_type::directory) return false;
  if (entry.path().filename().string().starts_with('.')) return false;
  return (status.permissions() & fs::perms::owner_write) != fs::perms::none;
}

// The moment a run folder's name stands for: year, month, day, hour, minute, second and
// millisecond joined by "-", then possibly " Preview". nullopt for any other name.
std::optional<std::array<int, 7>> RunTime(std::string_view name) {
  if (name.ends_with(" Preview")) name.remove_suffix(std::string_view(" Preview").size());
  // "2024-3-7-9-05-1-20 Preview" gives 2024, 3, 7, 9, 5, 1, 20. The first six parts end at a "-"
  // and the seventh takes the rest. Each part has one to four digits, which also keeps std::stoi
  // in range.
  std::array<int, 7> parts{};
  for (std::size_t i = 0; i < parts.size(); ++i) {
    const std::size_t end = i + 1 < parts.size() ? name.find('-') : name.size();
    if (end == std::string_view::npos || end == 0 || end > 4) return std::nullopt;
    const std::string_view digits = name.substr(0, end);
    if (digits.find_first_not_of("0123456789") != std::string_view::npos) return std::nullopt;
    parts[i] = std::stoi(std::string(digits));
    name.remove_prefix(end == name.size() ? end : end + 1);
  }
  return parts;
}
}  // namespace

// Names with a time come first, oldest to newest, so 2024-3-9 stands before 2024-3-10 although
// plain text order would reverse them. Other names follow by text, which also settles equal times.
void SortRunFolders(std::vector<std::string>& names) {
  std::stable_sort(names.begin(), names.end(), [](const std::string& a, const std::string& b) {
    const auto ta = RunTime(a);
    const auto tb = RunTime(b);
    if (ta && tb && *ta != *tb) return *ta < *tb;
    if (ta.has_value() != tb.has_value()) return ta.has_value();
    return a < b;
  });
}

std::vector<std::string> ListRunFolders(const fs::path& folder) {
  std::vector<std::string> names = ListFolders(folder);
  SortRunFolders(names);
  return names;
}

std::vector<std::string> ListFolders(const fs::path& folder) {
  std::vector<std::string> names;
  std::error_code error;
  // The error_code forms do not throw: a missing folder gives an empty list, and a failure midway
  // keeps the names found so far.
  for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error))
    if (IsPlainFolder(*it)) names.push_back(it->path().filename().string());
  // By name, not in the file system's order: run folders are named by their date, so the
  // newest run is last.
  std::sort(names.begin(), names.end());
  return names;
}

void DeleteFolderFiles(const fs::path& folder) {
  std::error_code error;
  // Collected first and removed afterwards, because deleting during the iteration leaves it open
  // what the iterator still sees. A link is removed itself, not its target.
  std::vector<fs::path> doomed;
  for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error))
    if (!IsPlainFolder(*it)) doomed.push_back(it->path());
  for (const fs::path& path : doomed) {
    std::error_code ignored;
    fs::remove(path, ignored);
  }
}

ReportBrowser::ReportBrowser(fs::path reportsFolder, Prompter& prompter)
    : reports_(std::move(reportsFolder)), prompter_(prompter) {}

bool ReportBrowser::Open() {
  inAppFolder_ = false;
  upEnabled_ = false;
  ListApplications();
  if (names_.empty()) {
    prompter_.Beep();
    prompter_.Information(kNoReportsFound);
    return false;
  }
  return true;
}

void ReportBrowser::Select(int index) {
  // Any index outside the list means no selection, so Select(0) on an empty list gives -1.
  selection_ = index >= 0 && index < static_cast<int>(names_.size()) ? index : -1;
}

void ReportBrowser::List(const fs::path& folder) {
  names_ = folder == reports_ ? ListFolders(folder) : ListRunFolders(folder);
  Select(0);
}

void ReportBrowser::ListApplications() {
  List(reports_);
}

fs::path ReportBrowser::AppFolder() const {
  return reports_ / appFolderName_;
}

ReportBrowser::Outcome ReportBrowser::Go() {
  upEnabled_ = true;
  if (selection_ < 0) return {};
  const std::string name = names_[static_cast<std::size_t>(selection_)];
  if (inAppFolder_) return {AppFolder() / name / kMainReportFile, true};
  // Set before the listing, because AppFolder builds its path from it.
  appFolderName_ = name;
  List(AppFolder());
  if (!names_.empty()) {
    inAppFolder_ = true;
  } else {
    prompter_.Beep();
    prompter_.Information(kNoReportsFound);
    ListApplications();
  }
  return {};
}

void ReportBrowser::Up() {
  inAppFolder_ = false;
  upEnabled_ = false;
  ListApplications();
}

ReportBrowser::Outcome ReportBrowser::Delete() {
  if (selection_ < 0) return {};
  const std::string name = names_[static_cast<std::size_t>(selection_)];
  std::error_code ignored;
  if (inAppFolder_) {
    prompter_.Beep();
    if (prompter_.Confirm(kDeleteReportQuestion, false) != Answer::Yes) return {};
    const fs::path run = AppFolder() / name;
    DeleteFolderFiles(run);
    // fs::remove takes a folder only when it is empty, so a run that still holds a subfolder stays
    // and is listed again.
    fs::remove(run, ignored);
    List(AppFolder());
    // With the last run gone there is nothing to show at this level.
    if (names_.empty()) Up();
    return {};
  }
  prompter_.Beep();
  if (prompter_.Confirm(kDeleteAllReportsQuestion, false) != Answer::Yes) return {};
  const fs::path app = reports_ / name;
  const std::vector<std::string> runs = ListFolders(app);
  for (const std::string& run : runs) DeleteFolderFiles(app / run);
  for (const std::string& run : runs) fs::remove(app / run, ignored);
  fs::remove(app, ignored);
  ListApplications();
  // The second value is true once no application folder is left to list.
  return {std::nullopt, names_.empty()};
}

}  // namespace tavrisk
