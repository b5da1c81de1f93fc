#include "update/data_file_update.hpp"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <climits>
#include <memory>
#include <optional>
#include <set>
#include <stdexcept>
#include <system_error>
#include <vector>

#include "common/cp1252.hpp"
#include "common/data_home_lock.hpp"
#include "common/field_sep.hpp"
#include "common/file_error.hpp"
#include "common/file_names.hpp"
#include "common/text_file.hpp"
#include "common/text_utils.hpp"
#include "common/user_text.hpp"
#include "common/zip_file.hpp"
#include "engines/eng_build.hpp"
#include "transfer/http_url.hpp"
#include "update/update_archive.hpp"

namespace tavrisk {

namespace fs = std::filesystem;

namespace {
constexpr const char* kUserSitesFile = "User_Sites.dat";

constexpr int kUpdateTimeoutSeconds = 60;

// A whole decimal number from min to max, nothing else.
std::optional<std::int64_t> NumberIn(std::string_view text, std::int64_t min, std::int64_t max) {
  std::int64_t value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size() || value < min || value > max)
    return std::nullopt;
  return value;
}

// The download's figures on the dialog, from the client's events.
class DownloadEvents final : public HttpEvents {
 public:
  explicit DownloadEvents(UpdateView& view) : view_(view) {}

  void Sending() override {}
  void Progress(std::uint64_t) override {}
  void HeaderReceived(std::string_view name, std::string_view value) override {
    // A length that is no number (or does not fit the figure) leaves the size unknown.
    if (ToLowerCase(name) == "content-length")
      if (const auto length = NumberIn(value, 0, kUnknownArchiveSize)) expected_ = *length;
    view_.Bar(0, expected_);
  }
  void BodyReceived(std::uint64_t bytes) override {
    const auto received = static_cast<std::int64_t>(std::min<std::uint64_t>(bytes, INT64_MAX));
    view_.Bar(received, expected_);
    view_.Status(FillText(UserText("Received %1K of %2K"),
                          {std::to_string(received / 1024), std::to_string(expected_ / 1024)}));
    if (expected_ > 0)
      view_.Percent(static_cast<int>(std::min<std::int64_t>(received * 100 / expected_, 100)));
  }

 private:
  UpdateView& view_;
  std::int64_t expected_ = kUnknownArchiveSize;
};

// The maker's archive is fetched from the maker's server; another address (the command line's
// --url, a settings key) is named by its host.
std::string ConnectingText(const std::string& url) {
  if (url == Settings{}.UpdateArchiveUrl) return UserText("Connecting to Halvenor Server");
  const std::optional<HttpUrl> parsed = ParseHttpUrl(url, true);
  return FillText(UserText("Connecting to %1"), {parsed ? parsed->hostText : url});
}

bool IsSuccess(int status) {
  return status >= 200 && status <= 299;
}

// The names of the plain files of a folder (in the data files' code page), in the order
// the file system lists them.
std::vector<std::string> PlainFiles(const fs::path& folder) {
  std::vector<std::string> names;
  std::error_code error;
  for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
    std::error_code kind;
    if (it->symlink_status(kind).type() != fs::file_type::regular) continue;
    const auto name = Utf8ToCp1252Exactly(it->path().filename().string());
    if (name) names.push_back(*name);
  }
  return names;
}

}  // namespace

DataFileUpdate::DataFileUpdate(const DataPaths& paths, const Settings& settings, Prompter& prompter)
    : paths_(paths), settings_(settings), prompter_(prompter) {}

void DataFileUpdate::CleanUpdateFolder() const {
  std::error_code error;
  std::vector<fs::path> doomed;
  for (fs::directory_iterator it(paths_.updates, error), end; !error && it != end;
       it.increment(error)) {
    std::error_code kind;
    if (it->symlink_status(kind).type() != fs::file_type::directory) doomed.push_back(it->path());
  }
  for (const fs::path& path : doomed) {
    std::error_code ignored;
    fs::remove(path, ignored);
  }
}

bool DataFileUpdate::Open() {
  done_ = false;
  userSitesAdded_.reset();
  CleanUpdateFolder();
  if (!NumberIn(settings_.PORT, 0, 65535)) {
    prompter_.Error(FillText(UserText("The proxy port \"%1\" is not a number from 0 to 65535."),
                             {settings_.PORT}));
    return false;
  }
  return true;
}

void DataFileUpdate::Abandon(HttpClient& client) {
  CancelInstall();
  client.Cancel();
}

