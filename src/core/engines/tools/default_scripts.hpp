#pragma once
// The three default scripts in the data folder: the FTP added text and the new and update
// e-mails. The user edits them from the File menu and copies one into the current site with
// a "Default Script" button. The program ships a text for each, installed when missing.

#include <filesystem>
#include <optional>
#include <string>

#include "common/data_paths.hpp"
#include "common/prompter.hpp"
#include "common/user_text.hpp"
#include "engines/site_engine.hpp"

namespace tavrisk {

class SiteBuilder;

enum class DefaultScript { Ftp, EmailNew, EmailUpdate };

inline constexpr const char* kDefaultScriptCaption = UserText("Default Script:");
inline constexpr const char* kDefaultScriptNotFound = UserText("Default Script File Not Found!");
inline constexpr const char* kCopyDefaultQuestion = UserText("Sure you want to do this?");

struct DefaultScriptInfo {
  const char* file;     // in the data folder
  const char* heading;  // the editing dialog's heading
  ScriptKind copiedInto;
};

[[nodiscard]] const DefaultScriptInfo& DefaultScriptOf(DefaultScript which);
[[nodiscard]] std::filesystem::path DefaultScriptFile(const DataPaths& paths, DefaultScript which);

// The editing dialog's opening: the file's text (CR LF lines). A missing file beeps, shows
// "Default Script File Not Found!" and gives an empty text; one that cannot be read shows an
// error naming it and gives an empty text too.
[[nodiscard]] std::string OpenDefaultScript(const DataPaths& paths, DefaultScript which,
                                            Prompter& prompter);
// "Save Script": writes the text's lines (creating the file when missing). False, after an
// error naming the file, when it could not be written.
[[nodiscard]] bool SaveDefaultScript(const DataPaths& paths, DefaultScript which,
                                     const std::string& text, Prompter& prompter);

// A "Default Script" button: asks "Sure you want to do this?"; on Yes the site's script of
// the button is replaced by the default's lines (an unsaved change of the engine). A missing
// default leaves that script empty and names the file in an error. False when the user said
// No.
bool CopyDefaultScript(SiteBuilder& builder, const DataPaths& paths, DefaultScript which,
                       Prompter& prompter);

// The program's own text of each default.
[[nodiscard]] std::string ShippedDefaultScript(DefaultScript which);
// Writes each default file the data folder lacks (a name differing only in case counts as
// present). Returns how many were written. Throws FileWriteError.
int InstallDefaultScripts(const DataPaths& paths);

}  // namespace tavrisk
