#include "core/app/workspace.hpp"

namespace tavrisk {

void Workspace::BuildSiteList() {
  siteRows.clear();
  selectedRow = -1;
}

bool Workspace::SaveSiteList(const std::string& appName) {
  (void)appName;
  return true;
}

}  // namespace tavrisk
