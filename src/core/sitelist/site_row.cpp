/*
 * Maps column numbers to a row's display texts, so a grid can ask for one cell or copy a whole
 * row.
 */
#include "sitelist/site_row.hpp"

namespace tavrisk {

// For text columns the view points into the row, so it must not outlive the row or a change to
// that field. Unknown columns give an empty view.
std::string_view SiteRowText(const SiteRow& row, std::size_t column) {
  switch (column) {
    case 0:
      return row.Site;
    case 1:
      return row.Type;
    case 2:
      return SubmitText(row.Submit);
    case 3:
      return row.Category1;
    case 4:
      return row.Category2;
    case 5:
      return YesNoText(row.H);
    case 6:
      return YesNoText(row.F);
    case 7:
      return YesNoText(row.Z);
    case 8:
      return YesNoText(row.E);
    case 9:
      return row.LastPost;
    case 10:
      return YesNoText(row.P);
    default:
      return {};
  }
}

std::array<std::string, kSiteRowColumns> SiteRowTexts(const SiteRow& row) {
  std::array<std::string, kSiteRowColumns> texts;
  for (std::size_t column = 0; column < kSiteRowColumns; ++column)
    texts[column] = SiteRowText(row, column);
  return texts;
}

}  // namespace tavrisk
