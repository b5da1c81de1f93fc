/*
 * Runs the log-on, each upload and each stat as one transfer on an easy handle that lasts from
 * log-on to close. Logon creates the handles and sets the lasting options; Upload and LongList
 * change the URL and the kind of transfer. All three end in Perform, which points libcurl's
 * callbacks at an Action on the caller's stack and turns the outcome into an FtpResult. An Abort
 * or an exception from a handler meets the callbacks in aborted_, which ends the transfer. A
 * successful Logon must come first: rootUrl_ is empty until then, and the other two refuse.
 */
#include "net/curl_sftp_client.hpp"

#include <algorithm>
#include <cstdint>
#include <exception>
#include <filesystem>
#include <fstream>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "net/curl_error_text.hpp"
#include "net/ftp_url.hpp"
#include "net/handler_failure.hpp"
#include "net/host_key_fingerprint.hpp"
#include "net/known_hosts.hpp"
#include "net/multi_transfer.hpp"
#include "net/protocol_lines.hpp"
#include "net/sftp_url.hpp"

namespace tavrisk {

constexpr long kConnectTimeoutSeconds = 60;
// The codes of the client's own failures, as the FTP client's.
constexpr int kAbortedCode = 301;
constexpr int kLocalFileCode = 302;
constexpr const char* kAborted = "Operation aborted";
constexpr const char* kNotConnected = "Not connected";
constexpr const char* kClientName = "SFTP client";

// libcurl's callbacks reach this object through a raw pointer, and it refers to the caller's
// events and pump, so all of them must outlive the run in Perform. Each action makes a new one,
// which starts with no failure and nothing reported.
struct CurlSftpClient::Action {
  Action(CurlSftpClient& c, FtpEvents& e, Pump& p) : client(c), events(e), pump(p) {}
  CurlSftpClient& client;
  FtpEvents& events;
  Pump& pump;
  std::exception_ptr failure;  // thrown by an event handler inside a callback
  std::ifstream* file = nullptr;
  // Set at the first read of the local file, so it stays false for a log-on, a stat, or an upload
  // that fails before any data is asked for. The transfer events depend on it.
  bool started = false;
  // The count last given to TransferProgress; libcurl calls Progress even when nothing has moved,
  // and equal counts are not reported again.
  std::uint64_t reported = 0;
  // Why the server's host key was refused, when it was.
  std::string hostKeyProblem;

  [[nodiscard]] bool Aborted() const { return client.aborted_; }

  template <typename Call>
  void Raise(Call call) {
    // An exception must not unwind through libcurl's C code. It is kept in failure, aborted_ makes
    // the callbacks stop the transfer, and Perform rethrows it once libcurl has returned.
    if (HandlerThrew(failure, call)) client.aborted_ = true;
  }

  // Reached from Progress, so the pump gets its turn even while libcurl stays inside one call; an
  // exception from the pump is kept like a handler's.
  void PumpIfBlocked() {
    client.blockedWait_.RunIfDue([&] { Raise([&] { pump.RunPending(); }); });
  }

  // The server's key against known_hosts: a known key passes, a different one never does, a
  // new one only when the site's trust takes it (then it is written to known_hosts).
  int CheckHostKey(const curl_khkey* found, curl_khmatch match) {
    if (match == CURLKHMATCH_OK) return CURLKHSTAT_FINE;
    // libcurl gives the key either as raw bytes with their length or, with length 0, as base64
    // text ending in a null. Both become the same raw blob, which the fingerprint and the
    // known_hosts line are made from.
    const std::string blob = found == nullptr ? std::string()
                             : found->len > 0 ? std::string(found->key, found->len)
                                              : KeyBlobFromBase64(found->key);
    HostKeyOffer offer{client.site_, client.hostText_, KeyBlobType(blob).value_or(KeyTypeOf(found)),
                       Sha256Fingerprint(blob)};
    const std::string shown = offer.keyType + " key " + offer.fingerprint;
    // Tested before the trust is asked, so hostKeys_ has no say over a changed key.
    if (match == CURLKHMATCH_MISMATCH) {
      hostKeyProblem = "The host key of " + offer.host + " has changed (now " + shown +
                       "): it is not the server known_hosts names. The upload is refused "
                       "until the key is checked and its old line removed from known_hosts";
      return CURLKHSTAT_REJECT;
    }
    // Stays false when there is no hostKeys_ or when TrustNewKey throws, so both cases end in the
    // refusal below.
    bool trusted = false;
    if (client.hostKeys_ != nullptr) Raise([&] { trusted = client.hostKeys_->TrustNewKey(offer); });
    if (trusted && !failure) {
      // Kept by a line of its own: libcurl would write the whole file from the copy it read at
      // the connection, losing keys kept meanwhile, and without the port.
      const bool kept =
          AppendKnownHost(client.knownHosts_, KnownHostsLine(client.hostName_, client.port_, blob));
      // The key is accepted even when it could not be kept; the trail then says so. If a handler
      // throws here, the key is already written, and aborted_ still ends the transfer.
      Raise([&] {
        events.Trail(FtpDirection::Server, "Host key of " + offer.host + " trusted: " + shown);
        if (!kept)
          events.Trail(FtpDirection::Server, "The key could not be kept in " +
                                                 client.knownHosts_.string() +
                                                 ": it will be asked for again");
      });
      return CURLKHSTAT_FINE;
    }
    hostKeyProblem = "The host key of " + offer.host + " is not known (" + shown +
                     "): the upload is refused until the key is trusted";
    return CURLKHSTAT_REJECT;
  }

