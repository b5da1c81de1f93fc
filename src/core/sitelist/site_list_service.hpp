#pragma once
// The application's site list: the rows the Sites tab shows, the selected row, the row a run
// posts, the "to post" figures, and the commands of the Sites tab. Every change goes through
// a method, which raises SiteListChanged and refreshes the figures.

#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "common/change_flags.hpp"
#include "common/clock.hpp"
#include "common/data_home_lock.hpp"
#include "common/data_paths.hpp"
#include "common/prompter.hpp"
#include "common/text_file.hpp"
#include "common/user_text.hpp"
#include "engines/eng_build.hpp"
#include "engines/site_row.hpp"
#include "profiles/profile_service.hpp"
#include "sitelist/post_counters.hpp"
#include "sitelist/site_list_edits.hpp"
#include "sitelist/site_list_file.hpp"

namespace tavrisk {

// Said after the error of a file a site list build could not read.
inline constexpr const char* kListNotBuiltMessage = UserText(
    "The site list is not shown and the saved one is left as it is until the file can be read.");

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
  // and selects the first row. When a site's settings file or the saved list exists but
  // cannot be read, the error is shown, no rows are left and nothing is saved: BuildProblem()
  // then names the file and the reason until the next build.
  void BuildSiteList();
  [[nodiscard]] const std::string& BuildProblem() const { return buildProblem_; }
  // Writes "<app>_SITES.dat". False (after an error message) when it could not be written,
  // and false without one after a build that could not read its files.
  // A run books its sites with Replaced writes and ends with a durable one.
  // When another process wrote the list file since this one read or wrote it (a command-line
  // run that booked sites, a mark), its changes are taken first: each row this process did
  // not change takes the other's line; a row both changed is asked about (Yes keeps this
  // process's, No takes the other's) and Cancel saves nothing.
  bool SaveSiteList(Durability durability = Durability::Durable);
  // Takes another process's writes to the list file into the rows as the save does, without
  // writing; a run does so before its first site, so a site another run booked meanwhile is
  // not posted again. False when the user cancelled or the file could not be read (told).
  bool TakeChangesFromDisk();
  // The same for a caller that tells failures itself: throws FileError when the file cannot be
  // read; false when the user cancelled.
  bool TakeChangesOrThrow();
  // The same write for a caller that tells its failure itself (the run): throws FileError,
  // DataHomeBusy, or a std::runtime_error for an application name that cannot be a file name.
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
  // A run that posts these sites whatever their marks (a retry of what the last run did not
  // post): the "to post" figures and ToPost follow it until it is lifted (nullopt). The marks
  // themselves stay as the user set them.
  void SetRunSelection(std::optional<std::set<std::string>> sites);
  [[nodiscard]] bool HasRunSelection() const { return runSelection_.has_value(); }
  // Whether the run posts this row: its mark, or its site being in the run's selection.
  [[nodiscard]] bool ToPost(const SiteRow& row) const;

 private:
  void BuildRows();  // throws FileError
  // The data home's lock for a save of the list (nested when the run or a save holds it).
  [[nodiscard]] std::unique_ptr<DataHomeLock> LockForSave() const;
  // The list as this process now knows it on disk: the file's stamp and each site's line, as
  // read or as written.
  void NoteListOnDisk(const std::filesystem::path& file, std::vector<std::string> rowLines,
                      std::optional<std::vector<std::string>> diskLines);
  // False after an error message for a category the list file cannot carry.
  [[nodiscard]] bool CategoryFitsTheList(const std::string& text);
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
  std::string buildProblem_;
  PostCounters counters_;
  // What NoteListOnDisk keeps, to tell this process's changes from another's: the file's stamp,
  // the line of each row then (in row order) and the file's lines then (none: the same).
  std::optional<ListFileStamp> listStamp_;
  std::vector<std::string> rowLines_;
  std::optional<std::vector<std::string>> diskLines_;
  // A run's write formats only the rows booked since the last write: while rowLinesCurrent_
  // holds, rowLines_ is each row's line but for the rows in bookedSinceWrite_. Any other
  // change of the rows makes the next write format every line.
  bool rowLinesCurrent_ = false;
  std::vector<std::size_t> bookedSinceWrite_;
  std::optional<std::set<std::string>> runSelection_;
  // The file's bytes as the build read them: a build that changes nothing writes nothing.
  std::optional<std::string> builtFrom_;
};

}  // namespace tavrisk
