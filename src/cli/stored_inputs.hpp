#pragma once
// Script inputs read from the stored files: the profile of an application and its company,
// and a site-list row made of the categories given on the command line.

#include "core/common/data_paths.hpp"
#include "core/engines/script_inputs.hpp"

namespace tavrisk::cli {

class StoredInputs final : public ScriptInputs {
 public:
  StoredInputs(const DataPaths& paths, const std::string& appName, const Clock& clock);

  [[nodiscard]] bool AppExists() const { return appExists_; }
  void SetRowCategories(std::string cat1, std::string cat2);

  [[nodiscard]] const CompanyInfo& Company() const override { return company_; }
  [[nodiscard]] const AppInfo& App() const override { return app_; }
  [[nodiscard]] const SiteRow& CurrentRow() const override { return row_; }
  [[nodiscard]] const Clock& Time() const override { return clock_; }

 private:
  CompanyInfo company_;
  AppInfo app_;
  SiteRow row_;
  const Clock& clock_;
  bool appExists_ = false;
};

}  // namespace tavrisk::cli
