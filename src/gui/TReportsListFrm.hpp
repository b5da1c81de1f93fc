#pragma once
// "Submission Reports": walks the report tree, opens a run's main report in the web
// browser, deletes runs or whole applications.

#include <QDialog>

#include "reports/report_browser.hpp"

class QListWidget;
class QPushButton;

namespace tavrisk::gui {

class TReportsListFrm final : public QDialog {
  Q_OBJECT
 public:
  // browser: opened, with at least one application folder.
  explicit TReportsListFrm(ReportBrowser& browser, QWidget* parent = nullptr);

  void GoBtnClick();
  void UpBtnClick();
  void DeleteBtnClick();

 private:
  void ShowList();
  void Apply(const ReportBrowser::Outcome& outcome);

  ReportBrowser& browser_;
  QListWidget* RepListBox = nullptr;
  QPushButton* GoBtn = nullptr;
  QPushButton* UpBtn = nullptr;
  QPushButton* DeleteBtn = nullptr;
  QPushButton* CancelBtn = nullptr;
};

// "View Reports": "No Reports Found" or the dialog, shown modally.
void ShowSubmissionReports(const std::filesystem::path& reportsFolder, Prompter& prompter,
                           QWidget* parent);

}  // namespace tavrisk::gui
