#pragma once
// PAD files (Portable Application Description, XML, versions 3.x and 4.x): how software
// authors describe a program to download sites. A PAD file is read into a company and an
// application profile, and a profile is written back as PAD 3.11.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "profiles/app_info.hpp"
#include "profiles/company_info.hpp"

namespace tavrisk {

// The profiles a PAD file describes, with what did not fit.
struct PadProfile {
  CompanyInfo company;  // CONAME: the company name, empty when the file names none
  AppInfo app;          // NAME: the program name; CONAME the company name
  // Each problem names the PAD field, the profile field and the limit, for example
  // "Program_Descriptions/English/Char_Desc_45: 61 characters, the short description holds
  // 46". Texts are in the data files' code page.
  std::vector<std::string> problems;
  // The application fields the file carries: an update keeps the others as they are.
  std::vector<std::string AppInfo::*> carried;
  bool carriesLongDescription = false;
  bool char8Made = false;  // the eight-character name was made from a file name, not given
};

// The profiles, or why the file cannot be imported at all (malformed XML, not a PAD file, no
// program name, an encoding that cannot be read).
struct PadReadResult {
  std::optional<PadProfile> profile;
  std::string error;  // in the data files' code page; empty when profile is set
};

// A PAD file is a few kilobytes: a larger one is refused before it is parsed, so nothing in
// it can outgrow what a profile file may hold and be read back.
inline constexpr std::size_t kMaxPadFileBytes = 2 * 1024 * 1024;

[[nodiscard]] PadReadResult ParsePad(std::string_view bytes);
[[nodiscard]] PadReadResult ReadPadFile(const std::filesystem::path& file);

// The profiles as a PAD 3.11 file, UTF-8.
[[nodiscard]] std::string ComposePad(const CompanyInfo& company, const AppInfo& app);
// Throws FileWriteError.
void WritePadFile(const std::filesystem::path& file, const CompanyInfo& company,
                  const AppInfo& app);

// --- the fixed choices and their PAD words ---
// Program_OS_Support ("Win95,Win98,WinNT 4.x") as one of the four platform choices; nullopt
// when no Windows version the choices know is listed.
[[nodiscard]] std::optional<std::string> PlatformFromPad(std::string_view osSupport);
// The platform choice with the systems listed that have no choice of their own ("Win11",
// "Linux"), as written.
struct PadPlatform {
  std::optional<std::string> platform;
  std::vector<std::string> withoutChoice;
};
[[nodiscard]] PadPlatform ReadPadPlatform(std::string_view osSupport);
[[nodiscard]] std::string PadOsSupport(std::string_view platform);
// What an export writes for the platform: the PAD file's own list as it was imported while
// it still gives the platform shown, else the platform's PAD words.
[[nodiscard]] std::string ExportedOsSupport(const AppInfo& app);
// Program_Type with Program_Release_Status as the status choice; nullopt when none fits.
// A demo with expiry information is a time limit demo.
[[nodiscard]] std::optional<std::string> StatusFromPad(std::string_view type,
                                                       std::string_view releaseStatus,
                                                       bool expires);
[[nodiscard]] std::string PadProgramType(std::string_view status);
[[nodiscard]] std::optional<std::string> InstallerFromPad(std::string_view install);
[[nodiscard]] std::string PadInstallSupport(std::string_view installer);

}  // namespace tavrisk
