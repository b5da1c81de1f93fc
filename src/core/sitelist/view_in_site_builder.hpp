#pragma once
// "View in Site Builder" on the site grid: the selected row's site becomes the Site Builder's.

#include "engines/site_builder.hpp"
#include "sitelist/site_list_service.hpp"

namespace tavrisk {

// Selects and loads in the Site Builder the catalogue site that the selected row names (the
// first entry of that exact name); a site no longer in the catalogue leaves the Site Builder
// as it was. False when no row is selected, and nothing was done.
[[nodiscard]] bool ViewInSiteBuilder(const SiteListService& list, SiteBuilder& builder);

}  // namespace tavrisk
