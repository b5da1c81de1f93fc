#pragma once
// One mail and its sending: recipient, subject, body and attachments filled in by the caller,
// the program's two header lines added, the stages of the send reported to the step page and
// its failures to the run log. A failed send sets MailSendFailed; a send in progress keeps
// the session busy, so a window holding it refuses to close.

#include <filesystem>
#include <string>
#include <vector>

#include "common/prompter.hpp"
#include "common/user_text.hpp"
#include "transfer/mail_client.hpp"
#include "transfer/mail_message.hpp"
#include "transfer/mail_setup.hpp"

namespace tavrisk {

inline constexpr const char* kTransferInProgressMessage =
    UserText("Transfer in Progress.  Click Cancel button first.");
inline constexpr std::size_t kMaxSubjectLength = 255;

// Where a session's stages show.
class MailSessionView {
 public:
  virtual ~MailSessionView() = default;
  virtual void StepLine(const std::string& line) = 0;    // the report's step page
  virtual void RunLogLine(const std::string& line) = 0;  // the run log
  virtual void StatusChanged(const std::string& status) = 0;
  // The session's own bar; the main window's bar follows MainProgressChanged.
  virtual void SessionProgressChanged(int percent) = 0;
  virtual void MainProgressChanged(int percent) = 0;
  virtual void BusyChanged(bool busy) = 0;
};

// The Date and Message-ID of a mail sent now.
[[nodiscard]] MailStamp StampForNow();

class MailSession {
 public:
  // setup: the server, sender, log file, character set and encoding of the session's mails.
  MailSession(MailClient& client, MailSessionView& view, MailSetup setup);
  MailSession(const MailSession&) = delete;
  MailSession& operator=(const MailSession&) = delete;

  [[nodiscard]] const MailSetup& Setup() const { return setup_; }
  void SetSetup(const MailSetup& setup) { setup_ = setup; }
  void SetRecipient(std::string address) { recipient_ = std::move(address); }
  void SetSubject(std::string subject) { subject_ = std::move(subject); }
  [[nodiscard]] const std::string& Subject() const { return subject_; }
  [[nodiscard]] const std::string& Recipient() const { return recipient_; }
  // The subject as the mail carries it: cut to 255 characters.
  [[nodiscard]] std::string SubjectSent() const { return subject_.substr(0, kMaxSubjectLength); }
  void SetBody(std::vector<std::string> lines) { body_ = std::move(lines); }
  void AddAttachment(std::filesystem::path file) { attachments_.push_back(std::move(file)); }

  // The message the session sends: the program's header lines, the subject cut to 255
  // characters, the setup's sender, character set and encoding.
  [[nodiscard]] MailMessage Message() const;
  // Sends and returns the client's result. Throws FileReadError when an attachment cannot be
  // read; nothing is sent then.
  MailResult Send(Pump& pump, const MailStamp& stamp);
  [[nodiscard]] bool MailSendFailed() const { return mailSendFailed_; }
  [[nodiscard]] bool Busy() const { return busy_; }
  // From the pump: the send in progress ends at once.
  void Cancel();
  // A window holding the session may close unless a send is in progress, which is told.
  [[nodiscard]] bool MayClose(Prompter& prompter) const;

 private:
  class Events;

  MailClient& client_;
  MailSessionView& view_;
  MailSetup setup_;
  std::string recipient_;
  std::string subject_;
  std::vector<std::string> body_;
  std::vector<std::filesystem::path> attachments_;
  bool mailSendFailed_ = false;
  bool busy_ = false;
};

}  // namespace tavrisk
