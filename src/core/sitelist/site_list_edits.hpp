#pragma once
// What the Sites tab shows of the selected row, and the commands' fixed texts.

#include <string>
#include <vector>
#include "common/user_text.hpp"

namespace tavrisk {

struct CategoryChoice {
  std::vector<std::string> items;  // display texts, in file order
  int selected = -1;
  bool enabled = false;
};

struct SiteRowView {
  bool hasRow = false;
  bool submitNew = true;
  CategoryChoice cat1;
  CategoryChoice cat2;
  bool post = false;
};

enum class BulkButton { AllToNew, AllToUpdate, AllToPost, AllToNoPost, FtpOnly };

// One change made to several chosen rows at once.
enum class RowsChange { Post, NoPost, New, Update, Category1, Category2 };

// What a change of several rows did: the rows that now hold the value, and the rows that do
// not take it and were left as they were (a row the application may not be posted to; a
// site without that category, or whose list lacks the chosen one).
struct RowsEditResult {
  int changed = 0;
  int left = 0;

  friend bool operator==(const RowsEditResult&, const RowsEditResult&) = default;
};

// A category on offer to several rows: its display text and how many of them list it.
struct CategoryOffer {
  std::string text;
  int rows = 0;

  friend bool operator==(const CategoryOffer&, const CategoryOffer&) = default;
};

struct PopupCaptions {
  std::string toPost;
  std::string asPost;
  std::string changePostDate;
};

inline constexpr const char* kIneligibleMessage = UserText(
    "Cannot change post to yes. Applications \"Platform\" or \"Status\" is not compatable with "
    "engines settings!");
inline constexpr const char* kNoUrlMessage = UserText("No URL defined for this site!");

}  // namespace tavrisk
