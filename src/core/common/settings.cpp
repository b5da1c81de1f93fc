/*
 * Ties the fields of Settings to keys of one INI section through tables of member pointers, then
 * reads, writes, copies and looks up values by walking those tables. Password fields leave the
 * common path: they go through the vault in both directions, and their buffers are wiped around a
 * read. A SettingsFile keeps no values, only the path and the vault. Each save therefore loads the
 * file afresh, changes its own keys in that copy and writes it back, which carries along what
 * other saves have put there.
 */
#include "common/settings.hpp"

#include <algorithm>
#include <type_traits>
#include <utility>
#include <variant>

#include "common/cp1252.hpp"
#include "common/ini_file.hpp"
#include "common/password_vault.hpp"
#include "common/secret_memory.hpp"
#include "common/text_utils.hpp"
#include "common/user_text.hpp"

namespace tavrisk {

namespace {

constexpr const char* kSection = "SETTINGS";

// The twelve keys of the settings dialog, in dialog order: with the security keys, the one
// list that reading, writing and taking over the dialog's values follow.
struct DialogKey {
  const char* key;
  // The alternative held here decides how the value is parsed, printed and clamped, so a new row
  // of one of these three types needs no further code unless it is a password, which IsPassword
  // must also name.
  std::variant<std::string Settings::*, int Settings::*, bool Settings::*> field;
  int lowest = 0;  // numbers are clamped to lowest..highest
  int highest = 0;
};

const DialogKey kDialogKeys[] = {
    {"SMTP", &Settings::SMTP},
    {"EMAIL", &Settings::EMAIL},
    {"NAME", &Settings::NAME},
    {"PROXY", &Settings::PROXY},
    {"PROXYUSERNAME", &Settings::PROXYUSERNAME},
    {"PROXYPASSWORD", &Settings::PROXYPASSWORD},
    {"PORT", &Settings::PORT},
    {"FTPRetries", &Settings::FTPRetries, kMinFTPRetries, kMaxFTPRetries},
    {"HTTPTimeOut", &Settings::HTTPTimeOut, kMinHTTPTimeOut, kMaxHTTPTimeOut},
    {"ShowHints", &Settings::ShowHints},
    {"ResetToNoPost", &Settings::ResetToNoPost},
    {"FTPPassiveMode", &Settings::FTPPassiveMode},
};

// The keys the dialog gained later (secure transfers, sites at once, the update's address):
// written after the twelve, and only when set or already in the file.
const DialogKey kLaterKeys[] = {
    {"HTTPSPosts", &Settings::HTTPSPosts},
    {"SMTPStartTLS", &Settings::SMTPStartTLS},
    {"SMTPUserName", &Settings::SMTPUserName},
    {"SMTPPassword", &Settings::SMTPPassword},
    {"CAFile", &Settings::CAFile},
    {"SimultaneousSites", &Settings::SimultaneousSites, kMinSimultaneousSites,
     kMaxSimultaneousSites},
    {"TransferTimeLimit", &Settings::TransferTimeLimit, kMinTransferTimeLimit,
     kMaxTransferTimeLimit},
    {"UpdateArchiveUrl", &Settings::UpdateArchiveUrl},
};

// The keys whose values pass through the password vault.
bool IsPassword(const DialogKey& k) {
  // get_if gives null for a number or a switch, so the member pointers are compared only for text
  // fields.
  const auto* text = std::get_if<std::string Settings::*>(&k.field);
  return text && (*text == &Settings::PROXYPASSWORD || *text == &Settings::SMTPPassword);
}

// The flag handed to call is true for the later keys and becomes WriteKey's optional. The rows are
// passed by reference from the static tables, so their addresses stay valid after the walk.
template <typename Call>
void ForEachDialogKey(Call call) {
  for (const DialogKey& k : kDialogKeys) call(k, false);
  for (const DialogKey& k : kLaterKeys) call(k, true);
}

void ReadKey(const IniFile& ini, const DialogKey& k, Settings& s, PasswordVault* vault) {
  const Settings defaults;
  if (IsPassword(k)) {
    const auto field = std::get<std::string Settings::*>(k.field);
    std::string revealed = vault ? vault->RevealFor(k.key, ini.ReadString(kSection, k.key)) : "";
    // Wiped before the assignment: a longer new password could make the string move to a larger
    // buffer and release the old one with the former password still in it.
    WipeSecret(s.*field);
    s.*field = revealed;  // copied into the field's own buffer, so this one can be wiped
    WipeSecret(revealed);
    return;
  }
  // The lambda is compiled once for each field type, and if constexpr drops the branches that
  // would not compile for that type. Numbers from a hand-edited file are brought into range:
  // FTPRetries=99 is read as 50, HTTPTimeOut=5 as 10.
  std::visit(
      [&](auto field) {
        using Value = std::remove_cvref_t<decltype(s.*field)>;
        if constexpr (std::is_same_v<Value, std::string>)
          s.*field = ini.ReadString(kSection, k.key, defaults.*field);
        else if constexpr (std::is_same_v<Value, int>)
          s.*field =
              std::clamp(ini.ReadInteger(kSection, k.key, defaults.*field), k.lowest, k.highest);
        else
          s.*field = ini.ReadBool(kSection, k.key, defaults.*field);
      },
      k.field);
}

void ReadDialogKeys(const IniFile& ini, Settings& s, PasswordVault* vault) {
  ForEachDialogKey([&](const DialogKey& k, bool) { ReadKey(ini, k, s, vault); });
}

// optional: written only when it differs from its default or the file holds it already.
void WriteKey(IniFile& ini, const DialogKey& k, const Settings& s, PasswordVault* vault,
              bool optional) {
  const Settings defaults;
  // A key already in the file is written even at its default, or the old value would survive.
  // SimultaneousSites set from 4 back to 1 must replace the 4; on a file that never held the key,
  // 1 writes nothing.
  const bool keep = !optional || ini.HasKey(kSection, k.key);
  if (IsPassword(k)) {
    const auto field = std::get<std::string Settings::*>(k.field);
    // Without a vault a password is never written, least of all in the clear.
    if (vault && (keep || !(s.*field).empty()))
      ini.WriteString(kSection, k.key, vault->ProtectFor(k.key, s.*field));
    return;
  }
  std::visit(
      [&](auto field) {
        if (!keep && s.*field == defaults.*field) return;
        using Value = std::remove_cvref_t<decltype(s.*field)>;
        if constexpr (std::is_same_v<Value, std::string>)
          ini.WriteString(kSection, k.key, s.*field);
        else if constexpr (std::is_same_v<Value, int>)
          ini.WriteInteger(kSection, k.key, s.*field);
        else
          ini.WriteBool(kSection, k.key, s.*field);
      },
      k.field);
}

// These keys are read by LoadSettings only; no save here writes them, and the dialog's functions
// do not find them.
constexpr std::pair<const char*, std::string Settings::*> kAddressKeys[] = {
    {"SimtelMaintainer", &Settings::SimtelMaintainer},
    {"SimtelUploadHost", &Settings::SimtelUploadHost},
    {"SimtelRequestMailbox", &Settings::SimtelRequestMailbox},
    {"TavriskHomePage", &Settings::TavriskHomePage},
    {"HalvenorHomePage", &Settings::HalvenorHomePage},
    {"MakerMailServer", &Settings::MakerMailServer},
    {"EngineSubmissionMailbox", &Settings::EngineSubmissionMailbox},
    {"BhsServer", &Settings::BhsServer},
};

}  // namespace

void FlattenDialogTexts(Settings& settings) {
  ForEachDialogKey([&](const DialogKey& k, bool) {
    if (const auto* text = std::get_if<std::string Settings::*>(&k.field))
      settings.** text = SingleLine(settings.**text);
  });
}

namespace {
// Names are compared exactly, case included, and null means no dialog key. UseGridLines and
// LastAppLoaded are not found either, as they stand in neither table.
const DialogKey* FindDialogKey(std::string_view name) {
  const DialogKey* found = nullptr;
  ForEachDialogKey([&](const DialogKey& k, bool) {
    if (name == k.key) found = &k;
  });
  return found;
}
}  // namespace

std::vector<std::string> DialogKeyNames() {
  std::vector<std::string> names;
  ForEachDialogKey([&](const DialogKey& k, bool) { names.emplace_back(k.key); });
  return names;
}

// Declaring a destructor leaves Settings without implicit moves: std::move on one copies it, and
// the source keeps its passwords until its own destructor runs.
Settings::~Settings() {
  WipeSecret(PROXYPASSWORD);
  WipeSecret(SMTPPassword);
}

bool IsPasswordKey(std::string_view key) {
  const DialogKey* k = FindDialogKey(key);
  return k && IsPassword(*k);
}

// A password is returned in the clear like any other text; IsPasswordKey tells a caller which keys
// those are.
std::optional<std::string> DialogKeyValue(const Settings& settings, std::string_view key) {
  const DialogKey* k = FindDialogKey(key);
  if (!k) return std::nullopt;
  return std::visit(
      [&](auto field) -> std::string {
        using Value = std::remove_cvref_t<decltype(settings.*field)>;
        if constexpr (std::is_same_v<Value, std::string>)
          return settings.*field;
        else if constexpr (std::is_same_v<Value, int>)
          return std::to_string(settings.*field);
        else
          return settings.*field ? "1" : "0";
      },
      k->field);
}

std::string DialogValuesProblem(const Settings& settings) {
  // Taken as unsigned, or where char is signed a byte such as 0xE9 would be -23, fall below 0x20
  // and refuse an accented name.
  for (const unsigned char c : settings.NAME)
    if (c < 0x20 || c == 0x7F)
      return FillText(
          UserText("The sender's name (NAME) cannot hold a control character (byte %1)."),
          {std::to_string(static_cast<int>(c))});
  return {};
}

// On an error the settings stay unchanged. A number out of range is no error: "99" for FTPRetries
// sets 50, while "x" is refused.
std::string SetDialogKey(Settings& settings, std::string_view key, std::string_view value) {
  const DialogKey* k = FindDialogKey(key);
  if (!k) return "no setting named " + std::string(key);
  const std::string name(key);
  if (key == "NAME") {
    // The name is tried in a scratch copy first, with line breaks already turned into blanks, so a
    // refused one never reaches settings.
    Settings named;
    named.NAME = SingleLine(value);
    if (std::string problem = DialogValuesProblem(named); !problem.empty()) return problem;
  }
  return std::visit(
      [&](auto field) -> std::string {
        using Value = std::remove_cvref_t<decltype(settings.*field)>;
        if constexpr (std::is_same_v<Value, std::string>) {
          settings.*field = SingleLine(value);
        } else if constexpr (std::is_same_v<Value, int>) {
          int number = 0;
          if (!ParseInt32(TrimSpaces(std::string(value)), number))
            return name + " takes a whole number, not \"" + std::string(value) + "\"";
          settings.*field = std::clamp(number, k->lowest, k->highest);
        } else {
          const std::string word = ToLowerCase(TrimSpaces(std::string(value)));
          if (word == "1" || word == "true" || word == "yes" || word == "on")
            settings.*field = true;
          else if (word == "0" || word == "false" || word == "no" || word == "off")
            settings.*field = false;
          else
            return name + " takes 1 or 0, not \"" + std::string(value) + "\"";
        }
        return {};
      },
      k->field);
}

// Fields outside the two tables, such as LastAppLoaded, UseGridLines and the partners' addresses,
// keep the values they have in the target.
void CopyDialogKeys(const Settings& from, Settings& to) {
  ForEachDialogKey([&](const DialogKey& k, bool) {
    std::visit([&](auto field) { to.*field = from.*field; }, k.field);
  });
}

Settings SettingsFile::LoadSettings() const {
  const IniFile ini = IniFile::Load(path_);
  Settings s;
  s.LastAppLoaded = ini.ReadString(kSection, "LastAppLoaded");
  s.UseGridLines = ini.ReadBool(kSection, "UseGridLines", false);
  // Addresses of the program's partners: settings a user rarely changes, kept by key only.
  for (const auto& [key, field] : kAddressKeys) s.*field = ini.ReadString(kSection, key, s.*field);
  ReadDialogKeys(ini, s, vault_);
  return s;
}

// A dialog key missing from the file goes back to its default here rather than keeping the value
// in memory.
void SettingsFile::ReloadDialogKeys(Settings& settings) const {
  ReadDialogKeys(IniFile::Load(path_), settings, vault_);
}

// Found by trying to reveal each stored value, so whatever the vault does on a reveal happens here
// too: the keyring vault moves a sealed password into the keyring. A keyring mark whose item is
// gone reveals as empty and is reported.
std::vector<std::string> SettingsFile::UnreadablePasswords() const {
  const IniFile ini = IniFile::Load(path_);
  std::vector<std::string> keys;
  ForEachDialogKey([&](const DialogKey& k, bool) {
    if (!IsPassword(k)) return;
    const std::string stored = ini.ReadString(kSection, k.key);
    // A sealed password is never empty: an empty reveal means it could not be opened.
    if (!stored.empty() && (!vault_ || vault_->RevealFor(k.key, stored).empty()))
      keys.emplace_back(k.key);
  });
  return keys;
}

// Values change only in the loaded copy until Save, so an exception from the vault part-way leaves
// the file as it was.
void SettingsFile::SaveDialogKeys(const Settings& s) const {
  IniFile ini = IniFile::Load(path_);
  ForEachDialogKey(
      [&](const DialogKey& k, bool optional) { WriteKey(ini, k, s, vault_, optional); });
  ini.Save(path_, NewFileMode::Private);
}

void SettingsFile::SaveUseGridLines(bool on) const {
  IniFile ini = IniFile::Load(path_);
  ini.WriteBool(kSection, "UseGridLines", on);
  ini.Save(path_, NewFileMode::Private);
}

// Writes this one key over a fresh load, so dialog values changed only in memory do not slip into
// the file.
void SettingsFile::SaveLastAppLoaded(const std::string& name) const {
  IniFile ini = IniFile::Load(path_);
  ini.WriteString(kSection, "LastAppLoaded", name);
  ini.Save(path_, NewFileMode::Private);
}

}  // namespace tavrisk
