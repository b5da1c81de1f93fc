#include "net/curl_smtp_client.hpp"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <exception>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "common/unique_fd.hpp"
#include "net/curl_error_text.hpp"
#include "net/handler_failure.hpp"
#include "net/protocol_lines.hpp"
#include "net/smtp_url.hpp"

namespace tavrisk {

namespace {

constexpr int kPollMilliseconds = 50;
constexpr const char* kCancelled = "Operation has been canceled";
constexpr const char* kClientName = "Mail client";
// The answer to QUIT after an accepted mail changes nothing: it is not waited for long.
constexpr std::chrono::seconds kQuitWait{5};

}  // namespace

struct CurlSmtpClient::Transfer {
  Transfer(CurlSmtpClient& c, MailEvents& e, Pump& p, const MailEnvelope& m, int log)
      : client(c), events(e), pump(p), envelope(m), logFd(log) {}
  CurlSmtpClient& client;
  MailEvents& events;
  Pump& pump;
  const MailEnvelope& envelope;
  int logFd;                   // the protocol log, or -1
  std::exception_ptr failure;  // thrown by an event handler or the pump inside a callback

  // The message being sent; none for the QUIT.
  const std::string* message = nullptr;
  std::size_t offset = 0;
  // The mail's transfer starts with the server's greeting; the QUIT's does not.
  bool awaitingGreeting = false;
  // Protocol lines not yet ended by their line break.
  LineAssembler linesOut;
  LineAssembler linesIn;
  std::string lastCommand;
  // Between "AUTH" and its last reply: what the client says is credentials.
  bool authenticating = false;
  int lastCode = 0;       // of the last reply that ended
  std::string lastReply;  // its final line, code and text
  // The longest the server may stay silent (or stop taking the message); then the
  // transfer ends, timed out.
  std::chrono::seconds idleLimit{kDefaultReplyTimeout};
  std::chrono::steady_clock::time_point lastActivity = std::chrono::steady_clock::now();
  bool timedOut = false;

  [[nodiscard]] bool IdleTooLong() {
    if (std::chrono::steady_clock::now() - lastActivity < idleLimit) return false;
    timedOut = true;
    return true;
  }

  [[nodiscard]] bool Stopping() const { return client.stopping_; }

  // Runs an event handler; what it throws waits for the loop, which ends the transfer.
  template <typename Call>
  void Raise(Call call) {
    if (HandlerThrew(failure, call)) client.stopping_ = true;
  }

  // Inside libcurl's own waits the loop cannot call the pump, so a callback does.
  void PumpIfBlocked() {
    client.blockedWait_.RunIfDue([&] { Raise([&] { pump.RunPending(); }); });
  }

