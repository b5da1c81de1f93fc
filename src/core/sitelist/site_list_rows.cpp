// The Sites tab's changes to several chosen rows at once.

#include <algorithm>
#include <unordered_map>
#include <unordered_set>

#include "common/folder_index.hpp"
#include "common/user_text.hpp"
#include "sitelist/category_list.hpp"
#include "sitelist/eligibility.hpp"
#include "sitelist/site_list_service.hpp"

namespace tavrisk {

namespace {
bool IsCategory(RowsChange change) {
  return change == RowsChange::Category1 || change == RowsChange::Category2;
}

// The row's list for that category column, looked up in one listing of the category folder
// for all rows rather than a listing per row.
std::optional<std::vector<std::string>> ListFor(const FolderListing& cat, const SiteRow& row,
                                                RowsChange column) {
  // Anything but Category1 is taken as Category2, so callers check IsCategory first.
  const bool first = column == RowsChange::Category1;
  return RowCategoryList([&](const std::string& name) { return cat.Resolve(name); }, row.Site,
                         first ? " Cat1.cat" : " Cat2.cat", first ? row.Category1 : row.Category2);
}
}  // namespace

// Applies one change to the chosen rows and sorts each into changed or left. An empty category or
// one with a separator is turned down before any row is touched, giving zero for both counts.
RowsEditResult SiteListService::ChangeRows(const std::vector<int>& rows, RowsChange change,
                                           const std::string& category) {
  RowsEditResult result;
  if (IsCategory(change) && category.empty()) return result;
  if (IsCategory(change)) {
    if (const std::string problem = FieldSepProblem(UserText("The category"), category);
        !problem.empty()) {
      prompter_.Error(problem);
      return result;
    }
  }
  const AppInfo& app = profiles_.App();
  // The category folder is listed only when a category is being set; the other changes never use
  // cat.
  const FolderListing cat = IsCategory(change) ? FolderListing(paths_.cat) : FolderListing();
  std::vector<bool> seen(rows_.size(), false);
  for (const int index : rows) {
    if (index < 0 || index >= static_cast<int>(rows_.size())) continue;
    const auto at = static_cast<std::size_t>(index);
    if (seen[at]) continue;  // a row named twice counts once
    seen[at] = true;
    SiteRow& row = rows_[at];
    // Stays true for NoPost, New and Update, which suit any row.
    bool takes = true;
    switch (change) {
      case RowsChange::Post:
        takes = RowEligible(row, app);
        if (takes) row.P = true;
        break;
      case RowsChange::NoPost:
        row.P = false;
        break;
      case RowsChange::New:
        row.Submit = SubmitKind::New;
        break;
      case RowsChange::Update:
        row.Submit = SubmitKind::Update;
        break;
      case RowsChange::Category1:
      case RowsChange::Category2: {
        const auto list = ListFor(cat, row, change);
        // The comparison is exact, and a row without a list for the column does not take the
        // category.
        takes = list && std::find(list->begin(), list->end(), category) != list->end();
        if (takes) (change == RowsChange::Category1 ? row.Category1 : row.Category2) = category;
        break;
      }
    }
    // Counts rows that hold the value now, including those that held it before: marking three
    // eligible rows, one already marked, gives changed 3.
    ++(takes ? result.changed : result.left);
  }
  if (result.changed > 0) Changed();
  return result;
}

// Tallies the categories over the distinct valid rows. Lists of A, B and of B, C give A 1, B 2, C
// 1, in that order.
std::vector<CategoryOffer> SiteListService::CategoriesOffered(const std::vector<int>& rows,
                                                              RowsChange column) const {
  std::vector<CategoryOffer> offers;
  if (!IsCategory(column)) return offers;
  const FolderListing cat(paths_.cat);
  // Maps each text to its index in offers, which keeps the order of first appearance that the map
  // itself does not.
  std::unordered_map<std::string, std::size_t> offered;
  std::vector<bool> seen(rows_.size(), false);
  for (const int index : rows) {
    if (index < 0 || index >= static_cast<int>(rows_.size())) continue;
    const auto at = static_cast<std::size_t>(index);
    if (seen[at]) continue;
    seen[at] = true;
    const auto list = ListFor(cat, rows_[at], column);
    if (!list) continue;
    // A list naming a category twice still offers it to the row once.
    std::unordered_set<std::string> counted;
    for (const std::string& text : *list) {
      // Empty entries are skipped because ChangeRows would ignore an empty category.
      if (text.empty() || !counted.insert(text).second) continue;
      // offers.size() is the index the push_back below will fill, so the two must stay together.
      // For a known text, emplace changes nothing and returns the stored index.
      const auto [it, added] = offered.emplace(text, offers.size());
      if (added) offers.push_back({text, 0});
      ++offers[it->second].rows;
    }
  }
  return offers;
}

}  // namespace tavrisk
