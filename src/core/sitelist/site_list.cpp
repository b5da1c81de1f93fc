// Building and saving the application's site list.

#include "core/app/workspace.hpp"
#include "core/common/file_names.hpp"
#include "core/common/ini_file.hpp"
#include "core/common/text_file.hpp"
#include "core/profiles/profile_files.hpp"
#include "core/sitelist/eligibility.hpp"
#include "core/sitelist/site_list_file.hpp"

namespace tavrisk {

namespace {
const char* YesNo(bool on) {
  return on ? "Y" : "N";
}

// A row with the defaults of the site's settings file.
SiteRow DefaultRow(const std::string& site, const IniFile& ini) {
  SiteRow row;
  row.Site = site;
  row.Type = std::string(SiteKind(ini.ReadInteger("SETTINGS", "SITE_TYPE", 2))) + " " +
             SiteSystem(ini.ReadInteger("SETTINGS", "SITE_SYSTEM", 3));
  row.Category1 = ini.ReadBool("SETTINGS", "USE_CAT1", false) ? "NOT SET!" : "N/A";
  row.Category2 = ini.ReadBool("SETTINGS", "USE_CAT2", false) ? "NOT SET!" : "N/A";
  row.H = YesNo(ini.ReadBool("SETTINGS", "USE_HTTP_POST", false));
  row.F = YesNo(ini.ReadBool("SETTINGS", "USE_FTP_UPLOAD", false));
  row.Z = YesNo(ini.ReadBool("SETTINGS", "USE_ZIP_FILE", false));
  row.E = YesNo(ini.ReadBool("SETTINGS", "USE_EMAIL", false));
  return row;
}

void MergeSaved(SiteRow& row, const SavedRow& saved) {
  row.Submit = saved[1];
  if (row.Category1 != "N/A" && saved[2] != "N/A") row.Category1 = saved[2];
  if (row.Category2 != "N/A" && saved[3] != "N/A") row.Category2 = saved[3];
  row.LastPost = saved[4];
  row.P = saved[5];
}
}  // namespace

void Workspace::BuildSiteList() {
  buildingSiteList = true;
  siteRows.clear();
  selectedRow = -1;
  for (const std::string& site : EngBuild().CombinedSites()) {
    const auto files = EngBuild().SiteFileNames(site);
    if (!files) continue;
    const auto settings = ReadFileBytes(files->settings);
    if (!settings) continue;
    siteRows.push_back(DefaultRow(site, IniFile::Parse(*settings)));
  }
  if (!app.NAME.empty() && IsValidFileStem(app.NAME)) {
    if (const auto lines = ReadLines(SiteListFile(Paths(), app.NAME))) {
      for (const std::string& line : *lines) {
        const SavedRow saved = ParseSiteListLine(line);
        for (SiteRow& row : siteRows)
          if (row.Site == saved[0]) MergeSaved(row, saved);
      }
    }
  }
  for (SiteRow& row : siteRows)
    if (!RowEligible(row, app)) row.P = "N";
  SaveSiteList(app.NAME);
  if (!siteRows.empty()) selectedRow = 0;
  buildingSiteList = false;
  CountSitesToPost();
}

bool Workspace::SaveSiteList(const std::string& appName) {
  if (siteRows.empty() || appName.empty()) return true;
  if (!IsValidFileStem(appName)) {
    prompter_.Error(InvalidNameMessage("application"));
    return false;
  }
  try {
    WriteSiteList(SiteListFile(Paths(), appName), siteRows);
  } catch (const FileWriteError& error) {
    prompter_.Error(error.what());
    return false;
  }
  return true;
}

void Workspace::AppSiteChangeBtnClick() {
  if (!siteRows.empty()) SaveSiteList(app.NAME);
}

void Workspace::CountSitesToPost() {
  counters = CountPosts(siteRows, app);
}

void Workspace::UseGridLinesChkClick(bool on) {
  settings.UseGridLines = on;
  try {
    settingsFile_.SaveUseGridLines(on);
  } catch (const FileWriteError& error) {
    prompter_.Error(error.what());
  }
}

}  // namespace tavrisk