bool DataFileUpdate::Start(HttpClient& client, Pump& pump, UpdateView& view) {
  abandoned_ = false;
  view.Status(ConnectingText(settings_.UpdateArchiveUrl));
  HttpRequest request;
  request.method = HttpMethod::Get;
  request.url = settings_.UpdateArchiveUrl;
  request.timeoutSeconds = kUpdateTimeoutSeconds;
  request.deadlineSeconds = settings_.TransferTimeLimit;
  request.userAgent = kUpdateUserAgent;
  request.maxReplyBytes = static_cast<std::size_t>(kMaxDataFileBytes);
  if (!settings_.PROXY.empty())
    request.proxy = HttpProxy{settings_.PROXY + ":" + settings_.PORT, settings_.PROXYUSERNAME,
                              settings_.PROXYPASSWORD};
  DownloadEvents events(view);
  const HttpReply reply = client.Send(request, events, pump);
  if (abandoned_) return false;
  if (!reply.ok) {
    prompter_.Error(FillText(UserText("Could not reach %1: %2"), {request.url, reply.error}));
    return false;
  }
  // Only a success brings an archive: any other answer is told, with what it means for a
  // proxy that refused its credentials.
  if (!IsSuccess(reply.status)) {
    prompter_.Error(request.proxy && reply.status == kProxyAuthenticationRequired
                        ? FillText(UserText("%1; nothing was changed."),
                                   {ProxyRefusedText(request.proxy->address)})
                        : FillText(UserText("The server answered %1 for %2; nothing was changed."),
                                   {std::to_string(reply.status), request.url}));
    return false;
  }
  {
    // Half an archive must not be unpacked as if it were the whole.
    if (reply.truncated) {
      prompter_.Error(
          FillText(UserText("The update archive is larger than %1 bytes; nothing was changed."),
                   {std::to_string(kMaxDataFileBytes)}));
      return false;
    }
    if (!TellFailure(prompter_,
                     [&] { WriteFileWhole(paths_.updates / kUpdateArchiveName, reply.body); }))
      return false;
  }
  view.Bar(0, kUnknownArchiveSize);
  view.Status(UserText("Unzipping Data Files..."));
  return Install(view);
}

bool DataFileUpdate::Install(UpdateView& view) {
  // Half a catalogue from two updates at once is no catalogue: one installs at a time.
  std::unique_ptr<DataHomeLock> lock;
  if (!TellFailure(prompter_, [&] {
        lock = std::make_unique<DataHomeLock>(paths_.program, "a data file update");
      }))
    return false;
  const fs::path archive = paths_.updates / kUpdateArchiveName;
  std::error_code error;
  if (!fs::is_regular_file(archive, error)) return false;
  // What a crash left of an earlier update is finished first, and its staging folder goes.
  if (!TellFailure(prompter_, [&] { (void)FinishInterruptedUpdate(paths_); })) return false;
  const auto stop = [&](bool failed) {
    CleanUpdateFolder();
    if (!failed) view.Status(UserText("Data Update Cancelled"));
    return false;
  };
  std::unique_ptr<CatalogueStaging> staging;
  bool stopped = false;
  try {
    staging = std::make_unique<CatalogueStaging>(paths_);
    (void)ExtractFlat(archive, staging->Paths().unpacked, [&](std::size_t done, std::size_t count) {
      view.Bar(static_cast<std::int64_t>(done), static_cast<std::int64_t>(count));
      stopped = abandoned_;
      return !stopped;
    });
  } catch (const std::exception& failure) {
    // Nothing was installed: the site and category files stay as they were.
    staging.reset();
    CleanUpdateFolder();
    prompter_.Error(std::string(failure.what()) + "\n" +
                    UserText("The data files were not changed."));
    return false;
  }
  if (stopped) return stop(false);
  std::optional<StagedFolder> sites;
  std::optional<StagedFolder> cat;
  if (!TellFailure(prompter_, [&] {
        sites.emplace(paths_.sites, staging->Paths().sites);
        cat.emplace(paths_.cat, staging->Paths().cat);
      }))
    return stop(true);
  view.Status(UserText("Copy Data Files..."));
  failedCopies_ = 0;
  StageDataFiles(staging->Paths().unpacked, *sites, *cat, view);
  if (abandoned_) return stop(false);
  // All or nothing: one file that cannot be installed leaves every file as it was.
  if (failedCopies_ > 0) {
    stop(true);
    view.Status(UserText("Data Update Incomplete"));
    prompter_.Error(IncompleteUpdateText(failedCopies_));
    return false;
  }
  if (!FinishInstall(*staging, *sites, *cat, view)) return stop(done_ || !abandoned_);
  view.Status(UserText("Cleaning UpDate Directory..."));
  CleanUpdateFolder();
  view.Status(UserText("Data Update Complete"));
  std::string message = UpdateCompleteText(catalogueSites_, newSites_);
  if (userSitesAdded_)
    message += "\n" + FillText(UserText("Your own sites (User_Sites.dat) were kept; %1 site(s) of "
                                        "the update were added to them."),
                               {std::to_string(*userSitesAdded_)});
  prompter_.Information(message);
  return true;
}

