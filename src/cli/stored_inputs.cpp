/*
 * Loads the application and its company once, in the constructor, and the getters then return the
 * loaded members. A name that is not on its list ends the loading early and leaves what follows at
 * its defaults. The clock is held by reference, so it must outlive the object.
 */
#include "cli/stored_inputs.hpp"

#include "core/common/name_list.hpp"
#include "core/profiles/profile_files.hpp"

namespace tavrisk::cli {

StoredInputs::StoredInputs(const DataPaths& paths, const std::string& appName, const Clock& clock)
    : clock_(clock) {
  const std::vector<std::string> apps = LoadAppList(paths);
  const int app = FindIgnoringCase(apps, appName);
  if (app < 0) return;
  appExists_ = true;
  app_ = ReadApp(paths, apps[static_cast<std::size_t>(app)]);
  // The list's spelling replaces whatever NAME the profile gave.
  app_.NAME = apps[static_cast<std::size_t>(app)];
  // As the desktop does: the company is looked up in the company list ignoring case.
  const std::vector<std::string> companies = LoadCompanyList(paths);
  const int company = app_.CONAME.empty() ? -1 : FindIgnoringCase(companies, app_.CONAME);
  // AppExists() is already true here: only the company stays empty.
  if (company < 0) return;
  const std::string& name = companies[static_cast<std::size_t>(company)];
  company_ = ReadCompany(paths, name).value_or(CompanyInfo{});
  if (company_.CONAME.empty()) company_.CONAME = name;
}

void StoredInputs::SetRowCategories(std::string cat1, std::string cat2) {
  row_.Category1 = std::move(cat1);
  row_.Category2 = std::move(cat2);
}

}  // namespace tavrisk::cli
