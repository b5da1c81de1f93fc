#pragma once
// The mail client of the run over libcurl's multi interface: one connection per message
// (greeting, EHLO or HELO, MAIL FROM, RCPT TO, DATA, the message, QUIT), over TLS from the
// first byte for an smtps server. The pump is called between short waits; Cancel ends the
// wait at once and closes the connection without a word to the server.

#include <curl/curl.h>

#include <chrono>
#include <optional>
#include <string>

#include "net/blocked_wait_pump.hpp"
#include "net/curl_handles.hpp"
#include "net/curl_options.hpp"
#include "net/open_sockets.hpp"
#include "transfer/mail_client.hpp"

namespace tavrisk {

class CurlSmtpClient final : public MailClient {
 public:
  static constexpr std::chrono::seconds kDefaultReplyTimeout{60};

  // replyTimeout: how long the server may keep an answer back (or stop taking the message)
  // before the send fails with "Operation timed out"; also the connect and TLS handshake
  // time-out. An envelope's own replyTimeoutSeconds takes its place for that mail.
  explicit CurlSmtpClient(std::chrono::seconds replyTimeout = kDefaultReplyTimeout);
  ~CurlSmtpClient() override;
  CurlSmtpClient(const CurlSmtpClient&) = delete;
  CurlSmtpClient& operator=(const CurlSmtpClient&) = delete;

  // Events of a good send: Opening, Preparing, Sending, Progress..., MailSent, Closing,
  // Closed. A failure: Error (after AddressRejected for a refused recipient), then Closed; a
  // server, sender or recipient that cannot be sent raises only Error, before any traffic. A
  // cancel: Cancelled, then Closed. An exception thrown by a handler ends the send, closes the
  // connection and leaves Send.
  [[nodiscard]] MailResult Send(const MailEnvelope& envelope, const std::string& message,
                                MailEvents& events, Pump& pump) override;
  // From the pump or an event handler during a send; nothing to do otherwise. After the
  // server accepted the message it only cuts the QUIT short.
  void Cancel() override;

  struct Transfer;  // the state of one libcurl transfer, shared with its callbacks

 private:
  // How a transfer ended: libcurl's result, the multi handle's own failure, or neither when
  // it was stopped (cancelled, or a handler threw).
  struct Outcome {
    std::optional<CURLcode> result;
    std::optional<CURLMcode> multiFailure;
  };

  void Open(const std::string& url, const MailEnvelope& envelope,
            std::chrono::seconds replyTimeout);
  // Runs the transfer on the multi handle, calling the pump between short waits.
  [[nodiscard]] Outcome Run(Transfer& transfer);
  void Quit(Transfer& transfer);
  [[nodiscard]] CurlOptions Options() const;
  // Shuts the connection's sockets and frees the handles: a close never waits on the server.
  void Close();

  std::chrono::seconds replyTimeout_;
  // So Close can shut the connection's sockets before libcurl says goodbye; the QUIT refuses
  // new ones (it goes over the mail's connection or not at all).
  OpenSockets sockets_;
  // Declared before the handles: libcurl writes it until they are cleaned up.
  char errorBuffer_[CURL_ERROR_SIZE] = {};
  CurlSlist recipients_;
  CurlEasy easy_;
  CurlMulti multi_;
  bool sending_ = false;    // within Send
  bool running_ = false;    // within Run
  bool stopping_ = false;   // the running transfer is to end: cancelled, or a handler threw
  bool cancelled_ = false;  // Cancel was called during this send
  BlockedWaitPump blockedWait_;
};

}  // namespace tavrisk
