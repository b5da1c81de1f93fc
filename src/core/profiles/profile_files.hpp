#pragma once
// The files of the company and application profiles.

#include <optional>
#include <string>
#include <vector>

#include "common/data_paths.hpp"
#include "profiles/app_info.hpp"
#include "profiles/company_info.hpp"

namespace tavrisk {

// "companies.dat", kept in alphabetical order ignoring case.
[[nodiscard]] std::vector<std::string> LoadCompanyList(const DataPaths& paths);
void SaveCompanyList(const DataPaths& paths, const std::vector<std::string>& list);

// "Applications.dat", in list order.
[[nodiscard]] std::vector<std::string> LoadAppList(const DataPaths& paths);
void SaveAppList(const DataPaths& paths, const std::vector<std::string>& list);

// "<company>.dat"; nullopt when the file does not exist.
[[nodiscard]] std::optional<CompanyInfo> ReadCompany(const DataPaths& paths,
                                                     const std::string& name);
// Written under the company name; keys in table order. Throws FileWriteError.
void WriteCompany(const DataPaths& paths, const CompanyInfo& company);

// "<app>.dat" with "<app>.lds" and "<app>.nts"; missing files read as empty fields.
// NAME is never read back: the caller's list gives the name.
[[nodiscard]] AppInfo ReadApp(const DataPaths& paths, const std::string& name);
// Writes all three files; throws FileWriteError.
void WriteApp(const DataPaths& paths, const std::string& name, const AppInfo& app);

// "<app>_SITES.dat"
[[nodiscard]] std::filesystem::path SiteListFile(const DataPaths& paths, const std::string& app);

}  // namespace tavrisk
