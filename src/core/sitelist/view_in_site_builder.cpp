/*
 * Passes the selected row's site name to the builder and drops its answer, so true only says a
 * valid row was selected.
 */
#include "sitelist/view_in_site_builder.hpp"

namespace tavrisk {

bool ViewInSiteBuilder(const SiteListService& list, SiteBuilder& builder) {
  const int selected = list.SelectedRow();
  if (selected < 0 || selected >= static_cast<int>(list.Rows().size())) return false;
  (void)builder.SelectSiteNamed(list.Rows()[static_cast<std::size_t>(selected)].Site);
  return true;
}

}  // namespace tavrisk
