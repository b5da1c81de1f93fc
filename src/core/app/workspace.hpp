#pragma once
// What the main window holds, composed of the services that own it: the profiles, the site
// list, the Site Builder and the settings, with the four change flags they share. Both front
// ends open the data home and an application through this one object; they read the
// services' views and change things only through their methods.

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <thread>

#include "app/tgwide.hpp"
#include "common/change_flags.hpp"
#include "common/prompter.hpp"
#include "common/settings_store.hpp"
#include "common/user_text.hpp"
#include "engines/script_inputs.hpp"
#include "engines/site_builder.hpp"
#include "help/help_pages.hpp"
#include "partners/engine_contribution.hpp"
#include "partners/simtel_request.hpp"
#include "profiles/profile_service.hpp"
#include "run/submission_run.hpp"
#include "sitelist/site_list_service.hpp"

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

inline constexpr const char* kUnableToInitialize = UserText("Unable to initialize Tavrisk!");
inline constexpr const char* kNoCompanyMessage =
    UserText("You have not entered your company info. Please do so now!");
inline constexpr const char* kNoAppMessage =
    UserText("You have not entered or selected an application yet. Please do so now!");
inline constexpr const char* kNoTabSwitchMessage =
    UserText("Tab switching not allowed while posting.");

// What "Would you like to save %s?" names for unsaved row edits of the Sites tab.
[[nodiscard]] inline std::string SiteListSaveSubject(const std::string& application) {
  return FillText(UserText("the site list of %1"), {application});
}

class Workspace final : public ScriptInputs {
 public:
  Workspace(const std::filesystem::path& home, UserStore store, Prompter& prompter,
            const Clock& clock, PasswordVault* vault = nullptr);
  Workspace(const Workspace&) = delete;
  Workspace& operator=(const Workspace&) = delete;
  ~Workspace() override;

  // --- start-up and close ---
  // The data home, its folders, the company list, the one-time merge, the application list
  // and the catalogue. False when the data folders cannot be made; StartupProblem() then
  // says which and why.
  [[nodiscard]] bool LoadStartupData();
  [[nodiscard]] const std::string& StartupProblem() const { return startupProblem_; }
  // The main window's first showing: settings, the last application with its company and
  // site list, flags cleared, the Simtel password. A front end that names the application it
  // works on has that one loaded in place of the last one (when the list has it), so its
  // site list is built once.
  void ShowFirstTime(const std::string& application = {});
  // Start-up and first showing together: how a front end without a window opens the data
  // home, exactly as the desktop does.
  [[nodiscard]] bool Open(const std::string& application = {});
  // A front end without a window ends its start-up on the named application: loaded with its
  // company and site list, and, as at the end of the desktop's start-up, nothing the loading
  // changed counts as an unsaved edit. False when the list has no such application.
  [[nodiscard]] bool OpenApplicationNamed(const std::string& name);
  // Asks about unsaved changes and writes the last application; false when the user
  // cancelled the close or a save failed.
  [[nodiscard]] bool ConfirmClose();
  // Writes the Simtel password. False (after an error message) when it could not be.
  bool Close();

  // --- the data file update ---
  // Before an update replaces site files: the unsaved row edits of the Sites tab and the Site
  // Builder's unsaved engine are offered for saving, since reading the catalogue again drops
  // them. False when the user cancelled or a save failed.
  [[nodiscard]] bool SaveBeforeDataFileUpdate();
  // After an installed update, in place of a restart: the Simtel upload password goes back
  // into the new Simtel site files, the catalogue is read again and the application's site
  // list rebuilt from it. False (after an error message) when the password could not be
  // written.
  bool ReloadCatalogue();

  // --- main tabs ---
  // False (after a beep and the message) while a run is in progress.
  [[nodiscard]] bool MayLeaveTab();
  // The checks on entering a main tab. show, when given, is called once with the page to show
  // (the outcome so far) before anything is asked, so that a refused tab is never drawn behind
  // its message.
  [[nodiscard]] TabChangeOutcome EnterTab(
      MainTab to, const std::function<void(const TabChangeOutcome&)>& show = {});
  // The help page of the topic (the contents without one) to open in the web browser;
  // nullopt (after saying so) when it is missing.
  [[nodiscard]] std::optional<std::filesystem::path> HelpFile(
      std::optional<HelpTopic> topic = std::nullopt);

  // --- the services ---
  [[nodiscard]] ProfileService& Profiles() { return profiles_; }
  [[nodiscard]] const ProfileService& Profiles() const { return profiles_; }
  [[nodiscard]] SiteListService& SiteList() { return siteList_; }
  [[nodiscard]] const SiteListService& SiteList() const { return siteList_; }
  [[nodiscard]] SiteBuilder& Builder() { return builder_; }
  [[nodiscard]] const SiteBuilder& Builder() const { return builder_; }
  [[nodiscard]] SettingsStore& Config() { return settings_; }
  [[nodiscard]] const SettingsStore& Config() const { return settings_; }
  [[nodiscard]] const TEngBuild& Engines() const { return wide_->EngBuild(); }
  [[nodiscard]] const ChangeFlags& Flags() const { return flags_; }
  [[nodiscard]] SubmissionRun& Run() { return run_; }
  [[nodiscard]] const SubmissionRun& Run() const { return run_; }
  [[nodiscard]] bool Running() const { return run_.Running(); }
  [[nodiscard]] const DataPaths& Paths() const { return wide_->Paths(); }
  [[nodiscard]] Prompter& Prompts() { return prompter_; }
  // The Simtel password dialog's work, and sending a site to the maker.
  [[nodiscard]] SimtelPasswordRequest& SimtelRequests() { return simtel_; }
  [[nodiscard]] EngineContribution& Contribution() { return contribution_; }

  // What the windows keep of themselves for this user and this data home between starts
  // (per-user folder); empty when nothing was kept or it cannot be read.
  [[nodiscard]] std::string WindowState(const std::string& key) const;
  // Keeps them; the reason when the per-user store cannot be written, else empty.
  [[nodiscard]] std::string RememberWindowState(const std::map<std::string, std::string>& values);

  // "View in Site Builder": the selected row's site becomes the Site Builder's. False when
  // no row is selected.
  bool ViewSelectedRowInSiteBuilder();

  // ScriptInputs: what the user sees now, unsaved edits included.
  [[nodiscard]] const CompanyInfo& Company() const override { return profiles_.Company(); }
  [[nodiscard]] const AppInfo& App() const override { return profiles_.App(); }
  [[nodiscard]] const SiteRow& CurrentRow() const override;
  [[nodiscard]] const Clock& Time() const override { return clock_; }

 private:
  void InstallShippedFiles();
  void ClearLoadFlags();
  void RunOneTimeMerge();

  Prompter& prompter_;
  const Clock& clock_;
  ChangeFlags flags_;
  std::unique_ptr<TGWide> wide_;
  SettingsStore settings_;
  ProfileService profiles_;
  SiteListService siteList_;
  SiteBuilder builder_;
  SubmissionRun run_;
  SimtelPasswordRequest simtel_;
  EngineContribution contribution_;
  std::string startupProblem_;
  // The start-up sweep of stale temporaries in the sites folder (LoadStartupData).
  std::thread sitesSweep_;
  // The removal of the catalogue an update replaced (ReloadCatalogue).
  std::thread oldCatalogueSweep_;
};

}  // namespace tavrisk
