// The profile's fixed choices and the words PAD files use for them.

#include <algorithm>
#include <cctype>

#include "common/cp1252.hpp"
#include "profiles/pad_file.hpp"

namespace tavrisk {

namespace {

// Lower case without blanks, so "Win NT 4.x" and "WinNT 4.x" read alike.
std::string Squeezed(std::string_view text) {
  std::string out;
  // The cast to unsigned char is needed because std::tolower is undefined for negative values
  // other than EOF, and characters above 0x7F are negative where char is signed.
  for (const char c : text)
    if (c != ' ' && c != '\t')
      out += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

// Gives back the choice in the list's spelling, not the text's: "shareware" comes out as
// "Shareware", so later exact comparisons with the choices hold.
template <std::size_t N>
std::optional<std::string> OneOf(std::string_view text, const std::array<const char*, N>& list) {
  for (const char* choice : list)
    if (EqualsIgnoreCase(text, choice)) return std::string(choice);
  return std::nullopt;
}

bool Contains(std::string_view text, std::string_view part) {
  return text.find(part) != std::string_view::npos;
}

}  // namespace

// Each entry of the comma-separated list sets at most one of three flags, and the flags together
// pick the choice. For "Win98, Linux, Win11", Win98 sets win9x, Linux is only recorded, and Win11
// sets winNt and is recorded too: the platform is kPlatformChoices[3], with "Linux" and "Win11" in
// withoutChoice.
PadPlatform ReadPadPlatform(std::string_view osSupport) {
  PadPlatform result;
  if (auto exact = OneOf(osSupport, kPlatformChoices)) {
    result.platform = exact;
    return result;
  }
  bool win31 = false;
  bool win9x = false;
  bool winNt = false;
  std::size_t start = 0;
  while (start <= osSupport.size()) {
    std::size_t end = osSupport.find(',', start);
    // The last entry has no comma after it. Left at npos, end + 1 would wrap to 0 and the loop
    // would start over.
    if (end == std::string_view::npos) end = osSupport.size();
    std::string_view written = osSupport.substr(start, end - start);
    start = end + 1;
    while (!written.empty() && (written.front() == ' ' || written.front() == '\t'))
      written.remove_prefix(1);
    while (!written.empty() && (written.back() == ' ' || written.back() == '\t'))
      written.remove_suffix(1);
    const std::string word = Squeezed(written);
    if (word.empty()) continue;
    const bool windows = word.starts_with("win");
    // Version 3 is tested before the plain "nt" test below, and looks for "nt" itself, so that
    // "WinNT 3.x" does not count as Windows 3.1.
    if (Contains(word, "3.1") || Contains(word, "3.x") || word == "win31") {
      if (Contains(word, "nt"))
        winNt = true;  // "WinNT 3.x"
      else
        win31 = true;
    } else if (Contains(word, "95") || Contains(word, "98") || word == "winme" ||
               word == "windowsme") {
      win9x = true;
    } else if (windows && (Contains(word, "nt") || Contains(word, "2000") || Contains(word, "xp") ||
                           Contains(word, "vista"))) {
      winNt = true;
    } else {
      // Later Windows versions and servers are closest to Windows NT; other systems have
      // nothing near among the choices.
      if (windows && (Contains(word, "7") || Contains(word, "8") || Contains(word, "10") ||
                      Contains(word, "11") || Contains(word, "2003") || Contains(word, "2008") ||
                      Contains(word, "2012") || Contains(word, "2016") || Contains(word, "2019") ||
                      Contains(word, "2022") || Contains(word, "server")))
        winNt = true;
      result.withoutChoice.emplace_back(written);
    }
  }
  // The 3.1 flag counts only when no later system is listed: "Win3.x,Win95" gives
  // kPlatformChoices[1]. With no flag set the platform stays nullopt.
  if (win9x && winNt)
    result.platform = kPlatformChoices[3];
  else if (win9x)
    result.platform = kPlatformChoices[1];
  else if (winNt)
    result.platform = kPlatformChoices[2];
  else if (win31)
    result.platform = kPlatformChoices[0];
  return result;
}

std::optional<std::string> PlatformFromPad(std::string_view osSupport) {
  return ReadPadPlatform(osSupport).platform;
}

// Compares exactly, upper and lower case included. Anything that is not a choice, the empty string
// too, is returned unchanged.
std::string PadOsSupport(std::string_view platform) {
  if (platform == kPlatformChoices[0]) return "Win3.x";
  if (platform == kPlatformChoices[1]) return "Win95,Win98";
  if (platform == kPlatformChoices[2]) return "WinNT 4.x";
  if (platform == kPlatformChoices[3]) return "Win95,Win98,WinNT 4.x";
  return std::string(platform);
}

// An empty platform also matches a list that gives none: with OSSUPPORT "Linux" and PLATFORM
// empty, both sides compare as "" and "Linux" is written back.
std::string ExportedOsSupport(const AppInfo& app) {
  if (!app.OSSUPPORT.empty() && PlatformFromPad(app.OSSUPPORT).value_or("") == app.PLATFORM)
    return app.OSSUPPORT;
  return PadOsSupport(app.PLATFORM);
}

// The release status goes first, so a "Shareware" program released as "Beta" becomes "Beta". An
// alpha counts as a beta.
std::optional<std::string> StatusFromPad(std::string_view type, std::string_view releaseStatus,
                                         bool expires) {
  if (EqualsIgnoreCase(releaseStatus, "Beta") || EqualsIgnoreCase(releaseStatus, "Alpha"))
    return std::string("Beta");
  if (auto exact = OneOf(type, kStatusChoices)) return exact;
  if (EqualsIgnoreCase(type, "Demo"))
    return std::string(expires ? "Time Limit Demo" : "Feature Limit Demo");
  return std::nullopt;
}

// Several statuses share one type, so the type alone does not lead back: "Public Domain" is
// written as "Freeware" and would be read as "Freeware".
std::string PadProgramType(std::string_view status) {
  if (status == "Shareware") return "Shareware";
  if (status == "Freeware" || status == "Public Domain" || status == "Beta") return "Freeware";
  if (status == "Feature Limit Demo" || status == "Time Limit Demo") return "Demo";
  return std::string(status);
}

// Takes the profile's own wording or the PAD phrase, the latter without regard to case and blanks.
// The phrases PadInstallSupport writes are among those recognized here, so the two must change
// together.
std::optional<std::string> InstallerFromPad(std::string_view install) {
  if (auto exact = OneOf(install, kInstallerChoices)) return exact;
  const std::string word = Squeezed(install);
  if (word == "installanduninstall") return std::string(kInstallerChoices[3]);
  if (word == "installonly") return std::string(kInstallerChoices[1]);
  if (word == "uninstallonly") return std::string(kInstallerChoices[2]);
  if (word == "noinstallsupport" || word == "none") return std::string(kInstallerChoices[0]);
  return std::nullopt;
}

std::string PadInstallSupport(std::string_view installer) {
  if (installer == kInstallerChoices[0]) return "No Install Support";
  if (installer == kInstallerChoices[1]) return "Install Only";
  if (installer == kInstallerChoices[2]) return "Uninstall Only";
  if (installer == kInstallerChoices[3]) return "Install and Uninstall";
  return std::string(installer);
}

}  // namespace tavrisk
