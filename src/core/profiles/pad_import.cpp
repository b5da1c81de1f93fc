// The PAD file commands of the profile pages: import a PAD file as a new application (and
// company), export the application shown.

#include "common/cp1252.hpp"
#include "common/file_names.hpp"
#include "common/name_list.hpp"
#include "common/reserved_names.hpp"
#include "common/text_file.hpp"
#include "common/user_text.hpp"
#include "profiles/pad_file.hpp"
#include "profiles/profile_files.hpp"
#include "profiles/profile_service.hpp"

namespace tavrisk {

namespace {
std::string Quoted(const std::string& text) {
  return "\"" + text + "\"";
}
}  // namespace

// The import shows the new application, which would drop unsaved edits of the one shown:
// they are offered for saving first, as at close. False when the user cancelled or a save
// failed.
bool ProfileService::OfferSaveBeforeImport() {
  if (flags_.CompanyChanged && !company_.CONAME.empty() &&
      !AskToSave(prompter_, UserText("Changed Company Info"), [this] { return SaveCompany(); }))
    return false;
  if (flags_.AppChanged && !app_.NAME.empty() &&
      !AskToSave(prompter_, app_.NAME, [this] { return SaveApplication(); }))
    return false;
  return true;
}

bool ProfileService::ImportPad(const std::filesystem::path& file) {
  if (!ListsReadable()) return false;
  PadReadResult read = ReadPadFile(file);
  if (!read.profile) {
    prompter_.Beep();
    prompter_.Error(read.error);
    return false;
  }
  PadProfile& pad = *read.profile;
  const std::string appName = pad.app.NAME;
  const auto refuse = [this](const std::string& text) {
    prompter_.Beep();
    prompter_.Error(text);
    return false;
  };
  // Names differing only in letter case would share one profile file.
  if (FindIgnoringCase(appList_, appName) >= 0)
    return refuse(FillText(UserText("The application %1 is already on the list. Delete or rename "
                                    "it before importing its PAD file."),
                           {Quoted(appName)}));
  if (const std::string problem = NameProblem(NameKind::Application, appName, companyList_);
      !problem.empty())
    return refuse(FillText(UserText("%1: %2"), {"Program_Info/Program_Name", problem}));

  std::string companyName = pad.company.CONAME;
  const int known = companyName.empty() ? -1 : FindIgnoringCase(companyList_, companyName);
  const bool newCompany = !companyName.empty() && known < 0;
  if (known >= 0) companyName = companyList_[static_cast<std::size_t>(known)];
  if (newCompany) {
    if (const std::string problem = NameProblem(NameKind::Company, companyName, companyList_);
        !problem.empty())
      return refuse(FillText(UserText("%1: %2"), {"Company_Info/Company_Name", problem}));
  }

  std::string question =
      FillText(UserText("Import the application %1 from the PAD file?"), {Quoted(appName)}) + "\n";
  if (companyName.empty())
    question += UserText("The file names no company: the application gets none.");
  else if (newCompany)
    question +=
        FillText(UserText("The company %1 is new and will be created."), {Quoted(companyName)});
  else
    question += FillText(UserText("The company %1 is on the list already; its profile is kept as "
                                  "stored."),
                         {Quoted(companyName)});
  question += "\n";
  if (!pad.problems.empty()) {
    question += "\n" + std::string(UserText("What does not fit the profile:")) + "\n";
    for (const std::string& problem : pad.problems) question += problem + "\n";
  }
  if (prompter_.Confirm(question, false) != Answer::Yes) return false;
  if (!OfferSaveBeforeImport()) return false;

  // The files are written before the names join their lists; a failure takes back what the
  // import had made.
  const std::vector<std::string> companiesBefore = companyList_;
  const auto dropCompany = [&] {
    if (!newCompany) return;
    companyList_ = companiesBefore;
    (void)SaveCompanyList();
    (void)DeleteFileIfPresent(ResolveDataFile(paths_.companies, companyName + ".dat"));
  };
  if (newCompany) {
    pad.company.CONAME = companyName;
    if (!TellFailure(prompter_, [&] { WriteCompany(paths_, pad.company); })) return false;
    (void)InsertSorted(companyList_, companyName);
    if (!SaveCompanyList()) {
      dropCompany();
      return false;
    }
  }
  pad.app.CONAME = companyName;
  if (!TellFailure(prompter_, [&] { WriteApp(paths_, appName, pad.app); })) {
    dropCompany();
    return false;
  }
  appList_.push_back(appName);
  if (!SaveAppList()) {
    appList_.pop_back();
    dropCompany();
    return false;
  }
  SelectApplication(static_cast<int>(appList_.size()) - 1);
  // What is shown is what was just written.
  flags_.AppChanged = false;
  flags_.CompanyChanged = false;
  return true;
}

ProfileService::PadUpdate ProfileService::ReadPadUpdate(const std::filesystem::path& file) const {
  PadUpdate update;
  PadReadResult read = ReadPadFile(file);
  if (!read.profile) {
    update.error = read.error;
    return update;
  }
  const PadProfile& pad = *read.profile;
  update.updated = app_;
  for (std::string AppInfo::*field : pad.carried) update.updated.*field = pad.app.*field;
  if (pad.carriesLongDescription) update.updated.LONGDESC = pad.app.LONGDESC;
  // An eight-character name the file does not give keeps the one chosen before.
  if (pad.char8Made && !app_.CHAR8.empty()) update.updated.CHAR8 = app_.CHAR8;
  update.changes = DescribeAppChanges(app_, update.updated);
  update.problems = pad.problems;
  // The company's profile is its own: an update neither changes nor replaces it.
  if (!pad.company.CONAME.empty() && !EqualsIgnoreCase(pad.company.CONAME, company_.CONAME))
    update.problems.push_back("Company_Info/Company_Name: " + Quoted(pad.company.CONAME) +
                              " is not the application's company " + Quoted(company_.CONAME) +
                              "; the application keeps its company");
  return update;
}

bool ProfileService::ApplyPadUpdate(const PadUpdate& update) {
  if (app_.NAME.empty() || !update.error.empty()) return false;
  SetApp(update.updated);
  // "Save Application": the application, its company as stored, a site list if it has none.
  SaveApplicationAndCompany();
  return !flags_.AppChanged;
}

bool ProfileService::ExportPad(const std::filesystem::path& file) {
  if (app_.NAME.empty()) {
    prompter_.Beep();
    prompter_.Error(UserText("There is no application to export."));
    return false;
  }
  return TellFailure(prompter_, [&] { WritePadFile(file, company_, app_); });
}

}  // namespace tavrisk
