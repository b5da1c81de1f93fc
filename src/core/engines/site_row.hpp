#pragma once
// One row of an application's site list; the fields are the grid's columns in order. The
// post flag, the kind of submission and the four switches are typed here and become the
// fixed words "Y"/"N" and "New"/"Update" only in the list file and the grid.

#include <array>
#include <string>
#include <string_view>

#include "common/field_sep.hpp"
#include "common/user_text.hpp"

namespace tavrisk {

enum class SubmitKind { New, Update };

struct SiteRow {
  std::string Site;
  std::string Type;  // "Free"/"All", a blank, "32"/"16"/"16-32"
  SubmitKind Submit = SubmitKind::New;
  std::string Category1 = "N/A";
  std::string Category2 = "N/A";
  bool H = false;  // the site takes an HTTP form post
  bool F = false;  // an FTP upload
  bool Z = false;  // the upload is a zip archive
  bool E = false;  // an e-mail
  std::string LastPost = UserText("Unknown");
  bool P = true;  // post to this site

  friend bool operator==(const SiteRow&, const SiteRow&) = default;
};

// The fixed words of the file and the grid.
[[nodiscard]] constexpr const char* YesNoText(bool on) {
  return on ? UserText("Y") : UserText("N");
}
[[nodiscard]] constexpr const char* SubmitText(SubmitKind kind) {
  return kind == SubmitKind::New ? UserText("New") : UserText("Update");
}
// Only "Y" posts and only "New" is a new submission: the run treats every other word
// (an empty field of a short saved line included) as "N" and "Update".
[[nodiscard]] constexpr bool ParseYesNo(std::string_view text) {
  return text == "Y";
}
[[nodiscard]] constexpr SubmitKind ParseSubmit(std::string_view text) {
  return text == "New" ? SubmitKind::New : SubmitKind::Update;
}

inline constexpr std::size_t kSiteRowColumns = 11;
// The grid's column captions: Site, Type, Submit, Category1, Category2, H, F, Z, E, Last Post, P.
inline constexpr std::array<const char*, kSiteRowColumns> kSiteRowCaptions = {
    UserText("Site"),      UserText("Type"),      UserText("Submit"), UserText("Category1"),
    UserText("Category2"), UserText("H"),         UserText("F"),      UserText("Z"),
    UserText("E"),         UserText("Last Post"), UserText("P")};
// One column of the row as the grid shows it; empty for a column out of range.
[[nodiscard]] std::string_view SiteRowText(const SiteRow& row, std::size_t column);
// All eleven.
[[nodiscard]] std::array<std::string, kSiteRowColumns> SiteRowTexts(const SiteRow& row);

}  // namespace tavrisk
