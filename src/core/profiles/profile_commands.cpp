// The company and application commands of the profile pages.

#include <algorithm>

#include "core/app/workspace.hpp"
#include "core/common/cp1252.hpp"
#include "core/common/file_names.hpp"
#include "core/common/name_list.hpp"
#include "core/common/text_file.hpp"
#include "core/common/text_utils.hpp"
#include "core/profiles/input_rules.hpp"
#include "core/profiles/profile_files.hpp"

namespace tavrisk {

namespace {
// Asks for a new name until it is usable or the user gives up. Leading blanks are dropped.
// A name already on the list shows the error window and asks again; so does one that differs
// only in letter case, since both would share one profile file and the new, empty profile
// would overwrite the other's.
std::optional<std::string> AskNewName(Prompter& prompter, const std::string& title,
                                      const std::vector<std::string>& list,
                                      const char* duplicateTitle, const char* duplicateMessage,
                                      const char* what) {
  while (true) {
    auto entry = prompter.AskName(title);
    if (!entry) return std::nullopt;
    std::string name = TrimLeadingSpaces(*entry);
    // A name of blanks alone counts as giving up, the same as closing the prompt.
    if (name.empty()) return std::nullopt;
    if (FindIgnoringCase(list, name) >= 0) {
      ShowErrorForm(prompter, duplicateTitle, duplicateMessage);
      continue;
    }
    // The name becomes the stem of the profile's file names, and the read and write functions for
    // profiles apply the same test.
    if (!IsValidFileStem(name)) {
      prompter.Beep();
      prompter.Error(InvalidNameMessage(what));
      continue;
    }
    return name;
  }
}

// Compares copies with CONAME and BHSID blanked, so a difference in those two alone does not count
// as a change.
bool SameExceptName(const CompanyInfo& a, const CompanyInfo& b) {
  CompanyInfo x = a;
  CompanyInfo y = b;
  x.CONAME.clear();
  y.CONAME.clear();
  x.BHSID.clear();
  y.BHSID.clear();
  return x == y;
}
}  // namespace

// --- company ---

void Workspace::SetCompany(CompanyInfo next) {
  // Must run before the move, while the old record is still there to compare. The flag is only
  // raised here; a successful SaveCompanyBtnClick lowers it.
  if (!SameExceptName(company, next)) flags.CompanyChanged = true;
  company = std::move(next);
}

void Workspace::SelectCompany(int index) {
  if (index < 0 || index >= static_cast<int>(companyList.size())) return;
  companyIndex = index;
  // The name has to be in place first, because compnameChange takes the profile to read from
  // company.CONAME.
  company.CONAME = companyList[static_cast<std::size_t>(index)];
  compnameChange();
}

void Workspace::compnameChange() {
  if (addingCompany_ || company.CONAME.empty()) return;
  auto stored = ReadCompany(Paths(), company.CONAME);
  // Nothing is returned for an unusable name or a missing file. The fields are then blanked but
  // the name stays, since ClearCompanyFields carries CONAME over.
  if (!stored) {
    ClearCompanyFields();
    return;
  }
  // The stored name is shown as stored; a file without one keeps the list's name.
  if (stored->CONAME.empty()) stored->CONAME = company.CONAME;
  SetCompany(std::move(*stored));
}

// Having no company to save counts as success. After a failed write the flag stays up, so the
// change is still marked as unsaved.
bool Workspace::SaveCompanyBtnClick() {
  if (company.CONAME.empty()) return true;
  try {
    WriteCompany(Paths(), company);
  } catch (const FileWriteError& error) {
    prompter_.Error(error.what());
    return false;
  }
  flags.CompanyChanged = false;
  return true;
}

void Workspace::NewCompanyBtnClick() {
  const auto name = AskNewName(prompter_, "New Company Name", companyList, "COMPANY NAME DUPLICATE",
                               "The company name you entered is already on the list!", "company");
  if (!name) return;
  // While this is set, compnameChange returns at once, so the change of list and name cannot
  // trigger a read of a profile that is not yet written.
  addingCompany_ = true;
  const std::size_t index = InsertSorted(companyList, *name);
  try {
    SaveCompanyList(Paths(), companyList);
  } catch (const FileWriteError& error) {
    prompter_.Error(error.what());
  }
  flags.CompanyChanged = true;
  companyIndex = static_cast<int>(index);
  company.CONAME = *name;
  addingCompany_ = false;
  // Comes after the name is set, as the blank record copies its CONAME from company; the save then
  // creates the profile under the new name.
  ClearCompanyFields();
  SaveCompanyBtnClick();
}

void Workspace::DeleteCompanyBtnClick() {
  if (company.CONAME.empty()) return;
  prompter_.Beep();
  if (prompter_.Confirm("Delete This Company ?", false) != Answer::Yes) return;
  // Only the list entry goes; the company's profile file is left on disk.
  const auto it = std::find(companyList.begin(), companyList.end(), company.CONAME);
  if (it != companyList.end()) companyList.erase(it);
  try {
    SaveCompanyList(Paths(), companyList);
  } catch (const FileWriteError& error) {
    prompter_.Error(error.what());
  }
  if (!companyList.empty()) {
    SelectCompany(0);
  } else {
    companyIndex = -1;
    // Cleared first, because ClearCompanyFields would otherwise carry the deleted name over.
    company.CONAME.clear();
    ClearCompanyFields();
  }
}

void Workspace::SelectCompanyByName(const std::string& name) {
  if (name.empty()) return;
  // Blanks the previous company's values before the search, so a name missing from the list does
  // not leave them showing. An empty name changes nothing.
  ClearCompanyFields();
  if (const int index = FindIgnoringCase(companyList, name); index >= 0) {
    SelectCompany(index);
    return;
  }
  companyIndex = -1;
  company.CONAME.clear();
}

void Workspace::ClearCompanyFields() {
  CompanyInfo cleared;
  cleared.CONAME = company.CONAME;
  SetCompany(std::move(cleared));
}

// --- application ---

void Workspace::SetApp(AppInfo next) {
  // The current name always wins over the one in the record, so callers set app.NAME before
  // calling. The platform is normalized before the comparison, so a difference that normalizing
  // removes does not raise the flag.
  next.NAME = app.NAME;
  next.PLATFORM = NormalizePlatform(next.PLATFORM);
  if (!(next == app)) flags.AppChanged = true;
  app = std::move(next);
}

void Workspace::SelectApp(int index) {
  if (index < 0 || index >= static_cast<int>(appList.size())) return;
  appIndex = index;
  app.NAME = appList[static_cast<std::size_t>(index)];
  AppNameChange();
}

void Workspace::AppNameChange() {
  if (app.NAME.empty()) return;
  LastAppLoaded = app.NAME;
  AppInfo loaded = ReadApp(Paths(), app.NAME);
  loaded.SPECREQ = app.SPECREQ;  // belongs to the form only
  SetApp(std::move(loaded));
  // Loading an application also brings up its company; one stored without a company deselects the
  // current one.
  if (app.CONAME.empty()) {
    ClearCompanyFields();
    companyIndex = -1;
    company.CONAME.clear();
  } else {
    SelectCompanyByName(app.CONAME);
  }
  BuildSiteList();
}

bool Workspace::SaveApplication() {
  if (app.NAME.empty()) return true;
  // The link to the company is taken from the current selection at each save, replacing what was
  // loaded.
  app.CONAME = company.CONAME;
  try {
    WriteApp(Paths(), app.NAME, app);
  } catch (const FileWriteError& error) {
    prompter_.Error(error.what());
    return false;
  }
  flags.AppChanged = false;
  return true;
}

void Workspace::SaveAppBtnClick() {
  // The two saves are independent: a failed application save does not stop the company's. Site
  // rows already present are kept.
  SaveApplication();
  SaveCompanyBtnClick();
  if (siteRows.empty()) BuildSiteList();
}

void Workspace::NewAppBtnClick() {
  const auto name = AskNewName(prompter_, "New Application Name", appList, "APP NAME DUPLICATE",
                               "The App name you entered is already on the list!", "application");
  if (!name) return;
  // Appended rather than sorted in, unlike companies, so the new index is the last one.
  appList.push_back(*name);
  LastAppLoaded = *name;
  try {
    wide_->SaveAppList(appList);
  } catch (const FileWriteError& error) {
    prompter_.Error(error.what());
  }
  flags.AppChanged = true;
  appIndex = static_cast<int>(appList.size()) - 1;
  app.NAME = *name;
  ClearApplicationFields();
  SaveAppBtnClick();
}

void Workspace::DeleteAppBtnClick() {
  if (app.NAME.empty()) return;
  prompter_.Beep();
  if (prompter_.Confirm("Delete This Application ?", false) != Answer::Yes) return;
  // Done while app.NAME still holds the deleted name. Of the application's files only the site
  // list is removed.
  if (IsValidFileStem(app.NAME)) DeleteFileIfPresent(SiteListFile(Paths(), app.NAME));
  const auto it = std::find(appList.begin(), appList.end(), app.NAME);
  if (it != appList.end()) appList.erase(it);
  try {
    wide_->SaveAppList(appList);
  } catch (const FileWriteError& error) {
    prompter_.Error(error.what());
  }
  if (appList.empty()) {
    appIndex = -1;
    app.NAME.clear();
    // Has to run before the flag is lowered, because SetApp may raise it.
    ClearApplicationFields();
    // With no application left there is nothing the close could offer to save.
    flags.AppChanged = false;
    siteRows.clear();
    selectedRow = -1;
  } else {
    SelectApp(0);
  }
}

// Company link, platform, both status fields and installer carry over to the next profile; SetApp
// keeps the name as well.
void Workspace::ClearApplicationFields() {
  AppInfo cleared;
  cleared.CONAME = app.CONAME;
  cleared.PLATFORM = app.PLATFORM;
  cleared.DSTATUS = app.DSTATUS;
  cleared.STATUS = app.STATUS;
  cleared.installer = app.installer;
  cleared.SPECREQ.clear();
  SetApp(std::move(cleared));
}

// For edits made directly in app, which SetApp never compared; the flag goes up unconditionally.
void Workspace::AppInfoChanged() {
  flags.AppChanged = true;
  app.PLATFORM = NormalizePlatform(app.PLATFORM);
}

}  // namespace tavrisk
