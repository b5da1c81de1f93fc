#pragma once
// "Update Data Files": the maker's archive of site engines downloaded into the updates
// folder, unpacked into a staging folder of the data home, the new site and category folders
// built there and swapped in at once (catalogue_swap.hpp), the updates folder emptied. The
// front end then reads the catalogue again (Workspace::ReloadCatalogue).

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

#include "common/data_paths.hpp"
#include "common/prompter.hpp"
#include "common/settings.hpp"
#include "common/user_text.hpp"
#include "transfer/http_client.hpp"
#include "transfer/pump.hpp"
#include "update/catalogue_swap.hpp"
#include "update/staged_folder.hpp"

namespace tavrisk {

inline constexpr const char* kUpdateArchiveName = "tvsites.zip";
// The archive size until the server announces one.
inline constexpr std::int64_t kUnknownArchiveSize = 2147483647;
inline constexpr const char* kUpdateUserAgent = "Tavrisk";
inline constexpr const char* kUpdateCompleteMessage = UserText("Data File Update Complete");

// "Data File Update Complete: 2,000 sites, 12 new": the sites of the catalogue after the
// update, and how many of them it did not have before.
[[nodiscard]] std::string UpdateCompleteText(std::size_t sites, std::size_t added);
// The error that ends an install some of whose files could not be staged: nothing was
// installed.
[[nodiscard]] std::string IncompleteUpdateText(int failedCopies);

// What the dialog shows.
class UpdateView {
 public:
  virtual ~UpdateView() = default;
  virtual void Status(const std::string& text) = 0;
  // The progress bar: position out of maximum.
  virtual void Bar(std::int64_t position, std::int64_t maximum) = 0;
  // The percentage received, 0 to 100 (0 is shown blank).
  virtual void Percent(int percent) = 0;
};

// The lines of a file of the update that become fields of site-list lines.
enum class ListLines { None, SiteNames, Categories };

class DataFileUpdate {
 public:
  DataFileUpdate(const DataPaths& paths, const Settings& settings, Prompter& prompter);

  // The dialog opens: the updates folder is emptied. False (after an error message) when
  // the proxy port is no number from 0 to 65535; the dialog then does not open.
  [[nodiscard]] bool Open();
  // "Start Update": the download, then Install. A transfer error is shown and leaves the
  // dialog open for another try; a reply without a 2xx status writes no archive and ends
  // there without a word. True when the files were installed.
  [[nodiscard]] bool Start(HttpClient& client, Pump& pump, UpdateView& view);
  // The dialog closes or is cancelled while Start downloads or installs (called from the pump
  // or from the view): the transfer ends, the install stops before its final swap, and since
  // no one is left to read it, the cancellation is not told and nothing is installed.
  void Abandon(HttpClient& client);
  // The same for an install without a download under way (Install's view may call it).
  void CancelInstall() { abandoned_ = true; }
  // The unpack-and-install step on the archive in the updates folder; false when there is
  // none, it cannot be unpacked or a file of it cannot be installed (reported; then
  // IncompleteUpdateText ends the install), or the install was abandoned: in each case the
  // site and category files are as they were. On success says UpdateCompleteText; the dialog
  // then closes.
  [[nodiscard]] bool Install(UpdateView& view);
  // Set when the files were installed: the catalogue must now be read again.
  [[nodiscard]] bool UpdateDone() const { return done_; }
  // The address the archive is downloaded from (the setting UpdateArchiveUrl).
  [[nodiscard]] const std::string& ArchiveUrl() const { return settings_.UpdateArchiveUrl; }

  // Deletes every entry of the updates folder that is not a folder; failures are ignored.
  void CleanUpdateFolder() const;

 private:
  // The files of the unpacked archive take their places in the staged folders.
  void StageDataFiles(const std::filesystem::path& unpacked, StagedFolder& sites, StagedFolder& cat,
                      UpdateView& view);
  // The archive's list of user sites joins the user's own instead of replacing it: the user's
  // lines stay as they are, the archive's other names follow them.
  void MergeUserSites(const std::filesystem::path& from, StagedFolder& sites);
  // lines: what the file's lines are, when they end up as fields of site-list lines.
  void StageFile(const std::filesystem::path& from, StagedFolder& folder, const std::string& name,
                 ListLines lines = ListLines::None);
  // The staged folders completed with the live files kept, flushed and swapped in; false
  // (nothing changed) when the install was abandoned before the swap.
  [[nodiscard]] bool FinishInstall(CatalogueStaging& staging, StagedFolder& sites,
                                   StagedFolder& cat, UpdateView& view);

  const DataPaths& paths_;
  const Settings& settings_;
  Prompter& prompter_;
  bool done_ = false;
  bool abandoned_ = false;
  // Set when the archive's user sites were merged: how many of them were new.
  std::optional<std::size_t> userSitesAdded_;
  int failedCopies_ = 0;
  // The catalogue's sites after the install, and those of them it did not have before.
  std::size_t catalogueSites_ = 0;
  std::size_t newSites_ = 0;
};

}  // namespace tavrisk
