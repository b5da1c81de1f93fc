#pragma once
// What the main window holds — the company and application being edited, the lists, the
// site list, the change flags, the settings — and the commands that act on it. Windows read
// their form into it, call one command and show the result.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/app/change_flags.hpp"
#include "core/app/tgwide.hpp"
#include "core/common/prompter.hpp"
#include "core/common/settings.hpp"
#include "core/engines/script_inputs.hpp"
#include "core/engines/site_builder.hpp"
#include "core/sitelist/post_counters.hpp"
#include "core/sitelist/site_list_edits.hpp"

namespace tavrisk {

class PasswordVault;

enum class MainTab { AppInfo, Sites, Submit, SiteBuilder };
enum class AppInfoPage { General, Locations, Description, CompanyInformation };

// What the window must do after the user switched the main tab.
struct TabChangeOutcome {
  std::optional<MainTab> switchTo;      // switch (back) to this tab
  std::optional<AppInfoPage> showPage;  // bring this page of "App Info" to the front
  bool focusSiteList = false;
};

inline constexpr const char* kUnableToInitialize = "Unable to initialize Tavrisk!";
inline constexpr const char* kNoCompanyMessage =
    "You have not entered your company info. Please do so now!";
inline constexpr const char* kNoAppMessage =
    "You have not entered or selected an application yet. Please do so now!";
inline constexpr const char* kNoTabSwitchMessage = "Tab switching not allowed while posting.";

class Workspace final : public ScriptInputs {
 public:
  Workspace(const std::filesystem::path& home, UserStore store, Prompter& prompter,
            const Clock& clock, PasswordVault* vault = nullptr);
  Workspace(const Workspace&) = delete;
  Workspace& operator=(const Workspace&) = delete;
  ~Workspace() override;

  // --- start-up and close ---
  // Folders, company list, one-time merge, application list, catalogue. False when
  // start-up failed ("Unable to initialize Tavrisk!").
  [[nodiscard]] bool LoadStartupData();
  // The main window's first showing: settings, last application, flags cleared.
  void FormShow();
  // Asks about unsaved changes; false when the user cancelled the close.
  [[nodiscard]] bool FormCloseQuery();
  void FormClose();

  // --- main tabs ---
  // False (after a beep and the message) while a run is in progress.
  [[nodiscard]] bool PageControl1Changing();
  // The help file to open with the system's default program; nullopt (after saying so)
  // when it is missing.
  [[nodiscard]] std::optional<std::filesystem::path> Help1Click();
  [[nodiscard]] TabChangeOutcome PageControl1Change(MainTab to);

  // --- company profiles ---
  void compnameChange();          // load the selected company
  void SelectCompany(int index);  // the user picks an entry of the company list
  // False (after an error message) when the file could not be written.
  bool SaveCompanyBtnClick();
  void NewCompanyBtnClick();
  void DeleteCompanyBtnClick();
  void SelectCompanyByName(const std::string& name);
  void ClearCompanyFields();
  void CompanyInfoChanged() { flags.CompanyChanged = true; }

  // --- application profiles ---
  void AppNameClick() { flags.SiteListChanged = false; }
  void SelectApp(int index);  // the user picks an entry of the application list
  void AppNameChange();       // load the selected application
  bool SaveApplication();
  void SaveAppBtnClick();
  void NewAppBtnClick();
  void DeleteAppBtnClick();
  void ClearApplicationFields();
  void AppInfoChanged();

  // --- site list ---
  void BuildSiteList();
  bool SaveSiteList(const std::string& appName);
  void AppSiteChangeBtnClick();  // the Sites tab's Save button
  // Recounts the "to post" figures (without the run's checks).
  void CountSitesToPost();
  // The editing group for the selected row.
  [[nodiscard]] SiteRowView ShowSiteRow() const;
  void SelectRow(int index);
  void DoPostCheckBoxClick(bool checked);
  void SubmitNewRadioClick(bool newChecked);
  void CatCombo1Change(const std::string& text);
  void CatCombo2Change(const std::string& text);
  void SiteGridCatChange() { flags.SiteListChanged = true; }
  void SiteGridUpBtnClick();
  void SiteGridDownBtnClick();
  void GridAllBtnsClick(BulkButton button);
  [[nodiscard]] PopupCaptions SiteGridPopupMenuPopup() const;
  void SG_PopUp_ToPostClick();
  void SG_PopUp_AsPostClick();
  void SG_PopUp_ChangePostDateClick();
  // The web address to open, or nullopt after "No URL defined for this site!".
  [[nodiscard]] std::optional<std::string> AppSiteGoUrlBtnClick();
  void UseGridLinesChkClick(bool on);

  // --- site engines ---
  void LoadCatalogueAtStartup();
  void SelectFirstSiteIfNone();
  bool SaveSite();  // the Site Builder's Save Site
  void ReadSimtelPassword();
  void WriteSimtelPassword();

  // --- settings ---
  void LoadSettings();
  // Opening the settings dialog: the dialog's keys are read again from "settings.dat".
  void OpenSettingsDialog();
  // Ok in the settings dialog: the values become the program's and are written. False
  // (after an error message) when they could not be written; nothing is changed then.
  [[nodiscard]] bool ApplySettingsDialog(const Settings& fromDialog);
  [[nodiscard]] const SettingsFile& SettingsStore() const { return settingsFile_; }

  // ScriptInputs: what the user sees now, unsaved edits included.
  [[nodiscard]] const CompanyInfo& Company() const override { return company; }
  [[nodiscard]] const AppInfo& App() const override { return app; }
  [[nodiscard]] const SiteRow& CurrentRow() const override;
  [[nodiscard]] const Clock& Time() const override { return clock_; }

  [[nodiscard]] TGWide& Wide() { return *wide_; }
  [[nodiscard]] const DataPaths& Paths() const { return wide_->Paths(); }
  [[nodiscard]] TEngBuild& EngBuild() { return wide_->EngBuild(); }
  [[nodiscard]] Prompter& Prompts() { return prompter_; }

  // --- state the main window holds ---
  std::vector<std::string> companyList;
  int companyIndex = -1;  // the selection of the company list
  CompanyInfo company;    // CONAME is the company name shown
  std::vector<std::string> appList;
  int appIndex = -1;
  AppInfo app;  // NAME is the selected application's name
  std::vector<SiteRow> siteRows;
  int selectedRow = -1;  // the site grid's selection
  int postingRow = -1;   // the row being posted during a run
  PostCounters counters;
  bool buildingSiteList = false;
  ChangeFlags flags;
  Settings settings;
  std::string LastAppLoaded;
  std::string SimtelPassword;
  bool restartPending = false;
  bool running = false;
  bool firstActivationDone = false;

 private:
  void SetCompany(CompanyInfo next);
  void SetApp(AppInfo next);

  Prompter& prompter_;
  void TellVaultNotice();
  void InstallImages();

  const Clock& clock_;
  PasswordVault* vault_;
  SettingsFile settingsFile_;
  std::unique_ptr<TGWide> wide_;
  bool addingCompany_ = false;

 public:
  SiteBuilder siteBuilder;  // declared after wide_, whose site-engine object it works on
};

}  // namespace tavrisk