  // The fallback when the blob names no type. It is coarser than the blob: an ECDSA key is just
  // "ecdsa" here, without its curve.
  static std::string KeyTypeOf(const curl_khkey* key) {
    if (key == nullptr) return "unknown";
    switch (key->keytype) {
      case CURLKHTYPE_RSA1:
        return "rsa1";
      case CURLKHTYPE_RSA:
        return "ssh-rsa";
      case CURLKHTYPE_DSS:
        return "ssh-dss";
      case CURLKHTYPE_ECDSA:
        return "ecdsa";
      case CURLKHTYPE_ED25519:
        return "ssh-ed25519";
      default:
        return "unknown";
    }
  }
};

namespace {

using Action = CurlSftpClient::Action;

FtpResult Failed(int code, std::string text) {
  return FtpResult{false, code, std::move(text)};
}

// The ignored key is the one from known_hosts; match already holds the result of comparing it with
// the server's.
int KeyCheck(CURL*, const curl_khkey*, const curl_khkey* found, curl_khmatch match, void* user) {
  return static_cast<Action*>(user)->CheckHostKey(found, match);
}

// libcurl's own notes on the SSH session (the authentication, the SFTP channel).
int Debug(CURL*, curl_infotype type, char* data, std::size_t size, void* user) {
  auto& action = *static_cast<Action*>(user);
  // The other kinds carry headers and transferred data, which do not belong in the trail.
  if (type != CURLINFO_TEXT) return 0;
  ForEachLine(std::string_view(data, size), [&](std::string_view line) {
    action.Raise([&] { action.events.Trail(FtpDirection::Information, std::string(line)); });
  });
  return 0;
}

std::size_t ReadFile(char* buffer, std::size_t size, std::size_t count, void* user) {
  auto& action = *static_cast<Action*>(user);
  if (action.Aborted() || action.file == nullptr) return CURL_READFUNC_ABORT;
  if (!action.started) {
    action.started = true;
    action.Raise([&] { action.events.TransferStarted(); });
  }
  // A short read at the end of the file sets the stream's fail bit, which is no error here, so
  // only bad() aborts. With a 16,384-byte buffer, a file of 20,000 bytes gives 16,384, then 3,616,
  // then 0 if libcurl asks again; 0 means the end.
  action.file->read(buffer, static_cast<std::streamsize>(size * count));
  if (action.file->bad()) return CURL_READFUNC_ABORT;
  return static_cast<std::size_t>(action.file->gcount());
}

// Nothing is downloaded: what a folder's listing at the log-on might send is dropped.
std::size_t Discard(char*, std::size_t size, std::size_t count, void*) {
  return size * count;
}

int Progress(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t uploaded) {
  auto& action = *static_cast<Action*>(user);
  if (action.started && static_cast<std::uint64_t>(uploaded) != action.reported) {
    action.reported = static_cast<std::uint64_t>(uploaded);
    action.Raise([&] { action.events.TransferProgress(action.reported); });
  }
  // Aborted() is asked twice: first to skip the pump when the progress handler has just thrown,
  // then because the pump itself may have called Abort. A non-zero return makes libcurl end the
  // transfer.
  if (!action.Aborted()) action.PumpIfBlocked();
  return action.Aborted() ? 1 : 0;
}

}  // namespace

CurlSftpClient::CurlSftpClient() {
  EnsureCurlStarted();
}

CurlSftpClient::~CurlSftpClient() {
  Close();
}

void CurlSftpClient::Abort() {
  aborted_ = true;
  // During a transfer libcurl is still using the handles further up the stack, so only the flag is
  // set and the wait woken; Perform closes afterwards. With nothing running, the connection can be
  // closed here.
  if (running_) {
    curl_multi_wakeup(multi_.get());
  } else {
    Close();
  }
}

void CurlSftpClient::Close() {
  // Shut sockets make libcurl's goodbye to the server fail at once instead of waiting.
  sockets_.ShutAll();
  // The multi handle owns the connection cache, so this drops the SSH connection. The sockets must
  // be shut before it. Clearing rootUrl_ makes later actions answer "Not connected" until the next
  // Logon.
  multi_.reset();
  easy_.reset();
  rootUrl_.clear();
}

FtpResult CurlSftpClient::Logon(const FtpLogon& logon, FtpEvents& events, Pump& pump) {
  // A second log-on starts from new handles, so no option of the previous one, such as its key
  // file, stays in force.
  Close();
  // Reports a refusal both as an event and as the result. The refusals come before the handles are
  // created, so they leave the client closed.
  const auto refuse = [&](int code, const std::string& text) {
    events.Error(code, text);
    return Failed(code, text);
  };
  const std::optional<std::string> root = SftpRootUrl(logon.server);
  if (!root) return refuse(0, "Error resolving remote host");
  if (logon.user.empty()) return refuse(0, "An SFTP server needs a user name");
  if (!IsSendableFtpText(logon.user) || !IsSendableFtpText(logon.password))
    return refuse(0, "Invalid user name or password");
  // Without known_hosts libcurl would take any key: no log-on at all.
  if (logon.knownHostsFile.empty())
    return refuse(kHostKeyRefusedCode, "No known_hosts file to check the server's host key");
  // Gives AppendKnownHost a folder to write in. An error is ignored here because CheckHostKey
  // reports a key that could not be kept.
  std::error_code ignored;
  std::filesystem::create_directories(std::filesystem::path(logon.knownHostsFile).parent_path(),
                                      ignored);
  if (!logon.keyFile.empty()) {
    // Opened only to see that it can be read, so a wrong path is reported as a local file error
    // rather than as a refused log-on.
    std::ifstream key(logon.keyFile, std::ios::binary);
    if (!key) return refuse(kLocalFileCode, "Cannot open key file " + logon.keyFile);
  }
  easy_.reset(curl_easy_init());
  multi_.reset(curl_multi_init());
  if (!easy_ || !multi_) throw std::runtime_error("The SFTP client could not be created");
  hostText_ = root->substr(std::string_view("sftp://").size());
  const std::size_t colon = hostText_.rfind(':');
  hostName_ = hostText_.substr(0, colon);
  port_ = std::stoi(hostText_.substr(colon + 1));
  knownHosts_ = logon.knownHostsFile;
  hostKeys_ = logon.hostKeys;
  site_ = logon.site;
  // libssh2 tells no more than that every way offered was refused.
  logonRefusal_ = logon.keyFile.empty()
                      ? "Unable to Log in. The server refused the password of " + logon.user
                      : "Unable to Log in. The server refused the key " + logon.keyFile + " of " +
                            logon.user + ", or the site's password does not unlock it";

  const CurlOptions options = Options();
  SetDirectConnection(options, errorBuffer_, "sftp", kConnectTimeoutSeconds);
  // Without this libcurl would fold "/../" and "/./" in the path before sending it, and another
  // file could be addressed.
  options.Set(CURLOPT_PATH_AS_IS, 1L);
  options.Set(CURLOPT_SSH_KNOWNHOSTS, logon.knownHostsFile.c_str());
  options.Set(CURLOPT_SSH_KEYFUNCTION, KeyCheck);
  options.Set(CURLOPT_USERNAME, logon.user.c_str());
  if (!logon.keyFile.empty()) {
    // The key's own log-on only; the site's password, if any, unlocks the key.
    options.Set(CURLOPT_SSH_AUTH_TYPES, static_cast<long>(CURLSSH_AUTH_PUBLICKEY));
    options.Set(CURLOPT_SSH_PRIVATE_KEYFILE, logon.keyFile.c_str());
    // Empty: the public key is taken from the private key, not looked for in a home folder.
    options.Set(CURLOPT_SSH_PUBLIC_KEYFILE, "");
    if (!logon.password.empty()) options.Set(CURLOPT_KEYPASSWD, logon.password.c_str());
  } else {
    options.Set(CURLOPT_SSH_AUTH_TYPES,
                static_cast<long>(CURLSSH_AUTH_PASSWORD | CURLSSH_AUTH_KEYBOARD));
    options.Set(CURLOPT_PASSWORD, logon.password.c_str());
  }
  // With stallSeconds at 30, a transfer slower than 1 byte per second for 30 seconds fails. The
  // deadline below counts for each action separately, since the handle keeps its options: at 600,
  // the log-on and every upload get 600 seconds each.
  if (logon.stallSeconds > 0) {
    options.Set(CURLOPT_LOW_SPEED_LIMIT, 1L);
    options.Set(CURLOPT_LOW_SPEED_TIME, static_cast<long>(logon.stallSeconds));
  }
  if (logon.deadlineSeconds > 0)
    options.Set(CURLOPT_TIMEOUT, static_cast<long>(logon.deadlineSeconds));
  options.Set(CURLOPT_VERBOSE, 1L);  // feeds Debug; it prints nothing itself
  options.Set(CURLOPT_DEBUGFUNCTION, Debug);
  options.Set(CURLOPT_READFUNCTION, ReadFile);
  options.Set(CURLOPT_WRITEFUNCTION, Discard);
  // libcurl calls Progress only when this is 0; without it there would be no progress events, and
  // a stat could not be stopped from that callback.
  options.Set(CURLOPT_NOPROGRESS, 0L);
  options.Set(CURLOPT_XFERINFOFUNCTION, Progress);
  sockets_.CloseDataGracefully(false, 0);
  sockets_.Attach(options);

  // Connects, checks the host key and logs on; the home folder's stat transfers nothing.
  events.Trail(FtpDirection::Client, "SFTP log-on to " + hostText_ + " as " + logon.user);
  const std::string home = *root + "/~/";
  // libcurl copies string options, so the local string may end with this function.
  options.Set(CURLOPT_URL, home.c_str());
  options.Set(CURLOPT_NOBODY, 1L);
  Action action(*this, events, pump);
  FtpResult result = Perform(action);
  if (result.ok) {
    // Set only after success, as this is what marks the session as logged on.
    rootUrl_ = *root;
    events.Trail(FtpDirection::Server, "Logged on to " + hostText_);
  } else {
    Close();
  }
  return result;
}

// Returns nothing when the action may go on; otherwise the error is already reported and the
// caller just returns the result.
std::optional<FtpResult> CurlSftpClient::RefuseAction(const std::string& remoteFile,
                                                      FtpEvents& events) const {
  std::string text;
  if (rootUrl_.empty())
    text = kNotConnected;
  else if (!IsSendableFtpText(remoteFile))
    text = "Invalid remote file name";
  else
    return std::nullopt;
  events.Error(0, text);
  return Failed(0, text);
}

FtpResult CurlSftpClient::Upload(const std::filesystem::path& localFile,
                                 const std::string& remoteFile, FtpTransferMode, FtpEvents& events,
                                 Pump& pump) {
  if (std::optional<FtpResult> refused = RefuseAction(remoteFile, events)) return *refused;
  std::error_code error;
  const std::uintmax_t size = std::filesystem::file_size(localFile, error);
  std::ifstream file(localFile, std::ios::binary);
  if (error || !file) {
    const std::string text = "Cannot open local file " + localFile.string();
    events.Error(kLocalFileCode, text);
    return Failed(kLocalFileCode, text);
  }
  const CurlOptions options = Options();
  const std::string url = SftpFileUrl(rootUrl_, remoteFile);
  options.Set(CURLOPT_URL, url.c_str());
  // The handle still has NOBODY at 1 from the log-on or a stat, which would leave the file unsent.
  options.Set(CURLOPT_NOBODY, 0L);
  options.Set(CURLOPT_UPLOAD, 1L);
  options.Set(CURLOPT_INFILESIZE_LARGE, static_cast<curl_off_t>(size));
  events.Trail(FtpDirection::Client, "PUT " + remoteFile);
  Action action(*this, events, pump);
  action.file = &file;
  FtpResult result = Perform(action);
  // Perform drops the handle after an abort or a multi failure, hence the test. Otherwise the
  // upload mode is taken back, so that a following LongList is a stat and not another upload.
  if (easy_) options.Set(CURLOPT_UPLOAD, 0L);
  if (result.ok) events.Trail(FtpDirection::Server, "Stored " + std::to_string(size) + " bytes");
  return result;
}

FtpResult CurlSftpClient::LongList(const std::string& remoteFile, FtpEvents& events, Pump& pump) {
  if (std::optional<FtpResult> refused = RefuseAction(remoteFile, events)) return *refused;
  const CurlOptions options = Options();
  const std::string url = SftpFileUrl(rootUrl_, remoteFile);
  options.Set(CURLOPT_URL, url.c_str());
  options.Set(CURLOPT_NOBODY, 1L);
  events.Trail(FtpDirection::Client, "STAT " + remoteFile);
  Action action(*this, events, pump);
  FtpResult result = Perform(action);
  if (!result.ok) return result;
  // -1 is libcurl's own value for an unknown length; it is turned into 0 below.
  curl_off_t size = -1;
  if (curl_easy_getinfo(easy_.get(), CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &size) != CURLE_OK) {
    const std::string text = "The server did not tell the size of " + remoteFile;
    events.Error(0, text);
    return Failed(0, text);
  }
  // libcurl tells an empty file and a stat without a size alike: as 0 bytes, so that only an
  // empty upload can pass the size check on it.
  if (size < 0) size = 0;
  // A Unix listing's line, as an FTP server's LIST gives it.
  const std::string line =
      "-rw-r--r-- 1 owner group " + std::to_string(size) + " Jan 1 00:00 " + remoteFile;
  // Only the size and the name carry information; the rights, owner, group and date are fixed
  // filler. A size of 1234 for a.txt gives "-rw-r--r-- 1 owner group 1234 Jan 1 00:00 a.txt".
  events.Trail(FtpDirection::Server, line);
  events.DirectoryEntry(line);
  return result;
}

void CurlSftpClient::Logoff(FtpEvents&, Pump&) {
  // Every upload is complete on the server once it is answered: nothing to say goodbye for.
  Close();
}

CurlOptions CurlSftpClient::Options() const {
  return CurlOptions(easy_.get(), kClientName);
}

FtpResult CurlSftpClient::Perform(Action& action) {
  CURL* easy = easy_.get();
  CURLM* multi = multi_.get();
  const CurlOptions options = Options();
  // Set anew for every run, because the previous Action ended with the call that made it.
  options.Set(CURLOPT_DEBUGDATA, &action);
  options.Set(CURLOPT_READDATA, &action);
  options.Set(CURLOPT_XFERINFODATA, &action);
  options.Set(CURLOPT_SSH_KEYDATA, &action);
  errorBuffer_[0] = '\0';
  // An Abort made while nothing was running leaves this true, and the new transfer would stop at
  // once.
  aborted_ = false;
  blockedWait_.Ran();

  const MultiTransferEnd end =
      RunMultiTransfer(multi, easy, &running_, aborted_, blockedWait_, action.pump);
  const std::optional<CURLcode>& result = end.result;
  const std::optional<CURLMcode>& multiFailure = end.multiFailure;
  // Must come before the test of aborted_: Raise sets that flag too, and the handler's exception
  // would be lost behind "Operation aborted".
  if (action.failure) {
    Close();
    std::rethrow_exception(action.failure);
  }
  // Also sent when a started transfer failed or was aborted. It comes before the test of aborted_,
  // so an Abort made by this handler still counts.
  if (action.started) action.events.TransferEnded();

  FtpResult outcome;
  if (aborted_) {
    Close();
    outcome = Failed(kAbortedCode, kAborted);
  } else if (multiFailure) {
    Close();
    outcome = Failed(0, curl_multi_strerror(*multiFailure));
  } else if (*result == CURLE_OK) {
    outcome.ok = true;
  } else if (!action.hostKeyProblem.empty()) {
    // Tested before the general case, since libcurl's own error would not tell which key was
    // refused or why. This and the failures below leave the handles open, so after a failed stat
    // the session can go on; Logon closes them itself.
    outcome = Failed(kHostKeyRefusedCode, action.hostKeyProblem);
  } else if (*result == CURLE_LOGIN_DENIED) {
    outcome = Failed(kLogonRefusedCode, logonRefusal_);
  } else {
    outcome = Failed(0, CurlFailureText(easy, *result, errorBuffer_));
  }
  // The one place where a finished transfer's failure is reported, so the callers pass the result
  // on without a second event.
  if (!outcome.ok) action.events.Error(outcome.code, outcome.message);
  return outcome;
}

}  // namespace tavrisk
