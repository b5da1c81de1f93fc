#include "core/sitelist/view_in_site_builder.hpp"

#include <algorithm>

#include "core/app/workspace.hpp"

namespace tavrisk {

bool ViewInSiteBuilder(Workspace& ws) {
  if (ws.selectedRow < 0 || ws.selectedRow >= static_cast<int>(ws.siteRows.size())) return false;
  const std::string& site = ws.siteRows[static_cast<std::size_t>(ws.selectedRow)].Site;
  const std::vector<std::string>& sites = ws.EngBuild().CombinedSites();
  const auto it = std::find(sites.begin(), sites.end(), site);
  if (it != sites.end())
    ws.siteBuilder.EB_SiteNameComboChange(static_cast<int>(it - sites.begin()));
  return true;
}

}  // namespace tavrisk
