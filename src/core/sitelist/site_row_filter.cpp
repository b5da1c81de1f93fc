/*
 * Decides whether a row passes all the conditions set on a filter; one left unset lets every row
 * through.
 */
#include "sitelist/site_row_filter.hpp"

#include <algorithm>

#include "common/cp1252.hpp"

namespace tavrisk {

SiteRowFilter::SiteRowFilter(std::string_view name, bool onlyMarked, bool categoryNotSet)
    : name_(ToLowerCase(name)), onlyMarked_(onlyMarked), categoryNotSet_(categoryNotSet) {}

bool CategoryNotSet(const SiteRow& row) {
  return row.Category1 == "NOT SET!" || row.Category2 == "NOT SET!";
}

bool SiteRowFilter::Matches(const SiteRow& row) const {
  if (onlyMarked_ && !row.P) return false;
  if (categoryNotSet_ && !CategoryNotSet(row)) return false;
  if (name_.empty()) return true;
  // Only the row's character is folded, as the constructor already lowered name_; std::search
  // passes the row's character first.
  const auto folded = [](char a, char b) { return FoldCase(a) == b; };
  return std::search(row.Site.begin(), row.Site.end(), name_.begin(), name_.end(), folded) !=
         row.Site.end();
}

}  // namespace tavrisk
