#pragma once
// The application profile as the form shows it, unsaved edits included. Fields are named by
// their keys in section APPINFO of "<app>.dat" ("8CHAR" is CHAR8 here).

#include <array>
#include <cstddef>
#include <string>
#include <vector>

namespace tavrisk {

// The long description and the notes are read whole into every site's job of a run (its
// scripts, its step pages): a text beyond this, far past what any site's form takes, is
// refused where it is read and where it is saved.
inline constexpr std::size_t kMaxDescriptionBytes = 256 * 1024;

struct AppInfo {
  std::string CONAME;  // the company, section COMPANY
  std::string FILENAME;
  std::string NAME;
  std::string CHAR8;
  std::string VERSION;
  std::string DAY;
  std::string MONTH;
  std::string YEAR;
  std::string PLATFORM;
  std::string DSTATUS;
  std::string SIZE32;
  std::string INSTSIZE32;
  std::string SIZE16;
  std::string INSTSIZE16;
  std::string PRICE;
  std::string STATUS;
  std::string EVAL;
  std::string XDATE;
  std::string XDAYS;
  std::string installer;
  std::string APPURL;
  std::string DL1_32, DL2_32, DL3_32, DL4_32;
  std::string DL1_16, DL2_16, DL3_16, DL4_16;
  std::string SHOT;
  std::string GIF;
  std::string ICO;
  std::string PATH;
  std::string ICOPATH;
  std::string GIFPATH;
  std::string SCREENPATH;
  std::string OTHERPATH;
  std::string SHORTDESC;
  std::vector<std::string> LONGDESC;  // "<app>.lds", one entry a line
  std::vector<std::string> NOTES;     // "<app>.nts"
  std::string SPECREQ = "None";       // special requirements; a new application's is "None"
  // The operating systems as the PAD file it was imported from lists them
  // (Program_OS_Support), kept so an export writes them back. Key OSSUPPORT, written after
  // the table's keys only once an import has set it.
  std::string OSSUPPORT;

  friend bool operator==(const AppInfo&, const AppInfo&) = default;
};

struct AppKey {
  const char* key;
  std::string AppInfo::*field;
};

// Section APPINFO in the order a save writes it.
inline constexpr std::array<AppKey, 38> kAppKeys = {{
    {"FILENAME", &AppInfo::FILENAME},
    {"NAME", &AppInfo::NAME},
    {"8CHAR", &AppInfo::CHAR8},
    {"VERSION", &AppInfo::VERSION},
    {"DAY", &AppInfo::DAY},
    {"MONTH", &AppInfo::MONTH},
    {"YEAR", &AppInfo::YEAR},
    {"PLATFORM", &AppInfo::PLATFORM},
    {"DSTATUS", &AppInfo::DSTATUS},
    {"SIZE32", &AppInfo::SIZE32},
    {"INSTSIZE32", &AppInfo::INSTSIZE32},
    {"SIZE16", &AppInfo::SIZE16},
    {"INSTSIZE16", &AppInfo::INSTSIZE16},
    {"PRICE", &AppInfo::PRICE},
    {"STATUS", &AppInfo::STATUS},
    {"EVAL", &AppInfo::EVAL},
    {"XDATE", &AppInfo::XDATE},
    {"XDAYS", &AppInfo::XDAYS},
    {"installer", &AppInfo::installer},
    {"APPURL", &AppInfo::APPURL},
    {"DL1_32", &AppInfo::DL1_32},
    {"DL2_32", &AppInfo::DL2_32},
    {"DL3_32", &AppInfo::DL3_32},
    {"DL4_32", &AppInfo::DL4_32},
    {"DL1_16", &AppInfo::DL1_16},
    {"DL2_16", &AppInfo::DL2_16},
    {"DL3_16", &AppInfo::DL3_16},
    {"DL4_16", &AppInfo::DL4_16},
    {"SHOT", &AppInfo::SHOT},
    {"GIF", &AppInfo::GIF},
    {"ICO", &AppInfo::ICO},
    {"PATH", &AppInfo::PATH},
    {"ICOPATH", &AppInfo::ICOPATH},
    {"GIFPATH", &AppInfo::GIFPATH},
    {"SCREENPATH", &AppInfo::SCREENPATH},
    {"OTHERPATH", &AppInfo::OTHERPATH},
    {"SHORTDESC", &AppInfo::SHORTDESC},
    {"SPECREQ", &AppInfo::SPECREQ},
}};

inline constexpr const char* kOsSupportKey = "OSSUPPORT";

// The fixed choices of the four pick-list fields.
inline constexpr std::array<const char*, 4> kPlatformChoices = {
    "Windows 3.1", "Windows 95/98", "Windows NT", "Windows 95/98 and NT"};
inline constexpr std::array<const char*, 4> kSubmittedByChoices = {"Author", "Distributor",
                                                                   "Dealer", "User"};
inline constexpr std::array<const char*, 6> kStatusChoices = {
    "Feature Limit Demo", "Time Limit Demo", "Public Domain", "Freeware", "Shareware", "Beta"};
inline constexpr std::array<const char*, 4> kInstallerChoices = {
    "No Install Feature", "Install Feature Only", "Uninstall Feature Only", "Install/Uninstall"};

}  // namespace tavrisk
