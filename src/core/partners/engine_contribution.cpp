#include "partners/engine_contribution.hpp"

#include <stdlib.h>

#include <cctype>

#include "common/file_error.hpp"
#include "common/text_file.hpp"
#include "transfer/mail_session.hpp"

namespace tavrisk {

namespace fs = std::filesystem;

namespace {
constexpr std::size_t kMaxHeaderText = 255;
constexpr std::string_view kPasswordKey = "LOGIN_PASSWORD";

// A private folder of its own for the copies that are mailed, removed with it.
class CopyFolder {
 public:
  CopyFolder() {
    std::string pattern = (fs::temp_directory_path() / "tavrisk-contribution-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr) throw FileWriteError(pattern);
    path_ = pattern;
  }
  CopyFolder(const CopyFolder&) = delete;
  CopyFolder& operator=(const CopyFolder&) = delete;
  ~CopyFolder() {
    std::error_code ignored;
    fs::remove_all(path_, ignored);
  }
  [[nodiscard]] const fs::path& path() const { return path_; }

 private:
  fs::path path_;
};

bool IsPasswordLine(const std::string& line) {
  const auto equals = line.find('=');
  if (equals == std::string::npos) return false;
  std::string key = line.substr(0, equals);
  while (!key.empty() && key.back() == ' ') key.pop_back();
  while (!key.empty() && key.front() == ' ') key.erase(0, 1);
  if (key.size() != kPasswordKey.size()) return false;
  for (std::size_t i = 0; i < key.size(); ++i)
    if (std::toupper(static_cast<unsigned char>(key[i])) != kPasswordKey[i]) return false;
  return true;
}
}  // namespace

std::vector<std::string> WithoutPassword(const std::vector<std::string>& lines) {
  std::vector<std::string> kept;
  for (const std::string& line : lines)
    if (!IsPasswordLine(line)) kept.push_back(line);
  return kept;
}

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
  FailureOnlyMailEvents events;
  bool sent = false;
  try {
    std::vector<fs::path> files = ContributionFiles(engines_, site);
    // The settings file goes as a copy of the same name without the FTP password.
    std::optional<CopyFolder> copies;
    if (const std::optional<SiteFiles> names = engines_.SiteFileNames(site))
      for (fs::path& file : files) {
        if (file != names->settings) continue;
        const std::optional<std::vector<std::string>> lines = ReadLines(file);
        if (!lines) throw FileReadError(file);
        copies.emplace();
        const fs::path copy = copies->path() / file.filename();
        WriteLines(copy, WithoutPassword(*lines), NewFileMode::Private, Durability::Replaced);
        file = copy;
      }
    const MailMessage message =
        ContributionMail(site, {company.CONTACT, company.CEMAIL}, settings.EngineSubmissionMailbox,
                         std::move(files));
    const MailResult result = client.Send(
        MailEnvelope{settings.MakerMailServer, message.senderAddress, message.recipient, {}},
        ComposeMail(message, StampForNow()), events, pump);
    sent = result.ok && !events.failed;
  } catch (const FileError&) {
    // A file that went away between listing and reading, or a copy that could not be made:
    // the contribution did not go out.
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
