#include "core/app/workspace.hpp"

#include <exception>
#include <functional>

#include "core/common/cp1252.hpp"
#include "core/common/file_names.hpp"
#include "core/common/password_vault.hpp"
#include "core/common/text_file.hpp"
#include "core/profiles/profile_files.hpp"
#include "core/reports/report_images.hpp"

namespace tavrisk {

namespace fs = std::filesystem;

Workspace::Workspace(const fs::path& home, UserStore store, Prompter& prompter, const Clock& clock,
                     PasswordVault* vault)
    : prompter_(prompter),
      clock_(clock),
      vault_(vault),
      settingsFile_(DataPaths::ForHome(home).SettingsFile(), vault),
      wide_(std::make_unique<TGWide>(home, std::move(store), *this)),
      siteBuilder(wide_->EngBuild(), flags, SimtelPassword, prompter, [this] { BuildSiteList(); }) {
}

Workspace::~Workspace() = default;

bool Workspace::LoadStartupData() {
  bool ok = true;
  try {
    wide_->CreateDataFolders();
    InstallImages();
    companyList = LoadCompanyList(Paths());
    if (!companyList.empty()) SelectCompany(0);
    if (!wide_->Store().Convert210()) {
      wide_->MergeCompanyAppLists(companyList);
      wide_->Store().SetConvert210();
    }
    appList = wide_->LoadAppList();
    if (!appList.empty()) SelectApp(0);
    LoadCatalogueAtStartup();
  } catch (const std::exception&) {
    ok = false;
  }
  return ok;
}

void Workspace::InstallImages() {
  // The report pictures are a nicety: a folder that cannot take them never stops start-up.
  try {
    (void)InstallReportImages(Paths());
  } catch (const std::exception&) {
  }
}

void Workspace::LoadSettings() {
  settings = settingsFile_.LoadSettings();
  LastAppLoaded = settings.LastAppLoaded;
  TellVaultNotice();
}

void Workspace::TellVaultNotice() {
  if (!vault_) return;
  if (const std::string notice = vault_->TakeNotice(); !notice.empty())
    prompter_.Information(notice);
}

void Workspace::OpenSettingsDialog() {
  settingsFile_.ReloadDialogKeys(settings);
  TellVaultNotice();
}

bool Workspace::ApplySettingsDialog(const Settings& fromDialog) {
  Settings next = settings;
  next.SMTP = fromDialog.SMTP;
  next.EMAIL = fromDialog.EMAIL;
  next.NAME = fromDialog.NAME;
  next.PROXY = fromDialog.PROXY;
  next.PROXYUSERNAME = fromDialog.PROXYUSERNAME;
  next.PROXYPASSWORD = fromDialog.PROXYPASSWORD;
  next.PORT = fromDialog.PORT;
  next.FTPRetries = fromDialog.FTPRetries;
  next.HTTPTimeOut = fromDialog.HTTPTimeOut;
  next.ShowHints = fromDialog.ShowHints;
  next.ResetToNoPost = fromDialog.ResetToNoPost;
  next.FTPPassiveMode = fromDialog.FTPPassiveMode;
  try {
    settingsFile_.SaveDialogKeys(next);
  } catch (const std::exception& error) {
    // A file that cannot be written, or a password that cannot be protected: it is never
    // written in the clear.
    prompter_.Error(error.what());
    return false;
  }
  settings = next;
  return true;
}

void Workspace::FormShow() {
  LoadSettings();
  if (!appList.empty()) {
    int chosen = 0;
    if (!LastAppLoaded.empty())
      for (std::size_t i = 0; i < appList.size(); ++i)
        if (EqualsIgnoreCase(appList[i], LastAppLoaded)) chosen = static_cast<int>(i);
    SelectApp(chosen);
  }
  flags.CompanyChanged = false;
  flags.AppChanged = false;
  flags.EngineChanged = false;
  ReadSimtelPassword();
}

bool Workspace::FormCloseQuery() {
  if (restartPending) return true;
  struct Question {
    bool ChangeFlags::*flag;
    std::string argument;
    std::function<bool()> save;
  };
  const Question questions[] = {
      {&ChangeFlags::CompanyChanged, "Changed Company Info",
       [this] { return SaveCompanyBtnClick(); }},
      {&ChangeFlags::AppChanged, app.NAME, [this] { return SaveApplication(); }},
      {&ChangeFlags::SiteListChanged, "Site Engine Info",
       [this] { return SaveSiteList(app.NAME); }},
      {&ChangeFlags::EngineChanged, "Added/Changed Engine Info", [this] { return SaveSite(); }},
  };
  for (const Question& q : questions) {
    if (!(flags.*q.flag)) continue;
    prompter_.Beep();
    const Answer answer = prompter_.Confirm("Would you like to save " + q.argument + "?", true);
    if (answer == Answer::Cancel) return false;
    // A save that fails keeps the program open, so the edits are not lost.
    if (answer == Answer::Yes && !q.save()) return false;
  }
  try {
    settingsFile_.SaveLastAppLoaded(LastAppLoaded);
  } catch (const FileWriteError& error) {
    prompter_.Error(error.what());
  }
  return true;
}

void Workspace::FormClose() {
  WriteSimtelPassword();
}

std::optional<fs::path> Workspace::Help1Click() {
  const fs::path file = Paths().HelpFile();
  std::error_code error;
  if (!fs::exists(file, error)) {
    prompter_.Error("The help file " + Utf8ToCp1252(file.string()) + " was not found.");
    return std::nullopt;
  }
  return file;
}

bool Workspace::PageControl1Changing() {
  if (!running) return true;
  prompter_.Beep();
  prompter_.Error(kNoTabSwitchMessage);
  return false;
}

TabChangeOutcome Workspace::PageControl1Change(MainTab to) {
  TabChangeOutcome outcome;
  if (running) return outcome;
  const auto askForCompany = [&] {
    prompter_.Beep();
    prompter_.Error(kNoCompanyMessage);
    outcome.switchTo = MainTab::AppInfo;
    outcome.showPage = AppInfoPage::CompanyInformation;
    NewCompanyBtnClick();
  };
  switch (to) {
    case MainTab::AppInfo:
      if (company.CONAME.empty()) askForCompany();
      break;
    case MainTab::Sites:
      if (company.CONAME.empty()) {
        askForCompany();
      } else if (app.NAME.empty()) {
        prompter_.Beep();
        prompter_.Error(kNoAppMessage);
        outcome.switchTo = MainTab::AppInfo;
      } else if (!siteRows.empty()) {
        outcome.focusSiteList = true;
      }
      break;
    case MainTab::Submit:
      break;
    case MainTab::SiteBuilder:
      SelectFirstSiteIfNone();
      break;
  }
  return outcome;
}

const SiteRow& Workspace::CurrentRow() const {
  if (postingRow < 0 || postingRow >= static_cast<int>(siteRows.size())) throw NoCurrentRow();
  return siteRows[static_cast<std::size_t>(postingRow)];
}

}  // namespace tavrisk
