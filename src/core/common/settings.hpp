#pragma once
// The user settings kept in "settings.dat", section SETTINGS, and the ways they are written:
// the dialog's twelve keys together, the grid-lines switch at once, the last application
// at close.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tavrisk {

class PasswordVault;

inline constexpr int kMinTransferTimeLimit = 60;
inline constexpr int kMaxTransferTimeLimit = 86400;
inline constexpr int kDefaultTransferDeadlineSeconds = 900;

struct Settings {
  // Every copy wipes its two passwords when it goes.
  ~Settings();

  std::string LastAppLoaded;
  std::string SMTP;
  std::string EMAIL;
  std::string NAME;
  std::string PROXY;
  std::string PROXYUSERNAME;
  std::string PROXYPASSWORD;  // in the clear, in memory only
  std::string PORT = "80";
  int FTPRetries = 3;
  int HTTPTimeOut = 60;
  bool UseGridLines = false;
  bool ShowHints = true;
  bool ResetToNoPost = true;
  bool FTPPassiveMode = false;
  // Secure transfers, each off by default so that nothing changes until the user asks:
  // "https://" post URLs, STARTTLS and a log-on at the mail server, and a CA file that is
  // trusted besides the system's (for private servers). Certificates are always checked.
  bool HTTPSPosts = false;
  bool SMTPStartTLS = false;
  std::string SMTPUserName;
  std::string SMTPPassword;  // in the clear, in memory only; protected like the proxy's
  std::string CAFile;
  // How many sites a run posts at once; 1 posts them one after the other.
  int SimultaneousSites = 1;
  // The longest one transfer may take (an HTTP request, an FTP upload or listing, a mail),
  // in seconds, however steadily its bytes come.
  int TransferTimeLimit = kDefaultTransferDeadlineSeconds;
  // The Simtel maintainer's address and the host of Simtel's upload instructions, named in
  // the FTP step's Simtel messages.
  std::string SimtelMaintainer = "simtel-maintainer@halvenor.example";
  std::string SimtelUploadHost = "www.simtel.example";
  // Where Simtel's upload request goes.
  std::string SimtelRequestMailbox = "upload-info@simtel.example";
  // The maker's mail server and the mailbox that receives contributed site engines.
  std::string MakerMailServer = "mail.halvenor.example";
  std::string EngineSubmissionMailbox = "engines@halvenor.example";
  // The product's and the maker's home pages: the Help menu opens them, and the footer of
  // every site mail names the product's.
  std::string TavriskHomePage = "https://www.tavrisk.example/";
  std::string HalvenorHomePage = "https://www.halvenor.example/";
  // Where the data file update downloads the maker's site engines.
  std::string UpdateArchiveUrl = "http://www.halvenor.example/engines/tvsites.zip";
  // The host (maybe with ":port") of Beverly Hills Software's account pages.
  std::string BhsServer = "www.bhs.example";
};

inline constexpr int kMinFTPRetries = 0;
inline constexpr int kMaxFTPRetries = 50;
inline constexpr int kMinHTTPTimeOut = 10;
inline constexpr int kMaxHTTPTimeOut = 60;
inline constexpr int kMinSimultaneousSites = 1;
inline constexpr int kMaxSimultaneousSites = 16;

// Every text of the settings dialog on one line: each pasted line break becomes one blank.
void FlattenDialogTexts(Settings& settings);

// The keys of the settings dialog by name, for a front end without the dialog: the twelve, then
// the later keys, in dialog order.
[[nodiscard]] std::vector<std::string> DialogKeyNames();
// True for PROXYPASSWORD and SMTPPassword (names compared as written).
[[nodiscard]] bool IsPasswordKey(std::string_view key);
// A dialog key's value as settings.dat writes it ("1"/"0" for a switch); nothing for a name
// that is no dialog key.
[[nodiscard]] std::optional<std::string> DialogKeyValue(const Settings& settings,
                                                        std::string_view key);
// Sets a dialog key from text as the dialog would take it: a text on one line, a number
// clamped to the dialog's range, a switch from 1/0 (or true/false, yes/no, on/off). Empty on
// success, else why not ("no setting named X", "FTPRetries takes a whole number, not "x"").
[[nodiscard]] std::string SetDialogKey(Settings& settings, std::string_view key,
                                       std::string_view value);
// Takes the keys of the settings dialog (the twelve and the security keys) from one copy
// into another.
void CopyDialogKeys(const Settings& from, Settings& to);
// "" when the dialog's values can be taken; otherwise why not: the sender's name (NAME) goes
// into every mail's From line as it stands, so it holds no control character.
[[nodiscard]] std::string DialogValuesProblem(const Settings& settings);

// Reads and writes "settings.dat". The proxy and mail passwords pass through the vault when
// one is given; without one they are neither read nor written. The security keys are written
// only once they differ from their defaults or the file holds them already, so a file of
// a user who never turns them on keeps exactly the twelve keys.
class SettingsFile {
 public:
  explicit SettingsFile(std::filesystem::path path, PasswordVault* vault = nullptr)
      : path_(std::move(path)), vault_(vault) {}

  [[nodiscard]] const std::filesystem::path& path() const { return path_; }

  // All fourteen keys; a missing file or key gives the default.
  [[nodiscard]] Settings LoadSettings() const;
  // The twelve keys of the settings dialog, read into an existing copy.
  void ReloadDialogKeys(Settings& settings) const;
  // The twelve keys of the settings dialog, in dialog order, then the security keys.
  // Throws FileWriteError.
  void SaveDialogKeys(const Settings& settings) const;
  // The keys of the passwords that are stored but cannot be revealed on this account (no
  // vault, no key, another key, damaged): PROXYPASSWORD, SMTPPassword.
  [[nodiscard]] std::vector<std::string> UnreadablePasswords() const;
  void SaveUseGridLines(bool on) const;
  void SaveLastAppLoaded(const std::string& name) const;

 private:
  std::filesystem::path path_;
  PasswordVault* vault_;
};

}  // namespace tavrisk
