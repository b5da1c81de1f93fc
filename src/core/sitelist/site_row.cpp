#include "core/sitelist/site_row.hpp"

namespace tavrisk {

std::array<std::string, kSiteRowColumns> SiteRowTexts(const SiteRow& row) {
  return {row.Site,         row.Type,         SubmitText(row.Submit), row.Category1,
          row.Category2,    YesNoText(row.H), YesNoText(row.F),       YesNoText(row.Z),
          YesNoText(row.E), row.LastPost,     YesNoText(row.P)};
}

}  // namespace tavrisk
