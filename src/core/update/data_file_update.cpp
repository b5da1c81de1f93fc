#include "update/data_file_update.hpp"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <climits>
#include <memory>
#include <optional>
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
    view_.Status("Received " + std::to_string(received / 1024) + "K of " +
                 std::to_string(expected_ / 1024) + "K");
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
  if (url == Settings{}.UpdateArchiveUrl) return "Connecting to Halvenor Server";
  const std::optional<HttpUrl> parsed = ParseHttpUrl(url, true);
  return "Connecting to " + (parsed ? parsed->hostText : url);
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
    prompter_.Error("The proxy port \"" + settings_.PORT + "\" is not a number from 0 to 65535.");
    return false;
  }
  return true;
}

void DataFileUpdate::Abandon(HttpClient& client) {
  abandoned_ = true;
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
    prompter_.Error("Could not reach " + request.url + ": " + reply.error);
    return false;
  }
  // Only a success brings an archive: any other answer is told, with what it means for a
  // proxy that refused its credentials.
  if (!IsSuccess(reply.status)) {
    prompter_.Error(request.proxy && reply.status == kProxyAuthenticationRequired
                        ? ProxyRefusedText(request.proxy->address) + "; nothing was changed."
                        : "The server answered " + std::to_string(reply.status) + " for " +
                              request.url + "; nothing was changed.");
    return false;
  }
  {
    // Half an archive must not be unpacked as if it were the whole.
    if (reply.truncated) {
      prompter_.Error("The update archive is larger than " + std::to_string(kMaxDataFileBytes) +
                      " bytes; nothing was changed.");
      return false;
    }
    if (!TellFailure(prompter_,
                     [&] { WriteFileWhole(paths_.updates / kUpdateArchiveName, reply.body); }))
      return false;
  }
  view.Bar(0, kUnknownArchiveSize);
  view.Status("Unzipping Data Files...");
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
  try {
    (void)ExtractFlat(archive, paths_.updates, [&](std::size_t done, std::size_t count) {
      view.Bar(static_cast<std::int64_t>(done), static_cast<std::int64_t>(count));
    });
  } catch (const std::exception& failure) {
    // Nothing was copied yet: the site and category files stay as they were.
    CleanUpdateFolder();
    prompter_.Error(std::string(failure.what()) + "\nThe data files were not changed.");
    return false;
  }
  view.Status("Copy Data Files...");
  failedCopies_ = 0;
  CopyDataFiles(view);
  view.Status("Deleting Archive...");
  done_ = true;
  // Files were replaced either way, so the program must restart; but an update that left
  // some out is not called complete.
  if (failedCopies_ > 0) {
    view.Status("Data Update Incomplete");
    prompter_.Error(IncompleteUpdateText(failedCopies_));
    return true;
  }
  view.Status("Data Update Complete");
  std::string message = kUpdateCompleteMessage;
  if (userSitesAdded_)
    message += "\nYour own sites (User_Sites.dat) were kept; " + std::to_string(*userSitesAdded_) +
               " site(s) of the update were added to them.";
  prompter_.Information(message);
  return true;
}

std::string IncompleteUpdateText(int failedCopies) {
  return std::string("Data File Update Incomplete: ") + std::to_string(failedCopies) +
         (failedCopies == 1 ? " file" : " files") +
         " of the update could not be copied; the others were installed.";
}

namespace {
// A site name or category of the update that a site-list line could not carry refuses its file.
void CheckListLines(const fs::path& from, const std::string& bytes, ListLines lines) {
  for (const std::string& line : SplitLines(bytes)) {
    const std::string problem =
        lines == ListLines::SiteNames
            ? FieldSepProblem("The site name", line)
            : FieldSepProblem("The category", TEngBuild::CategoryDisplay(line));
    if (!problem.empty())
      throw std::runtime_error(Utf8ToCp1252(from.filename().string()) +
                               " of the update: " + problem + " The file is not copied.");
  }
}
}  // namespace

void DataFileUpdate::CopyFile(const fs::path& from, const fs::path& folder, const std::string& name,
                              ListLines lines) {
  // A copy that fails is reported and counted; the others still run.
  const bool copied = TellFailure(prompter_, [&] {
    const auto bytes = ReadFileBytes(from);
    if (!bytes) throw FileReadError(from, ENOENT);
    if (lines != ListLines::None) CheckListLines(from, *bytes, lines);
    // A site's settings can hold its password.
    const bool secret = ToLowerCase(name).ends_with(".ini");
    WriteFileWhole(ResolveDataFile(folder, name), *bytes,
                   secret ? NewFileMode::Private : NewFileMode::Default);
  });
  if (!copied) ++failedCopies_;
}

void DataFileUpdate::MergeUserSites(const fs::path& from) {
  const bool merged = TellFailure(prompter_, [&] {
    const auto bytes = ReadFileBytes(from);
    if (!bytes) throw FileReadError(from, ENOENT);
    CheckListLines(from, *bytes, ListLines::SiteNames);
    const fs::path mine = ResolveDataFile(paths_.sites, kUserSitesFile);
    // A list that cannot be read is not written over (ReadLines throws).
    std::vector<std::string> merged = ReadLines(mine).value_or(std::vector<std::string>{});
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
    WriteFileWhole(mine, JoinLines(merged));
    userSitesAdded_ = added;
  });
  if (!merged) ++failedCopies_;
}

void DataFileUpdate::CopyDataFiles(UpdateView& view) {
  const std::vector<std::string> names = PlainFiles(paths_.updates);
  const auto path = [&](const std::string& name) { return paths_.updates / Cp1252ToUtf8(name); };
  const std::string* catalogue = nullptr;
  for (const std::string& name : names) {
    if (EqualsIgnoreCase(name, "Sites.dat")) {
      view.Status("Copying Sites.Dat...");
      // Resolved without regard to case: it replaces the catalogue file.
      CopyFile(path(name), paths_.sites, "sites.dat", ListLines::SiteNames);
      catalogue = &name;
      break;
    }
  }
  for (const std::string& name : names) {
    if (name.find(".cat") != std::string::npos ||
        name.find(kUpdateArchiveName) != std::string::npos)
      continue;
    // The catalogue was copied (or refused) above; another of its name is checked alike.
    if (&name == catalogue) continue;
    view.Status("Copying " + name);
    if (EqualsIgnoreCase(name, kUserSitesFile)) {
      MergeUserSites(path(name));
      continue;
    }
    CopyFile(path(name), paths_.sites, name,
             EqualsIgnoreCase(name, "Sites.dat") ? ListLines::SiteNames : ListLines::None);
  }
  for (const std::string& name : names) {
    if (name.find(".cat") == std::string::npos) continue;
    view.Status("Copying " + name);
    CopyFile(path(name), paths_.cat, name, ListLines::Categories);
  }
  view.Status("Cleaning UpDate Directory...");
  CleanUpdateFolder();
}

}  // namespace tavrisk
