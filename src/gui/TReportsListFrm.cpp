#include "gui/TReportsListFrm.hpp"

#include <QDesktopServices>
#include <QFile>
#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QUrl>
#include <QVBoxLayout>

#include "reports/file_url.hpp"

namespace tavrisk::gui {

using namespace Qt::StringLiterals;

TReportsListFrm::TReportsListFrm(ReportBrowser& browser, QWidget* parent)
    : QDialog(parent), browser_(browser) {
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
  const QSignalBlocker block(RepListBox);
  RepListBox->clear();
  for (const std::string& name : browser_.Names())
    RepListBox->addItem(QString::fromStdString(name));  // names on disk are UTF-8
  RepListBox->setCurrentRow(browser_.Selection());
  UpBtn->setEnabled(browser_.UpEnabled());
}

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

void ShowSubmissionReports(const std::filesystem::path& reportsFolder, Prompter& prompter,
                           QWidget* parent) {
  ReportBrowser browser(reportsFolder, prompter);
  if (!browser.Open()) return;
  TReportsListFrm dialog(browser, parent);
  dialog.exec();
}

}  // namespace tavrisk::gui
