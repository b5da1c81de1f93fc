#include "net/curl_ftp_client.hpp"

#include <algorithm>
#include <cstdint>
#include <exception>
#include <fstream>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "net/curl_error_text.hpp"
#include "net/ftp_url.hpp"
#include "net/handler_failure.hpp"
#include "net/multi_transfer.hpp"
#include "net/protocol_lines.hpp"

namespace tavrisk {

// The longest wait at the end of an upload over TLS 1.3 for the data connection's tickets.
constexpr int kTicketWaitMilliseconds = 1000;
// QUIT at the end of an attempt: a server that does not answer it is not waited for long.
constexpr long kQuitTimeoutMilliseconds = 5000;
// The log-on when the site names no user: what FTP servers expect of an anonymous upload.
constexpr const char* kAnonymousUser = "anonymous";
constexpr long kConnectTimeoutSeconds = 60;
// The codes of the client's own failures.
constexpr int kAbortedCode = 301;
constexpr int kLocalFileCode = 302;
constexpr const char* kAborted = "Operation aborted";
constexpr const char* kNotConnected = "Not connected";
constexpr const char* kClientName = "FTP client";

struct CurlFtpClient::Action {
  Action(CurlFtpClient& c, FtpEvents& e, Pump& p) : client(c), events(e), pump(p) {}
  CurlFtpClient& client;
  FtpEvents& events;
  Pump& pump;
  std::exception_ptr failure;  // thrown by an event handler inside a callback
  // The last reply that ended (its code line), for the failure's code and text.
  int replyCode = 0;
  std::string replyText;
  // An upload: the file, the bytes reported, whether its data has begun.
  std::ifstream* file = nullptr;
  bool started = false;
  std::uint64_t reported = 0;
  // ASCII: libcurl turns every LF it is given into CR LF on the wire, so the CR of each CR LF
  // of the text is held back; a CR that ends one read waits for the next.
  bool ascii = false;
  bool heldCr = false;
  // A listing: the received text not yet ended by a line break.
  LineAssembler listing;  // the lines of a listing as they arrive

  [[nodiscard]] bool Aborted() const { return client.aborted_; }

  // Runs an event handler; what it throws waits for the loop, which ends the action.
  template <typename Call>
  void Raise(Call call) {
    if (HandlerThrew(failure, call)) client.aborted_ = true;
  }

  // Over TLS 1.3 the server sends the data connection's session tickets after its handshake,
  // and libcurl keeps a ticket for the next data connection only if it has arrived when the
  // connection is closed: the control connection's tickets are spent by then, and a server
  // that demands a resumed session (vsftpd, ProFTPD) would refuse the listing after the
  // upload. So the end of an upload waits briefly for them.
  [[nodiscard]] bool AwaitsTickets() const { return client.awaitTickets_ && !waitedForTickets; }
  void BeforeUploadEnds() {
    if (!AwaitsTickets()) return;
    waitedForTickets = true;
    static_cast<void>(client.sockets_.AwaitDataFromPeer(kTicketWaitMilliseconds));
  }
  bool waitedForTickets = false;