namespace {
// The sites of the catalogue files in a folder: the maker's list, then the user's, each name
// once whatever its case. A list that cannot be read counts as none (the install read or
// wrote each of them already).
std::vector<std::string> CatalogueNames(const fs::path& folder) {
  std::vector<std::string> names;
  std::set<std::string> seen;
  for (const char* list : {"sites.dat", kUserSitesFile}) {
    std::optional<std::vector<std::string>> lines;
    try {
      lines = ReadLines(ResolveDataFile(folder, list));
    } catch (const std::exception&) {
    }
    for (const std::string& line : lines.value_or(std::vector<std::string>{})) {
      std::string name = TrimSpaces(line);
      if (!name.empty() && seen.insert(ToLowerCase(name)).second) names.push_back(std::move(name));
    }
  }
  return names;
}

std::string Thousands(std::size_t number) {
  std::string digits = std::to_string(number);
  for (std::size_t at = digits.size(); at > 3; at -= 3) digits.insert(at - 3, ",");
  return digits;
}
}  // namespace

bool DataFileUpdate::FinishInstall(CatalogueStaging& staging, StagedFolder& sites,
                                   StagedFolder& cat, UpdateView& view) {
  const std::size_t kept = sites.KeptCount() + cat.KeptCount();
  std::size_t linked = 0;
  const auto progress = [&] {
    view.Bar(static_cast<std::int64_t>(++linked), static_cast<std::int64_t>(kept));
    return !abandoned_;
  };
  view.Status(UserText("Keeping Your Other Data Files..."));
  bool linkedAll = false;
  if (!TellFailure(prompter_,
                   [&] { linkedAll = sites.LinkKept(progress) && cat.LinkKept(progress); }) ||
      !linkedAll)
    return false;
  // The counts of the message, from the catalogue before and after.
  std::set<std::string> before;
  for (const std::string& name : CatalogueNames(paths_.sites)) before.insert(ToLowerCase(name));
  const std::vector<std::string> after = CatalogueNames(staging.Paths().sites);
  catalogueSites_ = after.size();
  newSites_ = static_cast<std::size_t>(
      std::count_if(after.begin(), after.end(),
                    [&](const std::string& name) { return before.count(ToLowerCase(name)) == 0; }));
  // The last moment to cancel: the swap that follows is not stopped half way.
  if (abandoned_) return false;
  view.Status(UserText("Installing Data Files..."));
  view.Bar(0, 1);
  // From the swap's first rename on, the update is installed even when a later step fails;
  // the next start finishes it then.
  const bool swapped = TellFailure(prompter_, [&] {
    try {
      staging.Commit();
    } catch (...) {
      done_ = staging.Committed();
      throw;
    }
  });
  done_ = done_ || swapped;
  view.Bar(1, 1);
  return swapped;
}

std::string UpdateCompleteText(std::size_t sites, std::size_t added) {
  return FillText(sites == 1 ? UserText("%1: %2 site, %3 new") : UserText("%1: %2 sites, %3 new"),
                  {kUpdateCompleteMessage, Thousands(sites), Thousands(added)});
}

std::string IncompleteUpdateText(int failedCopies) {
  return FillText(failedCopies == 1
                      ? UserText("Data File Update Incomplete: %1 file of the update could not be "
                                 "installed, so none was; the data files are as they were.")
                      : UserText("Data File Update Incomplete: %1 files of the update could not "
                                 "be installed, so none was; the data files are as they were."),
                  {std::to_string(failedCopies)});
}

