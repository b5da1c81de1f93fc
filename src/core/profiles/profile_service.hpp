#pragma once
// The company and application profiles the user works on: the two name lists, the current
// company and application (unsaved edits included) and the commands of the profile pages.
// Every change goes through a method, which keeps the change flags, the platform text and
// the lists right; the windows read the views.

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "common/change_flags.hpp"
#include "common/data_paths.hpp"
#include "common/prompter.hpp"
#include "common/user_text.hpp"
#include "profiles/app_info.hpp"
#include "profiles/company_info.hpp"
#include "profiles/field_rules.hpp"

namespace tavrisk {

inline constexpr const char* kNewCompanyTitle = UserText("New Company Name");
inline constexpr const char* kNewAppTitle = UserText("New Application Name");

class ProfileService {
 public:
  // What the rest of the program does when the current application changes.
  struct Hooks {
    std::function<void()> applicationLoaded;  // a profile was loaded or made: rebuild the list
    std::function<void()> applicationSaved;   // "Save Application" finished
    std::function<void()> applicationsGone;   // the last application was deleted
  };

  ProfileService(const DataPaths& paths, ChangeFlags& flags, Prompter& prompter);
  ProfileService(const ProfileService&) = delete;
  ProfileService& operator=(const ProfileService&) = delete;

  void SetHooks(Hooks hooks) { hooks_ = std::move(hooks); }

  // --- views ---
  [[nodiscard]] const std::vector<std::string>& CompanyList() const { return companyList_; }
  [[nodiscard]] int CompanyIndex() const { return companyIndex_; }
  [[nodiscard]] const CompanyInfo& Company() const { return company_; }
  [[nodiscard]] const std::vector<std::string>& AppList() const { return appList_; }
  [[nodiscard]] int AppIndex() const { return appIndex_; }
  [[nodiscard]] const AppInfo& App() const { return app_; }
  // The application shown last: written to the settings at close.
  [[nodiscard]] const std::string& LastApplication() const { return lastApplication_; }
  // The release date as the label beside the date fields shows it ("7-Mar-1999").
  [[nodiscard]] std::string ReleaseDateLabel() const;

  // --- start-up ---
  // Reads "companies.dat" and selects its first company.
  void LoadCompanyList();
  // Reads "Applications.dat" and selects its first application.
  void LoadAppList();
  // The one-time merge of older per-company application lists into "Applications.dat".
  // False (after an error message) when the merged list could not be written; the old
  // lists then stay for the next start.
  bool MergeCompanyAppLists() const;

  // --- company ---
  // The user picks an entry of the company list.
  void SelectCompany(int index);
  // A typed change of one field. Single-line fields keep pasted text on one line.
  void SetCompanyField(std::string CompanyInfo::*field, std::string text);
  // False (after an error message) when the profile could not be written.
  bool SaveCompany();
  // Asks for the name; the company joins the list once its profile is written.
  void NewCompany();
  void DeleteCompany();

  // --- application ---
  // The user picks an entry of the application list: the profile, its company and its site
  // list are loaded.
  void SelectApplication(int index);
  // Selects the entry of that name: the exact name, else the only one equal ignoring case.
  // False when there is none (or several differing only in case).
  bool SelectApplicationNamed(const std::string& name);
  // The list's index of the application SelectApplicationNamed would select; -1 for none.
  [[nodiscard]] int FindApplication(const std::string& name) const;
  // An edit of a one-line field. The archive name and the short description hold only so
  // many characters; the year keeps two digits of a four-digit year.
  enum class FieldEdit { Taken, Cut };
  FieldEdit SetAppField(std::string AppInfo::*field, std::string text);
  // The most characters the field holds; 0 for no limit.
  [[nodiscard]] static std::size_t AppFieldLimit(std::string AppInfo::*field);
  void SetAppLines(std::vector<std::string> AppInfo::*field, std::vector<std::string> lines);
  // The eight-character name on leaving its field: refused names are emptied after a
  // message, accepted ones kept in lower case.
  void FinishChar8Name();
  // Writes the application's three files. False (after an error message) when they could
  // not be written.
  bool SaveApplication();
  // "Save Application": the application, then the company.
  void SaveApplicationAndCompany();
  void NewApplication();
  void DeleteApplication();

  // --- PAD files (pad_import.cpp) ---
  // A PAD file as a new application, with its company when that is not on the list yet
  // (a listed company keeps its stored profile). The problems found are shown for the user
  // to confirm; nothing is created when they decline, when the file cannot be read or when
  // the application is on the list already. The new application is then selected. False
  // (after a message) when nothing was imported.
  bool ImportPad(const std::filesystem::path& file);
  // A newer PAD file of the application shown: its profile with the fields the file carries
  // (the others kept as they are; so are its company and notes, and its site list), what
  // that changes and what did not fit. Nothing changes until it is applied.
  struct PadUpdate {
    std::string error;  // why the file cannot be read; nothing else is set then
    AppInfo updated;
    std::vector<FieldChange> changes;
    std::vector<std::string> problems;
  };
  [[nodiscard]] PadUpdate ReadPadUpdate(const std::filesystem::path& file) const;
  // Takes the update into the application shown and saves it as "Save Application" does.
  // False (after a message) when it could not be saved.
  bool ApplyPadUpdate(const PadUpdate& update);
  // The application and company shown, unsaved edits included, as a PAD file. False (after
  // an error message) when it could not be written.
  bool ExportPad(const std::filesystem::path& file);

  // The long description and the notes wrapped at the width, as a run submits them.
  void WrapDescriptions(std::size_t width);

  // --- for the close sequence ---
  void ForgetUnsavedApplication() { flags_.AppChanged = false; }

 private:
  void SetCompany(CompanyInfo next);
  void SetApp(AppInfo next);
  void LoadSelectedCompany();
  void LoadSelectedApplication();
  void ClearCompanyFields();
  void ClearApplicationFields();
  void SelectCompanyByName(const std::string& name);
  void ShowNoCompany();
  // The list entry of the company shown, or -1.
  [[nodiscard]] int ShownCompanyEntry() const;
  bool SaveAppList();
  bool SaveCompanyList();
  // False after an error message while a list could not be read at the last load.
  [[nodiscard]] bool ListsReadable();
  [[nodiscard]] std::optional<std::string> AskNewName(const char* title, bool application);
  [[nodiscard]] bool OfferSaveBeforeImport();

  const DataPaths& paths_;
  ChangeFlags& flags_;
  Prompter& prompter_;
  Hooks hooks_;
  std::vector<std::string> companyList_;
  int companyIndex_ = -1;
  CompanyInfo company_;  // CONAME is the company name shown
  std::vector<std::string> appList_;
  int appIndex_ = -1;
  AppInfo app_;  // NAME is the selected application's name
  std::string lastApplication_;
  // Files that exist but could not be read at their last load; what stands for them is not
  // saved over them.
  std::string companyListProblem_;
  std::string appListProblem_;
  std::string companyProblem_;
  std::string appProblem_;
};

}  // namespace tavrisk