  void Log(std::string_view prefix, std::string_view line) const {
    if (logFd < 0) return;
    std::string text;
    text.append(prefix).append(line).append("\r\n");
    std::string_view rest = text;
    // A log that cannot be written does not stop the mail.
    while (!rest.empty()) {
      const ssize_t written = ::write(logFd, rest.data(), rest.size());
      if (written < 0 && errno == EINTR) continue;
      if (written <= 0) return;
      rest.remove_prefix(static_cast<std::size_t>(written));
    }
  }
};

namespace {

using Transfer = CurlSmtpClient::Transfer;

bool StartsWithIgnoringCase(std::string_view text, std::string_view start) {
  if (text.size() < start.size()) return false;
  return std::equal(start.begin(), start.end(), text.begin(), [](char a, char b) {
    const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c; };
    return lower(a) == lower(b);
  });
}

// The log-on's credentials never reach the log: "AUTH PLAIN *", and "*" for each answer
// to the server's challenges.
std::string Loggable(Transfer& transfer, const std::string& line) {
  if (StartsWithIgnoringCase(line, "AUTH ")) {
    transfer.authenticating = true;
    const std::size_t end = line.find(' ', 5);
    return line.substr(0, end) + " *";
  }
  return transfer.authenticating ? "*" : line;
}

void Command(Transfer& transfer, const std::string& line) {
  const std::string shown = Loggable(transfer, line);
  transfer.lastCommand = shown;
  transfer.Log("C: ", shown);
}

void Reply(Transfer& transfer, const std::string& line) {
  transfer.Log("S: ", line);
  const std::optional<int> code = FinalReplyCode(line);
  // libcurl says QUIT itself when it closes a connection after a refusal; the refusal is
  // what the failure reports.
  if (code && *code != 334) transfer.authenticating = false;
  if (!code || transfer.lastCommand == "QUIT") return;
  transfer.lastCode = *code;
  transfer.lastReply = line;
  MailEvents& events = transfer.events;
  if (transfer.awaitingGreeting) {
    transfer.awaitingGreeting = false;
    if (*code / 100 == 2) transfer.Raise([&] { events.Preparing(); });
  } else if (transfer.lastCommand == "DATA" && *code == 354) {
    transfer.Raise([&] { events.Sending(); });
  } else if (StartsWithIgnoringCase(transfer.lastCommand, "RCPT TO:") && *code >= 400) {
    transfer.Raise([&] { events.AddressRejected(transfer.envelope.recipient); });
  }
}

int Debug(CURL*, curl_infotype type, char* data, std::size_t size, void* user) {
  auto& transfer = *static_cast<Transfer*>(user);
  const std::string_view text(data, size);
  if (type != CURLINFO_TEXT) transfer.lastActivity = std::chrono::steady_clock::now();
  if (type == CURLINFO_HEADER_OUT) {
    transfer.linesOut.Feed(text, [&](const std::string& line) { Command(transfer, line); });
  } else if (type == CURLINFO_HEADER_IN) {
    transfer.linesIn.Feed(text, [&](const std::string& line) { Reply(transfer, line); });
  }
  // The message itself (CURLINFO_DATA_OUT) and libcurl's notes stay out of the log.
  return 0;
}

std::size_t ReadMessage(char* buffer, std::size_t size, std::size_t count, void* user) {
  auto& transfer = *static_cast<Transfer*>(user);
  if (transfer.Stopping() || transfer.message == nullptr) return CURL_READFUNC_ABORT;
  const std::string& message = *transfer.message;
  const std::size_t length = std::min(size * count, message.size() - transfer.offset);
  std::copy_n(message.data() + transfer.offset, length, buffer);
  transfer.offset += length;
  if (length > 0) {
    const int percent =
        message.empty() ? 100 : static_cast<int>(transfer.offset * 100 / message.size());
    transfer.Raise([&] { transfer.events.Progress(percent, transfer.offset); });
  }
  return length;
}

int Progress(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
  auto& transfer = *static_cast<Transfer*>(user);
  if (!transfer.Stopping()) transfer.PumpIfBlocked();
  // libcurl's own waits (the answer to the message's final ".") keep to the same limit.
  return transfer.Stopping() || transfer.IdleTooLong() ? 1 : 0;
}

// Discards what a command's reply would write as data (there is none to keep).
std::size_t Discard(char*, std::size_t size, std::size_t count, void*) {
  return size * count;
}

// The protocol log, appended to; a new file is the user's alone. None when it cannot open.
UniqueFd OpenLog(const std::filesystem::path& file) {
  if (file.empty()) return UniqueFd();
  return UniqueFd(::open(file.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC | O_NOCTTY, 0600));
}

MailResult Failed(std::string text) {
  return MailResult{false, false, std::move(text)};
}

}  // namespace

CurlSmtpClient::CurlSmtpClient(std::chrono::seconds replyTimeout) : replyTimeout_(replyTimeout) {
  EnsureCurlStarted();
}

CurlSmtpClient::~CurlSmtpClient() {
  Close();
}

void CurlSmtpClient::Cancel() {
  if (!sending_) return;
  cancelled_ = true;
  stopping_ = true;
  if (running_) curl_multi_wakeup(multi_.get());
}

