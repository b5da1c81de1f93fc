#pragma once
// The "Submission Reports" browser over the report tree: first the application folders of
// the reports folder, then the run folders of one application. GO enters an application or
// gives a run's main report to open; Delete removes one run or every run of an application.
// Folder names are the names on disk (UTF-8 here).

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "common/prompter.hpp"
#include "common/user_text.hpp"

namespace tavrisk {

inline constexpr const char* kNoReportsFound = UserText("No Reports Found");
inline constexpr const char* kDeleteReportQuestion = UserText("Delete the selected report?");
// It says site; the entry is an application folder.
inline constexpr const char* kDeleteAllReportsQuestion =
    UserText("Delete all reports for selected site?");
inline constexpr const char* kMainReportFile = "MainReport.htm";

// The names of the folder's plain sub-folders, in the order the file system gives them:
// no symbolic link, nothing hidden (a name starting with "."), nothing read-only.
[[nodiscard]] std::vector<std::string> ListFolders(const std::filesystem::path& folder);
// The run folders of an application folder (as ListFolders finds them), oldest run first by
// the time each name stands for: its millisecond field has two or three digits, so names do
// not sort in time order. Names that are no run time follow, by name.
[[nodiscard]] std::vector<std::string> ListRunFolders(const std::filesystem::path& folder);
// Orders run folder names as ListRunFolders does.
void SortRunFolders(std::vector<std::string>& names);
// Deletes every entry of the folder that is not a plain folder; failures are ignored.
void DeleteFolderFiles(const std::filesystem::path& folder);

class ReportBrowser {
 public:
  ReportBrowser(std::filesystem::path reportsFolder, Prompter& prompter);

  // What the dialog must do after a command.
  struct Outcome {
    std::optional<std::filesystem::path> openReport;  // a run's main report for the browser
    bool close = false;
  };

  // Opening: false, after a beep and "No Reports Found", when there is no application folder.
  [[nodiscard]] bool Open();

  [[nodiscard]] const std::vector<std::string>& Names() const { return names_; }
  // The selected entry, -1 for none.
  [[nodiscard]] int Selection() const { return selection_; }
  void Select(int index);
  [[nodiscard]] bool InAppFolder() const { return inAppFolder_; }
  [[nodiscard]] const std::string& AppFolderName() const { return appFolderName_; }
  [[nodiscard]] bool UpEnabled() const { return upEnabled_; }

  Outcome Go();
  void Up();
  Outcome Delete();

 private:
  void List(const std::filesystem::path& folder);
  void ListApplications();
  [[nodiscard]] std::filesystem::path AppFolder() const;

  std::filesystem::path reports_;
  Prompter& prompter_;
  std::vector<std::string> names_;
  int selection_ = -1;
  bool inAppFolder_ = false;
  bool upEnabled_ = false;
  std::string appFolderName_;
};

}  // namespace tavrisk
