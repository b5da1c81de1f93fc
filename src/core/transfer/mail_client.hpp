#pragma once
// What the mail session asks of a mail client: one composed message sent over SMTP (greeting,
// EHLO or HELO, "MAIL FROM:<sender>", "RCPT TO:<recipient>", DATA, the message, QUIT), every
// stage reported as it passes, a refused recipient named, and a cancel that works from the
// pump.

#include <cstdint>
#include <filesystem>
#include <string>

#include "common/secret_memory.hpp"
#include "common/settings.hpp"
#include "transfer/pump.hpp"

namespace tavrisk {

// The session's handlers of the client's events, in the order a good send raises them:
// Opening, Preparing, Sending, Progress..., MailSent, Closing, Closed. A failed send ends
// with Error (after AddressRejected for a refused recipient), then Closed; a cancelled one
// with Cancelled, then Closed. A server, sender or recipient that cannot be sent raises only
// Error, before any traffic.
class MailEvents {
 public:
  virtual ~MailEvents() = default;
  virtual void Opening() = 0;    // connecting to the server
  virtual void Preparing() = 0;  // connected and greeted: the envelope goes out
  virtual void Sending() = 0;    // DATA accepted: the message goes out
  // Of the message's bytes, percent and count sent so far.
  virtual void Progress(int percent, std::uint64_t bytes) = 0;
  virtual void MailSent() = 0;   // the server accepted the message
  virtual void Closing() = 0;    // QUIT on its way, after MailSent
  virtual void Closed() = 0;     // the connection is closed (also after a failure)
  virtual void Cancelled() = 0;  // Cancel ended the send
  // A failed send: the server's refusing reply line, code included ("554 5.7.1 Rejected"),
  // or the client's own text for a connection that failed or timed out ("Connection
  // refused", "Operation timed out"). Not raised for a cancel.
  virtual void Error(const std::string& message) = 0;
  // The server refused the recipient; an Error with the server's refusing reply line follows.
  virtual void AddressRejected(const std::string& address) = 0;
};

// Secure submission, off by default: STARTTLS before the envelope (the server's certificate
// checked against the system's authorities or caFile, a PEM file), and a log-on (AUTH) with
// the user name and password. A server given as "smtps://host[:port]" or on port 465 speaks
// TLS from the first byte, with the same checks, whatever startTls says. A log-on is only ever
// sent over TLS: a user name without either fails before any traffic. The password never
// appears in the protocol log.
struct MailSecurity {
  ~MailSecurity() { WipeSecret(password); }  // each mail's copy goes with it
  bool startTls = false;
  std::string user = {};  // empty: no log-on
  std::string password = {};
  std::string caFile = {};
};

// For a mail whose stages nobody watches: only whether it failed, and the first error's text.
class FailureOnlyMailEvents final : public MailEvents {
 public:
  bool failed = false;
  std::string error;
  void Opening() override {}
  void Preparing() override {}
  void Sending() override {}
  void Progress(int, std::uint64_t) override {}
  void MailSent() override {}
  void Closing() override {}
  void Closed() override {}
  void Cancelled() override { failed = true; }
  void Error(const std::string& message) override {
    failed = true;
    if (error.empty()) error = message;
  }
  void AddressRejected(const std::string&) override { failed = true; }
};

struct MailEnvelope {
  // A host name, optionally ":" and a port (default 25); "smtp://" or "smtps://" before it
  // (smtps: TLS from the first byte, default port 465).
  std::string server;
  std::string sender;     // "MAIL FROM:<sender>"
  std::string recipient;  // "RCPT TO:<recipient>"
  // The protocol log: every command and reply line appended to this file. Empty: none.
  std::filesystem::path logFile;
  MailSecurity security = {};
  // The whole mail, from the connect to the server's last answer, ends timed out after this
  // many seconds.
  int deadlineSeconds = kDefaultTransferDeadlineSeconds;
  // The longest any one wait may take (the connect, the TLS handshake, each answer of the
  // server, the message's progress) before the send fails with "Operation timed out": the
  // settings' HTTPTimeOut. 0: the client's own.
  int replyTimeoutSeconds = 0;
};

struct MailResult {
  bool ok = false;
  bool cancelled = false;
  std::string message;  // the failure's text; "Operation has been canceled" for a cancel
};

class MailClient {
 public:
  virtual ~MailClient() = default;
  // Sends the message (its lines ended by CR LF, as ComposeMail makes it) and closes the
  // connection, waiting for each answer while it calls pump.RunPending().
  [[nodiscard]] virtual MailResult Send(const MailEnvelope& envelope, const std::string& message,
                                        MailEvents& events, Pump& pump) = 0;
  // From the pump or an event handler: the running send ends at once and the connection is
  // closed, without a word to the server. Nothing to do when no send is running; after the
  // server accepted the message it only cuts the QUIT short (the send stays a success).
  virtual void Cancel() = 0;
};

}  // namespace tavrisk