void CurlSmtpClient::Close() {
  // A shut socket makes libcurl's own QUIT on closing fail at once instead of waiting for a
  // server that may not answer.
  sockets_.ShutAll();
  multi_.reset();
  easy_.reset();
  recipients_.reset();
  sockets_.RefuseNew(false);
}

void CurlSmtpClient::Open(const std::string& url, const MailEnvelope& envelope,
                          std::chrono::seconds replyTimeout) {
  easy_.reset(curl_easy_init());
  multi_.reset(curl_multi_init());
  recipients_.reset(curl_slist_append(nullptr, ("<" + envelope.recipient + ">").c_str()));
  if (!easy_ || !multi_ || !recipients_)
    throw std::runtime_error("The mail client could not start");
  const long seconds = static_cast<long>(replyTimeout.count());
  const bool implicitTls = IsImplicitTlsUrl(url);
  const CurlOptions options = Options();
  // The connect time-out also bounds the TLS handshake of an smtps server.
  SetDirectConnection(options, errorBuffer_, implicitTls ? "smtps" : "smtp", seconds);
  options.Set(CURLOPT_SERVER_RESPONSE_TIMEOUT, seconds);
  // A server that stops taking the message times out like one that keeps an answer back.
  options.Set(CURLOPT_LOW_SPEED_LIMIT, 1L);
  options.Set(CURLOPT_LOW_SPEED_TIME, seconds);
  options.Set(CURLOPT_TIMEOUT, static_cast<long>(std::max(1, envelope.deadlineSeconds)));
  options.Set(CURLOPT_URL, url.c_str());
  options.Set(CURLOPT_MAIL_FROM, ("<" + envelope.sender + ">").c_str());
  options.Set(CURLOPT_MAIL_RCPT, recipients_.get());
  // No size is given, so MAIL FROM carries no SIZE=; libcurl stuffs dots and ends with ".".
  options.Set(CURLOPT_UPLOAD, 1L);
  options.Set(CURLOPT_READFUNCTION, ReadMessage);
  options.Set(CURLOPT_WRITEFUNCTION, Discard);
  options.Set(CURLOPT_VERBOSE, 1L);  // feeds Debug; it prints nothing itself
  options.Set(CURLOPT_DEBUGFUNCTION, Debug);
  options.Set(CURLOPT_NOPROGRESS, 0L);
  options.Set(CURLOPT_XFERINFOFUNCTION, Progress);
  sockets_.Attach(options);
  const MailSecurity& security = envelope.security;
  if (implicitTls || security.startTls) {
    // TLS from the first byte, or STARTTLS or no mail at all; the certificate is always
    // checked.
    if (!implicitTls) options.Set(CURLOPT_USE_SSL, static_cast<long>(CURLUSESSL_ALL));
    SetPeerVerification(options, security.caFile);
    SetLogon(options, security.user, security.password);
  }
}

