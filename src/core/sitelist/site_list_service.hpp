#pragma once
// The application's site list: the rows the Sites tab shows, the selected row, the row a run
// posts, the "to post" figures, and the commands of the Sites tab. Every change goes through
// a method, which raises SiteListChanged and refreshes the figures.

#include <optional>
#include <string>
#include <vector>

#include "common/change_flags.hpp"
#include "common/clock.hpp"
#include "common/data_paths.hpp"
#include "common/prompter.hpp"
#include "common/text_file.hpp"
#include "engines/eng_build.hpp"
#include "engines/site_row.hpp"
#include "profiles/profile_service.hpp"
#include "sitelist/post_counters.hpp"
#include "sitelist/site_list_edits.hpp"

namespace tavrisk {

class SiteListService {
 public:
  SiteListService(const DataPaths& paths, const TEngBuild& engBuild, const ProfileService& profiles,
                  ChangeFlags& flags, Prompter& prompter, const Clock& clock);
  SiteListService(const SiteListService&) = delete;
  SiteListService& operator=(const SiteListService&) = delete;

  // --- views ---
  [[nodiscard]] const std::vector<SiteRow>& Rows() const { return rows_; }
  [[nodiscard]] int SelectedRow() const { return selected_; }
  [[nodiscard]] const PostCounters& Counters() const { return counters_; }
  // The editing group for the selected row.
  [[nodiscard]] SiteRowView SelectedRowView() const;
  // The captions of the grid's context menu for the selected row.
  [[nodiscard]] PopupCaptions MenuCaptions() const;
  // The row a run is posting; nullptr when none.
  [[nodiscard]] const SiteRow* PostingRow() const;

  // Rebuilds the rows from the catalogue and the application's saved list, saves the list
  // and selects the first row.
  void BuildSiteList();
  // Writes "<app>_SITES.dat". False (after an error message) when it could not be written.
  // A run books its sites with Replaced writes and ends with a durable one.
  bool SaveSiteList(Durability durability = Durability::Durable);
  // The same write for a caller that tells its failure itself (the run): throws FileError,
  // or a std::runtime_error for an application name that cannot be a file name.
  void StoreSiteList(Durability durability);
  // Recounts the "to post" figures (without the run's checks).
  void CountSitesToPost();
  void Clear();

  // --- the Sites tab ---
  void SelectRow(int index);
  void SelectNextRow();      // wraps to the first row
  void SelectPreviousRow();  // wraps to the last row
  // Marks the selected row to post or not; a row the application may not be posted to is
  // refused with a message.
  void SetRowPost(bool post);
  void SetRowSubmit(SubmitKind kind);
  // The display text of a category picked for the selected row.
  void SetRowCategory1(const std::string& text);
  void SetRowCategory2(const std::string& text);
  // The bulk buttons: asks, then changes every row.
  void ApplyToAllRows(BulkButton button);
  // The same change on several rows (indexes into Rows(); others are ignored), with the rules
  // of the one-row edits: a post only where the application may be posted to, a category
  // only where the row's site lists it. Rows that do not take it are left and counted, not
  // refused one by one.
  [[nodiscard]] RowsEditResult ChangeRows(const std::vector<int>& rows, RowsChange change,
                                          const std::string& category = {});
  // The categories the sites of these rows list for that column (Category1 or Category2), in
  // order of first appearance, with how many of the rows take each.
  [[nodiscard]] std::vector<CategoryOffer> CategoriesOffered(const std::vector<int>& rows,
                                                             RowsChange column) const;
  // The context menu's three switches.
  void TogglePost();
  void ToggleSubmit();
  void TogglePostDate();
  // Every row of these sites (names compared exactly) that is marked to post is marked not to.
  void StopPostingTo(const std::vector<std::string>& sites);
  // The selected row's web address to open, or nullopt after "No URL defined for this site!"
  // or, for an address that is not a web address, after saying it cannot be opened.
  [[nodiscard]] std::optional<std::string> SelectedSiteAddress();

  // --- the run ---
  void SetPostingRow(int index) { posting_ = index; }
  // A posted row that succeeded: an update from now on, posted today, and with
  // resetToNoPost no longer marked to post.
  void BookSuccess(int index, const std::string& today, bool resetToNoPost);

 private:
  SiteRow* Selected();
  void Changed();

  const DataPaths& paths_;
  const TEngBuild& engBuild_;
  const ProfileService& profiles_;
  ChangeFlags& flags_;
  Prompter& prompter_;
  const Clock& clock_;
  std::vector<SiteRow> rows_;
  int selected_ = -1;
  int posting_ = -1;
  bool building_ = false;
  PostCounters counters_;
};

}  // namespace tavrisk