  // Inside libcurl's wait for the final reply the loop cannot call the pump.
  void PumpIfBlocked() {
    client.blockedWait_.RunIfDue([&] { Raise([&] { pump.RunPending(); }); });
  }
};

namespace {

using Action = CurlFtpClient::Action;

// The longest wait for a server to read the rest of an upload after the client's last byte:
// the settings' stall time when there is one, else the connection time-out.
int GracefulCloseMilliseconds(const FtpLogon& logon) {
  const long seconds = logon.stallSeconds > 0 ? logon.stallSeconds : kConnectTimeoutSeconds;
  return static_cast<int>(seconds * 1000);
}

FtpResult Failed(int code, std::string text) {
  return FtpResult{false, code, std::move(text)};
}

int Debug(CURL*, curl_infotype type, char* data, std::size_t size, void* user) {
  auto& action = *static_cast<Action*>(user);
  const std::string_view text(data, size);
  switch (type) {
    case CURLINFO_HEADER_OUT:
      ForEachLine(text, [&](std::string_view line) {
        action.Raise([&] { action.events.Trail(FtpDirection::Client, std::string(line)); });
      });
      break;
    case CURLINFO_HEADER_IN:
      ForEachLine(text, [&](std::string_view line) {
        if (const auto code = FinalReplyCode(line)) {
          action.replyCode = *code;
          action.replyText = std::string(line.size() > 4 ? line.substr(4) : std::string_view());
        }
        action.Raise([&] { action.events.Trail(FtpDirection::Server, std::string(line)); });
      });
      break;
    case CURLINFO_TEXT:
      ForEachLine(text, [&](std::string_view line) {
        action.Raise([&] { action.events.Trail(FtpDirection::Information, std::string(line)); });
      });
      break;
    default:
      break;
  }
  return 0;
}

// Drops the CR of each CR LF, with a CR held over from the last call; returns the length.
std::size_t DropCrBeforeLf(Action& action, char* buffer, std::size_t read, bool atEnd) {
  std::string out;
  out.reserve(read + 1);
  for (std::size_t i = 0; i < read; ++i) {
    const char c = buffer[i];
    if (action.heldCr) {
      action.heldCr = false;
      if (c != '\n') out += '\r';
    }
    if (c == '\r') {
      action.heldCr = true;
    } else {
      out += c;
    }
  }
  if (atEnd && action.heldCr) {
    action.heldCr = false;
    out += '\r';
  }
  std::copy(out.begin(), out.end(), buffer);
  return out.size();
}

std::size_t ReadFile(char* buffer, std::size_t size, std::size_t count, void* user) {
  auto& action = *static_cast<Action*>(user);
  if (action.Aborted()) return CURL_READFUNC_ABORT;
  if (!action.started) {
    action.started = true;
    action.Raise([&] { action.events.TransferStarted(); });
  }
  // Room for a held CR that turns out to be no line end.
  const std::size_t room = size * count - (action.ascii ? 1 : 0);
  std::size_t read = 0;
  do {
    action.file->read(buffer, static_cast<std::streamsize>(room));
    if (action.file->bad()) return CURL_READFUNC_ABORT;
    read = static_cast<std::size_t>(action.file->gcount());
    // libcurl asks for no more than the file's size: the last bytes are known by looking ahead.
    if (action.AwaitsTickets() && action.file->peek() == std::char_traits<char>::eof())
      action.BeforeUploadEnds();
    if (!action.ascii) return read;
    const bool atEnd = action.file->eof();
    read = DropCrBeforeLf(action, buffer, read, atEnd);
    // Zero ends the upload: a read of a lone CR, held back, must not look like the end.
  } while (read == 0 && !action.file->eof());
  return read;
}

int Progress(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t uploaded) {
  auto& action = *static_cast<Action*>(user);
  if (action.started && static_cast<std::uint64_t>(uploaded) != action.reported) {
    action.reported = static_cast<std::uint64_t>(uploaded);
    action.Raise([&] { action.events.TransferProgress(action.reported); });
  }
  if (!action.Aborted()) action.PumpIfBlocked();
  // Non-zero ends libcurl's wait at once, the wait for a final reply included.
  return action.Aborted() ? 1 : 0;
}

std::size_t WriteListing(char* data, std::size_t size, std::size_t count, void* user) {
  auto& action = *static_cast<Action*>(user);
  const std::size_t bytes = size * count;
  action.listing.Feed(std::string_view(data, bytes), [&](const std::string& line) {
    action.Raise([&] { action.events.DirectoryEntry(line); });
  });
  return bytes;
}

}  // namespace

CurlFtpClient::CurlFtpClient() {
  EnsureCurlStarted();
}

CurlFtpClient::~CurlFtpClient() {
  Close();
}

void CurlFtpClient::Abort() {
  aborted_ = true;
  if (running_) {
    curl_multi_wakeup(multi_.get());
  } else {
    Close();
  }
}

void CurlFtpClient::Close() {
  // A shut socket makes libcurl's own QUIT on closing fail at once instead of waiting for
  // a server that may not answer.
  sockets_.ShutAll();
  multi_.reset();
  easy_.reset();
  rootUrl_.clear();
}

FtpResult CurlFtpClient::Logon(const FtpLogon& logon, FtpEvents& events, Pump& pump) {
  if (!logon.tls) return LogonOnce(logon, TlsCeiling::None, events, pump);
  // TLS 1.2 first: its data connections resume the control connection's session, as vsftpd
  // and ProFTPD demand; with TLS 1.3 this libcurl lets each data connection's new tickets
  // replace that session, and the server's tickets arriving during an upload make the close
  // of the data connection a reset that cuts the file short. A server that speaks TLS 1.3
  // only (vsftpd's own cipher default with a current OpenSSL) is logged on to again without
  // the ceiling, its data connections closed gracefully.
  FtpResult result = LogonOnce(logon, TlsCeiling::Tls12, events, pump);
  if (result.ok || lastCurlCode_ != CURLE_SSL_CONNECT_ERROR) {
    if (!result.ok) events.Error(result.code, result.message);
    return result;
  }
  events.Trail(FtpDirection::Information,
               "The server refused TLS 1.2 (" + result.message + "); trying TLS 1.3");
  result = LogonOnce(logon, TlsCeiling::None, events, pump);
  if (!result.ok) events.Error(result.code, result.message);
  return result;
}

FtpResult CurlFtpClient::LogonOnce(const FtpLogon& logon, TlsCeiling ceiling, FtpEvents& events,
                                   Pump& pump) {
  Close();
  // A capped attempt's failure is told by Logon, which may try again.
  const bool tellFailure = ceiling == TlsCeiling::None;
  const auto root = FtpRootUrl(logon.server);
  if (!root) {
    const std::string text = "Error resolving remote host";
    if (tellFailure) events.Error(0, text);
    lastCurlCode_ = CURLE_COULDNT_RESOLVE_HOST;
    return Failed(0, text);
  }
  if (!IsSendableFtpText(logon.user) || !IsSendableFtpText(logon.password)) {
    const std::string text = "Invalid user name or password";
    if (tellFailure) events.Error(0, text);
    lastCurlCode_ = CURLE_LOGIN_DENIED;
    return Failed(0, text);
  }
  easy_.reset(curl_easy_init());
  multi_.reset(curl_multi_init());
  if (!easy_ || !multi_) throw std::runtime_error("The FTP client could not be created");
  const CurlOptions options = Options();
  SetDirectConnection(options, errorBuffer_, "ftp", kConnectTimeoutSeconds);
  // The remote name goes with STOR as given: no CWD, no dot segments taken out.
  options.Set(CURLOPT_FTP_FILEMETHOD, static_cast<long>(CURLFTPMETHOD_NOCWD));
  options.Set(CURLOPT_PATH_AS_IS, 1L);
  // Over TLS the data connection is always passive: this libcurl's active mode does not
  // start TLS on the connection the server opens, so the file would travel in the clear.
  options.Set(CURLOPT_FTPPORT, logon.passive || logon.tls ? nullptr : "-");
  if (logon.tls) {
    // Explicit TLS on the control and the data connections, or no log-on at all.
    options.Set(CURLOPT_USE_SSL, static_cast<long>(CURLUSESSL_ALL));
    options.Set(CURLOPT_FTPSSLAUTH, static_cast<long>(CURLFTPAUTH_TLS));
    SetPeerVerification(options, logon.caFile);
    if (ceiling == TlsCeiling::Tls12)
      options.Set(CURLOPT_SSLVERSION, static_cast<long>(CURL_SSLVERSION_DEFAULT) |
                                          static_cast<long>(CURL_SSLVERSION_MAX_TLSv1_2));
    sockets_.CloseDataGracefully(true, GracefulCloseMilliseconds(logon));
    awaitTickets_ = ceiling == TlsCeiling::None;
  } else {
    sockets_.CloseDataGracefully(false, 0);
    awaitTickets_ = false;
  }
  if (logon.stallSeconds > 0) {
    options.Set(CURLOPT_LOW_SPEED_LIMIT, 1L);
    options.Set(CURLOPT_LOW_SPEED_TIME, static_cast<long>(logon.stallSeconds));
  }
  // Each action (the log-on, an upload, a listing) as a whole.
  if (logon.deadlineSeconds > 0)
    options.Set(CURLOPT_TIMEOUT, static_cast<long>(logon.deadlineSeconds));
  // No user name: an anonymous log-on, with the site's password as its password (the
  // address servers ask of anonymous uploaders); with none, libcurl's own.
  if (!logon.user.empty() || !logon.password.empty())
    SetLogon(options, logon.user.empty() ? kAnonymousUser : logon.user, logon.password);
  options.Set(CURLOPT_VERBOSE, 1L);  // feeds Debug; it prints nothing itself
  options.Set(CURLOPT_DEBUGFUNCTION, Debug);
  options.Set(CURLOPT_READFUNCTION, ReadFile);
  options.Set(CURLOPT_WRITEFUNCTION, WriteListing);
  options.Set(CURLOPT_NOPROGRESS, 0L);
  options.Set(CURLOPT_XFERINFOFUNCTION, Progress);
  sockets_.Attach(options);

  // Connects and logs on; nothing is transferred.
  options.Set(CURLOPT_URL, root->c_str());
  options.Set(CURLOPT_NOBODY, 1L);
  Action action(*this, events, pump);
  FtpResult result = Perform(action, tellFailure);
  if (result.ok) {
    rootUrl_ = *root;
  } else {
    Close();
  }
  return result;
}

// An action without a connection, or with a remote name that could carry a second command,
// fails before anything is sent.
std::optional<FtpResult> CurlFtpClient::RefuseAction(const std::string& remoteFile,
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

FtpResult CurlFtpClient::Upload(const std::filesystem::path& localFile,
                                const std::string& remoteFile, FtpTransferMode mode,
                                FtpEvents& events, Pump& pump) {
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
  const std::string url = FtpFileUrl(rootUrl_, remoteFile);
  options.Set(CURLOPT_URL, url.c_str());
  options.Set(CURLOPT_NOBODY, 0L);
  options.Set(CURLOPT_UPLOAD, 1L);
  // In ASCII mode the bytes on the wire are counted by libcurl's conversion, not the file.
  options.Set(CURLOPT_INFILESIZE_LARGE,
              mode == FtpTransferMode::Ascii ? curl_off_t{-1} : static_cast<curl_off_t>(size));
  options.Set(CURLOPT_TRANSFERTEXT, mode == FtpTransferMode::Ascii ? 1L : 0L);
  Action action(*this, events, pump);
  action.file = &file;
  action.ascii = mode == FtpTransferMode::Ascii;
  FtpResult result = Perform(action);
  if (easy_) {
    options.Set(CURLOPT_UPLOAD, 0L);
    options.Set(CURLOPT_TRANSFERTEXT, 0L);
  }
  return result;
}

FtpResult CurlFtpClient::LongList(const std::string& remoteFile, FtpEvents& events, Pump& pump) {
  if (std::optional<FtpResult> refused = RefuseAction(remoteFile, events)) return *refused;
  const CurlOptions options = Options();
  // The server root as a folder: libcurl sends this command in place of its own LIST.
  const std::string command = "LIST " + remoteFile;
  options.Set(CURLOPT_URL, rootUrl_.c_str());
  options.Set(CURLOPT_NOBODY, 0L);
  options.Set(CURLOPT_CUSTOMREQUEST, command.c_str());
  Action action(*this, events, pump);
  FtpResult result = Perform(action);
  if (easy_) options.Set(CURLOPT_CUSTOMREQUEST, static_cast<const char*>(nullptr));
  if (std::optional<std::string> last = action.listing.TakeRest(); last && !action.failure)
    events.DirectoryEntry(*last);
  return result;
}

void CurlFtpClient::Logoff(FtpEvents& events, Pump& pump) {
  if (rootUrl_.empty()) return;
  const CurlOptions options = Options();
  // QUIT as a command of its own over the cached connection, answered while the pump runs.
  CurlSlist quit(curl_slist_append(nullptr, "QUIT"));
  if (!quit) throw std::bad_alloc();
  options.Set(CURLOPT_URL, rootUrl_.c_str());
  options.Set(CURLOPT_NOBODY, 1L);
  options.Set(CURLOPT_QUOTE, quit.get());
  options.Set(CURLOPT_TIMEOUT_MS, kQuitTimeoutMilliseconds);
  Action action(*this, events, pump);
  static_cast<void>(Perform(action));
  Close();
}

CurlOptions CurlFtpClient::Options() const {
  return CurlOptions(easy_.get(), kClientName);
}

FtpResult CurlFtpClient::Perform(Action& action, bool tellFailure) {
  CURL* easy = easy_.get();
  CURLM* multi = multi_.get();
  const CurlOptions options = Options();
  options.Set(CURLOPT_DEBUGDATA, &action);
  options.Set(CURLOPT_READDATA, &action);
  options.Set(CURLOPT_WRITEDATA, &action);
  options.Set(CURLOPT_XFERINFODATA, &action);
  errorBuffer_[0] = '\0';
  aborted_ = false;
  lastCurlCode_ = CURLE_OK;
  blockedWait_.Ran();
  // A data connection's graceful close waits inside libcurl: Skip and Cancel still act.
  sockets_.WhileClosing([&action] {
    action.PumpIfBlocked();
    return !action.Aborted();
  });

  const MultiTransferEnd end =
      RunMultiTransfer(multi, easy, &running_, aborted_, blockedWait_, action.pump);
  const std::optional<CURLcode>& result = end.result;
  const std::optional<CURLMcode>& multiFailure = end.multiFailure;
  sockets_.WhileClosing(nullptr);
  if (action.failure) {
    Close();
    std::rethrow_exception(action.failure);
  }
  if (action.started) action.events.TransferEnded();

  FtpResult outcome;
  if (aborted_) {
    Close();
    outcome = Failed(kAbortedCode, kAborted);
  } else if (multiFailure) {
    Close();
    outcome = Failed(0, curl_multi_strerror(*multiFailure));
  } else if (*result != CURLE_OK) {
    lastCurlCode_ = *result;
    if (action.replyCode >= 400) {
      outcome = Failed(action.replyCode, action.replyText);
    } else {
      outcome = Failed(0, CurlFailureText(easy, *result, errorBuffer_));
    }
  } else {
    outcome.ok = true;
  }
  if (!outcome.ok && tellFailure) action.events.Error(outcome.code, outcome.message);
  return outcome;
}

}  // namespace tavrisk
