#pragma once
// What the Sites tab shows of the selected row, and the commands' fixed texts.

#include <string>
#include <vector>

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

struct PopupCaptions {
  std::string toPost;
  std::string asPost;
  std::string changePostDate;
};

inline constexpr const char* kIneligibleMessage =
    "Cannot change post to yes. Applications \"Platform\" or \"Status\" is not compatable with "
    "engines settings!";
inline constexpr const char* kNoUrlMessage = "No URL defined for this site!";

}  // namespace tavrisk
