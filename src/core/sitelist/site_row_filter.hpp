#pragma once
// Which rows of the site list a filtered view shows: a part of the site's name, the rows
// marked to post, the rows with a category still to choose.

#include <string>
#include <string_view>

#include "engines/site_row.hpp"

namespace tavrisk {

class SiteRowFilter {
 public:
  SiteRowFilter() = default;
  // name: cp1252, found anywhere in the site's name, letter case ignored; empty for any name.
  SiteRowFilter(std::string_view name, bool onlyMarked, bool categoryNotSet);

  [[nodiscard]] bool Matches(const SiteRow& row) const;
  // False when every row matches.
  [[nodiscard]] bool Active() const { return !name_.empty() || onlyMarked_ || categoryNotSet_; }

 private:
  std::string name_;  // folded
  bool onlyMarked_ = false;
  bool categoryNotSet_ = false;
};

// A category the site takes and the user has not chosen yet.
[[nodiscard]] bool CategoryNotSet(const SiteRow& row);

}  // namespace tavrisk
