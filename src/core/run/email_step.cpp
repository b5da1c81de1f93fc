// The e-mail step of a row: the site's mail composed from the engine's subject and body
// scripts, the footer, the attachments the engine asks for, sent in a session of its own; when
// the engine asks for it and the site mail went out, a copy to the company's contact.

#include <filesystem>

#include "common/cp1252.hpp"
#include "common/file_error.hpp"
#include "common/text_file.hpp"
#include "common/text_utils.hpp"
#include "common/user_text.hpp"
#include "reports/report_pages.hpp"
#include "run/site_job.hpp"

namespace tavrisk {

namespace fs = std::filesystem;

namespace {
constexpr const char* kScriptAttachment = "tvwascript.tmp";
constexpr char kScriptMark = '\xBA';  // "º": the site wants the body as an attached file

bool Blank(const std::string& text) {
  return text.find_first_not_of(" \r\n") == std::string::npos;
}
}  // namespace

// The session's stages go to the step page and the run log; its bar is the Submit tab's.
class SiteJob::MailStepView final : public MailSessionView {
 public:
  explicit MailStepView(SiteJob& job) : job_(job) {}
  // The server's replies are shown as text, whatever they hold.
  void StepLine(const std::string& line) override { job_.AddLogLine(EscapeHtml(line)); }
  void RunLogLine(const std::string& line) override { job_.AddRunLog(line); }
  void StatusChanged(const std::string&) override {}
  void SessionProgressChanged(int) override {}
  void MainProgressChanged(int percent) override {
    job_.display_.mailProgress = percent;
    job_.Show();
  }
  void BusyChanged(bool) override {}

