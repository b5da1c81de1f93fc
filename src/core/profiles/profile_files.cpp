/*
 * Stores company and application profiles on disk: a list file of names for each kind, an ini file
 * for each profile, and two text files for an application's long description and notes. The key
 * tables drive both reading and writing, so a field listed there travels both ways. An unusable
 * profile name reads as no company or a default application, while writing under one throws
 * FileWriteError. Nothing is held between calls; the caller passes the folders each time.
 */
#include "profiles/profile_files.hpp"

#include <algorithm>
#include <stdexcept>

#include "common/cp1252.hpp"
#include "common/file_names.hpp"
#include "common/ini_file.hpp"
#include "common/name_list.hpp"
#include "common/text_file.hpp"

namespace tavrisk {

namespace fs = std::filesystem;

namespace {
fs::path CompanyListFile(const DataPaths& paths) {
  return ResolveDataFile(paths.companies, "companies.dat");
}

std::string TooLargeDescription(const std::string& what) {
  return what + " is larger than the " + std::to_string(kMaxDescriptionBytes / 1024) +
         " KB a description may have.";
}

std::vector<std::string> ReadDescription(const fs::path& file) {
  std::error_code unknown;
  // The size is checked before reading, so an oversized file is refused without being loaded. When
  // the size cannot be found, as for a missing file, the check is skipped and a failed read gives
  // an empty description.
  if (const auto size = fs::file_size(file, unknown); !unknown && size > kMaxDescriptionBytes)
    throw FileError(file, TooLargeDescription("The file " + Utf8ToCp1252(file.string())));
  return ReadLines(file).value_or(std::vector<std::string>{});
}

void CheckDescriptionSize(const std::vector<std::string>& lines, const std::string& what) {
  std::size_t size = 0;
  // Two bytes are counted for each line's end, so three lines of 10 characters count as 36.
  for (const std::string& line : lines) size += line.size() + 2;
  if (size > kMaxDescriptionBytes)
    throw std::invalid_argument(TooLargeDescription(what) + " Nothing was saved.");
}

}  // namespace

std::vector<std::string> LoadCompanyList(const DataPaths& paths) {
  auto list = ReadLines(CompanyListFile(paths)).value_or(std::vector<std::string>{});
  // NewCompanyBtnClick inserts into this list by sort order, so it must start out sorted. The
  // application list keeps its file order.
  SortIgnoringCase(list);
  return list;
}

void SaveCompanyList(const DataPaths& paths, const std::vector<std::string>& list) {
  WriteLines(CompanyListFile(paths), list);
}

std::vector<std::string> LoadAppList(const DataPaths& paths) {
  return ReadLines(ResolveDataFile(paths.data, "Applications.dat"))
      .value_or(std::vector<std::string>{});
}

void SaveAppList(const DataPaths& paths, const std::vector<std::string>& list) {
  WriteLines(ResolveDataFile(paths.data, "Applications.dat"), list);
}

std::optional<CompanyInfo> ReadCompany(const DataPaths& paths, const std::string& name) {
  if (!IsValidFileStem(name)) return std::nullopt;
  const fs::path file = ResolveDataFile(paths.companies, name + ".dat");
  // With the error code, a failed lookup counts as a missing file instead of throwing.
  std::error_code error;
  if (!fs::exists(file, error)) return std::nullopt;
  const IniFile ini = IniFile::Load(file);
  CompanyInfo company;
  for (const auto& [key, field] : kCompanyKeys) company.*field = ini.ReadString("COMPANY", key);
  return company;
}

void WriteCompany(const DataPaths& paths, const CompanyInfo& company) {
  if (!IsValidFileStem(company.CONAME))
    throw FileWriteError(paths.companies / Cp1252ToUtf8(company.CONAME + ".dat"));
  const fs::path file = ResolveDataFile(paths.companies, company.CONAME + ".dat");
  // Starts from the stored file, so entries outside the key table are carried into the saved one.
  IniFile ini = IniFile::Load(file);
  for (const auto& [key, field] : kCompanyKeys) ini.WriteString("COMPANY", key, company.*field);
  ini.Save(file);
}

AppInfo ReadApp(const DataPaths& paths, const std::string& name) {
  AppInfo app;
  if (!IsValidFileStem(name)) return app;
  const IniFile ini = IniFile::Load(ResolveDataFile(paths.data, name + ".dat"));
  app.CONAME = ini.ReadString("COMPANY", "CONAME");
  // NAME is skipped, so the returned record has its default name; SetApp fills in the current one.
  for (const auto& [key, field] : kAppKeys)
    if (std::string_view(key) != "NAME") app.*field = ini.ReadString("APPINFO", key);
  // A profile saved before the special requirements were kept shows what a new one does.
  if (!ini.HasKey("APPINFO", "SPECREQ")) app.SPECREQ = AppInfo{}.SPECREQ;
  app.OSSUPPORT = ini.ReadString("APPINFO", kOsSupportKey);
  app.LONGDESC = ReadDescription(ResolveDataFile(paths.data, name + ".lds"));
  app.NOTES = ReadDescription(ResolveDataFile(paths.data, name + ".nts"));
  return app;
}

void WriteApp(const DataPaths& paths, const std::string& name, const AppInfo& app) {
  if (!IsValidFileStem(name)) throw FileWriteError(paths.data / Cp1252ToUtf8(name + ".dat"));
  // Both texts are checked before the first write, so notes that are too large cannot leave a
  // half-saved profile behind.
  CheckDescriptionSize(app.LONGDESC, "The long description");
  CheckDescriptionSize(app.NOTES, "The notes");
  const fs::path file = ResolveDataFile(paths.data, name + ".dat");
  IniFile ini = IniFile::Load(file);
  ini.WriteString("COMPANY", "CONAME", app.CONAME);
  // NAME is written from the parameter, which keeps it in step with the file name even if app.NAME
  // differs.
  for (const auto& [key, field] : kAppKeys)
    ini.WriteString("APPINFO", key, std::string_view(key) == "NAME" ? name : app.*field);
  // A profile that never came from a PAD file keeps the table's keys alone.
  if (!app.OSSUPPORT.empty() || ini.HasKey("APPINFO", kOsSupportKey))
    ini.WriteString("APPINFO", kOsSupportKey, app.OSSUPPORT);
  ini.Save(file);
  WriteLines(ResolveDataFile(paths.data, name + ".lds"), app.LONGDESC);
  WriteLines(ResolveDataFile(paths.data, name + ".nts"), app.NOTES);
}

// "Demo" gives "Demo_SITES.dat". The name is not checked here; DeleteAppBtnClick tests it before
// calling.
fs::path SiteListFile(const DataPaths& paths, const std::string& app) {
  return ResolveDataFile(paths.data, app + "_SITES.dat");
}

}  // namespace tavrisk
