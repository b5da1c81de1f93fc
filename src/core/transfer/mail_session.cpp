/*
 * Stamps a mail with date, Message-ID and boundary, and drives one send from stored fields to the
 * mail client's result. Send builds a MailMessage, composes its whole text, then hands envelope
 * and text to the client, whose events come back through Events to the view. While the pump runs
 * inside that call, Cancel and MayClose consult busy_; mailSendFailed_ is cleared by Send and set
 * by the events. Client and view are held by reference and must outlive the session.
 */
#include "transfer/mail_session.hpp"

#include "common/user_text.hpp"

#include <sodium.h>
#include <unistd.h>

#include <array>
#include <chrono>
#include <ctime>
#include <random>

#include "common/product.hpp"

namespace tavrisk {

namespace {
// Indexed by tm_wday and tm_mon, which count from 0 at Sunday and January, so the order of both
// tables is fixed.
constexpr std::array<const char*, 7> kDays = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
constexpr std::array<const char*, 12> kMonths = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                 "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

// Takes 0 to 99: 7 gives "07", as 7 / 10 is 0 and 7 % 10 is 7.
std::string TwoDigits(int value) {
  return std::string(1, static_cast<char>('0' + value / 10)) + static_cast<char>('0' + value % 10);
}
}  // namespace

// The date in the English form mail wants whatever the user's locale, with the local offset.
MailStamp StampForNow() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  // Seconds east of UTC become minutes, and the sign is set aside so the divisions work on the
  // size alone: -12600 gives -210, then 3 hours and 30 minutes, written "-0330".
  const long offset = local.tm_gmtoff / 60;
  const long hours = (offset < 0 ? -offset : offset) / 60;
  const long minutes = (offset < 0 ? -offset : offset) % 60;
  MailStamp stamp;
  stamp.date =
      std::string(kDays[static_cast<std::size_t>(local.tm_wday)]) + ", " +
      std::to_string(local.tm_mday) + " " + kMonths[static_cast<std::size_t>(local.tm_mon)] + " " +
      std::to_string(local.tm_year + 1900) + " " + TwoDigits(local.tm_hour) + ":" +
      TwoDigits(local.tm_min) + ":" + TwoDigits(local.tm_sec) + " " + (offset < 0 ? "-" : "+") +
      TwoDigits(static_cast<int>(hours)) + TwoDigits(static_cast<int>(minutes));
  std::random_device random;
  const auto micros = std::chrono::duration_cast<std::chrono::microseconds>(
                          std::chrono::system_clock::now().time_since_epoch())
                          .count();
  // Zeroed, and one byte longer than gethostname is told, so a name cut to fit still ends in a
  // null.
  char host[256] = {};
  std::string hostName =
      gethostname(host, sizeof host - 1) == 0 && host[0] != '\0' ? host : "tavrisk";
  // These characters would break the "<left@right>" form, so "my host" becomes "my-host". The cast
  // stops bytes from 0x80 up comparing as negative; they pass unchanged.
  for (char& c : hostName)
    if (c == '<' || c == '>' || c == '@' || static_cast<unsigned char>(c) <= ' ') c = '-';
  stamp.messageId =
      "<" + std::to_string(micros) + "." + std::to_string(random()) + "@" + hostName + ">";
  // 128 random bits: a boundary new to every mail. Without a random source the composer makes
  // one from the stamp.
  if (sodium_init() >= 0) {
    unsigned char bits[16];
    randombytes_buf(bits, sizeof bits);
    // Two hex digits a byte and the terminator: 33 characters for 16 bytes.
    char hex[sizeof bits * 2 + 1];
    sodium_bin2hex(hex, sizeof hex, bits, sizeof bits);
    stamp.boundary = hex;
  }
  return stamp;
}

// Lives for one Send, so addressRejected_ starts false with each mail. Cancelled leaves
// mailSendFailed_ alone: a cancelled send is not by itself a failed one.
class MailSession::Events final : public MailEvents {
 public:
  explicit Events(MailSession& session) : session_(session), view_(session.view_) {}