namespace {
// A site name or category of the update that a site-list line could not carry refuses its file.
void CheckListLines(const fs::path& from, const std::string& bytes, ListLines lines) {
  for (const std::string& line : SplitLines(bytes)) {
    const std::string problem =
        lines == ListLines::SiteNames
            ? FieldSepProblem(UserText("The site name"), line)
            : FieldSepProblem(UserText("The category"), TEngBuild::CategoryDisplay(line));
    if (!problem.empty())
      throw std::runtime_error(Utf8ToCp1252(from.filename().string()) +
                               " of the update: " + problem + " The file is not copied.");
  }
}

// A staged file takes the permission bits of the file it replaces; a new site's settings,
// which can hold its password, are the user's alone.
void SetStagedPermissions(const fs::path& target, const std::string& name,
                          const std::optional<fs::perms>& live) {
  const bool secret = ToLowerCase(name).ends_with(".ini");
  if (!live && !secret) return;
  std::error_code error;
  fs::permissions(target, live ? *live : fs::perms::owner_read | fs::perms::owner_write, error);
  if (error) throw FileWriteError(target, error.value());
}
}  // namespace

void DataFileUpdate::StageFile(const fs::path& from, StagedFolder& folder, const std::string& name,
                               ListLines lines) {
  // A file that cannot be staged is reported and counted; the others are still tried, so
  // every problem of the archive is told at once.
  const bool staged = TellFailure(prompter_, [&] {
    if (lines != ListLines::None) {
      const auto bytes = ReadFileBytes(from);
      if (!bytes) throw FileReadError(from, ENOENT);
      CheckListLines(from, *bytes, lines);
    }
    const fs::path target = folder.Claim(name);
    std::error_code error;
    fs::rename(from, target, error);
    if (error) throw FileWriteError(target, error.value());
    SetStagedPermissions(target, name, folder.LivePermissions(name));
  });
  if (!staged) ++failedCopies_;
}

void DataFileUpdate::MergeUserSites(const fs::path& from, StagedFolder& sites) {
  const bool merged = TellFailure(prompter_, [&] {
    const auto bytes = ReadFileBytes(from);
    if (!bytes) throw FileReadError(from, ENOENT);
    CheckListLines(from, *bytes, ListLines::SiteNames);
    // A list that cannot be read is not written over (ReadLines throws).
    std::vector<std::string> merged =
        ReadLines(sites.LiveFile(kUserSitesFile)).value_or(std::vector<std::string>{});
    std::size_t added = 0;
    for (const std::string& line : SplitLines(*bytes)) {
      const std::string name = TrimSpaces(line);
      if (name.empty()) continue;
      const bool known = std::any_of(merged.begin(), merged.end(), [&](const std::string& kept) {
        return EqualsIgnoreCase(TrimSpaces(kept), name);
      });
      if (known) continue;
      merged.push_back(name);
      ++added;
    }
    const fs::path target = sites.Claim(kUserSitesFile);
    WriteFileWhole(target, JoinLines(merged), NewFileMode::Default, Durability::Replaced);
    SetStagedPermissions(target, kUserSitesFile, sites.LivePermissions(kUserSitesFile));
    userSitesAdded_ = added;
  });
  if (!merged) ++failedCopies_;
}

void DataFileUpdate::StageDataFiles(const fs::path& unpacked, StagedFolder& sites,
                                    StagedFolder& cat, UpdateView& view) {
  const std::vector<std::string> names = PlainFiles(unpacked);
  const auto path = [&](const std::string& name) { return unpacked / Cp1252ToUtf8(name); };
  std::size_t staged = 0;
  const auto next = [&](const std::string& name) {
    view.Status(FillText(UserText("Copying %1"), {name}));
    view.Bar(static_cast<std::int64_t>(++staged), static_cast<std::int64_t>(names.size()));
  };
  const std::string* catalogue = nullptr;
  for (const std::string& name : names) {
    if (EqualsIgnoreCase(name, "Sites.dat")) {
      view.Status(UserText("Copying Sites.Dat..."));
      // Resolved without regard to case: it replaces the catalogue file.
      StageFile(path(name), sites, "sites.dat", ListLines::SiteNames);
      catalogue = &name;
      break;
    }
  }
  for (const std::string& name : names) {
    if (abandoned_) return;
    if (name.find(".cat") != std::string::npos ||
        name.find(kUpdateArchiveName) != std::string::npos)
      continue;
    // The catalogue was staged (or refused) above; another of its name is checked alike.
    if (&name == catalogue) continue;
    next(name);
    if (EqualsIgnoreCase(name, kUserSitesFile)) {
      MergeUserSites(path(name), sites);
      continue;
    }
    StageFile(path(name), sites, name,
              EqualsIgnoreCase(name, "Sites.dat") ? ListLines::SiteNames : ListLines::None);
  }
  for (const std::string& name : names) {
    if (abandoned_) return;
    if (name.find(".cat") == std::string::npos) continue;
    next(name);
    StageFile(path(name), cat, name, ListLines::Categories);
  }
}

}  // namespace tavrisk
