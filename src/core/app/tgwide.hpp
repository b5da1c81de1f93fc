#pragma once
// The start-up object: the data folders, the per-user store and the single site-engine
// object.

#include <string>

#include "app/user_store.hpp"
#include "common/data_paths.hpp"
#include "engines/eng_build.hpp"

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

  // Makes the data home when it is missing, then each missing data folder in table order.
  // Empty when all are there; otherwise which folder could not be made and why.
  [[nodiscard]] std::string CreateDataFolders() const;

 private:
  DataPaths paths_;
  UserStore store_;
  TEngBuild engBuild_;
};

}  // namespace tavrisk
