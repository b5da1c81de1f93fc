/*
 * Puts a ReportBrowser on screen as a modal list with buttons beside it. The browser holds the
 * folder position and the selection; the dialog passes row changes and clicks on to it, then
 * redraws the whole list from its state. Go and Delete return an outcome that Apply carries out,
 * while Up needs only the redraw. ShowSubmissionReports opens the browser before it builds the
 * dialog, because the dialog keeps a reference to it and reads its names at once.
 */
#include "gui/TReportsListFrm.hpp"

#include <QDesktopServices>
#include <QFile>
#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QUrl>
#include <QVBoxLayout>
#include <utility>

#include "history/run_history.hpp"
#include "reports/file_url.hpp"

namespace tavrisk::gui {

using namespace Qt::StringLiterals;

TReportsListFrm::TReportsListFrm(ReportBrowser& browser, QWidget* parent,
                                 std::map<std::string, HistoryRun> runs)
    : QDialog(parent), browser_(browser), runs_(std::move(runs)) {
  setObjectName("TReportsListFrm");
  setWindowTitle(tr("Submission Reports"));
  RepListBox = new QListWidget(this);
  RepListBox->setObjectName("RepListBox");
  RepListBox->setAccessibleName(tr("Reports"));
  connect(RepListBox, &QListWidget::itemDoubleClicked, this, &TReportsListFrm::GoBtnClick);
  connect(RepListBox, &QListWidget::currentRowChanged, this,
          [this](int row) { browser_.Select(row); });
  const auto button = [this](const char* name, const QString& caption) {
    auto* b = new QPushButton(caption, this);
    b->setObjectName(name);
    return b;
  };
  GoBtn = button("GoBtn", tr("GO"));
  UpBtn = button("UpBtn", tr("UP"));
  DeleteBtn = button("DeleteBtn", tr("Delete"));
  CancelBtn = button("CancelBtn", tr("Cancel"));
  GoBtn->setDefault(true);
  connect(GoBtn, &QPushButton::clicked, this, &TReportsListFrm::GoBtnClick);
  connect(UpBtn, &QPushButton::clicked, this, &TReportsListFrm::UpBtnClick);
  connect(DeleteBtn, &QPushButton::clicked, this, &TReportsListFrm::DeleteBtnClick);
  connect(CancelBtn, &QPushButton::clicked, this, &QDialog::reject);

  auto* buttons = new QVBoxLayout;
  for (QPushButton* b : {GoBtn, UpBtn, DeleteBtn}) buttons->addWidget(b);
  buttons->addStretch();
  buttons->addWidget(CancelBtn);
  auto* layout = new QHBoxLayout(this);
  layout->addWidget(RepListBox);
  layout->addLayout(buttons);
  setFixedSize(420, 300);
  ShowList();
}

void TReportsListFrm::ShowList() {
  // Clearing and refilling the list moves the current row, and the currentRowChanged handler would
  // pass those passing rows to the browser before Selection() is read below. The signals stay
  // blocked until the function returns, which covers setCurrentRow too.
  const QSignalBlocker block(RepListBox);
  RepListBox->clear();
  for (const std::string& name : browser_.Names()) {
    // The totals are formatted apart and then appended, so a % in a report name is not taken for a
    // placeholder. Inside the application folder "App" the entry "Run1" is looked up as
    // "App/Run1"; without that key the bare name is shown.
    QString text = QString::fromStdString(name);  // names on disk are UTF-8
    // A run's totals beside its name, as the run history has them.
    if (const auto run = runs_.find(browser_.AppFolderName() + "/" + name);
        browser_.InAppFolder() && run != runs_.end())
      text += tr("  (%1 posted, %2 failed, %3 skipped)")
                  .arg(run->second.posted)
                  .arg(run->second.failed)
                  .arg(run->second.skipped);
    RepListBox->addItem(text);
  }
  RepListBox->setCurrentRow(browser_.Selection());
  UpBtn->setEnabled(browser_.UpEnabled());
}

// The redraw comes first because the action may have changed the level or removed entries. The
// dialog closes last, once any report has been handed to the desktop's browser.
void TReportsListFrm::Apply(const ReportBrowser::Outcome& outcome) {
  ShowList();
  if (outcome.openReport)
    QDesktopServices::openUrl(QUrl(QString::fromStdString(MakeFileUrl(*outcome.openReport))));
  if (outcome.close) accept();
}

void TReportsListFrm::GoBtnClick() {
  Apply(browser_.Go());
}

void TReportsListFrm::UpBtnClick() {
  browser_.Up();
  ShowList();
}

void TReportsListFrm::DeleteBtnClick() {
  Apply(browser_.Delete());
}

void ShowSubmissionReports(const std::filesystem::path& reportsFolder,
                           const std::filesystem::path& historyFile, Prompter& prompter,
                           QWidget* parent) {
  ReportBrowser browser(reportsFolder, prompter);
  if (!browser.Open()) return;
  // A history that cannot be read leaves the names as they are.
  std::map<std::string, HistoryRun> runs;
  try {
    if (const auto history = RunHistory::OpenForReading(historyFile))
      runs = history->RunsByReportFolder();
  } catch (const std::exception&) {
  }
  TReportsListFrm dialog(browser, parent, std::move(runs));
  dialog.exec();
}

}  // namespace tavrisk::gui
