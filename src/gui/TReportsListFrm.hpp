#pragma once
// "Submission Reports": walks the report tree, opens a run's main report in the web
// browser, deletes runs or whole applications.

#include <QDialog>
#include <map>
#include <string>

#include "history/history_records.hpp"
#include "reports/report_browser.hpp"

class QListWidget;
class QPushButton;

namespace tavrisk::gui {

class TReportsListFrm final : public QDialog {
  Q_OBJECT
 public:
  // browser: opened, with at least one application folder.
  // runs: the run history's runs by report folder, for the totals beside their names.
  explicit TReportsListFrm(ReportBrowser& browser, QWidget* parent = nullptr,
                           std::map<std::string, HistoryRun> runs = {});

  void GoBtnClick();
  void UpBtnClick();
  void DeleteBtnClick();

 private:
  void ShowList();
  void Apply(const ReportBrowser::Outcome& outcome);

  ReportBrowser& browser_;
  std::map<std::string, HistoryRun> runs_;
  QListWidget* RepListBox = nullptr;
  QPushButton* GoBtn = nullptr;
  QPushButton* UpBtn = nullptr;
  QPushButton* DeleteBtn = nullptr;
  QPushButton* CancelBtn = nullptr;
};

// "View Reports": "No Reports Found" or the dialog, shown modally; each run with its totals
// when the run history (historyFile) has it.
void ShowSubmissionReports(const std::filesystem::path& reportsFolder,
                           const std::filesystem::path& historyFile, Prompter& prompter,
                           QWidget* parent);

}  // namespace tavrisk::gui
