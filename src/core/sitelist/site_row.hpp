#pragma once
// One row of an application's site list; the fields are the grid's columns in order.

#include <string>

namespace tavrisk {

// Separates the fields of list lines: the byte 0xB1 ("±" in the data files' code page).
inline constexpr char FieldSep = '\xB1';

struct SiteRow {
  std::string Site;
  std::string Type;            // "Free"/"All", a blank, "32"/"16"/"16-32"
  std::string Submit = "New";  // "New" or "Update"
  std::string Category1 = "N/A";
  std::string Category2 = "N/A";
  std::string H = "N";
  std::string F = "N";
  std::string Z = "N";
  std::string E = "N";
  std::string LastPost = "Unknown";
  std::string P = "Y";

  friend bool operator==(const SiteRow&, const SiteRow&) = default;
};

}  // namespace tavrisk
