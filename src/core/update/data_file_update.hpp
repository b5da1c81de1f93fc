#pragma once
// "Update Data Files": the maker's archive of site engines downloaded into the updates
// folder, unpacked there, its files copied over the site and category files, the updates
// folder emptied. The program must restart afterwards, since the catalogue read at start-up
// is not read again.

#include <cstdint>
#include <optional>
#include <string>

#include "common/data_paths.hpp"
#include "common/prompter.hpp"
#include "common/settings.hpp"
#include "transfer/http_client.hpp"
#include "transfer/pump.hpp"

namespace tavrisk {

inline constexpr const char* kUpdateArchiveName = "tvsites.zip";
// The archive size until the server announces one.
inline constexpr std::int64_t kUnknownArchiveSize = 2147483647;
inline constexpr const char* kUpdateUserAgent = "Tavrisk";
inline constexpr const char* kUpdateCompleteMessage = "Data File Update Complete";
inline constexpr const char* kRestartMessage = "You must now restart Tavrisk!";

// The error that ends an install some of whose files could not be copied.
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
  // The dialog closes while Start downloads (called from the pump): the transfer ends, and
  // since no one is left to read it, its cancellation is not told and nothing is installed.
  void Abandon(HttpClient& client);
  // The unpack-and-install step on the archive in the updates folder; false when there is
  // none or it cannot be unpacked (reported, the site and category files untouched).
  // On success says "Data File Update Complete", or IncompleteUpdateText as an error when a
  // file could not be copied; the dialog then closes.
  [[nodiscard]] bool Install(UpdateView& view);
  // Set when the files were installed: the program must now close.
  [[nodiscard]] bool UpdateDone() const { return done_; }
  // Set when every file of the installed update was copied; otherwise the install ended with
  // IncompleteUpdateText as its error, after each failed copy was shown.
  [[nodiscard]] bool UpdateComplete() const { return done_ && failedCopies_ == 0; }

  // Deletes every entry of the updates folder that is not a folder; failures are ignored.
  void CleanUpdateFolder() const;

 private:
  void CopyDataFiles(UpdateView& view);
  // The archive's list of user sites joins the user's own instead of replacing it: the user's
  // lines stay as they are, the archive's other names follow them.
  void MergeUserSites(const std::filesystem::path& from);
  // lines: what the file's lines are, when they end up as fields of site-list lines.
  void CopyFile(const std::filesystem::path& from, const std::filesystem::path& folder,
                const std::string& name, ListLines lines = ListLines::None);

  const DataPaths& paths_;
  const Settings& settings_;
  Prompter& prompter_;
  bool done_ = false;
  bool abandoned_ = false;
  // Set when the archive's user sites were merged: how many of them were new.
  std::optional<std::size_t> userSitesAdded_;
  int failedCopies_ = 0;
};

}  // namespace tavrisk
