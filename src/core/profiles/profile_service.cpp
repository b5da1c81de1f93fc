// The company and application commands of the profile pages.

#include "profiles/profile_service.hpp"

#include <algorithm>

#include "common/cp1252.hpp"
#include "common/data_home_lock.hpp"
#include "common/file_names.hpp"
#include "common/name_list.hpp"
#include "common/reserved_names.hpp"
#include "common/text_file.hpp"
#include "common/text_utils.hpp"
#include "common/user_text.hpp"
#include "profiles/input_rules.hpp"
#include "profiles/profile_files.hpp"

namespace tavrisk {

namespace fs = std::filesystem;

namespace {
// The comparison works on copies with CONAME and BHSID emptied, so two companies that differ only
// in those two fields count as the same and SetCompany raises no change flag for them.
bool SameExceptName(const CompanyInfo& a, const CompanyInfo& b) {
  CompanyInfo x = a;
  CompanyInfo y = b;
  x.CONAME.clear();
  y.CONAME.clear();
  x.BHSID.clear();
  y.BHSID.clear();
  return x == y;
}

// Removes the first exact match only, letter case included. A name that is not there leaves the
// list as it was.
void Erase(std::vector<std::string>& list, const std::string& name) {
  const auto it = std::find(list.begin(), list.end(), name);
  if (it != list.end()) list.erase(it);
}
}  // namespace

// All three arguments are kept as references, so they must outlive the service.
ProfileService::ProfileService(const DataPaths& paths, ChangeFlags& flags, Prompter& prompter)
    : paths_(paths), flags_(flags), prompter_(prompter) {}

std::string ProfileService::ReleaseDateLabel() const {
  return longdatep(app_.DAY, app_.MONTH, app_.YEAR);
}

// --- start-up ---

void ProfileService::LoadCompanyList() {
  // The problem text doubles as the "list unreadable" state: while it is set, ListsReadable
  // refuses every change to either list. It is emptied before each read, so a later successful
  // load lifts the block.
  companyListProblem_.clear();
  try {
    companyList_ = tavrisk::LoadCompanyList(paths_);
  } catch (const std::exception& error) {
    companyList_.clear();
    companyListProblem_ = error.what();
    // Rethrown after the state is recorded, so the caller learns of the failure and nothing gets
    // selected from the emptied list.
    throw;
  }
  if (!companyList_.empty()) SelectCompany(0);
}

// The company list has to be loaded before this. Selecting the first application also looks its
// company up in companyList_, and with that list still empty no company would be shown.
void ProfileService::LoadAppList() {
  appListProblem_.clear();
  try {
    appList_ = tavrisk::LoadAppList(paths_);
  } catch (const std::exception& error) {
    appList_.clear();
    appListProblem_ = error.what();
    throw;
  }
  if (!appList_.empty()) SelectApplication(0);
}

bool ProfileService::ListsReadable() {
  // A list that could not be read stands empty: a name on it would look free, and saving it
  // would drop every other name.
  for (const std::string* problem : {&companyListProblem_, &appListProblem_}) {
    if (problem->empty()) continue;
    prompter_.Error(*problem + "\n" +
                    UserText("The lists of companies and applications are not changed until the "
                             "file can be read."));
    // Both lists are checked whichever one is to be changed, and only the first problem is shown,
    // the company list's before the application list's.
    return false;
  }
  return true;
}

// Needs companyList_ loaded, since the old files are found by company name. It works on files
// alone and leaves appList_ untouched, so LoadAppList has to run afterwards to show the result. An
// application listed under two companies as "Editor" and "EDITOR" is kept once, in the spelling
// met first.
bool ProfileService::MergeCompanyAppLists() const {
  std::vector<std::string> merged;
  std::vector<fs::path> mergedFiles;
  for (const std::string& company : companyList_) {
    if (!IsValidFileStem(company)) continue;
    const fs::path file = ResolveDataFile(paths_.data, company + " Apps.dat");
    const auto lines = ReadLines(file);
    if (!lines) continue;
    for (const std::string& line : *lines)
      if (FindIgnoringCase(merged, line) < 0) merged.push_back(line);
    mergedFiles.push_back(file);
  }
  // The old lists go only once the merged list is safely written.
  if (!TellFailure(prompter_, [&] {
        // With nothing to merge no list is written, yet old files that were read and held no lines
        // are still deleted below.
        if (!merged.empty()) tavrisk::SaveAppList(paths_, merged);
      }))
    return false;
  // A file that cannot be deleted is only reported. The result stays true because the merged list
  // is already written.
  for (const fs::path& file : mergedFiles)
    if (!DeleteFileIfPresent(file))
      prompter_.Error(
          FillText(UserText("Unable to delete the file %1"), {Utf8ToCp1252(file.string())}));
  return true;
}

// --- names ---

// Asks for a new name until it is usable or the user gives up. Blanks at both ends are
// dropped: stored values read back trimmed, so a trailing blank would cut the name off its
// file and its applications.
// A name already on the list shows the error window and asks again; so does one that differs
// only in letter case, since both would share one profile file and the new, empty profile
// would overwrite the other's.
std::optional<std::string> ProfileService::AskNewName(const char* title, bool application) {
  // The kind goes to NameProblem, which can then judge company and application names differently;
  // the duplicate check uses the list of the same kind.
  const NameKind kind = application ? NameKind::Application : NameKind::Company;
  const std::vector<std::string>& list = application ? appList_ : companyList_;
  while (true) {
    auto entry = prompter_.AskName(title);
    if (!entry) return std::nullopt;
    std::string name = TrimSpaces(*entry);
    // A name of blanks only counts as giving up, just like closing the prompt.
    if (name.empty()) return std::nullopt;
    if (FindIgnoringCase(list, name) >= 0) {
      if (application)
        ShowErrorForm(prompter_, UserText("APP NAME DUPLICATE"),
                      UserText("The App name you entered is already on the list!"));
      else
        ShowErrorForm(prompter_, UserText("COMPANY NAME DUPLICATE"),
                      UserText("The company name you entered is already on the list!"));
      continue;
    }
    if (const std::string problem = NameProblem(kind, name, companyList_); !problem.empty()) {
      prompter_.Beep();
      prompter_.Error(problem);
      continue;
    }
    return name;
  }
}

// --- company ---

void ProfileService::SetCompany(CompanyInfo next) {
  // Compared before company_ is replaced. The flag is only raised here, never lowered, and showing
  // a company with other field values raises it too.
  if (!SameExceptName(company_, next)) flags_.CompanyChanged = true;
  company_ = std::move(next);
}

// An index outside the list is ignored and the current company stays. CONAME is set before the
// load because LoadSelectedCompany finds the file by it.
void ProfileService::SelectCompany(int index) {
  if (index < 0 || index >= static_cast<int>(companyList_.size())) return;
  companyIndex_ = index;
  company_.CONAME = companyList_[static_cast<std::size_t>(index)];
  LoadSelectedCompany();
}

void ProfileService::LoadSelectedCompany() {
  companyProblem_.clear();
  if (company_.CONAME.empty()) return;
  // Stays empty both for a missing file and for a failed read. The two are told apart by
  // companyProblem_, which only the failure sets and which makes SaveCompany refuse.
  std::optional<CompanyInfo> stored;
  try {
    stored = ReadCompany(paths_, company_.CONAME);
  } catch (const std::exception& error) {
    // The fields stay empty and are not saved over the file.
    companyProblem_ = error.what();
    prompter_.Error(companyProblem_);
  }
  if (!stored) {
    // Keeps CONAME, so a listed company without a file shows its name with empty fields and can be
    // saved.
    ClearCompanyFields();
    return;
  }
  // The stored name is shown as stored; a file without one keeps the list's name.
  if (stored->CONAME.empty()) stored->CONAME = company_.CONAME;
  SetCompany(std::move(*stored));
}

void ProfileService::SetCompanyField(std::string CompanyInfo::*field, std::string text) {
  company_.*field = SingleLine(text);
  // Raised without comparing, so typing the same text again also counts as a change.
  flags_.CompanyChanged = true;
}

bool ProfileService::SaveCompany() {
  // No company shown means there is nothing to save, which counts as success.
  if (company_.CONAME.empty()) return true;
  if (!companyProblem_.empty()) {
    prompter_.Error(companyProblem_ + "\n" +
                    UserText("The company is not saved until its file can be read."));
    return false;
  }
  if (!TellFailure(prompter_, [&] {
        // The lock is taken inside the callable, so it lasts only for the write, and an exception
        // from taking it reaches TellFailure just like one from the write.
        const DataHomeLock lock(paths_.program,
                                "a save of the company " + Cp1252ToUtf8(company_.CONAME));
        WriteCompany(paths_, company_);
      }))
    return false;
  // Lowered only once the file is written. After a failure the edits still count as unsaved.
  flags_.CompanyChanged = false;
  return true;
}

bool ProfileService::SaveCompanyList() {
  if (!ListsReadable()) return false;
  if (!TellFailure(prompter_, [&] {
        const DataHomeLock lock(paths_.program, "a save of the company list");
        tavrisk::SaveCompanyList(paths_, companyList_);
      }))
    return false;
  return true;
}

// company_ and companyIndex_ change only after both the profile and the list are written. A
// failure at either step therefore leaves the company shown before, with its unsaved edits.
void ProfileService::NewCompany() {
  if (!ListsReadable()) return;
  const auto name = AskNewName(kNewCompanyTitle, false);
  if (!name) return;
  // The profile is written first: a name on the list always has its file.
  CompanyInfo fresh;
  fresh.CONAME = *name;
  if (!TellFailure(prompter_, [&] { WriteCompany(paths_, fresh); })) return;
  // The whole list is copied because InsertSorted may put the name anywhere. If the list cannot be
  // saved, the copy comes back and the new profile file is deleted again.
  std::vector<std::string> before = companyList_;
  const std::size_t index = InsertSorted(companyList_, *name);
  if (!SaveCompanyList()) {
    companyList_ = std::move(before);
    (void)DeleteFileIfPresent(ResolveDataFile(paths_.companies, *name + ".dat"));
    return;
  }
  companyIndex_ = static_cast<int>(index);
  company_ = std::move(fresh);
  companyProblem_.clear();
  flags_.CompanyChanged = false;
}

// Only the list entry is removed here; the profile file stays on disk. The list in memory is
// restored when the shortened one cannot be saved, so memory and file keep agreeing.
void ProfileService::DeleteCompany() {
  if (company_.CONAME.empty() || !ListsReadable()) return;
  // The entry the user chose goes: the name shown is the file's CONAME, whose letter case
  // can differ from the list's.
  const int entry = ShownCompanyEntry();
  if (entry < 0) {
    prompter_.Error(FillText(UserText("The company \"%1\" is not on the list of companies, so it "
                                      "cannot be deleted from it."),
                             {company_.CONAME}));
    return;
  }
  prompter_.Beep();
  if (prompter_.ConfirmDelete(DeleteQuestion(UserText("Delete This Company ?"), company_.CONAME)) !=
      Answer::Yes)
    return;
  std::vector<std::string> before = companyList_;
  companyList_.erase(companyList_.begin() + entry);
  if (!SaveCompanyList()) {
    companyList_ = std::move(before);
    return;
  }
  // Erasing shifted the later entries, so companyIndex_ is set anew: to the first company, or to
  // -1 when none is left.
  if (!companyList_.empty()) {
    SelectCompany(0);
  } else {
    ShowNoCompany();
  }
}

// A valid index wins without comparing names. If entry 0 is "Acme" and its file says "ACME", the
// answer is 0 at once. Only without an index is the name searched, exactly first and then ignoring
// case, so that of two entries differing in case the exact one is found.
int ProfileService::ShownCompanyEntry() const {
  if (companyIndex_ >= 0 && companyIndex_ < static_cast<int>(companyList_.size()))
    return companyIndex_;
  const auto exact = std::find(companyList_.begin(), companyList_.end(), company_.CONAME);
  if (exact != companyList_.end()) return static_cast<int>(exact - companyList_.begin());
  return FindIgnoringCase(companyList_, company_.CONAME);
}

void ProfileService::ShowNoCompany() {
  companyIndex_ = -1;
  // Emptied first, because ClearCompanyFields carries the current CONAME over into the cleared
  // record.
  company_.CONAME.clear();
  ClearCompanyFields();
}

// An empty name changes nothing. A name that is not on the list ends with no company shown: index
// -1, CONAME and all other fields empty.
void ProfileService::SelectCompanyByName(const std::string& name) {
  if (name.empty()) return;
  ClearCompanyFields();
  if (const int index = FindIgnoringCase(companyList_, name); index >= 0) {
    SelectCompany(index);
    return;
  }
  companyIndex_ = -1;
  company_.CONAME.clear();
}

void ProfileService::ClearCompanyFields() {
  CompanyInfo cleared;
  cleared.CONAME = company_.CONAME;
  // Going through SetCompany raises the change flag when there were values to clear, and leaves it
  // alone when the fields were already empty.
  SetCompany(std::move(cleared));
}

// --- application ---

void ProfileService::SetApp(AppInfo next) {
  // The current name always survives. ReadApp gives no name, so without this line a load would
  // empty app_.NAME, and SaveApplication would then take it that no application is shown.
  next.NAME = app_.NAME;
  // Normalized before the comparison, so the flag is decided on the text that will really be held.
  next.PLATFORM = NormalizePlatform(next.PLATFORM);
  if (!(next == app_)) flags_.AppChanged = true;
  app_ = std::move(next);
}

void ProfileService::SelectApplication(int index) {
  if (index < 0 || index >= static_cast<int>(appList_.size())) return;
  // Picking an application drops the unsaved choices of the site list it replaces.
  flags_.SiteListChanged = false;
  // Index and name are set before the load: the name picks the files to read, and SetApp carries
  // it into the loaded profile.
  appIndex_ = index;
  app_.NAME = appList_[static_cast<std::size_t>(index)];
  LoadSelectedApplication();
}

int ProfileService::FindApplication(const std::string& name) const {
  // FindNamed asks for a way to get an entry's name; here each entry is the name itself.
  return FindNamed(appList_, name,
                   [](const std::string& entry) -> const std::string& { return entry; });
}

bool ProfileService::SelectApplicationNamed(const std::string& name) {
  const int found = FindApplication(name);
  if (found < 0) return false;
  SelectApplication(found);
  return true;
}

void ProfileService::LoadSelectedApplication() {
  if (app_.NAME.empty()) return;
  // Remembered before the read, so an application whose files fail to load still counts as the one
  // shown last.
  lastApplication_ = app_.NAME;
  appProblem_.clear();
  AppInfo loaded;
  try {
    loaded = ReadApp(paths_, app_.NAME);
  } catch (const std::exception& error) {
    // The fields stay empty and are not saved over the files.
    appProblem_ = error.what();
    prompter_.Error(appProblem_);
  }
  SetApp(std::move(loaded));
  if (app_.CONAME.empty())
    ShowNoCompany();
  else
    SelectCompanyByName(app_.CONAME);
  // Called last, when both the application and its company are in place, and also after a failed
  // read, so the listener sees the emptied state. An unset hook is skipped, since calling an empty
  // std::function throws.
  if (hooks_.applicationLoaded) hooks_.applicationLoaded();
}

std::size_t ProfileService::AppFieldLimit(std::string AppInfo::*field) {
  if (field == &AppInfo::FILENAME) return kArchiveNameLimit;
  if (field == &AppInfo::SHORTDESC) return kShortDescriptionLimit;
  return 0;
}

ProfileService::FieldEdit ProfileService::SetAppField(std::string AppInfo::*field,
                                                      std::string text) {
  // The order matters: the text is first put on one line, then a year is shortened, and only the
  // result is measured against the field's limit. A limit of 0 skips the measuring.
  std::string next = SingleLine(text);
  if (field == &AppInfo::YEAR) next = StoredYear(std::move(next));
  FieldEdit result = FieldEdit::Taken;
  if (const std::size_t limit = AppFieldLimit(field); limit > 0) {
    FittedEdit fitted = FitEdit(app_.*field, next, limit);
    next = std::move(fitted.text);
    if (fitted.cut) result = FieldEdit::Cut;
  }
  app_.*field = std::move(next);
  flags_.AppChanged = true;
  // Done after every edit, as the field just changed may be PLATFORM itself.
  app_.PLATFORM = NormalizePlatform(app_.PLATFORM);
  return result;
}

void ProfileService::SetAppLines(std::vector<std::string> AppInfo::*field,
                                 std::vector<std::string> lines) {
  app_.*field = std::move(lines);
  // Raised without comparing. A caller for whom equal text is no change, such as WrapDescriptions,
  // has to compare first.
  flags_.AppChanged = true;
  app_.PLATFORM = NormalizePlatform(app_.PLATFORM);
}

void ProfileService::WrapDescriptions(std::size_t width) {
  for (std::vector<std::string> AppInfo::*field : {&AppInfo::LONGDESC, &AppInfo::NOTES}) {
    std::vector<std::string> wrapped = SplitLines(WrapText(JoinLines(app_.*field), width));
    // Text that needs no wrapping is no unsaved change.
    if (wrapped != app_.*field) SetAppLines(field, std::move(wrapped));
  }
}

void ProfileService::FinishChar8Name() {
  const auto checked = CheckChar8Name(app_.CHAR8);
  if (!checked) {
    prompter_.Information(kChar8Message);
    SetAppField(&AppInfo::CHAR8, {});
    return;
  }
  // Only a name the check altered is stored. Leaving the field with "myapp" in it changes nothing,
  // while an accepted "MYAPP" becomes "myapp" and counts as an unsaved change.
  if (*checked != app_.CHAR8) SetAppField(&AppInfo::CHAR8, *checked);
}

bool ProfileService::SaveApplication() {
  if (app_.NAME.empty()) return true;
  if (!appProblem_.empty()) {
    prompter_.Error(appProblem_ + "\n" +
                    UserText("The application is not saved until its files can be read."));
    return false;
  }
  // The application is tied to whichever company is shown at the moment of saving, not to the one
  // it was loaded with.
  app_.CONAME = company_.CONAME;
  if (!TellFailure(prompter_, [&] {
        const DataHomeLock lock(paths_.program,
                                "a save of the application " + Cp1252ToUtf8(app_.NAME));
        WriteApp(paths_, app_.NAME, app_);
      }))
    return false;
  flags_.AppChanged = false;
  return true;
}

void ProfileService::SaveApplicationAndCompany() {
  (void)SaveApplication();  // a failure was shown; the company is still saved
  (void)SaveCompany();
  // Runs even when one of the saves failed, so it tells that the command ended, not that it
  // succeeded.
  if (hooks_.applicationSaved) hooks_.applicationSaved();
}

// Writes appList_ as it stands and does not undo anything on failure. The callers change the list
// first and put it back when this returns false.
bool ProfileService::SaveAppList() {
  if (!ListsReadable()) return false;
  if (!TellFailure(prompter_, [&] {
        const DataHomeLock lock(paths_.program, "a save of the application list");
        tavrisk::SaveAppList(paths_, appList_);
      }))
    return false;
  return true;
}

void ProfileService::NewApplication() {
  if (!ListsReadable()) return;
  const auto name = AskNewName(kNewAppTitle, true);
  if (!name) return;
  // The new application starts from the cleared form of the one shown; its files are written
  // before its name joins the list.
  AppInfo previous = app_;
  // Set before the clearing, because SetApp copies NAME from app_ into the cleared record.
  app_.NAME = *name;
  ClearApplicationFields();
  app_.CONAME = company_.CONAME;
  if (!TellFailure(prompter_, [&] { WriteApp(paths_, app_.NAME, app_); })) {
    app_ = std::move(previous);
    return;
  }
  appList_.push_back(*name);
  if (!SaveAppList()) {
    appList_.pop_back();
    app_ = std::move(previous);
    return;
  }
  // Applications keep the order they were added in, so the new one is the last entry.
  appIndex_ = static_cast<int>(appList_.size()) - 1;
  lastApplication_ = *name;
  appProblem_.clear();
  flags_.AppChanged = false;
  (void)SaveCompany();
  if (hooks_.applicationSaved) hooks_.applicationSaved();
}

void ProfileService::DeleteApplication() {
  if (app_.NAME.empty() || !ListsReadable()) return;
  prompter_.Beep();
  if (prompter_.ConfirmDelete(DeleteQuestion(UserText("Delete This Application ?"), app_.NAME)) !=
      Answer::Yes)
    return;
  // A name that cannot be a file name has no site list to delete, and no path is built from it. A
  // failed delete is reported, but the application still leaves the list.
  if (IsValidFileStem(app_.NAME)) {
    const fs::path list = SiteListFile(paths_, app_.NAME);
    if (!DeleteFileIfPresent(list))
      prompter_.Error(
          FillText(UserText("Unable to delete the file %1"), {Utf8ToCp1252(list.string())}));
  }
  std::vector<std::string> before = appList_;
  Erase(appList_, app_.NAME);
  if (!SaveAppList()) {
    appList_ = std::move(before);
    return;
  }
  if (appList_.empty()) {
    appIndex_ = -1;
    // Emptied before the clearing, as SetApp would otherwise keep the deleted name.
    app_.NAME.clear();
    ClearApplicationFields();
    // With no application left there is nothing the close could offer to save.
    flags_.AppChanged = false;
    if (hooks_.applicationsGone) hooks_.applicationsGone();
  } else {
    SelectApplication(0);
  }
}

// Keeps the company name, PLATFORM, DSTATUS, STATUS and installer, and through SetApp also NAME.
// All other fields return to their defaults.
void ProfileService::ClearApplicationFields() {
  AppInfo cleared;
  cleared.CONAME = app_.CONAME;
  cleared.PLATFORM = app_.PLATFORM;
  cleared.DSTATUS = app_.DSTATUS;
  cleared.STATUS = app_.STATUS;
  cleared.installer = app_.installer;
  SetApp(std::move(cleared));
}

}  // namespace tavrisk
