/*
 * Loads, saves, copies and installs the default scripts, each of which is looked up in one table
 * that gives its file name and the site script it fills. Reads and writes go through TellFailure
 * with the caller's Prompter, while installation has no prompter and lets a write error reach its
 * caller. Text passes through SplitLines and JoinLines on its way, so it is handled as whole
 * lines.
 */
#include "engines/tools/default_scripts.hpp"

#include <array>
#include <system_error>

#include "common/cp1252.hpp"
#include "common/file_error.hpp"
#include "common/file_names.hpp"
#include "common/shipped_files.hpp"
#include "common/text_file.hpp"
#include "common/user_text.hpp"
#include "engines/site_builder.hpp"

namespace tavrisk {

namespace {
// Indexed by the value of DefaultScript, so the rows must stay in the order of that enum.
constexpr std::array<DefaultScriptInfo, 3> kDefaults = {{
    {"FTP_DEF_SCRIPT.SCP", "Default FTP Script", ScriptKind::FtpNew},
    {"EMAIL_DEF_SCRIPT_NEW.SCP", "Default NEW EMAIL Script", ScriptKind::EmailNew},
    {"EMAIL_DEF_SCRIPT_UPDATE.SCP", "Default UPDATE EMAIL Script", ScriptKind::EmailUpdate},
}};
constexpr std::array kAllDefaults = {DefaultScript::Ftp, DefaultScript::EmailNew,
                                     DefaultScript::EmailUpdate};

// The error_code overload does not throw: a path that cannot be examined counts as missing.
bool Exists(const std::filesystem::path& path) {
  std::error_code error;
  return std::filesystem::exists(path, error);
}

std::string NameOf(const std::filesystem::path& path) {
  return Utf8ToCp1252(path.string());
}
}  // namespace

const DefaultScriptInfo& DefaultScriptOf(DefaultScript which) {
  return kDefaults[static_cast<std::size_t>(which)];
}

std::filesystem::path DefaultScriptFile(const DataPaths& paths, DefaultScript which) {
  return ResolveDataFile(paths.data, DefaultScriptOf(which).file);
}

// An empty result can mean a missing file, a failed read or a file that is really empty; only the
// prompter's messages tell them apart.
std::string OpenDefaultScript(const DataPaths& paths, DefaultScript which, Prompter& prompter) {
  const auto file = DefaultScriptFile(paths, which);
  if (!Exists(file)) {
    prompter.Beep();
    prompter.Error(kDefaultScriptNotFound);
    return {};
  }
  // Two failures are kept apart: read is false when TellFailure caught an error, and lines stays
  // empty when ReadLines returned no value, which needs the message below.
  std::optional<std::vector<std::string>> lines;
  const bool read = TellFailure(prompter, [&] { lines = ReadLines(file); });
  if (!read) return {};
  if (!lines) {
    prompter.Error(FillText(UserText("Unable to read the file %1"), {NameOf(file)}));
    return {};
  }
  return JoinLines(*lines);
}

bool SaveDefaultScript(const DataPaths& paths, DefaultScript which, const std::string& text,
                       Prompter& prompter) {
  const auto file = DefaultScriptFile(paths, which);
  return TellFailure(prompter, [&] { WriteLines(file, SplitLines(text)); });
}

// The return value tells only whether the user agreed: it is true even when the default could not
// be read.
bool CopyDefaultScript(SiteBuilder& builder, const DataPaths& paths, DefaultScript which,
                       Prompter& prompter) {
  prompter.Beep();
  if (prompter.Confirm(kCopyDefaultQuestion, false) != Answer::Yes) return false;
  const auto file = DefaultScriptFile(paths, which);
  std::optional<std::vector<std::string>> lines;
  const bool read = TellFailure(prompter, [&] { lines = ReadLines(file); });
  // Runs after a failed read too, so the site's script is then replaced by an empty text rather
  // than kept.
  builder.SetScript(DefaultScriptOf(which).copiedInto, lines ? JoinLines(*lines) : std::string());
  if (read && !lines)
    prompter.Error(FillText(UserText("Unable to read the default script file %1"), {NameOf(file)}));
  return true;
}

// Gives an empty text when no shipped file has that name.
std::string ShippedDefaultScript(DefaultScript which) {
  const auto bytes = FindShippedFile(std::string("scripts/") + DefaultScriptOf(which).file);
  return bytes ? JoinLines(SplitLines(*bytes)) : std::string();
}

// An error thrown for one file ends the loop: those written before it stay, those after it are not
// tried.
int InstallDefaultScripts(const DataPaths& paths) {
  int written = 0;
  for (const DefaultScript which : kAllDefaults)
    if (InstallFileIfMissing(DefaultScriptFile(paths, which), ShippedDefaultScript(which)))
      ++written;
  return written;
}

}  // namespace tavrisk
