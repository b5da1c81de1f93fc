// Building and saving the application's site list.

#include "sitelist/site_list_service.hpp"

#include <algorithm>
#include <exception>
#include <functional>
#include <iterator>
#include <memory>
#include <stdexcept>
#include <string_view>
#include <thread>
#include <unordered_map>

#include "common/cp1252.hpp"
#include "common/data_home_lock.hpp"
#include "common/field_sep.hpp"
#include "common/file_names.hpp"
#include "common/ini_file.hpp"
#include "common/text_file.hpp"
#include "common/user_text.hpp"
#include "engines/site_settings.hpp"
#include "profiles/profile_files.hpp"
#include "sitelist/eligibility.hpp"
#include "sitelist/site_list_file.hpp"

namespace tavrisk {

namespace {
// A row with the defaults of the site's settings file.
SiteRow DefaultRow(const std::string& site, const IniFile& ini) {
  SiteEngine engine;
  ReadSiteSwitches(ini, engine);
  SiteRow row;
  row.Site = site;
  row.Type = std::string(SiteKind(engine.SITE_TYPE)) + " " + SiteSystem(engine.SITE_SYSTEM);
  row.Category1 = engine.USE_CAT1 ? "NOT SET!" : "N/A";
  row.Category2 = engine.USE_CAT2 ? "NOT SET!" : "N/A";
  row.H = engine.USE_HTTP_POST;
  row.F = engine.USE_FTP_UPLOAD;
  row.Z = engine.USE_ZIP_FILE;
  row.E = engine.USE_EMAIL;
  return row;
}

// The rows of the catalogue's sites with their engines' defaults, in catalogue order. A large
// catalogue's settings files are read by a few threads at once (the reads, not the parsing,
// are most of a build), each by its exact name first: only when one is not there under that
// name is the folder listed (resolveAll), to find it in other letters. An unreadable file
// throws the error of the first such site in list order, as one reader would.
std::vector<SiteRow> DefaultRows(
    const std::vector<std::string>& sites,
    const std::vector<std::optional<std::filesystem::path>>& files,
    const std::function<std::vector<std::optional<std::filesystem::path>>()>& resolveAll) {
  constexpr std::size_t kSitesPerReader = 256;
  constexpr std::size_t kMostReaders = 8;
  const std::size_t readers = std::clamp<std::size_t>(
      std::min<std::size_t>(sites.size() / kSitesPerReader, std::thread::hardware_concurrency()), 1,
      kMostReaders);
  const std::size_t chunk = (sites.size() + readers - 1) / readers;
  std::vector<std::optional<SiteRow>> found(sites.size());
  std::vector<char> missing(sites.size(), 0);
  // Per reader: the site whose file could not be read, and why.
  std::vector<std::pair<std::size_t, std::exception_ptr>> errors(readers, {sites.size(), nullptr});
  const auto read = [&](std::size_t part) {
    const std::size_t end = std::min(sites.size(), (part + 1) * chunk);
    for (std::size_t i = part * chunk; i < end; ++i) {
      if (!files[i]) continue;
      try {
        const std::optional<std::string> settings = ReadFileBytes(*files[i]);
        if (settings)
          found[i] = DefaultRow(sites[i], IniFile::Parse(*settings));
        else
          missing[i] = 1;
      } catch (...) {
        errors[part] = {i, std::current_exception()};
        return;
      }
    }
  };
  std::vector<std::thread> helpers;
  for (std::size_t part = 1; part < readers; ++part) helpers.emplace_back(read, part);
  read(0);
  for (std::thread& helper : helpers) helper.join();
  std::size_t firstError = sites.size();
  std::exception_ptr error;
  for (const auto& [at, failure] : errors)
    if (failure && at < firstError) std::tie(firstError, error) = std::pair(at, failure);
  if (std::find(missing.begin(), missing.begin() + static_cast<std::ptrdiff_t>(firstError), 1) !=
      missing.begin() + static_cast<std::ptrdiff_t>(firstError)) {
    const std::vector<std::optional<std::filesystem::path>> resolved = resolveAll();
    for (std::size_t i = 0; i < firstError; ++i) {
      if (!missing[i] || !resolved[i] || *resolved[i] == *files[i]) continue;
      const std::optional<std::string> settings = ReadFileBytes(*resolved[i]);
      if (settings) found[i] = DefaultRow(sites[i], IniFile::Parse(*settings));
    }
  }
  if (error) std::rethrow_exception(error);
  std::vector<SiteRow> rows;
  rows.reserve(sites.size());
  for (auto& row : found)
    if (row) rows.push_back(std::move(*row));
  return rows;
}

void MergeSaved(SiteRow& row, const SavedRow& saved) {
  row.Submit = ParseSubmit(saved[1]);
  if (row.Category1 != "N/A" && saved[2] != "N/A") row.Category1 = saved[2];
  if (row.Category2 != "N/A" && saved[3] != "N/A") row.Category2 = saved[3];
  row.LastPost = saved[4];
  row.P = ParseYesNo(saved[5]);
}
}  // namespace

SiteListService::SiteListService(const DataPaths& paths, const TEngBuild& engBuild,
                                 const ProfileService& profiles, ChangeFlags& flags,
                                 Prompter& prompter, const Clock& clock)
    : paths_(paths),
      engBuild_(engBuild),
      profiles_(profiles),
      flags_(flags),
      prompter_(prompter),
      clock_(clock) {}

void SiteListService::BuildSiteList() {
  building_ = true;
  rows_.clear();
  selected_ = -1;
  buildProblem_.clear();
  builtFrom_.reset();
  listStamp_.reset();
  rowLines_.clear();
  rowLinesCurrent_ = false;
  diskLines_.reset();
  try {
    BuildRows();
  } catch (const std::exception& error) {
    // A site's settings or the saved list that cannot be read leaves no list at all: rows
    // built without them would drop the site, or book every site New and marked, and the
    // save would write that over the list on disk.
    rows_.clear();
    buildProblem_ = error.what();
    prompter_.Error(buildProblem_ + "\n" + kListNotBuiltMessage);
  }
  // What the build writes it can derive again, so it need not wait for the disk; a list the
  // build leaves as it was is not written at all (a command that only reads writes nothing).
  if (buildProblem_.empty() && !rows_.empty() &&
      (!builtFrom_ || JoinLines(rowLines_) != *builtFrom_))
    (void)SaveSiteList(Durability::Replaced);  // a failure was shown; the rows stay to save again
  if (!rows_.empty()) selected_ = 0;
  building_ = false;
  CountSitesToPost();
}

void SiteListService::BuildRows() {
  const AppInfo& app = profiles_.App();
  const std::vector<std::string>& sites = engBuild_.CombinedSites();
  // The settings files by their names; the sites folder is listed only when one is not there
  // under its name, and then once for the whole build.
  rows_ = DefaultRows(sites, engBuild_.CatalogueSettingsNames(),
                      [this] { return engBuild_.CatalogueSettingsFiles(); });
  std::optional<std::vector<std::string>> diskLines;
  const std::filesystem::path file =
      !app.NAME.empty() && IsValidFileStem(app.NAME) ? SiteListFile(paths_, app.NAME) : "";
  if (!file.empty()) {
    builtFrom_ = ReadFileBytes(file);
    if (builtFrom_) diskLines = SplitLines(*builtFrom_);
    if (const auto& lines = diskLines) {
      // The rows of each name (a site on both lists has two); each saved line, in file
      // order, goes to all rows of its name.
      std::unordered_map<std::string_view, std::vector<std::size_t>> rowsNamed;
      rowsNamed.reserve(rows_.size());
      for (std::size_t i = 0; i < rows_.size(); ++i) rowsNamed[rows_[i].Site].push_back(i);
      for (const std::string& line : *lines) {
        const SavedRow saved = ParseSiteListLine(line);
        const auto named = rowsNamed.find(saved[0]);
        if (named == rowsNamed.end()) continue;
        for (const std::size_t i : named->second) MergeSaved(rows_[i], saved);
      }
    }
  }
  for (SiteRow& row : rows_)
    if (!RowEligible(row, app)) row.P = false;
  if (!file.empty()) NoteListOnDisk(file, SiteListLines(rows_), std::move(diskLines));
}

void SiteListService::NoteListOnDisk(const std::filesystem::path& file,
                                     std::vector<std::string> rowLines,
                                     std::optional<std::vector<std::string>> diskLines) {
  listStamp_ = StampOfListFile(file);
  rowLines_ = std::move(rowLines);
  diskLines_ = std::move(diskLines);
  rowLinesCurrent_ = rowLines_.size() == rows_.size();
  bookedSinceWrite_.clear();
}

bool SiteListService::TakeChangesFromDisk() {
  bool taken = true;
  if (!TellFailure(prompter_, [&] { taken = TakeChangesOrThrow(); })) return false;
  return taken;
}

bool SiteListService::TakeChangesOrThrow() {
  const std::string& appName = profiles_.App().NAME;
  if (!buildProblem_.empty() || rows_.empty() || appName.empty() || !IsValidFileStem(appName))
    return true;
  const std::filesystem::path file = SiteListFile(paths_, appName);
  const std::optional<ListFileStamp> stamp = StampOfListFile(file);
  if (stamp == listStamp_) return true;
  const std::optional<std::string> bytes = ReadFileBytes(file);
  if (!bytes) {
    listStamp_.reset();  // removed meanwhile: the rows are all there is
    return true;
  }
  std::vector<std::string> now = SplitLines(*bytes);
  const std::vector<std::string>& before = diskLines_ ? *diskLines_ : rowLines_;
  std::unordered_map<std::string_view, std::string_view> lineBefore;
  for (const std::string& line : before)
    lineBefore.emplace(std::string_view(line).substr(0, line.find(FieldSep)), line);
  std::unordered_map<std::string_view, std::string_view> lineNow;
  for (const std::string& line : now)
    lineNow.emplace(std::string_view(line).substr(0, line.find(FieldSep)), line);

  // The rows the other process changed: taken unless they were changed here too.
  std::vector<std::size_t> taken;
  std::vector<std::size_t> both;
  for (std::size_t i = 0; i < rows_.size(); ++i) {
    const auto theirs = lineNow.find(rows_[i].Site);
    if (theirs == lineNow.end()) continue;
    const auto base = lineBefore.find(rows_[i].Site);
    if (base != lineBefore.end() && base->second == theirs->second) continue;
    const bool changedHere = i >= rowLines_.size() || SiteListLine(rows_[i]) != rowLines_[i];
    (changedHere ? both : taken).push_back(i);
  }
  if (!both.empty()) {
    std::string names;
    for (std::size_t n = 0; n < both.size() && n < 5; ++n)
      names += (n == 0 ? "" : ", ") + rows_[both[n]].Site;
    if (both.size() > 5) names += ", ...";
    const Answer answer = prompter_.Confirm(
        FillText(UserText("The site list of %1 was changed by another program since it was "
                          "loaded, and %2 of its sites were changed here too (%3)."),
                 {appName, std::to_string(both.size()), names}) +
            "\n" + UserText("Keep the changes made here for them? (No takes the other program's.)"),
        true);
    if (answer == Answer::Cancel) return false;
    if (answer == Answer::No) taken.insert(taken.end(), both.begin(), both.end());
  }
  const AppInfo& app = profiles_.App();
  for (const std::size_t i : taken) {
    MergeSaved(rows_[i], ParseSiteListLine(lineNow.at(rows_[i].Site)));
    if (!RowEligible(rows_[i], app)) rows_[i].P = false;
    if (i < rowLines_.size()) rowLines_[i] = SiteListLine(rows_[i]);
  }
  listStamp_ = stamp;
  diskLines_ = std::move(now);
  if (!taken.empty()) CountSitesToPost();
  return true;
}

bool SiteListService::SaveSiteList(Durability durability) {
  // A list that could not be built was told then; what is on disk stays as it is.
  if (!buildProblem_.empty()) return false;
  // One writer at a time; what another wrote before is taken into the rows, not written over
  // (a cancelled question saves nothing).
  std::unique_ptr<DataHomeLock> lock;
  if (!TellFailure(prompter_, [&] { lock = LockForSave(); })) return false;
  if (!TakeChangesFromDisk()) return false;
  return TellFailure(prompter_, [&] { StoreSiteList(durability); });
}

std::unique_ptr<DataHomeLock> SiteListService::LockForSave() const {
  return std::make_unique<DataHomeLock>(
      paths_.program, "a save of the site list of " + Cp1252ToUtf8(profiles_.App().NAME));
}

void SiteListService::StoreSiteList(Durability durability) {
  if (!buildProblem_.empty()) throw std::runtime_error(buildProblem_);
  const std::string& appName = profiles_.App().NAME;
  if (rows_.empty() || appName.empty()) return;
  if (!IsValidFileStem(appName))
    throw std::runtime_error(InvalidNameMessage(UserText("application")));
  const std::unique_ptr<DataHomeLock> lock = LockForSave();  // nested in a run's or a save's
  if (!TakeChangesOrThrow())
    throw std::runtime_error(FillText(
        UserText("The site list of %1 was not saved: another program changed it meanwhile."),
        {appName}));
  const std::filesystem::path file = SiteListFile(paths_, appName);
  std::vector<std::string> lines;
  if (rowLinesCurrent_ && rowLines_.size() == rows_.size()) {
    lines = rowLines_;
    for (const std::size_t i : bookedSinceWrite_) lines[i] = SiteListLine(rows_[i]);
  } else {
    lines = SiteListLines(rows_);
  }
  WriteLines(file, lines, NewFileMode::Default, durability);
  NoteListOnDisk(file, std::move(lines), std::nullopt);
}

void SiteListService::CountSitesToPost() {
  if (!runSelection_) {
    counters_ = CountPosts(rows_, profiles_.App());
    return;
  }
  std::vector<SiteRow> selected = rows_;
  for (SiteRow& row : selected) row.P = runSelection_->contains(row.Site);
  counters_ = CountPosts(selected, profiles_.App());
}

void SiteListService::SetRunSelection(std::optional<std::set<std::string>> sites) {
  runSelection_ = std::move(sites);
  CountSitesToPost();
}

bool SiteListService::ToPost(const SiteRow& row) const {
  return runSelection_ ? runSelection_->contains(row.Site) : row.P;
}

void SiteListService::Clear() {
  rows_.clear();
  rowLinesCurrent_ = false;
  buildProblem_.clear();
  selected_ = -1;
  posting_ = -1;
  CountSitesToPost();
}

void SiteListService::BookSuccess(int index, const std::string& today, bool resetToNoPost) {
  if (index < 0 || index >= static_cast<int>(rows_.size())) return;
  SiteRow& row = rows_[static_cast<std::size_t>(index)];
  row.Submit = SubmitKind::Update;
  row.LastPost = today;
  if (resetToNoPost) row.P = false;
  bookedSinceWrite_.push_back(static_cast<std::size_t>(index));
}

const SiteRow* SiteListService::PostingRow() const {
  if (posting_ < 0 || posting_ >= static_cast<int>(rows_.size())) return nullptr;
  return &rows_[static_cast<std::size_t>(posting_)];
}

}  // namespace tavrisk
