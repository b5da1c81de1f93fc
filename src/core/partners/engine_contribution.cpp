/*
 * Mails the files of the selected site to the maker, with the settings file replaced by a copy
 * that lacks the password line. Prepare comes first, so that the files on disk hold the user's
 * latest changes; Submit then checks the contact, collects the files, swaps in the copy, composes
 * the mail and sends it. ContributionFiles and Submit share FilesThatExist, so a list shown
 * beforehand follows the same choice and order as the attachments. The copy lives in a temporary
 * folder that is gone before the outcome is told.
 */
#include "partners/engine_contribution.hpp"

#include <stdlib.h>

#include "common/cp1252.hpp"
#include "common/file_error.hpp"
#include "common/text_file.hpp"
#include "common/text_utils.hpp"
#include "transfer/mail_session.hpp"

namespace tavrisk {

namespace fs = std::filesystem;

namespace {
constexpr std::size_t kMaxHeaderText = 255;
constexpr std::string_view kPasswordKey = "login_password";  // as compared: in lower case

// A private folder of its own for the copies that are mailed, removed with it.
class CopyFolder {
 public:
  CopyFolder() {
    // mkdtemp overwrites the six X in place and creates the folder for the owner alone, so it
    // needs a writable string and path_ is set from it afterwards.
    std::string pattern = (fs::temp_directory_path() / "tavrisk-contribution-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr) throw FileWriteError(pattern);
    path_ = pattern;
  }
  CopyFolder(const CopyFolder&) = delete;
  CopyFolder& operator=(const CopyFolder&) = delete;
  ~CopyFolder() {
    // The error_code form reports a failed removal instead of throwing, which a destructor must
    // not do, least of all while another exception is under way.
    std::error_code ignored;
    fs::remove_all(path_, ignored);
  }
  [[nodiscard]] const fs::path& path() const { return path_; }

 private:
  fs::path path_;
};

// A key line of the site's settings file as the INI reader takes it: blanks around the key,
// any letter case.
bool IsPasswordLine(const std::string& line) {
  // Only the text before the first equals sign is the key, so a value may hold more of them.
  // "Login_Password = abc" matches; a line whose value merely mentions login_password does not.
  const auto equals = line.find('=');
  return equals != std::string::npos &&
         ToLowerCase(TrimSpaces(line.substr(0, equals))) == kPasswordKey;
}

// The settings file's lines without the FTP password: what is mailed of it. The mail goes
// over plain SMTP to the maker, who needs the site's switches, never the user's log-on.
std::vector<std::string> WithoutPassword(const std::vector<std::string>& lines) {
  std::vector<std::string> kept;
  for (const std::string& line : lines)
    if (!IsPasswordLine(line)) kept.push_back(line);
  return kept;
}

std::vector<fs::path> FilesThatExist(const SiteFiles& names) {
  std::vector<fs::path> files;
  // The order is fixed here and missing files just drop out, so the settings file comes first
  // whenever it exists.
  const fs::path ordered[] = {names.settings,
                              names.cat1,
                              names.cat2,
                              names.Script(ScriptKind::HttpNew),
                              names.Script(ScriptKind::HttpUpdate),
                              names.Script(ScriptKind::FtpNew),
                              names.Script(ScriptKind::EmailNew),
                              names.Script(ScriptKind::EmailUpdate),
                              names.Script(ScriptKind::HttpLogin)};
  for (const fs::path& file : ordered) {
    // With the error_code form a path that is missing or cannot be examined counts as no file and
    // does not throw.
    std::error_code error;
    if (fs::is_regular_file(file, error)) files.push_back(file);
  }
  return files;
}
}  // namespace

std::vector<fs::path> ContributionFiles(const TEngBuild& engines, const std::string& site) {
  const std::optional<SiteFiles> names = engines.SiteFileNames(site);
  return names ? FilesThatExist(*names) : std::vector<fs::path>{};
}

MailMessage ContributionMail(const std::string& site, const ContributionSender& sender,
                             const std::string& mailbox, std::vector<fs::path> files) {
  MailMessage message;
  // The fixed text takes 25 characters, which leaves 230 for the site name in the subject. The
  // body line below carries the name uncut.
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
  // A contact name and an address with an @ are the whole test; it runs before sending is called,
  // so the caller shows no progress for a mail that cannot start.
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
    const std::optional<SiteFiles> names = engines_.SiteFileNames(site);
    std::vector<fs::path> files = names ? FilesThatExist(*names) : std::vector<fs::path>{};
    // The settings file goes as a copy of the same name without the FTP password.
    std::optional<CopyFolder> copies;
    for (fs::path& file : files) {
      // names holds a value here: without one, files is empty and the loop does not run. A site
      // without a settings file needs no copy and no folder.
      if (file != names->settings) continue;
      const std::optional<std::vector<std::string>> lines = ReadLines(file);
      if (!lines) throw FileReadError(file);
      // Created in the loop but declared outside it, so the folder lasts until the mail has been
      // composed and sent. Leaving the try block removes it, also when an exception does so.
      copies.emplace();
      const fs::path copy = copies->path() / file.filename();
      WriteLines(copy, WithoutPassword(*lines), NewFileMode::Private, Durability::Replaced);
      // file refers into the vector, so the copy takes the original's place in the order; its
      // equal file name keeps the attachment's name.
      file = copy;
    }
    const MailMessage message =
        ContributionMail(site, {company.CONTACT, company.CEMAIL}, settings.EngineSubmissionMailbox,
                         std::move(files));
    const MailResult result = client.Send(MailEnvelope{settings.MakerMailServer,
                                                       message.senderAddress,
                                                       message.recipient,
                                                       {},
                                                       {},
                                                       kDefaultTransferDeadlineSeconds,
                                                       settings.HTTPTimeOut},
                                          ComposeMail(message, StampForNow()), events, pump);
    // Both must agree: a failure reported through the events counts even when the result says ok.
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
  // Only after a send that worked, so that a failed one can be tried again.
  builder_.ContributionSent();
  return ContributionOutcome::Sent;
}

}  // namespace tavrisk
