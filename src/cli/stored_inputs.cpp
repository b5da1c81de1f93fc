#include "cli/stored_inputs.hpp"

#include "core/common/cp1252.hpp"
#include "core/profiles/profile_files.hpp"

namespace tavrisk::cli {

StoredInputs::StoredInputs(const DataPaths& paths, const std::string& appName, const Clock& clock)
    : clock_(clock) {
  for (const std::string& name : LoadAppList(paths))
    if (EqualsIgnoreCase(name, appName)) {
      appExists_ = true;
      app_ = ReadApp(paths, name);
      app_.NAME = name;
      break;
    }
  if (!appExists_) return;
  // As the desktop does: the company is looked up in the company list ignoring case.
  for (const std::string& name : LoadCompanyList(paths))
    if (!app_.CONAME.empty() && EqualsIgnoreCase(name, app_.CONAME)) {
      company_ = ReadCompany(paths, name).value_or(CompanyInfo{});
      if (company_.CONAME.empty()) company_.CONAME = name;
      break;
    }
}

void StoredInputs::SetRowCategories(std::string cat1, std::string cat2) {
  row_.Category1 = std::move(cat1);
  row_.Category2 = std::move(cat2);
}

}  // namespace tavrisk::cli