 private:
  SiteJob& job_;
};

void SiteJob::EmailStep() {
  const SiteEngine& engine = engine_;
  const bool isNew = row_.Submit == SubmitKind::New;
  const std::string address =
      TrimLeadingSpaces(isNew ? engine.EMAIL_TONAME : engine.EMAIL_TONAME_UPDATE);
  if (!engine.USE_EMAIL || !siteOk_ || StopRequested()) return;
  if (address.empty()) {
    SayStepNotRun("EMAIL", isNew, "address");
    return;
  }
  display_.step = "EMAIL";
  display_.bytes = 0;
  BeginPage("EMAIL");
  StartLamp(&SiteProgress::mailLamp);
  const bool sent = SendSubmissionMail(isNew, false);
  if (!sent)
    siteOk_ = false;
  else if (engine_.EMAIL_SEND_COPY)
    (void)SendSubmissionMail(isNew, true);  // the copy is not booked
  SavePage("EMAIL");
  NoteStepRun("EMAIL", sent, address);
}

bool SiteJob::SendSubmissionMail(bool isNew, bool copy) {
  const std::string& site = site_;
  const auto status = [this](std::string text) {
    display_.mailStatus = std::move(text);
    Show();
  };
  status(UserText("Preparing Email"));
  MailStepView view(*this);
  MailSession session(clients_.mail, view, context_.mailSetup);
  status(FillText(UserText("Preparing to mail to: %1"), {site}));
  const std::string contact = context_.company.CEMAIL;
  bool sent = false;
  try {
    if (!ComposeSubmissionMail(session, isNew, copy)) return false;
    for (const std::string& line : MailPageLines(session.Recipient(), session.SubjectSent()))
      AddLogLine(line);
    status(copy ? UserText("Sending Mail Copy...") : UserText("Sending Mail..."));
    if (StopRequested()) return false;  // nothing is sent
    mailSession_ = &session;
    struct Forget {
      MailSession*& session;
      ~Forget() { session = nullptr; }
    } forget{mailSession_};
    const MailResult result = session.Send(clients_.pump, StampForNow());
    if (!result.ok) {
      // The session has written its own lines ("SMTP Error", the address rejected).
      status(UserText("Mail Send Error"));
      if (!copy)
        NoteStepFailure(
            "EMAIL", context_.mailSetup.server,
            result.message.empty() ? "the mail server refused the mail" : result.message);
    } else if (session.MailSendFailed()) {
      status(UserText("Mail Send Error"));
      AddRunLog((copy ? contact : site) + " EMail ERROR!!!");
      if (!copy)
        NoteStepFailure("EMAIL", context_.mailSetup.server, "the mail server refused the mail");
    } else {
      status(copy ? "Mail Copy Sent" : "Mail Sent");
      if (context_.preview)
        AddRunLog(copy ? contact + " would get a copy." : site + " would be e-mailed.");
      else
        AddRunLog(copy ? contact + " E-Mailed Copy." : site + " E-Mailed Information.");
      sent = true;
    }
  } catch (const FileError& error) {
    // An attachment that cannot be read: nothing was sent.
    AddRunLog(error.what());
    AddLogLine(error.what());
    if (!copy) NoteStepFailure("EMAIL", context_.mailSetup.server, error.what());
  }
  return sent;
}

bool SiteJob::ComposeSubmissionMail(MailSession& session, bool isNew, bool copy) {
  const SiteEngine& engine = engine_;
  const std::string& site = site_;
  const std::string contact = context_.company.CEMAIL;
  // Addresses go out as typed, never expanded.
  session.SetRecipient(copy ? contact : isNew ? engine.EMAIL_TONAME : engine.EMAIL_TONAME_UPDATE);

  std::string subject = isNew || engine.EMAIL_SUBJECT_UPDATE.empty() ? engine.EMAIL_SUBJECT
                                                                     : engine.EMAIL_SUBJECT_UPDATE;
  subject = TrimLeadingSpaces(subject);
  if (subject.empty()) {
    session.SetSubject("Submission");
  } else {
    // A subject that cannot be expanded leaves the mail without one.
    if (const std::optional<std::string> expanded = ExpandLive(subject))
      session.SetSubject(*expanded);
  }
  if (copy) session.SetSubject(session.Subject() + " (" + row_.Site + ")");
  display_.mailStatus = copy ? FillText(UserText("Preparing Mail Copy To: %1"), {contact})
                             : UserText("Preparing Mail");
  Show();

  const std::string script =
      TrimLeadingSpaces(engine.Script(isNew ? ScriptKind::EmailNew : ScriptKind::EmailUpdate));
  if (Blank(script)) {
    AddRunLog("No Engine Script For EMAIL Post For: " + site);
    AddRunLog("Unable to post EMAIL to: " + site);
    AddRunLog(site + " EMail ERROR!!!");
    if (!copy)
      NoteStepFailure("EMAIL", context_.mailSetup.server, "the site engine has no e-mail script");
    return false;
  }
  const std::optional<std::string> expanded = ExpandLive(script);
  if (!expanded) {
    AddRunLog("Unable to post Email to: " + site);
    AddLogLine("SCRIPT ERROR FOR " + site);
    if (!copy)
      NoteStepFailure("EMAIL", context_.mailSetup.server,
                      "the e-mail script could not be expanded");
    return false;
  }
  std::vector<std::string> body = SplitLines(*expanded);
  if (!copy) {
    body.insert(body.end(), 4, std::string());
    body.push_back("This shareware submission was auto-submitted by Tavrisk, a Halvenor product.");
    body.push_back(
        "For information about Tavrisk software and the free Tavrisk Webmaster Administrator");
    body.push_back("for shareware sites, please visit " + context_.settings.TavriskHomePage);
  }
  session.SetBody(body);

  if (engine.EMAIL_ATTACH_SCRIPT) {
    const fs::path file = workFolder_ / kScriptAttachment;
    std::error_code ignored;
    fs::remove(file, ignored);
    if (expanded->find(kScriptMark) != std::string::npos) {
      WriteLines(file, SplitLines(*expanded));
      session.AddAttachment(file);
      session.SetBody({});
    }
  }

  const AppInfo& app = context_.app;
  const struct {
    bool wanted;
    const std::string& path;
  } attachments[] = {
      {!copy && engine.EMAIL_ATTACH_APPLICATION, app.PATH},
      {engine.EMAIL_ATTACH_GIF, app.GIFPATH},
      {engine.EMAIL_ATTACH_ICO, app.ICOPATH},
      {engine.EMAIL_ATTACH_SCREEN, app.SCREENPATH},
      {engine.EMAIL_ATTACH_OTHER, app.OTHERPATH},
  };
  for (const auto& attachment : attachments)
    if (attachment.wanted && !attachment.path.empty())
      session.AddAttachment(fs::path(Cp1252ToUtf8(attachment.path)));
  return true;
}

}  // namespace tavrisk