MailResult CurlSmtpClient::Send(const MailEnvelope& envelope, const std::string& message,
                                MailEvents& events, Pump& pump) {
  Close();
  cancelled_ = false;
  stopping_ = false;
  const std::optional<std::string> url = SmtpUrl(envelope.server);
  std::string refusal;
  if (!url) {
    refusal = "Invalid mail server address";
  } else if (!IsSendableMailAddress(envelope.sender)) {
    refusal = "Invalid sender address";
  } else if (envelope.recipient.empty() || !IsSendableMailAddress(envelope.recipient)) {
    refusal = "Invalid recipient address";
  } else if (!envelope.security.user.empty() && !envelope.security.startTls &&
             !IsImplicitTlsUrl(*url)) {
    // The password would cross the network in the clear.
    refusal = "A log-on at the mail server needs STARTTLS";
  }
  if (!refusal.empty()) {
    events.Error(refusal);
    return Failed(refusal);
  }

  // Whatever way Send is left, the connection does not outlive it.
  struct Closer {
    CurlSmtpClient& client;
    ~Closer() {
      client.Close();
      client.sending_ = false;
    }
  } closer{*this};
  sending_ = true;
  const std::chrono::seconds replyTimeout = envelope.replyTimeoutSeconds > 0
                                                ? std::chrono::seconds(envelope.replyTimeoutSeconds)
                                                : replyTimeout_;
  const UniqueFd log = OpenLog(envelope.logFile);
  Open(*url, envelope, replyTimeout);
  Transfer transfer(*this, events, pump, envelope, log.get());
  transfer.message = &message;
  transfer.awaitingGreeting = true;
  transfer.idleLimit = replyTimeout;

  events.Opening();
  const Outcome outcome = Run(transfer);
  if (transfer.failure) {
    Close();
    std::rethrow_exception(transfer.failure);
  }
  // A cancel that came after the server accepted the message changes nothing: it was sent.
  const bool accepted = !outcome.multiFailure && outcome.result == CURLE_OK;
  if (!accepted && cancelled_) {
    Close();
    events.Cancelled();
    events.Closed();
    return MailResult{false, true, kCancelled};
  }
  if (!accepted) {
    std::string text;
    if (outcome.multiFailure) {
      text = curl_multi_strerror(*outcome.multiFailure);
    } else if (transfer.timedOut) {
      text = "Operation timed out";
    } else if (transfer.lastCode >= 400) {
      text = transfer.lastReply;
    } else {
      text = CurlFailureText(easy_.get(), outcome.result.value_or(CURLE_ABORTED_BY_CALLBACK),
                             errorBuffer_);
    }
    Close();
    events.Error(text);
    events.Closed();
    return Failed(text);
  }

  events.MailSent();
  events.Closing();
  Transfer quit(*this, events, pump, envelope, log.get());
  quit.idleLimit = std::min(kQuitWait, replyTimeout);
  Quit(quit);
  Close();
  if (quit.failure) std::rethrow_exception(quit.failure);
  events.Closed();
  return MailResult{true, false, {}};
}

void CurlSmtpClient::Quit(Transfer& transfer) {
  // "QUIT" as a command of its own over the mail's connection, answered while the pump runs;
  // its outcome changes nothing, the server already has the message.
  const CurlOptions options = Options();
  options.Set(CURLOPT_UPLOAD, 0L);
  options.Set(CURLOPT_MAIL_RCPT, static_cast<curl_slist*>(nullptr));
  options.Set(CURLOPT_NOBODY, 1L);
  options.Set(CURLOPT_CUSTOMREQUEST, "QUIT");
  options.Set(CURLOPT_TIMEOUT, static_cast<long>(transfer.idleLimit.count()));
  sockets_.RefuseNew(true);
  static_cast<void>(Run(transfer));
  sockets_.RefuseNew(false);
}

CurlOptions CurlSmtpClient::Options() const {
  return CurlOptions(easy_.get(), kClientName);
}

CurlSmtpClient::Outcome CurlSmtpClient::Run(Transfer& transfer) {
  CURL* easy = easy_.get();
  CURLM* multi = multi_.get();
  const CurlOptions options = Options();
  options.Set(CURLOPT_DEBUGDATA, &transfer);
  options.Set(CURLOPT_READDATA, &transfer);
  options.Set(CURLOPT_XFERINFODATA, &transfer);
  errorBuffer_[0] = '\0';

  Outcome outcome;
  // Taken out unfinished, the transfer's connection is closed without a word to the server.
  const CurlMultiAttachment attachment(multi, easy, &running_);
  blockedWait_.Ran();
  while (!stopping_) {
    int left = 0;
    CURLMcode code = curl_multi_perform(multi, &left);
    if (code == CURLM_OK) outcome.result = FinishedResult(multi);
    if (code == CURLM_OK && !outcome.result && !stopping_) {
      code = curl_multi_poll(multi, nullptr, 0, kPollMilliseconds, nullptr);
    }
    if (code != CURLM_OK) {
      outcome.multiFailure = code;
      break;
    }
    if (outcome.result || stopping_ || transfer.IdleTooLong()) break;
    blockedWait_.Ran();
    transfer.pump.RunPending();
  }
  return outcome;
}

}  // namespace tavrisk