  void Opening() override { Stage("Opening SMTP Connection", UserText("Opening connection")); }
  void Preparing() override { Stage("Preparing Message", UserText("Preparing message")); }
  void Sending() override { Stage("Sending Message", UserText("Sending message")); }
  void Progress(int percent, std::uint64_t) override {
    view_.SessionProgressChanged(percent);
    view_.MainProgressChanged(percent);
  }
  void MailSent() override {
    view_.StepLine("Mail Sent");
    view_.SessionProgressChanged(0);
    view_.MainProgressChanged(0);
  }
  void Closing() override { Stage("Closing Connection", UserText("Closing connection")); }
  void Closed() override {
    Stage("Connection Closed", UserText("Connection closed"));
    view_.MainProgressChanged(0);
  }
  void Cancelled() override {
    Stage("MailSend Operation Canceled!", UserText("Operation has been canceled"));
  }
  // A refusal followed by "451 Greylisted" leaves three run log lines: the refused address, the
  // reply, then "SMTP Error". Without a refusal just the last is logged, and the message shows on
  // the step page and status.
  void Error(const std::string& message) override {
    view_.StepLine("ERROR -> " + message);
    view_.StatusChanged(message);
    // The refusal of a recipient is the server's reply line ("530 Authentication required",
    // "451 Greylisted"): the run log names it after the line that says an address was refused.
    if (addressRejected_) view_.RunLogLine(message);
    addressRejected_ = false;
    view_.RunLogLine("SMTP Error");
    session_.mailSendFailed_ = true;
  }
  void AddressRejected(const std::string&) override {
    const std::string line = "ERROR -> Address Rejected By Server";
    view_.StepLine(line);
    view_.RunLogLine(line);
    addressRejected_ = true;
    // Set here too, so a refusal counts as a failure whether or not an Error follows.
    session_.mailSendFailed_ = true;
  }

 private:
  void Stage(const std::string& line, const std::string& status) {
    view_.StepLine(line);
    view_.StatusChanged(status);
  }

  MailSession& session_;
  MailSessionView& view_;
  bool addressRejected_ = false;  // the error that follows is the refusal's
};

MailSession::MailSession(MailClient& client, MailSessionView& view, MailSetup setup)
    : client_(client), view_(view), setup_(std::move(setup)) {}

// Reply-To and the name-as-comment form keep their defaults, so the mail goes out without the one
// and as "From: name <address>".
MailMessage MailSession::Message() const {
  MailMessage message;
  message.extraHeaders = {{"X-Mailer", kProductTitle}, {"X-Tavrisk", kMailNotice}};
  message.senderAddress = setup_.address;
  message.senderName = setup_.name;
  message.recipient = recipient_;
  message.subject = SubjectSent();
  message.body = body_;
  message.attachments = attachments_;
  message.charSet = setup_.charSet;
  message.encoding = setup_.encoding;
  return message;
}

MailResult MailSession::Send(Pump& pump, const MailStamp& stamp) {
  mailSendFailed_ = false;
  const MailMessage message = Message();
  // Composed before anything is shown busy: an attachment that cannot be read sends nothing.
  const std::string text = ComposeMail(message, stamp);
  const MailEnvelope envelope{setup_.server,
                              setup_.address,
                              recipient_,
                              setup_.logFile,
                              setup_.security,
                              setup_.deadlineSeconds,
                              setup_.replyTimeoutSeconds};
  busy_ = true;
  view_.BusyChanged(true);
  // A destructor clears the busy state, so it also ends when the client throws. The flag drops
  // before the view is told, so a view that asks Busy() from BusyChanged already sees false.
  struct LeaveBusy {
    MailSession& session;
    ~LeaveBusy() {
      session.busy_ = false;
      session.view_.BusyChanged(false);
    }
  } leave{*this};
  Events events(*this);
  return client_.Send(envelope, text, events, pump);
}

void MailSession::Cancel() {
  // Outside a send this does nothing, so a late click does not reach the client.
  if (busy_) client_.Cancel();
}

bool MailSession::MayClose(Prompter& prompter) const {
  if (!busy_) return true;
  prompter.Error(kTransferInProgressMessage);
  return false;
}

}  // namespace tavrisk
