#pragma once
// The start-up object: the data folders, the single site-engine object and the files of the
// application list.

#include <string>
#include <vector>

#include "core/app/data_paths.hpp"
#include "core/app/user_store.hpp"
#include "core/engines/eng_build.hpp"

namespace tavrisk {

class TGWide {
 public:
  TGWide(const std::filesystem::path& programFolder, UserStore store, const ScriptInputs& inputs);
  TGWide(const TGWide&) = delete;
  TGWide& operator=(const TGWide&) = delete;

  [[nodiscard]] const DataPaths& Paths() const { return paths_; }
  [[nodiscard]] const UserStore& Store() const { return store_; }
  [[nodiscard]] TEngBuild& EngBuild() { return engBuild_; }
  [[nodiscard]] const TEngBuild& EngBuild() const { return engBuild_; }

  // Makes each missing data folder, in table order. Folders that cannot be made are left
  // for the first file access to report.
  void CreateDataFolders() const;

  // Merges the per-company application lists of older versions into "Applications.dat".
  void MergeCompanyAppLists(const std::vector<std::string>& companyList) const;

  [[nodiscard]] std::vector<std::string> LoadAppList() const;
  void SaveAppList(const std::vector<std::string>& list) const;

 private:
  DataPaths paths_;
  UserStore store_;
  TEngBuild engBuild_;
};

}  // namespace tavrisk
