/*
 * Expands the scripts of the catalogue sites in check mode and gathers what fails. A first pass
 * goes through the script files, a second through selected texts of each site's settings file, and
 * a final sort brings the errors of one site together. The other two functions turn an error into
 * a list line and get the file path back out of such a line.
 */
#include "engines/tools/engine_checker.hpp"

#include <algorithm>
#include <map>

#include "common/cp1252.hpp"
#include "common/file_error.hpp"
#include "common/ini_file.hpp"
#include "engines/site_row.hpp"
#include "engines/tools/script_files.hpp"

namespace tavrisk {

std::string EngineCheckLine(const EngineCheckError& error) {
  std::string line = error.site;
  line += FieldSep;
  line += error.error;
  line += FieldSep;
  line += Utf8ToCp1252(error.file.string());
  return line;
}

// Everything after the second separator is the path, so a separator inside the path does no harm,
// but one in the site or the error text would shift the split. A line with fewer than two
// separators gives an empty path.
std::filesystem::path EngineCheckLineFile(std::string_view line) {
  const auto first = line.find(FieldSep);
  if (first == std::string_view::npos) return {};
  const auto second = line.find(FieldSep, first + 1);
  if (second == std::string_view::npos) return {};
  return std::filesystem::path(Cp1252ToUtf8(line.substr(second + 1)));
}

std::vector<EngineCheckError> CheckAllEngines(const TEngBuild& engines) {
  std::vector<EngineCheckError> errors;
  ForEachScriptFile(engines, [&](const ScriptFile& file) {
    std::string script;
    try {
      script = ReadScriptFile(file.path);
    } catch (const FileError& error) {
      // One unreadable file is one more line; the checks before and after it stand.
      errors.push_back({file.site, error.what(), file.path});
      return;
    }
    const ScriptExpansion result = engines.ExpandScript(script, ExpandMode::Check);
    if (result.scriptError)
      errors.push_back({file.site, "Error! -> [" + result.scriptErrorText + "]", file.path});
  });
  // The scripts of a site's settings file (its listing page and text, the pages and texts of
  // its forms), after its script files.
  const std::vector<std::string>& sites = engines.CombinedSites();
  // Runs parallel to sites: entry i belongs to sites[i], and an empty entry is a site without a
  // settings file to check.
  const std::vector<std::optional<std::filesystem::path>> settings =
      engines.CatalogueSettingsFiles();
  for (std::size_t i = 0; i < sites.size() && i < settings.size(); ++i) {
    if (!settings[i]) continue;
    IniFile ini;
    try {
      ini = IniFile::Load(*settings[i]);
    } catch (const FileError& error) {
      // An unreadable settings file costs one line and its site's remaining checks; the loop goes
      // on with the next site.
      errors.push_back({sites[i], error.what(), *settings[i]});
      continue;
    }
    for (const char* key : {"HTTP_LOGIN_URL", "HTTP_FORM_URL", "HTTP_OK_TEXT", "HTTP_FAIL_TEXT",
                            "LISTING_URL", "LISTING_TEXT"}) {
      const std::string script = ini.ReadString("SETTINGS", key);
      // An empty text has nothing to expand and is no error.
      if (script.empty()) continue;
      const ScriptExpansion result = engines.ExpandScript(script, ExpandMode::Check);
      if (result.scriptError)
        errors.push_back({sites[i],
                          std::string(key) + ": Error! -> [" + result.scriptErrorText + "]",
                          *settings[i]});
    }
  }
  // In catalogue order; within a site, its script files first.
  std::map<std::string, std::size_t> order;
  // emplace keeps the first index, so a name listed twice sorts at its first place.
  for (std::size_t i = 0; i < sites.size(); ++i) order.emplace(sites[i], i);
  // Must be stable, since only the site is compared. Errors found as A script, B script, A
  // settings become A script, A settings, B script.
  std::stable_sort(errors.begin(), errors.end(),
                   [&](const EngineCheckError& a, const EngineCheckError& b) {
                     return order[a.site] < order[b.site];
                   });
  return errors;
}

}  // namespace tavrisk
