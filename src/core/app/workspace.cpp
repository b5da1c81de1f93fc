#include "app/workspace.hpp"

#include <exception>
#include <functional>

#include "common/cp1252.hpp"
#include "common/password_vault.hpp"
#include "common/text_file.hpp"
#include "common/user_text.hpp"
#include "engines/tools/default_scripts.hpp"
#include "reports/report_images.hpp"
#include "sitelist/view_in_site_builder.hpp"
#include "update/catalogue_swap.hpp"

namespace tavrisk {

namespace fs = std::filesystem;

Workspace::Workspace(const fs::path& home, UserStore store, Prompter& prompter, const Clock& clock,
                     PasswordVault* vault)
    : prompter_(prompter),
      clock_(clock),
      wide_(std::make_unique<TGWide>(home, std::move(store), *this)),
      settings_(wide_->Paths().SettingsFile(), vault, prompter),
      profiles_(wide_->Paths(), flags_, prompter),
      siteList_(wide_->Paths(), wide_->EngBuild(), profiles_, flags_, prompter, clock),
      builder_(wide_->EngBuild(), flags_, prompter, [this] { siteList_.BuildSiteList(); }),
      run_(wide_->Paths(), profiles_, siteList_, builder_, settings_, flags_, *this, prompter,
           clock),
      simtel_(builder_, siteList_, settings_, prompter),
      contribution_(builder_, wide_->EngBuild(), profiles_, settings_, prompter) {
  profiles_.SetHooks({
      .applicationLoaded = [this] { siteList_.BuildSiteList(); },
      .applicationSaved =
          [this] {
            if (siteList_.Rows().empty()) siteList_.BuildSiteList();
          },
      .applicationsGone = [this] { siteList_.Clear(); },
  });
}

Workspace::~Workspace() {
  if (sitesSweep_.joinable()) sitesSweep_.join();
  if (oldCatalogueSweep_.joinable()) oldCatalogueSweep_.join();
}

bool Workspace::LoadStartupData() {
  // An update a crash cut short is finished before the folders it swaps are looked at (or
  // made anew).
  if (const std::string problem = FinishInterruptedUpdateAtStart(wide_->Paths()); !problem.empty())
    prompter_.Error(problem);
  // Only folders that cannot be made stop the start; every file problem is told and passed.
  if (std::string problem = wide_->CreateDataFolders(); !problem.empty()) {
    startupProblem_ = std::move(problem);
    return false;
  }
  // What a write cut short by a crash left behind; the files themselves are whole. The sites
  // folder holds the whole catalogue (thousands of files): it is swept on a thread of its own
  // while the window comes up. Only copies older than ten minutes go, so nothing the program
  // writes meanwhile is touched.
  const DataPaths& paths = wide_->Paths();
  for (const fs::path* folder :
       {&paths.program, &paths.data, &paths.companies, &paths.cat, &paths.files})
    (void)RemoveStaleTemporaries(*folder);
  if (!sitesSweep_.joinable())
    sitesSweep_ = std::thread([paths] {
      (void)RemoveStaleTemporaries(paths.sites);
      RemoveOldCatalogues(paths);
    });
  InstallShippedFiles();
  // A data file that cannot be read is told; the steps after it still run.
  const auto step = [this](const std::function<void()>& run) { (void)TellFailure(prompter_, run); };
  step([this] { profiles_.LoadCompanyList(); });
  step([this] { RunOneTimeMerge(); });
  step([this] { profiles_.LoadAppList(); });
  step([this] { builder_.LoadCatalogue(); });
  return true;
}

void Workspace::RunOneTimeMerge() {
  const UserStore& store = wide_->Store();
  if (store.Convert210() || !profiles_.MergeCompanyAppLists()) return;
  try {
    store.SetConvert210();
  } catch (const std::exception& error) {
    prompter_.Information(FillText(
        UserText("The per-user settings folder %1 cannot be written (%2). The one-time "
                 "conversion of older application lists and the protected proxy password are not "
                 "available; everything else works."),
        {Utf8ToCp1252(store.folder().string()), error.what()}));
  }
}

void Workspace::InstallShippedFiles() {
  // The report pictures, default scripts and help pages are the program's own; a folder that
  // cannot take them never stops start-up. They are written without a flush each and reach
  // the disk together.
  int written = 0;
  for (const auto install : {&InstallReportImages, &InstallDefaultScripts, &InstallHelpPages}) {
    try {
      written += install(Paths());
    } catch (const std::exception&) {
    }
  }
  try {
    if (written > 0) SyncFileSystemOf(Paths().program);
  } catch (const std::exception&) {
  }
}

void Workspace::ShowFirstTime(const std::string& application) {
  settings_.Load();
  const std::string& last = settings_.Values().LastAppLoaded;
  const auto& apps = profiles_.AppList();
  if (!apps.empty()) {
    int chosen = application.empty() ? -1 : profiles_.FindApplication(application);
    if (chosen < 0) {
      chosen = 0;
      if (!last.empty())
        for (std::size_t i = 0; i < apps.size(); ++i)
          if (EqualsIgnoreCase(apps[i], last)) chosen = static_cast<int>(i);
    }
    profiles_.SelectApplication(chosen);
  }
  ClearLoadFlags();
  builder_.ReadSimtelPassword();
}

// The fields a load filled in are no edits of the user's.
void Workspace::ClearLoadFlags() {
  flags_.CompanyChanged = false;
  flags_.AppChanged = false;
  flags_.EngineChanged = false;
}

bool Workspace::Open(const std::string& application) {
  if (!LoadStartupData()) return false;
  ShowFirstTime(application);
  return true;
}

bool Workspace::OpenApplicationNamed(const std::string& name) {
  if (!profiles_.SelectApplicationNamed(name)) return false;
  ClearLoadFlags();
  return true;
}

bool Workspace::ConfirmClose() {
  struct Question {
    bool ChangeFlags::*flag;
    std::string argument;
    std::function<bool()> save;
  };
  const Question questions[] = {
      {&ChangeFlags::CompanyChanged, "Changed Company Info",
       [this] { return profiles_.SaveCompany(); }},
      {&ChangeFlags::AppChanged, profiles_.App().NAME,
       [this] { return profiles_.SaveApplication(); }},
      // Row edits of the Sites tab: named as the site list of the application, which is what
      // Yes writes, so no one takes it for the Site Builder's engine.
      {&ChangeFlags::SiteListChanged, SiteListSaveSubject(profiles_.App().NAME),
       [this] { return siteList_.SaveSiteList(); }},
      {&ChangeFlags::EngineChanged, UserText("Added/Changed Engine Info"),
       [this] { return builder_.SaveSite(); }},
  };
  for (const Question& q : questions) {
    // A save that fails keeps the program open, so the edits are not lost.
    if ((flags_.*q.flag) && !AskToSave(prompter_, q.argument, q.save)) return false;
  }
  (void)settings_.SaveLastApplication(profiles_.LastApplication());  // a failure was shown
  return true;
}

bool Workspace::SaveBeforeDataFileUpdate() {
  if (flags_.SiteListChanged && !AskToSave(prompter_, SiteListSaveSubject(profiles_.App().NAME),
                                           [this] { return siteList_.SaveSiteList(); }))
    return false;
  return !flags_.EngineChanged || AskToSave(prompter_, UserText("Added/Changed Engine Info"),
                                            [this] { return builder_.SaveSite(); });
}

bool Workspace::ReloadCatalogue() {
  const bool passwordKept = builder_.WriteSimtelPassword();
  (void)TellFailure(prompter_, [this] { builder_.LoadCatalogue(); });
  flags_.EngineChanged = false;
  if (profiles_.AppIndex() >= 0) siteList_.BuildSiteList();
  if (oldCatalogueSweep_.joinable()) oldCatalogueSweep_.join();
  oldCatalogueSweep_ = std::thread([paths = Paths()] { RemoveOldCatalogues(paths); });
  return passwordKept;
}

bool Workspace::Close() {
  return builder_.WriteSimtelPassword();
}

std::optional<fs::path> Workspace::HelpFile(std::optional<HelpTopic> topic) {
  const fs::path file = HelpPage(Paths(), topic);
  std::error_code error;
  if (!fs::exists(file, error)) {
    prompter_.Error(
        FillText(UserText("The help file %1 was not found."), {Utf8ToCp1252(file.string())}));
    return std::nullopt;
  }
  return file;
}

bool Workspace::MayLeaveTab() {
  if (!run_.Running()) return true;
  prompter_.Beep();
  prompter_.Error(kNoTabSwitchMessage);
  return false;
}

TabChangeOutcome Workspace::EnterTab(MainTab to,
                                     const std::function<void(const TabChangeOutcome&)>& show) {
  TabChangeOutcome outcome;
  bool shown = false;
  const auto showNow = [&] {
    if (!shown && show) show(outcome);
    shown = true;
  };
  if (run_.Running()) {
    showNow();
    return outcome;
  }
  const auto askForCompany = [&] {
    outcome.switchTo = MainTab::AppInfo;
    outcome.showPage = AppInfoPage::CompanyInformation;
    showNow();
    prompter_.Beep();
    prompter_.Error(kNoCompanyMessage);
    profiles_.NewCompany();
  };
  const CompanyInfo& company = profiles_.Company();
  switch (to) {
    case MainTab::AppInfo:
      if (company.CONAME.empty()) askForCompany();
      break;
    case MainTab::Sites:
      (void)run_.CountSitesToPost(false);
      if (company.CONAME.empty()) {
        askForCompany();
      } else if (profiles_.App().NAME.empty()) {
        outcome.switchTo = MainTab::AppInfo;
        showNow();
        prompter_.Beep();
        prompter_.Error(kNoAppMessage);
      } else if (!siteList_.Rows().empty()) {
        outcome.focusSiteList = true;
      }
      break;
    case MainTab::Submit:
      (void)run_.CountSitesToPost(false);
      break;
    case MainTab::SiteBuilder:
      builder_.SelectFirstSiteIfNone();
      break;
  }
  showNow();
  return outcome;
}

bool Workspace::ViewSelectedRowInSiteBuilder() {
  return ViewInSiteBuilder(siteList_, builder_);
}

const SiteRow& Workspace::CurrentRow() const {
  const SiteRow* row = siteList_.PostingRow();
  if (!row) throw NoCurrentRow();
  return *row;
}

std::string Workspace::WindowState(const std::string& key) const {
  try {
    return wide_->Store().WindowState(Paths().program, key);
  } catch (const std::exception&) {
    return {};  // a store that cannot be read keeps nothing: the windows start as new
  }
}

std::string Workspace::RememberWindowState(const std::map<std::string, std::string>& values) {
  try {
    wide_->Store().SetWindowState(Paths().program, values);
    return {};
  } catch (const std::exception& error) {
    return error.what();
  }
}

}  // namespace tavrisk
