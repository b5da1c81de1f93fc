#include "partners/engine_contribution.hpp"

#include "common/file_error.hpp"
#include "transfer/mail_session.hpp"

namespace tavrisk {

namespace fs = std::filesystem;

namespace {
constexpr std::size_t kMaxHeaderText = 255;
}  // namespace

std::vector<fs::path> ContributionFiles(const TEngBuild& engines, const std::string& site) {
  std::vector<fs::path> files;
  const std::optional<SiteFiles> names = engines.SiteFileNames(site);
  if (!names) return files;
  const fs::path ordered[] = {names->settings,
                              names->cat1,
                              names->cat2,
                              names->Script(ScriptKind::HttpNew),
                              names->Script(ScriptKind::HttpUpdate),
                              names->Script(ScriptKind::FtpNew),
                              names->Script(ScriptKind::EmailNew),
                              names->Script(ScriptKind::EmailUpdate)};
  for (const fs::path& file : ordered) {
    std::error_code error;
    if (fs::is_regular_file(file, error)) files.push_back(file);
  }
  return files;
}

MailMessage ContributionMail(const std::string& site, const ContributionSender& sender,
                             const std::string& mailbox, std::vector<fs::path> files) {
  MailMessage message;
  message.subject = ("New Site Submission for: " + site).substr(0, kMaxHeaderText);
  message.senderName = sender.name.substr(0, kMaxHeaderText);
  message.senderAddress = sender.address.substr(0, kMaxHeaderText);
  message.recipient = mailbox;
  message.recipientName = kContributionRecipientName;
  message.body = {"New Site Submission for: " + site};
  message.attachments = std::move(files);
  return message;
}

EngineContribution::EngineContribution(SiteBuilder& builder, const TEngBuild& engines,
                                       const ProfileService& profiles,
                                       const SettingsStore& settings, Prompter& prompter)
    : builder_(builder),
      engines_(engines),
      profiles_(profiles),
      settings_(settings),
      prompter_(prompter) {}

bool EngineContribution::Prepare() {
  return builder_.SaveSiteIfChanged();
}

ContributionOutcome EngineContribution::Submit(MailClient& client, Pump& pump,
                                               const std::function<void()>& sending) {
  const CompanyInfo& company = profiles_.Company();
  if (company.CONTACT.empty() || company.CEMAIL.find('@') == std::string::npos) {
    prompter_.Beep();
    prompter_.Information(kContactMissingMessage);
    return ContributionOutcome::ContactMissing;
  }
  if (sending) sending();
  const std::string site = builder_.SelectedSite();
  const Settings& settings = settings_.Values();
  const MailMessage message =
      ContributionMail(site, {company.CONTACT, company.CEMAIL}, settings.EngineSubmissionMailbox,
                       ContributionFiles(engines_, site));
  FailureOnlyMailEvents events;
  bool sent = false;
  try {
    const MailResult result = client.Send(
        MailEnvelope{settings.MakerMailServer, message.senderAddress, message.recipient, {}},
        ComposeMail(message, StampForNow()), events, pump);
    sent = result.ok && !events.failed;
  } catch (const FileError&) {
    // A file that went away between listing and reading: the contribution did not go out.
  }
  prompter_.Beep();
  if (!sent) {
    prompter_.Information(kContributionFailedMessage);
    return ContributionOutcome::Failed;
  }
  prompter_.Information(kContributionSentMessage);
  builder_.ContributionSent();
  return ContributionOutcome::Sent;
}

}  // namespace tavrisk
