/*
 * Asks Simtel by mail for upload instructions and handles the password that comes of it. Initial
 * fills the form from the settings, SendRequest checks it, wraps the description, sends the mail
 * and stores the sender's details back. Posting to the two Simtel sites is stopped after a request
 * was sent and when the password dialog ends without a password. AcceptPassword instead hands a
 * password to the site builder and has it written.
 */
#include "partners/simtel_request.hpp"

#include "common/product.hpp"
#include "common/text_file.hpp"
#include "common/text_utils.hpp"
#include "engines/simtel_password.hpp"
#include "transfer/mail_session.hpp"

namespace tavrisk {

namespace {
constexpr std::size_t kDescriptionWidth = 72;

const char* StatusText(SimtelStatus status) {
  switch (status) {
    case SimtelStatus::Shareware:
      return "Status: Shareware";
    case SimtelStatus::Freeware:
      return "Status: Freeware";
    case SimtelStatus::Demo:
      return "Status: Demo";
    case SimtelStatus::PublicDomain:
      return "Status: Public Domain";
  }
  // Reached only by a value outside the enumeration; the switch has no default, so a compiler can
  // warn when a new status lacks its text.
  return "";
}

}  // namespace

// The caller must use the returned platform, not the clicked one: MsDos and WinNt explain
// themselves and become Win95, and other choices come back unchanged without a message.
SimtelPlatform ChooseSimtelPlatform(SimtelPlatform clicked, Prompter& prompter) {
  switch (clicked) {
    case SimtelPlatform::MsDos:
      prompter.Information(kSimtelDosMessage);
      return SimtelPlatform::Win95;
    case SimtelPlatform::WinNt:
      prompter.Information(kSimtelNtMessage);
      return SimtelPlatform::Win95;
    default:
      return clicked;
  }
}

void CheckSimtelFullNameCharacter(char typed, Prompter& prompter) {
  // Only tells the user; the typed character is not refused here.
  if (typed == '.' || typed == '(') prompter.Information(kSimtelFullNameMessage);
}

std::vector<std::string> SimtelRequestBody(const SimtelRequest& r) {
  std::vector<std::string> body;
  if (r.uploadedBefore) {
    body.push_back("Note: This user requires updated upload instructions.");
    body.emplace_back();
  }
  body.push_back("Application Name: " + r.application);
  // A platform other than these two adds no line, so the caller passes what ChooseSimtelPlatform
  // returned.
  if (r.platform == SimtelPlatform::Win95) body.push_back("Platform: Win95/98");
  if (r.platform == SimtelPlatform::Win31) body.push_back("Platform: Win3.x");
  body.emplace_back();
  // SplitLines gives one body entry per wrapped line, so the body holds the description as
  // separate lines and not as one string with breaks inside.
  for (std::string& line : SplitLines(WrapText(r.description, kDescriptionWidth)))
    body.push_back(std::move(line));
  body.emplace_back();
  body.push_back(StatusText(r.status));
  body.emplace_back();
  body.push_back("Request for upload instructions by:");
  body.push_back(r.fullName);
  body.push_back(r.replyTo);
  body.push_back("HomePage: " + r.homePage);
  body.emplace_back();
  body.push_back("This Tavrisk user has indicated that he/she is");
  body.push_back("the author or the author's authorized agent.");
  body.emplace_back();
  body.emplace_back();
  body.push_back("==");
  body.push_back("Request processed through Tavrisk");
  return body;
}

MailMessage SimtelRequestMail(const SimtelRequest& r, const std::string& mailbox) {
  MailMessage message;
  message.extraHeaders = {{"X-Mailer", kProductTitle}};
  message.senderAddress = r.replyTo;
  message.senderName = r.fullName;
  message.nameAsComment = true;
  message.replyTo = r.replyTo;
  message.recipient = mailbox;
  message.subject = "Simtel Upload Request - " + r.application;
  message.body = SimtelRequestBody(r);
  return message;
}

SimtelPasswordRequest::SimtelPasswordRequest(SiteBuilder& builder, SiteListService& siteList,
                                             SettingsStore& settings, Prompter& prompter)
    : builder_(builder), siteList_(siteList), settings_(settings), prompter_(prompter) {}

// Only the three stored values are filled; the other fields keep the defaults of SimtelRequest.
SimtelRequest SimtelPasswordRequest::Initial() const {
  SimtelRequest request;
  request.fullName = settings_.Values().NAME;
  request.replyTo = settings_.Values().EMAIL;
  request.smtpServer = settings_.Values().SMTP;
  return request;
}

bool SimtelPasswordRequest::SendRequest(SimtelRequest& r, MailClient& client, Pump& pump) {
  // The home page is not among the required fields; when it is empty the mail still has its
  // HomePage line, with nothing after the colon.
  if (r.fullName.empty() || r.replyTo.empty() || r.smtpServer.empty() || r.description.empty() ||
      r.application.empty()) {
    prompter_.Information(kSimtelFieldsMissingMessage);
    return false;
  }
  if (!r.author) {
    prompter_.Information(kSimtelAuthorMessage);
    return false;
  }
  // The dialog shows the description as it was sent.
  std::string wrapped = WrapText(r.description, kDescriptionWidth);
  while (wrapped.size() >= 2 && wrapped.ends_with("\r\n")) wrapped.resize(wrapped.size() - 2);
  // Line breaks at the end were cut in pairs of CR and LF, so "abc" with two of them behind it is
  // just "abc". This is done before the mail is built and stays in the caller's form even when the
  // send fails.
  r.description = wrapped;

  const MailMessage message = SimtelRequestMail(r, settings_.Values().SimtelRequestMailbox);
  FailureOnlyMailEvents events;
  const MailResult result = client.Send(MailEnvelope{r.smtpServer,
                                                     r.replyTo,
                                                     message.recipient,
                                                     {},
                                                     MailSecurityOf(settings_.Values()),
                                                     kDefaultTransferDeadlineSeconds,
                                                     settings_.Values().HTTPTimeOut},
                                        ComposeMail(message, StampForNow()), events, pump);
  if (!result.ok) {
    // The text gathered by the events is preferred; the result's own message is used when they
    // recorded none.
    prompter_.Error(events.error.empty() ? result.message : events.error);
    return false;
  }
  prompter_.Information(kSimtelRequestSentMessage);
  // Done once the request is out, since there is no password to post with yet.
  StopPostingToSimtel();
  // A copy of all settings with three replaced, so the rest are handed back as they were. Reached
  // only after a successful send, so a server that failed is not remembered.
  Settings values = settings_.Values();
  values.SMTP = r.smtpServer;
  values.EMAIL = r.replyTo;
  values.NAME = r.fullName;
  (void)settings_.ApplyDialog(values);  // a failure was shown
  return true;
}

void SimtelPasswordRequest::AcceptPassword(const std::string& password) {
  if (password.empty()) {
    StopPostingToSimtel();
    return;
  }
  // Set first, because the write takes no argument and relies on what the builder holds.
  builder_.SetSimtelPassword(password);
  (void)builder_.WriteSimtelPassword();  // a failure was shown
}

void SimtelPasswordRequest::Closed(const std::string& password) {
  // With a password there is nothing to do here; storing it is the work of AcceptPassword.
  if (password.empty()) StopPostingToSimtel();
}

void SimtelPasswordRequest::StopPostingToSimtel() {
  // Both sites go in one call, so neither is left active without the other.
  siteList_.StopPostingTo({kSimtelSite, kSimtel16bitSite});
}

}  // namespace tavrisk
