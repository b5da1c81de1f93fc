/*
 * Turns a SiteRow into its display words through a table of functions indexed by column number,
 * and builds the full set of texts by asking for each column in turn.
 */
#include "engines/site_row.hpp"

namespace tavrisk {

// For the string fields the view points into row itself, so it must not outlive the row or a
// change to that field.
std::string_view SiteRowText(const SiteRow& row, std::size_t column) {
  using Text = std::string_view (*)(const SiteRow&);
  // The order must match kSiteRowCaptions: index 2 gives "New" or "Update", index 9 LastPost. A
  // list shorter than kSiteRowColumns would still compile and leave null pointers to be called.
  static constexpr Text kColumns[kSiteRowColumns] = {
      [](const SiteRow& r) -> std::string_view { return r.Site; },
      [](const SiteRow& r) -> std::string_view { return r.Type; },
      [](const SiteRow& r) -> std::string_view { return SubmitText(r.Submit); },
      [](const SiteRow& r) -> std::string_view { return r.Category1; },
      [](const SiteRow& r) -> std::string_view { return r.Category2; },
      [](const SiteRow& r) -> std::string_view { return YesNoText(r.H); },
      [](const SiteRow& r) -> std::string_view { return YesNoText(r.F); },
      [](const SiteRow& r) -> std::string_view { return YesNoText(r.Z); },
      [](const SiteRow& r) -> std::string_view { return YesNoText(r.E); },
      [](const SiteRow& r) -> std::string_view { return r.LastPost; },
      [](const SiteRow& r) -> std::string_view { return YesNoText(r.P); },
  };
  return column < kSiteRowColumns ? kColumns[column](row) : std::string_view{};
}

// Each view is copied into its own string, so the result stays valid after the row is gone.
std::array<std::string, kSiteRowColumns> SiteRowTexts(const SiteRow& row) {
  std::array<std::string, kSiteRowColumns> texts;
  for (std::size_t column = 0; column < kSiteRowColumns; ++column)
    texts[column] = SiteRowText(row, column);
  return texts;
}

}  // namespace tavrisk
