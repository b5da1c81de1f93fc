// Building and saving the application's site list.

#include "sitelist/site_list_service.hpp"

#include <stdexcept>
#include <string_view>
#include <unordered_map>

#include "common/file_names.hpp"
#include "common/ini_file.hpp"
#include "common/text_file.hpp"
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
  const AppInfo& app = profiles_.App();
  const std::vector<std::string>& sites = engBuild_.CombinedSites();
  // One listing of the sites folder for the whole build, not one lookup per site.
  const std::vector<std::optional<std::filesystem::path>> settingsFiles =
      engBuild_.CatalogueSettingsFiles();
  rows_.reserve(sites.size());
  for (std::size_t i = 0; i < sites.size(); ++i) {
    if (!settingsFiles[i]) continue;
    std::optional<std::string> settings;
    (void)TellFailure(prompter_, [&] { settings = ReadFileBytes(*settingsFiles[i]); });
    if (!settings) continue;
    rows_.push_back(DefaultRow(sites[i], IniFile::Parse(*settings)));
  }
  if (!app.NAME.empty() && IsValidFileStem(app.NAME)) {
    std::optional<std::vector<std::string>> lines;
    (void)TellFailure(prompter_, [&] { lines = ReadLines(SiteListFile(paths_, app.NAME)); });
    if (lines) {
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
  // What the build writes it can derive again, so it need not wait for the disk.
  (void)SaveSiteList(Durability::Replaced);  // a failure was shown; the rows stay to save again
  if (!rows_.empty()) selected_ = 0;
  building_ = false;
  CountSitesToPost();
}

bool SiteListService::SaveSiteList(Durability durability) {
  return TellFailure(prompter_, [&] { StoreSiteList(durability); });
}

void SiteListService::StoreSiteList(Durability durability) {
  const std::string& appName = profiles_.App().NAME;
  if (rows_.empty() || appName.empty()) return;
  if (!IsValidFileStem(appName)) throw std::runtime_error(InvalidNameMessage("application"));
  WriteSiteList(SiteListFile(paths_, appName), rows_, durability);
}

void SiteListService::CountSitesToPost() {
  counters_ = CountPosts(rows_, profiles_.App());
}

void SiteListService::Clear() {
  rows_.clear();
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
}

const SiteRow* SiteListService::PostingRow() const {
  if (posting_ < 0 || posting_ >= static_cast<int>(rows_.size())) return nullptr;
  return &rows_[static_cast<std::size_t>(posting_)];
}

}  // namespace tavrisk
